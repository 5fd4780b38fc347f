/*
 * Tests printReport, which runs a run's SQL statement, registers the rows under the run's data set
 * for one execution of its report, and afterwards removes that data set and the run's parameters.
 * Every case uses ScriptedDialogs, which records messages instead of showing them. For the whole
 * class the project's output is a PDF file in a temporary folder, and it is set back to preview at
 * the end. The one technician inserted at start is what the PDF check looks for; other cases cover
 * a refused statement, rows handed in directly, and a sheet destroyed before its report runs.
 */
#include "db/tdmbovidat.h"
#include "reference/zalozkatechnici.h"
#include "reports/engine/printreport.h"
#include "reports/engine/reportproject.h"
#include "support/pdftext.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"

#include "ui/radiogroup.h"

#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace bovitrak;
using namespace bovitrak::reports;

// The one print path: a statement run into a named data set for one report run.
class TestPrintReport : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    QTemporaryDir dir;

    // The run most cases share: report ReportTechID fed by data set Technici. The literal column
    // npris gives each row a fixed text, and NazRep supplies the heading that the output checks
    // look for.
    ReportRun technicians() const
    {
        ReportRun run;
        run.report = QStringLiteral("ReportTechID");
        run.dataSet = QStringLiteral("Technici");
        run.statement =
            QStringLiteral("SELECT kokr,stok,technik,meno,pris,'vlastný' AS npris FROM ttechnik ORDER BY technik");
        run.params = {{QStringLiteral("NazRep"), QStringLiteral("Inseminační technici -podľa podnikov")}};
        run.caption = QStringLiteral("Technici");
        return run;
    }

private slots:
    void initTestCase()
    {
        test::openFreshDatabase(dm, QStringLiteral("tst_printreport"));
        test::exec(dm, QStringLiteral("INSERT INTO ttechnik (kokr, stok, technik, meno, pris) VALUES "
                                      "('205', '003', '205014', 'Jozef Baláž', '0')"));
        // Every PDF-producing case writes this same file, so the file left by one case could
        // satisfy another's check.
        project().setOutput(ReportProject::Output::Pdf, dir.filePath(QStringLiteral("out.pdf")));
    }
    void cleanupTestCase() { project().setOutput(ReportProject::Output::Preview); }

    void runsTheStatementIntoTheDataSetForOneRunOnly()
    {
        test::ScriptedDialogs dialogs;
        // Removed first so that the PDF read below can only have been written by this run.
        QFile::remove(dir.filePath(QStringLiteral("out.pdf")));
        QVERIFY(printReport(dm, technicians()));
        // An empty log means the run showed no message; on failure the recorded texts are printed.
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
        const QStringList lines =
            test::simplifiedLines(test::pdfPages(dir.filePath(QStringLiteral("out.pdf"))).value(0));
        QVERIFY(lines.contains(QStringLiteral("Inseminační technici -podľa podnikov")));
        // The detail line as extracted from page one and whitespace-simplified: the inserted row's
        // fields followed by the literal npris value.
        QVERIFY(lines.contains(QStringLiteral("205 003 205014 Jozef Baláž 0 vlastný")));
        // The data set exists only while the run lasts, on success as well.
        QVERIFY(!project().hasDataSet(QStringLiteral("Technici")));
    }

    void aRefusedStatementShowsTheServersMessage()
    {
        test::ScriptedDialogs dialogs;
        ReportRun run = technicians();
        // nestlpec is no column of ttechnik, so the server rejects the query; exactly one error
        // dialog is expected, with the run's caption and the server's text naming the column.
        run.statement = QStringLiteral("SELECT nestlpec FROM ttechnik");
        QVERIFY(!printReport(dm, run));
        QCOMPARE(dialogs.entries.size(), 1);
        QCOMPARE(dialogs.last().caption, QStringLiteral("Technici"));
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        QVERIFY2(dialogs.last().text.contains(QStringLiteral("nestlpec")), qPrintable(dialogs.last().text));
        QVERIFY(!project().hasDataSet(QStringLiteral("Technici")));
    }

    // Parameters set for one run are the project's no longer after it, however
    // it ended; those the project had before are back.
    void theRunsParametersAreGoneAfterIt_data()
    {
        QTest::addColumn<QString>("statement"); // empty: the rows read before
        QTest::addColumn<bool>("ran");
        QTest::newRow("the report ran") << technicians().statement << true;
        QTest::newRow("on rows read before") << QString() << true;
        QTest::newRow("the server refused the statement") << "SELECT nestlpec FROM ttechnik" << false;
        // This statement succeeds but returns only two of the columns the layout reads, so it is
        // the engine that refuses the rows.
        QTest::newRow("the engine refused the rows") << "SELECT kokr, meno FROM ttechnik" << false;
    }
    void theRunsParametersAreGoneAfterIt()
    {
        QFETCH(QString, statement);
        QFETCH(bool, ran);
        test::ScriptedDialogs dialogs;
        // Known starting parameters: NazRep is also set by the run and must get its old value
        // back, while Iny is not touched by the run and must survive it.
        project().clearParams();
        project().setParam(QStringLiteral("NazRep"), QStringLiteral("pred behom"));
        project().setParam(QStringLiteral("Iny"), QStringLiteral("zostáva"));
        const Parameters before = project().parameters();
        ReportRun run = technicians();
        // Novy exists only in the run, so the final comparison with before shows it was removed.
        run.params.insert(QStringLiteral("Novy"), QStringLiteral("len pre tento beh"));

        bool printed = false;
        // An empty statement selects the printReport overload that takes a filled DataTable, whose
        // column names match the fields the layout reads.
        if (statement.isEmpty()) {
            DataTable rows({QStringLiteral("kokr"), QStringLiteral("stok"), QStringLiteral("technik"),
                            QStringLiteral("meno"), QStringLiteral("pris"), QStringLiteral("npris")});
            rows.addRow({QStringLiteral("708"), QStringLiteral("001"), QStringLiteral("708010"),
                         QStringLiteral("Marek Hudák"), QStringLiteral("2"), QStringLiteral("iná príslušnosť")});
            printed = printReport(run, rows);
        } else {
            run.statement = statement;
            printed = printReport(dm, run);
        }

        QCOMPARE(printed, ran);
        // A run that prints shows no dialog, and a refused one shows at least one.
        QCOMPARE(dialogs.entries.isEmpty(), ran);
        if (ran) {
            QStringList texts;
            // Finding the run's heading rather than the project's earlier "pred behom" shows the
            // run's parameters were in force while it rendered.
            for (const auto &page : project().lastReport().pages)
                for (const auto &item : page.items)
                    texts << item.text;
            QVERIFY2(texts.contains(QStringLiteral("Inseminační technici -podľa podnikov")),
                     qPrintable(texts.join(QLatin1Char('|'))));
        }
        // Equal to the snapshot: run-only parameters removed, overwritten ones restored, however
        // the run ended.
        QCOMPARE(project().parameters(), before);
        QVERIFY(!project().hasDataSet(QStringLiteral("Technici")));
        // Cleared so later cases do not start with these parameters.
        project().clearParams();
    }

    // The technicians' sheet once kept its data set registered after it was gone.
    void aReportAfterTheSheetIsGoneFindsNoDataSet()
    {
        test::ScriptedDialogs dialogs;
        auto sheet = std::make_unique<reference::ZalozkaTechnici>(dm);
        // Choosing the first option of the sheet's radio group prints its technicians' report,
        // which with this class's PDF output shows no dialog.
        sheet->RadioGroupRTechnik->button(0)->click();
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
        // Destroying the sheet must also unregister the data set it set up.
        sheet.reset();

        QVERIFY(!project().hasDataSet(QStringLiteral("Technici")));
        // Without its data set the report cannot run; exactly one error message is expected.
        QVERIFY(!project().executeReport(QStringLiteral("ReportTechID")));
        QCOMPARE(dialogs.entries.size(), 1);
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
    }
};

QTEST_MAIN(TestPrintReport)
#include "tst_printreport.moc"
