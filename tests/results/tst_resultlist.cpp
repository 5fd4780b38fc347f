// The result list of the work areas on a one-table fixture (bull-customer
// prices): every row in the grid, the client-side sort and locate, the number
// display, print through the one print path (the data set and the parameters
// only for the run) and the workbook through the one spreadsheet path.
#include "analysis/spreadsheet/workbooktesting.h"

#include "results/resultlist.h"
#include "analysis/spreadsheet/cellrefs.h"
#include "db/paths.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "reports/engine/reportproject.h"
#include "support/formular.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/dbnavigator.h"
#include "ui/formatcisel.h"
#include "ui/grid.h"

#include <QFile>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace bovitrak;

namespace {

// The database every test here works on: initTestCase recreates it from the migrations and
// cleanupTestCase drops it again.
const QString DbName = QStringLiteral("tst_resultlist");

// A layout of its own, so the test sees its title parameter and its rows.
const char *const Layout = R"(<?xml version="1.0" encoding="UTF-8"?>
<reports version="1">
  <report name="ZoznamCien" dataset="CenyVysledok" title="Ceny">
    <pageHeader><line><cell>{param:Nadpis}</cell></line></pageHeader>
    <columns>
      <column field="byk_lin" title="línia" width="20"/>
      <column field="byk_reg" title="register" width="20"/>
      <column field="cena_davka" title="cena" width="20" align="right" format="####0.00"/>
    </columns>
    <summary>Počet cien: {count}</summary>
  </report>
</reports>
)";

results::ResultRun prices()
{
    results::ResultRun run;
    run.statement = QStringLiteral("SELECT byk_lin, byk_reg, krok, podn, cena_davka, CAST(cena_davka * 2 AS "
                                   "DECIMAL(8,1)) AS dvojita FROM tbykodb WHERE krok <> ") +
                    sql::text(QStringLiteral("999")) + QStringLiteral(" ORDER BY cena_davka DESC");
    run.dataSet = QStringLiteral("CenyVysledok");
    run.report = QStringLiteral("ZoznamCien");
    // Nadpis fills {param:Nadpis} in the layout and must win over the project's own Nadpis during
    // print. Novy is not in the layout at all; after the run the project's parameters must equal
    // those from before it.
    run.params = {{QStringLiteral("Nadpis"), QStringLiteral("Ceny dávok býkov")},
                  {QStringLiteral("Novy"), QStringLiteral("len pre tento beh")}};
    run.caption = QStringLiteral("Ceny");
    // The sheet title names the worksheet and begins the workbook's file name, which the workbook
    // test checks as "Ceny_dávok_…".
    run.sheet.title = QStringLiteral("Ceny dávok");
    return run;
}

} // namespace

// One host widget holds the grid, the two buttons and the navigator, with a ResultList wired to
// all of them; it is built once, and init shows prices() again before each test.
class TestResultList : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    // Keeps the layout file alive for the whole test case; the file goes when the object is
    // destroyed.
    QTemporaryDir dir;
    // Owns every widget and the ResultList through Qt parenting; resetting it in cleanupTestCase
    // destroys them before the database is dropped.
    std::unique_ptr<QWidget> host;
    QTableView *grid = nullptr;
    QPushButton *tlac = nullptr;
    QPushButton *excel = nullptr;
    ui::DBNavigator *navigator = nullptr;
    results::ResultList *list = nullptr;

    // Looks a field up in the current result's record; it answers -1 for a field the statement
    // does not select.
    int column(const char *field) const { return list->data()->record().indexOf(QString::fromLatin1(field)); }
    // Joins a column's values with '|' in the model's row order, so a whole ordering is compared
    // as one string.
    QString shown(const char *field) const { return test::columnValues(grid, column(field)).join(QLatin1Char('|')); }
    QString current(const char *field) const
    {
        const int row = ui::currentRow(grid);
        // With no current row this answers an empty string instead of reading an invalid index.
        return row < 0 ? QString() : grid->model()->index(row, column(field)).data().toString();
    }

private slots:
    void initTestCase()
    {
        // The four fixture rows differ in line, register, krok and price (16.53, 7.5, 19.4 and 0),
        // so every sort key below gives a different order.
        test::openFreshDatabase(dm, DbName);
        test::exec(dm, QStringLiteral("INSERT INTO tbykodb VALUES ('HF','019','205','006',16.53),"
                                      "('CHA','002','205','006',7.5),('FLE','013','708','002',19.4),"
                                      "('ČIE','001','101','001',0)"));
        // More rows than a query model reads at first.
        test::exec(dm, QStringLiteral("INSERT INTO tbykodb SELECT 'ZZZ', LPAD(seq, 3, '0'), '999', '999', seq "
                                      "FROM seq_1_to_300"));

        // Writes Layout to a file in the temporary folder and makes it the report project's file,
        // so the print test runs the report ZoznamCien defined there; cleanupTestCase puts the
        // default file back.
        const QString file = dir.filePath(QStringLiteral("vysledky.xml"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(Layout);
        out.close();
        reports::project().setFileName(file);

        host = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(host.get());
        grid = ui::makeGrid(host.get(), QStringLiteral("DBGridVysledok"));
        tlac = new QPushButton(QStringLiteral("Tlač"), host.get());
        tlac->setObjectName(QStringLiteral("BitBtnTlac"));
        excel = new QPushButton(QStringLiteral("Excel"), host.get());
        excel->setObjectName(QStringLiteral("BitBtnExcel"));
        navigator = new ui::DBNavigator(host.get());
        navigator->setObjectName(QStringLiteral("DBNavigatorVysledok"));
        layout->addWidget(navigator);
        layout->addWidget(grid);
        layout->addWidget(tlac);
        layout->addWidget(excel);
        list = new results::ResultList(dm, grid, host.get());
        list->setPrintButton(tlac);
        list->setExcelButton(excel);
        list->setNavigator(navigator);
        // The grid format for prices; showsNumbersAsTheGridFormatSays expects 19,4, 16,53, 7,5 and
        // an empty cell for 0 from it, while print keeps the layout's own ####0.00.
        list->setFormat(QStringLiteral("cena_davka"), QStringLiteral("###.##"));
        // A failure here aborts the whole test case, since no test can drive a window that never
        // became active.
        QVERIFY(test::showActive(*host));
    }
    void cleanupTestCase()
    {
        host.reset();
        reports::project().setFileName(reports::ReportProject::defaultFileName());
        // PrintCapture switches the shared project's output to PDF and nothing shown switches it
        // back, so it is reset here.
        reports::project().setOutput(reports::ReportProject::Output::Preview);
        test::dropDatabase(dm, DbName);
    }
    void init()
    {
        // Clears the columns and order earlier tests left, so each test starts from the
        // statement's order and the grid's columns.
        list->setColumns({});
        list->setOrder({});
        QVERIFY(list->show(prices()));
    }

    void showsEveryRowReadOnlyFromTheFirst()
    {
        // Right after show, all four rows are in statement order with the first row current, the
        // grid is read-only, both buttons are enabled and the navigator offers only its moving
        // buttons.
        QCOMPARE(list->rowCount(), 4);
        QCOMPARE(shown("byk_lin"), QStringLiteral("FLE|HF|CHA|ČIE"));
        QCOMPARE(ui::currentRow(grid), 0);
        QVERIFY(grid->editTriggers() == QAbstractItemView::NoEditTriggers);
        QVERIFY(tlac->isEnabled() && excel->isEnabled());
        QCOMPARE(navigator->visibleButtons(), ui::DBNavigator::movingButtons());
        // Last moves to ČIE, the fourth row; Prior then steps back to CHA, the third.
        QTest::mouseClick(navigator->button(ui::DBNavigator::Last), Qt::LeftButton);
        QCOMPARE(current("byk_lin"), QStringLiteral("ČIE"));
        QTest::mouseClick(navigator->button(ui::DBNavigator::Prior), Qt::LeftButton);
        QCOMPARE(current("byk_lin"), QStringLiteral("CHA"));

        // Selects the 300 rows with krok '999'. A row count of 300 with nothing left to fetch
        // shows the list reads every row, not just the model's first batch.
        results::ResultRun many = prices();
        many.statement = QStringLiteral("SELECT byk_lin, byk_reg, cena_davka FROM tbykodb WHERE krok = ") +
                         sql::text(QStringLiteral("999"));
        QVERIFY(list->show(many));
        QCOMPARE(list->rowCount(), 300);
        QVERIFY(!list->data()->canFetchMore());
    }

    void showsNumbersAsTheGridFormatSays()
    {
        // The grid's delegate does the number formatting; its text() answers the text a cell
        // shows.
        const auto *format = qobject_cast<const ui::FormatCisel *>(grid->itemDelegate());
        QVERIFY(format);
        QStringList texts;
        for (int r = 0; r < list->rowCount(); ++r)
            texts << format->text(grid->model()->index(r, column("cena_davka")));
        QCOMPARE(texts, (QStringList{QStringLiteral("19,4"), QStringLiteral("16,53"), QStringLiteral("7,5"), {}}));
    }

    // An empty order keeps the statement's order. With Slovak rules Č sorts after C and CH after
    // H, giving ČIE|FLE|HF|CHA. Prices compare as numbers, 0 < 7.5 < 16.53 < 19.4; as text they
    // would put 16.53 before 7.5. For two keys, krok 101 comes first, then the two rows with 205
    // by price descending (HF 16.53 before CHA 7.5), then FLE with 708.
    void sortsOnTheClient_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("lines");
        QTest::newRow("the statement's") << ""
                                         << "FLE|HF|CHA|ČIE";
        QTest::newRow("Slovak order") << "byk_lin ASC"
                                      << "ČIE|FLE|HF|CHA";
        QTest::newRow("numbers as numbers") << "cena_davka ASC"
                                            << "ČIE|CHA|HF|FLE";
        QTest::newRow("two keys") << "krok ASC, cena_davka DESC"
                                  << "ČIE|HF|CHA|FLE";
        QTest::newRow("descending") << "byk_lin DESC"
                                    << "CHA|HF|FLE|ČIE";
    }
    void sortsOnTheClient()
    {
        QFETCH(QString, order);
        QFETCH(QString, lines);
        list->setOrder(order);
        QCOMPARE(shown("byk_lin"), lines);
        // Setting an order makes the first row current again.
        QCOMPARE(ui::currentRow(grid), 0);
        // A new run keeps the order.
        QVERIFY(list->show(prices()));
        QCOMPARE(shown("byk_lin"), lines);
    }

    // Each row runs on the grid sorted by byk_lin ascending (ČIE, FLE, HF, CHA) and names the line
    // of the current row afterwards. The prefix "01" matches FLE 013 and HF 019, and FLE wins
    // because it is shown first. When nothing is found the current row stays on the first row,
    // ČIE.
    void locatesInTheOrderShown_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("anyCase");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("line"); // of the current row afterwards
        QTest::newRow("whole key") << QStringList{"byk_lin", "byk_reg"} << QStringList{"HF", "019"} << false << true
                                   << "HF";
        QTest::newRow("the last value as a prefix")
            << QStringList{"byk_reg"} << QStringList{"01"} << false << true << "FLE";
        QTest::newRow("case ignored") << QStringList{"byk_lin"} << QStringList{"ch"} << true << true << "CHA";
        QTest::newRow("case kept") << QStringList{"byk_lin"} << QStringList{"ch"} << false << false << "ČIE";
        QTest::newRow("none") << QStringList{"krok"} << QStringList{"999"} << false << false << "ČIE";
    }
    void locatesInTheOrderShown()
    {
        QFETCH(QStringList, fields);
        QFETCH(QStringList, values);
        QFETCH(bool, anyCase);
        QFETCH(bool, found);
        QFETCH(QString, line);
        list->setOrder(QStringLiteral("byk_lin ASC"));
        // locate takes the fields, their values and the case rule, and answers whether a row was
        // found.
        QCOMPARE(list->locate({fields, values, anyCase ? Qt::CaseInsensitive : Qt::CaseSensitive}), found);
        QCOMPARE(current("byk_lin"), line);
    }

    void printsTheRowsForOneRunOnly()
    {
        test::ScriptedDialogs dialogs;
        test::PrintCapture print(QStringLiteral("ceny.pdf"));
        auto &project = reports::project();
        // Sets project parameters before the run. A Nadpis that must not be printed and an extra
        // Iny that must survive let the test tell the run's parameters apart from the project's.
        project.clearParams();
        project.setParam(QStringLiteral("Nadpis"), QStringLiteral("pred behom"));
        project.setParam(QStringLiteral("Iny"), QStringLiteral("zostáva"));
        const reports::Parameters before = project.parameters();
        list->setOrder(QStringLiteral("byk_lin ASC"));

        QTest::mouseClick(tlac, Qt::LeftButton);

        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
        QCOMPARE(print.reportsRun(), QStringList{QStringLiteral("ZoznamCien")});
        QVERIFY(print.pdfWritten());
        const QStringList texts = print.texts();
        QVERIFY2(texts.contains(QStringLiteral("Ceny dávok býkov")), qPrintable(texts.join(QLatin1Char('|'))));
        // The run's Nadpis replaces the project's during print, so the project's text never
        // reaches the page.
        QVERIFY(!texts.contains(QStringLiteral("pred behom")));
        // The rows as read, in the statement's order, whatever the grid's order.
        QStringList lines;
        for (const QString &text : texts) {
            // Keeps only the line names from all printed texts, to read the order of the printed
            // rows.
            if (QStringList{"FLE", "HF", "CHA", "ČIE"}.contains(text))
                lines << text;
        }
        QCOMPARE(lines, (QStringList{"FLE", "HF", "CHA", "ČIE"}));
        // 19.4 printed as "19,40" comes from the layout's ####0.00; the grid shows the same price
        // as "19,4".
        QVERIFY(texts.contains(QStringLiteral("19,40")));
        // {count} in the summary is replaced by the number of printed rows, here the four fixture
        // rows.
        QVERIFY(texts.contains(QStringLiteral("Počet cien: 4")));

        // After print the project's parameters are what they were before and the run's data set is
        // gone from the project.
        QCOMPARE(project.parameters(), before);
        QVERIFY(!project.hasDataSet(QStringLiteral("CenyVysledok")));
    }

    void aRefusedStatementShowsTheServersMessage()
    {
        test::ScriptedDialogs dialogs;
        results::ResultRun run = prices();
        // Selects a column tbykodb does not have, so the server refuses the statement.
        run.statement = QStringLiteral("SELECT nestlpec FROM tbykodb");
        QVERIFY(!list->show(run));
        // Exactly one error message, with the run's caption and the server's text naming the
        // column. The list is left empty and not shown, with both buttons disabled; init shows
        // prices() again before the next test.
        QCOMPARE(dialogs.entries.size(), 1);
        QCOMPARE(dialogs.last().caption, QStringLiteral("Ceny"));
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        QVERIFY2(dialogs.last().text.contains(QStringLiteral("nestlpec")), qPrintable(dialogs.last().text));
        QCOMPARE(list->rowCount(), 0);
        QVERIFY(!list->isShown());
        QVERIFY(!tlac->isEnabled() && !excel->isEnabled());
    }

    // Without columns of its own the workbook holds the columns the grid shows,
    // headed by their fields, in the grid's order of rows.
    void writesTheGridsRowsToAWorkbook()
    {
        // TemporaryHome redirects the output folder, and FakeOpener records the paths it is asked
        // to open instead of opening them.
        test::TemporaryHome home;
        test::FakeOpener opener;
        test::ScriptedDialogs dialogs;
        // The titles given here do not reach the workbook: its first row, in expected, holds the
        // field names.
        list->setColumns({{QStringLiteral("byk_lin"), QStringLiteral("línia")},
                          {QStringLiteral("dvojita"), QStringLiteral("dvojnásobok")},
                          {QStringLiteral("byk_reg"), QStringLiteral("register")}});
        list->setOrder(QStringLiteral("byk_lin ASC"));

        QTest::mouseClick(excel, Qt::LeftButton);

        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
        QCOMPARE(opener.opened.size(), 1);
        const QString path = opener.opened.first();
        // The workbook is written straight into the output folder.
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(Paths::output()).absoluteFilePath());
        QVERIFY(QFileInfo(path).fileName().startsWith(QStringLiteral("Ceny_dávok_")));
        const test::WorkbookDump book = test::WorkbookDump::read(path);
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        const QString sheet = QStringLiteral("Ceny dávok");
        QCOMPARE(book.sheets(), QStringList{sheet});
        // The first row holds the headers, then the data follows the grid's order by byk_lin.
        // dvojita arrives as a server number: 7.5 * 2 = 15.0 reads "15" through QString::number,
        // and 19.4 * 2 = 38.8.
        const QStringList expected[] = {
            {"byk_lin", "dvojita", "byk_reg"},
            {"ČIE", "0", "001"},
            {"FLE", "38.8", "013"},
            {"HF", "33.1", "019"},
            {"CHA", "15", "002"},
        };
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 3; ++c) {
                const QString ref = analysis::cellrefs::cellName(r + 1, c + 1);
                const QJsonValue value = book.value(sheet, ref);
                // Numeric cells are compared through QString::number and text cells as they stand,
                // so a number stored as text would fail the comparison.
                QCOMPARE(value.isDouble() ? QString::number(value.toDouble()) : value.toString(), expected[r].at(c));
            }
        }
        // The header is bold red. D1 missing proves there are only three columns, and A6 missing
        // proves there are only four data rows.
        QVERIFY(book.isBoldRed(sheet, QStringLiteral("A1")));
        QCOMPARE(book.kind(sheet, QStringLiteral("B2")), QStringLiteral("number")); // a DECIMAL of the server
        QCOMPARE(book.kind(sheet, QStringLiteral("D1")), QStringLiteral("missing"));
        QCOMPARE(book.kind(sheet, QStringLiteral("A6")), QStringLiteral("missing"));
    }

    // The run's own columns and selection, the same from the grid and from the
    // statement alone (a command line).
    void writesTheRunsColumnsAndSelection_data()
    {
        // One row exports from the list after showing the run; the other calls exportResult with
        // no grid involved. Both must write the same workbook.
        QTest::addColumn<bool>("fromGrid");
        QTest::newRow("from the grid") << true;
        QTest::newRow("from the statement") << false;
    }
    void writesTheRunsColumnsAndSelection()
    {
        QFETCH(bool, fromGrid);
        test::TemporaryHome home;
        test::FakeOpener opener;
        test::ScriptedDialogs dialogs;
        results::ResultRun run = prices();
        // cena_davka gets the title "cena" and a value kind that rounds to tenths. byk_lin has no
        // title, so its header is the field name. nepole is not in the result and is left out,
        // which is why C2 is missing.
        run.columns = {{QStringLiteral("cena_davka"), QStringLiteral("cena"), analysis::ValueKind::TenthHalfEven},
                       {QStringLiteral("byk_lin")},
                       {QStringLiteral("nepole")}};
        // The selection fills row 1 as a label in A1 and the date in B1, written as yyyy-mm-dd;
        // the headers move down to row 2.
        run.selection = {QStringLiteral("Stav k :"), QDate(2026, 12, 1)};
        QString path;
        if (fromGrid) {
            QVERIFY(list->show(run));
            path = list->exportWorkbook();
        } else {
            path = results::exportResult(dm, run);
        }
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
        QCOMPARE(opener.opened, QStringList{path});
        const test::WorkbookDump book = test::WorkbookDump::read(path);
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        const QString sheet = QStringLiteral("Ceny dávok");
        QCOMPARE(book.value(sheet, QStringLiteral("A1")).toString(), QStringLiteral("Stav k :"));
        QCOMPARE(book.value(sheet, QStringLiteral("B1")).toString(), QStringLiteral("2026-12-01"));
        QCOMPARE(book.value(sheet, QStringLiteral("A2")).toString(), QStringLiteral("cena"));
        QCOMPARE(book.value(sheet, QStringLiteral("B2")).toString(), QStringLiteral("byk_lin"));
        QCOMPARE(book.kind(sheet, QStringLiteral("C2")), QStringLiteral("missing"));
        QCOMPARE(book.value(sheet, QStringLiteral("A3")).toDouble(), 19.4);
        QCOMPARE(book.value(sheet, QStringLiteral("A4")).toDouble(), 16.5); // 16.53 to the tenth
        // Data starts in row 3 in the statement's order by price descending, so the fourth row,
        // B6, is ČIE, and row 7 is empty.
        QCOMPARE(book.value(sheet, QStringLiteral("B6")).toString(), QStringLiteral("ČIE"));
        QCOMPARE(book.kind(sheet, QStringLiteral("A7")), QStringLiteral("missing"));
    }

    void aRefusedStatementWritesNoWorkbook()
    {
        test::TemporaryHome home;
        test::FakeOpener opener;
        test::ScriptedDialogs dialogs;
        results::ResultRun run = prices();
        run.statement = QStringLiteral("SELECT nestlpec FROM tbykodb");
        run.sheet.errorPrefix = QStringLiteral("Chybný prevod: ");
        // A failed export answers an empty path.
        QVERIFY(results::exportResult(dm, run).isEmpty());
        QCOMPARE(dialogs.entries.size(), 1);
        // The message starts with the run's errorPrefix and carries the server's text. Its caption
        // is analysis::DefaultCaption, not the run's caption "Ceny".
        QVERIFY(dialogs.last().text.startsWith(QStringLiteral("Chybný prevod: ")));
        QVERIFY(dialogs.last().text.contains(QStringLiteral("nestlpec")));
        QCOMPARE(dialogs.last().caption, analysis::DefaultCaption);
        QVERIFY(opener.opened.isEmpty());
        // Nothing is opened and no workbook is left in the output folder.
        QVERIFY(home.workbooksIn(Paths::output()).isEmpty());
    }
};

QTEST_MAIN(TestResultList)
#include "tst_resultlist.moc"
