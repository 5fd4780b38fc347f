/*
 * Tests Byky, the register of bulls and breed lines, against a throwaway database. The database is
 * created once before all tests and dropped after them. Before each test the bull, line and
 * customer-price tables are emptied and three lines are seeded, so every test starts from the same
 * lines and no bulls. The checks cover the normalising of typed codes (line codes upper-cased and
 * right-aligned to three characters, register numbers zero-filled), the textyByky messages
 * returned for bad input, adding, correcting and deleting bulls and lines, and the search built
 * from line, register and name.
 */
#include "db/dberror.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "reference/byky.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/lokalizacia.h"

#include <QStandardItemModel>
#include <QtTest>

using namespace bovitrak;
using namespace bovitrak::reference;

namespace {
// The same name is used to create the database in initTestCase and to drop it in cleanupTestCase.
const QString DbName = QStringLiteral("tst_byky");
} // namespace

class TestByky : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;

    // Passes dm to the shared test helper so that tests can run raw SQL.
    void exec(const QString &statement) { test::exec(dm, statement); }
    // Returns the first value of a query's result, read back to check what Byky stored.
    QVariant scalar(const QString &statement) { return test::scalar(dm, statement); }
    // Builds a minimal bull with the given line, register and price and the name "BÝK " plus the
    // register. For example, bull(" HF", "012") is named "BÝK 012" and priced 10. All other fields
    // keep their defaults.
    Byk bull(const QString &lin, const QString &reg, double price = 10.0)
    {
        Byk b;
        b.lin = lin;
        b.reg = reg;
        b.meno = QStringLiteral("BÝK ") + reg;
        b.cena = price;
        return b;
    }

private slots:
    void initTestCase() { test::openFreshDatabase(dm, DbName); }
    void cleanupTestCase() { test::dropDatabase(dm, DbName); }
    // Runs before each test function. Besides emptying the tables it seeds lines whose codes are
    // stored right-aligned to three characters with spaces, the same form skontrolujLiniu produces
    // from typed input.
    void init()
    {
        exec(QStringLiteral("DELETE FROM tbyci"));
        exec(QStringLiteral("DELETE FROM tlinia"));
        exec(QStringLiteral("DELETE FROM tbykodb"));
        exec(QStringLiteral(
            "INSERT INTO tlinia (lin, nazlin) VALUES (' HF', 'HOLSTEIN'), ('  H', 'H'), ('SIM', 'SIMENTAL')"));
    }

    // The typed code is rewritten in place: "hf" becomes " HF" and "h" becomes "  H". An unknown
    // code is still padded but reports LiniaNieJeVSubore. An empty code reports NespravnyKodLinie,
    // and so does a four-letter code, which is upper-cased but not padded.
    void bullLine_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("message");
        QTest::newRow("hf") << "hf"
                            << " HF"
                            << "";
        QTest::newRow("h") << "h"
                           << "  H"
                           << "";
        QTest::newRow("sim") << "sim"
                             << "SIM"
                             << "";
        QTest::newRow("unknown line") << "xy"
                                      << " XY" << textyByky::LiniaNieJeVSubore;
        QTest::newRow("empty") << ""
                               << "" << textyByky::NespravnyKodLinie;
        QTest::newRow("too long") << "simx"
                                  << "SIMX" << textyByky::NespravnyKodLinie;
    }
    void bullLine()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, message);
        Byky byky(dm);
        QString lin = typed;
        // An empty message means the line is accepted.
        QCOMPARE(byky.skontrolujLiniu(lin), message);
        QCOMPARE(lin, kept);
    }

    // "7" is zero-filled to "007". "12" becomes "012", which clashes with the bull added under "
    // HF" and so reports BykUzJe. "0", letters and empty input are left as typed and report
    // NespravnyRegister.
    void registerNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("message");
        QTest::newRow("7 filled") << "7"
                                  << "007"
                                  << "";
        QTest::newRow("taken") << "12"
                               << "012" << textyByky::BykUzJe;
        QTest::newRow("zero") << "0"
                              << "0" << textyByky::NespravnyRegister;
        QTest::newRow("letters") << "ab"
                                 << "ab" << textyByky::NespravnyRegister;
        QTest::newRow("empty") << ""
                               << "" << textyByky::NespravnyRegister;
    }
    void registerNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, message);
        Byky byky(dm);
        // Register 012 is taken under line " HF" so that the "taken" row collides with it.
        byky.pridajByka(bull(QStringLiteral(" HF"), QStringLiteral("012")));
        QString reg = typed;
        QCOMPARE(byky.skontrolujRegister(QStringLiteral(" HF"), reg), message);
        QCOMPARE(reg, kept);
    }

    // The sire's line is optional: empty input is accepted, while an unknown code is reported and
    // cleared rather than padded.
    void sireLine_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("message");
        QTest::newRow("known") << "h"
                               << "  H"
                               << "";
        QTest::newRow("empty accepted") << ""
                                        << ""
                                        << "";
        QTest::newRow("unknown emptied") << "zz"
                                         << "" << textyByky::LiniaNieJeVSubore;
    }
    void sireLine()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, message);
        Byky byky(dm);
        QString lin = typed;
        QCOMPARE(byky.skontrolujLiniuOtca(lin), message);
        QCOMPARE(lin, kept);
    }

    // majitel zero-fills the owner to two digits and turns empty input into "00". skontrolujCenu
    // accepts empty input as 0 and accepts 99999.99. It refuses 100000 and -1 with NespravnaCena,
    // and in those rows keptPrice -1 means the output was left unwritten.
    void ownerAndPrice_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("keptOwner");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("keptPrice");
        QTest::newRow("empty owner and price") << ""
                                               << "00"
                                               << ""
                                               << "" << 0.0;
        QTest::newRow("owner 5") << "5"
                                 << "05"
                                 << "99999.99"
                                 << "" << 99999.99;
        QTest::newRow("price at the bound") << "12"
                                            << "12"
                                            << "100000" << textyByky::NespravnaCena << -1.0;
        QTest::newRow("negative price") << "12"
                                        << "12"
                                        << "-1" << textyByky::NespravnaCena << -1.0;
    }
    void ownerAndPrice()
    {
        QFETCH(QString, owner);
        QFETCH(QString, keptOwner);
        QFETCH(QString, price);
        QFETCH(QString, message);
        QFETCH(double, keptPrice);
        QCOMPARE(Byky::majitel(owner), keptOwner);
        // cena starts at -1 so that each row can tell whether skontrolujCenu wrote to it.
        double cena = -1.0;
        QCOMPARE(Byky::skontrolujCenu(price, cena), message);
        QCOMPARE(cena, keptPrice);
    }

    // A bull stored with no supplier gets "00" in dodavatel_spol, the same default majitel gives
    // an empty owner.
    void bullStoredWithOwnerDefault()
    {
        Byky byky(dm);
        Byk b = bull(QStringLiteral("  H"), QStringLiteral("001"));
        b.dodavatel.clear();
        byky.pridajByka(b);
        QCOMPARE(scalar(QStringLiteral("SELECT dodavatel_spol FROM tbyci WHERE byk_lin = '  H'")).toString(),
                 QStringLiteral("00"));
    }

    // A second bull with the same line and register throws DbError, and the table still holds just
    // the first row.
    void duplicateBullRefused()
    {
        Byky byky(dm);
        byky.pridajByka(bull(QStringLiteral(" HF"), QStringLiteral("001")));
        QVERIFY_THROWS_EXCEPTION(db::DbError, byky.pridajByka(bull(QStringLiteral(" HF"), QStringLiteral("001"))));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tbyci")).toInt(), 1);
    }

    // A 41-character name throws DbError, and nothing is stored.
    void tooLongNameRefused()
    {
        Byky byky(dm);
        Byk b = bull(QStringLiteral(" HF"), QStringLiteral("002"));
        b.meno = QString(41, QLatin1Char('X'));
        QVERIFY_THROWS_EXCEPTION(db::DbError, byky.pridajByka(b));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tbyci")).toInt(), 0);
    }

    // Names with a quote, a backslash or diacritics must come back unchanged through both an
    // insert and a correction. The correction appends a quote, so the update path is tested with
    // special characters too.
    void nameStoredExactly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("quote") << "O'NEIL";
        QTest::newRow("backslash") << "A\\B";
        QTest::newRow("both and diacritics") << "Ďuro 'X' \\n";
    }
    void nameStoredExactly()
    {
        QFETCH(QString, name);
        Byky byky(dm);
        Byk b = bull(QStringLiteral("SIM"), QStringLiteral("003"));
        b.meno = name;
        byky.pridajByka(b);
        QCOMPARE(byky.nacitajByka(QStringLiteral("SIM"), QStringLiteral("003")).meno, name);
        b.meno = name + QStringLiteral("'");
        byky.opravByka(b, false);
        QCOMPARE(byky.nacitajByka(QStringLiteral("SIM"), QStringLiteral("003")).meno, name + QStringLiteral("'"));
    }

    // When the answer is yes, a correction copies the new bull price to every customer-price row
    // of the same line and register and returns how many rows changed. When it is no, it returns 0
    // and the customer prices stay at 7. The row for bull 011 at price 3 is there to catch an
    // update that is too wide.
    void priceChangeFollowsAnswer_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<double>("customerPrice");
        QTest::addColumn<int>("changed");
        QTest::newRow("Yes: every customer of the bull") << true << 25.5 << 2;
        QTest::newRow("No: customer prices stay") << false << 7.0 << 0;
    }
    void priceChangeFollowsAnswer()
    {
        QFETCH(bool, yes);
        QFETCH(double, customerPrice);
        QFETCH(int, changed);
        Byky byky(dm);
        byky.pridajByka(bull(QStringLiteral(" HF"), QStringLiteral("010"), 7.0));
        exec(QStringLiteral(
            "INSERT INTO tbykodb VALUES (' HF', '010', '101', '001', 7), (' HF', '010', '101', '002', 7),"
            " (' HF', '011', '101', '001', 3)"));
        Byk b = byky.nacitajByka(QStringLiteral(" HF"), QStringLiteral("010"));
        b.cena = 25.5;
        QCOMPARE(byky.opravByka(b, yes), qint64(changed));
        // MIN and MAX of the bull's customer prices both equal the expected price, which shows
        // that every row of that bull got it.
        QCOMPARE(scalar(QStringLiteral("SELECT cena_davka FROM tbyci WHERE byk_reg = '010'")).toDouble(), 25.5);
        QCOMPARE(scalar(QStringLiteral("SELECT MIN(cena_davka) FROM tbykodb WHERE byk_reg = '010'")).toDouble(),
                 customerPrice);
        QCOMPARE(scalar(QStringLiteral("SELECT MAX(cena_davka) FROM tbykodb WHERE byk_reg = '010'")).toDouble(),
                 customerPrice);
        // another bull's prices are never touched
        QCOMPARE(scalar(QStringLiteral("SELECT cena_davka FROM tbykodb WHERE byk_reg = '011'")).toDouble(), 3.0);
    }

    // The same rule with a single customer row. The count column is qint64 so that it compares
    // directly with what opravByka returns.
    void customerPricesFollowTheCorrection_data()
    {
        QTest::addColumn<bool>("ajOdberatelom");
        QTest::addColumn<double>("customerPrice");
        QTest::addColumn<qint64>("changed");
        QTest::newRow("the customers follow") << true << 30.0 << qint64(1);
        QTest::newRow("the customers stay") << false << 7.0 << qint64(0);
    }
    void customerPricesFollowTheCorrection()
    {
        QFETCH(bool, ajOdberatelom);
        QFETCH(double, customerPrice);
        QFETCH(qint64, changed);
        Byky byky(dm);
        byky.pridajByka(bull(QStringLiteral(" HF"), QStringLiteral("010"), 7.0));
        exec(QStringLiteral("INSERT INTO tbykodb VALUES (' HF', '010', '101', '001', 7)"));
        Byk b = byky.nacitajByka(QStringLiteral(" HF"), QStringLiteral("010"));
        b.cena = 30.0;
        QCOMPARE(byky.opravByka(b, ajOdberatelom), changed);
        QCOMPARE(scalar(QStringLiteral("SELECT cena_davka FROM tbyci")).toDouble(), 30.0);
        QCOMPARE(scalar(QStringLiteral("SELECT cena_davka FROM tbykodb")).toDouble(), customerPrice);
    }

    // Two bulls share register 010 under different lines. Deleting " HF" 010 removes that bull and
    // its two price rows, and the returned 2 matches those rows. The "  H" bull and its price row
    // remain.
    void deletingBullDeletesItsPrices()
    {
        Byky byky(dm);
        byky.pridajByka(bull(QStringLiteral(" HF"), QStringLiteral("010")));
        byky.pridajByka(bull(QStringLiteral("  H"), QStringLiteral("010")));
        exec(QStringLiteral(
            "INSERT INTO tbykodb VALUES (' HF', '010', '101', '001', 7), (' HF', '010', '101', '002', 7),"
            " ('  H', '010', '101', '001', 3)"));
        QCOMPARE(byky.zmazByka(QStringLiteral(" HF"), QStringLiteral("010")), qint64(2));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tbyci")).toInt(), 1);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tbykodb WHERE byk_lin = ' HF'")).toInt(), 0);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tbykodb WHERE byk_lin = '  H'")).toInt(), 1);
    }

    // A new line code is padded like skontrolujLiniu pads it. A code already in the table reports
    // LiniaUzJe, and a blank is cleared to "" with NespravnyKodLinie.
    void newLine_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("message");
        QTest::newRow("new two letters") << "ab"
                                         << " AB"
                                         << "";
        QTest::newRow("existing") << "hf"
                                  << " HF" << textyByky::LiniaUzJe;
        QTest::newRow("existing one letter") << "h"
                                             << "  H" << textyByky::LiniaUzJe;
        QTest::newRow("empty") << " "
                               << "" << textyByky::NespravnyKodLinie;
    }
    void newLine()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, message);
        Byky byky(dm);
        QString kod = typed;
        QCOMPARE(byky.skontrolujNovyKodLinie(kod), message);
        QCOMPARE(kod, kept);
    }

    // The whole life of a line: the name is stored upper-cased, adding the same code again throws
    // DbError, a correction stores the new name upper-cased, and deleting removes only this line
    // while the seeded " HF" stays.
    void lineAddChangeDelete()
    {
        Byky byky(dm);
        QString kod = QStringLiteral("ab");
        QVERIFY(byky.skontrolujNovyKodLinie(kod).isEmpty());
        byky.pridajLiniu(kod, QStringLiteral("čierna"));
        QCOMPARE(scalar(QStringLiteral("SELECT nazlin FROM tlinia WHERE lin = ' AB'")).toString(),
                 QStringLiteral("ČIERNA"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, byky.pridajLiniu(kod, QStringLiteral("iná")));
        byky.opravLiniu(kod, QStringLiteral("biela"));
        QCOMPARE(scalar(QStringLiteral("SELECT nazlin FROM tlinia WHERE lin = ' AB'")).toString(),
                 QStringLiteral("BIELA"));
        byky.zmazLiniu(kod);
        QVERIFY(!byky.existujeLinia(kod));
        QVERIFY(byky.existujeLinia(QStringLiteral(" HF")));
    }

    // A correction stores a null text of an optional column as NULL, an empty
    // text as an empty text, and a line name in upper case.
    void correctionStoresNullText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("null") << QString() << "NULL";
        QTest::newRow("empty") << QStringLiteral("") << "[]";
        QTest::newRow("text") << QStringLiteral("hf") << "[HF]";
    }
    void correctionStoresNullText()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        // The lambda renders a column as NULL or as its upper-cased value in brackets, so null,
        // empty and filled values are told apart in one string. Because of UPPER, the true case of
        // the line name is checked by the direct read at the end.
        const auto kept = [this](const QString &column, const QString &table, const QString &where) {
            return scalar(QStringLiteral("SELECT IF(%1 IS NULL, 'NULL', CONCAT('[', UPPER(%1), ']')) FROM %2 WHERE %3")
                              .arg(column, table, where))
                .toString();
        };
        Byky byky(dm);
        Byk b = bull(QStringLiteral("SIM"), QStringLiteral("004"));
        // matka and ppl[0] start filled so that the correction visibly overwrites them.
        b.matka = QStringLiteral("SK1");
        b.ppl[0] = QStringLiteral("JE");
        byky.pridajByka(b);
        b.matka = text;
        b.ppl[0] = text;
        byky.opravByka(b, false);
        const QString bykWhere = QStringLiteral("byk_lin = 'SIM' AND byk_reg = '004'");
        QCOMPARE(kept(QStringLiteral("matka"), QStringLiteral("tbyci"), bykWhere), stored);
        QCOMPARE(kept(QStringLiteral("ppl1"), QStringLiteral("tbyci"), bykWhere), stored);
        // The name is not touched by the correction and keeps the value bull() gave it.
        QCOMPARE(kept(QStringLiteral("byk_meno"), QStringLiteral("tbyci"), bykWhere), QStringLiteral("[BÝK 004]"));

        byky.pridajLiniu(QStringLiteral(" NL"), QStringLiteral("nová"));
        byky.opravLiniu(QStringLiteral(" NL"), text);
        QCOMPARE(kept(QStringLiteral("nazlin"), QStringLiteral("tlinia"), QStringLiteral("lin = ' NL'")), stored);
        // A null text reads back as a null QString, and any other text reads back upper-cased.
        QCOMPARE(scalar(QStringLiteral("SELECT nazlin FROM tlinia WHERE lin = ' NL'")).toString(),
                 text.isNull() ? QString() : text.toUpper());
    }

    // With the seeded lines but no bulls, only the line check holds, and adding one bull makes the
    // bull check hold too.
    void emptyLists()
    {
        Byky byky(dm);
        QVERIFY(!byky.jeMenovkaBykov());
        QVERIFY(byky.jeMenovkaLinii());
        byky.pridajByka(bull(QStringLiteral(" HF"), QStringLiteral("001")));
        QVERIFY(byky.jeMenovkaBykov());
    }

    // Three rows: " HF" 001 Adam, " HF" 002 Belo and "  H" 003 Cyril. The expected value is the
    // row of the first match, or -1. "h" is padded to "  H" and matches Cyril at row 2. "hf" with
    // "2" matches Belo at row 1. "bel" matches Belo's name prefix regardless of case. "sim"
    // matches no row.
    void search_data()
    {
        QTest::addColumn<QString>("lin");
        QTest::addColumn<QString>("reg");
        QTest::addColumn<QString>("meno");
        QTest::addColumn<int>("row");
        QTest::newRow("line alone") << "h"
                                    << ""
                                    << "" << 2;
        QTest::newRow("line and register prefix") << "hf"
                                                  << "2"
                                                  << "" << 1; // "2" is filled to "002"
        QTest::newRow("register alone") << ""
                                        << "003"
                                        << "" << 2;
        QTest::newRow("name prefix, case ignored") << ""
                                                   << ""
                                                   << "bel" << 1;
        QTest::newRow("line and name") << "hf"
                                       << ""
                                       << "ADAM" << 0;
        QTest::newRow("line, register, name") << "hf"
                                              << "1"
                                              << "ad" << 0;
        QTest::newRow("not found") << "sim"
                                   << ""
                                   << "" << -1;
    }
    void search()
    {
        QFETCH(QString, lin);
        QFETCH(QString, reg);
        QFETCH(QString, meno);
        QFETCH(int, row);
        QStandardItemModel model(0, 3);
        // The header labels are set to the table's column names, the names the search conditions
        // refer to.
        model.setHorizontalHeaderLabels(
            {QStringLiteral("byk_lin"), QStringLiteral("byk_reg"), QStringLiteral("byk_meno")});
        const QList<QStringList> rows = {{" HF", "001", "Adam"}, {" HF", "002", "Belo"}, {"  H", "003", "Cyril"}};
        for (const QStringList &r : rows) {
            QList<QStandardItem *> items;
            for (const QString &v : r)
                items << new QStandardItem(v);
            model.appendRow(items);
        }
        const common::Hladanie h = Byky::hladanieByka(lin, reg, meno);
        // Every row here passes at least one condition, so the search must not be empty.
        QVERIFY(!h.jePrazdne());
        QCOMPARE(ui::lokalizujPodlaMien(model, h), row);
    }

    // With no line, register or name, the search is empty.
    void searchWithoutConditions() { QVERIFY(Byky::hladanieByka({}, {}, {}).jePrazdne()); }
};

QTEST_GUILESS_MAIN(TestByky)
#include "tst_byky.moc"
