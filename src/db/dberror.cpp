/*
 * Turns a driver's QSqlError into a DbError, preferring the server's trimmed text over the
 * driver's.
 */
#include "dberror.h"

#include <QSqlError>

namespace bovitrak::db {

QString DbError::messageOf(const QSqlError &error)
{
    const QString server = error.databaseText().trimmed();
    return server.isEmpty() ? error.text().trimmed() : server;
}

DbError DbError::fromSqlError(const QSqlError &error, const QString &statement)
{
    // A native code that is not a number becomes 0.
    return DbError(messageOf(error), statement, error.nativeErrorCode().toInt());
}

} // namespace bovitrak::db
