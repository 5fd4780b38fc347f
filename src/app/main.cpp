#include "application.h"
#include "ui/waitcursor.h"
#include "ui/dialogs.h"
#include "startupstate.h"
#include "tformhlavny.h"
#include "tformuvodny.h"
#include "analysis/spreadsheet/templates.h"
#include "demo/demodata.h"
#include "db/dberror.h"
#include "db/dbsettings.h"
#include "db/managedserver.h"
#include "db/migrations.h"
#include "db/paths.h"
#include "db/tdmbovidat.h"

#include <QCommandLineParser>
#include <QCursor>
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

// A failure before the main window exists ends the program: shown in an error
// box and, for whoever started the program from a terminal or a script, printed.
int fail(const QString &text)
{
    qCritical("%s", qPrintable(text));
    ui::dialogs().error(text, QStringLiteral("Bovitrak"));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    app::Application application(argc, argv);
    const Options options = parseOptions(application.arguments());
    application.quitOnTerminationSignals();

    Paths::ensureHomeFolders();
    app::StartupState::installManual();
    analysis::installTemplates();
    const QString settingsFile = Paths::dbSettingsFile();
    db::DbSettings settings;
    try {
        settings = db::DbSettings::load(settingsFile);
    } catch (const db::SettingsError &e) {
        return fail(e.text());
    }
    if (!QFileInfo::exists(settingsFile))
        settings.save(settingsFile);

    if (options.setPassword) {
        bool ok = false;
        const QString password = ui::dialogs().password(QStringLiteral("Nové heslo k databáze:"), QStringLiteral("Bovitrak"), &ok);
        if (!ok)
            return 1;
        const QString error = settings.storePassword(settingsFile, password);
        if (!error.isEmpty())
            return fail(QStringLiteral("Heslo sa nepodarilo uložiť do kľúčenky: ") + error);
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
                password = ui::dialogs().password(QStringLiteral("Heslo k databáze:"), QStringLiteral("Bovitrak"), &ok);
                return ok;
            }));
        }
        db::Migrations::apply(dm.connection());
        // The demo set goes only into a new managed database, never over a centre's data.
        if (options.demo && server && demo::DemoData::isEmpty(dm)) {
            ui::WaitCursor wait;
            demo::DemoData::generate(dm, demo::DemoOptions{});
        }
    } catch (const db::ServerError &e) {
        return fail(e.text());
    } catch (const db::DbError &e) {
        return fail(QStringLiteral("Spojenie s databázou zlyhalo: ") + e.message());
    }

    int rc = 1;
    try {
        auto splash = std::make_unique<app::TFormUvodny>(dm);
        splash->show();
        QApplication::processEvents();
        splash->repaint();

        app::TFormHlavny hlavny(dm);
        splash.reset();
        hlavny.showMaximized();
        if (options.quitAfterStart)
            QTimer::singleShot(0, &application, &QCoreApplication::quit);
        // A signal handled while the windows were being made found no loop to end.
        rc = application.terminationRequested() ? 0 : application.exec();
    } catch (const db::DbError &e) {
        rc = fail(e.message());
    }
    dm.close();
    server.reset();
    return rc;
}
