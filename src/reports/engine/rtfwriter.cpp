/*
 * Turns a laid-out report into RTF text. linesOf gathers each page's items into lines, and
 * RtfDocument writes each line as one paragraph in a frame placed from the paper's corner, adding
 * to its font and colour tables as it meets new ones. The tables come first in the document but
 * are only complete once every page is written, so write() builds the body first and puts the
 * header in front of it. Texts are measured on a 1×1 image set to 300 dpi, so they are cut where
 * the PDF cuts them. writeRtf saves the bytes through QSaveFile, so the target only changes when
 * commit succeeds.
 */
#include "reports/engine/rtfwriter.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <optional>

namespace bovitrak::reports {

namespace {

constexpr double Near = 0.01;              // mm: items closer than this stand at one place
constexpr int PageMargin = 567;            // twips (1 cm) around the body, where the page anchors sit
constexpr int MeasureDotsPerMeter = 11811; // 300 dpi, as the PDF is written
constexpr int MaxBorderWidth = 75;         // twips, the widest single border RTF knows

// 1440 twips per inch over 25.4 mm per inch, rounded to the nearest twip: 10 mm gives 566.93, so
// 567, which is PageMargin.
int twips(double mm)
{
    return int(std::lround(mm * 1440.0 / 25.4));
}

// One printed line: the texts at one height of a page with the line's
// background and the rules along its top and bottom edge; or a lone rule.
struct Line {
    // In mm, from the paper's top edge; a lone rule's line has height 0.
    double top = 0;
    double height = 0;
    // Grown by widen, then overwritten by linesOf with the page's full span.
    double left = 0;
    double right = 0;
    // Pointers into the page's items, so the page must outlive the lines.
    QList<const PageItem *> texts;
    std::optional<QColor> fill;
    const PageItem *topRule = nullptr;
    const PageItem *bottomRule = nullptr;

    // Only the horizontal extent grows; top and height stay as the line's first item set them.
    void widen(const QRectF &r)
    {
        left = std::min(left, r.left());
        right = std::max(right, r.right());
    }
    // Top and height must both match, so a taller cell at the same top starts a line of its own.
    bool sameRow(const QRectF &r) const
    {
        return std::abs(r.top() - top) < Near && std::abs(r.height() - height) < Near;
    }
};

// Gathers a page's items into lines. The renderer writes a line's background,
// its texts and then its rules, so items of one line follow each other.
QList<Line> linesOf(const RenderedPage &page)
{
    QList<Line> lines;
    // The pointer is used only until the next append, and the loop reads lines.last() afresh for
    // each item.
    auto startLine = [&lines](const QRectF &r) {
        Line l;
        l.top = r.top();
        l.height = r.height();
        l.left = r.left();
        l.right = r.right();
        lines.append(l);
        return &lines.last();
    };
    for (const PageItem &item : page.items) {
        Line *current = lines.isEmpty() ? nullptr : &lines.last();
        switch (item.kind) {
        case PageItem::Kind::Fill:
            // A background joins the current line only while that line has no fill and no rule and
            // is on the same row; otherwise it starts a line, because the renderer writes a line's
            // background first.
            if (!current || current->fill || !current->sameRow(item.rect) || current->topRule || current->bottomRule)
                current = startLine(item.rect);
            current->fill = item.color;
            current->widen(item.rect);
            break;
        case PageItem::Kind::Text:
            // A text after a bottom rule starts a new line, because that rule closed the previous
            // one.
            if (!current || !current->sameRow(item.rect) || current->bottomRule)
                current = startLine(item.rect);
            current->texts << &item;
            current->widen(item.rect);
            break;
        case PageItem::Kind::Rule: {
            const double y = item.rect.top();
            // A line from 20 to 25 mm takes a rule at y 20 as its top border and one at y 25 as
            // its bottom border. Any other rule, or a rule after a lone rule (height 0), becomes a
            // zero-height line of its own.
            if (current && current->height > 0 && !current->topRule && std::abs(y - current->top) < Near)
                current->topRule = &item;
            else if (current && current->height > 0 && !current->bottomRule &&
                     std::abs(y - (current->top + current->height)) < Near)
                current->bottomRule = &item;
            else {
                current = startLine(QRectF(item.rect.left(), y, item.rect.width(), 0));
                current->topRule = &item;
            }
            current->widen(item.rect);
            break;
        }
        }
    }
    // All frames of a page span the width the page's items take, so the lines
    // share their left edge and tab stops as the printed columns do.
    if (!lines.isEmpty()) {
        // Lines spanning 10–100 mm and 15–190 mm both end up spanning 10–190 mm.
        double left = lines.constFirst().left;
        double right = lines.constFirst().right;
        for (const Line &l : std::as_const(lines)) {
            left = std::min(left, l.left);
            right = std::max(right, l.right);
        }
        for (Line &l : lines) {
            l.left = left;
            l.right = right;
        }
    }
    return lines;
}

// Writes one report, which it holds by reference, so the report must outlive it. The tables
// m_fonts and m_colors fill up as frame() and run() ask for indices.
class RtfDocument {
public:
    RtfDocument(const RenderedReport &report, const PaintProgress &progress) : m_report(report), m_progress(progress)
    {
        // The metrics of a font on this image are in 300 dpi dots, the resolution writePdf states.
        m_measure.setDotsPerMeterX(MeasureDotsPerMeter);
        m_measure.setDotsPerMeterY(MeasureDotsPerMeter);
    }

    QByteArray write()
    {
        const QRectF paper = m_report.pageLayout.fullRect(QPageLayout::Millimeter);
        const bool landscape = m_report.pageLayout.orientation() == QPageLayout::Landscape;
        // A4's 210 mm gives 11905.5, so 11906 twips.
        const QByteArray w = QByteArray::number(twips(paper.width()));
        const QByteArray h = QByteArray::number(twips(paper.height()));
        const QByteArray m = QByteArray::number(PageMargin);
        // Every page's section repeats the paper size, the 1 cm margins and the orientation.
        const QByteArray section = "\\sectd\\sbkpage\\pgwsxn" + w + "\\pghsxn" + h + "\\marglsxn" + m + "\\margrsxn" +
                                   m + "\\margtsxn" + m + "\\margbsxn" + m + (landscape ? "\\lndscpsxn" : "") + "\n";

        // Each page is a section of its own, so its frames and the paragraph
        // they hang on stand on that page whichever way a reader anchors them.
        QByteArray body;
        for (int p = 0; p < m_report.pages.size(); ++p) {
            // The check comes before each page, so stopping yields an empty array and never part
            // of a document.
            if (m_progress && !m_progress(p + 1))
                return {};
            body += section;
            for (const Line &line : linesOf(m_report.pages.at(p)))
                body += frame(line);
            // A 1-point paragraph, with font size 1 pt and exact line spacing 1 pt, ends each
            // page: \sect after every page but the last, \par after the last one.
            body += p + 1 < m_report.pages.size() ? "\\pard\\plain\\fs2\\sl-20\\slmult0\\sect\n"
                                                  : "\\pard\\plain\\fs2\\sl-20\\slmult0\\par\n";
        }

        QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n";
        out += "{\\fonttbl";
        for (int i = 0; i < m_fonts.size(); ++i) {
            const QStringList &families = m_fonts.at(i);
            // Font number i is the index fontIndex handed out. The first family names the font and
            // the second becomes its alternative; any further families are not written.
            out += "{\\f" + QByteArray::number(i) + "\\fswiss\\fcharset0 " + escaped(families.value(0));
            if (families.size() > 1)
                out += "{\\*\\falt " + escaped(families.at(1)) + '}';
            out += ";}";
        }
        // The empty first entry is colour 0, the automatic one, which is why colorIndex answers
        // position plus one.
        out += "}\n{\\colortbl;";
        for (const QColor &c : std::as_const(m_colors))
            out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
                   QByteArray::number(c.blue()) + ';';
        // An empty title falls back to the report's name.
        out += "}\n{\\*\\generator Bovitrak;}\n{\\info{\\title " +
               escaped(m_report.title.isEmpty() ? m_report.name : m_report.title) + "}}\n";
        // The document's own paper and margins carry the same values as each section.
        out += "\\paperw" + w + "\\paperh" + h + "\\margl" + m + "\\margr" + m + "\\margt" + m + "\\margb" + m +
               (landscape ? "\\landscape" : "") + "\n";
        out += body;
        out += "}\n";
        return out;
    }

private:
    const RenderedReport &m_report;
    PaintProgress m_progress;
    QImage m_measure{1, 1, QImage::Format_RGB32};
    // A family list's position is its RTF font number.
    QList<QStringList> m_fonts;
    QList<QColor> m_colors;

    // An empty list is keyed by the default font's family. Lists are compared whole, so the same
    // families in another order get a second entry.
    int fontIndex(const QStringList &families)
    {
        const QStringList key = families.isEmpty() ? QStringList{QFont().family()} : families;
        int i = int(m_fonts.indexOf(key));
        if (i < 0) {
            m_fonts << key;
            i = int(m_fonts.size()) - 1;
        }
        return i;
    }

    // Index into the colour table; 0 is the reader's automatic colour.
    int colorIndex(const QColor &color)
    {
        // rgb() gives the colour as opaque, so colours that differ only in alpha share one entry.
        const QColor c = color.toRgb();
        for (int i = 0; i < m_colors.size(); ++i) {
            if (m_colors.at(i).rgb() == c.rgb())
                return i + 1;
        }
        m_colors << c;
        return int(m_colors.size());
    }

    QByteArray border(const char *side, const PageItem &rule)
    {
        // 0.25 mm is 14 twips; 2 mm would be 113 and is held to 75, and a zero width still writes
        // 1.
        const int width = std::clamp(twips(rule.lineWidth), 1, MaxBorderWidth);
        return QByteArray("\\brdr") + side + "\\brdrs\\brdrw" + QByteArray::number(width) + "\\brdrcf" +
               QByteArray::number(colorIndex(rule.color)) + "\\brsp0";
    }

    static QByteArray escaped(const QString &text)
    {
        QByteArray out;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u == '\\' || u == '{' || u == '}') {
                out += '\\';
                out += char(u);
            } else if (u == '\t') {
                out += "\\tab ";
            } else if (u < 0x20) {
                continue; // a control character has no place in a line
            } else if (u < 0x80) {
                out += char(u);
            } else {
                // A signed 16-bit number, then a question mark for readers without Unicode.
                out += "\\u" + QByteArray::number(int(u) > 32767 ? int(u) - 65536 : int(u)) + "\\'3f";
            }
        }
        return out;
    }

    QByteArray run(const PageItem &item)
    {
        const QFont font = fontOf(item);
        const QFontMetricsF metrics(font, &m_measure);
        // 11.811 dots per mm: a 30 mm cell allows 354.3 dots of text.
        const double dotsPerMm = MeasureDotsPerMeter / 1000.0;
        const QString text = fittedText(item, metrics, item.rect.width() * dotsPerMm);
        // RTF sizes are in half-points, so 9 pt gives \fs18. The braces keep font, weight and
        // colour to this one text.
        QByteArray out = "{\\f" + QByteArray::number(fontIndex(item.families)) + "\\fs" +
                         QByteArray::number(std::max(2, int(std::lround(item.size * 2))));
        if (item.bold)
            out += "\\b";
        if (item.italic)
            out += "\\i";
        out += "\\cf" + QByteArray::number(colorIndex(item.color)) + ' ' + escaped(text) + '}';
        return out;
    }

    QByteArray frame(const Line &line)
    {
        // Only the zero-height lines linesOf makes for lone rules qualify.
        const bool ruleOnly = line.texts.isEmpty() && !line.fill && line.height <= 0;
        // A line is at least 20 twips (1 pt) tall, so a lone rule still gets a frame that can
        // carry its border.
        const int height = std::max(20, twips(line.height));
        // \pvpg\phpg place the frame from the page's edges rather than its margins; \absh- makes
        // the height exact, and text outside the frame does not wrap round it.
        QByteArray out = "\\pard\\plain\\pvpg\\phpg\\posx" + QByteArray::number(twips(line.left)) + "\\posy" +
                         QByteArray::number(twips(line.top)) + "\\absw" +
                         QByteArray::number(std::max(20, twips(line.right - line.left))) + "\\absh-" +
                         QByteArray::number(height) + "\\dxfrtext0\\dfrmtxtx0\\dfrmtxty0\\nowrap";
        // Text lines get an exact line spacing of the frame's height; a lone rule gets the 1-point
        // font and spacing so its empty paragraph stays 1 pt tall.
        out += ruleOnly ? QByteArray("\\fs2\\sl-20\\slmult0") : "\\sl-" + QByteArray::number(height) + "\\slmult0";
        if (line.topRule)
            out += border("t", *line.topRule);
        if (line.bottomRule)
            out += border("b", *line.bottomRule);
        if (line.fill)
            out += "\\cbpat" + QByteArray::number(colorIndex(*line.fill));

        // Each text stands on a tab stop at its cell: left-aligned texts at the
        // cell's left edge, right-aligned at its right edge, centred in its middle.
        struct Stop {
            int at;
            const PageItem *item;
        };
        QList<Stop> stops;
        for (const PageItem *item : line.texts) {
            double at = item->rect.left();
            if (item->align & Qt::AlignRight)
                at = item->rect.right();
            else if (item->align & Qt::AlignHCenter)
                at = item->rect.center().x();
            // A right-aligned cell from 50 to 80 mm, in a line starting at 10 mm, gets its stop at
            // 70 mm, which is 3969 twips.
            stops.append({twips(at - line.left), item});
        }
        // Texts at one place keep the order the line listed them in.
        std::stable_sort(stops.begin(), stops.end(), [](const Stop &a, const Stop &b) { return a.at < b.at; });
        QByteArray tabs;
        QByteArray text;
        int last = -1;
        for (int i = 0; i < stops.size(); ++i) {
            const PageItem &item = *stops.at(i).item;
            // Only the first text, left-aligned at the frame's left edge, begins the paragraph
            // with no tab.
            const bool atStart = i == 0 && !(item.align & (Qt::AlignRight | Qt::AlignHCenter)) && stops.at(i).at <= 0;
            if (!atStart) {
                // Stops rise strictly: a stop at or before the previous one moves one twip past
                // it, so each tab has a stop of its own.
                const int at = std::max(stops.at(i).at, last + 1);
                last = at;
                if (item.align & Qt::AlignRight)
                    tabs += "\\tqr";
                else if (item.align & Qt::AlignHCenter)
                    tabs += "\\tqc";
                tabs += "\\tx" + QByteArray::number(at);
                text += "\\tab";
            }
            text += run(item);
        }
        // The tab definitions come before the separating space and the runs, and \par closes the
        // frame's paragraph.
        return out + tabs + ' ' + text + "\\par\n";
    }
};

} // namespace

QByteArray reportRtf(const RenderedReport &report, const PaintProgress &progress)
{
    return RtfDocument(report, progress).write();
}

bool writeRtf(const RenderedReport &report, const QString &fileName, QString *error, const PaintProgress &progress)
{
    bool stopped = false;
    // Records whether progress answered false; with no progress every page goes on.
    const QByteArray rtf = reportRtf(report, [&](int page) { return !(stopped = progress && !progress(page)); });
    // A stopped run opens no file and leaves no message.
    if (stopped) {
        if (error)
            error->clear();
        return false;
    }
    QSaveFile file(fileName);
    // A failed open, write or commit all end in the same message, with the file's absolute path.
    if (file.open(QIODevice::WriteOnly) && file.write(rtf) >= 0 && file.commit())
        return true;
    if (error)
        *error = QStringLiteral("Súbor %1 nemožno zapísať !").arg(QFileInfo(fileName).absoluteFilePath());
    return false;
}

} // namespace bovitrak::reports
