#pragma once

#include "db/dbsettings.h"
#include "db/tdmbovidat.h"

#include <QDate>
#include <QString>

namespace bovitrak::test {

// The settings of the run's shared test server (socket from $BOVITRAK_TEST_SOCKET).
db::ConnectionSettings testServerSettings(const QString &database);

// The run's shared test server as the settings file of an external server
// names it (server=mysql over the socket), for db::openDatabase.
db::DbSettings testServerDbSettings(const QString &database);

// Processes of the MariaDB server, of any parent, that run on the data directory.
QList<qint64> serversOnDataDir(const QString &dataDir);

// Opens `dm` on a new, empty database of that name on the test server (dropped
// first when left over) and applies the program's migrations to it.
void openFreshDatabase(db::TDMBovidat &dm, const QString &database);

// Drops the database again.
void dropDatabase(db::TDMBovidat &dm, const QString &database);

// Small row builders for fixtures.
void addCow(db::TDMBovidat &dm, const QString &cow, const QString &krok = QStringLiteral("101"),
            const QString &podn = QStringLiteral("001"), const QString &chom = QStringLiteral("001"),
            const QString &category = QStringLiteral("1"));
void addInsemination(db::TDMBovidat &dm, const QString &cow, const QDate &date, int order = 1, int reOrder = 0,
                     const QString &krok = QStringLiteral("101"), const QString &podn = QStringLiteral("001"),
                     const QString &chom = QStringLiteral("001"));
void addCalving(db::TDMBovidat &dm, const QString &cow, const QDate &date, int lactation = 1,
                const QString &sex = QStringLiteral("01"), const QString &krok = QStringLiteral("101"),
                const QString &podn = QStringLiteral("001"), const QString &chom = QStringLiteral("001"));
void addTransfer(db::TDMBovidat &dm, const QString &cow, const QDate &date, const QString &donor,
                 const QString &technology = QStringLiteral("1"));

// Runs one statement without rows in the scratch query.
void exec(db::TDMBovidat &dm, const QString &statement);

// One value of a one-row, one-column statement.
QVariant scalar(db::TDMBovidat &dm, const QString &statement);

// The rows of a statement as text: the values of a row joined by
// `columnSeparator`, the rows by `rowSeparator`.
QString rowsText(db::TDMBovidat &dm, const QString &statement, QChar columnSeparator, QChar rowSeparator);

} // namespace bovitrak::test
