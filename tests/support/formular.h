#pragma once

// Driving a tab sheet as the user does: showing it, typing into boxes and grid
// cells, pressing navigator buttons, reading the grid and catching a printout.

#include "ui/dbnavigator.h"

#include <QObject>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QLineEdit;
class QTableView;
class QWidget;

namespace bovitrak::test {

// A control of a work area by its name, as the user's screen names it; a
// missing one ends the test run with its name.
template <class T = QWidget>
T *najdi(const QObject *parent, const QString &name)
{
    T *child = parent->findChild<T *>(name);
    if (!child)
        qFatal("No control %s under %s", qPrintable(name), qPrintable(parent->objectName()));
    return child;
}

// Shows the widget, makes it the active window and waits for that; false when
// it never became active (use as QVERIFY(showActive(w))).
bool showActive(QWidget &widget);

// Types into a box and leaves it with Enter.
void typeAndLeave(QLineEdit *box, const QString &text);

// Types into the current cell of a grid: opens its editor unless one has the
// focus already, replaces the text and presses Enter.
void typeCell(QTableView *grid, const QString &text);

// Clicks a navigator button and lets the events it queued run.
void press(ui::DBNavigator *navigator, ui::DBNavigator::Button button);

// The titles of the grid's shown columns, left to right.
QStringList visibleTitles(const QTableView *grid);

// The values of a model column of the grid, top to bottom.
QStringList columnValues(const QTableView *grid, int column);

// Sends the printouts of its lifetime to a PDF in a temporary folder and
// records which reports ran.
class PrintCapture {
public:
    explicit PrintCapture(const QString &pdfName = QStringLiteral("report.pdf"));

    bool isValid() const { return m_dir.isValid(); }
    // The names of the reports run, in order.
    QStringList reportsRun() const;
    // The PDF exists and is not empty.
    bool pdfWritten() const;
    // The text items of the last report's pages, page after page.
    QStringList texts() const;

private:
    QTemporaryDir m_dir;
    QString m_pdf;
    QSignalSpy m_ran;
};

} // namespace bovitrak::test
