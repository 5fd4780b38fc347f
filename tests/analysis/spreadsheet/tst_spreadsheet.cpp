/*
 * Tests the full export to workbook files against a fresh database. Two cows with inseminations
 * and a company with a Slovak name are inserted once and read into a shared query model. Each test
 * then exports from that model and reads the file back through WorkbookDump. TemporaryHome,
 * FakeOpener and ScriptedDialogs are created in each test so that the output folder, the opened
 * paths and the shown messages can be checked. The tests also cover error messages with their
 * prefix and caption, a missing program reported after the file is saved, output file names, and
 * how DesktopOpener queries xdg-mime and xdg-open.
 */
#include "workbooktesting.h"

#include "analysis/spreadsheet/cellrefs.h"
#include "analysis/spreadsheet/spreadsheet.h"
#include "db/paths.h"
#include "db/scratchquery.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QtTest>

using namespace bovitrak;

namespace {

// The two numbers differ only in the last digit, so ORDER BY cis_plem puts Cow1 in the first
// record row.
const QString Cow1 = QStringLiteral("SK000012345671");
const QString Cow2 = QStringLiteral("SK000012345672");

// Two inseminations of a company with a Slovak name, with prices whose tenths
// fall exactly halfway.
void addRecords(db::TDMBovidat &dm)
{
    test::addCow(dm, Cow1);
    test::addCow(dm, Cow2, QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("001"), QStringLiteral("3"));
    test::addInsemination(dm, Cow1, QDate(2009, 3, 2));
    test::addInsemination(dm, Cow2, QDate(2009, 3, 17), 2);
    auto &q = dm.ADOQueryMy();
    q.clear();
    // The prices sit exactly halfway between tenths. Half-even rounding takes 12.25, 0.35, 12.35
    // and 99999.95 to 12.2, 0.4, 12.4 and 100000, as fieldNamesFirstWithRoundedPrices checks.
    q.add(QStringLiteral("UPDATE tplem_in SET cena_ukon = 12.25, cena_davka = 0.35 WHERE cis_plem = ") +
          sql::text(Cow1));
    q.exec();
    q.clear();
    q.add(QStringLiteral("UPDATE tplem_in SET cena_ukon = 12.35, cena_davka = 99999.95 WHERE cis_plem = ") +
          sql::text(Cow2));
    q.exec();
    q.clear();
    // The company row matches the LEFT JOIN in selectRecords on krok and podn. Its name carries
    // Slovak letters so the test can check that they survive into the workbook.
    q.add(QStringLiteral("INSERT INTO todb_pod (krok, podn, podn_nazov) VALUES ('101', '001', ") +
          sql::text(QStringLiteral("PD Ťahanovce - Šťastná Ľubica")) + QStringLiteral(")"));
    q.exec();
}

void selectRecords(QSqlQueryModel &model, db::TDMBovidat &dm)
{
    // The nine columns come in a fixed order that the tests address by letter. The server computes
    // dvojnasobok, for example 12.25 * 2 = 24.5.
    model.setQuery(
        QSqlQuery(QStringLiteral("SELECT i.krok, i.podn, i.cis_plem, i.dat_insem, i.por_insem, i.cena_ukon,"
                                 " i.cena_davka, ROUND(i.cena_ukon * 2, 1) AS dvojnasobok, p.podn_nazov"
                                 " FROM tplem_in AS i LEFT JOIN todb_pod AS p ON (p.krok = i.krok AND p.podn = i.podn)"
                                 " ORDER BY i.cis_plem"),
                  dm.connection()));
}

} // namespace

class TestSpreadsheet : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    // Filled once in initTestCase and only read by every later test.
    QSqlQueryModel records;

private slots:
    void initTestCase()
    {
        test::openFreshDatabase(dm, QStringLiteral("tst_spreadsheet"));
        addRecords(dm);
        selectRecords(records, dm);
        QVERIFY2(!records.lastError().isValid(), qPrintable(records.lastError().text()));
        // Each test counts on exactly these two records.
        QCOMPARE(records.rowCount(), 2);
    }
    void cleanupTestCase() { test::dropDatabase(dm, QStringLiteral("tst_spreadsheet")); }

    void newWorkbookHoldsSelectionLabelsAndRecords()
    {
        test::TemporaryHome home;
        test::FakeOpener opener;
        test::ScriptedDialogs dialogs;
        analysis::ExportSpec vystup;
        vystup.title = QStringLiteral("Výsledky podľa býkov");

        // The empty column list exports every column. The four selection values fill row 1, which
        // pushes the labels to row 2 and the records to rows 3 and 4.
        const QString path = analysis::exportRecords(
            vystup, records, {},
            {QStringLiteral("Od :"), QDate(2009, 3, 1), QStringLiteral("Do :"), QDate(2009, 3, 31)});

        // Success shows no message and hands the file to the opener once.
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(opener.opened, QStringList{path});
        // The file is in the output folder, and its name starts with the title with spaces turned
        // into underscores.
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(Paths::output()).absoluteFilePath());
        QVERIFY(QFileInfo(path).fileName().startsWith(QStringLiteral("Výsledky_podľa_býkov_")));

        const test::WorkbookDump book = test::WorkbookDump::read(path);
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        const QString sheet = vystup.title;
        QCOMPARE(book.sheets(), QStringList{sheet});
        // Row 1: the selection, dates as dates.
        QCOMPARE(book.value(sheet, QStringLiteral("A1")).toString(), QStringLiteral("Od :"));
        // A date is stored as a date and read back in ISO form.
        QCOMPARE(book.kind(sheet, QStringLiteral("B1")), QStringLiteral("date"));
        QCOMPARE(book.value(sheet, QStringLiteral("B1")).toString(), QStringLiteral("2009-03-01"));
        QCOMPARE(book.value(sheet, QStringLiteral("C1")).toString(), QStringLiteral("Do :"));
        QCOMPARE(book.value(sheet, QStringLiteral("D1")).toString(), QStringLiteral("2009-03-31"));
        // Row 2: the field labels, bold and red, and nothing beyond them.
        const QStringList labels = {
            QStringLiteral("krok"),       QStringLiteral("podn"),        QStringLiteral("cis_plem"),
            QStringLiteral("dat_insem"),  QStringLiteral("por_insem"),   QStringLiteral("cena_ukon"),
            QStringLiteral("cena_davka"), QStringLiteral("dvojnasobok"), QStringLiteral("podn_nazov")};
        for (int c = 0; c < labels.size(); ++c) {
            const QString ref = analysis::cellrefs::cellName(2, c + 1);
            QCOMPARE(book.value(sheet, ref).toString(), labels.at(c));
            QVERIFY2(book.isBoldRed(sheet, ref), qPrintable(ref));
        }
        // There are nine labels, A to I, so J2 must be empty.
        QCOMPARE(book.kind(sheet, QStringLiteral("J2")), QStringLiteral("missing"));
        // Rows 3 and 4: the records, each value in its kind.
        QCOMPARE(book.kind(sheet, QStringLiteral("A3")), QStringLiteral("text"));
        QCOMPARE(book.value(sheet, QStringLiteral("B3")).toString(), QStringLiteral("001"));
        QCOMPARE(book.value(sheet, QStringLiteral("C3")).toString(), Cow1);
        QCOMPARE(book.kind(sheet, QStringLiteral("D3")), QStringLiteral("date"));
        QCOMPARE(book.value(sheet, QStringLiteral("D4")).toString(), QStringLiteral("2009-03-17"));
        QCOMPARE(book.kind(sheet, QStringLiteral("E4")), QStringLiteral("number"));
        QCOMPARE(book.value(sheet, QStringLiteral("E4")).toDouble(), 2.0);
        QCOMPARE(book.value(sheet, QStringLiteral("F3")).toDouble(), 12.25);
        QCOMPARE(book.kind(sheet, QStringLiteral("H3")), QStringLiteral("number")); // a DECIMAL of the server
        QCOMPARE(book.value(sheet, QStringLiteral("H3")).toDouble(), 24.5);
        QCOMPARE(book.value(sheet, QStringLiteral("I4")).toString(), QStringLiteral("PD Ťahanovce - Šťastná Ľubica"));
        QVERIFY(!book.cell(sheet, QStringLiteral("A3")).value(QStringLiteral("bold")).toBool());
        // Nothing is written past the second record.
        QCOMPARE(book.kind(sheet, QStringLiteral("A5")), QStringLiteral("missing"));
    }

    // The overview of inseminations: field names in row 1, records from row 2,
    // prices rounded to the even tenth, "A1:W1" bold and red.
    void fieldNamesFirstWithRoundedPrices()
    {
        test::TemporaryHome home;
        test::FakeOpener opener;
        test::ScriptedDialogs dialogs;
        analysis::ExportSpec vystup;
        vystup.title = QStringLiteral("Inseminacie");
        vystup.caption = QStringLiteral("Transformácia inseminácií - Excel");
        vystup.errorPrefix = QStringLiteral("Chybný prevod: ");

        // exportWorkbook hands the callback a SheetCells to fill. With no selection given, the
        // labels are in row 1.
        const QString path = analysis::exportWorkbook(vystup, [&](analysis::SheetCells &cells) {
            QList<analysis::ExportColumn> columns = analysis::allColumns(records);
            // Indexes 5 and 6 are cena_ukon and cena_davka in the select order.
            columns[5].kind = columns[6].kind = analysis::ValueKind::TenthHalfEven;
            cells.writeRecords(records, columns);
            // W1 lies past the nine labels, so the emphasis must reach empty cells too.
            cells.boldRed(QStringLiteral("A1:W1"));
        });

        QVERIFY(dialogs.entries.isEmpty());
        const test::WorkbookDump book = test::WorkbookDump::read(path);
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        const QString sheet = QStringLiteral("Inseminacie");
        QCOMPARE(book.value(sheet, QStringLiteral("A1")).toString(), QStringLiteral("krok"));
        QVERIFY(book.isBoldRed(sheet, QStringLiteral("A1")));
        QVERIFY(book.isBoldRed(sheet, QStringLiteral("W1")));
        QCOMPARE(book.value(sheet, QStringLiteral("C2")).toString(), Cow1);
        QCOMPARE(book.value(sheet, QStringLiteral("F2")).toDouble(), 12.2);
        QCOMPARE(book.value(sheet, QStringLiteral("G2")).toDouble(), 0.4);
        QCOMPARE(book.value(sheet, QStringLiteral("F3")).toDouble(), 12.4);
        // 99999.95 carries to 100000 and stays a number.
        QCOMPARE(book.value(sheet, QStringLiteral("G3")).toDouble(), 100000.0);
        QCOMPARE(book.kind(sheet, QStringLiteral("F3")), QStringLiteral("number"));
        QVERIFY(!book.isBoldRed(sheet, QStringLiteral("A2")));
    }

    void failureShowsPrefixedErrorWithCaption_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("detail");
        QTest::newRow("missing template") << QStringLiteral("template") << QStringLiteral("Pri prevode došlo k chybe: ")
                                          << QStringLiteral("neexistuje.xlsx neexistuje");
        QTest::newRow("database error") << QStringLiteral("database") << QStringLiteral("Chybný prevod: ")
                                        << QStringLiteral("tabulka_nie_je");
        QTest::newRow("wrong cell area") << QStringLiteral("area") << QStringLiteral("Pri prevode došlo k chybe: ")
                                         << QStringLiteral("nesprávna oblasť buniek \"A0\"");
    }
    void failureShowsPrefixedErrorWithCaption()
    {
        QFETCH(QString, failure);
        QFETCH(QString, prefix);
        QFETCH(QString, detail);
        test::TemporaryHome home;
        test::FakeOpener opener;
        test::ScriptedDialogs dialogs;
        analysis::ExportSpec vystup;
        vystup.title = QStringLiteral("Reprodukčná analýza");
        vystup.errorPrefix = prefix;
        // Only the template case sets a template. Its file name points to no file, which the
        // expected detail reports.
        if (failure == QLatin1String("template"))
            vystup.workbookTemplate = analysis::WorkbookTemplate{QStringLiteral("neexistuje.xlsx"),
                                                                 QStringLiteral("data"),
                                                                 QStringLiteral("A:V"),
                                                                 QStringLiteral("ponuka"),
                                                                 {}};

        const QString path = analysis::exportWorkbook(vystup, [&](analysis::SheetCells &cells) {
            cells.writeRecords(records);
            if (failure == QLatin1String("database")) {
                // Opening a table that does not exist raises a database error inside the callback.
                auto &q = dm.ADOQueryMy();
                q.clear();
                q.add(QStringLiteral("SELECT * FROM tabulka_nie_je"));
                q.open();
            } else if (failure == QLatin1String("area")) {
                // A0 is no valid area, so boldRed throws, as refusesWhatIsNoArea also checks.
                cells.boldRed(QStringLiteral("A0"));
            }
        });

        // A failure returns an empty path, shows one error message, opens nothing and leaves no
        // workbook in the output folder.
        QVERIFY(path.isEmpty());
        QCOMPARE(dialogs.entries.size(), 1);
        QCOMPARE(dialogs.last().kind, QStringLiteral("message"));
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        // No caption is set here, and the expected caption has two spaces between its words.
        QCOMPARE(dialogs.last().caption, QStringLiteral("Transformácia  - Excel"));
        QVERIFY2(dialogs.last().text.startsWith(prefix), qPrintable(dialogs.last().text));
        QVERIFY2(dialogs.last().text.contains(detail), qPrintable(dialogs.last().text));
        QVERIFY(opener.opened.isEmpty());
        QCOMPARE(home.workbooksIn(Paths::output()), QStringList());
    }

    // The workbook is written before the desktop is asked for a program, so a
    // desktop without one loses no work: the message names the saved file.
    void missingProgramIsReportedWithTheSavedFile_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::newRow("no program for workbooks") << QStringLiteral("none registered");
        QTest::newRow("program does not start") << QStringLiteral("does not start");
        QTest::newRow("desktop without xdg-open") << QStringLiteral("desktop");
    }
    void missingProgramIsReportedWithTheSavedFile()
    {
        QFETCH(QString, opener);
        test::TemporaryHome home;
        test::FakeOpener fake;
        // The first two rows differ only in installed; in none of the rows does the program start.
        fake.installed = opener != QLatin1String("none registered");
        fake.starts = false;
        analysis::DesktopOpener desktop;
        QTemporaryDir emptyBin;
        const QByteArray savedPath = qgetenv("PATH");
        // The desktop row uses the real DesktopOpener with a PATH that holds only an empty folder,
        // so no xdg tool can be found.
        if (opener == QLatin1String("desktop")) {
            analysis::WorkbookOpener::setInstance(&desktop);
            qputenv("PATH", emptyBin.path().toUtf8());
        }
        test::ScriptedDialogs dialogs;
        analysis::ExportSpec vystup;
        vystup.title = QStringLiteral("Inseminacie");
        vystup.caption = QStringLiteral("Transformácia inseminácií - Excel");

        const QString path =
            analysis::exportWorkbook(vystup, [&](analysis::SheetCells &cells) { cells.writeRecords(records); });

        // PATH is restored before any QCOMPARE, because a failed comparison returns from the test
        // and would leave PATH changed.
        qputenv("PATH", savedPath);
        QCOMPARE(home.workbooksIn(Paths::output()).size(), 1);
        QCOMPARE(QFileInfo(path).fileName(), home.workbooksIn(Paths::output()).constFirst());
        QCOMPARE(dialogs.entries.size(), 1);
        // The message ends with the saved path in native separators, so the user can still find
        // the file.
        QCOMPARE(dialogs.last().text,
                 QStringLiteral("MS Excel nie je nainštalovaný !\n") + QDir::toNativeSeparators(path));
        QCOMPARE(dialogs.last().caption, QStringLiteral("Transformácia inseminácií - Excel"));
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        // The saved workbook is complete.
        const test::WorkbookDump book = test::WorkbookDump::read(path);
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        QCOMPARE(book.value(vystup.title, QStringLiteral("C1")).toString(), QStringLiteral("cis_plem"));
        QCOMPARE(book.value(vystup.title, QStringLiteral("C2")).toString(), Cow1);
    }

    void fileNameIsTitleAndTime_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("Slovak words") << QStringLiteral("Základný súbor - Výber")
                                      << QStringLiteral("Základný_súbor_-_Výber_2026-12-13_081530.xlsx");
        // Characters not allowed in paths become underscores. Runs of them merge into one, and a
        // trailing one is dropped: a/b:c*?"d" gives a_b_c_d.
        QTest::newRow("path characters") << QStringLiteral("a/b:c*?\"d\"")
                                         << QStringLiteral("a_b_c_d_2026-12-13_081530.xlsx");
        // The leading dot and the trailing space are dropped, so the file is not hidden.
        QTest::newRow("hidden-file dot") << QStringLiteral(".Vysetrovka ")
                                         << QStringLiteral("Vysetrovka_2026-12-13_081530.xlsx");
        // When nothing is left of the title, the name falls back to zosit.
        QTest::newRow("nothing left") << QStringLiteral("/ ") << QStringLiteral("zosit_2026-12-13_081530.xlsx");
    }
    void fileNameIsTitleAndTime()
    {
        QFETCH(QString, title);
        QFETCH(QString, fileName);
        test::TemporaryHome home;
        const QDateTime when(QDate(2026, 12, 13), QTime(8, 15, 30));

        // The time is appended as date and hhmmss, so 08:15:30 gives 2026-12-13_081530.
        QCOMPARE(analysis::outputPath(title, when), QDir(Paths::output()).filePath(fileName));
    }

    void fileNameOfASecondExportInTheSameSecond()
    {
        test::TemporaryHome home;
        const QDateTime when(QDate(2026, 12, 13), QTime(8, 15, 30));
        QDir().mkpath(Paths::output());
        // An empty file under the first name makes that name taken for the next call.
        QFile first(analysis::outputPath(QStringLiteral("Kravy"), when));
        QVERIFY(first.open(QIODevice::WriteOnly));
        first.close();

        // A taken name gets -2 before the extension.
        QCOMPARE(QFileInfo(analysis::outputPath(QStringLiteral("Kravy"), when)).fileName(),
                 QStringLiteral("Kravy_2026-12-13_081530-2.xlsx"));
    }

    // The desktop opener asks xdg-mime for the program of workbooks; fake
    // xdg-mime and xdg-open scripts on PATH stand in for the desktop.
    void desktopOpenerAsksTheDesktop_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("withXdgOpen");
        QTest::addColumn<bool>("available");
        QTest::newRow("calc registered") << QStringLiteral("libreoffice-calc.desktop") << true << true;
        QTest::newRow("nothing registered") << QString() << true << false;
        QTest::newRow("no xdg-open") << QStringLiteral("libreoffice-calc.desktop") << false << false;
    }
    void desktopOpenerAsksTheDesktop()
    {
        QFETCH(QString, program);
        QFETCH(bool, withXdgOpen);
        QFETCH(bool, available);
        QTemporaryDir bin;
        auto script = [&](const QString &name, const QString &body) {
            QFile f(QDir(bin.path()).filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(("#!/bin/sh\n" + body + "\n").toUtf8());
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        };
        // The fake xdg-mime prints the program only for exactly "query default" with the workbook
        // MIME type. With an empty program, it prints an empty line.
        script(QStringLiteral("xdg-mime"), QStringLiteral("[ \"$1 $2 $3\" = \"query default %1\" ] && echo '%2'")
                                               .arg(analysis::DesktopOpener::WorkbookMimeType, program));
        // Without xdg-open, the row expects available to be false even though a program is
        // registered.
        if (withXdgOpen)
            script(QStringLiteral("xdg-open"), QStringLiteral("exit 0"));
        const QByteArray savedPath = qgetenv("PATH");
        // PATH holds only the script folder, so only the fake tools can answer.
        qputenv("PATH", bin.path().toUtf8());

        const bool got = analysis::DesktopOpener().available();

        // PATH is restored before QCOMPARE, which returns on failure.
        qputenv("PATH", savedPath);
        QCOMPARE(got, available);
    }
};

// QTEST_MAIN builds a main function that creates the application and runs every private slot.
QTEST_MAIN(TestSpreadsheet)
#include "tst_spreadsheet.moc"
