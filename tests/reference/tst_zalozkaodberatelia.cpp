// The customers tab sheet as the user works it: companies with their herds as
// the detail of the current company, the key and value checks with their
// messages, the service price bounds, a company deleted with its herds, a herd
// the server refuses keeping what was typed, and the two printed lists.
#include "db/scratchquery.h"
#include "db/tdmbovidat.h"
#include "reference/zalozkaodberatelia.h"
#include "reports/engine/reportproject.h"
#include "support/formular.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/dbnavigator.h"
#include "ui/grid.h"
#include "ui/radiogroup.h"
#include "ui/upravazoznamu.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace bovitrak;
using reference::ZalozkaOdberatelia;
using Button = ui::DBNavigator::Button;

namespace {
const QString DbName = QStringLiteral("tst_zalozkaodberatelia");
const QString Caption = QStringLiteral("Pridaj odberateľa");
} // namespace

// Test fixture for the customers tab. Before every test slot, init rebuilds both tables and a
// fresh tab, so no slot depends on another slot's edits. Only the database and its data model
// outlive a single test.
class TestZalozkaOdberatelia : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    // Records message boxes instead of showing them. Through texts(), last() and entries the tests
    // check what was said, with which caption and icon. answers queues the replies to questions,
    // as deleting a company needs one true. init clears both lists.
    test::ScriptedDialogs dialogs;
    // Held in a unique_ptr so that init can build a new tab per test, and so cleanupTestCase can
    // destroy it before the database it reads is dropped.
    std::unique_ptr<ZalozkaOdberatelia> z;

    void exec(const QString &statement) { test::exec(dm, statement); }
    // Fields are joined with a space and rows with '|', so the two herds of 101/001 read "001 CHOV
    // JEDEN 100 20|002 CHOV DVA 50 10". A query with no rows gives an empty string, which is how a
    // deleted company's herds are checked.
    QString rows(const QString &statement) { return test::rowsText(dm, statement, QLatin1Char(' '), QLatin1Char('|')); }
    QString herds(const QString &krok, const QString &podn)
    {
        // The herds of one company, ordered by herd number so the joined text is stable. The keys
        // are pasted into the statement as text.
        return rows(QStringLiteral("SELECT chma, chov_nazov, mstvk, mstvj FROM todb_chv WHERE krok = '%1' AND podn = "
                                   "'%2' ORDER BY chma")
                        .arg(krok, podn));
    }
    // Types "box=text" steps in order.
    void typeSteps(const QStringList &steps)
    {
        // Each step is split at its first '='. The left part names the box by object name and the
        // rest is typed, so "DBEditDICO=" types an empty text. Boxes are left one after another,
        // so every box's leave check runs in the given order.
        for (const QString &step : steps) {
            const int eq = step.indexOf(QLatin1Char('='));
            auto *box = z->findChild<QLineEdit *>(step.left(eq));
            QVERIFY2(box, qPrintable(step));
            test::typeAndLeave(box, step.mid(eq + 1));
        }
    }
    // A new company typed box after box, up to the price.
    void typeNewCompany(const QString &krok, const QString &podn, const QString &psc)
    {
        // The first item of the company group starts a new company. The price box is left out so
        // callers can type their own price, and typing it is what brings the Post button.
        z->RadioGroupOdbA->button(0)->click();
        // Short keys and numbers are padded with zeros when stored. For example, krok "7" becomes
        // "007", postcode "1234" becomes "01234" and ICO "77" becomes "0000000077", as
        // addsACompanyWithTwoHerds checks.
        typeSteps({"DBEditKrOk=" + krok, "DBEditPodn=" + podn, QStringLiteral("DBEditPodON=FARMA NOVÁ"),
                   QStringLiteral("DBEditPodOUl=HLAVNÁ 5"), "DBEditPodOPSC=" + psc,
                   QStringLiteral("DBEditPodOS=ŽILINA"), QStringLiteral("DBEditICOO=77"), QStringLiteral("DBEditDICO="),
                   QStringLiteral("DBEditICDPHO=SK77")});
    }
    void typeNewHerd(const QString &chma, const QString &nazov)
    {
        // The first item of the herd group starts a new herd of the current company. The heifers
        // value "2,5" uses a decimal comma and is stored as 2.5.
        z->RadioGroupOdbACH->button(0)->click();
        typeSteps({"DBEditCHMa=" + chma, "DBEditCHMaN=" + nazov, QStringLiteral("DBEditStK=10"),
                   QStringLiteral("DBEditStJ=2,5")});
    }
    // "NULL", or the stored text in brackets: an empty text and NULL told apart.
    QString storedOrNull(const QString &column)
    {
        // Always reads company 101/001. IF and CONCAT keep NULL and an empty text apart: NULL
        // gives "NULL", '' gives "[]", and NITRA gives "[NITRA]".
        return test::scalar(dm, QStringLiteral("SELECT IF(%1 IS NULL, 'NULL', CONCAT('[', %1, ']')) FROM todb_pod "
                                               "WHERE krok = '101' AND podn = '001'")
                                    .arg(column))
            .toString();
    }
    // Empties a box with the keyboard, as the user does, and leaves it.
    static void eraseAndLeave(QLineEdit *box)
    {
        // Focus, select all, then Backspace empties the box through the keyboard as a user would,
        // and Return then leaves it. This is unlike setText, which postChecksEveryBox uses to
        // change a box without leaving it.
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Return);
    }
    bool toCompany(const QString &krok, const QString &podn)
    {
        // Moves the companies cursor to the row whose krok and podn match exactly. It returns
        // false when no row matches, so callers wrap it in QVERIFY.
        return z->podniky->nastavNaRiadok({QStringLiteral("krok"), QStringLiteral("podn")}, {krok, podn},
                                          Qt::CaseSensitive);
    }

private slots:
    // One fresh database serves every slot, and init resets its two tables.
    void initTestCase() { test::openFreshDatabase(dm, DbName); }
    void cleanupTestCase()
    {
        // The tab goes first so nothing still holds the database when it is dropped.
        z.reset();
        test::dropDatabase(dm, DbName);
    }

    void init()
    {
        // Herds are not removed with their company here, so both tables are emptied explicitly
        // before the fixed rows go in.
        exec(QStringLiteral("DELETE FROM todb_pod"));
        exec(QStringLiteral("DELETE FROM todb_chv"));
        // Two companies: 101/001 with price 12.5 and a street, and 102/002 with price 0 and an
        // empty street. ICO, DICO and ICDPH start as empty texts, not NULL.
        exec(QStringLiteral("INSERT INTO todb_pod (krok, podn, podn_nazov, podn_ulicaCis, podn_sidlo, podn_PSC, ICO, "
                            "DICO, ICDPH, Cena_ukon) VALUES ('101', '001', 'DRUŽSTVO A', 'POĽNÁ 1', 'NITRA', '94901', "
                            "'', '', '', 12.5), ('102', '002', 'FARMA B', '', 'LEVICE', '93401', '', '', '', 0)"));
        // Columns by position are krok, podn, chma, name, cows and heifers. Company 101/001 gets
        // two herds and 102/002 gets one, which the row counts in the tests rely on.
        exec(QStringLiteral("INSERT INTO todb_chv VALUES ('101', '001', '001', 'CHOV JEDEN', 100, 20), "
                            "('101', '001', '002', 'CHOV DVA', 50, 10), ('102', '002', '001', 'CHOV B', 5, 1)"));
        // The tab is built only after the data exists, shown active, and opened with otvor so its
        // lists read the fresh rows.
        z = std::make_unique<ZalozkaOdberatelia>(dm);
        QVERIFY(test::showActive(*z));
        z->otvor();
        // Cleared after opening, so any message raised while the tab opens never counts in a test.
        dialogs.clear();
        dialogs.answers.clear();
    }

    void showsTheHerdsOfTheCurrentCompany()
    {
        // Only these columns are visible. The titles are compared with their leading spaces as
        // they stand.
        QCOMPARE(test::visibleTitles(z->DBGridOdbP),
                 (QStringList{QStringLiteral("krOk"), QStringLiteral("pod"), QStringLiteral("  názov podniku"),
                              QStringLiteral("  sídlo")}));
        QCOMPARE(test::visibleTitles(z->DBGridOdbCH),
                 (QStringList{QStringLiteral("chov"), QStringLiteral("  názov chovu")}));
        // In browse state both navigators show just the moving buttons.
        QCOMPARE(z->DBNavigatorPodn->visibleButtons(), ui::DBNavigator::movingButtons());
        QCOMPARE(z->DBNavigatorCHMa->visibleButtons(), ui::DBNavigator::movingButtons());
        // The stored 12.5 is shown with a decimal comma.
        QCOMPARE(z->DBEditCena->text(), QStringLiteral("12,5"));
        QCOMPARE(z->DBGridOdbCH->model()->rowCount(), 2);
        QCOMPARE(z->DBEditCHMaN->text(), QStringLiteral("CHOV JEDEN"));
        // Moving to the next company refreshes the herd detail: FARMA B has one herd, so the grid
        // drops from 2 rows to 1.
        z->DBNavigatorPodn->button(Button::Next)->click();
        QCOMPARE(z->DBEditPodON->text(), QStringLiteral("FARMA B"));
        QCOMPARE(z->DBGridOdbCH->model()->rowCount(), 1);
        QCOMPARE(z->DBEditCHMaN->text(), QStringLiteral("CHOV B"));
    }

    void openingReadsEachListOnce()
    {
        QStringList sent;
        // Every statement sent is collected while the tab closes and reopens. The observer is
        // reset before the asserts so later statements are not captured.
        db::setStatementObserver([&](const QString &s) { sent << s; });
        z->zatvor();
        z->otvor();
        db::setStatementObserver({});
        // A statement is counted when its text names the table. Exactly one for todb_chv means
        // herds are read once for all companies, not once per company, yet the detail still shows
        // the two herds of the first company.
        QCOMPARE(sent.filter(QStringLiteral("todb_chv")).size(), 1);
        QCOMPARE(sent.filter(QStringLiteral("todb_pod")).size(), 1);
        QCOMPARE(z->DBGridOdbCH->model()->rowCount(), 2);
    }

    void addsACompanyWithTwoHerds()
    {
        // All herd controls and both print groups are hidden while a company is being added.
        typeNewCompany(QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("1234"));
        // While a company is added its herds step aside.
        QVERIFY(!z->DBGridOdbCH->isVisible() && !z->DBEditCHMa->isVisible());
        QVERIFY(!z->RadioGroupOdbACH->isVisible() && !z->DBNavigatorCHMa->isVisible());
        QVERIFY(!z->RadioGroupOdbS->isVisible() && !z->RadioGroupOdbR->isVisible());
        // Until the price box has been left, the navigator offers only Cancel.
        QCOMPARE(z->DBNavigatorPodn->visibleButtons(), QList<Button>{Button::Cancel});
        // "150.5" typed with a point shows as "150,5" and stores as 150.5, with no message.
        test::typeAndLeave(z->DBEditCena, QStringLiteral("150.5"));
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(z->DBEditCena->text(), QStringLiteral("150,5"));
        QCOMPARE(z->DBNavigatorPodn->visibleButtons(), (QList<Button>{Button::Post, Button::Cancel}));
        z->DBNavigatorPodn->button(Button::Post)->click();
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(rows(QStringLiteral("SELECT krok, podn, podn_PSC, ICO, Cena_ukon FROM todb_pod WHERE podn_sidlo = "
                                     "'ŽILINA'")),
                 QStringLiteral("007 003 01234 0000000077 150.5"));
        // After Post the cursor stands on the new company, whose herd grid is visible and empty.
        QCOMPARE(z->podniky->aktualnyKluc(), (QStringList{QStringLiteral("007"), QStringLiteral("003")}));
        QVERIFY(z->DBGridOdbCH->isVisible() && z->RadioGroupOdbACH->isVisible());
        QCOMPARE(z->DBGridOdbCH->model()->rowCount(), 0);

        // While a herd is being added, the company controls are hidden or disabled so the current
        // company cannot change under it.
        typeNewHerd(QStringLiteral("1"), QStringLiteral("HORNÝ DVOR"));
        // While a herd is added the company stays where it is.
        QVERIFY(!z->RadioGroupOdbA->isVisible() && !z->DBNavigatorPodn->isVisible());
        QVERIFY(!z->DBGridOdbP->isEnabled() && !z->DBEditPodON->isEnabled());
        // Leaving the herd box pads "1" to "001".
        QCOMPARE(z->DBEditCHMa->text(), QStringLiteral("001"));
        z->DBNavigatorCHMa->button(Button::Post)->click();
        typeNewHerd(QStringLiteral("2"), QStringLiteral("DOLNÝ DVOR"));
        z->DBNavigatorCHMa->button(Button::Post)->click();
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(herds(QStringLiteral("007"), QStringLiteral("003")),
                 QStringLiteral("001 HORNÝ DVOR 10 2.5|002 DOLNÝ DVOR 10 2.5"));
        QCOMPARE(z->DBGridOdbCH->model()->rowCount(), 2);
        QVERIFY(z->RadioGroupOdbA->isVisible() && z->DBNavigatorPodn->isVisible() && z->DBGridOdbP->isEnabled());
    }

    void checksWhenABoxIsLeft_data()
    {
        QTest::addColumn<bool>("herd");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("message");
        // Each row starts adding a company or a herd, types the steps, and expects a single
        // message. "company kept" types 102/2, which pads to 102/002, an existing company.
        QTest::newRow("district zero") << false << QStringList{"DBEditKrOk=0"}
                                       << "Nesprávne uvedená identifikácia kraj-okres !";
        QTest::newRow("company letters") << false << QStringList{"DBEditKrOk=102", "DBEditPodn=ab"}
                                         << "Nesprávne uvedená identifikácia -podnik !";
        QTest::newRow("company kept") << false << QStringList{"DBEditKrOk=102", "DBEditPodn=2"}
                                      << "Uvedený odberateľ je už v menovke !";
        QTest::newRow("company name empty") << false << QStringList{"DBEditKrOk=5", "DBEditPodn=5", "DBEditPodON= "}
                                            << "Nesprávne uvedený názov odberateľa !";
        // The duplicate check runs against the current company 101/001, which already has herd
        // 002.
        QTest::newRow("herd kept") << true << QStringList{"DBEditCHMa=2"}
                                   << "Uvedený chov je už uvedený u odberateľa !";
        QTest::newRow("herd zero") << true << QStringList{"DBEditCHMa=0"} << "Nesprávne uvedená identifikácia -chov !";
        // 100000 cows is out of range. Heifers at -1 are refused, while the same steps with the
        // heifers box untouched would be accepted.
        QTest::newRow("cows too many") << true << QStringList{"DBEditCHMa=9", "DBEditCHMaN=X", "DBEditStK=100000"}
                                       << "Nesprávne uvedený stav kráv v KÚ !";
        QTest::newRow("heifers negative")
            << true << QStringList{"DBEditCHMa=9", "DBEditCHMaN=X", "DBEditStK=1", "DBEditStJ=-1"}
            << "Nesprávne uvedený stav jalovíc v KÚ !";
    }
    void checksWhenABoxIsLeft()
    {
        QFETCH(bool, herd);
        QFETCH(QStringList, steps);
        QFETCH(QString, message);
        (herd ? z->RadioGroupOdbACH : z->RadioGroupOdbA)->button(0)->click();
        typeSteps(steps);
        // Exactly one message, with the tab's caption and an error icon. Focus returns to the box
        // named in the last step, taken as the text before '='.
        QCOMPARE(dialogs.texts(), QStringList{message});
        QCOMPARE(dialogs.last().caption, Caption);
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        QCOMPARE(QApplication::focusWidget(), z->findChild<QLineEdit *>(steps.last().section(QLatin1Char('='), 0, 0)));
        // While a box holds a refused value, Post is withheld and only Cancel is offered.
        QCOMPARE((herd ? z->DBNavigatorCHMa : z->DBNavigatorPodn)->visibleButtons(), QList<Button>{Button::Cancel});
    }

    void servicePrice_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("stored");
        // Price bounds: 99999.99 is the largest accepted and 100000 is refused. Any negative value
        // such as -0.01 is refused, and an empty price stores 0.
        QTest::newRow("100000") << "100000" << false << QString();
        QTest::newRow("negative") << "-0.01" << false << QString();
        QTest::newRow("99999.99") << "99999.99" << true << "99999.99";
        QTest::newRow("empty") << "" << true << "0";
    }
    void servicePrice()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, stored);
        // The postcode is left empty, and for the accepted rows the record still posts without a
        // message.
        typeNewCompany(QStringLiteral("201"), QStringLiteral("1"), QString());
        test::typeAndLeave(z->DBEditCena, typed);
        // A refused price keeps focus in the price box and offers only Cancel. The test returns
        // before Post, so no row is written.
        if (!accepted) {
            QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Nesprávne uvedená cena úkonu !")});
            QCOMPARE(QApplication::focusWidget(), z->DBEditCena);
            QCOMPARE(z->DBNavigatorPodn->visibleButtons(), QList<Button>{Button::Cancel});
            return;
        }
        z->DBNavigatorPodn->button(Button::Post)->click();
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(rows(QStringLiteral("SELECT Cena_ukon FROM todb_pod WHERE krok = '201'")), stored);
    }

    void deletingACompanyDeletesItsHerds()
    {
        QVERIFY(toCompany(QStringLiteral("101"), QStringLiteral("001")));
        // The third item of the company group is delete mode. The herds that will go with the
        // company stay listed, but they cannot be edited.
        z->RadioGroupOdbA->button(2)->click();
        // The herds going with it stay in sight.
        QVERIFY(z->DBGridOdbCH->isVisible());
        QVERIFY(!z->RadioGroupOdbACH->isVisible() && !z->DBNavigatorCHMa->isVisible());
        // The queued true answers the confirmation that Delete asks.
        dialogs.answers << true;
        z->DBNavigatorPodn->button(Button::Delete)->click();
        // Only 102/002 and its one herd remain, and all herds of 101/001 are gone. The cursor now
        // stands on 102/002, so its single herd fills the grid.
        QCOMPARE(rows(QStringLiteral("SELECT krok, podn FROM todb_pod")), QStringLiteral("102 002"));
        QCOMPARE(herds(QStringLiteral("101"), QStringLiteral("001")), QString());
        QCOMPARE(herds(QStringLiteral("102"), QStringLiteral("002")), QStringLiteral("001 CHOV B 5 1"));
        QCOMPARE(z->DBGridOdbCH->model()->rowCount(), 1);
        QVERIFY(z->RadioGroupOdbACH->isVisible());
    }

    void nameWithQuoteAndBackslashKeptExactly()
    {
        // A single quote, a backslash and double quotes all have to reach the database and come
        // back unchanged.
        const QString name = QStringLiteral("O'Brien \\ \"Agro\"");
        // The second item is correction mode. The key boxes are disabled so only the other fields
        // can change.
        z->RadioGroupOdbA->button(1)->click();
        QVERIFY(!z->DBEditKrOk->isEnabled() && !z->DBEditPodn->isEnabled() && z->DBEditPodON->isEnabled());
        test::typeAndLeave(z->DBEditPodON, name);
        test::typeAndLeave(z->DBEditPodOPSC, QStringLiteral("1234"));
        z->DBNavigatorPodn->button(Button::Post)->click();
        QVERIFY(dialogs.entries.isEmpty());
        // The untouched price stays 12.5.
        QCOMPARE(rows(QStringLiteral("SELECT podn_nazov, podn_PSC, Cena_ukon FROM todb_pod WHERE krok = '101'")),
                 name + QStringLiteral(" 1234 12.5"));
        QCOMPARE(z->DBEditPodON->text(), name);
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
        // Each row names a column made NULL, a box typed with its column, and a box emptied with
        // its column. The four rows rotate the roles across the company's text fields.
        QTest::newRow("street NULL, name typed, postcode emptied") << "podn_ulicaCis"
                                                                   << "DBEditPodON"
                                                                   << "podn_nazov"
                                                                   << "DBEditPodOPSC"
                                                                   << "podn_PSC";
        QTest::newRow("VAT number NULL, street typed, registration number emptied") << "ICDPH"
                                                                                    << "DBEditPodOUl"
                                                                                    << "podn_ulicaCis"
                                                                                    << "DBEditICOO"
                                                                                    << "ICO";
        QTest::newRow("postcode NULL, tax number typed, street emptied") << "podn_PSC"
                                                                         << "DBEditDICO"
                                                                         << "DICO"
                                                                         << "DBEditPodOUl"
                                                                         << "podn_ulicaCis";
        QTest::newRow("registration number NULL, VAT number typed, tax number emptied") << "ICO"
                                                                                        << "DBEditICDPHO"
                                                                                        << "ICDPH"
                                                                                        << "DBEditDICO"
                                                                                        << "DICO";
    }
    void correctionKeepsNull()
    {
        QFETCH(QString, nullColumn);
        QFETCH(QString, typedBox);
        QFETCH(QString, typedColumn);
        QFETCH(QString, emptiedBox);
        QFETCH(QString, emptiedColumn);
        // Filling all three numbers first gives every emptied box text to erase. Then one column
        // is made NULL.
        exec(QStringLiteral(
            "UPDATE todb_pod SET ICO = '0000012345', DICO = '2020', ICDPH = 'SK2020' WHERE krok = '101'"));
        exec(QStringLiteral("UPDATE todb_pod SET %1 = NULL WHERE krok = '101' AND podn = '001'").arg(nullColumn));
        // Closing and reopening makes the tab reread the rows changed behind its back.
        z->zatvor();
        z->otvor();
        QVERIFY(toCompany(QStringLiteral("101"), QStringLiteral("001")));
        auto *typed = z->findChild<QLineEdit *>(typedBox);
        auto *emptied = z->findChild<QLineEdit *>(emptiedBox);
        QVERIFY(typed && emptied);
        // If the emptied box started empty, "[]" would not show that erasing was stored.
        QVERIFY(!emptied->text().isEmpty());

        z->RadioGroupOdbA->button(1)->click();
        test::typeAndLeave(typed, QStringLiteral("NOVÉ"));
        eraseAndLeave(emptied);
        z->DBNavigatorPodn->button(Button::Post)->click();
        QVERIFY(dialogs.entries.isEmpty());
        // A successful Post returns the navigator to browse state.
        QCOMPARE(z->DBNavigatorPodn->visibleButtons(), ui::DBNavigator::movingButtons());
        QCOMPARE(storedOrNull(nullColumn), QStringLiteral("NULL"));
        QCOMPARE(storedOrNull(typedColumn), QStringLiteral("[NOVÉ]"));
        QCOMPARE(storedOrNull(emptiedColumn), QStringLiteral("[]"));
        // The boxes the user did not touch keep their values.
        QCOMPARE(storedOrNull(QStringLiteral("podn_sidlo")), QStringLiteral("[NITRA]"));
        QCOMPARE(rows(QStringLiteral("SELECT Cena_ukon FROM todb_pod WHERE krok = '101'")), QStringLiteral("12.5"));
    }

    // A number the record held as NULL stays NULL when a correction leaves its
    // box alone; a number typed is stored.
    void correctionKeepsNumericNull()
    {
        // The price and both herd counts of herd 001 are made NULL. The price box then shows an
        // empty text, not "0".
        exec(QStringLiteral("UPDATE todb_pod SET Cena_ukon = NULL WHERE krok = '101' AND podn = '001'"));
        exec(QStringLiteral("UPDATE todb_chv SET mstvk = NULL, mstvj = NULL WHERE krok = '101' AND chma = '001'"));
        z->zatvor();
        z->otvor();
        QVERIFY(toCompany(QStringLiteral("101"), QStringLiteral("001")));
        QCOMPARE(z->DBEditCena->text(), QString());

        z->RadioGroupOdbA->button(1)->click();
        // Correcting only the name must not turn the NULL price into 0.
        test::typeAndLeave(z->DBEditPodON, QStringLiteral("DRUŽSTVO NOVÉ"));
        QTest::mouseClick(z->DBNavigatorPodn->button(Button::Post), Qt::LeftButton);
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(storedOrNull(QStringLiteral("Cena_ukon")), QStringLiteral("NULL"));

        z->RadioGroupOdbACH->button(1)->click();
        test::typeAndLeave(z->DBEditCHMaN, QStringLiteral("CHOV NOVÝ"));
        // Leaving the cows box empty over a NULL keeps NULL, while 7 typed in the heifers box is
        // stored.
        test::typeAndLeave(z->DBEditStK, QString());
        test::typeAndLeave(z->DBEditStJ, QStringLiteral("7"));
        QTest::mouseClick(z->DBNavigatorCHMa->button(Button::Post), Qt::LeftButton);
        QVERIFY(dialogs.entries.isEmpty());
        // IFNULL turns the NULL into the text "NULL" so rows() can show it.
        QCOMPARE(rows(QStringLiteral("SELECT chov_nazov, IFNULL(mstvk, 'NULL'), mstvj FROM todb_chv "
                                     "WHERE krok = '101' AND podn = '001' AND chma = '001'")),
                 QStringLiteral("CHOV NOVÝ NULL 7"));
    }

    void refusedHerdStoreKeepsTheEditState()
    {
        // A rule of the server's own refuses one name.
        exec(QStringLiteral(
            "ALTER TABLE todb_chv ADD CONSTRAINT chov_nazov_skusobny CHECK (chov_nazov <> 'ODMIETNUTÝ')"));
        // The scope guard drops the constraint even when a check fails, so init of later tests can
        // insert freely. IF EXISTS keeps the drop from failing if the add did not happen.
        const auto uvolni = qScopeGuard(
            [this] { exec(QStringLiteral("ALTER TABLE todb_chv DROP CONSTRAINT IF EXISTS chov_nazov_skusobny")); });
        z->RadioGroupOdbACH->button(1)->click();
        QVERIFY(!z->DBEditCHMa->isEnabled());
        test::typeAndLeave(z->DBEditCHMaN, QStringLiteral("ODMIETNUTÝ"));
        z->DBNavigatorCHMa->button(Button::Post)->click();
        // A refusal from the server gives a general message with no icon.
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Chyba pri zadávaní záznamu")});
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::None);
        // The tab stays in herd correction with Post and Cancel, the typed name is kept, and the
        // company navigator stays hidden. The stored herds are unchanged.
        QCOMPARE(z->RadioGroupOdbACH->itemIndex(), 1);
        QCOMPARE(z->DBNavigatorCHMa->visibleButtons(), (QList<Button>{Button::Post, Button::Cancel}));
        QCOMPARE(z->DBEditCHMaN->text(), QStringLiteral("ODMIETNUTÝ"));
        QVERIFY(!z->DBNavigatorPodn->isVisible());
        QCOMPARE(herds(QStringLiteral("101"), QStringLiteral("001")),
                 QStringLiteral("001 CHOV JEDEN 100 20|002 CHOV DVA 50 10"));
    }

    void boxesTakeWhatTheirColumnHolds()
    {
        // Each box's maximum length matches its column width.
        const QList<QPair<QLineEdit *, int>> lengths{{z->DBEditKrOk, 3},    {z->DBEditPodn, 3},  {z->DBEditPodON, 50},
                                                     {z->DBEditPodOUl, 30}, {z->DBEditICOO, 10}, {z->DBEditICDPHO, 12},
                                                     {z->DBEditCHMa, 3},    {z->DBEditCHMaN, 35}};
        for (const auto &[box, length] : lengths)
            QCOMPARE(box->maxLength(), length);
        z->RadioGroupOdbACH->button(1)->click();
        // A 36-character name is cut to 35 by the box itself.
        test::typeAndLeave(z->DBEditCHMaN, QString(36, QLatin1Char('x')));
        QCOMPARE(z->DBEditCHMaN->text(), QString(35, QLatin1Char('x')));
    }

    // Post runs the check of every box of the company or the herd, in Enter
    // order, whether the box was left or not: a record typed in full, then one
    // box changed without leaving it.
    void postChecksEveryBox_data()
    {
        QTest::addColumn<bool>("herd");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("focusInBox");
        QTest::addColumn<QString>("message");
        // action 0 adds a new record and action 1 corrects the current one. When focusInBox is
        // true, focus sits in the changed box before Post, so its leave check could also fire;
        // either way exactly one message must appear.
        QTest::newRow("district emptied") << false << 0 << "DBEditKrOk"
                                          << "" << false << "Nesprávne uvedená identifikácia kraj-okres !";
        QTest::newRow("company number emptied, focus in it")
            << false << 0 << "DBEditPodn"
            << "" << true << "Nesprávne uvedená identifikácia -podnik !";
        QTest::newRow("company name emptied, focus in it") << false << 0 << "DBEditPodON"
                                                           << "" << true << "Nesprávne uvedený názov odberateľa !";
        QTest::newRow("company seat emptied") << false << 0 << "DBEditPodOS"
                                              << "" << false << "Nesprávne uvedené sídlo odberateľa !";
        QTest::newRow("price 100000, focus in it") << false << 0 << "DBEditCena"
                                                   << "100000" << true << "Nesprávne uvedená cena úkonu !";
        QTest::newRow("correcting: company name emptied") << false << 1 << "DBEditPodON"
                                                          << "" << false << "Nesprávne uvedený názov odberateľa !";
        QTest::newRow("herd number emptied") << true << 0 << "DBEditCHMa"
                                             << "" << false << "Nesprávne uvedená identifikácia -chov !";
        // setText("1") leaves the box holding "1", unpadded, yet it still counts as herd 001,
        // which is already taken.
        QTest::newRow("herd number taken, focus in it") << true << 0 << "DBEditCHMa"
                                                        << "1" << true << "Uvedený chov je už uvedený u odberateľa !";
        QTest::newRow("herd name emptied, focus in it") << true << 0 << "DBEditCHMaN"
                                                        << "" << true << "Nesprávne uvedený názov chovu !";
        QTest::newRow("cows below 0") << true << 0 << "DBEditStK"
                                      << "-1" << false << "Nesprávne uvedený stav kráv v KÚ !";
        QTest::newRow("heifers 100000, focus in it") << true << 0 << "DBEditStJ"
                                                     << "100000" << true << "Nesprávne uvedený stav jalovíc v KÚ !";
        QTest::newRow("correcting: herd name emptied, focus in it") << true << 1 << "DBEditCHMaN"
                                                                    << "" << true << "Nesprávne uvedený názov chovu !";
    }
    void postChecksEveryBox()
    {
        QFETCH(bool, herd);
        QFETCH(int, action);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(bool, focusInBox);
        QFETCH(QString, message);
        auto *edit = z->findChild<QLineEdit *>(box);
        QVERIFY(edit);
        ui::DBNavigator *navigator = herd ? z->DBNavigatorCHMa : z->DBNavigatorPodn;
        // Correction works on company 101/001 or its first herd.
        if (action == 1)
            (herd ? z->RadioGroupOdbACH : z->RadioGroupOdbA)->button(1)->click();
        else if (herd)
            typeNewHerd(QStringLiteral("9"), QStringLiteral("CHOV NOVÝ"));
        else {
            // A price is typed so that the new company reaches the Post and Cancel state.
            typeNewCompany(QStringLiteral("7"), QStringLiteral("3"), QString());
            test::typeAndLeave(z->DBEditCena, QStringLiteral("15"));
        }
        // The prepared record must be clean with Post offered, so the only message afterwards
        // comes from the change made below.
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(navigator->visibleButtons(), (QList<Button>{Button::Post, Button::Cancel}));
        if (focusInBox)
            edit->setFocus(Qt::MouseFocusReason);
        // setText changes the box without focus ever leaving it, so only Post's own checks can
        // catch the value.
        edit->setText(typed);
        QTest::mouseClick(navigator->button(Button::Post), Qt::LeftButton);
        // Lets any queued handling of the click finish before the message and focus are checked.
        QCoreApplication::processEvents();
        QCOMPARE(dialogs.texts(), QStringList{message});
        QCOMPARE(dialogs.last().caption, Caption);
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        QCOMPARE(QApplication::focusWidget(), edit);
        // After a refused Post the group keeps its mode, and neither table gains or changes a row.
        QCOMPARE((herd ? z->RadioGroupOdbACH : z->RadioGroupOdbA)->itemIndex(), action);
        QCOMPARE(
            rows(QStringLiteral("SELECT krok, podn, podn_nazov, podn_sidlo, Cena_ukon FROM todb_pod ORDER BY krok")),
            QStringLiteral("101 001 DRUŽSTVO A NITRA 12.5|102 002 FARMA B LEVICE 0"));
        QCOMPARE(herds(QStringLiteral("101"), QStringLiteral("001")),
                 QStringLiteral("001 CHOV JEDEN 100 20|002 CHOV DVA 50 10"));
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM todb_chv")).toInt(), 3);
    }

    void printsTheList_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("report");
        // Item 0 of the report group runs the short list and item 1 runs the full list.
        QTest::newRow("short") << 0 << "ReportOSkrt";
        QTest::newRow("full") << 1 << "ReportOUpln";
    }
    void printsTheList()
    {
        QFETCH(int, item);
        QFETCH(QString, report);
        // Captures the reports run and the PDF written under this file name instead of sending
        // them to a printer.
        test::PrintCapture print(QStringLiteral("odberatelia.pdf"));
        // The second item of the first group shows the report choice, and picking an item runs the
        // report with no message.
        z->RadioGroupOdbS->button(1)->click();
        z->RadioGroupOdbR->button(item)->click();
        QCOMPARE(dialogs.entries.size(), 0);
        QCOMPARE(print.reportsRun(), QStringList{report});
        QVERIFY(print.pdfWritten());
        // After printing, the first group is cleared to -1. The printed text includes the second
        // company.
        QCOMPARE(z->RadioGroupOdbS->itemIndex(), -1);
        QVERIFY(print.texts().join(QLatin1Char('|')).contains(QStringLiteral("FARMA B")));
        // Picking its first item clears the report choice.
        z->RadioGroupOdbS->button(0)->click();
        QCOMPARE(z->RadioGroupOdbR->itemIndex(), -1);
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestZalozkaOdberatelia)
#include "tst_zalozkaodberatelia.moc"
