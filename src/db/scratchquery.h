#pragma once

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace bovitrak::db {

// A statement assembled from fragment lines and run on the one connection.
// Fragments are joined by line breaks, so a fragment needs no separating blank.
// Errors are thrown as DbError with the server's message.
//
//   q.clear();
//   q.add("SELECT podn_nazov FROM todb_pod");
//   q.add("WHERE krok = " + sql::text(krok));
//   q.open();
//   if (q.recordCount() == 1) name = q.asString("podn_nazov");
class ScratchQuery {
public:
    explicit ScratchQuery(const QSqlDatabase &db);

    void clear();
    ScratchQuery &add(const QString &fragment);
    QString text() const { return m_lines.join(QLatin1Char('\n')); }

    // Runs a statement that returns rows and stands on the first of them.
    void open();
    // Runs a statement that returns no rows; answers the number of rows it changed.
    qint64 exec();
    // Runs an INSERT of one row into a table with an AUTO_INCREMENT key and
    // answers the key the server gave it (LAST_INSERT_ID() of this connection,
    // read at once, so every driver answers it). Inside the caller's
    // transaction when there is one; the text is the read afterwards.
    //
    //   q.clear();
    //   q.add("INSERT INTO davka_otl (cis_plem,chom)");
    //   q.add("VALUES (" + sql::text(krava) + "," + sql::text(chov) + ")");
    //   const qint64 id = q.insertReturningId();
    qint64 insertReturningId();
    // Closes the result (the text is kept).
    void close();

    bool isOpen() const { return m_open; }
    // The number of rows of the open result (0 when none is open). Drivers that
    // do not report a result's size (QODBC) are counted by moving to the last
    // row and back.
    int recordCount() const;
    bool eof() const;
    void first();
    void next();

    // A column's value on the current row, by name. A name is looked up once
    // per opened result, so reading it on every row of a loop costs no search.
    bool isNull(const QString &column) const;
    QVariant value(const QString &column) const;
    QString asString(const QString &column) const;
    QDate asDate(const QString &column) const;
    qint64 asInteger(const QString &column) const;
    double asFloat(const QString &column) const;
    QStringList columnNames() const;

    // The position of a column in the open result (DbError when it has none),
    // and the values by that position: for a loop over many rows.
    //
    //   const int chom = q.indexOf("chom");
    //   for (; !q.eof(); q.next()) herds << q.asString(chom);
    int indexOf(const QString &column) const;
    bool isNull(int column) const;
    QVariant value(int column) const;
    QString asString(int column) const;

private:
    void run(bool forRows);

    QSqlDatabase m_db;
    QStringList m_lines;
    mutable QSqlQuery m_query;
    // The columns of the open result, read once: a driver builds them anew on each request.
    QSqlRecord m_columns;
    // The positions of the names asked for in the open result.
    mutable QHash<QString, int> m_positions;
    mutable int m_count = -1; // rows of the open result, -1 until known
    bool m_open = false;
};

// Runs one whole statement given as text (for migrations and tools).
void execStatement(const QSqlDatabase &db, const QString &statement);

// For fault tests and tools only, never set by the program: called with the
// text of every statement just before it is sent to the server (scratch
// queries, execStatement, so also START TRANSACTION, COMMIT and ROLLBACK of a
// db::Transaction, and the reads of db::loadWholeModel). The observer may cut the connection or stop the server to
// break a routine at a chosen statement. An empty function removes it.
using StatementObserver = std::function<void(const QString &statement)>;
void setStatementObserver(StatementObserver observer);
// Hands a statement sent other than through a scratch query to the observer.
void observeStatement(const QString &statement);

} // namespace bovitrak::db
