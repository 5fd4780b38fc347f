// The corrections logic against the database: the renumbering of a cycle after
// a deletion (a table of cycles, same-day pairs whose keys swap included), each
// action all or nothing (a trigger refuses one of its statements), the log rows
// and the memory they carry, the calving deletion's edge cases, the transfer of
// a deleted insemination, the checks of the boxes and the log prints.
#include "common/datumy.h"
#include "common/odmietnutie.h"
#include "db/dberror.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "events/opravyudajov.h"
#include "reports/engine/reportproject.h"
#include "support/pdftext.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace bovitrak;
using namespace bovitrak::events;
namespace T = bovitrak::events::textyOprav;

namespace {
const QString DbName = QStringLiteral("tst_opravyudajov");
const QString Krava = QStringLiteral("SK000000000001");
const QString Ina = QStringLiteral("SK000000000002");
const Plemennica P{Krava, QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("001")};

// Parses an ISO date such as "2024-05-01"; a malformed string gives an invalid QDate instead of
// failing the test at this point.
QDate d(const char *iso)
{
    return QDate::fromString(QLatin1String(iso), Qt::ISODate);
}
} // namespace

class TestOpravyUdajov : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    // Holds the PDFs printed by theLogReportsPrint, named after the report; the directory and its
    // files go when the test object is destroyed.
    QTemporaryDir dir;

    void exec(const QString &s) { test::exec(dm, s); }
    // Columns are joined by '|' and rows by ';', so an expectation reads
    // "2024-05-03|1|0;2024-05-25|2|0".
    QString rows(const QString &s) { return test::rowsText(dm, s, QLatin1Char('|'), QLatin1Char(';')); }
    // Takes the FROM part, so a WHERE clause can follow the table name, as in count("tplem_in
    // WHERE cis_plem = ...").
    qint64 count(const QString &from) { return test::scalar(dm, "SELECT COUNT(*) FROM " + from).toLongLong(); }
    QString inseminations(const QString &cow = Krava)
    {
        // Ordered by date and then RE order so same-day rows always come in one order, since the
        // whole string is compared.
        return rows("SELECT dat_insem, por_insem, por_REinsem FROM tplem_in WHERE cis_plem = " + sql::text(cow) +
                    " ORDER BY dat_insem, por_REinsem");
    }
    // Every herd and log table, to compare before and after a refused action.
    QString everything()
    {
        QStringList out;
        for (const char *t : {"tplem_zu", "tplem_in", "tplem_ot", "tplem_et", "tanimal", "davka_inso", "davka_otlo",
                              "t_PrehladyCakajuce"}) {
            // SELECT * has no ORDER BY, so each table's rows are sorted before joining; without it
            // two equal tables could still compare unequal.
            QStringList r = rows(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(t))).split(QLatin1Char(';'));
            r.sort();
            out << r.join(QLatin1Char(';'));
        }
        return out.join(QLatin1Char('\n'));
    }
    // An insemination with its bull.
    void ins(const QDate &date, int order, int re, const QString &reg = QStringLiteral("101"))
    {
        // The helper adds the row and the UPDATE then sets its bull, finding it by cow, date and
        // RE order; "101" is the default, and "102" is the other bull under the same line.
        test::addInsemination(dm, Krava, date, order, re);
        exec("UPDATE tplem_in SET byk_reg = " + sql::text(reg) + " WHERE cis_plem = " + sql::text(Krava) +
             " AND dat_insem = " + sql::date(date) + " AND por_REinsem = " + sql::integer(re));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        test::openFreshDatabase(dm, DbName);
        // The line code has a leading blank, " HF"; skontrolujLiniu turns a typed "hf" into this
        // form.
        exec("INSERT INTO tlinia (lin, nazlin) VALUES (' HF', 'Holštajn')");
        exec("INSERT INTO tByci (byk_lin, byk_reg) VALUES (' HF', '101'), (' HF', '102')");
        // The enterprise and herd names come back in the printed log headers as "Podnik 101 001
        // Agro Dolany" and "chov 001 Farma Hôrka".
        exec("INSERT INTO todb_pod (krok, podn, podn_nazov) VALUES ('101', '001', 'Agro Dolany')");
        exec("INSERT INTO todb_chv (krok, podn, chma, chov_nazov) VALUES ('101', '001', '001', 'Farma Hôrka')");
    }
    void cleanupTestCase() { test::dropDatabase(dm, DbName); }
    void init()
    {
        // init runs before every test function and every data row, so each starts with the herd
        // and log tables empty and both cows added again.
        for (const char *t : {"tplem_zu", "tplem_in", "tplem_ot", "tplem_et", "tanimal", "davka_inso", "davka_otlo",
                              "t_PrehladyCakajuce"})
            exec(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // These are the triggers aRefusedStatementLeavesEverythingAsItWas creates; dropping them
        // here keeps one left behind by a failed row from refusing the next test's statements.
        for (const char *t : {"bv_zastav_in", "bv_zastav_ot", "bv_zastav_inso", "bv_zastav_otlo"})
            exec(QStringLiteral("DROP TRIGGER IF EXISTS ") + QLatin1String(t));
        test::addCow(dm, Krava);
        test::addCow(dm, Ina);
    }

    // --- Renumbering -----------------------------------------------------------------------

    void renumbering_data()
    {
        QTest::addColumn<QStringList>("calvings");
        // "yyyy-mm-dd order re [register]" per insemination
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("deleted"); // "yyyy-mm-dd re"
        // The cow's inseminations after the deletion, as "date|order|RE" rows joined by ';', in
        // the order inseminations() gives.
        QTest::addColumn<QString>("expected");

        // With a calving on 1 March, deleting 1 May leaves 3 May first in the cycle, so it goes
        // from 1/1 to 1/0, while 25 May keeps order 2.
        QTest::newRow("1/3/25 May after a calving on 1 March")
            << QStringList{"2024-03-01"} << QStringList{"2024-05-01 1 0", "2024-05-03 1 1", "2024-05-25 2 0"}
            << "2024-05-01 0"
            << "2024-05-03|1|0;2024-05-25|2|0";
        // Deleting 3 May leaves 1 May and 6 May, five days apart; 6 May no longer rides on 1 May's
        // order and comes out as 2/0.
        QTest::newRow("5 days apart, same bull")
            << QStringList{} << QStringList{"2024-05-01 1 0", "2024-05-03 1 1", "2024-05-06 1 2"} << "2024-05-03 1"
            << "2024-05-01|1|0;2024-05-06|2|0";
        // With no calving the whole history is one cycle counted from 1: orders 4, 5 and 7 that
        // are left become 1, 2 and 3.
        QTest::newRow("no calving: from 1")
            << QStringList{} << QStringList{"2023-01-10 4 0", "2023-06-10 5 0", "2024-02-01 6 0", "2024-03-01 7 0"}
            << "2024-02-01 0"
            << "2023-01-10|1|0;2023-06-10|2|0;2024-03-01|3|0";
        // A calving on the deleted day limits the renumbering to that day: the two surviving 10
        // May rows go from 7/1 and 7/2 to 1/0 and 1/1, while 1 May keeps 3 and 20 May keeps 9.
        QTest::newRow("calving on the deleted day: that day alone")
            << QStringList{"2024-05-10"}
            << QStringList{"2024-05-01 3 0", "2024-05-10 7 0", "2024-05-10 7 1", "2024-05-10 7 2", "2024-05-20 9 0"}
            << "2024-05-10 0"
            << "2024-05-01|3|0;2024-05-10|1|0;2024-05-10|1|1;2024-05-20|9|0";
        // The 3 May pair, two days after 1 May with the same bull, joins order 1, and its RE
        // orders move from 0 and 1 to 1 and 2; the row moving to RE 1 takes the key the other row
        // holds until that row moves on.
        QTest::newRow("same-day pair whose keys move up")
            << QStringList{} << QStringList{"2024-05-01 1 0", "2024-05-03 2 0", "2024-05-03 2 1", "2024-05-20 3 0"}
            << "2024-05-20 0"
            << "2024-05-01|1|0;2024-05-03|1|1;2024-05-03|1|2";
        // A different bull on 2 May takes order 2 of its own, and 3 May, though within four days
        // of 1 May, comes after that bull and gets order 3 rather than joining order 1.
        QTest::newRow("other bull within 4 days")
            << QStringList{} << QStringList{"2024-05-01 1 0", "2024-05-02 1 1 102", "2024-05-03 1 2", "2024-05-04 1 3"}
            << "2024-05-04 3"
            << "2024-05-01|1|0;2024-05-02|2|0;2024-05-03|3|0";
        // After 1 May is deleted, the 8 May row of bull 101 becomes 1/0 and the row of bull 102
        // takes order 2 but keeps RE 1, so the two rows of that day still differ in their keys.
        QTest::newRow("other bull the same day keeps the day's keys apart")
            << QStringList{} << QStringList{"2024-05-01 1 0", "2024-05-08 1 0", "2024-05-08 1 1 102"} << "2024-05-01 0"
            << "2024-05-08|1|0;2024-05-08|2|1";
        // Only the cycle between the two calvings is renumbered: April and May become 1 and 2,
        // while December 2023 before the first calving and October 2024 after the second keep 5
        // and 8.
        QTest::newRow("a cycle between two calvings")
            << QStringList{"2024-01-01", "2024-09-01"}
            << QStringList{"2023-12-01 5 0", "2024-03-01 4 0", "2024-04-01 5 0", "2024-05-01 6 0", "2024-10-01 8 0"}
            << "2024-03-01 0"
            << "2023-12-01|5|0;2024-04-01|1|0;2024-05-01|2|0;2024-10-01|8|0";
    }
    void renumbering()
    {
        QFETCH(QStringList, calvings);
        QFETCH(QStringList, given);
        QFETCH(QString, deleted);
        QFETCH(QString, expected);
        for (const QString &c : calvings)
            test::addCalving(dm, Krava, QDate::fromString(c, Qt::ISODate));
        for (const QString &i : given) {
            const QStringList f = i.split(QLatin1Char(' '));
            ins(QDate::fromString(f.at(0), Qt::ISODate), f.at(1).toInt(), f.at(2).toInt(),
                f.value(3, QStringLiteral("101")));
        }
        // Ina's row has the same date as Krava's rows, so it shows the renumbering stays within
        // the one cow.
        test::addInsemination(dm, Ina, d("2024-05-01"), 3, 0); // another cow stays as she is
        const QStringList del = deleted.split(QLatin1Char(' '));
        OpravyUdajov o(dm);
        // The RE order from the "yyyy-mm-dd re" column is passed as the third member of the key.
        o.zrusInseminaciu(P, {Krava, QDate::fromString(del.at(0), Qt::ISODate), del.at(1).toDouble()}, {});
        QCOMPARE(inseminations(), expected);
        QCOMPARE(inseminations(Ina), QStringLiteral("2024-05-01|3|0"));
    }

    void ocislujWalksTheRowsGiven()
    {
        // Each of the four rows of the same line and bull comes at most three days after the one
        // before it.
        QList<RiadokCyklu> c{{d("2024-05-01"), 0, " HF", "101"},
                             {d("2024-05-04"), 0, " HF", "101"},
                             {d("2024-05-05"), 0, " HF", "101"},
                             {d("2024-05-05"), 1, " HF", "101"}};
        OpravyUdajov::ocisluj(c);
        QList<std::pair<int, int>> got;
        for (const RiadokCyklu &r : c)
            got.append({r.n, r.r});
        // All four come out as one run, (1,0) to (1,3), in the order they were given.
        QCOMPARE(got, (QList<std::pair<int, int>>{{1, 0}, {1, 1}, {1, 2}, {1, 3}}));
    }

    // Deleting her only insemination empties tplem_in for the cow but leaves her single tplem_zu
    // row.
    void theOnlyInseminationDeletedLeavesTheCowInTheBaseFile()
    {
        ins(d("2024-05-01"), 1, 0);
        OpravyUdajov(dm).zrusInseminaciu(P, {Krava, d("2024-05-01"), 0}, {});
        QCOMPARE(count("tplem_in WHERE cis_plem = 'SK000000000001'"), 0);
        QCOMPARE(count("tplem_zu WHERE cis_plem = 'SK000000000001'"), 1);
    }

    // --- Transfer with the deleted insemination --------------------------------------------------

    void theTransferGoesWithTheDaysLastInsemination()
    {
        // Two rows on 1 May and one on 1 June, each date with a transfer of its own.
        ins(d("2024-05-01"), 1, 0);
        ins(d("2024-05-01"), 1, 1);
        ins(d("2024-06-01"), 2, 0);
        test::addTransfer(dm, Krava, d("2024-05-01"), QStringLiteral("SK000000000009"));
        test::addTransfer(dm, Krava, d("2024-06-01"), QStringLiteral("SK000000000008"));
        OpravyUdajov o(dm);
        o.zrusInseminaciu(P, {Krava, d("2024-05-01"), 0}, {});
        // A survivor of that day keeps the transfer.
        QCOMPARE(rows("SELECT dat_insem, matka FROM tplem_et ORDER BY dat_insem"),
                 QStringLiteral("2024-05-01|SK000000000009;2024-06-01|SK000000000008"));
        // The same key is used again: after the first deletion the surviving 1 May row was
        // renumbered to RE 0, so this call removes the last row of that day, and the 1 May
        // transfer goes with it.
        o.zrusInseminaciu(P, {Krava, d("2024-05-01"), 0}, {});
        QCOMPARE(rows("SELECT dat_insem FROM tplem_et"), QStringLiteral("2024-06-01"));
        // With no calving, 1 June is now first in the cycle and moves from order 2 to 1.
        QCOMPARE(inseminations(), QStringLiteral("2024-06-01|1|0"));
    }

    // --- The log rows and the memory -------------------------------------------------------------

    void aCorrectionLogsTheVisitedValuesAndNeutralOthers()
    {
        ins(d("2024-05-01"), 1, 0);
        PamatOpravy pamat;
        // The technician held in the memory is the same as the one in the correction.
        pamat.technik = QStringLiteral("000777");
        OpravaInseminacie o;
        o.kategoria = QStringLiteral("1");
        o.poradie = 1;
        o.poradieRE = 0;
        o.linia = QStringLiteral(" HF");
        o.register_ = QStringLiteral("101");
        o.technologia = QStringLiteral("00");
        o.sexovane = QStringLiteral("0");
        o.telnost = QStringLiteral("88");
        o.technik = QStringLiteral("000777");
        o.cenaUkon = 12.5;
        o.cenaDavka = 20;
        o.dodavatelSpol = QStringLiteral("01");
        o.dodavatelStr = QStringLiteral("001");
        // The log row compared below carries the cow, the herd and the date, the technician 000777
        // and status 1, with today as the entry date, while category, line, bull, prices and
        // suppliers stand at neutral values (0, a blank, 000, 00, zeros) even though the
        // correction set them.
        OpravyUdajov(dm).opravInseminaciu(P, {Krava, d("2024-05-01"), 0}, o, pamat);
        QCOMPARE(rows("SELECT technik FROM tplem_in"), QStringLiteral("000777"));
        QCOMPARE(rows("SELECT cis_plem,krok,podn,chom,dat_insem,technik,znak_ktg,por_insem,por_reinsem,byk_lin,"
                      "byk_reg,znak_tchl,znak_sexs,znak_tel,matka,znak_pret,cena_ukon,cena_davka,dodavatel_spol,"
                      "dodavatel_str,status_zaznamu,dat_vstupu = CURDATE() FROM davka_inso"),
                 QStringLiteral("SK000000000001|101|001|001|2024-05-01|000777|0|0|0| |000|00|0|00|00000000000000|0|0|"
                                "0|00|000|1|1"));
    }

    void aDeletionLogsStatus2WithTheNeutralValues()
    {
        ins(d("2024-05-01"), 1, 0);
        // A deletion with an empty memory logs status 2 with technician 000000 and the same
        // neutral line, bull and donor values.
        OpravyUdajov(dm).zrusInseminaciu(P, {Krava, d("2024-05-01"), 0}, PamatOpravy{});
        QCOMPARE(rows("SELECT dat_insem,technik,znak_ktg,byk_lin,byk_reg,matka,status_zaznamu FROM davka_inso"),
                 QStringLiteral("2024-05-01|000000|0| |000|00000000000000|2"));
    }

    void aCorrectionKeepsNullsLeftAlone()
    {
        ins(d("2024-05-01"), 1, 0);
        // Both columns are made NULL before the correction, and the correction does not set them.
        exec("UPDATE tplem_in SET cena_ukon = NULL, znak_SEXS = NULL");
        OpravaInseminacie o;
        o.kategoria = QStringLiteral("3");
        o.poradie = 2;
        o.technik = QStringLiteral("000001");
        OpravyUdajov(dm).opravInseminaciu(P, {Krava, d("2024-05-01"), 0}, o, {});
        // Category 3 and order 2 are written, while cena_ukon and znak_SEXS are still NULL
        // afterwards.
        QCOMPARE(rows("SELECT znak_KTG, por_insem, cena_ukon IS NULL, znak_SEXS IS NULL FROM tplem_in"),
                 QStringLiteral("3|2|1|1"));
    }

    void anREOrderClashingWithTheKeyIsRefusedWithoutALogRow()
    {
        ins(d("2024-05-01"), 1, 0);
        // Two rows on the same day, with RE 0 and RE 1.
        ins(d("2024-05-01"), 1, 1);
        const QString before = everything();
        OpravaInseminacie o;
        o.poradie = 1;
        o.poradieRE = 1;
        // Moving RE 0 to RE 1 would give the day's two rows one key, so the action throws DbError
        // and the snapshot below shows no row changed and no log row added.
        QVERIFY_THROWS_EXCEPTION(db::DbError, OpravyUdajov(dm).opravInseminaciu(P, {Krava, d("2024-05-01"), 0}, o, {}));
        QCOMPARE(everything(), before);
    }

    void theCategoryGoesIntoTheAnimalList()
    {
        // The first call runs while tanimal still holds the value init gave her; the second call
        // runs after the category is set to 3 by hand and must write 1 back.
        OpravyUdajov(dm).zapisKategoriu(Krava, QStringLiteral("1"));
        exec("UPDATE tanimal SET znak_KTG = '3' WHERE cis_plem = 'SK000000000001'");
        OpravyUdajov(dm).zapisKategoriu(Krava, QStringLiteral("1"));
        QCOMPARE(rows("SELECT znak_KTG FROM tanimal WHERE cis_plem = 'SK000000000001'"), QStringLiteral("1"));
    }

    // --- Transfers and calvings ------------------------------------------------------------------

    void aTransferCorrectionWritesNoLogRow()
    {
        test::addTransfer(dm, Krava, d("2024-05-01"), QStringLiteral("SK000000000009"));
        // The queue is emptied so that the row checked at the end can only come from the
        // correction.
        exec("DELETE FROM t_PrehladyCakajuce");
        OpravyUdajov(dm).opravPrenos(Krava, d("2024-05-01"), QStringLiteral("SK000000000005"), QStringLiteral("2"));
        QCOMPARE(rows("SELECT matka, znak_PRET FROM tplem_et"), QStringLiteral("SK000000000005|2"));
        QCOMPARE(count("davka_inso"), 0);
        // The overviews hear of it.
        QCOMPARE(rows("SELECT cis_plem FROM t_PrehladyCakajuce"), Krava);
    }

    void calvingCorrectionAndItsLog()
    {
        // A calving whose znak_POHL is "01"; the correction writes "02".
        test::addCalving(dm, Krava, d("2024-03-01"), 1, QStringLiteral("01"));
        OpravyUdajov(dm).opravOtelenie(P, d("2024-03-01"), QStringLiteral("02"));
        QCOMPARE(rows("SELECT znak_POHL FROM tplem_ot"), QStringLiteral("02"));
        // Status 1 marks the correction in davka_otlo, and the last column checks the entry date
        // is today.
        QCOMPARE(rows("SELECT cis_plem,krok,podn,chom,znak_POHL,dat_otel,status_zaznamu,dat_vstupu = CURDATE() "
                      "FROM davka_otlo"),
                 QStringLiteral("SK000000000001|101|001|001|02|2024-03-01|1|1"));
    }

    void calvingDeletion_data()
    {
        QTest::addColumn<QStringList>("calvings");
        QTest::addColumn<bool>("insemination");
        QTest::addColumn<qint64>("baseFile"); // her rows left in tplem_zu
        // She leaves tplem_zu only when no calving and no insemination of hers is left, as in the
        // first row; the other two rows each keep her there.
        QTest::newRow("the only calving, no insemination: out of the base file")
            << QStringList{"2024-03-01"} << false << qint64(0);
        QTest::newRow("an insemination left") << QStringList{"2024-03-01"} << true << qint64(1);
        QTest::newRow("another calving left") << QStringList{"2024-03-01", "2023-02-01"} << false << qint64(1);
    }
    void calvingDeletion()
    {
        QFETCH(QStringList, calvings);
        QFETCH(bool, insemination);
        QFETCH(qint64, baseFile);
        for (const QString &c : calvings)
            test::addCalving(dm, Krava, QDate::fromString(c, Qt::ISODate));
        if (insemination)
            ins(d("2024-05-01"), 3, 0);
        // The "01" given here is the value the log row carries with status 2.
        OpravyUdajov(dm).zrusOtelenie(P, d("2024-03-01"), QStringLiteral("01"));
        QCOMPARE(count("tplem_ot WHERE dat_otel = '2024-03-01'"), 0);
        QCOMPARE(count("tplem_zu WHERE cis_plem = 'SK000000000001'"), baseFile);
        // Never from the animal list, and the orders stay.
        QCOMPARE(count("tanimal WHERE cis_plem = 'SK000000000001'"), 1);
        if (insemination)
            QCOMPARE(inseminations(), QStringLiteral("2024-05-01|3|0"));
        QCOMPARE(rows("SELECT znak_POHL, dat_otel, status_zaznamu FROM davka_otlo"), QStringLiteral("01|2024-03-01|2"));
    }

    void removingACowDeletesHerEverywhere()
    {
        ins(d("2024-05-01"), 1, 0);
        test::addCalving(dm, Krava, d("2024-03-01"));
        test::addTransfer(dm, Krava, d("2024-05-01"), QStringLiteral("SK000000000009"));
        // Ina's insemination has to survive, and the count of tplem_in below checks it.
        test::addInsemination(dm, Ina, d("2024-05-01"));
        OpravyUdajov(dm).zrusPlemennicu(Krava);
        for (const char *t : {"tplem_zu", "tplem_in", "tplem_ot", "tplem_et", "tanimal"})
            QCOMPARE(count(QStringLiteral("%1 WHERE cis_plem = 'SK000000000001'").arg(QLatin1String(t))), 0);
        QCOMPARE(count("tplem_in"), 1);
        // Removing the cow writes no log row to either log table.
        QCOMPARE(count("davka_inso") + count("davka_otlo"), 0);
    }

    // --- All or nothing --------------------------------------------------------------------------

    void aRefusedStatementLeavesEverythingAsItWas_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<int>("action");
        // SQLSTATE 45000 raises a user error carrying the message 'zastavene', which the caught
        // DbError must contain.
        const auto signal = QStringLiteral("SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'zastavene'");
        // @bv_pocet counts the updates of tplem_in in this session, and the second one is refused,
        // so the first has already gone through and has to be undone too.
        QTest::newRow("second renumbering update")
            << "CREATE TRIGGER bv_zastav_in BEFORE UPDATE ON tplem_in FOR EACH ROW BEGIN "
               "SET @bv_pocet = IFNULL(@bv_pocet, 0) + 1; IF @bv_pocet = 2 THEN " +
                   signal + "; END IF; END"
            << 0;
        QTest::newRow("calving delete of a cow removal")
            << "CREATE TRIGGER bv_zastav_ot BEFORE DELETE ON tplem_ot FOR EACH ROW " + signal << 1;
        QTest::newRow("log row of an insemination deletion")
            << "CREATE TRIGGER bv_zastav_inso BEFORE INSERT ON davka_inso FOR EACH ROW " + signal << 0;
        QTest::newRow("log row of an insemination correction")
            << "CREATE TRIGGER bv_zastav_inso BEFORE INSERT ON davka_inso FOR EACH ROW " + signal << 2;
        QTest::newRow("log row of a calving deletion")
            << "CREATE TRIGGER bv_zastav_otlo BEFORE INSERT ON davka_otlo FOR EACH ROW " + signal << 3;
        QTest::newRow("calving delete of a calving deletion")
            << "CREATE TRIGGER bv_zastav_ot BEFORE DELETE ON tplem_ot FOR EACH ROW " + signal << 3;
    }
    void aRefusedStatementLeavesEverythingAsItWas()
    {
        QFETCH(QString, trigger);
        QFETCH(int, action);
        ins(d("2024-05-01"), 1, 0);
        ins(d("2024-05-03"), 1, 1);
        ins(d("2024-05-04"), 1, 2);
        ins(d("2024-05-25"), 2, 0);
        test::addTransfer(dm, Krava, d("2024-05-01"), QStringLiteral("SK000000000009"));
        test::addCalving(dm, Krava, d("2024-03-01"));
        exec("DELETE FROM t_PrehladyCakajuce");
        // The counter is reset for each row, since it is a session variable and keeps its value
        // between tests on the same connection.
        exec("SET @bv_pocet = 0");
        exec(trigger);
        // The snapshot is taken after the setup above, which the refused action must leave exactly
        // as it is.
        const QString before = everything();
        OpravyUdajov o(dm);
        const std::function<void()> actions[] = {
            [&] {
                o.zrusInseminaciu(P, {Krava, d("2024-05-01"), 0}, {});
            },
            [&] { o.zrusPlemennicu(Krava); },
            [&] {
                OpravaInseminacie c;
                c.poradie = 1;
                c.technik = QStringLiteral("000002");
                o.opravInseminaciu(P, {Krava, d("2024-05-01"), 0}, c, {});
            },
            [&] { o.zrusOtelenie(P, d("2024-03-01"), QStringLiteral("01")); },
        };
        try {
            actions[action]();
            // Reached only when no DbError came out of the action.
            QFAIL("the action went through");
        } catch (const db::DbError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("zastavene")), qPrintable(e.message()));
        }
        QCOMPARE(everything(), before);
        // The same action goes through once nothing refuses it.
        exec("DROP TRIGGER IF EXISTS " + trigger.section(QLatin1Char(' '), 2, 2));
        // Running the same action again once nothing refuses it shows that the data did allow it,
        // so the earlier unchanged snapshot comes from the refusal and not from an action that had
        // nothing to do.
        actions[action]();
        QVERIFY(everything() != before);
    }

    // --- Checks ------------------------------------------------------------------------------------

    void checks_data()
    {
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("typed");
        // An empty kept value means the row expects a refusal, and message then holds the expected
        // refusal text.
        QTest::addColumn<QString>("kept");    // the value in its kept form; empty when refused
        QTest::addColumn<QString>("message"); // the refusal
        // The order of the enumerators has to match the order of the lambdas in checks[], since
        // the column value indexes that array.
        enum { Ktg, Por, Re, Lin, Reg, Tchl, Sexs, Tel, Tech, Ukon, Davka, Spol, Str, Donor, Pret };
        const auto row = [](const char *name, int c, const QString &typed, const QString &kept, const QString &m) {
            QTest::newRow(name) << c << typed << kept << m;
        };
        row("KTG 1", Ktg, "1", "1", "");
        // A leading blank is dropped: " 3" is kept as "3", while "2" and "x" are refused with the
        // category message.
        row("KTG 3", Ktg, " 3", "3", "");
        row("KTG 2", Ktg, "2", "", T::NespravnaKategoria);
        row("KTG x", Ktg, "x", "", T::NespravnaKategoria);
        row("order 2", Por, "2", "2", "");
        row("order 0", Por, "0", "", T::NespravnePoradie);
        row("RE 0", Re, "0", "0", "");
        row("RE -1", Re, "-1", "", T::NespravnePoradieRE);
        // A typed "hf" is kept as " HF", the form used in tlinia; a blank is refused as a wrong
        // code and "XX" as a line not in the file.
        row("line hf", Lin, "hf", " HF", "");
        row("line empty", Lin, " ", "", T::NespravnyKodLinie);
        row("line unknown", Lin, "XX", "", T::LiniaNieJeVSubore);
        row("register 102", Reg, "102", "102", "");
        row("register 0", Reg, "0", "", T::NespravnyRegister);
        row("register unknown", Reg, "7", "", T::BykNieJeVSubore);
        row("technology 99", Tchl, "99", "99", "");
        row("technology 0", Tchl, "0", "", T::NespravnaTechnologia);
        row("sexed 2", Sexs, "2", "2", "");
        row("sexed 3", Sexs, "3", "", T::NespravneSexovaneSemeno);
        // The number sign is padded to two digits ("7" gives "07") and the technician to six ("12"
        // gives "000012").
        row("sign 7", Tel, "7", "07", "");
        row("sign blank", Tel, " ", "", T::NespravnaTelnost);
        row("technician 12", Tech, "12", "000012", "");
        row("technician 0", Tech, "0", "", T::NespravnyTechnik);
        row("price 0", Ukon, "0", "0", "");
        row("price -1", Ukon, "-1", "", T::NespravnaCenaUkonu);
        // A decimal comma is accepted: "13,5" is kept as 13.5.
        row("dose 13,5", Davka, "13,5", "13.5", "");
        row("dose x", Davka, "x", "", T::NespravnaCenaDavky);
        row("company 01", Spol, "01", "01", "");
        row("company 00", Spol, "00", "", T::NespravnyDodavatelSpolocnost);
        row("centre 001", Str, "001", "001", "");
        row("centre 000", Str, "000", "", T::NespravnyDodavatelStredisko);
        // The donor is upper-cased, so "sk000000000009" is kept as "SK000000000009".
        row("donor of a transfer", Donor, "sk000000000009", "SK000000000009", "");
        row("donor empty", Donor, "", "", T::NespravnyDonor);
        row("transfer technology", Pret, "1", "1", "");
        row("transfer technology empty", Pret, "", "", T::NespravnaTechnologiaPrenosu);
    }
    void checks()
    {
        QFETCH(int, check);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, message);
        OpravyUdajov o(dm);
        using O = OpravyUdajov;
        // The register is checked under the line " HF", and the donor and transfer technology are
        // checked with "99" as the second argument, under which filled values are accepted.
        const std::function<QString()> checks[] = {
            [&] { return O::skontrolujKategoriu(typed); },
            [&] { return QString::number(O::skontrolujPoradie(typed)); },
            [&] { return QString::number(O::skontrolujPoradieRE(typed)); },
            [&] { return o.skontrolujLiniu(typed); },
            [&] { return o.skontrolujRegister(QStringLiteral(" HF"), typed); },
            [&] { return O::skontrolujTechnologiu(typed); },
            [&] { return O::skontrolujSexovaneSemeno(typed); },
            [&] { return O::skontrolujTelnost(typed); },
            [&] { return O::skontrolujTechnika(typed); },
            [&] { return QString::number(O::skontrolujCenuUkonu(typed)); },
            [&] { return QString::number(O::skontrolujCenuDavky(typed)); },
            [&] { return O::skontrolujDodavatelaSpolocnost(typed); },
            [&] { return O::skontrolujDodavatelaStredisko(typed); },
            [&] { return O::skontrolujDonora(typed, QStringLiteral("99")); },
            [&] { return O::skontrolujTechnologiuPrenosu(typed, QStringLiteral("99")); },
        };
        try {
            const QString got = checks[check]();
            // If a refusal was expected but the check accepted, this fails and prints the value
            // that was accepted.
            QVERIFY2(message.isEmpty(), qPrintable("accepted: " + got));
            QCOMPARE(got, kept);
        } catch (const common::Odmietnutie &e) {
            // Only Odmietnutie is caught, so any other exception fails the test row.
            QCOMPARE(e.sprava(), message);
        }
    }

    void theTransferBoxesRefuseForAnInseminationThatIsNoTransfer()
    {
        // With "00" as the second argument both transfer boxes refuse, even when they are filled.
        QVERIFY_THROWS_EXCEPTION(common::Odmietnutie,
                                 OpravyUdajov::skontrolujDonora(QStringLiteral("SK1"), QStringLiteral("00")));
        QVERIFY_THROWS_EXCEPTION(common::Odmietnutie,
                                 OpravyUdajov::skontrolujTechnologiuPrenosu(QStringLiteral("1"), QStringLiteral("00")));
    }

    // --- The logs ----------------------------------------------------------------------------------

    void pickerDefaults_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("earliest");
        // From is one month back and earliest two months back, a day past a month's end going to
        // its last day: 31 March 2025 gives 28 February and 31 January.
        QTest::newRow("31.03.2025") << QDate(2025, 3, 31) << QDate(2025, 2, 28) << QDate(2025, 1, 31);
        // In a leap year 30 April 2024 gives 30 March and 29 February.
        QTest::newRow("30.04.2024") << QDate(2024, 4, 30) << QDate(2024, 3, 30) << QDate(2024, 2, 29);
        // Mid-January crosses the year: 15 January 2025 gives 15 December and 15 November 2024.
        QTest::newRow("15.01.2025") << QDate(2025, 1, 15) << QDate(2024, 12, 15) << QDate(2024, 11, 15);
    }
    void pickerDefaults()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, from);
        QFETCH(QDate, earliest);
        QCOMPARE(OpravyUdajov::predvoleneOd(today), from);
        QCOMPARE(OpravyUdajov::najskorsie(today), earliest);
    }

    void aLogRowWrittenTodayIsInAPeriodEndingToday()
    {
        // Today is taken from the database, since the log rows carry the database's CURDATE as
        // their entry date.
        const QDate today = test::scalar(dm, "SELECT CURDATE()").toDate();
        ins(d("2024-05-01"), 1, 0);
        test::addCalving(dm, Krava, d("2024-03-01"));
        OpravyUdajov o(dm);
        // Before any action both logs are empty for the period, and tlacLogu returns the error
        // text instead of a report.
        QCOMPARE(o.tlacLogu(Log::Inseminacie, today.addDays(-30), today).chyba, T::ZiadneInseminacie);
        QCOMPARE(o.tlacLogu(Log::Otelenia, today.addDays(-30), today).chyba, T::ZiadneOtelenia);
        o.zrusInseminaciu(P, {Krava, d("2024-05-01"), 0}, {});
        o.opravOtelenie(P, d("2024-03-01"), QStringLiteral("02"));
        for (Log log : {Log::Inseminacie, Log::Otelenia}) {
            const TlacLogu t = o.tlacLogu(log, today.addDays(-30), today);
            QCOMPARE(t.chyba, QString());
            // RozPl holds the period as "from - to" in naText form.
            QCOMPARE(t.beh.params.value(QStringLiteral("RozPl")),
                     common::datum::naText(today.addDays(-30)) + " - " + common::datum::naText(today));
            // Used as a subquery, the returned statement finds the one log row each action wrote.
            QCOMPARE(test::scalar(dm, "SELECT COUNT(*) FROM (" + t.beh.statement + ") AS x").toInt(), 1);
            // A period that ends yesterday has none.
            QVERIFY(!o.tlacLogu(log, today.addDays(-30), today.addDays(-1)).chyba.isEmpty());
        }
        // A period whose start comes after its end is refused with ChybneObdobie.
        QCOMPARE(o.tlacLogu(Log::Inseminacie, today, today.addDays(-1)).chyba, T::ChybneObdobie);
    }

    void theLogReportsPrint_data()
    {
        QTest::addColumn<int>("log");
        QTest::addColumn<QStringList>("expected");
        // {today} stands for the entry date in naText form; the correction row shows technician
        // 000777 from the memory, the deletion row shows 000000, and the cow number is printed in
        // three groups.
        QTest::newRow("ReportINSO") << int(Log::Inseminacie)
                                    << QStringList{"Opravy inseminácií 01.01.2020 - 31.12.2099",
                                                   "Podnik 101 001 Agro Dolany",
                                                   "chov 001 Farma Hôrka",
                                                   "SK 000000000 001 01.05.2024 000777 0 0 0 000 00 0 00 "
                                                   "00000000000000 0 0,00 0,00 00 000 oprava {today}",
                                                   "SK 000000000 001 03.05.2024 000000 0 0 0 000 00 0 00 "
                                                   "00000000000000 0 0,00 0,00 00 000 zrušenie {today}",
                                                   "Záznamov v chove: 2",
                                                   "Počet záznamov: 2 Počet plemenníc: 1"};
        QTest::newRow("ReportOTLO") << int(Log::Otelenia)
                                    << QStringList{"Opravy otelení 01.01.2020 - 31.12.2099",
                                                   "Podnik 101 001 Agro Dolany",
                                                   "chov 001 Farma Hôrka",
                                                   "SK 000000000 001 01.03.2024 02 oprava {today}",
                                                   "SK 000000000 001 01.02.2023 01 zrušenie {today}",
                                                   "Záznamov v chove: 2",
                                                   "Počet záznamov: 2 Počet plemenníc: 1"};
    }
    void theLogReportsPrint()
    {
        QFETCH(int, log);
        QFETCH(QStringList, expected);
        // The setup gives exactly one correction and one deletion in each log, matching "Záznamov
        // v chove: 2" in the expected lines.
        ins(d("2024-05-01"), 1, 0);
        ins(d("2024-05-03"), 2, 0);
        test::addCalving(dm, Krava, d("2024-03-01"));
        test::addCalving(dm, Krava, d("2023-02-01"));
        OpravyUdajov o(dm);
        PamatOpravy pamat;
        pamat.technik = QStringLiteral("000777");
        OpravaInseminacie c;
        c.poradie = 1;
        o.opravInseminaciu(P, {Krava, d("2024-05-01"), 0}, c, pamat);
        o.zrusInseminaciu(P, {Krava, d("2024-05-03"), 0}, {});
        o.opravOtelenie(P, d("2024-03-01"), QStringLiteral("02"));
        o.zrusOtelenie(P, d("2023-02-01"), QStringLiteral("01"));

        // Catches any dialog the report engine would open; the check after printing requires it to
        // stay empty, so a report error fails the test.
        test::ScriptedDialogs dialogs;
        // The period from 2020 to 2099 takes in the rows written today whatever the current date
        // is.
        const reports::ReportRun run = OpravyUdajov::zostavaLogu(Log(log), QDate(2020, 1, 1), QDate(2099, 12, 31));
        QSqlQuery query(dm.connection());
        QVERIFY(query.exec(run.statement));
        reports::ReportProject rp;
        // The dataset is bound to the query already executed above, and the report reads its rows
        // from that query.
        rp.setDataSet(run.dataSet, &query);
        for (auto it = run.params.cbegin(); it != run.params.cend(); ++it)
            rp.setParam(it.key(), it.value());
        const QString file = dir.filePath(run.report + QStringLiteral(".pdf"));
        rp.setOutput(reports::ReportProject::Output::Pdf, file);
        QVERIFY(rp.open());
        QVERIFY(rp.executeReport(run.report));
        rp.close();
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
        // The PDF text is split into lines with whitespace simplified, which is the form the
        // expected lines are written in.
        const QStringList lines = test::simplifiedLines(test::pdfPages(file).join(QLatin1Char('\n')));
        const QString today = common::datum::naText(test::scalar(dm, "SELECT CURDATE()").toDate());
        int at = 0;
        for (QString line : expected) {
            line.replace(QStringLiteral("{today}"), today);
            // Each search starts just after the previous match, so the expected lines must appear
            // in the given order, though other lines may come between them.
            const int found = int(lines.indexOf(line, at));
            QVERIFY2(found >= 0, qPrintable(QStringLiteral("missing or out of order: %1\nprinted:\n%2")
                                                .arg(line, lines.join(QLatin1Char('\n')))));
            at = found + 1;
        }
    }
};

QTEST_MAIN(TestOpravyUdajov)
#include "tst_opravyudajov.moc"
