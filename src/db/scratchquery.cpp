/*
 * Wraps a QSqlQuery that is rebuilt on each run, keeping the statement text as lines, so the text
 * can be observed, reported with errors and run again. Each run closes the previous result, hands
 * the text to the observer and throws DbError on failure. A result's row count and column
 * positions are cached per opened result and dropped by close.
 */
#include "scratchquery.h"

#include "dberror.h"

#include <QSqlError>
#include <QSqlRecord>

namespace bovitrak::db {

ScratchQuery::ScratchQuery(const QSqlDatabase &db) : m_db(db), m_query(db) {}

void ScratchQuery::clear()
{
    close();
    m_lines.clear();
}

ScratchQuery &ScratchQuery::add(const QString &fragment)
{
    m_lines << fragment;
    return *this;
}

namespace {
StatementObserver &statementObserver()
{
    static StatementObserver observer;
    return observer;
}

void observe(const QString &statement)
{
    if (statementObserver())
        statementObserver()(statement);
}
} // namespace

void observeStatement(const QString &statement)
{
    observe(statement);
}

void setStatementObserver(StatementObserver observer)
{
    statementObserver() = std::move(observer);
}

void ScratchQuery::run(bool forRows)
{
    close();
    m_query = QSqlQuery(m_db);
    // The query must be scrollable, because recordCount moves to the last row and back, and
    // first() rewinds.
    m_query.setForwardOnly(false);
    const QString statement = text();
    observe(statement);
    if (!m_query.exec(statement))
        throw DbError::fromSqlError(m_query.lastError(), statement);
    if (forRows) {
        m_columns = m_query.record();
        m_open = true;
        m_query.first();
    }
}

void ScratchQuery::open()
{
    run(true);
}

qint64 ScratchQuery::exec()
{
    run(false);
    const qint64 affected = m_query.numRowsAffected();
    // The count is read before finish, which releases the result.
    m_query.finish();
    return affected;
}

qint64 ScratchQuery::insertReturningId()
{
    exec();
    // LAST_INSERT_ID() is read on the same connection, so it answers this INSERT's key; for a
    // multi-row INSERT the server gives the first row's key.
    clear();
    add(QStringLiteral("SELECT LAST_INSERT_ID() AS id"));
    open();
    const qint64 id = asInteger(QStringLiteral("id"));
    close();
    return id;
}

void ScratchQuery::close()
{
    if (m_query.isActive())
        m_query.finish();
    m_open = false;
    m_count = -1;
    m_positions.clear();
}

int ScratchQuery::recordCount() const
{
    if (!m_open)
        return 0;
    // size() is -1 for drivers that cannot tell the size; both fallbacks move the cursor, which is
    // put back afterwards.
    if (m_count < 0) {
        m_count = m_query.size();
        if (m_count < 0) {
            const int at = m_query.at();
            // at() is zero-based, so a last row at 41 means 42 rows; when the driver gives no
            // position, every row is counted from the first.
            if (m_query.last() && m_query.at() >= 0) {
                m_count = m_query.at() + 1;
            } else {
                // MariaDB's ODBC driver does not tell the number of the last row.
                m_count = 0;
                for (bool row = m_query.first(); row; row = m_query.next())
                    ++m_count;
            }
            // Restores the position seen before counting (a row, after the end, or before the
            // first row), so a loop in progress continues where it was.
            if (at >= 0)
                m_query.seek(at);
            else if (at == QSql::AfterLastRow)
                m_query.next();
            else
                m_query.seek(-1);
        }
    }
    return m_count;
}

bool ScratchQuery::eof() const
{
    return !m_open || !m_query.isValid();
}

void ScratchQuery::first()
{
    if (m_open)
        m_query.first();
}

void ScratchQuery::next()
{
    if (m_open)
        m_query.next();
}

int ScratchQuery::indexOf(const QString &column) const
{
    // QSqlRecord::indexOf compares every field's name without case: once per
    // name and result, not once per row.
    if (m_open) {
        if (const auto found = m_positions.constFind(column); found != m_positions.cend())
            return found.value();
    }
    // With no open result, for example after exec, the current record is asked each time and
    // nothing is cached, because the cache belongs to an opened result.
    const int index = (m_open ? m_columns : m_query.record()).indexOf(column);
    if (index < 0)
        throw DbError(QStringLiteral("Neznámy stĺpec %1").arg(column), text());
    if (m_open)
        m_positions.insert(column, index);
    return index;
}

QVariant ScratchQuery::value(int column) const
{
    if (eof())
        return {};
    return m_query.value(column);
}

bool ScratchQuery::isNull(int column) const
{
    return value(column).isNull();
}

QString ScratchQuery::asString(int column) const
{
    const QVariant v = value(column);
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    return v.toString();
}

QVariant ScratchQuery::value(const QString &column) const
{
    return value(indexOf(column));
}

bool ScratchQuery::isNull(const QString &column) const
{
    return isNull(indexOf(column));
}

QString ScratchQuery::asString(const QString &column) const
{
    return asString(indexOf(column));
}

QDate ScratchQuery::asDate(const QString &column) const
{
    const QVariant v = value(column);
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    if (v.typeId() == QMetaType::QString)
        return QDate::fromString(v.toString().left(10), QStringLiteral("yyyy-MM-dd"));
    return v.toDate();
}

qint64 ScratchQuery::asInteger(const QString &column) const
{
    const QVariant v = value(column);
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    // A text such as "12.7" fails the integer conversion and is truncated through double to 12; a
    // value that converts to neither number gives 0.
    return ok ? n : qint64(v.toDouble());
}

double ScratchQuery::asFloat(const QString &column) const
{
    return value(column).toDouble();
}

QStringList ScratchQuery::columnNames() const
{
    QStringList names;
    const QSqlRecord rec = m_query.record();
    for (int i = 0; i < rec.count(); ++i)
        names << rec.fieldName(i);
    return names;
}

void execStatement(const QSqlDatabase &db, const QString &statement)
{
    // The statement is observed before it is sent, as a scratch query's statement is, so an
    // observer can break the routine before this statement reaches the server.
    observe(statement);
    QSqlQuery q(db);
    if (!q.exec(statement))
        throw DbError::fromSqlError(q.lastError(), statement);
}

} // namespace bovitrak::db
