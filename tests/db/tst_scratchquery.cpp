/*
 * Tests the query object that TDMBovidat hands out through ADOQueryMy. It covers an INSERT run
 * with insertReturningId, both inside and outside a db::Transaction, and the lookup of a column by
 * name and by index in each opened result. Every test reuses that one shared object, so each
 * clears the statement text and rebuilds it with add before calling exec, open or
 * insertReturningId. The database is created once in initTestCase and dropped once in
 * cleanupTestCase, so rows written by one test are still there for the next.
 */
#include "db/dberror.h"
#include "db/scratchquery.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "support/testdb.h"

#include <QtTest>

using namespace bovitrak;

namespace {
const QString DbName = QStringLiteral("tst_scratchquery");
}

// The store of a batch record: one INSERT, the key the server gave the row;
// columns read by name or by position in each opened result.
class TestScratchQuery : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;

    // Inserts one davka_otl row for the given cis_plem, with fixed values in the other columns,
    // and returns the key from insertReturningId. The value is spliced in through sql::text, not
    // pasted into the statement raw.
    qint64 vloz(const QString &krava)
    {
        auto &q = dm.ADOQueryMy();
        q.clear();
        q.add(QStringLiteral("INSERT INTO davka_otl (cis_plem,krok,podn,chom,Dat_otel,znak_POHL)"));
        q.add(QStringLiteral("VALUES (") + sql::text(krava) + QStringLiteral(",'101','001','001','2024-05-01','01')"));
        return q.insertReturningId();
    }
    // Reads back cis_plem of the row with that key through test::scalar, which shows that the key
    // returned belongs to the row just written.
    QString krava(qint64 id)
    {
        return test::scalar(dm,
                            QStringLiteral("SELECT cis_plem FROM davka_otl WHERE Davka_otl_ID = ") + sql::integer(id))
            .toString();
    }

private slots:
    void initTestCase() { test::openFreshDatabase(dm, DbName); }
    void cleanupTestCase() { test::dropDatabase(dm, DbName); }

    void answersTheKeyOfTheInsertedRow()
    {
        // Keys already taken: the answer is the server's, not a count of rows.
        test::exec(dm, QStringLiteral("ALTER TABLE davka_otl AUTO_INCREMENT = 41"));
        // The counter was raised to 41, so a first key below 41 would show a row count rather than
        // the server's key. The second insert on the same connection must take the very next key.
        const qint64 prvy = vloz(QStringLiteral("SK000000000001"));
        const qint64 druhy = vloz(QStringLiteral("SK000000000002"));
        QVERIFY(prvy >= 41);
        QCOMPARE(druhy, prvy + 1);
        QCOMPARE(krava(prvy), QStringLiteral("SK000000000001"));
        QCOMPARE(krava(druhy), QStringLiteral("SK000000000002"));
    }

    void insideATransaction()
    {
        qint64 id = 0;
        {
            // The transaction lives only in this block, so leaving the block without commit rolls
            // the insert back. Inside the block the row can already be read on the same
            // connection.
            db::Transaction t(dm);
            id = vloz(QStringLiteral("SK000000000003"));
            QCOMPARE(krava(id), QStringLiteral("SK000000000003"));
        } // rolled back
        // After the rollback the key obtained inside the transaction must match no row, so the
        // count is 0.
        QCOMPARE(
            test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM davka_otl WHERE Davka_otl_ID = ") + sql::integer(id))
                .toInt(),
            0);
        // This transaction lasts to the end of the method. Committing before the read shows that
        // the row stays.
        db::Transaction t(dm);
        const qint64 ulozeny = vloz(QStringLiteral("SK000000000004"));
        t.commit();
        QCOMPARE(krava(ulozeny), QStringLiteral("SK000000000004"));
    }

    void aRefusedInsertThrows()
    {
        auto &q = dm.ADOQueryMy();
        q.clear();
        q.add(QStringLiteral("INSERT INTO davka_otl (neexistuje) VALUES (1)"));
        // Column neexistuje is not in davka_otl, so the server refuses the statement and
        // insertReturningId must throw db::DbError rather than return a key.
        QVERIFY_THROWS_EXCEPTION(db::DbError, q.insertReturningId());
    }

    // A name is found once per result: a result read before, with the name
    // elsewhere or not at all, does not decide where it is in the next one.
    void columnsOfEachResult_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QStringList>("values"); // empty: the second result has no such column
        // In the first result a is column 0; in the second it is column 1. A position kept from
        // the first result would read b's values 'x','z' instead of 'y','w'.
        QTest::newRow("moved") << "SELECT 1 AS a, 2 AS b"
                               << "SELECT 'x' AS b, 'y' AS a UNION ALL SELECT 'z', 'w'"
                               << "a" << QStringList{"y", "w"};
        // The lookup must ignore letter case: chom has to find CHOM, which is column 2 in the
        // second result and not column 0 as before.
        QTest::newRow("other letter case") << "SELECT '1' AS chom, '2' AS cis_plem"
                                           << "SELECT 'SK1' AS cis_plem, NULL AS x, '010' AS CHOM UNION ALL "
                                              "SELECT 'SK2', NULL, '020'"
                                           << "chom" << QStringList{"010", "020"};
        // d is a number in the first result and a date in the second, where the second row's value
        // comes from a string. asString must give ISO text for both rows.
        QTest::newRow("a date") << "SELECT 5 AS d"
                                << "SELECT 1 AS n, DATE('2024-02-29') AS d UNION ALL SELECT 2, '2024-03-01'"
                                << "d" << QStringList{"2024-02-29", "2024-03-01"};
        // Column a is missing from the second result, so both the lookup by name and indexOf must
        // throw db::DbError.
        QTest::newRow("gone") << "SELECT 1 AS a"
                              << "SELECT 2 AS b"
                              << "a" << QStringList{};
    }
    void columnsOfEachResult()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, column);
        QFETCH(QStringList, values);
        auto &q = dm.ADOQueryMy();
        q.clear();
        q.add(first);
        q.open();
        // Reading the column in the first result is the step that could leave a stale position
        // behind for the second result.
        QVERIFY(!q.asString(column).isEmpty());
        q.clear();
        q.add(second);
        q.open();
        if (values.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(db::DbError, q.asString(column));
            QVERIFY_THROWS_EXCEPTION(db::DbError, q.indexOf(column));
            return;
        }
        // The index found by name is then used for reads by position, which must give the same
        // values row for row.
        const int position = q.indexOf(column);
        QStringList byName, byPosition;
        // Walks every row until eof, reading each value twice so the two lists can be compared
        // whole.
        for (; !q.eof(); q.next()) {
            byName << q.asString(column);
            byPosition << q.asString(position);
        }
        QCOMPARE(byName, values);
        QCOMPARE(byPosition, values);
    }
};

QTEST_MAIN(TestScratchQuery)
#include "tst_scratchquery.moc"
