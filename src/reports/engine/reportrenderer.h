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
    QRectF rect;          // a rule runs along the rect's top edge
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
RenderedReport renderReport(const ReportLayout &layout, const DataTable &data, const Parameters &parameters,
                            const QDate &printDate);

// The fields the layout reads that the data set does not have.
QStringList missingFields(const ReportLayout &layout, const DataTable &data);

// Paints one page with the painter's device origin at the paper's corner.
void paintPage(QPainter &painter, const RenderedPage &page, double dotsPerMm);

// Paints every page on a device whose origin is the paper's corner (a PDF
// writer without margins, a printer with full-page on); false when the device
// cannot be painted on.
bool paintReport(const RenderedReport &report, QPagedPaintDevice *device);

// Sets up a printer for the report: paper, orientation, full page, job name.
void preparePrinter(QPrinter &printer, const RenderedReport &report);

// Writes the report as a PDF file (fonts embedded, 300 dpi); false with a
// message when the file cannot be written.
bool writePdf(const RenderedReport &report, const QString &fileName, QString *error);

} // namespace bovitrak::reports
