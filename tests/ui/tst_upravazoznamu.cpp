// The list binding with edit boxes on a one-table list of its own: adding,
// correcting and deleting through the action group and the navigator, Post
// offered only after the last required field, a refused store kept in its edit
// state with the Slovak reason, the values a correction stores, sorting and
// opening again; columns as wide as their values, also beyond the rows measured.
#include "common/kodlinie.h"
#include "db/dberror.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "support/formular.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/dbnavigator.h"
#include "ui/editevents.h"
#include "ui/formatcisel.h"
#include "ui/grid.h"
#include "ui/radiogroup.h"
#include "ui/upravazoznamu.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace bovitrak;
using Button = ui::DBNavigator::Button;
using Buttons = QList<Button>;

namespace {

// Drives a list binding through real widgets against a fresh database, one test per behaviour,
// each starting from the same three rows. The local Zoznam widget builds four edit boxes, a
// navigator, an action radio group and a grid, then hands them to UpravaZoznamu with a query, a
// key, a price format and callbacks that store and delete with SQL of their own. The test class
// rebuilds that widget and reopens the list before every test and answers message boxes through
// scripted dialogs, so each test reads only its own messages. Stored rows are checked as
// pipe-joined text, with NULL written out.
const QString DbName = QStringLiteral("tst_upravazoznamu");
const QString Caption = QStringLiteral("Zoznam");
const QString WrongPrice = QStringLiteral("Nesprávne uvedená cena !");

// A small list as a tab sheet builds one: a key, a short name, a price shown
// "###.##" (the last required field) and a note that may be NULL.
class Zoznam : public QWidget {
public:
    // Gives the binding its widgets, query, key and price format before any box is added. Store
    // and delete then go through this widget's own SQL, and the price check runs when focus leaves
    // the price box.
    explicit Zoznam(db::TDMBovidat &dm) : m_dm(dm)
    {
        auto *layout = new QVBoxLayout(this);
        grid = new QTableView(this);
        grid->setObjectName(QStringLiteral("Grid"));
        navigator = new ui::DBNavigator(this);
        navigator->setObjectName(QStringLiteral("Navigator"));
        akcie = new ui::RadioGroup(QStringLiteral("Aktualizácia:"),
                                   {QStringLiteral("pridaj"), QStringLiteral("oprav"), QStringLiteral("vymaž")}, this);
        akcie->setObjectName(QStringLiteral("Akcie"));
        // All four boxes go into the layout in this order, above the navigator, the action group
        // and the grid.
        for (QLineEdit **box : {&kod, &nazov, &cena, &poznamka}) {
            *box = new QLineEdit(this);
            layout->addWidget(*box);
        }
        kod->setObjectName(QStringLiteral("EditKod"));
        nazov->setObjectName(QStringLiteral("EditNazov"));
        cena->setObjectName(QStringLiteral("EditCena"));
        poznamka->setObjectName(QStringLiteral("EditPoznamka"));
        layout->addWidget(navigator);
        layout->addWidget(akcie);
        layout->addWidget(grid);

        // The binding keeps pointers to the grid, navigator and radio group, so this widget must
        // outlive it. The binding is a member declared after them and is destroyed first.
        zoznam = std::make_unique<ui::UpravaZoznamu>(dm, grid, navigator, akcie);
        zoznam->nastavDotaz(QStringLiteral("SELECT kod, nazov, cena, poznamka FROM tpolozka ORDER BY kod"));
        zoznam->nastavKluc({QStringLiteral("kod")});
        zoznam->nastavFormat(QStringLiteral("cena"), QStringLiteral("###.##"));
        zoznam->titulokChyby = Caption;
        zoznam->pridajPole(kod, QStringLiteral("kod"), true);
        zoznam->pridajPole(nazov, QStringLiteral("nazov"));
        zoznam->pridajPole(cena, QStringLiteral("cena"));
        zoznam->pridajPole(poznamka, QStringLiteral("poznamka"));
        // As the tab sheets do: the price read from its box, the note through the binding.
        zoznam->ulozenie = [this] { uloz(); };
        // Deletes the row whose key the binding reports for the current record, not the text in
        // the key box.
        zoznam->zmazanie = [this] {
            test::exec(m_dm, QStringLiteral("DELETE FROM tpolozka WHERE kod = ") +
                                 sql::text(zoznam->hodnota(QStringLiteral("kod"))));
        };
        // This check is what makes Post appear in an add. Until the price box is left with an
        // accepted value, only Cancel is offered, as the add test checks.
        ui::onExit(cena, [this] {
            // While browsing, the boxes only show the current record, so leaving one must not
            // validate anything.
            if (zoznam->stav().prehliada())
                return;
            if (common::hodnotaDo100000(cena->text())) {
                zoznam->poslednePovinnePoleSpravne();
            } else {
                // On a rejected price the binding is told first, then the error is shown and focus
                // goes back to the box. The test expects exactly one error and focus left on the
                // price box.
                zoznam->povinnePoleNespravne();
                ui::dialogs().error(WrongPrice, Caption);
                cena->setFocus(Qt::OtherFocusReason);
            }
        });
    }

    // Stores the current boxes with an INSERT when adding and an UPDATE keyed on the key box
    // otherwise. The binding calls it on Post.
    void uloz()
    {
        QString text = cena->text().trimmed();
        // The box may show a decimal comma, which SQL needs as a point. A typed "12,345" becomes
        // 12.345.
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        // An emptied price box stores NULL rather than an empty string, which a DECIMAL column
        // would not take.
        const QString hodnotaCeny = text.isEmpty() ? sql::null() : sql::text(text);
        // The note is read through the binding, not the box. An untouched NULL note then stays
        // NULL, and an untouched empty note stays empty, where the box alone would show both as
        // "".
        const QString hodnotaPoznamky = sql::textOrNull(zoznam->textPola(poznamka));
        if (zoznam->stav().akcia() == ui::Akcia::Pridaj) {
            test::exec(m_dm, QStringLiteral("INSERT INTO tpolozka (kod, nazov, cena, poznamka) VALUES (%1, %2, %3, %4)")
                                 .arg(sql::text(kod->text()), sql::text(nazov->text()), hodnotaCeny, hodnotaPoznamky));
        } else {
            test::exec(m_dm, QStringLiteral("UPDATE tpolozka SET nazov = %1, cena = %2, poznamka = %3 WHERE kod = %4")
                                 .arg(sql::text(nazov->text()), hodnotaCeny, hodnotaPoznamky, sql::text(kod->text())));
        }
    }

    QTableView *grid = nullptr;
    ui::DBNavigator *navigator = nullptr;
    ui::RadioGroup *akcie = nullptr;
    QLineEdit *kod = nullptr;
    QLineEdit *nazov = nullptr;
    QLineEdit *cena = nullptr;
    QLineEdit *poznamka = nullptr;
    std::unique_ptr<ui::UpravaZoznamu> zoznam;

private:
    db::TDMBovidat &m_dm;
};

} // namespace

// The widget under test is rebuilt in init and dropped in cleanup, while the database and the
// dialog script live for the whole run.
class TestUpravaZoznamu : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<Zoznam> z;

    void exec(const QString &statement) { test::exec(dm, statement); }
    // Reads a stored row as "name|price|note", with IFNULL turning a NULL into the word NULL. Row
    // 001 from init reads "alfa|13.456|NULL".
    QString stored(const QString &kod)
    {
        return test::rowsText(
            dm,
            QStringLiteral("SELECT nazov, IFNULL(cena, 'NULL'), IFNULL(poznamka, 'NULL') FROM tpolozka "
                           "WHERE kod = ") +
                sql::text(kod),
            QLatin1Char('|'), QLatin1Char('\n'));
    }
    QStringList boxes() const { return {z->kod->text(), z->nazov->text(), z->cena->text(), z->poznamka->text()}; }
    void choose(int item)
    {
        // Clicking the radio button picks the action. processEvents lets the binding's reaction to
        // the click run before the test checks the boxes or the focus.
        z->akcie->button(item)->click();
        QCoreApplication::processEvents();
    }
    void press(Button b) { test::press(z->navigator, b); }
    QStringList shownKeys() const { return test::columnValues(z->grid, 0); }
    QString currentKey() const { return z->zoznam->hodnota(QStringLiteral("kod")); }
    // Types key by key, as the user does, and leaves the box with Enter.
    static void typeKeys(QLineEdit *box, const QString &text)
    {
        // selectAll makes the typed keys replace what the box shows instead of adding to it.
        // Return then leaves the box, so the exit check on the price runs.
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    void goTo(const QString &kod)
    {
        // Fails the test if no row has this key. The match is case sensitive.
        QVERIFY(z->zoznam->nastavNaRiadok({QStringLiteral("kod")}, {kod}, Qt::CaseSensitive));
    }

private slots:
    void initTestCase()
    {
        test::openFreshDatabase(dm, DbName);
        // The column sizes drive later cases. nazov holds 8 characters, so "dlhé meno" (9) is
        // refused. DECIMAL(8,3) leaves 5 digits before the point, so 123456 is out of range and
        // 13.4567 keeps three decimals.
        exec(QStringLiteral("CREATE TABLE tpolozka (kod CHAR(3) NOT NULL PRIMARY KEY, nazov VARCHAR(8) NOT NULL, "
                            "cena DECIMAL(8,3), poznamka VARCHAR(20) NULL)"));
    }
    void cleanupTestCase()
    {
        // The widget goes before the database is dropped, so no open query outlives it.
        z.reset();
        test::dropDatabase(dm, DbName);
    }
    void init()
    {
        exec(QStringLiteral("DELETE FROM tpolozka"));
        // Three rows cover the cases the boxes must keep apart: a NULL note, a price of 0 with a
        // note, and an empty note.
        exec(QStringLiteral("INSERT INTO tpolozka VALUES ('001', 'alfa', 13.456, NULL), ('002', 'beta', 0, 'pozn'), "
                            "('003', 'gama', 7.5, '')"));
        z = std::make_unique<Zoznam>(dm);
        // The window must be shown and active, or the focus checks in the tests could not pass.
        QVERIFY(test::showActive(*z));
        z->zoznam->otvor();
        // Clears what opening the list may have logged, so each test counts only its own dialogs.
        dialogs.clear();
    }
    void cleanup() { z.reset(); }

    void opensBrowsingOnTheFirstRecord()
    {
        QCOMPARE(shownKeys(), (QStringList{"001", "002", "003"}));
        // The "###.##" format shows 13.456 as "13,46", with two decimals and a comma, while the
        // database keeps 13.456.
        QCOMPARE(boxes(), (QStringList{"001", "alfa", "13,46", ""}));
        auto *format = qobject_cast<ui::FormatCisel *>(z->grid->itemDelegate());
        QVERIFY(format);
        // Row 1 is key 002, price 0. The format shows zero as an empty cell, and the price box
        // shows it empty too.
        QCOMPARE(format->text(z->grid->model()->index(1, 2)), QString()); // 0 shows as nothing
        QCOMPARE(z->navigator->visibleButtons(), ui::DBNavigator::movingButtons());
        for (QLineEdit *box : {z->kod, z->nazov, z->cena, z->poznamka})
            QVERIFY(!box->isEnabled());
        press(Button::Next);
        QCOMPARE(boxes(), (QStringList{"002", "beta", "", "pozn"}));
    }

    void addOffersPostOnlyAfterTheLastRequiredField()
    {
        // Item 0 is "pridaj". Adding clears the boxes, focuses the key box and disables the grid
        // until Post or Cancel.
        choose(0);
        QCOMPARE(boxes(), (QStringList{"", "", "", ""}));
        QCOMPARE(QApplication::focusWidget(), z->kod);
        QCOMPARE(z->navigator->visibleButtons(), Buttons{Button::Cancel});
        QVERIFY(!z->grid->isEnabled());
        test::typeAndLeave(z->kod, QStringLiteral("010"));
        QCOMPARE(QApplication::focusWidget(), z->nazov);
        test::typeAndLeave(z->nazov, QStringLiteral("delta"));
        QCOMPARE(z->navigator->visibleButtons(), Buttons{Button::Cancel});
        // "abc" fails hodnotaDo100000, so the exit handler shows WrongPrice and keeps focus in the
        // price box with Post still hidden.
        test::typeAndLeave(z->cena, QStringLiteral("abc"));
        QCOMPARE(dialogs.texts(), QStringList{WrongPrice});
        QCOMPARE(QApplication::focusWidget(), z->cena);
        QCOMPARE(z->navigator->visibleButtons(), Buttons{Button::Cancel});
        // An accepted price is the last required field, so Post appears now and focus moves on to
        // the note.
        test::typeAndLeave(z->cena, QStringLiteral("12,345"));
        QCOMPARE(z->navigator->visibleButtons(), (Buttons{Button::Post, Button::Cancel}));
        QCOMPARE(QApplication::focusWidget(), z->poznamka);
        test::typeAndLeave(z->poznamka, QStringLiteral("nová"));
        QCOMPARE(QApplication::focusWidget(), z->navigator->button(Button::Post)); // from the last box to Post
        press(Button::Post);
        QCOMPARE(dialogs.entries.size(), 1);
        // The typed "12,345" is stored with a point and all three decimals.
        QCOMPARE(stored(QStringLiteral("010")), QStringLiteral("delta|12.345|nová"));
        QVERIFY(z->zoznam->stav().prehliada());
        QCOMPARE(z->akcie->itemIndex(), -1);
        QCOMPARE(z->navigator->visibleButtons(), ui::DBNavigator::movingButtons());
        QCOMPARE(currentKey(), QStringLiteral("010"));
        // After storing, the boxes show the new record through the display format again, so 12.345
        // shows as "12,35".
        QCOMPARE(boxes(), (QStringList{"010", "delta", "12,35", "nová"}));
    }

    // A correction stores values, never what the boxes display: an untouched
    // price keeps its third decimal, an untouched NULL stays NULL and an
    // untouched empty text stays empty; what was typed is stored as typed.
    void correctionStoresValues_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("typedName");
        QTest::addColumn<QString>("typedPrice"); // null: the box is not touched
        QTest::addColumn<QString>("typedNote");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no change") << "001" << QString() << QString() << QString() << "alfa|13.456|NULL";
        QTest::newRow("name changed only") << "001"
                                           << "alef" << QString() << QString() << "alef|13.456|NULL";
        // "13,46" typed over the shown value is a new value and stores as 13.460, losing the third
        // decimal the record had.
        QTest::newRow("price typed as shown") << "001" << QString() << "13,46" << QString() << "alfa|13.460|NULL";
        // Four decimals typed are rounded by the DECIMAL(8,3) column: 13,4567 stores as 13.457.
        QTest::newRow("price typed") << "001" << QString() << "13,4567" << QString() << "alfa|13.457|NULL";
        QTest::newRow("note typed") << "001" << QString() << QString() << "x"
                                    << "alfa|13.456|x";
        // Row 002 shows its price 0 as an empty box, yet an untouched correction stores 0, not
        // NULL.
        QTest::newRow("zero shown empty stays 0") << "002" << QString() << QString() << QString() << "beta|0.000|pozn";
        QTest::newRow("empty text stays empty") << "003" << QString() << QString() << QString() << "gama|7.500|";
    }
    void correctionStoresValues()
    {
        QFETCH(QString, kod);
        QFETCH(QString, typedName);
        QFETCH(QString, typedPrice);
        QFETCH(QString, typedNote);
        QFETCH(QString, expected);
        goTo(kod);
        // Item 1 is "oprav". A correction offers Post at once, since the record already has its
        // required fields, and keeps the key box disabled.
        choose(1);
        QCOMPARE(z->navigator->visibleButtons(), (Buttons{Button::Post, Button::Cancel}));
        QVERIFY(!z->kod->isEnabled());
        QVERIFY(z->nazov->isEnabled());
        // A null column value means that box is not typed into at all, so its untouched value must
        // be stored.
        if (!typedName.isNull())
            typeKeys(z->nazov, typedName);
        if (!typedPrice.isNull())
            typeKeys(z->cena, typedPrice);
        if (!typedNote.isNull())
            typeKeys(z->poznamka, typedNote);
        press(Button::Post);
        // Any dialog here means the store was refused. The message lists their texts.
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('|'))));
        QCOMPARE(stored(kod), expected);
        QVERIFY(z->zoznam->stav().prehliada());
        QCOMPARE(currentKey(), kod);
    }

    void boxValueIsTheRecordsUntilTyped()
    {
        choose(1);
        // Before anything is typed, the box's value is the record's own 13.456, not the shown
        // "13,46".
        QCOMPARE(z->zoznam->hodnotaPola(z->cena), QVariant(13.456));
        QVERIFY(z->zoznam->hodnotaPola(z->poznamka).isNull());
        QVERIFY(z->zoznam->textPola(z->poznamka).isNull());
        // The box text in a correction shows all three decimals, "13,456", not the two of the grid
        // format.
        QCOMPARE(z->zoznam->textPola(z->cena), QStringLiteral("13,456"));
        z->cena->setText(QStringLiteral("14"));
        QVERIFY(z->zoznam->poleZmenene(z->cena));
        QCOMPARE(z->zoznam->hodnotaPola(z->cena), QVariant(QStringLiteral("14")));
        z->poznamka->setText(QStringLiteral("a"));
        // Text set and then cleared counts as unchanged, so the note still reads as NULL.
        z->poznamka->clear(); // emptied again: as it was
        QVERIFY(z->zoznam->textPola(z->poznamka).isNull());
    }

    // The server refuses the store: the reason in Slovak with the server's text
    // below it; the record keeps its edit state and everything typed.
    void refusedStoreKeepsTheEditState_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("reason");
        // Adding key 002, which row 002 already has, makes the primary key refuse the INSERT.
        QTest::newRow("duplicate key") << 0 << QStringList{"002", "nový", "1", ""}
                                       << "Záznam s rovnakým kľúčom už existuje.";
        QTest::newRow("name too long") << 1 << QStringList{"", "dlhé meno", "", ""}
                                       << "Text v stĺpci „nazov“ je príliš dlhý.";
        // 123456 needs six digits before the point, one more than DECIMAL(8,3) allows.
        QTest::newRow("price out of range")
            << 1 << QStringList{"", "", "123456", ""} << "Hodnota v stĺpci „cena“ je mimo povoleného rozsahu.";
    }
    void refusedStoreKeepsTheEditState()
    {
        QFETCH(int, action);
        QFETCH(QStringList, typed);
        QFETCH(QString, reason);
        choose(action);
        const QList<QLineEdit *> polia{z->kod, z->nazov, z->cena, z->poznamka};
        for (int i = 0; i < polia.size(); ++i) {
            // In an add every box is set, so the key is filled. In a correction only the listed
            // values replace the record's.
            if (!typed.at(i).isEmpty() || action == 0)
                polia.at(i)->setText(typed.at(i));
        }
        // setText does not leave the price box, so the exit check never runs. Telling the binding
        // directly is what offers Post for the add.
        if (action == 0)
            z->zoznam->poslednePovinnePoleSpravne();
        const QStringList typedBoxes = boxes();
        press(Button::Post);
        QCOMPARE(dialogs.entries.size(), 1);
        // The message is checked line by line: a fixed first line, the reason for this case, then
        // the server's text.
        const QStringList lines = dialogs.last().text.split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("Záznam sa nepodarilo uložiť."));
        QCOMPARE(lines.value(1), reason);
        QVERIFY(lines.size() >= 3 && !lines.at(2).isEmpty()); // the server's own text follows
        QCOMPARE(dialogs.last().caption, Caption);
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        QCOMPARE(int(z->zoznam->stav().akcia()), action);
        QCOMPARE(z->akcie->itemIndex(), action);
        QCOMPARE(boxes(), typedBoxes);
        QVERIFY(z->navigator->visibleButtons().contains(Button::Post));
        // Neither the correction nor the add changed anything: row 001 is as init left it, and
        // there are still three rows.
        QCOMPARE(stored(QStringLiteral("001")), QStringLiteral("alfa|13.456|NULL"));
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM tpolozka")).toInt(), 3);
    }

    void cancelDropsWhatWasTyped()
    {
        goTo(QStringLiteral("002"));
        choose(1);
        z->nazov->setText(QStringLiteral("iné"));
        press(Button::Cancel);
        QVERIFY(z->zoznam->stav().prehliada());
        QCOMPARE(z->akcie->itemIndex(), -1);
        QCOMPARE(boxes(), (QStringList{"002", "beta", "", "pozn"}));
        QCOMPARE(QApplication::focusWidget(), z->navigator->button(Button::First));
        QCOMPARE(stored(QStringLiteral("002")), QStringLiteral("beta|0.000|pozn"));
        // A new record given up leaves nothing behind.
        choose(0);
        // A new key typed and then cancelled must not appear in the list, and the current record
        // goes back to 002.
        z->kod->setText(QStringLiteral("020"));
        press(Button::Cancel);
        QCOMPARE(shownKeys(), (QStringList{"001", "002", "003"}));
        QCOMPARE(currentKey(), QStringLiteral("002"));
    }

    void deleteOnlyWhenConfirmed()
    {
        goTo(QStringLiteral("002"));
        choose(2);
        QCOMPARE(z->navigator->visibleButtons(), Buttons{Button::Delete});
        // The first answer is No. The row stays and the delete action stays chosen, so Delete can
        // be pressed again.
        dialogs.answers.enqueue(false);
        press(Button::Delete);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Vymazať záznam ?")});
        QCOMPARE(dialogs.last().preset, ui::Dialogs::Default::No);
        QCOMPARE(shownKeys(), (QStringList{"001", "002", "003"}));
        QCOMPARE(z->zoznam->stav().akcia(), ui::Akcia::Vymaz);
        // Yes this time: the row goes, and the record after it, 003, becomes current.
        dialogs.answers.enqueue(true);
        press(Button::Delete);
        QCOMPARE(shownKeys(), (QStringList{"001", "003"}));
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM tpolozka WHERE kod = '002'")).toInt(), 0);
        QVERIFY(z->zoznam->stav().prehliada());
        QCOMPARE(currentKey(), QStringLiteral("003")); // the row that took its place
        QCOMPARE(boxes().at(0), QStringLiteral("003"));
    }

    // A delete the server refuses goes to the list's own answer when it has
    // one; the record stays, and so does the delete.
    void aRefusedDeleteGoesToTheListsAnswer()
    {
        QStringList odpovede;
        // The capture is by reference to a local list. That is fine because the handler is called
        // only inside this test.
        z->zoznam->chybaZmazania = [&](const db::DbError &e) { odpovede << e.message(); };
        // The delete callback throws as a refusing server would, so no row is deleted.
        z->zoznam->zmazanie = [] { throw db::DbError(QStringLiteral("odmietnuté")); };
        goTo(QStringLiteral("002"));
        choose(2);
        dialogs.answers.enqueue(true);
        press(Button::Delete);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Vymazať záznam ?")});
        QCOMPARE(odpovede, QStringList{QStringLiteral("odmietnuté")});
        QCOMPARE(shownKeys(), (QStringList{"001", "002", "003"}));
        QCOMPARE(z->zoznam->stav().akcia(), ui::Akcia::Vymaz);
    }

    void sortsOnTheClientAndKeepsTheRecord()
    {
        goTo(QStringLiteral("002"));
        // Inserted behind the binding's back. Sorting alone must not show it, because sorting does
        // not read the table again.
        exec(QStringLiteral("INSERT INTO tpolozka VALUES ('004', 'Áno', 1, NULL)"));
        z->zoznam->nastavPoradie(QStringLiteral("nazov DESC"));
        // The rows are sorted by name, descending: gama, beta, alfa.
        QCOMPARE(shownKeys(), (QStringList{"003", "002", "001"})); // not read again
        QCOMPARE(currentKey(), QStringLiteral("002"));
        z->zoznam->nastavPoradie(QStringLiteral("cena ASC, kod DESC"));
        // By price, the rows run 002 (0), 003 (7.5), 001 (13.456). kod DESC only decides equal
        // prices.
        QCOMPARE(shownKeys(), (QStringList{"002", "003", "001"}));
        // Read again, the new record takes its place in the order chosen.
        z->zoznam->obnov();
        // After reading again, 004 with price 1 falls between 002 (0) and 003 (7.5).
        QCOMPARE(shownKeys(), (QStringList{"002", "004", "003", "001"}));
        QCOMPARE(currentKey(), QStringLiteral("002"));
        // In Slovak order, "Áno" sorts with a: alfa, Áno, beta, gama.
        z->zoznam->nastavPoradie(QStringLiteral("nazov ASC")); // Slovak order: Á after a
        QCOMPARE(shownKeys(), (QStringList{"001", "004", "002", "003"}));
    }

    // The grid measures only the rows in view and a few more (a national list
    // holds a hundred thousand); a column is still as wide as the longest
    // value its definition allows, so a long value far down is not cut.
    void columnsFitValuesBeyondTheRowsMeasured_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::newRow("name, 8 characters") << "nazov"
                                            << "88888888";
        QTest::newRow("note, 20 characters") << "poznamka"
                                             << "00000000001111111111";
        QTest::newRow("note, shorter") << "poznamka"
                                       << "444444444444";
    }
    void columnsFitValuesBeyondTheRowsMeasured()
    {
        QFETCH(QString, column);
        QFETCH(QString, value);
        QStringList rows;
        // Keys from 004 up to count fill the table well past the rows the grid measures. The
        // longest value sits on the very last row.
        const int count = 2 * ui::MeasuredRows + 20;
        // Each key is zero-padded to three digits, as CHAR(3) needs: 4 becomes "004".
        for (int i = 4; i <= count; ++i)
            rows << QStringLiteral("('%1', 'a', 1, 'b')").arg(i, 3, 10, QLatin1Char('0'));
        exec(QStringLiteral("INSERT INTO tpolozka VALUES ") + rows.join(QLatin1Char(',')));
        // The last key is formatted the same way, so the UPDATE hits the last inserted row.
        const QString last = QStringLiteral("%1").arg(count, 3, 10, QLatin1Char('0'));
        exec(QStringLiteral("UPDATE tpolozka SET %1 = %2 WHERE kod = %3")
                 .arg(column, sql::text(value), sql::text(last)));
        // The list is reopened here after the rows were added.
        z->zoznam->nastavTabulku(QStringLiteral("tpolozka"));
        z->zoznam->otvor();

        QAbstractItemModel *model = z->grid->model();
        QCOMPARE(model->rowCount(), count);
        // The column is found by name in the binding's record, so the check does not depend on
        // column order.
        const int c = z->zoznam->data()->record().indexOf(column);
        const QModelIndex far = model->index(count - 1, c);
        QCOMPARE(far.data().toString(), value);
        // The option copies the grid's font, so the size hint measures text as the grid draws it.
        QStyleOptionViewItem option;
        option.initFrom(z->grid);
        option.font = z->grid->font();
        option.fontMetrics = z->grid->fontMetrics();
        // The width needed is asked from the delegate for that far cell, the same delegate that
        // formats the grid.
        const int needed = z->grid->itemDelegateForIndex(far)->sizeHint(option, far).width();
        QVERIFY2(z->grid->columnWidth(c) >= needed,
                 qPrintable(QStringLiteral("%1 px for %2 px").arg(z->grid->columnWidth(c)).arg(needed)));
    }

    void opensAgainFromTheStart()
    {
        goTo(QStringLiteral("003"));
        // Closing empties the model and clears all four boxes.
        z->zoznam->zatvor();
        QVERIFY(!z->zoznam->jeOtvoreny());
        QCOMPARE(z->grid->model()->rowCount(), 0);
        QCOMPARE(boxes(), (QStringList{"", "", "", ""}));
        exec(QStringLiteral("DELETE FROM tpolozka"));
        z->zoznam->otvor();
        QCOMPARE(z->grid->model()->rowCount(), 0);
        // With no rows, choosing a correction is refused. The list stays browsing and no action
        // stays chosen.
        choose(1); // nothing to correct in an empty list
        QVERIFY(z->zoznam->stav().prehliada());
        QCOMPARE(z->akcie->itemIndex(), -1);
        exec(QStringLiteral("INSERT INTO tpolozka VALUES ('009', 'omega', 2, NULL)"));
        z->zoznam->otvor();
        QCOMPARE(shownKeys(), QStringList{"009"});
        // Reopening after the insert shows the new row. A price of 2 shows as "2" through the
        // "###.##" format.
        QCOMPARE(boxes(), (QStringList{"009", "omega", "2", ""}));
    }
};

QTEST_MAIN(TestUpravaZoznamu)
#include "tst_upravazoznamu.moc"
