#pragma once

#include <QSqlDatabase>
#include <QString>

class QSqlQueryModel;
class QSqlTableModel;

namespace bovitrak::db {

// Runs the statement into the model and reads every row, so the grid, its
// client-side sort and its searches see the whole list. A refused statement
// throws DbError and leaves the model as it was.
//
//   db::loadWholeModel(*model, "SELECT lin, nazlin FROM tlinia", dm.connection());
void loadWholeModel(QSqlQueryModel &model, const QString &statement, const QSqlDatabase &db);
// The same for a table model already set to its table, filter and sort.
void loadWholeModel(QSqlTableModel &model);

} // namespace bovitrak::db
