/*
 * Tests the animal tree: StromZvierat::nacitaj reads one farm's cows into companies, herds and
 * cows, and the main window fills its tree from that and reacts to selection. The plain cases
 * insert rows into tables that init has cleared and call nacitaj directly. The window cases go
 * through openFarm, which stores one company with two herds, builds TFormHlavny and opens the
 * Zvieratá area. Selecting or clicking a node, and the search box with its button, decide which
 * work area, tab sheets and captions show; the tests read these back through the window's public
 * members and the scripted dialogs. cleanup destroys the window after each test, so every test
 * builds its own.
 */
#include "app/stromzvierat.h"
#include "app/tformhlavny.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "herd/tframehdplemennice.h"
#include "support/formular.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/pagecontrol.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using namespace bovitrak;
using app::StromZvierat;
using app::TFormHlavny;

namespace {

// Database created for these tests and dropped when they end.
const QString DbName = QStringLiteral("tst_stromzvierat");

// The tree as lines: a company, "  " herd, "    " cow.
QStringList lines(const QList<StromZvierat::Podnik> &podniky)
{
    QStringList out;
    for (const StromZvierat::Podnik &p : podniky) {
        out << p.text;
        for (const StromZvierat::Chov &c : p.chovy) {
            out << QStringLiteral("  ") + c.text;
            // Cows are listed under their herd in the order nacitaj returns them, so comparisons
            // also check the sorting.
            for (const QString &cow : c.plemennice)
                out << QStringLiteral("    ") + cow;
        }
    }
    return out;
}

QStringList names(const QList<QWidget *> &widgets)
{
    QStringList out;
    for (const QWidget *widget : widgets)
        out << widget->objectName();
    return out;
}

QStringList visibleWorkAreas(const TFormHlavny &w)
{
    QStringList out;
    for (QWidget *area : w.workAreas()) {
        // isHidden reads only the area's own hidden flag, so the result does not depend on whether
        // the window itself is on screen.
        if (!area->isHidden())
            out << area->objectName();
    }
    return out;
}

} // namespace

class TestStromZvierat : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<TFormHlavny> w;

    // The main window of a company with two herds, on "Zvieratá".
    void openFarm()
    {
        // One tParam row makes 501 508 the current company; its todb_pod name is what the captions
        // show.
        exec(QStringLiteral(
            "INSERT INTO tParam (param_krok, param_podn, param_spolocnost, param_stredisko, param_fakturacia) "
            "VALUES ('501', '508', '07', '015', '1')"));
        exec(QStringLiteral("INSERT INTO todb_pod (krok, podn, podn_nazov) VALUES ('501', '508', 'Zlatý klas')"));
        const QString k = QStringLiteral("501"), p = QStringLiteral("508");
        // Herd 010 gets two cows and herd 020 one, so the company node has two herds.
        test::addCow(dm, QStringLiteral("SK080006553050"), k, p, QStringLiteral("010"), QStringLiteral("1"));
        test::addCow(dm, QStringLiteral("SK000000000100"), k, p, QStringLiteral("010"), QStringLiteral("3"));
        test::addCow(dm, QStringLiteral("SK000000000200"), k, p, QStringLiteral("020"), QStringLiteral("1"));
        w = std::make_unique<TFormHlavny>(dm);
        w->show();
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->akcia(QStringLiteral("Zvierata"))->trigger();
        // Drops dialogs raised while the window opened, so each test sees only its own.
        dialogs.clear();
    }
    QTreeWidgetItem *node(const QList<int> &path) const
    {
        // path.value(0) gives 0 for an empty path, and a null item stops the walk, so an index
        // beyond the tree yields null instead of crashing.
        QTreeWidgetItem *item = w->TreeViewZvierata->topLevelItem(path.value(0));
        for (int i = 1; item && i < path.size(); ++i)
            item = item->child(path.at(i));
        return item;
    }
    QTabWidget *herdPages() const
    {
        return test::najdi<QTabWidget>(w->FrameHDPlemennice, QStringLiteral("PageControlPlemennice"));
    }
    QString herdTitle(const char *group) const
    {
        return w->FrameHDPlemennice->findChild<QGroupBox *>(QLatin1String(group))->title();
    }

    void exec(const QString &statement) { test::exec(dm, statement); }

private slots:
    void initTestCase() { test::openFreshDatabase(dm, DbName); }
    void cleanupTestCase() { test::dropDatabase(dm, DbName); }
    void init()
    {
        // Only these four tables are cleared before each test; each test or openFarm fills what it
        // needs.
        for (const char *table : {"tanimal", "tplem_zu", "tParam", "todb_pod"})
            exec(QStringLiteral("DELETE FROM ") + QLatin1String(table));
    }
    // The window is destroyed after every test, including tests that never opened one.
    void cleanup() { w.reset(); }

    void companyHerdsAndCowsInOrder()
    {
        const QString k = QStringLiteral("501"), p = QStringLiteral("508");
        // Cows are added out of order so the result shows that nacitaj sorts herds by code and
        // cows by number.
        test::addCow(dm, QStringLiteral("SK000000000300"), k, p, QStringLiteral("020"), QStringLiteral("1"));
        test::addCow(dm, QStringLiteral("SK080006553050"), k, p, QStringLiteral("010"), QStringLiteral("1"));
        test::addCow(dm, QStringLiteral("SK000000000100"), k, p, QStringLiteral("010"), QStringLiteral("3"));
        test::addCow(dm, QStringLiteral("SK000000000200"), k, p, QStringLiteral("020"), QStringLiteral("1"));
        // Another company of the same district and another district.
        test::addCow(dm, QStringLiteral("SK000000000999"), k, QStringLiteral("509"), QStringLiteral("010"));
        test::addCow(dm, QStringLiteral("SK000000000998"), QStringLiteral("502"), p, QStringLiteral("010"));

        // Company lines are krok and podn, herd lines add the herd code, and a cow line is the
        // number, two blanks and the code given as addCow's last argument, which shows as 1 when
        // it is left out.
        QCOMPARE(lines(StromZvierat::nacitaj(dm, k + p)), (QStringList{
                                                              "501 508",
                                                              "  501 508 010",
                                                              "    SK000000000100  3",
                                                              "    SK080006553050  1",
                                                              "  501 508 020",
                                                              "    SK000000000200  1",
                                                              "    SK000000000300  1",
                                                          }));
    }

    void noTreeWithoutAFarmOrAnimals_data()
    {
        QTest::addColumn<QString>("farma");
        // A single blank means no company has been chosen.
        QTest::newRow("no company chosen") << " ";
        // All zeros: a centre chosen without a company.
        QTest::newRow("centre chosen, no company") << "000000";
        QTest::newRow("company without animals") << "501507";
    }
    void noTreeWithoutAFarmOrAnimals()
    {
        QFETCH(QString, farma);
        test::addCow(dm, QStringLiteral("SK000000000100"), QStringLiteral("501"), QStringLiteral("508"));
        // An animal without a farm number must not show under a blank farm.
        exec(QStringLiteral(
            "INSERT INTO tanimal (cislo_farmy, cis_plem, znak_KTG, chom) VALUES ('', 'SK000000000777', '1', '001')"));
        QCOMPARE(lines(StromZvierat::nacitaj(dm, farma)), QStringList());
    }

    void aHerdWithoutACodeShowsNoCows()
    {
        test::addCow(dm, QStringLiteral("SK000000000100"), QStringLiteral("501"), QStringLiteral("508"),
                     QStringLiteral("010"));
        exec(QStringLiteral("INSERT INTO tanimal (cislo_farmy, cis_plem, znak_KTG, chom) VALUES ('501508', "
                            "'SK000000000777', '1', NULL)"));
        QCOMPARE(lines(StromZvierat::nacitaj(dm, QStringLiteral("501508"))), (QStringList{
                                                                                 "501 508",
                                                                                 "  501 508 ",
                                                                                 "  501 508 010",
                                                                                 "    SK000000000100  1",
                                                                             }));
    }

    void aFarmTextCannotChangeTheStatement()
    {
        test::addCow(dm, QStringLiteral("SK000000000100"), QStringLiteral("501"), QStringLiteral("508"));
        // The quotes are taken as part of the farm value, so the existing cow of 501508 is not
        // returned.
        QCOMPARE(lines(StromZvierat::nacitaj(dm, QStringLiteral("' OR ''='"))), QStringList());
    }

    void theTreeWidgetShowsTheFarm()
    {
        openFarm();
        QTreeWidget *tree = w->TreeViewZvierata;
        QCOMPARE(tree->topLevelItemCount(), 1);
        // Each entry holds the node's path, its text and the image index stored under
        // Qt::UserRole: 4 for the company, 18 for a herd, 5 for a cow.
        const QList<QPair<QList<int>, QPair<QString, int>>> expected = {
            {{0}, {"501 508", 4}},
            {{0, 0}, {"501 508 010", 18}},
            {{0, 0, 0}, {"SK000000000100  3", 5}},
            {{0, 0, 1}, {"SK080006553050  1", 5}},
            {{0, 1}, {"501 508 020", 18}},
            {{0, 1, 0}, {"SK000000000200  1", 5}},
        };
        for (const auto &e : expected) {
            QTreeWidgetItem *item = node(e.first);
            QVERIFY(item);
            QCOMPARE(item->text(0), e.second.first);
            QCOMPARE(item->data(0, Qt::UserRole).toInt(), e.second.second);
            // The icon must be the very image at that index of ImageListStrom, compared by cache
            // key.
            QCOMPARE(item->icon(0).cacheKey(), w->ImageListStrom.at(e.second.second).cacheKey());
        }
        QCOMPARE(node({0})->childCount(), 2);
        // Indices 4, 18 and 5 must hold real images, not empty entries.
        QVERIFY(!w->ImageListStrom.at(4).isNull() && !w->ImageListStrom.at(18).isNull() &&
                !w->ImageListStrom.at(5).isNull());
    }

    void selectingANode_data()
    {
        QTest::addColumn<QList<int>>("path");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("sheets");
        QTest::addColumn<QString>("level"); // caption ending; empty for the cow card
        // The seven overview sheets shown for a company or herd, in tab order.
        const QStringList overviews{"TabSheetInseminacie", "TabSheetSexSemeno", "TabSheetEmbryoT", "TabSheetJalKr",
                                    "TabSheetPrehlady",    "TabSheetZoznPlem",  "TabSheetZakSubor"};
        QTest::newRow("company") << QList<int>{0} << 4 << overviews << "v podniku ";
        QTest::newRow("herd") << QList<int>{0, 1} << 18 << overviews << "v chove ";
        // A cow shows only its card, TabSheetPlemennica, and its captions carry no level.
        QTest::newRow("cow") << QList<int>{0, 0, 1} << 5 << QStringList{"TabSheetPlemennica"} << "";
    }
    void selectingANode()
    {
        QFETCH(QList<int>, path);
        QFETCH(int, kind);
        QFETCH(QStringList, sheets);
        QFETCH(QString, level);
        openFarm();
        // From another work area: the selection leaves it.
        w->akcia(QStringLiteral("HlasenieUdajov"))->trigger();
        w->TreeViewZvierata->expandAll();
        w->TreeViewZvierata->setCurrentItem(node(path));
        QVERIFY(dialogs.entries.isEmpty());
        // The window keeps the node's text as VybranyUzol and its image index as TypUzla.
        QCOMPARE(w->VybranyUzol, node(path)->text(0));
        QCOMPARE(w->TypUzla, kind);
        QCOMPARE(w->AktPodnikNazov, QStringLiteral("Zlatý klas"));
        QCOMPARE(w->LabelNadpis->text(), QStringLiteral("Prehľady zvierat  podnik: Zlatý klas"));
        // FrameHDPlemennice is the only work area left visible, and its first visible sheet
        // becomes current.
        QCOMPARE(visibleWorkAreas(*w), QStringList{QStringLiteral("FrameHDPlemennice")});
        QCOMPARE(names(ui::visibleTabSheets(herdPages())), sheets);
        QCOMPARE(herdPages()->currentWidget()->objectName(), sheets.first());
        if (level.isEmpty()) {
            QCOMPARE(herdTitle("GroupBoxPlemennica"), QStringLiteral("Údaje o plemennici "));
        } else {
            // The Jalové kravy title takes no level; the other four titles end with the level
            // text, 'v podniku ' or 'v chove '.
            QCOMPARE(herdTitle("GroupBoxJalKr"), QStringLiteral("Jalové kravy "));
            QCOMPARE(herdTitle("GroupBoxInseminacie"), QStringLiteral("Inseminácie plemenníc ") + level);
            QCOMPARE(herdTitle("GroupBoxSexSemeno"), QStringLiteral("Sexované semeno plemenníc ") + level);
            QCOMPARE(herdTitle("GroupBoxEmbryoT"), QStringLiteral("Embryo transfer plemenníc ") + level);
            QCOMPARE(herdTitle("GroupBoxPrehlady"), QStringLiteral("Prehľady plemenníc ") + level);
            // The Prehľady tab's text ends in a blank.
            QCOMPARE(herdPages()->tabText(
                         herdPages()->indexOf(test::najdi(w->FrameHDPlemennice, QStringLiteral("TabSheetPrehlady")))),
                     QStringLiteral("Prehľady "));
        }
    }

    void clickingTheSelectedNodeShowsItsWorkAreaAgain_data()
    {
        QTest::addColumn<QList<int>>("path");
        QTest::addColumn<QString>("hiddenBy"); // the command that hides the node's work area
        QTest::addColumn<QStringList>("sheets");
        const QStringList overviews{"TabSheetInseminacie", "TabSheetSexSemeno", "TabSheetEmbryoT", "TabSheetJalKr",
                                    "TabSheetPrehlady",    "TabSheetZoznPlem",  "TabSheetZakSubor"};
        QTest::newRow("company, Zvieratá") << QList<int>{0} << "Zvierata" << overviews;
        QTest::newRow("herd, Zvieratá") << QList<int>{0, 1} << "Zvierata" << overviews;
        QTest::newRow("cow, Zvieratá") << QList<int>{0, 0, 1} << "Zvierata" << QStringList{"TabSheetPlemennica"};
        // The cow card must also come back after the Hlásenie údajov command has hidden it.
        QTest::newRow("cow, Hlásenie údajov")
            << QList<int>{0, 0, 1} << "HlasenieUdajov" << QStringList{"TabSheetPlemennica"};
    }
    void clickingTheSelectedNodeShowsItsWorkAreaAgain()
    {
        QFETCH(QList<int>, path);
        QFETCH(QString, hiddenBy);
        QFETCH(QStringList, sheets);
        openFarm();
        w->TreeViewZvierata->expandAll();
        // A real mouse click is used, because clicking an item that is already current must show
        // the area again, and a change of the current item would not cover that case.
        const auto click = [this](QTreeWidgetItem *item) {
            w->TreeViewZvierata->scrollToItem(item);
            // Events are processed after scrolling so that the item's rectangle is up to date
            // before it is measured.
            QCoreApplication::processEvents();
            const QRect rect = w->TreeViewZvierata->visualItemRect(item);
            // An invalid rectangle means the item is not shown, and the click would miss it.
            QVERIFY(rect.isValid());
            QTest::mouseClick(w->TreeViewZvierata->viewport(), Qt::LeftButton, {}, rect.center());
        };
        click(node(path));
        QVERIFY(node(path)->isSelected());
        QCOMPARE(visibleWorkAreas(*w), QStringList{QStringLiteral("FrameHDPlemennice")});

        w->findChild<QAction *>(hiddenBy)->trigger();
        QVERIFY(!visibleWorkAreas(*w).contains(QStringLiteral("FrameHDPlemennice")));
        // The command hides the animal area while the node stays selected.
        QVERIFY(node(path)->isSelected());
        // The heading is cleared so that the check after the second click proves the click set it
        // again.
        w->LabelNadpis->clear();

        // Clicking the node that is already selected must show the area, its sheets and the
        // heading again, with no dialog.
        click(node(path));
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(visibleWorkAreas(*w), QStringList{QStringLiteral("FrameHDPlemennice")});
        QCOMPARE(names(ui::visibleTabSheets(herdPages())), sheets);
        QCOMPARE(w->VybranyUzol, node(path)->text(0));
        QCOMPARE(w->LabelNadpis->text(), QStringLiteral("Prehľady zvierat  podnik: Zlatý klas"));
    }

    void selectingExpandsTheNode()
    {
        openFarm();
        QTreeWidgetItem *herd = node({0, 1});
        // The company is expanded by hand while the herd stays collapsed.
        node({0})->setExpanded(true);
        QVERIFY(!herd->isExpanded());
        // Making the herd current expands it.
        w->TreeViewZvierata->setCurrentItem(herd);
        QVERIFY(herd->isExpanded());
    }

    void searching_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("searched");
        QTest::addColumn<QString>("message"); // of the cow card
        // Eleven digits are taken as the number part; the box and the selection both become
        // SK080006553050.
        QTest::newRow("number part") << "80006553050"
                                     << "SK080006553050"
                                     << "";
        // A whole cow number is kept as typed.
        QTest::newRow("whole cow number") << "SK080006553050"
                                          << "SK080006553050"
                                          << "";
        // '0' becomes twelve zeros; no cow has that number, so the card raises the message instead
        // of showing a cow.
        QTest::newRow("zero") << "0"
                              << "000000000000"
                              << "Nie sú údaje pre danú plemennicu !";
    }
    void searching()
    {
        QFETCH(QString, typed);
        QFETCH(QString, searched);
        QFETCH(QString, message);
        openFarm();
        // The search starts from another work area and must still open the cow card.
        w->akcia(QStringLiteral("HlasenieUdajov"))->trigger();
        const int kindBefore = w->TypUzla;
        w->EditHladaj->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(w->EditHladaj, typed);
        // Return in the search box completes the number, puts it in the box and in VybranyUzol,
        // and moves focus to the search button.
        QTest::keyClick(w->EditHladaj, Qt::Key_Return);
        QVERIFY(w->BitBtnHladaj->hasFocus());
        QCOMPARE(w->VybranyUzol, searched);
        QCOMPARE(w->EditHladaj->text(), searched);
        // Return on the button opens the cow card and empties the search box.
        QTest::keyClick(w->BitBtnHladaj, Qt::Key_Return);
        QCOMPARE(dialogs.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty())
            QCOMPARE(dialogs.last().caption, QStringLiteral("Zvieratá na farme"));
        QCOMPARE(test::najdi<QLineEdit>(w->FrameHDPlemennice, QStringLiteral("DBEditCisPlem"))->text(),
                 message.isEmpty() ? searched : QString());
        QCOMPARE(w->EditHladaj->text(), QString());
        // Searching does not change the kind of node selected in the tree.
        QCOMPARE(w->TypUzla, kindBefore);
        QCOMPARE(visibleWorkAreas(*w), QStringList{QStringLiteral("FrameHDPlemennice")});
        QCOMPARE(herdPages()->currentWidget(), test::najdi(w->FrameHDPlemennice, QStringLiteral("TabSheetPlemennica")));
        QCOMPARE(herdTitle("GroupBoxPlemennica"), QStringLiteral("Údaje o plemennici "));
        // On the cow card, the tabs of the overview sheets are hidden.
        for (QWidget *hidden : {test::najdi(w->FrameHDPlemennice, QStringLiteral("TabSheetJalKr")),
                                test::najdi(w->FrameHDPlemennice, QStringLiteral("TabSheetInseminacie")),
                                test::najdi(w->FrameHDPlemennice, QStringLiteral("TabSheetSexSemeno")),
                                test::najdi(w->FrameHDPlemennice, QStringLiteral("TabSheetEmbryoT")),
                                test::najdi(w->FrameHDPlemennice, QStringLiteral("TabSheetPrehlady"))})
            QVERIFY(!herdPages()->isTabVisible(herdPages()->indexOf(hidden)));
    }

    // From the company node to a searched cow's card and on to the cow list,
    // by keyboard: each sheet loads what it shows, no message.
    void companySearchAndCowList()
    {
        openFarm();
        w->TreeViewZvierata->setFocus(Qt::TabFocusReason);
        w->TreeViewZvierata->setCurrentItem(node({0}));
        // The company node, kind 4, is the starting point.
        QCOMPARE(w->TypUzla, 4);
        w->EditHladaj->setFocus(Qt::OtherFocusReason);
        // '200' is completed to SK000000000200, the cow of herd 020.
        QTest::keyClicks(w->EditHladaj, QStringLiteral("200"));
        QTest::keyClick(w->EditHladaj, Qt::Key_Return);
        QTest::keyClick(w->BitBtnHladaj, Qt::Key_Return);
        QCOMPARE(herdPages()->currentWidget(), test::najdi(w->FrameHDPlemennice, QStringLiteral("TabSheetPlemennica")));
        QCOMPARE(test::najdi<QLineEdit>(w->FrameHDPlemennice, QStringLiteral("DBEditCisPlem"))->text(),
                 QStringLiteral("SK000000000200"));
        herdPages()->setFocus(Qt::TabFocusReason);
        // Alt+O must bring up TabSheetZoznPlem from the cow card.
        QTest::keyClick(herdPages(), Qt::Key_O, Qt::AltModifier);
        QCOMPARE(herdPages()->currentWidget(), test::najdi(w->FrameHDPlemennice, QStringLiteral("TabSheetZoznPlem")));
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
        auto *grid = test::najdi<QTableView>(w->FrameHDPlemennice, QStringLiteral("DBGridZoznPlem"));
        // Three rows: every cow openFarm stores for the company, across both herds.
        QCOMPARE(grid->model()->rowCount(), 3);
    }

    void anEmptySearchBoxIsRefused()
    {
        openFarm();
        // A known selection is set so the end of the test can show it stays unchanged.
        w->VybranyUzol = QStringLiteral("501 508");
        w->EditHladaj->setFocus(Qt::OtherFocusReason);
        // Leaving the empty box with Tab is refused with an error dialog captioned Hľadaj.
        QTest::keyClick(w->EditHladaj, Qt::Key_Tab);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Neuvedené číslo plemennice !")});
        QCOMPARE(dialogs.last().caption, QStringLiteral("Hľadaj"));
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        QCOMPARE(w->VybranyUzol, QStringLiteral("501 508"));
    }

    void aDatabaseErrorLeavesTheTreeEmpty()
    {
        openFarm();
        // With tanimal renamed the query fails; the name is restored before the checks, so a
        // failed comparison cannot leave the table missing.
        exec(QStringLiteral("RENAME TABLE tanimal TO tanimal_odlozena"));
        // Refills the tree directly, after openFarm has already filled it once.
        w->NaplnStromZvierat();
        exec(QStringLiteral("RENAME TABLE tanimal_odlozena TO tanimal"));
        QCOMPARE(dialogs.entries.size(), 1);
        // One error dialog, whose text starts with 'Chyba: ' and names the missing table.
        QVERIFY2(dialogs.last().text.startsWith(QStringLiteral("Chyba: ")), qPrintable(dialogs.last().text));
        QVERIFY(dialogs.last().text.contains(QStringLiteral("tanimal"), Qt::CaseInsensitive));
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        // The tree that openFarm filled is emptied rather than left as it was.
        QCOMPARE(w->TreeViewZvierata->topLevelItemCount(), 0);
    }
};

// A full QApplication, since the window and its widgets are shown.
QTEST_MAIN(TestStromZvierat)
#include "tst_stromzvierat.moc"
