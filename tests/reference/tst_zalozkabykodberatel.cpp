// The bull prices per customer tab sheet: a new price picked as bull, then
// company, then price; an existing pair refused; the price bounds; the pick
// list searches; the printed lists.
#include "db/tdmbovidat.h"
#include "reference/zalozkabykodberatel.h"
#include "reports/engine/reportproject.h"
#include "support/formular.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/dbnavigator.h"
#include "ui/grid.h"
#include "ui/radiogroup.h"
#include "ui/upravazoznamu.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQueryModel>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace bovitrak;
using reference::ZalozkaBykOdberatel;
using Button = ui::DBNavigator::Button;

namespace {
const QString DbName = QStringLiteral("tst_zalozkabykodberatel");
// Caption is the caption every message of this tab sheet is expected to carry.
const QString Caption = QStringLiteral("Menovka");
} // namespace

class TestZalozkaBykOdberatel : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<ZalozkaBykOdberatel> z;

    void exec(const QString &statement) { test::exec(dm, statement); }
    // All tbykodb rows are sorted by the full key, with fields joined by '|' and rows by ';'. For
    // example, the seeded data gives "  A|002|102|001|0; HF|001|101|001|50", where two leading
    // spaces sort before one.
    QString prices()
    {
        return test::rowsText(dm,
                              QStringLiteral("SELECT byk_lin, byk_reg, krok, podn, cena_davka FROM tbykodb "
                                             "ORDER BY byk_lin, byk_reg, krok, podn"),
                              QLatin1Char('|'), QLatin1Char(';'));
    }
    // The first two columns of a grid's current row.
    static QString current(const QTableView *g)
    {
        // An empty string means no row is current, which happens when the grid is empty.
        const int r = ui::currentRow(g);
        if (r < 0)
            return {};
        return g->model()->index(r, 0).data().toString() + QLatin1Char('|') + g->model()->index(r, 1).data().toString();
    }
    // The visual position is mapped to its logical column, so the values follow the order the grid
    // shows.
    QString listColumn(int visual)
    {
        QTableView *g = z->DBGridBykOdber;
        return test::columnValues(g, g->horizontalHeader()->logicalIndex(visual)).join(QLatin1Char('|'));
    }
    QList<Button> buttons() const { return z->DBNavigatorBykOdber->visibleButtons(); }
    void press(Button b) { test::press(z->DBNavigatorBykOdber, b); }
    // The tests use item 0 of this group to add a price, 1 to change the current row's price and 2
    // to delete it.
    void action(int item) { z->RadioGroupABykOdber->button(item)->click(); }
    // The four key boxes must stay disabled in every state the tests reach; only the price box is
    // ever enabled.
    bool keysDisabled() const
    {
        return !z->DBEditBlin->isEnabled() && !z->DBEditBreg->isEnabled() && !z->DBEditOkrok->isEnabled() &&
               !z->DBEditOpod->isEnabled();
    }
    // "pridaj", then the bull and the company found by the searches and taken.
    void pickPair(const QString &line, const QString &reg, const QString &krok, const QString &podn)
    {
        // The bull line and register go into EditKrok and EditPodn, and the company's district and
        // number go into EditOkrok and EditOPodn.
        action(0);
        z->EditKrok->setText(line);
        z->EditPodn->setText(reg);
        // Enter on the focused search button presses it.
        z->ButtonVyhladajByk->setFocus(Qt::TabFocusReason);
        QTest::keyClick(z->ButtonVyhladajByk, Qt::Key_Return);
        // Confirming the bull shows the company panel, so the company search can run next.
        z->BitBtnPotvrdByk->click();
        z->EditOkrok->setText(krok);
        z->EditOPodn->setText(podn);
        z->ButtonVyhladajOdberatela->click();
        z->BitBtnPotvrdOdberatel->click();
    }

private slots:
    void initTestCase() { test::openFreshDatabase(dm, DbName); }
    // The ZalozkaBykOdberatel is destroyed before its database is dropped.
    void cleanupTestCase()
    {
        z.reset();
        test::dropDatabase(dm, DbName);
    }

    void init()
    {
        // Each test starts from three bulls, three companies and two prices. The prices are '
        // HF'/001 at 101/001 for 50 and '  A'/002 at 102/001 for 0; line values are space-padded
        // to three characters.
        exec(QStringLiteral("DELETE FROM tbyci"));
        exec(QStringLiteral("DELETE FROM todb_pod"));
        exec(QStringLiteral("DELETE FROM tbykodb"));
        exec(QStringLiteral("INSERT INTO tbyci (byk_lin, byk_reg, byk_meno, dodavatel_spol, cena_davka) VALUES "
                            "(' HF', '001', 'BOB', '01', 50), (' HF', '003', 'ALFA', '01', 20), "
                            "('  A', '002', 'ADAM', '02', 30)"));
        exec(QStringLiteral("INSERT INTO todb_pod (krok, podn, podn_nazov, Cena_ukon) VALUES "
                            "('101', '001', 'AGRO Mýto', 5), ('101', '002', 'Farma Beta', 6), "
                            "('102', '001', 'Coop Zeta', 7)"));
        exec(QStringLiteral("INSERT INTO tbykodb (byk_lin, byk_reg, krok, podn, cena_davka) VALUES "
                            "(' HF', '001', '101', '001', 50), ('  A', '002', '102', '001', 0)"));
        // The sheet is shown and active, which the focus checks need, and then opened. The dialog
        // log and the queued answers are cleared afterwards, so opening never counts.
        z = std::make_unique<ZalozkaBykOdberatel>(dm);
        QVERIFY(test::showActive(*z));
        z->otvor();
        dialogs.clear();
        dialogs.answers.clear();
    }

    void opensInBrowsing()
    {
        const QHeaderView *h = z->DBGridBykOdber->horizontalHeader();
        // The header at visual position 4 is the price column's title.
        QCOMPARE(h->model()->headerData(h->logicalIndex(4), Qt::Horizontal), QVariant(QStringLiteral("cena dávky")));
        QCOMPARE(z->DBGridBykOdber->model()->rowCount(), 2);
        QVERIFY(z->DBGridBykOdber->isVisible() && z->PanelBykOdber->isVisible());
        QVERIFY(!z->PanelVyber->isVisible());
        QCOMPARE(buttons(), ui::DBNavigator::movingButtons());
        QVERIFY(keysDisabled() && !z->DBEditOCena->isEnabled());
        // In browsing mode the two pick lists stay unloaded; only adding fills them.
        QCOMPARE(z->ADOTableByci->rowCount(), 0);
        QCOMPARE(z->ADOTableOdber->rowCount(), 0);
    }

    void addsAPrice()
    {
        // The list is first sorted by customer (item 2), so the last check can prove that storing
        // returns it to bull order.
        z->RadioGroupSBykOdber->button(2)->click();
        action(0);
        // Adding shows the bull panel only and hides both radio groups. Cancel is the only button,
        // and focus goes to the bull grid, which loads all three bulls.
        QVERIFY(z->PanelByk->isVisible() && !z->PanelOdber->isVisible());
        QVERIFY(!z->RadioGroupSBykOdber->isVisible() && !z->RadioGroupRBykOdber->isVisible());
        QCOMPARE(buttons(), QList<Button>{Button::Cancel});
        QVERIFY(keysDisabled() && z->DBEditOCena->isEnabled());
        QCOMPARE(QApplication::focusWidget(), z->DBGridByk);
        QCOMPARE(z->DBGridByk->model()->rowCount(), 3);

        // "hf" with register "3" finds ' HF'/003, so case is ignored and "3" matches register 003.
        z->EditKrok->setText(QStringLiteral("hf"));
        z->EditPodn->setText(QStringLiteral("3"));
        z->ButtonVyhladajByk->click();
        QCOMPARE(current(z->DBGridByk), QStringLiteral(" HF|003"));
        z->BitBtnPotvrdByk->click();
        // Confirming copies the bull into its key boxes and reveals the company panel.
        QVERIFY(z->PanelOdber->isVisible());
        QCOMPARE(z->DBEditBlin->text() + QLatin1Char('|') + z->DBEditBreg->text(), QStringLiteral(" HF|003"));

        // A name search alone for "farma" lands on 101/002, Farma Beta.
        z->EditNazov->setText(QStringLiteral("farma"));
        z->ButtonVyhladajOdberatela->click();
        QCOMPARE(current(z->DBGridOdber), QStringLiteral("101|002"));
        z->BitBtnPotvrdOdberatel->click();
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(z->DBEditOkrok->text() + QLatin1Char('|') + z->DBEditOpod->text(), QStringLiteral("101|002"));
        // Focus goes to the price box, but Post is not offered until the box has been left.
        QCOMPARE(QApplication::focusWidget(), z->DBEditOCena);
        QCOMPARE(buttons(), QList<Button>{Button::Cancel});

        // Leaving the price box empty writes 0 into it, and only then does Post appear.
        test::typeAndLeave(z->DBEditOCena, QString());
        QCOMPARE(z->DBEditOCena->text(), QStringLiteral("0"));
        QCOMPARE(buttons(), (QList<Button>{Button::Post, Button::Cancel}));
        QVERIFY(keysDisabled());

        press(Button::Post);
        QVERIFY(dialogs.entries.isEmpty());
        // The new row ' HF'|003|101|002|0 sorts last, after ' HF'/001.
        QCOMPARE(prices(), QStringLiteral("  A|002|102|001|0; HF|001|101|001|50; HF|003|101|002|0"));
        QCOMPARE(buttons(), ui::DBNavigator::movingButtons());
        QVERIFY(!z->PanelVyber->isVisible());
        QVERIFY(z->RadioGroupSBykOdber->isVisible() && z->RadioGroupRBykOdber->isVisible());
        // After storing, no action item is selected, the panels are hidden again and the bull pick
        // list is emptied.
        QCOMPARE(z->RadioGroupABykOdber->itemIndex(), -1);
        QVERIFY(keysDisabled() && !z->DBEditOCena->isEnabled());
        QCOMPARE(z->ADOTableByci->rowCount(), 0);
        // Sorted by bull again (it was by customer), standing on the new price.
        QCOMPARE(listColumn(1), QStringLiteral("002|001|003"));
        QCOMPARE(current(z->DBGridBykOdber), QStringLiteral(" HF|003"));
    }

    void existingPairIsRefused()
    {
        // The pair ' HF'/001 at 101/001 already exists, so confirming the company shows an error
        // with Caption. The company panel is then hidden and focus returns to the bull grid.
        pickPair(QStringLiteral("hf"), QStringLiteral("1"), QStringLiteral("101"), QStringLiteral("001"));
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Uvedená kombinácia býk-odberateľ je už vytvorená !")});
        QCOMPARE(dialogs.last().caption, Caption);
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        QVERIFY(!z->PanelOdber->isVisible());
        QCOMPARE(QApplication::focusWidget(), z->DBGridByk);

        // A price can still be typed, but Post stays unavailable; pressing it stores nothing, and
        // Cancel returns to browsing.
        test::typeAndLeave(z->DBEditOCena, QStringLiteral("10"));
        QCOMPARE(buttons(), QList<Button>{Button::Cancel});
        press(Button::Post);
        QCOMPARE(prices(), QStringLiteral("  A|002|102|001|0; HF|001|101|001|50"));
        press(Button::Cancel);
        QCOMPARE(buttons(), ui::DBNavigator::movingButtons());
        QVERIFY(!z->PanelVyber->isVisible());
    }

    void priceBounds_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("stored");
        // Prices are typed with a decimal comma and accepted from 0 to 99999,99. A refused value
        // leaves the stored 50, and an empty box stores 0; the stored column prints with a point.
        QTest::newRow("100000") << "100000" << false << "50";
        QTest::newRow("below 0") << "-0,01" << false << "50";
        QTest::newRow("highest") << "99999,99" << true << "99999.99";
        QTest::newRow("empty") << "" << true << "0";
    }
    void priceBounds()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, stored);
        // The list is moved case-sensitively to the ' HF' row before action 1, which changes that
        // row's price.
        QVERIFY(z->zoznam->nastavNaRiadok({QStringLiteral("byk_lin")}, {QStringLiteral(" HF")}, Qt::CaseSensitive));
        action(1);
        QVERIFY(keysDisabled() && z->DBEditOCena->isEnabled());
        QVERIFY(!z->PanelVyber->isVisible());
        // Changing a price needs no pick panel: Post and Cancel are offered at once.
        QCOMPARE(buttons(), (QList<Button>{Button::Post, Button::Cancel}));
        test::typeAndLeave(z->DBEditOCena, typed);
        if (accepted) {
            QVERIFY(dialogs.entries.isEmpty());
            press(Button::Post);
        } else {
            QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Nesprávne uvedená cena dávky pre odberateľa !")});
            QCOMPARE(dialogs.last().caption, Caption);
            // A refused price keeps focus in the price box so it can be typed again.
            QCOMPARE(QApplication::focusWidget(), z->DBEditOCena);
        }
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT cena_davka FROM tbykodb WHERE byk_lin = ' HF'")).toString(),
                 stored);
    }

    void refusedStoreKeepsTheEditState()
    {
        // The line "a" with no register finds '  A'/002, and 101/002 is a pair not yet stored.
        pickPair(QStringLiteral("a"), QString(), QStringLiteral("101"), QStringLiteral("002"));
        test::typeAndLeave(z->DBEditOCena, QStringLiteral("12"));
        // Someone else stores the same pair meanwhile.
        exec(QStringLiteral("INSERT INTO tbykodb VALUES ('  A', '002', '101', '002', 11)"));
        // The store fails against the row inserted meanwhile. One error dialog appears and the
        // whole edit state is kept, while the table holds only the other insert with price 11.
        press(Button::Post);
        QCOMPARE(dialogs.entries.size(), 1);
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        QCOMPARE(dialogs.last().caption, Caption);
        QCOMPARE(z->RadioGroupABykOdber->itemIndex(), 0);
        QCOMPARE(buttons(), (QList<Button>{Button::Post, Button::Cancel}));
        QCOMPARE(z->DBEditOCena->text(), QStringLiteral("12"));
        QCOMPARE(z->DBEditOkrok->text() + QLatin1Char('|') + z->DBEditOpod->text(), QStringLiteral("101|002"));
        QCOMPARE(prices(), QStringLiteral("  A|002|101|002|11;  A|002|102|001|0; HF|001|101|001|50"));
    }

    // Post runs the price check whether its box was left or not.
    void postChecksThePrice_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("focusInBox");
        QTest::newRow("new price 100000, focus in it") << 0 << "100000" << true;
        QTest::newRow("new price below 0") << 0 << "-1" << false;
        QTest::newRow("correcting: 100000, focus in it") << 1 << "100000" << true;
    }
    void postChecksThePrice()
    {
        QFETCH(int, action);
        QFETCH(QString, typed);
        QFETCH(bool, focusInBox);
        // The rows are captured first to prove that the refused post stores nothing.
        const QString before = prices();
        if (action == 0) {
            pickPair(QStringLiteral("a"), QString(), QStringLiteral("101"), QStringLiteral("002"));
            test::typeAndLeave(z->DBEditOCena, QStringLiteral("12"));
        } else {
            this->action(1);
        }
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(buttons(), (QList<Button>{Button::Post, Button::Cancel}));
        // setText on its own signals no finished edit, so the rejection seen afterwards has to
        // come from Post. Two rows give the box focus first.
        if (focusInBox)
            z->DBEditOCena->setFocus(Qt::MouseFocusReason);
        z->DBEditOCena->setText(typed);
        QTest::mouseClick(z->DBNavigatorBykOdber->button(Button::Post), Qt::LeftButton);
        // Events are processed so that any work queued by the click has run before the checks.
        QCoreApplication::processEvents();
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Nesprávne uvedená cena dávky pre odberateľa !")});
        QCOMPARE(dialogs.last().caption, Caption);
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        QCOMPARE(QApplication::focusWidget(), z->DBEditOCena);
        // The refusal leaves the action item as it was, 0 for adding and 1 for changing.
        QCOMPARE(z->RadioGroupABykOdber->itemIndex(), action);
        QVERIFY(keysDisabled());
        QCOMPARE(prices(), before);
    }

    // Another bull taken after the company drops the company: the pair is
    // checked anew before the price can be stored.
    void anotherBullNeedsItsCompanyAgain()
    {
        pickPair(QStringLiteral("a"), QString(), QStringLiteral("101"), QStringLiteral("002"));
        test::typeAndLeave(z->DBEditOCena, QStringLiteral("12"));
        QCOMPARE(buttons(), (QList<Button>{Button::Post, Button::Cancel}));
        z->EditKrok->setText(QStringLiteral("hf"));
        z->EditPodn->setText(QStringLiteral("1"));
        z->ButtonVyhladajByk->click();
        z->BitBtnPotvrdByk->click();
        // Taking another bull keeps the new bull in its boxes, empties the company keys and takes
        // Post away until a company is confirmed again.
        QCOMPARE(z->DBEditBlin->text() + QLatin1Char('|') + z->DBEditBreg->text(), QStringLiteral(" HF|001"));
        QVERIFY(z->DBEditOkrok->text().isEmpty() && z->DBEditOpod->text().isEmpty());
        QCOMPARE(buttons(), QList<Button>{Button::Cancel});
        // The pair kept already is refused when its company is taken.
        z->EditOkrok->setText(QStringLiteral("101"));
        z->EditOPodn->setText(QStringLiteral("001"));
        z->ButtonVyhladajOdberatela->click();
        z->BitBtnPotvrdOdberatel->click();
        // ' HF'/001 at 101/001 is the seeded pair, so it is refused, and a price typed afterwards
        // still cannot be posted.
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Uvedená kombinácia býk-odberateľ je už vytvorená !")});
        test::typeAndLeave(z->DBEditOCena, QStringLiteral("12"));
        QCOMPARE(buttons(), QList<Button>{Button::Cancel});
        QCOMPARE(prices(), QStringLiteral("  A|002|102|001|0; HF|001|101|001|50"));
    }

    void boxesTakeWhatTheirColumnHolds()
    {
        // Each key box takes three characters, the width of values such as ' HF' and '001'.
        const QList<QPair<QLineEdit *, int>> lengths{
            {z->DBEditBlin, 3}, {z->DBEditBreg, 3}, {z->DBEditOkrok, 3}, {z->DBEditOpod, 3}};
        for (const auto &[box, length] : lengths)
            QCOMPARE(box->maxLength(), length);
    }

    void serverRefusalKeepsTheEditState()
    {
        // A rule of the server's own refuses one price.
        exec(QStringLiteral("ALTER TABLE tbykodb ADD CONSTRAINT cena_skusobna CHECK (cena_davka <> 77)"));
        // The guard drops the constraint on every way out of the test, including a failed check,
        // so later tests see the table without it.
        const auto uvolni = qScopeGuard(
            [this] { exec(QStringLiteral("ALTER TABLE tbykodb DROP CONSTRAINT IF EXISTS cena_skusobna")); });
        pickPair(QStringLiteral("a"), QString(), QStringLiteral("101"), QStringLiteral("002"));
        test::typeAndLeave(z->DBEditOCena, QStringLiteral("77"));
        press(Button::Post);
        QCOMPARE(dialogs.entries.size(), 1);
        // The message starts with a fixed line followed by the server's error text, which names
        // the constraint.
        QVERIFY(dialogs.last().text.startsWith(QStringLiteral("Záznam sa nepodarilo uložiť.\n")));
        QVERIFY(dialogs.last().text.contains(QStringLiteral("cena_skusobna")));
        QCOMPARE(dialogs.last().caption, Caption);
        QCOMPARE(z->RadioGroupABykOdber->itemIndex(), 0);
        QCOMPARE(buttons(), (QList<Button>{Button::Post, Button::Cancel}));
        QCOMPARE(z->DBEditOCena->text(), QStringLiteral("77"));
        QCOMPARE(prices(), QStringLiteral("  A|002|102|001|0; HF|001|101|001|50"));
    }

    void deletesAPrice()
    {
        // Deleting offers only Delete. The queued true answers its confirmation, and only the '
        // HF' row is removed.
        QVERIFY(z->zoznam->nastavNaRiadok({QStringLiteral("byk_lin")}, {QStringLiteral(" HF")}, Qt::CaseSensitive));
        action(2);
        QCOMPARE(buttons(), QList<Button>{Button::Delete});
        QVERIFY(keysDisabled() && !z->DBEditOCena->isEnabled());
        dialogs.answers << true;
        press(Button::Delete);
        QCOMPARE(prices(), QStringLiteral("  A|002|102|001|0"));
        QCOMPARE(buttons(), ui::DBNavigator::movingButtons());
    }

    void sortsByCompany()
    {
        // The extra row at 100/009 gives three distinct districts, so the company sort shows
        // 100|101|102 in column 2.
        exec(QStringLiteral("INSERT INTO tbykodb VALUES (' HF', '003', '100', '009', 1)"));
        z->zoznam->obnov();
        z->RadioGroupRBykOdber->setItemIndex(0);
        // Choosing a sort clears the print group, which was set to 0, back to -1. Sorting by bull
        // then puts '  A' first in column 0.
        z->RadioGroupSBykOdber->button(2)->click();
        QCOMPARE(listColumn(2), QStringLiteral("100|101|102"));
        QCOMPARE(z->RadioGroupRBykOdber->itemIndex(), -1);
        z->RadioGroupSBykOdber->button(1)->click();
        QCOMPARE(listColumn(0), QStringLiteral("  A| HF| HF"));
    }

    void bullSearch_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("reg");
        // Each found value is the line and register of the bull grid's current row after the
        // search.
        QTest::addColumn<QString>("found"); // empty: not found
        QTest::newRow("line, case ignored") << "hf"
                                            << ""
                                            << " HF|001";
        QTest::newRow("line and register") << "hf"
                                           << "3"
                                           << " HF|003";
        QTest::newRow("register") << ""
                                  << "002"
                                  << "  A|002";
        QTest::newRow("unknown line") << "x"
                                      << ""
                                      << "";
    }
    void bullSearch()
    {
        QFETCH(QString, line);
        QFETCH(QString, reg);
        QFETCH(QString, found);
        action(0);
        z->EditKrok->setText(line);
        z->EditPodn->setText(reg);
        z->ButtonVyhladajByk->click();
        // An unknown bull gives a message with no icon. In every case the search boxes are emptied
        // and focus lands on the bull grid.
        if (found.isEmpty()) {
            QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Uvedený býk nie je v databáze býkov !")});
            QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::None);
        } else {
            QVERIFY(dialogs.entries.isEmpty());
            QCOMPARE(current(z->DBGridByk), found);
        }
        QVERIFY(z->EditKrok->text().isEmpty() && z->EditPodn->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), z->DBGridByk);
    }

    void companySearch_data()
    {
        QTest::addColumn<QString>("krok");
        QTest::addColumn<QString>("podn");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("found"); // empty: not found
        QTest::newRow("district") << "102"
                                  << ""
                                  << ""
                                  << "102|001";
        QTest::newRow("district and company") << "101"
                                              << "002"
                                              << ""
                                              << "101|002";
        QTest::newRow("name, case ignored") << ""
                                            << ""
                                            << "coop"
                                            << "102|001";
        // Both conditions must hold: AGRO Mýto is also 001, but its name lacks "co", so only
        // 102/001 is found.
        QTest::newRow("company and name") << ""
                                          << "001"
                                          << "co"
                                          << "102|001";
        QTest::newRow("unknown name") << ""
                                      << ""
                                      << "nikto"
                                      << "";
    }
    void companySearch()
    {
        QFETCH(QString, krok);
        QFETCH(QString, podn);
        QFETCH(QString, name);
        QFETCH(QString, found);
        action(0);
        // The current bull is confirmed just to reach the company panel. RadioGroupOdber item 1 is
        // chosen before the search, and the search resets it to -1.
        z->BitBtnPotvrdByk->click();
        z->RadioGroupOdber->button(1)->click();
        z->EditOkrok->setText(krok);
        z->EditOPodn->setText(podn);
        z->EditNazov->setText(name);
        z->ButtonVyhladajOdberatela->click();
        QCOMPARE(z->RadioGroupOdber->itemIndex(), -1);
        if (found.isEmpty()) {
            QCOMPARE(dialogs.texts(),
                     QStringList{QStringLiteral("Uvedený podnik nie je v menovke Odberatelia - podniky !")});
            QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::None);
        } else {
            QVERIFY(dialogs.entries.isEmpty());
            QCOMPARE(current(z->DBGridOdber), found);
        }
        QVERIFY(z->EditOkrok->text().isEmpty() && z->EditOPodn->text().isEmpty() && z->EditNazov->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), z->DBGridOdber);
    }

    void searchesWithoutConditions()
    {
        action(0);
        // Searching with every box empty gives the no-conditions message, once for bulls and once
        // for companies. The confirmation between them opens the company panel.
        z->ButtonVyhladajByk->click();
        z->BitBtnPotvrdByk->click();
        z->ButtonVyhladajOdberatela->click();
        QCOMPARE(dialogs.texts(), (QStringList{QStringLiteral("Nie sú uvedené výberové podmienky !"),
                                               QStringLiteral("Nie sú uvedené výberové podmienky !")}));
        QCOMPARE(dialogs.last().caption, Caption);
    }

    void prints_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("report");
        QTest::newRow("by bull") << 0 << "ReportBObyk";
        QTest::newRow("by customer") << 1 << "ReportBOodb";
    }
    void prints()
    {
        QFETCH(int, item);
        QFETCH(QString, report);
        // Reports run while the capture exists are recorded by name together with their printed
        // texts.
        test::PrintCapture print;
        z->RadioGroupSBykOdber->setItemIndex(0);
        // Printing also clears the sort group to -1. Item 0 runs ReportBObyk and item 1 runs
        // ReportBOodb.
        z->RadioGroupRBykOdber->button(item)->click();
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(print.reportsRun(), QStringList{report});
        QCOMPARE(z->RadioGroupSBykOdber->itemIndex(), -1);
        const QStringList texts = print.texts();
        // Only prices above 0, with the company's name.
        QVERIFY(texts.contains(QStringLiteral("AGRO Mýto")));
        QVERIFY(!texts.contains(QStringLiteral("Coop Zeta")));
    }

    void printingWithoutPricesSaysSo()
    {
        // When every price is 0, asking for a print gives an error with Caption and runs no
        // report.
        exec(QStringLiteral("UPDATE tbykodb SET cena_davka = 0"));
        test::PrintCapture print;
        z->RadioGroupRBykOdber->button(1)->click();
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Nie sú stanovené ceny ins. dávok pre odberateľov !")});
        QCOMPARE(dialogs.last().caption, Caption);
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        QCOMPARE(print.reportsRun(), QStringList());
    }

    void emptyListHidesEverything()
    {
        action(0);
        // Closing in the middle of adding hides the pick panel, the price list and its panel, and
        // empties both the list and the bull pick list.
        z->zatvor();
        QVERIFY(!z->PanelVyber->isVisible() && !z->DBGridBykOdber->isVisible() && !z->PanelBykOdber->isVisible());
        QCOMPARE(z->DBGridBykOdber->model()->rowCount(), 0);
        QCOMPARE(z->ADOTableByci->rowCount(), 0);
    }
};

QTEST_MAIN(TestZalozkaBykOdberatel)
#include "tst_zalozkabykodberatel.moc"
