#include "application.h"
#include "dialogs.h"
#include "db/dberror.h"
#include "db/dbsettings.h"
#include "db/managedserver.h"
#include "db/migrations.h"
#include "db/paths.h"
#include "db/tdmbovidat.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>
#include <memory>

using namespace bovitrak;

namespace {

struct Options {
    bool demo = false;
    bool quitAfterStart = false;
    bool setPassword = false;
};

Options parseOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Bovitrak - evidencia reprodukcie hovädzieho dobytka"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption demo(QStringLiteral("demo"),
                                  QStringLiteral("Novú prázdnu databázu naplní ukážkovými údajmi (500 plemenníc)."));
    const QCommandLineOption quit(QStringLiteral("quit-after-start"),
                                  QStringLiteral("Po spustení hneď skončí (na skúšky)."));
    const QCommandLineOption password(QStringLiteral("nastav-heslo"),
                                      QStringLiteral("Uloží zmenené heslo externej databázy do kľúčenky."));
    parser.addOptions({demo, quit, password});
    parser.process(arguments);
    return {parser.isSet(demo), parser.isSet(quit), parser.isSet(password)};
}

} // namespace

int main(int argc, char *argv[])
{
    app::Application application(argc, argv);
    const Options options = parseOptions(application.arguments());
    application.quitOnTerminationSignals();

    Paths::ensureHomeFolders();
    const QString settingsFile = Paths::dbSettingsFile();
    db::DbSettings settings = db::DbSettings::load(settingsFile);
    if (!QFileInfo::exists(settingsFile))
        settings.save(settingsFile);

    if (options.setPassword) {
        bool ok = false;
        const QString password = dialogs().password(QStringLiteral("Nové heslo k databáze:"), QStringLiteral("Bovitrak"), &ok);
        if (!ok)
            return 1;
        const QString error = settings.storePassword(settingsFile, password);
        if (!error.isEmpty()) {
            dialogs().error(QStringLiteral("Heslo sa nepodarilo uložiť do kľúčenky: ") + error, QStringLiteral("Bovitrak"));
            return 1;
        }
        return 0;
    }

    std::unique_ptr<db::ManagedServer> server;
    db::TDMBovidat dm;
    try {
        if (settings.mode == db::DbSettings::Mode::Managed) {
            server = std::make_unique<db::ManagedServer>(Paths::home());
            server->start();
            dm.open(server->connectionSettings(settings.database));
        } else {
            dm.open(settings.externalConnection([](QString &password) {
                bool ok = false;
                password = dialogs().password(QStringLiteral("Heslo k databáze:"), QStringLiteral("Bovitrak"), &ok);
                return ok;
            }));
        }
        db::Migrations::apply(dm.connection());
    } catch (const db::ServerError &e) {
        dialogs().error(e.text(), QStringLiteral("Bovitrak"));
        return 1;
    } catch (const db::DbError &e) {
        dialogs().error(QStringLiteral("Spojenie s databázou zlyhalo: ") + e.message(), QStringLiteral("Bovitrak"));
        return 1;
    }

    if (options.quitAfterStart)
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
    const int rc = application.exec();
    dm.close();
    server.reset();
    return rc;
}
