/*
 * Converts between spreadsheet column letters and 1-based column numbers, and parses text lists of
 * areas into rectangles of cells. columnNumber and columnName are inverse base-26 conversions that
 * have no zero digit. parseAreas splits the text, reads each corner through parseCorner, which
 * relies on columnNumber, and widens a missing row or column to the whole sheet, bounded by MaxRow
 * and MaxColumn. Any malformed part throws SpreadsheetError, so a caller gets either the full list
 * or nothing.
 */
#include "analysis/spreadsheet/cellrefs.h"

#include "analysis/spreadsheet/spreadsheeterror.h"

#include <QRegularExpression>

namespace bovitrak::analysis::cellrefs {

int columnNumber(const QString &letters)
{
    // Refusing more than three letters keeps the running value small, at most 18278 for "ZZZ"; the
    // final check against MaxColumn narrows it further.
    if (letters.isEmpty() || letters.size() > 3)
        return 0;
    int column = 0;
    for (const QChar c : letters) {
        const char16_t u = c.toUpper().unicode();
        if (u < u'A' || u > u'Z')
            return 0;
        // Each letter is a digit from 1 to 26: "AD" gives 1*26 + 4 = 30.
        column = column * 26 + (u - u'A' + 1);
    }
    return column <= MaxColumn ? column : 0;
}

QString columnName(int column)
{
    QString name;
    while (column > 0) {
        // Subtracting 1 maps digits 1..26 onto A..Z. For 30: 29 % 26 = 3 gives 'D', and column
        // becomes 1; then 0 gives 'A', so the result is "AD". Zero or a negative number gives an
        // empty name.
        const int rest = (column - 1) % 26;
        name.prepend(QChar(u'A' + rest));
        column = (column - 1) / 26;
    }
    return name;
}

QString cellName(int row, int column)
{
    return columnName(column) + QString::number(row);
}

namespace {

// One corner: letters and digits, either of them may be missing ("A", "2", "A2").
struct Corner {
    int row = 0;
    int column = 0;
};

bool parseCorner(const QString &text, Corner &corner)
{
    static const QRegularExpression form(QStringLiteral("^\\$?([A-Za-z]{0,3})\\$?([0-9]{0,7})$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    // Both groups of the pattern may be empty, so a blank text would match; it is refused here.
    if (!m.hasMatch() || text.trimmed().isEmpty())
        return false;
    const QString letters = m.captured(1);
    const QString digits = m.captured(2);
    // A zero row or column marks that part of the corner as absent. A column name beyond MaxColumn
    // also comes back as 0, which the next check catches.
    corner.column = letters.isEmpty() ? 0 : columnNumber(letters);
    corner.row = digits.isEmpty() ? 0 : digits.toInt();
    if (!letters.isEmpty() && corner.column == 0)
        return false;
    if (!digits.isEmpty() && (corner.row < 1 || corner.row > MaxRow))
        return false;
    return true;
}

} // namespace

QList<Area> parseAreas(const QString &text)
{
    QList<Area> areas;
    const QStringList parts = text.split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const QStringList corners = part.split(QLatin1Char(':'));
        Corner a;
        Corner b;
        // A part with more than one colon fails here.
        bool ok = corners.size() <= 2 && parseCorner(corners.at(0), a);
        if (ok)
            ok = corners.size() == 1 ? (b = a, true) : parseCorner(corners.at(1), b);
        // Both corners name the same kind of thing: cells, whole columns or whole rows.
        ok = ok && ((a.row == 0) == (b.row == 0)) && ((a.column == 0) == (b.column == 0)) && (a.row || a.column);
        // A lone corner must name a full cell, so "A" or "2" on its own is refused, while "A:A"
        // and "2:2" pass.
        if (ok && corners.size() == 1)
            ok = a.row && a.column;
        if (!ok)
            throw SpreadsheetError(QStringLiteral("nesprávna oblasť buniek \"%1\"").arg(part.trimmed()));
        Area area;
        // Corners may come in either order. "C:A" becomes rows 1..MaxRow and columns 1..3.
        area.firstRow = a.row ? qMin(a.row, b.row) : 1;
        area.lastRow = a.row ? qMax(a.row, b.row) : MaxRow;
        area.firstColumn = a.column ? qMin(a.column, b.column) : 1;
        area.lastColumn = a.column ? qMax(a.column, b.column) : MaxColumn;
        areas << area;
    }
    // Text made only of separators yields no parts and throws as well.
    if (areas.isEmpty())
        throw SpreadsheetError(QStringLiteral("nesprávna oblasť buniek \"%1\"").arg(text));
    return areas;
}

} // namespace bovitrak::analysis::cellrefs
