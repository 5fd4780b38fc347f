/*
 * Runs the reports of a project file. `open` parses the file once into layouts, and `setParam` and
 * `setDataSet` keep values and data sources under a name. `executeReport` then opens the project,
 * finds the layout, snapshots its data set into a `DataTable` checked for missing fields, lays the
 * pages out with `renderReport`, and sends them to the preview, a PDF file or the printer. One
 * `RunProgress` tied to one status window covers both the layout phase and the writing phase, and
 * errors appear in error boxes titled by `caption()`. The Qt preview dialog is adapted: its Print
 * action is rewired to `setUpPrinter`/`printPages`, and PDF and RTF save actions are added to its
 * tool bar.
 */
#include "reports/engine/reportproject.h"
#include "reports/engine/printsetup.h"
#include "reports/engine/rtfwriter.h"
#include "ui/waitcursor.h"

#include "db/paths.h"
#include "ui/dialogs.h"
#include "ui/qttranslations.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include <utility>

namespace bovitrak::reports {

namespace {

// `defaultFileName` joins this name onto `Paths::dataDir()`.
const char *const ProjectFileName = "bovitrak-reports.xml";
const char *const PdfFilter = "Adobe Acrobat (PDF) (*.pdf)";
const char *const RtfFilter = "Rich Text Format (RTF) (*.rtf)";

// Absolute path with the platform's separators, used only inside the error messages.
QString native(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// One way of saving the report into a file, offered on the preview's tool bar.
struct SaveFormat {
    const char *objectName;
    const char *text;
    const char *toolTip;
    const char *caption;
    const char *filter;
    const char *suffix;
    // Same shape as `writePdf` and `writeRtf`: report, target file, error text out, progress;
    // answers whether the file was written.
    bool (*write)(const RenderedReport &, const QString &, QString *, const PaintProgress &);
};

// Each entry becomes one tool bar action, in this order; the object name lets tests and tools find
// the action.
const SaveFormat SaveFormats[] = {
    {"ActionUlozPdf", "Uložiť do PDF", "Uložiť zostavu do súboru PDF", "Uložiť zostavu do PDF", PdfFilter, ".pdf",
     writePdf},
    {"ActionUlozRtf", "Uložiť do RTF", "Uložiť zostavu do súboru RTF", "Uložiť zostavu do RTF", RtfFilter, ".rtf",
     writeRtf},
};

// Offers "Uložiť do PDF" and "Uložiť do RTF" on the preview's tool bar; each
// asks for a file name in the output folder with its own filter.
void addSaveActions(QPrintPreviewDialog &dialog, QToolBar *toolBar, const RenderedReport &report)
{
    toolBar->addSeparator();
    for (const SaveFormat &format : SaveFormats) {
        auto *save = new QAction(dialog.style()->standardIcon(QStyle::SP_DialogSaveButton),
                                 QString::fromUtf8(format.text), &dialog);
        save->setObjectName(QLatin1String(format.objectName));
        save->setToolTip(QString::fromUtf8(format.toolTip));
        toolBar->addAction(save);
        // `format` refers into the static array, and `dialog` and `report` live in `preview` for
        // the whole of its `exec`, so the references are valid whenever the action can fire.
        QObject::connect(save, &QAction::triggered, &dialog, [&dialog, &report, &format] {
            const QString suffix = QLatin1String(format.suffix);
            const QString suggested = QDir(Paths::output()).filePath(report.name + suffix);
            QString file =
                ui::dialogs().saveFileName(QString::fromUtf8(format.caption), suggested, QLatin1String(format.filter));
            if (file.isEmpty())
                return;
            // A name typed without the suffix gets it appended; the check ignores case, so "a.PDF"
            // is kept as it is.
            if (!file.endsWith(suffix, Qt::CaseInsensitive))
                file += suffix;
            QString error;
            bool written = false;
            bool stopped = false;
            {
                ui::WaitCursor wait;
                StatusWindow status(&dialog, StatusWindow::Target::File);
                RunProgress run(status.sink(), RunProgress::Phases::WritingOnly);
                written = format.write(report, file, &error, run.writing(int(report.pages.size())));
                if (written)
                    run.finish();
                stopped = run.stopped();
            }
            // A stopped run means the user cancelled in the status window, so no error is shown
            // for it.
            if (!written && !stopped)
                ui::dialogs().error(error, ReportProject::caption());
        });
    }
}

// The preview's print button opens the set-up window "Nastavenia" and prints
// with the status window; a print that ran closes the preview.
void takeOverPrinting(QPrintPreviewDialog &dialog, QPrinter &printer, const RenderedReport &report)
{
    // The print action is recognised only by its translated text, so this lookup must use the same
    // translation that `installQtTranslations` installed; every action with that text is rewired.
    const QString printText = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction *action : dialog.findChildren<QAction *>()) {
        if (action->text() != printText)
            continue;
        action->setObjectName(QStringLiteral("ActionTlac"));
        // Dropping every connection of `triggered` removes the dialog's own print handling, so
        // only the handler below runs.
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        QObject::connect(action, &QAction::triggered, &dialog, [&dialog, &printer, &report] {
            if (!setUpPrinter(printer, int(report.pages.size()), &dialog))
                return;
            // A successful print closes the preview. A printer left in the Aborted state means the
            // user cancelled, so no error box is shown.
            if (printPages(report, printer, &dialog))
                dialog.accept();
            else if (printer.printerState() != QPrinter::Aborted)
                ui::dialogs().error(QStringLiteral("Zostavu %1 nemožno vytlačiť !").arg(report.name),
                                    ReportProject::caption());
        });
    }
}

} // namespace

// The file is not read here; `open` reads it on first use.
ReportProject::ReportProject(const QString &fileName, QObject *parent) : QObject(parent), m_fileName(fileName) {}

ReportProject::~ReportProject() = default;

QString ReportProject::defaultFileName()
{
    return QDir(Paths::dataDir()).filePath(QLatin1String(ProjectFileName));
}

QString ReportProject::caption()
{
    return QStringLiteral("Tlač zostavy");
}

// Closing first keeps layouts of the previous file from outliving the name change.
void ReportProject::setFileName(const QString &fileName)
{
    close();
    m_fileName = fileName;
}

// Calling it again after success does nothing. A failure leaves the project closed, so the next
// call tries the file again.
bool ReportProject::open()
{
    if (m_open)
        return true;
    QFile file(m_fileName);
    if (!file.exists()) {
        ui::dialogs().error(QStringLiteral("Nenašiel sa súbor zostáv %1 !").arg(native(m_fileName)), caption());
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        ui::dialogs().error(
            QStringLiteral("Súbor zostáv %1 nemožno čítať: %2 !").arg(native(m_fileName), file.errorString()),
            caption());
        return false;
    }
    QString error;
    QList<ReportLayout> layouts = parseProject(file.readAll(), &error);
    // `parseProject` answers an empty list on an error. A file that parses but defines no report
    // is rejected the same way.
    if (layouts.isEmpty()) {
        ui::dialogs().error(QStringLiteral("Chybný súbor zostáv %1, %2 !").arg(native(m_fileName), error), caption());
        return false;
    }
    m_layouts = std::move(layouts);
    m_open = true;
    return true;
}

void ReportProject::close()
{
    m_layouts.clear();
    m_open = false;
}

// An existing name is overwritten; the value stays until it is set again or `clearParams` runs.
void ReportProject::setParam(const QString &name, const QString &value)
{
    m_parameters.insert(name, value);
}

// Names are stored lower-case, and `snapshot` lowers `layout.dataSet` too, so matching ignores
// case. A second source under the same name replaces the first.
void ReportProject::setDataSet(const QString &name, QSqlQuery *query)
{
    m_dataSets.insert(name.toLower(), query);
}

void ReportProject::setDataSet(const QString &name, QSqlQueryModel *model)
{
    // Held as a `QPointer`, so a model deleted after registration is noticed in `snapshot` instead
    // of being read.
    m_dataSets.insert(name.toLower(), QPointer<QSqlQueryModel>(model));
}

void ReportProject::setDataSet(const QString &name, db::ScratchQuery *query)
{
    m_dataSets.insert(name.toLower(), query);
}

void ReportProject::setDataSet(const QString &name, const DataTable &table)
{
    m_dataSets.insert(name.toLower(), table);
}

void ReportProject::removeDataSet(const QString &name)
{
    m_dataSets.remove(name.toLower());
}

QStringList ReportProject::reportNames() const
{
    QStringList names;
    for (const ReportLayout &l : m_layouts)
        names << l.name;
    return names;
}

// Answers the first layout with exactly this name (case-sensitive). The pointer lasts only until
// `close` or `setFileName` clears the list.
const ReportLayout *ReportProject::layout(const QString &name) const
{
    for (const ReportLayout &l : m_layouts) {
        if (l.name == name)
            return &l;
    }
    return nullptr;
}

void ReportProject::setOutput(Output output, const QString &pdfFileName)
{
    m_output = output;
    m_pdfFileName = pdfFileName;
}

// Copies the current rows of the layout's data source into `table`. It fails with an error box
// when the source is absent, its model was deleted, or it lacks a field the layout reads.
bool ReportProject::snapshot(const ReportLayout &layout, DataTable *table)
{
    const auto found = m_dataSets.constFind(layout.dataSet.toLower());
    bool present = found != m_dataSets.constEnd();
    if (present) {
        // A query is read when the report runs, so it prints its rows of now.
        std::visit(
            [&](auto &&source) {
                using T = std::decay_t<decltype(source)>;
                if constexpr (std::is_same_v<T, QSqlQuery *>)
                    *table = DataTable::fromQuery(*source);
                else if constexpr (std::is_same_v<T, QPointer<QSqlQueryModel>>) {
                    if (source)
                        *table = DataTable::fromModel(*source);
                    else
                        present = false; // the model is gone
                } else if constexpr (std::is_same_v<T, db::ScratchQuery *>)
                    *table = DataTable::fromScratch(*source);
                else
                    *table = source;
            },
            m_dataSets[layout.dataSet.toLower()]);
    }
    if (!present) {
        ui::dialogs().error(QStringLiteral("Zostava %1 nemá pripojené údaje %2 !").arg(layout.name, layout.dataSet),
                            caption());
        return false;
    }
    // The field names returned by `missingFields` are listed in the message joined by ", ".
    const QStringList missing = missingFields(layout, *table);
    if (!missing.isEmpty()) {
        ui::dialogs().error(QStringLiteral("V údajoch %1 zostavy %2 chýbajú polia %3 !")
                                .arg(layout.dataSet, layout.name, missing.join(QStringLiteral(", "))),
                            caption());
        return false;
    }
    return true;
}

bool ReportProject::render(const QString &name, RenderedReport *out, const LayoutProgress &progress)
{
    if (!open())
        return false;
    const ReportLayout *found = layout(name);
    if (!found)
        return false;
    DataTable table;
    if (!snapshot(*found, &table))
        return false;
    *out = renderReport(*found, table, m_parameters, QDate::currentDate(), progress);
    return true;
}

bool ReportProject::executeReport(const QString &name)
{
    // One status window for the whole run: the pages laid out, then written
    // into the output, the bar at 100 % only when the last one is written.
    const StatusWindow::Target target = m_output == Output::Printer ? StatusWindow::Target::Printer
                                        : m_output == Output::Pdf   ? StatusWindow::Target::File
                                                                    : StatusWindow::Target::Preview;
    StatusWindow status(m_parentWidget, target);
    RunProgress run(status.sink());
    RenderedReport report;
    {
        ui::WaitCursor wait;
        // A stop during layout ends the run quietly: no error box and no `reportExecuted`.
        if (!render(name, &report, run.layout()) || run.stopped())
            return false;
    }
    // Kept even if the output step below fails, so `lastReport` still shows the laid-out pages.
    m_last = report;
    const int pages = int(report.pages.size());
    switch (m_output) {
    case Output::Preview:
        // The preview paints its first pages as the writing phase of this same run and finishes it
        // there.
        preview(report, m_parentWidget, &run);
        if (run.stopped())
            return false;
        break;
    case Output::Pdf: {
        QString error;
        bool written = false;
        {
            ui::WaitCursor wait;
            written = writePdf(report, m_pdfFileName, &error, run.writing(pages));
        }
        // The status window is hidden before the error box. A writing stopped by the user is not
        // reported as an error.
        if (!written) {
            status.hide();
            if (!run.stopped())
                ui::dialogs().error(error, caption());
            return false;
        }
        // The bar reaches 100 % only after the whole file is written.
        run.finish();
        break;
    }
    case Output::Printer: {
        QPrinter printer(QPrinter::HighResolution);
        // An empty printer name means no default printer exists, so nothing is attempted.
        if (printer.printerName().isEmpty()) {
            status.hide();
            ui::dialogs().error(QStringLiteral("Nie je nainštalovaná žiadna tlačiareň !"), caption());
            return false;
        }
        preparePrinter(printer, report);
        bool printed = false;
        {
            ui::WaitCursor wait;
            printed = printPages(report, printer, run);
        }
        if (!printed) {
            status.hide();
            if (printer.printerState() != QPrinter::Aborted && !run.stopped())
                ui::dialogs().error(QStringLiteral("Zostavu %1 nemožno vytlačiť !").arg(name), caption());
            return false;
        }
        break;
    }
    }
    // Emitted only on success, with the number of pages laid out.
    emit reportExecuted(name, pages);
    return true;
}

void ReportProject::preview(const RenderedReport &report, QWidget *parent, RunProgress *run)
{
    // Qt's texts in Slovak also where the engine runs without the program's
    // start (tools, tests).
    ui::installQtTranslations();
    QPrinter printer(QPrinter::HighResolution);
    // The printer gets the report's page set-up before the dialog exists, so the preview opens on
    // the report's paper.
    preparePrinter(printer, report);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("NahladTlace"));
    dialog.setWindowModality(Qt::ApplicationModal);
    // The preview paints every page when it opens, the writing phase of the
    // run that laid the report out (when one did), and again after a change
    // of the paper, with a status window of its own. "Zrušiť" while it opens
    // closes it.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&report, &dialog, run, opening = true](QPrinter *target) mutable {
                         StatusWindow status(&dialog, StatusWindow::Target::Preview);
                         RunProgress own(status.sink(), RunProgress::Phases::WritingOnly);
                         RunProgress &progress = opening && run ? *run : own;
                         // `std::exchange` returns the old flag and clears it, so `first` is true
                         // exactly once.
                         const bool first = std::exchange(opening, false);
                         if (paintReport(report, target, progress.writing(int(report.pages.size()))))
                             progress.finish();
                         else if (first && progress.stopped())
                             QTimer::singleShot(0, &dialog, &QDialog::reject);
                     });
    // Both helpers look for child objects the dialog has already created, so they run after
    // construction and before `exec`.
    takeOverPrinting(dialog, printer, report);
    if (auto *toolBar = dialog.findChild<QToolBar *>())
        addSaveActions(dialog, toolBar, report);
    dialog.setWindowTitle(QStringLiteral("Náhľad tlače"));
    if (auto *widget = dialog.findChild<QPrintPreviewWidget *>())
        widget->setZoomFactor(1.0);
    if (const QScreen *screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // 80 % of the available width and 90 % of its height; for example, a 1920×1040 area gives
        // a 1536×936 dialog.
        dialog.resize(area.width() * 4 / 5, area.height() * 9 / 10);
    }
    // Blocks until the preview closes. Every captured reference (`report`, `printer`, `dialog`)
    // lives in this frame, so it stays valid while any handler can run.
    dialog.exec();
}

ReportProject &project()
{
    // Created on the first call with the default file name, then shared by every caller.
    static ReportProject instance;
    return instance;
}

} // namespace bovitrak::reports
