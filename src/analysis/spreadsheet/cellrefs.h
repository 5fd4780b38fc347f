#pragma once

#include <QList>
#include <QString>

namespace bovitrak::analysis {

// Cell addresses as a spreadsheet writes them ("A1", "AD2", "A:U"), with rows
// and columns counted from 1 as the callers count them.
namespace cellrefs {

constexpr int MaxRow = 1048576;
constexpr int MaxColumn = 16384; // XFD

// "A" -> 1, "AD" -> 30; 0 for anything that is not a column name.
int columnNumber(const QString &letters);
// 1 -> "A", 30 -> "AD".
QString columnName(int column);
// "AD2" for row 2, column 30.
QString cellName(int row, int column);

// A rectangle of cells, corners included.
struct Area {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;

    bool contains(int row, int column) const
    {
        return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
    }
    bool operator==(const Area &) const = default;
};

// Parses a list of areas separated by ';' or ',': cells "B3", rectangles
// "A2:AD2", whole columns "A:U" and whole rows "2:2". Throws SpreadsheetError
// for a text that is none of these.
QList<Area> parseAreas(const QString &text);

} // namespace cellrefs
} // namespace bovitrak::analysis
