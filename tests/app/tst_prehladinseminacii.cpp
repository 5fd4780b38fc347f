/*
 * Checks that PrehladInseminacii::obnov rebuilds two overview tables from the herd tables.
 * t_VprBykIns is a time line with one row per insemination (typ '1') and one per calving (typ
 * '2'), and t_prBykIns has one row per insemination. Before each test, init empties the herd
 * tables; the test then fills them through the helpers, calls obnov on the shared TDMBovidat and
 * reads the result back with SQL. The overview tables are never deleted here, so obnov has to
 * clear them itself on every run.
 */
#include "app/prehladinseminacii.h"
#include "db/scratchquery.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "support/testdb.h"

#include <QtTest>

using namespace bovitrak;

class TestPrehladInseminacii : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;

    // Reads the first value of a single-value statement as an int, so COUNT(*) results compare
    // directly in QCOMPARE.
    int count(const QString &statement) { return test::scalar(dm, statement).toInt(); }

    void emptyHerd()
    {
        // Only the source tables are cleared; t_VprBykIns and t_prBykIns are left for obnov to
        // empty, which emptyHerdLeavesBothOverviewsEmpty relies on.
        for (const char *table : {"tplem_in", "tplem_ot", "tplem_et", "tplem_zu", "tanimal"}) {
            auto &q = dm.ADOQueryMy();
            // The same query is reused across calls, so its text is cleared before each statement
            // is added.
            q.clear();
            q.add(QStringLiteral("DELETE FROM ") + QLatin1String(table));
            q.exec();
        }
    }

private slots:
    void initTestCase() { test::openFreshDatabase(dm, QStringLiteral("tst_prehladinseminacii")); }
    void cleanupTestCase() { test::dropDatabase(dm, QStringLiteral("tst_prehladinseminacii")); }
    // Runs before every test, so each one starts with no cows, calvings or inseminations, whatever
    // the previous test left.
    void init() { emptyHerd(); }

    void emptyHerdLeavesBothOverviewsEmpty()
    {
        // Rows of an earlier rebuild must go as well.
        test::addCow(dm, QStringLiteral("SK000000000001"));
        // One cow with one insemination gives exactly one t_prBykIns row, so the first rebuild
        // writes something the second must remove.
        test::addInsemination(dm, QStringLiteral("SK000000000001"), QDate(2024, 1, 10));
        app::PrehladInseminacii::obnov(dm);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM t_prBykIns")), 1);

        emptyHerd();
        app::PrehladInseminacii::obnov(dm);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM t_VprBykIns")), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM t_prBykIns")), 0);
    }

    void timeLineHasOneRowPerInseminationAndPerCalving()
    {
        const QString cow = QStringLiteral("SK000000000002");
        test::addCow(dm, cow);
        test::addCalving(dm, cow, QDate(2023, 3, 1), 2, QStringLiteral("02"));
        test::addInsemination(dm, cow, QDate(2023, 5, 1), 1, 0);
        test::addInsemination(dm, cow, QDate(2023, 5, 1), 1, 1); // repeat in the same heat
        test::addInsemination(dm, cow, QDate(2023, 5, 22), 2, 0);
        app::PrehladInseminacii::obnov(dm);

        // The calving joins three inseminations but stays one row.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM t_VprBykIns WHERE typ = '2'")), 1);
        // Three insemination rows: the repeat on 1 May stays a row of its own and is not merged
        // with the first insemination of that day.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM t_VprBykIns WHERE typ = '1'")), 3);
        // t_prBykIns holds no calving rows, so its count equals the number of inseminations.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM t_prBykIns")), 3);

        auto &q = dm.ADOQueryMy();
        q.clear();
        q.add(QStringLiteral("SELECT datum, typ, zn_REinsem, por_REinsem, por_lakt, znak_pohl, cena_ukon, byk_lin FROM t_VprBykIns"));
        // Ordering by datum, then typ, then por_REinsem puts the March calving first and, on 1
        // May, the first insemination before its repeat.
        q.add(QStringLiteral("WHERE cis_plem = ") + sql::text(cow) + QStringLiteral(" ORDER BY datum, typ, por_REinsem"));
        q.open();
        QCOMPARE(q.asDate(QStringLiteral("datum")), QDate(2023, 3, 1));
        QCOMPARE(q.asString(QStringLiteral("typ")), QStringLiteral("2"));
        QCOMPARE(q.asInteger(QStringLiteral("por_lakt")), 2);
        QCOMPARE(q.asString(QStringLiteral("znak_pohl")), QStringLiteral("02"));
        // The calving row carries the lactation number and sign from the calving, but cena_ukon is
        // 0 and there is no bull line.
        QCOMPARE(q.asFloat(QStringLiteral("cena_ukon")), 0.0);
        QVERIFY(q.isNull(QStringLiteral("byk_lin")));
        q.next();
        // The column may come back padded with blanks, so it is trimmed before being compared with
        // an empty string.
        QCOMPARE(q.asString(QStringLiteral("zn_REinsem")).trimmed(), QString());
        q.next();
        // The repeat in the same heat is marked RE, with repeat order 1.
        QCOMPARE(q.asString(QStringLiteral("zn_REinsem")), QStringLiteral("RE"));
        QCOMPARE(q.asInteger(QStringLiteral("por_REinsem")), 1);
    }

    void calvingOnAnInseminationDayIsAttachedToIt()
    {
        const QString cow = QStringLiteral("SK000000000003");
        test::addCow(dm, cow);
        test::addInsemination(dm, cow, QDate(2024, 2, 2));
        test::addCalving(dm, cow, QDate(2024, 2, 2), 3, QStringLiteral("01"));
        app::PrehladInseminacii::obnov(dm);

        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM t_VprBykIns WHERE typ = '2'")), 1);
        // The calving on the insemination's day still gives its own typ '2' row and also passes
        // lactation 3 and sign '01' onto that insemination row.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM t_VprBykIns WHERE typ = '1' AND por_lakt = 3 AND znak_pohl = '01'")), 1);
    }

    void transferMotherAndSignReachTheInseminationRows()
    {
        const QString cow = QStringLiteral("SK000000000004");
        test::addCow(dm, cow);
        test::addInsemination(dm, cow, QDate(2024, 4, 4));
        test::addInsemination(dm, cow, QDate(2024, 5, 5));
        // The transfer falls on the first insemination's date, so only that insemination gets the
        // mother and the sign.
        test::addTransfer(dm, cow, QDate(2024, 4, 4), QStringLiteral("SK999999999999"), QStringLiteral("2"));
        app::PrehladInseminacii::obnov(dm);

        auto &q = dm.ADOQueryMy();
        q.clear();
        q.add(QStringLiteral("SELECT dat_insem, ET_matka, znak_PRET, dat_otel, cena_ukon FROM t_prBykIns ORDER BY dat_insem"));
        q.open();
        QCOMPARE(q.recordCount(), 2);
        QCOMPARE(q.asString(QStringLiteral("ET_matka")), QStringLiteral("SK999999999999"));
        QCOMPARE(q.asString(QStringLiteral("znak_PRET")), QStringLiteral("2"));
        QVERIFY(q.isNull(QStringLiteral("dat_otel")));
        // No calving follows these inseminations, so dat_otel stays null; cena_ukon is 12.5 here,
        // while the calving row in the time line had 0.
        QCOMPARE(q.asFloat(QStringLiteral("cena_ukon")), 12.5);
        q.next();
        // The second insemination, on 5 May, has no transfer on its date.
        QVERIFY(q.isNull(QStringLiteral("ET_matka")));
    }
};

// No widgets are used, so the tests run under a GUI-less application object.
QTEST_GUILESS_MAIN(TestPrehladInseminacii)
#include "tst_prehladinseminacii.moc"
