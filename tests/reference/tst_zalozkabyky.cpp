// The bulls tab sheet: adding, correcting and deleting a bull as the user does it,
// the checks of the boxes with their messages, the customer prices kept in step,
// and the bull search.
#include "db/tdmbovidat.h"
#include "reference/zalozkabyky.h"
#include "support/formular.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/dbnavigator.h"
#include "ui/radiogroup.h"
#include "ui/upravazoznamu.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace bovitrak;
using reference::ZalozkaByky;
using Button = ui::DBNavigator::Button;

namespace {
// Drives a ZalozkaByky sheet against a throwaway database along the user's own paths: radio items
// choose adding, correcting or deleting, typing into a box and leaving it runs that box's check,
// and navigator buttons post or delete. Before each test, init empties and reseeds the line, bull
// and customer-price tables, builds a new sheet, shows it, calls otvor and clears the dialog log
// and its queued answers. ScriptedDialogs records the messages the sheet shows and supplies the
// answers queued in it. Results are read back with query helpers that join columns with '|' and
// rows with ';'.
const QString DbName = QStringLiteral("tst_zalozkabyky");
// The caption expected on the sheet's messages, except the sire's-line check, whose expected
// caption is this word followed by a space.
const QString Caption = QStringLiteral("Býky");
} // namespace

// Each private slot is a test, and a slot named with _data supplies its rows; QtTest calls
// initTestCase once, init before every test and every data row, and cleanupTestCase once at the
// end.
class TestZalozkaByky : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    test::ScriptedDialogs dialogs;
    // Rebuilt in every init so no mode, selection or box text carries over; reset in
    // cleanupTestCase before the database it works on is dropped.
    std::unique_ptr<ZalozkaByky> z;

    void exec(const QString &statement) { test::exec(dm, statement); }
    // Rows of a statement, columns joined by '|', rows by ';'.
    QString rows(const QString &statement) { return test::rowsText(dm, statement, QLatin1Char('|'), QLatin1Char(';')); }
    // Sorting makes the text comparable row by row: '  A' comes before ' HF' because its second
    // character is a space, which sorts below 'H'.
    QString customerPrices()
    {
        return rows(QStringLiteral("SELECT byk_lin, byk_reg, krok, cena_davka FROM tbykodb "
                                   "ORDER BY byk_lin, byk_reg, krok"));
    }
    // Gives the line and register that zoznam reports for its current row, such as ' HF|007', to
    // check where a post or a search leaves the list.
    QString currentBull()
    {
        return z->zoznam->hodnota(QStringLiteral("byk_lin")) + QLatin1Char('|') +
               z->zoznam->hodnota(QStringLiteral("byk_reg"));
    }
    // The match is case-sensitive, so the line needs its leading space, ' HF' and not 'HF'; a
    // failed QVERIFY here only returns from this helper, and the calling test goes on with its
    // checks.
    void toBull(const QString &lin, const QString &reg)
    {
        QVERIFY(z->zoznam->nastavNaRiadok({QStringLiteral("byk_lin"), QStringLiteral("byk_reg")}, {lin, reg},
                                          Qt::CaseSensitive));
    }
    // "NULL", or the stored text in brackets: an empty text and NULL told apart.
    QString storedOrNull(const QString &column)
    {
        // Always reads bull ' HF' 001; the column name is pasted into the SQL through arg, so only
        // the column names of the data rows are passed here.
        return test::scalar(dm, QStringLiteral("SELECT IF(%1 IS NULL, 'NULL', CONCAT('[', %1, ']')) FROM tbyci "
                                               "WHERE byk_lin = ' HF' AND byk_reg = '001'")
                                    .arg(column))
            .toString();
    }
    // Empties a box with the keyboard, as the user does, and leaves it.
    static void eraseAndLeave(QLineEdit *box)
    {
        // Tab focus reason makes the box take focus as it does when reached from the keyboard.
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        // Backspace over the whole selection empties the box through key events, so the box sees a
        // change made by the user and not a setText.
        QTest::keyClick(box, Qt::Key_Backspace);
        // Return leaves the box, which runs its check as Enter does for the user.
        QTest::keyClick(box, Qt::Key_Return);
    }
    QList<Button> buttons() const { return z->DBNavigatorByk->visibleButtons(); }
    void press(Button b) { test::press(z->DBNavigatorByk, b); }
    // In these tests item 0 adds a bull, item 1 corrects the current one and item 2 deletes it.
    void action(int item) { z->RadioGroupBykA->button(item)->click(); }
    // Post clicked with the mouse: the focus stays where it is.
    void clickPost()
    {
        QTest::mouseClick(z->DBNavigatorByk->button(Button::Post), Qt::LeftButton);
        // Lets the events queued by the click run before the test looks at the dialogs and the
        // focus.
        QCoreApplication::processEvents();
    }
    // A new bull typed up to its price, Post offered.
    void typeNewBull()
    {
        action(0);
        test::typeAndLeave(z->DBEditLinia, QStringLiteral("hf"));
        test::typeAndLeave(z->DBEditReg, QStringLiteral("7"));
        test::typeAndLeave(z->DBEditMeno, QStringLiteral("NOVÝ"));
        // Goes straight to the price and skips the boxes between; the tests that call this expect
        // Post and Cancel to be offered after it, so those boxes need no typing.
        z->DBEditCenaDav->setFocus(Qt::MouseFocusReason);
        test::typeAndLeave(z->DBEditCenaDav, QStringLiteral("10"));
    }
    QString bulls()
    {
        return rows(QStringLiteral("SELECT byk_lin, byk_reg, byk_meno, cena_davka FROM tbyci ORDER BY 1, 2"));
    }
    // The tests expect both to be hidden while a bull is being added, corrected or deleted, and
    // both shown again when browsing.
    bool groupsShown() const { return z->RadioGroupBykS->isVisible() && z->GroupBoxByk->isVisible(); }

private slots:
    // The database is made fresh under DbName, once for the whole run.
    void initTestCase() { test::openFreshDatabase(dm, DbName); }
    void cleanupTestCase()
    {
        z.reset();
        test::dropDatabase(dm, DbName);
    }

    void init()
    {
        // The tables are emptied before reseeding, so bulls and prices added, changed or deleted
        // by one test cannot reach the next.
        exec(QStringLiteral("DELETE FROM tlinia"));
        exec(QStringLiteral("DELETE FROM tbyci"));
        exec(QStringLiteral("DELETE FROM tbykodb"));
        // Line codes are kept right-aligned in three characters, ' HF' and '  A', the same form
        // the line boxes make of 'hf' and 'a'.
        exec(QStringLiteral("INSERT INTO tlinia (lin, nazlin) VALUES (' HF', 'HOLSTEIN'), ('  A', 'ANGUS')"));
        // Bull ' HF' 001 is the one the register check finds taken once the line box holds ' HF'
        // and '1' is typed.
        exec(QStringLiteral("INSERT INTO tbyci (byk_lin, byk_reg, byk_meno, dodavatel_spol, cena_davka) VALUES "
                            "(' HF', '001', 'BOB', '01', 50), (' HF', '003', 'ALFA', '01', 20), "
                            "('  A', '002', 'ADAM', '02', 30)"));
        // ' HF' 001 has two customer prices, '  A' 002 has one and ' HF' 003 has none; the
        // correcting and deleting tests compare against these three rows.
        exec(QStringLiteral("INSERT INTO tbykodb (byk_lin, byk_reg, krok, podn, cena_davka) VALUES "
                            "(' HF', '001', '101', '001', 50), (' HF', '001', '102', '002', 45), "
                            "('  A', '002', '101', '001', 30)"));
        // A new sheet for every test, built on the freshly seeded tables.
        z = std::make_unique<ZalozkaByky>(dm);
        QVERIFY(test::showActive(*z));
        // Put in the search line box before otvor; opensInBrowsing expects the box empty
        // afterwards.
        z->EditBykL->setText(QStringLiteral("left over"));
        z->otvor();
        // Cleared after otvor, so anything shown while opening is not counted by the tests.
        dialogs.clear();
        dialogs.answers.clear();
    }

    void opensInBrowsing()
    {
        const QHeaderView *h = z->DBGridByk->horizontalHeader();
        // logicalIndex maps the visual position to the model column, so the headers are checked in
        // the order the user sees them, the first and the seventeenth.
        QCOMPARE(h->model()->headerData(h->logicalIndex(0), Qt::Horizontal), QVariant(QStringLiteral("línia")));
        QCOMPARE(h->model()->headerData(h->logicalIndex(16), Qt::Horizontal), QVariant(QStringLiteral("cena dávky")));
        // All three seeded bulls are listed.
        QCOMPARE(z->DBGridByk->model()->rowCount(), 3);
        QCOMPARE(buttons(), ui::DBNavigator::movingButtons());
        QVERIFY(!z->DBEditLinia->isEnabled() && !z->DBEditCenaDav->isEnabled());
        QVERIFY(groupsShown());
        QVERIFY(z->EditBykL->text().isEmpty());
        // -1 means no item of the action group is checked, so nothing is being added, corrected or
        // deleted.
        QCOMPARE(z->RadioGroupBykA->itemIndex(), -1);
        // The name box follows the current grid row.
        QCOMPARE(z->DBEditMeno->text(), z->zoznam->hodnota(QStringLiteral("byk_meno")));
    }

    void addsABull()
    {
        action(0);
        // Adding hides the search group and GroupBoxByk, and only Cancel is offered until every
        // box has passed its check.
        QVERIFY(!z->RadioGroupBykS->isVisible() && !z->GroupBoxByk->isVisible());
        QCOMPARE(buttons(), QList<Button>{Button::Cancel});
        // Choosing to add puts focus on the line box at once.
        QCOMPARE(QApplication::focusWidget(), z->DBEditLinia);

        test::typeAndLeave(z->DBEditLinia, QStringLiteral("hf"));
        // 'hf' comes back upper case and right-aligned in three characters, and focus moves on to
        // the register box.
        QCOMPARE(z->DBEditLinia->text(), QStringLiteral(" HF"));
        QCOMPARE(QApplication::focusWidget(), z->DBEditReg);
        test::typeAndLeave(z->DBEditReg, QStringLiteral("7"));
        // '7' is padded with zeros to three characters.
        QCOMPARE(z->DBEditReg->text(), QStringLiteral("007"));
        QCOMPARE(QApplication::focusWidget(), z->DBEditMeno);
        test::typeAndLeave(z->DBEditMeno, QStringLiteral("Nový"));
        // An empty sire's line is accepted and focus passes on.
        test::typeAndLeave(z->DBEditLiniaO, QString());
        test::typeAndLeave(z->DBEditpkr1, QStringLiteral("62,5"));
        test::typeAndLeave(z->DBEditDod, QString());
        // An empty Dod box is filled with two zeros.
        QCOMPARE(z->DBEditDod->text(), QStringLiteral("00"));
        QCOMPARE(QApplication::focusWidget(), z->DBEditCenaDav);
        QCOMPARE(buttons(), QList<Button>{Button::Cancel});
        // An empty price is accepted; focus goes to Post, which is now offered next to Cancel.
        test::typeAndLeave(z->DBEditCenaDav, QString());
        QCOMPARE(QApplication::focusWidget(), z->DBNavigatorByk->button(Button::Post));
        QCOMPARE(buttons(), (QList<Button>{Button::Post, Button::Cancel}));

        press(Button::Post);
        QVERIFY(dialogs.entries.isEmpty());
        // In the expected row the comma of '62,5' is stored as the point of 62.5, the empty price
        // is stored as 0, and otec_lin shows nothing between its bars.
        QCOMPARE(rows(QStringLiteral("SELECT byk_meno, otec_lin, pkr1, dodavatel_spol, cena_davka FROM tbyci "
                                     "WHERE byk_lin = ' HF' AND byk_reg = '007'")),
                 QStringLiteral("Nový||62.5|00|0"));
        // After Post the sheet browses again: moving buttons, groups shown, no action, boxes
        // disabled.
        QCOMPARE(buttons(), ui::DBNavigator::movingButtons());
        QVERIFY(groupsShown());
        QCOMPARE(z->RadioGroupBykA->itemIndex(), -1);
        QVERIFY(!z->DBEditMeno->isEnabled());
        // The list is left on the bull just added.
        QCOMPARE(currentBull(), QStringLiteral(" HF|007"));
    }

    void boxChecks_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::addColumn<QString>("caption");
        // What the box holds after being left: the typed text, reformatted or kept as it was
        // typed.
        QTest::addColumn<QString>("kept");
        const QString unknownLine = QStringLiteral("Uvedená línia nie je v súbore línií !");
        const QString badPrice = QStringLiteral("Nesprávne uvedená cena dávky !");
        QTest::newRow("line empty") << "DBEditLinia"
                                    << ""
                                    << "Nesprávne uvedený kód línie !" << Caption << "";
        // Even a refused line is reformatted, 'x' becoming '  X'.
        QTest::newRow("line unknown") << "DBEditLinia"
                                      << "x" << unknownLine << Caption << "  X";
        QTest::newRow("line known") << "DBEditLinia"
                                    << "a"
                                    << ""
                                    << ""
                                    << "  A";
        // '0' is refused and left unpadded, whereas '1' in the next row is padded to '001' before
        // being found taken.
        QTest::newRow("register 0") << "DBEditReg"
                                    << "0"
                                    << "Nesprávne uvedený register býka !" << Caption << "0";
        QTest::newRow("register taken") << "DBEditReg"
                                        << "1"
                                        << "Uvedený býk je už v súbore býkov !" << Caption << "001";
        // This refusal is expected with the caption that ends in a space, and it empties the box
        // instead of keeping 'zz'.
        QTest::newRow("sire's line unknown") << "DBEditLiniaO"
                                             << "zz" << unknownLine << "Býky "
                                             << "";
        QTest::newRow("sire's line empty") << "DBEditLiniaO"
                                           << ""
                                           << ""
                                           << ""
                                           << "";
        QTest::newRow("sire's line known") << "DBEditLiniaO"
                                           << "hf"
                                           << ""
                                           << ""
                                           << " HF";
        // '5' is padded to two digits.
        QTest::newRow("owner number") << "DBEditDod"
                                      << "5"
                                      << ""
                                      << ""
                                      << "05";
        // The price check refuses 100000 here and -1 below, while 99999,99 passes and keeps its
        // comma in the box.
        QTest::newRow("price 100000") << "DBEditCenaDav"
                                      << "100000" << badPrice << Caption << "100000";
        QTest::newRow("price below 0") << "DBEditCenaDav"
                                       << "-1" << badPrice << Caption << "-1";
        QTest::newRow("price with comma") << "DBEditCenaDav"
                                          << "99999,99"
                                          << ""
                                          << ""
                                          << "99999,99";
    }
    void boxChecks()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, caption);
        QFETCH(QString, kept);
        // Every row starts in add mode with focus on the line box.
        action(0);
        auto *edit = z->findChild<QLineEdit *>(box);
        QVERIFY(edit);
        // Boxes other than the line box get ' HF' in it first, so a check that needs the line,
        // such as the taken register, has one; setText runs no check of its own.
        if (edit != z->DBEditLinia)
            z->DBEditLinia->setText(QStringLiteral(" HF"));
        test::typeAndLeave(edit, typed);
        // The text is compared before the outcome, so reformatting is checked for refused input
        // too.
        QCOMPARE(edit->text(), kept);
        // Accepted: no message at all, and focus has left the box.
        if (message.isEmpty()) {
            QVERIFY(dialogs.entries.isEmpty());
            QVERIFY(QApplication::focusWidget() != edit);
            return;
        }
        // Refused: one message with an error icon, focus held in the box and only Cancel offered.
        QCOMPARE(dialogs.texts(), QStringList{message});
        QCOMPARE(dialogs.last().caption, caption);
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(buttons(), QList<Button>{Button::Cancel});
    }

    // Post runs the check of every box, in Enter order, whether the box was left
    // or not: a bull typed up to its price, then one box changed without leaving it.
    void postChecksEveryBox_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        // True puts focus in the changed box before the click; false keeps it in DBEditMatka, so
        // the changed box is never entered.
        QTest::addColumn<bool>("focusInBox");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("caption");
        const QString unknownLine = QStringLiteral("Uvedená línia nie je v súbore línií !");
        const QString badPrice = QStringLiteral("Nesprávne uvedená cena dávky !");
        QTest::newRow("line emptied") << 0 << "DBEditLinia"
                                      << "" << false << "Nesprávne uvedený kód línie !" << Caption;
        QTest::newRow("line unknown, focus in it") << 0 << "DBEditLinia"
                                                   << "x" << true << unknownLine << Caption;
        QTest::newRow("register emptied, focus in it") << 0 << "DBEditReg"
                                                       << "" << true << "Nesprávne uvedený register býka !" << Caption;
        // The line typed by typeNewBull is ' HF', and ' HF' 001 is seeded, so register '1' is
        // taken.
        QTest::newRow("register taken") << 0 << "DBEditReg"
                                        << "1" << false << "Uvedený býk je už v súbore býkov !" << Caption;
        QTest::newRow("sire's line unknown") << 0 << "DBEditLiniaO"
                                             << "zz" << false << unknownLine << "Býky ";
        QTest::newRow("price 100000, focus in it") << 0 << "DBEditCenaDav"
                                                   << "100000" << true << badPrice << Caption;
        // Action 1 works on the current bull, whose boxes hold stored values, instead of a newly
        // typed one.
        QTest::newRow("correcting: price below 0, focus in it") << 1 << "DBEditCenaDav"
                                                                << "-1" << true << badPrice << Caption;
        QTest::newRow("correcting: sire's line unknown") << 1 << "DBEditLiniaO"
                                                         << "zz" << false << unknownLine << "Býky ";
    }
    void postChecksEveryBox()
    {
        QFETCH(int, action);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, focusInBox);
        QFETCH(QString, message);
        QFETCH(QString, caption);
        auto *edit = z->findChild<QLineEdit *>(box);
        QVERIFY(edit);
        // Snapshot of the bulls, so the test can show that a refused Post wrote nothing.
        const QString before = bulls();
        // The int fetched as action hides the member function of that name, hence this->action
        // below.
        if (action == 0)
            typeNewBull();
        else
            this->action(1);
        // Before the change the record passes every check: no message, and Post is offered.
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(buttons(), (QList<Button>{Button::Post, Button::Cancel}));
        if (focusInBox)
            edit->setFocus(Qt::MouseFocusReason);
        else
            z->DBEditMatka->setFocus(Qt::MouseFocusReason);
        // setText changes the box without leaving it, so its check has not run before Post.
        edit->setText(typed);
        clickPost();
        QCOMPARE(dialogs.texts(), QStringList{message});
        QCOMPARE(dialogs.last().caption, caption);
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        // Post moves focus into the box whose check failed, even when focus was elsewhere.
        QCOMPARE(QApplication::focusWidget(), edit);
        // The chosen action stays, so the user is still adding or correcting and can try again.
        QCOMPARE(z->RadioGroupBykA->itemIndex(), action);
        QCOMPARE(bulls(), before);
    }

    // A share that is no number is refused by the store itself, shown as a box
    // check shows its refusal; the record keeps its edit state.
    void storeRefusesAShareThatIsNoNumber()
    {
        const QString before = bulls();
        typeNewBull();
        z->DBEditpkr2->setText(QStringLiteral("abc"));
        clickPost();
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("'abc' nie je číslo.")});
        QCOMPARE(dialogs.last().caption, Caption);
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        // The record stays in add mode with Post and Cancel, so it can be corrected and posted
        // again.
        QCOMPARE(z->RadioGroupBykA->itemIndex(), 0);
        QCOMPARE(buttons(), (QList<Button>{Button::Post, Button::Cancel}));
        // The refused text stays in the box for the user to change.
        QCOMPARE(z->DBEditpkr2->text(), QStringLiteral("abc"));
        QCOMPARE(bulls(), before);
    }

    void boxesTakeWhatTheirColumnHolds()
    {
        // Each box is paired with the maxLength the test expects of it, e.g. 3 for the line and
        // the register and 40 for the name.
        const QList<QPair<QLineEdit *, int>> lengths{{z->DBEditLinia, 3},  {z->DBEditReg, 3},  {z->DBEditMeno, 40},
                                                     {z->DBEditMatka, 14}, {z->DBEditppl1, 2}, {z->DBEditppl5, 2},
                                                     {z->DBEditDod, 2},    {z->DBEditRegO, 3}};
        for (const auto &[box, length] : lengths)
            QCOMPARE(box->maxLength(), length);
    }

    void correctingThePrice_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("prices");
        // Yes sets both customer prices of ' HF' 001 to 60.5 while '  A' 002 keeps 30; the rows
        // are joined by ';' alone, and the space after it is the leading space of ' HF'.
        QTest::newRow("Yes: the customers follow") << true << "  A|002|101|30; HF|001|101|60.5; HF|001|102|60.5";
        // No leaves the seeded 50 and 45 of ' HF' 001.
        QTest::newRow("No: the customers stay") << false << "  A|002|101|30; HF|001|101|50; HF|001|102|45";
    }
    void correctingThePrice()
    {
        QFETCH(bool, answer);
        QFETCH(QString, prices);
        toBull(QStringLiteral(" HF"), QStringLiteral("001"));
        action(1);
        // Line and register, which identify the bull in every query here, are locked; the other
        // boxes open for correction.
        QVERIFY(!z->DBEditLinia->isEnabled() && !z->DBEditReg->isEnabled());
        QVERIFY(z->DBEditMeno->isEnabled() && z->DBEditCenaDav->isEnabled());
        QCOMPARE(buttons(), (QList<Button>{Button::Post, Button::Cancel}));
        QVERIFY(!groupsShown());

        // The answer is queued before leaving the price box, because leaving it asks the question
        // at once.
        dialogs.answers << answer;
        test::typeAndLeave(z->DBEditCenaDav, QStringLiteral("60,5"));
        // Exactly one question, asked on leaving the price box and not on Post.
        QCOMPARE(dialogs.entries.size(), 1);
        QCOMPARE(dialogs.last().kind, QStringLiteral("ask"));
        QCOMPARE(dialogs.last().text, QStringLiteral("Zmeniť cenu dávky aj všetkým odberateľom býka ? "));
        QCOMPARE(dialogs.last().caption, Caption);
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Information);
        // Cleared so only what Post shows is compared below.
        dialogs.clear();

        press(Button::Post);
        // The bull takes 60.5 whatever the answer; only the customer prices depend on it.
        QCOMPARE(rows(QStringLiteral("SELECT cena_davka FROM tbyci WHERE byk_lin = ' HF' AND byk_reg = '001'")),
                 QStringLiteral("60.5"));
        QCOMPARE(customerPrices(), prices);
        // A notice that the customer prices were updated appears after a yes, and nothing after a
        // no.
        QCOMPARE(dialogs.texts(),
                 answer ? QStringList{QStringLiteral("Súbor cien dávok Býk-Odberateľ bol upravený !")} : QStringList());
        QCOMPARE(buttons(), ui::DBNavigator::movingButtons());
        QVERIFY(groupsShown());
    }

    // A correction stores what the boxes hold: a box left alone on a column that
    // held NULL keeps NULL, a box the user emptied stores an empty text.
    void correctionKeepsNull_data()
    {
        QTest::addColumn<QString>("nullColumn");
        QTest::addColumn<QString>("typedBox");
        QTest::addColumn<QString>("typedColumn");
        QTest::addColumn<QString>("emptiedBox");
        QTest::addColumn<QString>("emptiedColumn");
        // Each row sets one column NULL, types into another box and empties a third, so the three
        // outcomes are checked on different columns.
        QTest::newRow("mother NULL, name typed, sire register emptied") << "matka"
                                                                        << "DBEditMeno"
                                                                        << "byk_meno"
                                                                        << "DBEditRegO"
                                                                        << "otec_reg";
        QTest::newRow("first breed NULL, mother typed, name emptied") << "ppl1"
                                                                      << "DBEditMatka"
                                                                      << "matka"
                                                                      << "DBEditMeno"
                                                                      << "byk_meno";
        QTest::newRow("name NULL, second breed typed, mother emptied") << "byk_meno"
                                                                       << "DBEditppl2"
                                                                       << "ppl2"
                                                                       << "DBEditMatka"
                                                                       << "matka";
        QTest::newRow("sire line NULL, fifth breed typed, first breed emptied") << "otec_lin"
                                                                                << "DBEditppl5"
                                                                                << "ppl5"
                                                                                << "DBEditppl1"
                                                                                << "ppl1";
        QTest::newRow("second share NULL, mother typed, name emptied") << "pkr2"
                                                                       << "DBEditMatka"
                                                                       << "matka"
                                                                       << "DBEditMeno"
                                                                       << "byk_meno";
        QTest::newRow("sire register NULL, mother typed, sire line emptied") << "otec_reg"
                                                                             << "DBEditMatka"
                                                                             << "matka"
                                                                             << "DBEditLiniaO"
                                                                             << "otec_lin";
    }
    void correctionKeepsNull()
    {
        QFETCH(QString, nullColumn);
        QFETCH(QString, typedBox);
        QFETCH(QString, typedColumn);
        QFETCH(QString, emptiedBox);
        QFETCH(QString, emptiedColumn);
        // The optional columns get values first, so the box to be emptied starts with text and the
        // chosen column is the only one set NULL.
        exec(QStringLiteral("UPDATE tbyci SET matka = 'SK123', otec_lin = '  A', otec_reg = '005', ppl1 = 'HF', "
                            "ppl2 = 'JE', ppl5 = 'MO' WHERE byk_lin = ' HF' AND byk_reg = '001'"));
        exec(QStringLiteral("UPDATE tbyci SET %1 = NULL WHERE byk_lin = ' HF' AND byk_reg = '001'").arg(nullColumn));
        // zatvor and otvor again, so the sheet reads the row changed after init built it.
        z->zatvor();
        z->otvor();
        toBull(QStringLiteral(" HF"), QStringLiteral("001"));
        auto *typed = z->findChild<QLineEdit *>(typedBox);
        auto *emptied = z->findChild<QLineEdit *>(emptiedBox);
        QVERIFY(typed && emptied);
        // The box must start with text, or emptying it would show nothing.
        QVERIFY(!emptied->text().isEmpty());

        action(1);
        test::typeAndLeave(typed, QStringLiteral("XY"));
        // Emptied with key events, as a change made by the user.
        eraseAndLeave(emptied);
        press(Button::Post);
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(buttons(), ui::DBNavigator::movingButtons());
        QCOMPARE(storedOrNull(nullColumn), QStringLiteral("NULL"));
        QCOMPARE(storedOrNull(typedColumn), QStringLiteral("[XY]"));
        QCOMPARE(storedOrNull(emptiedColumn), QStringLiteral("[]"));
        // The boxes the user did not touch keep their values.
        QCOMPARE(storedOrNull(QStringLiteral("dodavatel_spol")), QStringLiteral("[01]"));
        QCOMPARE(rows(QStringLiteral("SELECT cena_davka FROM tbyci WHERE byk_lin = ' HF' AND byk_reg = '001'")),
                 QStringLiteral("50"));
    }

    void aCorrectionWithoutThePriceLeavesTheCustomers()
    {
        toBull(QStringLiteral(" HF"), QStringLiteral("001"));
        action(1);
        // First correction: price 70 with a yes queued, so the customer prices follow.
        dialogs.answers << true;
        test::typeAndLeave(z->DBEditCenaDav, QStringLiteral("70"));
        press(Button::Post);
        // Every customer price is set to 1 directly in the table, so any later copy of the bull's
        // 70 would show.
        exec(QStringLiteral("UPDATE tbykodb SET cena_davka = 1"));
        dialogs.clear();

        // Second correction touches only the name: no question is asked and the customer prices
        // stay 1, so the earlier yes has no effect here.
        action(1);
        test::typeAndLeave(z->DBEditMeno, QStringLiteral("BOBO"));
        press(Button::Post);
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(rows(QStringLiteral("SELECT byk_meno FROM tbyci WHERE byk_lin = ' HF' AND byk_reg = '001'")),
                 QStringLiteral("BOBO"));
        QCOMPARE(customerPrices(), QStringLiteral("  A|002|101|1; HF|001|101|1; HF|001|102|1"));
    }

    void deletingABullRemovesItsPrices()
    {
        toBull(QStringLiteral(" HF"), QStringLiteral("001"));
        // Choosing delete warns at once, before anything is removed, with a warning icon, and
        // offers only Delete.
        action(2);
        QCOMPARE(dialogs.texts(),
                 QStringList{QStringLiteral("Býk bude vymazaný zo súboru cien dávok Býk-Odberateľ !")});
        QCOMPARE(dialogs.last().caption, Caption);
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Warning);
        QCOMPARE(buttons(), QList<Button>{Button::Delete});
        QVERIFY(!z->DBEditMeno->isEnabled());
        QVERIFY(!groupsShown());
        dialogs.clear();

        // A yes is queued before Delete, so any question it asks is answered.
        dialogs.answers << true;
        press(Button::Delete);
        // ' HF' 001 and both of its customer prices are gone; the other bulls and the price of '
        // A' 002 remain.
        QCOMPARE(rows(QStringLiteral("SELECT byk_lin, byk_reg FROM tbyci ORDER BY byk_lin, byk_reg")),
                 QStringLiteral("  A|002; HF|003"));
        QCOMPARE(customerPrices(), QStringLiteral("  A|002|101|30"));
        QCOMPARE(dialogs.last().text, QStringLiteral("Býk vymazaný zo súboru cien dávok Býk-Odberateľ !"));
        QCOMPARE(dialogs.last().caption, Caption);
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Information);
        QCOMPARE(buttons(), ui::DBNavigator::movingButtons());
        QVERIFY(groupsShown());
    }

    void search_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("reg");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("found"); // empty: not found
        // Sorted by name: ADAM (  A 002), ALFA ( HF 003), BOB ( HF 001).
        QTest::newRow("line, in the order shown") << "hf"
                                                  << ""
                                                  << ""
                                                  << " HF|003";
        // Register '1' matches '001', and 'HF' matches ' HF'.
        QTest::newRow("line and register") << "HF"
                                           << "1"
                                           << ""
                                           << " HF|001";
        // 'al' matches ALFA with case ignored.
        QTest::newRow("name, case ignored") << ""
                                            << ""
                                            << "al"
                                            << " HF|003";
        QTest::newRow("register") << ""
                                  << "002"
                                  << ""
                                  << "  A|002";
        // 'a' is the line '  A', and 'ad' picks ADAM on it.
        QTest::newRow("line and name") << "a"
                                       << ""
                                       << "ad"
                                       << "  A|002";
        QTest::newRow("unknown name") << ""
                                      << ""
                                      << "zzz"
                                      << "";
        // '001' exists only on ' HF', so with line 'a' no bull matches.
        QTest::newRow("register on another line") << "a"
                                                  << "001"
                                                  << ""
                                                  << "";
    }
    void search()
    {
        QFETCH(QString, line);
        QFETCH(QString, reg);
        QFETCH(QString, name);
        QFETCH(QString, found);
        // Item 1 of the search group is clicked before the conditions are filled in.
        z->RadioGroupBykS->button(1)->click();
        // Remembered so that a failed search can be shown to leave the list where it was.
        const QString before = currentBull();
        z->EditBykL->setText(line);
        z->EditBykR->setText(reg);
        z->EditMeno->setText(name);
        // Enter on the focused button searches, as a click does.
        z->ButtonVyhladajByk->setFocus(Qt::TabFocusReason);
        QTest::keyClick(z->ButtonVyhladajByk, Qt::Key_Return);
        if (found.isEmpty()) {
            QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Uvedený býk nie je v súbore býkov !")});
            // The not-found notice carries no icon.
            QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::None);
            QCOMPARE(currentBull(), before);
        } else {
            QVERIFY(dialogs.entries.isEmpty());
            QCOMPARE(currentBull(), found);
        }
        // Whatever the outcome, the search unchecks its group, empties its boxes and gives focus
        // to the grid.
        QCOMPARE(z->RadioGroupBykS->itemIndex(), -1);
        QVERIFY(z->EditBykL->text().isEmpty() && z->EditBykR->text().isEmpty() && z->EditMeno->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), z->DBGridByk);
    }

    void searchWithoutConditions()
    {
        // With every condition box empty, as init leaves them, the button refuses to search.
        z->ButtonVyhladajByk->click();
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Nie sú uvedené výberové podmienky !")});
        QCOMPARE(dialogs.last().caption, Caption);
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
    }

    void searchBoxesTakeTheirForm()
    {
        // The search boxes reformat as the record boxes do: 'hf' becomes ' HF' and '4' becomes
        // '004'.
        test::typeAndLeave(z->EditBykL, QStringLiteral("hf"));
        QCOMPARE(z->EditBykL->text(), QStringLiteral(" HF"));
        test::typeAndLeave(z->EditBykR, QStringLiteral("4"));
        QCOMPARE(z->EditBykR->text(), QStringLiteral("004"));
    }

    void emptyListClosesThePanels()
    {
        // zatvor empties the grid's model and hides both panels.
        z->zatvor();
        QVERIFY(!z->PanelBykyUdaje->isVisible());
        QVERIFY(!z->PanelBykyZoznam->isVisible());
        QCOMPARE(z->DBGridByk->model()->rowCount(), 0);
    }
};

// QTEST_MAIN supplies main, with the application object the widget tests need, and runs every test
// slot.
QTEST_MAIN(TestZalozkaByky)
#include "tst_zalozkabyky.moc"
