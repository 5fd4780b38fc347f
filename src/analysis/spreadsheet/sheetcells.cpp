/*
 * Keeps a sheet's content as a sparse map of rows, each a vector that grows to the rightmost
 * column touched, and fills it from item models. Every value goes through normalised, so a cell
 * holds only nothing, a double, a date, a date and time, or a text. writeRecords writes an
 * optional selection row, a bold red heading row and one row per record. It fetches all rows
 * first, turns decimal texts from query models back into numbers with numberFields and
 * recordValue, and applies each column's ValueKind through asKind. emphasise formats whole rows or
 * columns only up to the extent at the time of the call, so content written later beyond that
 * extent stays unformatted.
 */
#include "analysis/spreadsheet/sheetcells.h"

#include "analysis/spreadsheet/cellrefs.h"
#include "analysis/spreadsheet/spreadsheeterror.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QHeaderView>
#include <QSqlField>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <charconv>
#include <cmath>
#include <string>

namespace bovitrak::analysis {

namespace {

constexpr qsizetype MaxCellText = 32767;

bool isNumberType(int typeId)
{
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
    // Bool counts as a number here; normalised handles it first and turns it into 1.0 or 0.0.
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

QVariant numberOrNothing(double value)
{
    // Infinity and NaN become an empty cell.
    return std::isfinite(value) ? QVariant(value) : QVariant();
}

QString withoutControlCharacters(const QString &text)
{
    QString out;
    out.reserve(qMin(text.size(), MaxCellText));
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Tab, newline and carriage return are kept. Other characters below 0x20 and the
        // noncharacters U+FFFE and U+FFFF are dropped.
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE || u == 0xFFFF)
            continue;
        out += c;
    }
    if (out.size() > MaxCellText) {
        out.truncate(MaxCellText);
        // The cut can split a surrogate pair. Dropping the lone high half leaves the text as valid
        // UTF-16, 32766 units long.
        if (out.back().isHighSurrogate())
            out.chop(1);
    }
    return out;
}

// Which columns of the model hold numbers by their field type. A query model
// gives decimal columns (sums, rounded shares) as texts, which are numbers all the same.
std::vector<bool> numberFields(const QAbstractItemModel &model)
{
    // For any model other than a QSqlQueryModel every flag stays false, so its values pass through
    // unchanged.
    std::vector<bool> numbers(static_cast<std::size_t>(qMax(0, model.columnCount())), false);
    if (const auto *query = qobject_cast<const QSqlQueryModel *>(&model)) {
        const QSqlRecord fields = query->record();
        for (int c = 0; c < fields.count() && c < static_cast<int>(numbers.size()); ++c)
            numbers[static_cast<std::size_t>(c)] = isNumberType(fields.field(c).metaType().id());
    }
    return numbers;
}

QVariant recordValue(const QAbstractItemModel &model, int row, int column, const std::vector<bool> &numberFields)
{
    const QVariant v = model.data(model.index(row, column), Qt::DisplayRole);
    // Only a string in a column typed as a number is parsed. A text that does not parse, such as
    // an empty one, and a column outside the record are returned as they came.
    if (v.typeId() == QMetaType::QString && column >= 0 && column < static_cast<int>(numberFields.size()) &&
        numberFields[static_cast<std::size_t>(column)]) {
        bool ok = false;
        const double d = v.toString().toDouble(&ok);
        if (ok)
            return d;
    }
    return v;
}

QVariant asKind(const QVariant &value, ValueKind kind)
{
    switch (kind) {
    case ValueKind::AsShown:
        return value;
    case ValueKind::Text:
        // Dates get the dd.MM.yyyy form, other values their toString form, and a null value stays
        // empty.
        if (value.typeId() == QMetaType::QDate)
            return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
        return value.isNull() ? QVariant() : QVariant(value.toString());
    case ValueKind::TenthHalfEven: {
        if (value.isNull())
            return {};
        bool ok = false;
        // The text form only decides whether the value is a number at all; something like "n/a"
        // comes back unchanged. A typed number is then rounded from its double, a numeric text
        // from the parsed value.
        const double d = value.toString().toDouble(&ok);
        if (!ok)
            return value;
        return roundToTenthHalfEven(isNumberType(value.typeId()) ? value.toDouble() : d);
    }
    }
    return value;
}

} // namespace

QList<ExportColumn> allColumns(const QAbstractItemModel &model)
{
    QList<ExportColumn> columns;
    for (int c = 0; c < model.columnCount(); ++c)
        columns.append({c, {}, ValueKind::AsShown});
    return columns;
}

QList<ExportColumn> shownColumns(const QTableView &view)
{
    QList<ExportColumn> columns;
    const QHeaderView *header = view.horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        // Walking visual positions gives the on-screen order, while the logical index names the
        // model column; hidden sections are left out.
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            columns.append({logical, {}, ValueKind::AsShown});
    }
    return columns;
}

double roundToTenthHalfEven(double value)
{
    // Values that are not finite, or whose magnitude is 1e15 or more, come back as they are. Below
    // that bound, ten times the whole part still fits in a long long.
    if (!std::isfinite(value) || std::fabs(value) >= 1e15)
        return value;
    // The shortest decimal form that reads back as the same double, e.g. 12.35
    // rather than 12.3499999999999996447...
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    const std::string digits(buffer, result.ptr);
    const std::size_t point = digits.find('.');
    // A value printed without a decimal point is whole and is returned unchanged.
    if (point == std::string::npos)
        return value;
    const std::string whole = digits.substr(0, point);
    // Two padding zeros guarantee that the tenths and hundredths digits exist: "12.3" gives the
    // fraction "300".
    const std::string fraction = digits.substr(point + 1) + "00";

    // For 12.25 the tenths are 122 and the next digit is '5' with nothing after it; 122 is even,
    // so the result is 12.2. For 12.35, 123 is odd and becomes 124, giving 12.4. For 12.251 a
    // nonzero digit lies beyond the half, so the result is 12.3.
    long long tenths = std::stoll(whole) * 10 + (fraction[0] - '0');
    const char next = fraction[1];
    const bool beyondHalf = fraction.find_first_not_of('0', 2) != std::string::npos;
    if (next > '5' || (next == '5' && (beyondHalf || tenths % 2 == 1)))
        ++tenths;
    const double rounded = static_cast<double>(tenths) / 10.0;
    // Rounding works on the magnitude and puts the sign back, so -12.35 becomes -12.4.
    return value < 0 ? -rounded : rounded;
}

QVariant SheetCells::normalised(const QVariant &value)
{
    // Both invalid and null variants become an empty cell.
    if (!value.isValid() || value.isNull())
        return {};
    const int type = value.typeId();
    if (type == QMetaType::Bool)
        return value.toBool() ? 1.0 : 0.0;
    if (isNumberType(type))
        return numberOrNothing(value.toDouble());
    if (type == QMetaType::QDate)
        return value.toDate().isValid() ? value : QVariant();
    if (type == QMetaType::QDateTime) {
        const QDateTime when = value.toDateTime();
        return when.isValid() ? QVariant(when) : QVariant();
    }
    // Byte arrays are read as UTF-8. A text that is empty after cleaning becomes an empty cell,
    // not an empty string.
    const QString text = withoutControlCharacters(type == QMetaType::QByteArray ? QString::fromUtf8(value.toByteArray())
                                                                                : value.toString());
    return text.isEmpty() ? QVariant() : QVariant(text);
}

SheetCells::Cell &SheetCells::at(int row, int column)
{
    // Coordinates outside the sheet throw. Otherwise the row is created and extended up to the
    // column, even when the call only sets a font.
    if (row < 1 || row > cellrefs::MaxRow || column < 1 || column > cellrefs::MaxColumn)
        throw SpreadsheetError(QStringLiteral("bunka mimo hárka (riadok %1, stĺpec %2)").arg(row).arg(column));
    std::vector<Cell> &cells = m_rows[row];
    if (static_cast<int>(cells.size()) < column)
        cells.resize(column);
    return cells[column - 1];
}

void SheetCells::set(int row, int column, const QVariant &value)
{
    at(row, column).value = normalised(value);
}

const SheetCells::Cell *SheetCells::cell(int row, int column) const
{
    const auto it = m_rows.find(row);
    // Unlike at, this lookup creates nothing; it answers null for a row never touched or a column
    // past the row's end.
    if (it == m_rows.end() || column < 1 || column > static_cast<int>(it->second.size()))
        return nullptr;
    return &it->second[column - 1];
}

QVariant SheetCells::value(int row, int column) const
{
    const Cell *c = cell(row, column);
    return c ? c->value : QVariant();
}

void SheetCells::emphasise(const QString &areas, bool bold, bool red)
{
    for (const cellrefs::Area &area : cellrefs::parseAreas(areas)) {
        // A whole row or column is formatted only as far as the sheet has content.
        const int rowEnd = area.lastRow == cellrefs::MaxRow ? qMax(lastRow(), area.firstRow) : area.lastRow;
        const int columnEnd =
            area.lastColumn == cellrefs::MaxColumn ? qMax(lastColumn(), area.firstColumn) : area.lastColumn;
        for (int r = area.firstRow; r <= rowEnd; ++r) {
            for (int c = area.firstColumn; c <= columnEnd; ++c) {
                Cell &target = at(r, c);
                // Flags are combined with OR, so emphasising never removes bold or red set
                // earlier.
                target.bold = target.bold || bold;
                target.red = target.red || red;
            }
        }
    }
}

int SheetCells::writeRecords(QAbstractItemModel &model, const QList<ExportColumn> &columns,
                             const QVariantList &selection)
{
    const QList<ExportColumn> written = columns.isEmpty() ? allColumns(model) : columns;
    // A selection pushes the headings down to row 2 and the records to row 3 onward.
    const int headingRow = selection.isEmpty() ? 1 : 2;

    for (int i = 0; i < selection.size(); ++i)
        set(1, i + 1, selection.at(i));

    for (int i = 0; i < written.size(); ++i) {
        const ExportColumn &column = written.at(i);
        const QString label = column.label.isEmpty()
                                  ? model.headerData(column.source, Qt::Horizontal, Qt::DisplayRole).toString()
                                  : column.label;
        set(headingRow, i + 1, label);
        // The font is set through at after set, so a heading whose label normalises to nothing
        // still counts as used.
        Cell &heading = at(headingRow, i + 1);
        heading.bold = true;
        heading.red = true;
    }

    // Everything is fetched before rowCount is read; otherwise a query model would report only the
    // rows fetched so far.
    while (model.canFetchMore(QModelIndex()))
        model.fetchMore(QModelIndex());
    const std::vector<bool> numbers = numberFields(model);
    const int records = model.rowCount();
    for (int r = 0; r < records; ++r) {
        for (int i = 0; i < written.size(); ++i) {
            const ExportColumn &column = written.at(i);
            set(headingRow + 1 + r, i + 1, asKind(recordValue(model, r, column.source, numbers), column.kind));
        }
    }
    return headingRow;
}

int SheetCells::lastRow() const
{
    // Rows are scanned from the highest down. A row that at created but that holds no value and no
    // font is passed over.
    for (auto it = m_rows.rbegin(); it != m_rows.rend(); ++it) {
        for (const Cell &c : it->second) {
            if (c.isUsed())
                return it->first;
        }
    }
    return 0;
}

int SheetCells::lastColumn() const
{
    int last = 0;
    for (const auto &[row, cells] : m_rows) {
        // Each row is checked from its end only down past the best column found so far, so rows no
        // longer than that cost nothing.
        for (int c = static_cast<int>(cells.size()); c > last; --c) {
            if (cells[c - 1].isUsed()) {
                last = c;
                break;
            }
        }
    }
    return last;
}

bool SheetCells::isEmpty() const
{
    // Rows that exist but hold no used cell still leave the sheet empty.
    return lastRow() == 0;
}

} // namespace bovitrak::analysis
