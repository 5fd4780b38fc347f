#pragma once

#include <functional>

class QAbstractButton;
class QWidget;

namespace bovitrak::ui {

// Runs `check` when the user leaves the box for another control of the window
// (Tab, Shift+Tab, a click, a shortcut), the moment a screen checks what was
// typed. It does not run when the window loses activation, a menu opens or the
// box is being hidden, nor while another such check runs: a check that shows a
// message and puts the focus back must not start the check of the box the focus
// was going to.
void onExit(QWidget *box, std::function<void()> check);

// Runs `action` for Enter or Return (the keypad's Enter too) in the widget; the
// key goes no further. When the action puts the focus on a button (a search
// group's chain ends on its button), Enter then presses that button.
void onEnter(QWidget *widget, std::function<void()> action);

// Enter or Return on the focused button presses it, as a click does; outside a
// dialog a push button would ignore the key.
void pressOnEnter(QAbstractButton *button);

} // namespace bovitrak::ui
