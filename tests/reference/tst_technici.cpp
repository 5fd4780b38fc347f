/*
 * Qt Test cases for the technician reference code, run against a freshly created database named
 * DbName that is dropped after the last test. The number and affiliation tests are data-driven:
 * each validator returns an empty string when the input passes and a fixed message when it does
 * not. The other tests add rows through Technici::pridajTechnika. One checks that a conflicting
 * second insert throws db::DbError and writes nothing. Another checks that each TlacTechnikov
 * order yields its report title and its row order from the print query. Every test starts with
 * ttechnik emptied.
 */
#include "db/dberror.h"
#include "db/tdmbovidat.h"
#include "reference/technici.h"
#include "support/testdb.h"

#include <QtTest>

using namespace bovitrak;
using namespace bovitrak::reference;

// Registering TlacTechnikov as a metatype is what lets printedList_data use it as a column type
// and printedList read it with QFETCH.
Q_DECLARE_METATYPE(bovitrak::reference::TlacTechnikov)

namespace {
const QString DbName = QStringLiteral("tst_technici");
} // namespace

class TestTechnici : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;

    void exec(const QString &statement) { test::exec(dm, statement); }

private slots:
    void initTestCase() { test::openFreshDatabase(dm, DbName); }
    void cleanupTestCase() { test::dropDatabase(dm, DbName); }
    // QtTest calls init before every test function and before each of its data rows, so rows added
    // by one case never reach the next.
    void init() { exec(QStringLiteral("DELETE FROM ttechnik")); }

    void technicianNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("message");
        // A short number is padded with leading zeros to six digits, from "42" to "000042", and
        // the validator writes it back into its argument with no message.
        QTest::newRow("42") << "42"
                            << "000042"
                            << "";
        QTest::newRow("full") << "123456"
                              << "123456"
                              << "";
        // Every rejected input keeps exactly the text that was typed, so "kept" equals "typed" in
        // each failing row.
        QTest::newRow("empty") << ""
                               << "" << textyTechnici::NespravnyTechnik;
        QTest::newRow("letters") << "ab"
                                 << "ab" << textyTechnici::NespravnyTechnik;
        // Seven digits exceed the six that "123456" fills, so this row is refused even though it
        // holds only digits.
        QTest::newRow("seven digits") << "1234567"
                                      << "1234567" << textyTechnici::NespravnyTechnik;
    }
    void technicianNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, message);
        // The validator takes the string by reference and may rewrite it, so it works on a copy
        // and the copy is then compared with "kept".
        QString technik = typed;
        QCOMPARE(Technici::skontrolujTechnika(technik), message);
        QCOMPARE(technik, kept);
    }

    void affiliation_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        // Only the single characters 0, 1 and 2 pass; "10" is refused as a whole even though it
        // starts with an accepted digit.
        QTest::newRow("0") << "0" << true;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("2") << "2" << true;
        QTest::newRow("3") << "3" << false;
        QTest::newRow("5") << "5" << false;
        QTest::newRow("letter") << "a" << false;
        QTest::newRow("two characters") << "10" << false;
    }
    void affiliation()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        // An accepted value must give a null QString, not just any empty text, because QCOMPARE
        // checks the value exactly.
        QCOMPARE(Technici::skontrolujPrislusnost(typed), accepted ? QString() : textyTechnici::NespravnaPrislusnost);
    }

    void duplicateRefused()
    {
        Technici t(dm);
        // The second row repeats the first and third fields, "101" and "000042", and differs in
        // all the others, yet its insert must throw.
        t.pridajTechnika({QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("000042"),
                          QStringLiteral("Novák"), QStringLiteral("0")});
        QVERIFY_THROWS_EXCEPTION(
            db::DbError, t.pridajTechnika({QStringLiteral("101"), QStringLiteral("002"), QStringLiteral("000042"),
                                           QStringLiteral("Iný"), QStringLiteral("1")}));
        // The single stored name is still the first one, which shows that the failed insert left
        // no row behind.
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT meno FROM ttechnik")).toString(), QStringLiteral("Novák"));
    }

    void printedList_data()
    {
        QTest::addColumn<TlacTechnikov>("order");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("technicians");
        QTest::addColumn<QStringList>("affiliations");
        // The expected affiliation labels follow from the rows added in printedList: "1" prints as
        // podnikový, "2" as iná príslušnosť and "0" as vlastný.
        QTest::newRow("by identification")
            << TlacTechnikov::PodlaIdentifikacie << "Inseminační technici -podľa podnikov"
            << QStringList{"000001", "000002", "000003"} << QStringList{"podnikový", "iná príslušnosť", "vlastný"};
        // When sorted by affiliation value 0, 1, 2, the technicians come out as 000003 (C), 000001
        // (A), 000002 (B).
        QTest::newRow("by affiliation") << TlacTechnikov::PodlaPrislusnosti
                                        << "Inseminační technici -podľa príslušnosti"
                                        << QStringList{"000003", "000001", "000002"}
                                        << QStringList{"vlastný", "podnikový", "iná príslušnosť"};
    }
    void printedList()
    {
        QFETCH(TlacTechnikov, order);
        QFETCH(QString, title);
        QFETCH(QStringList, technicians);
        QFETCH(QStringList, affiliations);
        Technici t(dm);
        // 000002 is inserted before 000001, so the expected order can only come from the print
        // query's sorting and not from insertion order.
        t.pridajTechnika({QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("000002"), QStringLiteral("B"),
                          QStringLiteral("2")});
        t.pridajTechnika({QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("000001"), QStringLiteral("A"),
                          QStringLiteral("1")});
        t.pridajTechnika({QStringLiteral("102"), QStringLiteral("001"), QStringLiteral("000003"), QStringLiteral("C"),
                          QStringLiteral("0")});
        QCOMPARE(Technici::nazovReportu(order), title);
        auto q = dm.newQuery();
        // The query is cleared before the statement text is added, so it holds only the print
        // query when open runs.
        q.clear();
        q.add(Technici::dotazPreTlac(order));
        q.open();
        QStringList gotTechnicians, gotAffiliations;
        // The loop reads rows until eof and collects the technik and npris columns in the order
        // the query returns them.
        for (; !q.eof(); q.next()) {
            gotTechnicians << q.asString(QStringLiteral("technik"));
            gotAffiliations << q.asString(QStringLiteral("npris"));
        }
        QCOMPARE(gotTechnicians, technicians);
        QCOMPARE(gotAffiliations, affiliations);
    }
};

QTEST_GUILESS_MAIN(TestTechnici)
#include "tst_technici.moc"
