/*
 * Writes the cells of a SheetCells into a new one-sheet workbook with libxlsxwriter, and turns
 * titles into valid sheet names. writeNewWorkbook walks the rows and writes each used cell by its
 * value's type, with a format from the Workbook's cache. It tracks the widest shown value of each
 * column, then sets the column widths and the title property before close() writes the file. A
 * failed cell write throws SpreadsheetError, after which the Workbook is freed without writing; a
 * failed close removes the partial file.
 */
#include "analysis/spreadsheet/xlsxnew.h"

#include "analysis/spreadsheet/sheetcells.h"
#include "analysis/spreadsheet/spreadsheeterror.h"

#include <QDateTime>
#include <QFile>
#include <map>
#include <tuple>
#include <vector>
#include <xlsxwriter.h>

namespace bovitrak::analysis {

namespace {

// Built-in number formats that a spreadsheet shows in the desktop's own short
// date (and time) format, as the program shows dates everywhere else.
constexpr uint8_t ShortDateFormat = 14;
// Built-in format 22 shows the short date with the time.
constexpr uint8_t ShortDateTimeFormat = 22;

enum class Shape { General, Date, DateTime };

Shape shapeOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDate)
        return Shape::Date;
    if (value.typeId() == QMetaType::QDateTime)
        return Shape::DateTime;
    return Shape::General;
}

// Dates before 1900 have no serial number in a workbook; they are written as text.
bool hasSerial(const QDate &date)
{
    return date.year() >= 1900 && date.year() <= 9999;
}

lxw_datetime toLxw(const QDateTime &when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    // Milliseconds go into the fractional seconds, e.g. 8:15:30.250 gives second 30.25.
    return lxw_datetime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
}

QString errorText(lxw_error error)
{
    return QString::fromUtf8(lxw_strerror(error));
}

// The workbook of one export; closed (and with it freed) exactly once.
class Workbook {
public:
    explicit Workbook(const QString &path) : m_path(path)
    {
        const QByteArray name = QFile::encodeName(path);
        m_book = workbook_new(name.constData());
        if (!m_book)
            throw SpreadsheetError(QStringLiteral("súbor %1 nemožno vytvoriť").arg(path));
    }
    // A workbook given up half way is freed without writing anything.
    ~Workbook()
    {
        if (m_book)
            lxw_workbook_free(m_book);
    }
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    lxw_workbook *get() const { return m_book; }

    // Formats are cached by (bold, red, shape): a plain general cell gets nullptr, the default
    // format, and each of the other 11 combinations is created at most once per workbook.
    lxw_format *format(bool bold, bool red, Shape shape)
    {
        if (!bold && !red && shape == Shape::General)
            return nullptr;
        // operator[] inserts a null entry the first time, which the block below fills.
        lxw_format *&f = m_formats[std::make_tuple(bold, red, shape)];
        if (!f) {
            f = workbook_add_format(m_book);
            if (bold)
                format_set_bold(f);
            if (red)
                format_set_font_color(f, LXW_COLOR_RED);
            if (shape == Shape::Date)
                format_set_num_format_index(f, ShortDateFormat);
            else if (shape == Shape::DateTime)
                format_set_num_format_index(f, ShortDateTimeFormat);
        }
        return f;
    }

    void close()
    {
        // workbook_close writes and frees the workbook, and the pointer is cleared before the
        // check so the destructor never frees it again. On failure the partly written file is
        // removed, so nothing is left in the output folder.
        const lxw_error error = workbook_close(m_book);
        m_book = nullptr;
        if (error != LXW_NO_ERROR) {
            QFile::remove(m_path);
            throw SpreadsheetError(QStringLiteral("súbor %1 nemožno zapísať: %2").arg(m_path, errorText(error)));
        }
    }

private:
    QString m_path;
    lxw_workbook *m_book = nullptr;
    std::map<std::tuple<bool, bool, Shape>, lxw_format *> m_formats;
};

void check(lxw_error error, int row, int column)
{
    // Row and column in the message are 1-based, as the caller passes them.
    if (error != LXW_NO_ERROR)
        throw SpreadsheetError(
            QStringLiteral("bunku (%1, %2) nemožno zapísať: %3").arg(row).arg(column).arg(errorText(error)));
}

// Wide enough for the longest value of the column, within reason.
double columnWidth(int characters)
{
    // E.g. 3 characters give 5, raised to 6, and 70 characters give 72, capped at 60.
    return qBound(6, characters + 2, 60);
}

int shownLength(const QVariant &value)
{
    // Estimated width in characters: text counts only its first line, dates and date-times have
    // fixed lengths, and doubles count their ten-digit 'g' form. Any other type counts 0.
    switch (value.typeId()) {
    case QMetaType::QString:
        return static_cast<int>(value.toString().section(QLatin1Char('\n'), 0, 0).size());
    case QMetaType::QDate:
        return 10;
    case QMetaType::QDateTime:
        return 16;
    case QMetaType::Double:
        return static_cast<int>(QString::number(value.toDouble(), 'g', 10).size());
    default:
        return 0;
    }
}

} // namespace

QString validSheetName(const QString &title)
{
    QString name = title;
    for (QChar &c : name) {
        // Characters a sheet name may not contain, and control characters, become underscores,
        // e.g. "Výber: 2026/1" becomes "Výber_ 2026_1".
        if (QStringLiteral("[]:*?/\\").contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('_');
    }
    name = name.trimmed();
    // A name may not start or end with an apostrophe.
    while (name.startsWith(QLatin1Char('\'')))
        name.remove(0, 1);
    while (name.endsWith(QLatin1Char('\'')))
        name.chop(1);
    name.truncate(31);
    // Truncating at 31 UTF-16 units can split a surrogate pair; the lone high half is dropped,
    // leaving 30.
    if (name.size() == 31 && name.back().isHighSurrogate())
        name.chop(1);
    // Trimmed again because the cut may end in a space; an empty result falls back to "Hárok1".
    name = name.trimmed();
    return name.isEmpty() ? QStringLiteral("Hárok1") : name;
}

void writeNewWorkbook(const QString &path, const QString &sheetName, const SheetCells &cells)
{
    Workbook book(path);
    const QByteArray name = validSheetName(sheetName).toUtf8();
    lxw_worksheet *sheet = workbook_add_worksheet(book.get(), name.constData());
    if (!sheet)
        throw SpreadsheetError(QStringLiteral("hárok \"%1\" nemožno vytvoriť").arg(sheetName));

    std::vector<int> widths;
    // Rows are 1-based in SheetCells, and each row's vector index is the 0-based column; unused
    // cells write nothing and do not widen their column.
    for (const auto &[row, rowCells] : cells.rows()) {
        const auto r = static_cast<lxw_row_t>(row - 1);
        for (std::size_t i = 0; i < rowCells.size(); ++i) {
            const SheetCells::Cell &cell = rowCells[i];
            if (!cell.isUsed())
                continue;
            const auto c = static_cast<lxw_col_t>(i);
            const QVariant &v = cell.value;
            lxw_format *format = book.format(cell.bold, cell.red, shapeOf(v));
            lxw_error error = LXW_NO_ERROR;
            // Doubles become numbers, dates and date-times become serial dates, and strings become
            // text. A value of any other type is written as a blank cell that keeps its format.
            switch (v.typeId()) {
            case QMetaType::Double:
                error = worksheet_write_number(sheet, r, c, v.toDouble(), format);
                break;
            case QMetaType::QDate:
            case QMetaType::QDateTime: {
                // A QDate becomes midnight of its day, so both date types share one path.
                const QDateTime when = v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
                if (hasSerial(when.date())) {
                    lxw_datetime dt = toLxw(when);
                    error = worksheet_write_datetime(sheet, r, c, &dt, format);
                } else {
                    // Outside years 1900 to 9999 the date is written as dd.MM.yyyy text, keeping
                    // the cell's bold and red but with no date format.
                    const QByteArray text = when.date().toString(QStringLiteral("dd.MM.yyyy")).toUtf8();
                    error = worksheet_write_string(sheet, r, c, text.constData(),
                                                   book.format(cell.bold, cell.red, Shape::General));
                }
                break;
            }
            case QMetaType::QString: {
                const QByteArray text = v.toString().toUtf8();
                error = worksheet_write_string(sheet, r, c, text.constData(), format);
                break;
            }
            default:
                error = worksheet_write_blank(sheet, r, c, format);
                break;
            }
            check(error, row, static_cast<int>(i) + 1);
            if (widths.size() <= i)
                widths.resize(i + 1, 0);
            // A bold cell counts one character more.
            widths[i] = qMax(widths[i], shownLength(v) + (cell.bold ? 1 : 0));
        }
    }
    for (std::size_t i = 0; i < widths.size(); ++i) {
        // A width of 0, e.g. a column of plain blanks, leaves the default width.
        if (widths[i] > 0)
            worksheet_set_column(sheet, static_cast<lxw_col_t>(i), static_cast<lxw_col_t>(i), columnWidth(widths[i]),
                                 nullptr);
    }

    // The title property uses sheetName as given, not the validated sheet name.
    const QByteArray title = sheetName.toUtf8();
    lxw_doc_properties properties{};
    properties.title = const_cast<char *>(title.constData());
    properties.author = const_cast<char *>("Bovitrak");
    workbook_set_properties(book.get(), &properties);

    book.close();
}

} // namespace bovitrak::analysis
