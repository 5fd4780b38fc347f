/*
 * Fills a copy of a workbook template with new cells by editing the package's XML parts through
 * libzip. writeTemplateCopy copies the template and hands the copy to fillCopy. fillCopy reads the
 * package structure (workbook part, sheet list, styles, calculation chain) and appends the fonts
 * and cell formats the new cells need. It then rewrites every sheet, though only the data sheet
 * receives new cells and cleared areas, marks the workbook for a selected tab and full
 * recalculation, and removes the calculation chain. All edits are staged in Package and reach the
 * disk only at close; an exception discards them and deletes the copy.
 */
#include "analysis/spreadsheet/xlsxtemplate.h"

#include "analysis/spreadsheet/cellrefs.h"
#include "analysis/spreadsheet/sheetcells.h"
#include "analysis/spreadsheet/spreadsheeterror.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <list>
#include <map>
#include <set>
#include <tuple>
#include <vector>
#include <zip.h>

// A workbook file is a ZIP package of XML parts. libxlsxwriter only writes new
// workbooks, so a template is filled by editing its copy part by part: the data
// sheet's XML is rewritten with the new cells, two or three styles are appended
// to the style sheet, and the workbook part is told which sheet to show and to
// recalculate. Everything else in the package is left byte for byte as it was.
// The XML is read with namespace processing off, so that every element and
// attribute is written back under the very prefix it came with.

namespace bovitrak::analysis {

namespace {

// Used by readWorkbookInfo, whose reader keeps namespace processing on, to recognise the
// relationship id attribute of a sheet element whatever prefix it carries.
const QString RelationshipsNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

// ---------------------------------------------------------------- the package

class Package {
public:
    // Package owns one open libzip archive: parts are found case-insensitively, reads come from
    // the archive, and writes are staged until close. Flags 0 open an existing file without
    // truncating it; on failure the libzip error code is turned into its text and thrown.
    explicit Package(const QString &path) : m_path(path)
    {
        int code = 0;
        m_zip = zip_open(QFile::encodeName(path).constData(), 0, &code);
        if (!m_zip) {
            zip_error_t error;
            zip_error_init_with_code(&error, code);
            const QString text = QString::fromUtf8(zip_error_strerror(&error));
            zip_error_fini(&error);
            throw SpreadsheetError(QStringLiteral("súbor %1 nie je zošit: %2").arg(path, text));
        }
    }
    // An archive that was never closed is discarded, so an exception anywhere during filling
    // leaves the copied file unchanged on disk.
    ~Package()
    {
        if (m_zip)
            zip_discard(m_zip);
    }
    // Not copyable, since it owns the zip_t handle and the buffers libzip points into.
    Package(const Package &) = delete;
    Package &operator=(const Package &) = delete;

    bool has(const QString &part) const { return locate(part) >= 0; }

    // The buffer is sized from the part's stat. A missing part, a size libzip cannot report, a
    // failed open or a short read each throw instead of returning partial data.
    QByteArray read(const QString &part) const
    {
        const zip_int64_t index = locate(part);
        if (index < 0)
            throw SpreadsheetError(QStringLiteral("v zošite %1 chýba časť %2").arg(m_path, part));
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(m_zip, static_cast<zip_uint64_t>(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            throw failure(part);
        zip_file_t *file = zip_fopen_index(m_zip, static_cast<zip_uint64_t>(index), 0);
        if (!file)
            throw failure(part);
        QByteArray data(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
        const zip_int64_t got = zip_fread(file, data.data(), stat.size);
        zip_fclose(file);
        if (got != static_cast<zip_int64_t>(stat.size))
            throw failure(part);
        return data;
    }

    void write(const QString &part, const QByteArray &data)
    {
        // libzip reads the buffer only when the package is closed.
        const QByteArray &kept = m_kept.emplace_back(data);
        zip_source_t *source = zip_source_buffer(m_zip, kept.constData(), static_cast<zip_uint64_t>(kept.size()), 0);
        if (!source)
            throw failure(part);
        const zip_int64_t index = locate(part);
        // An existing part is replaced under its index, so it keeps its place in the archive;
        // otherwise a new entry is added under the UTF-8 name.
        const bool done = index >= 0
                              ? zip_file_replace(m_zip, static_cast<zip_uint64_t>(index), source, ZIP_FL_ENC_UTF_8) == 0
                              : zip_file_add(m_zip, part.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) >= 0;
        if (!done) {
            // The failed add or replace did not take the source, so it is freed here to avoid
            // leaking it.
            zip_source_free(source);
            throw failure(part);
        }
    }

    // A part that is not present is silently ignored; only a delete that libzip refuses throws.
    void remove(const QString &part)
    {
        const zip_int64_t index = locate(part);
        if (index >= 0 && zip_delete(m_zip, static_cast<zip_uint64_t>(index)) != 0)
            throw failure(part);
    }

    // Writes every staged change to the file. On failure the message is taken before zip_discard,
    // because zip_strerror needs the live handle. m_zip is then cleared so the destructor does not
    // discard again.
    void close()
    {
        if (zip_close(m_zip) != 0) {
            const QString text = QString::fromUtf8(zip_strerror(m_zip));
            zip_discard(m_zip);
            m_zip = nullptr;
            throw SpreadsheetError(QStringLiteral("súbor %1 nemožno zapísať: %2").arg(m_path, text));
        }
        m_zip = nullptr;
    }

private:
    // ZIP_FL_NOCASE makes "XL/Styles.xml" and "xl/styles.xml" the same part; -1 means not found.
    zip_int64_t locate(const QString &part) const
    {
        return zip_name_locate(m_zip, part.toUtf8().constData(), ZIP_FL_NOCASE);
    }
    // Combines the part, the file and libzip's most recent error text into one message.
    SpreadsheetError failure(const QString &part) const
    {
        return SpreadsheetError(
            QStringLiteral("časť %1 zošita %2: %3").arg(part, m_path, QString::fromUtf8(zip_strerror(m_zip))));
    }

    QString m_path;
    zip_t *m_zip = nullptr;
    // Data handed to write, kept alive here until zip_close has read it.
    std::list<QByteArray> m_kept;
};

// ------------------------------------------------------------ XML, as written

QStringView localName(QStringView qualified)
{
    // "x:row" gives "row". Without a colon lastIndexOf returns -1, so mid(0) returns the whole
    // name.
    return qualified.mid(qualified.lastIndexOf(QLatin1Char(':')) + 1);
}

// The colon is kept ("x:row" gives "x:"), so callers build prefixed names as prefix + "font". An
// unprefixed name gives an empty prefix.
QString prefixOf(QStringView qualified)
{
    const qsizetype colon = qualified.lastIndexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : qualified.left(colon + 1).toString();
}

// Element and attribute names as written, prefixes included.
void keepPrefixes(QXmlStreamReader &in)
{
    // Every reader whose tokens are written back calls this; readRelationships and
    // readWorkbookInfo only look at values, so they keep namespace processing.
    in.setNamespaceProcessing(false);
}

// Called after each reading loop, so a malformed part throws rather than being written back
// truncated.
void checkRead(const QXmlStreamReader &in, const QString &part)
{
    if (in.hasError())
        throw SpreadsheetError(QStringLiteral("časť %1 zošita je poškodená: %2").arg(part, in.errorString()));
}

// A matching attribute is replaced in its own position, keeping attribute order; otherwise the new
// one goes last. Matching is by qualified name, so "r:id" and "id" are different attributes.
QXmlStreamAttributes withAttribute(const QXmlStreamAttributes &attributes, const QString &name, const QString &value)
{
    QXmlStreamAttributes out;
    bool replaced = false;
    for (const QXmlStreamAttribute &a : attributes) {
        if (a.qualifiedName() == name) {
            out.append(name, value);
            replaced = true;
        } else {
            out.append(a);
        }
    }
    if (!replaced)
        out.append(name, value);
    return out;
}

// Removes every attribute whose qualified name is in `names`, keeping the rest in order.
QXmlStreamAttributes withoutAttributes(const QXmlStreamAttributes &attributes, std::initializer_list<QString> names)
{
    QXmlStreamAttributes out;
    for (const QXmlStreamAttribute &a : attributes) {
        if (std::find(names.begin(), names.end(), a.qualifiedName()) == names.end())
            out.append(a);
    }
    return out;
}

void writeStart(QXmlStreamWriter &out, const QString &name, const QXmlStreamAttributes &attributes)
{
    out.writeStartElement(name);
    out.writeAttributes(attributes);
}

// Start elements go through writeStart so their qualified names and attributes are written exactly
// as read. StartDocument keeps the version and a standalone="yes" declaration. NoToken and Invalid
// write nothing, so a reader error adds no output before checkRead throws.
void copyToken(const QXmlStreamReader &in, QXmlStreamWriter &out)
{
    switch (in.tokenType()) {
    case QXmlStreamReader::StartDocument:
        if (in.isStandaloneDocument())
            out.writeStartDocument(in.documentVersion().toString(), true);
        else
            out.writeStartDocument(in.documentVersion().toString());
        break;
    case QXmlStreamReader::StartElement:
        writeStart(out, in.qualifiedName().toString(), in.attributes());
        break;
    case QXmlStreamReader::NoToken:
    case QXmlStreamReader::Invalid:
        break;
    default:
        out.writeCurrentToken(in);
        break;
    }
}

// An element kept for writing back later, token by token.
struct Token {
    QXmlStreamReader::TokenType type = QXmlStreamReader::NoToken;
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
    // Marks text that came from a CDATA section, so replay writes it back as CDATA.
    bool cdata = false;
};
using Tokens = std::vector<Token>;

// From the current start element to its end element, both included.
Tokens readElement(QXmlStreamReader &in)
{
    // The reader must stand on a StartElement. Depth rises on starts and falls on ends, and the
    // loop stops at zero, leaving the reader on the matching end element so the caller's next
    // readNext moves past it. Only starts, ends and text are kept, so comments and processing
    // instructions inside are dropped. Example: <c><v>5</v></c> gives start c, start v, "5", end,
    // end.
    Tokens tokens;
    int depth = 0;
    while (!in.hasError()) {
        switch (in.tokenType()) {
        case QXmlStreamReader::StartElement:
            tokens.push_back(
                {QXmlStreamReader::StartElement, in.qualifiedName().toString(), in.attributes(), {}, false});
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            tokens.push_back({QXmlStreamReader::EndElement, {}, {}, {}, false});
            --depth;
            break;
        case QXmlStreamReader::Characters:
            tokens.push_back({QXmlStreamReader::Characters, {}, {}, in.text().toString(), in.isCDATA()});
            break;
        default:
            break;
        }
        if (depth == 0)
            break;
        in.readNext();
    }
    return tokens;
}

// End tokens carry no name: writeEndElement closes the most recently opened element, so the tokens
// must be balanced as readElement produces them.
void replay(const Tokens &tokens, QXmlStreamWriter &out)
{
    for (const Token &t : tokens) {
        switch (t.type) {
        case QXmlStreamReader::StartElement:
            writeStart(out, t.name, t.attributes);
            break;
        case QXmlStreamReader::EndElement:
            out.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (t.cdata)
                out.writeCDATA(t.text);
            else
                out.writeCharacters(t.text);
            break;
        default:
            break;
        }
    }
}

// Where a direct child element starting at `from` ends (index of its end token).
std::size_t endOf(const Tokens &tokens, std::size_t from)
{
    // Depth counting starts at `from`. With the tokens of <c><v>5</v></c> (indices 0 to 4),
    // endOf(tokens, 1) is 3 and endOf(tokens, 0) is 4. If depth never returns to zero, the last
    // index is returned.
    int depth = 0;
    for (std::size_t i = from; i < tokens.size(); ++i) {
        if (tokens[i].type == QXmlStreamReader::StartElement)
            ++depth;
        else if (tokens[i].type == QXmlStreamReader::EndElement && --depth == 0)
            return i;
    }
    return tokens.size() - 1;
}

// A formula cell loses its cached result, so that whatever opens the workbook
// computes it from the new data instead of showing the template's old value.
void dropCachedResult(Tokens &cell)
{
    // Set once an f child is seen; only a v that comes after it is removed.
    bool formula = false;
    // The loop starts at 1 to pass the c start token, stops before the final end token, and moves
    // from a child to just past its end.
    for (std::size_t i = 1; i + 1 < cell.size(); i = endOf(cell, i) + 1) {
        if (cell[i].type != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = localName(cell[i].name);
        if (name == u"f") {
            formula = true;
        } else if (name == u"v" && formula) {
            // Example: <c r="B2" t="str"><f>A1</f><v>x</v></c> becomes <c r="B2"><f>A1</f></c>.
            cell.erase(cell.begin() + static_cast<std::ptrdiff_t>(i),
                       cell.begin() + static_cast<std::ptrdiff_t>(endOf(cell, i)) + 1);
            break;
        }
    }
    // The t attribute goes too, as it typed the value just removed.
    if (formula)
        cell.front().attributes = withoutAttributes(cell.front().attributes, {QStringLiteral("t")});
}

// ----------------------------------------------------------- package structure

struct Relationship {
    QString id;
    QString type;
    QString target;
};

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". A part with no slash gets "_rels/" in
// front of it, because lastIndexOf returns -1 and left(0) is empty.
QString relationshipsPart(const QString &part)
{
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

// A leading slash means the package root: "/xl/styles.xml" gives "xl/styles.xml". Otherwise the
// target is taken relative to the source part's folder: "worksheets/sheet1.xml" from
// "xl/workbook.xml" gives "xl/worksheets/sheet1.xml", and cleanPath folds any "..".
QString resolveTarget(const QString &sourcePart, const QString &target)
{
    if (target.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(target.mid(1));
    const QString folder = sourcePart.contains(QLatin1Char('/')) ? QFileInfo(sourcePart).path() : QString();
    return QDir::cleanPath(folder.isEmpty() ? target : folder + QLatin1Char('/') + target);
}

// A package without this relationships part simply has no relationships, so an empty list is
// returned rather than an error.
QList<Relationship> readRelationships(const Package &package, const QString &part)
{
    QList<Relationship> relationships;
    if (!package.has(part))
        return relationships;
    QXmlStreamReader in(package.read(part));
    while (!in.atEnd()) {
        in.readNext();
        // With namespace processing on, name() is the local name, so a prefixed Relationship
        // element matches too.
        if (in.isStartElement() && in.name() == u"Relationship") {
            const QXmlStreamAttributes a = in.attributes();
            relationships.append({a.value(QLatin1String("Id")).toString(), a.value(QLatin1String("Type")).toString(),
                                  a.value(QLatin1String("Target")).toString()});
        }
    }
    checkRead(in, part);
    return relationships;
}

bool hasType(const Relationship &r, QStringView kind)
{
    // Relationship types are URIs; "…/relationships/styles" matches kind "styles" but not
    // "…/stylesheet".
    return r.type.endsWith(QLatin1Char('/') + kind.toString());
}

struct SheetEntry {
    QString name;
    QString part; // empty for a sheet the package does not hold
};

struct WorkbookInfo {
    QString part;
    QList<SheetEntry> sheets;
    // Read from workbookPr; chooses the epoch DateSystem uses for every date written.
    bool date1904 = false;
    QString stylesPart;
    QString calcChainPart;
};

// Finds the main workbook part from the package's root relationships. It then maps that part's
// relationship ids to resolved paths, which gives the styles and calcChain parts, and finally
// lists the sheets in document order, so list positions serve as tab indices.
WorkbookInfo readWorkbookInfo(const Package &package)
{
    WorkbookInfo book;
    for (const Relationship &r : readRelationships(package, QStringLiteral("_rels/.rels"))) {
        // When several officeDocument relationships exist, the last one wins.
        if (hasType(r, u"officeDocument"))
            book.part = resolveTarget(QString(), r.target);
    }
    // Without a main part that the package actually holds, nothing else can be located.
    if (book.part.isEmpty() || !package.has(book.part))
        throw SpreadsheetError(QStringLiteral("súbor nie je zošit programu Excel"));

    std::map<QString, QString> targets;
    for (const Relationship &r : readRelationships(package, relationshipsPart(book.part))) {
        const QString target = resolveTarget(book.part, r.target);
        // Keyed by relationship id, so each sheet's id attribute can be resolved to its part
        // below.
        targets[r.id] = target;
        if (hasType(r, u"styles"))
            book.stylesPart = target;
        else if (hasType(r, u"calcChain"))
            book.calcChainPart = target;
    }

    QXmlStreamReader in(package.read(book.part));
    while (!in.atEnd()) {
        in.readNext();
        if (!in.isStartElement())
            continue;
        if (in.name() == u"workbookPr") {
            const QStringView v = in.attributes().value(QLatin1String("date1904"));
            book.date1904 = v == u"1" || v == u"true";
        } else if (in.name() == u"sheet") {
            QString id;
            for (const QXmlStreamAttribute &a : in.attributes()) {
                // The id attribute is accepted when it is in the relationships namespace or
                // carries any prefix at all; an unprefixed "id" is ignored.
                if (a.name() == u"id" && (a.namespaceUri() == RelationshipsNamespace || !a.prefix().isEmpty()))
                    id = a.value().toString();
            }
            const auto target = targets.find(id);
            // A sheet whose id resolves to nothing gets an empty part; sheetIndex rejects it and
            // fillCopy skips it.
            book.sheets.append({in.attributes().value(QLatin1String("name")).toString(),
                                target == targets.end() ? QString() : target->second});
        }
    }
    checkRead(in, book.part);
    return book;
}

// --------------------------------------------------------------------- styles

enum class Shape { General, Date, DateTime };
using StyleKey = std::tuple<bool, bool, Shape>; // bold, red, shape
using StyleTable = std::map<StyleKey, int>;     // -> index of the cell format

// Built-in formats shown in the desktop's short date (and time) format.
int numberFormatOf(Shape shape)
{
    // General maps to 0, the default format; rewriteStyles applies a number format only when the
    // shape is not General.
    return shape == Shape::Date ? 14 : shape == Shape::DateTime ? 22 : 0;
}

Shape shapeOf(const QVariant &value, bool hasSerial)
{
    // A date outside the date system is written as text, so it gets the General shape even though
    // its value is a date.
    if (!hasSerial)
        return Shape::General;
    if (value.typeId() == QMetaType::QDate)
        return Shape::Date;
    if (value.typeId() == QMetaType::QDateTime)
        return Shape::DateTime;
    return Shape::General;
}

struct DateSystem {
    bool date1904 = false;

    bool holds(const QDateTime &when) const
    {
        // Dates before the epoch year, or after year 9999, have no serial and fall back to text in
        // writeNewCell.
        return when.date() >= (date1904 ? QDate(1904, 1, 1) : QDate(1900, 1, 1)) && when.date().year() <= 9999;
    }
    double serial(const QDateTime &when) const
    {
        // In the 1900 system 1900-03-01 is 61 days after 1899-12-30 and stays 61. 1900-02-28 is 60
        // days after it and becomes 59 below. In the 1904 system 1904-01-01 is 0.
        const QDate epoch = date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
        double days = static_cast<double>(epoch.daysTo(when.date()));
        // The 1900 system counts a 29 February 1900 that never was.
        if (!date1904 && when.date() < QDate(1900, 3, 1))
            days -= 1;
        // The time of day becomes the fraction of a day: 18:00 adds 64800000 / 86400000 = 0.75.
        return days + when.time().msecsSinceStartOfDay() / 86400000.0;
    }
};

QDateTime asDateTime(const QVariant &value)
{
    // A plain date becomes midnight, so its serial is a whole number.
    return value.typeId() == QMetaType::QDate ? value.toDate().startOfDay() : value.toDateTime();
}

bool isDateValue(const QVariant &value)
{
    return value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime;
}

// Uses the same holds test as writeNewCell, so a cell's format always matches whether it is
// written as a serial or as text.
StyleKey keyOf(const SheetCells::Cell &cell, const DateSystem &dates)
{
    const bool serial = isDateValue(cell.value) && dates.holds(asDateTime(cell.value));
    return {cell.bold, cell.red, shapeOf(cell.value, serial)};
}

// Collects the distinct formats needed by the used cells of every row. The plain key is erased
// because the template's format 0 already serves it, so a sheet of plain values leaves the styles
// part untouched.
std::set<StyleKey> stylesUsed(const SheetCells &cells, const DateSystem &dates)
{
    std::set<StyleKey> keys;
    for (const auto &[row, rowCells] : cells.rows()) {
        for (const SheetCells::Cell &cell : rowCells) {
            if (cell.isUsed())
                keys.insert(keyOf(cell, dates));
        }
    }
    keys.erase(StyleKey{false, false, Shape::General});
    return keys;
}

// What the style sheet holds already: the new fonts and cell formats go behind.
struct StylesScan {
    // Number of font elements inside <fonts>; the first new font gets this index.
    int fonts = 0;
    // Number of xf elements inside <cellXfs>; the first new cell format gets this index.
    int cellFormats = 0;
    Tokens defaultFont; // the children of the first font
};

// Section tracking means only fonts under <fonts> and xf under <cellXfs> are counted; the xf
// elements of cellStyleXfs are not. A style sheet lacking either kind throws, since every new
// format refers to font 0 and the default format.
StylesScan scanStyles(const QByteArray &xml, const QString &part)
{
    StylesScan scan;
    QXmlStreamReader in(xml);
    keepPrefixes(in);
    QString section;
    while (!in.atEnd()) {
        in.readNext();
        if (in.isStartElement()) {
            const QStringView name = localName(in.qualifiedName());
            if (name == u"fonts" || name == u"cellXfs") {
                section = name.toString();
            } else if (section == u"fonts" && name == u"font") {
                Tokens font = readElement(in);
                if (scan.fonts++ == 0)
                    scan.defaultFont = Tokens(font.begin() + 1, font.end() - 1);
            } else if (section == u"cellXfs" && name == u"xf") {
                ++scan.cellFormats;
                in.skipCurrentElement();
            }
        } else if (in.isEndElement()) {
            const QStringView name = localName(in.qualifiedName());
            if (name == u"fonts" || name == u"cellXfs")
                section.clear();
        }
    }
    checkRead(in, part);
    if (scan.fonts == 0 || scan.cellFormats == 0)
        throw SpreadsheetError(QStringLiteral("štýly zošita sú neúplné"));
    return scan;
}

// The default font made bold and/or red: its own size, name and family, with
// <b/> first and the colour where Excel writes it.
void writeFont(QXmlStreamWriter &out, const QString &prefix, const Tokens &defaultFont, bool bold, bool red)
{
    // Bold is written first, before anything copied from the default font.
    out.writeStartElement(prefix + QStringLiteral("font"));
    if (bold)
        out.writeEmptyElement(prefix + QStringLiteral("b"));
    bool colourWritten = false;
    auto writeRed = [&] {
        out.writeEmptyElement(prefix + QStringLiteral("color"));
        out.writeAttribute(QStringLiteral("rgb"), QStringLiteral("FFFF0000"));
        colourWritten = true;
    };
    for (std::size_t i = 0; i < defaultFont.size(); i = endOf(defaultFont, i) + 1) {
        const Token &t = defaultFont[i];
        if (t.type != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = localName(t.name);
        // The default's own b is always dropped, so a red-only variant of a bold default font is
        // not bold.
        if (name == u"b")
            continue;
        // When red, the default's colour is replaced rather than copied; when not red, it is kept
        // as it is.
        if (name == u"color" && red) {
            writeRed();
            continue;
        }
        // A default font without a color gets the red one just before its name, family, charset or
        // scheme, whichever comes first.
        if (red && !colourWritten && (name == u"name" || name == u"family" || name == u"charset" || name == u"scheme"))
            writeRed();
        replay(Tokens(defaultFont.begin() + static_cast<std::ptrdiff_t>(i),
                      defaultFont.begin() + static_cast<std::ptrdiff_t>(endOf(defaultFont, i)) + 1),
               out);
    }
    // If none of those children exists, red goes last.
    if (red && !colourWritten)
        writeRed();
    out.writeEndElement();
}

// Scans once to count the existing entries, then copies the XML while raising both count
// attributes and appending new entries just before </fonts> and </cellXfs>. Example: 2 fonts and 5
// formats, with keys (false,false,Date), (true,false,General) and (true,true,Date), give fonts 2
// and 3 and formats 5, 6 and 7. The resulting table is returned through `table`.
QByteArray rewriteStyles(const QByteArray &xml, const QString &part, const std::set<StyleKey> &keys, StyleTable &table)
{
    const StylesScan scan = scanStyles(xml, part);
    std::map<std::pair<bool, bool>, int> fontIndex;
    for (const auto &[bold, red, shape] : keys) {
        // One font per distinct bold/red pair; the plain pair keeps font 0.
        if ((bold || red) && !fontIndex.count({bold, red})) {
            const int index = scan.fonts + static_cast<int>(fontIndex.size());
            fontIndex[{bold, red}] = index;
        }
    }
    for (const StyleKey &key : keys) {
        // Indices follow the set's sorted order, which is also the order in which the table map is
        // later written.
        const int index = scan.cellFormats + static_cast<int>(table.size());
        table[key] = index;
    }

    QByteArray result;
    QXmlStreamReader in(xml);
    keepPrefixes(in);
    QXmlStreamWriter out(&result);
    while (!in.atEnd()) {
        in.readNext();
        const QStringView name = localName(in.qualifiedName());
        if (in.isStartElement() && name == u"fonts") {
            writeStart(out, in.qualifiedName().toString(),
                       withAttribute(in.attributes(), QStringLiteral("count"),
                                     QString::number(scan.fonts + static_cast<int>(fontIndex.size()))));
        } else if (in.isStartElement() && name == u"cellXfs") {
            writeStart(out, in.qualifiedName().toString(),
                       withAttribute(in.attributes(), QStringLiteral("count"),
                                     QString::number(scan.cellFormats + static_cast<int>(table.size()))));
        } else if (in.isEndElement() && name == u"fonts") {
            const QString prefix = prefixOf(in.qualifiedName());
            // fontIndex is iterated in (bold, red) order; indices were assigned while walking keys
            // sorted by the same two fields first, so written positions match the indices.
            for (const auto &[face, index] : fontIndex)
                writeFont(out, prefix, scan.defaultFont, face.first, face.second);
            copyToken(in, out);
        } else if (in.isEndElement() && name == u"cellXfs") {
            const QString prefix = prefixOf(in.qualifiedName());
            for (const auto &[key, index] : table) {
                const auto &[bold, red, shape] = key;
                // fontIndex.at cannot miss here: every bold or red key put its pair in fontIndex
                // above.
                const int font = (bold || red) ? fontIndex.at({bold, red}) : 0;
                out.writeEmptyElement(prefix + QStringLiteral("xf"));
                out.writeAttribute(QStringLiteral("numFmtId"), QString::number(numberFormatOf(shape)));
                out.writeAttribute(QStringLiteral("fontId"), QString::number(font));
                out.writeAttribute(QStringLiteral("fillId"), QStringLiteral("0"));
                out.writeAttribute(QStringLiteral("borderId"), QStringLiteral("0"));
                out.writeAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
                // The apply flags are set only where the format differs from the default, General
                // number format or font 0.
                if (shape != Shape::General)
                    out.writeAttribute(QStringLiteral("applyNumberFormat"), QStringLiteral("1"));
                if (font != 0)
                    out.writeAttribute(QStringLiteral("applyFont"), QStringLiteral("1"));
            }
            copyToken(in, out);
        } else {
            copyToken(in, out);
        }
    }
    checkRead(in, part);
    return result;
}

// --------------------------------------------------------------------- sheets

struct SheetRow {
    QXmlStreamAttributes attributes; // without r and spans, which are written anew
    std::map<int, Tokens> cells;     // column -> the c element
    Tokens rest;                     // anything else a row holds
};

// The leading letters of the reference name the column: "AB12" passes "AB" to columnNumber. A
// result of 0 means no valid column, and that throws.
int columnOfReference(const QString &reference, const QString &part)
{
    qsizetype letters = 0;
    while (letters < reference.size() && reference.at(letters).isLetter())
        ++letters;
    const int column = cellrefs::columnNumber(reference.left(letters));
    if (column == 0)
        throw SpreadsheetError(QStringLiteral("časť %1 zošita má nesprávnu bunku %2").arg(part, reference));
    return column;
}

// Collects the existing rows of sheetData by row number, each with its cells by column number.
// Formula cells lose their cached results here, so this happens on every sheet rewritten, not only
// the data sheet.
std::map<int, SheetRow> readRows(const QByteArray &xml, const QString &part)
{
    std::map<int, SheetRow> rows;
    QXmlStreamReader in(xml);
    keepPrefixes(in);
    bool inData = false;
    SheetRow *row = nullptr;
    int rowNumber = 0;
    int column = 0;
    while (!in.atEnd()) {
        in.readNext();
        if (in.isStartElement()) {
            const QStringView name = localName(in.qualifiedName());
            if (!inData) {
                // Before sheetData every start element is walked into, not skipped, so sheetData
                // is found at any depth.
                inData = name == u"sheetData";
            } else if (!row && name == u"row") {
                const QStringView r = in.attributes().value(QStringLiteral("r"));
                // A row without r follows the previous one; the first row without r is row 1.
                rowNumber = r.isEmpty() ? rowNumber + 1 : r.toInt();
                if (rowNumber < 1 || rowNumber > cellrefs::MaxRow)
                    throw SpreadsheetError(QStringLiteral("časť %1 zošita má nesprávny riadok").arg(part));
                row = &rows[rowNumber];
                row->attributes = withoutAttributes(in.attributes(), {QStringLiteral("r"), QStringLiteral("spans")});
                column = 0;
            } else if (row && name == u"c") {
                const QString r = in.attributes().value(QStringLiteral("r")).toString();
                // Likewise a cell without r takes the next column, starting at 1 in each row.
                column = r.isEmpty() ? column + 1 : columnOfReference(r, part);
                Tokens cell = readElement(in);
                dropCachedResult(cell);
                row->cells[column] = std::move(cell);
            } else if (row) {
                Tokens other = readElement(in);
                // Non-cell children of a row are kept in order and replayed after the cells.
                row->rest.insert(row->rest.end(), other.begin(), other.end());
            } else {
                in.skipCurrentElement();
            }
        } else if (in.isEndElement() && inData) {
            const QStringView name = localName(in.qualifiedName());
            // Leaving a row ends its cells; leaving sheetData ends the scan, so nothing after it
            // is read twice.
            if (row && name == u"row")
                row = nullptr;
            else if (!row && name == u"sheetData")
                break;
        }
    }
    checkRead(in, part);
    return rows;
}

struct SheetEdit {
    bool selected = false;
    // Null for every sheet except the data sheet, whose only edit elsewhere is selection.
    const SheetCells *cells = nullptr; // the data sheet's new cells
    // Areas whose kept cells are dropped, unless a new cell takes their place.
    QList<cellrefs::Area> cleared;
    // The table filled by rewriteStyles; keys missing from it use format 0.
    const StyleTable *styles = nullptr;
    DateSystem dates;

    bool isCleared(int row, int column) const
    {
        return std::any_of(cleared.begin(), cleared.end(),
                           [&](const cellrefs::Area &a) { return a.contains(row, column); });
    }
};

// Null when this sheet gets no cells or the row has no new cells.
const std::vector<SheetCells::Cell> *newRow(const SheetEdit &edit, int row)
{
    if (!edit.cells)
        return nullptr;
    const auto it = edit.cells->rows().find(row);
    return it == edit.cells->rows().end() ? nullptr : &it->second;
}

bool isNew(const std::vector<SheetCells::Cell> *cells, int column)
{
    // Columns are 1-based; a column beyond the row's vector, or an unused cell, is not new.
    return cells && column <= static_cast<int>(cells->size()) && (*cells)[column - 1].isUsed();
}

void writeNewCell(QXmlStreamWriter &out, const QString &prefix, int row, int column, const SheetCells::Cell &cell,
                  const SheetEdit &edit)
{
    const QVariant &v = cell.value;
    const StyleKey key = keyOf(cell, edit.dates);
    const auto style = edit.styles->find(key);

    out.writeStartElement(prefix + QStringLiteral("c"));
    out.writeAttribute(QStringLiteral("r"), cellrefs::cellName(row, column));
    // The plain key was erased from the table, so such cells get no s and use format 0.
    if (style != edit.styles->end())
        out.writeAttribute(QStringLiteral("s"), QString::number(style->second));

    QString text;
    if (isDateValue(v)) {
        const QDateTime when = asDateTime(v);
        // Dates the system can hold become serials, for example 0.75 for 1904-01-01 18:00 in the
        // 1904 system. Others become text such as "05.03.1850".
        if (edit.dates.holds(when)) {
            out.writeTextElement(prefix + QStringLiteral("v"),
                                 QString::number(edit.dates.serial(when), 'g', QLocale::FloatingPointShortest));
        } else {
            text = when.date().toString(QStringLiteral("dd.MM.yyyy"));
        }
    } else if (v.typeId() == QMetaType::Double) {
        // FloatingPointShortest writes the fewest digits that read back as the same double, so 0.1
        // is "0.1".
        out.writeTextElement(prefix + QStringLiteral("v"),
                             QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest));
    } else if (v.typeId() == QMetaType::QString) {
        text = v.toString();
    }
    // Text goes inline, with no shared-strings table to edit. An empty string writes no value,
    // leaving a cell that holds only its address and format.
    if (!text.isEmpty()) {
        out.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
        out.writeStartElement(prefix + QStringLiteral("is"));
        out.writeStartElement(prefix + QStringLiteral("t"));
        // Without xml:space="preserve", leading or trailing spaces and newlines could be dropped
        // when the workbook is read.
        if (text.front().isSpace() || text.back().isSpace() || text.contains(QLatin1Char('\n')))
            out.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        out.writeCharacters(text);
        out.writeEndElement();
        out.writeEndElement();
    }
    out.writeEndElement();
}

// Takes the tokens by value, so the parsed rows stay intact. The fresh r goes first, followed by
// the cell's other attributes in their order.
void writeKeptCell(QXmlStreamWriter &out, Tokens cell, int row, int column)
{
    // Written with its address, since new cells may now stand before it.
    QXmlStreamAttributes attributes;
    attributes.append(QStringLiteral("r"), cellrefs::cellName(row, column));
    attributes += withoutAttributes(cell.front().attributes, {QStringLiteral("r")});
    cell.front().attributes = attributes;
    replay(cell, out);
}

// The rows of the sheet after clearing and filling, in order.
void writeRows(QXmlStreamWriter &out, const QString &prefix, const std::map<int, SheetRow> &rows, const SheetEdit &edit)
{
    // Rows are written in ascending order: every existing row, plus each new row with at least one
    // used cell.
    std::set<int> numbers;
    for (const auto &[number, row] : rows)
        numbers.insert(number);
    if (edit.cells) {
        for (const auto &[number, cells] : edit.cells->rows()) {
            if (std::any_of(cells.begin(), cells.end(), [](const SheetCells::Cell &c) { return c.isUsed(); }))
                numbers.insert(number);
        }
    }

    for (const int number : numbers) {
        const auto old = rows.find(number);
        const SheetRow *kept = old == rows.end() ? nullptr : &old->second;
        const std::vector<SheetCells::Cell> *added = newRow(edit, number);

        out.writeStartElement(prefix + QStringLiteral("row"));
        out.writeAttribute(QStringLiteral("r"), QString::number(number));
        if (kept)
            out.writeAttributes(kept->attributes);

        std::set<int> columns;
        if (kept) {
            for (const auto &[column, cell] : kept->cells)
                columns.insert(column);
        }
        if (added) {
            for (int c = 1; c <= static_cast<int>(added->size()); ++c) {
                if (isNew(added, c))
                    columns.insert(c);
            }
        }
        // A new cell replaces the kept cell in its column whether cleared or not; a kept cell
        // inside a cleared area with nothing new there is dropped.
        for (const int column : columns) {
            if (isNew(added, column))
                writeNewCell(out, prefix, number, column, (*added)[column - 1], edit);
            else if (!edit.isCleared(number, column))
                writeKeptCell(out, kept->cells.at(column), number, column);
        }
        // Non-cell children go after the cells, and the row's other attributes are kept while r is
        // written anew.
        if (kept)
            replay(kept->rest, out);
        out.writeEndElement();
    }
}

// Returns the bounding rectangle of every cell that will remain. Cells at B2 and D5 give "B2:D5",
// a single cell C3 gives "C3", and an empty sheet gives "A1".
QString usedRange(const std::map<int, SheetRow> &rows, const SheetEdit &edit)
{
    int top = 0, bottom = 0, left = 0, right = 0;
    auto take = [&](int row, int column) {
        // Zero means not yet set, since rows and columns start at 1.
        top = top ? qMin(top, row) : row;
        bottom = qMax(bottom, row);
        left = left ? qMin(left, column) : column;
        right = qMax(right, column);
    };
    for (const auto &[number, row] : rows) {
        const std::vector<SheetCells::Cell> *added = newRow(edit, number);
        for (const auto &[column, cell] : row.cells) {
            if (!edit.isCleared(number, column) || isNew(added, column))
                take(number, column);
        }
    }
    if (edit.cells) {
        for (const auto &[number, cells] : edit.cells->rows()) {
            for (int c = 1; c <= static_cast<int>(cells.size()); ++c) {
                if (cells[c - 1].isUsed())
                    take(number, c);
            }
        }
    }
    if (!top)
        return QStringLiteral("A1");
    const QString first = cellrefs::cellName(top, left);
    const QString last = cellrefs::cellName(bottom, right);
    return first == last ? first : first + QLatin1Char(':') + last;
}

QByteArray rewriteSheet(const QByteArray &xml, const QString &part, const SheetEdit &edit)
{
    // The XML is parsed twice: once to gather the rows, and once to copy everything around
    // sheetData.
    const std::map<int, SheetRow> rows = readRows(xml, part);

    QByteArray result;
    QXmlStreamReader in(xml);
    keepPrefixes(in);
    QXmlStreamWriter out(&result);
    bool viewDone = false;
    while (!in.atEnd()) {
        in.readNext();
        if (!in.isStartElement()) {
            copyToken(in, out);
            continue;
        }
        const QString qualified = in.qualifiedName().toString();
        const QStringView name = localName(qualified);
        if (name == u"dimension") {
            // The dimension always matches the rewritten cells rather than the template's.
            writeStart(out, qualified, withAttribute(in.attributes(), QStringLiteral("ref"), usedRange(rows, edit)));
        } else if (name == u"sheetView" && !viewDone) {
            viewDone = true;
            writeStart(out, qualified,
                       edit.selected
                           ? withAttribute(in.attributes(), QStringLiteral("tabSelected"), QStringLiteral("1"))
                           : withoutAttributes(in.attributes(), {QStringLiteral("tabSelected")}));
        } else if (name == u"sheetData") {
            // The original sheetData start is copied, the merged rows are written, and the
            // original contents are skipped; the end element is then written by hand, because
            // skipCurrentElement consumed the one that was read.
            copyToken(in, out);
            writeRows(out, prefixOf(qualified), rows, edit);
            in.skipCurrentElement();
            out.writeEndElement();
        } else {
            copyToken(in, out);
        }
    }
    checkRead(in, part);
    return result;
}

// ------------------------------------------------------------------- workbook

// Children of <workbook> that follow <calcPr>; a missing calcPr goes before them.
bool followsCalcPr(QStringView name)
{
    // Checked only for children of the root (depth 2) in rewriteWorkbook.
    static const QStringList after = {
        QStringLiteral("oleSize"),        QStringLiteral("customWorkbookViews"), QStringLiteral("pivotCaches"),
        QStringLiteral("smartTagPr"),     QStringLiteral("smartTagTypes"),       QStringLiteral("webPublishing"),
        QStringLiteral("fileRecoveryPr"), QStringLiteral("webPublishObjects"),   QStringLiteral("extLst")};
    return after.contains(name.toString());
}

// Sets activeTab on the first workbookView, or adds a view when none appears before <sheets>. It
// also makes sure a calcPr with fullCalcOnLoad="1" exists, inserting one where the list above
// places it. Depth tracks nesting so that only children of the root are considered.
QByteArray rewriteWorkbook(const QByteArray &xml, const QString &part, int selectedIndex)
{
    QByteArray result;
    QXmlStreamReader in(xml);
    keepPrefixes(in);
    QXmlStreamWriter out(&result);
    QString prefix;
    int depth = 0;
    bool viewDone = false;
    bool calcDone = false;

    auto writeCalc = [&] {
        out.writeEmptyElement(prefix + QStringLiteral("calcPr"));
        out.writeAttribute(QStringLiteral("fullCalcOnLoad"), QStringLiteral("1"));
        calcDone = true;
    };
    auto selectedView = [&](const QXmlStreamAttributes &attributes) {
        QXmlStreamAttributes a = withAttribute(attributes, QStringLiteral("activeTab"), QString::number(selectedIndex));
        // A firstSheet past the selected index is lowered to it: firstSheet 3 with the selected
        // sheet at 1 becomes 1.
        if (attributes.value(QStringLiteral("firstSheet")).toInt() > selectedIndex)
            a = withAttribute(a, QStringLiteral("firstSheet"), QString::number(selectedIndex));
        return a;
    };

    while (!in.atEnd()) {
        in.readNext();
        if (in.isStartElement()) {
            const QString qualified = in.qualifiedName().toString();
            const QStringView name = localName(qualified);
            // New elements take the root's prefix, so they match the rest of the part.
            if (depth == 0)
                prefix = prefixOf(qualified);
            ++depth;
            // A missing calcPr goes just before the first child that must follow it.
            if (depth == 2 && !calcDone && followsCalcPr(name))
                writeCalc();
            // Reaching <sheets> without having seen a workbookView adds a view in front of it.
            if (depth == 2 && !viewDone && name == u"sheets") {
                // A workbook without views: one view showing the selected sheet.
                out.writeStartElement(prefix + QStringLiteral("bookViews"));
                out.writeEmptyElement(prefix + QStringLiteral("workbookView"));
                out.writeAttribute(QStringLiteral("activeTab"), QString::number(selectedIndex));
                out.writeEndElement();
                viewDone = true;
            }
            if (name == u"workbookView" && !viewDone) {
                viewDone = true;
                writeStart(out, qualified, selectedView(in.attributes()));
            } else if (name == u"calcPr") {
                calcDone = true;
                writeStart(out, qualified,
                           withAttribute(in.attributes(), QStringLiteral("fullCalcOnLoad"), QStringLiteral("1")));
            } else {
                copyToken(in, out);
            }
        } else if (in.isEndElement()) {
            // Closing the root without having met calcPr or any later child adds it last.
            if (depth == 1 && !calcDone)
                writeCalc();
            --depth;
            copyToken(in, out);
        } else {
            copyToken(in, out);
        }
    }
    checkRead(in, part);
    return result;
}

// Drops the elements named `element` for which `drop` answers true.
template <typename Predicate>
QByteArray withoutElements(const QByteArray &xml, const QString &part, QStringView element, Predicate drop)
{
    QByteArray result;
    QXmlStreamReader in(xml);
    keepPrefixes(in);
    QXmlStreamWriter out(&result);
    while (!in.atEnd()) {
        in.readNext();
        if (in.isStartElement() && localName(in.qualifiedName()) == element && drop(in.attributes()))
            in.skipCurrentElement();
        else
            copyToken(in, out);
    }
    checkRead(in, part);
    return result;
}

// The calculation chain lists formula cells in the order of the last
// calculation; after cells were removed it would be wrong, and Excel builds a
// new one when it recalculates anyway.
void removeCalcChain(Package &package, const WorkbookInfo &book)
{
    if (book.calcChainPart.isEmpty())
        return;
    package.remove(book.calcChainPart);
    const QString rels = relationshipsPart(book.part);
    package.write(rels, withoutElements(package.read(rels), rels, u"Relationship", [](const QXmlStreamAttributes &a) {
                      return a.value(QStringLiteral("Type")).endsWith(QStringLiteral("/calcChain"));
                  }));
    const QString types = QStringLiteral("[Content_Types].xml");
    // Content-type overrides name parts from the package root with a leading slash, compared
    // case-insensitively.
    const QString partName = QLatin1Char('/') + book.calcChainPart;
    package.write(types, withoutElements(package.read(types), types, u"Override", [&](const QXmlStreamAttributes &a) {
                      return a.value(QStringLiteral("PartName")).compare(partName, Qt::CaseInsensitive) == 0;
                  }));
}

// Names match case-insensitively, and only sheets whose part the package holds count. An unknown
// name throws with the name quoted.
qsizetype sheetIndex(const WorkbookInfo &book, const QString &name)
{
    for (qsizetype i = 0; i < book.sheets.size(); ++i) {
        if (book.sheets.at(i).name.compare(name, Qt::CaseInsensitive) == 0 && !book.sheets.at(i).part.isEmpty())
            return i;
    }
    throw SpreadsheetError(QStringLiteral("v šablóne chýba hárok \"%1\"").arg(name));
}

// Steps run in a fixed order. Styles come first, because rewriteSheet looks up the indices they
// produce; then every sheet, the workbook part and the calculation chain follow. Only close makes
// them real, and any throw before it leaves the file as copied.
void fillCopy(const QString &path, const TemplateFill &fill, const SheetCells &cells)
{
    // A blank cleared-columns setting means no areas at all, rather than an attempt to parse it.
    const QList<cellrefs::Area> cleared =
        fill.clearedColumns.trimmed().isEmpty() ? QList<cellrefs::Area>() : cellrefs::parseAreas(fill.clearedColumns);

    Package package(path);
    const WorkbookInfo book = readWorkbookInfo(package);
    const qsizetype dataIndex = sheetIndex(book, fill.dataSheet);
    // Without a separate selected sheet, the data sheet is the one shown.
    const qsizetype selectedIndex = fill.selectedSheet.isEmpty() ? dataIndex : sheetIndex(book, fill.selectedSheet);
    const DateSystem dates{book.date1904};

    StyleTable styles;
    const std::set<StyleKey> keys = stylesUsed(cells, dates);
    // With only plain cells the style sheet is left untouched, and a template without styles is
    // accepted.
    if (!keys.empty()) {
        if (book.stylesPart.isEmpty() || !package.has(book.stylesPart))
            throw SpreadsheetError(QStringLiteral("šablóna nemá štýly"));
        package.write(book.stylesPart, rewriteStyles(package.read(book.stylesPart), book.stylesPart, keys, styles));
    }

    for (qsizetype i = 0; i < book.sheets.size(); ++i) {
        const SheetEntry &sheet = book.sheets.at(i);
        // Sheets without a part in the package are left alone, but keep their position for the tab
        // index.
        if (sheet.part.isEmpty() || !package.has(sheet.part))
            continue;
        SheetEdit edit;
        edit.selected = i == selectedIndex;
        edit.styles = &styles;
        edit.dates = dates;
        if (i == dataIndex) {
            edit.cells = &cells;
            edit.cleared = cleared;
        }
        package.write(sheet.part, rewriteSheet(package.read(sheet.part), sheet.part, edit));
    }

    package.write(book.part, rewriteWorkbook(package.read(book.part), book.part, static_cast<int>(selectedIndex)));
    // After the workbook part is written; removeCalcChain writes the workbook's relationships and
    // the content types itself.
    removeCalcChain(package, book);
    package.close();
}

} // namespace

// The template must be an existing file. An existing file at `path` is deleted first, then the
// template is copied there and filled.
void writeTemplateCopy(const QString &templatePath, const QString &path, const TemplateFill &fill,
                       const SheetCells &cells)
{
    if (!QFileInfo(templatePath).isFile())
        throw SpreadsheetError(QStringLiteral("šablóna %1 neexistuje").arg(templatePath));
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw SpreadsheetError(QStringLiteral("súbor %1 nemožno prepísať").arg(path));
    if (!QFile::copy(templatePath, path))
        throw SpreadsheetError(QStringLiteral("šablónu %1 nemožno skopírovať do %2").arg(templatePath, path));
    // A template installed read-only gives a read-only copy; the user's workbook is his to change.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // On any failure during filling, the half-made copy is deleted and the same exception is
    // thrown on.
    try {
        fillCopy(path, fill, cells);
    } catch (...) {
        QFile::remove(path);
        throw;
    }
}

} // namespace bovitrak::analysis
