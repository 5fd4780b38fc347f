// The calving batch without its widgets: the box checks with their messages, the
// herd looked up under the current company only, calving dates that are empty,
// impossible or in the future refused (also by the store itself), the cow
// context and its 285-day proposal, the registration of a cow all or nothing,
// the store of a new and a corrected record and the emptying of the batch.
#include "common/datumy.h"
#include "common/odmietnutie.h"
#include "db/dberror.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "events/davkaoteleni.h"
#include "support/testdb.h"

#include <QtTest>

#include <functional>

using namespace bovitrak;
using namespace bovitrak::events;

namespace {
// Each run builds the database under this name in initTestCase and drops it in cleanupTestCase, so
// a run never reuses rows left by an earlier run.
const QString DbName = QStringLiteral("tst_davkaoteleni");
// The fixed "today" handed to common::datum in initTestCase; every future-date case is measured
// from 1 June 2025 and not the real clock, so "02.06.2025" is one day ahead and refused.
const QDate Dnes(2025, 6, 1);
// Country code "SK" plus the twelve-digit number part, the same value storeAddsAndCorrects expects
// the store to build from "sk" and "000000001234".
const QString Krava = QStringLiteral("SK000000001234");
// These messages are compared exactly, including the trailing " !", so they must match the
// refusals word for word.
const QString NespravnyChov = QStringLiteral("Nesprávne uvedený chov !");
const QString ChovNieJe = QStringLiteral("Uvedený chov nie je v menovke odberateľov !");
const QString ZlyDatum = QStringLiteral("Nesprávne uvedený dátum otelenia !");
const QString Buducnost = QStringLiteral("Dátum sa nachádza v budúcnosti !");

// The message a check refuses with; empty when it accepts.
QString odmietnutie(const std::function<void()> &kontrola)
{
    // Only common::Odmietnutie is caught here; any other exception, such as db::DbError, passes
    // out of the helper to the test itself.
    try {
        kontrola();
    } catch (const common::Odmietnutie &o) {
        return o.sprava();
    }
    // An accepted check yields an empty string, which is why accepting rows expect QString() as
    // their message.
    return {};
}
} // namespace

// All slots share the one data module dm; init empties the tables before each test function and
// data row, so rows never carry over.
class TestDavkaOteleni : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;

    void exec(const QString &statement) { test::exec(dm, statement); }
    // Expected strings put '|' between columns and ';' between rows, so "a|b;c|d" means two rows
    // of two columns, and a table with no rows compares equal to QString().
    QString rows(const QString &statement) { return test::rowsText(dm, statement, QLatin1Char('|'), QLatin1Char(';')); }
    QString batch()
    {
        // Ordered by the ID so that rows come back in the order they were stored.
        return rows(QStringLiteral("SELECT cis_plem, cis_plemZ, cis_plemC, krok, podn, chom, Dat_otel, znak_POHL "
                                   "FROM davka_otl ORDER BY Davka_otl_ID"));
    }

private slots:
    void initTestCase()
    {
        test::openFreshDatabase(dm, DbName);
        common::datum::nastavDnes(Dnes);
        // Herd 005 exists under company 101/002 and herd 006 only under 101/003; the herd test
        // relies on this split.
        exec(QStringLiteral("INSERT INTO todb_chv (krok, podn, chma, chov_nazov) VALUES "
                            "('101', '002', '005', 'Horný'), ('101', '003', '006', 'Iný podnik')"));
    }
    void cleanupTestCase()
    {
        // Passes an invalid date to undo the fixed today before the database is dropped.
        common::datum::nastavDnes(QDate());
        test::dropDatabase(dm, DbName);
    }
    void init()
    {
        for (const char *t : {"davka_otl", "tplem_zu", "tanimal", "tplem_in", "tplem_ot", "davka_ins"})
            exec(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // The refusing row of the registration test creates this trigger; dropping it here keeps
        // it from breaking later inserts into tanimal.
        exec(QStringLiteral("DROP TRIGGER IF EXISTS odmietni_zviera"));
    }

    void herdIsLookedUpUnderTheCurrentCompany_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("message");
        QTest::newRow("herd of the company") << "5"
                                             << "005" << QString();
        QTest::newRow("typed whole") << "005"
                                     << "005" << QString();
        // "6" pads to "006", a herd that exists but under company 101/003, so the lookup with
        // 101/002 refuses it.
        QTest::newRow("only under another company") << "6"
                                                    << "006" << ChovNieJe;
        QTest::newRow("unknown") << "7"
                                 << "007" << ChovNieJe;
        // These inputs are refused by skontrolujChov before any lookup, so chov stays empty and
        // overChov never runs.
        QTest::newRow("zero") << "0" << QString() << NespravnyChov;
        QTest::newRow("not a number") << "abc" << QString() << NespravnyChov;
        QTest::newRow("empty") << "" << QString() << NespravnyChov;
    }
    void herdIsLookedUpUnderTheCurrentCompany()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, message);
        DavkaOteleni davka(dm);
        QString chov;
        const QString sprava = odmietnutie([&] {
            chov = DavkaOteleni::skontrolujChov(typed);
            // On failure QCOMPARE returns from the lambda only, but the failure is still recorded
            // against the test.
            QCOMPARE(chov, kept);
            davka.overChov(QStringLiteral("101"), QStringLiteral("002"), chov);
        });
        QCOMPARE(sprava, message);
    }

    void boxChecks_data()
    {
        QTest::addColumn<int>("box"); // 0 country code, 1 number part, 2 sex
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept"); // empty: refused
        QTest::addColumn<QString>("message");
        const QString znak = QStringLiteral("Nie je uvedený znak štátu plemennice !");
        const QString cislo = QStringLiteral("Nesprávne uvedené číslo plemennice !");
        const QString pohlavie = QStringLiteral("Nie je korektne uvedené pohlavie !");
        QTest::newRow("country code lower case") << 0 << "cz"
                                                 << "CZ" << QString();
        QTest::newRow("country code empty") << 0 << "  " << QString() << znak;
        // The number part is padded with leading zeros to twelve digits: "1234" becomes
        // "000000001234".
        QTest::newRow("number") << 1 << "1234"
                                << "000000001234" << QString();
        QTest::newRow("number 0") << 1 << "0" << QString() << cislo;
        QTest::newRow("number with letters") << 1 << "12a4" << QString() << cislo;
        // Sex is padded to two digits, "1" becomes "01", and "00" is accepted as it stands.
        QTest::newRow("sex") << 2 << "1"
                             << "01" << QString();
        QTest::newRow("sex none") << 2 << "00"
                                  << "00" << QString();
        QTest::newRow("sex not a code") << 2 << "x" << QString() << pohlavie;
    }
    void boxChecks()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, message);
        QString hodnota;
        const QString sprava = odmietnutie([&] {
            // hodnota is only assigned when the check returns, so in refused rows it stays empty,
            // matching the empty kept column.
            hodnota = box == 0   ? DavkaOteleni::skontrolujZnakStatu(typed)
                      : box == 1 ? DavkaOteleni::skontrolujCisloPlemennice(typed)
                                 : DavkaOteleni::skontrolujPohlavie(typed);
        });
        QCOMPARE(sprava, message);
        QCOMPARE(hodnota, kept);
    }

    void calvingDate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("kept");
        QTest::addColumn<QString>("message");
        QTest::newRow("past") << "10.01.2025" << QDate(2025, 1, 10) << QString();
        QTest::newRow("today") << "01.06.2025" << Dnes << QString();
        QTest::newRow("tomorrow") << "02.06.2025" << QDate() << Buducnost;
        // Even the 285-day proposal span lies beyond today and is refused like any other future
        // date.
        QTest::newRow("285 days ahead") << Dnes.addDays(285).toString(QStringLiteral("dd.MM.yyyy")) << QDate()
                                        << Buducnost;
        QTest::newRow("empty") << "" << QDate() << ZlyDatum;
        // The format is right but February 2024 has no 31st, so it gets the same message as an
        // empty box.
        QTest::newRow("impossible day") << "31.02.2024" << QDate() << ZlyDatum;
        QTest::newRow("not a date") << "abc" << QDate() << ZlyDatum;
    }
    void calvingDate()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, kept);
        QFETCH(QString, message);
        QDate datum;
        QCOMPARE(odmietnutie([&] { datum = DavkaOteleni::skontrolujDatumOtelenia(typed); }), message);
        QCOMPARE(datum, kept);
    }

    // The proposal follows the latest insemination of any kind: 285 days after
    // one with sign "09", unless the cow calved since.
    void cowContext_data()
    {
        QTest::addColumn<QDate>("insemination"); // invalid: none
        QTest::addColumn<int>("reOrder");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QDate>("calving"); // invalid: none
        QTest::addColumn<QDate>("proposed");
        QTest::addColumn<QString>("insText");
        // 1 Sep 2024 plus 285 days is 13 Jun 2025. The 2023 calving precedes the insemination and
        // so does not cancel the proposal. The text joins the date, the two numbers passed to
        // addInsemination and the sign, separated by two spaces.
        QTest::newRow("09 proposes +285") << QDate(2024, 9, 1) << 0 << "09" << QDate(2023, 5, 1)
                                          << QDate(2024, 9, 1).addDays(285) << "01.09.2024  2-0  09";
        // A re-insemination (second number 1) with sign 09 still proposes the same date, 285 days
        // on.
        QTest::newRow("re-insemination 09")
            << QDate(2024, 9, 1) << 1 << "09" << QDate() << QDate(2025, 6, 13) << "01.09.2024  2-1  09";
        // The older insemination carries "09", yet no proposal is made, because only the latest
        // one's sign counts.
        QTest::newRow("other sign") << QDate(2024, 9, 1) << 0 << "88" << QDate() << QDate() << "01.09.2024  2-0  88";
        // The calving on 10 Oct 2024 follows the 1 Jan 2024 insemination, so the proposal is
        // dropped even though the sign is 09.
        QTest::newRow("calved since") << QDate(2024, 1, 1) << 0 << "09" << QDate(2024, 10, 10) << QDate()
                                      << "01.01.2024  2-0  09";
        QTest::newRow("no history") << QDate() << 0 << "" << QDate() << QDate() << "";
    }
    void cowContext()
    {
        QFETCH(QDate, insemination);
        QFETCH(int, reOrder);
        QFETCH(QString, sign);
        QFETCH(QDate, calving);
        QFETCH(QDate, proposed);
        QFETCH(QString, insText);
        if (insemination.isValid()) {
            // An older insemination with "09": only the latest counts.
            test::addInsemination(dm, Krava, insemination.addDays(-60), 1, 0);
            // At this point only the older row exists, so only it gets sign "09".
            exec(QStringLiteral("UPDATE tplem_in SET znak_TEL = '09'"));
            test::addInsemination(dm, Krava, insemination, 2, reOrder);
            // The latest row is matched by its date; the older row lies 60 days earlier and keeps
            // its "09".
            exec(QStringLiteral("UPDATE tplem_in SET znak_TEL = ") + sql::text(sign) +
                 QStringLiteral(" WHERE dat_insem = ") + sql::date(insemination));
        }
        if (calving.isValid())
            test::addCalving(dm, Krava, calving);
        const KontextOtelenia k = DavkaOteleni(dm).kontextKravy(Krava);
        QCOMPARE(k.navrhOtelenia, proposed);
        QCOMPARE(k.textInseminacie(), insText);
        QCOMPARE(k.textOtelenia(), calving.isValid() ? calving.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    }

    void registrationWritesBothRowsOrNone_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("registered") << false;
        QTest::newRow("animal list refuses") << true;
    }
    void registrationWritesBothRowsOrNone()
    {
        QFETCH(bool, refused);
        if (refused)
            exec(QStringLiteral("CREATE TRIGGER odmietni_zviera BEFORE INSERT ON tanimal FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'odmietnute testom'"));
        DavkaOteleni davka(dm);
        QVERIFY(!davka.jeZaregistrovana(Krava));
        bool chyba = false;
        // db::DbError is expected only when the trigger refuses; in the other row any DbError
        // fails the comparison below.
        try {
            davka.zaregistruj(Krava, {QStringLiteral("101"), QStringLiteral("002"), QStringLiteral("005")});
        } catch (const db::DbError &) {
            chyba = true;
        }
        QCOMPARE(chyba, refused);
        QCOMPARE(davka.jeZaregistrovana(Krava), !refused);
        // A successful registration writes the herd, the company, znak_KTG 3 and a NULL pInt
        // (shown as '-'), and tanimal gets the farm number "101002", formed from krok and podn.
        QCOMPARE(rows(QStringLiteral("SELECT krok, podn, chom, znak_KTG, IFNULL(pInt, '-') FROM tplem_zu")),
                 refused ? QString() : QStringLiteral("101|002|005|3|-"));
        QCOMPARE(rows(QStringLiteral("SELECT cislo_farmy, cis_plem, znak_KTG, chom FROM tanimal")),
                 refused ? QString() : QStringLiteral("101002|") + Krava + QStringLiteral("|3|005"));
    }

    // A store takes the current company and builds the cow number; a correction
    // of the sex alone keeps the cow number.
    void storeAddsAndCorrects()
    {
        DavkaOteleni davka(dm);
        ZaznamOtelenia z;
        z.cisPlemZ = QStringLiteral("sk");
        z.cisPlemC = QStringLiteral("000000001234");
        z.chom = QStringLiteral("005");
        z.datumOtelenia = QDate(2025, 5, 20);
        // The company comes from the arguments, not the record; the country code is stored
        // upper-cased, cis_plem joins it with the number part, and an unset sex is stored as "00".
        const int id = davka.uloz(z, QStringLiteral("101"), QStringLiteral("002"));
        QVERIFY(id > 0);
        QCOMPARE(batch(), QStringLiteral("SK000000001234|SK|000000001234|101|002|005|2025-05-20|00"));
        // With the id set, uloz updates that row and returns the same id instead of adding a
        // second row.
        z.id = id;
        z.cisPlemZ = QStringLiteral("SK");
        z.znakPOHL = QStringLiteral("02");
        QCOMPARE(davka.uloz(z, QStringLiteral("101"), QStringLiteral("002")), id);
        QCOMPARE(batch(), QStringLiteral("SK000000001234|SK|000000001234|101|002|005|2025-05-20|02"));
        QVERIFY(!davka.jeDavkaPrazdna());
        davka.zmaz(id);
        QVERIFY(davka.jeDavkaPrazdna());
    }

    // The store itself refuses a record whose date is missing or in the future, so
    // no path writes one.
    void storeRefusesMissingAndFutureDates_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("message");
        // An invalid QDate, such as one left by an emptied box, is refused with the same message
        // as empty text.
        QTest::newRow("emptied") << QDate() << ZlyDatum;
        QTest::newRow("future") << Dnes.addDays(1) << Buducnost;
    }
    void storeRefusesMissingAndFutureDates()
    {
        QFETCH(QDate, date);
        QFETCH(QString, message);
        DavkaOteleni davka(dm);
        ZaznamOtelenia z;
        z.cisPlemC = QStringLiteral("000000001234");
        z.chom = QStringLiteral("005");
        z.datumOtelenia = date;
        QCOMPARE(odmietnutie([&] { davka.uloz(z, QStringLiteral("101"), QStringLiteral("002")); }), message);
        // Because the refusal comes before any write, the batch stays empty.
        QVERIFY(davka.jeDavkaPrazdna());
    }

    void emptyingDeletesEveryRecord()
    {
        // The second row belongs to another company (101/009) and has no date, which shows that
        // emptying the batch is tied neither to a company nor to complete records.
        exec(QStringLiteral("INSERT INTO davka_otl (cis_plem, krok, podn, chom, Dat_otel) VALUES "
                            "('SK000000000001', '101', '002', '005', '2025-01-01'), "
                            "('SK000000000002', '101', '009', '001', NULL)"));
        DavkaOteleni davka(dm);
        QVERIFY(!davka.jeDavkaPrazdna());
        davka.vyprazdniDavku();
        QVERIFY(davka.jeDavkaPrazdna());
        QCOMPARE(batch(), QString());
    }
};

// QTEST_MAIN supplies main(), which runs every private slot. The moc include that follows is
// needed because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestDavkaOteleni)
#include "tst_davkaoteleni.moc"
