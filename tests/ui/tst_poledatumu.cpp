// The date picker from the keyboard and the mouse: Enter takes a typed date
// and moves on, the calendar opened by Alt+Down or its button gives a date of
// the allowed span, and a picked date the picker's condition refuses is shown
// with the message, never replaced.
#include "support/scripteddialogs.h"
#include "ui/poledatumu.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace bovitrak;

// Each test builds its own window and ScriptedDialogs, waits for the window to become active and
// drives the picker with real key and mouse events.
class TestPoleDatumu : public QObject {
    Q_OBJECT

    struct Okno {
        // w is declared first, so it exists before pole and dalsi are created as its children.
        QWidget w;
        ui::PoleDatumu *pole = new ui::PoleDatumu(&w);
        QLineEdit *dalsi = new QLineEdit(&w);
        Okno()
        {
            auto *l = new QVBoxLayout(&w);
            l->addWidget(pole);
            l->addWidget(dalsi);
            // The message and caption shown when a picked date is refused.
            pole->nastavOdmietnutie(QStringLiteral("Chybne vybrané obdobie !"), QStringLiteral("Skúška"));
            // The allowed span is 1.11.2026 to 13.12.2026, starting on its first day.
            pole->setDateRange(QDate(2026, 11, 1), QDate(2026, 12, 13));
            pole->setDate(QDate(2026, 11, 1));
            w.show();
            w.activateWindow();
        }
    };
    // The open calendar is a visible top-level QCalendarWidget; nullptr means it is closed.
    static QCalendarWidget *popup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *c = qobject_cast<QCalendarWidget *>(w); c && c->isVisible())
                return c;
        return nullptr;
    }

private slots:
    void enterTakesTypedDate()
    {
        test::ScriptedDialogs dialogs;
        Okno o;
        QVERIFY(QTest::qWaitForWindowActive(&o.w));
        QSignalSpy zmeny(o.pole, &ui::PoleDatumu::dateChanged);
        o.pole->setFocus();
        // Ctrl+A selects the shown date so the typed one replaces it.
        QTest::keyClick(o.pole->box(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(o.pole->box(), QStringLiteral("1.12.2026"));
        // "1.12.2026", typed without leading zeros, is taken as 1 December and written back as
        // "01.12.2026". dateChanged fires once and focus moves on to dalsi.
        QTest::keyClick(o.pole->box(), Qt::Key_Return);
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(o.pole->date(), QDate(2026, 12, 1));
        QCOMPARE(o.pole->box()->text(), QStringLiteral("01.12.2026"));
        QCOMPARE(zmeny.size(), 1);
        QCOMPARE(QApplication::focusWidget(), o.dalsi);
    }

    void calendarFromKeyboardAndMouse()
    {
        test::ScriptedDialogs dialogs;
        Okno o;
        QVERIFY(QTest::qWaitForWindowActive(&o.w));
        o.pole->setFocus();
        // Alt+Down opens the calendar with the picker's span and its current date selected.
        QTest::keyClick(o.pole->box(), Qt::Key_Down, Qt::AltModifier);
        QCalendarWidget *c = popup();
        QVERIFY(c);
        QCOMPARE(c->minimumDate(), QDate(2026, 11, 1));
        QCOMPARE(c->maximumDate(), QDate(2026, 12, 13));
        QCOMPARE(c->selectedDate(), QDate(2026, 11, 1));
        // A week on, then Enter.
        QWidget *tabulka = c->focusWidget() ? c->focusWidget() : c;
        // Down moves one week, from 1.11 to 8.11, and Return takes that date.
        QTest::keyClick(tabulka, Qt::Key_Down);
        QTest::keyClick(tabulka, Qt::Key_Return);
        // QTRY_VERIFY waits for the calendar to close.
        QTRY_VERIFY(!popup());
        QCOMPARE(o.pole->date(), QDate(2026, 11, 8));
        QCOMPARE(o.pole->box()->text(), QStringLiteral("08.11.2026"));

        // The button, and a day the picker's condition refuses.
        o.pole->podmienka = [](const QDate &d) { return d.dayOfWeek() != Qt::Sunday; };
        QTest::mouseClick(o.pole->tlacidloKalendara(), Qt::LeftButton);
        c = popup();
        QVERIFY(c);
        tabulka = c->focusWidget() ? c->focusWidget() : c;
        QTest::keyClick(tabulka, Qt::Key_Left); // Saturday 7.11.
        QTest::keyClick(tabulka, Qt::Key_Left); // Friday 6.11. -> Sunday is 1.11.
        // Seven Left presses in all go back from 8.11 to 1.11.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(tabulka, Qt::Key_Left);
        QCOMPARE(c->selectedDate(), QDate(2026, 11, 1));
        QTest::keyClick(tabulka, Qt::Key_Return);
        QTRY_VERIFY(!popup());
        // Exactly one message is shown. The box shows the refused 01.11.2026 while date() keeps
        // 8.11, and potvrd then returns false without a second message.
        QCOMPARE(dialogs.entries.size(), 1);
        QCOMPARE(dialogs.last().text, QStringLiteral("Chybne vybrané obdobie !"));
        QCOMPARE(o.pole->box()->text(), QStringLiteral("01.11.2026"));
        QCOMPARE(o.pole->date(), QDate(2026, 11, 8));
        QVERIFY(!o.pole->potvrd());
        QCOMPARE(dialogs.entries.size(), 1);
    }
};

QTEST_MAIN(TestPoleDatumu)
#include "tst_poledatumu.moc"
