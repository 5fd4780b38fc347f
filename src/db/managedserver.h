#pragma once

#include "connectionsettings.h"

#include <QLockFile>
#include <QProcess>
#include <QString>
#include <memory>
#include <stdexcept>

namespace bovitrak::db {

// A failure of the program's own server, with a Slovak text a user can act on.
class ServerError : public std::runtime_error {
public:
    explicit ServerError(const QString &text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// The program's private MariaDB server: initialised on first start under
// <home>/db, started as a child process that listens only on a Unix socket
// (no networking, socket authentication for the user running the program, so
// no password exists), upgraded after a MariaDB package upgrade, and stopped
// when the program ends. One copy of the program owns a folder at a time.
class ManagedServer {
public:
    struct Layout {
        QString folder;   // <home>/db
        QString dataDir;  // <home>/db/data
        QString socket;   // <home>/db/mysqld.sock, or a short runtime folder
        QString pidFile;
        QString logFile;
        QString lockFile;
    };

    explicit ManagedServer(const QString &home);
    ~ManagedServer();
    ManagedServer(const ManagedServer &) = delete;
    ManagedServer &operator=(const ManagedServer &) = delete;

    static Layout layoutFor(const QString &home);
    const Layout &layout() const { return m_layout; }

    // Takes the folder, clears what a crashed run left, initialises the data
    // directory on first start, starts the server and waits until it answers;
    // throws ServerError.
    void start(int timeoutMs = 60000);
    // Stops the server cleanly (the connection should be closed first) and
    // releases the folder. Safe to call more than once.
    void stop(int timeoutMs = 60000);
    bool isRunning() const;
    qint64 serverPid() const;

    // Connection to the database `database` on this server as the user running
    // the program (created on first use).
    ConnectionSettings connectionSettings(const QString &database = QStringLiteral("Bovidat")) const;

    static QString osUserName();
    // Socket paths are limited to about 100 bytes; a deep home gets its socket
    // in a short private folder.
    static constexpr int MaxSocketPath = 100;

private:
    void takeFolder();
    void stopLeftoverServer();
    void initialiseDataDir();
    void launch();
    void waitUntilReady(int timeoutMs);
    void upgradeIfNeeded();
    QString logTail(int lines = 15) const;
    QStringList serverArguments() const;

    Layout m_layout;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QProcess> m_process;
};

} // namespace bovitrak::db
