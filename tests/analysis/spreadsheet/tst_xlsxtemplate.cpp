/*
 * Checks writeTemplateCopy, which copies a template workbook to a new file and fills one of its
 * sheets from a SheetCells. initTestCase builds a small template with libxlsxwriter in a temporary
 * folder that all slots share. The first test copies it with columns A:B cleared. It checks that
 * the template's bytes are unchanged and that other sheets and formulas survive without their
 * cached results. It also checks that the chosen sheet becomes active and selected, and that the
 * new cells replace only what the cleared columns held. The second test checks that a missing
 * sheet, a non-workbook file or a missing file throw SpreadsheetError with a matching message and
 * leave no output file.
 */
#include "workbooktesting.h"

#include "analysis/spreadsheet/sheetcells.h"
#include "analysis/spreadsheet/spreadsheeterror.h"
#include "analysis/spreadsheet/xlsxtemplate.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStandardItemModel>
#include <QtTest>
#include <xlsxwriter.h>

using namespace bovitrak;

namespace {

// Returns the SHA-256 of the file's bytes, or an empty array when the file cannot be opened.
// Comparing the digest before and after shows whether the source was written to.
QByteArray digestOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A template as a user might make one: a summary sheet "ponuka" with formulas
// over the data sheet, the data sheet "data" holding old records in A:D (and a
// formula in D) and a note in E10, and a third sheet with its own formula. The
// data sheet is the one selected in the template.
void writeTestTemplate(const QString &path)
{
    // libxlsxwriter counts rows and columns from 0, so (1, 0) is A2, (2, 3) is D3 and (9, 4) is
    // E10. The file is only written when workbook_close runs.
    lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
    lxw_worksheet *summary = workbook_add_worksheet(book, "ponuka");
    lxw_worksheet *data = workbook_add_worksheet(book, "data");
    lxw_worksheet *other = workbook_add_worksheet(book, "iné");
    lxw_format *bold = workbook_add_format(book);
    format_set_bold(bold);

    worksheet_write_string(summary, 0, 0, "Súhrn", bold);
    // worksheet_write_formula_num also stores a cached result (99 here, 4 below). The test reads
    // that result from the template to show that the copy drops it.
    worksheet_write_formula_num(summary, 1, 0, "=SUM(data!B3:B100)", nullptr, 99);
    worksheet_write_formula_num(summary, 2, 0, "=COUNTA(data!A3:A100)", nullptr, 4);

    worksheet_write_string(data, 0, 0, "staré", nullptr);
    // Rows 2 to 5 are sheet rows 3 to 6. Each gets text in A, the number 10 + r in B (12 to 15)
    // and text in C.
    for (lxw_row_t r = 2; r <= 5; ++r) {
        worksheet_write_string(data, r, 0, "starý záznam", nullptr);
        worksheet_write_number(data, r, 1, 10 + r, nullptr);
        worksheet_write_string(data, r, 2, "ponechané", nullptr);
    }
    // B3 holds 12, so the stored result is 24. Column D is not cleared later, so this formula must
    // survive.
    worksheet_write_formula_num(data, 2, 3, "=B3*2", nullptr, 24);
    worksheet_write_string(data, 9, 4, "koniec", nullptr);
    // Makes "data" the active sheet of the template, which the copy must change to the requested
    // sheet.
    worksheet_activate(data);

    worksheet_write_string(other, 0, 0, "poznámka Ľ", nullptr);
    // This formula has no stored result, so this sheet's cached map holds nothing for B1.
    worksheet_write_formula(other, 0, 1, "=ponuka!A2+1", nullptr);
    workbook_close(book);
}

// Three columns, two records: a code, a date and a price.
void fillRecords(QStandardItemModel &model)
{
    // The header labels become row 2 of the sheet, and the two records become rows 3 and 4.
    model.setColumnCount(3);
    model.setHorizontalHeaderLabels({QStringLiteral("kód"), QStringLiteral("dátum"), QStringLiteral("cena")});
    const QList<QVariantList> rows = {{QStringLiteral("001"), QDate(2009, 3, 2), 12.5},
                                      {QStringLiteral("Šťavnica"), QDate(2009, 3, 17), 7.0}};
    for (const QVariantList &values : rows) {
        const int r = model.rowCount();
        // insertRow at rowCount appends a row, and the loop fills its three cells from one value
        // list.
        model.insertRow(r);
        for (int c = 0; c < 3; ++c)
            model.setData(model.index(r, c), values.at(c));
    }
}

} // namespace

// The temporary folder lives as long as the test object, so the template written in initTestCase
// is there for every slot, and the folder is removed afterwards.
class TestXlsxTemplate : public QObject {
    Q_OBJECT
    QTemporaryDir folder;
    QString templatePath;

private slots:
    void initTestCase()
    {
        // Builds the template once for all slots; each test writes its own output name in the same
        // folder.
        templatePath = QDir(folder.path()).filePath(QStringLiteral("sablona.xlsx"));
        writeTestTemplate(templatePath);
        QVERIFY(QFileInfo::exists(templatePath));
    }

    void copyKeepsOtherSheetsAndClearsOnlyTheGivenColumns()
    {
        const test::WorkbookDump before = test::WorkbookDump::read(templatePath);
        QVERIFY2(before.error.isEmpty(), qPrintable(before.error));
        QCOMPARE(before.active(), QStringLiteral("data"));
        // The digest is taken before the copy, so a change to the template would show below.
        const QByteArray templateDigest = digestOf(templatePath);
        QStandardItemModel model;
        fillRecords(model);
        // The selection, the labels and the two records are laid out as rows 1, 2 and 3 to 4 of
        // the cells.
        analysis::SheetCells cells;
        cells.writeRecords(model, {},
                           {QStringLiteral("Od :"), QDate(2009, 3, 1), QStringLiteral("Do :"), QDate(2009, 3, 31)});
        const QString path = QDir(folder.path()).filePath(QStringLiteral("vysledok.xlsx"));

        // The third argument names the sheet to fill, the columns to clear in it and the sheet to
        // select.
        analysis::writeTemplateCopy(templatePath, path,
                                    {QStringLiteral("data"), QStringLiteral("A:B"), QStringLiteral("ponuka")}, cells);

        QCOMPARE(digestOf(templatePath), templateDigest);
        const test::WorkbookDump book = test::WorkbookDump::read(path);
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        QCOMPARE(book.sheets(), before.sheets());
        // The selected sheet named in the call replaces the template's active "data" sheet, and it
        // is the only selected sheet.
        QCOMPARE(book.active(), QStringLiteral("ponuka"));
        QCOMPARE(book.selected(), QStringList{QStringLiteral("ponuka")});
        QVERIFY(book.fullCalcOnLoad());

        // The other sheets and their formulas are as they were; cached results are gone.
        for (const QString &sheet : {QStringLiteral("ponuka"), QStringLiteral("iné")}) {
            // The sheets not being filled must match cell for cell, and they must still hold
            // formulas.
            QCOMPARE(book.cells(sheet), before.cells(sheet));
            QVERIFY(!book.formulas(sheet).isEmpty());
        }
        QCOMPARE(book.formulas(QStringLiteral("ponuka")).value(QStringLiteral("A2")),
                 QStringLiteral("=SUM(data!B3:B100)"));
        // The template kept the result 99 that libxlsxwriter stored, but the copy has none, so the
        // value must be recomputed on loading.
        QCOMPARE(before.cached(QStringLiteral("ponuka")).value(QStringLiteral("A2")).toDouble(), 99.0);
        QVERIFY(book.cached(QStringLiteral("ponuka")).value(QStringLiteral("A2")).isNull());

        const QString data = QStringLiteral("data");
        // Row 1: the selection replaces the old text.
        QCOMPARE(book.value(data, QStringLiteral("A1")).toString(), QStringLiteral("Od :"));
        // A date from the model is written as a date cell, not as text.
        QCOMPARE(book.kind(data, QStringLiteral("B1")), QStringLiteral("date"));
        QCOMPARE(book.value(data, QStringLiteral("D1")).toString(), QStringLiteral("2009-03-31"));
        // Row 2: the labels, bold and red.
        for (const QString &ref : {QStringLiteral("A2"), QStringLiteral("B2"), QStringLiteral("C2")})
            QVERIFY2(book.isBoldRed(data, ref), qPrintable(ref));
        // Row 2 holds the model's header labels in their column order.
        QCOMPARE(book.value(data, QStringLiteral("B2")).toString(), QStringLiteral("dátum"));
        // The records, each in its kind; column C is written over where records are.
        QCOMPARE(book.value(data, QStringLiteral("A3")).toString(), QStringLiteral("001"));
        QCOMPARE(book.kind(data, QStringLiteral("B4")), QStringLiteral("date"));
        QCOMPARE(book.value(data, QStringLiteral("B4")).toString(), QStringLiteral("2009-03-17"));
        // The price 12.5 is written as a number.
        QCOMPARE(book.kind(data, QStringLiteral("C3")), QStringLiteral("number"));
        QCOMPARE(book.value(data, QStringLiteral("C3")).toDouble(), 12.5);
        QCOMPARE(book.value(data, QStringLiteral("A4")).toString(), QStringLiteral("Šťavnica"));
        // Old cells: gone from the cleared columns A:B, kept in C, D and E.
        for (const QString &ref :
             {QStringLiteral("A5"), QStringLiteral("A6"), QStringLiteral("B5"), QStringLiteral("B6")})
            QVERIFY2(book.kind(data, ref) == QLatin1String("missing"), qPrintable(ref));
        // Column C was not cleared, so rows 5 and 6, which are below the two records, keep the
        // template's text.
        QCOMPARE(book.value(data, QStringLiteral("C5")).toString(), QStringLiteral("ponechané"));
        QCOMPARE(book.value(data, QStringLiteral("C6")).toString(), QStringLiteral("ponechané"));
        // D3 keeps its formula because column D lies outside A:B.
        QCOMPARE(book.formulas(data).value(QStringLiteral("D3")), QStringLiteral("=B3*2"));
        QCOMPARE(book.value(data, QStringLiteral("E10")).toString(), QStringLiteral("koniec"));
    }

    // Each row gives a source kind ("template", "text" or "none"), the sheet to fill, the sheet to
    // select and a part of the expected message. The first two rows name sheets that the template
    // lacks.
    void refusesWhatItCannotFill_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("dataSheet");
        QTest::addColumn<QString>("selectedSheet");
        QTest::addColumn<QString>("message");
        QTest::newRow("no data sheet") << QStringLiteral("template") << QStringLiteral("faktury")
                                       << QStringLiteral("ponuka")
                                       << QStringLiteral("v šablóne chýba hárok \"faktury\"");
        QTest::newRow("no sheet to select")
            << QStringLiteral("template") << QStringLiteral("data") << QStringLiteral("súhrn")
            << QStringLiteral("v šablóne chýba hárok \"súhrn\"");
        QTest::newRow("not a workbook") << QStringLiteral("text") << QStringLiteral("data") << QStringLiteral("ponuka")
                                        << QStringLiteral("nie je zošit");
        QTest::newRow("no file") << QStringLiteral("none") << QStringLiteral("data") << QStringLiteral("ponuka")
                                 << QStringLiteral("neexistuje");
    }
    void refusesWhatItCannotFill()
    {
        QFETCH(QString, source);
        QFETCH(QString, dataSheet);
        QFETCH(QString, selectedSheet);
        QFETCH(QString, message);
        QString from = templatePath;
        // The text file gets an .xlsx name, so the check must rest on its content and not on its
        // extension. The "none" path is never created.
        if (source == QLatin1String("text")) {
            from = QDir(folder.path()).filePath(QStringLiteral("text.xlsx"));
            QFile f(from);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("krok;podn\n101;001\n");
        } else if (source == QLatin1String("none")) {
            from = QDir(folder.path()).filePath(QStringLiteral("nic.xlsx"));
        }
        analysis::SheetCells cells;
        // Gives the copy one cell to write, so the refusal cannot come from having nothing to
        // fill.
        cells.set(1, 1, QStringLiteral("x"));
        const QString path = QDir(folder.path()).filePath(QStringLiteral("chyba.xlsx"));

        try {
            // The call must throw: reaching QFAIL means it returned normally.
            analysis::writeTemplateCopy(from, path, {dataSheet, QStringLiteral("A:V"), selectedSheet}, cells);
            QFAIL("no error");
        } catch (const analysis::SpreadsheetError &e) {
            QVERIFY2(e.message().contains(message), qPrintable(e.message()));
        }
        // After the refusal, no output file may remain at the target path.
        QVERIFY(!QFileInfo::exists(path));
    }
};

// Creates the application and runs the slots of TestXlsxTemplate.
QTEST_MAIN(TestXlsxTemplate)
#include "tst_xlsxtemplate.moc"
