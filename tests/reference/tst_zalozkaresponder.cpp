// The responder list: its order, the two searches, the cow number form, the
// integer responder number kept beside the typed one, and a refused store.
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "reference/zalozkaresponder.h"
#include "support/formular.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/dbnavigator.h"
#include "ui/editovatelnyzoznam.h"
#include "ui/radiogroup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace bovitrak;
using reference::ZalozkaResponder;
using Button = ui::DBNavigator::Button;

namespace {
// Name of the database this test creates in initTestCase and drops in cleanupTestCase, so its rows
// never mix with those of another test.
const QString DbName = QStringLiteral("tst_zalozkaresponder");
}

// Each slot gets a fresh tab: init empties t_resp, inserts the same three rows and builds a new
// ZalozkaResponder, so no test sees what an earlier one typed or stored.
class TestZalozkaResponder : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    test::ScriptedDialogs dialogs;
    // Held by pointer so that init can replace the tab before every test and cleanupTestCase can
    // destroy it on its own.
    std::unique_ptr<ZalozkaResponder> z;

    void exec(const QString &statement) { test::exec(dm, statement); }
    QTableView *grid() const { return z->DBGridResp; }
    // Values of one named column from the top row down, joined with '|', so the grid's order
    // compares as one string. In cow order this is "CZ000000000555|SK000000000777|SK000000001234".
    QString shown(const char *name)
    {
        return test::columnValues(grid(), z->zoznam->stlpec(QString::fromLatin1(name))).join(QLatin1Char('|'));
    }
    // Text of the named column in the row the grid stands on. The column is looked up by name
    // through zoznam->stlpec, so this works whichever column is current.
    QString current(const char *name)
    {
        return grid()
            ->model()
            ->index(grid()->currentIndex().row(), z->zoznam->stlpec(QString::fromLatin1(name)))
            .data()
            .toString();
    }
    void typeCell(const QString &text) { test::typeCell(grid(), text); }
    void press(Button b) { test::press(z->DBNavigatorResp, b); }
    // Post pressed with the mouse.
    void post()
    {
        QTest::mouseClick(z->DBNavigatorResp->button(Button::Post), Qt::LeftButton);
        // Lets the events the click queued be handled before the caller checks the dialogs and the
        // grid.
        QCoreApplication::processEvents();
    }
    // Makes the cell at this row and the named column current, which is where the next typeCell
    // writes.
    void standOn(int row, const char *column)
    {
        grid()->setCurrentIndex(grid()->model()->index(row, z->zoznam->stlpec(QString::fromLatin1(column))));
    }
    // One cow's row read back as "cis_resp/[cis_resp_temp]". A NULL number reads as the word NULL,
    // and the brackets show any blanks kept in the typed text. The seeded row of SK000000000777
    // reads "3/[3]".
    QString stored(const QString &cow)
    {
        return test::scalar(dm, QStringLiteral("SELECT CONCAT_WS('/', IFNULL(cis_resp, 'NULL'), "
                                               "CONCAT('[', cis_resp_temp, ']')) FROM t_resp WHERE cis_plem = ") +
                                    sql::text(cow))
            .toString();
    }

private slots:
    void initTestCase() { test::openFreshDatabase(dm, DbName); }
    void cleanupTestCase()
    {
        // The tab is destroyed first, before the database it was opened on is dropped.
        z.reset();
        test::dropDatabase(dm, DbName);
    }
    void init()
    {
        exec(QStringLiteral("DELETE FROM t_resp"));
        // Two cows of herd 501/508 with responders 12 and 3, and one of herd 602/101 that reuses
        // 12. A search for 12 must therefore match the whole herd key, not the number alone.
        exec(QStringLiteral("INSERT INTO t_resp VALUES "
                            "('501', '508', '001', 'SK000000001234', 12, '12'), "
                            "('501', '508', '002', 'SK000000000777', 3, '3'), "
                            "('602', '101', '001', 'CZ000000000555', 12, '12')"));
        z = std::make_unique<ZalozkaResponder>(dm);
        // showActive must succeed before otvor opens the list. Clearing the dialogs afterwards
        // lets each test count only the messages it causes.
        QVERIFY(test::showActive(*z));
        z->otvor();
        dialogs.clear();
    }

    void ordersByCowOrByResponder()
    {
        // Item 0, the default, orders by cow, and the integer cis_resp column stays hidden, so
        // only the typed number is shown.
        QCOMPARE(z->RadioGroupZotried->itemIndex(), 0);
        QCOMPARE(shown("cis_plem"), QStringLiteral("CZ000000000555|SK000000000777|SK000000001234"));
        QVERIFY(grid()->isColumnHidden(z->zoznam->stlpec(QStringLiteral("cis_resp"))));
        z->RadioGroupZotried->button(1)->click();
        // In this order 12 comes before 3, as it does when the typed text is compared.
        QCOMPARE(shown("cis_resp_temp"), QStringLiteral("12|12|3"));
        z->RadioGroupZotried->button(0)->click();
        // Going back to item 0 brings back the cow order.
        QCOMPARE(shown("cis_plem"), QStringLiteral("CZ000000000555|SK000000000777|SK000000001234"));
    }

    void findsTheResponderOfACow()
    {
        // A bare number is expanded to the full cow number when the field is left, as the expected
        // SK000000001234 shows. Focus then moves to the search button.
        test::typeAndLeave(z->EditCisPlem, QStringLiteral("1234"));
        QCOMPARE(z->EditCisPlem->text(), QStringLiteral("SK000000001234"));
        QCOMPARE(QApplication::focusWidget(), z->ButtonHladajResponder);
        // The search moves the grid to the cow's row and fills the herd boxes and the responder
        // from it, with no message.
        z->ButtonHladajResponder->click();
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(current("cis_plem"), QStringLiteral("SK000000001234"));
        QCOMPARE((QStringList{z->EditRespKrok->text(), z->EditRespPodn->text(), z->EditRespChov->text(),
                              z->EditCisResp->text()}),
                 (QStringList{"501", "508", "001", "12"}));

        // Text that is not a number stays as typed; the search is a prefix of the number, case kept.
        test::typeAndLeave(z->EditCisPlem, QStringLiteral("cz"));
        QCOMPARE(z->EditCisPlem->text(), QStringLiteral("cz"));
        // "cz" finds nothing because the only CZ cow starts in upper case. The message then comes
        // with no icon.
        z->ButtonHladajResponder->click();
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Uvedené číslo plemennice nemožno nájsť v zozname !")});
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::None);
    }

    void findsTheCowOfAResponder_data()
    {
        QTest::addColumn<QStringList>("boxes"); // krok, podnik, chov, responder
        QTest::addColumn<QString>("cow");       // empty: not found
        // The rows cover four cases: a whole match; responder 12 found in its second herd; the
        // prefix "1" matching 12, the only responder of herd 501/508/001 that starts with 1; and a
        // herd with no rows.
        QTest::newRow("whole") << QStringList{"501", "508", "002", "3"} << "SK000000000777";
        QTest::newRow("same responder, other herd") << QStringList{"602", "101", "001", "12"} << "CZ000000000555";
        QTest::newRow("responder prefix") << QStringList{"501", "508", "001", "1"} << "SK000000001234";
        QTest::newRow("other herd") << QStringList{"501", "508", "003", "3"} << QString();
    }
    void findsTheCowOfAResponder()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QString, cow);
        // Leaving each box moves focus to the next one. The last box ends on
        // ButtonHladajPlemennicu, which the checks that follow confirm.
        test::typeAndLeave(z->EditRespKrok, boxes.at(0));
        QCOMPARE(QApplication::focusWidget(), z->EditRespPodn);
        test::typeAndLeave(z->EditRespPodn, boxes.at(1));
        test::typeAndLeave(z->EditRespChov, boxes.at(2));
        test::typeAndLeave(z->EditCisResp, boxes.at(3));
        QCOMPARE(QApplication::focusWidget(), z->ButtonHladajPlemennicu);
        z->ButtonHladajPlemennicu->click();
        // An empty cow means the row expects the not-found message.
        if (cow.isEmpty()) {
            QCOMPARE(dialogs.texts(),
                     QStringList{QStringLiteral("Uvedené číslo respondera nemožno nájsť v zozname !")});
            QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::None);
        } else {
            QVERIFY(dialogs.entries.isEmpty());
            QCOMPARE(z->EditCisPlem->text(), cow);
            QCOMPARE(current("cis_plem"), cow);
        }
    }

    // The list shows the responder as typed ("0002"); the search finds it as a
    // number, started by Enter on the focused button (Return or the keypad's Enter).
    void findsTheResponderAsANumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("as shown, Return") << "0002" << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("number, keypad Enter") << "2" << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("blanks around") << " 2 " << int(Qt::Key_Return) << int(Qt::NoModifier);
    }
    void findsTheResponderAsANumber()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        // This row's integer is 2 but its typed text is "0002". That "2" and " 2 " find it shows
        // the search compares numbers, not texts.
        exec(QStringLiteral("INSERT INTO t_resp VALUES ('501', '508', '003', 'SK000000000999', 2, '0002')"));
        // Opening again brings the new row into the list.
        z->otvor();
        test::typeAndLeave(z->EditRespKrok, QStringLiteral("501"));
        test::typeAndLeave(z->EditRespPodn, QStringLiteral("508"));
        test::typeAndLeave(z->EditRespChov, QStringLiteral("003"));
        test::typeAndLeave(z->EditCisResp, typed);
        QCOMPARE(QApplication::focusWidget(), z->ButtonHladajPlemennicu);
        QTest::keyClick(z->ButtonHladajPlemennicu, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // On failure this prints the texts of any dialogs that appeared.
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('|'))));
        QCOMPARE(z->EditCisPlem->text(), QStringLiteral("SK000000000999"));
        QCOMPARE(current("cis_plem"), QStringLiteral("SK000000000999"));
    }

    void enterOnTheFocusedButtonSearches()
    {
        // The spy counts clicked signals. Leaving the field only focuses the button, which is why
        // the count is still 0, and Return on it makes 1.
        QSignalSpy pressed(z->ButtonHladajResponder, &QPushButton::clicked);
        test::typeAndLeave(z->EditCisPlem, QStringLiteral("777"));
        QCOMPARE(QApplication::focusWidget(), z->ButtonHladajResponder);
        QCOMPARE(pressed.count(), 0);
        QTest::keyClick(z->ButtonHladajResponder, Qt::Key_Return);
        QCOMPARE(pressed.count(), 1);
        QVERIFY(dialogs.entries.isEmpty());
        // Cow 777 has responder 3, so the search fills that in.
        QCOMPARE(z->EditCisResp->text(), QStringLiteral("3"));
        QCOMPARE(current("cis_plem"), QStringLiteral("SK000000000777"));
    }

    void storesTheResponderAlsoAsANumber()
    {
        // In cow order row 1 is SK000000000777. Typing 45 into its typed column and posting stores
        // 45 in both columns.
        grid()->setCurrentIndex(grid()->model()->index(1, z->zoznam->stlpec(QStringLiteral("cis_resp_temp"))));
        typeCell(QStringLiteral("45"));
        press(Button::Post);
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT CONCAT(cis_resp, '/', cis_resp_temp) FROM t_resp "
                                                 "WHERE cis_plem = 'SK000000000777'"))
                     .toString(),
                 QStringLiteral("45/45"));
    }

    // A cell refused when it is left is refused again by Post, with its own
    // message: nothing is stored, the row stays changed and the grid stands on
    // the refused cell.
    void refusesAnEmptyCowOrAResponderThatIsNoNumber_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString cow = QStringLiteral("Nesprávne uvedené číslo plemennice !");
        const QString responder = QStringLiteral("Nesprávne uvedené číslo respondera !");
        // Blanks alone count as an empty cow. For the responder, only digits are accepted: a tab,
        // an exponent, a hexadecimal form, a decimal comma and letters are all refused.
        QTest::newRow("cow cleared") << "cis_plem"
                                     << "" << cow;
        QTest::newRow("cow blanks") << "cis_plem"
                                    << "   " << cow;
        QTest::newRow("responder tab") << "cis_resp_temp"
                                       << "\t" << responder;
        QTest::newRow("responder exponent") << "cis_resp_temp"
                                            << "1e9" << responder;
        QTest::newRow("responder hexadecimal") << "cis_resp_temp"
                                               << "0x10" << responder;
        QTest::newRow("responder decimal comma") << "cis_resp_temp"
                                                 << "12,5" << responder;
        QTest::newRow("responder letters") << "cis_resp_temp"
                                           << "ab" << responder;
    }
    void refusesAnEmptyCowOrAResponderThatIsNoNumber()
    {
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // Row 1 is SK000000000777, as the next check confirms.
        standOn(1, qPrintable(column));
        QCOMPARE(current("cis_plem"), QStringLiteral("SK000000000777"));
        typeCell(typed);
        // Leaving the cell refuses it already.
        QCOMPARE(dialogs.texts(), QStringList{message});
        // Cleared so that the message Post shows is counted alone.
        dialogs.clear();
        post();
        QCOMPARE(dialogs.texts(), QStringList{message});
        QCOMPARE(dialogs.last().caption, QStringLiteral("Bovitrak"));
        QVERIFY(z->zoznam->jeZmeneny());
        QCOMPARE(grid()->currentIndex().row(), 1);
        QCOMPARE(grid()->currentIndex().column(), z->zoznam->stlpec(column));
        // No row was added, the cow's stored numbers are unchanged at "3/[3]", and no row with an
        // empty cow exists.
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM t_resp")).toInt(), 3);
        QCOMPARE(stored(QStringLiteral("SK000000000777")), QStringLiteral("3/[3]"));
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM t_resp WHERE cis_plem = ''")).toInt(), 0);
    }

    // A responder number of digits, with blanks around them at most, is stored
    // as typed and as a number.
    void storesAResponderOfDigits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // "0042" is kept as typed and stored as 42. In " 7 " the leading blank is kept and the
        // trailing one is dropped, giving "[ 7]".
        QTest::newRow("leading zeros") << "0042"
                                       << "42/[0042]";
        QTest::newRow("blanks around") << " 7 "
                                       << "7/[ 7]";
    }
    void storesAResponderOfDigits()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        standOn(1, "cis_resp_temp");
        typeCell(typed);
        post();
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('|'))));
        // After an accepted Post the list no longer counts as changed.
        QVERIFY(!z->zoznam->jeZmeneny());
        QCOMPARE(stored(QStringLiteral("SK000000000777")), kept);
    }

    void refusedStoreKeepsTheRow()
    {
        // A second row for a cow already in the list.
        press(Button::Insert);
        // The five cells in column order are krok, podnik, chov, cow and responder. The cow
        // SK000000000777 is already in the list.
        for (const char *cell : {"501", "508", "001", "SK000000000777", "8"})
            typeCell(QString::fromLatin1(cell));
        press(Button::Post);
        // The refusal is one message that starts with a fixed Slovak text and has no icon. The
        // grid keeps the unsaved fourth row while the table still has three.
        QCOMPARE(dialogs.entries.size(), 1);
        QVERIFY(dialogs.last().text.startsWith(QStringLiteral("Chyba pri zadávaní záznamu !")));
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::None);
        QVERIFY(z->zoznam->jeZmeneny());
        QCOMPARE(grid()->model()->rowCount(), 4);
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM t_resp")).toInt(), 3);
    }
};

QTEST_MAIN(TestZalozkaResponder)
#include "tst_zalozkaresponder.moc"
