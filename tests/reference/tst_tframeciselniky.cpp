/*
 * Widget tests for the TFrameCiselniky frame over a fresh database. Each test gets a new 800 by
 * 500 frame that is shown, and the dialog log is cleared before the test; cleanup destroys the
 * frame. Child widgets are found by object names built from a sheet name with the prefixes
 * TabSheet, GroupBox, DBGrid and DBNavigator. The tests check the eight sheets before and after
 * otvor, each grid's titles and row count against its code table, and the navigator's moving
 * buttons. They also check that an open query keeps its rows until zatvor, that an empty code
 * table gives an empty grid, and that vstup shows the frame with one error dialog when a table is
 * missing.
 */
#include "db/tdmbovidat.h"
#include "reference/ciselniky.h"
#include "reference/tframeciselniky.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/dbnavigator.h"
#include "ui/pagecontrol.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <memory>

using namespace bovitrak;
using reference::TFrameCiselniky;
using ui::DBNavigator;

namespace {

const QString DbName = QStringLiteral("tst_tframeciselniky");

} // namespace

class TestTFrameCiselniky : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    // Every dialog the frame raises is recorded in entries, so tests assert that it is empty or
    // count its items.
    test::ScriptedDialogs dialogs;
    std::unique_ptr<TFrameCiselniky> frame;

    void exec(const QString &statement) { test::exec(dm, statement); }
    // The lookup prints a warning that names the missing widget before returning null, so a
    // failing test shows which object name was not found.
    template <typename T = QWidget>
    T *find(const QString &name) const
    {
        T *found = frame->findChild<T *>(name);
        if (!found)
            qWarning("no %s", qPrintable(name));
        return found;
    }
    QTabWidget *pages() const { return find<QTabWidget>(QStringLiteral("PageControlCiselniky")); }
    // The titles of the columns the grid shows, in their order.
    static QStringList shownTitles(const QTableView *grid)
    {
        QStringList out;
        const QHeaderView *header = grid->horizontalHeader();
        // The loop walks visual positions and maps each one to its logical column, so the titles
        // follow the on-screen order; hidden columns are skipped.
        for (int visual = 0; visual < header->count(); ++visual) {
            const int column = header->logicalIndex(visual);
            if (!grid->isColumnHidden(column))
                out << grid->model()->headerData(column, Qt::Horizontal).toString();
        }
        return out;
    }

private slots:
    void initTestCase() { test::openFreshDatabase(dm, DbName); }
    void cleanupTestCase() { test::dropDatabase(dm, DbName); }
    void init()
    {
        // Building a new frame for each test keeps the selected sheet and the opened queries from
        // carrying over between tests.
        frame = std::make_unique<TFrameCiselniky>(dm);
        frame->resize(800, 500);
        frame->show();
        dialogs.clear();
    }
    void cleanup() { frame.reset(); }

    void beforeOpening()
    {
        // The tabs exist before otvor, and the current one is DovodVyradenia. The two group box
        // titles differ only by a trailing space, which QCOMPARE checks.
        QCOMPARE(pages()->count(), 8);
        QCOMPARE(pages()->currentWidget()->objectName(), QStringLiteral("TabSheetDovodVyradenia"));
        QCOMPARE(find<QGroupBox>(QStringLiteral("GroupBoxTechnologia"))->title(), QStringLiteral("Číselníky"));
        QCOMPARE(find<QGroupBox>(QStringLiteral("GroupBoxDovodVyradenia"))->title(), QStringLiteral("Číselníky "));
    }

    void sheets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("titles");
        // Header titles keep their leading spaces, and the comparison is exact, so "   popis" must
        // match space for space.
        const QStringList two{QStringLiteral("kód"), QStringLiteral("   popis")};
        QTest::newRow("Technologia") << "Technologia"
                                     << "&Technológia INS"
                                     << "Typy technológie inseminácie "
                                     << "ctechnol" << two;
        QTest::newRow("TechnologiaET") << "TechnologiaET"
                                       << "&Technológia ET"
                                       << "Typy technológie prenosu ET "
                                       << "ctprenet" << two;
        QTest::newRow("ZnakyTelnosti") << "ZnakyTelnosti"
                                       << "&Znaky teľnosti"
                                       << "Znaky teľnosti "
                                       << "ctelnost" << two;
        QTest::newRow("SexSemeno") << "SexSemeno"
                                   << "&Sexované semeno"
                                   << "Kódy sexovaného semena "
                                   << "csexsem" << two;
        // Pohlavie is the only sheet whose grid shows a third column.
        QTest::newRow("Pohlavie") << "Pohlavie"
                                  << "&Pohlavie"
                                  << "Kódy pohlavia pri otelení "
                                  << "cpohlav" << (two + QStringList{QStringLiteral("  skratka")});
        QTest::newRow("KategoriaHD") << "KategoriaHD"
                                     << "&Kategória HD"
                                     << "Kategórie hovädzieho dobytka "
                                     << "chdkateg" << two;
        QTest::newRow("PovodHD") << "PovodHD"
                                 << "&Pôvod HD"
                                 << "Kódy pôvodu hovädzieho dobytka "
                                 << "chdpovod" << two;
        QTest::newRow("DovodVyradenia") << "DovodVyradenia"
                                        << "&Dovod vyradenia"
                                        << "Dôvody vyradenia "
                                        << "cdovvyr" << two;
    }
    void sheets()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, group);
        QFETCH(QString, table);
        QFETCH(QStringList, titles);
        // Opening must succeed without any dialog before the sheet's widgets are inspected.
        frame->otvor();
        QVERIFY(dialogs.entries.isEmpty());
        QWidget *sheet = find(QStringLiteral("TabSheet") + name);
        QVERIFY(sheet);
        const int index = pages()->indexOf(sheet);
        QVERIFY(pages()->isTabVisible(index));
        QCOMPARE(pages()->tabText(index), caption);
        QCOMPARE(find<QGroupBox>(QStringLiteral("GroupBox") + name)->title(), group);

        auto *grid = find<QTableView>(QStringLiteral("DBGrid") + name);
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(shownTitles(grid), titles);
        // The header of the first column must be centred, read through the model's
        // TextAlignmentRole.
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        // The grid must show every row of its table. The next check needs the seeded data to be
        // non-empty, so that this comparison is not just 0 against 0.
        QCOMPARE(grid->model()->rowCount(), test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt());
        QVERIFY(grid->model()->rowCount() > 0);
        // After opening, the first row is current.
        QCOMPARE(grid->currentIndex().row(), 0);

        auto *navigator = find<DBNavigator>(QStringLiteral("DBNavigator") + name);
        // The navigator shows only the moving buttons, and each one has a fixed tooltip.
        QCOMPARE(navigator->visibleButtons(), DBNavigator::movingButtons());
        QCOMPARE(navigator->button(DBNavigator::First)->toolTip(), QStringLiteral("prechod na prvý záznam"));
        QCOMPARE(navigator->button(DBNavigator::Prior)->toolTip(), QStringLiteral("prechod na predchádzajúci záznam"));
        QCOMPARE(navigator->button(DBNavigator::Next)->toolTip(), QStringLiteral("prechod na nasledujúci záznam"));
        QCOMPARE(navigator->button(DBNavigator::Last)->toolTip(), QStringLiteral("prechod na posledný záznam"));
    }

    void theSelectedSheetStays()
    {
        frame->otvor();
        QCOMPARE(ui::visibleTabSheets(pages()).size(), 8);
        QCOMPARE(pages()->currentWidget()->objectName(), QStringLiteral("TabSheetDovodVyradenia"));
        pages()->setCurrentWidget(find(QStringLiteral("TabSheetPohlavie")));
        // Tab 0 is hidden and Pohlavie is selected between two otvor calls. The second call must
        // keep Pohlavie current and show tab 0 again.
        pages()->setTabVisible(0, false);
        frame->otvor();
        QCOMPARE(pages()->currentWidget()->objectName(), QStringLiteral("TabSheetPohlavie"));
        QVERIFY(pages()->isTabVisible(0));
    }

    void theNavigatorWalksTheRows()
    {
        frame->otvor();
        auto *grid = find<QTableView>(QStringLiteral("DBGridZnakyTelnosti"));
        auto *navigator = find<DBNavigator>(QStringLiteral("DBNavigatorZnakyTelnosti"));
        const int rows = grid->model()->rowCount();
        // More than two rows are needed, so that Prior from the last row lands on a different row
        // from both First and Last.
        QVERIFY(rows > 2);
        // On row 0, First is disabled; after Last, Next is disabled. Prior and Next then move one
        // row each way.
        QVERIFY(!navigator->button(DBNavigator::First)->isEnabled());
        QTest::mouseClick(navigator->button(DBNavigator::Last), Qt::LeftButton);
        QCOMPARE(grid->currentIndex().row(), rows - 1);
        QVERIFY(!navigator->button(DBNavigator::Next)->isEnabled());
        QTest::mouseClick(navigator->button(DBNavigator::Prior), Qt::LeftButton);
        QCOMPARE(grid->currentIndex().row(), rows - 2);
        QTest::mouseClick(navigator->button(DBNavigator::Next), Qt::LeftButton);
        QCOMPARE(grid->currentIndex().row(), rows - 1);
        QTest::mouseClick(navigator->button(DBNavigator::First), Qt::LeftButton);
        QCOMPARE(grid->currentIndex().row(), 0);
    }

    // An open query keeps the rows it read; a closed one is read again when its
    // sheet is shown.
    void queriesAreReadOnce()
    {
        frame->otvor();
        auto *grid = find<QTableView>(QStringLiteral("DBGridTechnologia"));
        const int before = grid->model()->rowCount();
        // The row inserted after the first otvor must not appear after a second otvor, because the
        // open query is not read again.
        exec(QStringLiteral("INSERT INTO ctechnol (znak_TCHL, popis) VALUES ('50', 'skúšobná')"));
        frame->otvor();
        QCOMPARE(grid->model()->rowCount(), before);

        // After zatvor, showing the sheet reads the table again and the grid has one more row. The
        // test row is deleted afterwards so that later tests see the seeded count.
        frame->zatvor();
        pages()->setCurrentWidget(find(QStringLiteral("TabSheetTechnologia")));
        QCOMPARE(grid->model()->rowCount(), before + 1);
        exec(QStringLiteral("DELETE FROM ctechnol WHERE znak_TCHL = '50'"));
        QVERIFY(dialogs.entries.isEmpty());
    }

    void anEmptyCodeListIsAnEmptyGrid()
    {
        // The table is copied, emptied, opened and restored before any assertion. The grid
        // therefore reflects the table as it was when otvor ran.
        exec(QStringLiteral("CREATE TABLE csexsem_kopia AS SELECT * FROM csexsem"));
        exec(QStringLiteral("DELETE FROM csexsem"));
        frame->otvor();
        exec(QStringLiteral("INSERT INTO csexsem SELECT * FROM csexsem_kopia"));
        exec(QStringLiteral("DROP TABLE csexsem_kopia"));
        QVERIFY(dialogs.entries.isEmpty());
        auto *grid = find<QTableView>(QStringLiteral("DBGridSexSemeno"));
        QCOMPARE(grid->model()->rowCount(), 0);
        // An empty grid still shows its two column titles, and every moving button is disabled.
        QCOMPARE(shownTitles(grid), (QStringList{QStringLiteral("kód"), QStringLiteral("   popis")}));
        auto *navigator = find<DBNavigator>(QStringLiteral("DBNavigatorSexSemeno"));
        for (DBNavigator::Button b : DBNavigator::movingButtons())
            QVERIFY(!navigator->button(b)->isEnabled());
    }

    // The entry of the command: the work area is shown with every sheet open,
    // also when a code table cannot be read (the error is shown first).
    void entry_data()
    {
        QTest::addColumn<bool>("broken");
        QTest::newRow("readable") << false;
        QTest::newRow("a table missing") << true;
    }
    void entry()
    {
        QFETCH(bool, broken);
        // The frame is hidden first, so the later isHidden check proves that vstup itself shows
        // it.
        frame->hide();
        // Renaming ctechnol makes its query fail during vstup. It is renamed back at once so that
        // later rows and tests find the table.
        if (broken)
            exec(QStringLiteral("RENAME TABLE ctechnol TO ctechnol_inde"));
        frame->vstup();
        if (broken)
            exec(QStringLiteral("RENAME TABLE ctechnol_inde TO ctechnol"));
        QVERIFY(!frame->isHidden());
        // A broken table must give exactly one dialog, with caption Bovitrak and the error icon; a
        // readable one gives none.
        QCOMPARE(dialogs.entries.size(), broken ? 1 : 0);
        if (broken) {
            QCOMPARE(dialogs.last().caption, QStringLiteral("Bovitrak"));
            QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        } else {
            QCOMPARE(ui::visibleTabSheets(pages()).size(), 8);
            // The Technologia group box title equals the skupina of the Ciselnik::vsetky entry at
            // that sheet's tab index, which ties the tab order to that list.
            QCOMPARE(find<QGroupBox>(QStringLiteral("GroupBoxTechnologia"))->title(),
                     reference::Ciselnik::vsetky()
                         .at(pages()->indexOf(find(QStringLiteral("TabSheetTechnologia"))))
                         .skupina);
        }
    }
};

QTEST_MAIN(TestTFrameCiselniky)
#include "tst_tframeciselniky.moc"
