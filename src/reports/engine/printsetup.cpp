#include "reports/engine/printsetup.h"

#include "db/paths.h"
#include "ui/qttranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace bovitrak::reports {

namespace {

int g_showAfter = 700;

} // namespace

const QString StatusWindow::LayoutText = QStringLiteral("Pripravujem stranu %1");
const QString StatusWindow::FileText = QStringLiteral("Zapisujem stranu %1 z %2");
const QString StatusWindow::PrinterText = QStringLiteral("Tlačím stranu %1 z %2");
const QString StatusWindow::PreviewText = QStringLiteral("Zobrazujem stranu %1 z %2");

StatusWindow::StatusWindow(QWidget *parent, Target target) : QProgressDialog(parent), m_target(target)
{
    setObjectName(QStringLiteral("Stav"));
    setWindowTitle(QStringLiteral("Stav"));
    setCancelButtonText(QStringLiteral("Zrušiť"));
    setWindowModality(Qt::ApplicationModal);
    setAutoClose(false);
    setAutoReset(false);
    // The window shows itself (showStep) once the run has lasted: Qt's own
    // timer would show it even after the run ended and it was hidden.
    setMinimumDuration(std::numeric_limits<int>::max());
    setMinimumWidth(320);
    setRange(0, 100);
    m_running.start();
}

QString StatusWindow::textOf(const RunStep &step) const
{
    switch (step.phase) {
    case RunStep::Phase::Layout:
        return LayoutText.arg(step.page);
    case RunStep::Phase::Writing: {
        const QString &text = m_target == Target::Printer   ? PrinterText
                              : m_target == Target::Preview ? PreviewText
                                                            : FileText;
        return text.arg(step.page).arg(step.pages);
    }
    case RunStep::Phase::Done:
        break;
    }
    return labelText();
}

bool StatusWindow::showStep(const RunStep &step)
{
    // Cancelled: the window stays closed and the run stops at this step.
    if (wasCanceled())
        return false;
    if (step.phase == RunStep::Phase::Done) {
        // Nothing of the run is left to show; the window goes at once rather
        // than standing finished over what comes next (hidden first: a modal
        // progress dialog lets events through when its value is set).
        hide();
        setValue(maximum());
        return !wasCanceled();
    }
    setLabelText(textOf(step));
    setValue(std::clamp(step.percent, 0, 100));
    // Shown once the run has lasted; from then on it repaints at every step.
    if (!isVisible() && m_running.elapsed() >= g_showAfter)
        QProgressDialog::show();
    if (isVisible())
        QCoreApplication::processEvents();
    return !wasCanceled();
}

RunProgress::Sink StatusWindow::sink()
{
    return [this](const RunStep &step) { return showStep(step); };
}

int StatusWindow::showAfter()
{
    return g_showAfter;
}

void StatusWindow::setShowAfter(int milliseconds)
{
    g_showAfter = std::max(0, milliseconds);
}

QString defaultPdfFile(const QString &docName)
{
    QString name = docName.trimmed();
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    if (name.isEmpty())
        name = QStringLiteral("tlac");
    if (!name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        name += QLatin1String(".pdf");
    return QDir(Paths::output()).filePath(name);
}

bool setUpPrinter(QPrinter &printer, int pageCount, QWidget *parent)
{
    // Qt's texts in Slovak also where the engine runs without the program's
    // start (tools, tests).
    ui::installQtTranslations();
    QPrintDialog dialog(&printer, parent);
    // Qt's dialog offers a file in the home folder; the program's output goes
    // to Vystup. A file the printer already names stays.
    if (printer.outputFileName().isEmpty()) {
        Paths::makePrivateFolder(Paths::output());
        if (auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename")))
            file->setText(defaultPdfFile(printer.docName()));
    }
    dialog.setObjectName(QStringLiteral("Nastavenia"));
    dialog.setWindowTitle(QStringLiteral("Nastavenia"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, std::max(1, pageCount));
    return dialog.exec() == QDialog::Accepted;
}

namespace {

// The pages to print, in the order the printer gets them: its range (all when
// none was chosen), its page order and the copies it does not make itself.
QList<int> printOrder(const RenderedReport &report, const QPrinter &printer)
{
    const int count = int(report.pages.size());
    QList<int> chosen;
    const bool range = printer.printRange() == QPrinter::PageRange && !printer.pageRanges().isEmpty();
    for (int page = 1; page <= count; ++page) {
        if (!range || printer.pageRanges().contains(page))
            chosen << page;
    }
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::reverse(chosen.begin(), chosen.end());
    // A printer that makes copies itself gets each page once.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    QList<int> order;
    if (printer.collateCopies()) {
        for (int c = 0; c < copies; ++c)
            order += chosen;
    } else {
        for (const int page : std::as_const(chosen)) {
            for (int c = 0; c < copies; ++c)
                order << page;
        }
    }
    return order;
}

} // namespace

bool printPages(const RenderedReport &report, QPrinter &printer, RunProgress &progress)
{
    const QList<int> order = printOrder(report, printer);
    const PaintProgress writing = progress.writing(int(order.size()), int(report.pages.size()));
    // A stopped job is aborted before the painter ends, which would send it.
    const PaintProgress orAbort = [&](int page) {
        if (writing(page))
            return true;
        printer.abort();
        return false;
    };
    if (!order.isEmpty() && !paintReport(report, &printer, orAbort, order))
        return false;
    progress.finish();
    return true;
}

bool printPages(const RenderedReport &report, QPrinter &printer, QWidget *parent)
{
    StatusWindow status(parent, StatusWindow::Target::Printer);
    RunProgress progress(status.sink(), RunProgress::Phases::WritingOnly);
    return printPages(report, printer, progress);
}

} // namespace bovitrak::reports
