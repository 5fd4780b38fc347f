/*
 * Checks the responder helpers against a three-row t_resp fixture. It covers how a typed cow
 * number is normalized and in which order the list query returns rows. It also checks how the
 * search specs find rows through ui::lokalizujPodlaMien, which messages the cell checks return and
 * how a responder number is parsed. openList runs the list statement into one shared
 * QSqlQueryModel, and each locating test calls it before it searches. In the model, column 3 holds
 * the cow number and column 5 the responder.
 */
#include "db/tdmbovidat.h"
#include "reference/respondery.h"
#include "support/testdb.h"
#include "ui/lokalizacia.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QtTest>

using namespace bovitrak;
using namespace bovitrak::reference;

// Lets PoradieResponderov be used as a QTest data column.
Q_DECLARE_METATYPE(bovitrak::reference::PoradieResponderov)

namespace {
const QString DbName = QStringLiteral("tst_respondery");
} // namespace

class TestRespondery : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    // Shared by every test. Each openList call replaces its rows with a fresh run of the list
    // statement.
    QSqlQueryModel model;

    void exec(const QString &statement) { test::exec(dm, statement); }
    // Runs the list statement for the chosen order and moves the executed query into the model.
    // Both the statement and the model must report no error, or the calling test stops.
    void openList(PoradieResponderov poradie)
    {
        QSqlQuery query(dm.connection());
        QVERIFY(query.exec(Respondery::dotazZoznamu(poradie)));
        model.setQuery(std::move(query));
        QVERIFY(!model.lastError().isValid());
    }

private slots:
    // Rows 001/30 and 001/500 belong to company 001 and row CZ/1 to company 002. All three rows
    // share krok 101 and chom 001. cis_resp_temp holds the responder as text, which the text
    // ordering relies on.
    void initTestCase()
    {
        test::openFreshDatabase(dm, DbName);
        exec(QStringLiteral("INSERT INTO t_resp (krok, podn, chom, cis_plem, cis_resp, cis_resp_temp) VALUES"
                            " ('101', '001', '001', 'SK000000001234', 30, '30'),"
                            " ('101', '001', '001', 'SK000000000007', 500, '500'),"
                            " ('101', '002', '001', 'CZ000000000555', 1, '1')"));
    }
    void cleanupTestCase() { test::dropDatabase(dm, DbName); }

    // Per these rows, digits are trimmed, padded to 12 with leading zeros and prefixed with "SK":
    // "1234" becomes "SK000000001234". A number that already has a country code, "0" and the empty
    // string are kept as typed.
    void cowNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("1234") << "1234"
                              << "SK000000001234";
        QTest::newRow("blanks around") << " 7 "
                                       << "SK000000000007";
        QTest::newRow("full twelve digits") << "123456789012"
                                            << "SK123456789012";
        QTest::newRow("with country code stays") << "CZ000000000555"
                                                 << "CZ000000000555";
        QTest::newRow("zero stays") << "0"
                                    << "0";
        QTest::newRow("empty stays") << ""
                                     << "";
    }
    void cowNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(Respondery::cisloPlemennice(typed), kept);
    }

    // Sorted by responder as text, '1' < '30' < '500', so the CZ row comes first and the 500 row
    // comes last. A numeric sort would give the same order here, which is why
    // switchingOrderReorders adds a row.
    void ordering_data()
    {
        QTest::addColumn<PoradieResponderov>("order");
        QTest::addColumn<QStringList>("cows");
        QTest::newRow("by cow number") << PoradieResponderov::PodlaPlemennice
                                       << QStringList{"CZ000000000555", "SK000000000007", "SK000000001234"};
        QTest::newRow("by responder as text")
            << PoradieResponderov::PodlaRespondera << QStringList{"CZ000000000555", "SK000000001234", "SK000000000007"};
    }
    void ordering()
    {
        QFETCH(PoradieResponderov, order);
        QFETCH(QStringList, cows);
        openList(order);
        QStringList got;
        for (int r = 0; r < model.rowCount(); ++r)
            got << model.data(model.index(r, 3)).toString();
        QCOMPARE(got, cows);
    }

    // Adds a row whose responder '9' sorts after '500' as text but before it as a number. The
    // DELETE at the end takes the row away again, so later tests see only the three fixture rows.
    void switchingOrderReorders()
    {
        exec(QStringLiteral("INSERT INTO t_resp VALUES ('101', '003', '001', 'SK000000000001', 9, '9')"));
        openList(PoradieResponderov::PodlaPlemennice);
        const QString firstByCow = model.data(model.index(0, 3)).toString();
        openList(PoradieResponderov::PodlaRespondera);
        const QString lastByResponder = model.data(model.index(model.rowCount() - 1, 3)).toString();
        QCOMPARE(firstByCow, QStringLiteral("CZ000000000555"));
        QCOMPARE(lastByResponder, QStringLiteral("SK000000000001")); // '9' sorts last as text
        exec(QStringLiteral("DELETE FROM t_resp WHERE podn = '003'"));
    }

    // The typed number is normalized first, so "7" finds SK000000000007. "99" becomes
    // SK000000000099, which is not in the table, so no row is expected.
    void findResponderOfCow_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("responder");
        QTest::newRow("typed as 1234") << "1234"
                                       << "30";
        QTest::newRow("typed as 7") << "7"
                                    << "500";
        QTest::newRow("unknown") << "99"
                                 << "";
    }
    void findResponderOfCow()
    {
        QFETCH(QString, typed);
        QFETCH(QString, responder);
        openList(PoradieResponderov::PodlaPlemennice);
        const int row =
            ui::lokalizujPodlaMien(model, Respondery::hladanieRespondera(Respondery::cisloPlemennice(typed)));
        // A row is found exactly when a responder is expected. A missing match is a negative row
        // number.
        QCOMPARE(row >= 0, !responder.isEmpty());
        if (row >= 0)
            QCOMPARE(model.data(model.index(row, 5)).toString(), responder);
    }

    // krok 101 and chom 001 stay fixed and only podn varies. By these rows, leading zeros and
    // blanks around the responder do not matter, and "5" or "005" finds responder 500 of company
    // 001. Responder 30 exists only in company 001, so it is not found under 002.
    void findCowOfResponder_data()
    {
        QTest::addColumn<QString>("podn");
        QTest::addColumn<QString>("responder");
        QTest::addColumn<QString>("cow");
        QTest::newRow("company 1, 30") << "001"
                                       << "30"
                                       << "SK000000001234";
        QTest::newRow("company 1, prefix 5") << "001"
                                             << "5"
                                             << "SK000000000007";
        QTest::newRow("company 2, 1") << "002"
                                      << "1"
                                      << "CZ000000000555";
        QTest::newRow("wrong company") << "002"
                                       << "30"
                                       << "";
        // The responder is a number however the list shows it or it was typed.
        QTest::newRow("as the list shows it") << "002"
                                              << "0001"
                                              << "CZ000000000555";
        QTest::newRow("with blanks") << "002"
                                     << " 1 "
                                     << "CZ000000000555";
        QTest::newRow("leading zeros, prefix") << "001"
                                               << "005"
                                               << "SK000000000007";
        QTest::newRow("zeros, wrong company") << "002"
                                              << "0030"
                                              << "";
    }
    void findCowOfResponder()
    {
        QFETCH(QString, podn);
        QFETCH(QString, responder);
        QFETCH(QString, cow);
        openList(PoradieResponderov::PodlaPlemennice);
        const int row = ui::lokalizujPodlaMien(
            model, Respondery::hladaniePlemennice(QStringLiteral("101"), podn, QStringLiteral("001"), responder));
        QCOMPARE(row >= 0, !cow.isEmpty());
        if (row >= 0)
            QCOMPARE(model.data(model.index(row, 3)).toString(), cow);
    }

    // The cells of a stored row: a cow number must be given; a responder
    // number is digits (blanks around them at most) or nothing.
    void cellChecks_data()
    {
        // "cow" selects which check runs: skontrolujPlemennicu or skontrolujRespondera.
        QTest::addColumn<bool>("cow"); // true: "plemennica", false: "responder"
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("refused");
        QTest::newRow("cow empty") << true << "" << true;
        QTest::newRow("cow blanks") << true << "   " << true;
        QTest::newRow("cow tab") << true << "\t" << true;
        QTest::newRow("cow number") << true << "SK000000000777" << false;
        QTest::newRow("responder empty") << false << "" << false;
        QTest::newRow("responder blanks") << false << "  " << false;
        QTest::newRow("responder digits") << false << "0042" << false;
        QTest::newRow("responder blanks around") << false << " 7 " << false;
        // Only spaces count as blanks around a responder. A tab, alone or after digits, is
        // refused, while "  " and " 7 " pass.
        QTest::newRow("responder tab") << false << "\t" << true;
        QTest::newRow("responder tab after digits") << false << "12\t" << true;
        QTest::newRow("responder exponent") << false << "1e9" << true;
        QTest::newRow("responder hexadecimal") << false << "0x10" << true;
        QTest::newRow("responder decimal comma") << false << "12,5" << true;
        QTest::newRow("responder decimal point") << false << "12.5" << true;
        QTest::newRow("responder sign") << false << "-5" << true;
        QTest::newRow("responder blank inside") << false << "1 2" << true;
    }
    void cellChecks()
    {
        QFETCH(bool, cow);
        QFETCH(QString, value);
        QFETCH(bool, refused);
        const QString message = cow ? Respondery::skontrolujPlemennicu(value) : Respondery::skontrolujRespondera(value);
        // A passing value gives an empty message. A refused value gives the fixed message of its
        // kind.
        const QString expected = !refused ? QString()
                                 : cow    ? QStringLiteral("Nesprávne uvedené číslo plemennice !")
                                          : QStringLiteral("Nesprávne uvedené číslo respondera !");
        QCOMPARE(message, expected);
    }

    void responderNumber_data()
    {
        QTest::addColumn<QString>("temp");
        // cisloRespondera returns an optional. A value is expected only for digits, with spaces
        // around them at most: "0042" gives 42, while "" and "ab" give none.
        QTest::addColumn<int>("number"); // -1: left alone
        QTest::newRow("digits") << "0042" << 42;
        QTest::newRow("blanks") << " 7 " << 7;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("letters") << "ab" << -1;
    }
    void responderNumber()
    {
        QFETCH(QString, temp);
        QFETCH(int, number);
        const auto n = Respondery::cisloRespondera(temp);
        QCOMPARE(n.has_value(), number >= 0);
        if (n)
            QCOMPARE(*n, number);
    }
};

// QTEST_GUILESS_MAIN starts the tests under a QCoreApplication, with no GUI application object.
QTEST_GUILESS_MAIN(TestRespondery)
#include "tst_respondery.moc"
