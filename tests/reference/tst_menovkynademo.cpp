// A new user's round through the name lists on the demo database, from the main
// window's menus: a new line, a bull on it with a price for a customer, the
// bull's price corrected for every customer and the bull deleted with its
// prices; a supplier centre, a customer with two herds and a technician added,
// corrected and deleted; every list sorted, searched where it can be, and
// printed.
#include "app/tformhlavny.h"
#include "app/typaplikacie.h"
#include "db/tdmbovidat.h"
#include "demo/demodata.h"
#include "reference/tframehdbyky.h"
#include "reference/tframemenovky.h"
#include "reference/zalozkabykodberatel.h"
#include "reference/zalozkabyky.h"
#include "reference/zalozkadodavatelia.h"
#include "reference/zalozkalinie.h"
#include "reference/zalozkaodberatelia.h"
#include "reference/zalozkatechnici.h"
#include "support/formular.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/dbnavigator.h"
#include "ui/editovatelnyzoznam.h"
#include "ui/radiogroup.h"
#include "ui/upravazoznamu.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

#include <memory>

using namespace bovitrak;
using Button = ui::DBNavigator::Button;

namespace {
// The database is created under this name, filled with demo data, and dropped after the run.
const QString DbName = QStringLiteral("tst_menovkynademo");
}

// One main window on the demo database is shared by all slots. Each slot removes what it added, so
// the demo data is the same again for the next one.
class TestMenovkyNaDemo : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    // Records the messages the window shows, and answers its questions from the answers queued
    // before each action that asks.
    test::ScriptedDialogs dialogs;
    // Held by pointer so that cleanupTestCase can destroy the window before the database is
    // dropped.
    std::unique_ptr<app::TFormHlavny> w;

    QString value(const QString &statement) { return test::scalar(dm, statement).toString(); }
    int count(const QString &statement) { return test::scalar(dm, statement).toInt(); }
    // Finds a menu action by its object name and triggers it, as choosing it from the menu would.
    void menu(const char *command) { w->findChild<QAction *>(QString::fromLatin1(command))->trigger(); }
    // Each box is typed and then left before the next one, so each field's check on leaving runs
    // in form order.
    void typeAll(const QList<QPair<QLineEdit *, QString>> &boxes)
    {
        for (const auto &b : boxes)
            test::typeAndLeave(b.first, b.second);
    }
    // Prints with a print group item and checks that the report ran and wrote its pages.
    void print(ui::RadioGroup *group, int item, const QString &report)
    {
        // The capture is active only inside this helper, so it sees just the report started by
        // this click.
        test::PrintCapture capture;
        group->button(item)->click();
        QCOMPARE(capture.reportsRun(), QStringList{report});
        QVERIFY(capture.pdfWritten());
    }
    // On failure, prints every message shown, joined by '/'.
    void noMessages() { QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('/')))); }

private slots:
    void initTestCase()
    {
        test::openFreshDatabase(dm, DbName);
        // Demo data is generated before the window is built, so its lists open with rows.
        // TypAplikacie is also set before the window is constructed.
        demo::DemoData::generate(dm, demo::DemoOptions{});
        TypAplikacie = 1;
        w = std::make_unique<app::TFormHlavny>(dm);
        QVERIFY(test::showActive(*w));
    }
    void cleanupTestCase()
    {
        w.reset();
        test::dropDatabase(dm, DbName);
    }
    // Each test starts with no recorded messages and no queued answers.
    void init() { dialogs.clear(); }

    void lineBullAndItsCustomerPrice()
    {
        menu("Liniebykov1");
        reference::ZalozkaLinie *l = w->FrameHDByky->findChild<reference::ZalozkaLinie *>();
        // In these tab sheets, items 0, 1 and 2 of an A group are used to add, correct and delete.
        l->RadioGroupLinieA->button(0)->click();
        typeAll({{l->DBEditKod, "xy"}, {l->DBEditNaz, "skúšobná línia"}});
        test::press(l->DBNavigatorLinie1, Button::Post);
        noMessages();
        // The code "xy" is stored right-aligned as " XY", and the line name is stored in upper
        // case.
        QCOMPARE(value("SELECT nazlin FROM tlinia WHERE lin = ' XY'"), QStringLiteral("SKÚŠOBNÁ LÍNIA"));
        l->RadioGroupLinieS->button(1)->click();
        // After a sort is chosen, the list is still on the new line.
        QCOMPARE(l->zoznam->hodnota("lin"), QStringLiteral(" XY"));

        // A bull on the new line.
        menu("Udajeobykoch");
        reference::ZalozkaByky *b = w->FrameHDByky->findChild<reference::ZalozkaByky *>();
        b->RadioGroupBykA->button(0)->click();
        // An empty supplier is stored as "00", and the decimal comma in "12,5" is stored as 12.5.
        typeAll({{b->DBEditLinia, "xy"},
                 {b->DBEditReg, "5"},
                 {b->DBEditMeno, "Skúšobný"},
                 {b->DBEditDod, ""},
                 {b->DBEditCenaDav, "12,5"}});
        test::press(b->DBNavigatorByk, Button::Post);
        noMessages();
        QCOMPARE(value("SELECT CONCAT(byk_meno, '/', dodavatel_spol, '/', cena_davka) FROM tbyci "
                       "WHERE byk_lin = ' XY' AND byk_reg = '005'"),
                 QStringLiteral("Skúšobný/00/12.5"));
        b->RadioGroupBykS->button(1)->click();
        b->EditMeno->setText(QStringLiteral("skúš"));
        b->ButtonVyhladajByk->click();
        noMessages();
        // A name search for "skúš" lands on the new bull, key " XY"/"005".
        QCOMPARE(b->zoznam->aktualnyKluc(), (QStringList{" XY", "005"}));

        // Its price for a customer, picked from the lists.
        menu("BykOdberatel");
        reference::ZalozkaBykOdberatel *c = w->FrameMenovky->findChild<reference::ZalozkaBykOdberatel *>();
        c->RadioGroupABykOdber->button(0)->click();
        // The bull key typed as "xy" and "5" is found and confirmed from the pick list. The
        // customer 205/006 is taken from the demo data the same way.
        c->EditKrok->setText(QStringLiteral("xy"));
        c->EditPodn->setText(QStringLiteral("5"));
        c->ButtonVyhladajByk->click();
        c->BitBtnPotvrdByk->click();
        c->EditOkrok->setText(QStringLiteral("205"));
        c->EditOPodn->setText(QStringLiteral("006"));
        c->ButtonVyhladajOdberatela->click();
        c->BitBtnPotvrdOdberatel->click();
        test::typeAndLeave(c->DBEditOCena, QStringLiteral("20"));
        test::press(c->DBNavigatorBykOdber, Button::Post);
        noMessages();
        QCOMPARE(value("SELECT cena_davka FROM tbykodb WHERE byk_lin = ' XY' AND byk_reg = '005' "
                       "AND krok = '205' AND podn = '006'"),
                 QStringLiteral("20"));
        print(c->RadioGroupRBykOdber, 0, QStringLiteral("ReportBObyk"));

        // The bull's price corrected for every customer.
        menu("Udajeobykoch");
        b->EditBykL->setText(QStringLiteral("xy"));
        b->EditBykR->setText(QStringLiteral("005"));
        b->ButtonVyhladajByk->click();
        b->RadioGroupBykA->button(1)->click();
        // The answer is queued before the post that asks whether to change the price for all of
        // the bull's customers.
        dialogs.answers << true;
        test::typeAndLeave(b->DBEditCenaDav, QStringLiteral("15"));
        test::press(b->DBNavigatorByk, Button::Post);
        QCOMPARE(dialogs.texts(), (QStringList{"Zmeniť cenu dávky aj všetkým odberateľom býka ? ",
                                               "Súbor cien dávok Býk-Odberateľ bol upravený !"}));
        // Answering yes moves the bull's price for every customer to 15.
        QCOMPARE(value("SELECT cena_davka FROM tbykodb WHERE byk_lin = ' XY' AND byk_reg = '005'"),
                 QStringLiteral("15"));

        // The bull deleted with its prices, then the line.
        dialogs.clear();
        b->RadioGroupBykA->button(2)->click();
        // Deleting the bull warns that its prices go too, then confirms that they were removed;
        // none remain in either table.
        dialogs.answers << true;
        test::press(b->DBNavigatorByk, Button::Delete);
        QCOMPARE(dialogs.texts().first(), QStringLiteral("Býk bude vymazaný zo súboru cien dávok Býk-Odberateľ !"));
        QCOMPARE(dialogs.texts().last(), QStringLiteral("Býk vymazaný zo súboru cien dávok Býk-Odberateľ !"));
        QCOMPARE(count("SELECT COUNT(*) FROM tbyci WHERE byk_lin = ' XY'"), 0);
        QCOMPARE(count("SELECT COUNT(*) FROM tbykodb WHERE byk_lin = ' XY'"), 0);

        menu("Liniebykov1");
        // The line list is moved back to " XY" before the line itself is deleted.
        QVERIFY(l->zoznam->nastavNaRiadok({"lin"}, {" XY"}, Qt::CaseSensitive));
        l->RadioGroupLinieA->button(2)->click();
        dialogs.answers << true;
        test::press(l->DBNavigatorLinie1, Button::Delete);
        QCOMPARE(count("SELECT COUNT(*) FROM tlinia WHERE lin = ' XY'"), 0);
    }

    void supplierCentre()
    {
        menu("Dodavatelia");
        reference::ZalozkaDodavatelia *d = w->FrameMenovky->findChild<reference::ZalozkaDodavatelia *>();
        d->RadioGroupDodA->button(0)->click();
        // A known company brings its data along and the focus to the centre.
        test::typeAndLeave(d->DBEditSpol, QStringLiteral("1"));
        QCOMPARE(QApplication::focusWidget(), d->DBEditStr);
        typeAll({{d->DBEditStr, "9"},
                 {d->DBEditStrN, "Stredisko Skúška"},
                 {d->DBEditStrUl, "Hlavná 1"},
                 {d->DBEditStrPSC, "4001"},
                 {d->DBEditStrS, "Košice"}});
        test::press(d->DBNavigatorDod, Button::Post);
        noMessages();
        // The centre is stored as 01/009, the company name is carried over, and postcode "4001"
        // becomes "04001".
        QCOMPARE(value("SELECT CONCAT(spol_nazov, '/', stred_nazov, '/', stred_psc) FROM tdodav "
                       "WHERE spolocnost = '01' AND stredisko = '009'"),
                 QStringLiteral("AGROPLEM, a.s./Stredisko Skúška/04001"));

        d->RadioGroupDodA->button(1)->click();
        test::typeAndLeave(d->DBEditStrN, QStringLiteral("Stredisko Šaca"));
        test::press(d->DBNavigatorDod, Button::Post);
        noMessages();
        QCOMPARE(value("SELECT stred_nazov FROM tdodav WHERE spolocnost = '01' AND stredisko = '009'"),
                 QStringLiteral("Stredisko Šaca"));
        d->RadioGroupDodS->button(1)->click();
        // Print item 1 runs the full supplier report.
        print(d->RadioGroupDodR, 1, QStringLiteral("ReportDUpln"));

        d->RadioGroupDodA->button(2)->click();
        dialogs.answers << true;
        test::press(d->DBNavigatorDod, Button::Delete);
        QCOMPARE(count("SELECT COUNT(*) FROM tdodav WHERE spolocnost = '01' AND stredisko = '009'"), 0);
    }

    void customerWithTwoHerds()
    {
        menu("Odberatelia");
        reference::ZalozkaOdberatelia *o = w->FrameMenovky->findChild<reference::ZalozkaOdberatelia *>();
        o->RadioGroupOdbA->button(0)->click();
        // A name containing a quote and a backslash must be stored unchanged, and an empty price
        // is stored as 0.
        typeAll({{o->DBEditKrOk, "999"},
                 {o->DBEditPodn, "1"},
                 {o->DBEditPodON, "Farma O'Brien \\ s.r.o."},
                 {o->DBEditPodOS, "Nitra"},
                 {o->DBEditCena, ""}});
        test::press(o->DBNavigatorPodn, Button::Post);
        noMessages();
        QCOMPARE(value("SELECT CONCAT(podn_nazov, '/', cena_ukon) FROM todb_pod WHERE krok = '999' AND podn = '001'"),
                 QStringLiteral("Farma O'Brien \\ s.r.o./0"));
        // Two herds are added one after the other under the new customer and stored as 001 and
        // 002.
        for (const char *herd : {"1", "2"}) {
            o->RadioGroupOdbACH->button(0)->click();
            typeAll({{o->DBEditCHMa, herd}, {o->DBEditCHMaN, "Chov"}, {o->DBEditStK, "10"}, {o->DBEditStJ, "2"}});
            test::press(o->DBNavigatorCHMa, Button::Post);
            noMessages();
        }
        QCOMPARE(test::rowsText(dm, "SELECT chma FROM todb_chv WHERE krok = '999' AND podn = '001' ORDER BY chma",
                                QLatin1Char(','), QLatin1Char('|')),
                 QStringLiteral("001|002"));

        o->RadioGroupOdbA->button(1)->click();
        test::typeAndLeave(o->DBEditPodOS, QStringLiteral("Nitra - Chrenová"));
        // The decimal comma in "9,9" is stored as 9.9.
        test::typeAndLeave(o->DBEditCena, QStringLiteral("9,9"));
        test::press(o->DBNavigatorPodn, Button::Post);
        noMessages();
        QCOMPARE(value("SELECT CONCAT(podn_sidlo, '/', cena_ukon) FROM todb_pod WHERE krok = '999' AND podn = '001'"),
                 QStringLiteral("Nitra - Chrenová/9.9"));
        o->RadioGroupOdbS->button(1)->click();
        print(o->RadioGroupOdbR, 0, QStringLiteral("ReportOSkrt"));

        o->RadioGroupOdbA->button(2)->click();
        dialogs.answers << true;
        test::press(o->DBNavigatorPodn, Button::Delete);
        // Deleting the customer removes its herds as well.
        QCOMPARE(count("SELECT COUNT(*) FROM todb_pod WHERE krok = '999'"), 0);
        QCOMPARE(count("SELECT COUNT(*) FROM todb_chv WHERE krok = '999'"), 0);
    }

    void technician()
    {
        menu("Technici");
        reference::ZalozkaTechnici *t = w->FrameMenovky->findChild<reference::ZalozkaTechnici *>();
        test::press(t->DBNavigatorTechnik, Button::Insert);
        // Cells are typed in grid column order. Technician "77" is stored padded to six digits,
        // "000077", under district 999.
        for (const char *cell : {"999", "001", "77", "Skúšobný Technik", "0"})
            test::typeCell(t->DBGridTechnik, QString::fromUtf8(cell));
        test::press(t->DBNavigatorTechnik, Button::Post);
        noMessages();
        QCOMPARE(value("SELECT meno FROM ttechnik WHERE kokr = '999' AND technik = '000077'"),
                 QStringLiteral("Skúšobný Technik"));

        // Corrected in its cell, stored when the row is left.
        t->RadioGroupTechnik->button(1)->click();
        const int meno = t->zoznam->stlpec(QStringLiteral("meno"));
        // The row is looked up by name because the chosen sort can move the new technician
        // anywhere in the grid.
        const int row = test::columnValues(t->DBGridTechnik, meno).indexOf(QStringLiteral("Skúšobný Technik"));
        QVERIFY(row >= 0);
        t->DBGridTechnik->setCurrentIndex(t->DBGridTechnik->model()->index(row, meno));
        test::typeCell(t->DBGridTechnik, QStringLiteral("Skúšobný Technik ml."));
        // The corrected cell is stored only when posted.
        test::press(t->DBNavigatorTechnik, Button::Post);
        noMessages();
        QCOMPARE(value("SELECT meno FROM ttechnik WHERE kokr = '999' AND technik = '000077'"),
                 QStringLiteral("Skúšobný Technik ml."));
        print(t->RadioGroupRTechnik, 1, QStringLiteral("ReportTechID"));

        // The row is found again by its corrected name and made current, so the delete acts on
        // this technician.
        t->DBGridTechnik->setCurrentIndex(t->DBGridTechnik->model()->index(
            test::columnValues(t->DBGridTechnik, meno).indexOf(QStringLiteral("Skúšobný Technik ml.")), meno));
        dialogs.answers << true;
        test::press(t->DBNavigatorTechnik, Button::Delete);
        QCOMPARE(count("SELECT COUNT(*) FROM ttechnik WHERE kokr = '999'"), 0);
    }
};

QTEST_MAIN(TestMenovkyNaDemo)
#include "tst_menovkynademo.moc"
