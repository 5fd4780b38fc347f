/*
 * Checks the herd module's Plemennice functions against a freshly created test database. It covers
 * building the basic file zs and its export tables from base, insemination and calving records;
 * filling a cow's card into t_plemIns and reading it through dotazKarty; and composing the basic
 * file's selection statement and narrowing lists. It also covers the cow list filter, reconciling
 * tanimal rows and normalizing a typed cow number. init empties the shared tables before each
 * test, so every test sees only the rows it adds through the test helpers. Whole results are
 * compared as single strings joined with '|' between columns and a newline between rows.
 */
#include "common/prehladinseminacii.h"
#include "db/tdmbovidat.h"
#include "herd/plemennice.h"
#include "support/testdb.h"

#include <QtTest>

using namespace bovitrak;
using namespace bovitrak::herd;

namespace {
// The database is created empty in initTestCase and dropped in cleanupTestCase, so every test
// function shares it and relies on init to clear it.
const QString DbName = QStringLiteral("tst_plemennice");
const QString Krava1 = QStringLiteral("SK000000000001");
const QString Krava2 = QStringLiteral("SK000000000002");
const QString Krava3 = QStringLiteral("SK000000000003");
// Column and row separators for rows(), so a whole result set compares as one string, for example
// "a|b\nc|d" for two rows of two columns.
const QChar Stlpec = QLatin1Char('|');
const QChar Riadok = QLatin1Char('\n');
} // namespace

// Every slot runs against the one TDMBovidat connection dm; the helpers below only forward to the
// shared test support with it.
class TestPlemennice : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;

    void exec(const QString &statement) { test::exec(dm, statement); }
    QString rows(const QString &statement) { return test::rowsText(dm, statement, Stlpec, Riadok); }

private slots:
    void initTestCase() { test::openFreshDatabase(dm, DbName); }
    void cleanupTestCase() { test::dropDatabase(dm, DbName); }
    void init()
    {
        // Clears the base, insemination, calving and ET tables, the animal tree table and the bull
        // tables, so rows from an earlier test never change a later test's counts or its "latest"
        // record.
        for (const char *t : {"tplem_zu", "tplem_in", "tplem_ot", "tplem_et", "tanimal", "t_VprBykIns", "t_prBykIns"})
            exec(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    }

    // Each cow's latest insemination in its own right (a later RE passed over)
    // and her latest calving; a cow without records keeps her row.
    void basicFileLatestRecords()
    {
        // Krava1 gets district 101, company 001 and herd 002; Krava2 takes addCow's defaults,
        // which the expected second row shows as 101, 001 and 001.
        test::addCow(dm, Krava1, QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("002"));
        test::addCow(dm, Krava2);
        // Two inseminations with orders 1 and 2, then on 2 February a re-insemination (last
        // argument 1); the file must take 1 February with order 2 as its dapi and pori.
        test::addInsemination(dm, Krava1, QDate(2024, 1, 10), 1);
        test::addInsemination(dm, Krava1, QDate(2024, 2, 1), 2);
        test::addInsemination(dm, Krava1, QDate(2024, 2, 2), 2, 1);
        // Technician, bull register and pregnancy sign are set on the 1 February row only, so tech
        // 000042, breg 202 and znbr 7 in the file prove those fields come from the chosen
        // insemination.
        exec(QStringLiteral("UPDATE tplem_in SET technik = '000042', byk_reg = '202', znak_TEL = '07' "
                            "WHERE cis_plem = 'SK000000000001' AND dat_insem = '2024-02-01'"));
        // Two calvings; daot must be the later one, 2023-06-01, not the first one inserted.
        test::addCalving(dm, Krava1, QDate(2022, 5, 1), 1);
        test::addCalving(dm, Krava1, QDate(2023, 6, 1), 2);
        exec(QStringLiteral("UPDATE tplem_zu SET pInt = 400, pSer = 80, pMed = 1.5, znak_ET = '1' "
                            "WHERE cis_plem = 'SK000000000001'"));

        Plemennice::VytvorZakladnySubor(dm);

        // IFNULL shows a NULL order as "-", and the brackets make a blank sign visible; for Krava2
        // the CONCAT with a NULL znbr gives NULL, which appears as an empty field.
        QCOMPARE(
            rows(QStringLiteral("SELECT krok,podn,chom,plca,cpop,znet,krja,tech,znmb,pint,pser,pmed,blin,breg,"
                                "dapi,IFNULL(pori,'-'),CONCAT('[',znbr,']'),daot,dovy,davy FROM zs ORDER BY plca")),
            QStringLiteral("101|001|002|SK000000000001|0000|1|1|000042|0|400|80|1.5| HF|202|2024-02-01|2|[7]|"
                           "2023-06-01|00|\n"
                           "101|001|001|SK000000000002|0000|0|1||0|0|0|0||||-|||00|"));
        // The export table holds one insemination per cow, only for cows that have one, which is
        // why Krava2 is absent.
        QCOMPARE(rows(QStringLiteral("SELECT cis_plem,dat_insem FROM t_pinExpZVK")),
                 QStringLiteral("SK000000000001|2024-02-01"));
        // The calving export keeps the lactation order of the latest calving, 2 here.
        QCOMPARE(rows(QStringLiteral("SELECT cis_plem,dat_otel,por_lakt FROM t_potExpZVK")),
                 QStringLiteral("SK000000000001|2023-06-01|2"));
    }

    // Each stored pregnancy sign and the znbr expected from it: "88" becomes a single blank, the
    // others keep their last digit.
    void pregnancySign_data()
    {
        QTest::addColumn<QString>("znakTel");
        QTest::addColumn<QString>("znbr");
        QTest::newRow("not yet examined") << "88"
                                          << " ";
        QTest::newRow("pregnant") << "07"
                                  << "7";
        QTest::newRow("not pregnant") << "00"
                                      << "0";
        QTest::newRow("to be examined") << "01"
                                        << "1";
    }
    void pregnancySign()
    {
        QFETCH(QString, znakTel);
        QFETCH(QString, znbr);
        test::addCow(dm, Krava1);
        test::addInsemination(dm, Krava1, QDate(2024, 3, 1));
        // The update has no WHERE because this test adds a single insemination.
        exec(QStringLiteral("UPDATE tplem_in SET znak_TEL = '%1'").arg(znakTel));
        Plemennice::VytvorZakladnySubor(dm);
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT znbr FROM zs")).toString(), znbr);
    }

    // A cow with re-inseminations only has no insemination in the file; a
    // rebuild replaces every row of the one before.
    void basicFileRebuilt()
    {
        test::addCow(dm, Krava1);
        // The cow's only insemination is a re-insemination (last argument 1), so dapi stays NULL
        // and reads as "-".
        test::addInsemination(dm, Krava1, QDate(2024, 3, 1), 1, 1);
        Plemennice::VytvorZakladnySubor(dm);
        QCOMPARE(rows(QStringLiteral("SELECT plca,IFNULL(dapi,'-') FROM zs")), QStringLiteral("SK000000000001|-"));

        test::addCow(dm, Krava2);
        test::addInsemination(dm, Krava2, QDate(2024, 3, 2));
        test::addCalving(dm, Krava2, QDate(2023, 1, 1));
        // Removing Krava1's base record before the second build shows that zs and t_pinExpZVK are
        // rebuilt, not appended: only Krava2's row remains.
        exec(QStringLiteral("DELETE FROM tplem_zu WHERE cis_plem = 'SK000000000001'"));
        Plemennice::VytvorZakladnySubor(dm);
        QCOMPARE(rows(QStringLiteral("SELECT plca,dapi,daot FROM zs")),
                 QStringLiteral("SK000000000002|2024-03-02|2023-01-01"));
        QCOMPARE(rows(QStringLiteral("SELECT cis_plem FROM t_pinExpZVK")), QStringLiteral("SK000000000002"));
    }

    // The grid's columns of the card, read from its own statement in its order
    // (a NULL as "-").
    QString cardRows()
    {
        // ADOQueryMy is a shared query object, so it is cleared before the card statement is added
        // and opened.
        auto &q = dm.ADOQueryMy();
        q.clear();
        q.add(Plemennice::dotazKarty());
        q.open();
        QStringList out;
        // Reads columns by name rather than position, so the order of the list below sets the
        // order in the expected string.
        for (; !q.eof(); q.next()) {
            QStringList r;
            for (const char *f :
                 {"ntyp", "datum", "pins", "pREins", "popis", "technik", "popis_1", "telnost", "ET_matka", "skratka"}) {
                const QString pole = QString::fromLatin1(f);
                r << (q.isNull(pole) ? QStringLiteral("-") : q.asString(pole));
            }
            out << r.join(Stlpec);
        }
        return out.join(Riadok);
    }

    void cardOfBaseRecordOnly()
    {
        test::addCow(dm, Krava1, QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("002"));
        // Lookup rows that the card joins in for the company and herd names; without them
        // nazov_podnik and nazov_chov would not match.
        exec(QStringLiteral("INSERT INTO todb_pod (krok,podn,podn_nazov) VALUES ('101','001','Agro Mlyn')"));
        exec(
            QStringLiteral("INSERT INTO todb_chv (krok,podn,chma,chov_nazov) VALUES ('101','001','002','Dolný dvor')"));
        // The bull's line and register match the cow's otec_lin and otec_reg set below, which is
        // how nazov_otec becomes "Bojar".
        exec(QStringLiteral("INSERT INTO tbyci (byk_lin,byk_reg,byk_meno) VALUES (' HF','555','Bojar')"));
        // Two breed shares, 75 HF and 25 SP, which the card joins into plemeno as "HF75 SP25"
        // followed by eight spaces, as expected below.
        exec(QStringLiteral("UPDATE tplem_zu SET ppl1 = 'HF', pkr1 = 75, ppl2 = 'SP', pkr2 = 25, otec_lin = ' HF', "
                            "otec_reg = '555', matka = 'SK000000000009', dat_nar = '2020-04-05'"));
        // The node text carries "  1" after the number and the cow is still found.
        QVERIFY(Plemennice::ZobrazKartuPlemennice(dm, Krava1 + QStringLiteral("  1")));
        // A cow with no insemination or calving still yields one card row, holding blanks and "-"
        // for its NULL fields.
        QCOMPARE(cardRows(), QStringLiteral(" |-| | |-|-|-| |-|-"));
        QCOMPARE(rows(QStringLiteral("SELECT cis_plem,nazov_podnik,nazov_chov,dat_nar,plemeno,matka,nazov_otec "
                                     "FROM t_plemIns")),
                 QStringLiteral("SK000000000001|Agro Mlyn|Dolný dvor|2020-04-05|HF75 SP25") +
                     QString(8, QLatin1Char(' ')) + QStringLiteral("|SK000000000009|Bojar"));
    }

    // By date; a calving before an insemination of its day; a re-insemination
    // after the one it repeats; the pregnancy shown for an insemination in its
    // own right only.
    void cardRowsInOrder()
    {
        test::addCow(dm, Krava1);
        test::addCow(dm, Krava2);
        // The re-insemination is inserted before the insemination it repeats, so the expected
        // order has to come from the card's sort and not from insertion.
        test::addInsemination(dm, Krava1, QDate(2024, 5, 3), 2, 1);
        test::addInsemination(dm, Krava1, QDate(2024, 5, 3), 2, 0);
        // A calving on the same day as both inseminations, whose last argument shows as J in the
        // skratka column of every row of that day.
        test::addCalving(dm, Krava1, QDate(2024, 5, 3), 2, QStringLiteral("02"));
        test::addInsemination(dm, Krava1, QDate(2023, 7, 1), 1);
        // Krava2's insemination must not appear on Krava1's card.
        test::addInsemination(dm, Krava2, QDate(2023, 1, 1), 1);
        exec(QStringLiteral("UPDATE tplem_in SET znak_TEL = '07'"));
        // The card reads from the insemination overview, so that overview is rebuilt only after
        // all records are in place.
        common::PrehladInseminacii::obnov(dm);
        QVERIFY(Plemennice::ZobrazKartuPlemennice(dm, Krava1));
        // An insemination on a calving day carries the calf's sex in the
        // overview it is read from.
        QCOMPARE(cardRows(), QStringLiteral(" inseminácia|2023-07-01|1|0|krava|000001|konvenčné semeno|teľná z 01|-|-\n"
                                            " otelenie|2024-05-03| | |-|-|-| |-|J\n"
                                            " inseminácia|2024-05-03|2|0|krava|000001|konvenčné semeno|teľná z 01|-|J\n"
                                            " -reinseminácia|2024-05-03|2|1|krava|000001|konvenčné semeno| |-|J"));
    }

    // A number tplem_zu does not hold, with a quote or a backslash too:
    // nothing found, and the card of the cow shown before stays.
    void cardOfUnknownCowLeftAsItWas_data()
    {
        QTest::addColumn<QString>("uzol");
        QTest::newRow("other number") << "SK000000000099";
        QTest::newRow("quote") << "SK0000'OR 1=1";
        QTest::newRow("backslash") << "SK00000000\\01";
    }
    void cardOfUnknownCowLeftAsItWas()
    {
        QFETCH(QString, uzol);
        test::addCow(dm, Krava1);
        // Showing Krava1 first fills t_plemIns, so the failed call below can be seen to leave her
        // card untouched.
        QVERIFY(Plemennice::ZobrazKartuPlemennice(dm, Krava1));
        // Returns false for a number not in tplem_zu, including numbers with a quote or a
        // backslash in them.
        QVERIFY(!Plemennice::ZobrazKartuPlemennice(dm, uzol));
        QCOMPARE(rows(QStringLiteral("SELECT cis_plem FROM t_plemIns")), Krava1);
    }

    // The basic file holds culled cows too; the list shows them only when
    // asked, and narrows to a district, company and herd.
    void basicFileSelection_data()
    {
        QTest::addColumn<QString>("krok");
        QTest::addColumn<QString>("podn");
        QTest::addColumn<QString>("chom");
        QTest::addColumn<bool>("vyradene");
        QTest::addColumn<QString>("kravy");
        // Cows 1 and 2 sit in 101/001/001, cows 3 and 4 in 101/001/002, cow 5 in 102/007; cow 2 is
        // culled by reason "60", cow 4 by date, while cow 5's reason " 0" keeps her living, hence
        // "1 3 5".
        QTest::newRow("living") << ""
                                << ""
                                << "" << false << "1 3 5";
        QTest::newRow("all") << ""
                             << ""
                             << "" << true << "1 2 3 4 5";
        QTest::newRow("district") << "102"
                                  << ""
                                  << "" << true << "5";
        QTest::newRow("company") << "101"
                                 << "001"
                                 << "" << true << "1 2 3 4";
        QTest::newRow("herd, living") << "101"
                                      << "001"
                                      << "002" << false << "3";
        // A quote in the herd code matches no herd, so the list is empty rather than the whole
        // company.
        QTest::newRow("quote in a herd") << "101"
                                         << "001"
                                         << "0'2" << true << "";
    }
    void basicFileSelection()
    {
        QFETCH(QString, krok);
        QFETCH(QString, podn);
        QFETCH(QString, chom);
        QFETCH(bool, vyradene);
        QFETCH(QString, kravy);
        test::addCow(dm, QStringLiteral("SK000000000001"));
        test::addCow(dm, QStringLiteral("SK000000000002"));
        test::addCow(dm, QStringLiteral("SK000000000003"), QStringLiteral("101"), QStringLiteral("001"),
                     QStringLiteral("002"));
        test::addCow(dm, QStringLiteral("SK000000000004"), QStringLiteral("101"), QStringLiteral("001"),
                     QStringLiteral("002"));
        test::addCow(dm, QStringLiteral("SK000000000005"), QStringLiteral("102"), QStringLiteral("007"));
        exec(QStringLiteral("UPDATE tplem_zu SET dovod_vyr = '60' WHERE cis_plem = 'SK000000000002'"));
        exec(QStringLiteral("UPDATE tplem_zu SET dat_vyr = '2024-01-01' WHERE cis_plem = 'SK000000000004'"));
        exec(QStringLiteral("UPDATE tplem_zu SET dovod_vyr = ' 0' WHERE cis_plem = 'SK000000000005'"));
        Plemennice::VytvorZakladnySubor(dm);
        // Takes only the filter, district, company, herd and culled flag, and returns the
        // statement to run together with the sheet's title, caption and error prefix.
        const results::ResultRun run = Plemennice::zakladnySubor({krok, podn, chom, vyradene});
        QStringList najdene;
        // Column 3 is plca; its last digit identifies each cow, giving for example "1 3 5".
        for (const QString &r : rows(run.statement).split(Riadok, Qt::SkipEmptyParts))
            najdene << r.section(Stlpec, 3, 3).right(1);
        QCOMPARE(najdene.join(QLatin1Char(' ')), kravy);
        QCOMPARE(run.sheet.title, QStringLiteral("Základný súbor - Výber"));
        QCOMPARE(run.sheet.caption, QStringLiteral("Transformácia  - Excel"));
        QCOMPARE(run.sheet.errorPrefix, QStringLiteral("Chybný prevod: "));
    }

    void narrowingLists()
    {
        // Inserted out of order (102 first, 005 before 001), so the lists are shown to be sorted
        // and free of duplicates.
        test::addCow(dm, QStringLiteral("SK000000000001"), QStringLiteral("102"), QStringLiteral("001"));
        test::addCow(dm, QStringLiteral("SK000000000002"), QStringLiteral("101"), QStringLiteral("003"));
        test::addCow(dm, QStringLiteral("SK000000000003"), QStringLiteral("101"), QStringLiteral("001"),
                     QStringLiteral("005"));
        test::addCow(dm, QStringLiteral("SK000000000004"), QStringLiteral("101"), QStringLiteral("001"));
        Plemennice::VytvorZakladnySubor(dm);
        // Districts are 101 and 102; in 101 the companies are 001 and 003; in 101/001 the herds
        // are 001 (cow 4's default) and 005.
        QCOMPARE(Plemennice::kroky(dm), QStringList({"101", "102"}));
        QCOMPARE(Plemennice::podniky(dm, QStringLiteral("101")), QStringList({"001", "003"}));
        QCOMPARE(Plemennice::chovy(dm, QStringLiteral("101"), QStringLiteral("001")), QStringList({"001", "005"}));
    }

    // The list of cows: living ones, or all; a changed herd or category moves
    // the cow's row of the animal tree.
    void cowListAndTree()
    {
        test::addCow(dm, Krava1);
        test::addCow(dm, Krava2);
        test::addCow(dm, Krava3);
        exec(QStringLiteral("UPDATE tplem_zu SET dovod_vyr = '60' WHERE cis_plem = 'SK000000000002'"));
        // filterZoznamu(false) is a bare condition placed after WHERE; it drops cow 2, culled by
        // reason "60".
        QCOMPARE(rows(QStringLiteral("SELECT cis_plem FROM tplem_zu WHERE ") + Plemennice::filterZoznamu(false) +
                      QStringLiteral(" ORDER BY cis_plem")),
                 QStringLiteral("SK000000000001\nSK000000000003"));
        // With culled cows included there is no condition at all, so a caller must not add a WHERE
        // for it.
        QVERIFY(Plemennice::filterZoznamu(true).isEmpty());

        // The tree row's farm number is district and company joined, 105 and 002 giving "105002",
        // with herd 009 and category 3.
        Plemennice::zosuladZvierata(
            dm, {{Krava1, QStringLiteral("105"), QStringLiteral("002"), QStringLiteral("009"), QStringLiteral("3")}});
        // Only Krava1's tree row changes; the others keep what addCow wrote, farm 101001, herd
        // 001, category 1.
        QCOMPARE(rows(QStringLiteral("SELECT cis_plem,cislo_farmy,chom,znak_KTG FROM tanimal ORDER BY cis_plem")),
                 QStringLiteral("SK000000000001|105002|009|3\nSK000000000002|101001|001|1\n"
                                "SK000000000003|101001|001|1"));
    }

    void searchedNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("searched");
        // Short digits are padded with zeros to twelve behind SK, 1234 giving SK000000001234;
        // lower case is raised; a longer entry is cut to fourteen characters; a lone 0 gives
        // twelve zeros with no SK.
        QTest::newRow("number") << "1234"
                                << "SK000000001234";
        QTest::newRow("lower case") << "sk080006553050"
                                    << "SK080006553050";
        QTest::newRow("longer") << "SK0800065530501"
                                << "SK080006553050";
        QTest::newRow("zero") << "0"
                              << "000000000000";
    }
    void searchedNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, searched);
        QCOMPARE(Plemennice::hladaneCislo(typed), searched);
    }
};

// The test needs no widgets, so a non-GUI application runs it.
QTEST_GUILESS_MAIN(TestPlemennice)
#include "tst_plemennice.moc"
