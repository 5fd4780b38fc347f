/*
 * Exercises DavkaTelnosti against a freshly created test database. It covers turning a typed
 * result into a stored sign, picking the due cows into t_VysKrav, copying them for a period into
 * the davka_tel batch, and asking before a new range replaces a batch that still holds rows. Every
 * test starts from tables emptied by init, builds cows and inseminations through the test helpers,
 * and then compares the stored rows. rows() renders those rows with '|' between fields and '\n'
 * between rows. Period counts and copies read t_VysKrav, so a test calls vyberVsetky, vyberPodniky
 * or potvrdRozsah to fill it first.
 */
#include "common/odmietnutie.h"
#include "common/vyskrav.h"
#include "db/dberror.h"
#include "db/splice.h"
#include "events/davkatelnosti.h"
#include "support/testdb.h"

#include <QtTest>

using namespace bovitrak;
using events::DavkaTelnosti;
namespace texty = events::textyTelnosti;

namespace {

// Overwrites znak_TEL on the insemination picked by cow and date. Every value passes through the
// sql:: quoting helpers before it is spliced in. If a cow has two rows on that date, for example a
// re-insemination, both change.
void setSign(db::TDMBovidat &dm, const QString &cow, const QDate &date, const QString &sign)
{
    test::exec(dm, QStringLiteral("UPDATE tplem_in SET znak_TEL = %1 WHERE cis_plem = %2 AND dat_insem = %3")
                       .arg(sql::text(sign), sql::text(cow), sql::date(date)));
}

// Sets dovod_vyr on every tplem_zu row of the cow. The tests use "60" for culled and blank or zero
// forms for living.
void setCulling(db::TDMBovidat &dm, const QString &cow, const QString &reason)
{
    test::exec(dm, QStringLiteral("UPDATE tplem_zu SET dovod_vyr = %1 WHERE cis_plem = %2")
                       .arg(sql::text(reason), sql::text(cow)));
}

// With '|' and '\n' as separators, "[07]|1" is one row of two fields, and counting '\n' in the
// text gives the row count minus one.
QString rows(db::TDMBovidat &dm, const QString &statement)
{
    return test::rowsText(dm, statement, QLatin1Char('|'), QLatin1Char('\n'));
}

} // namespace

// All slots share one connection. initTestCase creates the named database once and cleanupTestCase
// drops it, so state between slots lives only in the tables that init clears.
class TestDavkaTelnosti : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;

private slots:
    void initTestCase() { test::openFreshDatabase(dm, QStringLiteral("tst_davkatelnosti")); }
    void cleanupTestCase() { test::dropDatabase(dm, QStringLiteral("tst_davkatelnosti")); }

    // Runs before every slot and every data row, so each starts with no cows, batch rows or
    // company names. t_VysKrav is not in the list, so a test that reads it fills it first.
    // Dropping the trigger matters when copyIsAllOrNothing fails before its own DROP.
    void init()
    {
        for (const char *table : {"tplem_in", "tplem_zu", "tanimal", "davka_tel", "todb_pod"})
            test::exec(dm, QStringLiteral("DELETE FROM ") + QLatin1String(table));
        test::exec(dm, QStringLiteral("DROP TRIGGER IF EXISTS davka_tel_zlyhanie"));
    }

    // --- the typed result --------------------------------------------------

    void quickEntry_data()
    {
        QTest::addColumn<QString>("napisane");
        QTest::addColumn<QString>("znak"); // empty: refused
        // The status that statusVysledku gives for the expected sign: 1 for a stored result, 0 for
        // none.
        QTest::addColumn<int>("status");
        QTest::newRow("7") << "7"
                           << "07" << 1;
        QTest::newRow("9") << "9"
                           << "09" << 1;
        QTest::newRow("0") << "0"
                           << "00" << 1;
        QTest::newRow("88") << "88"
                            << "88" << 1;
        QTest::newRow("07") << "07"
                            << "07" << 1;
        QTest::newRow("02") << "02"
                            << "02" << 1;
        // The second character is dropped here, yet "95" and "9a" below are refused. Acceptance
        // therefore depends on the pair of characters and not only on the first digit; "88" and a
        // leading zero are kept whole.
        QTest::newRow("12 takes its first digit") << "12"
                                                  << "01" << 1;
        QTest::newRow("8 and a blank") << "8 "
                                       << "08" << 1;
        QTest::newRow("89 is not 88") << "89"
                                      << "08" << 1;
        // Empty or blank input is not refused: it yields a single blank with status 0, which
        // clears a result instead of raising an error.
        QTest::newRow("empty is no result") << ""
                                            << " " << 0;
        QTest::newRow("blanks are no result") << "  "
                                              << " " << 0;
        QTest::newRow("95") << "95"
                            << "" << 0;
        QTest::newRow("9a") << "9a"
                            << "" << 0;
        QTest::newRow("a") << "a"
                           << "" << 0;
        QTest::newRow("xx") << "xx"
                            << "" << 0;
        // A leading blank is refused, while a trailing blank ("8 ") is accepted as "08".
        QTest::newRow("blank and a digit") << " 7"
                                           << "" << 0;
        QTest::newRow("three characters") << "077"
                                          << "" << 0;
    }
    void quickEntry()
    {
        QFETCH(QString, napisane);
        QFETCH(QString, znak);
        QFETCH(int, status);
        // Rows whose expected sign is empty must throw Odmietnutie with exactly this message. The
        // early return keeps statusVysledku from being checked on them.
        if (znak.isEmpty()) {
            try {
                DavkaTelnosti::rychlyZapis(napisane);
                // Reached only when rychlyZapis returns normally for input that should be refused.
                QFAIL("accepted");
            } catch (const common::Odmietnutie &e) {
                QCOMPARE(e.sprava(), QStringLiteral("Nesprávne zadaný kód telnosti!"));
            }
            return;
        }
        QCOMPARE(DavkaTelnosti::rychlyZapis(napisane), znak);
        QCOMPARE(DavkaTelnosti::statusVysledku(znak), status);
    }

    // The grid column and the result box store through the same rule: a refused
    // text leaves the row as it was.
    void storingAResult()
    {
        test::addCow(dm, QStringLiteral("SK000000000001"));
        // The batch row is inserted directly with a blank result and status 0, so ulozVysledok is
        // tested without a copy. The CONCAT brackets make stored blanks visible.
        test::exec(dm, QStringLiteral("INSERT INTO davka_tel (cis_plem,znak_vTEL,Status_zaznamu) "
                                      "VALUES ('SK000000000001','  ',0)"));
        const qint64 id = test::scalar(dm, QStringLiteral("SELECT Davka_tel_ID FROM davka_tel")).toLongLong();
        const QString row = QStringLiteral("SELECT CONCAT('[',znak_vTEL,']'),Status_zaznamu FROM davka_tel");
        DavkaTelnosti davka(dm);
        davka.ulozVysledok(id, QStringLiteral("7"));
        QCOMPARE(rows(dm, row), QStringLiteral("[07]|1"));
        // A refused text throws before anything is written, so the row still reads "[07]|1".
        QVERIFY_THROWS_EXCEPTION(common::Odmietnutie, davka.ulozVysledok(id, QStringLiteral("xx")));
        QCOMPARE(rows(dm, row), QStringLiteral("[07]|1"));
        // An empty string clears the result to "[]" with status 0, so pocetBezVysledku counts this
        // row again.
        davka.ulozVysledok(id, QString());
        QCOMPARE(rows(dm, row), QStringLiteral("[]|0"));
        QCOMPARE(davka.pocetBezVysledku(), 1);
        // One space before the count here, while textPoctuNovej in periodAndCopy puts two before
        // "2".
        QCOMPARE(davka.textPoctuRozpracovanej(), QStringLiteral(" počet plemenníc na vyšetrenie: 1"));
    }

    // --- the due cows ------------------------------------------------------

    // Every not-culled form of dovod_vyr is a living cow; "60" is culled.
    void livingForms_data()
    {
        QTest::addColumn<QString>("dovod");
        QTest::addColumn<bool>("vybrana");
        // Seven spellings of "not culled" must each select the cow. The bracketed row names keep
        // the blank forms distinct and visible in the test log.
        for (const char *form : {"00", "", " ", "  ", "0", " 0", "0 "})
            QTest::newRow(qPrintable(QStringLiteral("[%1]").arg(QLatin1String(form))))
                << QString::fromLatin1(form) << true;
        QTest::newRow("60 culled") << "60" << false;
    }
    void livingForms()
    {
        test::addCow(dm, QStringLiteral("SK000000000001"));
        test::addInsemination(dm, QStringLiteral("SK000000000001"), QDate(2024, 2, 1));
        QFETCH(QString, dovod);
        QFETCH(bool, vybrana);
        setCulling(dm, QStringLiteral("SK000000000001"), dovod);
        // The single insemination carries the helper's default sign, which the due-cow table shows
        // as "88", so the count is 1 exactly when the cow is living.
        QCOMPARE(DavkaTelnosti(dm).vyberVsetky(), vybrana ? 1 : 0);
    }

    // The latest own insemination of each living cow, when it is "88" or "01".
    void dueCows()
    {
        const QString a = QStringLiteral("SK000000000001"); // two "88": the later one
        const QString b = QStringLiteral("SK000000000002"); // an old "01"
        const QString c = QStringLiteral("SK000000000003"); // culled
        const QString d = QStringLiteral("SK000000000004"); // latest is "07": examined
        const QString e = QStringLiteral("SK000000000005"); // a repeat on the same day
        const QString f = QStringLiteral("SK000000000006"); // another company
        for (const QString &cow : {a, b, c, d, e})
            test::addCow(dm, cow);
        // f belongs to company 102/005, while the other five use the helper's default 101/001, as
        // podniky() shows below.
        test::addCow(dm, f, QStringLiteral("102"), QStringLiteral("005"));
        test::addInsemination(dm, a, QDate(2024, 1, 10), 1);
        test::addInsemination(dm, a, QDate(2024, 3, 1), 2);
        test::addInsemination(dm, b, QDate(2023, 6, 1), 1);
        setSign(dm, b, QDate(2023, 6, 1), QStringLiteral("01"));
        test::addInsemination(dm, c, QDate(2024, 3, 2), 1);
        setCulling(dm, c, QStringLiteral("60"));
        test::addInsemination(dm, d, QDate(2024, 1, 5), 1);
        test::addInsemination(dm, d, QDate(2024, 2, 5), 2);
        setSign(dm, d, QDate(2024, 2, 5), QStringLiteral("07"));
        // The fourth argument is the insemination order and the fifth the re-insemination flag. e
        // thus gets a first insemination and a re-insemination on the same day, and the row with
        // flag 0 is the one selected.
        test::addInsemination(dm, e, QDate(2024, 2, 20), 1, 0);
        test::addInsemination(dm, e, QDate(2024, 2, 20), 1, 1);
        test::addInsemination(dm, f, QDate(2024, 2, 25), 1, 0, QStringLiteral("102"), QStringLiteral("005"));

        DavkaTelnosti davka(dm);
        // Selected are a (its later date 2024-03-01), b, e and f, which makes 4. c is culled and
        // d's latest sign is "07".
        QCOMPARE(davka.vyberVsetky(), 4);
        QCOMPARE(rows(dm, QStringLiteral("SELECT strop,cis_plem,Mdat_insem,por_REinsem,znak_TEL FROM t_VysKrav "
                                         "ORDER BY cis_plem")),
                 QStringLiteral("1|SK000000000001|2024-03-01|0|88\n"
                                "1|SK000000000002|2023-06-01|0|01\n"
                                "1|SK000000000005|2024-02-20|0|88\n"
                                "1|SK000000000006|2024-02-25|0|88"));
        // The distinct companies of the selected cows, in key order.
        QCOMPARE(davka.podniky(), (QList<common::OrgJednotka>{{"101", "001"}, {"102", "005"}}));
        // polozka joins the two codes with two spaces and klucPolozky strips them: "102  005"
        // gives "102005", the same form vyberPodniky takes as bounds.
        QCOMPARE(common::VysKrav::polozka(davka.podniky().at(1)), QStringLiteral("102  005"));
        QCOMPARE(common::VysKrav::klucPolozky(QStringLiteral("102  005")), QStringLiteral("102005"));
        // The date range spans the selected Mdat_insem values: b's 2023-06-01 up to a's
        // 2024-03-01.
        QCOMPARE(davka.rozpatie().min, QDate(2023, 6, 1));
        QCOMPARE(davka.rozpatie().max, QDate(2024, 3, 1));

        // A company range refills the table with its own cows only.
        QCOMPARE(davka.vyberPodniky(QStringLiteral("101000"), QStringLiteral("101999")), 3);
        QCOMPARE(davka.podniky(), (QList<common::OrgJednotka>{{"101", "001"}}));
        QCOMPARE(davka.vyberPodniky(QStringLiteral("102005"), QStringLiteral("102005")), 1);
        // With the bounds reversed nothing is selected, and the date range reports empty.
        QCOMPARE(davka.vyberPodniky(QStringLiteral("102999"), QStringLiteral("101000")), 0);
        QVERIFY(davka.rozpatie().jePrazdne());

        // A district range, as the reports use it, with the pregnant cows.
        auto vyber = common::VyberVysKrav::gravidne();
        vyber.rozsah = common::VyberVysKrav::Rozsah::Okresy;
        vyber.od = QStringLiteral("100");
        vyber.po = QStringLiteral("101");
        QCOMPARE(common::VysKrav(dm).napln(vyber), 1);
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT cis_plem FROM t_VysKrav")).toString(), d);
    }

    // The period takes "88" inseminated inside it and every "01" up to its end,
    // however old; the copy holds the same cows in herd order with blank results.
    void periodAndCopy()
    {
        const QString a = QStringLiteral("SK000000000001");
        const QString b = QStringLiteral("SK000000000002");
        const QString g = QStringLiteral("SK000000000007");
        const QString h = QStringLiteral("SK000000000008");
        test::addCow(dm, a, QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("002"));
        test::addCow(dm, b, QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("001"), QStringLiteral("3"));
        test::addCow(dm, g);
        test::addCow(dm, h);
        test::addInsemination(dm, a, QDate(2024, 3, 1), 2, 0, QStringLiteral("101"), QStringLiteral("001"),
                              QStringLiteral("002"));
        test::addInsemination(dm, b, QDate(2023, 6, 1), 1);
        setSign(dm, b, QDate(2023, 6, 1), QStringLiteral("01"));
        // b's insemination gets znak_KTG '3'. The copy below shows "3|jalovica" for b and
        // "1|krava" for a, so nKTG is filled from this code.
        test::exec(dm, QStringLiteral("UPDATE tplem_in SET znak_KTG = '3' WHERE cis_plem = %1").arg(sql::text(b)));
        test::addInsemination(dm, g, QDate(2024, 1, 15), 1); // "88" before the period
        test::addInsemination(dm, h, QDate(2024, 4, 15), 1); // "01" after it
        setSign(dm, h, QDate(2024, 4, 15), QStringLiteral("01"));

        DavkaTelnosti davka(dm);
        QCOMPARE(davka.vyberVsetky(), 4);
        const QDate od(2024, 2, 1), po(2024, 3, 31);
        // Two due cows fall in the period, so dotazVybranych yields two rows and one '\n'.
        QCOMPARE(rows(dm, DavkaTelnosti::dotazVybranych(od, po)).count(QLatin1Char('\n')), 1);
        // a's "88" on 2024-03-01 lies inside 2024-02-01..2024-03-31, and b's old "01" is before
        // the end. g's "88" on 2024-01-15 is before the start and h's "01" on 2024-04-15 is after
        // the end.
        QCOMPARE(davka.pocetVybranych(od, po), 2);
        QCOMPARE(davka.textPoctuNovej(od, po), QStringLiteral(" počet plemenníc na vyšetrenie:  2"));
        QCOMPARE(DavkaTelnosti::textObdobia(od, po), QStringLiteral("obdobie:  01.02.2024 - 31.03.2024"));

        // jeRozpracovana turns true only once davka_tel holds rows.
        QVERIFY(!davka.jeRozpracovana());
        QCOMPARE(davka.skopirujDoDavky(od, po), 2);
        QVERIFY(davka.jeRozpracovana());
        // By insert order b comes before a because b's herd 001 precedes a's 002, not by cow
        // number. Every copied row starts with a blank result and status 0.
        QCOMPARE(rows(dm, QStringLiteral("SELECT cis_plem,krok,podn,chom,Dat_insem,technik,znak_KTG,nKTG,por_insem,"
                                         "byk_lin,byk_reg,znak_TEL,nTEL,CONCAT('[',znak_vTEL,']'),Status_zaznamu "
                                         "FROM davka_tel ORDER BY Davka_tel_ID")),
                 QStringLiteral("SK000000000002|101|001|001|2023-06-01|000001|3|jalovica|1| HF|101|01|"
                                "treba vyšetriť|[]|0\n"
                                "SK000000000001|101|001|002|2024-03-01|000001|1|krava|2| HF|101|88|"
                                "nevyšetrená|[]|0"));
        QCOMPARE(davka.pocet(), 2);
        // pocet counts all batch rows and pocetBezVysledku those without a result; both are 2
        // straight after a copy.
        QCOMPARE(davka.pocetBezVysledku(), 2);
    }

    // A failure on any row of the copy leaves the batch empty.
    void copyIsAllOrNothing_data()
    {
        QTest::addColumn<int>("k");
        QTest::newRow("first row") << 1;
        QTest::newRow("third row") << 3;
        QTest::newRow("last row") << 5;
    }
    void copyIsAllOrNothing()
    {
        QFETCH(int, k);
        // Five living cows inseminated on 2024-02-01 to 2024-02-05 with the default sign, all
        // inside the copy period below.
        for (int n = 1; n <= 5; ++n) {
            const QString cow = QStringLiteral("SK00000000000%1").arg(n);
            test::addCow(dm, cow);
            test::addInsemination(dm, cow, QDate(2024, 2, n));
        }
        DavkaTelnosti davka(dm);
        QCOMPARE(davka.vyberVsetky(), 5);
        // The session variable counts insert attempts, and the trigger signals on attempt k. This
        // works only because the copy runs on the same connection that sets the variable.
        test::exec(dm, QStringLiteral("SET @davka_tel_riadok = 0"));
        test::exec(dm, QStringLiteral("CREATE TRIGGER davka_tel_zlyhanie BEFORE INSERT ON davka_tel FOR EACH ROW "
                                      "BEGIN SET @davka_tel_riadok = @davka_tel_riadok + 1; "
                                      "IF @davka_tel_riadok = %1 THEN "
                                      "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'riadok %1 odmietnutý'; "
                                      "END IF; END")
                           .arg(k));
        // The DbError must carry the trigger's text. Afterwards pocet 0 and an unfinished state
        // show that the rows inserted before row k were not kept.
        try {
            davka.skopirujDoDavky(QDate(2024, 1, 1), QDate(2024, 12, 31));
            QFAIL("the copy passed the failing row");
        } catch (const db::DbError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("riadok %1 odmietnutý").arg(k)), qPrintable(e.message()));
        }
        QCOMPARE(davka.pocet(), 0);
        QVERIFY(!davka.jeRozpracovana());
        // The counter equals k, so the copy stopped at the failing row instead of trying the
        // remaining ones.
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT @davka_tel_riadok")).toInt(), k);

        // Without the fault the same copy takes every row.
        test::exec(dm, QStringLiteral("DROP TRIGGER davka_tel_zlyhanie"));
        // Once the trigger is gone the same copy takes all 5, which shows the failed attempt left
        // the due-cow table intact.
        QCOMPARE(davka.skopirujDoDavky(QDate(2024, 1, 1), QDate(2024, 12, 31)), 5);
    }

    // A new range while the batch holds rows asks first: No keeps the batch and
    // its results, Yes empties it and chooses anew.
    void unfinishedBatch()
    {
        const QString a = QStringLiteral("SK000000000001");
        const QString b = QStringLiteral("SK000000000002");
        test::addCow(dm, a);
        test::addCow(dm, b);
        test::addInsemination(dm, a, QDate(2024, 2, 1));
        test::addInsemination(dm, b, QDate(2024, 2, 2));
        DavkaTelnosti davka(dm);
        // Counts how often the first confirmation returned the question, so each case can show
        // whether the user would have been asked.
        int otazky = 0;
        // As the sheet confirms a range: the question answered, then confirmed again with the answer.
        auto potvrd = [&](const QString &od, const QString &po, bool ano) {
            // The two-argument call only reports what happens next. The question is answered by
            // calling again with the answer as the third argument.
            const DavkaTelnosti::PoRozsahu prvy = davka.potvrdRozsah(od, po);
            if (prvy != DavkaTelnosti::PoRozsahu::OtazkaNovejDavky)
                return prvy;
            ++otazky;
            return davka.potvrdRozsah(od, po, ano);
        };
        // An empty batch is not asked about.
        QCOMPARE(potvrd(QStringLiteral("101001"), QStringLiteral("101001"), false),
                 DavkaTelnosti::PoRozsahu::VyberObdobie);
        QCOMPARE(otazky, 0);
        QCOMPARE(davka.skopirujDoDavky(QDate(2024, 1, 1), QDate(2024, 2, 28)), 2);
        const qint64 prva = test::scalar(dm, QStringLiteral("SELECT MIN(Davka_tel_ID) FROM davka_tel")).toLongLong();
        // "9" is stored as "09" with status 1, as the expected rows show.
        davka.ulozVysledok(prva, QStringLiteral("9"));
        const QString batch = QStringLiteral("SELECT cis_plem,znak_vTEL,Status_zaznamu FROM davka_tel "
                                             "ORDER BY Davka_tel_ID");
        const QString before = rows(dm, batch);
        QCOMPARE(before, QStringLiteral("SK000000000001|09|1\nSK000000000002||0"));

        // No: nothing changes, not even the due-cow table; neither does the
        // first confirmation that answers the question.
        test::exec(dm, QStringLiteral("DELETE FROM t_VysKrav WHERE cis_plem = %1").arg(sql::text(b)));
        QCOMPARE(davka.potvrdRozsah(QStringLiteral("101001"), QStringLiteral("101001")),
                 DavkaTelnosti::PoRozsahu::OtazkaNovejDavky);
        QCOMPARE(rows(dm, batch), before);
        QCOMPARE(common::VysKrav(dm).pocet(), 1);
        QCOMPARE(potvrd(QStringLiteral("101001"), QStringLiteral("101001"), false),
                 DavkaTelnosti::PoRozsahu::PokracujVDavke);
        QCOMPARE(otazky, 1);
        QCOMPARE(rows(dm, batch), before);
        QCOMPARE(common::VysKrav(dm).pocet(), 1);
        QCOMPARE(davka.textPoctuRozpracovanej(), QStringLiteral(" počet plemenníc na vyšetrenie: 1"));

        // Yes: the batch is emptied and the range chosen again.
        QCOMPARE(potvrd(QStringLiteral("101001"), QStringLiteral("101001"), true),
                 DavkaTelnosti::PoRozsahu::VyberObdobie);
        QCOMPARE(otazky, 2);
        QCOMPARE(davka.pocet(), 0);
        QCOMPARE(common::VysKrav(dm).pocet(), 2);
        // A range without due cows, after the batch was emptied.
        QCOMPARE(potvrd(QStringLiteral("200001"), QStringLiteral("200999"), true),
                 DavkaTelnosti::PoRozsahu::ZiadnePlemennice);
        QCOMPARE(otazky, 2);
    }

    void lookups()
    {
        test::exec(dm, QStringLiteral("INSERT INTO todb_pod (krok,podn,podn_nazov) VALUES ('101','001','PD Lúky')"));
        DavkaTelnosti davka(dm);
        QCOMPARE(davka.nazovPodniku(QStringLiteral("101"), QStringLiteral("001")), QStringLiteral("PD Lúky"));
        QCOMPARE(davka.nazovPodniku(QStringLiteral("101"), QStringLiteral("002")), QString());
        // A quote in the code gives no match and an empty string, not a statement error.
        QCOMPARE(davka.nazovPodniku(QStringLiteral("1'1"), QStringLiteral("001")), QString());

        // Inserted in the order 120, 111, 112, so the batch order differs from numeric order.
        for (const char *cow : {"SK000000000120", "SK000000000111", "SK000000000112"})
            test::exec(dm,
                       QStringLiteral("INSERT INTO davka_tel (cis_plem,znak_vTEL,Status_zaznamu) VALUES (%1,'  ',0)")
                           .arg(sql::text(QLatin1String(cow))));
        const auto id = [this](const char *cow) {
            return test::scalar(dm, QStringLiteral("SELECT Davka_tel_ID FROM davka_tel WHERE cis_plem = %1")
                                        .arg(sql::text(QLatin1String(cow))))
                .toLongLong();
        };
        // The first in the batch's order, not the smallest number.
        QCOMPARE(davka.najdiPlemennicu(QStringLiteral("SK0000000001")), std::optional<qint64>(id("SK000000000120")));
        // The prefix matches 111 and 112, and 111 was inserted first.
        QCOMPARE(davka.najdiPlemennicu(QStringLiteral("SK00000000011")), std::optional<qint64>(id("SK000000000111")));
        QCOMPARE(davka.najdiPlemennicu(QStringLiteral("SK000000000112")), std::optional<qint64>(id("SK000000000112")));
        QCOMPARE(davka.najdiPlemennicu(QStringLiteral("SK000000000113")), std::nullopt);
        // Wildcards are plain characters.
        QCOMPARE(davka.najdiPlemennicu(QStringLiteral("SK%")), std::nullopt);
        QCOMPARE(davka.najdiPlemennicu(QStringLiteral("SK_")), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestDavkaTelnosti)
#include "tst_davkatelnosti.moc"
