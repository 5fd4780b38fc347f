/*
 * Drives widgets the way a user does and reads back what the grid and the report project show. The
 * input helpers focus a box or open a cell editor, put the text in, press Enter, and then pump the
 * event loop wherever the widgets finish in queued steps. The readers walk a table's header and
 * model. PrintCapture redirects the shared report project's output to a PDF in its own temporary
 * folder when it is constructed, and spies on reportExecuted so reportsRun lists the reports run
 * since then. texts reads the project's last report.
 */
#include "support/formular.h"

#include "reports/engine/reportproject.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

namespace bovitrak::test {

bool showActive(QWidget &widget)
{
    widget.show();
    // Activates the window before waiting, since qWaitForWindowActive answers false for a window
    // that never becomes active.
    QApplication::setActiveWindow(&widget);
    return QTest::qWaitForWindowActive(&widget);
}

void typeAndLeave(QLineEdit *box, const QString &text)
{
    box->setFocus(Qt::TabFocusReason);
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
}

void typeCell(QTableView *grid, const QString &text)
{
    // An editor that already has the focus is reused instead of opening a second one.
    if (!qobject_cast<QLineEdit *>(QApplication::focusWidget()))
        grid->edit(grid->currentIndex());
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    editor->insert(text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor closes and the grid moves on in queued steps.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void press(ui::DBNavigator *navigator, ui::DBNavigator::Button button)
{
    navigator->button(button)->click();
    QCoreApplication::processEvents();
}

QStringList visibleTitles(const QTableView *grid)
{
    const QHeaderView *h = grid->horizontalHeader();
    QStringList out;
    for (int v = 0; v < h->count(); ++v) {
        // logicalIndex maps each screen position to a model column, so moved columns come out in
        // the order shown.
        const int c = h->logicalIndex(v);
        if (!h->isSectionHidden(c))
            out << grid->model()->headerData(c, Qt::Horizontal).toString();
    }
    return out;
}

QStringList columnValues(const QTableView *grid, int column)
{
    QStringList out;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        out << grid->model()->index(r, column).data().toString();
    return out;
}

PrintCapture::PrintCapture(const QString &pdfName)
    : m_pdf(m_dir.filePath(pdfName)), m_ran(&reports::project(), &reports::ReportProject::reportExecuted)
{
    reports::project().setOutput(reports::ReportProject::Output::Pdf, m_pdf);
}

QStringList PrintCapture::reportsRun() const
{
    QStringList out;
    for (const QList<QVariant> &run : m_ran)
        out << run.at(0).toString();
    return out;
}

bool PrintCapture::pdfWritten() const
{
    // A PDF that was never written has size 0, so this answers false.
    return QFileInfo(m_pdf).size() > 0;
}

QStringList PrintCapture::texts() const
{
    QStringList out;
    for (const auto &page : reports::project().lastReport().pages)
        for (const auto &item : page.items)
            out << item.text;
    return out;
}

} // namespace bovitrak::test
