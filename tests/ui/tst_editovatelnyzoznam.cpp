// The list edited in its grid, on a one-table list of its own: adding and
// changing rows with Enter through the columns, the check of a left cell, a
// refused store kept unstored with the Slovak reason, Cancel, Delete after the
// question, sorting and reading the table again.
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "support/formular.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/dbnavigator.h"
#include "ui/editovatelnyzoznam.h"
#include "ui/grid.h"

#include <QHBoxLayout>
#include <QSqlTableModel>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace bovitrak;
using Button = ui::DBNavigator::Button;

namespace {

// Name of the database that initTestCase opens fresh and cleanupTestCase drops.
const QString DbName = QStringLiteral("tst_editovatelnyzoznam");
// The message kontrolaBunky shows for a refused kind; the tests compare the recorded dialog texts
// against it.
const QString WrongKind = QStringLiteral("Nesprávne uvedený druh -0,1,2 !");

// A key, a short required name and a kind checked when its cell is left.
class Zoznam : public QWidget {
public:
    // Builds the navigator and grid side by side and hands both to EditovatelnyZoznam for table
    // tclen. It sets the columns kod, meno and druh under their titles, reads rows in kod order
    // and uses "Zoznam" as the error caption.
    explicit Zoznam(db::TDMBovidat &dm)
    {
        auto *layout = new QHBoxLayout(this);
        navigator = new ui::DBNavigator(this);
        navigator->setObjectName(QStringLiteral("Navigator"));
        grid = new QTableView(this);
        grid->setObjectName(QStringLiteral("Grid"));
        layout->addWidget(navigator);
        layout->addWidget(grid);
        // zoznam is created after grid and navigator exist because it is given pointers to them.
        // Being declared last, it is destroyed before the QWidget base deletes those children.
        zoznam = std::make_unique<ui::EditovatelnyZoznam>(dm, grid, navigator);
        zoznam->nastavTabulku(QStringLiteral("tclen"));
        zoznam->nastavStlpce({{QStringLiteral("kod"), QStringLiteral("kód")},
                              {QStringLiteral("meno"), QStringLiteral("meno")},
                              {QStringLiteral("druh"), QStringLiteral("druh")}});
        zoznam->nastavPoradieCitania(QStringLiteral("kod"));
        zoznam->titulokChyby = QStringLiteral("Zoznam");
        // Called with a row and a column name; every column but druh passes. druh passes when it
        // is empty or a single digit from 0 to 2, so "1" or "" is kept, while "7" or "12" shows
        // WrongKind and returns false.
        zoznam->kontrolaBunky = [this](int riadok, const QString &stlpec) {
            if (stlpec != QLatin1String("druh"))
                return true;
            const QString druh = zoznam->hodnota(riadok, stlpec);
            if (druh.isEmpty() ||
                (druh.size() == 1 && druh.at(0) >= QLatin1Char('0') && druh.at(0) <= QLatin1Char('2')))
                return true;
            // The tests find this message among the entries of their ScriptedDialogs.
            ui::dialogs().error(WrongKind, QStringLiteral("Zoznam"));
            return false;
        };
        // Nine buttons are shown: the four moving ones, Insert, Delete, Edit, Post and Cancel.
        navigator->setVisibleButtons({Button::First, Button::Prior, Button::Next, Button::Last, Button::Insert,
                                      Button::Delete, Button::Edit, Button::Post, Button::Cancel});
    }

    QTableView *grid = nullptr;
    ui::DBNavigator *navigator = nullptr;
    std::unique_ptr<ui::EditovatelnyZoznam> zoznam;
};

} // namespace

// One database connection and one ScriptedDialogs serve the whole run, while init builds a new
// Zoznam for every test and cleanup destroys it.
class TestEditovatelnyZoznam : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<Zoznam> z;

    void exec(const QString &statement) { test::exec(dm, statement); }
    // Reads tclen straight from the database, independent of the grid. Rows come in kod order with
    // a NULL druh written as NULL, fields joined by ',' and rows by '|', for example
    // "001,Adam,NULL|002,Zora,1|003,Čaba,0".
    QString stored()
    {
        return test::rowsText(dm, QStringLiteral("SELECT kod, meno, IFNULL(druh, 'NULL') FROM tclen ORDER BY kod"),
                              QLatin1Char(','), QLatin1Char('|'));
    }
    QTableView *grid() const { return z->grid; }
    // Maps a column name to the grid's column index through stlpec, so the tests do not depend on
    // column positions.
    int column(const char *name) const { return z->zoznam->stlpec(QString::fromLatin1(name)); }
    // The grid's values of one column in the order shown, joined by '|', for example
    // "001|002|003".
    QString shown(const char *name) { return test::columnValues(grid(), column(name)).join(QLatin1Char('|')); }
    void press(Button b) { test::press(z->navigator, b); }
    // Types each value into the current cell through test::typeCell; the tests expect each value
    // to move the cursor on to the next column.
    void typeRow(const QStringList &cells)
    {
        for (const QString &cell : cells)
            test::typeCell(grid(), cell);
    }
    // Only moves the current cell; nothing is typed or stored.
    void goTo(int row, const char *name) { grid()->setCurrentIndex(grid()->model()->index(row, column(name))); }

private slots:
    void initTestCase()
    {
        test::openFreshDatabase(dm, DbName);
        // The rules the refused-store rows break are kod CHAR(3) as primary key and meno
        // VARCHAR(6) NOT NULL: a second 002, a ten-letter name and a missing name.
        exec(QStringLiteral("CREATE TABLE tclen (kod CHAR(3) NOT NULL PRIMARY KEY, meno VARCHAR(6) NOT NULL, "
                            "druh CHAR(1) NULL)"));
    }
    void cleanupTestCase()
    {
        // The list is destroyed before the database it reads is dropped.
        z.reset();
        test::dropDatabase(dm, DbName);
    }
    void init()
    {
        exec(QStringLiteral("DELETE FROM tclen"));
        // The rows are inserted out of key order, so seeing 001 first in the grid shows the
        // reading order by kod at work.
        exec(QStringLiteral(
            "INSERT INTO tclen VALUES ('002', 'Zora', '1'), ('001', 'Adam', NULL), ('003', 'Čaba', '0')"));
        z = std::make_unique<Zoznam>(dm);
        QVERIFY(test::showActive(*z));
        z->zoznam->otvor();
        // Cleared after otvor, so only the messages and answers of the test itself count.
        dialogs.clear();
        dialogs.answers.clear();
    }
    void cleanup() { z.reset(); }

    void opensInTheReadingOrder()
    {
        QCOMPARE(test::visibleTitles(grid()), (QStringList{"kód", "meno", "druh"}));
        QCOMPARE(shown("kod"), QStringLiteral("001|002|003"));
        QCOMPARE(grid()->currentIndex().row(), 0);
        QVERIFY(!z->zoznam->jeZmeneny());
    }

    // Insert starts on kod. After "004" and "Ema" the cursor is on druh, and Enter in the last
    // column wraps back to kod.
    void addsARowWithEnterThroughTheColumns()
    {
        press(Button::Insert);
        QCOMPARE(grid()->currentIndex().column(), column("kod"));
        typeRow({"004", "Ema"});
        QCOMPARE(grid()->currentIndex().column(), column("druh"));
        typeRow({"2"});
        QCOMPARE(grid()->currentIndex().column(), column("kod")); // from the last column back to the first
        QVERIFY(z->zoznam->jeZmeneny());
        press(Button::Post);
        // If any message was shown, the failure lists its texts joined by '/'.
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join('/')));
        QCOMPARE(stored(), QStringLiteral("001,Adam,NULL|002,Zora,1|003,Čaba,0|004,Ema,2"));
        QVERIFY(!z->zoznam->jeZmeneny());
        QCOMPARE(grid()->currentIndex().data().toString(), QStringLiteral("004"));
    }

    // Typing into row 1 changes only the grid, and moving to row 2 stores it. QTRY_COMPARE polls
    // because the store may happen after the move returns.
    void leavingAChangedRowStoresIt()
    {
        goTo(1, "meno");
        test::typeCell(grid(), QStringLiteral("Zuza"));
        QVERIFY(z->zoznam->jeZmeneny());
        QCOMPARE(stored().count(QStringLiteral("Zuza")), 0);
        goTo(2, "meno");
        QTRY_COMPARE(stored(), QStringLiteral("001,Adam,NULL|002,Zuza,1|003,Čaba,0"));
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(grid()->currentIndex().row(), 2);
        // The untouched NULL of another row stays NULL.
        QVERIFY(stored().startsWith(QStringLiteral("001,Adam,NULL")));
    }

    // "7" in the druh cell of row 0 is refused once when the cell is left and again on Post. The
    // cell stays current, nothing is stored and the list stays changed.
    void aRefusedCellKeepsTheRowUnstored()
    {
        goTo(0, "druh");
        test::typeCell(grid(), QStringLiteral("7"));
        // Lets anything queued by leaving the cell run before the recorded texts are read.
        QCoreApplication::processEvents();
        QCOMPARE(dialogs.texts(), QStringList{WrongKind});
        QCOMPARE(grid()->currentIndex().column(), column("druh"));
        QCOMPARE(grid()->currentIndex().row(), 0);
        press(Button::Post);
        QCOMPARE(dialogs.texts(), (QStringList{WrongKind, WrongKind}));
        QCOMPARE(stored(), QStringLiteral("001,Adam,NULL|002,Zora,1|003,Čaba,0"));
        QVERIFY(z->zoznam->jeZmeneny());
    }

    // The server refuses the store: the reason in Slovak, the server's text
    // below it, the typed row kept in the grid unstored.
    void refusedStoreKeepsTheTypedRow_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("reason");
        QTest::newRow("duplicate key") << QStringList{"002", "Iná", "0"} << "Záznam s rovnakým kľúčom už existuje.";
        QTest::newRow("name too long") << QStringList{"005", "Bartolomej", "0"}
                                       << "Text v stĺpci „meno“ je príliš dlhý.";
        // Only the key is typed, so meno stays empty against its NOT NULL rule.
        QTest::newRow("required name missing") << QStringList{"006"} << "Hodnota v stĺpci „meno“ musí byť vyplnená.";
    }
    void refusedStoreKeepsTheTypedRow()
    {
        QFETCH(QStringList, cells);
        QFETCH(QString, reason);
        press(Button::Insert);
        typeRow(cells);
        press(Button::Post);
        // Exactly one message of at least three lines: the fixed first line, the row's reason,
        // then the server's own nonempty text.
        QCOMPARE(dialogs.entries.size(), 1);
        const QStringList lines = dialogs.last().text.split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("Záznam sa nepodarilo uložiť."));
        QCOMPARE(lines.value(1), reason);
        QVERIFY(lines.size() >= 3 && !lines.at(2).isEmpty());
        QCOMPARE(dialogs.last().caption, QStringLiteral("Zoznam"));
        QVERIFY(z->zoznam->jeZmeneny());
        QVERIFY(shown("kod").contains(cells.first()));
        // The three stored rows plus the typed one, which is still in the grid.
        QCOMPARE(grid()->model()->rowCount(), 4);
        QCOMPARE(stored(), QStringLiteral("001,Adam,NULL|002,Zora,1|003,Čaba,0"));
        // Cancel drops the typed row.
        press(Button::Cancel);
        QCOMPARE(shown("kod"), QStringLiteral("001|002|003"));
        QVERIFY(!z->zoznam->jeZmeneny());
    }

    // Cancel restores the shown names, keeps row 2 current and leaves focus on the navigator's
    // Post button.
    void cancelDropsTheChanges()
    {
        goTo(2, "meno");
        test::typeCell(grid(), QStringLiteral("Iný"));
        press(Button::Cancel);
        QCOMPARE(shown("meno"), QStringLiteral("Adam|Zora|Čaba"));
        QVERIFY(!z->zoznam->jeZmeneny());
        QCOMPARE(grid()->currentIndex().row(), 2);
        QCOMPARE(QApplication::focusWidget(), z->navigator->button(Button::Post));
    }

    void deletesOnlyWhenConfirmed()
    {
        goTo(1, "meno");
        // The answer is queued before the press because the question is asked during the press.
        dialogs.answers << false;
        press(Button::Delete);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Vymazať záznam ?")});
        // The question is asked with the No preset. Answered false, it leaves two separators, so
        // three rows, in the table.
        QCOMPARE(dialogs.last().preset, ui::Dialogs::Default::No);
        QCOMPARE(stored().count(QLatin1Char('|')), 2);
        dialogs.answers << true;
        press(Button::Delete);
        QCOMPARE(stored(), QStringLiteral("001,Adam,NULL|003,Čaba,0"));
        QCOMPARE(shown("kod"), QStringLiteral("001|003"));
        // After 002 is deleted, row 1 holds 003.
        QCOMPARE(grid()->currentIndex().row(), 1);
    }

    void sortsTheOpenRows()
    {
        z->zoznam->nastavPoradie(QStringLiteral("meno ASC"));
        QCOMPARE(shown("meno"), QStringLiteral("Adam|Čaba|Zora")); // Slovak order: Č after C, before Z
        // druh DESC, kod ASC orders 002 (kind 1), then 003 (kind 0), then 001, whose NULL kind
        // comes last.
        z->zoznam->nastavPoradie(QStringLiteral("druh DESC, kod ASC"));
        QCOMPARE(shown("kod"), QStringLiteral("002|003|001"));
        // A row typed while sorted stays where it is until it is stored.
        press(Button::Insert);
        typeRow({"000", "Olga", "2"});
        QCOMPARE(shown("kod"), QStringLiteral("002|003|001|000"));
        press(Button::Post);
        // After Post, 000 with kind 2 moves to the top.
        QCOMPARE(shown("kod"), QStringLiteral("000|002|003|001"));
    }

    // Only the rows in view and a few more are measured; a column is still as
    // wide as the longest value its definition allows.
    void columnsFitValuesBeyondTheRowsMeasured_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("6 characters, the column's length") << "666666";
        QTest::newRow("5 characters") << "55555";
    }
    void columnsFitValuesBeyondTheRowsMeasured()
    {
        QFETCH(QString, value);
        QStringList rows;
        // Far more rows than are measured: keys 004 to count, zero-padded to three digits, join
        // the three existing rows. The grid then holds count rows, and the last one, with key
        // count, lies well past those measured.
        const int count = 2 * ui::MeasuredRows + 20;
        for (int i = 4; i <= count; ++i)
            rows << QStringLiteral("('%1', 'a', NULL)").arg(i, 3, 10, QLatin1Char('0'));
        exec(QStringLiteral("INSERT INTO tclen VALUES ") + rows.join(QLatin1Char(',')));
        // Only the last row gets the long name; the other new rows keep 'a'.
        exec(QStringLiteral("UPDATE tclen SET meno = %1 WHERE kod = '%2'").arg(sql::text(value)).arg(count));
        // otvor reads the table again so the new rows are shown.
        z->zoznam->otvor();

        QCOMPARE(grid()->model()->rowCount(), count);
        const QModelIndex far = grid()->model()->index(count - 1, column("meno"));
        QCOMPARE(far.data().toString(), value);
        // The option copies the grid's font so the delegate's size hint gives the width that far
        // cell needs, and the column must be at least that wide.
        QStyleOptionViewItem option;
        option.initFrom(grid());
        option.font = grid()->font();
        option.fontMetrics = grid()->fontMetrics();
        const int needed = grid()->itemDelegateForIndex(far)->sizeHint(option, far).width();
        QVERIFY2(grid()->columnWidth(column("meno")) >= needed,
                 qPrintable(QStringLiteral("%1 px for %2 px").arg(grid()->columnWidth(column("meno"))).arg(needed)));
    }

    // A row inserted directly into the table shows only after otvor, and zatvor leaves the grid's
    // model empty.
    void readsTheTableAgain()
    {
        exec(QStringLiteral("INSERT INTO tclen VALUES ('000', 'Nula', NULL)"));
        QCOMPARE(shown("kod"), QStringLiteral("001|002|003"));
        z->zoznam->otvor();
        QCOMPARE(shown("kod"), QStringLiteral("000|001|002|003"));
        z->zoznam->zatvor();
        QVERIFY(!z->zoznam->jeOtvoreny());
        QCOMPARE(grid()->model()->rowCount(), 0);
    }
};

QTEST_MAIN(TestEditovatelnyZoznam)
#include "tst_editovatelnyzoznam.moc"
