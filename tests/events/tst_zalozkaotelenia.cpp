// The calving tab sheet driven as the user drives it, inside the reporting work
// area: the entry state, the question about a batch in progress, a calving typed
// along the Enter chain with its defaults, the cow's registration and context
// (the 285-day proposal refused when it lies in the future), a herd of another
// company refused, a correction of the sex alone and a Post with an emptied date.
#include "common/datumy.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "events/tframeouhlasinsem.h"
#include "events/zalozkaotelenia.h"
#include "support/formular.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/davkazaznamov.h"
#include "ui/dbnavigator.h"
#include "ui/prepojenie.h"
#include "ui/radiogroup.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace bovitrak;
using Button = ui::DBNavigator::Button;
using Buttons = QList<Button>;

namespace {
// Name of the scratch database created in initTestCase and dropped in cleanupTestCase.
const QString DbName = QStringLiteral("tst_zalozkaotelenia");
// Fixed today for the 285-day proposal: Stara's insemination 300 days earlier gives 17.05.2025,
// and Mlada's 100 days earlier gives 03.12.2025, in the future.
const QDate Dnes(2025, 6, 1);
// The two captions differ only in spacing. The herd, cow and "no batch" messages use this one.
const QString TitulokA = QStringLiteral("Vytvorenie/ oprava dávky");
// The date messages and the question about deleting the batch use this one.
const QString TitulokB = QStringLiteral("Vytvorenie/oprava dávky ");
const QString OtazkaVymazania = QStringLiteral("Chceš vymazať rozpracovanú dávku otelení ? ");
const QString OtazkaPlemennice =
    QStringLiteral("Plemennica nie je v základnom súbore plemenníc ! Chceš ju tam dohrať ? ");
const QString UspechPlemennice = QStringLiteral("Úspešné dohratie plemennice do základného súboru !");
// Registered in herd 005 of company 101 002; last insemination "09" 300 days ago.
const QString Stara = QStringLiteral("SK000000000001");
// The same, 100 days ago: the proposal lies in the future.
const QString Mlada = QStringLiteral("SK000000000002");
// The format the date boxes show, e.g. 01.05.2025.
QString text(const QDate &d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}
} // namespace

// Each test builds a fresh frame around the calving tab and drives it by clicks and keys. s points
// into the frame and is cleared before the frame is destroyed.
class TestZalozkaOtelenia : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    test::ScriptedDialogs dialogs;
    // Owns the tab's widgets, including the one s points to.
    std::unique_ptr<events::TFrameOUHlasInsem> frame;
    // Not owning; found in the frame by object name.
    events::ZalozkaOtelenia *s = nullptr;
    // Counts the calls of NaplnStromZvierat.
    int stromy = 0;

    void exec(const QString &statement) { test::exec(dm, statement); }
    QString batch()
    {
        // The stored batch in insert order as cis_plem|krok|podn|chom|Dat_otel|znak_POHL rows
        // joined by ';'; no rows give an empty string.
        return test::rowsText(dm,
                              QStringLiteral("SELECT cis_plem, krok, podn, chom, Dat_otel, znak_POHL FROM davka_otl "
                                             "ORDER BY Davka_otl_ID"),
                              QLatin1Char('|'), QLatin1Char(';'));
    }
    template <class T>
    T *child(const char *name)
    {
        // Null if the frame has no widget of that name and type.
        return frame->findChild<T *>(QLatin1String(name));
    }
    void choose(ui::RadioGroup *group, int item)
    {
        group->button(item)->click();
        // Lets queued reactions to the click run before the caller checks the state.
        QCoreApplication::processEvents();
    }
    void press(Button b) { test::press(s->DBNavigatorOtlDV, b); }
    QWidget *focus() const { return QApplication::focusWidget(); }
    // Types into the box that has the focus and presses Enter.
    void type(const QString &typed)
    {
        auto *box = qobject_cast<QLineEdit *>(focus());
        // Fails and returns from type if the focus is not on a line edit, so nothing is typed.
        QVERIFY(box);
        // Selecting all first makes the typed text replace the box's content, e.g. the herd's
        // "000" default.
        box->selectAll();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Enter on whatever has the focus, keeping the box's current or default value.
    void enter() { QTest::keyClick(focus(), Qt::Key_Return); }
    // "vytvorenie/ oprava dávky", then "pridaj".
    void startAdding()
    {
        choose(s->RadioGroupOtlD, 0);
        choose(s->RadioGroupOtlDV, 0);
    }
    // Herd, country code and number of a cow, up to the sex box.
    void typeCow(const QString &herd, const QString &number)
    {
        // Asserts that the focus walks from herd to country code to number; the country code is
        // left as is with Enter, and the first test shows it becomes "SK".
        QCOMPARE(focus(), s->DBEditChovO);
        type(herd);
        QCOMPARE(focus(), s->DBEditPlemZO);
        enter();
        QCOMPARE(focus(), s->DBEditPlemCO);
        type(number);
    }

private slots:
    void initTestCase()
    {
        test::openFreshDatabase(dm, DbName);
        common::datum::nastavDnes(Dnes);
        // Herd 005 belongs to the current company 101/002, and herd 006 to 101/003, another
        // company.
        exec(QStringLiteral("INSERT INTO todb_chv (krok, podn, chma, chov_nazov) VALUES "
                            "('101', '002', '005', 'Horný'), ('101', '003', '006', 'Iný podnik')"));
    }
    void cleanupTestCase()
    {
        common::datum::nastavDnes(QDate());
        test::dropDatabase(dm, DbName);
    }
    void init()
    {
        // The herds from initTestCase are kept; only the per-test tables are emptied.
        for (const char *t : {"davka_otl", "tplem_zu", "tanimal", "tplem_in", "tplem_ot", "davka_ins"})
            exec(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        for (const QString &cow : {Stara, Mlada})
            test::addCow(dm, cow, QStringLiteral("101"), QStringLiteral("002"), QStringLiteral("005"),
                         QStringLiteral("3"));
        // Inseminations 300 and 100 days before the fixed today, the input of each cow's 285-day
        // proposal.
        test::addInsemination(dm, Stara, Dnes.addDays(-300));
        test::addInsemination(dm, Mlada, Dnes.addDays(-100));
        // '09' is what the context label shows at its end.
        exec(QStringLiteral("UPDATE tplem_in SET znak_TEL = '09'"));

        ui::Prepojenie p;
        p.AktKrok = [] { return QStringLiteral("101"); };
        p.AktPodn = [] { return QStringLiteral("002"); };
        // Counts the tree rebuilds the tab asks for.
        p.NaplnStromZvierat = [this] { ++stromy; };
        stromy = 0;
        frame = std::make_unique<events::TFrameOUHlasInsem>(dm, p);
        s = test::najdi<events::ZalozkaOtelenia>(frame.get(), QStringLiteral("ZalozkaOtelenia"));
        QVERIFY(s);
        QVERIFY(test::showActive(*frame));
        // After showing the frame, vstup runs and the calving sheet is made the current tab.
        frame->vstup();
        test::najdi<QTabWidget>(frame.get(), QStringLiteral("PageControlOUHlasInsem"))
            ->setCurrentWidget(test::najdi(frame.get(), QStringLiteral("TabSheetOtelenia")));
        // Dialogs from setup are discarded.
        dialogs.clear();
        dialogs.answers.clear();
    }
    void cleanup()
    {
        // Cleared first, since destroying the frame deletes the widget it points to.
        s = nullptr;
        frame.reset();
    }

    void entryState()
    {
        QCOMPARE(test::najdi<QGroupBox>(frame.get(), QStringLiteral("GroupBoxOtelenia"))->title(),
                 QStringLiteral("Hlásenie otelenia "));
        QCOMPARE(child<QGroupBox>("GroupBoxInseminacie")->title(), QStringLiteral("Hlásenie inseminácií "));
        QCOMPARE(child<QGroupBox>("GroupBoxTelnost")->title(), QStringLiteral("Hlásenie teľnosti "));
        QVERIFY(s->isAncestorOf(child<QWidget>("DBGridOtlD")));
        // The tab sits inside the frame's calving group box.
        QVERIFY(test::najdi<QGroupBox>(frame.get(), QStringLiteral("GroupBoxOtelenia"))->isAncestorOf(s));
        for (const char *group : {"RadioGroupOtlD", "RadioGroupOtlA", "RadioGroupOtlDV"})
            QCOMPARE(child<ui::RadioGroup>(group)->itemIndex(), -1);
        for (const char *hidden : {"RadioGroupOtlA", "PanelOtlDV", "PanelOtlD"})
            QVERIFY2(!child<QWidget>(hidden)->isVisible(), hidden);
        QVERIFY(s->RadioGroupOtlD->isVisible());
        QVERIFY(!s->davka->jeOtvoreny());
    }

    // A calving typed with Enter alone: the herd, "SK" by default, the number,
    // "00" for an empty sex, the sex, the 285-day proposal taken; stored with the
    // current company, and the next record waits with the same herd.
    void typesACalvingThroughTheEnterChain()
    {
        startAdding();
        // While adding, only Cancel is visible, and the herd starts at "000".
        QCOMPARE(s->DBNavigatorOtlDV->visibleButtons(), Buttons{Button::Cancel});
        QCOMPARE(s->DBEditChovO->text(), QStringLiteral("000"));
        // "5" becomes "005" and "1" becomes "000000000001".
        typeCow(QStringLiteral("5"), QStringLiteral("1"));
        QCOMPARE(s->DBEditChovO->text(), QStringLiteral("005"));
        QCOMPARE(s->DBEditPlemZO->text(), QStringLiteral("SK"));
        QCOMPARE(s->DBEditPlemCO->text(), QStringLiteral("000000000001"));
        // An empty sex shows as "00".
        QCOMPARE(s->DBEditPohOtlO->text(), QStringLiteral("00"));
        QCOMPARE(focus(), s->DBEditPohOtlO);
        type(QStringLiteral("2"));
        QCOMPARE(s->DBEditPohOtlO->text(), QStringLiteral("02"));
        // 300 days back plus 285 gives 15 days before 01.06.2025: 17.05.2025.
        const QDate navrh = Dnes.addDays(-300 + 285);
        QCOMPARE(s->DBEditDatOtlO->text(), text(navrh));
        QVERIFY(s->PanelpOtl->isVisible());
        // The label holds the last insemination's date, then "1-0", then the '09' set in init.
        QCOMPARE(s->LabelpOtlIns->text(), text(Dnes.addDays(-300)) + QStringLiteral("  1-0  09"));
        QCOMPARE(focus(), s->DBEditDatOtlO);
        // Enter takes the proposal and stores the record without a dialog.
        enter();
        QVERIFY(dialogs.entries.isEmpty());
        // Company 101/002 comes from AktKrok and AktPodn, the herd 005 from the typed herd.
        QCOMPARE(batch(),
                 Stara + QStringLiteral("|101|002|005|") + navrh.toString(Qt::ISODate) + QStringLiteral("|02"));
        // The next record starts on the herd with 005 kept, the number cleared and the context
        // panel hidden.
        QCOMPARE(focus(), s->DBEditChovO);
        QCOMPARE(s->DBEditChovO->text(), QStringLiteral("005"));
        QCOMPARE(s->DBEditPlemCO->text(), QString());
        QVERIFY(!s->PanelpOtl->isVisible());
        QVERIFY(s->DBGridOtlD->isVisible());
        QCOMPARE(test::visibleTitles(s->DBGridOtlD),
                 (QStringList{"plemennica", "krOk", "podn", "chom", "pohlavie", "Dát. otelenia"}));
        QCOMPARE(s->davka->stav().akcia(), ui::Akcia::Pridaj);
    }

    // The proposal of a cow inseminated 100 days ago lies in the future: refused,
    // emptied and kept in focus; a past date then stores.
    void futureCalvingDateIsRefused()
    {
        startAdding();
        typeCow(QStringLiteral("5"), QStringLiteral("2"));
        // Enter on the sex box takes "00" and moves on to the date.
        enter();
        // 100 days back plus 285 gives 185 days ahead: 03.12.2025.
        QCOMPARE(s->DBEditDatOtlO->text(), text(Dnes.addDays(185)));
        enter();
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Dátum sa nachádza v budúcnosti !")});
        QCOMPARE(dialogs.last().caption, TitulokB);
        QCOMPARE(s->DBEditDatOtlO->text(), QString());
        QCOMPARE(focus(), s->DBEditDatOtlO);
        // Nothing is stored while the date is refused.
        QCOMPARE(batch(), QString());
        dialogs.clear();
        // The emptied box is refused with the message for an empty date, not the one for a future
        // date.
        enter();
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Nesprávne uvedený dátum otelenia !")});
        QCOMPARE(dialogs.last().caption, TitulokB);
        QCOMPARE(focus(), s->DBEditDatOtlO);
        type(QStringLiteral("20.05.2025"));
        QCOMPARE(batch(), Mlada + QStringLiteral("|101|002|005|2025-05-20|00"));
    }

    void herdOfAnotherCompanyIsRefused()
    {
        startAdding();
        // Herd 006 belongs to company 101/003, not to the current 101/002, so the herd box goes
        // back to "000".
        type(QStringLiteral("6"));
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Uvedený chov nie je v menovke odberateľov !")});
        QCOMPARE(dialogs.last().caption, TitulokA);
        QCOMPARE(s->DBEditChovO->text(), QStringLiteral("000"));
        QCOMPARE(focus(), s->DBEditChovO);
    }

    // An unknown cow: "&Áno" registers her in the herd typed and rebuilds the
    // tree; "&Nie" changes nothing and the entry goes on.
    void unknownCowIsRegisteredOnYes_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("Áno") << true;
        QTest::newRow("Nie") << false;
    }
    void unknownCowIsRegisteredOnYes()
    {
        QFETCH(bool, answer);
        startAdding();
        // Cow 77 has no tplem_zu row; the answer is queued before typing, since the question comes
        // when the number box is left.
        dialogs.answers.enqueue(answer);
        typeCow(QStringLiteral("5"), QStringLiteral("77"));
        QStringList expected{OtazkaPlemennice};
        if (answer)
            expected << UspechPlemennice;
        QCOMPARE(dialogs.texts(), expected);
        QCOMPARE(dialogs.entries.first().caption, TitulokA);
        QCOMPARE(dialogs.entries.first().kind, QStringLiteral("ask"));
        const QString registered = test::rowsText(
            dm, QStringLiteral("SELECT krok, podn, chom FROM tplem_zu WHERE cis_plem = 'SK000000000077'"),
            QLatin1Char('|'), QLatin1Char(';'));
        // Yes registers her under the current company and the typed herd.
        QCOMPARE(registered, answer ? QStringLiteral("101|002|005") : QString());
        QCOMPARE(stromy, answer ? 1 : 0);
        // Either way the typed number stays and the focus moves on to the sex.
        QCOMPARE(s->DBEditPlemCO->text(), QStringLiteral("000000000077"));
        QCOMPARE(focus(), s->DBEditPohOtlO);
    }

    void batchInProgressIsEmptiedOnYes_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("Áno") << true;
        QTest::newRow("Nie") << false;
    }
    void batchInProgressIsEmptiedOnYes()
    {
        QFETCH(bool, answer);
        // A leftover batch row makes the entry ask whether to delete it.
        exec(QStringLiteral("INSERT INTO davka_otl (cis_plem, cis_plemZ, cis_plemC, krok, podn, chom, Dat_otel, "
                            "znak_POHL) VALUES ('SK000000000001', 'SK', '000000000001', '101', '002', '005', "
                            "'2025-05-01', '01')"));
        dialogs.answers.enqueue(answer);
        choose(s->RadioGroupOtlD, 0);
        QCOMPARE(dialogs.texts(), QStringList{OtazkaVymazania});
        QCOMPARE(dialogs.last().caption, TitulokB);
        // A question that deletes: "&Nie" is its default button.
        QCOMPARE(dialogs.last().preset, ui::Dialogs::Default::No);
        // Yes empties the batch and hides the grid; either way both panels show, the entry group
        // returns to no selection and only the moving buttons are offered.
        QCOMPARE(batch().isEmpty(), answer);
        QCOMPARE(s->DBGridOtlD->isVisible(), !answer);
        QVERIFY(s->PanelOtlDV->isVisible());
        QVERIFY(s->PanelOtlD->isVisible());
        QCOMPARE(s->RadioGroupOtlD->itemIndex(), -1);
        QCOMPARE(s->DBNavigatorOtlDV->visibleButtons(), ui::DBNavigator::movingButtons());
        if (answer) {
            // With the batch emptied, item 1 of the change group is refused and the group returns
            // to no selection.
            choose(s->RadioGroupOtlDV, 1);
            QCOMPARE(dialogs.texts().last(), QStringLiteral("Nie je vytvorená dávka !"));
            QCOMPARE(dialogs.last().caption, TitulokA);
            QCOMPARE(s->RadioGroupOtlDV->itemIndex(), -1);
        }
    }

    // Correcting the sex alone: Enter walks the boxes without defaults and ends on
    // the navigator; Post keeps the cow number and the date.
    void correctingTheSexKeepsTheCowNumber()
    {
        exec(QStringLiteral("INSERT INTO davka_otl (cis_plem, cis_plemZ, cis_plemC, krok, podn, chom, Dat_otel, "
                            "znak_POHL) VALUES ('SK000000000001', 'SK', '000000000001', '101', '002', '005', "
                            "'2025-05-01', '01')"));
        // No keeps the leftover row for correction; item 1 of the change group edits it and offers
        // Post and Cancel.
        dialogs.answers.enqueue(false);
        choose(s->RadioGroupOtlD, 0);
        choose(s->RadioGroupOtlDV, 1);
        QCOMPARE(s->DBNavigatorOtlDV->visibleButtons(), (Buttons{Button::Post, Button::Cancel}));
        QCOMPARE(focus(), s->DBEditChovO);
        // Three Enters pass the herd, country code and number unchanged.
        enter();
        enter();
        enter();
        QCOMPARE(focus(), s->DBEditPohOtlO);
        type(QStringLiteral("2"));
        QCOMPARE(focus(), s->DBEditDatOtlO);
        // The stored date is kept and no 285-day proposal replaces it.
        QCOMPARE(s->DBEditDatOtlO->text(), QStringLiteral("01.05.2025"));
        enter();
        // While correcting, Enter on the date moves to Post instead of storing the record.
        QCOMPARE(focus(), s->DBNavigatorOtlDV->button(Button::Post));
        press(Button::Post);
        // Only the earlier delete question was shown; Post raised no dialog.
        QCOMPARE(dialogs.texts(), QStringList{OtazkaVymazania});
        QCOMPARE(batch(), QStringLiteral("SK000000000001|101|002|005|2025-05-01|02"));
        // After Post the record is back to browsing, with moving buttons and disabled boxes.
        QVERIFY(s->davka->stav().prehliada());
        QCOMPARE(s->DBNavigatorOtlDV->visibleButtons(), ui::DBNavigator::movingButtons());
        QVERIFY(!s->DBEditPohOtlO->isEnabled());
    }

    // Post checks the date as leaving its box does: an emptied date is refused and
    // the record keeps its edit state.
    void postRefusesAnEmptiedDate()
    {
        exec(QStringLiteral("INSERT INTO davka_otl (cis_plem, cis_plemZ, cis_plemC, krok, podn, chom, Dat_otel, "
                            "znak_POHL) VALUES ('SK000000000001', 'SK', '000000000001', '101', '002', '005', "
                            "'2025-05-01', '01')"));
        dialogs.answers.enqueue(false);
        choose(s->RadioGroupOtlD, 0);
        choose(s->RadioGroupOtlDV, 1);
        dialogs.clear();
        // Clearing the box directly skips its own Enter check, so only Post's check can catch the
        // empty date.
        s->DBEditDatOtlO->clear();
        press(Button::Post);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Nesprávne uvedený dátum otelenia !")});
        QCOMPARE(dialogs.last().caption, TitulokB);
        QCOMPARE(focus(), s->DBEditDatOtlO);
        // The record stays in correction, and the stored row keeps sex 01.
        QCOMPARE(s->davka->stav().akcia(), ui::Akcia::Oprav);
        QCOMPARE(batch(), QStringLiteral("SK000000000001|101|002|005|2025-05-01|01"));
    }
};

// Runs each private slot as a test, with init before and cleanup after each one.
QTEST_MAIN(TestZalozkaOtelenia)
#include "tst_zalozkaotelenia.moc"
