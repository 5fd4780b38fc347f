// The corrections work area driven as the user drives it: the entry state with
// the company's living cows behind both sheets, the cow search, a correction
// of the technician alone (its log row), a refused category that still lands
// in the animal list, a deletion with its renumbering and Delete still offered,
// a store the server refuses, the calvings, the removal of a cow and the log
// print with its period. After every commit the hooks' after-write call gets
// the cow.
#include "common/datumy.h"
#include "db/dberror.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "events/tframeouopravinsem.h"
#include "support/formular.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/dbnavigator.h"
#include "ui/poledatumu.h"
#include "ui/prepojenie.h"
#include "ui/radiogroup.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <memory>

using namespace bovitrak;
using Button = ui::DBNavigator::Button;
using Buttons = QList<Button>;

namespace {
// Database created for this test case and dropped by cleanupTestCase.
const QString DbName = QStringLiteral("tst_tframeouopravinsem");
// The two captions differ only by a trailing space; the tests check which messages use which.
const QString Titulok = QStringLiteral("Oprava údajov");
const QString TitulokB = QStringLiteral("Oprava údajov ");
// Krava lives in 101/001/001 with calvings and inseminations; Druha is the other living cow of the
// company.
const QString Krava = QStringLiteral("SK000000001234");
const QString Druha = QStringLiteral("SK000000005678");
} // namespace

class TestTFrameOUOpravInsem : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    // Records every message as an entry with text, caption, icon and preset button, and answers
    // questions from the queued answers.
    test::ScriptedDialogs dialogs;
    // A fresh frame is built for each test in init and destroyed in cleanup.
    std::unique_ptr<events::TFrameOUOpravInsem> frame;
    QStringList obnovene; // the cows of the after-write calls
    // Counts the tree-refresh hook calls.
    int stromy = 0;

    void exec(const QString &s) { test::exec(dm, s); }
    QString rows(const QString &s) { return test::rowsText(dm, s, QLatin1Char('|'), QLatin1Char(';')); }
    template <class T = QWidget>
    T *c(const char *name)
    {
        // Looks up a child widget of the frame by its object name.
        return test::najdi<T>(frame.get(), QLatin1String(name));
    }
    QWidget *focus() const { return QApplication::focusWidget(); }
    void choose(const char *group, int item)
    {
        // Clicks one item of a radio group, then processes events so the area reacts before the
        // next check.
        QTest::mouseClick(c<ui::RadioGroup>(group)->button(item), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    void press(const char *navigator, Button b) { test::press(c<ui::DBNavigator>(navigator), b); }
    void click(const char *button)
    {
        QTest::mouseClick(c<QPushButton>(button), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Goes to a box with the mouse, as a user does.
    void clickInto(const char *box)
    {
        QTest::mouseClick(c<QLineEdit>(box), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Replaces the whole text of the focused line edit; QVERIFY only ends this helper, not the
    // test, if focus is elsewhere.
    void type(const QString &typed)
    {
        auto *box = qobject_cast<QLineEdit *>(focus());
        QVERIFY(box);
        box->selectAll();
        QTest::keyClicks(box, typed);
    }
    void key(Qt::Key k) { QTest::keyClick(focus(), k); }
    QStringList column(const char *grid, int col) { return test::columnValues(c<QTableView>(grid), col); }
    // Column 3 of the cow grid holds the cow number of the current row.
    QString currentCow()
    {
        auto *g = c<QTableView>("DBGridZU");
        return g->model()->index(g->currentIndex().row(), 3).data().toString();
    }
    // Return in the search box moves focus to the search button, which is checked, and the second
    // Return presses it.
    void search(const char *box, const char *button, const QString &typed)
    {
        clickInto(box);
        type(typed);
        key(Qt::Key_Return); // to "Vyhľadaj"
        QCOMPARE(QApplication::focusWidget(), c<QPushButton>(button));
        key(Qt::Key_Return); // pressed
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        test::openFreshDatabase(dm, DbName);
        // One known line, " HF", and one bull, " HF"/"101", so that other line and register values
        // fail the checks.
        exec("INSERT INTO tlinia (lin, nazlin) VALUES (' HF', 'Holštajn')");
        exec("INSERT INTO tByci (byk_lin, byk_reg) VALUES (' HF', '101')");
    }
    void cleanupTestCase()
    {
        common::datum::nastavDnes(QDate());
        test::dropDatabase(dm, DbName);
    }
    void init()
    {
        // Empties every table the area reads or logs into, so each test starts from the same cows.
        for (const char *t : {"tplem_zu", "tplem_in", "tplem_ot", "tplem_et", "tanimal", "davka_inso", "davka_otlo"})
            exec(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        test::addCow(dm, Krava, "101", "001", "001", "3");
        test::addCow(dm, Druha);
        // Culled: her dat_vyr keeps her out of the living-cow lists.
        test::addCow(dm, QStringLiteral("SK000000000009")); // culled
        exec("UPDATE tplem_zu SET dat_vyr = '2024-01-01' WHERE cis_plem = 'SK000000000009'");
        // Housed in podn 002, so the area, which works in podn 001, must not list her.
        test::addCow(dm, QStringLiteral("SK000000000007"), "101", "002"); // another company
        test::addCalving(dm, Krava, QDate(2024, 3, 1));
        // The inseminations are on 1 May (1,0), 3 May (1,1) and 25 May (2,0); the deletion tests
        // rely on this numbering.
        test::addInsemination(dm, Krava, QDate(2024, 5, 1), 1, 0);
        test::addInsemination(dm, Krava, QDate(2024, 5, 3), 1, 1);
        test::addInsemination(dm, Krava, QDate(2024, 5, 25), 2, 0);

        // The hooks give the area its current krok, podn, company and centre. The company "01" and
        // centre "002" are the values boxChecks expects back in the supplier boxes after a
        // refusal.
        ui::Prepojenie p;
        p.AktKrok = [] { return QStringLiteral("101"); };
        p.AktPodn = [] { return QStringLiteral("001"); };
        p.AktSpolocnost = [] { return QStringLiteral("01"); };
        p.AktStredisko = [] { return QStringLiteral("002"); };
        // Records which cows each after-write call refreshes.
        p.ObnovPrehladInseminacii = [this](const QStringList &kravy) { obnovene << kravy; };
        p.NaplnStromZvierat = [this] { ++stromy; };
        obnovene.clear();
        stromy = 0;
        frame = std::make_unique<events::TFrameOUOpravInsem>(dm, p);
        // The frame must be the active window, or the focus and key checks cannot work.
        QVERIFY(test::showActive(*frame));
        // vstup enters the area; messages shown while entering are then dropped together with any
        // leftover answers.
        frame->vstup();
        dialogs.clear();
        dialogs.answers.clear();
    }
    void cleanup() { frame.reset(); }

    void entryState()
    {
        QCOMPARE(c<QGroupBox>("GroupBoxInseminacie")->title(), QStringLiteral("Oprava inseminácií "));
        QCOMPARE(c<QGroupBox>("GroupBoxOtelenia")->title(), QStringLiteral("Oprava otelenia "));
        // The living cows of the company, the same list on both sheets.
        QCOMPARE(column("DBGridZU", 3), (QStringList{Krava, Druha}));
        QCOMPARE(column("DBGridZUO", 3), (QStringList{Krava, Druha}));
        // Only these columns are visible; the remaining model columns are hidden.
        QCOMPARE(test::visibleTitles(c<QTableView>("DBGridZU")), (QStringList{"krOk", "podn", "chom", "plemennica"}));
        QCOMPARE(test::visibleTitles(c<QTableView>("DBGridIN")), (QStringList{"plemennica", "dát. ins", "znak TEL"}));
        QCOMPARE(test::visibleTitles(c<QTableView>("DBGridOT")), (QStringList{"plemennica", "otelená", "POHL"}));
        QCOMPARE(test::visibleTitles(c<QTableView>("DBGridET")), (QStringList{"dát. ins", "donor", "ET-tech"}));
        // Every edit box stays disabled until an item of a radio group is chosen.
        for (const char *box : {"DBEditPlemC",   "DBEditKTG",     "DBEditDatIns", "DBEditPIns",   "DBEditpRE",
                                "DBEditBLin",    "DBEditBReg",    "DBEditTCHL",   "DBEditSEXS",   "DBEditTEL",
                                "DBEditTechnik", "DBEditETmatka", "DBEditETznak", "DBEditFaktU",  "DBEditFaktD",
                                "DBEditDodSp",   "DBEditDodSt",   "DBEditPlemCO", "DBEditDatOtl", "DBEditPohOtl"})
            QVERIFY2(!c<QLineEdit>(box)->isEnabled(), box);
        // Before a choice, each navigator offers only the moving buttons.
        for (const char *n : {"DBNavigatorZU", "DBNavigatorIN", "DBNavigatorET", "DBNavigatorZUO", "DBNavigatorOT"})
            QCOMPARE(c<ui::DBNavigator>(n)->visibleButtons(), ui::DBNavigator::movingButtons());
        for (const char *g : {"RadioGroupIN", "RadioGroupET", "RadioGroupOT"})
            QCOMPARE(c<ui::RadioGroup>(g)->itemIndex(), -1);
        QVERIFY(!c("PanelObdIDat")->isVisible());
        QVERIFY(c<QLineEdit>("DBEditKTG")->text() == QStringLiteral("1"));
        // The first cow's three inseminations are listed.
        QCOMPARE(column("DBGridIN", 4).size(), 3);
        QVERIFY(dialogs.entries.isEmpty());

        // In the room the main window gives the work area at 1024x660, the
        // cow lists show the whole cow number.
        frame->resize(790, 560);
        // For each sheet, switch to it, wait until its grid shows, find the visible column titled
        // "plemennica" and check that it is wide enough for a whole cow number and ends inside the
        // viewport.
        for (auto [name, sheet] : {std::pair{"DBGridZU", 0}, std::pair{"DBGridZUO", 1}}) {
            auto *grid = c<QTableView>(name);
            c<QTabWidget>("PageControlOUOpravInsem")->setCurrentIndex(sheet);
            QTRY_VERIFY(grid->isVisible());
            QApplication::processEvents();
            int cislo = -1;
            for (int col = 0; col < grid->model()->columnCount(); ++col) {
                if (!grid->isColumnHidden(col) &&
                    grid->model()->headerData(col, Qt::Horizontal).toString() == QStringLiteral("plemennica"))
                    cislo = col;
            }
            QVERIFY(cislo >= 0);
            QVERIFY2(grid->columnWidth(cislo) >= grid->fontMetrics().horizontalAdvance(Krava), name);
            QVERIFY2(grid->columnViewportPosition(cislo) + grid->columnWidth(cislo) <= grid->viewport()->width(), name);
        }
    }

    void searchingACow()
    {
        // A partial number finds the cow: "5678" finds SK000000005678. The box is then emptied and
        // focus goes to the cow grid.
        search("EditPlem", "BitBtnVyhladajPlem", QStringLiteral("5678"));
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(currentCow(), Druha);
        QCOMPARE(c<QLineEdit>("EditPlem")->text(), QString());
        QCOMPARE(focus(), c("DBGridZU"));
        // The other sheet stands on her too; 1234 finds SK000000001234.
        c<QTabWidget>("PageControlOUOpravInsem")->setCurrentWidget(c("TabSheetOtelenia"));
        search("EditPlemO", "BitBtnVyhladajPlemO", QStringLiteral("1234"));
        QCOMPARE(currentCow(), Krava);
        // Krava is the first row of the second sheet's cow list.
        QCOMPARE(c<QTableView>("DBGridZUO")->currentIndex().row(), 0);
        QCOMPARE(column("DBGridOT", 6), QStringList{QStringLiteral("01")});
        // A number not in the list; a quote finds nothing and breaks nothing.
        for (const QString &typed : {QStringLiteral("999"), QStringLiteral("SK'\\")}) {
            dialogs.clear();
            search("EditPlemO", "BitBtnVyhladajPlemO", typed);
            QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Uvedená plemennica nie je v databáze !")});
            QCOMPARE(currentCow(), Krava);
        }
        // "Vyhľadaj" on an empty box.
        dialogs.clear();
        // Pressing search with an empty box asks for a search condition, under the caption without
        // the trailing space.
        QTest::mouseClick(c<QPushButton>("BitBtnVyhladajPlemO"), Qt::LeftButton);
        QCOMPARE(dialogs.texts().last(), QStringLiteral("Nie sú uvedené výberové podmienky !"));
        QCOMPARE(dialogs.last().caption, Titulok);
    }

    // Only the technician visited: the row takes him, the log row carries him
    // with status 1 and neutral values for every box not visited.
    void correctingTheTechnicianAlone()
    {
        // Item 0 starts a correction. It enables the insemination boxes but not the transfer
        // boxes, hides the transfer group, locks the cow grid and leaves the navigator with Post
        // and Cancel only.
        choose("RadioGroupIN", 0);
        QVERIFY(c<QLineEdit>("DBEditKTG")->isEnabled());
        QVERIFY(!c<QLineEdit>("DBEditETmatka")->isEnabled());
        QVERIFY(!c("RadioGroupET")->isVisible());
        QVERIFY(!c<QTableView>("DBGridZU")->isEnabled());
        QCOMPARE(c<ui::DBNavigator>("DBNavigatorIN")->visibleButtons(), (Buttons{Button::Post, Button::Cancel}));
        clickInto("DBEditTechnik");
        type(QStringLiteral("777"));
        key(Qt::Key_Return);
        // The technician is padded to six digits: "777" becomes "000777".
        QCOMPARE(c<QLineEdit>("DBEditTechnik")->text(), QStringLiteral("000777"));
        // Return in the last visited box moves focus into the navigator, so the next Return
        // presses Post.
        QVERIFY(c<ui::DBNavigator>("DBNavigatorIN")->isAncestorOf(focus()));
        key(Qt::Key_Return); // Post
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Korektná oprava inseminácie !")});
        QCOMPARE(dialogs.last().caption, TitulokB);
        QCOMPARE(rows("SELECT technik, znak_KTG FROM tplem_in WHERE dat_insem = '2024-05-01'"),
                 QStringLiteral("000777|1"));
        // Every box not visited is logged with its neutral value, and the row gets status_zaznamu
        // 1 for a correction.
        QCOMPARE(rows("SELECT cis_plem,dat_insem,technik,znak_ktg,por_insem,por_reinsem,byk_lin,byk_reg,znak_tchl,"
                      "znak_sexs,znak_tel,matka,znak_pret,cena_ukon,cena_davka,dodavatel_spol,dodavatel_str,"
                      "status_zaznamu FROM davka_inso"),
                 Krava + "|2024-05-01|000777|0|0|0| |000|00|0|00|00000000000000|0|0|0|00|000|1");
        // Each hook is called once, with the corrected cow.
        QCOMPARE(obnovene, QStringList{Krava});
        QCOMPARE(stromy, 1);
        // After the commit, the transfer group and the cow grid come back and the navigator offers
        // the moving buttons again.
        QVERIFY(c("RadioGroupET")->isVisible());
        QVERIFY(c<QTableView>("DBGridZU")->isEnabled());
        QCOMPARE(c<ui::DBNavigator>("DBNavigatorIN")->visibleButtons(), ui::DBNavigator::movingButtons());
    }

    // A refresh that fails after the commit says so in the area's words; the
    // correction stays and the tree is redrawn all the same.
    void aFailedRefreshIsShownAfterTheCommit()
    {
        // Company and centre are left unset, and the refresh hook throws a DbError after the
        // commit.
        ui::Prepojenie p;
        p.AktKrok = [] { return QStringLiteral("101"); };
        p.AktPodn = [] { return QStringLiteral("001"); };
        p.ObnovPrehladInseminacii = [](const QStringList &) { throw db::DbError(QStringLiteral("tabuľka chýba")); };
        p.NaplnStromZvierat = [this] { ++stromy; };
        // Replaces the frame built in init, which is destroyed here.
        frame = std::make_unique<events::TFrameOUOpravInsem>(dm, p);
        QVERIFY(test::showActive(*frame));
        frame->vstup();
        choose("RadioGroupIN", 0);
        clickInto("DBEditTechnik");
        type(QStringLiteral("5"));
        key(Qt::Key_Return);
        key(Qt::Key_Return); // Post
        // The refresh failure comes first, with the area's text followed by the DbError's message,
        // as an error under the captioned title; the success message comes after it.
        QCOMPARE(dialogs.texts(), (QStringList{"Oprava je uložená, prehľady sa nepodarilo obnoviť: tabuľka chýba",
                                               "Korektná oprava inseminácie !"}));
        QCOMPARE(dialogs.entries.first().caption, TitulokB);
        QCOMPARE(dialogs.entries.first().icon, ui::Dialogs::Icon::Error);
        // The correction is stored anyway, with "5" padded to "000005".
        QCOMPARE(rows("SELECT technik FROM tplem_in WHERE dat_insem = '2024-05-01'"), QStringLiteral("000005"));
        QCOMPARE(stromy, 1);
    }

    // KTG 2 is refused with the focus kept; 1 is written into the animal list
    // at once and stays there when the correction is cancelled.
    void theCategoryGoesToTheAnimalListEvenWhenCancelled()
    {
        // Choosing the correction puts focus on the category box first.
        choose("RadioGroupIN", 0);
        QCOMPARE(focus(), c("DBEditKTG"));
        clickInto("DBEditKTG");
        type(QStringLiteral("2"));
        key(Qt::Key_Tab);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Nesprávne uvedená kategória !")});
        QCOMPARE(dialogs.last().caption, TitulokB);
        // A refused category leaves a single space in the box; focus stays there, and the animal
        // list keeps its 3.
        QCOMPARE(c<QLineEdit>("DBEditKTG")->text(), QStringLiteral(" "));
        QCOMPARE(focus(), c("DBEditKTG"));
        QCOMPARE(rows("SELECT znak_KTG FROM tanimal WHERE cis_plem = " + sql::text(Krava)), QStringLiteral("3"));
        // Leaving the box with 1 writes it into tanimal at once, before any Post.
        type(QStringLiteral("1"));
        key(Qt::Key_Tab);
        QCOMPARE(rows("SELECT znak_KTG FROM tanimal WHERE cis_plem = " + sql::text(Krava)), QStringLiteral("1"));
        // Cancel does not undo the animal list's category; nothing is logged and no refresh runs.
        press("DBNavigatorIN", Button::Cancel);
        QCOMPARE(rows("SELECT znak_KTG FROM tanimal WHERE cis_plem = " + sql::text(Krava)), QStringLiteral("1"));
        QCOMPARE(rows("SELECT COUNT(*) FROM davka_inso"), QStringLiteral("0"));
        QVERIFY(obnovene.isEmpty());
    }

    // The remaining checks' messages, captions and values after them.
    void boxChecks_data()
    {
        // Each row gives a box, a refused value, the message and caption expected, and the text
        // the box holds afterwards. Some values stay as typed ("0" in DBEditPIns); others are
        // reset, for example a technician of "0" becomes "000000" and line "QQ" becomes two
        // spaces.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("after");
        QTest::newRow("order") << "DBEditPIns"
                               << "0"
                               << "Nesprávne uvedené poradie inseminácie !" << TitulokB << "0";
        QTest::newRow("RE") << "DBEditpRE"
                            << "-1"
                            << "Nesprávne uvedené poradie RE inseminácie !" << TitulokB << "-1";
        QTest::newRow("line") << "DBEditBLin"
                              << "QQ"
                              << "Uvedená línia nie je v súbore línií !" << Titulok << "  ";
        QTest::newRow("register") << "DBEditBReg"
                                  << "555"
                                  << "Uvedený býk nie je v súbore býkov !" << Titulok << "000";
        QTest::newRow("sexed") << "DBEditSEXS"
                               << "5"
                               << "Nesprávne uvedené sexované semeno !" << Titulok << "0";
        QTest::newRow("technician") << "DBEditTechnik"
                                    << "0"
                                    << "Nesprávne uvedený technik !" << TitulokB << "000000";
        QTest::newRow("company") << "DBEditDodSp"
                                 << "00"
                                 << "Nesprávne uvedený dodávateľ - spoločnosť !" << Titulok << "01";
        QTest::newRow("centre") << "DBEditDodSt"
                                << "000"
                                << "Nesprávne uvedený dodávateľ - stredisko !" << Titulok << "002";
    }
    void boxChecks()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, caption);
        QFETCH(QString, after);
        choose("RadioGroupIN", 0);
        clickInto(qPrintable(box));
        type(typed);
        key(Qt::Key_Return);
        QCOMPARE(dialogs.texts(), QStringList{message});
        QCOMPARE(dialogs.last().caption, caption);
        // The box keeps focus after its refusal.
        QCOMPARE(c<QLineEdit>(qPrintable(box))->text(), after);
        QCOMPARE(focus(), c(qPrintable(box)));
    }

    // Deleting the 1 May insemination renumbers 3 May to (1, 0); Delete stays
    // offered, the log row has status 2.
    void deletingAnInseminationRenumbers()
    {
        // Item 1 is deletion; the navigator offers Delete only.
        choose("RadioGroupIN", 1);
        QCOMPARE(c<ui::DBNavigator>("DBNavigatorIN")->visibleButtons(), Buttons{Button::Delete});
        // Answers yes to the confirmation question, whose preset button must be No.
        dialogs.answers.enqueue(true);
        press("DBNavigatorIN", Button::Delete);
        QCOMPARE(dialogs.texts(), (QStringList{"Vymazať záznam ?", "Korektné zrušenie inseminácie !"}));
        QCOMPARE(dialogs.entries.first().preset, ui::Dialogs::Default::No);
        // Removing 1 May, (1,0), moves 3 May from (1,1) to (1,0); 25 May keeps (2,0).
        QCOMPARE(rows("SELECT dat_insem, por_insem, por_REinsem FROM tplem_in ORDER BY dat_insem"),
                 QStringLiteral("2024-05-03|1|0;2024-05-25|2|0"));
        // The deletion is logged with status 2 and a neutral technician.
        QCOMPARE(rows("SELECT dat_insem, status_zaznamu, technik FROM davka_inso"),
                 QStringLiteral("2024-05-01|2|000000"));
        QCOMPARE(obnovene, QStringList{Krava});
        QCOMPARE(column("DBGridIN", 4).size(), 2);
        QVERIFY(c<ui::DBNavigator>("DBNavigatorIN")->visibleButtons().contains(Button::Delete));
        // Delete again, still offered.
        dialogs.clear();
        dialogs.answers.enqueue(true);
        press("DBNavigatorIN", Button::Delete);
        // A second deletion removes 3 May, and 25 May is renumbered from 2 to 1.
        QCOMPARE(rows("SELECT dat_insem, por_insem, por_REinsem FROM tplem_in"), QStringLiteral("2024-05-25|1|0"));
    }

    // An RE order that clashes with another row's key: the server's refusal,
    // the record kept as typed, nothing written.
    void aRefusedStoreKeepsTheRecord()
    {
        // A second 1 May row with RE order 1. After re-entering, setting the first 1 May row's RE
        // order to 1 clashes with this row's key, and the server refuses the store.
        test::addInsemination(dm, Krava, QDate(2024, 5, 1), 1, 1);
        frame->vstup();
        choose("RadioGroupIN", 0);
        clickInto("DBEditpRE");
        type(QStringLiteral("1"));
        key(Qt::Key_Return);
        key(Qt::Key_Return); // Post
        // Exactly one message: the fixed prefix followed by the server's own text.
        QCOMPARE(dialogs.entries.size(), 1);
        QVERIFY2(dialogs.last().text.startsWith(QStringLiteral("Nesprávne vykonanie opravy : ")),
                 qPrintable(dialogs.last().text));
        QVERIFY(dialogs.last().text.size() > QStringLiteral("Nesprávne vykonanie opravy : ").size());
        QCOMPARE(dialogs.last().caption, Titulok);
        // The typed value stays, the navigator still offers Post and Cancel, and nothing is logged
        // or refreshed.
        QCOMPARE(c<QLineEdit>("DBEditpRE")->text(), QStringLiteral("1"));
        QCOMPARE(c<ui::DBNavigator>("DBNavigatorIN")->visibleButtons(), (Buttons{Button::Post, Button::Cancel}));
        QCOMPARE(rows("SELECT COUNT(*) FROM davka_inso"), QStringLiteral("0"));
        QVERIFY(obnovene.isEmpty());
    }

    void calvings()
    {
        c<QTabWidget>("PageControlOUOpravInsem")->setCurrentWidget(c("TabSheetOtelenia"));
        // On the calving sheet, a correction enables the sex box but not the calving date.
        choose("RadioGroupOT", 0);
        QVERIFY(c<QLineEdit>("DBEditPohOtl")->isEnabled());
        QVERIFY(!c<QLineEdit>("DBEditDatOtl")->isEnabled());
        clickInto("DBEditPohOtl");
        type(QStringLiteral("02"));
        press("DBNavigatorOT", Button::Post);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Korektná oprava otelenia !")});
        QCOMPARE(dialogs.last().caption, TitulokB);
        QCOMPARE(rows("SELECT znak_POHL FROM tplem_ot"), QStringLiteral("02"));
        dialogs.clear();
        // Deleting the calving logs a second row with status 2, so the log holds 1 then 2.
        choose("RadioGroupOT", 1);
        dialogs.answers.enqueue(true);
        press("DBNavigatorOT", Button::Delete);
        QCOMPARE(dialogs.texts(), (QStringList{"Vymazať záznam ?", "Korektné zrušenie otelenia !"}));
        QCOMPARE(rows("SELECT znak_POHL, status_zaznamu FROM davka_otlo ORDER BY Davka_otlo_ID"),
                 QStringLiteral("02|1;02|2"));
        QCOMPARE(rows("SELECT COUNT(*) FROM tplem_ot"), QStringLiteral("0"));
        // Her inseminations keep her in the base file.
        QCOMPARE(column("DBGridZUO", 3), (QStringList{Krava, Druha}));
        // One refresh after the correction and one after the deletion.
        QCOMPARE(obnovene, (QStringList{Krava, Krava}));
    }

    // The transfer's donor corrected: no log row and no message, but the
    // overviews of the cow are refreshed.
    void correctingATransfer()
    {
        exec("UPDATE tplem_in SET znak_TCHL = '99' WHERE dat_insem = '2024-05-01'");
        // Re-entering loads the transfer with donor SK000000000031.
        test::addTransfer(dm, Krava, QDate(2024, 5, 1), QStringLiteral("SK000000000031"));
        frame->vstup();
        QCOMPARE(column("DBGridET", 5), QStringList{QStringLiteral("SK000000000031")});
        // Choosing a transfer correction hides the insemination group, enables the donor box and
        // disables the insemination boxes.
        choose("RadioGroupET", 0);
        QVERIFY(!c("RadioGroupIN")->isVisible());
        QVERIFY(c<QLineEdit>("DBEditETmatka")->isEnabled());
        QVERIFY(!c<QLineEdit>("DBEditKTG")->isEnabled());
        clickInto("DBEditETmatka");
        // Typed in lower case, the donor is stored in upper case, and znak_PRET becomes 1.
        type(QStringLiteral("sk000000000032"));
        key(Qt::Key_Return);
        QVERIFY(c<ui::DBNavigator>("DBNavigatorET")->isAncestorOf(focus()));
        key(Qt::Key_Return); // Post
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
        QCOMPARE(rows("SELECT matka, znak_PRET FROM tplem_et"), QStringLiteral("SK000000000032|1"));
        // A transfer correction writes no log row and shows no message, but the cow's overviews
        // are still refreshed.
        QCOMPARE(rows("SELECT COUNT(*) FROM davka_inso"), QStringLiteral("0"));
        QCOMPARE(obnovene, QStringList{Krava});
        QVERIFY(c("RadioGroupIN")->isVisible());
    }

    void removingACow_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("Áno") << true;
        QTest::newRow("Nie") << false;
    }
    void removingACow()
    {
        QFETCH(bool, answer);
        // Escape on the cow grid asks whether to remove every record of the current cow; the
        // queued answer replies.
        dialogs.answers.enqueue(answer);
        QTest::keyClick(c<QTableView>("DBGridZU"), Qt::Key_Escape);
        QCOMPARE(dialogs.entries.first().text, QStringLiteral("Chceš zrušiť všetky údaje o plemennici ?"));
        QCOMPARE(dialogs.entries.first().caption, Titulok);
        QCOMPARE(dialogs.entries.first().preset, ui::Dialogs::Default::No);
        // On No, only the question is shown and her inseminations stay.
        if (!answer) {
            QCOMPARE(dialogs.entries.size(), 1);
            QCOMPARE(rows("SELECT COUNT(*) FROM tplem_in"), QStringLiteral("3"));
            return;
        }
        QCOMPARE(dialogs.last().text, QStringLiteral("Plemennica je zrušená zo základného súboru !"));
        QCOMPARE(dialogs.last().caption, TitulokB);
        // On yes, every table loses the cow's rows, the grid lists only Druha, and both hooks run
        // once.
        for (const char *t : {"tplem_zu", "tplem_in", "tplem_ot", "tanimal"})
            QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE cis_plem = ").arg(QLatin1String(t)) +
                          sql::text(Krava)),
                     QStringLiteral("0"));
        QCOMPARE(column("DBGridZU", 3), QStringList{Druha});
        QCOMPARE(obnovene, QStringList{Krava});
        QCOMPARE(stromy, 1);
    }

    void printingTheLog()
    {
        // Today is taken from the server and set as the area's day, so the log rows written now
        // fall inside the default period.
        const QDate today = test::scalar(dm, "SELECT CURDATE()").toDate();
        common::datum::nastavDnes(today);
        click("BitBtnReportIN");
        QVERIFY(c("PanelObdIDat")->isVisible());
        auto *od = c<ui::PoleDatumu>("DateTimePickerIOd");
        auto *po = c<ui::PoleDatumu>("DateTimePickerIDo");
        // The period defaults to one month back up to today, and the start can be chosen from two
        // months back up to today.
        QCOMPARE(od->date(), common::datum::posunOMesiace(today, -1));
        QCOMPARE(po->date(), today);
        QCOMPARE(od->minimumDate(), common::datum::posunOMesiace(today, -2));
        QCOMPARE(od->maximumDate(), today);
        // "Do:" before "Od:".
        po->setDate(od->date().addDays(-1));
        click("BitBtnPotvrdI");
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Chybne vybrané obdobie !")});
        QCOMPARE(dialogs.last().caption, Titulok);
        QCOMPARE(po->date(), today);
        QVERIFY(c("PanelObdIDat")->isVisible());
        // Nothing logged yet.
        dialogs.clear();
        // With nothing logged in the period, a message is shown and the panel stays open until
        // Zruš closes it.
        click("BitBtnPotvrdI");
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Nie sú žiadne dáta inseminácií za uvedené obdobie !")});
        QVERIFY(c("PanelObdIDat")->isVisible());
        click("BitBtnZrusI");
        QVERIFY(!c("PanelObdIDat")->isVisible());
        // A deletion logged today is printed.
        choose("RadioGroupIN", 1);
        dialogs.answers.enqueue(true);
        press("DBNavigatorIN", Button::Delete);
        dialogs.clear();
        test::PrintCapture capture;
        click("BitBtnReportIN");
        click("BitBtnPotvrdI");
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
        QCOMPARE(capture.reportsRun(), QStringList{QStringLiteral("ReportINSO")});
        QVERIFY(capture.texts().contains(QStringLiteral("zrušenie")));
        QVERIFY(!c("PanelObdIDat")->isVisible());
        // Undoes the fixed day set at the start of this test.
        common::datum::nastavDnes(QDate());
    }
};

// Builds a QApplication, which the widgets of the frame need.
QTEST_MAIN(TestTFrameOUOpravInsem)
#include "tst_tframeouopravinsem.moc"
