#pragma once

#include <QString>
#include <stdexcept>

class QSqlError;

namespace bovitrak::db {

// An error of a statement or of the connection, carrying the server's own message
// so that a caller can show it behind its fixed prefix ("Chyba: " + message()).
// An input check that refuses a value throws common::Odmietnutie instead.
class DbError : public std::runtime_error {
public:
    DbError(const QString &message, const QString &statement = {}, int nativeCode = 0)
        : std::runtime_error(message.toStdString()), m_message(message), m_statement(statement),
          m_nativeCode(nativeCode)
    {
    }

    // The one way an error of the driver becomes a DbError: the server's own
    // text where it gave one, else the driver's, with the server's error number.
    static DbError fromSqlError(const QSqlError &error, const QString &statement = {});
    // The message form of fromSqlError, for a caller that shows it at once.
    static QString messageOf(const QSqlError &error);

    const QString &message() const { return m_message; }
    const QString &statement() const { return m_statement; }
    int nativeCode() const { return m_nativeCode; }
    // The client lost its connection (the server ended, dropped it, killed the
    // session, or did not answer within the time-out). The connection is not made
    // again, so every later statement fails the same way, and whatever the
    // statement's transaction had not committed is undone.
    bool isLostConnection() const
    {
        return m_nativeCode == 2006 || m_nativeCode == 2013 || m_nativeCode == 2055 || m_nativeCode == 1927;
    }

private:
    QString m_message;
    QString m_statement;
    int m_nativeCode;
};

} // namespace bovitrak::db
