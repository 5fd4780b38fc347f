// Enter in a chain of boxes: it moves on as the chain says, and a button the
// chain leads to is pressed by the next Enter (Return or the keypad's Enter),
// once, and not while it is disabled.
#include "support/formular.h"
#include "ui/editevents.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace bovitrak;

// Each test builds a screen whose Enter chain is set with ui::onEnter, reaches the button through
// that chain, and counts the button's clicked signal with a QSignalSpy.
class TestEditEvents : public QObject {
    Q_OBJECT

private slots:
    // The keypad row sends Key_Enter with KeypadModifier, the way a real keypad key arrives. The
    // tool-button row checks the same behaviour on a QAbstractButton that is not a QPushButton.
    void enterPressesTheButtonAChainLeadsTo_data()
    {
        QTest::addColumn<bool>("toolButton");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("push button, Return") << false << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("push button, keypad Enter") << false << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("tool button, Return") << true << int(Qt::Key_Return) << int(Qt::NoModifier);
    }
    void enterPressesTheButtonAChainLeadsTo()
    {
        QFETCH(bool, toolButton);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QWidget screen;
        auto *layout = new QVBoxLayout(&screen);
        auto *first = new QLineEdit(&screen);
        auto *second = new QLineEdit(&screen);
        // Both branches are cast to QAbstractButton because the two arms of the conditional need
        // one common type.
        QAbstractButton *button = toolButton ? static_cast<QAbstractButton *>(new QToolButton(&screen))
                                             : new QPushButton(QStringLiteral("Vyhľadaj"), &screen);
        button->setObjectName(QStringLiteral("ButtonVyhladaj"));
        // StrongFocus lets either button class hold keyboard focus when the chain moves focus
        // there.
        button->setFocusPolicy(Qt::StrongFocus);
        for (QWidget *w :
             {static_cast<QWidget *>(first), static_cast<QWidget *>(second), static_cast<QWidget *>(button)})
            layout->addWidget(w);
        ui::onEnter(first, [second] { second->setFocus(Qt::TabFocusReason); });
        ui::onEnter(second, [button] { button->setFocus(Qt::TabFocusReason); });
        QSignalSpy pressed(button, &QAbstractButton::clicked);
        // The focus checks need an active window, so the test stops here if test::showActive
        // reports false.
        QVERIFY(test::showActive(screen));

        test::typeAndLeave(first, QStringLiteral("a"));
        QCOMPARE(QApplication::focusWidget(), second);
        test::typeAndLeave(second, QStringLiteral("b"));
        QCOMPARE(QApplication::focusWidget(), button);
        // Arriving at the button through the chain's Enter does not itself press it.
        QCOMPARE(pressed.count(), 0);

        // Each Enter on the focused button presses it once, so the count goes 0, 1, 2.
        QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(pressed.count(), 1);
        QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(pressed.count(), 2);

        // The chain walked again does not make one Enter press twice.
        test::typeAndLeave(second, QStringLiteral("c"));
        // After the chain is walked again, the next Enter adds one press (2 to 3), not two.
        QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(pressed.count(), 3);

        button->setEnabled(false);
        // A disabled button ignores Enter, and the count stays at 3.
        QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(pressed.count(), 3);
    }

    // On a button the chain leads to, Space presses it once and a letter key leaves the count at
    // 1.
    void otherKeysOnTheButtonAreItsOwn()
    {
        QWidget screen;
        auto *layout = new QVBoxLayout(&screen);
        auto *box = new QLineEdit(&screen);
        auto *button = new QPushButton(QStringLiteral("Hľadaj"), &screen);
        layout->addWidget(box);
        layout->addWidget(button);
        ui::onEnter(box, [button] { button->setFocus(Qt::TabFocusReason); });
        QSignalSpy pressed(button, &QAbstractButton::clicked);
        QVERIFY(test::showActive(screen));
        test::typeAndLeave(box, QStringLiteral("x"));
        QCOMPARE(QApplication::focusWidget(), button);
        QTest::keyClick(button, Qt::Key_Space); // a button's own key still presses it
        QCOMPARE(pressed.count(), 1);
        QTest::keyClick(button, Qt::Key_A);
        QCOMPARE(pressed.count(), 1);
    }
};

QTEST_MAIN(TestEditEvents)
#include "tst_editevents.moc"
