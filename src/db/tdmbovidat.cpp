#include "tdmbovidat.h"

#include "dberror.h"
#include "splice.h"

#include <QSqlError>
#include <QUuid>

namespace bovitrak::db {

const char *const TDMBovidat::SessionSqlMode = "STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION";

TDMBovidat::TDMBovidat(QObject *parent)
    : QObject(parent), m_connectionName(QStringLiteral("bovidat-") + QUuid::createUuid().toString(QUuid::Id128))
{
}

TDMBovidat::~TDMBovidat()
{
    close();
}

void TDMBovidat::open(const ConnectionSettings &s)
{
    close();
    const bool odbc = s.driver == ConnectionSettings::Driver::Odbc;
    m_db = QSqlDatabase::addDatabase(odbc ? QStringLiteral("QODBC") : QStringLiteral("QMYSQL"), m_connectionName);
    if (!m_db.isValid())
        throw DbError(QStringLiteral("Chýba ovládač databázy %1.").arg(odbc ? "QODBC" : "QMYSQL"));

    if (odbc) {
        m_db.setDatabaseName(s.dsn);
    } else {
        QStringList options;
        if (!s.socket.isEmpty())
            options << QStringLiteral("UNIX_SOCKET=") + s.socket;
        else
            m_db.setHostName(s.host.isEmpty() ? QStringLiteral("localhost") : s.host);
        m_db.setPort(s.port);
        options << QStringLiteral("MYSQL_OPT_RECONNECT=0");
        m_db.setConnectOptions(options.join(QLatin1Char(';')));
        if (!s.createDatabase)
            m_db.setDatabaseName(s.database);
    }
    m_db.setUserName(s.user);
    m_db.setPassword(s.password);

    if (!m_db.open()) {
        const QString message = DbError::messageOf(m_db.lastError());
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
        throw DbError(message);
    }
    m_scratch = std::make_unique<ScratchQuery>(m_db);

    execStatement(m_db, QStringLiteral("SET NAMES utf8mb4"));
    execStatement(m_db, QStringLiteral("SET SESSION sql_mode = ") + sql::text(QString::fromLatin1(SessionSqlMode)));
    if (s.createDatabase && !odbc) {
        execStatement(m_db, QStringLiteral("CREATE DATABASE IF NOT EXISTS `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_slovak_ci")
                                .arg(QString(s.database).remove(QLatin1Char('`'))));
        execStatement(m_db, QStringLiteral("USE `%1`").arg(QString(s.database).remove(QLatin1Char('`'))));
    }
}

void TDMBovidat::close()
{
    m_scratch.reset();
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

bool TDMBovidat::isOpen() const
{
    return m_db.isValid() && m_db.isOpen();
}

void TDMBovidat::beginTransaction()
{
    execStatement(m_db, QStringLiteral("START TRANSACTION"));
}

void TDMBovidat::commit()
{
    execStatement(m_db, QStringLiteral("COMMIT"));
}

void TDMBovidat::rollback()
{
    execStatement(m_db, QStringLiteral("ROLLBACK"));
}

} // namespace bovitrak::db
