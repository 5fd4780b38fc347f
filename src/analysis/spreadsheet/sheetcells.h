#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <map>
#include <vector>

class QAbstractItemModel;
class QTableView;

namespace bovitrak::analysis {

// How the values of an exported column are written.
enum class ValueKind {
    AsShown,       // by the value's type: numbers as numbers, dates as dates, the rest as text
    Text,          // always as text (dates as dd.mm.yyyy)
    TenthHalfEven, // a number rounded to a multiple of 0.1, halves to the even tenth (prices)
};

// One exported column: the model column it reads and the heading it gets.
struct ExportColumn {
    int source = 0;
    QString label; // empty: the model's heading (for a query model the field name)
    ValueKind kind = ValueKind::AsShown;
};

// Every column of the model in its order, headed as the model heads it.
QList<ExportColumn> allColumns(const QAbstractItemModel &model);
// The columns a table view shows, in the order it shows them.
QList<ExportColumn> shownColumns(const QTableView &view);

// `value` rounded to a multiple of 0.1; a value exactly halfway goes to the even
// tenth (12.25 -> 12.2, 12.35 -> 12.4). "Exactly" is judged on the decimal digits
// the number is shown with, not on its binary approximation.
double roundToTenthHalfEven(double value);

// The content of one sheet, cell by cell, before it is written into a workbook.
// Rows and columns count from 1. A value is kept as one of: nothing, a number
// (double), a date (QDate), a date and time (QDateTime) or a text (QString).
class SheetCells {
public:
    struct Cell {
        QVariant value;
        bool bold = false;
        bool red = false;

        bool isUsed() const { return value.isValid() || bold || red; }
    };

    // A value of any type; see normalised() for how it is kept.
    void set(int row, int column, const QVariant &value);
    QVariant value(int row, int column) const;
    const Cell *cell(int row, int column) const;

    // Bold and/or red font over areas such as "A2:AD2" or "A1;B3:G3". Empty cells
    // of an area get the font too, as a spreadsheet formats a whole range.
    void emphasise(const QString &areas, bool bold, bool red);
    void boldRed(const QString &areas) { emphasise(areas, true, true); }

    // The usual layout of a data-set export:
    //   with a selection: row 1 the selection's labels and values from column 1
    //   (an invalid QVariant leaves a cell empty), row 2 the headings, bold and
    //   red, rows 3... one record each;
    //   without one: row 1 the headings, rows 2... the records.
    // Rows are read with Qt::DisplayRole, in the model's order, after fetching all
    // of them. Answers the row of the headings.
    int writeRecords(QAbstractItemModel &model, const QList<ExportColumn> &columns = {},
                     const QVariantList &selection = {});

    // Row number -> cells of that row (index 0 is column 1).
    const std::map<int, std::vector<Cell>> &rows() const { return m_rows; }
    int lastRow() const;
    int lastColumn() const;
    bool isEmpty() const;

    // How a value is kept: invalid for nothing, double, QDate, QDateTime or QString.
    // Texts lose the control characters a workbook cannot hold and are cut to the
    // 32767 characters a cell can.
    static QVariant normalised(const QVariant &value);

private:
    Cell &at(int row, int column);

    std::map<int, std::vector<Cell>> m_rows;
};

} // namespace bovitrak::analysis
