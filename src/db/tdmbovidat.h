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

    explicit TDMBovidat(QObject *parent = nullptr);
    ~TDMBovidat() override;

    // Opens the connection; throws DbError with the server's message.
    void open(const ConnectionSettings &settings);
    void close();
    bool isOpen() const;

    QSqlDatabase connection() const { return m_db; }
    QString connectionName() const { return m_connectionName; }
    ScratchQuery &ADOQueryMy() { return *m_scratch; }

    // A new scratch-style query on the same connection for routines that must keep
    // a result while they run other statements.
    ScratchQuery newQuery() const { return ScratchQuery(m_db); }

    void beginTransaction();
    void commit();
    void rollback();

private:
    QString m_connectionName;
    QSqlDatabase m_db;
    std::unique_ptr<ScratchQuery> m_scratch;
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
