/*
 * Drives the ZalozkaTelnost tab as the user does on a fresh database: a krok/podn range is chosen,
 * then a period bounded by the earliest and latest insemination dates in that range, and
 * confirming it fills davka_tel with the cows inseminated in the period. Codes are then typed for
 * the cows through the code box, the grid cell or the result box, each of which refuses an invalid
 * code. The cows can also be searched and deleted. Three cows in 101/001 are inseminated on 1–3
 * Feb 2024 and one in 102/005 on 20 Jan 2024. Each test builds a new tab on the same database, so
 * unfinishedBatchKept finds the rows selectAndType leaves behind, and the functions must run in
 * their declared order.
 */
#include "common/datumy.h"
#include "db/splice.h"
#include "events/zalozkatelnost.h"
#include "support/formular.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/davkazaznamov.h"
#include "ui/dbnavigator.h"
#include "ui/grid.h"
#include "ui/poledatumu.h"
#include "ui/prepojenie.h"
#include "ui/radiogroup.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QtTest>

using namespace bovitrak;

namespace {
// Name of the test database, created in initTestCase and dropped in cleanupTestCase.
const QString DbName = QStringLiteral("tst_zalozkatelnost");
} // namespace

class TestZalozkaTelnost : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    // Shared by every tab built here; only nastavStatus is set.
    ui::Prepojenie prepojenie;
    // Last text sent to status panel 1.
    QString status;

    QString rows(const QString &statement)
    {
        // Columns are joined by '|' and rows by newlines.
        return test::rowsText(dm, statement, QLatin1Char('|'), QLatin1Char('\n'));
    }
    QString results()
    {
        // Rows come in insert order; the brackets make an empty code visible as "[]".
        return rows(QStringLiteral("SELECT cis_plem,CONCAT('[',znak_vTEL,']'),Status_zaznamu FROM davka_tel "
                                   "ORDER BY Davka_tel_ID"));
    }
    // In the tests, item 0 opens the range selection and item 1 enables entering codes in the
    // grid.
    static void choose(events::ZalozkaTelnost &s, int item)
    {
        QTest::mouseClick(s.RadioGroupTelD->button(item), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    static void enter(QLineEdit *box, const QString &text)
    {
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        // Lets the reactions to Return run before the caller checks them.
        QCoreApplication::processEvents();
    }
    // The value of column at the batch's current row.
    static QString current(events::ZalozkaTelnost &s, const QString &column) { return s.davka->hodnota(column); }

private slots:
    void initTestCase()
    {
        test::openFreshDatabase(dm, DbName);
        prepojenie.nastavStatus = [this](int panel, const QString &text) {
            if (panel == 1)
                status = text;
        };
        // Only 101/001 gets a company name; LabelTNazov shows it for the first cow.
        test::exec(dm, QStringLiteral("INSERT INTO todb_pod (krok,podn,podn_nazov) VALUES ('101','001','PD Lúky')"));
        for (int n = 1; n <= 3; ++n) {
            const QString cow = QStringLiteral("SK00000000000%1").arg(n);
            test::addCow(dm, cow);
            // The cows are inseminated one a day, on 1, 2 and 3 Feb 2024, so a period of n days in
            // that span selects n cows.
            test::addInsemination(dm, cow, QDate(2024, 2, n));
        }
        // Due in another company, outside the range chosen below.
        test::addCow(dm, QStringLiteral("SK000000000009"), QStringLiteral("102"), QStringLiteral("005"));
        // Dated before the 101/001 cows, so a range that includes 102/005 moves the earliest date
        // to 20 Jan.
        test::addInsemination(dm, QStringLiteral("SK000000000009"), QDate(2024, 1, 20), 1, 0, QStringLiteral("102"),
                              QStringLiteral("005"));
    }
    void cleanupTestCase() { test::dropDatabase(dm, DbName); }

    // A period typed by hand is kept as typed, or refused with the picker's
    // message, its text and the focus kept: never replaced by another date.
    void typedPeriod_data()
    {
        // An empty period means the row expects a refusal; refused is the text that must stay in
        // the refused box, and is empty when the test does not check it.
        QTest::addColumn<QString>("od");
        QTest::addColumn<QString>("po");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("period");
        // Two days in the span, hence two batch rows.
        QTest::newRow("inside") << "02.02.2024"
                                << "03.02.2024" << QString() << "02.02.2024 - 03.02.2024";
        // Single-digit day and month are accepted and shown padded; one day gives one row.
        QTest::newRow("one digit day") << "2.2.2024"
                                       << "2.2.2024" << QString() << "02.02.2024 - 02.02.2024";
        // Before 01.02.2024, the earliest date in the range.
        QTest::newRow("before the span") << "01.12.2023" << QString() << "01.12.2023" << QString();
        // After 03.02.2024, the latest date in the range.
        QTest::newRow("after the span") << QString() << "13.12.2026"
                                        << "13.12.2026" << QString();
        QTest::newRow("no such day") << "30.02.2024" << QString() << "30.02.2024" << QString();
        // Od is filled in by the test itself; it then lies after the accepted Do of 01.02.2024.
        QTest::newRow("from after to") << QString() << "01.02.2024" << QString() << QString();
    }
    void typedPeriod()
    {
        QFETCH(QString, od);
        QFETCH(QString, po);
        QFETCH(QString, refused);
        QFETCH(QString, period);
        // Empties the batch, so the row count below reflects only this data row.
        test::exec(dm, QStringLiteral("DELETE FROM davka_tel"));
        test::ScriptedDialogs dialogs;
        events::ZalozkaTelnost s(dm, prepojenie);
        QVERIFY(test::showActive(s));
        choose(s, 0);
        // The first entry in both combos limits the range to 101/001, whose span is 1–3 Feb.
        s.ComboBoxHlasTelOdOkr->setCurrentIndex(0);
        s.ComboBoxHlasTelDoOkr->setCurrentIndex(0);
        QTest::mouseClick(s.ButtonHlasTelOkrPotvrd, Qt::LeftButton);
        QVERIFY(s.PanelT->isVisible());
        if (QTest::currentDataTag() == QByteArrayLiteral("from after to"))
            od = QStringLiteral("03.02.2024");

        // "Do:" first, so that a typed "Od:" meets the "Do:" typed.
        const auto type = [](ui::PoleDatumu *picker, const QString &text) {
            // Ctrl+A selects the current date so the typed text replaces it; Tab leaves the box,
            // which is when the text is validated.
            QTest::mouseClick(picker->box(), Qt::LeftButton);
            QTest::keyClick(picker->box(), Qt::Key_A, Qt::ControlModifier);
            // Sets the same znak_TEL on every insemination so that this part of the check treats
            // both cows alike; only the culling below tells them apart.
            QTest::keyClicks(picker->box(), text);
            QTest::keyClick(picker->box(), Qt::Key_Tab);
        };
        if (!po.isEmpty())
            type(s.DateTimePickerTDo, po);
        // Od is typed only if Do was accepted, since a refused Do keeps the focus in its own box.
        if (!od.isEmpty() && dialogs.entries.isEmpty())
            type(s.DateTimePickerTOd, od);
        if (period.isEmpty()) {
            QCOMPARE(dialogs.entries.size(), 1);
            QCOMPARE(dialogs.last().text, QStringLiteral("Chybne vybrané obdobie !"));
            QCOMPARE(dialogs.last().caption, QStringLiteral("Výber plemenníc"));
            // Do is the refused box only when Do alone was typed ("after the span"); every other
            // refusal happens in Od, including "from after to".
            ui::PoleDatumu *refusedPicker = po.isEmpty() || !od.isEmpty() ? s.DateTimePickerTOd : s.DateTimePickerTDo;
            if (!refused.isEmpty())
                QCOMPARE(refusedPicker->box()->text(), refused);
            QCOMPARE(QApplication::focusWidget(), refusedPicker->box());
            // The picker still holds its last date. "Potvrď" clicked: leaving the box
            // refuses the text again, and the period is not taken.
            QCOMPARE(s.DateTimePickerTOd->date(), QDate(2024, 2, 1));
            // Do holds the typed 01.02.2024 only in "from after to", where it was accepted before
            // Od was refused; otherwise it keeps 3 Feb.
            QCOMPARE(s.DateTimePickerTDo->date(), refusedPicker == s.DateTimePickerTOd && !po.isEmpty()
                                                      ? common::datum::zTextu(po)
                                                      : QDate(2024, 2, 3));
            // Clicking the button moves the focus out of the refused box, which refuses the text a
            // second time.
            QTest::mouseClick(s.ButtonTPotvrd, Qt::LeftButton);
            QCOMPARE(dialogs.entries.size(), 2);
            QCOMPARE(dialogs.last().text, QStringLiteral("Chybne vybrané obdobie !"));
            QVERIFY(s.PanelT->isVisible());
            // Neither refusal selected any cow.
            QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM davka_tel")), QStringLiteral("0"));
            return;
        }
        // On failure, prints the unexpected message's text.
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.entries.value(0).text));
        QTest::mouseClick(s.ButtonTPotvrd, Qt::LeftButton);
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.entries.value(0).text));
        QCOMPARE(s.LabelTObd->text(), QStringLiteral("obdobie:  ") + period);
        const QDate from = common::datum::zTextu(period.left(10));
        const QDate to = common::datum::zTextu(period.right(10));
        // One cow per day: for 02.02–03.02, daysTo gives 1, plus 1 is 2 rows.
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM davka_tel")), QString::number(from.daysTo(to) + 1));
    }

    // A batch chosen by range and period, then 9, 0 and 2 typed for its cows.
    void selectAndType()
    {
        test::ScriptedDialogs dialogs;
        events::ZalozkaTelnost s(dm, prepojenie);
        QVERIFY(test::showActive(s));
        // The range panel stays hidden until item 0 is chosen.
        QVERIFY(!s.PanelHlasTelVybOkr->isVisible());

        choose(s, 0);
        QVERIFY(s.PanelHlasTelVybOkr->isVisible());
        // One entry for each krok/podn pair holding cows, 101 001 and 102 005.
        QCOMPARE(s.ComboBoxHlasTelOdOkr->count(), 2);
        QCOMPARE(s.ComboBoxHlasTelOdOkr->itemText(0), QStringLiteral("101  001"));
        QCOMPARE(s.ComboBoxHlasTelDoOkr->itemText(1), QStringLiteral("102  005"));
        s.ComboBoxHlasTelOdOkr->setCurrentIndex(0);
        s.ComboBoxHlasTelDoOkr->setCurrentIndex(0);
        s.ButtonHlasTelOkrPotvrd->click();
        QVERIFY(dialogs.entries.isEmpty()); // an empty batch asks nothing
        QVERIFY(s.PanelT->isVisible());
        // The range's earliest and latest insemination dates become the labels, the initial dates
        // and the picker bounds.
        QCOMPARE(s.LabelTMin->text(), QStringLiteral("01.02.2024"));
        QCOMPARE(s.LabelTMax->text(), QStringLiteral("03.02.2024"));
        QCOMPARE(s.DateTimePickerTOd->date(), QDate(2024, 2, 1));
        QCOMPARE(s.DateTimePickerTDo->date(), QDate(2024, 2, 3));
        QCOMPARE(s.DateTimePickerTOd->minimumDate(), QDate(2024, 2, 1));
        QCOMPARE(s.DateTimePickerTDo->maximumDate(), QDate(2024, 2, 3));
        s.ButtonTPotvrd->click();
        QVERIFY(dialogs.entries.isEmpty());
        QVERIFY(!s.PanelT->isVisible());
        QVERIFY(s.PanelTel->isVisible());
        QCOMPARE(s.LabelTObd->text(), QStringLiteral("obdobie:  01.02.2024 - 03.02.2024"));
        // All three 101/001 cows fall in the full span.
        QCOMPARE(status, QStringLiteral(" počet plemenníc na vyšetrenie:  3"));
        QCOMPARE(test::visibleTitles(s.DBGridTel),
                 (QStringList{"krok", "podnik", "chov", "plemennica", "Dát.insem", "ins", "KTG", "línia", "reg.",
                              "pred vyšetr.", "po vyšetr."}));

        // The grid is disabled until item 1 is chosen.
        QVERIFY(!s.DBGridTel->isEnabled());
        choose(s, 1);
        QVERIFY(dialogs.entries.isEmpty());
        QVERIFY(s.DBGridTel->isEnabled());
        QCOMPARE(QApplication::focusWidget(), s.EditZTel);
        // "09" is offered selected, so a typed code replaces it.
        QCOMPARE(s.EditZTel->selectedText(), QStringLiteral("09"));
        QCOMPARE(s.DBEditTPlem->text(), QStringLiteral("SK000000000001"));
        QCOMPARE(s.LabelTNazov->text(), QStringLiteral("PD Lúky"));
        QVERIFY(s.DBNavigatorTel->visibleButtons().contains(ui::DBNavigator::Delete));
        QVERIFY(s.EditZTel->toolTip().contains(QStringLiteral("01  treba vyšetriť")));

        // One digit is stored padded: 9, 0 and 2 become 09, 00 and 02, each with Status_zaznamu 1.
        // After each entry the next row becomes current and "09" is offered again.
        enter(s.EditZTel, QStringLiteral("9"));
        QCOMPARE(current(s, QStringLiteral("cis_plem")), QStringLiteral("SK000000000002"));
        QCOMPARE(s.EditZTel->selectedText(), QStringLiteral("09"));
        enter(s.EditZTel, QStringLiteral("0"));
        enter(s.EditZTel, QStringLiteral("2"));
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(results(), QStringLiteral("SK000000000001|[09]|1\nSK000000000002|[00]|1\nSK000000000003|[02]|1"));
        QCOMPARE(test::columnValues(s.DBGridTel, s.davka->data()->record().indexOf("znak_vTEL")),
                 (QStringList{"09", "00", "02"}));
        QCOMPARE(s.DBEditZTEL->text(), QStringLiteral("02"));
        // Past the last cow Enter stores nothing more.
        enter(s.EditZTel, QStringLiteral("7"));
        QCOMPARE(results(), QStringLiteral("SK000000000001|[09]|1\nSK000000000002|[00]|1\nSK000000000003|[02]|1"));

        // A click on a row offers "09" for it; a refused code: the message,
        // nothing stored, "09" offered again.
        QTest::mouseClick(s.DBGridTel->viewport(), Qt::LeftButton, {},
                          s.DBGridTel->visualRect(s.DBGridTel->model()->index(0, 3)).center());
        // The click on the row's fourth column makes that row current and sends the focus back to
        // the code box.
        QCOMPARE(QApplication::focusWidget(), s.EditZTel);
        QCOMPARE(s.EditZTel->selectedText(), QStringLiteral("09"));
        // "95" is refused, and the row stays current with nothing stored.
        enter(s.EditZTel, QStringLiteral("95"));
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Nesprávne zadaný kód telnosti!")});
        QCOMPARE(current(s, QStringLiteral("cis_plem")), QStringLiteral("SK000000000001"));
        QCOMPARE(s.EditZTel->selectedText(), QStringLiteral("09"));
        // An empty entry clears the result and leaves the row without one.
        s.EditZTel->clear();
        // Return on an empty box clears the code and sets Status_zaznamu to 0.
        QTest::keyClick(s.EditZTel, Qt::Key_Return);
        QCOMPARE(results(), QStringLiteral("SK000000000001|[]|0\nSK000000000002|[00]|1\nSK000000000003|[02]|1"));

        // The grid column follows the same rule.
        const int column = s.davka->data()->record().indexOf("znak_vTEL");
        s.DBGridTel->setFocus();
        s.DBGridTel->setCurrentIndex(s.DBGridTel->model()->index(1, column));
        // "xx" in the second row's cell is refused with the same message, and the stored 00 stays.
        test::typeCell(s.DBGridTel, QStringLiteral("xx"));
        QCOMPARE(dialogs.texts().size(), 2);
        QCOMPARE(dialogs.texts().last(), QStringLiteral("Nesprávne zadaný kód telnosti!"));
        QCOMPARE(results(), QStringLiteral("SK000000000001|[]|0\nSK000000000002|[00]|1\nSK000000000003|[02]|1"));
        // Closes a cell editor still open after the refusal, so the next typeCell starts on a
        // closed cell.
        if (auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget()); editor && editor != s.EditZTel)
            QTest::keyClick(editor, Qt::Key_Escape);
        s.DBGridTel->setCurrentIndex(s.DBGridTel->model()->index(1, column));
        // A valid single digit in the cell is stored padded as 07, with no message.
        test::typeCell(s.DBGridTel, QStringLiteral("7"));
        QCOMPARE(results(), QStringLiteral("SK000000000001|[]|0\nSK000000000002|[07]|1\nSK000000000003|[02]|1"));
        QCOMPARE(dialogs.texts().size(), 2);

        // And so does the result box.
        s.DBEditZTEL->setFocus();
        s.DBEditZTEL->selectAll();
        // The refused "a" is replaced in the box by the stored 07.
        enter(s.DBEditZTEL, QStringLiteral("a"));
        QCOMPARE(dialogs.texts().size(), 3);
        QCOMPARE(s.DBEditZTEL->text(), QStringLiteral("07"));
        s.DBEditZTEL->selectAll();
        enter(s.DBEditZTEL, QStringLiteral("8"));
        QCOMPARE(results(), QStringLiteral("SK000000000001|[]|0\nSK000000000002|[08]|1\nSK000000000003|[02]|1"));

        // The search.
        s.EditPlem->setFocus();
        // A short number is completed to the full cow number, and the focus moves to the search
        // button; after the search the box is cleared.
        enter(s.EditPlem, QStringLiteral("3"));
        QCOMPARE(QApplication::focusWidget(), s.ButtonHladaj);
        QCOMPARE(s.EditPlem->text(), QStringLiteral("SK000000000003"));
        QTest::keyClick(s.ButtonHladaj, Qt::Key_Return);
        QCOMPARE(current(s, QStringLiteral("cis_plem")), QStringLiteral("SK000000000003"));
        QCOMPARE(s.EditPlem->text(), QString());
        s.EditPlem->setFocus();
        // The 102/005 cow is not in this batch, so the search refuses and the current row stays.
        enter(s.EditPlem, QStringLiteral("SK000000000009"));
        QTest::keyClick(s.ButtonHladaj, Qt::Key_Return);
        QCOMPARE(dialogs.entries.last().text, QStringLiteral("Uvedená plemennica nie je v dávke !"));
        QCOMPARE(current(s, QStringLiteral("cis_plem")), QStringLiteral("SK000000000003"));

        // Delete asks first; the focus goes back to the grid.
        dialogs.answers.enqueue(false);
        // The question defaults to No; answering No leaves all three rows.
        test::press(s.DBNavigatorTel, ui::DBNavigator::Delete);
        QCOMPARE(dialogs.entries.last().text, QStringLiteral("Vymazať záznam ?"));
        QCOMPARE(dialogs.entries.last().preset, ui::Dialogs::Default::No);
        QCOMPARE(s.DBGridTel->model()->rowCount(), 3);
        dialogs.answers.enqueue(true);
        // Yes deletes the current row, cow 3, and cow 2 becomes current.
        test::press(s.DBNavigatorTel, ui::DBNavigator::Delete);
        QCOMPARE(results(), QStringLiteral("SK000000000001|[]|0\nSK000000000002|[08]|1"));
        QCOMPARE(s.DBGridTel->model()->rowCount(), 2);
        QCOMPARE(current(s, QStringLiteral("cis_plem")), QStringLiteral("SK000000000002"));
        QCOMPARE(QApplication::focusWidget(), s.DBGridTel);
    }

    // A new selection while the batch holds rows: No keeps it with its results.
    void unfinishedBatchKept()
    {
        test::ScriptedDialogs dialogs;
        events::ZalozkaTelnost s(dm, prepojenie);
        QVERIFY(test::showActive(s));
        // Relies on the two rows selectAndType left in davka_tel.
        const QString before = results();
        QVERIFY(!before.isEmpty());
        choose(s, 0);
        // The second entry widens the range to 102/005.
        s.ComboBoxHlasTelDoOkr->setCurrentIndex(1);
        // No to the question about the unfinished batch.
        dialogs.answers.enqueue(false);
        s.ButtonHlasTelOkrPotvrd->click();
        QCOMPARE(dialogs.entries.size(), 1);
        QCOMPARE(dialogs.entries.first().kind, QStringLiteral("ask"));
        QCOMPARE(dialogs.entries.first().text,
                 QStringLiteral("Máte rozpracovanú dávku, napriek tomu chcete vytvoriť novú ? "));
        QCOMPARE(dialogs.entries.first().caption, QStringLiteral("Výber plemenníc "));
        QCOMPARE(results(), before);
        QVERIFY(!s.PanelT->isVisible());
        QVERIFY(s.PanelTel->isVisible());
        QCOMPARE(s.DBGridTel->model()->rowCount(), 2);
        QVERIFY(!s.DBGridTel->isEnabled());
        // This text has one space before the number, unlike the two after a fresh selection, and
        // is compared exactly.
        QCOMPARE(status, QStringLiteral(" počet plemenníc na vyšetrenie: 1"));

        // Yes empties it; the wider range then takes the other company's cow too.
        choose(s, 0);
        s.ComboBoxHlasTelDoOkr->setCurrentIndex(1);
        // Yes empties the batch before the new selection.
        dialogs.answers.enqueue(true);
        s.ButtonHlasTelOkrPotvrd->click();
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM davka_tel")), QStringLiteral("0"));
        QVERIFY(s.PanelT->isVisible());
        // Now set by the 102/005 cow's 20 Jan insemination.
        QCOMPARE(s.DateTimePickerTOd->date(), QDate(2024, 1, 20));
        s.ButtonTPotvrd->click();
        // All four cows fall between 20 Jan and 3 Feb.
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM davka_tel")), QStringLiteral("4"));
        QCOMPARE(status, QStringLiteral(" počet plemenníc na vyšetrenie:  4"));

        // A period without cows.
        test::exec(dm, QStringLiteral("DELETE FROM davka_tel"));
        choose(s, 0);
        s.ButtonHlasTelOkrPotvrd->click();
        s.DateTimePickerTOd->setDate(QDate(2024, 2, 2));
        s.DateTimePickerTDo->setDate(QDate(2024, 2, 2));
        s.DateTimePickerTOd->setDate(QDate(2024, 2, 2));
        // Moves every insemination date in t_VysKrav to 1 Feb, so none falls in the chosen period
        // of 2 Feb.
        test::exec(dm, QStringLiteral("UPDATE t_VysKrav SET Mdat_insem = '2024-02-01'"));
        s.ButtonTPotvrd->click();
        QCOMPARE(dialogs.entries.last().text,
                 QStringLiteral("Nie sú žiadne kravy na vyšetrenie teľnosti za uvedené obdobie !"));
        QCOMPARE(dialogs.entries.last().caption, QStringLiteral("Výber plemenníc"));
        // After the message, no option is left selected.
        QCOMPARE(s.RadioGroupTelD->itemIndex(), -1);

        // Reporting without a batch.
        choose(s, 1);
        // Item 1 with an empty batch gives this message and hides the entry panel.
        QCOMPARE(dialogs.entries.last().text, QStringLiteral("Nie sú vybrané plemennice na vyšetrenie teľnosti !"));
        QCOMPARE(dialogs.entries.last().caption, QStringLiteral("Hlásenie teľnosti"));
        QVERIFY(!s.PanelTel->isVisible());
    }
};

QTEST_MAIN(TestZalozkaTelnost)
#include "tst_zalozkatelnost.moc"
