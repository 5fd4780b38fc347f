// The record navigator from the keyboard: it takes the focus as one stop, its
// Post button first where Post is offered, the arrows walk the buttons shown
// and Enter or Space presses the focused one.
#include "ui/dbnavigator.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace bovitrak;
using Button = ui::DBNavigator::Button;

class TestDBNavigator : public QObject {
    Q_OBJECT

private slots:
    void keyboard_data()
    {
        // shown is set as the navigator's visible buttons; keys are sent after tabbing into it;
        // focused is the button expected to hold the focus at the end; pressed lists the clicked
        // signals in order.
        QTest::addColumn<QList<Button>>("shown");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<Button>("focused");
        QTest::addColumn<QList<Button>>("pressed");
        const QList<Button> edit{Button::Post, Button::Cancel};
        const QList<Button> browse = ui::DBNavigator::movingButtons();
        QTest::newRow("Post takes the focus, Enter presses it")
            << edit << QList<int>{Qt::Key_Return} << Button::Post << QList<Button>{Button::Post};
        QTest::newRow("keypad Enter") << edit << QList<int>{Qt::Key_Enter} << Button::Post
                                      << QList<Button>{Button::Post};
        QTest::newRow("right arrow to Cancel, Space presses it")
            << edit << QList<int>{Qt::Key_Right, Qt::Key_Space} << Button::Cancel << QList<Button>{Button::Cancel};
        // Left at Post stays on Post, and the second Right at Cancel stays on Cancel; no key
        // presses anything.
        QTest::newRow("the arrows stop at the ends")
            << edit << QList<int>{Qt::Key_Left, Qt::Key_Right, Qt::Key_Right} << Button::Cancel << QList<Button>{};
        QTest::newRow("browsing: the first button") << browse << QList<int>{} << Button::First << QList<Button>{};
        QTest::newRow("Enter on a moving button moves the grid")
            << browse << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Return} << Button::Next
            << QList<Button>{Button::Next};
        // With only First, Last and Insert shown, two Rights go from First to Last and then to
        // Insert.
        QTest::newRow("hidden buttons are passed over")
            << QList<Button>{Button::First, Button::Last, Button::Insert} << QList<int>{Qt::Key_Right, Qt::Key_Right}
            << Button::Insert << QList<Button>{};
        // The grid starts on row 1, so Prior moves it to row 0; the test then expects the focus on
        // Next, not on Prior.
        QTest::newRow("down and up walk; Prior to the first row leaves the focus on Next")
            << browse << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return} << Button::Next
            << QList<Button>{Button::Prior};
    }
    void keyboard()
    {
        QFETCH(QList<Button>, shown);
        QFETCH(QList<int>, keys);
        QFETCH(Button, focused);
        QFETCH(QList<Button>, pressed);

        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *box = new QLineEdit(&window);
        // A grid standing on its middle row: every moving button can move.
        QStandardItemModel rows(5, 1);
        auto *grid = new QTableView(&window);
        grid->setModel(&rows);
        // Starting on row 1 of 5 leaves rows both before and after it.
        grid->setCurrentIndex(rows.index(1, 0));
        auto *navigator = new ui::DBNavigator(&window);
        navigator->setView(grid);
        // Tab focus makes the navigator one stop in the Tab chain, which hands the focus to one of
        // its buttons.
        navigator->setFocusPolicy(Qt::TabFocus);
        navigator->setVisibleButtons(shown);
        layout->addWidget(box);
        layout->addWidget(navigator);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QList<Button> clicked;
        connect(navigator, &ui::DBNavigator::clicked, this, [&](Button b) { clicked << b; });

        // Tab from the box must reach the navigator and nothing else.
        QWidget::setTabOrder(box, navigator);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Tab);
        // Each key goes to the widget focused at that moment, so moves between buttons are
        // followed.
        for (int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        // The focus must rest on a button, not on the navigator widget itself.
        QCOMPARE(QApplication::focusWidget(), navigator->button(focused));
        QVERIFY(navigator->button(focused)->hasFocus());
        QCOMPARE(clicked, pressed);
    }

    // Post offered while the user stands in the navigator takes the focus.
    void postOfferedLaterTakesTheFocus()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *navigator = new ui::DBNavigator(&window);
        navigator->setFocusPolicy(Qt::TabFocus);
        navigator->setVisibleButtons({Button::Cancel});
        layout->addWidget(navigator);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Only Cancel is shown, so it takes the focus; offering Post then moves the focus to Post.
        navigator->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), navigator->button(Button::Cancel));
        navigator->setVisibleButtons({Button::Post, Button::Cancel});
        QCOMPARE(QApplication::focusWidget(), navigator->button(Button::Post));
    }
};

QTEST_MAIN(TestDBNavigator)
#include "tst_dbnavigator.moc"
