#include "opendatabase.h"

#include "dberror.h"
#include "migrations.h"
#include "paths.h"
#include "tdmbovidat.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

namespace bovitrak::db {

DbSettings readSettings(const QString &iniFile)
{
    DbSettings settings = DbSettings::load(iniFile);
    if (!QFileInfo::exists(iniFile)) {
        QDir().mkpath(QFileInfo(iniFile).absolutePath());
        settings.save(iniFile);
    }
    return settings;
}

OpenedDatabase::OpenedDatabase(TDMBovidat &dm, DbSettings settings, ConnectionSettings connection,
                               std::unique_ptr<ManagedServer> server, QList<int> appliedMigrations)
    : m_dm(&dm), m_settings(std::move(settings)), m_connection(std::move(connection)), m_server(std::move(server)),
      m_appliedMigrations(std::move(appliedMigrations))
{
}

OpenedDatabase::OpenedDatabase(OpenedDatabase &&other) noexcept
    : m_dm(std::exchange(other.m_dm, nullptr)), m_settings(std::move(other.m_settings)),
      m_connection(std::move(other.m_connection)), m_server(std::move(other.m_server)),
      m_appliedMigrations(std::move(other.m_appliedMigrations))
{
}

OpenedDatabase::~OpenedDatabase()
{
    try {
        close();
    } catch (...) {
    }
}

void OpenedDatabase::close()
{
    // The server is stopped only once no connection of ours is left on it.
    if (m_dm)
        m_dm->close();
    m_dm = nullptr;
    m_server.reset();
}

OpenedDatabase openDatabase(TDMBovidat &dm, const OpenOptions &options)
{
    const QString home = options.home.isEmpty() ? Paths::home() : QDir(options.home).absolutePath();
    const auto step = [&](const QString &text) {
        if (options.progress)
            options.progress(text);
    };

    DbSettings settings;
    try {
        settings =
            options.settings ? *options.settings : readSettings(QDir(home).filePath(QStringLiteral("bovitrak-db.ini")));
    } catch (const SettingsError &e) {
        throw OpenError(e.text());
    }

    std::unique_ptr<ManagedServer> server;
    ConnectionSettings connection;
    try {
        if (settings.mode == DbSettings::Mode::Managed) {
            server = std::make_unique<ManagedServer>(home);
            server->setProgress(options.progress);
            server->start();
            // The caller's step may refer to what lives only as long as this call.
            server->setProgress({});
            connection = server->connectionSettings(options.database.isEmpty() ? settings.database : options.database);
        } else {
            connection = settings.externalConnection(options.askPassword);
        }
        step(textyOtvorenia::pripajam());
        dm.open(connection, TDMBovidat::StartReadWriteTimeoutSeconds);
        step(textyOtvorenia::aktualizujem());
        QList<int> applied = Migrations::apply(dm.connection());
        // The program's work has statements that run for minutes: from here on
        // the connection waits as long as they need.
        dm.open(connection);
        return OpenedDatabase(dm, std::move(settings), std::move(connection), std::move(server), std::move(applied));
    } catch (const ServerError &e) {
        dm.close();
        throw OpenError(e.text());
    } catch (const DbError &e) {
        const int waited = dm.readWriteTimeoutSeconds();
        dm.close();
        if (e.isLostConnection())
            throw OpenError(textyOtvorenia::spojenieZlyhalo() +
                            textyOtvorenia::prestalOdpovedat(TDMBovidat::describeTarget(connection), waited) +
                            QStringLiteral(" (%1)").arg(e.message()));
        throw OpenError(textyOtvorenia::spojenieZlyhalo() + e.message());
    } catch (...) {
        // Given up by the caller's step: the server (when started) is stopped
        // as `server` goes, after the connection is closed.
        dm.close();
        throw;
    }
}

} // namespace bovitrak::db
