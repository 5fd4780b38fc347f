#pragma once

#include "dbsettings.h"
#include "managedserver.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace bovitrak::db {

class TDMBovidat;

// The steps of opening the database, as the splash window names them (the
// managed server names its own, textyServera).
namespace textyOtvorenia {
inline QString pripajam()
{
    return QStringLiteral("Pripájam sa k databáze…");
}
inline QString aktualizujem()
{
    return QStringLiteral("Aktualizujem databázu…");
}
// Put before the server's or the driver's reason when the connection or the
// migrations fail.
inline QString spojenieZlyhalo()
{
    return QStringLiteral("Spojenie s databázou zlyhalo: ");
}
// A statement of the start whose answer did not come, or whose connection
// broke off; `where` as TDMBovidat::describeTarget names it.
inline QString prestalOdpovedat(const QString &where, int seconds)
{
    QString text = QStringLiteral("%1 prestal odpovedať (program čakal %2 s), alebo sa spojenie s ním prerušilo.")
                       .arg(where)
                       .arg(seconds);
    text[0] = text[0].toUpper();
    return text;
}
// The connection of the running program broke off (an external server that
// ended, a connection the server dropped or that stopped answering).
inline QString spojeniePrerusene(const QString &where)
{
    return QStringLiteral("Spojenie s databázou sa prerušilo: %1 sa ukončil, zrušil spojenie alebo neodpovedá.\n"
                          "Program sa ukončí. Údaje uložené pred touto chybou zostávajú v databáze; "
                          "po ďalšom spustení bude program pracovať ďalej, keď bude server znova dostupný.")
        .arg(where);
}
} // namespace textyOtvorenia

// Opening the database failed; the text says why in Slovak, as the user reads
// it (a settings file that is refused, the managed server's failure with the end
// of its log, or "Spojenie s databázou zlyhalo: " and the server's reason).
class OpenError : public std::runtime_error {
public:
    explicit OpenError(const QString &text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// How to open the database; every member may stay as it is.
struct OpenOptions {
    // The user's data folder; empty: Paths::home() ($BOVITRAK_HOME).
    QString home;
    // The settings; empty: read from <home>/bovitrak-db.ini (readSettings).
    std::optional<DbSettings> settings;
    // Called with each step, and again now and then while the managed server
    // starts, so a window can stay painted. It may throw to give up: what was
    // started is stopped and the exception goes on.
    std::function<void(const QString &step)> progress;
    // Asked for the password of an external server when the keyring cannot
    // give it; answers false when the user declines. Empty: never asked.
    std::function<bool(QString &password)> askPassword;
    // The managed server's name of the database (tools and benchmarks keep
    // their data apart); empty: the settings' database.
    QString database;
};

// The open database: the managed server (none on an external server) and what
// the start did. Closes the connection before it stops the server, when
// close() is called or when it goes.
class OpenedDatabase {
public:
    OpenedDatabase(TDMBovidat &dm, DbSettings settings, ConnectionSettings connection,
                   std::unique_ptr<ManagedServer> server, QList<int> appliedMigrations);
    OpenedDatabase(OpenedDatabase &&) noexcept;
    OpenedDatabase &operator=(OpenedDatabase &&) = delete;
    ~OpenedDatabase();

    const DbSettings &settings() const { return m_settings; }
    // Where the connection went, password included (for the client programs,
    // clientarguments.h; never to be logged).
    const ConnectionSettings &connection() const { return m_connection; }
    // The program's own server, or nullptr when an external one is used.
    ManagedServer *server() const { return m_server.get(); }
    // The migrations this start applied.
    const QList<int> &appliedMigrations() const { return m_appliedMigrations; }
    // Closes the connection and stops the managed server. Safe to call twice.
    void close();

private:
    TDMBovidat *m_dm;
    DbSettings m_settings;
    ConnectionSettings m_connection;
    std::unique_ptr<ManagedServer> m_server;
    QList<int> m_appliedMigrations;
};

// The database settings of a file; a missing file is written with the
// defaults (the managed server), so a user finds what to change. Throws
// SettingsError.
DbSettings readSettings(const QString &iniFile);

// Opens the program's database without a window: the settings, then the
// managed server (started, made on first start, upgraded after a MariaDB
// upgrade) or the external server of the settings (the password from the
// keyring, else asked), the connection with its checks, and the migrations.
// Throws OpenError; whatever was started is stopped again first.
//
//   db::TDMBovidat dm;
//   db::OpenOptions options;
//   options.progress = [](const QString &step) { qInfo("%s", qPrintable(step)); };
//   db::OpenedDatabase opened = db::openDatabase(dm, options);
//   … work with dm …
//   opened.close();                       // or let it go
OpenedDatabase openDatabase(TDMBovidat &dm, const OpenOptions &options = {});

} // namespace bovitrak::db
