/*
 * Installs event filters that give widgets form-like keys. ExitFilter runs a check when a box
 * loses the focus through a user's move. EnterFilter runs an action for Return or Enter and
 * swallows the key. PressFilter makes a focused button click on Enter. Each filter is a child of
 * the widget it watches, so it is deleted with that widget. The file-wide g_checking flag is set
 * by CheckRunning for the length of one check, so focus moves made inside a check start no other
 * check.
 */
#include "editevents.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace bovitrak::ui {

namespace {

// True only while an exit check runs.
bool g_checking = false;

// Clears the flag in its destructor, so a check that throws still leaves it false.
struct CheckRunning {
    CheckRunning() { g_checking = true; }
    ~CheckRunning() { g_checking = false; }
    CheckRunning(const CheckRunning &) = delete;
    CheckRunning &operator=(const CheckRunning &) = delete;
};

class ExitFilter : public QObject {
public:
    ExitFilter(QWidget *box, std::function<void()> check) : QObject(box), m_box(box), m_check(std::move(check)) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The focus-out is never consumed: the box loses the focus normally whether or not the
        // check ran.
        if (watched == m_box && event->type() == QEvent::FocusOut && leftByUser(static_cast<QFocusEvent *>(event))) {
            CheckRunning running;
            m_check();
        }
        return false;
    }

private:
    bool leftByUser(const QFocusEvent *event) const
    {
        // These reasons come from window activation, popups and menus, not from the user moving to
        // another control.
        switch (event->reason()) {
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
        case Qt::MenuBarFocusReason:
        case Qt::NoFocusReason:
            return false;
        default:
            // A box that is being hidden is no longer visible when it loses the focus, so it is
            // not checked.
            return !g_checking && m_box->isVisible();
        }
    }

    QWidget *m_box;
    std::function<void()> m_check;
};

class EnterFilter : public QObject {
public:
    EnterFilter(QWidget *widget, std::function<void()> action)
        : QObject(widget), m_widget(widget), m_action(std::move(action))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // The action runs first, so the focused button looked at below is the one the
                // action moved to.
                m_action();
                // A chain that leads to a button leaves it ready for the next Enter.
                if (auto *button = qobject_cast<QAbstractButton *>(QApplication::focusWidget()))
                    pressOnEnter(button);
                // Consumed even when no button ends up focused, so the widget's own handling of
                // Enter never runs.
                return true;
            }
        }
        return false;
    }

private:
    QWidget *m_widget;
    std::function<void()> m_action;
};

// Presses the button for Enter or Return while it has the focus; outside a
// dialog a push button would let the key pass.
class PressFilter : public QObject {
public:
    explicit PressFilter(QAbstractButton *button) : QObject(button), m_button(button) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_button || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Auto-repeat is ignored, so holding the key down clicks only once.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->isAutoRepeat())
            return false;
        // On a disabled button the key is still consumed but nothing is clicked.
        if (m_button->isEnabled())
            m_button->click();
        return true;
    }

private:
    QAbstractButton *m_button;
};

// Dynamic property that marks a button which already has its PressFilter.
const char *const PressesOnEnter = "bovitrak_pressesOnEnter";

} // namespace

void pressOnEnter(QAbstractButton *button)
{
    // A second filter on the same button would click twice per key; the property stops that.
    if (button->property(PressesOnEnter).toBool())
        return;
    button->setProperty(PressesOnEnter, true);
    button->installEventFilter(new PressFilter(button));
}

void onExit(QWidget *box, std::function<void()> check)
{
    box->installEventFilter(new ExitFilter(box, std::move(check)));
}

void onEnter(QWidget *widget, std::function<void()> action)
{
    widget->installEventFilter(new EnterFilter(widget, std::move(action)));
}

} // namespace bovitrak::ui
