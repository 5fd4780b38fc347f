/*
 * Turns the XML text of a report project into ReportLayout values, and parses the texts with {…}
 * placeholders that titles, cells and column titles carry. ProjectReader walks one
 * QXmlStreamReader from the top down: <reports> holds shared page bands and <report> elements,
 * each report holds bands, columns and groups, bands hold lines, and lines hold cells. Every read
 * step returns false at the first problem. fail keeps that first message with its line number and
 * raises an error on the reader, which ends every readContent loop. ReportLayout::fields gathers
 * every field name a layout reads.
 */
#include "reports/engine/reportlayout.h"

#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

namespace bovitrak::reports {

// ---------------------------------------------------------------------------
// Texts with placeholders

namespace {

// One row of the placeholder table: the name written inside the braces, the kind of TextPart it
// makes, and what it accepts after a colon.
struct PlaceholderName {
    const char *name;
    TextPart::Kind kind;
    // NoArgument forbids a colon. Name and OneField need a non-empty argument. OptionalField may
    // go without one. FieldList takes comma-separated field names.
    enum { NoArgument, OneField, FieldList, OptionalField, Name } argument;
};

const PlaceholderName placeholderNames[] = {
    {"param", TextPart::Kind::Param, PlaceholderName::Name},
    {"field", TextPart::Kind::Field, PlaceholderName::OneField},
    {"sum", TextPart::Kind::Sum, PlaceholderName::OneField},
    {"count", TextPart::Kind::Count, PlaceholderName::OptionalField},
    {"avg", TextPart::Kind::Avg, PlaceholderName::OneField},
    {"min", TextPart::Kind::Min, PlaceholderName::OneField},
    {"max", TextPart::Kind::Max, PlaceholderName::OneField},
    {"distinct", TextPart::Kind::Distinct, PlaceholderName::FieldList},
    {"page", TextPart::Kind::Page, PlaceholderName::NoArgument},
    {"pages", TextPart::Kind::Pages, PlaceholderName::NoArgument},
    {"date", TextPart::Kind::Date, PlaceholderName::NoArgument},
    {"title", TextPart::Kind::Title, PlaceholderName::NoArgument},
};

// The inside of a placeholder is name[:argument][|format]. For example, "sum: Cena |0.00" gives
// the format "0.00", the name "sum" and the field "Cena".
bool parsePlaceholder(const QString &inside, TextPart *part, QString *error)
{
    QString body = inside;
    // The bar is split off first, so a format may hold colons. "{date|hh:mm}" gives the format
    // "hh:mm" and a date without an argument; it would fail if the colon were found first.
    const qsizetype bar = body.indexOf(QLatin1Char('|'));
    if (bar >= 0) {
        part->format = body.mid(bar + 1);
        body = body.left(bar);
    }
    const qsizetype colon = body.indexOf(QLatin1Char(':'));
    const QString name = (colon < 0 ? body : body.left(colon)).trimmed();
    const QString argument = colon < 0 ? QString() : body.mid(colon + 1).trimmed();
    // Names must match exactly, in case too, after trimming; a name not in the table falls through
    // to the error below.
    for (const PlaceholderName &p : placeholderNames) {
        if (name != QLatin1String(p.name))
            continue;
        part->kind = p.kind;
        switch (p.argument) {
        case PlaceholderName::NoArgument:
            // Any colon counts as an argument, even an empty one, so "{page:}" fails.
            if (colon >= 0) {
                *error = QStringLiteral("{%1} nemá argument").arg(name);
                return false;
            }
            return true;
        case PlaceholderName::Name:
            part->text = argument;
            break;
        case PlaceholderName::OneField:
        case PlaceholderName::OptionalField:
            // "{count}" is a count with no field; "{count:Kusy}" counts the field Kusy.
            if (!argument.isEmpty())
                part->fields << argument;
            if (p.argument == PlaceholderName::OptionalField)
                return true;
            break;
        case PlaceholderName::FieldList:
            for (const QString &f : argument.split(QLatin1Char(','), Qt::SkipEmptyParts))
                part->fields << f.trimmed();
            break;
        }
        // Reached by Name, OneField and FieldList; all three need something after the colon.
        if (argument.isEmpty()) {
            *error = QStringLiteral("{%1:…} potrebuje názov").arg(name);
            return false;
        }
        return true;
    }
    *error = QStringLiteral("neznáma značka {%1}").arg(inside);
    return false;
}

} // namespace

// Splits the source into literal parts and placeholder parts, in order; "{{" and "}}" stand for
// single braces. For example, "Spolu {{ {sum:Cena} }}" gives the literal "Spolu { ", a Sum part on
// Cena, and the literal " }". An empty source gives an empty Text.
bool parseText(const QString &source, Text *text, QString *error)
{
    text->clear();
    QString literal;
    auto flush = [&] {
        if (!literal.isEmpty()) {
            TextPart part;
            part.text = literal;
            text->append(part);
            literal.clear();
        }
    };
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source.at(i);
        // Doubled braces are tested before single ones, so "{{" never opens a placeholder.
        if (c == QLatin1Char('{') && i + 1 < source.size() && source.at(i + 1) == QLatin1Char('{')) {
            literal += c;
            ++i;
        } else if (c == QLatin1Char('}') && i + 1 < source.size() && source.at(i + 1) == QLatin1Char('}')) {
            literal += c;
            ++i;
        } else if (c == QLatin1Char('{')) {
            // The placeholder ends at the first '}' after the '{', so neither its argument nor its
            // format can hold a '}'.
            const qsizetype end = source.indexOf(QLatin1Char('}'), i);
            if (end < 0) {
                *error = QStringLiteral("neuzavretá značka v texte \"%1\"").arg(source);
                return false;
            }
            TextPart part;
            if (!parsePlaceholder(source.mid(i + 1, end - i - 1), &part, error))
                return false;
            // The pending literal goes in first, so the parts keep the order of the source.
            flush();
            text->append(part);
            // The loop's ++i then steps past the closing brace.
            i = end;
        } else if (c == QLatin1Char('}')) {
            *error = QStringLiteral("osamotená zátvorka } v texte \"%1\"").arg(source);
            return false;
        } else {
            literal += c;
        }
    }
    flush();
    return true;
}

// Joins the fields of every part in order; literal parts add none, and repeats are kept.
QStringList fieldsOf(const Text &text)
{
    QStringList out;
    for (const TextPart &part : text)
        out << part.fields;
    return out;
}

// Lays this style over `outer`: what this style sets wins, and the rest comes from outer. A
// relative size is added to outer's: outer 9 with "+2" gives an absolute 11. Over an outer with no
// size, "-1" stays relative (-1), so a later outer of 9 makes it 8.
Style Style::over(const Style &outer) const
{
    Style s = outer;
    if (size) {
        s.size = sizeRelative ? outer.size.value_or(0) + *size : *size;
        s.sizeRelative = sizeRelative && !outer.size;
    }
    if (bold)
        s.bold = bold;
    if (italic)
        s.italic = italic;
    if (align)
        s.align = align;
    // A color "none" is held as an invalid QColor inside the optional, so it still replaces
    // outer's color.
    if (color)
        s.color = color;
    if (background)
        s.background = background;
    if (borders)
        s.borders = borders;
    return s;
}

// Column names are unique regardless of case (readColumns checks this), so at most one column
// matches; -1 when none does.
int ReportLayout::columnIndex(const QString &name) const
{
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Gathers the layout's field names: the title's placeholders, each band's and line's `when`, each
// cell's placeholders, the group keys, and each column's field and title placeholders. Repeats are
// dropped regardless of case, keeping the first spelling and its place. For example, "Cena"
// followed by "cena" leaves only "Cena".
QStringList ReportLayout::fields() const
{
    QStringList out;
    auto addBand = [&out](const Band &band) {
        if (!band.when.isEmpty())
            out << band.when;
        for (const Line &line : band.lines) {
            if (!line.when.isEmpty())
                out << line.when;
            for (const Cell &cell : line.cells)
                out << fieldsOf(cell.text);
        }
    };
    out << fieldsOf(title);
    // Group bands are not in this list; the loop below adds them along with their keys.
    for (const Band *band : {&pageHeader, &titleBand, &columnHeader, &detail, &summary, &pageFooter})
        addBand(*band);
    for (const Group &group : groups) {
        out << group.fields;
        addBand(group.header);
        addBand(group.footer);
    }
    for (const Column &column : columns) {
        if (!column.field.isEmpty())
            out << column.field;
        out << fieldsOf(column.title);
    }
    QStringList unique;
    QSet<QString> seen;
    for (const QString &f : out) {
        if (!seen.contains(f.toLower())) {
            seen.insert(f.toLower());
            unique << f;
        }
    }
    return unique;
}

// ---------------------------------------------------------------------------
// The XML reader

namespace {

// Decides which extra attributes readBand accepts: stripe and visible only for Detail, and repeat
// only for GroupHeader.
enum class BandKind { PageHeader, Title, Columns, Detail, GroupHeader, GroupFooter, Summary, PageFooter };

// Reads one project from the bytes it was given. Besides the reader and the first error, it holds
// the font list and font size of <reports>, which each report takes unless it names its own.
class ProjectReader {
public:
    explicit ProjectReader(const QByteArray &xml) : m_xml(xml) {}

    // The root must be <reports>. An XML error without a message of its own is reported as "riadok
    // N: " plus the reader's text. A well-formed file without any report also fails, and every
    // failure returns an empty list.
    QList<ReportLayout> read(QString *error)
    {
        QList<ReportLayout> reports;
        if (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("reports"))
                fail(QStringLiteral("koreňový prvok musí byť <reports>"));
            else
                readReports(reports);
        }
        if (!m_error.isEmpty() || m_xml.hasError()) {
            *error = m_error.isEmpty()
                         ? QStringLiteral("riadok %1: %2").arg(m_xml.lineNumber()).arg(m_xml.errorString())
                         : m_error;
            return {};
        }
        if (reports.isEmpty()) {
            *error = QStringLiteral("súbor neobsahuje žiadnu zostavu");
            return {};
        }
        return reports;
    }

private:
    QXmlStreamReader m_xml;
    QString m_error;
    // These defaults are replaced by the font and size attributes of <reports>; the font is a
    // comma-separated list of families.
    QString m_font = QStringLiteral("Liberation Sans, DejaVu Sans");
    double m_size = 9;

    // Only the first message is kept, with the line the reader stands on. raiseError makes
    // hasError true, so ok() turns false and every enclosing loop stops. Returning false lets
    // callers write `return fail(...)`.
    bool fail(const QString &message)
    {
        if (m_error.isEmpty())
            m_error = QStringLiteral("riadok %1: %2").arg(m_xml.lineNumber()).arg(message);
        m_xml.raiseError(message);
        return false;
    }
    bool ok() const { return m_error.isEmpty() && !m_xml.hasError(); }

    // A missing attribute reads as an empty string, so only has() tells missing from empty.
    QString attr(const char *name) const { return m_xml.attributes().value(QLatin1String(name)).toString(); }
    bool has(const char *name) const { return m_xml.attributes().hasAttribute(QLatin1String(name)); }

    // Fails on the first attribute whose name is not in `names`.
    bool allowOnly(std::initializer_list<const char *> names)
    {
        for (const QXmlStreamAttribute &a : m_xml.attributes()) {
            bool known = false;
            for (const char *n : names)
                known = known || a.name() == QLatin1String(n);
            if (!known)
                return fail(QStringLiteral("prvok <%1> nepozná atribút %2").arg(m_xml.name(), a.name()));
        }
        return true;
    }

    // A missing attribute leaves *value as it was, so the caller's default stands. A value that is
    // not a number, or is below `minimum`, fails; for example, span="0" fails against a minimum of
    // 1.
    bool readNumber(const char *name, double *value, double minimum = 0)
    {
        if (!has(name))
            return true;
        bool good = false;
        const double v = attr(name).toDouble(&good);
        if (!good || v < minimum)
            return fail(QStringLiteral("atribút %1=\"%2\" nie je správne číslo").arg(QLatin1String(name), attr(name)));
        *value = v;
        return true;
    }

    // Accepts true/yes/1 and false/no/0 in any case; a missing attribute leaves *value as it was.
    bool readBool(const char *name, bool *value)
    {
        if (!has(name))
            return true;
        const QString v = attr(name).toLower();
        if (v == QLatin1String("true") || v == QLatin1String("yes") || v == QLatin1String("1"))
            *value = true;
        else if (v == QLatin1String("false") || v == QLatin1String("no") || v == QLatin1String("0"))
            *value = false;
        else
            return fail(QStringLiteral("atribút %1 má byť true alebo false").arg(QLatin1String(name)));
        return true;
    }

    // Only horizontal alignment is read. Callers test has("align") first, because a missing
    // attribute reads as "" and would fail here.
    bool readAlign(Qt::Alignment *align)
    {
        const QString v = attr("align");
        if (v == QLatin1String("left"))
            *align = Qt::AlignLeft;
        else if (v == QLatin1String("right"))
            *align = Qt::AlignRight;
        else if (v == QLatin1String("center"))
            *align = Qt::AlignHCenter;
        else
            return fail(QStringLiteral("align má byť left, right alebo center, nie \"%1\"").arg(v));
        return true;
    }

    // "none" stores an invalid QColor, which is not the same as a missing attribute (the optional
    // stays empty), so "none" can clear an inherited color. Other values go through
    // QColor::fromString.
    bool readColor(const char *name, std::optional<QColor> *color)
    {
        if (!has(name))
            return true;
        const QString v = attr(name);
        if (v == QLatin1String("none")) {
            *color = QColor();
            return true;
        }
        const QColor c = QColor::fromString(v);
        if (!c.isValid())
            return fail(QStringLiteral("atribút %1=\"%2\" nie je farba").arg(QLatin1String(name), v));
        *color = c;
        return true;
    }

    // size, bold, italic, align, color, background, border
    bool readStyle(Style *style)
    {
        // "12" is an absolute size; "+1.5" and "-2" are relative to the enclosing style. "0" or
        // any negative without a sign fails, while "-0" is taken as a relative 0.
        if (has("size")) {
            const QString v = attr("size");
            bool good = false;
            const double n = v.toDouble(&good);
            if (!good || (n <= 0 && !v.startsWith(QLatin1Char('-'))))
                return fail(QStringLiteral("size=\"%1\" nie je veľkosť písma").arg(v));
            style->size = n;
            style->sizeRelative = v.startsWith(QLatin1Char('+')) || v.startsWith(QLatin1Char('-'));
        }
        // bold and italic are set only when present, so an absent one stays unset and is
        // inherited.
        for (auto [name, target] : {std::pair{"bold", &style->bold}, std::pair{"italic", &style->italic}}) {
            if (has(name)) {
                bool b = false;
                if (!readBool(name, &b))
                    return false;
                *target = b;
            }
        }
        if (has("align")) {
            Qt::Alignment a;
            if (!readAlign(&a))
                return false;
            style->align = a;
        }
        if (!readColor("color", &style->color) || !readColor("background", &style->background))
            return false;
        if (has("border")) {
            const QString v = attr("border");
            if (v == QLatin1String("none"))
                style->borders = NoBorder;
            else if (v == QLatin1String("top"))
                style->borders = TopBorder;
            else if (v == QLatin1String("bottom"))
                style->borders = BottomBorder;
            else if (v == QLatin1String("both"))
                style->borders = TopBorder | BottomBorder;
            else
                return fail(QStringLiteral("border má byť none, top, bottom alebo both, nie \"%1\"").arg(v));
        }
        return true;
    }

    // A text's parse error gets the current line through fail.
    bool readText(const QString &source, Text *text)
    {
        QString error;
        if (!parseText(source, text, &error))
            return fail(error);
        return true;
    }

    // Reads the content of the current element: either text or child elements,
    // handing each child to `child`.
    template <typename ChildFn>
    bool readContent(QString *text, ChildFn child)
    {
        QString characters;
        bool children = false;
        while (ok()) {
            const QXmlStreamReader::TokenType token = m_xml.readNext();
            if (token == QXmlStreamReader::Characters) {
                // Chunks that are only whitespace, such as indentation between child elements, are
                // not counted as text.
                if (!m_xml.isWhitespace())
                    characters += m_xml.text();
            } else if (token == QXmlStreamReader::StartElement) {
                children = true;
                if (!child())
                    return false;
            } else if (token == QXmlStreamReader::EndElement || token == QXmlStreamReader::EndDocument ||
                       token == QXmlStreamReader::Invalid) {
                // Because children consume their own end tags, the EndElement seen here is the
                // current element's.
                break;
            }
        }
        if (!ok())
            return false;
        characters = characters.trimmed();
        if (children && !characters.isEmpty())
            return fail(QStringLiteral("text \"%1\" medzi prvkami").arg(characters));
        if (text)
            *text = characters;
        else if (!characters.isEmpty())
            return fail(QStringLiteral("text \"%1\" tu nepatrí").arg(characters));
        return true;
    }

    bool unknownElement() { return fail(QStringLiteral("neznámy prvok <%1>").arg(m_xml.name())); }

    // A cell may name a `column`, checked by checkCells once the whole report is read. A span must
    // be at least 1 and is cut to an int, so span="2.7" gives 2. background and border are not in
    // the list, so allowOnly rejects them before readStyle could read them. The content must be
    // text only.
    bool readCell(Cell *cell)
    {
        if (!allowOnly({"column", "span", "width", "format", "size", "bold", "italic", "align", "color"}) ||
            !readStyle(&cell->style))
            return false;
        cell->column = attr("column");
        cell->format = attr("format");
        double span = 1;
        if (!readNumber("span", &span, 1) || !readNumber("width", &cell->width))
            return false;
        cell->span = int(span);
        QString text;
        if (!readContent(&text, [this] { return unknownElement(); }))
            return false;
        return readText(text, &cell->text);
    }

    // A line holds either <cell> children or plain text. An empty <line/> has no cells.
    bool readLine(Line *line)
    {
        if (!allowOnly({"height", "when", "size", "bold", "italic", "align", "color", "background", "border"}) ||
            !readStyle(&line->style) || !readNumber("height", &line->height))
            return false;
        line->when = attr("when");
        QString text;
        if (!readContent(&text, [this, line] {
                if (m_xml.name() != QLatin1String("cell"))
                    return unknownElement();
                Cell cell;
                if (!readCell(&cell))
                    return false;
                line->cells << cell;
                return true;
            }))
            return false;
        // Shorthand: <line>Spolu {sum:Cena}</line> is a line with one cell holding that text.
        if (line->cells.isEmpty() && !text.isEmpty()) {
            Cell cell;
            if (!readText(text, &cell.text))
                return false;
            line->cells << cell;
        }
        return true;
    }

    // `defined` rejects a second element of the same band. readReports also reads it to tell a
    // report's own page bands from the shared ones.
    bool readBand(Band *band, BandKind kind)
    {
        if (band->defined)
            return fail(QStringLiteral("prvok <%1> je uvedený dvakrát").arg(m_xml.name()));
        band->defined = true;
        const bool detail = kind == BandKind::Detail;
        const bool groupHeader = kind == BandKind::GroupHeader;
        // "-" stands in for attributes this kind does not allow; an XML attribute name cannot be
        // "-", so nothing matches it. readBool on visible and repeat below therefore only finds
        // them where allowOnly let them through.
        if (!allowOnly({"size", "bold", "italic", "align", "color", "background", "border", "after", "when",
                        detail ? "stripe" : "-", detail ? "visible" : "-", groupHeader ? "repeat" : "-"}) ||
            !readStyle(&band->style) || !readBool("visible", &band->visible) || !readBool("repeat", &band->repeat))
            return false;
        // `after` is set only when given, so an absent one keeps the band's default.
        if (has("after")) {
            double after = 0;
            if (!readNumber("after", &after))
                return false;
            band->after = after;
        }
        band->when = attr("when");
        // stripe="none" stores an invalid QColor.
        if (has("stripe")) {
            std::optional<QColor> stripe;
            if (!readColor("stripe", &stripe))
                return false;
            band->stripe = stripe.value_or(QColor());
        }
        QString text;
        if (!readContent(&text, [this, band] {
                if (m_xml.name() != QLatin1String("line"))
                    return unknownElement();
                Line line;
                if (!readLine(&line))
                    return false;
                band->lines << line;
                return true;
            }))
            return false;
        // Shorthand: text in a band becomes one line with one cell.
        if (band->lines.isEmpty() && !text.isEmpty()) {
            Line line;
            Cell cell;
            if (!readText(text, &cell.text))
                return false;
            line.cells << cell;
            band->lines << line;
        }
        return true;
    }

    // <columns> is both the column header band (style, visible, after) and the list of <column>
    // elements. A column's name defaults to its field, and one of the two is needed. Names are
    // unique regardless of case. readNumber allows 0, so a width left at 0 or below is refused
    // here.
    bool readColumns(ReportLayout *report)
    {
        if (report->columnHeader.defined)
            return fail(QStringLiteral("prvok <columns> je uvedený dvakrát"));
        report->columnHeader.defined = true;
        if (!allowOnly({"size", "bold", "italic", "color", "background", "border", "after", "visible"}) ||
            !readStyle(&report->columnHeader.style) || !readBool("visible", &report->columnHeader.visible))
            return false;
        if (has("after")) {
            double after = 0;
            if (!readNumber("after", &after))
                return false;
            report->columnHeader.after = after;
        }
        return readContent(nullptr, [this, report] {
            if (m_xml.name() != QLatin1String("column"))
                return unknownElement();
            if (!allowOnly({"field", "name", "title", "width", "align", "format"}))
                return false;
            Column column;
            column.field = attr("field");
            column.name = has("name") ? attr("name") : column.field;
            column.format = attr("format");
            if (column.name.isEmpty())
                return fail(QStringLiteral("stĺpec potrebuje atribút field alebo name"));
            if (report->columnIndex(column.name) >= 0)
                return fail(QStringLiteral("stĺpec %1 je uvedený dvakrát").arg(column.name));
            if (!readNumber("width", &column.width) || !readText(attr("title"), &column.title))
                return false;
            if (column.width <= 0)
                return fail(QStringLiteral("stĺpec %1 má nulovú šírku").arg(column.name));
            if (has("align") && !readAlign(&column.align))
                return false;
            report->columns << column;
            // A <column> must be empty; reading its content also consumes its end tag.
            return readContent(nullptr, [this] { return unknownElement(); });
        });
    }

    // fields is a comma-separated list of at least one key. header and footer may each appear
    // once, and groups are added in the order they are written.
    bool readGroup(ReportLayout *report)
    {
        if (!allowOnly({"fields", "new-page"}))
            return false;
        Group group;
        for (const QString &f : attr("fields").split(QLatin1Char(','), Qt::SkipEmptyParts))
            group.fields << f.trimmed();
        if (group.fields.isEmpty())
            return fail(QStringLiteral("skupina potrebuje atribút fields"));
        if (!readBool("new-page", &group.newPage))
            return false;
        if (!readContent(nullptr, [this, &group] {
                if (m_xml.name() == QLatin1String("header"))
                    return readBand(&group.header, BandKind::GroupHeader);
                if (m_xml.name() == QLatin1String("footer"))
                    return readBand(&group.footer, BandKind::GroupFooter);
                return unknownElement();
            }))
            return false;
        report->groups << group;
        return true;
    }

    // Space-separated values in millimetres, none negative. An empty attribute gives no values and
    // fails through the default case.
    bool readMargins(QMarginsF *margins)
    {
        QList<double> values;
        for (const QString &v : attr("margins").split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            bool good = false;
            values << v.toDouble(&good);
            if (!good || values.last() < 0)
                return fail(QStringLiteral("margins=\"%1\" nie sú okraje v mm").arg(attr("margins")));
        }
        // As in CSS: top right bottom left, with the usual shorthands.
        switch (values.size()) {
        case 1:
            *margins = QMarginsF(values[0], values[0], values[0], values[0]);
            return true;
        // "10 15" puts 10 at the top and bottom and 15 at the left and right; QMarginsF takes
        // left, top, right, bottom.
        case 2:
            *margins = QMarginsF(values[1], values[0], values[1], values[0]);
            return true;
        // "10 15 20" puts 10 at the top, 15 at the left and right, and 20 at the bottom.
        case 3:
            *margins = QMarginsF(values[1], values[0], values[1], values[2]);
            return true;
        case 4:
            *margins = QMarginsF(values[3], values[0], values[1], values[2]);
            return true;
        default:
            return fail(QStringLiteral("margins=\"%1\" nie sú okraje v mm").arg(attr("margins")));
        }
    }

    // name and dataset are required. The title may hold placeholders. page must be one of the
    // listed sizes, spelled exactly ("a4" fails). The font and size fall back to those of
    // <reports>. Children may come in any order.
    bool readReport(ReportLayout *report)
    {
        if (!allowOnly({"name", "dataset", "title", "page", "orientation", "margins", "font", "size"}))
            return false;
        report->name = attr("name");
        report->dataSet = attr("dataset");
        if (report->name.isEmpty())
            return fail(QStringLiteral("zostava potrebuje atribút name"));
        if (report->dataSet.isEmpty())
            return fail(QStringLiteral("zostava %1 potrebuje atribút dataset").arg(report->name));
        if (!readText(attr("title"), &report->title))
            return false;
        if (has("page")) {
            static const QHash<QString, QPageSize::PageSizeId> sizes = {{QStringLiteral("A3"), QPageSize::A3},
                                                                        {QStringLiteral("A4"), QPageSize::A4},
                                                                        {QStringLiteral("A5"), QPageSize::A5},
                                                                        {QStringLiteral("Letter"), QPageSize::Letter},
                                                                        {QStringLiteral("Legal"), QPageSize::Legal}};
            if (!sizes.contains(attr("page")))
                return fail(QStringLiteral("page=\"%1\": známe sú A3, A4, A5, Letter, Legal").arg(attr("page")));
            report->pageSize = sizes.value(attr("page"));
        }
        if (has("orientation")) {
            if (attr("orientation") == QLatin1String("portrait"))
                report->orientation = QPageLayout::Portrait;
            else if (attr("orientation") == QLatin1String("landscape"))
                report->orientation = QPageLayout::Landscape;
            else
                return fail(QStringLiteral("orientation má byť portrait alebo landscape"));
        }
        if (has("margins") && !readMargins(&report->margins))
            return false;
        // A report's own font list replaces the default list entirely; the two are not merged.
        report->fontFamilies = familiesOf(has("font") ? attr("font") : m_font);
        // The default is set first, so readNumber keeps it when the report has no size.
        report->fontSize = m_size;
        if (!readNumber("size", &report->fontSize, 1))
            return false;

        if (!readContent(nullptr, [this, report] {
                const auto name = m_xml.name();
                if (name == QLatin1String("pageHeader"))
                    return readBand(&report->pageHeader, BandKind::PageHeader);
                if (name == QLatin1String("title"))
                    return readBand(&report->titleBand, BandKind::Title);
                if (name == QLatin1String("columns"))
                    return readColumns(report);
                if (name == QLatin1String("detail"))
                    return readBand(&report->detail, BandKind::Detail);
                if (name == QLatin1String("group"))
                    return readGroup(report);
                if (name == QLatin1String("summary"))
                    return readBand(&report->summary, BandKind::Summary);
                if (name == QLatin1String("pageFooter"))
                    return readBand(&report->pageFooter, BandKind::PageFooter);
                return unknownElement();
            }))
            return false;
        // Cells are checked only after every child has been read, because <columns> may come after
        // the bands that refer to it.
        return checkCells(*report);
    }

    // Each cell that names a column must find it, and its span must not run past the last column.
    // With five columns, a cell at index 3 with span 2 reaches 5 and passes; span 3 reaches 6 and
    // fails. A report also needs columns or detail lines unless its detail is hidden.
    bool checkCells(const ReportLayout &report)
    {
        QList<const Band *> bands = {&report.pageHeader, &report.titleBand, &report.detail, &report.summary,
                                     &report.pageFooter};
        for (const Group &g : report.groups)
            bands << &g.header << &g.footer;
        for (const Band *band : bands) {
            for (const Line &line : band->lines) {
                for (const Cell &cell : line.cells) {
                    if (cell.column.isEmpty())
                        continue;
                    const int index = report.columnIndex(cell.column);
                    if (index < 0)
                        return fail(QStringLiteral("zostava %1 nemá stĺpec %2").arg(report.name, cell.column));
                    if (index + cell.span > report.columns.size())
                        return fail(QStringLiteral("zostava %1: bunka v stĺpci %2 presahuje posledný stĺpec")
                                        .arg(report.name, cell.column));
                }
            }
        }
        if (report.columns.isEmpty() && report.detail.lines.isEmpty() && report.detail.visible)
            return fail(QStringLiteral("zostava %1 nemá stĺpce ani riadky detailu").arg(report.name));
        return true;
    }

    // "Liberation Sans, DejaVu Sans" gives two trimmed family names; empty entries are skipped.
    static QStringList familiesOf(const QString &list)
    {
        QStringList out;
        for (const QString &f : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
            out << f.trimmed();
        return out;
    }

    // A version, if given, must be "1". font and size are read before any child, so they apply to
    // every report. The shared page header and footer may stand anywhere among the reports, since
    // they are copied in only after all the reports are read. Report names must be unique, in
    // exact case.
    void readReports(QList<ReportLayout> &reports)
    {
        if (!allowOnly({"version", "font", "size"}))
            return;
        if (has("version") && attr("version") != QLatin1String("1")) {
            fail(QStringLiteral("verzia súboru %1 nie je známa").arg(attr("version")));
            return;
        }
        if (has("font"))
            m_font = attr("font");
        if (!readNumber("size", &m_size, 1))
            return;
        Band sharedHeader, sharedFooter;
        QSet<QString> names;
        // The result is not checked here; a failure stays in m_error and read reports it.
        readContent(nullptr, [&] {
            const auto name = m_xml.name();
            if (name == QLatin1String("pageHeader"))
                return readBand(&sharedHeader, BandKind::PageHeader);
            if (name == QLatin1String("pageFooter"))
                return readBand(&sharedFooter, BandKind::PageFooter);
            if (name != QLatin1String("report"))
                return unknownElement();
            ReportLayout report;
            if (!readReport(&report))
                return false;
            if (names.contains(report.name))
                return fail(QStringLiteral("zostava %1 je uvedená dvakrát").arg(report.name));
            names.insert(report.name);
            reports << report;
            return true;
        });
        // Reports without their own page header or footer take the shared ones.
        for (ReportLayout &report : reports) {
            // A report's own page band wins; the shared band is copied whole into each report that
            // has none.
            if (!report.pageHeader.defined && sharedHeader.defined)
                report.pageHeader = sharedHeader;
            if (!report.pageFooter.defined && sharedFooter.defined)
                report.pageFooter = sharedFooter;
        }
    }
};

} // namespace

// `error` may be null. On success it is cleared, and on any failure the list is empty.
QList<ReportLayout> parseProject(const QByteArray &xml, QString *error)
{
    ProjectReader reader(xml);
    QString message;
    QList<ReportLayout> reports = reader.read(&message);
    if (error)
        *error = message;
    return reports;
}

} // namespace bovitrak::reports
