#pragma once

#include "connectionsettings.h"
#include "scratchquery.h"

#include <QObject>
#include <QSqlDatabase>
#include <memory>

namespace bovitrak::db {

// The data module: the program's one database connection and the scratch query
// that every work area shares for one-off statements.
class TDMBovidat : public QObject {
    Q_OBJECT
public:
    // sql_mode of every session: strict, so that a value the column cannot hold is
    // refused instead of being cut or zeroed silently; without ONLY_FULL_GROUP_BY,
    // because the statements group as the older servers allowed.
    static const char *const SessionSqlMode;

    // A server that accepts a connection but never answers must not hold the
    // program for ever: connecting gives up after ConnectTimeoutSeconds (also
    // while waiting for the server's greeting), and a statement whose answer
    // does not come within ReadWriteTimeoutSeconds ends with an error. The
    // latter is long because the heaviest rebuilds on a national data set run
    // for minutes without a byte on the wire.
    static constexpr int ConnectTimeoutSeconds = 10;
    static constexpr int ReadWriteTimeoutSeconds = 300;
    // While the program starts (the connection's checks and the migrations,
    // all short statements) a server that stops answering is reported sooner,
    // so the splash does not wait for minutes.
    static constexpr int StartReadWriteTimeoutSeconds = 20;

    // The oldest server the schema runs on (its overview tables use Aria).
    static constexpr int MinimumMariaDbMajor = 10;
    static constexpr int MinimumMariaDbMinor = 6;

    // Why a server cannot hold the program's data, as the user reads it after
    // "<server> nie je vhodný: "; empty when it can. `version` is the server's
    // VERSION(), `lowerCaseTableNames` its @@lower_case_table_names (table names
    // must compare without regard to case, as on the program's own server).
    static QString serverRefusal(const QString &version, int lowerCaseTableNames);

    explicit TDMBovidat(QObject *parent = nullptr);
    ~TDMBovidat() override;

    // Opens the connection and checks the server; throws DbError with a message
    // that names the server or data source and says what is wrong with it. A
    // refused server is left as it was found: nothing is written to it.
    // `readWriteTimeoutSeconds`: how long a statement's answer is waited for.
    void open(const ConnectionSettings &settings, int readWriteTimeoutSeconds = ReadWriteTimeoutSeconds);
    void close();
    bool isOpen() const;
    // The read/write time-out the connection was opened with.
    int readWriteTimeoutSeconds() const { return m_readWriteTimeoutSeconds; }
    // Whether the server has closed the idle connection (it ended, or dropped
    // the session); never waits. False while the connection is in use, and
    // when the driver cannot tell (ODBC).
    bool serverClosedConnection() const;

    // Where a connection goes, as the user's settings name it ("server
    // databázy 10.0.0.5:3306", "zdroj údajov ODBC „MyBovidat“").
    static QString describeTarget(const ConnectionSettings &settings);

    QSqlDatabase connection() const { return m_db; }
    // Where the open connection went, password included: for the client
    // programs (clientarguments.h) only, never to be shown or logged.
    const ConnectionSettings &connectionSettings() const { return m_settings; }
    QString connectionName() const { return m_connectionName; }
    ScratchQuery &ADOQueryMy() { return *m_scratch; }

    // A new scratch-style query on the same connection for routines that must keep
    // a result while they run other statements.
    ScratchQuery newQuery() const { return ScratchQuery(m_db); }

    void beginTransaction();
    void commit();
    void rollback();

private:
    void openConnection(const ConnectionSettings &settings, int readWriteTimeoutSeconds);
    void checkServer(const ConnectionSettings &settings);

    QString m_connectionName;
    QSqlDatabase m_db;
    ConnectionSettings m_settings;
    std::unique_ptr<ScratchQuery> m_scratch;
    int m_readWriteTimeoutSeconds = ReadWriteTimeoutSeconds;
};

// Rolls back unless commit() was called.
class Transaction {
public:
    explicit Transaction(TDMBovidat &dm) : m_dm(dm) { m_dm.beginTransaction(); }
    ~Transaction()
    {
        if (!m_done) {
            try {
                m_dm.rollback();
            } catch (...) {
            }
        }
    }
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit()
    {
        m_dm.commit();
        m_done = true;
    }

private:
    TDMBovidat &m_dm;
    bool m_done = false;
};

} // namespace bovitrak::db
