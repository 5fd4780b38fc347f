/*
 * Tests SheetCells and its helpers in memory, without writing a workbook file: half-even rounding
 * to a tenth, parsing of cell areas, normalising values by kind, writing records under an optional
 * selection row, emphasis of ranges, and taking the shown columns from a table view. Each
 * data-driven slot pairs a _data function with a test that fetches its columns. The database
 * opened in initTestCase is used only by the two query-model tests.
 */
#include "analysis/spreadsheet/cellrefs.h"
#include "analysis/spreadsheet/sheetcells.h"
#include "analysis/spreadsheet/spreadsheeterror.h"
#include "db/tdmbovidat.h"
#include "support/testdb.h"

#include <QHeaderView>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>
#include <cmath>
#include <limits>

using namespace bovitrak;
using analysis::cellrefs::Area;

// Lets QTest carry a list of areas as a data column in parsesAreas_data.
Q_DECLARE_METATYPE(QList<Area>)

namespace {

// Two columns "kód" and "dátum", two records.
void fillSmallModel(QStandardItemModel &model)
{
    model.setColumnCount(2);
    model.setHorizontalHeaderLabels({QStringLiteral("kód"), QStringLiteral("dátum")});
    model.appendRow({new QStandardItem(QStringLiteral("001")), new QStandardItem()});
    // The date goes in through setData, so the cell holds a QDate. recordsLayout expects that
    // QDate back unchanged.
    model.setData(model.index(0, 1), QDate(2009, 3, 15));
    model.appendRow({new QStandardItem(QStringLiteral("002")), new QStandardItem()});
    model.setData(model.index(1, 1), QDate(2009, 3, 16));
}

} // namespace

class TestSheetCells : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;

private slots:
    void initTestCase() { test::openFreshDatabase(dm, QStringLiteral("tst_sheetcells")); }
    void cleanupTestCase() { test::dropDatabase(dm, QStringLiteral("tst_sheetcells")); }

    void roundsToTheEvenTenth_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        // Exact halves go to the even tenth: 12.25 has 2 before the half and stays at 12.2, while
        // 12.35 has the odd 3 and goes up to 12.4.
        QTest::newRow("half, even below") << 12.25 << 12.2;
        QTest::newRow("half, odd below") << 12.35 << 12.4;
        QTest::newRow("half, 4 stays") << 12.45 << 12.4;
        // 0.05 has 0 before the half, which is even, so it goes down to zero. 0.15 has the odd 1,
        // so it goes up to 0.2.
        QTest::newRow("half to zero") << 0.05 << 0.0;
        QTest::newRow("half up from 1") << 0.15 << 0.2;
        QTest::newRow("negative half") << -1.25 << -1.2;
        QTest::newRow("negative half up") << -1.35 << -1.4;
        QTest::newRow("beyond half") << 2.251 << 2.3;
        QTest::newRow("below half") << 2.249 << 2.2;
        // The half rounds the odd 9 up, and the carry runs through every digit to 100000.
        QTest::newRow("carry into units") << 99999.95 << 100000.0;
        QTest::newRow("whole") << 3.0 << 3.0;
        QTest::newRow("one decimal kept") << 12.3 << 12.3;
    }
    void roundsToTheEvenTenth()
    {
        QFETCH(double, value);
        QFETCH(double, rounded);
        QCOMPARE(analysis::roundToTenthHalfEven(value), rounded);
    }

    void parsesAreas_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<Area>>("areas");
        // Whole-column and whole-row references expand to these bounds.
        const int rows = analysis::cellrefs::MaxRow;
        const int columns = analysis::cellrefs::MaxColumn;
        // Each Area lists first row, first column, last row, last column, in that order. For
        // example, A2:AD2 is row 2, columns 1 to 30.
        QTest::newRow("row range") << QStringLiteral("A2:AD2") << QList<Area>{{2, 1, 2, 30}};
        QTest::newRow("cell and range") << QStringLiteral("A1;B3:G3") << QList<Area>{{1, 1, 1, 1}, {3, 2, 3, 7}};
        QTest::newRow("whole columns") << QStringLiteral("A:U") << QList<Area>{{1, 1, rows, 21}};
        QTest::newRow("whole row") << QStringLiteral("2:2") << QList<Area>{{2, 1, 2, columns}};
        // Dollar signs are accepted. Corners given in reverse come back as top-left, then
        // bottom-right.
        QTest::newRow("reversed corners") << QStringLiteral("$C$5:A1") << QList<Area>{{1, 1, 5, 3}};
        QTest::newRow("last column") << QStringLiteral("XFD1") << QList<Area>{{1, columns, 1, columns}};
    }
    void parsesAreas()
    {
        QFETCH(QString, text);
        QFETCH(QList<Area>, areas);
        QCOMPARE(analysis::cellrefs::parseAreas(text), areas);
    }

    void refusesWhatIsNoArea_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("row 0") << QStringLiteral("A0");
        QTest::newRow("missing row") << QStringLiteral("A1:B");
        QTest::newRow("beyond XFD") << QStringLiteral("XFE1");
        QTest::newRow("column alone") << QStringLiteral("A");
        QTest::newRow("empty") << QString();
        QTest::newRow("words") << QStringLiteral("stĺpec A");
    }
    void refusesWhatIsNoArea()
    {
        QFETCH(QString, text);
        // Each case must throw SpreadsheetError; returning an empty list fails the test.
        QVERIFY_THROWS_EXCEPTION(analysis::SpreadsheetError, analysis::cellrefs::parseAreas(text));
    }

    void keepsValuesInTheirKind_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("kept");
        // Integers come back as doubles. A digit string like "001" keeps its leading zeros because
        // it stays text.
        QTest::newRow("integer becomes a number") << QVariant(qlonglong(5)) << QVariant(5.0);
        QTest::newRow("code stays text") << QVariant(QStringLiteral("001")) << QVariant(QStringLiteral("001"));
        QTest::newRow("date") << QVariant(QDate(2009, 3, 1)) << QVariant(QDate(2009, 3, 1));
        // Empty text, a null date and NaN all become an invalid QVariant.
        QTest::newRow("empty text is nothing") << QVariant(QString()) << QVariant();
        QTest::newRow("null date is nothing") << QVariant(QDate()) << QVariant();
        QTest::newRow("not a number is nothing") << QVariant(std::numeric_limits<double>::quiet_NaN()) << QVariant();
        // The literal is split because "a\x01b" would read \x01b as a single hex escape.
        QTest::newRow("control characters dropped") << QVariant(QStringLiteral("a\x01"
                                                                               "b\tc"))
                                                    << QVariant(QStringLiteral("ab\tc"));
        // Text of 40000 characters is cut to 32767.
        QTest::newRow("long text cut") << QVariant(QString(40000, QLatin1Char('x')))
                                       << QVariant(QString(32767, QLatin1Char('x')));
    }
    void keepsValuesInTheirKind()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariant, kept);
        const QVariant got = analysis::SheetCells::normalised(value);
        // Comparing typeId first makes the kind part of the result, so a value of another type
        // that still compares equal fails.
        QCOMPARE(got.typeId(), kept.typeId());
        QCOMPARE(got, kept);
    }

    void recordsLayout_data()
    {
        QTest::addColumn<QVariantList>("selection");
        QTest::addColumn<int>("headingRow");
        // With a selection, its values fill row 1 from left to right and the headings move to row
        // 2. Without one, the headings start in row 1. writeRecords returns that heading row.
        QTest::newRow("with a selection") << QVariantList{QStringLiteral("Od :"), QDate(2009, 3, 1)} << 2;
        QTest::newRow("without one") << QVariantList{} << 1;
    }
    void recordsLayout()
    {
        QFETCH(QVariantList, selection);
        QFETCH(int, headingRow);
        QStandardItemModel model;
        fillSmallModel(model);
        analysis::SheetCells cells;

        // An empty column list writes every model column in model order, as the headings kód and
        // dátum in columns 1 and 2 show.
        QCOMPARE(cells.writeRecords(model, {}, selection), headingRow);

        for (int i = 0; i < selection.size(); ++i)
            QCOMPARE(cells.value(1, i + 1), selection.at(i));
        QCOMPARE(cells.value(headingRow, 1), QVariant(QStringLiteral("kód")));
        QCOMPARE(cells.value(headingRow, 2), QVariant(QStringLiteral("dátum")));
        QVERIFY(cells.cell(headingRow, 1)->bold && cells.cell(headingRow, 1)->red);
        QVERIFY(cells.cell(headingRow, 2)->bold && cells.cell(headingRow, 2)->red);
        QCOMPARE(cells.value(headingRow + 1, 1), QVariant(QStringLiteral("001")));
        QCOMPARE(cells.value(headingRow + 2, 2), QVariant(QDate(2009, 3, 16)));
        QVERIFY(!cells.cell(headingRow + 1, 1)->bold);
        // Two records follow the heading, so the last row is headingRow + 2.
        QCOMPARE(cells.lastRow(), headingRow + 2);
        QCOMPARE(cells.lastColumn(), 2);
    }

    void columnsChooseOrderLabelsAndKinds()
    {
        QStandardItemModel model(1, 3);
        model.setHorizontalHeaderLabels({QStringLiteral("a"), QStringLiteral("cena_ukon"), QStringLiteral("d")});
        model.setData(model.index(0, 0), QStringLiteral("12.25"));
        model.setData(model.index(0, 1), 12.35);
        model.setData(model.index(0, 2), QDate(2009, 3, 1));
        analysis::SheetCells cells;

        // Each ExportColumn gives a source column, a label and a kind. Source 2 is written first
        // under the label dátum. An empty label falls back to the model heading, as cena_ukon
        // shows.
        cells.writeRecords(model, {{2, QStringLiteral("dátum"), analysis::ValueKind::Text},
                                   {1, {}, analysis::ValueKind::TenthHalfEven},
                                   {0, {}, analysis::ValueKind::TenthHalfEven}});

        QCOMPARE(cells.value(1, 1), QVariant(QStringLiteral("dátum")));
        QCOMPARE(cells.value(1, 2), QVariant(QStringLiteral("cena_ukon")));
        // ValueKind::Text writes the date as dd.MM.yyyy text.
        QCOMPARE(cells.value(2, 1), QVariant(QStringLiteral("01.03.2009")));
        // 12.35 rounds half-even up to 12.4.
        QCOMPARE(cells.value(2, 2), QVariant(12.4));
        QCOMPARE(cells.value(2, 3), QVariant(12.2)); // a number given as text is rounded too
    }

    void emphasisCoversEmptyCellsOfTheRange()
    {
        analysis::SheetCells cells;
        cells.set(1, 1, QStringLiteral("krok"));
        // boldRed marks every cell of A1:W1, including cells where nothing was written. emphasise
        // sets bold and red separately.
        cells.boldRed(QStringLiteral("A1:W1"));
        cells.emphasise(QStringLiteral("B3"), true, false);

        QVERIFY(cells.cell(1, 23)->bold && cells.cell(1, 23)->red);
        QVERIFY(!cells.cell(1, 23)->value.isValid());
        QVERIFY(cells.cell(3, 2)->bold && !cells.cell(3, 2)->red);
        // Emphasised empty cells count toward lastColumn: W is column 23, and no cell exists past
        // it.
        QCOMPARE(cells.lastColumn(), 23);
        QVERIFY(!cells.cell(1, 24));
    }

    // A query model gives decimal results (sums, ROUND) as texts; by their field
    // type they are numbers, while character codes stay texts.
    void queryModelDecimalsAreNumbers()
    {
        QSqlQueryModel model;
        // ROUND(2.25 * 3, 2) is 6.75 and SUM(2) over one row is 2.
        model.setQuery(QSqlQuery(QStringLiteral("SELECT ROUND(2.25 * 3, 2) AS podiel, '001' AS kod, SUM(2) AS spolu"),
                                 dm.connection()));
        // On failure, QVERIFY2 prints the server's error text.
        QVERIFY2(!model.lastError().isValid(), qPrintable(model.lastError().text()));
        analysis::SheetCells cells;

        cells.writeRecords(model);

        QCOMPARE(cells.value(1, 1), QVariant(QStringLiteral("podiel")));
        QCOMPARE(cells.value(2, 1), QVariant(6.75));
        QCOMPARE(cells.value(2, 2), QVariant(QStringLiteral("001")));
        QCOMPARE(cells.value(2, 3), QVariant(2.0));
    }

    // More rows than a query model fetches at once all reach the sheet.
    void allRecordsOfALongQuery()
    {
        QSqlQueryModel model;
        // seq yields 1 to 1000, one row each.
        model.setQuery(QSqlQuery(QStringLiteral("SELECT seq FROM seq_1_to_1000"), dm.connection()));
        QVERIFY2(!model.lastError().isValid(), qPrintable(model.lastError().text()));
        analysis::SheetCells cells;

        cells.writeRecords(model);

        // One heading row plus 1000 records makes 1001 rows, and the last value arrives as the
        // double 1000.
        QCOMPARE(cells.lastRow(), 1001);
        QCOMPARE(cells.value(1001, 1), QVariant(1000.0));
    }

    void shownColumnsFollowTheView()
    {
        QStandardItemModel model(1, 4);
        QTableView view;
        view.setModel(&model);
        view.setColumnHidden(1, true);
        // Hiding source column 1 and moving column 3 to the front means the export must follow the
        // visual order and skip the hidden column, giving 3, 0, 2.
        view.horizontalHeader()->moveSection(3, 0);

        QList<int> sources;
        for (const analysis::ExportColumn &c : analysis::shownColumns(view))
            sources << c.source;
        QCOMPARE(sources, (QList<int>{3, 0, 2}));
    }
};

// QTEST_MAIN builds a main function that creates the application and runs every private slot.
QTEST_MAIN(TestSheetCells)
#include "tst_sheetcells.moc"
