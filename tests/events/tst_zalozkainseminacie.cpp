// The insemination tab sheet typed as the user types it: records through the
// Enter chain with their defaults, a cow and a bull registered on the way, the
// re-insemination proposal, a corrected price and a deleted record.
#include "common/datumy.h"
#include "db/tdmbovidat.h"
#include "events/zalozkainseminacie.h"
#include "support/formular.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/davkazaznamov.h"
#include "ui/dbnavigator.h"
#include "ui/prepojenie.h"
#include "ui/radiogroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace bovitrak;
using events::ZalozkaInseminacie;
using Button = ui::DBNavigator::Button;

namespace {
const QString DbName = QStringLiteral("tst_zalozkainseminacie");
const QString Ano = QStringLiteral("ask");
const QDate Dnes(2025, 6, 1);
// A registered cow inseminated on 10.05.2025 (order 2) with the bull " HF" 101.
const QString Registrovana = QStringLiteral("SK000000000077");
} // namespace

// Qt Test fixture for the insemination sheet. It keeps one database, one set of callbacks and one
// scripted dialog queue for the whole run. Each test function gets a freshly built sheet from
// init(), so no widget state passes from one test to the next.
class TestZalozkaInseminacie : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    // Records every message and question the sheet shows, in order. It answers questions from the
    // answers queue, so a test enqueues an answer before the keystroke that asks.
    test::ScriptedDialogs dialogs;
    // Callbacks through which the sheet reads the current region, company, centre, billing and
    // application type, and through which it asks for the animal tree to be refilled.
    ui::Prepojenie prepojenie;
    // Returned by the AktFakturacia callback; init() sets it back to "1" before each test.
    QString fakturacia = QStringLiteral("1");
    // Returned by the TypAplikacie callback. The responder test sets it to 1, and init() sets it
    // back to 0.
    int typAplikacie = 0;
    // Counts NaplnStromZvierat calls. It rises by one each time registering or moving a cow asks
    // for the animal tree to be refilled.
    int stromy = 0;
    // The sheet under test. It is built in init() and reset in cleanupTestCase() before the
    // database is dropped.
    std::unique_ptr<ZalozkaInseminacie> z;

    void exec(const QString &statement) { test::exec(dm, statement); }
    // Result rows as one string: columns joined by '|' and rows by ';'. For example, two rows of
    // three columns give "a|b|c;d|e|f", which lets a whole table be compared in one QCOMPARE.
    QString rows(const QString &statement) { return test::rowsText(dm, statement, QLatin1Char('|'), QLatin1Char(';')); }
    QWidget *focus() const { return QApplication::focusWidget(); }

    // The box must have the focus; it is typed over (a null text keeps what it
    // shows) and left with Enter.
    void enter(QLineEdit *box, const QString &text = QString())
    {
        // A QCOMPARE here returns only from this helper. The ENTER macro checks
        // QTest::currentTestFailed() afterwards, so that the calling test stops too.
        QCOMPARE(focus(), box);
        if (!text.isNull()) {
            // Selecting all and pressing Backspace empties the box first, so the typed text
            // replaces the default instead of being inserted into it.
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClicks(box, text);
        }
        // Return is what moves the sheet on: it validates the box, may ask a question and moves
        // the focus to the next box in the chain.
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Joins each recorded dialog as "kind:caption:text", so a whole sequence of questions and
    // messages can be compared as one list.
    QStringList messages() const
    {
        QStringList out;
        for (const auto &e : dialogs.entries)
            out << e.kind + QLatin1Char(':') + e.caption + QLatin1Char(':') + e.text;
        return out;
    }
    // Clicks a button of the action group. As the tests use them, 0 starts a new record, 1
    // corrects the current one and 2 deletes it.
    void action(int item) { z->RadioGroupInsDV->button(item)->click(); }
    QString topCow() const
    {
        // Reads the cow number of the batch's current record; with an empty grid there is none, so
        // an empty string is returned.
        return z->DBGridInsD->model()->rowCount() > 0 ? z->davka->hodnota(QStringLiteral("cis_plem")) : QString();
    }

    // Enter in the box that must have the focus; the test stops at a failure.
#define ENTER(...)                                                                                                     \
    do {                                                                                                               \
        enter(__VA_ARGS__);                                                                                            \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

    // Types a record of the registered cow from "krok" to the order, on a day
    // already in the entry memory or typed: the bull " HF" 101 unless given.
    void typeRegisteredCowUpToOrder(const QString &date, const QString &register_)
    {
        // Every ENTER here returns from this helper on a failure, so callers check
        // QTest::currentTestFailed() after calling it.
        ENTER(z->DBEditKrOkIns);
        ENTER(z->DBEditPodnikIns);
        ENTER(z->DBEditChov, QStringLiteral("1"));
        ENTER(z->DBEditTechnik, QStringLiteral("7"));
        ENTER(z->DBEditPlemZ);
        ENTER(z->DBEditPlemC, QStringLiteral("77"));
        // The category comes from the cow's register row, created by test::addCow in init() with
        // "3".
        QCOMPARE(z->DBEditKTG->text(), QStringLiteral("3"));
        ENTER(z->DBEditKTG);
        // For a cow with history the previous-insemination panel opens once the category is left.
        // It shows her latest insemination as test::addInsemination wrote it in init().
        QVERIFY(z->PanelpIns->isVisible());
        QCOMPARE(z->LabelpInsIns->text(), QStringLiteral("10.05.2025  2     88"));
        ENTER(z->DBEditDatIns, date);
        ENTER(z->DBEditBLin, QStringLiteral("hf"));
        ENTER(z->DBEditBReg, register_);
    }

    // Types a record of a registered cow with no question on the way, from
    // "krok" to the register of the bull " HF".
    void typeCowUpToRegister(const QString &cow, const QString &date, const QString &register_)
    {
        ENTER(z->DBEditKrOkIns);
        ENTER(z->DBEditPodnikIns);
        ENTER(z->DBEditChov, QStringLiteral("1"));
        ENTER(z->DBEditTechnik, QStringLiteral("7"));
        ENTER(z->DBEditPlemZ);
        // mid(2) drops the two-letter country prefix, because the country box keeps its default
        // "SK" and only the number is typed.
        ENTER(z->DBEditPlemC, cow.mid(2));
        ENTER(z->DBEditKTG);
        ENTER(z->DBEditDatIns, date);
        ENTER(z->DBEditBLin, QStringLiteral("hf"));
        ENTER(z->DBEditBReg, register_);
    }
    // From the technology to the store, every default kept.
    void storeFromTechnology()
    {
        // An ENTER inside the loop returns from the whole helper, not just the loop, once a box
        // fails.
        for (QLineEdit *box : {z->DBEditTCHL, z->DBEditSEXS, z->DBEditTEL, z->DBEditDatOtl, z->DBEditPohOtl})
            ENTER(box);
        ENTER(z->DBEditPIns);
        // "RE" is enabled only when the date falls inside the re-insemination window. Outside it,
        // Enter on the order jumps straight to the price, so pressing Enter here would fail the
        // focus check.
        if (z->DBEditPRE->isEnabled())
            ENTER(z->DBEditPRE);
        ENTER(z->DBEditFaktU);
        ENTER(z->DBEditFaktD);
        ENTER(z->DBEditDodSt);
    }

private slots:
    void initTestCase()
    {
        // Fixes "today" at 01.06.2025, so the future-date check, day counts and proposed dates
        // give the same results on every run.
        common::datum::nastavDnes(Dnes);
        test::openFreshDatabase(dm, DbName);
        // The lambdas that capture this read the fixture's fields at call time, so a test can
        // change the billing or application type, or count tree refills, without rebuilding the
        // callbacks.
        prepojenie.AktKrok = [] { return QStringLiteral("101"); };
        prepojenie.AktPodn = [] { return QStringLiteral("001"); };
        prepojenie.AktFakturacia = [this] { return fakturacia; };
        prepojenie.AktSpolocnost = [] { return QStringLiteral("01"); };
        prepojenie.AktStredisko = [] { return QStringLiteral("002"); };
        prepojenie.TypAplikacie = [this] { return typAplikacie; };
        prepojenie.NaplnStromZvierat = [this] { ++stromy; };
    }
    void cleanupTestCase()
    {
        // The sheet is destroyed first, because it still uses dm while the database is dropped.
        z.reset();
        test::dropDatabase(dm, DbName);
        // An empty date appears to return the date helper to the real day; the test only shows
        // that it undoes the fixed date.
        common::datum::nastavDnes({});
    }

    void init()
    {
        // Every table the sheet reads or writes is emptied before each test, so the rows inserted
        // below are all a test starts from.
        for (const char *t : {"davka_ins", "tplem_zu", "tanimal", "tplem_in", "tplem_ot", "tbyci", "tlinia", "tbykodb",
                              "todb_pod", "todb_chv", "ttechnik"})
            exec(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // The herd 101/001 gets the procedure price 12.5; a new record shows it as "12,5" in the
        // procedure price box.
        exec(QStringLiteral(
            "INSERT INTO todb_pod (krok, podn, podn_nazov, Cena_ukon) VALUES ('101', '001', 'AGRO', 12.5)"));
        exec(
            QStringLiteral("INSERT INTO todb_chv (krok, podn, chma, chov_nazov) VALUES ('101', '001', '001', 'DVOR')"));
        exec(QStringLiteral("INSERT INTO ttechnik (kokr, technik, meno) VALUES ('101', '000007', 'Novák')"));
        exec(QStringLiteral("INSERT INTO tlinia (lin, nazlin) VALUES (' HF', 'HOLSTEIN')"));
        // Bull " HF" 101 has a general dose price of 20. The row below gives it 30 for region 101
        // and enterprise 001, and records of that herd take the 30.
        exec(QStringLiteral(
            "INSERT INTO tbyci (byk_lin, byk_reg, dodavatel_spol, cena_davka) VALUES (' HF', '101', '01', 20)"));
        exec(QStringLiteral(
            "INSERT INTO tbykodb (byk_lin, byk_reg, krok, podn, cena_davka) VALUES (' HF', '101', '101', '001', 30)"));
        // The registered cow: herd 101/001/001, category "3".
        test::addCow(dm, Registrovana, QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("001"),
                     QStringLiteral("3"));
        test::addInsemination(dm, Registrovana, QDate(2025, 5, 10), 2, 0);
        fakturacia = QStringLiteral("1");
        typAplikacie = 0;
        stromy = 0;

        // A new sheet for each test, so focus, enabled boxes and per-record state start the same
        // every time.
        z = std::make_unique<ZalozkaInseminacie>(dm, prepojenie);
        QVERIFY(test::showActive(*z));
        // Choosing the first entry button opens the batch for entry, as the tests that follow
        // expect.
        z->RadioGroupInsD->button(0)->click();
        // Setup may have shown dialogs or queued answers; clearing both lets each test count only
        // its own.
        dialogs.clear();
        dialogs.answers.clear();
    }

    void startsEntry()
    {
        // Choosing it again tells the work area the batch is being changed.
        QSignalSpy zvolene(z.get(), &ZalozkaInseminacie::vstupZvoleny);
        // The group is cleared first, so the click that follows is a fresh choice and emits
        // vstupZvoleny again, with item 0.
        z->RadioGroupInsD->clear();
        z->RadioGroupInsD->button(0)->click();
        QCOMPARE(zvolene.size(), 1);
        QCOMPARE(zvolene.at(0).at(0).toInt(), 0);
        QVERIFY(z->RadioGroupInsDV->isVisible() && z->DBNavigatorInsDV->isVisible());
        QVERIFY(!z->RadioGroupInsA->isVisible() && !z->PanelZobrIns->isVisible() && !z->EditResp->isVisible());
        // An empty batch shows no grid, and "oprav" has nothing to correct.
        QVERIFY(!z->DBGridInsD->isVisible());
        QCOMPARE(z->DBNavigatorInsDV->visibleButtons(), ui::DBNavigator::movingButtons());
        QVERIFY(!z->DBEditKrOkIns->isEnabled() && !z->DBEditFaktU->isEnabled());
        QCOMPARE(z->RadioGroupInsD->toolTip(), QStringLiteral("Vytvorenie dávky dát inseminácií"));
        QCOMPARE(z->RadioGroupInsDV->toolTip(), QStringLiteral("Úprava dávky inseminácií"));
        // Correcting with no records gives a message and deselects the action, so no mode stays
        // active.
        action(1);
        QCOMPARE(messages(), QStringList{QStringLiteral("message:Vytvorenie/ oprava dávky:Nie je vytvorená dávka !")});
        QCOMPARE(z->RadioGroupInsDV->itemIndex(), -1);
    }

    // A new cow and a new bull registered on the way; the record is stored on
    // top and the next one waits in the same herd. The second record, of a cow
    // inseminated 10 days before with the same bull, is a re-insemination.
    void typesTwoRecords()
    {
        // Starting a new record leaves only Cancel on the navigator and prefills the region and
        // enterprise from the callbacks. The herd shows "000" until it is typed.
        action(0);
        QCOMPARE(z->DBNavigatorInsDV->visibleButtons(), QList<Button>{Button::Cancel});
        QVERIFY(!z->GroupBoxIns->isVisible());
        QVERIFY(!z->DBEditPRE->isEnabled());
        QCOMPARE(z->DBEditKrOkIns->text(), QStringLiteral("101"));
        QCOMPARE(z->DBEditPodnikIns->text(), QStringLiteral("001"));
        QCOMPARE(z->DBEditChov->text(), QStringLiteral("000"));

        ENTER(z->DBEditKrOkIns);
        ENTER(z->DBEditPodnikIns);
        ENTER(z->DBEditChov, QStringLiteral("1"));
        // Typed "1" is padded to three digits, and the herd's name from todb_chv appears in the
        // hint label.
        QCOMPARE(z->DBEditChov->text(), QStringLiteral("001"));
        QCOMPARE(z->LabelHintChov->text(), QStringLiteral("DVOR"));
        QCOMPARE(z->DBEditTechnik->text(), QStringLiteral("000000"));
        ENTER(z->DBEditTechnik, QStringLiteral("7"));
        // The technician number is padded to six digits, "7" becoming "000007", matching the
        // ttechnik row.
        QCOMPARE(z->DBEditTechnik->text(), QStringLiteral("000007"));
        QCOMPARE(z->LabelHintTechnik->text(), QStringLiteral("Novák"));
        QCOMPARE(z->DBEditPlemZ->text(), QStringLiteral("SK"));
        ENTER(z->DBEditPlemZ);
        QVERIFY(dialogs.entries.isEmpty());

        // The answer is queued before typing, because the question about an unknown cow is asked
        // while the number box is left.
        dialogs.answers.enqueue(true);
        ENTER(z->DBEditPlemC, QStringLiteral("1234"));
        QCOMPARE(messages(),
                 (QStringList{QStringLiteral("ask:Vytvorenie/ oprava dávky:Plemennica nie je v základnom súbore "
                                             "plemenníc ! Chceš ju tam dohrať ? "),
                              QStringLiteral("message:Vytvorenie/ oprava dávky:Úspešné dohratie plemennice do "
                                             "základného súboru !")}));
        // The cow number is padded to twelve digits, "1234" becoming "000000001234". With the "SK"
        // country box it forms cis_plem SK000000001234.
        QCOMPARE(z->DBEditPlemC->text(), QStringLiteral("000000001234"));
        QCOMPARE(
            rows(QStringLiteral("SELECT krok, podn, chom, znak_KTG FROM tplem_zu WHERE cis_plem = 'SK000000001234'")),
            QStringLiteral("101|001|001|3"));
        // The new cow's tanimal row joins region and enterprise into cislo_farmy: "101" + "001"
        // gives "101001".
        QCOMPARE(
            rows(QStringLiteral("SELECT cislo_farmy, chom, znak_KTG FROM tanimal WHERE cis_plem = 'SK000000001234'")),
            QStringLiteral("101001|001|3"));
        // Registering the cow refills the animal tree exactly once.
        QCOMPARE(stromy, 1);
        QCOMPARE(z->DBEditKTG->text(), QStringLiteral("3"));
        dialogs.clear();

        ENTER(z->DBEditKTG);
        QVERIFY(z->PanelpIns->isVisible() && z->PanelZobrIns->isVisible());
        // The new cow has no insemination history, so the previous-insemination label stays empty.
        QVERIFY(z->LabelpInsIns->text().isEmpty());
        ENTER(z->DBEditDatIns, QStringLiteral("20.05.2025"));
        QCOMPARE(z->DBEditPIns->text(), QStringLiteral("0"));
        ENTER(z->DBEditBLin, QStringLiteral("hf"));
        // The typed line "hf" is shown as " HF", the form in which the line is stored in tlinia.
        QCOMPARE(z->DBEditBLin->text(), QStringLiteral(" HF"));
        QCOMPARE(z->DBEditBReg->text(), QStringLiteral("000"));
        // Queued for the question about the unknown bull 055. Typed "55" is padded to "055".
        dialogs.answers.enqueue(true);
        ENTER(z->DBEditBReg, QStringLiteral("55"));
        QCOMPARE(messages(),
                 (QStringList{QStringLiteral("ask:Vytvorenie/ oprava dávky:Uvedený býk nie je v súbore býkov !  "
                                             "Chceš ho tam dohrať ? "),
                              QStringLiteral("message:Vytvorenie/ oprava dávky:Úspešné dohratie býka do zoznamu "
                                             "býkov, pokračujte, po skončení editácie doplňte údaje o býkovi !")}));
        // The bull registered on the way has no supplier and a dose price of 0. That 0 is what
        // this record then stores as cena_davka.
        QCOMPARE(rows(QStringLiteral(
                     "SELECT byk_lin, byk_reg, dodavatel_spol, cena_davka FROM tbyci WHERE byk_reg = '055'")),
                 QStringLiteral(" HF|055||0"));
        dialogs.clear();
        QCOMPARE(z->DBEditTCHL->text(), QStringLiteral("00"));
        ENTER(z->DBEditTCHL);
        QCOMPARE(z->DBEditSEXS->text(), QStringLiteral("0"));
        ENTER(z->DBEditSEXS);
        QCOMPARE(z->DBEditTEL->text(), QStringLiteral("88"));
        ENTER(z->DBEditTEL);
        ENTER(z->DBEditDatOtl);
        QCOMPARE(z->DBEditPohOtl->text(), QStringLiteral("00"));
        ENTER(z->DBEditPohOtl);
        // No history: the first insemination of a cycle.
        QCOMPARE(z->DBEditPIns->text(), QStringLiteral("1"));
        QCOMPARE(z->DBEditPRE->text(), QStringLiteral("0"));
        ENTER(z->DBEditPIns);
        // The procedure price comes from the herd's Cena_ukon 12.5 and is shown with a decimal
        // comma.
        QCOMPARE(z->DBEditFaktU->text(), QStringLiteral("12,5"));
        ENTER(z->DBEditFaktU);
        // Supplier company and centre come from the AktSpolocnost and AktStredisko callbacks, "01"
        // and "002".
        QCOMPARE(z->DBEditDodSp->text(), QStringLiteral("01"));
        QCOMPARE(z->DBEditDodSt->text(), QStringLiteral("002"));
        ENTER(z->DBEditFaktD);
        ENTER(z->DBEditDodSt);
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(messages().join(QLatin1Char('\n'))));

        // The stored row shows the padded numbers, the order 1 with RE 0, the bull's 0 dose price
        // and an empty calving date.
        QCOMPARE(rows(QStringLiteral("SELECT cis_plem, cis_plemZ, cis_plemC, krok, podn, chom, Dat_insem, technik, "
                                     "znak_KTG, por_insem, por_REinsem, byk_lin, byk_reg, znak_TCHL, znak_SEXS, "
                                     "znak_TEL, cena_ukon, cena_davka, dodavatel_spol, dodavatel_str, znak_POHL, "
                                     "Dat_otel FROM davka_ins")),
                 QStringLiteral("SK000000001234|SK|000000001234|101|001|001|2025-05-20|000007|3|1|0| HF|055|00|0|88|"
                                "12.5|0|01|002|00|"));
        QCOMPARE(topCow(), QStringLiteral("SK000000001234"));
        QVERIFY(z->DBGridInsD->isVisible());
        // The next record waits in the same herd.
        QCOMPARE(focus(), z->DBEditKrOkIns);
        QCOMPARE(z->DBEditChov->text(), QStringLiteral("001"));
        QCOMPARE(z->DBEditKrOkIns->text(), QStringLiteral("101"));
        QCOMPARE(z->DBEditPodnikIns->text(), QStringLiteral("001"));
        QVERIFY(z->DBEditPlemC->text().isEmpty());
        QVERIFY(!z->PanelpIns->isVisible());

        // Ten days after her first insemination, with its bull.
        typeRegisteredCowUpToOrder(QStringLiteral("20.05.2025"), QStringLiteral("101"));
        if (QTest::currentTestFailed())
            return;
        // Days since her previous insemination: 20.05.2025 minus 10.05.2025 gives 10.
        QCOMPARE(z->LabelpInsDni->text(), QStringLiteral("10"));
        ENTER(z->DBEditTCHL);
        ENTER(z->DBEditSEXS);
        ENTER(z->DBEditTEL);
        ENTER(z->DBEditDatOtl);
        ENTER(z->DBEditPohOtl);
        // With the same bull inside the window, her previous order 2 is kept and the RE counter
        // becomes 1.
        QCOMPARE(z->DBEditPIns->text(), QStringLiteral("2"));
        QCOMPARE(z->DBEditPRE->text(), QStringLiteral("1"));
        ENTER(z->DBEditPIns);
        // Inside the window "RE" is offered.
        QVERIFY(z->DBEditPRE->isEnabled());
        ENTER(z->DBEditPRE);
        ENTER(z->DBEditFaktU);
        // The dose price is the herd-specific 30 from tbykodb, not the general 20 from tbyci.
        QCOMPARE(z->DBEditFaktD->text(), QStringLiteral("30"));
        ENTER(z->DBEditFaktD);
        ENTER(z->DBEditDodSt);
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(messages().join(QLatin1Char('\n'))));
        // Ordered by insertion. The first record has bull 055 and price 0; the second is the
        // re-insemination with price 30.
        QCOMPARE(rows(QStringLiteral("SELECT cis_plem, por_insem, por_REinsem, byk_reg, cena_davka FROM davka_ins "
                                     "ORDER BY Davka_ins_ID")),
                 QStringLiteral("SK000000001234|1|0|055|0;SK000000000077|2|1|101|30"));
        // The last record stored becomes the current one.
        QCOMPARE(topCow(), Registrovana);
    }

    // What one record set up does not follow into the next: "RE" offered to a
    // re-insemination is closed again for a first insemination of another cow,
    // and a cow registered for a cancelled record gives no category to the cow
    // of a later correction.
    void perRecordStateReset()
    {
        const QString ina = QStringLiteral("SK000000000088");
        test::addCow(dm, ina, QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("001"), QStringLiteral("3"));
        action(0);
        // The registered cow inseminated 10 days after her previous insemination, which opens "RE"
        // for this record.
        typeCowUpToRegister(Registrovana, QStringLiteral("20.05.2025"), QStringLiteral("101"));
        storeFromTechnology();
        if (QTest::currentTestFailed())
            return;
        typeCowUpToRegister(ina, QStringLiteral("21.05.2025"), QStringLiteral("101"));
        // Cow 088 has no history, so "RE", opened for the previous record, is closed again.
        QVERIFY(!z->DBEditPRE->isEnabled());
        storeFromTechnology();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(messages().join(QLatin1Char('\n'))));
        QCOMPARE(rows(QStringLiteral("SELECT cis_plem, por_insem, por_REinsem FROM davka_ins ORDER BY Davka_ins_ID")),
                 QStringLiteral("SK000000000077|2|1;SK000000000088|1|0"));

        // A new cow registered, then the record cancelled.
        ENTER(z->DBEditKrOkIns);
        ENTER(z->DBEditPodnikIns);
        ENTER(z->DBEditChov, QStringLiteral("1"));
        ENTER(z->DBEditTechnik, QStringLiteral("7"));
        ENTER(z->DBEditPlemZ);
        dialogs.answers.enqueue(true);
        ENTER(z->DBEditPlemC, QStringLiteral("1234"));
        // The registration is written at once and stays even though the record is cancelled below.
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM tanimal WHERE cis_plem = 'SK000000001234'")),
                 QStringLiteral("1"));
        test::press(z->DBNavigatorInsDV, Button::Cancel);

        // The correction of another cow's category stays in the batch.
        QVERIFY(z->davka->najdiPlemennicu(ina));
        QAbstractButton *oprav = z->RadioGroupInsDV->button(1);
        // Clicks near the button's left edge at mid-height, as a user would, rather than calling
        // click().
        QTest::mouseClick(oprav, Qt::LeftButton, {}, QPoint(6, oprav->height() / 2));
        QVERIFY(z->DBEditKTG->isEnabled());
        // The click puts the focus in the category box, which ENTER requires.
        QTest::mouseClick(z->DBEditKTG, Qt::LeftButton);
        ENTER(z->DBEditKTG, QStringLiteral("1"));
        test::press(z->DBNavigatorInsDV, Button::Post);
        // Exactly two dialogs are expected up to the post; the printed list shows them if the
        // count differs.
        QVERIFY2(dialogs.entries.size() == 2, qPrintable(messages().join(QLatin1Char('\n'))));
        // The batch row takes the corrected category 1, while her register row keeps 3. Nothing
        // from the cancelled cow 1234 reaches this record.
        QCOMPARE(rows(QStringLiteral("SELECT znak_KTG FROM davka_ins WHERE cis_plem = 'SK000000000088'")),
                 QStringLiteral("1"));
        QCOMPARE(rows(QStringLiteral("SELECT znak_KTG FROM tanimal WHERE cis_plem = 'SK000000000088'")),
                 QStringLiteral("3"));
    }

    // The cow's latest insemination typed again (her day, her bull) is asked
    // about, "&Nie" being the default: "&Nie" sends the user back to the date
    // with nothing stored, "&Áno" stores a re-insemination.
    void retypedInsemination_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("stored");
        QTest::newRow("no") << false << QString();
        QTest::newRow("yes") << true << QStringLiteral("SK000000000077|2025-05-10|2|1");
    }
    void retypedInsemination()
    {
        QFETCH(bool, answer);
        QFETCH(QString, stored);
        action(0);
        // The answer is queued before typing: the question is asked when the register of her
        // latest bull is left on her latest day.
        dialogs.answers.enqueue(answer);
        typeCowUpToRegister(Registrovana, QStringLiteral("10.05.2025"), QStringLiteral("101"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(messages(),
                 QStringList{QStringLiteral("ask:Vytvorenie/ oprava dávky:Plemennica má v tento deň už hlásenú "
                                            "insemináciu týmto býkom. Uložiť ju ako reinsemináciu ?")});
        // The question's preset is No, so Enter alone on the dialog declines.
        QCOMPARE(dialogs.last().preset, ui::Dialogs::Default::No);
        if (!answer) {
            // Declining puts the focus back on the date, so the user can type another day.
            QCOMPARE(focus(), z->DBEditDatIns);
        } else {
            storeFromTechnology();
            if (QTest::currentTestFailed())
                return;
        }
        // An empty expected string means no rows were stored; "yes" stores 10.05.2025 with order 2
        // and RE 1.
        QCOMPARE(rows(QStringLiteral("SELECT cis_plem, Dat_insem, por_insem, por_REinsem FROM davka_ins")), stored);
    }

    // A look-up the server cannot answer while a box is left is shown with the
    // sheet's caption; the text stays and the focus stays in the box.
    void lookupErrors_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("box");
        QTest::newRow("herd name") << "todb_chv"
                                   << "DBEditChov";
        QTest::newRow("cow's herd") << "tplem_zu"
                                    << "DBEditPlemC";
        QTest::newRow("bull") << "tbyci"
                              << "DBEditBReg";
    }
    void lookupErrors()
    {
        QFETCH(QString, table);
        QFETCH(QString, box);
        action(0);
        const QList<QPair<QLineEdit *, QString>> chain = {
            {z->DBEditKrOkIns, QString()},
            {z->DBEditPodnikIns, QString()},
            {z->DBEditChov, QStringLiteral("1")},
            {z->DBEditTechnik, QStringLiteral("7")},
            {z->DBEditPlemZ, QString()},
            {z->DBEditPlemC, QStringLiteral("77")},
            {z->DBEditKTG, QString()},
            {z->DBEditDatIns, QStringLiteral("20.05.2025")},
            {z->DBEditBLin, QStringLiteral("hf")},
            {z->DBEditBReg, QStringLiteral("101")},
        };
        // Boxes before the target are typed normally and must pass without a dialog, so the
        // failure seen is the target's own.
        for (const auto &[b, text] : chain) {
            if (b->objectName() == box) {
                // Renaming the table makes the look-up made when this box is left fail on the
                // server.
                exec(QStringLiteral("RENAME TABLE %1 TO %1_tst").arg(table));
                // The guard renames the table back even when a failed check below returns early,
                // so later tests find it.
                const auto spat = qScopeGuard([&] { exec(QStringLiteral("RENAME TABLE %1_tst TO %1").arg(table)); });
                ENTER(b, text);
                QCOMPARE(dialogs.entries.size(), 1);
                QCOMPARE(dialogs.last().caption, QStringLiteral("Vytvorenie/ oprava dávky"));
                QVERIFY2(dialogs.last().text.startsWith(QStringLiteral("Údaje sa nepodarilo overiť.\n")),
                         qPrintable(dialogs.last().text));
                QCOMPARE(focus(), b);
                // The refused box keeps the typed text instead of being emptied.
                QVERIFY(!b->text().trimmed().isEmpty());
                // Returning here keeps the QFAIL below for a box name missing from the chain.
                return;
            }
            ENTER(b, text);
            QVERIFY2(dialogs.entries.isEmpty(), qPrintable(messages().join(QLatin1Char('\n'))));
        }
        QFAIL("the box is not in the chain");
    }

    // The same day with another bull is refused: the register emptied, the
    // focus back on the line.
    void sameDayOtherBullRefused()
    {
        // Bull 102 is registered, so no registration question comes before the refusal.
        exec(QStringLiteral("INSERT INTO tbyci (byk_lin, byk_reg) VALUES (' HF', '102')"));
        action(0);
        typeRegisteredCowUpToOrder(QStringLiteral("10.05.2025"), QStringLiteral("102"));
        if (QTest::currentTestFailed())
            return;
        // This caption is spaced differently from the entry caption; the refusals data lists both
        // forms.
        QCOMPARE(messages(),
                 QStringList{QStringLiteral("message:Vytvorenie/oprava dávky :v danom dni je už hlásená inseminácia "
                                            "iným býkom !")});
        // The register goes back to its default "000", and the focus returns to the line box.
        QCOMPARE(z->DBEditBReg->text(), QStringLiteral("000"));
        QCOMPARE(focus(), z->DBEditBLin);
    }

    // A bull registration the server refuses: its message, the register to be
    // typed again, no success box and no bull.
    void bullRegistrationRefused()
    {
        // The trigger makes every insert into tbyci fail with the given message, so registering
        // bull 056 fails on the server.
        exec(QStringLiteral("CREATE TRIGGER tst_zalozka_byk BEFORE INSERT ON tbyci FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'odmietnute testom'"));
        action(0);
        dialogs.answers.enqueue(true);
        typeRegisteredCowUpToOrder(QStringLiteral("20.05.2025"), QStringLiteral("56"));
        // The trigger is dropped before any check can return, so later tests can register bulls.
        exec(QStringLiteral("DROP TRIGGER tst_zalozka_byk"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(messages(),
                 (QStringList{QStringLiteral("ask:Vytvorenie/ oprava dávky:Uvedený býk nie je v súbore býkov !  "
                                             "Chceš ho tam dohrať ? "),
                              QStringLiteral("message:Vytvorenie/ oprava dávky:Chybné dohratie býka : odmietnute "
                                             "testom")}));
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        // After the failure the register is back at "000" with the focus in it, and no row for
        // "056" exists.
        QCOMPARE(z->DBEditBReg->text(), QStringLiteral("000"));
        QCOMPARE(focus(), z->DBEditBReg);
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM tbyci WHERE byk_reg = '056'")), QStringLiteral("0"));
    }

    // "&Nie" to the registration empties the number and leaves the records alone.
    void unregisteredCowDeclined()
    {
        action(0);
        ENTER(z->DBEditKrOkIns);
        ENTER(z->DBEditPodnikIns);
        ENTER(z->DBEditChov, QStringLiteral("1"));
        ENTER(z->DBEditTechnik, QStringLiteral("7"));
        ENTER(z->DBEditPlemZ);
        dialogs.answers.enqueue(false);
        ENTER(z->DBEditPlemC, QStringLiteral("999"));
        QCOMPARE(dialogs.entries.size(), 1);
        QVERIFY(z->DBEditPlemC->text().isEmpty());
        QCOMPARE(focus(), z->DBEditPlemC);
        // Only the cow from init() is in the register, and the tree is not refilled.
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM tplem_zu")), QStringLiteral("1"));
        QCOMPARE(stromy, 0);
    }

    // A refusal as the user meets it: the message with its caption, the value
    // the box gets after it and the focus back in the box.
    void refusals_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("after");
        // Two caption spellings occur, with the space before or after the slash. Each refusal row
        // names the one its message uses.
        const QString a = QStringLiteral("Vytvorenie/ oprava dávky");
        const QString b = QStringLiteral("Vytvorenie/oprava dávky ");
        QTest::newRow("herd 0") << "DBEditChov"
                                << "0"
                                << "Nesprávne uvedený chov !" << a << "000";
        QTest::newRow("herd unknown") << "DBEditChov"
                                      << "5"
                                      << "Uvedený chov (so zadaným krajom/okresom a podnikom) nie je v menovke "
                                         "odberateľov !"
                                      << a << "005";
        QTest::newRow("technician unknown") << "DBEditTechnik"
                                            << "8"
                                            << "Uvedený technik sa nenachádza v zozname technikov !" << b << "0";
        QTest::newRow("country empty") << "DBEditPlemZ"
                                       << ""
                                       << "Nie je uvedený znak štátu plemennice !" << a << "  ";
        QTest::newRow("cow abc") << "DBEditPlemC"
                                 << "abc"
                                 << "Nesprávne uvedené číslo plemennice !" << a << "0";
        QTest::newRow("category 2") << "DBEditKTG"
                                    << "2"
                                    << "Nesprávne uvedená kategória !" << b << "";
        QTest::newRow("date tomorrow") << "DBEditDatIns"
                                       << "02.06.2025"
                                       << "Dátum sa nachádza v budúcnosti !" << b << "";
        QTest::newRow("date impossible") << "DBEditDatIns"
                                         << "31.02.2025"
                                         << "Nesprávne uvedený dátum inseminácie !" << b << "";
        QTest::newRow("line unknown") << "DBEditBLin"
                                      << "zz"
                                      << "Uvedená línia nie je v súbore línií !" << b << "  ";
        QTest::newRow("register 0") << "DBEditBReg"
                                    << "0"
                                    << "Nesprávne uvedený register býka !" << b << "000";
        QTest::newRow("sexed semen 3") << "DBEditSEXS"
                                       << "3"
                                       << "Nesprávne uvedené sexované semeno !" << b << "0";
        QTest::newRow("price below 0") << "DBEditFaktU"
                                       << "-1"
                                       << "Nesprávne uvedená cena úkonu !" << b << "0";
    }
    void refusals()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, caption);
        QFETCH(QString, after);
        action(0);
        auto *edit = z->findChild<QLineEdit *>(box);
        QVERIFY(edit);
        // The herd box is tested from the start of the chain. Every other box needs a valid herd
        // and technician typed first.
        if (box != QLatin1String("DBEditChov")) {
            // A valid herd first: leaving it unchecked would be refused.
            ENTER(z->DBEditKrOkIns);
            ENTER(z->DBEditPodnikIns);
            ENTER(z->DBEditChov, QStringLiteral("1"));
            // When the technician is the box under test, it is not typed here.
            if (box != QLatin1String("DBEditTechnik"))
                ENTER(z->DBEditTechnik, QStringLiteral("7"));
            QVERIFY(dialogs.entries.isEmpty());
        }
        // Jumps straight to the box under test instead of typing every box in between.
        edit->setFocus(Qt::MouseFocusReason);
        // "3" in the order box is a marker. Only a refused date resets it to "0"; every other
        // refusal leaves it.
        z->DBEditPIns->setText(QStringLiteral("3"));
        ENTER(edit, typed);
        QCOMPARE(messages(), QStringList{QStringLiteral("message:") + caption + QLatin1Char(':') + message});
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        QCOMPARE(edit->text(), after);
        QCOMPARE(focus(), edit);
        // A refused insemination date leaves no order behind.
        QCOMPARE(z->DBEditPIns->text(),
                 box == QLatin1String("DBEditDatIns") ? QStringLiteral("0") : QStringLiteral("3"));
    }

    // A cow registered in another herd: Yes moves her to the record's herd and
    // rebuilds the tree, No takes her herd into the record.
    void moveQuestion_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("herd");
        QTest::newRow("yes") << true << "101|001|001";
        QTest::newRow("no") << false << "101|001|002";
    }
    void moveQuestion()
    {
        QFETCH(bool, yes);
        QFETCH(QString, herd);
        // Moves the cow to herd 002, so her herd differs from the record's herd 001 and the move
        // question is asked.
        exec(QStringLiteral("UPDATE tplem_zu SET chom = '002' WHERE cis_plem = 'SK000000000077'"));
        action(0);
        ENTER(z->DBEditKrOkIns);
        ENTER(z->DBEditPodnikIns);
        ENTER(z->DBEditChov, QStringLiteral("1"));
        ENTER(z->DBEditTechnik, QStringLiteral("7"));
        ENTER(z->DBEditPlemZ);
        dialogs.answers.enqueue(yes);
        ENTER(z->DBEditPlemC, QStringLiteral("77"));
        QCOMPARE(messages(), QStringList{QStringLiteral("ask:Presun plemennice na ustajnenie:Chceš presunúť plemennicu "
                                                        "SK000000000077 z 101 001 002 na ustajnenie do 101 001 001 "
                                                        "podľa hlásenej inseminácie ? ")});
        // Yes writes herd 001 into her register row. No keeps 002 and changes the record's herd
        // boxes to 002 instead.
        QCOMPARE(rows(QStringLiteral("SELECT krok, podn, chom FROM tplem_zu WHERE cis_plem = 'SK000000000077'")), herd);
        QCOMPARE(z->DBEditKrOkIns->text() + QLatin1Char('|') + z->DBEditPodnikIns->text() + QLatin1Char('|') +
                     z->DBEditChov->text(),
                 herd);
        QCOMPARE(stromy, yes ? 1 : 0);
        // Both answers continue to the category box.
        QCOMPARE(focus(), z->DBEditKTG);
    }

    // A record the server refuses stays in the boxes with all it holds.
    void refusedStoreKeepsRecord()
    {
        // The trigger makes inserting into davka_ins fail, so storing the record fails on the
        // server.
        exec(QStringLiteral("CREATE TRIGGER tst_zalozka_davka BEFORE INSERT ON davka_ins FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'odmietnute testom'"));
        action(0);
        typeRegisteredCowUpToOrder(QStringLiteral("20.05.2025"), QStringLiteral("101"));
        for (QLineEdit *box : {z->DBEditTCHL, z->DBEditSEXS, z->DBEditTEL, z->DBEditDatOtl, z->DBEditPohOtl,
                               z->DBEditPIns, z->DBEditPRE, z->DBEditFaktU, z->DBEditFaktD})
            ENTER(box);
        ENTER(z->DBEditDodSt);
        // Dropped right after the attempt, before any check can return, so later tests can store
        // records.
        exec(QStringLiteral("DROP TRIGGER tst_zalozka_davka"));
        QCOMPARE(dialogs.entries.size(), 1);
        QVERIFY2(dialogs.last().text.contains(QStringLiteral("odmietnute testom")), qPrintable(dialogs.last().text));
        QCOMPARE(dialogs.last().caption, QStringLiteral("Vytvorenie/ oprava dávky"));
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM davka_ins")), QStringLiteral("0"));
        // The sheet stays in new-record mode and keeps every box: number, RE, dose price and
        // centre.
        QCOMPARE(z->RadioGroupInsDV->itemIndex(), 0);
        QCOMPARE(z->DBEditPlemC->text(), QStringLiteral("000000000077"));
        QCOMPARE(z->DBEditPRE->text(), QStringLiteral("1"));
        QCOMPARE(z->DBEditFaktD->text(), QStringLiteral("30"));
        QCOMPARE(z->DBEditDodSt->text(), QStringLiteral("002"));
    }

    // A first insemination with pregnancy sign "09" proposes her calving 285
    // days later; an insemination 2 days after it is a re-insemination whose
    // "RE" box is not offered.
    void calvingProposedAndNoWindow()
    {
        // Moves her only insemination to 01.08.2024 with "09" in the znak_TEL column.
        exec(QStringLiteral("UPDATE tplem_in SET dat_insem = '2024-08-01', znak_TEL = '09' "
                            "WHERE cis_plem = 'SK000000000077'"));
        action(0);
        ENTER(z->DBEditKrOkIns);
        ENTER(z->DBEditPodnikIns);
        ENTER(z->DBEditChov, QStringLiteral("1"));
        ENTER(z->DBEditTechnik, QStringLiteral("7"));
        ENTER(z->DBEditPlemZ);
        ENTER(z->DBEditPlemC, QStringLiteral("77"));
        ENTER(z->DBEditKTG);
        // The proposed calving date is 01.08.2024 plus 285 days. August to the end of April adds
        // 273 days, reaching 01.05.2025, and 12 more give 13.05.2025.
        QCOMPARE(z->DBEditDatOtl->text(), QStringLiteral("13.05.2025"));
        QCOMPARE(z->LabelpInsIns->text(), QStringLiteral("01.08.2024  2     09"));
        // Her archive holds the one insemination, shown with six visible columns.
        QCOMPARE(z->DBGridZobrInsArchiv->model()->rowCount(), 1);
        QCOMPARE(test::visibleTitles(z->DBGridZobrInsArchiv),
                 (QStringList{QStringLiteral("dátum"), QStringLiteral("poradie"), QStringLiteral("poradie RE"),
                              QStringLiteral("línia býka"), QStringLiteral("register"), QStringLiteral("znak teľ.")}));

        z->DBEditDatOtl->clear();
        ENTER(z->DBEditDatIns, QStringLiteral("03.08.2024"));
        // Days from 01.08.2024 to 03.08.2024: 2.
        QCOMPARE(z->LabelpInsDni->text(), QStringLiteral("2"));
        ENTER(z->DBEditBLin, QStringLiteral("hf"));
        ENTER(z->DBEditBReg, QStringLiteral("101"));
        for (QLineEdit *box : {z->DBEditTCHL, z->DBEditSEXS, z->DBEditTEL, z->DBEditDatOtl, z->DBEditPohOtl})
            ENTER(box);
        QCOMPARE(z->DBEditPIns->text(), QStringLiteral("2"));
        QCOMPARE(z->DBEditPRE->text(), QStringLiteral("1"));
        ENTER(z->DBEditPIns);
        // With 2 days, "RE" is set to 1 but not enabled, and Enter on the order goes straight to
        // the procedure price.
        QVERIFY(!z->DBEditPRE->isEnabled());
        QCOMPARE(focus(), z->DBEditFaktU);
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(messages().join(QLatin1Char('\n'))));
    }

    // Application type 1: a ticked responder box comes before the cow number and
    // gives her number; an unknown responder is refused with the plain message.
    void responder()
    {
        // Maps responder 15 to the registered cow in herd 101/001/001.
        exec(QStringLiteral("INSERT INTO t_resp (krok, podn, chom, cis_plem, cis_resp) VALUES "
                            "('101', '001', '001', 'SK000000000077', 15)"));
        typAplikacie = 1;
        // Choosing entry again makes the sheet read the application type anew, which shows the
        // responder box and its check box.
        z->RadioGroupInsD->clear();
        z->RadioGroupInsD->button(0)->click();
        QVERIFY(z->EditResp->isVisible() && !z->EditResp->isEnabled() && z->CheckBoxResp->isVisible());
        z->CheckBoxResp->click();
        QVERIFY(z->EditResp->isEnabled());
        action(0);
        ENTER(z->DBEditKrOkIns);
        ENTER(z->DBEditPodnikIns);
        ENTER(z->DBEditChov, QStringLiteral("1"));
        ENTER(z->DBEditTechnik, QStringLiteral("7"));
        QCOMPARE(focus(), z->EditResp);
        // Responder 16 has no t_resp row and is refused. The caption and icon here differ from
        // those of the other refusals.
        QTest::keyClicks(z->EditResp, QStringLiteral("16"));
        QTest::keyClick(z->EditResp, Qt::Key_Return);
        QCOMPARE(messages(), QStringList{QStringLiteral("message:Bovitrak:Zadanému responderu nezodpovedá žiadne "
                                                        "èíslo plemennice !")});
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::None);
        QCOMPARE(focus(), z->EditResp);
        dialogs.clear();
        z->EditResp->setText(QStringLiteral("15"));
        // Responder 15 fills in the country and number of her cow number and moves the focus to
        // the country box.
        QTest::keyClick(z->EditResp, Qt::Key_Return);
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(focus(), z->DBEditPlemZ);
        QCOMPARE(z->DBEditPlemZ->text() + z->DBEditPlemC->text(), Registrovana);
        z->CheckBoxResp->click();
        // Unticking disables the responder box and empties it.
        QVERIFY(!z->EditResp->isEnabled() && z->EditResp->text().isEmpty());
    }

    // A price corrected; a record deleted after the question.
    void correctsAndDeletes()
    {
        // Two stored records, inserted directly: cow 077 with order 2 and RE 1, and cow 088 with
        // order 1 and RE 0, both with price 12.5 and dose 30.
        exec(QStringLiteral("INSERT INTO davka_ins (cis_plem, cis_plemZ, cis_plemC, krok, podn, chom, Dat_insem, "
                            "technik, znak_KTG, por_insem, por_REinsem, byk_lin, byk_reg, znak_TCHL, znak_SEXS, "
                            "znak_TEL, cena_ukon, cena_davka, dodavatel_spol, dodavatel_str, znak_POHL) VALUES "
                            "('SK000000000077', 'SK', '000000000077', '101', '001', '001', '2025-05-20', '000007', "
                            "'3', 2, 1, ' HF', '101', '00', '0', '88', 12.5, 30, '01', '002', '00'), "
                            "('SK000000000088', 'SK', '000000000088', '101', '001', '001', '2025-05-21', '000007', "
                            "'3', 1, 0, ' HF', '101', '00', '0', '88', 12.5, 30, '01', '002', '00')"));
        // Choosing entry again reloads the batch, so the inserted rows appear in the grid.
        z->RadioGroupInsD->clear();
        z->RadioGroupInsD->button(0)->click();
        QVERIFY(z->DBGridInsD->isVisible());
        QVERIFY(z->davka->najdiPlemennicu(QStringLiteral("SK000000000088")));

        action(1);
        // Correction shows Post and Cancel and locks the record's identity: region, enterprise,
        // herd, cow and date.
        QCOMPARE(z->DBNavigatorInsDV->visibleButtons(), (QList<Button>{Button::Post, Button::Cancel}));
        for (QLineEdit *box :
             {z->DBEditKrOkIns, z->DBEditPodnikIns, z->DBEditChov, z->DBEditPlemZ, z->DBEditPlemC, z->DBEditDatIns})
            QVERIFY2(!box->isEnabled(), qPrintable(box->objectName()));
        for (QLineEdit *box : {z->DBEditKTG, z->DBEditPIns, z->DBEditPRE, z->DBEditBLin, z->DBEditTechnik,
                               z->DBEditFaktU, z->DBEditFaktD})
            QVERIFY2(box->isEnabled(), qPrintable(box->objectName()));
        // Without an embryo transfer Enter passes over the donor boxes.
        QVERIFY(!z->DBEditETmatka->isEnabled() && !z->DBEditETznak->isEnabled());
        // The focus is placed on "RE" directly, since Enter in correction mode starts from a box
        // the user clicks.
        z->DBEditPRE->setFocus(Qt::MouseFocusReason);
        ENTER(z->DBEditPRE);
        // "15,5" is typed with a decimal comma and stored as 15.5.
        ENTER(z->DBEditFaktU, QStringLiteral("15,5"));
        ENTER(z->DBEditFaktD);
        ENTER(z->DBEditDodSp);
        ENTER(z->DBEditDodSt);
        // Enter on the last box hands the focus to the Post button.
        QCOMPARE(focus(), z->DBNavigatorInsDV->button(Button::Post));
        test::press(z->DBNavigatorInsDV, Button::Post);
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(messages().join(QLatin1Char('\n'))));
        // Only cow 088's price changed; the other fields and cow 077's row keep their values, and
        // Dat_otel stays NULL.
        QCOMPARE(rows(QStringLiteral("SELECT cis_plem, Dat_insem, IFNULL(Dat_otel, 'NULL'), cena_ukon, cena_davka, "
                                     "por_insem, por_REinsem, technik FROM davka_ins ORDER BY 1")),
                 QStringLiteral("SK000000000077|2025-05-20|NULL|12.5|30|2|1|000007;"
                                "SK000000000088|2025-05-21|NULL|15.5|30|1|0|000007"));
        // Posting ends correction: no action selected, navigation buttons back and the boxes
        // disabled again.
        QCOMPARE(z->RadioGroupInsDV->itemIndex(), -1);
        QCOMPARE(z->DBNavigatorInsDV->visibleButtons(), ui::DBNavigator::movingButtons());
        QVERIFY(!z->DBEditFaktU->isEnabled());

        QVERIFY(z->davka->najdiPlemennicu(QStringLiteral("SK000000000088")));
        // Delete mode shows only the Delete button. Its question is answered with the queued yes.
        action(2);
        QCOMPARE(z->DBNavigatorInsDV->visibleButtons(), QList<Button>{Button::Delete});
        dialogs.answers.enqueue(true);
        test::press(z->DBNavigatorInsDV, Button::Delete);
        QCOMPARE(dialogs.entries.size(), 1);
        QCOMPARE(dialogs.last().kind, QStringLiteral("ask"));
        QCOMPARE(rows(QStringLiteral("SELECT cis_plem FROM davka_ins")), QStringLiteral("SK000000000077"));
        // The grid drops to one row along with the table.
        QCOMPARE(z->DBGridInsD->model()->rowCount(), 1);
    }
};

// QTEST_MAIN creates the QApplication and runs the private slots: initTestCase once, init before
// each test function or data row, then cleanupTestCase.
QTEST_MAIN(TestZalozkaInseminacie)
#include "tst_zalozkainseminacie.moc"
