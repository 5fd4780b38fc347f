/*
 * Checks the sql helpers that splice values into statement text. Text must come back unchanged
 * after an insert and a lookup, and dates and decimals must be written the same way whatever the
 * default QLocale is. It also checks that statements built from several add fragments run, that a
 * server error reaches the caller as db::DbError carrying the server's message, and that
 * db::Transaction undoes work unless committed.
 */
#include "db/dberror.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "support/testdb.h"

#include <QLocale>
#include <QtTest>

using namespace bovitrak;

class TestSplice : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;

private slots:
    void initTestCase() { test::openFreshDatabase(dm, QStringLiteral("tst_splice")); }
    void cleanupTestCase() { test::dropDatabase(dm, QStringLiteral("tst_splice")); }

    // Each value holds something that breaks a statement pasted together raw: a quote, a
    // backslash, a line break, LIKE wildcards, non-ASCII letters or leading blanks.
    void textRoundTrip_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("quote") << QStringLiteral("O'Brien");
        QTest::newRow("backslash") << QStringLiteral("C:\\ZELAN\\Bovitrak\\");
        QTest::newRow("quote then backslash at end") << QStringLiteral("x\\'");
        QTest::newRow("slovak letters") << QStringLiteral("Ľubovnianska mliekareň, ďatelina, Šťastný Ôžľ");
        QTest::newRow("statement injection") << QStringLiteral("'); DROP TABLE tlinia; --");
        QTest::newRow("line break and percent") << QStringLiteral("a\nb%_c");
        QTest::newRow("blanks kept") << QStringLiteral("  H");
    }
    void textRoundTrip()
    {
        QFETCH(QString, value);
        auto &q = dm.ADOQueryMy();
        q.clear();
        // The table is emptied first, so after the insert recordCount 1 means the WHERE matched
        // the stored value exactly.
        q.add(QStringLiteral("DELETE FROM tlinia"));
        q.exec();
        q.clear();
        q.add(QStringLiteral("INSERT INTO tlinia (lin, nazlin)"));
        q.add(QStringLiteral("VALUES('ABC', ") + sql::text(value) + QStringLiteral(")"));
        q.exec();
        q.clear();
        // The value is spliced into the WHERE as well, so the row is found only if the spliced
        // text compares equal to what was stored.
        q.add(QStringLiteral("SELECT nazlin FROM tlinia WHERE nazlin = ") + sql::text(value));
        q.open();
        QCOMPARE(q.recordCount(), 1);
        QCOMPARE(q.asString(QStringLiteral("nazlin")), value);
        // The injection value must not have run a second statement: tlinia must still exist and
        // hold exactly one row.
        QVERIFY(test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM tlinia")).toInt() == 1);
    }

    void datesAndDecimalsIgnoreTheLocale()
    {
        const QLocale saved;
        // With the Slovak default the locale writes decimals with a comma and dates day first. The
        // helpers must still give ISO dates and a decimal point.
        QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia)); // decimal comma, d. M. yyyy
        QCOMPARE(sql::date(QDate(2009, 11, 30)), QStringLiteral("'2009-11-30'"));
        // An invalid QDate becomes the bare word NULL, with no quotes.
        QCOMPARE(sql::date(QDate()), QStringLiteral("NULL"));
        QCOMPARE(sql::decimal(99999.99), QStringLiteral("99999.99"));
        // The second argument fixes the number of decimals, so 12.5 with 2 gives "12.50".
        QCOMPARE(sql::decimal(12.5, 2), QStringLiteral("12.50"));
        QCOMPARE(sql::quotedDecimal(0.1), QStringLiteral("'0.1'"));

        auto &q = dm.ADOQueryMy();
        q.clear();
        // 2009-11-30 plus one day is 2009-12-01, and 1234.56 * 2 is 2469.12. The server gets these
        // answers only if it parsed both spliced values in its own format.
        q.add(QStringLiteral("SELECT ") + sql::date(QDate(2009, 11, 30)) + QStringLiteral(" + INTERVAL 1 DAY AS d,"));
        q.add(sql::decimal(1234.56) + QStringLiteral(" * 2 AS n"));
        q.open();
        QCOMPARE(q.asDate(QStringLiteral("d")), QDate(2009, 12, 1));
        QCOMPARE(q.asFloat(QStringLiteral("n")), 2469.12);
        QLocale::setDefault(saved);
    }

    void fragmentsWithoutBlanksStillParse()
    {
        auto &q = dm.ADOQueryMy();
        q.clear();
        // No fragment starts or ends with a blank, so the statement parses only if add separates
        // the fragments. The count is 1 because textRoundTrip left a single 'ABC' row.
        q.add(QStringLiteral("SELECT COUNT(*) AS pocet"));
        q.add(QStringLiteral("FROM tlinia AS l"));
        q.add(QStringLiteral("WHERE l.lin='ABC'"));
        q.open();
        QCOMPARE(q.asInteger(QStringLiteral("pocet")), 1);
    }

    void errorsCarryTheServerMessage()
    {
        auto &q = dm.ADOQueryMy();
        q.clear();
        q.add(QStringLiteral("SELECT * FROM table_that_is_not_there"));
        try {
            q.open();
            QFAIL("no error");
        } catch (const db::DbError &e) {
            // On failure QVERIFY2 prints the message received, so a changed message text shows up
            // in the test output.
            QVERIFY2(e.message().contains(QStringLiteral("doesn't exist")), qPrintable(e.message()));
        }
    }

    void transactionRollsBackUnlessCommitted()
    {
        auto &q = dm.ADOQueryMy();
        {
            // The block ends without commit, so the transaction is rolled back there.
            db::Transaction t(dm);
            q.clear();
            q.add(QStringLiteral("INSERT INTO tlinia (lin, nazlin) VALUES('ZZZ', 'docasna')"));
            q.exec();
        }
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM tlinia WHERE lin = 'ZZZ'")).toInt(), 0);
        {
            db::Transaction t(dm);
            q.clear();
            q.add(QStringLiteral("INSERT INTO tlinia (lin, nazlin) VALUES('ZZZ', 'trvala')"));
            q.exec();
            t.commit();
        }
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM tlinia WHERE lin = 'ZZZ'")).toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSplice)
#include "tst_splice.moc"
