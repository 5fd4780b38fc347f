// The batch-entry binding on a small batch table of its own: the "Dávka:" group
// on an empty batch, the navigator per action, the Enter chain with its steps
// while adding and its skips while correcting, checks with caption, value after
// and focus, a follow-up that keeps the focus, the check of a group of boxes,
// store and continue, a refused store kept whole, the confirmed delete, the
// refused-records filter and the search by the beginning of the cow number.
#include "common/odmietnutie.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "support/formular.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/davkazaznamov.h"
#include "ui/dbnavigator.h"
#include "ui/grid.h"
#include "ui/radiogroup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace bovitrak;
using Button = ui::DBNavigator::Button;
using Buttons = QList<Button>;

namespace {

// The test database; openFreshDatabase drops a leftover of this name, initTestCase creates it, and
// cleanupTestCase drops it after the sheet is gone.
const QString DbName = QStringLiteral("tst_davkazaznamov");
// The caption the tests expect on refusals that set none of their own: the empty batch, the herd
// check and the refused store. It differs from TitulokB only in its spaces, so comparing captions
// tells which one a dialog got.
const QString TitulokA = QStringLiteral("Vytvorenie/ oprava dávky");
const QString TitulokB = QStringLiteral("Vytvorenie/oprava dávky ");
// Messages thrown as common::Odmietnutie by the checks below and compared with the texts the
// scripted dialogs record. PrazdnaDavka comes from the binding itself when oprav or zruš is chosen
// on an empty batch.
const QString ZlyChov = QStringLiteral("Nesprávne uvedený chov !");
const QString ZleCislo = QStringLiteral("Nesprávne uvedené číslo plemennice !");
const QString ZlaSkupina = QStringLiteral("Chov nie je v menovke !");
const QString PrazdnaDavka = QStringLiteral("Nie je vytvorená dávka !");

// A batch sheet as the events work area builds one: herd, country code, number
// part and a note. The herd and the country code form a group checked when it is
// left; the country code is typed only while adding.
class Davka : public QWidget {
public:
    // Builds the widgets first, then binds them. The boxes are bound to their columns before the
    // chain, the checks and the callbacks refer to them.
    explicit Davka(db::TDMBovidat &dm) : m_dm(dm)
    {
        auto *layout = new QVBoxLayout(this);
        grid = ui::makeGrid(this, QStringLiteral("Grid"));
        navigator = new ui::DBNavigator(this);
        akcie = new ui::RadioGroup(QStringLiteral("Dávka:"),
                                   {QStringLiteral("pridaj"), QStringLiteral("oprav"), QStringLiteral("zruš")}, this);
        // Assigns each member through a pointer to it. hladane is the search box and is never
        // bound to a column.
        for (QLineEdit **box : {&chov, &znak, &cislo, &pozn, &hladane}) {
            *box = new QLineEdit(this);
            layout->addWidget(*box);
        }
        hladaj = new QPushButton(QStringLiteral("Vyhľadaj"), this);
        layout->addWidget(hladaj);
        layout->addWidget(navigator);
        layout->addWidget(akcie);
        layout->addWidget(grid);

        // The member is destroyed before the QWidget base deletes the child widgets the binding
        // holds, because a derived class's members go before its base.
        davka = std::make_unique<ui::DavkaZaznamov>(dm, grid, navigator, akcie);
        // tdavka_ID is the key column: hodnota reads it for the UPDATE and DELETE below, and
        // correctionStaysOnItsRecord finds the record again by it.
        davka->nastavDavku(QStringLiteral("tdavka"), QStringLiteral("tdavka_ID"));
        davka->pridajPole(chov, QStringLiteral("chom"));
        davka->pridajPole(znak, QStringLiteral("znak"));
        davka->pridajPole(cislo, QStringLiteral("cislo"));
        davka->pridajPole(pozn, QStringLiteral("pozn"));
        // navigatorFollowsTheAction expects the country code box to be disabled under oprav, and
        // the adding tests type into it.
        davka->nastavPovolenie(znak, true, false);
        // The Enter chain. The herd's step writes the country code default and returns nullptr,
        // after which the focus is expected on znak. cislo names pozn as its next box. The last
        // step stores and begins the next record. While correcting, the tests expect neither the
        // default nor the disabled znak to be visited.
        davka->nastavRetaz({
            {chov,
             [this] {
                 znak->setText(QStringLiteral("SK"));
                 return nullptr;
             }},
            {znak},
            {cislo, {}, pozn},
            {pozn, [this] { return davka->ulozAPokracuj(); }},
        });
        // The herd is padded to three digits, so "7" becomes "007". On a refusal "000" is put into
        // the box and the focus stays there.
        davka->nastavKontrolu(chov,
                              {.kontrola = [this] { chov->setText(cisloAleboOdmietni(chov->text(), 3, ZlyChov)); },
                               .hodnotaPo = QStringLiteral("000")});
        // The number part is padded to twelve digits, so "1234" becomes "000000001234". A refusal
        // shows TitulokB, leaves "0" and moves the focus to znak. The check runs only while
        // adding, so under oprav a typed "0" is stored as it stands.
        davka->nastavKontrolu(cislo,
                              {.kontrola = [this] { cislo->setText(cisloAleboOdmietni(cislo->text(), 12, ZleCislo)); },
                               .titulok = TitulokB,
                               .hodnotaPo = QStringLiteral("0"),
                               .fokus = znak,
                               .lenPriPridani = true});
        // As a question answered "&Nie": the number is emptied and keeps the focus.
        davka->nastavPoOpusteni(cislo, [this] {
            // The check runs first, so a typed "99" is already padded to "000000000099" here.
            // Clearing the box and staying on it stops the chain without a dialog.
            if (cislo->text() == QStringLiteral("000000000099")) {
                cislo->clear();
                davka->zostanNa(cislo);
            }
        });
        // The herd and the country code are checked as one group when the focus leaves both. A
        // refusal goes to the herd with "000". Each run is counted so the tests can tell when the
        // check fired.
        davka->nastavKontroluSkupiny({chov, znak}, chov,
                                     {.kontrola =
                                          [this] {
                                              ++kontrolySkupiny;
                                              if (znak->text() == QStringLiteral("XX"))
                                                  throw common::Odmietnutie(ZlaSkupina);
                                          },
                                      .hodnotaPo = QStringLiteral("000")});
        // Runs on each choice of an action, even one the binding then refuses (volby is 1 on an
        // empty batch). It resets the carried herd to "001".
        davka->priVolbe = [this](ui::Akcia) {
            ++volby;
            poslednyChov = QStringLiteral("001");
        };
        // Each new record starts with the herd of the last stored record, or "001" after a fresh
        // choice.
        davka->novyZaznam = [this] { chov->setText(poslednyChov); };
        davka->ulozenie = [this] { uloz(); };
        // Deletes the record the grid stands on, by its key.
        davka->zmazanie = [this] {
            test::exec(m_dm, QStringLiteral("DELETE FROM tdavka WHERE tdavka_ID = ") +
                                 sql::text(davka->hodnota(QStringLiteral("tdavka_ID"))));
        };
        // Ties the search box and its button to the binding's search by the beginning of the cow
        // number.
        davka->naviazHladanie(hladane, hladaj);
    }

    // Reads the trimmed text as a whole number and refuses anything that is not a number or is not
    // positive. Otherwise it pads with zeros to dlzka: " 7 " gives 7 and then "007". A longer
    // number is kept whole, because rightJustified does not cut it.
    static QString cisloAleboOdmietni(const QString &text, int dlzka, const QString &sprava)
    {
        bool ok = false;
        const qlonglong n = text.trimmed().toLongLong(&ok);
        if (!ok || n <= 0)
            throw common::Odmietnutie(sprava);
        return QString::number(n).rightJustified(dlzka, QLatin1Char('0'));
    }

    // cis_plem joins the country code and the number part, for example "SK" + "000000001234".
    // Adding inserts every column. Correcting updates every column but znak on the row of the
    // current key.
    void uloz()
    {
        const QString cisPlem = znak->text() + cislo->text();
        if (davka->stav().akcia() == ui::Akcia::Pridaj) {
            test::exec(m_dm, QStringLiteral("INSERT INTO tdavka (cis_plem, chom, znak, cislo, pozn) VALUES (%1, %2, "
                                            "%3, %4, %5)")
                                 .arg(sql::text(cisPlem), sql::text(chov->text()), sql::text(znak->text()),
                                      sql::text(cislo->text()), sql::text(pozn->text())));
            // Set only after the INSERT, so the next record carries the herd of the one just
            // stored.
            poslednyChov = chov->text();
        } else {
            test::exec(m_dm, QStringLiteral("UPDATE tdavka SET cis_plem = %1, chom = %2, cislo = %3, pozn = %4 "
                                            "WHERE tdavka_ID = %5")
                                 .arg(sql::text(cisPlem), sql::text(chov->text()), sql::text(cislo->text()),
                                      sql::text(pozn->text()), sql::text(davka->hodnota(QStringLiteral("tdavka_ID")))));
        }
    }

    QTableView *grid = nullptr;
    ui::DBNavigator *navigator = nullptr;
    ui::RadioGroup *akcie = nullptr;
    QLineEdit *chov = nullptr;
    QLineEdit *znak = nullptr;
    QLineEdit *cislo = nullptr;
    QLineEdit *pozn = nullptr;
    QLineEdit *hladane = nullptr;
    QPushButton *hladaj = nullptr;
    std::unique_ptr<ui::DavkaZaznamov> davka;
    // The herd a new record starts with; priVolbe and each stored record change it.
    QString poslednyChov = QStringLiteral("001");
    // Counts the runs of the group check; addingStoresAndContinues expects one per record.
    int kontrolySkupiny = 0;
    // Counts the calls of priVolbe.
    int volby = 0;

private:
    // Must outlive the sheet; the test class resets d before it drops the database.
    db::TDMBovidat &m_dm;
};

} // namespace

// Each test gets a new sheet over three fixture rows. dialogs records every dialog shown and
// answers questions from its queue.
class TestDavkaZaznamov : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<Davka> d;

    void exec(const QString &statement) { test::exec(dm, statement); }
    // Rows in insertion order as "cis_plem|chom|pozn", joined by ";".
    QString rows()
    {
        return test::rowsText(dm, QStringLiteral("SELECT cis_plem, chom, pozn FROM tdavka ORDER BY tdavka_ID"),
                              QLatin1Char('|'), QLatin1Char(';'));
    }
    // processEvents lets the binding's queued reactions to the click run before the test checks
    // anything.
    void choose(int item)
    {
        d->akcie->button(item)->click();
        QCoreApplication::processEvents();
    }
    void press(Button b) { test::press(d->navigator, b); }
    // Types into the box that has the focus, as the user does, and presses Enter.
    void type(const QString &text)
    {
        // Sends the keys to whatever box holds the focus, so every test follows the focus the
        // binding sets. selectAll makes the typed text replace the old value.
        auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(box);
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    void enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
    QStringList boxes() const { return {d->chov->text(), d->znak->text(), d->cislo->text(), d->pozn->text()}; }
    // Column 1 of the grid holds cis_plem.
    QStringList shownCows() const { return test::columnValues(d->grid, 1); }
    // With rows, the first has Status_zaznamu 1 and the other two 0; refusedRecordsOnly expects
    // only the two with 0. Clearing dialogs afterwards keeps what opening the batch showed out of
    // each test's count.
    void fill(bool withRows)
    {
        exec(QStringLiteral("DELETE FROM tdavka"));
        if (withRows)
            exec(QStringLiteral("INSERT INTO tdavka (cis_plem, chom, znak, cislo, pozn, Status_zaznamu) VALUES "
                                "('SK000000000011', '001', 'SK', '000000000011', 'a', 1), "
                                "('SK000000000012', '002', 'SK', '000000000012', 'b', 0), "
                                "('CZ000000000013', '001', 'CZ', '000000000013', 'c', 0)"));
        d->davka->otvorDavku();
        dialogs.clear();
    }

private slots:
    void initTestCase()
    {
        test::openFreshDatabase(dm, DbName);
        exec(QStringLiteral("CREATE TABLE tdavka (tdavka_ID INT NOT NULL AUTO_INCREMENT PRIMARY KEY, "
                            "cis_plem VARCHAR(14), chom CHAR(3), znak CHAR(2), cislo CHAR(12), pozn VARCHAR(10), "
                            "Status_zaznamu SMALLINT)"));
        // Refuses an insert whose note is 'zle' with an error that carries the text 'odmietnuté';
        // refusedStoreKeepsTheRecord relies on it.
        exec(
            QStringLiteral("CREATE TRIGGER tdavka_odmietni BEFORE INSERT ON tdavka FOR EACH ROW "
                           "IF NEW.pozn = 'zle' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'odmietnuté'; END IF"));
    }
    void cleanupTestCase()
    {
        // The sheet goes first, while its database still exists.
        d.reset();
        test::dropDatabase(dm, DbName);
    }
    void init()
    {
        d = std::make_unique<Davka>(dm);
        // The window must be active, or the focus checks cannot hold.
        QVERIFY(test::showActive(*d));
        fill(true);
    }
    void cleanup() { d.reset(); }

    void emptyBatchRefusesCorrectAndDelete_data()
    {
        QTest::addColumn<int>("item");
        QTest::newRow("oprav") << 1;
        QTest::newRow("zruš") << 2;
    }
    // On an empty batch, oprav and zruš are refused with an error. No action stays chosen, and the
    // navigator goes back to its moving buttons.
    void emptyBatchRefusesCorrectAndDelete()
    {
        QFETCH(int, item);
        fill(false);
        QVERIFY(d->davka->jePrazdna());
        choose(item);
        QCOMPARE(dialogs.texts(), QStringList{PrazdnaDavka});
        QCOMPARE(dialogs.last().caption, TitulokA);
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        QCOMPARE(d->akcie->itemIndex(), -1);
        QVERIFY(d->davka->stav().prehliada());
        QCOMPARE(d->navigator->visibleButtons(), ui::DBNavigator::movingButtons());
        QCOMPARE(d->volby, 1); // the memory is reset before the refusal
    }

    // While adding, only Cancel shows and the grid is disabled. Cancel disables every box.
    // Choosing zruš shows Delete but deletes nothing by itself.
    void navigatorFollowsTheAction()
    {
        choose(0);
        QCOMPARE(d->navigator->visibleButtons(), Buttons{Button::Cancel});
        QVERIFY(!d->grid->isEnabled());
        press(Button::Cancel);
        QCOMPARE(d->navigator->visibleButtons(), ui::DBNavigator::movingButtons());
        QCOMPARE(d->akcie->itemIndex(), -1);
        for (QLineEdit *box : {d->chov, d->znak, d->cislo, d->pozn})
            QVERIFY(!box->isEnabled());
        choose(1);
        QCOMPARE(d->navigator->visibleButtons(), (Buttons{Button::Post, Button::Cancel}));
        QVERIFY(!d->znak->isEnabled()); // typed only while adding
        QVERIFY(d->cislo->isEnabled());
        press(Button::Cancel);
        choose(2);
        QCOMPARE(d->navigator->visibleButtons(), Buttons{Button::Delete});
        QCOMPARE(rows(), QStringLiteral("SK000000000011|001|a;SK000000000012|002|b;CZ000000000013|001|c"));
    }

    // Enter walks the chain, writing the defaults while adding; the last box
    // stores the record, shows the batch newest first and begins the next record
    // with the herd carried over.
    void addingStoresAndContinues()
    {
        choose(0);
        QCOMPARE(QApplication::focusWidget(), d->chov);
        QCOMPARE(boxes(), (QStringList{"001", "", "", ""}));
        // "7" leaves the herd as "007", and the herd's step writes "SK".
        type(QStringLiteral("7"));
        QCOMPARE(d->chov->text(), QStringLiteral("007"));
        QCOMPARE(d->znak->text(), QStringLiteral("SK")); // the step's default
        QCOMPARE(QApplication::focusWidget(), d->znak);
        enter();
        QCOMPARE(QApplication::focusWidget(), d->cislo);
        // "1234" is padded to "000000001234", so the stored cis_plem is "SK000000001234".
        type(QStringLiteral("1234"));
        QCOMPARE(QApplication::focusWidget(), d->pozn);
        type(QStringLiteral("nova"));
        QVERIFY(dialogs.entries.isEmpty());
        // The new row has the highest key, so it is last in rows().
        QVERIFY(rows().endsWith(QStringLiteral(";SK000000001234|007|nova")));
        QCOMPARE(shownCows().first(), QStringLiteral("SK000000001234"));
        QCOMPARE(d->davka->stav().akcia(), ui::Akcia::Pridaj);
        QCOMPARE(d->akcie->itemIndex(), 0);
        QCOMPARE(d->navigator->visibleButtons(), Buttons{Button::Cancel});
        QCOMPARE(boxes(), (QStringList{"007", "", "", ""}));
        QCOMPARE(QApplication::focusWidget(), d->chov);

        // Enter on the carried herd "007" and on the default "SK", then the number "5" is padded
        // to "000000000005".
        enter();
        enter();
        type(QStringLiteral("5"));
        type(QStringLiteral("druha"));
        QCOMPARE(shownCows().mid(0, 2), (QStringList{"SK000000000005", "SK000000001234"}));
        QCOMPARE(d->kontrolySkupiny, 2); // the group was left once per record
    }

    // While correcting Enter only moves on: past the box that is disabled, with
    // no default written and no check that applies only to a new record; from the
    // last box to the navigator, whose Post stores.
    void correctingSkipsAndStoresOnPost()
    {
        // The grid stands on the first fixture row, whose values fill the boxes.
        choose(1);
        QCOMPARE(QApplication::focusWidget(), d->chov);
        QCOMPARE(boxes(), (QStringList{"001", "SK", "000000000011", "a"}));
        // "3" becomes "003", and the focus passes over the disabled znak straight to cislo.
        type(QStringLiteral("3"));
        QCOMPARE(QApplication::focusWidget(), d->cislo);
        type(QStringLiteral("0")); // refused only while adding
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(QApplication::focusWidget(), d->pozn);
        type(QStringLiteral("oprava"));
        QCOMPARE(QApplication::focusWidget(), d->navigator->button(Button::Post));
        QCOMPARE(d->znak->text(), QStringLiteral("SK"));
        press(Button::Post);
        QVERIFY(d->davka->stav().prehliada());
        // Unchecked, "0" is stored unpadded, so cis_plem is "SK" + "0".
        QVERIFY(rows().startsWith(QStringLiteral("SK0|003|oprava;")));
    }

    // A corrected record is found again by its record number, which has no box:
    // the grid stays on it after Post.
    void correctionStaysOnItsRecord()
    {
        // The CZ record is not on the first row, so finding it again after Post cannot be confused
        // with a jump to the start.
        QVERIFY(d->davka->nastavNaRiadok({QStringLiteral("cis_plem")}, {QStringLiteral("CZ000000000013")},
                                         Qt::CaseSensitive));
        const int riadok = ui::currentRow(d->grid);
        QVERIFY(riadok > 0);
        const QString id = d->davka->hodnota(QStringLiteral("tdavka_ID"));
        choose(1);
        QCOMPARE(boxes(), (QStringList{"001", "CZ", "000000000013", "c"}));
        enter();
        enter();
        type(QStringLiteral("opravena"));
        QCOMPARE(QApplication::focusWidget(), d->navigator->button(Button::Post));
        press(Button::Post);
        QVERIFY(d->davka->stav().prehliada());
        QCOMPARE(d->davka->hodnota(QStringLiteral("tdavka_ID")), id);
        QCOMPARE(d->davka->hodnota(QStringLiteral("pozn")), QStringLiteral("opravena"));
        QCOMPARE(d->pozn->text(), QStringLiteral("opravena"));
    }

    // Post runs the checks that apply: a box changed without leaving it is refused.
    void postRunsTheChecks()
    {
        // setText does not move the focus, so only Post runs the herd check. The refusal puts in
        // "000", keeps the Oprav state and stores nothing.
        choose(1);
        d->chov->setText(QStringLiteral("x"));
        press(Button::Post);
        QCOMPARE(dialogs.texts(), QStringList{ZlyChov});
        QCOMPARE(d->chov->text(), QStringLiteral("000"));
        QCOMPARE(d->davka->stav().akcia(), ui::Akcia::Oprav);
        QVERIFY(rows().startsWith(QStringLiteral("SK000000000011|001|a;")));
    }

    // box and focus index the boxes in the order chov, znak, cislo, pozn; a focus of 1 is znak.
    void refusalShowsCaptionValueAndFocus_data()
    {
        QTest::addColumn<int>("box"); // 0 herd, 2 number part
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("valueAfter");
        QTest::addColumn<int>("focus");
        QTest::newRow("herd not a number") << 0 << "abc" << ZlyChov << TitulokA << "000" << 0;
        QTest::newRow("herd 0") << 0 << "0" << ZlyChov << TitulokA << "000" << 0;
        QTest::newRow("number 0, focus elsewhere") << 2 << "0" << ZleCislo << TitulokB << "0" << 1;
    }
    void refusalShowsCaptionValueAndFocus()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, caption);
        QFETCH(QString, valueAfter);
        QFETCH(int, focus);
        const QList<QLineEdit *> all{d->chov, d->znak, d->cislo, d->pozn};
        choose(0);
        // To reach cislo, the herd must pass, and then Enter is pressed on znak.
        if (box == 2) {
            type(QStringLiteral("1"));
            enter();
        }
        QCOMPARE(QApplication::focusWidget(), all.at(box));
        type(typed);
        QCOMPARE(dialogs.texts(), QStringList{message});
        QCOMPARE(dialogs.last().caption, caption);
        QCOMPARE(all.at(box)->text(), valueAfter);
        QCOMPARE(QApplication::focusWidget(), all.at(focus));
    }

    // A follow-up that keeps the focus (a question answered "&Nie") stops the chain.
    void followUpKeepsTheFocus()
    {
        choose(0);
        type(QStringLiteral("1"));
        enter();
        type(QStringLiteral("99"));
        QCOMPARE(d->cislo->text(), QString());
        QCOMPARE(QApplication::focusWidget(), d->cislo);
        QVERIFY(dialogs.entries.isEmpty());
    }

    // The group's check runs when the focus leaves the group, also by Tab, never
    // when it moves inside it; a refusal puts the value after into the herd.
    void groupIsCheckedWhenLeft()
    {
        // "4" moves the focus from the herd to znak, still inside the group, so no check runs yet.
        // Tab from znak leaves the group.
        choose(0);
        type(QStringLiteral("4"));
        QCOMPARE(d->kontrolySkupiny, 0);
        d->znak->setText(QStringLiteral("XX"));
        QTest::keyClick(d->znak, Qt::Key_Tab);
        QCOMPARE(d->kontrolySkupiny, 1);
        QCOMPARE(dialogs.texts(), QStringList{ZlaSkupina});
        QCOMPARE(d->chov->text(), QStringLiteral("000"));
        QCOMPARE(QApplication::focusWidget(), d->chov);
        d->znak->setText(QStringLiteral("SK"));
        // The herd now holds "000"; typing replaces it with "4", and Enter on znak leaves the
        // group again, which is the second check.
        type(QStringLiteral("4"));
        enter();
        QCOMPARE(QApplication::focusWidget(), d->cislo);
        QCOMPARE(d->kontrolySkupiny, 2);
    }

    // A store the server refuses: its message, and the record keeps its edit
    // state with everything it holds; once mended it is stored.
    void refusedStoreKeepsTheRecord()
    {
        // "2" gives the herd "002", "77" gives the number "000000000077", and the note "zle" sets
        // off the trigger.
        const QString before = rows();
        choose(0);
        type(QStringLiteral("2"));
        enter();
        type(QStringLiteral("77"));
        type(QStringLiteral("zle"));
        QCOMPARE(dialogs.entries.size(), 1);
        QVERIFY(dialogs.last().text.contains(QStringLiteral("odmietnuté")));
        QCOMPARE(dialogs.last().caption, TitulokA);
        QCOMPARE(rows(), before);
        QCOMPARE(d->davka->stav().akcia(), ui::Akcia::Pridaj);
        // Every box keeps what was typed, and the focus stays on the note, so only the note needs
        // to be typed again.
        QCOMPARE(boxes(), (QStringList{"002", "SK", "000000000077", "zle"}));
        QCOMPARE(QApplication::focusWidget(), d->pozn);
        type(QStringLiteral("dobre"));
        QVERIFY(rows().endsWith(QStringLiteral(";SK000000000077|002|dobre")));
        // After the store the herd "002" is carried over and the other boxes are emptied.
        QCOMPARE(boxes(), (QStringList{"002", "", "", ""}));
    }

    // A "no" answer leaves all three rows and the Vymaz state. A "yes" answer deletes the current
    // record, the first fixture row, and goes back to browsing.
    void deleteIsConfirmed()
    {
        choose(2);
        dialogs.answers.enqueue(false);
        press(Button::Delete);
        QCOMPARE(dialogs.entries.size(), 1);
        QCOMPARE(dialogs.last().kind, QStringLiteral("ask"));
        QCOMPARE(rows().count(QLatin1Char(';')), 2);
        QCOMPARE(d->davka->stav().akcia(), ui::Akcia::Vymaz);
        dialogs.answers.enqueue(true);
        press(Button::Delete);
        QCOMPARE(rows(), QStringLiteral("SK000000000012|002|b;CZ000000000013|001|c"));
        QVERIFY(d->davka->stav().prehliada());
    }

    void refusedRecordsOnly()
    {
        // The two rows with Status_zaznamu 0 are shown; false brings all three back.
        d->davka->otvorDavku(true);
        QVERIFY(d->davka->lenOdmietnute());
        QCOMPARE(shownCows(), (QStringList{"SK000000000012", "CZ000000000013"}));
        d->davka->otvorDavku(false);
        QCOMPARE(shownCows().size(), 3);
    }

    void searchByTheBeginningOfTheNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shownAfterLeaving");
        QTest::addColumn<QString>("found"); // empty: the message
        QTest::addColumn<QStringList>("messages");
        // A bare number is shown as "SK" plus twelve padded digits. The record ending in 13 is a
        // CZ one, so it is not found.
        QTest::newRow("whole number") << "13"
                                      << "SK000000000013" << QString()
                                      << QStringList{"Uvedená plemennica nie je v dávke !"};
        QTest::newRow("whole number found") << "12"
                                            << "SK000000000012"
                                            << "SK000000000012" << QStringList{};
        // Letters alone are padded as the number part, and nothing begins with "0000000000CZ".
        QTest::newRow("country prefix") << "CZ"
                                        << "0000000000CZ" << QString()
                                        << QStringList{"Uvedená plemennica nie je v dávke !"};
        // Twelve characters are kept as typed, and CZ000000000013 begins with them.
        QTest::newRow("full prefix") << "CZ0000000000"
                                     << "CZ0000000000"
                                     << "CZ000000000013" << QStringList{};
        // An empty search shows two messages and moves nothing.
        QTest::newRow("empty") << ""
                               << "" << QString()
                               << QStringList{"Neuvedené číslo plemennice !", "Nie sú uvedené výberové podmienky !"};
    }
    void searchByTheBeginningOfTheNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shownAfterLeaving);
        QFETCH(QString, found);
        QFETCH(QStringList, messages);
        // Focus, typing and Tab mimic the user, so the box's own reaction to being left rewrites
        // the text before the search runs.
        d->hladane->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(d->hladane, typed);
        QTest::keyClick(d->hladane, Qt::Key_Tab);
        QCOMPARE(d->hladane->text(), shownAfterLeaving);
        d->hladaj->click();
        QCOMPARE(dialogs.texts(), messages);
        if (!dialogs.entries.isEmpty())
            QVERIFY(dialogs.entries.first().caption == QStringLiteral("Plemennica v dávke") ||
                    dialogs.entries.first().caption == QStringLiteral("Bovitrak"));
        const QString current = d->davka->hodnota(QStringLiteral("cis_plem"));
        // A search that finds nothing leaves the grid on the first record, where the fixture
        // opened it.
        QCOMPARE(current, found.isEmpty() ? QStringLiteral("SK000000000011") : found);
        // Any search with text empties the box and sends the focus to the grid.
        if (!typed.isEmpty()) {
            QCOMPARE(d->hladane->text(), QString());
            QCOMPARE(QApplication::focusWidget(), d->grid);
        }
    }

    // The date a box gives to the store: typed as shown, or, in a box left
    // alone while a correction is stored, the record's own date.
    void dateOfABox_data()
    {
        QTest::addColumn<QString>("typed"); // nothing typed: the box left alone
        QTest::addColumn<QDate>("date");
        QTest::newRow("left alone") << QString() << QDate(2024, 2, 29);
        QTest::newRow("typed") << "05.03.2024" << QDate(2024, 3, 5);
        QTest::newRow("typed with blanks") << " 5.3.2024 " << QDate(2024, 3, 5);
        QTest::newRow("not a date") << "31.02.2024" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void dateOfABox()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        // A table of its own with a single DATE column, reset to one row for each data row.
        exec(QStringLiteral("CREATE TABLE IF NOT EXISTS tdatum (tdatum_ID INT NOT NULL AUTO_INCREMENT PRIMARY KEY, "
                            "datum DATE)"));
        exec(QStringLiteral("DELETE FROM tdatum"));
        exec(QStringLiteral("INSERT INTO tdatum (datum) VALUES ('2024-02-29')"));
        QWidget w;
        auto *layout = new QVBoxLayout(&w);
        QTableView *grid = ui::makeGrid(&w, QStringLiteral("GridDatum"));
        auto *navigator = new ui::DBNavigator(&w);
        auto *akcie = new ui::RadioGroup(
            QStringLiteral("Dávka:"), {QStringLiteral("pridaj"), QStringLiteral("oprav"), QStringLiteral("zruš")}, &w);
        auto *box = new QLineEdit(&w);
        for (QWidget *c : {static_cast<QWidget *>(grid), static_cast<QWidget *>(navigator),
                           static_cast<QWidget *>(akcie), static_cast<QWidget *>(box)})
            layout->addWidget(c);
        // Declared after w, so it is destroyed before the widgets it refers to.
        ui::DavkaZaznamov davka(dm, grid, navigator, akcie);
        davka.nastavDavku(QStringLiteral("tdatum"), QStringLiteral("tdatum_ID"));
        davka.pridajPole(box, QStringLiteral("datum"));
        davka.nastavRetaz({{box}});
        QVERIFY(test::showActive(w));
        davka.otvorDavku();
        // "oprav" chosen with the keyboard.
        akcie->button(1)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(akcie->button(1), Qt::Key_Space);
        QCoreApplication::processEvents();
        QCOMPARE(davka.stav().akcia(), ui::Akcia::Oprav);
        // The record's date is shown as dd.MM.yyyy.
        QCOMPARE(box->text(), QStringLiteral("29.02.2024"));
        if (!typed.isNull()) {
            box->setFocus(Qt::TabFocusReason);
            box->selectAll();
            // Delete empties the selection, so an empty typed value leaves the box empty.
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClicks(box, typed);
        } else {
            // What the store sees of a box left alone.
            QCOMPARE(davka.textPola(box), QStringLiteral("2024-02-29"));
        }
        // Typed text is trimmed and parsed as day.month.year with one or two digits: " 5.3.2024 "
        // gives 5 March. An impossible day such as 31.02 or an empty box gives a null QDate.
        QCOMPARE(davka.datumPola(box), date);
    }
};

QTEST_MAIN(TestDavkaZaznamov)
#include "tst_davkazaznamov.moc"
