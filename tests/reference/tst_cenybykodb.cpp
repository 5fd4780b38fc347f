/*
 * Tests the bull–customer price list: adding prices to tbykodb, checking an entered key and price,
 * the print queries with their order and report names, the pick-list queries and the search
 * descriptors. One database, dm, is created fresh for the whole run and dropped at the end. init
 * empties tbykodb and todb_pod before every test, so counts and row orders depend only on that
 * test's own inserts. Most checks are static calls on CenyBykOdb; only adding a price and checking
 * a combination need an instance bound to dm.
 */
#include "db/dberror.h"
#include "db/tdmbovidat.h"
#include "reference/cenybykodb.h"
#include "support/testdb.h"
#include "ui/lokalizacia.h"

#include <QStandardItemModel>
#include <QtTest>

using namespace bovitrak;
using namespace bovitrak::reference;

// TlacCien must be registered as a metatype before printedPrices_data can use it as a column type
// and printedPrices can read it back with QFETCH.
Q_DECLARE_METATYPE(bovitrak::reference::TlacCien)

namespace {
// The database is created under this name in initTestCase and dropped under it in cleanupTestCase.
const QString DbName = QStringLiteral("tst_cenybykodb");
} // namespace

class TestCenyBykOdb : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;

    void exec(const QString &statement) { test::exec(dm, statement); }
    // Counts the rows of the price table, so a test can show that a refused insert left it
    // unchanged.
    int count() { return test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM tbykodb")).toInt(); }

private slots:
    void initTestCase() { test::openFreshDatabase(dm, DbName); }
    void cleanupTestCase() { test::dropDatabase(dm, DbName); }
    void init()
    {
        // Both tables are emptied before every test, so prices and customer names from one test
        // never leak into the next test's row lists.
        exec(QStringLiteral("DELETE FROM tbykodb"));
        exec(QStringLiteral("DELETE FROM todb_pod"));
    }

    // A price is keyed by line, bull number, district and company. Repeating all four is reported
    // by skontrolujKombinaciu and makes pridajCenu throw db::DbError with no second row written.
    // Changing only the company from 001 to 002 gives an empty message, which means accepted.
    // jeMenovka is false on the empty table and true once a price exists.
    void existingCombinationRefused()
    {
        CenyBykOdb c(dm);
        QVERIFY(!c.jeMenovka());
        // Line codes are written right-aligned in three characters with leading blanks, as " HF"
        // and "  H" are throughout this file.
        c.pridajCenu(QStringLiteral(" HF"), QStringLiteral("001"), QStringLiteral("101"), QStringLiteral("001"), 5);
        QCOMPARE(c.skontrolujKombinaciu(QStringLiteral(" HF"), QStringLiteral("001"), QStringLiteral("101"),
                                        QStringLiteral("001")),
                 textyCenyBykOdb::KombinaciaUzJe);
        QVERIFY(c.skontrolujKombinaciu(QStringLiteral(" HF"), QStringLiteral("001"), QStringLiteral("101"),
                                       QStringLiteral("002"))
                    .isEmpty());
        QVERIFY_THROWS_EXCEPTION(db::DbError, c.pridajCenu(QStringLiteral(" HF"), QStringLiteral("001"),
                                                           QStringLiteral("101"), QStringLiteral("001"), 6));
        QCOMPARE(count(), 1);
        QVERIFY(c.jeMenovka());
    }

    // Price limits: an empty entry is accepted as 0, 99999.99 is the largest accepted value, and
    // both 100000 and -1 are refused. The stored column is read only for accepted rows.
    void price_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("stored");
        QTest::newRow("empty stored as 0") << "" << true << 0.0;
        QTest::newRow("99999.99") << "99999.99" << true << 99999.99;
        QTest::newRow("100000 refused") << "100000" << false << 0.0;
        QTest::newRow("negative refused") << "-1" << false << 0.0;
    }
    void price()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(double, stored);
        // cena starts at -1, so an accepted empty entry matches only if skontrolujCenu overwrites
        // it with 0 before it is stored.
        double cena = -1;
        const QString message = CenyBykOdb::skontrolujCenu(typed, cena);
        QCOMPARE(message, accepted ? QString() : textyCenyBykOdb::NespravnaCena);
        // For refused entries only the message is checked, and nothing is written.
        if (!accepted)
            return;
        CenyBykOdb c(dm);
        c.pridajCenu(QStringLiteral(" HF"), QStringLiteral("001"), QStringLiteral("101"), QStringLiteral("001"), cena);
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT cena_davka FROM tbykodb")).toDouble(), stored);
    }

    // Expected print order. By bull, "  H" sorts before " HF" because of its second leading blank.
    // Within " HF", district 101 comes before 102. By customer, district 101 comes first, and
    // within 102 "  H" again precedes " HF". The SIM row inserted with price 0 appears in neither
    // list.
    void printedPrices_data()
    {
        QTest::addColumn<TlacCien>("order");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("by bull") << TlacCien::PodlaByka << "ReportBObyk"
                                 << QStringList{"  H 005 102 001 Druhý", " HF 001 101 001 Agro",
                                                " HF 001 102 001 Druhý"};
        QTest::newRow("by customer") << TlacCien::PodlaOdberatela << "ReportBOodb"
                                     << QStringList{" HF 001 101 001 Agro", "  H 005 102 001 Druhý",
                                                    " HF 001 102 001 Druhý"};
    }
    void printedPrices()
    {
        QFETCH(TlacCien, order);
        QFETCH(QString, report);
        QFETCH(QStringList, rows);
        exec(QStringLiteral(
            "INSERT INTO todb_pod (krok, podn, podn_nazov) VALUES ('101', '001', 'Agro'), ('102', '001', 'Druhý')"));
        // The insert gives no column list, so the values follow the table's column order: line,
        // bull number, district, company, price. 5.126 is used to show the rounding checked below.
        exec(QStringLiteral(
            "INSERT INTO tbykodb VALUES (' HF', '001', '101', '001', 5.126), (' HF', '001', '102', '001', 4),"
            " ('  H', '005', '102', '001', 3), ('SIM', '001', '101', '001', 0)"));
        QCOMPARE(CenyBykOdb::nazovReportu(order), report);
        // At least one price is above zero, so there is something to print.
        QVERIFY(CenyBykOdb::jeCenaNaTlac(dm));
        auto q = dm.newQuery();
        q.add(CenyBykOdb::dotazPreTlac(order));
        q.open();
        QStringList got;
        for (; !q.eof(); q.next()) {
            // Each row becomes one text line. For example the line "  H", a space and "005" give "
            // H 005 102 001 Druhý". The customer name comes from todb_pod through the print query.
            got << QStringList{q.asString(QStringLiteral("byk_lin")), q.asString(QStringLiteral("byk_reg")),
                               q.asString(QStringLiteral("krok")), q.asString(QStringLiteral("podn")),
                               q.asString(QStringLiteral("podn_nazov"))}
                       .join(QLatin1Char(' '));
            // The stored 5.126 comes back from the print query as 5.13, so the query rounds prices
            // to two decimals.
            if (q.asString(QStringLiteral("krok")) == QLatin1String("101") &&
                q.asString(QStringLiteral("byk_lin")) == QLatin1String(" HF"))
                QCOMPARE(q.asFloat(QStringLiteral("cena_davka")), 5.13);
        }
        QCOMPARE(got, rows);
    }

    void noPricesToPrint()
    {
        // A table holding only a zero price counts as having nothing to print.
        exec(QStringLiteral("INSERT INTO tbykodb VALUES (' HF', '001', '101', '001', 0)"));
        QVERIFY(!CenyBykOdb::jeCenaNaTlac(dm));
    }

    void pickLists()
    {
        exec(QStringLiteral(
            "INSERT INTO todb_pod (krok, podn, podn_nazov, Cena_ukon) VALUES ('101', '001', 'Agro', 2)"));
        auto q = dm.newQuery();
        // The query is cleared before each add, so each open runs only the pick-list statement
        // just added.
        q.clear();
        q.add(CenyBykOdb::dotazOdberatelovNaVyber());
        q.open();
        // The customer pick list must start with its key columns krok and podn and return the
        // single customer inserted above.
        QCOMPARE(q.columnNames().mid(0, 2), (QStringList{"krok", "podn"}));
        QCOMPARE(q.recordCount(), 1);
        q.clear();
        q.add(CenyBykOdb::dotazBykovNaVyber());
        q.open();
        // For the bull list, only the order of the first two columns is checked.
        QCOMPARE(q.columnNames().mid(0, 2), (QStringList{"byk_lin", "byk_reg"}));
    }

    // row is the model row that lokalizujPodlaMien is expected to land on, or -1 when nothing
    // matches. A company of "00" still finds 001. "dru" finds "Druhý" although the case differs.
    // Company 001 with "AG" picks row 0, although both rows have company 001.
    void searches_data()
    {
        QTest::addColumn<QString>("krok");
        QTest::addColumn<QString>("podn");
        QTest::addColumn<QString>("nazov");
        QTest::addColumn<int>("row");
        QTest::newRow("district") << "102"
                                  << ""
                                  << "" << 1;
        QTest::newRow("district and company") << "101"
                                              << "00"
                                              << "" << 0;
        QTest::newRow("name, case ignored") << ""
                                            << ""
                                            << "dru" << 1;
        QTest::newRow("company and name") << ""
                                          << "001"
                                          << "AG" << 0;
        QTest::newRow("not found") << "103"
                                   << ""
                                   << "" << -1;
    }
    void searches()
    {
        QFETCH(QString, krok);
        QFETCH(QString, podn);
        QFETCH(QString, nazov);
        QFETCH(int, row);
        // The header labels carry the same column names as the customer pick list, and the search
        // descriptor refers to columns by those names.
        QStandardItemModel model(0, 3);
        model.setHorizontalHeaderLabels({QStringLiteral("krok"), QStringLiteral("podn"), QStringLiteral("podn_nazov")});
        model.appendRow({new QStandardItem(QStringLiteral("101")), new QStandardItem(QStringLiteral("001")),
                         new QStandardItem(QStringLiteral("Agro"))});
        model.appendRow({new QStandardItem(QStringLiteral("102")), new QStandardItem(QStringLiteral("001")),
                         new QStandardItem(QStringLiteral("Druhý"))});
        QCOMPARE(ui::lokalizujPodlaMien(model, CenyBykOdb::hladanieOdberatela(krok, podn, nazov)), row);
    }

    void bullSearchIgnoresCaseOfLine()
    {
        // A typed bull key is normalised before searching. The line "hf" becomes " HF" (upper
        // case, right-aligned in three characters), and the number "1" becomes "001". The line is
        // matched without regard to case. Empty inputs give an empty search.
        const common::Hladanie h = CenyBykOdb::hladanieByka(QStringLiteral("hf"), QStringLiteral("1"));
        QCOMPARE(h.stlpce, (QStringList{"byk_lin", "byk_reg"}));
        QCOMPARE(h.hodnoty, (QStringList{" HF", "001"}));
        QCOMPARE(h.velkostPismen, Qt::CaseInsensitive);
        QVERIFY(CenyBykOdb::hladanieByka({}, {}).jePrazdne());
    }
};

QTEST_GUILESS_MAIN(TestCenyBykOdb)
#include "tst_cenybykodb.moc"
