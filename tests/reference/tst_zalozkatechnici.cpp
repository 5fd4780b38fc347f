// The technicians tab sheet: the list edited in its grid with a navigator of
// all its buttons, the checks of the technician number and the affiliation when
// a cell is left, a refused store keeping the row, sorting and the printed list.
#include "db/tdmbovidat.h"
#include "reference/zalozkatechnici.h"
#include "reports/engine/reportproject.h"
#include "support/formular.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/dbnavigator.h"
#include "ui/editovatelnyzoznam.h"
#include "ui/radiogroup.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSqlTableModel>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace bovitrak;
using reference::ZalozkaTechnici;
using Button = ui::DBNavigator::Button;

namespace {
// Name of the database this test creates and drops, so its rows stay apart from other tests.
const QString DbName = QStringLiteral("tst_zalozkatechnici");
}

// init rebuilds the table rows and the tab before every slot, so each test starts from the same
// three technicians.
class TestZalozkaTechnici : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<ZalozkaTechnici> z;

    void exec(const QString &statement) { test::exec(dm, statement); }
    // All of ttechnik ordered by kokr, then technik, as "kokr,stok,technik,meno,pris" rows joined
    // with '|'. The seed starts "101,001,000003,Adamec Peter,0".
    QString stored()
    {
        return test::rowsText(dm,
                              QStringLiteral("SELECT kokr, stok, technik, meno, pris FROM ttechnik "
                                             "ORDER BY kokr, technik"),
                              QLatin1Char(','), QLatin1Char('|'));
    }
    QTableView *grid() const { return z->DBGridTechnik; }
    // Grid column index of a table field, looked up by name.
    int column(const char *name) const { return z->zoznam->stlpec(QString::fromLatin1(name)); }
    QString shown(const char *name) { return test::columnValues(grid(), column(name)).join(QLatin1Char('|')); }
    void press(Button b) { test::press(z->DBNavigatorTechnik, b); }
    void typeCell(const QString &text) { test::typeCell(grid(), text); }
    // Each typed cell moves the grid on to the next column, so a list of cells fills one row in
    // column order.
    void typeRow(const QStringList &cells)
    {
        for (const QString &cell : cells)
            typeCell(cell);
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
        exec(QStringLiteral("DELETE FROM ttechnik"));
        // Two technicians of 101/001 and one of 205/002, with affiliations 0, 1 and 2 and
        // six-digit technician numbers.
        exec(QStringLiteral(
            "INSERT INTO ttechnik VALUES ('101', '001', '000007', 'Zeman Ján', '1'), "
            "('101', '001', '000003', 'Adamec Peter', '0'), ('205', '002', '000001', 'Čierny Ivan', '2')"));
        z = std::make_unique<ZalozkaTechnici>(dm);
        QVERIFY(test::showActive(*z));
        z->otvor();
        dialogs.clear();
        // The Delete answers are cleared too, so answers queued by one test never answer another's
        // question.
        dialogs.answers.clear();
    }

    void opensWithAllNineButtons()
    {
        // The navigator shows all nine buttons in this order and the grid shows five titled
        // columns. After zatvor both the grid and the navigator are hidden.
        QCOMPARE(z->DBNavigatorTechnik->visibleButtons(),
                 (QList<Button>{Button::First, Button::Prior, Button::Next, Button::Last, Button::Insert,
                                Button::Delete, Button::Edit, Button::Post, Button::Cancel}));
        QCOMPARE(test::visibleTitles(grid()), (QStringList{"krOk", "stredisko", "technik", "meno", "príslušnosť"}));
        QCOMPARE(grid()->model()->rowCount(), 3);
        z->zatvor();
        QVERIFY(!grid()->isVisible() && !z->DBNavigatorTechnik->isVisible());
    }

    void addsATechnicianWithEnterThroughTheColumns()
    {
        press(Button::Insert);
        // Insert puts the cursor on the first column, kokr.
        QCOMPARE(grid()->currentIndex().column(), column("kokr"));
        // The apostrophe and backslash check that the name is stored literally.
        typeRow({"303", "004", "42", "Novák O'Brien \\ ml.", "1"});
        // Enter from the last column goes back to the first one.
        QCOMPARE(grid()->currentIndex().column(), column("kokr"));
        press(Button::Post);
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join('/')));
        // The typed technician 42 is stored padded as 000042 and sorts after kokr 205.
        QCOMPARE(stored(), QStringLiteral("101,001,000003,Adamec Peter,0|101,001,000007,Zeman Ján,1|"
                                          "205,002,000001,Čierny Ivan,2|303,004,000042,Novák O'Brien \\ ml.,1"));
        QVERIFY(!z->zoznam->jeZmeneny());
    }

    void cellChecks_data()
    {
        QTest::addColumn<QString>("technik");
        QTest::addColumn<QString>("pris");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("caption");
        // Only the empty-technician caption ends in a blank ("Menovky "). An affiliation is
        // accepted only as 0, 1 or 2, so the last row expects no message and a stored row.
        QTest::newRow("empty technician") << QString() << "0"
                                          << "Nesprávne uvedený technik !"
                                          << "Menovky ";
        QTest::newRow("affiliation 5") << "9"
                                       << "5"
                                       << "Nesprávne uvedená príslušnosť technika -0,1,2 !"
                                       << "Menovky";
        QTest::newRow("affiliation 3") << "9"
                                       << "3"
                                       << "Nesprávne uvedená príslušnosť technika -0,1,2 !"
                                       << "Menovky";
        QTest::newRow("affiliation 2") << "9"
                                       << "2" << QString() << QString();
    }
    void cellChecks()
    {
        QFETCH(QString, technik);
        QFETCH(QString, pris);
        QFETCH(QString, message);
        QFETCH(QString, caption);
        press(Button::Insert);
        // The user types cell after cell until a cell is refused.
        const QStringList cells{"303", "004", technik, "Nový", pris};
        // Typing stops at the first refused cell, so cells after it are never typed.
        for (const QString &cell : cells) {
            typeCell(cell);
            if (!dialogs.entries.isEmpty())
                break;
        }
        QCoreApplication::processEvents();
        if (message.isEmpty()) {
            press(Button::Post);
            QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join('/')));
            // The technician typed as 9 is stored as 000009.
            QVERIFY(stored().contains(QStringLiteral("303,004,000009,Nový,") + pris));
            return;
        }
        QCOMPARE(dialogs.texts(), QStringList{message});
        QCOMPARE(dialogs.last().caption, caption);
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        // The grid is back on the refused cell.
        const char *refused = technik.isEmpty() ? "technik" : "pris";
        QCOMPARE(grid()->currentIndex().column(), column(refused));
        // Post refuses the row too: nothing is stored and the row keeps what was typed.
        press(Button::Post);
        // Post repeats the same message, which makes two entries in all.
        QCOMPARE(dialogs.texts(), (QStringList{message, message}));
        QVERIFY(!stored().contains(QStringLiteral("303")));
        QVERIFY(z->zoznam->jeZmeneny());
        QVERIFY(shown("kokr").contains(QStringLiteral("303")));
    }

    void leavingAChangedRowStoresIt()
    {
        grid()->setCurrentIndex(grid()->model()->index(0, column("meno")));
        typeCell(QStringLiteral("Zeman Jozef"));
        // The edit is not stored while the grid stays on its row, but the row counts as changed.
        QCOMPARE(stored().count(QStringLiteral("Zeman Jozef")), 0);
        QVERIFY(z->zoznam->jeZmeneny());
        grid()->setCurrentIndex(grid()->model()->index(2, column("meno")));
        // Moving to another row stores the edit. QTRY_VERIFY2 waits in case the store comes only
        // after further events.
        QTRY_VERIFY2(stored().count(QStringLiteral("Zeman Jozef")) == 1,
                     qPrintable(dialogs.texts().join('/') + stored()));
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join('/')));
        QVERIFY(!z->zoznam->jeZmeneny());
    }

    void openingAgainKeepsATypedRow()
    {
        // The user types a row, goes to another list and comes back.
        press(Button::Insert);
        typeRow({"404", "001", "5", "Nový Nikola", "0"});
        // Opening the list again stores a typed row first.
        z->otvor();
        QVERIFY(dialogs.entries.isEmpty());
        QVERIFY(stored().contains(QStringLiteral("404,001,000005,Nový Nikola,0")));
        // A typed row the server refuses stays in the grid, unstored.
        press(Button::Insert);
        typeRow({"101", "001", "7", "Dvojník", "0"});
        // This row's key matches an existing technician, so the store is refused with one message
        // and the row stays in the grid, still changed.
        z->otvor();
        QCOMPARE(dialogs.entries.size(), 1);
        QVERIFY(shown("meno").contains(QStringLiteral("Dvojník")));
        QVERIFY(z->zoznam->jeZmeneny());
    }

    void refusedStoreKeepsTheRow()
    {
        // The key of a technician already in the list.
        press(Button::Insert);
        // The technician typed as 7 is padded to 000007 and collides with Zeman Ján's key
        // 101/001/000007.
        typeRow({"101", "001", "7", "Dvojník", "0"});
        press(Button::Post);
        QCOMPARE(dialogs.entries.size(), 1);
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        // The reason in Slovak, the server's text on its own line below it.
        QVERIFY(dialogs.last().text.contains(QStringLiteral("\nZáznam s rovnakým kľúčom už existuje.\n")));
        QVERIFY(dialogs.last().text.contains(QStringLiteral("Duplicate"), Qt::CaseInsensitive));
        QVERIFY(z->zoznam->jeZmeneny());
        QVERIFY(shown("meno").contains(QStringLiteral("Dvojník")));
        // The stored table still has only the one 000007.
        QCOMPARE(stored().count(QStringLiteral("000007")), 1);
        // Cancel drops the typed row.
        press(Button::Cancel);
        QVERIFY(!shown("meno").contains(QStringLiteral("Dvojník")));
        QVERIFY(!z->zoznam->jeZmeneny());
    }

    void deletesAfterTheQuestion()
    {
        grid()->setCurrentIndex(grid()->model()->index(0, column("meno")));
        const QString name = grid()->currentIndex().data().toString();
        // The first Delete is answered no and keeps the row. The second is answered yes and
        // removes it, leaving two rows.
        dialogs.answers << false;
        press(Button::Delete);
        QVERIFY(stored().contains(name));
        dialogs.answers << true;
        press(Button::Delete);
        QVERIFY(!stored().contains(name));
        QCOMPARE(grid()->model()->rowCount(), 2);
    }

    void sortsTheOpenList_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("names");
        // Worked orders: by kokr, then number (101/000003, 101/000007, 205/000001); by name, with
        // Č between A and Z; by affiliation 0, 1, 2; and by technician number 000001, 000003,
        // 000007.
        QTest::newRow("identifikácie") << 0 << "Adamec Peter|Zeman Ján|Čierny Ivan";
        QTest::newRow("mena") << 1 << "Adamec Peter|Čierny Ivan|Zeman Ján";
        QTest::newRow("príslušnosti") << 2 << "Adamec Peter|Zeman Ján|Čierny Ivan";
        QTest::newRow("čísla technika") << 3 << "Čierny Ivan|Adamec Peter|Zeman Ján";
    }
    void sortsTheOpenList()
    {
        QFETCH(int, item);
        QFETCH(QString, names);
        // The print group is set first so the test can show that choosing a sort clears it to -1.
        z->RadioGroupRTechnik->setItemIndex(0);
        z->RadioGroupTechnik->button(item)->click();
        QCOMPARE(shown("meno"), names);
        QCOMPARE(z->RadioGroupRTechnik->itemIndex(), -1);
    }

    void printsBothLists_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("title");
        QTest::newRow("podľa identifikácie") << 0 << "Inseminační technici -podľa podnikov";
        QTest::newRow("podľa príslušnosti") << 1 << "Inseminační technici -podľa príslušnosti";
    }
    void printsBothLists()
    {
        QFETCH(int, item);
        QFETCH(QString, title);
        // The capture writes technici.pdf and records which reports ran and what texts they
        // printed.
        test::PrintCapture print(QStringLiteral("technici.pdf"));
        QVERIFY(print.isValid());
        // The sort group is set first so the test can show that printing clears it to -1.
        z->RadioGroupTechnik->setItemIndex(1);
        z->RadioGroupRTechnik->button(item)->click();
        QCOMPARE(print.reportsRun(), QStringList{QStringLiteral("ReportTechID")});
        // The title went to this run's report and is not left in the project for the next one.
        QVERIFY2(print.texts().contains(title), qPrintable(print.texts().join(QLatin1Char('|'))));
        QVERIFY(reports::project().param(QStringLiteral("NazRep")).isEmpty());
        QCOMPARE(z->RadioGroupTechnik->itemIndex(), -1);
        QVERIFY(dialogs.entries.isEmpty());
        QVERIFY(print.pdfWritten());
    }
};

QTEST_MAIN(TestZalozkaTechnici)
#include "tst_zalozkatechnici.moc"
