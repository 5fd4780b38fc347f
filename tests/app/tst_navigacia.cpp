/*
 * Checks how the main window TFormHlavny routes menu actions and toolbar buttons to its work
 * areas, against a test database. init empties the listed tables before each test. open() builds a
 * new window and clears the collected dialogs, and somewhereElse() puts the window in a known
 * state. A command is then run, and the test checks the heading, the status panels, the visible
 * work area and tab sheets, the group box captions, the animal tree, the search panel and any
 * messages caught by ScriptedDialogs. Other tests call the work areas' vstup entry calls and
 * ui::otvorMenovku directly, check that commands without a selected company are refused, and check
 * the Navigacia lookup helpers.
 */
#include "app/navigacia.h"
#include "app/tformhlavny.h"
#include "app/typaplikacie.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "reference/tframehdbyky.h"
#include "reference/tframemenovky.h"
#include "support/formular.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/pagecontrol.h"
#include "ui/radiogroup.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using namespace bovitrak;
using app::TFormHlavny;

namespace {

// The database name used by both initTestCase and cleanupTestCase.
const QString DbName = QStringLiteral("tst_navigacia");

const QStringList WorkAreas = {
    QStringLiteral("FrameHDByky"),       QStringLiteral("FrameHDPlemennice"), QStringLiteral("FrameOUHlasInsem"),
    QStringLiteral("FrameOUOpravInsem"), QStringLiteral("FrameReporty"),      QStringLiteral("FrameCiselniky"),
    QStringLiteral("FrameMenovky"),      QStringLiteral("FrameParametre"),    QStringLiteral("FrameData"),
    QStringLiteral("FrameInfo"),         QStringLiteral("FrameDalsieZost"),
};

// Uses isHidden rather than isVisible because the window is never shown here. isVisible would
// report every area as invisible, while isHidden reports only the areas the window hid.
QStringList visibleWorkAreas(const TFormHlavny &w)
{
    QStringList out;
    for (QWidget *area : w.workAreas()) {
        if (!area->isHidden())
            out << area->objectName();
    }
    return out;
}

// Turns widgets into their object names so that QCOMPARE prints readable lists.
QStringList names(const QList<QWidget *> &widgets)
{
    QStringList out;
    for (const QWidget *widget : widgets)
        out << widget->objectName();
    return out;
}

} // namespace

// dm is the connection the window and the work areas read from. dialogs collects every message box
// raised during a test. w is rebuilt by open() and destroyed in cleanup(), so each test starts
// with a fresh window.
class TestNavigacia : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<TFormHlavny> w;

    void exec(const QString &statement) { test::exec(dm, statement); }
    // Stores one parameter row with the given krok and podn and the values '07', '015' and '1'.
    // The reporting test expects these to come back as AktSpolocnost, AktStredisko and
    // AktFakturacia.
    void storeParameters(const QString &krok, const QString &podn)
    {
        exec(QStringLiteral(
                 "INSERT INTO tParam (param_krok, param_podn, param_spolocnost, param_stredisko, param_fakturacia) "
                 "VALUES (%1, %2, '07', '015', '1')")
                 .arg(sql::text(krok), sql::text(podn)));
    }
    void addCompany(const QString &krok, const QString &podn, const QString &name)
    {
        exec(QStringLiteral("INSERT INTO todb_pod (krok, podn, podn_nazov) VALUES (%1, %2, %3)")
                 .arg(sql::text(krok), sql::text(podn), sql::text(name)));
    }
    // Dialogs are cleared after construction, so messages raised while the window is built do not
    // count against the command under test.
    void open()
    {
        w = std::make_unique<TFormHlavny>(dm);
        dialogs.clear();
    }
    // A work area shown and the status bar written, as before any command.
    void somewhereElse()
    {
        // Oaplikacii leaves FrameInfo visible with the heading "Info", as the guarded-command test
        // relies on. "x" and "y" in the panels show afterwards whether a command cleared them.
        w->spusti(QStringLiteral("Oaplikacii"));
        w->setStatusPanel(0, QStringLiteral("x"));
        w->setStatusPanel(1, QStringLiteral("y"));
    }
    QAction *action(const QString &name) const { return w->findChild<QAction *>(name); }
    // Only a direct QTabWidget child of the area matches, so tab widgets nested deeper inside the
    // area's pages are not picked up.
    QTabWidget *pages(const QString &area) const
    {
        return w->findChild<QWidget *>(area)->findChild<QTabWidget *>(QString(), Qt::FindDirectChildrenOnly);
    }
    // A full leave here means that the heading is set, both status panels are emptied, the animal
    // tree is disabled and the search panel is hidden.
    void verifyFullLeave(const QString &heading)
    {
        QCOMPARE(w->LabelNadpis->text(), heading);
        QCOMPARE(w->statusPanel(0), QString());
        QCOMPARE(w->statusPanel(1), QString());
        QVERIFY(!w->TreeViewZvierata->isEnabled());
        QVERIFY(w->PanelHladaj->isHidden());
    }

private slots:
    void initTestCase() { test::openFreshDatabase(dm, DbName); }
    void cleanupTestCase() { test::dropDatabase(dm, DbName); }
    // Empties these tables before every test, so rows inserted by one test do not reach the next.
    void init()
    {
        for (const char *table :
             {"tParam", "tdodav", "todb_pod", "tbyci", "tlinia", "tbykodb", "ttechnik", "tanimal", "tplem_zu"})
            exec(QStringLiteral("DELETE FROM ") + QLatin1String(table));
    }
    // Destroys the window after each test, before init empties the tables again.
    void cleanup() { w.reset(); }

    // Each command gives two rows, one named "empty" and one named "with rows". The empty row
    // expects its error message and no visible grid. The filled row inserts one row and expects no
    // message and a grid with that row.
    void nameLists_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("row"); // a row of the checked list, or empty for an empty list
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("messageCaption");
        QTest::addColumn<QString>("grid"); // the list's grid, opened only when the list holds rows
        struct Command {
            const char *command, *heading, *area, *sheet, *group, *caption, *row, *message, *messageCaption, *grid;
        };
        const QList<Command> commands = {
            {"Udajeobykoch", "Býky", "FrameHDByky", "TabSheetAktualizacia", "GroupBoxAktualizacia",
             "Aktualizácia údajov o býkoch ", "INSERT INTO tbyci (byk_lin, byk_reg) VALUES (' HF', '101')",
             "Nie je vytvorená menovka býkov !", "Býky", "DBGridByk"},
            {"Liniebykov1", "Býky", "FrameHDByky", "TabSheetLinieBykov", "GroupBoxLinieBykov", "Línie býkov ",
             "INSERT INTO tlinia (lin, nazlin) VALUES (' HF', 'HOLSTEIN')", "Nie je vytvorená menovka línii býkov !",
             "Býky", "DBGridLinie"},
            {"Dodavatelia", "Menovky", "FrameMenovky", "TabSheetDodavatelia", "GroupBoxDodavatelia",
             "Inseminačná spoločnosť - strediská ", "INSERT INTO tdodav (spolocnost, stredisko) VALUES ('07', '015')",
             "Nie je vytvorená menovka dodávateľov !", "Menovka", "DBGridDod"},
            {"Odberatelia", "Menovky", "FrameMenovky", "TabSheetOdberatelia", "GroupBoxOdberatelia",
             "Odberatelia inseminačných služieb ", "INSERT INTO todb_pod (krok, podn) VALUES ('501', '508')",
             "Nie je vytvorená menovka Odberateľov !", "Menovka", "DBGridOdbP"},
            {"BykOdberatel", "Menovky", "FrameMenovky", "TabSheetBykOdberatel", "GroupBoxBykOdberatel",
             "Ceny dávok býk - odberateľ ",
             "INSERT INTO tbykodb (byk_lin, byk_reg, krok, podn) VALUES (' HF', '101', '501', '508')",
             "Nie je vytvorená menovka Býk-Odberateľ !", "Menovka", "DBGridBykOdber"},
            {"Technici", "Menovky", "FrameMenovky", "TabSheetTechnici", "GroupBoxTechnici", "Inseminační technici ",
             "INSERT INTO ttechnik (kokr, technik) VALUES ('501', '000001')", "Nie je vytvorená menovka technikov !",
             "Menovka", "DBGridTechnik"},
        };
        // Six commands with two rows each give twelve data rows.
        for (const Command &c : commands) {
            for (const bool filled : {false, true}) {
                QTest::addRow("%s %s", c.command, filled ? "with rows" : "empty")
                    << c.command << c.heading << c.area << c.sheet << c.group << c.caption
                    << (filled ? QString::fromUtf8(c.row) : QString())
                    << (filled ? QString() : QString::fromUtf8(c.message)) << c.messageCaption << c.grid;
            }
        }
    }
    void nameLists()
    {
        QFETCH(QString, command);
        QFETCH(QString, heading);
        QFETCH(QString, area);
        QFETCH(QString, sheet);
        QFETCH(QString, group);
        QFETCH(QString, caption);
        QFETCH(QString, row);
        QFETCH(QString, message);
        QFETCH(QString, messageCaption);
        QFETCH(QString, grid);
        // The row is inserted before the window is built, so the list opened by the command can
        // find it.
        if (!row.isEmpty())
            exec(row);
        open();
        somewhereElse();
        // The command runs after somewhereElse, so the checks below show what the command itself
        // changed.
        action(command)->trigger();

        verifyFullLeave(heading);
        QCOMPARE(visibleWorkAreas(*w), QStringList{area});
        QCOMPARE(names(ui::visibleTabSheets(pages(area))), QStringList{sheet});
        QCOMPARE(pages(area)->currentWidget()->objectName(), sheet);
        QCOMPARE(w->findChild<QWidget *>(area)->findChild<QGroupBox *>(group)->title(), caption);
        if (message.isEmpty()) {
            QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('|'))));
        } else {
            QCOMPARE(dialogs.texts(), QStringList{message});
            QCOMPARE(dialogs.last().caption, messageCaption);
            QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        }
        // The grid is looked up inside the expected sheet, so a grid of the same name on another
        // sheet does not pass.
        auto *list = w->findChild<QWidget *>(sheet)->findChild<QTableView *>(grid);
        QVERIFY(list);
        // The grid holds the one inserted row, or none when the message was raised.
        QCOMPARE(list->model()->rowCount(), message.isEmpty() ? 1 : 0);
        // isVisibleTo is checked relative to the sheet because the window itself is never shown.
        QCOMPARE(list->isVisibleTo(w->findChild<QWidget *>(sheet)), message.isEmpty());
    }

    // The work areas' own entry calls decide the sheet, the caption and whether
    // the list opens, without the main window.
    void nameListEntryCalls_data()
    {
        QTest::addColumn<int>("list"); // TFrameMenovky::Menovka, or -1 / -2 for the bulls / lines
        // The list column selects the area: values from 0 up go to TFrameMenovky, and negative
        // values go to TFrameHDByky.
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("message");
        using M = reference::TFrameMenovky::Menovka;
        QTest::newRow("bulls, empty") << -1 << ""
                                      << "TabSheetAktualizacia"
                                      << "Nie je vytvorená menovka býkov !";
        QTest::newRow("bulls") << -1 << "INSERT INTO tbyci (byk_lin, byk_reg) VALUES (' HF', '101')"
                               << "TabSheetAktualizacia"
                               << "";
        QTest::newRow("lines, empty") << -2 << ""
                                      << "TabSheetLinieBykov"
                                      << "Nie je vytvorená menovka línii býkov !";
        QTest::newRow("suppliers, empty") << int(M::Dodavatelia) << ""
                                          << "TabSheetDodavatelia"
                                          << "Nie je vytvorená menovka dodávateľov !";
        QTest::newRow("technicians") << int(M::Technici)
                                     << "INSERT INTO ttechnik (kokr, technik) VALUES ('501', '000001')"
                                     << "TabSheetTechnici"
                                     << "";
        QTest::newRow("bull prices, empty") << int(M::BykOdberatel) << ""
                                            << "TabSheetBykOdberatel"
                                            << "Nie je vytvorená menovka Býk-Odberateľ !";
    }
    // Each work area is built alone under a plain parent widget and hidden first, so the checks
    // show that vstup itself shows it. vstup returns true only when the list opens, which is when
    // no message was raised. The parent owns the area and deletes it when the test returns.
    void nameListEntryCalls()
    {
        QFETCH(int, list);
        QFETCH(QString, row);
        QFETCH(QString, sheet);
        QFETCH(QString, message);
        if (!row.isEmpty())
            exec(row);
        dialogs.clear();
        QWidget parent;
        bool opened = false;
        QTabWidget *pages = nullptr;
        // -1 enters the bulls and -2 enters the bull lines; every other value is cast to
        // TFrameMenovky::Menovka.
        if (list < 0) {
            auto *area = new reference::TFrameHDByky(dm, &parent);
            area->hide();
            opened =
                area->vstup(list == -1 ? reference::TFrameHDByky::Vstup::Byky : reference::TFrameHDByky::Vstup::Linie);
            QVERIFY(!area->isHidden());
            pages = area->findChild<QTabWidget *>(QStringLiteral("PageControlHDByky"));
        } else {
            auto *area = new reference::TFrameMenovky(dm, &parent);
            area->hide();
            opened = area->vstup(reference::TFrameMenovky::Menovka(list));
            QVERIFY(!area->isHidden());
            pages = area->findChild<QTabWidget *>(QStringLiteral("PageControlMenovky"));
        }
        QCOMPARE(opened, message.isEmpty());
        QCOMPARE(names(ui::visibleTabSheets(pages)), QStringList{sheet});
        QCOMPARE(dialogs.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    // Calls otvorMenovku with a table that does not exist. It returns false, neither callback
    // runs, and exactly one message appears, with the given caption and the table's name in its
    // text. The two lambdas count how often each callback is called.
    void aNameListCheckThatFailsOpensNothing()
    {
        dialogs.clear();
        int opened = 0, closed = 0;
        const bool ok = ui::otvorMenovku(dm,
                                         {QStringLiteral("tNiejeTakaTabulka"), QStringLiteral("prázdna"),
                                          QStringLiteral("Menovka"), [&opened] { ++opened; }, [&closed] { ++closed; }},
                                         QStringLiteral("Bovitrak"));
        QVERIFY(!ok);
        QCOMPARE(opened, 0);
        QCOMPARE(closed, 0);
        QCOMPARE(dialogs.entries.size(), 1);
        QCOMPARE(dialogs.last().caption, QStringLiteral("Bovitrak"));
        QVERIFY(dialogs.last().text.contains(QStringLiteral("tNiejeTakaTabulka"), Qt::CaseInsensitive));
    }

    // t_resp is emptied and given two rows for this test alone, because init does not clear it.
    // TypAplikacie is set before the window is built, and with that value the responder command
    // must be enabled.
    void responderListCommand()
    {
        exec(QStringLiteral("DELETE FROM t_resp"));
        exec(QStringLiteral("INSERT INTO t_resp VALUES ('501', '508', '001', 'SK000000000002', 7, '7'), "
                            "('501', '508', '001', 'SK000000000001', 9, '9')"));
        TypAplikacie = 1;
        open();
        somewhereElse();
        QVERIFY(w->akcia(QStringLiteral("Zoznamresponderov1"))->isEnabled());
        w->akcia(QStringLiteral("Zoznamresponderov1"))->trigger();
        // This command sets an empty heading, unlike the other commands, which name their area.
        verifyFullLeave(QString());
        QCOMPARE(visibleWorkAreas(*w), QStringList{QStringLiteral("FrameMenovky")});
        QCOMPARE(names(ui::visibleTabSheets(pages(QStringLiteral("FrameMenovky")))),
                 QStringList{QStringLiteral("TabSheetResponder")});
        auto *list = w->findChild<QTableView *>(QStringLiteral("DBGridResp"));
        QCOMPARE(list->model()->rowCount(), 2);
        // The responder list opens with the first sort choice selected and shows both rows.
        QCOMPARE(w->findChild<ui::RadioGroup *>(QStringLiteral("RadioGroupZotried"))->itemIndex(), 0);
        QVERIFY(dialogs.entries.isEmpty());
    }

    // Four data commands: the first two open the export sheet and the last two open the technician
    // import sheet, all in FrameData. The action name "echnikStredisko" is looked up as written.
    void dataCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Stredisko » ZVK-ZA") << "StrediskoZVKZA"
                                            << "TabSheetDatovySklad"
                                            << "GroupBoxDatovySklad"
                                            << "Export dát: Stredisko - ZVK-Kelmarov ";
        QTest::newRow("Technik » Stredisko") << "echnikStredisko"
                                             << "TabSheetDatovySklad"
                                             << "GroupBoxDatovySklad"
                                             << "Export dát: Inseminačný technik - Stredisko ";
        QTest::newRow("Od: Technik / PC") << "OdTechnikPC"
                                          << "TabSheetInsTechnik"
                                          << "GroupBoxInsTechnik"
                                          << "Import dát od ins. technika/ PC ";
        QTest::newRow("Od: Technik / PDA") << "OdTechnikPDA"
                                           << "TabSheetInsTechnik"
                                           << "GroupBoxInsTechnik"
                                           << "Import dát od ins. technika/ PDA ";
    }
    // Every data command makes a full leave with the heading "Dáta" and shows exactly one sheet of
    // FrameData.
    void dataCommands()
    {
        QFETCH(QString, command);
        QFETCH(QString, sheet);
        QFETCH(QString, group);
        QFETCH(QString, caption);
        open();
        somewhereElse();
        action(command)->trigger();
        verifyFullLeave(QStringLiteral("Dáta"));
        QCOMPARE(visibleWorkAreas(*w), QStringList{QStringLiteral("FrameData")});
        QCOMPARE(names(ui::visibleTabSheets(pages(QStringLiteral("FrameData")))), QStringList{sheet});
        QCOMPARE(w->findChild<QWidget *>(QStringLiteral("FrameData"))->findChild<QGroupBox *>(group)->title(), caption);
        QVERIFY(dialogs.entries.isEmpty());
    }

    // Each toolbar button must show the same area and sheet as the matching menu command.
    void toolbarButtonsRunTheirCommands_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("Údaje o býkoch") << "ToolButtonUdajeBykov"
                                        << "FrameHDByky"
                                        << "TabSheetAktualizacia";
        QTest::newRow("Odberatelia") << "ToolButtonOdberatelia"
                                     << "FrameMenovky"
                                     << "TabSheetOdberatelia";
        QTest::newRow("Technici") << "ToolButtonTechnici"
                                  << "FrameMenovky"
                                  << "TabSheetTechnici";
        QTest::newRow("Export") << "ToolButtonExport"
                                << "FrameData"
                                << "TabSheetDatovySklad";
        QTest::newRow("Import") << "ToolButtonImportIns"
                                << "FrameData"
                                << "TabSheetInsTechnik";
    }
    // No somewhereElse here: only the area and the sheet shown after the click are checked.
    void toolbarButtonsRunTheirCommands()
    {
        QFETCH(QString, button);
        QFETCH(QString, area);
        QFETCH(QString, sheet);
        open();
        w->findChild<QToolButton *>(button)->click();
        QCOMPARE(visibleWorkAreas(*w), QStringList{area});
        QCOMPARE(names(ui::visibleTabSheets(pages(area))), QStringList{sheet});
    }

    // The code lists show eight sheets at once, not one.
    void codeListsCommand()
    {
        open();
        somewhereElse();
        w->akcia(QStringLiteral("Ciselniky1"))->trigger();
        verifyFullLeave(QStringLiteral("Číselníky"));
        QCOMPARE(visibleWorkAreas(*w), QStringList{QStringLiteral("FrameCiselniky")});
        // Eight sheets are visible in FrameCiselniky.
        QCOMPARE(ui::visibleTabSheets(pages(QStringLiteral("FrameCiselniky"))).size(), 8);
        QCOMPARE(w->findChild<QWidget *>(QStringLiteral("FrameCiselniky"))
                     ->findChild<QGroupBox *>(QStringLiteral("GroupBoxZnakyTelnosti"))
                     ->title(),
                 QStringLiteral("Znaky teľnosti "));
        QVERIFY(dialogs.entries.isEmpty());
    }

    // init emptied the parameter table, so after this command clears the label, nothing puts the
    // text set here back.
    void parametersCommand()
    {
        open();
        somewhereElse();
        w->LabelAktParam->setText(QStringLiteral("07 - 015   >>   501  508"));
        w->akcia(QStringLiteral("Parametre"))->trigger();
        QCOMPARE(w->LabelNadpis->text(), QStringLiteral("Parametre"));
        QCOMPARE(w->statusPanel(0), QString());
        QCOMPARE(w->statusPanel(1), QString());
        // Nothing is stored, so nothing shows the parameters again.
        QCOMPARE(w->LabelAktParam->text(), QString());
        // The Parametre command hides the tree, whereas a full leave only disables it.
        QVERIFY(w->TreeViewZvierata->isHidden());
        QVERIFY(w->PanelHladaj->isHidden());
        QCOMPARE(visibleWorkAreas(*w), QStringList{QStringLiteral("FrameParametre")});
        QCOMPARE(names(ui::visibleTabSheets(pages(QStringLiteral("FrameParametre")))),
                 (QStringList{QStringLiteral("TabSheetVytvorenie"), QStringLiteral("TabSheetPrezeranie")}));
        QVERIFY(dialogs.entries.isEmpty());
    }

    // The same three commands are tried once through their actions and once through their toolbar
    // buttons.
    void guardedCommandsNeedACompany_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("button");
        QTest::newRow("Zvieratá") << "Zvierata" << false;
        QTest::newRow("Hlásenie údajov") << "HlasenieUdajov" << false;
        QTest::newRow("Oprava údajov") << "OpravaUdajov" << false;
        QTest::newRow("Zvieratá button") << "ToolButtonZvierata" << true;
        QTest::newRow("Hlásenia button") << "ToolButtonHlasenia" << true;
        QTest::newRow("Opravy button") << "ToolButtonOpravy" << true;
    }
    // No parameter row exists, so the window starts with AktFarma holding a single space, which
    // jePodnikVybrany rejects. Each command must raise one error message and change nothing:
    // FrameInfo stays from somewhereElse, "x" and "y" stay in the panels, no action is checked,
    // and VybranyUzol and AktKrok stay empty.
    void guardedCommandsNeedACompany()
    {
        QFETCH(QString, command);
        QFETCH(bool, button);
        open();
        QCOMPARE(w->AktFarma, QStringLiteral(" "));
        somewhereElse();
        if (button)
            w->findChild<QToolButton *>(command)->click();
        else
            action(command)->trigger();
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Nebol vybraný aktuálny podnik !")});
        QCOMPARE(dialogs.last().caption, QStringLiteral("Výber podniku"));
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        // Nothing changed.
        QCOMPARE(visibleWorkAreas(*w), QStringList{QStringLiteral("FrameInfo")});
        QCOMPARE(w->LabelNadpis->text(), QStringLiteral("Info"));
        QCOMPARE(w->statusPanel(0), QStringLiteral("x"));
        QCOMPARE(w->statusPanel(1), QStringLiteral("y"));
        QVERIFY(w->TreeViewZvierata->isHidden());
        QVERIFY(!w->akcia(QStringLiteral("Zvierata"))->isChecked());
        QVERIFY(!w->akcia(QStringLiteral("HlasenieUdajov"))->isChecked());
        QVERIFY(!w->akcia(QStringLiteral("OpravaUdajov"))->isChecked());
        QCOMPARE(w->VybranyUzol, QString());
        QCOMPARE(w->AktKrok, QString());
    }

    // With krok "000" and podn "000" stored, AktFarma becomes "000000", which jePodnikVybrany
    // accepts. The command therefore shows the tree, and the tree is empty because no animal
    // exists.
    void aCentreWithoutACompanyPassesTheGuard()
    {
        storeParameters(QStringLiteral("000"), QStringLiteral("000"));
        open();
        QCOMPARE(w->AktFarma, QStringLiteral("000000"));
        w->akcia(QStringLiteral("Zvierata"))->trigger();
        QVERIFY(dialogs.entries.isEmpty());
        QVERIFY(!w->TreeViewZvierata->isHidden());
        QCOMPARE(w->TreeViewZvierata->topLevelItemCount(), 0);
    }

    // The command is run twice to show that a second run gives the same state. A cow of company
    // 501/508 is added first, so the tree has one top-level item.
    void animalsTwiceShowNoWorkArea()
    {
        storeParameters(QStringLiteral("501"), QStringLiteral("508"));
        test::addCow(dm, QStringLiteral("SK080006553050"), QStringLiteral("501"), QStringLiteral("508"),
                     QStringLiteral("010"));
        open();
        somewhereElse();
        // Each pass leaves every work area hidden, shows the tree and the search panel enabled,
        // and checks only Zvierata.
        for (int pass = 0; pass < 2; ++pass) {
            w->akcia(QStringLiteral("Zvierata"))->trigger();
            QVERIFY(dialogs.entries.isEmpty());
            QVERIFY(visibleWorkAreas(*w).isEmpty());
            QCOMPARE(w->LabelNadpis->text(), QStringLiteral("Prehľady zvierat"));
            QCOMPARE(w->statusPanel(0), QStringLiteral("x")); // only panel 1 is emptied
            QCOMPARE(w->statusPanel(1), QString());
            QVERIFY(!w->TreeViewZvierata->isHidden());
            QVERIFY(w->TreeViewZvierata->isEnabled());
            QVERIFY(w->treeAutoExpand());
            QVERIFY(!w->PanelHladaj->isHidden());
            QVERIFY(w->akcia(QStringLiteral("Zvierata"))->isChecked());
            QVERIFY(!w->akcia(QStringLiteral("HlasenieUdajov"))->isChecked());
        }
        // The tree came filled from the start.
        QCOMPARE(w->TreeViewZvierata->topLevelItemCount(), 1);

        // A full leave collapses and disables the tree; the check mark stays.
        w->TreeViewZvierata->expandAll();
        // Dodavatelia is a full-leave command, so it must disable the tree and collapse the item
        // expanded just before.
        w->akcia(QStringLiteral("Dodavatelia"))->trigger();
        QVERIFY(!w->TreeViewZvierata->isEnabled());
        QVERIFY(!w->TreeViewZvierata->topLevelItem(0)->isExpanded());
        QVERIFY(w->akcia(QStringLiteral("Zvierata"))->isChecked());
    }

    // The heading ends with the name of company 501/508 from the customer table. The Akt* fields
    // are copied from the stored parameter row. The Zvierata check mark is set, while
    // HlasenieUdajov stays unchecked.
    void reporting()
    {
        storeParameters(QStringLiteral("501"), QStringLiteral("508"));
        addCompany(QStringLiteral("501"), QStringLiteral("508"), QStringLiteral("Zlatý klas"));
        open();
        somewhereElse();
        w->akcia(QStringLiteral("HlasenieUdajov"))->trigger();
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(w->LabelNadpis->text(), QStringLiteral("Hlásenie údajov  podnik: Zlatý klas"));
        QCOMPARE(w->statusPanel(0), QString());
        QCOMPARE(w->statusPanel(1), QString());
        QCOMPARE(w->VybranyUzol, QStringLiteral("Hlásenie údajov"));
        QCOMPARE((QStringList{w->AktKrok, w->AktPodn, w->AktSpolocnost, w->AktStredisko, w->AktFakturacia}),
                 (QStringList{"501", "508", "07", "015", "1"}));
        QVERIFY(w->akcia(QStringLiteral("Zvierata"))->isChecked());
        QVERIFY(!w->akcia(QStringLiteral("HlasenieUdajov"))->isChecked());
        QVERIFY(!w->TreeViewZvierata->isHidden());
        QVERIFY(w->TreeViewZvierata->isEnabled());
        QVERIFY(!w->PanelHladaj->isHidden());
        QCOMPARE(visibleWorkAreas(*w), QStringList{QStringLiteral("FrameOUHlasInsem")});
        QCOMPARE(names(ui::visibleTabSheets(pages(QStringLiteral("FrameOUHlasInsem")))),
                 (QStringList{"TabSheetInseminacie", "TabSheetTelnost", "TabSheetOtelenia"}));
        const auto title = [this](const char *group) {
            return w->findChild<QWidget *>(QStringLiteral("FrameOUHlasInsem"))
                ->findChild<QGroupBox *>(QLatin1String(group))
                ->title();
        };
        QCOMPARE(title("GroupBoxInseminacie"), QStringLiteral("Hlásenie inseminácií "));
        QCOMPARE(title("GroupBoxTelnost"), QStringLiteral("Hlásenie teľnosti "));
        QCOMPARE(title("GroupBoxOtelenia"), QStringLiteral("Hlásenie otelenia "));

        // The copies keep the parameters of the entry until the area is entered again.
        w->AktParametre.param_podn = QStringLiteral("509");
        // Changing AktParametre alone leaves AktPodn at 508. Only entering again through the
        // button copies 509. No company 501/509 exists, so the heading then ends without a name.
        QCOMPARE(w->AktPodn, QStringLiteral("508"));
        w->findChild<QToolButton *>(QStringLiteral("ToolButtonHlasenia"))->click();
        QCOMPARE(w->AktPodn, QStringLiteral("509"));
        QCOMPARE(w->LabelNadpis->text(), QStringLiteral("Hlásenie údajov  podnik: "));
    }

    // Three cows are added. The second gets a dat_vyr, and the third belongs to company 509. Only
    // the first must be listed in both grids. No customer row exists, so the heading ends without
    // a company name.
    void corrections()
    {
        storeParameters(QStringLiteral("501"), QStringLiteral("508"));
        // The living cows of the company are listed; a culled one and one of
        // another company are not.
        exec(QStringLiteral("DELETE FROM tplem_zu"));
        exec(QStringLiteral("DELETE FROM tanimal"));
        test::addCow(dm, QStringLiteral("SK000000000002"), QStringLiteral("501"), QStringLiteral("508"));
        test::addCow(dm, QStringLiteral("SK000000000003"), QStringLiteral("501"), QStringLiteral("508"));
        exec(QStringLiteral("UPDATE tplem_zu SET dat_vyr = '2024-01-01' WHERE cis_plem = 'SK000000000003'"));
        test::addCow(dm, QStringLiteral("SK000000000004"), QStringLiteral("501"), QStringLiteral("509"));
        open();
        somewhereElse();
        w->akcia(QStringLiteral("OpravaUdajov"))->trigger();
        QVERIFY(dialogs.entries.isEmpty());
        // The company is missing from the customers.
        QCOMPARE(w->LabelNadpis->text(), QStringLiteral("Oprava údajov  podnik: "));
        QCOMPARE(w->VybranyUzol, QStringLiteral("Oprava údajov"));
        QCOMPARE(w->AktKrok, QStringLiteral("501"));
        QVERIFY(w->akcia(QStringLiteral("Zvierata"))->isChecked());
        QVERIFY(!w->akcia(QStringLiteral("OpravaUdajov"))->isChecked());
        QCOMPARE(w->statusPanel(0), QString());
        QCOMPARE(visibleWorkAreas(*w), QStringList{QStringLiteral("FrameOUOpravInsem")});
        QCOMPARE(names(ui::visibleTabSheets(pages(QStringLiteral("FrameOUOpravInsem")))),
                 (QStringList{"TabSheetInseminacie", "TabSheetOtelenia"}));
        QCOMPARE(w->findChild<QWidget *>(QStringLiteral("FrameOUOpravInsem"))
                     ->findChild<QGroupBox *>(QStringLiteral("GroupBoxInseminacie"))
                     ->title(),
                 QStringLiteral("Oprava inseminácií "));
        QCOMPARE(w->findChild<QWidget *>(QStringLiteral("FrameOUOpravInsem"))
                     ->findChild<QGroupBox *>(QStringLiteral("GroupBoxOtelenia"))
                     ->title(),
                 QStringLiteral("Oprava otelenia "));
        // Column 3 of both grids must list only SK000000000002.
        for (const char *grid : {"DBGridZU", "DBGridZUO"})
            QCOMPARE(test::columnValues(w->findChild<QWidget *>(QStringLiteral("FrameOUOpravInsem"))
                                            ->findChild<QTableView *>(QLatin1String(grid)),
                                        3),
                     QStringList{QStringLiteral("SK000000000002")});
        // No override cursor may remain once the lists are loaded.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        // The cows are removed again here as well as in init.
        exec(QStringLiteral("DELETE FROM tplem_zu"));
        exec(QStringLiteral("DELETE FROM tanimal"));
    }

    // nazovPodniku returns the stored name, or an empty string when no company matches; a krok
    // containing quotes and OR finds none. maRiadky is true for the customer table written as
    // tOdb_pod, which holds the row just added. It is false for tDodav, which init emptied.
    void lookups()
    {
        addCompany(QStringLiteral("501"), QStringLiteral("508"), QStringLiteral("Zlatý klas"));
        QCOMPARE(app::Navigacia::nazovPodniku(dm, QStringLiteral("501"), QStringLiteral("508")),
                 QStringLiteral("Zlatý klas"));
        QCOMPARE(app::Navigacia::nazovPodniku(dm, QStringLiteral("501"), QStringLiteral("509")), QString());
        QCOMPARE(app::Navigacia::nazovPodniku(dm, QStringLiteral("501' OR '1'='1"), QStringLiteral("x")), QString());
        QVERIFY(ui::maRiadky(dm, QStringLiteral("tOdb_pod")));
        QVERIFY(!ui::maRiadky(dm, QStringLiteral("tDodav")));
        // A single space does not count as a selected company, while "000000" does.
        QVERIFY(!app::Navigacia::jePodnikVybrany(QStringLiteral(" ")));
        QVERIFY(app::Navigacia::jePodnikVybrany(QStringLiteral("000000")));
    }
};

// Creates the application and runs the slots; the moc file is included because TestNavigacia is
// declared in this .cpp file.
QTEST_MAIN(TestNavigacia)
#include "tst_navigacia.moc"
