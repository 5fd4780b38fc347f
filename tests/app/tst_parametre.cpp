/*
 * Qt Test suite for app::Parametre and app::VyberPodnikovModel, run against one freshly created
 * database that is dropped when the run ends. Before every test, init empties tParam, tdodav and
 * todb_pod, so each test builds its own rows with the insert helpers. storedRows reads tParam
 * back, which lets the tests check what Parametre actually wrote and not only what its methods
 * return. The static helpers (code padding, searching a model, screen texts) are tested without
 * the database; the search test uses an in-memory QStandardItemModel instead.
 */
#include "app/parametre.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "support/testdb.h"

#include <QStandardItemModel>
#include <QtTest>

using namespace bovitrak;
using app::AktualneParametre;
using app::Parametre;

namespace {

// Name of the database that initTestCase creates and cleanupTestCase drops.
const QString DbName = QStringLiteral("tst_parametre");

} // namespace

class TestParametre : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;

    // Runs one SQL statement through the shared test helper on dm's connection.
    void exec(const QString &statement) { test::exec(dm, statement); }
    // Inserts a supplier centre into tdodav. The company name is always "Spoločnosť " followed by
    // spol, so a test can assert spol_nazov; the centre name goes through sql::textOrNull, so a
    // centre added without a name covers the unnamed case.
    void addCentre(const QString &spol, const QString &stred, const QString &name = QString())
    {
        exec(QStringLiteral(
                 "INSERT INTO tdodav (spolocnost, stredisko, spol_nazov, stred_nazov) VALUES (%1, %2, %3, %4)")
                 .arg(sql::text(spol), sql::text(stred), sql::text(QStringLiteral("Spoločnosť ") + spol),
                      sql::textOrNull(name)));
    }
    // Inserts a customer company into todb_pod, with the price written through sql::decimal.
    void addCompany(const QString &krok, const QString &podn, const QString &name, const QString &place, double price)
    {
        exec(QStringLiteral(
                 "INSERT INTO todb_pod (krok, podn, podn_nazov, podn_sidlo, cena_ukon) VALUES (%1, %2, %3, %4, %5)")
                 .arg(sql::text(krok), sql::text(podn), sql::text(name), sql::text(place), sql::decimal(price)));
    }
    // Writes a tParam row directly, bypassing Parametre, so a test can set up stored state before
    // calling it.
    void addParam(const QString &krok, const QString &podn, const QString &spol, const QString &stred,
                  const QString &fakt)
    {
        exec(QStringLiteral(
                 "INSERT INTO tParam (param_krok, param_podn, param_spolocnost, param_stredisko, param_fakturacia) "
                 "VALUES (%1, %2, %3, %4, %5)")
                 .arg(sql::text(krok), sql::text(podn), sql::text(spol), sql::text(stred), sql::text(fakt)));
    }
    // Returns every tParam row, ordered by company and then centre, as
    // "krok|podn|spol|stred|fakt", for example "000|000|07|015|0"; an empty table gives an empty
    // list.
    QStringList storedRows()
    {
        // The query object belongs to dm and is reused, so it is cleared before the new statement
        // is added.
        auto &q = dm.ADOQueryMy();
        q.clear();
        q.add(QStringLiteral("SELECT * FROM tParam ORDER BY param_spolocnost, param_stredisko"));
        q.open();
        QStringList rows;
        for (; !q.eof(); q.next()) {
            rows << QStringList{q.asString(QStringLiteral("param_krok")), q.asString(QStringLiteral("param_podn")),
                                q.asString(QStringLiteral("param_spolocnost")),
                                q.asString(QStringLiteral("param_stredisko")),
                                q.asString(QStringLiteral("param_fakturacia"))}
                        .join(QLatin1Char('|'));
        }
        return rows;
    }

private slots:
    // Runs once before all tests; every test then works on the same database.
    void initTestCase() { test::openFreshDatabase(dm, DbName); }
    void cleanupTestCase() { test::dropDatabase(dm, DbName); }
    // Runs before each test, so rows left by one test never reach the next.
    void init()
    {
        exec(QStringLiteral("DELETE FROM tParam"));
        exec(QStringLiteral("DELETE FROM tdodav"));
        exec(QStringLiteral("DELETE FROM todb_pod"));
    }

    void storedParametersAreTheLastRow()
    {
        Parametre p(dm);
        QVERIFY(!p.posledne().has_value());
        QVERIFY(!p.jeUlozene());
        addParam(QStringLiteral("501"), QStringLiteral("508"), QStringLiteral("07"), QStringLiteral("015"),
                 QStringLiteral("1"));
        // p was built before the row existed and still sees it, so posledne reads the table on
        // each call rather than at construction.
        QVERIFY(p.posledne().has_value());
        QCOMPARE(*p.posledne(), (AktualneParametre{"501", "508", "07", "015", "1"}));
        QVERIFY(p.jeUlozene());
        // A second row changes what posledne returns, to the values of the row added last.
        addParam(QStringLiteral("000"), QStringLiteral("000"), QStringLiteral("08"), QStringLiteral("020"),
                 QStringLiteral("0"));
        QCOMPARE(*p.posledne(), (AktualneParametre{"000", "000", "08", "020", "0"}));
    }

    // none stored -> centre chosen -> company confirmed -> none stored again
    void stateMachineThroughTheStoredRow()
    {
        Parametre p(dm);
        addParam(QStringLiteral("501"), QStringLiteral("508"), QStringLiteral("07"), QStringLiteral("015"),
                 QStringLiteral("1"));
        // zrusUlozene removes the stored row, leaving tParam empty.
        p.zrusUlozene();
        QCOMPARE(storedRows(), QStringList());

        // Choosing only a centre stores 000 for district and company and 0 for invoicing.
        p.ulozStredisko(QStringLiteral("07"), QStringLiteral("015"));
        QCOMPARE(storedRows(), QStringList{"000|000|07|015|0"});

        AktualneParametre chosen{QStringLiteral("501"), QStringLiteral("508"), QStringLiteral("07"),
                                 QStringLiteral("015"), QStringLiteral("1")};
        // ulozPodnik reports 1 here and fills the company into the row that ulozStredisko created.
        QCOMPARE(p.ulozPodnik(chosen), 1);
        QCOMPARE(storedRows(), QStringList{"501|508|07|015|1"});

        p.zrusUlozene();
        QCOMPARE(storedRows(), QStringList());
    }

    void aSecondCentreReplacesTheFirst()
    {
        Parametre p(dm);
        p.ulozStredisko(QStringLiteral("07"), QStringLiteral("015"));
        // Only one centre row survives: the second call replaces the first instead of adding a
        // row.
        p.ulozStredisko(QStringLiteral("08"), QStringLiteral("020"));
        QCOMPARE(storedRows(), QStringList{"000|000|08|020|0"});
        // The company then lands in the row of the centre shown.
        QCOMPARE(p.ulozPodnik({QStringLiteral("501"), QStringLiteral("508"), QStringLiteral("08"),
                               QStringLiteral("020"), QStringLiteral("0")}),
                 1);
        QCOMPARE(storedRows(), QStringList{"501|508|08|020|0"});
    }

    void aCompanyIsWrittenOnlyIntoTheRowOfItsCentre()
    {
        Parametre p(dm);
        addParam(QStringLiteral("000"), QStringLiteral("000"), QStringLiteral("07"), QStringLiteral("015"),
                 QStringLiteral("0"));
        addParam(QStringLiteral("000"), QStringLiteral("000"), QStringLiteral("07"), QStringLiteral("016"),
                 QStringLiteral("0"));
        // Two rows exist for company 07; only the one whose centre matches (016) is updated, and
        // the 015 row keeps its placeholders.
        QCOMPARE(p.ulozPodnik({QStringLiteral("204"), QStringLiteral("011"), QStringLiteral("07"),
                               QStringLiteral("016"), QStringLiteral("1")}),
                 1);
        QCOMPARE(storedRows(), (QStringList{"000|000|07|015|0", "204|011|07|016|1"}));
    }

    void aQuoteInAValueIsStoredAsTyped()
    {
        Parametre p(dm);
        // A single quote and a backslash must come back unchanged, so the SQL quoting in Parametre
        // must escape both.
        p.ulozStredisko(QStringLiteral("0'"), QStringLiteral("1\\'"));
        QCOMPARE(storedRows(), QStringList{"000|000|0'|1\\'|0"});
    }

    void centresWithTheirPickText()
    {
        Parametre p(dm);
        // With an empty tdodav there are no suppliers; adding centres flips the flag.
        QVERIFY(!p.maDodavatelov());
        addCentre(QStringLiteral("07"), QStringLiteral("015"), QStringLiteral("Stredisko Nitra"));
        addCentre(QStringLiteral("07"), QStringLiteral("016"));
        QVERIFY(p.maDodavatelov());
        const QList<Parametre::Stredisko> centres = p.strediska();
        QCOMPARE(centres.size(), 2);
        QCOMPARE(centres.at(0).spolocnost, QStringLiteral("07"));
        QCOMPARE(centres.at(0).stredisko, QStringLiteral("015"));
        // The pick text joins company and centre with " - ", then three blanks, then the centre
        // name.
        QCOMPARE(centres.at(0).farma, QStringLiteral("07 - 015   Stredisko Nitra"));
        // A centre without a name: two blanks in place of it.
        QCOMPARE(centres.at(1).farma, QStringLiteral("07 - 016     "));

        const Parametre::NazvyStrediska names = p.nazvyStrediska(QStringLiteral("07"), QStringLiteral("015"));
        QCOMPARE(names.spol_nazov, QStringLiteral("Spoločnosť 07"));
        QCOMPARE(names.stred_nazov, QStringLiteral("Stredisko Nitra"));
        // An unknown centre gives an empty company name rather than an error.
        QCOMPARE(p.nazvyStrediska(QStringLiteral("09"), QStringLiteral("001")).spol_nazov, QString());
    }

    void customerCompanies()
    {
        Parametre p(dm);
        QVERIFY(!p.maOdberatelov());
        // An unknown district/company pair gives no value.
        QVERIFY(!p.odberatel(QStringLiteral("501"), QStringLiteral("508")).has_value());
        addCompany(QStringLiteral("501"), QStringLiteral("508"), QStringLiteral("Agro Lužany"),
                   QStringLiteral("Lužany"), 12.5);
        QVERIFY(p.maOdberatelov());
        const auto o = p.odberatel(QStringLiteral("501"), QStringLiteral("508"));
        QVERIFY(o.has_value());
        QCOMPARE(o->podn_nazov, QStringLiteral("Agro Lužany"));
        QCOMPARE(o->podn_sidlo, QStringLiteral("Lužany"));
        // The price comes back as the double 12.5 that was inserted.
        QCOMPARE(o->cena_ukon, 12.5);
    }

    void pickListInBothOrders()
    {
        addCompany(QStringLiteral("501"), QStringLiteral("508"), QStringLiteral("Zlatá klas"), QStringLiteral("Lužany"),
                   12.5);
        addCompany(QStringLiteral("204"), QStringLiteral("011"), QStringLiteral("Mliekareň"), QStringLiteral("Beluša"),
                   0);
        addCompany(QStringLiteral("501"), QStringLiteral("003"), QStringLiteral("Agro"), QStringLiteral("Nitra"), 7);
        // The model reads todb_pod on the test connection; each open call re-queries in the given
        // order.
        app::VyberPodnikovModel model(dm.connection());
        // Collects the display text of column c for every row, in row order.
        const auto column = [&model](int c) {
            QStringList out;
            for (int row = 0; row < model.rowCount(); ++row)
                out << model.index(row, c).data().toString();
            return out;
        };
        model.open(Parametre::Usporiadanie::Identifikacia);
        // Identification order sorts by district and then company: 204/011, 501/003, 501/508.
        QCOMPARE(column(Parametre::StlpecPodn), (QStringList{"011", "003", "508"}));
        model.open(Parametre::Usporiadanie::Nazov);
        // Name order sorts alphabetically, so Agro, Mliekareň, Zlatá klas.
        QCOMPARE(column(Parametre::StlpecNazov), (QStringList{"Agro", "Mliekareň", "Zlatá klas"}));
        // Prices as "###.##" prints them: no zero decimals, nothing for 0.
        QCOMPARE(column(Parametre::StlpecCena), (QStringList{"7", "", "12,5"}));
        QCOMPARE(column(Parametre::StlpecSidlo), (QStringList{"Nitra", "Beluša", "Lužany"}));

        QStringList titles;
        for (int c = 0; c < model.columnCount(); ++c)
            titles << model.headerData(c, Qt::Horizontal).toString();
        // Header titles keep their leading blanks exactly as the model returns them.
        QCOMPARE(titles, (QStringList{"krOkr", "pod", "   názov p. podniku", "  miesto", "  cena za úkon"}));
    }

    // Each row gives the typed text, whether doplnKod accepts it, and the padded result. Trailing
    // blanks are trimmed and the text is left-padded with zeros to three characters, so "7"
    // becomes "007". A leading blank, an empty text and an all-zero code are rejected.
    void leadingZeros_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("left");
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("one digit") << "7" << true << "007";
        QTest::newRow("two digits") << "12" << true << "012";
        QTest::newRow("three digits") << "007" << true << "007";
        QTest::newRow("trailing blank trimmed") << "7 " << true << "007";
        QTest::newRow("zero") << "0" << false << "";
        QTest::newRow("three zeros") << "000" << false << "";
        QTest::newRow("leading blank") << " 7" << false << "";
        QTest::newRow("letters stay") << "ab" << true << "0ab";
    }
    void leadingZeros()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, left);
        // An absent value means the input was refused; the padded code is compared only when the
        // input is accepted.
        const std::optional<QString> code = Parametre::doplnKod(typed);
        QCOMPARE(code.has_value(), accepted);
        if (accepted)
            QCOMPARE(*code, left);
    }

    // Each row gives the three search fields and the index of the expected row, or -1 when nothing
    // matches.
    void search_data()
    {
        QTest::addColumn<QString>("krok");
        QTest::addColumn<QString>("podn");
        QTest::addColumn<QString>("nazov");
        QTest::addColumn<int>("row");
        // Rows: 0 204 011 Beluša, 1 501 003 Nitra, 2 501 508 Lužany, 3 502 508 nitrianske Hrnčiarovce
        QTest::newRow("district") << "501"
                                  << ""
                                  << "" << 1;
        // District and company codes match as prefixes, so "50" finds the first row whose district
        // starts with 50, row 1.
        QTest::newRow("district prefix") << "50"
                                         << ""
                                         << "" << 1;
        QTest::newRow("district and company") << "501"
                                              << "508"
                                              << "" << 2;
        QTest::newRow("all three, place in other case") << "502"
                                                        << "508"
                                                        << "NITR" << 3;
        // "nitr" fits both Nitra (row 1) and nitrianske Hrnčiarovce (row 3); the first matching
        // row, row 1, is the result.
        QTest::newRow("place alone, ignoring case") << ""
                                                    << ""
                                                    << "nitr" << 1;
        QTest::newRow("company and place") << ""
                                           << "508"
                                           << "nit" << 3;
        QTest::newRow("company alone") << ""
                                       << "508"
                                       << "" << 2;
        // District 501 narrows the choice to rows 1 and 2, and "lu" then picks Lužany in row 2.
        QTest::newRow("district and place") << "501"
                                            << ""
                                            << "lu" << 2;
        // "01" is inside "501" but starts no district code, so nothing matches.
        QTest::newRow("codes are prefixes, not parts") << "01"
                                                       << ""
                                                       << "" << -1;
        QTest::newRow("nothing matches") << "999"
                                         << ""
                                         << "" << -1;
    }
    void search()
    {
        QFETCH(QString, krok);
        QFETCH(QString, podn);
        QFETCH(QString, nazov);
        QFETCH(int, row);
        // The model is built with the five columns of the rows below: district, company, name,
        // place and price.
        QStandardItemModel model(0, 5);
        const QList<QStringList> rows = {
            {"204", "011", "Mliekareň", "Beluša", "0"},
            {"501", "003", "Agro", "Nitra", "7"},
            {"501", "508", "Zlatý klas", "Lužany", "12.5"},
            {"502", "508", "PD", "nitrianske Hrnčiarovce", "3"},
        };
        for (const QStringList &r : rows) {
            QList<QStandardItem *> items;
            for (const QString &v : r)
                items << new QStandardItem(v);
            model.appendRow(items);
        }
        // The braces build the search criteria in the order district, company, place text.
        QCOMPARE(Parametre::najdiPodnik(model, {krok, podn, nazov}), row);
    }

    void screenTexts()
    {
        const AktualneParametre p{QStringLiteral("501"), QStringLiteral("508"), QStringLiteral("07"),
                                  QStringLiteral("015"), QStringLiteral("1")};
        // The current-parameters text is company and centre joined by " - ", then three blanks,
        // ">>", three blanks, and district and company separated by two blanks.
        QCOMPARE(Parametre::textAktParam(p), QStringLiteral("07 - 015   >>   501  508"));
        QCOMPARE(Parametre::textVybStr(p), QStringLiteral("07   015"));
        QCOMPARE(Parametre::textVybPod(p), QStringLiteral("501 508"));
        // "1" gives the invoicing text and "0" gives the no-invoicing text.
        QCOMPARE(Parametre::textFakt(QStringLiteral("1")), QStringLiteral("- faktúrovať"));
        QCOMPARE(Parametre::textFakt(QStringLiteral("0")), QStringLiteral("- nefaktúrovať"));
        QCOMPARE(Parametre::textOfakt(QStringLiteral("1")), QStringLiteral("- úkon sa bude faktúrovať"));
        QCOMPARE(Parametre::textOfakt(QStringLiteral("0")), QStringLiteral("- úkon sa nebude faktúrovať"));
    }
};

// Runs the suite with a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestParametre)
#include "tst_parametre.moc"
