/*
 * Exercises ReportProject end to end against a test database: it loads an XML report project,
 * binds SQL data sets and parameters, runs a named report into a PDF or a print preview, and
 * reports failures through dialogs. initTestCase fills the ttechnik table and writes one shared
 * project file into a temporary directory. Each test then builds its own ReportProject and its own
 * ScriptedDialogs recorder, which captures dialogs instead of showing them. Results are checked
 * through the recorded dialogs, the reportExecuted signal and the text read back from the written
 * PDFs.
 */
#include "db/scratchquery.h"
#include "db/tdmbovidat.h"
#include "reports/engine/reportproject.h"
#include "support/pdftext.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"

#include <QApplication>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace bovitrak;
using namespace bovitrak::reports;

namespace {

// Accented text stored as a technician name and passed in a parameter, so tests can check that
// non-ASCII text reaches the PDF unchanged from both the database and the parameters.
const QString Slovak = QStringLiteral("ľščťžýáíéúäňô");

// Builds a one-report project whose title joins the given text with the {param:NazRep}
// placeholder. Two files made from it differ only in that title, which
// projectIsReadOnceUntilClosed relies on.
QByteArray technicianProject(const QString &title)
{
    // A raw string keeps the XML quotes unescaped. %1 is filled by arg() before encoding to UTF-8,
    // matching the XML declaration.
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<reports version="1">
  <report name="Zoznam" dataset="Technici" title="%1 {param:NazRep}">
    <columns>
      <column field="technik" title="technik" width="20"/>
      <column field="meno" title="meno" width="60"/>
      <column field="datum" title="od" width="20" format="dd.mm.yyyy"/>
    </columns>
    <summary>Počet technikov: {count}</summary>
    <pageFooter><line><cell align="right">strana {page} / {pages}</cell></line></pageFooter>
  </report>
</reports>
)")
        .arg(title)
        .toUtf8();
}

// pris holds 0, 1 and 2 for the three rows. Adding it in days to 2024-03-05 gives datum values
// that print as 05.03.2024, 06.03.2024 and 07.03.2024 under the column's dd.mm.yyyy format.
const char *const TechnicianStatement = "SELECT technik, meno, DATE('2024-03-05') + INTERVAL pris DAY AS datum "
                                        "FROM ttechnik ORDER BY technik";

// Succeeds only if the file opens and every byte is written, so a short write counts as failure.
// WriteOnly truncates an existing file, which lets a test rewrite a project in place.
bool writeFile(const QString &file, const QByteArray &content)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

} // namespace

// Shares one database connection and one temporary directory across all test slots. Each slot
// builds its own ReportProject.
class TestReportProject : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    // Holds the project files and output PDFs and is removed when the test object is destroyed.
    QTemporaryDir dir;
    QString projectFile;

    // Maps an output name to a .pdf path inside the temporary directory.
    QString pdf(const QString &name) const { return dir.filePath(name + QStringLiteral(".pdf")); }

    // Returns the query positioned before its first row. On failure it only logs the error, so the
    // test fails later on missing content.
    QSqlQuery technicians()
    {
        QSqlQuery q(dm.connection());
        if (!q.exec(QLatin1String(TechnicianStatement)))
            qWarning("%s", qPrintable(q.lastError().text()));
        return q;
    }

private slots:
    // Runs once before any test slot. It inserts three technicians, the last one named with the
    // accented constant.
    void initTestCase()
    {
        test::openFreshDatabase(dm, QStringLiteral("tst_reportproject"));
        db::execStatement(dm.connection(), QStringLiteral("INSERT INTO ttechnik (kokr,stok,technik,meno,pris) VALUES "
                                                          "('205','003','205014','Jozef Baláž','0'),"
                                                          "('205','003','205020','Ľubica Šťastná','1'),"
                                                          "('708','001','708010','%1','2')")
                                               .arg(Slovak));
        // The shared project is written once here and is only read by the tests.
        projectFile = dir.filePath(QStringLiteral("projekt.xml"));
        QVERIFY(writeFile(projectFile, technicianProject(QStringLiteral("Technici"))));
    }
    // Drops the database created by openFreshDatabase under the same name.
    void cleanupTestCase() { test::dropDatabase(dm, QStringLiteral("tst_reportproject")); }

    // The callers' order: parameters, open, execute, close.
    void executePrintsTheQueryWithItsParameters()
    {
        // An empty entries list at the end means the run raised no message or file dialog.
        test::ScriptedDialogs dialogs;
        ReportProject rp(projectFile);
        QSqlQuery q = technicians();
        // Moving the caller's query to row 1 first shows that the report still reads all three
        // rows and leaves the position as it found it.
        QVERIFY(q.seek(1));
        rp.setDataSet(QStringLiteral("Technici"), &q);
        // This value replaces {param:NazRep}, so the title line becomes "Technici -podľa mena "
        // followed by the constant.
        rp.setParam(QStringLiteral("NazRep"), QStringLiteral("-podľa mena ") + Slovak);
        QVERIFY(rp.open());
        rp.setOutput(ReportProject::Output::Pdf, pdf(QStringLiteral("technici")));
        // The spy must exist before executeReport. The signal carries the report name and its page
        // count.
        QSignalSpy executed(&rp, &ReportProject::reportExecuted);
        QVERIFY(rp.executeReport(QStringLiteral("Zoznam")));
        rp.close();
        QVERIFY(!rp.isOpen());

        QCOMPARE(dialogs.entries.size(), 0);
        QCOMPARE(q.at(), 1); // the caller's query stays where it stood
        const QStringList pages = test::pdfPages(pdf(QStringLiteral("technici")));
        QCOMPARE(executed.size(), 1);
        QCOMPARE(executed.first().at(0).toString(), QStringLiteral("Zoznam"));
        QCOMPARE(executed.first().at(1).toInt(), pages.size());
        // The expected lines assume each row's cells come out joined by single spaces.
        const QStringList lines = test::simplifiedLines(pages.join(QLatin1Char('\n')));
        QVERIFY(lines.contains(QStringLiteral("Technici -podľa mena ") + Slovak));
        QVERIFY(lines.contains(QStringLiteral("205014 Jozef Baláž 05.03.2024")));
        QVERIFY(lines.contains(QStringLiteral("205020 Ľubica Šťastná 06.03.2024")));
        QVERIFY(lines.contains(QStringLiteral("708010 %1 07.03.2024").arg(Slovak)));
        // {count} becomes the number of data rows, here 3.
        QVERIFY(lines.contains(QStringLiteral("Počet technikov: 3")));
        QVERIFY(lines.contains(QStringLiteral("strana 1 / 1")));
    }

    // Calling executeReport on an unopened project opens it and leaves it open.
    void executeAloneOpensTheProject()
    {
        test::ScriptedDialogs dialogs;
        ReportProject rp(projectFile);
        QSqlQuery q = technicians();
        rp.setDataSet(QStringLiteral("Technici"), &q);
        rp.setOutput(ReportProject::Output::Pdf, pdf(QStringLiteral("alone")));
        QVERIFY(!rp.isOpen());
        QVERIFY(rp.executeReport(QStringLiteral("Zoznam")));
        QVERIFY(rp.isOpen());
        QVERIFY(QFile::exists(pdf(QStringLiteral("alone"))));
        QCOMPARE(dialogs.entries.size(), 0);
    }

    // An unknown report name fails quietly: no dialog, no signal and no output file.
    void unknownReportDoesNothing()
    {
        test::ScriptedDialogs dialogs;
        ReportProject rp(projectFile);
        QSqlQuery q = technicians();
        rp.setDataSet(QStringLiteral("Technici"), &q);
        rp.setOutput(ReportProject::Output::Pdf, pdf(QStringLiteral("unknown")));
        QSignalSpy executed(&rp, &ReportProject::reportExecuted);
        QVERIFY(rp.open());
        QVERIFY(!rp.executeReport(QStringLiteral("ReportNeexistuje")));
        QVERIFY(!rp.executeReport(QStringLiteral("zoznam"))); // names are exact
        QCOMPARE(dialogs.entries.size(), 0);
        QCOMPARE(executed.size(), 0);
        QVERIFY(!QFile::exists(pdf(QStringLiteral("unknown"))));
    }

    // A missing project file fails with one error dialog. The dialog shows the path with native
    // separators, and nothing is executed or written.
    void missingProjectFileStopsWithAnError()
    {
        test::ScriptedDialogs dialogs;
        const QString missing = dir.filePath(QStringLiteral("nie-je.xml"));
        ReportProject rp(missing);
        QSqlQuery q = technicians();
        rp.setDataSet(QStringLiteral("Technici"), &q);
        rp.setOutput(ReportProject::Output::Pdf, pdf(QStringLiteral("missing")));
        QSignalSpy executed(&rp, &ReportProject::reportExecuted);
        QVERIFY(!rp.executeReport(QStringLiteral("Zoznam")));

        QCOMPARE(dialogs.entries.size(), 1);
        QCOMPARE(dialogs.last().kind, QStringLiteral("message"));
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        QCOMPARE(dialogs.last().text,
                 QStringLiteral("Nenašiel sa súbor zostáv %1 !").arg(QDir::toNativeSeparators(missing)));
        QCOMPARE(dialogs.last().caption, QStringLiteral("Tlač zostavy"));
        QVERIFY(!rp.isOpen());
        QCOMPARE(executed.size(), 0);
        QVERIFY(!QFile::exists(pdf(QStringLiteral("missing"))));

        // An explicit open says so as well.
        QVERIFY(!rp.open());
        // A second failed open shows its own dialog rather than staying silent.
        QCOMPARE(dialogs.entries.size(), 2);
    }

    // A parse error message names the file, the line and the unknown element.
    void brokenProjectFileNamesTheLine()
    {
        test::ScriptedDialogs dialogs;
        const QString broken = dir.filePath(QStringLiteral("chybny.xml"));
        // The misspelled <colums> element sits on the third line, which the expected message
        // reports.
        QVERIFY(writeFile(broken, "<reports>\n<report name=\"A\" dataset=\"D\">\n<colums/>\n</report>\n</reports>\n"));
        ReportProject rp(broken);
        QVERIFY(!rp.open());
        QCOMPARE(dialogs.entries.size(), 1);
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        QCOMPARE(dialogs.last().text, QStringLiteral("Chybný súbor zostáv %1, riadok 3: neznámy prvok <colums> !")
                                          .arg(QDir::toNativeSeparators(broken)));
    }

    // Row one never binds the data set. Row two binds it with only technik selected, and the
    // message lists the missing fields in the layout's column order.
    void dataThatDoesNotFitTheLayoutIsRefused_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("message");
        QTest::newRow("data set not shown")
            << false << TechnicianStatement << "Zostava Zoznam nemá pripojené údaje Technici !";
        QTest::newRow("field missing") << true << "SELECT technik FROM ttechnik"
                                       << "V údajoch Technici zostavy Zoznam chýbajú polia meno, datum !";
    }
    void dataThatDoesNotFitTheLayoutIsRefused()
    {
        QFETCH(bool, registered);
        QFETCH(QString, statement);
        QFETCH(QString, message);
        test::ScriptedDialogs dialogs;
        ReportProject rp(projectFile);
        QSqlQuery q(dm.connection());
        QVERIFY(q.exec(statement));
        if (registered)
            rp.setDataSet(QStringLiteral("technici"), &q); // data set names ignore case
        rp.setOutput(ReportProject::Output::Pdf, pdf(QStringLiteral("refused")));
        // The mismatch is caught before any output, so no PDF is created.
        QVERIFY(!rp.executeReport(QStringLiteral("Zoznam")));
        QCOMPARE(dialogs.entries.size(), 1);
        QCOMPARE(dialogs.last().text, message);
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        QVERIFY(!QFile::exists(pdf(QStringLiteral("refused"))));
    }

    // open reads the project file once. Opening again after the file changes keeps the first
    // contents, and only close makes the next run read the file anew.
    void projectIsReadOnceUntilClosed()
    {
        test::ScriptedDialogs dialogs;
        const QString file = dir.filePath(QStringLiteral("menny.xml"));
        QVERIFY(writeFile(file, technicianProject(QStringLiteral("Prvý"))));
        ReportProject rp(file);
        QSqlQuery q = technicians();
        rp.setDataSet(QStringLiteral("Technici"), &q);
        QVERIFY(rp.open());
        // The rewrite replaces "Prvý" with "Druhý" while the project is still open.
        QVERIFY(writeFile(file, technicianProject(QStringLiteral("Druhý"))));
        QVERIFY(rp.open());
        rp.setOutput(ReportProject::Output::Pdf, pdf(QStringLiteral("first")));
        QVERIFY(rp.executeReport(QStringLiteral("Zoznam")));
        // After close, executeReport reopens the project and picks up the rewritten title.
        rp.close();
        rp.setOutput(ReportProject::Output::Pdf, pdf(QStringLiteral("second")));
        QVERIFY(rp.executeReport(QStringLiteral("Zoznam")));
        QVERIFY(test::pdfPages(pdf(QStringLiteral("first"))).join(QString()).contains(QStringLiteral("Prvý")));
        QVERIFY(test::pdfPages(pdf(QStringLiteral("second"))).join(QString()).contains(QStringLiteral("Druhý")));
    }

    // Queries, models and scratch queries give the engine the same rows.
    void everyKindOfDataSetReadsTheSameRows()
    {
        // podiel comes out as 0, 0.25 and 0.5 for pris 0, 1 and 2. datum is NULL for the pris '1'
        // row (205020) and the leap day 2024-02-29 otherwise, so decimals, NULLs and dates are all
        // compared.
        const QString statement =
            QStringLiteral("SELECT technik, meno, CAST(pris AS DECIMAL(4,2)) / 4 AS podiel, "
                           "IF(pris = '1', NULL, DATE('2024-02-29')) AS datum FROM ttechnik ORDER BY technik");
        QSqlQuery query(dm.connection());
        QVERIFY(query.exec(statement));
        QSqlQueryModel model;
        model.setQuery(statement, dm.connection());
        // The scratch query is built from the database module, filled with the statement and
        // opened before conversion.
        db::ScratchQuery scratch = dm.newQuery();
        scratch.add(statement);
        scratch.open();

        const DataTable fromQuery = DataTable::fromQuery(query);
        const DataTable fromModel = DataTable::fromModel(model);
        const DataTable fromScratch = DataTable::fromScratch(scratch);
        QCOMPARE(fromQuery.rowCount(), 3);
        // The model and scratch tables must match the query table in field list and in every row.
        for (const DataTable *t : {&fromModel, &fromScratch}) {
            QCOMPARE(t->fields(), fromQuery.fields());
            QCOMPARE(t->rowCount(), fromQuery.rowCount());
            for (int r = 0; r < t->rowCount(); ++r)
                QCOMPARE(t->row(r), fromQuery.row(r));
        }
        // "MENO" finds the field meno, so value lookups ignore case.
        QCOMPARE(fromQuery.value(1, QStringLiteral("MENO")).toString(), QStringLiteral("Ľubica Šťastná"));
        // Row 1 is 205020, whose pris is '1', so its datum is NULL.
        QVERIFY(fromQuery.value(1, QStringLiteral("datum")).isNull());
        QCOMPARE(fromQuery.value(0, QStringLiteral("datum")).toDate(), QDate(2024, 2, 29));
    }

    void previewIsModalTitledAndSavesPdf()
    {
        test::ScriptedDialogs dialogs;
        const QString saved = dir.filePath(QStringLiteral("z-nahladu"));
        // The queued name answers the save dialog. It has no extension, and the check below
        // expects ".pdf" to be added.
        dialogs.fileNames.enqueue(saved);
        ReportProject rp(projectFile);
        QSqlQuery q = technicians();
        rp.setDataSet(QStringLiteral("Technici"), &q);
        rp.setParam(QStringLiteral("NazRep"), QStringLiteral("v náhľade"));
        rp.setOutput(ReportProject::Output::Preview);

        QString title;
        bool modal = false;
        int shownPages = -1;
        bool saveOffered = false;
        // The zero-delay timer fires in the first event loop that runs, expected to be the
        // preview's own while executeReport blocks. The locals captured by reference therefore
        // still exist when it fires.
        QTimer::singleShot(0, this, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *preview = qobject_cast<QPrintPreviewDialog *>(w);
                if (!preview || !preview->isVisible())
                    continue;
                title = preview->windowTitle();
                modal = preview->isModal();
                if (auto *widget = preview->findChild<QPrintPreviewWidget *>())
                    shownPages = widget->pageCount();
                // The save action is found by its object name. Triggering it consumes the queued
                // file name.
                if (auto *save = preview->findChild<QAction *>(QStringLiteral("ActionUlozPdf"))) {
                    saveOffered = true;
                    save->trigger();
                }
                // Rejecting closes the preview so executeReport can return.
                preview->reject();
            }
        });
        QVERIFY(rp.executeReport(QStringLiteral("Zoznam")));
        QCOMPARE(title, QStringLiteral("Náhľad tlače"));
        QVERIFY(modal);
        // The preview shows as many pages as the last executed report holds.
        QCOMPARE(shownPages, int(rp.lastReport().pages.size()));
        QVERIFY(saveOffered);
        // The only dialog recorded is the save prompt raised from the preview.
        QCOMPARE(dialogs.entries.size(), 1);
        QCOMPARE(dialogs.last().kind, QStringLiteral("save"));
        const QStringList pages = test::pdfPages(saved + QStringLiteral(".pdf"));
        QCOMPARE(pages.size(), shownPages);
        QVERIFY(pages.join(QString()).contains(QStringLiteral("Technici v náhľade")));
    }
};

QTEST_MAIN(TestReportProject)
#include "tst_reportproject.moc"
