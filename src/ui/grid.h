#pragma once

#include <QHash>
#include <QString>
#include <QStyledItemDelegate>

class QAbstractItemView;
class QSqlRecord;
class QTableView;
class QWidget;

namespace bovitrak::ui {

// The cells of a grid in the program's forms, whatever the desktop's locale:
// dates as dd.mm.yyyy, date-times as dd.mm.yyyy hh:nn, real numbers in their
// shortest form with a decimal comma; everything else as the default delegate
// shows it. A date cell is edited as text in the same dd.mm.yyyy form, taken
// as the date pickers take it: whole, or refused with the pickers' message
// (the typed text kept, the editor open); an emptied cell is no date.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridDelegate(QObject *parent = nullptr) : QStyledItemDelegate(parent) {}
    QString displayText(const QVariant &value, const QLocale &locale) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    // A message is up for a refused date: the editor losing focus to it stays open.
    bool m_odmieta = false;
};

// A read-only grid over a data set's model: whole rows are selected, one at a
// time, with no row header and compact rows; its cells are shown by a
// GridDelegate. Tab leaves the grid for the next control.
QTableView *makeGrid(QWidget *parent, const QString &name);

// Puts the grid on its first row, where a freshly opened data set stands; no
// current row when the model is empty.
void toFirstRow(QAbstractItemView *view);

// The grid's current row, or -1.
int currentRow(const QAbstractItemView *view);

// Makes `row` the grid's current row and scrolls to it.
void toRow(QAbstractItemView *view, int row);

// The rows a grid measures when it fits its columns: those in view and the
// next ones, never a whole data set (a national list holds a hundred thousand
// rows, and measuring a cell costs as much as reading its row).
constexpr int MeasuredRows = 50;

// Fits the shown columns of a grid to their titles and to the values of
// MeasuredRows rows. A column whose field (`fields`, by the model's column)
// `characters` gives a width in characters for (lower-case name: the column's
// defined length, its display format) is then at least that wide, up to 20
// characters, so a longer value beyond the rows measured is not cut.
//
//   ui::fitColumns(grid, data->record(), ui::znakyStlpcov(dm, "tbyci"));
void fitColumns(QTableView *grid, const QSqlRecord &fields, const QHash<QString, int> &characters);
void fitColumns(QTableView *grid);

// Makes the grid at least as wide as its shown columns, its frame and its
// vertical scroll bar, so a narrow list beside wider controls is never cut.
void keepColumnsInView(QTableView *grid);

} // namespace bovitrak::ui
