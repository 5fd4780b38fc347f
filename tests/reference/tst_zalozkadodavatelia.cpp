// The suppliers tab sheet as the user works it: company and centre numbers with
// leading zeros and their messages, a further centre taking its company's data,
// postcodes filled only in a new record, a refused store keeping what was typed,
// and the two printed lists.
#include "db/tdmbovidat.h"
#include "reference/zalozkadodavatelia.h"
#include "reports/engine/reportproject.h"
#include "support/formular.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/dbnavigator.h"
#include "ui/radiogroup.h"
#include "ui/upravazoznamu.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace bovitrak;
using reference::ZalozkaDodavatelia;
using Button = ui::DBNavigator::Button;

namespace {
// Name of the database that initTestCase creates and cleanupTestCase drops; init empties and
// refills its tdodav table before each case.
const QString DbName = QStringLiteral("tst_zalozkadodavatelia");
// Caption expected on every message the tab shows in these cases, the refusals of a box and the
// store the server refuses alike.
const QString Caption = QStringLiteral("Pridaj stredisko");
} // namespace

// Each private slot is one QtTest case. init rebuilds the two seeded centres and a fresh tab sheet
// before each one, so a row stored or deleted in one case is never seen by the next.
class TestZalozkaDodavatelia : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    // Records every message the tab shows and answers its questions from `answers` in turn; init
    // empties both, so each case sees only its own entries.
    test::ScriptedDialogs dialogs;
    // Made in init only after the table is filled, so the grid opens on the seeded rows; it is
    // reset before the database is dropped in cleanupTestCase.
    std::unique_ptr<ZalozkaDodavatelia> z;

    void exec(const QString &statement) { test::exec(dm, statement); }
    // One column of one centre as stored.
    QString stored(const QString &column, const QString &spol, const QString &stred)
    {
        // Column and key are spliced into the statement with arg; they come only from the cases'
        // own literals, so the column name is not quoted.
        return test::scalar(dm, QStringLiteral("SELECT %1 FROM tdodav WHERE spolocnost = '%2' AND stredisko = '%3'")
                                    .arg(column, spol, stred))
            .toString();
    }
    // Rows over all companies; with the two seeded in init, a case expects 2 when nothing was
    // stored and 3 after one new centre.
    int centres() { return test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM tdodav")).toInt(); }
    // "NULL", or the stored text in brackets: an empty text and NULL told apart.
    QString storedOrNull(const QString &column, const QString &spol, const QString &stred)
    {
        // The IF turns NULL into the word NULL and wraps any text in brackets, so an emptied
        // column reads "[]" and "[NOVÉ]" reads back with its brackets.
        const QVariant v = test::scalar(
            dm, QStringLiteral("SELECT IF(%1 IS NULL, 'NULL', CONCAT('[', %1, ']')) FROM tdodav WHERE spolocnost = "
                               "'%2' AND stredisko = '%3'")
                    .arg(column, spol, stred));
        return v.toString();
    }
    // Empties a box with the keyboard, as the user does, and leaves it.
    static void eraseAndLeave(QLineEdit *box)
    {
        // The tab focus reason and the keys stand in for the user: selectAll then Backspace erases
        // the whole text, and Return leaves the box so its leave check runs on the empty text.
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // The cases read the tab's mode from this list: the moving buttons while browsing, Post and
    // Cancel while a record is edited, Cancel alone after a box is refused.
    QList<Button> buttons() const { return z->DBNavigatorDod->visibleButtons(); }
    // Goes through test::press; clickPost uses a real mouse click instead, where the case needs
    // the focus to stay where it was put.
    void press(Button b) { test::press(z->DBNavigatorDod, b); }
    // Post clicked with the mouse: the focus stays where it is.
    void clickPost()
    {
        // processEvents lets whatever the click queued run before the case looks at the dialogs
        // and the focus.
        QTest::mouseClick(z->DBNavigatorDod->button(Button::Post), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // A new centre of a new company, typed box after box up to `stop` (which is
    // left untouched); the numbers and the postcode as given.
    void typeNewCentre(const QString &spol, const QString &stred, const QString &psc, QLineEdit *stop = nullptr)
    {
        // Item 0 of the action group starts a new record; the boxes are listed in Enter order, the
        // company boxes first and the centre boxes last, and the empty texts show which boxes
        // accept empty.
        z->RadioGroupDodA->button(0)->click();
        const QList<QPair<QLineEdit *, QString>> boxes{
            {z->DBEditSpol, spol},
            {z->DBEditSpolN, QStringLiteral("SPOLOČNOSŤ")},
            {z->DBEditSpolZN, QStringLiteral("ZÁVOD")},
            {z->DBEditSpolUl, QString()},
            {z->DBEditSpolPSC, QString()},
            {z->DBEditSpolS, QStringLiteral("NITRA")},
            {z->DBEditICO, QString()},
            {z->DBEditDIC, QString()},
            {z->DBEditICDPH, QString()},
            {z->DBEditStr, stred},
            {z->DBEditStrN, QStringLiteral("STREDISKO")},
            {z->DBEditStrUl, QString()},
            {z->DBEditStrPSC, psc},
            {z->DBEditStrS, QStringLiteral("LEVICE")},
        };
        // Returning before `stop` leaves it untyped, so a case can check that the focus reached it
        // after every earlier box passed its check.
        for (const auto &[box, text] : boxes) {
            if (box == stop)
                return;
            test::typeAndLeave(box, text);
        }
    }

private slots:
    // One database serves the whole run; all state a case depends on comes from init.
    void initTestCase() { test::openFreshDatabase(dm, DbName); }
    void cleanupTestCase()
    {
        // The tab goes first, since it still holds the connection to the database about to be
        // dropped.
        z.reset();
        test::dropDatabase(dm, DbName);
    }

    void init()
    {
        // Company 01 has every column filled and is the current row once the tab opens; company 03
        // has empty ICO, DIC and ICDPH, and its centre postcode 93401 is what the print case looks
        // for.
        exec(QStringLiteral("DELETE FROM tdodav"));
        exec(QStringLiteral(
            "INSERT INTO tdodav VALUES ('01', '001', 'PLEMKO', 'ZÁVOD SEVER', 'HLAVNÁ 1', 'TRNAVA', '91701', "
            "'0000012345', '0000067890', 'SK2020', 'STRED JEDNA', 'POĽNÁ 2', 'SENICA', '90501'), "
            "('03', '002', 'INSEMA', 'ZÁVOD JUH', 'DLHÁ 3', 'NITRA', '94901', '', '', '', 'STRED DVA', '', "
            "'LEVICE', '93401')"));
        // showActive must succeed, as the focus checks need an active window; otvor then loads the
        // list onto the first row.
        z = std::make_unique<ZalozkaDodavatelia>(dm);
        QVERIFY(test::showActive(*z));
        z->otvor();
        // Anything shown while opening is dropped, so each case counts only the dialogs of its own
        // steps.
        dialogs.clear();
        dialogs.answers.clear();
    }

    void opensInBrowsing()
    {
        // Four visible columns, the names with two leading spaces; the boxes are disabled until an
        // action is chosen, yet already show the current row.
        QCOMPARE(test::visibleTitles(z->DBGridDod),
                 (QStringList{QStringLiteral("spol"), QStringLiteral("stred"), QStringLiteral("  názov spoločnosti"),
                              QStringLiteral("  stredisko")}));
        QCOMPARE(buttons(), ui::DBNavigator::movingButtons());
        QVERIFY(!z->DBEditSpol->isEnabled() && !z->DBEditStrS->isEnabled());
        QCOMPARE(z->DBEditSpolN->text(), QStringLiteral("PLEMKO"));
    }

    void addsACentreWithLeadingZeros()
    {
        // The numbers 5 and 7 come back as 05 and 007 when left, and the postcode 1234 is stored
        // as 01234 because the record is new; no message appears either when typing or on Post.
        typeNewCentre(QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("1234"));
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(z->DBEditSpol->text(), QStringLiteral("05"));
        QCOMPARE(z->DBEditStr->text(), QStringLiteral("007"));
        QCOMPARE(buttons(), (QList<Button>{Button::Post, Button::Cancel}));
        press(Button::Post);
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(stored(QStringLiteral("stred_PSC"), QStringLiteral("05"), QStringLiteral("007")),
                 QStringLiteral("01234"));
        QCOMPARE(buttons(), ui::DBNavigator::movingButtons());
        // Both groups that hide while editing show again once the record is stored.
        QVERIFY(z->RadioGroupDodS->isVisible() && z->RadioGroupDodR->isVisible());
        // The grid stands on the key just stored, not on the row it was on before.
        QCOMPARE(z->zoznam->aktualnyKluc(), (QStringList{QStringLiteral("05"), QStringLiteral("007")}));
    }

    void companyNumberRefused_data()
    {
        // Zero, letters and an empty box all bring the same company-number message.
        QTest::addColumn<QString>("typed");
        QTest::newRow("zero") << QStringLiteral("0");
        QTest::newRow("letters") << QStringLiteral("ab");
        QTest::newRow("empty") << QString();
    }
    void companyNumberRefused()
    {
        QFETCH(QString, typed);
        z->RadioGroupDodA->button(0)->click();
        test::typeAndLeave(z->DBEditSpol, typed);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Nesprávne uvedené číslo spoločnosti !")});
        QCOMPARE(dialogs.last().caption, Caption);
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        // The refused box keeps the focus so the number can be typed again at once.
        QCOMPARE(QApplication::focusWidget(), z->DBEditSpol);
    }

    void requiredTextsRefusedEmpty_data()
    {
        // The box names are looked up with findChild, so they must match the object names the tab
        // gives its boxes.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("message");
        QTest::newRow("company name") << "DBEditSpolN"
                                      << "Nesprávne uvedený názov spoločnosti !";
        QTest::newRow("plant") << "DBEditSpolZN"
                               << "Nesprávne uvedený názov závodu !";
        QTest::newRow("company seat") << "DBEditSpolS"
                                      << "Nesprávne uvedené sídlo spoločnosti !";
        QTest::newRow("centre name") << "DBEditStrN"
                                     << "Nesprávne uvedený názov strediska !";
        QTest::newRow("centre seat") << "DBEditStrS"
                                     << "Nesprávne uvedené sídlo strediska !";
    }
    void requiredTextsRefusedEmpty()
    {
        QFETCH(QString, box);
        QFETCH(QString, message);
        auto *edit = z->findChild<QLineEdit *>(box);
        QVERIFY(edit);
        // Everything before the box under test is valid, so there is no message yet and the focus
        // has arrived in that box.
        typeNewCentre(QStringLiteral("9"), QStringLiteral("1"), QString(), edit);
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(QApplication::focusWidget(), edit);
        // Two blanks are refused like an empty box, so the check trims before it tests.
        test::typeAndLeave(edit, QStringLiteral("  "));
        QCOMPARE(dialogs.texts(), QStringList{message});
        QCOMPARE(dialogs.last().caption, Caption);
        QCOMPARE(QApplication::focusWidget(), edit);
        // Only Cancel is left: a refused required box withdraws Post until it is put right.
        QCOMPARE(buttons(), QList<Button>{Button::Cancel});
    }

    void furtherCentreTakesTheCompanyData()
    {
        z->RadioGroupDodA->button(0)->click();
        // 1 becomes company 01, which already exists: its company data are copied into the boxes
        // and the focus skips to the centre number, while the centre name stays empty.
        test::typeAndLeave(z->DBEditSpol, QStringLiteral("1"));
        QCOMPARE(QApplication::focusWidget(), z->DBEditStr);
        const QList<QPair<QLineEdit *, QString>> copied{
            {z->DBEditSpolN, QStringLiteral("PLEMKO")},    {z->DBEditSpolZN, QStringLiteral("ZÁVOD SEVER")},
            {z->DBEditSpolUl, QStringLiteral("HLAVNÁ 1")}, {z->DBEditSpolPSC, QStringLiteral("91701")},
            {z->DBEditSpolS, QStringLiteral("TRNAVA")},    {z->DBEditICO, QStringLiteral("0000012345")},
            {z->DBEditDIC, QStringLiteral("0000067890")},  {z->DBEditICDPH, QStringLiteral("SK2020")}};
        for (const auto &[box, text] : copied)
            QCOMPARE(box->text(), text);
        QVERIFY(z->DBEditStrN->text().isEmpty());

        // The pair already kept is refused, another centre number is taken.
        test::typeAndLeave(z->DBEditStr, QStringLiteral("1"));
        // Company 01 with centre 1, padded to 001, already exists, so the pair is refused with
        // this message.
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Uvedené stredisko je už v menovke !")});
        QCOMPARE(dialogs.last().caption, Caption);
        QCOMPARE(QApplication::focusWidget(), z->DBEditStr);
        test::typeAndLeave(z->DBEditStr, QStringLiteral("4"));
        // Centre 4 is taken without a new message; the entry count stays at the one refusal.
        QCOMPARE(dialogs.entries.size(), 1);
        test::typeAndLeave(z->DBEditStrN, QStringLiteral("STRED TRI"));
        test::typeAndLeave(z->DBEditStrS, QStringLiteral("PIEŠŤANY"));
        press(Button::Post);
        // The plant name was never typed: it is stored from the company data copied in.
        QCOMPARE(stored(QStringLiteral("spol_nazZavod"), QStringLiteral("01"), QStringLiteral("004")),
                 QStringLiteral("ZÁVOD SEVER"));
        QCOMPARE(centres(), 3);
    }

    void postcodeFilledOnlyInANewRecord()
    {
        typeNewCentre(QStringLiteral("9"), QStringLiteral("1"), QStringLiteral("1234"));
        // A new record pads the four-digit postcode to five digits when the box is left.
        QCOMPARE(z->DBEditStrPSC->text(), QStringLiteral("01234"));
        press(Button::Post);
        // Moves to company 03 before a correction, which then works on that row.
        QVERIFY(z->zoznam->nastavNaRiadok({QStringLiteral("spolocnost"), QStringLiteral("stredisko")},
                                          {QStringLiteral("03"), QStringLiteral("002")}, Qt::CaseSensitive));
        // Item 1 corrects the current row; both key boxes stay disabled in that mode.
        z->RadioGroupDodA->button(1)->click();
        QVERIFY(!z->DBEditSpol->isEnabled() && !z->DBEditStr->isEnabled());
        test::typeAndLeave(z->DBEditStrPSC, QStringLiteral("1234"));
        // In a correction the same four digits stay as typed and are stored so.
        QCOMPARE(z->DBEditStrPSC->text(), QStringLiteral("1234"));
        press(Button::Post);
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(stored(QStringLiteral("stred_PSC"), QStringLiteral("09"), QStringLiteral("001")),
                 QStringLiteral("01234"));
        QCOMPARE(stored(QStringLiteral("stred_PSC"), QStringLiteral("03"), QStringLiteral("002")),
                 QStringLiteral("1234"));
    }

    void nameWithQuoteAndBackslashKeptExactly()
    {
        // A single quote, a backslash and double quotes, with lower-case letters, must come back
        // from the table and into the box exactly as typed.
        const QString name = QStringLiteral("O'Brien \\ \"Agro\"");
        z->RadioGroupDodA->button(1)->click();
        test::typeAndLeave(z->DBEditStrN, name);
        press(Button::Post);
        QCOMPARE(stored(QStringLiteral("stred_nazov"), QStringLiteral("01"), QStringLiteral("001")), name);
        QCOMPARE(z->DBEditStrN->text(), name);
    }

    // A correction stores what the boxes hold: a box left alone on a column that
    // held NULL keeps NULL, a box the user emptied stores an empty text.
    void correctionKeepsNull_data()
    {
        // Each row names a column set to NULL before opening, a box typed into and a box erased,
        // each with the column it stores to; the four rows cover different boxes.
        QTest::addColumn<QString>("nullColumn");
        QTest::addColumn<QString>("typedBox");
        QTest::addColumn<QString>("typedColumn");
        QTest::addColumn<QString>("emptiedBox");
        QTest::addColumn<QString>("emptiedColumn");
        QTest::newRow("street NULL, centre name typed, VAT number emptied") << "spol_UlicaCis"
                                                                            << "DBEditStrN"
                                                                            << "stred_nazov"
                                                                            << "DBEditICDPH"
                                                                            << "ICDPH";
        QTest::newRow("registration number NULL, street typed, centre street emptied") << "ICO"
                                                                                       << "DBEditSpolUl"
                                                                                       << "spol_UlicaCis"
                                                                                       << "DBEditStrUl"
                                                                                       << "stred_UlicaCis";
        QTest::newRow("centre postcode NULL, VAT number typed, company postcode emptied") << "stred_PSC"
                                                                                          << "DBEditICDPH"
                                                                                          << "ICDPH"
                                                                                          << "DBEditSpolPSC"
                                                                                          << "spol_PSC";
        QTest::newRow("tax number NULL, centre seat typed, registration number emptied") << "DICO"
                                                                                         << "DBEditStrS"
                                                                                         << "stred_sidlo"
                                                                                         << "DBEditICO"
                                                                                         << "ICO";
    }
    void correctionKeepsNull()
    {
        QFETCH(QString, nullColumn);
        QFETCH(QString, typedBox);
        QFETCH(QString, typedColumn);
        QFETCH(QString, emptiedBox);
        QFETCH(QString, emptiedColumn);
        // The NULL is written behind the tab's back, so the list must be closed and opened again
        // to read it.
        exec(QStringLiteral("UPDATE tdodav SET %1 = NULL WHERE spolocnost = '01' AND stredisko = '001'")
                 .arg(nullColumn));
        z->zatvor();
        z->otvor();
        // Reopening lands on 01/001 again, the row the UPDATE changed.
        QCOMPARE(z->zoznam->aktualnyKluc(), (QStringList{QStringLiteral("01"), QStringLiteral("001")}));
        auto *typed = z->findChild<QLineEdit *>(typedBox);
        auto *emptied = z->findChild<QLineEdit *>(emptiedBox);
        QVERIFY(typed && emptied);
        // An erased box must hold text first, or an empty result would prove nothing about
        // erasing.
        QVERIFY(!emptied->text().isEmpty());

        z->RadioGroupDodA->button(1)->click();
        test::typeAndLeave(typed, QStringLiteral("NOVÉ"));
        eraseAndLeave(emptied);
        press(Button::Post);
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(buttons(), ui::DBNavigator::movingButtons());
        // The untouched NULL column stays NULL, the typed box stores its text and the erased box
        // stores an empty text, not NULL.
        QCOMPARE(storedOrNull(nullColumn, QStringLiteral("01"), QStringLiteral("001")), QStringLiteral("NULL"));
        QCOMPARE(storedOrNull(typedColumn, QStringLiteral("01"), QStringLiteral("001")), QStringLiteral("[NOVÉ]"));
        QCOMPARE(storedOrNull(emptiedColumn, QStringLiteral("01"), QStringLiteral("001")), QStringLiteral("[]"));
        // The boxes the user did not touch keep their texts.
        QCOMPARE(stored(QStringLiteral("spol_nazov"), QStringLiteral("01"), QStringLiteral("001")),
                 QStringLiteral("PLEMKO"));
    }

    void refusedStoreKeepsTheEditState()
    {
        // A rule of the server's own refuses one name.
        exec(
            QStringLiteral("ALTER TABLE tdodav ADD CONSTRAINT spol_nazov_skusobny CHECK (spol_nazov <> 'ODMIETNUTÁ')"));
        // The guard drops the constraint even when a check fails and leaves the case early, so no
        // later case is refused by it.
        const auto uvolni = qScopeGuard(
            [this] { exec(QStringLiteral("ALTER TABLE tdodav DROP CONSTRAINT IF EXISTS spol_nazov_skusobny")); });
        z->RadioGroupDodA->button(1)->click();
        test::typeAndLeave(z->DBEditSpolN, QStringLiteral("ODMIETNUTÁ"));
        press(Button::Post);
        // Exactly one dialog: the server's refusal, whose text names the column that broke the
        // rule.
        QCOMPARE(dialogs.entries.size(), 1);
        QCOMPARE(dialogs.last().caption, Caption);
        QVERIFY(dialogs.last().text.contains(QStringLiteral("spol_nazov")));
        // The tab stays in correction with Post and Cancel, the box keeps the refused name, and
        // the stored row still holds the old one.
        QCOMPARE(z->RadioGroupDodA->itemIndex(), 1);
        QCOMPARE(buttons(), (QList<Button>{Button::Post, Button::Cancel}));
        QCOMPARE(z->DBEditSpolN->text(), QStringLiteral("ODMIETNUTÁ"));
        QCOMPARE(stored(QStringLiteral("spol_nazov"), QStringLiteral("01"), QStringLiteral("001")),
                 QStringLiteral("PLEMKO"));
    }

    void boxesTakeWhatTheirColumnHolds_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("length");
        // Each box and the most characters its maxLength lets through.
        QTest::newRow("company") << "DBEditSpol" << 2;
        QTest::newRow("company name") << "DBEditSpolN" << 100;
        QTest::newRow("street") << "DBEditSpolUl" << 60;
        QTest::newRow("postcode") << "DBEditSpolPSC" << 5;
        QTest::newRow("tax number") << "DBEditDIC" << 10;
        QTest::newRow("VAT number") << "DBEditICDPH" << 12;
        QTest::newRow("centre") << "DBEditStr" << 3;
        QTest::newRow("centre seat") << "DBEditStrS" << 50;
    }
    void boxesTakeWhatTheirColumnHolds()
    {
        QFETCH(QString, box);
        QFETCH(int, length);
        auto *edit = z->findChild<QLineEdit *>(box);
        QVERIFY(edit);
        // The limit is checked directly, then a text one character too long is typed and the extra
        // character is dropped.
        QCOMPARE(edit->maxLength(), length);
        // A new record enables every box, the key boxes included.
        z->RadioGroupDodA->button(0)->click();
        edit->setFocus(Qt::TabFocusReason);
        // The box is never left, so a leave check such as padding cannot change the text before it
        // is compared.
        QTest::keyClicks(edit, QString(length + 1, QLatin1Char('7')));
        QCOMPARE(edit->text(), QString(length, QLatin1Char('7')));
    }

    // Post runs the check of every box, in Enter order, whether the box was left
    // or not: a record typed in full, then one box changed without leaving it.
    void postChecksEveryBox_data()
    {
        // action 0 types a whole new record, 1 corrects the current row; focusInBox says whether
        // the changed box holds the focus when Post is clicked.
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("focusInBox");
        QTest::addColumn<QString>("message");
        QTest::newRow("company number emptied") << 0 << "DBEditSpol"
                                                << "" << false << "Nesprávne uvedené číslo spoločnosti !";
        QTest::newRow("company number 0, focus in it") << 0 << "DBEditSpol"
                                                       << "0" << true << "Nesprávne uvedené číslo spoločnosti !";
        QTest::newRow("company name emptied, focus in it") << 0 << "DBEditSpolN"
                                                           << "" << true << "Nesprávne uvedený názov spoločnosti !";
        QTest::newRow("plant emptied") << 0 << "DBEditSpolZN"
                                       << "" << false << "Nesprávne uvedený názov závodu !";
        QTest::newRow("company seat blanks") << 0 << "DBEditSpolS"
                                             << "  " << false << "Nesprávne uvedené sídlo spoločnosti !";
        QTest::newRow("centre number emptied, focus in it") << 0 << "DBEditStr"
                                                            << "" << true << "Nesprávne uvedené číslo strediska !";
        QTest::newRow("centre name emptied") << 0 << "DBEditStrN"
                                             << "" << false << "Nesprávne uvedený názov strediska !";
        QTest::newRow("centre seat emptied, focus in it") << 0 << "DBEditStrS"
                                                          << "" << true << "Nesprávne uvedené sídlo strediska !";
        QTest::newRow("correcting: company name emptied, focus in it")
            << 1 << "DBEditSpolN"
            << "" << true << "Nesprávne uvedený názov spoločnosti !";
        QTest::newRow("correcting: centre seat emptied") << 1 << "DBEditStrS"
                                                         << "" << false << "Nesprávne uvedené sídlo strediska !";
    }
    void postChecksEveryBox()
    {
        QFETCH(int, action);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, focusInBox);
        QFETCH(QString, message);
        auto *edit = z->findChild<QLineEdit *>(box);
        QVERIFY(edit);
        if (action == 0)
            typeNewCentre(QStringLiteral("9"), QStringLiteral("1"), QString());
        else
            z->RadioGroupDodA->button(1)->click();
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(buttons(), (QList<Button>{Button::Post, Button::Cancel}));
        // Otherwise the focus sits in the company street box, which accepts empty, so the fault
        // can be found only by Post's own check.
        if (focusInBox)
            edit->setFocus(Qt::MouseFocusReason);
        else
            z->DBEditSpolUl->setFocus(Qt::MouseFocusReason);
        // setText changes the box without any key or leave event, so no leave check runs on it.
        edit->setText(typed);
        clickPost();
        QCOMPARE(dialogs.texts(), QStringList{message});
        QCOMPARE(dialogs.last().caption, Caption);
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        // Post moves the focus into the refused box and keeps the action; no row is added and
        // 01/001 is unchanged in both a company and a centre column.
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(z->RadioGroupDodA->itemIndex(), action);
        QCOMPARE(centres(), 2);
        QCOMPARE(stored(QStringLiteral("spol_nazov"), QStringLiteral("01"), QStringLiteral("001")),
                 QStringLiteral("PLEMKO"));
        QCOMPARE(stored(QStringLiteral("stred_sidlo"), QStringLiteral("01"), QStringLiteral("001")),
                 QStringLiteral("SENICA"));
    }

    void postStopsAtTheFirstRefusal()
    {
        typeNewCentre(QStringLiteral("9"), QStringLiteral("1"), QString());
        // Both boxes are cleared without leaving them; the plant box comes first in Enter order.
        z->DBEditStrN->clear();
        z->DBEditSpolZN->clear();
        clickPost();
        // One message only: Post stops at the plant and never reaches the centre name.
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Nesprávne uvedený názov závodu !")});
        QCOMPARE(QApplication::focusWidget(), z->DBEditSpolZN);
        // Put right, the record is stored.
        test::typeAndLeave(z->DBEditSpolZN, QStringLiteral("ZÁVOD"));
        test::typeAndLeave(z->DBEditStrN, QStringLiteral("STRED"));
        clickPost();
        // Still only the earlier refusal: the second Post stores the record, a third centre.
        QCOMPARE(dialogs.entries.size(), 1);
        QCOMPARE(centres(), 3);
        QCOMPARE(stored(QStringLiteral("stred_nazov"), QStringLiteral("09"), QStringLiteral("001")),
                 QStringLiteral("STRED"));
    }

    void deletesTheCurrentCentre()
    {
        // Item 2 deletes the current row, 01/001, and hides both the sort and the print group.
        z->RadioGroupDodA->button(2)->click();
        QVERIFY(!z->RadioGroupDodS->isVisible() && !z->RadioGroupDodR->isVisible());
        // The queued true answers the confirming question, so 01/001 goes and 03/002 stays.
        dialogs.answers << true;
        press(Button::Delete);
        QCOMPARE(centres(), 1);
        QCOMPARE(stored(QStringLiteral("spol_nazov"), QStringLiteral("03"), QStringLiteral("002")),
                 QStringLiteral("INSEMA"));
    }

    void printsTheList_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("report");
        // Item 0 of the print group runs ReportDSkrt, item 1 runs ReportDUpln.
        QTest::newRow("short") << 0 << "ReportDSkrt";
        QTest::newRow("full") << 1 << "ReportDUpln";
    }
    void printsTheList()
    {
        QFETCH(int, item);
        QFETCH(QString, report);
        // Captures printing into dodavatelia.pdf, recording which reports ran, whether the file
        // was written and the texts printed.
        test::PrintCapture print(QStringLiteral("dodavatelia.pdf"));
        // A sort is chosen first so that the print choice can be seen clearing it.
        z->RadioGroupDodS->button(1)->click();
        z->RadioGroupDodR->button(item)->click();
        // Printing brings no message.
        QCOMPARE(dialogs.entries.size(), 0);
        QCOMPARE(print.reportsRun(), QStringList{report});
        QVERIFY(print.pdfWritten());
        // Choosing a print clears the sort group, and the other way round.
        QCOMPARE(z->RadioGroupDodS->itemIndex(), -1);
        // The centre's postcode comes as the print statement gives it.
        QVERIFY(print.texts().join(QLatin1Char('|')).contains(QStringLiteral("934 01")));
        // And the other way: choosing a sort clears the print group.
        z->RadioGroupDodS->button(0)->click();
        QCOMPARE(z->RadioGroupDodR->itemIndex(), -1);
    }
};

// Builds the application and runs every private slot in turn, with init before each case.
QTEST_MAIN(TestZalozkaDodavatelia)
#include "tst_zalozkadodavatelia.moc"
