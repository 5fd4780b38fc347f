#pragma once

#include "connectionsettings.h"

#include <QLockFile>
#include <QProcess>
#include <QString>
#include <functional>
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

// What the server is doing, as the splash window shows it.
namespace textyServera {
inline QString spustam()
{
    return QStringLiteral("Spúšťam databázový server…");
}
inline QString pripravujem()
{
    return QStringLiteral("Pripravujem novú databázu…");
}
inline QString ukoncujemZvysok()
{
    return QStringLiteral("Ukončujem databázový server, ktorý zostal z predošlého spustenia…");
}
inline QString aktualizujemServer()
{
    return QStringLiteral("Aktualizujem databázu po novej verzii MariaDB…");
}
} // namespace textyServera

// The program's private MariaDB server: initialised on first start under
// <home>/db, started as a child process that listens only on a Unix socket
// (no networking, socket authentication for the user running the program, so
// no password exists), upgraded after a MariaDB package upgrade, and stopped
// when the program ends. One copy of the program owns a folder at a time.
//
//   db::ManagedServer server(Paths::home());
//   server.setProgress([&](const QString &step) { splash.NastavKrok(step); });
//   server.setOnUnexpectedEnd([&](const QString &text) { /* tell the user, end */ });
//   server.start();                       // throws ServerError
//   dm.open(server.connectionSettings());
class ManagedServer {
public:
    struct Layout {
        QString folder;  // <home>/db
        QString dataDir; // <home>/db/data
        QString socket;  // <home>/db/mysqld.sock, or in a private runtime folder; empty until that is made
        QString pidFile;
        QString logFile;
        QString lockFile;
        QString filesDir; // the only folder the server may read or write files in (secure_file_priv)
    };

    // Called with the step being taken, and again now and then while a step
    // waits, so the caller can keep its window painted; it may throw to give up
    // the start (the server is then stopped).
    using Progress = std::function<void(const QString &step)>;

    explicit ManagedServer(const QString &home);
    ~ManagedServer();
    ManagedServer(const ManagedServer &) = delete;
    ManagedServer &operator=(const ManagedServer &) = delete;

    // The layout of a home. A deep home's socket folder is the one remembered
    // in the home (empty socket when none is remembered yet).
    static Layout layoutFor(const QString &home);
    // A server folder with a socket chosen by the caller (the test server).
    static Layout layoutForFolder(const QString &folder, const QString &socket);
    const Layout &layout() const { return m_layout; }

    // The one list of options of the server and of its initialisation; the test
    // server is started with them too (`bovitrak --server-command`).
    static QString serverProgram();
    static QStringList serverArguments(const Layout &layout);
    // Makes the folders those options name (tmp, files).
    static void prepareFolders(const Layout &layout);
    static QString installProgram();
    static QStringList installArguments(const QString &dataDir);

    void setProgress(Progress progress) { m_progress = std::move(progress); }
    // Called with a Slovak text when the running server ends without being
    // told to (killed, out of memory); the text says how far a write under way
    // got (PendingWrite).
    void setOnUnexpectedEnd(std::function<void(const QString &text)> handler)
    {
        m_onUnexpectedEnd = std::move(handler);
    }

    // Takes the folder, clears what a crashed run left, initialises the data
    // directory on first start, starts the server and waits until it answers;
    // throws ServerError.
    void start(int timeoutMs = 30000);
    // Stops the server cleanly (the connection should be closed first) and
    // releases the folder. Safe to call more than once.
    void stop(int timeoutMs = 20000);
    bool isRunning() const;
    qint64 serverPid() const;
    // Waits up to waitMs for the server to end; answers whether it ended
    // without being told to (the unexpected-end handler has then run).
    bool endedUnexpectedly(int waitMs);

    // Connection to the database `database` on this server as the user running
    // the program (created on first use).
    ConnectionSettings connectionSettings(const QString &database = QStringLiteral("Bovidat")) const;

    static QString osUserName();
    // Socket paths are limited to about 100 bytes; a deep home gets its socket
    // in a short private folder.
    static constexpr int MaxSocketPath = 100;
    // How long a server whose program died without stopping it is given to
    // stop on SIGTERM before it is killed.
    static constexpr int OrphanGraceSeconds = 5;

private:
    void takeFolder();
    void takeSocketFolder();
    void stopLeftoverServer();
    void initialiseDataDir();
    void launch();
    void waitUntilReady(int timeoutMs);
    void upgradeIfNeeded();
    void step(const QString &text);
    void tick();
    void pause(int ms);
    QString logTail(int lines = 15) const;
    void serverEnded();

    Layout m_layout;
    QString m_step;
    Progress m_progress;
    std::function<void(const QString &)> m_onUnexpectedEnd;
    bool m_stopping = false;
    bool m_endedUnexpectedly = false;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QProcess> m_process;
    // The program's end of the pipe the server's watchdog waits on.
    int m_watchWriteEnd = -1;
};

} // namespace bovitrak::db
