#pragma once

#include <QString>

class QGridLayout;
class QLineEdit;
class QWidget;

namespace bovitrak::ui {

// An edit box with its label in front of it: the label in `column`, the box in
// the next one. The box is named `name`; the label is empty when `label` is.
QLineEdit *addEdit(QGridLayout *layout, int row, int column, const QString &name, const QString &label,
                   int maxLength = 0);

// Sizes an edit box for a value of `znakov` characters: up to 20 characters the
// box is exactly as wide as its longest value (it neither shrinks nor stretches
// with the window); a longer one is at least 20 characters wide and takes the
// room its row gives it.
void nastavSirkuPola(QLineEdit *box, int znakov);

// A plain widget named `name` to hold a part of a screen that is shown and
// hidden as a whole.
QWidget *makePanel(QWidget *parent, const QString &name);

} // namespace bovitrak::ui
