#pragma once

#include <QString>

class QAbstractItemView;
class QTableView;
class QWidget;

namespace bovitrak::ui {

// A read-only grid over a data set's model: whole rows are selected, one at a
// time, with no row header and compact rows.
QTableView *makeGrid(QWidget *parent, const QString &name);

// Puts the grid on its first row, where a freshly opened data set stands; no
// current row when the model is empty.
void toFirstRow(QAbstractItemView *view);

// The grid's current row, or -1.
int currentRow(const QAbstractItemView *view);

// Makes `row` the grid's current row and scrolls to it.
void toRow(QAbstractItemView *view, int row);

} // namespace bovitrak::ui
