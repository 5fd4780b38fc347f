/*
 * Checks that each name-list and price report prints the expected lines from a small fixture.
 * initTestCase fills one fresh database, and every test row writes a PDF into a temporary
 * directory, reads its text back and compares it. printsTheNameLists binds a query to the report's
 * data set by hand and checks the printed lines in order. theLogicsRunsPrintTheSameLists takes the
 * runs built by the reference logic classes. It prints each run through printReport and the shared
 * project(), and requires the same page text as a direct run of the same report.
 */
#include "db/tdmbovidat.h"
#include "reference/cenybykodb.h"
#include "reference/menovky.h"
#include "reference/technici.h"
#include "reports/engine/printreport.h"
#include "reports/engine/reportproject.h"
#include "support/pdftext.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace bovitrak;
using namespace bovitrak::reports;
using namespace bovitrak::reference;

// Registers ReportRun with the meta-type system so QTest::addColumn<ReportRun> and QFETCH can
// carry it as a data column.
Q_DECLARE_METATYPE(bovitrak::reports::ReportRun)

namespace {

// The statements the name-list work area fills the reports' data sets with.
const char *const Suppliers =
    "SELECT spolocnost,stredisko,spol_nazov,spol_nazzavod,spol_ulicacis,spol_sidlo,CONCAT(SUBSTRING(spol_psc FROM 1 "
    "FOR 3),"
    "' ',SUBSTRING(spol_psc FROM 4 FOR 2)) AS uspol_psc,ico,dico,icdph,stred_nazov,stred_ulicacis,stred_sidlo,"
    "CONCAT(SUBSTRING(stred_psc FROM 1 FOR 3),' ',SUBSTRING(stred_psc FROM 4 FOR 2)) AS ustred_psc FROM tDodav "
    "ORDER BY spolocnost, stredisko";
// The LEFT JOIN keeps customers that have no herds: customer 708/002 still gives one row, with a
// null chma. The customer reports below expect it to be printed with a herd count of 0.
const char *const Customers =
    "SELECT t.krok,t.podn,t.podn_nazov,t.podn_ulicaCis,t.podn_sidlo,t.podn_PSC,t.ICO,t.DICO,t.ICDPH,t.cena_ukon,k.chma,"
    "k.chov_nazov FROM todb_pod AS t LEFT JOIN todb_chv AS k ON (t.krok = k.krok AND t.podn = k.podn) "
    "ORDER BY t.krok,t.podn,k.chma";
// There is no ORDER BY and the string ends in a blank, because each caller appends its own
// ordering. The filter drops the FLE 014 row of the fixture, whose price is 0, and the test checks
// that it is not printed.
const char *const Prices =
    "SELECT t.byk_lin,t.byk_reg,t.krok,t.podn,ROUND(t.cena_davka, 2) AS cena_davka,k.podn_nazov FROM tbykodb AS t "
    "LEFT JOIN todb_pod AS k ON (t.krok = k.krok AND t.podn = k.podn) WHERE cena_davka > '0' ";
// Ends in a blank so an ORDER BY can be appended. The nested IF turns pris '0' into "vlastný", '1'
// into "podnikový" and any other code, such as the fixture's '2', into "iná príslušnosť".
const char *const Technicians = "SELECT kokr,stok,technik,meno,pris,IF (pris = '0','vlastný',IF (pris = "
                                "'1','podnikový','iná príslušnosť')) AS npris "
                                "FROM ttechnik ";

// Dose prices of the fixture that are above zero, for the averages.
const double Price019 = 16.53, Price023 = 26.91, Price013 = 19.41;

// Formats an amount as the reports print it, with two decimals and a decimal comma. For example
// 16.53 gives "16,53", and (16.53 + 26.91) / 2 = 21.72 gives "21,72".
QString money(double value)
{
    return QString::number(value, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

// dm and dir live as long as the test object, so every test function and data row shares one
// database and one output directory.
class TestReferenceReports : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    // Holds the PDFs the tests write. File names are reused from row to row, so each row
    // overwrites the previous row's output.
    QTemporaryDir dir;

private slots:
    // Starts from a freshly created database, so the counts and averages expected below depend
    // only on these rows. Customer 708/002 has no herds, FLE 014 has a zero price, and the three
    // technicians have three different pris codes, one each for 0, 1 and 2.
    void initTestCase()
    {
        test::openFreshDatabase(dm, QStringLiteral("tst_referencereports"));
        const QStringList rows = {
            "INSERT INTO tdodav VALUES "
            "('01','000','AGROPLEM, a.s.','Závod inseminačných služieb','Levočská 3','Prešov','08001','0031678254',"
            "'2020487512','SK2020487512','sídlo spoločnosti','Levočská 3','Prešov','08001'),"
            "('01','002','AGROPLEM, a.s.','Závod inseminačných služieb','Levočská 3','Prešov','08001','0031678254',"
            "'2020487512','SK2020487512','Stredisko Poprad','Huszova 22','Poprad','05801'),"
            "('02','001','Plemenárske služby Žilina, š.p.','Závod Ľubochňa','Hlavná 1','Žilina','01001','0036400114',"
            "'2021234567','SK2021234567','Stredisko Ľubochňa','Hlavná 1','Ľubochňa','03491')",
            "INSERT INTO todb_pod (krok,podn,podn_nazov,podn_ulicaCis,podn_sidlo,podn_PSC,ICO,DICO,ICDPH,Cena_ukon) "
            "VALUES "
            "('205','006','Agro Borský Mikuláš, s.r.o.','Mlynská 96','Borský Mikuláš','90877','0039814123',"
            "'2000999972','SK2000999972',9.5),"
            "('708','002','Mliečna farma Krivany','Hlavná 2','Krivany','08271','0030378643','2025236670',"
            "'SK2025236670',12.25)",
            "INSERT INTO todb_chv VALUES ('205','006','002','Farma Ľadová',120,30),('205','006','004','HD "
            "Rovensko',80,12)",
            "INSERT INTO tbykodb VALUES (' HF','019','205','006',16.53),(' HF','023','205','006',26.91),"
            "('FLE','013','708','002',19.41),('FLE','014','708','002',0)",
            "INSERT INTO ttechnik (kokr,stok,technik,meno,pris) VALUES ('708','001','708010','Marek Hudák','2'),"
            "('205','003','205020','Ľubica Šťastná','1'),('205','003','205014','Jozef Baláž','0')",
        };
        // Runs the inserts in list order on the test database's connection.
        for (const QString &statement : rows)
            db::execStatement(dm.connection(), statement);
    }
    void cleanupTestCase() { test::dropDatabase(dm, QStringLiteral("tst_referencereports")); }

    // Each row names a report, the data set it reads, the statement that fills that data set and
    // the optional NazRep title. It also gives the lines the report must print.
    void printsTheNameLists_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("dataSet");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("nazRep");
        QTest::addColumn<QStringList>("expected"); // printed lines, in this order

        QTest::newRow("ReportDSkrt") << "ReportDSkrt"
                                     << "Dodavatelia" << Suppliers << ""
                                     << QStringList{
                                            "Inseminačná spoločnosť - strediská",
                                            "spol. stred. názov spoločnosti názov strediska PSČ sídlo strediska",
                                            "01 000 AGROPLEM, a.s. sídlo spoločnosti 080 01 Prešov",
                                            "01 002 AGROPLEM, a.s. Stredisko Poprad 058 01 Poprad",
                                            "02 001 Plemenárske služby Žilina, š.p. Stredisko Ľubochňa 034 91 Ľubochňa",
                                            "Počet spoločností: 2 Počet stredísk: 3"};
        QTest::newRow("ReportDUpln") << "ReportDUpln"
                                     << "Dodavatelia" << Suppliers << ""
                                     << QStringList{"01 AGROPLEM, a.s.",
                                                    "závod: Závod inseminačných služieb",
                                                    "Levočská 3, 080 01 Prešov",
                                                    "IČO: 0031678254 DIČ: 2020487512 IČ DPH: SK2020487512",
                                                    "002 Stredisko Poprad Huszova 22 058 01 Poprad",
                                                    "Počet stredísk spoločnosti: 2",
                                                    "02 Plemenárske služby Žilina, š.p.",
                                                    "001 Stredisko Ľubochňa Hlavná 1 034 91 Ľubochňa",
                                                    "Počet stredísk spoločnosti: 1",
                                                    "Počet spoločností: 2 Počet stredísk: 3"};
        // Agro Borský Mikuláš has two herds in todb_chv and Mliečna farma Krivany has none, so
        // their herd counts are 2 and 0.
        QTest::newRow("ReportOSkrt") << "ReportOSkrt"
                                     << "Odberatelia" << Customers << ""
                                     << QStringList{"krOk pod názov podniku sídlo cena/úkon chovov",
                                                    "205 006 Agro Borský Mikuláš, s.r.o. Borský Mikuláš 9,50 2",
                                                    "708 002 Mliečna farma Krivany Krivany 12,25 0",
                                                    "Počet odberateľov: 2 2"};
        QTest::newRow("ReportOUpln")
            << "ReportOUpln"
            << "Odberatelia" << Customers << ""
            << QStringList{
                   "205 006 Agro Borský Mikuláš, s.r.o. Mlynská 96 90877 Borský Mikuláš 0039814123 2000999972 "
                   "SK2000999972 9,50",
                   "002 Farma Ľadová",
                   "004 HD Rovensko",
                   "Počet chovov: 2",
                   "708 002 Mliečna farma Krivany Hlavná 2 08271 Krivany 0030378643 2025236670 SK2025236670 12,25",
                   "Počet chovov: 0",
                   "Počet odberateľov: 2 Počet chovov: 2"};
        // Averages are worked from the fixture prices: per customer, (16.53 + 26.91) / 2 = 21.72
        // and 19.41 alone. Over all three prices, 62.85 / 3 = 20.95.
        QTest::newRow("ReportBOodb") << "ReportBOodb"
                                     << "CenyBykOdb"
                                     << QString(Prices + QStringLiteral("ORDER BY t.krok,t.podn,t.byk_lin,t.byk_reg"))
                                     << ""
                                     << QStringList{"205 006 Agro Borský Mikuláš, s.r.o.",
                                                    "HF 019 " + money(Price019),
                                                    "HF 023 " + money(Price023),
                                                    "Počet býkov: 2 priemerná cena " + money((Price019 + Price023) / 2),
                                                    "708 002 Mliečna farma Krivany",
                                                    "FLE 013 " + money(Price013),
                                                    "Počet býkov: 1 priemerná cena " + money(Price013),
                                                    "Počet odberateľov: 2 Počet cien: 3 priemerná cena " +
                                                        money((Price019 + Price023 + Price013) / 3)};
        // Bulls are grouped first here, so each customer line follows its bull's line.
        QTest::newRow("ReportBObyk") << "ReportBObyk"
                                     << "CenyBykOdb"
                                     << QString(Prices + QStringLiteral("ORDER BY t.byk_lin,t.byk_reg,t.krok,t.podn"))
                                     << ""
                                     << QStringList{"línia register krOk pod názov odberateľa cena dávky",
                                                    "HF 019",
                                                    "205 006 Agro Borský Mikuláš, s.r.o. " + money(Price019),
                                                    "Počet odberateľov: 1 priemer " + money(Price019),
                                                    "HF 023",
                                                    "FLE 013",
                                                    "708 002 Mliečna farma Krivany " + money(Price013),
                                                    "Počet býkov: 3 Počet cien: 3 priemerná cena " +
                                                        money((Price019 + Price023 + Price013) / 3)};
        // Ordered by kokr and then technik, so 205014 prints before 205020 and both print before
        // 708010.
        QTest::newRow("ReportTechID podľa identifikácie")
            << "ReportTechID"
            << "Technici" << QString(Technicians + QStringLiteral("ORDER BY kokr,technik"))
            << "Inseminační technici -podľa podnikov"
            << QStringList{
                   "Inseminační technici -podľa podnikov",         "krOk stredisko technik meno kód príslušnosť",
                   "205 003 205014 Jozef Baláž 0 vlastný",         "205 003 205020 Ľubica Šťastná 1 podnikový",
                   "708 001 708010 Marek Hudák 2 iná príslušnosť", "Počet technikov: 3"};
        // Ordered by pris first. With codes 0, 1 and 2 spread over the three technicians, that
        // gives the same sequence as the identification order.
        QTest::newRow("ReportTechID podľa príslušnosti")
            << "ReportTechID"
            << "Technici" << QString(Technicians + QStringLiteral("ORDER BY pris,kokr,technik"))
            << "Inseminační technici -podľa príslušnosti"
            << QStringList{"Inseminační technici -podľa príslušnosti", "205 003 205014 Jozef Baláž 0 vlastný",
                           "205 003 205020 Ľubica Šťastná 1 podnikový", "708 001 708010 Marek Hudák 2 iná príslušnosť"};
    }
    void printsTheNameLists()
    {
        QFETCH(QString, report);
        QFETCH(QString, dataSet);
        QFETCH(QString, statement);
        QFETCH(QString, nazRep);
        QFETCH(QStringList, expected);

        // Records any message box the report engine would show. The check after the run requires
        // that none appeared.
        test::ScriptedDialogs dialogs;
        QSqlQuery query(dm.connection());
        // The query must run before it is bound, so the report reads rows that are already
        // fetched. A failing statement stops the row and shows the database's error text.
        QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
        ReportProject rp; // the project file the program ships
        // The data set name must be the one the report definition reads from, such as
        // "Dodavatelia" or "Technici".
        rp.setDataSet(dataSet, &query);
        // Only the technician rows set NazRep. For the other reports the parameter stays unset.
        if (!nazRep.isEmpty())
            rp.setParam(QStringLiteral("NazRep"), nazRep);
        // Each report gets its own PDF, named after the report.
        const QString file = dir.filePath(report + QStringLiteral(".pdf"));
        rp.setOutput(ReportProject::Output::Pdf, file);
        QVERIFY(rp.open());
        QVERIFY(rp.executeReport(report));
        rp.close();
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));

        const QStringList pages = test::pdfPages(file);
        // Every fixture list fits on one page. The footer check below expects "1 / 1" as well.
        QCOMPARE(pages.size(), 1);
        const QStringList lines = test::simplifiedLines(pages.first());
        // Matches the expected lines as an ordered subsequence of the printed ones. The search for
        // each line starts just after the previous match, so lines not listed may appear in
        // between, but a listed line printed too early is reported as missing.
        int at = 0;
        for (const QString &line : expected) {
            const int found = int(lines.indexOf(line, at));
            QVERIFY2(found >= 0, qPrintable(QStringLiteral("missing or out of order: %1\nprinted:\n%2")
                                                .arg(line, lines.join(QLatin1Char('\n')))));
            at = found + 1;
        }
        // The last printed line is the page footer, with the page number and page count.
        QCOMPARE(lines.last(), QStringLiteral("reprodukcia hovädzieho dobytka strana 1 / 1"));
        // The zero price is not listed.
        QVERIFY(!lines.join(QLatin1Char('\n')).contains(QStringLiteral("FLE 014")));
    }

    // The tab sheets print the runs their logic classes describe, through the one
    // print path: the same reports as the statements above give, with the
    // lists' captions.
    void theLogicsRunsPrintTheSameLists_data()
    {
        // Each row pairs a run built by a logic class with the report name, statement, NazRep and
        // caption that the run is expected to carry.
        QTest::addColumn<ReportRun>("run");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("nazRep");
        QTest::addColumn<QString>("caption");
        // The two price orderings match the statements used in printsTheNameLists: by bull for
        // ReportBObyk and by customer for ReportBOodb.
        const QString byBull = Prices + QStringLiteral("ORDER BY t.byk_lin,t.byk_reg,t.krok,t.podn");
        const QString byCustomer = Prices + QStringLiteral("ORDER BY t.krok,t.podn,t.byk_lin,t.byk_reg");
        // The name-list and price runs are expected to carry the caption "Menovka", and the
        // technician runs "Menovky".
        QTest::newRow("ReportDSkrt") << Menovky::zostavaDodavatelov(RozsahTlace::Skrateny) << "ReportDSkrt"
                                     << QString(Suppliers) << ""
                                     << "Menovka";
        QTest::newRow("ReportDUpln") << Menovky::zostavaDodavatelov(RozsahTlace::Uplny) << "ReportDUpln"
                                     << QString(Suppliers) << ""
                                     << "Menovka";
        QTest::newRow("ReportOSkrt") << Menovky::zostavaOdberatelov(RozsahTlace::Skrateny) << "ReportOSkrt"
                                     << QString(Customers) << ""
                                     << "Menovka";
        QTest::newRow("ReportOUpln") << Menovky::zostavaOdberatelov(RozsahTlace::Uplny) << "ReportOUpln"
                                     << QString(Customers) << ""
                                     << "Menovka";
        QTest::newRow("ReportBObyk") << CenyBykOdb::zostava(TlacCien::PodlaByka) << "ReportBObyk" << byBull << ""
                                     << "Menovka";
        QTest::newRow("ReportBOodb") << CenyBykOdb::zostava(TlacCien::PodlaOdberatela) << "ReportBOodb" << byCustomer
                                     << ""
                                     << "Menovka";
        QTest::newRow("ReportTechID podľa identifikácie")
            << Technici::zostava(TlacTechnikov::PodlaIdentifikacie) << "ReportTechID"
            << QString(Technicians + QStringLiteral("ORDER BY kokr,technik")) << "Inseminační technici -podľa podnikov"
            << "Menovky";
        QTest::newRow("ReportTechID podľa príslušnosti")
            << Technici::zostava(TlacTechnikov::PodlaPrislusnosti) << "ReportTechID"
            << QString(Technicians + QStringLiteral("ORDER BY pris,kokr,technik"))
            << "Inseminační technici -podľa príslušnosti"
            << "Menovky";
    }
    // A direct run of the report gives the reference PDF, and printReport must produce the same
    // page text from the run alone.
    void theLogicsRunsPrintTheSameLists()
    {
        QFETCH(ReportRun, run);
        QFETCH(QString, report);
        QFETCH(QString, statement);
        QFETCH(QString, nazRep);
        QFETCH(QString, caption);
        // Checks that the logic class chose the right report and caption before comparing any
        // output.
        QCOMPARE(run.report, report);
        QCOMPARE(run.caption, caption);
        test::ScriptedDialogs dialogs;

        // The reference output reuses one file name, overwritten by each row.
        const QString expectedFile = dir.filePath(QStringLiteral("expected.pdf"));
        QSqlQuery query(dm.connection());
        QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
        ReportProject rp;
        // Uses the data set name carried by the run, so a wrong name in the logic class shows up
        // as a differing PDF.
        rp.setDataSet(run.dataSet, &query);
        if (!nazRep.isEmpty())
            rp.setParam(QStringLiteral("NazRep"), nazRep);
        rp.setOutput(ReportProject::Output::Pdf, expectedFile);
        QVERIFY(rp.executeReport(report));

        const QString printedFile = dir.filePath(QStringLiteral("printed.pdf"));
        // printReport prints through the shared project(), so its output is pointed at a PDF file
        // just for this call.
        project().setOutput(ReportProject::Output::Pdf, printedFile);
        const bool printed = printReport(dm, run);
        // Output goes back to preview before the QVERIFY. A failed check returns at once, and the
        // reset must happen first so the shared project is not left writing to the file.
        project().setOutput(ReportProject::Output::Preview);
        QVERIFY(printed);
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));

        const QStringList expected = test::pdfPages(expectedFile);
        // Requires a non-empty reference, so two empty outputs cannot pass the comparison.
        QVERIFY(!expected.isEmpty());
        // Compares the text of every page, in order, between the printed and the reference PDF.
        QCOMPARE(test::pdfPages(printedFile), expected);
    }
};

QTEST_MAIN(TestReferenceReports)
#include "tst_referencereports.moc"
