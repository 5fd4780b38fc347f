/*
 * Qt Test suite that drives the main window TFormHlavny against a real database, checking its
 * widgets, menus, toolbar, status panels, start-up behaviour and commands. The test class holds
 * one TDMBovidat connection, a recorder of scripted dialogs and two temporary folders, which
 * initTestCase exports through environment variables so every window reads its configuration,
 * manual and report project from them. init resets the global TypAplikacie, rewrites the
 * configuration file, removes the manual and empties tParam, so each test and each data row starts
 * from the same state. Each test builds a fresh window with window(), acts through menus, toolbar
 * buttons or spusti, and compares the recorded dialogs, status panels and visible work areas. The
 * exit tests close the shared connection and reopen it before they return, because later tests and
 * cleanupTestCase still use it.
 */
#include "app/startupstate.h"
#include "app/tformhlavny.h"
#include "app/tframeinfo.h"
#include "app/typaplikacie.h"
#include "common/prehladinseminacii.h"
#include "db/tdmbovidat.h"
#include "events/poslednadavka.h"
#include "reports/engine/reportproject.h"
#include "support/pdftext.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/prepojenie.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPdfWriter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidgetAction>
#include <QtTest>
#include <memory>

using namespace bovitrak;
using app::TFormHlavny;

namespace {

// Name of the database that initTestCase creates fresh and cleanupTestCase drops; the exit tests
// also reopen the connection under this name.
const QString DbName = QStringLiteral("tst_tformhlavny");

// Work-area object names in the exact order that creationState expects from workAreas();
// visibleWorkAreas also reports visible areas in this order, so expected lists must follow it.
const QStringList WorkAreas = {
    QStringLiteral("FrameHDByky"),       QStringLiteral("FrameHDPlemennice"), QStringLiteral("FrameOUHlasInsem"),
    QStringLiteral("FrameOUOpravInsem"), QStringLiteral("FrameReporty"),      QStringLiteral("FrameCiselniky"),
    QStringLiteral("FrameMenovky"),      QStringLiteral("FrameParametre"),    QStringLiteral("FrameData"),
    QStringLiteral("FrameInfo"),         QStringLiteral("FrameDalsieZost"),
};

// A menu as a list of captions: "-" for a separator, "title >" for a submenu.
QStringList captions(const QMenu *menu)
{
    // Builds the comparison form used by menuItems. For example, a submenu titled "Signálne
    // zostavy" comes out as "Signálne zostavy >", which is how menuItems_data writes it.
    QStringList out;
    for (const QAction *a : menu->actions()) {
        // Separators are tested first, so a separator action never falls through to a caption. A
        // submenu's caption gets " >" appended to its own text, so any spacing inside the title
        // stays in the expected string.
        if (a->isSeparator())
            out << QStringLiteral("-");
        else if (a->menu())
            out << a->text() + QStringLiteral(" >");
        else
            out << a->text();
    }
    return out;
}

// Lists the WorkAreas names whose widget exists and is not hidden. A name with no matching child
// is skipped silently.
QStringList visibleWorkAreas(const TFormHlavny &w)
{
    QStringList out;
    for (const QString &name : WorkAreas) {
        auto *area = w.findChild<QWidget *>(name);
        // isHidden looks only at the widget's own hidden flag, so the result is meaningful even
        // for windows that are never shown; isVisible would report false for every area of an
        // unshown window.
        if (area && !area->isHidden())
            out << name;
    }
    return out;
}

void writePdf(const QString &path, int pages)
{
    QPdfWriter writer(path);
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        // The writer already starts on a first page, so newPage runs only between pages: pages = 3
        // gives two calls and three pages, not four.
        if (page > 0)
            writer.newPage();
        // The painter is declared after the writer, so it is destroyed first; this ends painting
        // and finishes the file before the writer goes away.
        painter.drawText(QPointF(200, 200), QStringLiteral("Strana %1").arg(page + 1));
    }
}

// Overwrites bovitrak.ini in the given folder.
void writeConfig(const QString &folder, const QByteArray &content)
{
    QFile f(QDir(folder).filePath(QStringLiteral("bovitrak.ini")));
    // QVERIFY inside a void helper returns only from this helper when it fails; the calling test
    // goes on and fails later on the content it expected.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

} // namespace

// Slots below run in Qt Test's order: initTestCase once, then init before every test function and
// every data row, then cleanupTestCase once. The members are shared by all slots.
class TestTFormHlavny : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    // Records every dialog the window would show as an entry, with kind, caption, text and icon,
    // and hands out the answers queued in answers. window() clears it.
    test::ScriptedDialogs dialogs;
    // Folder used as BOVITRAK_HOME. QTemporaryDir removes it when the test object is destroyed.
    QTemporaryDir home;
    // Folder used as BOVITRAK_DATA_DIR; holds bovitrak.ini and, during one test, a copy of the
    // report project.
    QTemporaryDir data;
    // The shipped files of the build (the report project), before the test's own folder replaces them.
    QString shipped;

    // Runs one SQL statement on the shared connection through test::exec.
    void exec(const QString &statement) { test::exec(dm, statement); }

    // The dialog record is cleared before the constructor runs, so any dialogs raised during
    // construction are the first entries a test sees. The unique_ptr destroys the window when the
    // test function returns.
    std::unique_ptr<TFormHlavny> window()
    {
        dialogs.clear();
        return std::make_unique<TFormHlavny>(dm);
    }

    // findChild searches the whole widget tree. A missing name only logs a warning and returns
    // null, so callers that must have the widget check it with QVERIFY.
    template <typename T = QWidget>
    static T *child(const TFormHlavny &w, const QString &name)
    {
        T *found = w.findChild<T *>(name);
        if (!found)
            qWarning("no %s", qPrintable(name));
        return found;
    }

    // Full path of the manual PDF. init deletes it, and the manual tests write it with writePdf.
    QString manualPath() const { return QDir(Paths::manual()).filePath(app::StartupState::manualFileName()); }

private slots:
    // The environment variables must be set before Paths::ensureHomeFolders and before any window
    // is built, so that the program's folders resolve to the temporary ones.
    void initTestCase()
    {
        QVERIFY(home.isValid() && data.isValid());
        qputenv("BOVITRAK_HOME", home.path().toUtf8());
        // The build's own data folder is saved before the variable is overwritten;
        // aStartOffersAPostingNeverConfirmed copies the report project from it.
        shipped = qEnvironmentVariable("BOVITRAK_DATA_DIR");
        qputenv("BOVITRAK_DATA_DIR", data.path().toUtf8());
        Paths::ensureHomeFolders();
        test::openFreshDatabase(dm, DbName);
    }
    // Dropping the database needs an open connection, which is why every test that closes dm
    // reopens it.
    void cleanupTestCase() { test::dropDatabase(dm, DbName); }

    void init()
    {
        // Reset because editionOnShow and everyCommandOfTheTable assign this global, and its value
        // would otherwise carry over to the next test.
        TypAplikacie = 0;
        // A valid configuration whose version versionOnShow expects as "verzia 4.2.0". Two tests
        // remove or garble this file, so it is rewritten before each test.
        writeConfig(data.path(), "[verzia programu]\nverzia=4.2.0\n");
        // Ensures the "no manual" case unless a test writes the file itself.
        QFile::remove(manualPath());
        // With tParam empty, the window starts with no current parameters unless a test inserts a
        // row.
        exec(QStringLiteral("DELETE FROM tParam"));
    }

    // Covers the state right after construction with an empty tParam: no dialogs, placeholder
    // texts, a maximised window, every work area hidden, and the animal tree read-only with
    // whole-row selection.
    void creationState()
    {
        auto w = window();
        // On failure the message lists the recorded dialog texts, separated by '|'.
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('|'))));
        QCOMPARE(w->windowTitle(), QStringLiteral("Bovitrak"));
        QVERIFY(w->windowState() & Qt::WindowMaximized);
        QCOMPARE(w->AktFarma, QStringLiteral(" "));
        QCOMPARE(child<QLabel>(*w, QStringLiteral("LabelAktParam"))->text(), QStringLiteral(" "));
        QCOMPARE(child<QLabel>(*w, QStringLiteral("LabelNadpis"))->text(), QString());
        QCOMPARE(child<QLineEdit>(*w, QStringLiteral("EditHladaj"))->text(), QString());
        QCOMPARE(child<QPushButton>(*w, QStringLiteral("BitBtnHladaj"))->text(), QStringLiteral("&Hľadaj"));
        QVERIFY(child(*w, QStringLiteral("TreeViewZvierata"))->isHidden());
        QVERIFY(child(*w, QStringLiteral("PanelHladaj"))->isHidden());
        QVERIFY(child(*w, QStringLiteral("PanelHorny")));
        QVERIFY(child(*w, QStringLiteral("SplitterLavyPravy")));
        QVERIFY(w->treeAutoExpand());
        QCOMPARE(w->RezimZostavy, 0);
        QCOMPARE(w->TypUzla, 0);
        QVERIFY(w->ZoznamPodnikovDZ.isEmpty());

        // Each hosted area must be hidden and be a child of PanelKlient, and the order of
        // workAreas() must equal WorkAreas exactly.
        QStringList hosted;
        for (QWidget *area : w->workAreas()) {
            hosted << area->objectName();
            QVERIFY2(area->isHidden(), qPrintable(area->objectName()));
            QCOMPARE(area->parentWidget(), w->PanelKlient);
        }
        QCOMPARE(hosted, WorkAreas);
        QVERIFY(visibleWorkAreas(*w).isEmpty());

        auto *tree = child<QTreeWidget>(*w, QStringLiteral("TreeViewZvierata"));
        QCOMPARE(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(tree->selectionBehavior(), QAbstractItemView::SelectRows);
    }

    // A single tParam row is read at construction into AktParametre and AktFarma.
    void creationTakesTheCurrentParameters()
    {
        exec(QStringLiteral(
            "INSERT INTO tParam (param_krok,param_podn,param_spolocnost,param_stredisko,param_fakturacia) "
            "VALUES('204','011','07','015','1')"));
        auto w = window();
        QVERIFY(dialogs.entries.isEmpty());
        // AktFarma is param_krok followed by param_podn: "204" + "011" gives "204011".
        QCOMPARE(w->AktFarma, QStringLiteral("204011"));
        QCOMPARE(w->AktParametre,
                 (app::AktualneParametre{QStringLiteral("204"), QStringLiteral("011"), QStringLiteral("07"),
                                         QStringLiteral("015"), QStringLiteral("1")}));
        // The copies are taken only when the reporting or corrections area is entered.
        QCOMPARE(w->AktKrok, QString());
        // Like AktKrok, AktPodn stays empty until that area is entered.
        QCOMPARE(w->AktPodn, QString());
        // Nothing writes the heading line's parameters at start.
        QCOMPARE(w->LabelAktParam->text(), QStringLiteral(" "));
    }

    // The window's creation leaves the overviews to the start-up, which ran
    // before it; "Súbory" › "Obnova prehľadov" rebuilds them by hand, each step
    // in status panel 0, a failure in one error box.
    void overviewsRebuiltByHand_data()
    {
        QTest::addColumn<bool>("chyba");
        QTest::newRow("rebuilt") << false;
        QTest::newRow("overview table missing") << true;
    }
    // Runs once per data row; the "overview table missing" row makes the rebuild fail partway.
    void overviewsRebuiltByHand()
    {
        QFETCH(bool, chyba);
        // Empties the herd tables and adds one cow with one insemination. The overview table is
        // truncated, and the count check just after construction proves that creating the window
        // does not fill it.
        for (const char *table : {"tplem_in", "tplem_zu", "tanimal"})
            exec(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        test::addCow(dm, QStringLiteral("SK080006553050"));
        test::addInsemination(dm, QStringLiteral("SK080006553050"), QDate(2024, 3, 4));
        exec(QStringLiteral("TRUNCATE t_prBykIns"));
        auto w = window();
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM t_prBykIns")).toInt(), 0);
        // The window is shown and exposed because the menu is opened with real mouse clicks on the
        // menu bar.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The rename happens after construction, so only the rebuild meets the missing table.
        if (chyba)
            exec(QStringLiteral("RENAME TABLE t_VprBykIns TO t_VprBykIns_odlozena"));

        auto *menu = child<QMenu>(*w, QStringLiteral("MenuSubory"));
        // Clicks the centre of the "Súbory" title on the menu bar. The popup opens asynchronously,
        // so QTRY_VERIFY polls until it is visible.
        QTest::mouseClick(w->menuBar(), Qt::LeftButton, {}, w->menuBar()->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        // akcia looks up a command's QAction by the command's name; the item is then clicked
        // inside the open popup.
        QAction *item = w->akcia(QStringLiteral("ObnovaPrehladov"));
        QVERIFY(item);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        QTRY_VERIFY(!menu->isVisible());
        // The table is restored before the assertions, so a failed comparison still leaves it in
        // place for later tests.
        if (chyba)
            exec(QStringLiteral("RENAME TABLE t_VprBykIns_odlozena TO t_VprBykIns"));

        if (chyba) {
            // Failure: exactly one error box whose caption is the rebuild caption and whose text
            // starts with obnovaZlyhala and names the table. Panel 0 stays empty, the overview
            // stays empty, and dovodUplnejObnovy reports a reason for a full rebuild.
            QCOMPARE(dialogs.entries.size(), 1);
            QCOMPARE(dialogs.last().caption, app::textyHlavneho::obnovaPrehladov);
            QVERIFY2(dialogs.last().text.startsWith(ui::textyPrepojenia::obnovaZlyhala),
                     qPrintable(dialogs.last().text));
            QVERIFY2(dialogs.last().text.contains(QStringLiteral("t_VprBykIns"), Qt::CaseInsensitive),
                     qPrintable(dialogs.last().text));
            QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
            QCOMPARE(w->statusPanel(0), QString());
            QCOMPARE(test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM t_prBykIns")).toInt(), 0);
            QVERIFY(!common::PrehladInseminacii::dovodUplnejObnovy(dm).isEmpty());
        } else {
            // Success: no dialog, the done text in panel 0, one overview row for the one
            // insemination, and no reason left for a full rebuild.
            QVERIFY(dialogs.entries.isEmpty());
            QCOMPARE(w->statusPanel(0), app::textyHlavneho::prehladyObnovene);
            QCOMPARE(test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM t_prBykIns")).toInt(), 1);
            QCOMPARE(common::PrehladInseminacii::dovodUplnejObnovy(dm), QString());
        }
    }

    // A query failing during construction must produce one error box while the window is still
    // built.
    void aDatabaseErrorAtCreationIsShownAndTheWindowComesUp()
    {
        exec(QStringLiteral(
            "INSERT INTO tParam (param_krok,param_podn,param_spolocnost,param_stredisko,param_fakturacia) "
            "VALUES('101','001','07','015','0')"));
        // tanimal is renamed only around the constructor and renamed back right after, so the
        // failure hits construction alone.
        exec(QStringLiteral("RENAME TABLE tanimal TO tanimal_odlozena"));
        auto w = window();
        exec(QStringLiteral("RENAME TABLE tanimal_odlozena TO tanimal"));
        QCOMPARE(dialogs.entries.size(), 1);
        QVERIFY2(dialogs.last().text.contains(QStringLiteral("tanimal"), Qt::CaseInsensitive),
                 qPrintable(dialogs.last().text));
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        // The current parameters are still read from tParam despite the failure, and panel 2 still
        // gets its text.
        QCOMPARE(w->AktFarma, QStringLiteral("101001"));
        QCOMPARE(w->statusPanel(2).isEmpty(), false);
    }

    // Records the toolbar's items in order, "-" for each separator and otherwise the object name
    // of the widget the toolbar shows for the action.
    void toolbarOrderAndSeparators()
    {
        auto w = window();
        auto *bar = child<QToolBar>(*w, QStringLiteral("ToolBarHlavny"));
        QVERIFY(bar);
        QStringList order;
        for (QAction *a : bar->actions()) {
            if (a->isSeparator())
                order << QStringLiteral("-");
            else if (auto *wa = qobject_cast<QWidgetAction *>(a))
                order << bar->widgetForAction(wa)->objectName();
            else
                order << bar->widgetForAction(a)->objectName();
        }
        // The list opens with a separator, and the last four buttons have no separators between
        // them.
        const QStringList expected = {
            QStringLiteral("-"),
            QStringLiteral("ToolButtonParametre"),
            QStringLiteral("-"),
            QStringLiteral("ToolButtonZvierata"),
            QStringLiteral("ToolButtonHlasenia"),
            QStringLiteral("ToolButtonOpravy"),
            QStringLiteral("-"),
            QStringLiteral("ToolButtonUdajeBykov"),
            QStringLiteral("-"),
            QStringLiteral("ToolButtonOdberatelia"),
            QStringLiteral("ToolButtonTechnici"),
            QStringLiteral("-"),
            QStringLiteral("ToolButtonExport"),
            QStringLiteral("-"),
            QStringLiteral("ToolButtonImportIns"),
            QStringLiteral("ToolButtonResponder"),
            QStringLiteral("ToolButtonInfo"),
            QStringLiteral("ToolButtonKoniec"),
        };
        QCOMPARE(order, expected);
    }

    void toolbarHints_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("hint");
        QTest::newRow("Parametre") << "ToolButtonParametre"
                                   << "Výber aktuálneho strediska, podniku";
        QTest::newRow("Zvierata") << "ToolButtonZvierata"
                                  << "Zvieratá na farme - prezeranie údajov";
        QTest::newRow("Hlasenia") << "ToolButtonHlasenia"
                                  << "Hlásenie inseminácií, teľnosti";
        QTest::newRow("Opravy") << "ToolButtonOpravy"
                                << "Opravy údajov";
        QTest::newRow("UdajeBykov") << "ToolButtonUdajeBykov"
                                    << "Informácie o býkoch /inseminácie";
        QTest::newRow("Odberatelia") << "ToolButtonOdberatelia"
                                     << "Menovka odberateľov";
        QTest::newRow("Technici") << "ToolButtonTechnici"
                                  << "Menovka inseminačných technikov";
        QTest::newRow("Export") << "ToolButtonExport"
                                << "Export dát inseminácií do centrálnej databázy";
        QTest::newRow("ImportIns") << "ToolButtonImportIns"
                                   << "Import dát inseminácií od ins. technika (elektronicky)";
        QTest::newRow("Responder") << "ToolButtonResponder"
                                   << "Zoznam responderov";
        QTest::newRow("Info") << "ToolButtonInfo"
                              << "Info o aplikácii";
        QTest::newRow("Koniec") << "ToolButtonKoniec"
                                << "Ukončenie práce s aplikáciou";
    }
    // Each button's tool tip and status tip must both equal the hint in the row, and its icon must
    // be set.
    void toolbarHints()
    {
        QFETCH(QString, button);
        QFETCH(QString, hint);
        auto w = window();
        auto *b = child<QToolButton>(*w, button);
        QVERIFY(b);
        QCOMPARE(b->toolTip(), hint);
        QCOMPARE(b->statusTip(), hint);
        QVERIFY(!b->icon().isNull());
    }

    // Top-level menu titles, compared in menu-bar order.
    void menuBarTitles()
    {
        auto w = window();
        QStringList titles;
        for (QAction *a : w->menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, (QStringList{"Súbory", "Akcie", "Zostavy", "Býky", "Zoznamy", "Menovky", "Dáta", "Info"}));
    }

    // Expected captions exactly as captions() yields them, including the spacing inside some
    // texts; submenus end in " >", and submenus such as MenuSignalZost, MenuExportDat and
    // MenuImportDat get rows of their own.
    void menuItems_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("Súbory") << "MenuSubory"
                                << QStringList{
                                       "Záloha databázy", "Obnova databázy", "Obnova prehľadov", "-", "Parametre", "-",
                                       "Koniec"};
        QTest::newRow("Akcie") << "MenuAkcie" << QStringList{"Zvieratá", "Hlásenie údajov", "Oprava údajov"};
        QTest::newRow("Zostavy") << "MenuZostavy"
                                 << QStringList{"Inseminácie",
                                                "Zostava -2",
                                                "Laktačná krivka",
                                                "Reprodukčná analýza",
                                                "Zootech. ekonomika a dispečing",
                                                "Vyšetrenie na teľnosť",
                                                "Signálne zostavy >",
                                                "Teľné plemennice",
                                                "Výsledky podľa býkov"};
        QTest::newRow("Signálne zostavy") << "MenuSignalZost"
                                          << QStringList{"Plemennice na pripustenie",
                                                         "Plemennice na otelenie",
                                                         "Plemennice na zasušenie",
                                                         "Plemennice viackrát pripustené",
                                                         "Plemennice nepripustené nad 60 dní",
                                                         "Plemennice bez dátumu otelenia",
                                                         "Reprodukčná štruktúra stáda"};
        QTest::newRow("Býky") << "MenuByky" << QStringList{"Údaje o býkoch", "Línie býkov"};
        QTest::newRow("Zoznamy") << "MenuZoznamy" << QStringList{"Základný súbor", "Plemennice", "Zoznam responderov"};
        QTest::newRow("Menovky") << "MenuMenovky"
                                 << QStringList{
                                        "Dodávatelia",          "Odberatelia", "Cena býk - odberateľ",
                                        "Inseminační technici", "-",           "Číselníky                    ..."};
        QTest::newRow("Dáta") << "MenuData" << QStringList{"Export dát  >", "Import dát   >"};
        QTest::newRow("Export dát") << "MenuExportDat" << QStringList{"Stredisko » ZVK-ZA", "Technik    » Stredisko"};
        QTest::newRow("Import dát") << "MenuImportDat" << QStringList{"Od: Technik / PC", "Od: Technik / PDA"};
        QTest::newRow("Info") << "MenuInfo" << QStringList{"Príručka", "O aplikácii"};
    }
    void menuItems()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        auto w = window();
        auto *m = child<QMenu>(*w, menu);
        QVERIFY(m);
        QCOMPARE(captions(m), items);
    }

    // Rows name QAction object names. MenuSuboryItem is an action too, so the top-level menu title
    // also carries a hint.
    void menuHints_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("hint");
        QTest::newRow("Súbory") << "MenuSuboryItem"
                                << "Bezpečnostné mechanizmy údajovej databázy";
        QTest::newRow("Záloha databázy") << "Zalohadatabazy"
                                         << "Zálohovanie databázy";
        QTest::newRow("Obnova databázy") << "Obnovadatabazy"
                                         << "Obnova databázy zo zálohy";
        QTest::newRow("Obnova prehľadov") << "ObnovaPrehladov"
                                          << "Nové zostavenie prehľadov inseminácií a otelení zo súborov stáda";
    }
    void menuHints()
    {
        QFETCH(QString, action);
        QFETCH(QString, hint);
        auto w = window();
        auto *a = child<QAction>(*w, action);
        QVERIFY(a);
        QCOMPARE(a->statusTip(), hint);
        QCOMPARE(a->toolTip(), hint);
    }

    // Covers the three status labels StatusPanel0..2: fixed widths for the first two, both empty
    // at start, and today's date in the third.
    void statusPanels()
    {
        // The date is read before and after construction, so a run that crosses midnight still
        // matches one of the two.
        const QDate before = QDate::currentDate();
        auto w = window();
        const QDate after = QDate::currentDate();
        auto *bar = child<QStatusBar>(*w, QStringLiteral("StatusBarHlavny"));
        QVERIFY(bar);
        QCOMPARE(w->statusBar(), bar);
        QList<QLabel *> panels;
        for (int i = 0; i < 3; ++i) {
            auto *panel = bar->findChild<QLabel *>(QStringLiteral("StatusPanel%1").arg(i));
            QVERIFY(panel);
            panels << panel;
        }
        // The widths are checked without showing the window, so they must already be set at
        // construction.
        QCOMPARE(panels[0]->width(), 500);
        QCOMPARE(panels[1]->width(), 400);
        QCOMPARE(panels[0]->text(), QString());
        QCOMPARE(panels[1]->text(), QString());
        const QStringList today = {before.toString(QStringLiteral("dd.MM.yyyy")),
                                   after.toString(QStringLiteral("dd.MM.yyyy"))};
        QVERIFY2(today.contains(panels[2]->text()), qPrintable(panels[2]->text()));
        QCOMPARE(w->statusPanel(2), panels[2]->text());

        // setStatusPanel writes the label, and statusPanel reads the same label back.
        w->setStatusPanel(1, QStringLiteral("Počet: 12"));
        QCOMPARE(panels[1]->text(), QStringLiteral("Počet: 12"));
        QCOMPARE(w->statusPanel(1), QStringLiteral("Počet: 12"));
    }

    // A hint of a toolbar button or menu item never takes the status panels'
    // place; the hints show as tool tips.
    void hintsLeaveTheStatusPanels_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("toolbar button") << "ToolButtonZvierata";
        QTest::newRow("menu item") << "Zalohadatabazy";
        QTest::newRow("menu") << "MenuSuboryItem";
    }
    // Shows the window so that isVisible on the panels is meaningful, and puts known texts in
    // panels 0 and 1 first.
    void hintsLeaveTheStatusPanels()
    {
        QFETCH(QString, source);
        auto w = window();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->setStatusPanel(0, QStringLiteral("x"));
        w->setStatusPanel(1, QStringLiteral("y"));
        const QString date = w->statusPanel(2);
        QVERIFY(!date.isEmpty());

        // Names in the data rows either find a QToolButton or, failing that, are looked up as a
        // QAction.
        if (auto *button = w->findChild<QToolButton *>(source)) {
            QVERIFY(!button->statusTip().isEmpty());
            QTest::mouseMove(button);
            // Moving the mouse alone may not raise a status tip in an automated run, so the event
            // a hover would raise is sent directly; it travels up the parent chain to the window.
            QStatusTipEvent tip(button->statusTip());
            QCoreApplication::sendEvent(button, &tip);
        } else {
            auto *item = w->findChild<QAction *>(source);
            QVERIFY(item && !item->statusTip().isEmpty());
            // What a menu does when the mouse rests on an item.
            item->showStatusText(w->menuBar());
        }
        // No temporary message is shown, all three panels remain visible, and their texts are
        // unchanged.
        QCOMPARE(w->StatusBarHlavny->currentMessage(), QString());
        for (int i = 0; i < 3; ++i) {
            auto *panel = w->StatusBarHlavny->findChild<QLabel *>(QStringLiteral("StatusPanel%1").arg(i));
            QVERIFY2(panel->isVisible(), qPrintable(panel->objectName()));
        }
        QCOMPARE(w->statusPanel(0), QStringLiteral("x"));
        QCOMPARE(w->statusPanel(1), QStringLiteral("y"));
        QCOMPARE(w->statusPanel(2), date);

        // Even a message put into the status bar leaves the panels shown.
        w->StatusBarHlavny->showMessage(QStringLiteral("správa"));
        // QStatusBar hides the widgets added with addWidget while a temporary message is shown, so
        // the panels staying visible here is what is being checked.
        for (int i = 0; i < 3; ++i)
            QVERIFY(w->StatusBarHlavny->findChild<QLabel *>(QStringLiteral("StatusPanel%1").arg(i))->isVisible());
    }

    // One row per TypAplikacie value: the expected enabled state of the responder commands, the
    // surface colour and the Label9 text. Value 3 has no edition of its own.
    void editionOnShow_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<bool>("responder");
        QTest::addColumn<QColor>("colour"); // invalid: the designed colour
        QTest::addColumn<QString>("label");
        QTest::newRow("insemination companies")
            << 0 << false << QColor(249, 241, 236) << QStringLiteral("-  pre inseminačné spoločnosti");
        QTest::newRow("breeder") << 1 << true << QColor(233, 240, 248) << QStringLiteral("-  pre chovateľa");
        QTest::newRow("VORLANA") << 2 << false << QColor(234, 244, 232) << QStringLiteral("-  pre VORLANA");
        QTest::newRow("unknown type") << 3 << true << QColor() << QString();
    }
    // The designed colour and Label9 text are read before show(), because showing the window is
    // what applies the edition.
    void editionOnShow()
    {
        QFETCH(int, typ);
        QFETCH(bool, responder);
        QFETCH(QColor, colour);
        QFETCH(QString, label);
        TypAplikacie = typ;
        auto w = window();
        const QColor designed = w->centralWidget()->palette().color(QPalette::Window);
        const QString designedLabel = child<QLabel>(*w, QStringLiteral("Label9"))->text();
        w->show();
        QVERIFY(dialogs.entries.isEmpty());
        // The responder toolbar button and the menu item follow the same flag; the item keeps its
        // caption whether enabled or not.
        QCOMPARE(child<QToolButton>(*w, QStringLiteral("ToolButtonResponder"))->isEnabled(), responder);
        QCOMPARE(child<QAction>(*w, QStringLiteral("Zoznamresponderov1"))->isEnabled(), responder);
        QCOMPARE(child<QAction>(*w, QStringLiteral("Zoznamresponderov1"))->text(),
                 QStringLiteral("Zoznam responderov"));
        const QColor surface = w->centralWidget()->palette().color(QPalette::Window);
        // An invalid expected colour means the designed colour and label must stay as they were.
        QCOMPARE(surface, colour.isValid() ? colour : designed);
        QCOMPARE(child<QLabel>(*w, QStringLiteral("Label9"))->text(), colour.isValid() ? label : designedLabel);
        // The work areas keep their own colour.
        for (QWidget *area : w->workAreas())
            QCOMPARE(area->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    }

    // The version label is filled on show from the verzia value of the configuration file that
    // init wrote.
    void versionOnShow()
    {
        auto w = window();
        w->show();
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(child<QLabel>(*w, QStringLiteral("Label4"))->text(), QStringLiteral("verzia 4.2.0"));
    }

    // The program ended after a posting's commit, before its confirmation and
    // print were seen: the window, once shown, asks whether to print the kept
    // batch; "Áno" prints it. Asked once: the next start does not ask again.
    void aStartOffersAPostingNeverConfirmed_data()
    {
        QTest::addColumn<bool>("ano");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    // The answer row decides whether the single question gets "yes" or "no".
    void aStartOffersAPostingNeverConfirmed()
    {
        QFETCH(bool, ano);
        QTemporaryDir out;
        QVERIFY(out.isValid());
        const QString pdf = out.filePath(QStringLiteral("posledna.pdf"));
        const QString projekt = QStringLiteral("bovitrak-reports.xml");
        // A copy of the build's report project is put into the test data folder so the report
        // engine finds it. Printing is redirected to a PDF file so the output can be read back.
        QFile::remove(data.filePath(projekt));
        QVERIFY(QFile::copy(QDir(shipped).filePath(projekt), data.filePath(projekt)));
        reports::project().setOutput(reports::ReportProject::Output::Pdf, pdf);
        exec(QStringLiteral("DELETE FROM t_PoslednaDavka"));
        exec(QStringLiteral("DELETE FROM t_PoslednaDavkaRiadky"));
        // One kept batch of kind 'INS', flagged nepotvrdena = 1, with one row for a cow; the
        // question is expected to quote this batch's time, 14:05 on 2025-05-30.
        exec(QStringLiteral("INSERT INTO t_PoslednaDavka (druh,prihrata,obdobie,nepotvrdena) "
                            "VALUES ('INS','2025-05-30 14:05:00','',1)"));
        exec(QStringLiteral(
            "INSERT INTO t_PoslednaDavkaRiadky (druh,poradie,cis_plem,krok,podn,chom,dat_insem,"
            "por_insem,por_REinsem,technik,byk_lin,byk_reg) "
            "VALUES ('INS',1,'SK000000000777','101','001','001','2025-05-20',1,0,'000007',' HF','101')"));

        auto w = window();
        // The answer is queued before show(), because the question is asked while the window is
        // being shown.
        dialogs.answers.enqueue(ano);
        w->show();
        // Exactly one dialog is expected; on failure all recorded texts are printed, one per line.
        QVERIFY2(dialogs.entries.size() == 1, qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
        QCOMPARE(dialogs.last().kind, QStringLiteral("ask"));
        QCOMPARE(dialogs.last().caption, QStringLiteral("Tlač poslednej dávky"));
        QCOMPARE(dialogs.last().text, events::textyPoslednejDavky::otazkaNevytlacenej(
                                          events::DruhDavky::Inseminacie, QDateTime(QDate(2025, 5, 30), QTime(14, 5))));
        // The PDF exists only when the answer was yes, and then its text must contain the cow's
        // number.
        QCOMPARE(QFile::exists(pdf), ano);
        if (ano) {
            const QString printed = test::pdfPages(pdf).join(QLatin1Char('\n'));
            QVERIFY2(printed.contains(QStringLiteral("SK000000000777")), qPrintable(printed));
        }
        // The flag is cleared after either answer, so the batch is offered only once.
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT nepotvrdena FROM t_PoslednaDavka")).toInt(), 0);

        // The first window is destroyed before the second is built; the second must ask nothing.
        w.reset();
        w = window();
        w->show();
        QVERIFY(dialogs.entries.isEmpty());
        // Printing goes back to preview and the copied project is removed, because
        // reports::project() is shared by the whole run.
        reports::project().setOutput(reports::ReportProject::Output::Preview);
        QFile::remove(data.filePath(projekt));
    }

    // QVERIFY on remove also checks that init wrote the file. With no file, the label shows
    // "verzia " with an empty value and no dialog appears.
    void versionOnShowWithoutAConfigurationFile()
    {
        QVERIFY(QFile::remove(QDir(data.path()).filePath(QStringLiteral("bovitrak.ini"))));
        auto w = window();
        w->show();
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(child<QLabel>(*w, QStringLiteral("Label4"))->text(), QStringLiteral("verzia "));
    }

    // The section header lacks its ']' and the key lacks '='; showing the window must raise one
    // error message, and the version label must keep its designed text.
    void versionOnShowWithAGarbledConfigurationFile()
    {
        writeConfig(data.path(), "[verzia programu\nverzia\n");
        auto w = window();
        const QString designed = child<QLabel>(*w, QStringLiteral("Label4"))->text();
        w->show();
        QCOMPARE(dialogs.entries.size(), 1);
        QCOMPARE(dialogs.last().kind, QStringLiteral("message"));
        QCOMPARE(dialogs.last().text, QStringLiteral("Chyba pri nacitani konfiguracie."));
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        QCOMPARE(child<QLabel>(*w, QStringLiteral("Label4"))->text(), designed);
    }

    void aboutCommand_data()
    {
        QTest::addColumn<bool>("fromToolbar");
        QTest::newRow("menu") << false;
        QTest::newRow("toolbar") << true;
    }
    // Runs the about command either from the menu item or by clicking the toolbar button; both
    // paths must give the same state.
    void aboutCommand()
    {
        QFETCH(bool, fromToolbar);
        auto w = window();
        w->setStatusPanel(0, QStringLiteral("x"));
        w->setStatusPanel(1, QStringLiteral("y"));
        if (fromToolbar)
            child<QToolButton>(*w, QStringLiteral("ToolButtonInfo"))->click();
        else
            child<QAction>(*w, QStringLiteral("Oaplikacii"))->trigger();
        // Only FrameInfo is visible, the heading reads "Info", panels 0 and 1 are cleared, the
        // about tab is current with its captions, the manual tab stays visible, and the logo
        // pixmap is set.
        QCOMPARE(visibleWorkAreas(*w), QStringList{QStringLiteral("FrameInfo")});
        QCOMPARE(w->LabelNadpis->text(), QStringLiteral("Info"));
        QCOMPARE(w->statusPanel(0), QString());
        QCOMPARE(w->statusPanel(1), QString());
        auto *pages = child<QTabWidget>(*w, QStringLiteral("PageControlInfo"));
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheetOaplikacii"));
        QCOMPARE(child<QGroupBox>(*w, QStringLiteral("GroupBoxOaplikacii"))->title(),
                 QStringLiteral("Info aplikácie "));
        QCOMPARE(pages->tabText(pages->indexOf(child<QWidget>(*w, QStringLiteral("TabSheetOaplikacii")))),
                 QStringLiteral("&O aplikácii"));
        QVERIFY(pages->isTabVisible(pages->indexOf(child<QWidget>(*w, QStringLiteral("TabSheetPrirucka")))));
        QCOMPARE(child<QLabel>(*w, QStringLiteral("LabelProdukt"))->text(), QStringLiteral("Bovitrak"));
        QCOMPARE(child<QLabel>(*w, QStringLiteral("LabelPodtitul"))->text(),
                 QStringLiteral(" reprodukcia hovädzieho dobytka  "));
        QCOMPARE(child<QLabel>(*w, QStringLiteral("LabelPopis"))->text(),
                 QStringLiteral("aplikácia umožňuje evidenciu a sledovanie výsledkov reprodukcie hovädzieho dobytka"));
        QVERIFY(!child<QLabel>(*w, QStringLiteral("ImageLogo"))->pixmap().isNull());
    }

    // The manual is written before the window exists. The command must show FrameInfo with the
    // manual tab current and the PDF viewer in front within StackPrirucka.
    void manualCommandShowsTheManual()
    {
        writePdf(manualPath(), 1);
        auto w = window();
        child<QAction>(*w, QStringLiteral("Prirucka"))->trigger();
        QCOMPARE(visibleWorkAreas(*w), QStringList{QStringLiteral("FrameInfo")});
        QCOMPARE(w->LabelNadpis->text(), QStringLiteral("Info"));
        auto *pages = child<QTabWidget>(*w, QStringLiteral("PageControlInfo"));
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheetPrirucka"));
        QCOMPARE(pages->tabText(pages->indexOf(child<QWidget>(*w, QStringLiteral("TabSheetPrirucka")))),
                 QStringLiteral("&Príručka"));
        QCOMPARE(child<QGroupBox>(*w, QStringLiteral("GroupBoxPrirucka"))->title(),
                 QStringLiteral("Príručka k aplikácii "));
        auto *viewer = child<QPdfView>(*w, QStringLiteral("WebBrowserPrirucka"));
        QCOMPARE(child<QStackedWidget>(*w, QStringLiteral("StackPrirucka"))->currentWidget(), viewer);
        QCOMPARE(viewer->document()->status(), QPdfDocument::Status::Ready);
        QCOMPARE(viewer->document()->pageCount(), 1);

        // Coming back to the tab shows the file as it is now.
        writePdf(manualPath(), 2);
        pages->setCurrentWidget(child<QWidget>(*w, QStringLiteral("TabSheetOaplikacii")));
        pages->setCurrentWidget(child<QWidget>(*w, QStringLiteral("TabSheetPrirucka")));
        QCOMPARE(viewer->document()->pageCount(), 2);
        // So does the command when the tab is already the current one.
        writePdf(manualPath(), 3);
        // The tab is already current here, so only the command itself can reload the three-page
        // file.
        child<QAction>(*w, QStringLiteral("Prirucka"))->trigger();
        QCOMPARE(viewer->document()->pageCount(), 3);
    }

    // With no manual file the stack shows the hint label instead of the viewer, and the hint names
    // the expected path in native separators; no dialog is raised.
    void manualCommandWithoutTheManualSaysWhere()
    {
        auto w = window();
        child<QAction>(*w, QStringLiteral("Prirucka"))->trigger();
        auto *hint = child<QLabel>(*w, QStringLiteral("LabelPriruckaChyba"));
        QCOMPARE(child<QStackedWidget>(*w, QStringLiteral("StackPrirucka"))->currentWidget(), hint);
        QVERIFY2(hint->text().contains(QDir::toNativeSeparators(manualPath())), qPrintable(hint->text()));
        QVERIFY(dialogs.entries.isEmpty());
    }

    // Every row of the command table reaches its work area's entry; a row whose
    // work area is not built yet refuses with its message and changes nothing.
    void everyCommandOfTheTable()
    {
        // TypAplikacie 1 enables the responder commands, so their rows are reached too.
        TypAplikacie = 1;
        auto w = window();
        w->AktFarma = QStringLiteral("101001"); // the Akcie commands need a company
        QStringList unbuilt;
        // Before each command, the Info area and known panel texts are restored, so a command that
        // must change nothing can be checked against them.
        for (const app::Prikaz &p : w->prikazy()) {
            if (p.meno == QStringLiteral("Koniec"))
                continue; // ends the program: tested on its own below
            w->spusti(QStringLiteral("Oaplikacii"));
            w->setStatusPanel(0, QStringLiteral("x"));
            w->setStatusPanel(1, QStringLiteral("y"));
            dialogs.clear();
            QAction *item = w->akcia(p.meno);
            // A command has a QAction exactly when its menu field is non-empty; commands without
            // one are run by name through spusti.
            QCOMPARE(bool(item), !p.menu.isEmpty());
            if (item)
                item->trigger();
            else
                w->spusti(p.meno);
            const QString what = p.meno;
            // An unbuilt command raises one message whose caption is the command's text, and
            // leaves the Info area, its heading and panel 1 as they were.
            if (!p.zostaveny()) {
                unbuilt << p.meno;
                QCOMPARE(dialogs.entries.size(), 1);
                QCOMPARE(dialogs.last().text, app::textyPrikazov::nezostavene());
                QCOMPARE(dialogs.last().caption, p.text);
                QCOMPARE(visibleWorkAreas(*w), QStringList{QStringLiteral("FrameInfo")});
                QCOMPARE(w->LabelNadpis->text(), QStringLiteral("Info"));
                QCOMPARE(w->statusPanel(1), QStringLiteral("y"));
                continue;
            }
            // A built command never raises the unbuilt message, shows only its own work area when
            // it names one, and sets its heading unless its odchod is Vlastny.
            for (const auto &e : std::as_const(dialogs.entries))
                QVERIFY2(e.text != app::textyPrikazov::nezostavene(), qPrintable(what));
            if (!p.ramec.isEmpty())
                QVERIFY2(visibleWorkAreas(*w) == QStringList{p.ramec}, qPrintable(what));
            if (p.nadpis && p.odchod != app::Odchod::Vlastny)
                QVERIFY2(w->LabelNadpis->text() == *p.nadpis, qPrintable(what));
        }
        // The work areas later versions add; each says so until then.
        QCOMPARE(unbuilt, (QStringList{"InseminacieVyber", "Zostava2", "LaktacnaKrivka", "ReprodukcnaAnalyza",
                                       "Fakturcia1", "VysetrenieNaTelnost", "MenuSignalZost",
                                       "Plemennicenapripustenie1", "Plemennicenaotelenie1", "Plemennicenazasuenie1",
                                       "PlemViacPrip", "NepripNad60", "Plemennicebezdtumuotelenia1",
                                       "Reprodukntruktrastda1", "TelnePlemennice", "VysledkyPodlaBykov"}));
        // Every toolbar button runs a command of the table.
        for (QToolButton *b : w->ToolBarHlavny->findChildren<QToolButton *>()) {
            // Only buttons named ToolButton..., except the exit button, are clicked. Starting each
            // time from the Info area, each click must leave that area, except the Info button's
            // own.
            if (b->objectName().startsWith(QStringLiteral("ToolButton")) &&
                b->objectName() != QStringLiteral("ToolButtonKoniec")) {
                dialogs.clear();
                w->spusti(QStringLiteral("Oaplikacii"));
                QTest::mouseClick(b, Qt::LeftButton);
                QVERIFY2(!visibleWorkAreas(*w).contains(QStringLiteral("FrameInfo")) ||
                             b->objectName() == QStringLiteral("ToolButtonInfo"),
                         qPrintable(b->objectName()));
            }
        }
    }

    // Closing the window, unlike the exit command, leaves the connection open and a view of the
    // report family still in place.
    void closingTheWindowKeepsTheReportViews()
    {
        exec(QStringLiteral("CREATE OR REPLACE VIEW v_z2ok AS SELECT 1 AS a"));
        auto w = window();
        w->show();
        w->close();
        QVERIFY(dm.isOpen());
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM information_schema.views "
                                                 "WHERE table_schema = DATABASE() AND table_name = 'v_z2ok'"))
                     .toInt(),
                 1);
        exec(QStringLiteral("DROP VIEW v_z2ok"));
    }

    void koniecDropsTheReportViewsAndClosesTheConnection_data()
    {
        QTest::addColumn<bool>("fromToolbar");
        QTest::newRow("menu") << false;
        QTest::newRow("toolbar") << true;
    }
    // Four views are created: three of the family the exit command removes and v_ina, which it
    // must keep. Names differ in case, so the check lower-cases what is left.
    void koniecDropsTheReportViewsAndClosesTheConnection()
    {
        QFETCH(bool, fromToolbar);
        exec(QStringLiteral("CREATE OR REPLACE VIEW v_prbykins AS SELECT 1 AS a"));
        exec(QStringLiteral("CREATE OR REPLACE VIEW v_Z2OK AS SELECT 2 AS b"));
        exec(QStringLiteral("CREATE OR REPLACE VIEW v_Z2OKT AS SELECT 3 AS c"));
        exec(QStringLiteral("CREATE OR REPLACE VIEW v_ina AS SELECT 4 AS d"));
        auto w = window();
        w->show();
        if (fromToolbar)
            QTest::mouseClick(child<QToolButton>(*w, QStringLiteral("ToolButtonKoniec")), Qt::LeftButton);
        else
            child<QAction>(*w, QStringLiteral("Koniec"))->trigger();
        // The exit closes the connection and hides the window without any dialog.
        QVERIFY(!dm.isOpen());
        QVERIFY(!w->isVisible());
        QVERIFY(dialogs.entries.isEmpty());

        // The connection is reopened for the remaining checks and for later tests.
        dm.open(test::testServerSettings(DbName));
        // ADOQueryMy is a query object of the connection: its SQL is built line by line with add,
        // then opened and read row by row until eof.
        auto &q = dm.ADOQueryMy();
        q.clear();
        q.add(QStringLiteral("SELECT LOWER(table_name) AS v FROM information_schema.views"));
        q.add(QStringLiteral("WHERE table_schema = DATABASE() ORDER BY 1"));
        q.open();
        QStringList left;
        for (; !q.eof(); q.next())
            left << q.asString(QStringLiteral("v"));
        // Only v_ina may remain, so each of the other three was dropped whatever its case.
        QCOMPARE(left, QStringList{QStringLiteral("v_ina")});
        exec(QStringLiteral("DROP VIEW v_ina"));
    }

    // With none of the views present, the exit still closes the connection without a dialog; the
    // connection is reopened for later tests.
    void koniecWithoutTheViewsStillEnds()
    {
        auto w = window();
        w->show();
        w->spusti(QStringLiteral("Koniec"));
        QVERIFY(!dm.isOpen());
        QVERIFY(dialogs.entries.isEmpty());
        dm.open(test::testServerSettings(DbName));
    }

    // The connection is gone (its server ended): the exit still ends.
    void koniecEndsWhenTheConnectionIsLost()
    {
        // The window's own connection id is read first, so it can be killed from a second
        // connection.
        auto w = window();
        w->show();
        const qint64 id = test::scalar(dm, QStringLiteral("SELECT CONNECTION_ID()")).toLongLong();
        {
            // The inner scope destroys the second connection before the exit command runs.
            db::TDMBovidat other;
            other.open(test::testServerSettings(DbName));
            test::exec(other, QStringLiteral("KILL CONNECTION %1").arg(id));
        }
        // The exit must still close the connection, hide the window and raise no dialog; the
        // reopen restores dm for later tests.
        w->spusti(QStringLiteral("Koniec"));
        QVERIFY(!dm.isOpen());
        QVERIFY(!w->isVisible());
        QVERIFY(dialogs.entries.isEmpty());
        dm.open(test::testServerSettings(DbName));
    }
};

// Creates the application object and runs the slots of TestTFormHlavny. The .moc include is needed
// because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestTFormHlavny)
#include "tst_tformhlavny.moc"
