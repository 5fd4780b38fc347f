#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace bovitrak::db {

// Brings the schema up to date: every file "NNN_name.sql" of the migration folder
// whose number is not yet recorded in `schema_version` is run in number order and
// then recorded. A landed migration is never edited; a change is a new file.
class Migrations {
public:
    // The migrations shipped inside the program.
    static QString builtInFolder() { return QStringLiteral(":/sql"); }

    // Answers the numbers applied by this call; throws DbError.
    static QList<int> apply(const QSqlDatabase &db, const QString &folder = builtInFolder());
    static QList<int> appliedVersions(const QSqlDatabase &db);

    // Splits a script into statements; understands quotes, comments and
    // "DELIMITER" lines around stored routines.
    static QStringList splitStatements(const QString &script);
};

} // namespace bovitrak::db
