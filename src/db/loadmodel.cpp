/*
 * Fills Qt SQL models with every row: each overload reports its statement to observeStatement,
 * runs it, fetches all remaining batches, and throws a driver failure as DbError.
 */
#include "loadmodel.h"

#include "dberror.h"
#include "scratchquery.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlTableModel>

namespace bovitrak::db {

void loadWholeModel(QSqlQueryModel &model, const QString &statement, const QSqlDatabase &db)
{
    QSqlQuery query(db);
    observeStatement(statement);
    if (!query.exec(statement))
        throw DbError::fromSqlError(query.lastError(), statement);
    // The query already ran, so the model takes it over by move; a driver may hand rows over in
    // batches, so fetchMore() repeats until none remain.
    model.setQuery(std::move(query));
    while (model.canFetchMore())
        model.fetchMore();
    // A failure while reading later batches throws too.
    if (model.lastError().isValid())
        throw DbError::fromSqlError(model.lastError(), statement);
}

namespace {
// The statement a table model's select() sends (a protected member, reached
// through a class of our own).
struct TableModelStatement : QSqlTableModel {
    // The member pointer is taken through the derived class, which lets the protected
    // selectStatement() be called on any table model.
    static QString of(const QSqlTableModel &model) { return (model.*(&TableModelStatement::selectStatement))(); }
};
} // namespace

void loadWholeModel(QSqlTableModel &model)
{
    observeStatement(TableModelStatement::of(model));
    if (!model.select())
        throw DbError::fromSqlError(model.lastError(), model.query().lastQuery());
    while (model.canFetchMore())
        model.fetchMore();
}

} // namespace bovitrak::db
