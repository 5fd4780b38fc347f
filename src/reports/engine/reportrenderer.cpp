/*
 * Turns a report layout and a data table into pages of placed items (fills, rules and text, in
 * millimetres from the paper's top left), then paints those pages onto a paged device such as a
 * printer or a PDF file. A paginator first flattens the rows into an ordered list of blocks: group
 * headers, details, group footers and a final summary. It then places them top to bottom, starting
 * a new page when a block and what must stay with it would pass the body's bottom. Page footers
 * are emitted only after every page exists. A marker character stands in for the page count until
 * then and is replaced in every text item at the end. Painting multiplies the stored millimetres
 * by the device's dots per millimetre, and RunProgress folds layout and writing progress into one
 * percentage that never goes backwards.
 */
#include "reports/engine/reportrenderer.h"

#include "common/displayformat.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace bovitrak::reports {

namespace {

// The role a band plays; it picks the band's default style, its gap below and its rule width.
enum class BandKind { PageHeader, Title, Columns, Detail, GroupHeader, GroupFooter, Summary, PageFooter };

// Millimetres per typographic point (25.4 mm per inch, 72 points per inch); a 10 pt line is 10 *
// 0.3528 * 1.45 ≈ 5.12 mm high.
constexpr double PointInMm = 25.4 / 72.0;
constexpr double LineSpacing = 1.45; // line height as a multiple of the font size
constexpr double CellPadding = 1.2;  // mm on each side of a cell's text
constexpr double FooterGap = 2.0;    // mm between the body and the page footer
// Stands for the page count until it is known.
const QChar PagesMark(0xE000);

// How each kind of band looks unless the project says otherwise.
Style kindStyle(BandKind kind)
{
    // Fields left unset here fall through to m_base, since lineStyle layers this style over it.
    Style s;
    switch (kind) {
    case BandKind::PageHeader:
    case BandKind::PageFooter:
        s.size = -1;
        s.sizeRelative = true;
        s.color = QColor(0x55, 0x55, 0x55);
        // The header gets a rule below it and the footer a rule above it, setting each off from
        // the body.
        s.borders = kind == BandKind::PageHeader ? BottomBorder : TopBorder;
        break;
    case BandKind::Title:
        s.size = 5;
        s.sizeRelative = true;
        s.bold = true;
        s.align = Qt::AlignHCenter;
        break;
    case BandKind::Columns:
        s.bold = true;
        s.background = QColor(0xe4, 0xe4, 0xe4);
        s.borders = TopBorder | BottomBorder;
        break;
    case BandKind::GroupHeader:
        s.bold = true;
        break;
    case BandKind::GroupFooter:
    case BandKind::Summary:
        s.bold = true;
        s.borders = TopBorder;
        break;
    case BandKind::Detail:
        break;
    }
    return s;
}

// Gap in mm below a band of this kind, used only when the band sets no `after` of its own.
double kindSpaceAfter(BandKind kind)
{
    switch (kind) {
    case BandKind::PageHeader:
        return 3.0;
    case BandKind::Title:
        return 3.0;
    case BandKind::Columns:
        return 0.6;
    case BandKind::GroupFooter:
        return 2.0;
    default:
        return 0.0;
    }
}

// Summary rules are drawn twice as thick as the others; the width is in mm and is scaled by
// dotsPerMm when painted.
double kindRuleWidth(BandKind kind)
{
    return kind == BandKind::Summary ? 0.5 : 0.25;
}

// One band to place, with the rows it speaks of.
struct Block {
    // Points either into the layout or at the paginator's own m_detail, so a block is only valid
    // while both live.
    const Band *band = nullptr;
    BandKind kind = BandKind::Detail;
    int row = -1;  // the row whose fields it prints
    // Inclusive range; last below first means no rows.
    int first = 0; // the rows its aggregates cover
    int last = -1;
    int level = -1; // group level of a group header or footer
    int stripe = 0; // detail: its place within the innermost group
};

// Holds references to the layout, data and parameters, so they must outlive it. run() never clears
// m_pages, so each instance yields one report.
class Paginator {
public:
    Paginator(const ReportLayout &layout, const DataTable &data, const Parameters &parameters, const QDate &printDate,
              const LayoutProgress &progress)
        : L(layout), D(data), P(parameters), m_printDate(printDate), m_progress(progress)
    {
        // Page geometry is kept in mm; landscape swaps width and height.
        QSizeF paper = QPageSize(L.pageSize).size(QPageSize::Millimeter);
        if (L.orientation == QPageLayout::Landscape)
            paper.transpose();
        m_pageWidth = paper.width();
        m_pageHeight = paper.height();
        m_left = L.margins.left();
        m_width = m_pageWidth - L.margins.left() - L.margins.right();

        m_base.size = L.fontSize;
        m_base.bold = false;
        m_base.italic = false;
        m_base.align = Qt::AlignLeft;
        m_base.color = QColor(Qt::black);
        m_base.background = QColor();
        m_base.borders = NoBorder;

        // Column widths are relative weights stretched over the printable width: weights 1, 1 and
        // 2 on 180 mm give 45, 45 and 90 mm. If the weights sum to zero, every column gets width
        // 0.
        double total = 0;
        for (const Column &c : L.columns)
            total += c.width;
        double x = m_left;
        for (const Column &c : L.columns) {
            const double w = total > 0 ? c.width * m_width / total : 0;
            m_columnX << x;
            m_columnW << w;
            x += w;
        }
        buildImplicitBands();
    }

    RenderedReport run()
    {
        RenderedReport out;
        out.name = L.name;
        // The title is evaluated over all rows, with the first row's fields and no page number.
        out.title = textOf(L.title, Scope{firstRow(), 0, D.rowCount() - 1}, QString(), nullptr);
        // Zero margins, because every item already carries absolute paper coordinates that include
        // the layout's margins.
        out.pageLayout = QPageLayout(QPageSize(L.pageSize), L.orientation, QMarginsF(0, 0, 0, 0));

        const QList<Block> blocks = buildBlocks();
        // One slot per group level, holding the scope of the group now open so that its header can
        // repeat on later pages.
        m_open.fill(std::nullopt, L.groups.size());
        m_blocksDone = 0;
        m_blockCount = int(blocks.size());
        // The first page is opened before any block, so even an empty table yields a page with the
        // header, title, column header and summary.
        startPage();
        for (int i = 0; i < blocks.size(); ++i) {
            m_blocksDone = i;
            const Block &b = blocks.at(i);
            // A group that starts on a new page forces a break only if the current page already
            // has body content, which avoids a blank page.
            if (b.kind == BandKind::GroupHeader && L.groups.at(b.level).newPage && m_bodyOnPage)
                startPage();
            const double height = blockHeight(b);
            // Breaks only when the block plus whatever is kept with it overflows, the page already
            // holds body, and the block has height. A block taller than a whole body still lands
            // on a fresh page and runs past the bottom.
            if (m_y + keptTogether(blocks, i) > m_bodyBottom && m_bodyOnPage && height > 0)
                startPage();
            // Opened before placing and closed only after the footer is placed, so a break just
            // before the footer still repeats the group header above it.
            if (b.kind == BandKind::GroupHeader)
                m_open[b.level] = Scope{b.row, b.first, b.last};
            place(b);
            if (b.kind == BandKind::GroupFooter)
                m_open[b.level].reset();
        }
        finishPages();
        out.pages = m_pages;
        return out;
    }

private:
    // The row whose fields are printed, plus the inclusive row range that aggregates cover.
    struct Scope {
        int row = -1;
        int first = 0;
        int last = -1;
    };

    const ReportLayout &L;
    const DataTable &D;
    const Parameters &P;
    QDate m_printDate;
    LayoutProgress m_progress;
    int m_blocksDone = 0;
    int m_blockCount = 0;

    double m_pageWidth = 0, m_pageHeight = 0, m_left = 0, m_width = 0;
    // Current vertical position in mm, and the lowest y that body blocks may reach on this page.
    double m_y = 0, m_bodyBottom = 0;
    // Whether any block with height has been placed since the page began; repeated headers do not
    // count.
    bool m_bodyOnPage = false;
    Style m_base;
    QList<double> m_columnX, m_columnW;
    Band m_columns, m_detail, m_title;
    QList<RenderedPage> m_pages;
    QList<std::optional<Scope>> m_open;

    // -1 when the table is empty, so Field parts then print nothing.
    int firstRow() const { return D.rowCount() > 0 ? 0 : -1; }

    // The height that must fit on the page for block i to be placed: a group
    // header goes with the group's first row, and the last row of a group with
    // the footers (and the summary) that follow it, so that neither a header
    // ends a page nor a footer starts one.
    double keptTogether(const QList<Block> &blocks, int i) const
    {
        // Example: a group header of 5 mm followed by a 5 mm detail needs 10 mm. A detail that is
        // not the last of its group is followed by another detail or a header, so nothing is added
        // for it.
        double needed = blockHeight(blocks.at(i));
        int j = i;
        if (blocks.at(i).kind == BandKind::GroupHeader) {
            while (j + 1 < blocks.size() && blocks.at(j).kind != BandKind::Detail)
                needed += blockHeight(blocks.at(++j));
        }
        if (blocks.at(j).kind == BandKind::Detail) {
            for (int k = j + 1; k < blocks.size(); ++k) {
                const BandKind kind = blocks.at(k).kind;
                if (kind != BandKind::GroupFooter && kind != BandKind::Summary)
                    break;
                needed += blockHeight(blocks.at(k));
            }
        }
        return needed;
    }

    void buildImplicitBands()
    {
        // Keeps the layout band's other properties but rebuilds its lines: one cell per column,
        // with the column's title as text.
        m_columns = L.columnHeader;
        m_columns.lines.clear();
        if (!L.columns.isEmpty()) {
            Line line;
            for (const Column &c : L.columns) {
                Cell cell;
                cell.text = c.title;
                cell.column = c.name;
                line.cells << cell;
            }
            m_columns.lines << line;
        }
        // Without lines of its own, the detail falls back to one cell per column showing that
        // column's field. A column without a field gets an empty cell.
        m_detail = L.detail;
        if (m_detail.lines.isEmpty()) {
            Line line;
            for (const Column &c : L.columns) {
                Cell cell;
                cell.column = c.name;
                if (!c.field.isEmpty()) {
                    TextPart part;
                    part.kind = TextPart::Kind::Field;
                    part.fields << c.field;
                    cell.text << part;
                }
                line.cells << cell;
            }
            m_detail.lines << line;
        }
        // A hidden detail still yields a block per row, but with no lines it has zero height and
        // emits nothing.
        if (!m_detail.visible)
            m_detail.lines.clear();
        m_title = L.titleBand;
        // A title band is synthesised only when the layout defines none and a title text exists;
        // its one cell prints that title.
        if (!m_title.defined && !L.title.isEmpty()) {
            Line line;
            Cell cell;
            TextPart part;
            part.kind = TextPart::Kind::Title;
            cell.text << part;
            line.cells << cell;
            m_title.lines << line;
        }
    }

    // Joins the group fields of every level up to `level`, with a control character after each
    // value so that "a"+"bc" and "ab"+"c" differ. Because outer levels are included, an inner
    // group also ends wherever an outer one does.
    QString key(int level, int row) const
    {
        QString k;
        for (int l = 0; l <= level; ++l) {
            for (const QString &f : L.groups.at(l).fields)
                k += D.value(row, f).toString() + QChar(0x1f);
        }
        return k;
    }

    QList<Block> buildBlocks() const
    {
        QList<Block> blocks;
        const int groups = int(L.groups.size());
        const int rows = D.rowCount();
        // Where each group that a row starts ends.
        QList<QList<int>> ends(groups, QList<int>(rows, -1));
        for (int l = 0; l < groups; ++l) {
            int start = 0;
            // r == rows acts as a sentinel that closes the last group. For keys A, A, B:
            // ends[0][0] = 1 and ends[0][2] = 2. With no rows the loop does not run.
            for (int r = 1; r <= rows; ++r) {
                if (r == rows || key(l, r) != key(l, r - 1)) {
                    ends[l][start] = r - 1;
                    start = r;
                }
            }
        }
        QList<int> groupEnd(groups, -1), groupStart(groups, 0);
        int stripe = 0;
        // For each row: headers from outer to inner for groups starting here, then the detail,
        // then footers from inner to outer for groups ending here.
        for (int r = 0; r < rows; ++r) {
            for (int l = 0; l < groups; ++l) {
                if (ends[l][r] >= 0) {
                    groupStart[l] = r;
                    groupEnd[l] = ends[l][r];
                    blocks << Block{&L.groups.at(l).header, BandKind::GroupHeader, r, r, ends[l][r], l, 0};
                    // Any group header restarts the stripe count, so banding begins afresh in each
                    // innermost group.
                    stripe = 0;
                }
            }
            blocks << Block{&m_detail, BandKind::Detail, r, r, r, -1, stripe};
            // Only rows whose detail is shown advance the stripe, so hidden rows do not break the
            // alternation.
            if (bandVisible(m_detail, r))
                ++stripe;
            for (int l = groups - 1; l >= 0; --l) {
                if (groupEnd[l] == r)
                    blocks << Block{
                        &L.groups.at(l).footer, BandKind::GroupFooter, groupStart[l], groupStart[l], r, l, 0};
            }
        }
        // The summary is always last and covers all rows; on an empty table its row is -1 and its
        // range is empty.
        blocks << Block{&L.summary, BandKind::Summary, firstRow(), 0, rows - 1, -1, 0};
        return blocks;
    }

    bool filled(const QString &field, int row) const
    {
        if (row < 0)
            return false;
        // A field counts as filled when its formatted value is not blank; with no row, it never
        // is.
        return !common::format::value(D.value(row, field), QString()).trimmed().isEmpty();
    }

    // `when` names a field; the band or line appears only for rows where that field is filled.
    bool bandVisible(const Band &band, int row) const { return band.when.isEmpty() || filled(band.when, row); }
    bool lineVisible(const Line &line, int row) const { return line.when.isEmpty() || filled(line.when, row); }

    Style lineStyle(const Band &band, BandKind kind, const Line &line) const
    {
        // Precedence from strongest to weakest: line, band, kind default, base.
        return line.style.over(band.style.over(kindStyle(kind).over(m_base)));
    }

    // An explicit line height in mm wins. Otherwise the largest cell font size is used: a 12 pt
    // cell on a 9 pt line gives 12 * 0.3528 * 1.45 ≈ 6.14 mm.
    double lineHeight(const Line &line, const Style &style) const
    {
        if (line.height > 0)
            return line.height;
        double size = style.size.value_or(L.fontSize);
        for (const Cell &cell : line.cells)
            size = std::max(size, cell.style.over(style).size.value_or(size));
        return size * PointInMm * LineSpacing;
    }

    // Sums the visible lines, plus the gap below unless withSpace is false; the page footer uses
    // that because nothing follows it.
    double bandHeight(const Band &band, BandKind kind, int row, bool withSpace = true) const
    {
        if (band.lines.isEmpty() || !bandVisible(band, row))
            return 0;
        double h = 0;
        for (const Line &line : band.lines) {
            if (lineVisible(line, row))
                h += lineHeight(line, lineStyle(band, kind, line));
        }
        if (withSpace)
            h += band.after.value_or(kindSpaceAfter(kind));
        return h;
    }

    double blockHeight(const Block &b) const { return bandHeight(*b.band, b.kind, b.row); }

    // Horizontal places of a line's cells: under their columns, or flowing from
    // the left with their widths, the cells without a width sharing what is left
    // up to the next placed cell or the right margin.
    QList<QPair<double, double>> cellSpans(const Line &line) const
    {
        // Each entry is (x, width) in mm.
        QList<QPair<double, double>> spans(line.cells.size(), {0.0, 0.0});
        const double right = m_left + m_width;
        for (int i = 0; i < line.cells.size(); ++i) {
            const Cell &c = line.cells.at(i);
            if (c.column.isEmpty())
                continue;
            const int index = L.columnIndex(c.column);
            if (index < 0)
                continue;
            double w = 0;
            // A cell may span several columns, clipped at the last one: span 2 from the second of
            // columns 45, 45 and 90 mm gives width 135 mm.
            for (int k = index; k < std::min<int>(index + c.span, int(m_columnW.size())); ++k)
                w += m_columnW.at(k);
            spans[i] = {m_columnX.at(index), w};
        }
        // Second pass over runs of cells without a column. With the cursor at 10 mm, widths 30, 0
        // and 0, and the next column cell at x = 100, the two free cells each get (100 − 10 − 30)
        // / 2 = 30 mm.
        double cursor = m_left;
        for (int i = 0; i < line.cells.size();) {
            if (!line.cells.at(i).column.isEmpty()) {
                cursor = spans[i].first + spans[i].second;
                ++i;
                continue;
            }
            int j = i;
            double fixed = 0;
            int shares = 0;
            while (j < line.cells.size() && line.cells.at(j).column.isEmpty()) {
                fixed += line.cells.at(j).width;
                shares += line.cells.at(j).width > 0 ? 0 : 1;
                ++j;
            }
            const double end = j < line.cells.size() ? spans[j].first : right;
            // If the fixed widths already exceed the room, the shared cells get 0, and emitBand
            // then skips them as too narrow.
            const double share = shares > 0 ? std::max(0.0, end - cursor - fixed) / shares : 0;
            for (int k = i; k < j; ++k) {
                const double w = line.cells.at(k).width > 0 ? line.cells.at(k).width : share;
                spans[k] = {cursor, w};
                cursor += w;
            }
            i = j;
        }
        return spans;
    }

    // Aggregates -----------------------------------------------------------

    QList<QVariant> valuesOf(const QString &field, const Scope &s) const
    {
        QList<QVariant> out;
        // The range is inclusive and empty when last is below first.
        for (int r = s.first; r <= s.last && r >= 0; ++r)
            out << D.value(r, field);
        return out;
    }

    // A non-date format wins. Without one, values that are all whole print as rounded integers and
    // others use the default number format; date formats are ignored for numbers.
    QString number(double value, bool whole, const QString &fmt) const
    {
        if (!fmt.isEmpty() && !common::format::isDateFormat(fmt))
            return common::format::number(value, fmt);
        return whole ? QString::number(qint64(std::llround(value))) : common::format::number(value, QString());
    }

    QString aggregate(const TextPart &part, const Scope &s, const QString &fmt) const
    {
        using K = TextPart::Kind;
        // Without a field, Count counts the rows in scope; with one, it counts only rows where
        // that field formats to non-blank text.
        if (part.kind == K::Count) {
            int n = 0;
            if (part.fields.isEmpty()) {
                n = std::max(0, s.last - s.first + 1);
            } else {
                for (const QVariant &v : valuesOf(part.fields.first(), s))
                    n += common::format::value(v, QString()).trimmed().isEmpty() ? 0 : 1;
            }
            return number(n, true, part.format);
        }
        // Counts distinct combinations of the part's fields, skipping rows where every one of them
        // is blank.
        if (part.kind == K::Distinct) {
            QSet<QString> seen;
            for (int r = s.first; r <= s.last && r >= 0; ++r) {
                QString k;
                bool any = false;
                for (const QString &f : part.fields) {
                    const QString v = common::format::value(D.value(r, f), QString()).trimmed();
                    any = any || !v.isEmpty();
                    k += v + QChar(0x1f);
                }
                if (any)
                    seen.insert(k);
            }
            return number(double(seen.size()), true, part.format);
        }
        // Every remaining kind reads the part's first field, so the part needs at least one.
        const QList<QVariant> values = valuesOf(part.fields.first(), s);
        // Min and Max prefer date values; they fall through to numeric comparison only when no
        // value in scope is a date.
        if ((part.kind == K::Min || part.kind == K::Max) && !values.isEmpty()) {
            // Dates compare as dates.
            QVariant best;
            for (const QVariant &v : values) {
                if (v.isNull() || (v.typeId() != QMetaType::QDate && v.typeId() != QMetaType::QDateTime))
                    continue;
                if (!best.isValid() ||
                    (part.kind == K::Min ? v.toDateTime() < best.toDateTime() : v.toDateTime() > best.toDateTime()))
                    best = v;
            }
            if (best.isValid())
                return common::format::value(best, fmt);
        }
        double sum = 0, low = 0, high = 0;
        int n = 0;
        bool whole = true;
        // Values that are not numbers are skipped. `whole` stays true only if each counted value
        // is whole, so 2 and 3 sum to "5".
        for (const QVariant &v : values) {
            bool ok = false;
            const double x = common::format::toNumber(v, &ok);
            if (!ok)
                continue;
            whole = whole && common::format::isWholeNumber(v);
            low = n == 0 ? x : std::min(low, x);
            high = n == 0 ? x : std::max(high, x);
            sum += x;
            ++n;
        }
        switch (part.kind) {
        case K::Sum:
            return number(sum, whole, fmt);
        case K::Avg:
            // Avg, Min and Max of no numbers print nothing, while Sum prints 0.
            return n == 0 ? QString() : number(sum / n, false, fmt);
        case K::Min:
            return n == 0 ? QString() : number(low, whole, fmt);
        case K::Max:
            return n == 0 ? QString() : number(high, whole, fmt);
        default:
            return QString();
        }
    }

    // Text ----------------------------------------------------------------

    QString textOf(const Text &text, const Scope &s, const QString &cellFormat, const int *page) const
    {
        using K = TextPart::Kind;
        QString out;
        for (const TextPart &part : text) {
            // A part's own format overrides the cell's.
            const QString fmt = part.format.isEmpty() ? cellFormat : part.format;
            switch (part.kind) {
            case K::Literal:
                out += part.text;
                break;
            case K::Param:
                out += P.value(part.text);
                break;
            case K::Field:
                if (s.row >= 0)
                    out += common::format::value(D.value(s.row, part.fields.first()), fmt);
                break;
            case K::Sum:
            case K::Count:
            case K::Avg:
            case K::Min:
            case K::Max:
            case K::Distinct:
                out += aggregate(part, s, fmt);
                break;
            case K::Page:
                // No page is given while evaluating the report title, so Page prints nothing
                // there.
                out += page ? QString::number(*page) : QString();
                break;
            case K::Pages:
                // Replaced by the total once finishPages knows it.
                out += PagesMark;
                break;
            case K::Date:
                out += common::format::date(m_printDate,
                                            part.format.isEmpty() ? QStringLiteral("dd.mm.yyyy") : part.format);
                break;
            case K::Title:
                // Evaluated over all rows regardless of the scope this text is printed in.
                out += textOf(L.title, Scope{firstRow(), 0, D.rowCount() - 1}, QString(), page);
                break;
            }
        }
        return out;
    }

    // Placing ---------------------------------------------------------------

    // Adds the band's lines at m_y on page number `page` (from 1) and moves m_y below them.
    void emitBand(const Band &band, BandKind kind, const Scope &s, int stripe, int page)
    {
        // A hidden band neither emits items nor moves m_y.
        if (band.lines.isEmpty() || !bandVisible(band, s.row))
            return;
        // Pages are numbered from 1.
        RenderedPage &target = m_pages[page - 1];
        for (const Line &line : band.lines) {
            if (!lineVisible(line, s.row))
                continue;
            const Style style = lineStyle(band, kind, line);
            const double h = lineHeight(line, style);
            const QRectF lineRect(m_left, m_y, m_width, h);
            QColor background = style.background.value_or(QColor());
            // The stripe colour applies only to detail lines without a background of their own, on
            // odd stripes: the second, fourth and so on in a group.
            if (!background.isValid() && kind == BandKind::Detail && band.stripe.isValid() && stripe % 2 == 1)
                background = band.stripe;
            if (background.isValid()) {
                PageItem fill;
                fill.kind = PageItem::Kind::Fill;
                fill.rect = lineRect;
                fill.color = background;
                target.items << fill;
            }
            const QList<QPair<double, double>> spans = cellSpans(line);
            for (int i = 0; i < line.cells.size(); ++i) {
                const Cell &cell = line.cells.at(i);
                Style cellStyle = style;
                QString cellFormat = cell.format;
                // The column's alignment and format sit under the cell's own style and format but
                // over the line's style.
                const int column = cell.column.isEmpty() ? -1 : L.columnIndex(cell.column);
                if (column >= 0) {
                    Style columnStyle;
                    columnStyle.align = L.columns.at(column).align;
                    cellStyle = columnStyle.over(cellStyle);
                    if (cellFormat.isEmpty())
                        cellFormat = L.columns.at(column).format;
                }
                cellStyle = cell.style.over(cellStyle);
                const QString text = textOf(cell.text, s, cellFormat, &page);
                // Empty text and cells too narrow for their padding emit no text, though the
                // line's fill and rules still appear.
                if (text.isEmpty() || spans[i].second <= 2 * CellPadding)
                    continue;
                PageItem item;
                item.kind = PageItem::Kind::Text;
                // Inset by the padding on both sides and as tall as the line; paintPage centres
                // the text vertically.
                item.rect = QRectF(spans[i].first + CellPadding, m_y, spans[i].second - 2 * CellPadding, h);
                item.text = text;
                item.families = L.fontFamilies;
                item.size = cellStyle.size.value_or(L.fontSize);
                item.bold = cellStyle.bold.value_or(false);
                item.italic = cellStyle.italic.value_or(false);
                item.align = cellStyle.align.value_or(Qt::AlignLeft);
                item.color = cellStyle.color.value_or(QColor(Qt::black));
                target.items << item;
            }
            const int borders = style.borders.value_or(NoBorder);
            // Rules are drawn per line at its top or bottom, across the whole printable width, so
            // a bottom border on a two-line band draws a rule under each line.
            for (const auto &[flag, y] : {std::pair{int(TopBorder), m_y}, std::pair{int(BottomBorder), m_y + h}}) {
                if (borders & flag) {
                    PageItem rule;
                    rule.kind = PageItem::Kind::Rule;
                    rule.rect = QRectF(m_left, y, m_width, 0);
                    rule.lineWidth = kindRuleWidth(kind);
                    rule.color = style.color.value_or(QColor(Qt::black));
                    // In these kinds the rule is grey regardless of the text colour.
                    if (kind == BandKind::Detail || kind == BandKind::Columns || kind == BandKind::GroupHeader)
                        rule.color = QColor(0x80, 0x80, 0x80);
                    target.items << rule;
                }
            }
            m_y += h;
        }
        // Reached only for a visible band, so hidden bands add no gap.
        m_y += band.after.value_or(kindSpaceAfter(kind));
    }

    void place(const Block &b)
    {
        const double h = blockHeight(b);
        // Blocks always go onto the last page.
        emitBand(*b.band, b.kind, Scope{b.row, b.first, b.last}, b.stripe, int(m_pages.size()));
        if (h > 0)
            m_bodyOnPage = true;
    }

    void startPage()
    {
        m_pages.append(RenderedPage());
        const int page = int(m_pages.size());
        if (m_progress)
            m_progress(page, m_blockCount > 0 ? double(m_blocksDone) / m_blockCount : 0.0);
        const Scope all{firstRow(), 0, D.rowCount() - 1};
        // Order: page header, title on page 1 only, column header. The footer's room is then
        // reserved, but the footer itself is drawn in finishPages.
        m_y = L.margins.top();
        emitBand(L.pageHeader, BandKind::PageHeader, all, 0, page);
        if (page == 1)
            emitBand(m_title, BandKind::Title, all, 0, page);
        if (m_columns.visible)
            emitBand(m_columns, BandKind::Columns, all, 0, page);
        // The footer height is taken for the first row and without its gap below; FooterGap is
        // kept free only when a footer is defined.
        m_bodyBottom =
            m_pageHeight - L.margins.bottom() - bandHeight(L.pageFooter, BandKind::PageFooter, firstRow(), false);
        if (L.pageFooter.defined)
            m_bodyBottom -= FooterGap;
        m_bodyOnPage = false;
        // Repeated headers come after m_bodyOnPage is reset, so they never count as body, and they
        // are not checked against m_bodyBottom.
        for (int l = 0; l < m_open.size(); ++l) {
            if (m_open.at(l) && L.groups.at(l).header.repeat)
                emitBand(L.groups.at(l).header, BandKind::GroupHeader, *m_open.at(l), 0, page);
        }
    }

    void finishPages()
    {
        const Scope all{firstRow(), 0, D.rowCount() - 1};
        const double footerHeight = bandHeight(L.pageFooter, BandKind::PageFooter, firstRow(), false);
        // Every page exists now, so the total is final.
        const QString pages = QString::number(m_pages.size());
        for (int i = 0; i < m_pages.size(); ++i) {
            // Places the footer so that its last line ends at the bottom margin.
            m_y = m_pageHeight - L.margins.bottom() - footerHeight;
            emitBand(L.pageFooter, BandKind::PageFooter, all, 0, i + 1);
        }
        for (RenderedPage &page : m_pages) {
            for (PageItem &item : page.items)
                item.text.replace(PagesMark, pages);
        }
    }
};

} // namespace

// Hinting is off so that glyph widths scale with the point size alike on screen and on paper.
QFont fontOf(const PageItem &item)
{
    QFont font;
    font.setFamilies(item.families);
    font.setPointSizeF(item.size);
    font.setBold(item.bold);
    font.setItalic(item.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Measured in device units; text that is too wide is cut with an ellipsis at the right.
QString fittedText(const PageItem &item, const QFontMetricsF &metrics, double width)
{
    return metrics.horizontalAdvance(item.text) <= width ? item.text
                                                         : metrics.elidedText(item.text, Qt::ElideRight, width);
}

RenderedReport renderReport(const ReportLayout &layout, const DataTable &data, const Parameters &parameters,
                            const QDate &printDate, const LayoutProgress &progress)
{
    return Paginator(layout, data, parameters, printDate, progress).run();
}

// Returns the fields the layout uses that the table lacks, in the order layout.fields() gives
// them.
QStringList missingFields(const ReportLayout &layout, const DataTable &data)
{
    QStringList missing;
    for (const QString &field : layout.fields()) {
        if (!data.hasField(field))
            missing << field;
    }
    return missing;
}

// Item rectangles in mm are multiplied by dotsPerMm; the painter's state is saved and restored
// around the drawing.
void paintPage(QPainter &painter, const RenderedPage &page, double dotsPerMm)
{
    auto scaled = [dotsPerMm](const QRectF &r) {
        return QRectF(r.x() * dotsPerMm, r.y() * dotsPerMm, r.width() * dotsPerMm, r.height() * dotsPerMm);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const PageItem &item : page.items) {
        const QRectF r = scaled(item.rect);
        switch (item.kind) {
        case PageItem::Kind::Fill:
            painter.fillRect(r, item.color);
            break;
        case PageItem::Kind::Rule: {
            QPen pen(item.color, item.lineWidth * dotsPerMm);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            // A rule has zero height; only its top edge is drawn, from left to right.
            painter.drawLine(QPointF(r.left(), r.top()), QPointF(r.right(), r.top()));
            break;
        }
        case PageItem::Kind::Text: {
            const QFont font = fontOf(item);
            painter.setFont(font);
            painter.setPen(item.color);
            const QString text = fittedText(item, QFontMetricsF(font, painter.device()), r.width());
            // Drawn on one line, centred vertically, with the item's horizontal alignment.
            painter.drawText(r, int(item.align | Qt::AlignVCenter) | Qt::TextSingleLine, text);
            break;
        }
        }
    }
    painter.restore();
}

bool paintReport(const RenderedReport &report, QPagedPaintDevice *device, const PaintProgress &progress,
                 const QList<int> &pages)
{
    // An empty list means every page in order. Numbers are 1-based, those out of range are
    // skipped, and repeated numbers print again.
    QList<int> order = pages;
    if (order.isEmpty()) {
        for (int i = 1; i <= report.pages.size(); ++i)
            order << i;
    }
    QPainter painter;
    if (!painter.begin(device))
        return false;
    // The report's paper onto the device's: the same paper gives scale 1.
    const QSizeF paper = report.pageLayout.fullRect(QPageLayout::Millimeter).size();
    const QSizeF target = device->pageLayout().fullRect(QPageLayout::Millimeter).size();
    double scale = 1.0;
    if (!paper.isEmpty() && !target.isEmpty()) {
        // Fits the report's paper into the device's while keeping its aspect: A4 onto Letter gives
        // min(215.9/210, 279.4/297) ≈ 0.941. Within 0.5% of 1, the scale snaps to exactly 1.
        scale = std::min(target.width() / paper.width(), target.height() / paper.height());
        if (std::abs(scale - 1.0) < 0.005)
            scale = 1.0;
    }
    // The horizontal logical DPI is used for both axes.
    const double dotsPerMm = device->logicalDpiX() / 25.4 * scale;
    bool first = true;
    for (const int number : std::as_const(order)) {
        if (number < 1 || number > report.pages.size())
            continue;
        // A progress callback returning false cancels painting; the painter is ended and false
        // returned.
        if (progress && !progress(number)) {
            painter.end();
            return false;
        }
        // begin() already opens the first page, so newPage comes before every page but the first.
        if (!first)
            device->newPage();
        first = false;
        paintPage(painter, report.pages.at(number - 1), dotsPerMm);
    }
    return painter.end();
}

void preparePrinter(QPrinter &printer, const RenderedReport &report)
{
    // Full page, because item coordinates already include the layout's margins.
    printer.setFullPage(true);
    printer.setPageLayout(report.pageLayout);
    printer.setDocName(report.title.isEmpty() ? report.name : report.title);
    printer.setCreator(QStringLiteral("Bovitrak"));
}

bool writePdf(const RenderedReport &report, const QString &fileName, QString *error, const PaintProgress &progress)
{
    bool stopped = false;
    // Records whether a false result came from cancelling rather than a write failure: stopped
    // becomes true when a callback exists and returns false.
    const PaintProgress watched = [&](int page) { return !(stopped = progress && !progress(page)); };
    {
        QPdfWriter writer(fileName);
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Bovitrak"));
        writer.setTitle(report.title.isEmpty() ? report.name : report.title);
        writer.setPageLayout(report.pageLayout);
        if (paintReport(report, &writer, watched))
            return true;
    }
    // On cancelling, the partial file is removed and the error left empty.
    if (stopped) {
        QFile::remove(fileName);
        if (error)
            error->clear();
        return false;
    }
    // Any other failure reports a message naming the absolute path.
    if (error)
        *error = QStringLiteral("Súbor %1 nemožno zapísať !").arg(QFileInfo(fileName).absoluteFilePath());
    return false;
}

// m_writingFrom is the percentage where writing starts: 0 when only writing is reported, otherwise
// layout fills 0 up to LayoutShare.
RunProgress::RunProgress(Sink sink, Phases phases)
    : m_sink(std::move(sink)), m_writingFrom(phases == Phases::WritingOnly ? 0 : LayoutShare)
{
}

bool RunProgress::send(RunStep step)
{
    // Never backwards, and 100 only for the step that ends the run.
    step.percent = std::clamp(std::max(step.percent, m_percent), 0, step.phase == RunStep::Phase::Done ? 100 : 99);
    m_percent = step.percent;
    // Once the sink returns false, the stop sticks and the sink is not called again.
    if (m_sink && !m_stopped && !m_sink(step))
        m_stopped = true;
    return !m_stopped;
}

LayoutProgress RunProgress::layout()
{
    return [this](int page, double done) {
        // Layout maps done × m_writingFrom and stays one below m_writingFrom, so it never reaches
        // writing's first value; with writing only, it is always 0.
        const int percent = int(std::floor(std::clamp(done, 0.0, 1.0) * m_writingFrom));
        send({RunStep::Phase::Layout, page, 0, std::min(percent, std::max(m_writingFrom - 1, 0))});
    };
}

PaintProgress RunProgress::writing(int count, int pages)
{
    // At least one page avoids dividing by zero; the reported total falls back to count.
    count = std::max(count, 1);
    if (pages <= 0)
        pages = count;
    return [this, count, pages, index = 0](int page) mutable {
        // The page is begun: the pages before it are written.
        const int percent = m_writingFrom + int(std::floor(double(100 - m_writingFrom) * index / count));
        ++index;
        return send({RunStep::Phase::Writing, page, pages, percent});
    };
}

void RunProgress::finish()
{
    // The only step allowed to reach 100.
    send({RunStep::Phase::Done, 0, 0, 100});
}

} // namespace bovitrak::reports
