#include "loadmodel.h"

#include "dberror.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlTableModel>

namespace bovitrak::db {

void loadWholeModel(QSqlQueryModel &model, const QString &statement, const QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (!query.exec(statement))
        throw DbError::fromSqlError(query.lastError(), statement);
    model.setQuery(std::move(query));
    while (model.canFetchMore())
        model.fetchMore();
    if (model.lastError().isValid())
        throw DbError::fromSqlError(model.lastError(), statement);
}

void loadWholeModel(QSqlTableModel &model)
{
    if (!model.select())
        throw DbError::fromSqlError(model.lastError(), model.query().lastQuery());
    while (model.canFetchMore())
        model.fetchMore();
}

} // namespace bovitrak::db
