#include "tdmbovidat.h"

#include "dberror.h"
#include "pendingwrite.h"
#include "splice.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <dlfcn.h>
#include <poll.h>
#include <sys/socket.h>

namespace bovitrak::db {

namespace {

const QString Odbc = QStringLiteral("QODBC");
const QString MySql = QStringLiteral("QMYSQL");

// A value of an ODBC connection string in braces, so that a ';' or '}' in a
// password cannot end it early.
QString braced(const QString &value)
{
    return QLatin1Char('{') + QString(value).replace(QLatin1Char('}'), QStringLiteral("}}")) + QLatin1Char('}');
}

// The ODBC connection string: the data source, the MariaDB driver's time-outs
// and character set, the user and the password. QODBC hands a string to the
// driver manager unchanged only when it contains "DRIVER=" or "SERVER=", and
// otherwise takes the whole text for a data source name; the key
// BOVITRAK_SERVER, which no driver knows and every driver skips, lets the
// string through.
QString odbcConnectionString(const ConnectionSettings &s, int readWriteTimeoutSeconds)
{
    QStringList parts{
        QStringLiteral("DSN=") + s.dsn,
        QStringLiteral("BOVITRAK_SERVER=1"),
        QStringLiteral("CHARSET=utf8mb4"),
        QStringLiteral("CONN_TIMEOUT=%1").arg(TDMBovidat::ConnectTimeoutSeconds),
        QStringLiteral("READ_TIMEOUT=%1").arg(readWriteTimeoutSeconds),
        QStringLiteral("WRITE_TIMEOUT=%1").arg(readWriteTimeoutSeconds),
    };
    if (!s.user.isEmpty())
        parts << QStringLiteral("UID=") + braced(s.user);
    if (!s.password.isEmpty())
        parts << QStringLiteral("PWD=") + braced(s.password);
    return parts.join(QLatin1Char(';'));
}

// The socket of a QMYSQL connection, -1 when there is none. The client
// library's own call answers it; the driver plugin loaded that library
// privately, so the call is looked up in it.
int mysqlSocket(const QSqlDatabase &db)
{
    if (!db.isValid() || !db.isOpen() || !db.driver())
        return -1;
    const QVariant handle = db.driver()->handle();
    // Qt names the type after the client library's struct.
    if (!handle.isValid() ||
        (qstrcmp(handle.typeName(), "MYSQL*") != 0 && qstrcmp(handle.typeName(), "st_mysql*") != 0))
        return -1;
    void *mysql = *static_cast<void *const *>(handle.data());
    using GetSocket = int (*)(void *);
    static const GetSocket getSocket = []() -> GetSocket {
        for (const char *library : {"libmariadb.so.3", "libmysqlclient.so.21"}) {
            if (void *loaded = ::dlopen(library, RTLD_NOW | RTLD_NOLOAD))
                return reinterpret_cast<GetSocket>(::dlsym(loaded, "mysql_get_socket"));
        }
        return nullptr;
    }();
    return mysql && getSocket ? getSocket(mysql) : -1;
}

// The client library's error number; QODBC may give several, joined.
int nativeCode(const QSqlError &error)
{
    static const QRegularExpression number(QStringLiteral("\\d+"));
    for (auto m = number.globalMatch(error.nativeErrorCode()); m.hasNext();) {
        const int code = m.next().captured().toInt();
        if (code != 0)
            return code;
    }
    return 0;
}

// `waitedMs`: how long the attempt took. A connection that ends before the
// time-out was not waited for: something answered, only not as a server of
// the MySQL protocol (another program on the port, or a server that hung up).
QString connectFailure(const ConnectionSettings &s, const QSqlError &error, qint64 waitedMs)
{
    QString reason;
    const bool timedOut = waitedMs >= (TDMBovidat::ConnectTimeoutSeconds - 1) * 1000;
    switch (nativeCode(error)) {
    case 2013: // lost connection, also while waiting for the greeting
    case 2006:
        reason = timedOut ? QStringLiteral("neodpovedá (program čakal %1 s)").arg(TDMBovidat::ConnectTimeoutSeconds)
                          : QStringLiteral("neodpovedá ako server MariaDB alebo MySQL: spojenie hneď ukončil "
                                           "(na tejto adrese a porte je asi iný program)");
        break;
    case 2007: // protocol mismatch
    case 2027: // malformed packet
        reason = QStringLiteral("neodpovedá ako server MariaDB alebo MySQL (na tejto adrese a porte je asi iný "
                                "program)");
        break;
    case 2002: // no socket or no listener
    case 2003:
    case 2005: // unknown host
        reason = QStringLiteral("nie je dostupný (nebeží, alebo je v nastavení chybná adresa či port)");
        break;
    case 1045:
        reason = QStringLiteral("odmietol používateľa „%1“ alebo jeho heslo").arg(s.user);
        break;
    case 1044: // the user may log in, but not into this database
        reason = QStringLiteral("nedovolí používateľovi „%1“ prístup k databáze „%2“ (chýbajú mu práva k nej)")
                     .arg(s.user, s.database);
        break;
    case 1049:
        reason = QStringLiteral("nemá databázu „%1“").arg(s.database);
        break;
    default:
        break;
    }
    const QString where = TDMBovidat::describeTarget(s);
    const QString detail = DbError::messageOf(error);
    QString first = where;
    first[0] = first[0].toUpper();
    if (reason.isEmpty())
        return QStringLiteral("%1: %2").arg(first, detail);
    return QStringLiteral("%1 %2. (%3)").arg(first, reason, detail);
}

} // namespace

QString TDMBovidat::describeTarget(const ConnectionSettings &s)
{
    if (s.driver == ConnectionSettings::Driver::Odbc)
        return QStringLiteral("zdroj údajov ODBC „%1“").arg(s.dsn);
    if (!s.socket.isEmpty())
        return QStringLiteral("server databázy na sokete %1").arg(s.socket);
    return QStringLiteral("server databázy %1:%2")
        .arg(s.host.isEmpty() ? QStringLiteral("localhost") : s.host)
        .arg(s.port);
}

const char *const TDMBovidat::SessionSqlMode = "STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION";

QString TDMBovidat::serverRefusal(const QString &version, int lowerCaseTableNames)
{
    // MariaDB answers "10.11.6-MariaDB-0+deb12u1"; through an old protocol
    // path the text may start with "5.5.5-".
    static const QRegularExpression numbers(QStringLiteral("^(?:5\\.5\\.5-)?(\\d+)\\.(\\d+)"));
    const auto match = numbers.match(version);
    const bool mariaDb = version.contains(QLatin1String("MariaDB"), Qt::CaseInsensitive);
    const int major = match.hasMatch() ? match.captured(1).toInt() : 0;
    const int minor = match.hasMatch() ? match.captured(2).toInt() : 0;
    if (!mariaDb || !match.hasMatch() || major < MinimumMariaDbMajor ||
        (major == MinimumMariaDbMajor && minor < MinimumMariaDbMinor)) {
        return QStringLiteral("ide o verziu %1, program potrebuje server MariaDB vo verzii %2.%3 alebo novšej.")
            .arg(version.isEmpty() ? QStringLiteral("(neznámu)") : version)
            .arg(MinimumMariaDbMajor)
            .arg(MinimumMariaDbMinor);
    }
    if (lowerCaseTableNames != 1) {
        return QStringLiteral("rozlišuje veľké a malé písmená v názvoch tabuliek (lower_case_table_names=%1). "
                              "Program potrebuje lower_case_table_names=1: nastavte ho v konfigurácii servera "
                              "v sekcii [mysqld] a server spustite znova.")
            .arg(lowerCaseTableNames);
    }
    return {};
}

TDMBovidat::TDMBovidat(QObject *parent)
    : QObject(parent), m_connectionName(QStringLiteral("bovidat-") + QUuid::createUuid().toString(QUuid::Id128))
{
}

TDMBovidat::~TDMBovidat()
{
    close();
}

void TDMBovidat::openConnection(const ConnectionSettings &s, int readWriteTimeoutSeconds)
{
    const bool odbc = s.driver == ConnectionSettings::Driver::Odbc;
    m_db = QSqlDatabase::addDatabase(odbc ? Odbc : MySql, m_connectionName);
    if (!m_db.isValid()) {
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
        throw DbError(QStringLiteral("Chýba ovládač databázy %1.").arg(odbc ? Odbc : MySql));
    }

    if (odbc) {
        m_db.setDatabaseName(odbcConnectionString(s, readWriteTimeoutSeconds));
        // Drivers other than MariaDB's take their time-outs from these.
        m_db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%2")
                                   .arg(ConnectTimeoutSeconds)
                                   .arg(readWriteTimeoutSeconds));
    } else {
        QStringList options;
        if (!s.socket.isEmpty())
            options << QStringLiteral("UNIX_SOCKET=") + s.socket;
        else
            m_db.setHostName(s.host.isEmpty() ? QStringLiteral("localhost") : s.host);
        m_db.setPort(s.port);
        options << QStringLiteral("MYSQL_OPT_RECONNECT=0")
                << QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1").arg(ConnectTimeoutSeconds)
                << QStringLiteral("MYSQL_OPT_READ_TIMEOUT=%1").arg(readWriteTimeoutSeconds)
                << QStringLiteral("MYSQL_OPT_WRITE_TIMEOUT=%1").arg(readWriteTimeoutSeconds);
        m_db.setConnectOptions(options.join(QLatin1Char(';')));
        if (!s.createDatabase)
            m_db.setDatabaseName(s.database);
        m_db.setUserName(s.user);
        m_db.setPassword(s.password);
    }

    QElapsedTimer waited;
    waited.start();
    if (!m_db.open()) {
        const QString message = connectFailure(s, m_db.lastError(), waited.elapsed());
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
        throw DbError(message);
    }
}

// Refuses a server the program cannot keep its data on before anything is
// written to it.
void TDMBovidat::checkServer(const ConnectionSettings &s)
{
    QSqlQuery q(m_db);
    const QString statement = QStringLiteral("SELECT VERSION(), @@lower_case_table_names, DATABASE()");
    if (!q.exec(statement) || !q.next())
        throw DbError::fromSqlError(q.lastError(), statement);
    const QString version = q.value(0).toString();
    const int lowerCaseTableNames = q.value(1).toInt();
    const bool noDatabase = q.value(2).isNull() || q.value(2).toString().isEmpty();
    q.finish();

    QString refusal = serverRefusal(version, lowerCaseTableNames);
    if (refusal.isEmpty() && noDatabase && !s.createDatabase) {
        refusal =
            s.driver == ConnectionSettings::Driver::Odbc
                ? QStringLiteral("neurčuje databázu; doplňte do jeho nastavenia v odbc.ini riadok DATABASE=Bovidat.")
                : QStringLiteral("nie je určená databáza (kľúč databaza v nastavení).");
    }
    if (!refusal.isEmpty()) {
        QString where = describeTarget(s);
        where[0] = where[0].toUpper();
        throw DbError(QStringLiteral("%1 nie je vhodný: %2").arg(where, refusal));
    }
}

void TDMBovidat::open(const ConnectionSettings &s, int readWriteTimeoutSeconds)
{
    close();
    m_readWriteTimeoutSeconds = readWriteTimeoutSeconds;
    openConnection(s, readWriteTimeoutSeconds);
    try {
        checkServer(s);
        m_settings = s;
        m_scratch = std::make_unique<ScratchQuery>(m_db);

        // MariaDB's ODBC driver refuses SET NAMES; it takes the character set
        // from its connection string.
        if (s.driver == ConnectionSettings::Driver::MySql)
            execStatement(m_db, QStringLiteral("SET NAMES utf8mb4"));
        execStatement(m_db, QStringLiteral("SET SESSION sql_mode = ") + sql::text(QString::fromLatin1(SessionSqlMode)));
        if (s.createDatabase && s.driver == ConnectionSettings::Driver::MySql) {
            execStatement(
                m_db,
                QStringLiteral("CREATE DATABASE IF NOT EXISTS `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_slovak_ci")
                    .arg(QString(s.database).remove(QLatin1Char('`'))));
            execStatement(m_db, QStringLiteral("USE `%1`").arg(QString(s.database).remove(QLatin1Char('`'))));
        }
    } catch (...) {
        close();
        throw;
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

bool TDMBovidat::serverClosedConnection() const
{
    const int fd = mysqlSocket(m_db);
    if (fd < 0)
        return false;
    pollfd p{fd, POLLIN | POLLRDHUP, 0};
    if (::poll(&p, 1, 0) <= 0)
        return false;
    if (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL))
        return true;
    // Readable while idle: an end of stream (or the server's last word before it).
    char byte;
    return ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

void TDMBovidat::beginTransaction()
{
    execStatement(m_db, QStringLiteral("START TRANSACTION"));
}

void TDMBovidat::commit()
{
    // A write under way learns whether its COMMIT went out and came back: a
    // connection lost in between leaves its outcome unknown.
    PendingWrite::commitSent();
    execStatement(m_db, QStringLiteral("COMMIT"));
    PendingWrite::commitAnswered();
}

void TDMBovidat::rollback()
{
    execStatement(m_db, QStringLiteral("ROLLBACK"));
}

} // namespace bovitrak::db
