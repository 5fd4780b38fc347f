// The herd overview frame at 1024x660, driven by keyboard: the cow card of a
// tree node or a searched number and its print, the cow list edited in its grid
// (living cows until the culled are asked for, its search, the key kept, the
// tree row following a stored herd), and the basic file with its narrowing,
// search and workbook.
#include "analysis/spreadsheet/workbooktesting.h"
#include "common/prehladinseminacii.h"
#include "db/paths.h"
#include "db/tdmbovidat.h"
#include "herd/tframehdplemennice.h"
#include "support/formular.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/pagecontrol.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace bovitrak;
using herd::TFrameHDPlemennice;
using Vstup = TFrameHDPlemennice::Vstup;

namespace {
// The frame's tests get their own database, created in initTestCase and dropped in cleanupTestCase
// after the frame is destroyed.
const QString DbName = QStringLiteral("tst_tframehdplemennice");
// Caption expected on the cow list's messages, both the failed search and the refused store.
const QString Nadpis = QStringLiteral("Zoznam plemenníc");

// Object names let the visible tab sheets be compared as a plain string list.
QStringList names(const QList<QWidget *> &widgets)
{
    QStringList out;
    for (const QWidget *w : widgets)
        out << w->objectName();
    return out;
}
} // namespace

// The frame is rebuilt for every test in init and destroyed in cleanup, while dm, the dialogs
// recorder and the callbacks live for the whole run.
class TestTFrameHDPlemennice : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    // Records each message the frame raises instead of showing it, so tests read its entries,
    // texts and last caption and icon.
    test::ScriptedDialogs dialogs;
    // The callbacks the frame uses to reach the rest of the application; initTestCase points each
    // one at a field below.
    ui::Prepojenie prepojenie;
    std::unique_ptr<TFrameHDPlemennice> f;
    // The selected tree node the frame asks for; each test sets it before calling vstup.
    QString uzol;
    int typUzla = 4;
    // Starts as "x" so that the frame clearing status panel 1 shows up as an empty string.
    QString status1 = QStringLiteral("x");
    // Every cow number the frame passes to ObnovPrehladInseminacii, in call order.
    QStringList obnovene;
    // Counts how many times the frame asked for the animal tree to be refilled.
    int stromy = 0;

    void exec(const QString &statement) { test::exec(dm, statement); }
    // Rows are separated by ';' here, so expected results stay on one line.
    QString rows(const QString &statement) { return test::rowsText(dm, statement, QLatin1Char('|'), QLatin1Char(';')); }
    template <class T = QWidget>
    T *c(const char *name) const
    {
        // Finds the frame's child by object name; f must be alive, so this is only used between
        // init and cleanup.
        return test::najdi<T>(f.get(), QLatin1String(name));
    }
    QWidget *focus() const { return QApplication::focusWidget(); }
    QTabWidget *pages() const { return c<QTabWidget>("PageControlPlemennice"); }
    // Picks the visible column with the given header, the last one if several match, and returns
    // an empty list when none does; the card's first column has an empty title.
    QStringList shownCows(QTableView *grid, const QString &title)
    {
        int col = -1;
        for (int i = 0; i < grid->model()->columnCount(); ++i)
            if (!grid->isColumnHidden(i) && grid->model()->headerData(i, Qt::Horizontal).toString() == title)
                col = i;
        return col < 0 ? QStringList() : test::columnValues(grid, col);
    }
    // The value under the titled column in the grid's current row, or an empty string when no
    // visible column has that title.
    QString currentCow(QTableView *grid, const QString &title)
    {
        for (int i = 0; i < grid->model()->columnCount(); ++i)
            if (!grid->isColumnHidden(i) && grid->model()->headerData(i, Qt::Horizontal).toString() == title)
                return grid->model()->index(grid->currentIndex().row(), i).data().toString();
        return {};
    }
    void typeInto(const char *box, const QString &text)
    {
        // Focus comes with a Tab reason and the text is selected, so the typed text replaces what
        // the box held before Return is pressed.
        auto *b = c<QLineEdit>(box);
        b->setFocus(Qt::TabFocusReason);
        b->selectAll();
        QTest::keyClicks(b, text);
        QTest::keyClick(b, Qt::Key_Return);
    }
    // Typing into the current cell: the first key opens its editor, which
    // takes the rest; Enter closes it.
    void typeInGrid(QTableView *grid, const QString &text)
    {
        QTest::keyClicks(grid, text.left(1));
        auto *editor = qobject_cast<QLineEdit *>(focus());
        QVERIFY(editor);
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    // The grid's cell of a row and a titled column made current by keyboard.
    void goToCell(QTableView *grid, int row, const QString &title)
    {
        // Ctrl+Home puts the current cell at the first row and column, so the Down presses count
        // rows from zero.
        grid->setFocus(Qt::TabFocusReason);
        QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
        for (int r = 0; r < row; ++r)
            QTest::keyClick(grid, Qt::Key_Down);
        // Moves right at most 40 times until the header matches; the comparison after it fails the
        // test when the column was not reached.
        for (int i = 0;
             i < 40 && grid->model()->headerData(grid->currentIndex().column(), Qt::Horizontal).toString() != title;
             ++i)
            QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(grid->model()->headerData(grid->currentIndex().column(), Qt::Horizontal).toString(), title);
    }

private slots:
    void initTestCase()
    {
        test::openFreshDatabase(dm, DbName);
        // Callbacks capture this and read fields at call time, so later changes to uzol or typUzla
        // are seen by the existing frame.
        prepojenie.VybranyUzol = [this] { return uzol; };
        prepojenie.TypUzla = [this] { return typUzla; };
        // Only panel 1 is recorded; texts for other panels are dropped.
        prepojenie.nastavStatus = [this](int panel, const QString &text) {
            if (panel == 1)
                status1 = text;
        };
        prepojenie.ObnovPrehladInseminacii = [this](const QStringList &kravy) { obnovene << kravy; };
        prepojenie.NaplnStromZvierat = [this] { ++stromy; };
    }
    void cleanupTestCase()
    {
        f.reset();
        test::dropDatabase(dm, DbName);
    }
    void init()
    {
        for (const char *t : {"tplem_zu", "tplem_in", "tplem_ot", "tanimal", "t_VprBykIns", "t_prBykIns", "todb_pod"})
            exec(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // Cow 1 keeps the defaults, cow 2 sits in herd 002, cow 3 in 102/005/001 with a fifth
        // argument of 3, and cow 4 is culled by reason and date, so the living list is cows 1 to
        // 3.
        test::addCow(dm, QStringLiteral("SK000000000001"));
        test::addCow(dm, QStringLiteral("SK000000000002"), QStringLiteral("101"), QStringLiteral("001"),
                     QStringLiteral("002"));
        test::addCow(dm, QStringLiteral("SK000000000003"), QStringLiteral("102"), QStringLiteral("005"),
                     QStringLiteral("001"), QStringLiteral("3"));
        test::addCow(dm, QStringLiteral("SK000000000004"));
        exec(QStringLiteral("UPDATE tplem_zu SET dovod_vyr = '60', dat_vyr = '2024-06-01' "
                            "WHERE cis_plem = 'SK000000000004'"));
        // Gives the card of a cow in 101/001 its company name, "Agro Mlyn".
        exec(QStringLiteral("INSERT INTO todb_pod (krok,podn,podn_nazov) VALUES ('101','001','Agro Mlyn')"));
        // One insemination and one calving for cow 1, with the overview rebuilt so her card has
        // two rows.
        test::addInsemination(dm, QStringLiteral("SK000000000001"), QDate(2024, 3, 1));
        test::addCalving(dm, QStringLiteral("SK000000000001"), QDate(2023, 12, 1));
        common::PrehladInseminacii::obnov(dm);
        f = std::make_unique<TFrameHDPlemennice>(dm, prepojenie);
        // A fixed 1024x660 size makes the checks that the whole card is visible meaningful.
        f->setWindowState(Qt::WindowNoState);
        f->resize(1024, 660);
        QVERIFY(test::showActive(*f));
        // The recorders are reset after the frame is shown, so anything raised or called while it
        // was built does not count for the test.
        dialogs.clear();
        obnovene.clear();
        stromy = 0;
        typUzla = 4;
    }
    void cleanup() { f.reset(); }

    void cardOfATreeCowAndItsPrint()
    {
        // A node with a suffix after the number and node type 5 lead vstup to show that cow's
        // card.
        uzol = QStringLiteral("SK000000000001  1");
        typUzla = 5;
        f->show();
        f->vstup(Vstup::Plemennica);
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
        QCOMPARE(names(ui::visibleTabSheets(pages())), QStringList{QStringLiteral("TabSheetPlemennica")});
        QCOMPARE(c<QGroupBox>("GroupBoxPlemennica")->title(), QStringLiteral("Údaje o plemennici "));
        QCOMPARE(c<QLineEdit>("DBEditCisPlem")->text(), QStringLiteral("SK000000000001"));
        QCOMPARE(c<QLineEdit>("DBEditNazovPodnik")->text(), QStringLiteral("Agro Mlyn"));
        QVERIFY(c<QLineEdit>("DBEditCisPlem")->isReadOnly());
        QVERIFY(c("PanelPlemP")->isVisible() && c("PanelPlemPR")->isVisible());
        auto *grid = c<QTableView>("DBGridPlemPr");
        QCOMPARE(test::visibleTitles(grid),
                 (QStringList{"", "dátum", "ins", "REin", "KTG", "línia", "reg", "technik", "TCHL", "semeno", "teľnosť",
                              "ET-matka", "ET-tchl", "ot-pohl"}));
        // Two rows, sorted by date: the calving of 2023-12-01 before the insemination of
        // 2024-03-01.
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(shownCows(grid, QString()), (QStringList{" otelenie", " inseminácia"}));
        // The whole card fits the window.
        for (QWidget *w : {c("DBEditNazovOtec"), static_cast<QWidget *>(grid), c("BitBtnReportPlem")})
            QVERIFY2(!w->visibleRegion().isEmpty(), qPrintable(w->objectName()));

        // Catches the printed report into karta.pdf so its report name and texts can be read back.
        test::PrintCapture print(QStringLiteral("karta.pdf"));
        QVERIFY(print.isValid());
        c("BitBtnReportPlem")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c("BitBtnReportPlem"), Qt::Key_Return);
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
        QCOMPARE(print.reportsRun(), QStringList{QStringLiteral("ReportKPlem")});
        const QString text = print.texts().join(QLatin1Char(' '));
        // On the print the number appears with a space after SK.
        QVERIFY2(text.contains(QStringLiteral("Karta plemennice")) &&
                     text.contains(QStringLiteral("SK 000000000001")) && text.contains(QStringLiteral("Agro Mlyn")) &&
                     text.contains(QStringLiteral("otelenie")),
                 qPrintable(text));
    }

    // A number the base file does not hold: the message, and the card of the
    // cow shown before stays.
    void unknownCowLeavesTheCard()
    {
        uzol = QStringLiteral("SK000000000002");
        f->show();
        // The searched number also comes from the node callback.
        f->vstup(Vstup::HladanaPlemennica);
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(c<QLineEdit>("DBEditCisPlem")->text(), QStringLiteral("SK000000000002"));
        uzol = QStringLiteral("SK000000000999");
        f->vstup(Vstup::HladanaPlemennica);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Nie sú údaje pre danú plemennicu !")});
        QCOMPARE(dialogs.last().caption, QStringLiteral("Zvieratá na farme"));
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        QCOMPARE(c<QLineEdit>("DBEditCisPlem")->text(), QStringLiteral("SK000000000002"));
        // The card table still holds only cow 2 after the failed search.
        QCOMPARE(rows(QStringLiteral("SELECT DISTINCT cis_plem FROM t_plemIns")), QStringLiteral("SK000000000002"));
    }

    void cowListLivingThenAll()
    {
        f->show();
        f->vstup(Vstup::ZoznamPlemennic);
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(names(ui::visibleTabSheets(pages())), QStringList{QStringLiteral("TabSheetZoznPlem")});
        auto *grid = c<QTableView>("DBGridZoznPlem");
        QCOMPARE(test::visibleTitles(grid),
                 (QStringList{"plemenica", "kraj/okres", "podnik", "chovateľ", "datum narodenia", "ppl1", "pkr1",
                              "ppl2", "pkr2", "ppl3", "pkr3", "ppl4", "pkr4", "matka", "línia otca", "register otca",
                              "znak KTG", "dôvod vyradenia", "dátum vyradenia"}));
        // Cow 4 is culled, so the living list stops at cow 3.
        QCOMPARE(shownCows(grid, QStringLiteral("plemenica")),
                 (QStringList{"SK000000000001", "SK000000000002", "SK000000000003"}));
        auto *nav = c<ui::DBNavigator>("DBNavigatorZoznPlem");
        using B = ui::DBNavigator;
        QCOMPARE(nav->visibleButtons(),
                 (QList<B::Button>{B::First, B::Prior, B::Next, B::Last, B::Edit, B::Post, B::Cancel, B::Refresh}));
        QCOMPARE(nav->button(B::Refresh)->toolTip(), QStringLiteral("obnoviť (znovunačítať) dáta"));
        QCOMPARE(nav->button(B::Edit)->toolTip(), QStringLiteral("prejsť do režimu opráv"));

        auto *box = c<QCheckBox>("CheckBoxVyradene");
        box->setFocus(Qt::TabFocusReason);
        // Space ticks the culled box, which reloads the grid with all four cows.
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(shownCows(grid, QStringLiteral("plemenica")),
                 (QStringList{"SK000000000001", "SK000000000002", "SK000000000003", "SK000000000004"}));
        // Entering the sheet again: living cows, the box unticked.
        f->vstup(Vstup::ZoznamPlemennic);
        QVERIFY(!box->isChecked());
        QCOMPARE(shownCows(grid, QStringLiteral("plemenica")).size(), 3);
        QVERIFY(dialogs.entries.isEmpty());
    }

    void cowListSearch()
    {
        f->show();
        f->vstup(Vstup::ZoznamPlemennic);
        auto *grid = c<QTableView>("DBGridZoznPlem");
        // Typing 3 is widened to the full number in the box, and focus moves on to the search
        // button.
        typeInto("EditZoznPlem", QStringLiteral("3"));
        QCOMPARE(c<QLineEdit>("EditZoznPlem")->text(), QStringLiteral("SK000000000003"));
        QCOMPARE(focus(), c("ButtonZoznPlem"));
        QTest::keyClick(c("ButtonZoznPlem"), Qt::Key_Return);
        QVERIFY(dialogs.entries.isEmpty());
        // The search makes the found cow's row current rather than narrowing the grid.
        QCOMPARE(currentCow(grid, QStringLiteral("plemenica")), QStringLiteral("SK000000000003"));

        // A culled cow is not in the living list.
        typeInto("EditZoznPlem", QStringLiteral("sk000000000004"));
        QTest::keyClick(c("ButtonZoznPlem"), Qt::Key_Return);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Plemennicu so zadaným číslom nemožno vyhľadať !")});
        QCOMPARE(dialogs.last().caption, Nadpis);
        // After the refusal focus returns to the box so the number can be mended.
        QCOMPARE(focus(), c("EditZoznPlem"));

        // An empty box is refused when it is left.
        dialogs.clear();
        c<QLineEdit>("EditZoznPlem")->clear();
        // Leaving the emptied box by Tab raises the check, under a different caption than the
        // failed search.
        QTest::keyClick(c("EditZoznPlem"), Qt::Key_Tab);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Neuvedené číslo plemennice !")});
        QCOMPARE(dialogs.last().caption, QStringLiteral("Hľadaj"));
    }

    // A herd typed into the grid is stored with the cow's tree row; the
    // number itself cannot be typed over; a value the server refuses keeps
    // the row unstored and changes nothing.
    void cowListEditedInItsGrid()
    {
        f->show();
        f->vstup(Vstup::ZoznamPlemennic);
        auto *grid = c<QTableView>("DBGridZoznPlem");
        // The number column opens no editor when typed into, and no cow SK9... is stored.
        goToCell(grid, 0, QStringLiteral("plemenica"));
        QTest::keyClicks(grid, QStringLiteral("SK9"));
        QVERIFY(!qobject_cast<QLineEdit *>(focus()));

        goToCell(grid, 0, QStringLiteral("chovateľ"));
        typeInGrid(grid, QStringLiteral("007"));
        // Moving to another row stores the edited one; QTRY waits until the change reaches
        // tplem_zu.
        QTest::keyClick(grid, Qt::Key_Down);
        QTRY_COMPARE(rows(QStringLiteral("SELECT chom FROM tplem_zu WHERE cis_plem = 'SK000000000001'")),
                     QStringLiteral("007"));
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
        // The tree row takes the new herd while its farm number stays 101001.
        QCOMPARE(rows(QStringLiteral("SELECT cislo_farmy,chom FROM tanimal WHERE cis_plem = 'SK000000000001'")),
                 QStringLiteral("101001|007"));
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM tplem_zu WHERE cis_plem LIKE 'SK9%'")), QStringLiteral("0"));
        // One successful store refreshes the overview for that cow and refills the tree once.
        QCOMPARE(obnovene, QStringList{QStringLiteral("SK000000000001")});
        QCOMPARE(stromy, 1);

        // A birth date typed as the grid shows it; an impossible day is
        // refused with the pickers' message, its text kept for mending.
        goToCell(grid, 0, QStringLiteral("datum narodenia"));
        // The first key opens the date editor; the rest makes it read 31.02.2020.
        QTest::keyClicks(grid, QStringLiteral("3"));
        auto *datum = qobject_cast<QLineEdit *>(focus());
        QVERIFY(datum);
        QTest::keyClicks(datum, QStringLiteral("1.02.2020"));
        QTest::keyClick(datum, Qt::Key_Return);
        QCOMPARE(dialogs.entries.size(), 1);
        QCOMPARE(dialogs.last().text, QStringLiteral("Nesprávny dátum !"));
        QCOMPARE(focus(), datum);
        QCOMPARE(datum->text(), QStringLiteral("31.02.2020"));
        // The impossible day is not stored as some nearby valid date.
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM tplem_zu WHERE dat_nar = '2020-02-29'")),
                 QStringLiteral("0"));
        QTest::keyClicks(datum, QStringLiteral("15.03.2020"));
        QTest::keyClick(datum, Qt::Key_Return);
        QTest::keyClick(grid, Qt::Key_Down);
        // A valid date typed and the row left stores it in ISO form, and the grid's display role
        // holds it as a QDate.
        QTRY_COMPARE(rows(QStringLiteral("SELECT dat_nar FROM tplem_zu WHERE cis_plem = 'SK000000000001'")),
                     QStringLiteral("2020-03-15"));
        QCOMPARE(grid->model()->index(0, grid->currentIndex().column()).data(Qt::DisplayRole).toDate(),
                 QDate(2020, 3, 15));
        // The only message so far is still the one for the impossible day.
        QCOMPARE(dialogs.entries.size(), 1);
        dialogs.entries.clear();
        // Kept so the refused store below can be shown not to refill the tree.
        const int stromyPred = stromy;

        // Four characters for a three-character herd: refused, nothing stored.
        goToCell(grid, 1, QStringLiteral("chovateľ"));
        typeInGrid(grid, QStringLiteral("0099"));
        QTest::keyClick(grid, Qt::Key_Down);
        QTRY_COMPARE(dialogs.entries.size(), 1);
        QVERIFY2(dialogs.last().text.startsWith(QStringLiteral("Záznam sa nepodarilo uložiť.")),
                 qPrintable(dialogs.last().text));
        QCOMPARE(dialogs.last().caption, Nadpis);
        // Both the base record and its tree row keep herd 002.
        QCOMPARE(rows(QStringLiteral("SELECT z.chom,a.chom FROM tplem_zu AS z JOIN tanimal AS a USING (cis_plem) "
                                     "WHERE cis_plem = 'SK000000000002'")),
                 QStringLiteral("002|002"));
        // The grid stands on the refused row again, the typed value kept.
        QTRY_COMPARE(grid->currentIndex().row(), 1);
        QCOMPARE(grid->currentIndex().data().toString(), QStringLiteral("0099"));
        QCOMPARE(stromy, stromyPred);
    }

    // The base record refused after the tree row was written: both stay as
    // they were (one transaction), the row stays typed in the grid.
    void cowListStoreAllOrNothing()
    {
        // The trigger refuses every update of tplem_zu, and its message text "odmietnute" is
        // expected to reach the user's message.
        exec(QStringLiteral("CREATE TRIGGER tst_odmietni BEFORE UPDATE ON tplem_zu FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'odmietnute'"));
        f->show();
        f->vstup(Vstup::ZoznamPlemennic);
        auto *grid = c<QTableView>("DBGridZoznPlem");
        goToCell(grid, 0, QStringLiteral("chovateľ"));
        typeInGrid(grid, QStringLiteral("008"));
        QTest::keyClick(grid, Qt::Key_Down);
        QTRY_COMPARE(dialogs.entries.size(), 1);
        // Dropped once the message has appeared, so the checks after it read the tables without
        // the trigger in place.
        exec(QStringLiteral("DROP TRIGGER tst_odmietni"));
        QVERIFY2(dialogs.last().text.contains(QStringLiteral("odmietnute")), qPrintable(dialogs.last().text));
        // The tree row, written before the refused update, is also back to 001.
        QCOMPARE(rows(QStringLiteral("SELECT z.chom,a.chom FROM tplem_zu AS z JOIN tanimal AS a USING (cis_plem) "
                                     "WHERE cis_plem = 'SK000000000001'")),
                 QStringLiteral("001|001"));
        // A failed store neither refills the tree nor refreshes the overview.
        QCOMPARE(stromy, 0);
        QVERIFY(obnovene.isEmpty());
    }

    // Moving through a sheet by Tab reaches the grid before the empty search
    // box, whose leaving is refused with a message.
    void tabReachesTheGridBeforeTheSearch()
    {
        f->show();
        f->vstup(Vstup::ZoznamPlemennic);
        // QTRY waits until the check box really holds focus before Tab is pressed.
        c("CheckBoxVyradene")->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(focus(), c("CheckBoxVyradene"));
        QTest::keyClick(focus(), Qt::Key_Tab);
        QCOMPARE(focus(), c("DBGridZoznPlem"));
        // Shift+Tab leaves the grid back to the check box, Tab on to the search.
        QTest::keyClick(focus(), Qt::Key_Backtab);
        QCOMPARE(focus(), c("CheckBoxVyradene"));
        QTest::keyClick(focus(), Qt::Key_Space);
        QTRY_VERIFY(qobject_cast<QCheckBox *>(c("CheckBoxVyradene"))->isChecked());
        // From the check box, two Tabs pass through the grid and land on the search box; the
        // ticked box raises no message on the way.
        QTest::keyClick(focus(), Qt::Key_Tab);
        QTest::keyClick(focus(), Qt::Key_Tab);
        QCOMPARE(focus(), c("EditZoznPlem"));
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));

        // On the basic file sheet the order is check box, grid, Excel button, search box.
        f->vstup(Vstup::ZakladnySubor);
        c("CheckBoxVyradeneZS")->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(focus(), c("CheckBoxVyradeneZS"));
        QTest::keyClick(focus(), Qt::Key_Tab);
        QCOMPARE(focus(), c("DBGridZakSubor"));
        QTest::keyClick(focus(), Qt::Key_Tab);
        QCOMPARE(focus(), c("BitBtnZakSubExcel"));
        QTest::keyClick(focus(), Qt::Key_Tab);
        QCOMPARE(focus(), c("EditZakSubor"));
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
    }

    void basicFileNarrowedByKeyboard()
    {
        f->show();
        // Entering the sheet builds zs with all four cows, culled ones included, while the grid
        // shows only the living.
        f->vstup(Vstup::ZakladnySubor);
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
        QCOMPARE(names(ui::visibleTabSheets(pages())), QStringList{QStringLiteral("TabSheetZakSubor")});
        QCOMPARE(c<QLabel>("LabelZakSubVyber")->text(),
                 QStringLiteral("Zadaj výber konkrétneho kraja/okresu, podniku, chovu (inak vyberie celý ZS)"));
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM zs")), QStringLiteral("4"));
        auto *grid = c<QTableView>("DBGridZakSubor");
        QCOMPARE(test::visibleTitles(grid), (QStringList{"krok", "podn", "chom", "plca", "krja", "pint", "pser", "dapi",
                                                         "znbr", "daot", "pmed", "dovy", "davy"}));
        QCOMPARE(shownCows(grid, QStringLiteral("plca")),
                 (QStringList{"SK000000000001", "SK000000000002", "SK000000000003"}));
        auto *krok = c<QComboBox>("ComboBoxZakSubVybKrok");
        auto *podn = c<QComboBox>("ComboBoxZakSubVybPodn");
        auto *chom = c<QComboBox>("ComboBoxZakSubVybChom");
        // An empty entry plus districts 101 and 102.
        QCOMPARE(krok->count(), 3);
        QCOMPARE(krok->itemText(0), QString());
        QVERIFY(!podn->isEnabled() && !chom->isEnabled());

        krok->setFocus(Qt::TabFocusReason);
        // Choosing 101 enables the company box with an empty entry and 001, the only company of
        // cows 1, 2 and 4.
        QTest::keyClick(krok, Qt::Key_Down);
        QCOMPARE(krok->currentText(), QStringLiteral("101"));
        QVERIFY(podn->isEnabled());
        QCOMPARE(podn->count(), 2);
        podn->setFocus(Qt::TabFocusReason);
        QTest::keyClick(podn, Qt::Key_Down);
        QVERIFY(chom->isEnabled());
        // An empty entry plus herds 001 and 002; two Down presses reach 002.
        QCOMPARE(chom->count(), 3);
        chom->setFocus(Qt::TabFocusReason);
        QTest::keyClick(chom, Qt::Key_Down);
        QTest::keyClick(chom, Qt::Key_Down);
        QCOMPARE(chom->currentText(), QStringLiteral("002"));
        // Picking a value moves focus to the select button, so Return there applies the narrowing.
        QCOMPARE(focus(), c("ButtonZakSubVyber"));
        QTest::keyClick(focus(), Qt::Key_Return);
        QCOMPARE(shownCows(grid, QStringLiteral("plca")), QStringList{QStringLiteral("SK000000000002")});

        // The empty district widens it again and leaves the other boxes empty.
        krok->setFocus(Qt::TabFocusReason);
        // Home selects the empty district, which clears and disables the company and herd boxes
        // and widens the grid to the whole file.
        QTest::keyClick(krok, Qt::Key_Home);
        QVERIFY(!podn->isEnabled() && podn->count() == 0 && chom->count() == 0);
        QCOMPARE(focus(), c("ButtonZakSubVyber"));
        auto *culled = c<QCheckBox>("CheckBoxVyradeneZS");
        culled->setFocus(Qt::TabFocusReason);
        QTest::keyClick(culled, Qt::Key_Space);
        // With culled cows shown the whole file has four rows.
        QCOMPARE(shownCows(grid, QStringLiteral("plca")).size(), 4);

        // 4 is widened to SK000000000004, found now that culled cows are shown.
        typeInto("EditZakSubor", QStringLiteral("4"));
        QCOMPARE(focus(), c("ButtonZakSubor"));
        QTest::keyClick(focus(), Qt::Key_Return);
        QCOMPARE(currentCow(grid, QStringLiteral("plca")), QStringLiteral("SK000000000004"));
        // 77 becomes a number the file does not hold, which raises the message under the sheet's
        // caption.
        typeInto("EditZakSubor", QStringLiteral("77"));
        QTest::keyClick(focus(), Qt::Key_Return);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Plemennicu so zadaným číslom nemožno vyhľadať !")});
        QCOMPARE(dialogs.last().caption, QStringLiteral("Základný súbor"));
    }

    void basicFileWorkbook()
    {
        // The home directory is redirected and the opener only records the path, so the workbook
        // is written and checked without being opened.
        test::TemporaryHome home;
        test::FakeOpener opener;
        f->show();
        f->vstup(Vstup::ZakladnySubor);
        auto *excel = c("BitBtnZakSubExcel");
        excel->setFocus(Qt::TabFocusReason);
        QTest::keyClick(excel, Qt::Key_Return);
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
        QCOMPARE(opener.opened.size(), 1);
        const QString path = opener.opened.first();
        // The workbook is written to the output directory from Paths.
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(Paths::output()).absoluteFilePath());
        const test::WorkbookDump book = test::WorkbookDump::read(path);
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        const QString sheet = QStringLiteral("Základný súbor - Výber");
        QCOMPARE(book.sheets(), QStringList{sheet});
        // Row 1 holds the headers, bold red, so plca stands in column D.
        QCOMPARE(book.value(sheet, QStringLiteral("D1")).toString(), QStringLiteral("plca"));
        QVERIFY(book.isBoldRed(sheet, QStringLiteral("A1")));
        QCOMPARE(book.value(sheet, QStringLiteral("D2")).toString(), QStringLiteral("SK000000000001"));
        QCOMPARE(book.value(sheet, QStringLiteral("D4")).toString(), QStringLiteral("SK000000000003"));
        // Data rows 2 to 4 hold living cows 1 to 3; cow 4 is culled, so D5 is empty.
        QCOMPARE(book.kind(sheet, QStringLiteral("D5")), QStringLiteral("missing"));
    }

    // Leaving the page control empties status panel 1; a sheet of the
    // overviews does too when it is entered.
    void statusPanelOnExit()
    {
        f->show();
        f->vstup(Vstup::ZoznamPlemennic);
        // Entering the sheet already empties the panel, so it is set to "x" again before the
        // check.
        status1 = QStringLiteral("x");
        // A widget of the frame outside the page control, so giving it focus leaves the page
        // control.
        auto *outside = new QLineEdit(f.get());
        outside->show();
        c("EditZoznPlem")->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(c("EditZoznPlem")->hasFocus());
        typeInto("EditZoznPlem", QStringLiteral("1"));
        outside->setFocus(Qt::TabFocusReason);
        QCOMPARE(status1, QString());
    }
};

// The frame is a widget, so a full GUI application is needed.
QTEST_MAIN(TestTFrameHDPlemennice)
#include "tst_tframehdplemennice.moc"
