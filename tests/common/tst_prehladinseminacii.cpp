/*
 * Database tests of common::PrehladInseminacii, which rebuilds t_VprBykIns and t_prBykIns from the
 * herd's cows, inseminations, calvings and transfers. t_VprBykIns is a time line with a typ '1'
 * row for each insemination and a typ '2' row for each calving, while t_prBykIns holds one row per
 * insemination. obnov rebuilds both tables for the whole herd, and obnovPreKravy rebuilds them
 * only for the listed cows; the last test checks that the two agree on generated demo data. Every
 * slot starts from an empty herd in a database created fresh for this test case.
 */
#include "common/prehladinseminacii.h"
#include "db/scratchquery.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "demo/demodata.h"
#include "support/testdb.h"

#include <QtTest>

using namespace bovitrak;

class TestPrehladInseminacii : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;

    // Runs one SELECT through the test helper and reads its single value as an int.
    int count(const QString &statement) { return test::scalar(dm, statement).toInt(); }

    // Deletes every row of the five source tables through the shared ADOQueryMy query, which is
    // cleared before each statement because it keeps the text of the previous one. The overview
    // tables are left alone, so a test can check that a rebuild clears them itself.
    void emptyHerd()
    {
        for (const char *table : {"tplem_in", "tplem_ot", "tplem_et", "tplem_zu", "tanimal"}) {
            auto &q = dm.ADOQueryMy();
            q.clear();
            q.add(QStringLiteral("DELETE FROM ") + QLatin1String(table));
            q.exec();
        }
    }

private slots:
    void initTestCase() { test::openFreshDatabase(dm, QStringLiteral("tst_prehladinseminacii")); }
    void cleanupTestCase() { test::dropDatabase(dm, QStringLiteral("tst_prehladinseminacii")); }
    // init runs before every test slot, so no cow carries over from one test to the next.
    void init() { emptyHerd(); }

    void emptyHerdLeavesBothOverviewsEmpty()
    {
        // Rows of an earlier rebuild must go as well.
        test::addCow(dm, QStringLiteral("SK000000000001"));
        test::addInsemination(dm, QStringLiteral("SK000000000001"), QDate(2024, 1, 10));
        common::PrehladInseminacii::obnov(dm);
        // The first rebuild leaves a row behind, so the second rebuild must actively remove it.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM t_prBykIns")), 1);

        emptyHerd();
        common::PrehladInseminacii::obnov(dm);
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
        common::PrehladInseminacii::obnov(dm);

        // The calving joins three inseminations but stays one row.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM t_VprBykIns WHERE typ = '2'")), 1);
        // Three inseminations give three typ '1' rows, the repeat included, and one row each in
        // t_prBykIns.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM t_VprBykIns WHERE typ = '1'")), 3);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM t_prBykIns")), 3);

        auto &q = dm.ADOQueryMy();
        q.clear();
        q.add(QStringLiteral(
            "SELECT datum, typ, zn_REinsem, por_REinsem, por_lakt, znak_pohl, cena_ukon, byk_lin FROM t_VprBykIns"));
        q.add(QStringLiteral("WHERE cis_plem = ") + sql::text(cow) +
              QStringLiteral(" ORDER BY datum, typ, por_REinsem"));
        q.open();
        // Rows come ordered by date, type and por_REinsem. The 1 March calving comes first, then
        // the first 1 May service with a blank zn_REinsem, then its repeat marked "RE" with
        // por_REinsem 1.
        QCOMPARE(q.asDate(QStringLiteral("datum")), QDate(2023, 3, 1));
        QCOMPARE(q.asString(QStringLiteral("typ")), QStringLiteral("2"));
        QCOMPARE(q.asInteger(QStringLiteral("por_lakt")), 2);
        QCOMPARE(q.asString(QStringLiteral("znak_pohl")), QStringLiteral("02"));
        // A calving row carries no price and no bull line.
        QCOMPARE(q.asFloat(QStringLiteral("cena_ukon")), 0.0);
        QVERIFY(q.isNull(QStringLiteral("byk_lin")));
        q.next();
        QCOMPARE(q.asString(QStringLiteral("zn_REinsem")).trimmed(), QString());
        q.next();
        QCOMPARE(q.asString(QStringLiteral("zn_REinsem")), QStringLiteral("RE"));
        QCOMPARE(q.asInteger(QStringLiteral("por_REinsem")), 1);
    }

    void calvingOnAnInseminationDayIsAttachedToIt()
    {
        const QString cow = QStringLiteral("SK000000000003");
        test::addCow(dm, cow);
        test::addInsemination(dm, cow, QDate(2024, 2, 2));
        test::addCalving(dm, cow, QDate(2024, 2, 2), 3, QStringLiteral("01"));
        common::PrehladInseminacii::obnov(dm);

        // The calving on the service day stays a row of its own, and the insemination row of that
        // day takes its lactation number 3 and its sign "01".
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM t_VprBykIns WHERE typ = '2'")), 1);
        QCOMPARE(count(QStringLiteral(
                     "SELECT COUNT(*) FROM t_VprBykIns WHERE typ = '1' AND por_lakt = 3 AND znak_pohl = '01'")),
                 1);
    }

    void transferMotherAndSignReachTheInseminationRows()
    {
        const QString cow = QStringLiteral("SK000000000004");
        test::addCow(dm, cow);
        test::addInsemination(dm, cow, QDate(2024, 4, 4));
        test::addInsemination(dm, cow, QDate(2024, 5, 5));
        test::addTransfer(dm, cow, QDate(2024, 4, 4), QStringLiteral("SK999999999999"), QStringLiteral("2"));
        common::PrehladInseminacii::obnov(dm);

        auto &q = dm.ADOQueryMy();
        q.clear();
        q.add(QStringLiteral(
            "SELECT dat_insem, ET_matka, znak_PRET, dat_otel, cena_ukon FROM t_prBykIns ORDER BY dat_insem"));
        q.open();
        // Both inseminations have a row, and the first by date is the 4 April one that shares its
        // date with the transfer.
        QCOMPARE(q.recordCount(), 2);
        QCOMPARE(q.asString(QStringLiteral("ET_matka")), QStringLiteral("SK999999999999"));
        QCOMPARE(q.asString(QStringLiteral("znak_PRET")), QStringLiteral("2"));
        // No calving follows that service, so dat_otel is null.
        QVERIFY(q.isNull(QStringLiteral("dat_otel")));
        QCOMPARE(q.asFloat(QStringLiteral("cena_ukon")), 12.5);
        q.next();
        // No transfer falls on the 5 May service, so its mother stays null: a transfer joins only
        // the insemination of its own date.
        QVERIFY(q.isNull(QStringLiteral("ET_matka")));
    }

    void refreshOfSomeCowsEqualsAFullRebuild()
    {
        // On the demo herd: the cows' histories change (a new service with an
        // embryo, a calving on a service day, a deleted calving, all services
        // deleted, a new cow), their rows are made again, and both tables must
        // hold exactly what a full rebuild makes.
        db::TDMBovidat demoDm;
        // A second database of its own keeps the generated herd apart from the empty-herd tests
        // that use dm; it is dropped at the end of this slot.
        const QString name = QStringLiteral("tst_prehladinseminacii_demo");
        test::openFreshDatabase(demoDm, name);
        demo::DemoData::generate(demoDm, demo::DemoOptions{7, 400, QDate(2024, 3, 15)});
        common::PrehladInseminacii::obnov(demoDm);

        // dump renders both tables as text, with rows sorted on their key columns, fields split by
        // '|' and a '#' line between the tables, so two states compare as plain strings.
        const auto dump = [&] {
            return test::rowsText(demoDm,
                                  QStringLiteral("SELECT * FROM t_VprBykIns ORDER BY cis_plem,datum,typ,por_REinsem"),
                                  QLatin1Char('|'), QLatin1Char('\n')) +
                   QStringLiteral("\n#\n") +
                   test::rowsText(demoDm,
                                  QStringLiteral("SELECT * FROM t_prBykIns ORDER BY cis_plem,dat_insem,por_REinsem"),
                                  QLatin1Char('|'), QLatin1Char('\n'));
        };
        const QString before = dump();
        // cowWith returns the cow at a given offset in a table's sorted distinct cow numbers, so
        // different offsets pick different cows for the different changes.
        const auto cowWith = [&](const QString &table, int offset) {
            return test::scalar(demoDm, QStringLiteral("SELECT cis_plem FROM (SELECT DISTINCT cis_plem FROM %1) AS c "
                                                       "ORDER BY cis_plem LIMIT 1 OFFSET %2")
                                            .arg(table)
                                            .arg(offset))
                .toString();
        };
        const QString served = cowWith(QStringLiteral("tplem_in"), 3);
        const QString calved = cowWith(QStringLiteral("tplem_ot"), 5);
        const QString emptied = cowWith(QStringLiteral("tplem_in"), 11);
        const QString onServiceDay = cowWith(QStringLiteral("tplem_in"), 17);
        const QString newCow = QStringLiteral("SK999000000001");
        QVERIFY(!served.isEmpty() && !calved.isEmpty() && !emptied.isEmpty() && !onServiceDay.isEmpty());

        test::addInsemination(demoDm, served, QDate(2024, 3, 14), 9, 0);
        test::addTransfer(demoDm, served, QDate(2024, 3, 14), QStringLiteral("SK999999999999"), QStringLiteral("2"));
        test::exec(demoDm, QStringLiteral("DELETE FROM tplem_ot WHERE cis_plem = ") + sql::text(calved));
        test::exec(demoDm, QStringLiteral("DELETE FROM tplem_in WHERE cis_plem = ") + sql::text(emptied));
        // The latest service day of that cow. Its calving on that day, if there is one, is deleted
        // first, so the added calving is the only one on that date.
        const QDate serviceDay =
            test::scalar(demoDm, QStringLiteral("SELECT MAX(dat_insem) FROM tplem_in WHERE cis_plem = ") +
                                     sql::text(onServiceDay))
                .toDate();
        test::exec(demoDm, QStringLiteral("DELETE FROM tplem_ot WHERE cis_plem = %1 AND dat_otel = %2")
                               .arg(sql::text(onServiceDay), sql::date(serviceDay)));
        test::addCalving(demoDm, onServiceDay, serviceDay, 4, QStringLiteral("02"));
        test::addCow(demoDm, newCow);
        test::addInsemination(demoDm, newCow, QDate(2024, 3, 1));

        // served is listed twice, so a duplicate in the list must not double its rows. newCow was
        // not in the tables before, and emptied has no services left.
        common::PrehladInseminacii::obnovPreKravy(demoDm, {served, calved, emptied, onServiceDay, newCow, served});
        const QString partial = dump();
        common::PrehladInseminacii::obnov(demoDm);
        const QString full = dump();
        // The changes must show up in the full rebuild; otherwise equal dumps would prove nothing.
        QVERIFY(full != before);
        // Comparing line counts first gives a short message when rows are missing or doubled,
        // before the full text comparison.
        QCOMPARE(partial.count(QLatin1Char('\n')), full.count(QLatin1Char('\n')));
        QCOMPARE(partial, full);

        // An empty list changes nothing.
        common::PrehladInseminacii::obnovPreKravy(demoDm, {});
        QCOMPARE(dump(), full);

        // Changes a comparison under the tables' collation would miss: a code
        // changed only in its case or by a trailing blank, a renumbered cow.
        const QString recoded = cowWith(QStringLiteral("tplem_in"), 23);
        const QString padded = cowWith(QStringLiteral("tplem_in"), 26);
        const QString renumbered = cowWith(QStringLiteral("tplem_in"), 29);
        const QString renumberedTo = QStringLiteral("SK999000000002");
        // The full rebuild runs while the code is "ab1", so the stored rows hold the lower-case
        // form when it is changed to "AB1" below.
        test::exec(demoDm,
                   QStringLiteral("UPDATE tplem_in SET technik = 'ab1' WHERE cis_plem = ") + sql::text(recoded));
        common::PrehladInseminacii::obnov(demoDm);
        test::exec(demoDm,
                   QStringLiteral("UPDATE tplem_in SET technik = 'AB1' WHERE cis_plem = ") + sql::text(recoded));
        test::exec(demoDm, QStringLiteral("UPDATE tplem_in SET byk_lin = CONCAT(byk_lin, ' ') WHERE cis_plem = ") +
                               sql::text(padded));
        // The cow is renumbered in all three tables that carry it. Both the old and the new number
        // go to obnovPreKravy, so the old rows must be removed and the new ones made.
        test::exec(demoDm, QStringLiteral("UPDATE tplem_zu SET cis_plem = %1 WHERE cis_plem = %2")
                               .arg(sql::text(renumberedTo), sql::text(renumbered)));
        for (const QString &table : {QStringLiteral("tplem_in"), QStringLiteral("tplem_ot")})
            test::exec(demoDm, QStringLiteral("UPDATE %1 SET cis_plem = %2 WHERE cis_plem = %3")
                                   .arg(table, sql::text(renumberedTo), sql::text(renumbered)));
        common::PrehladInseminacii::obnovPreKravy(demoDm, {recoded, padded, renumbered, renumberedTo});
        const QString recodedPartial = dump();
        // Proves that the refreshed rows took the upper-case code instead of keeping "ab1".
        QVERIFY(recodedPartial.contains(QStringLiteral("|AB1|")));
        common::PrehladInseminacii::obnov(demoDm);
        QCOMPARE(recodedPartial, dump());

        // Half the herd at once.
        const QStringList all =
            test::rowsText(demoDm, QStringLiteral("SELECT cis_plem FROM tplem_zu ORDER BY cis_plem"), QLatin1Char('|'),
                           QLatin1Char(';'))
                .split(QLatin1Char(';'));
        // Half the cows plus ten, taken from tplem_zu in sorted order; the statements below reach
        // exactly these cows through cis_plem <= the last of them.
        const QStringList many = all.mid(0, all.size() / 2 + 10);
        // Changes a service sign and deletes the transfers for those cows, so many rows of both
        // tables differ at once.
        test::exec(demoDm,
                   QStringLiteral("UPDATE tplem_in SET znak_TEL = '09' WHERE znak_TEL = '88' AND cis_plem <= ") +
                       sql::text(many.last()));
        test::exec(demoDm, QStringLiteral("DELETE FROM tplem_et WHERE cis_plem <= ") + sql::text(many.last()));
        const QString beforeMany = dump();
        common::PrehladInseminacii::obnovPreKravy(demoDm, many);
        const QString manyPartial = dump();
        // The refresh must have changed something before its result is compared with the full
        // rebuild.
        QVERIFY(manyPartial != beforeMany);
        common::PrehladInseminacii::obnov(demoDm);
        QCOMPARE(manyPartial, dump());
        test::dropDatabase(demoDm, name);
    }
};

QTEST_GUILESS_MAIN(TestPrehladInseminacii)
#include "tst_prehladinseminacii.moc"
