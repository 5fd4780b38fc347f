#pragma once

#include "reports/engine/reportdata.h"
#include "reports/engine/reportlayout.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QMap>
#include <QPageLayout>
#include <QRectF>
#include <QString>

#include <functional>

class QFont;
class QFontMetricsF;
class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace bovitrak::reports {

// Report parameters: names and display texts.
using Parameters = QMap<QString, QString>;

// One thing drawn on a page; places and sizes in millimetres from the paper's
// top-left corner.
struct PageItem {
    enum class Kind { Text, Fill, Rule };
    Kind kind = Kind::Text;
    QRectF rect; // a rule runs along the rect's top edge
    QString text;
    QStringList families; // font families, the first one that is installed wins
    double size = 9;      // points
    bool bold = false;
    bool italic = false;
    Qt::Alignment align = Qt::AlignLeft;
    QColor color = Qt::black;
    double lineWidth = 0.25; // rules, mm
};

struct RenderedPage {
    QList<PageItem> items;
};

// A report laid out into pages, ready to paint on any device.
struct RenderedReport {
    QString name;
    QString title;
    QPageLayout pageLayout; // paper and orientation, without margins
    QList<RenderedPage> pages;
};

// Lays the rows out into pages: page header and footer on every page, the
// title on the first, the column headers on every page, groups with their
// headers and footers, the summary at the end, "{page}" and "{pages}" filled.
// Rows print in the order given; a group starts wherever one of its fields
// changes. Lines have fixed heights, so the result does not depend on the
// device; text too wide for its cell is cut with "…" when painted.
// `progress`, when given, is told the number of each page as it is begun and
// how far the run is (0 to 1).
using LayoutProgress = std::function<void(int page, double done)>;
RenderedReport renderReport(const ReportLayout &layout, const DataTable &data, const Parameters &parameters,
                            const QDate &printDate, const LayoutProgress &progress = {});

// The fields the layout reads that the data set does not have.
QStringList missingFields(const ReportLayout &layout, const DataTable &data);

// The font a text item is printed in.
QFont fontOf(const PageItem &item);
// The item's text as it fits `width` (in the metrics' units): cut with "…" when
// it is too wide.
QString fittedText(const PageItem &item, const QFontMetricsF &metrics, double width);

// Paints one page with the painter's device origin at the paper's corner.
void paintPage(QPainter &painter, const RenderedPage &page, double dotsPerMm);

// Paints the pages on a device whose origin is the paper's corner (a PDF
// writer without margins, a printer with full-page on); false when the device
// cannot be painted on or `progress` stopped the run. A paper of another size
// or orientation than the report's gets the pages shrunk or grown to fit.
// `progress`, when given, is told each page's number (from 1) before it is
// painted and answers false to stop (a printer's job is the caller's to abort
// first: the preview's printer must not be); `pages`, when not empty, chooses
// the pages (numbers from 1) in the order they are painted.
using PaintProgress = std::function<bool(int page)>;
bool paintReport(const RenderedReport &report, QPagedPaintDevice *device, const PaintProgress &progress = {},
                 const QList<int> &pages = {});

// One step of a report run as the status window shows it.
struct RunStep {
    enum class Phase {
        Layout,  // a page is being laid out
        Writing, // a laid-out page is being written (a file, a printer, the preview)
        Done,    // the last page is written
    };
    Phase phase = Phase::Layout;
    int page = 0;    // the page laid out or written (its number, from 1); 0 when done
    int pages = 0;   // writing: the report's page count
    int percent = 0; // of the whole run, never falling; 100 only when done
};

// The progress of one run: the renderer's and a writer's progress turned into
// steps with one percentage for the whole run. Laying out takes the first
// LayoutShare per cent (how far it is through the rows), writing the rest,
// page by page (a run of the preview's saving has no layout and writing takes
// it all); a step says the page being begun, so the last page written stands
// below 100 until finish(). The sink answers false to stop the run.
//
//   RunProgress run([&](const RunStep &step) { return status.showStep(step); });
//   RenderedReport report = renderReport(layout, data, parameters, today, run.layout());
//   if (!run.stopped() && writePdf(report, file, &error, run.writing(int(report.pages.size()))))
//       run.finish();
class RunProgress {
public:
    using Sink = std::function<bool(const RunStep &)>;
    enum class Phases { LayoutAndWriting, WritingOnly };
    // Per cent of a run that laying out takes.
    static constexpr int LayoutShare = 30;

    explicit RunProgress(Sink sink, Phases phases = Phases::LayoutAndWriting);

    // For renderReport.
    LayoutProgress layout();
    // For paintReport, writePdf or writeRtf: `count` pages are written (copies
    // included) of a report of `pages` pages (count when not given).
    PaintProgress writing(int count, int pages = 0);
    // The run is done: the sink is told 100 per cent.
    void finish();
    // The sink asked to stop.
    bool stopped() const { return m_stopped; }

private:
    bool send(RunStep step);

    Sink m_sink;
    int m_writingFrom = LayoutShare;
    int m_percent = 0;
    bool m_stopped = false;
};

// Sets up a printer for the report: paper, orientation, full page, job name.
void preparePrinter(QPrinter &printer, const RenderedReport &report);

// Writes the report as a PDF file (fonts embedded, 300 dpi); false with a
// message when the file cannot be written, or without one (and no file) when
// `progress` stopped the run.
bool writePdf(const RenderedReport &report, const QString &fileName, QString *error,
              const PaintProgress &progress = {});

} // namespace bovitrak::reports
