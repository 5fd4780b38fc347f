// The lines tab sheet, and with it the shared action pattern of the name lists:
// add, correct and delete through the action group and the navigator, the
// checks when a box is left, client-side sorting, and a store the server
// refuses keeping the record in its edit state.
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "reference/zalozkalinie.h"
#include "support/formular.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/dbnavigator.h"
#include "ui/grid.h"
#include "ui/radiogroup.h"
#include "ui/upravazoznamu.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace bovitrak;
using reference::ZalozkaLinie;
using Button = ui::DBNavigator::Button;

namespace {
// Name of the database this binary creates and drops.
const QString DbName = QStringLiteral("tst_zalozkalinie");
}

// Each case gets three seeded lines whose codes are padded with spaces on the left to three
// characters: ' HF', '  A' and ' SI'.
class TestZalozkaLinie : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    // Records each message and answers the delete question from `answers`; emptied in init.
    test::ScriptedDialogs dialogs;
    // Made in init after the seeding, reset before the database is dropped.
    std::unique_ptr<ZalozkaLinie> z;

    void exec(const QString &statement) { test::exec(dm, statement); }
    QString lines()
    {
        // Read from the table itself, sorted by code, each as code=name joined by '|'; the leading
        // spaces are kept, so the list reads "  A=ANGUS| HF=HOLSTEIN| SI=SIMENTAL".
        return test::rowsText(dm, QStringLiteral("SELECT lin, nazlin FROM tlinia ORDER BY lin"), QLatin1Char('='),
                              QLatin1Char('|'));
    }
    QString gridColumn(int visual)
    {
        QTableView *g = z->DBGridLinie;
        // The visual position is mapped to the logical column through the header, so the column is
        // read as the grid shows it.
        return test::columnValues(g, g->horizontalHeader()->logicalIndex(visual)).join(QLatin1Char('|'));
    }
    QList<Button> buttons() const { return z->DBNavigatorLinie1->visibleButtons(); }
    void press(Button b) { test::press(z->DBNavigatorLinie1, b); }
    // Post clicked with the mouse: the focus stays where it is.
    void clickPost()
    {
        // processEvents lets the click's handlers finish before the case checks dialogs and focus.
        QTest::mouseClick(z->DBNavigatorLinie1->button(Button::Post), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() { test::openFreshDatabase(dm, DbName); }
    void cleanupTestCase()
    {
        z.reset();
        test::dropDatabase(dm, DbName);
    }

    void init()
    {
        exec(QStringLiteral("DELETE FROM tlinia"));
        // Stored in the order HF, A, SI; the two-space code sorts first by code.
        exec(QStringLiteral("INSERT INTO tlinia (lin, nazlin) VALUES (' HF', 'HOLSTEIN'), ('  A', 'ANGUS'), "
                            "(' SI', 'SIMENTAL')"));
        z = std::make_unique<ZalozkaLinie>(dm);
        QVERIFY(test::showActive(*z));
        z->otvor();
        dialogs.clear();
        dialogs.answers.clear();
    }

    void opensInBrowsing()
    {
        // The first visual column is titled línia; three rows, both boxes disabled, sort group
        // shown and no action chosen.
        QCOMPARE(z->DBGridLinie->horizontalHeader()->model()->headerData(
                     z->DBGridLinie->horizontalHeader()->logicalIndex(0), Qt::Horizontal),
                 QVariant(QStringLiteral("línia")));
        QCOMPARE(z->DBGridLinie->model()->rowCount(), 3);
        QCOMPARE(buttons(), ui::DBNavigator::movingButtons());
        QVERIFY(!z->DBEditKod->isEnabled());
        QVERIFY(!z->DBEditNaz->isEnabled());
        QVERIFY(z->RadioGroupLinieS->isVisible());
        QCOMPARE(z->RadioGroupLinieA->itemIndex(), -1);
        // The boxes show the current row.
        QCOMPARE(z->DBEditKod->text(), z->zoznam->hodnota(QStringLiteral("lin")));
    }

    void addsALineInItsForm()
    {
        // Item 0 starts a new line: the sort group hides, only Cancel is offered, and the empty
        // code box takes the focus.
        z->RadioGroupLinieA->button(0)->click();
        QVERIFY(!z->RadioGroupLinieS->isVisible());
        QCOMPARE(buttons(), QList<Button>{Button::Cancel});
        QVERIFY(z->DBEditKod->isEnabled() && z->DBEditKod->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), z->DBEditKod);

        test::typeAndLeave(z->DBEditKod, QStringLiteral("bs"));
        // bs is upper-cased and padded on the left to three characters when left, and the focus
        // moves on to the name.
        QCOMPARE(z->DBEditKod->text(), QStringLiteral(" BS"));
        QCOMPARE(QApplication::focusWidget(), z->DBEditNaz);
        // Post comes only once the name is left filled.
        QCOMPARE(buttons(), QList<Button>{Button::Cancel});
        test::typeAndLeave(z->DBEditNaz, QStringLiteral("hnedý švajčiarsky"));
        // The name is upper-cased on leaving, letters with diacritics included.
        QCOMPARE(z->DBEditNaz->text(), QStringLiteral("HNEDÝ ŠVAJČIARSKY"));
        // Post has the focus: Enter stores, the keyboard alone does it all.
        QCOMPARE(QApplication::focusWidget(), z->DBNavigatorLinie1->button(Button::Post));
        QCOMPARE(buttons(), (QList<Button>{Button::Post, Button::Cancel}));

        // Return on the focused Post button stores the line without a message.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(dialogs.entries.isEmpty());
        // The new line takes its place in code order among the seeded ones.
        QCOMPARE(lines(), QStringLiteral("  A=ANGUS| BS=HNEDÝ ŠVAJČIARSKY| HF=HOLSTEIN| SI=SIMENTAL"));
        QCOMPARE(buttons(), ui::DBNavigator::movingButtons());
        QVERIFY(!z->DBEditKod->isEnabled());
        QCOMPARE(z->RadioGroupLinieA->itemIndex(), -1);
        QVERIFY(z->RadioGroupLinieS->isVisible());
        // The grid stands on the stored line.
        QCOMPARE(z->zoznam->hodnota(QStringLiteral("lin")), QStringLiteral(" BS"));
    }

    void codeChecks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Empty and blank codes are refused as wrong; hf becomes ' HF', which already exists, so
        // it is refused as a duplicate.
        QTest::newRow("empty") << QString() << QStringLiteral("Nesprávne uvedený kód línie !");
        QTest::newRow("blanks") << QStringLiteral("   ") << QStringLiteral("Nesprávne uvedený kód línie !");
        QTest::newRow("known, typed in small letters")
            << QStringLiteral("hf") << QStringLiteral("Uvedená línia je už v menovke !");
    }
    void codeChecks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        z->RadioGroupLinieA->button(0)->click();
        test::typeAndLeave(z->DBEditKod, typed);
        QCOMPARE(dialogs.texts(), QStringList{message});
        QCOMPARE(dialogs.last().caption, QStringLiteral("Býky"));
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        QCOMPARE(QApplication::focusWidget(), z->DBEditKod);
    }

    void cancelLeavesTheListAlone()
    {
        // The code x passes its check, so only Cancel keeps it from being stored.
        z->RadioGroupLinieA->button(0)->click();
        test::typeAndLeave(z->DBEditKod, QStringLiteral("x"));
        press(Button::Cancel);
        QCOMPARE(lines(), QStringLiteral("  A=ANGUS| HF=HOLSTEIN| SI=SIMENTAL"));
        QCOMPARE(buttons(), ui::DBNavigator::movingButtons());
        // After Cancel the box shows the current row again, not the typed code.
        QCOMPARE(z->DBEditKod->text(), z->zoznam->hodnota(QStringLiteral("lin")));
        // On the first row First and Prior cannot move: Next is the first offered.
        QCOMPARE(QApplication::focusWidget(), z->DBNavigatorLinie1->button(Button::Next));
    }

    void correctsTheNameOnly()
    {
        // Moves to ' SI' before correcting it.
        QVERIFY(z->zoznam->nastavNaRiadok({QStringLiteral("lin")}, {QStringLiteral(" SI")}, Qt::CaseSensitive));
        z->RadioGroupLinieA->button(1)->click();
        // A correction keeps the code box disabled and opens only the name.
        QVERIFY(!z->DBEditKod->isEnabled());
        QVERIFY(z->DBEditNaz->isEnabled());
        QCOMPARE(buttons(), (QList<Button>{Button::Post, Button::Cancel}));
        test::typeAndLeave(z->DBEditNaz, QStringLiteral("simmental o'brien \\ 2"));
        press(Button::Post);
        // Stored upper-cased with the quote and the backslash kept.
        QCOMPARE(lines(), QStringLiteral("  A=ANGUS| HF=HOLSTEIN| SI=SIMMENTAL O'BRIEN \\ 2"));
        QCOMPARE(z->DBEditNaz->text(), QStringLiteral("SIMMENTAL O'BRIEN \\ 2"));
    }

    // A correction Posted with the name box left alone keeps a NULL name; a name
    // the user erased is stored as an empty text.
    void correctionKeepsNull_data()
    {
        // nullName sets the name NULL before the tab opens; erase empties the box without leaving
        // it, so only Post handles the erased box.
        QTest::addColumn<bool>("nullName");
        QTest::addColumn<bool>("erase");
        QTest::addColumn<QString>("stored");
        QTest::newRow("NULL name left alone") << true << false << "NULL";
        QTest::newRow("name erased") << false << true << "[]";
        QTest::newRow("name left alone") << false << false << "[SIMENTAL]";
    }
    void correctionKeepsNull()
    {
        QFETCH(bool, nullName);
        QFETCH(bool, erase);
        QFETCH(QString, stored);
        if (nullName)
            exec(QStringLiteral("UPDATE tlinia SET nazlin = NULL WHERE lin = ' SI'"));
        // Reopened so the list reads a NULL written behind its back.
        z->zatvor();
        z->otvor();
        QVERIFY(z->zoznam->nastavNaRiadok({QStringLiteral("lin")}, {QStringLiteral(" SI")}, Qt::CaseSensitive));
        z->RadioGroupLinieA->button(1)->click();
        if (erase) {
            z->DBEditNaz->setFocus(Qt::TabFocusReason);
            z->DBEditNaz->selectAll();
            QTest::keyClick(z->DBEditNaz, Qt::Key_Backspace);
        }
        press(Button::Post);
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(buttons(), ui::DBNavigator::movingButtons());
        // The IF brackets any text, so an erased name reads "[]" and NULL reads NULL.
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT IF(nazlin IS NULL, 'NULL', CONCAT('[', nazlin, ']')) "
                                                 "FROM tlinia WHERE lin = ' SI'"))
                     .toString(),
                 stored);
    }

    void refusedStoreKeepsTheEditState()
    {
        // A rule of the server's own refuses one name.
        exec(QStringLiteral("ALTER TABLE tlinia ADD CONSTRAINT nazlin_skusobne CHECK (nazlin <> 'ODMIETNUTÝ')"));
        // The guard drops the constraint however the case ends, so later stores are not refused.
        const auto uvolni = qScopeGuard(
            [this] { exec(QStringLiteral("ALTER TABLE tlinia DROP CONSTRAINT IF EXISTS nazlin_skusobne")); });
        z->RadioGroupLinieA->button(1)->click();
        test::typeAndLeave(z->DBEditNaz, QStringLiteral("odmietnutý"));
        press(Button::Post);
        QCOMPARE(dialogs.entries.size(), 1);
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        QCOMPARE(dialogs.last().caption, QStringLiteral("Býky"));
        // The tab's own sentence comes first, then the server's text naming the constraint.
        QVERIFY(dialogs.last().text.startsWith(QStringLiteral("Záznam sa nepodarilo uložiť.\n")));
        QVERIFY(dialogs.last().text.contains(QStringLiteral("nazlin_skusobne")));
        // The edit state survives: the correct action, Post and Cancel, the name upper-cased as
        // left, the box enabled and the table unchanged.
        QCOMPARE(z->RadioGroupLinieA->itemIndex(), 1);
        QCOMPARE(buttons(), (QList<Button>{Button::Post, Button::Cancel}));
        QCOMPARE(z->DBEditNaz->text(), QStringLiteral("ODMIETNUTÝ"));
        QVERIFY(z->DBEditNaz->isEnabled());
        QCOMPARE(lines(), QStringLiteral("  A=ANGUS| HF=HOLSTEIN| SI=SIMENTAL"));
    }

    void boxesTakeWhatTheirColumnHolds()
    {
        // Code limited to 3 characters, name to 60.
        QCOMPARE(z->DBEditKod->maxLength(), 3);
        QCOMPARE(z->DBEditNaz->maxLength(), 60);
        z->RadioGroupLinieA->button(1)->click();
        // 61 characters typed and left come out as 60 upper-cased, and those 60 are stored for the
        // current row '  A'.
        test::typeAndLeave(z->DBEditNaz, QString(61, QLatin1Char('x')));
        QCOMPARE(z->DBEditNaz->text(), QString(60, QLatin1Char('X')));
        press(Button::Post);
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT nazlin FROM tlinia WHERE lin = '  A'")).toString(),
                 QString(60, QLatin1Char('X')));
    }

    // Post runs the check of every box, in Enter order, whether the box was left
    // or not: a new line typed in full, then a box changed without leaving it.
    void postChecksEveryBox_data()
    {
        // Each case first types a valid new line, jx and jersey, then changes the code box
        // directly.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("focusInBox");
        QTest::addColumn<QString>("message");
        const QString bad = QStringLiteral("Nesprávne uvedený kód línie !");
        QTest::newRow("code emptied") << QString() << false << bad;
        QTest::newRow("code emptied, focus in it") << QString() << true << bad;
        QTest::newRow("code known, focus in it")
            << QStringLiteral("hf") << true << QStringLiteral("Uvedená línia je už v menovke !");
    }
    void postChecksEveryBox()
    {
        QFETCH(QString, typed);
        QFETCH(bool, focusInBox);
        QFETCH(QString, message);
        z->RadioGroupLinieA->button(0)->click();
        test::typeAndLeave(z->DBEditKod, QStringLiteral("jx"));
        test::typeAndLeave(z->DBEditNaz, QStringLiteral("jersey"));
        QCOMPARE(buttons(), (QList<Button>{Button::Post, Button::Cancel}));
        // Otherwise the focus stays where leaving the name put it.
        if (focusInBox)
            z->DBEditKod->setFocus(Qt::MouseFocusReason);
        // setText bypasses the leave check, so only Post can refuse the code.
        z->DBEditKod->setText(typed);
        clickPost();
        QCOMPARE(dialogs.texts(), QStringList{message});
        QCOMPARE(dialogs.last().caption, QStringLiteral("Býky"));
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        // The refused code box gets the focus, the add action stays and nothing is stored.
        QCOMPARE(QApplication::focusWidget(), z->DBEditKod);
        QCOMPARE(z->RadioGroupLinieA->itemIndex(), 0);
        QCOMPARE(lines(), QStringLiteral("  A=ANGUS| HF=HOLSTEIN| SI=SIMENTAL"));
    }

    void deletesAfterConfirmation()
    {
        QVERIFY(z->zoznam->nastavNaRiadok({QStringLiteral("lin")}, {QStringLiteral(" HF")}, Qt::CaseSensitive));
        // Item 2 offers only Delete and disables both boxes.
        z->RadioGroupLinieA->button(2)->click();
        QCOMPARE(buttons(), QList<Button>{Button::Delete});
        QVERIFY(!z->DBEditKod->isEnabled() && !z->DBEditNaz->isEnabled());
        // The first answer refuses the question: nothing is deleted and the tab stays in delete
        // mode.
        dialogs.answers << false;
        press(Button::Delete);
        QCOMPARE(lines(), QStringLiteral("  A=ANGUS| HF=HOLSTEIN| SI=SIMENTAL"));
        QCOMPARE(buttons(), QList<Button>{Button::Delete});
        // The second answer confirms: ' HF' is deleted and the tab returns to browsing.
        dialogs.answers << true;
        press(Button::Delete);
        QCOMPARE(lines(), QStringLiteral("  A=ANGUS| SI=SIMENTAL"));
        QCOMPARE(buttons(), ui::DBNavigator::movingButtons());
        QCOMPARE(dialogs.entries.first().kind, QStringLiteral("ask"));
    }

    void sortsOnTheClient()
    {
        // Item 1 sorts by name, shown in visual column 1.
        z->RadioGroupLinieS->button(1)->click();
        QCOMPARE(gridColumn(1), QStringLiteral("ANGUS|HOLSTEIN|SIMENTAL"));
        // A line added while sorted by name takes its place in that order.
        exec(QStringLiteral("INSERT INTO tlinia VALUES ('  B', 'BELGICKÉ')"));
        // Sorting again only reorders the rows already loaded; the directly inserted '  B' appears
        // after obnov reloads, in its place by code.
        z->RadioGroupLinieS->button(0)->click();
        QCOMPARE(gridColumn(0), QStringLiteral("  A| HF| SI"));
        z->zoznam->obnov();
        QCOMPARE(gridColumn(0), QStringLiteral("  A|  B| HF| SI"));
        // Choosing an action clears the sort group.
        z->RadioGroupLinieA->button(0)->click();
        QCOMPARE(z->RadioGroupLinieS->itemIndex(), -1);
    }

    void emptyListClosesThePanels()
    {
        // zatvor hides both panels and leaves the grid with no rows.
        z->zatvor();
        QVERIFY(!z->PanelLinieUdaje->isVisible());
        QVERIFY(!z->PanelLinieZoznam->isVisible());
        QCOMPARE(z->DBGridLinie->model()->rowCount(), 0);
    }
};

// Builds the application and runs every private slot, with init before each case.
QTEST_MAIN(TestZalozkaLinie)
#include "tst_zalozkalinie.moc"
