#include "application.h"
#include "startupstate.h"
#include "tformhlavny.h"
#include "tformuvodny.h"
#include "analysis/spreadsheet/templates.h"
#include "common/prehladinseminacii.h"
#include "db/dberror.h"
#include "db/dbsettings.h"
#include "db/managedserver.h"
#include "db/opendatabase.h"
#include "db/paths.h"
#include "db/pendingwrite.h"
#include "db/tdmbovidat.h"
#include "demo/demodata.h"
#include "ui/dialogs.h"
#include "ui/prepojenie.h"
#include "ui/waitcursor.h"

#include <QCommandLineParser>
#include <QCursor>
#include <QTextStream>
#include <QTimer>
#include <memory>
#include <optional>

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

// A termination signal arrived while the program started.
struct StartInterrupted {};

// `bovitrak --server-command FOLDER SOCKET` and `bovitrak --install-command
// DATADIR` print the managed server's command, one argument a line, so that
// other servers (the tests') start as the program's own does.
int printServerCommand(int argc, char *argv[])
{
    QCoreApplication tool(argc, argv);
    const QStringList args = tool.arguments();
    QStringList command;
    try {
        if (args.at(1) == QLatin1String("--server-command") && args.size() == 4) {
            const auto layout = db::ManagedServer::layoutForFolder(args.at(2), args.at(3));
            db::ManagedServer::prepareFolders(layout);
            command << db::ManagedServer::serverProgram() << db::ManagedServer::serverArguments(layout);
        } else if (args.at(1) == QLatin1String("--install-command") && args.size() == 3) {
            command << db::ManagedServer::installProgram() << db::ManagedServer::installArguments(args.at(2));
        } else {
            qCritical("Použitie: bovitrak --server-command PRIEČINOK SOKET | --install-command PRIEČINOK_ÚDAJOV");
            return 2;
        }
    } catch (const db::ServerError &e) {
        qCritical("%s", qPrintable(e.text()));
        return 1;
    }
    QTextStream out(stdout);
    for (const QString &arg : command)
        out << arg << '\n';
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 2 && (qstrcmp(argv[1], "--server-command") == 0 || qstrcmp(argv[1], "--install-command") == 0))
        return printServerCommand(argc, argv);

    app::Application application(argc, argv);
    const Options options = parseOptions(application.arguments());
    application.quitOnTerminationSignals();

    Paths::ensureHomeFolders();
    app::StartupState::installManual();
    analysis::installTemplates();
    const QString settingsFile = Paths::dbSettingsFile();
    db::DbSettings settings;
    try {
        settings = db::readSettings(settingsFile);
    } catch (const db::SettingsError &e) {
        return fail(e.text());
    }

    if (options.setPassword) {
        bool ok = false;
        const QString password =
            ui::dialogs().password(QStringLiteral("Nové heslo k databáze:"), QStringLiteral("Bovitrak"), &ok);
        if (!ok)
            return 1;
        const QString error = settings.storePassword(settingsFile, password);
        if (!error.isEmpty())
            return fail(QStringLiteral("Heslo sa nepodarilo uložiť do kľúčenky: ") + error);
        return 0;
    }

    // The splash comes first; the server, the migrations and the demo data are
    // prepared behind it, each step named on it.
    db::TDMBovidat dm;
    auto splash = std::make_unique<app::TFormUvodny>(dm);
    splash->show();
    QApplication::processEvents();
    splash->repaint();
    QString lastStep;
    // Between steps, and while a step waits, the splash is painted and a
    // termination signal is heard.
    const auto krok = [&](const QString &text) {
        if (text != lastStep) {
            lastStep = text;
            qInfo("%s", qPrintable(text));
            if (splash)
                splash->NastavKrok(text);
        }
        QApplication::processEvents();
        if (application.terminationRequested()) {
            application.endInOrder();
            throw StartInterrupted{};
        }
    };

    std::optional<db::OpenedDatabase> opened;
    const auto endStart = [&] {
        if (opened)
            opened->close();
        dm.close();
        splash.reset();
    };
    try {
        db::OpenOptions open;
        open.settings = settings;
        open.progress = krok;
        open.askPassword = [](QString &password) {
            bool ok = false;
            password = ui::dialogs().password(QStringLiteral("Heslo k databáze:"), QStringLiteral("Bovitrak"), &ok);
            return ok;
        };
        opened.emplace(db::openDatabase(dm, open));
        // The demo set goes only into a new managed database, never over a centre's data.
        if (options.demo && opened->server() && demo::DemoData::isEmpty(dm)) {
            krok(app::StartupState::krokUkazkoveUdaje());
            ui::WaitCursor wait;
            demo::DemoData::generate(dm, demo::DemoOptions{});
        }
        // The event overviews: the cows a write left pending, or a full
        // rebuild (its steps on the splash) when they cannot be trusted. A
        // failure is shown and the program goes on with the overviews as they are.
        try {
            ui::WaitCursor wait;
            const auto prehlady = common::PrehladInseminacii::obnovPriStarte(dm, krok);
            if (prehlady.uplna())
                qInfo("Prehľady zostavené znova: %s", qPrintable(prehlady.dovod));
        } catch (const db::DbError &e) {
            if (e.isLostConnection())
                throw;
            ui::dialogs().error(ui::textyPrepojenia::obnovaZlyhala + e.message(), QStringLiteral("Bovitrak"));
        }
        krok(app::StartupState::krokHlavneOkno());
    } catch (const StartInterrupted &) {
        endStart();
        return 0;
    } catch (const db::OpenError &e) {
        endStart();
        return fail(e.text());
    } catch (const db::DbError &e) {
        endStart();
        return fail(db::textyOtvorenia::spojenieZlyhalo() + e.message());
    }

    // The program's own server, none on an external one or once it was stopped.
    const auto server = [&] { return opened->server(); };
    // The end of the server, or of the connection, is reported once, in
    // Slovak, and the program ends: nothing works without the connection (it
    // is not made again), and the next start brings it back.
    const auto reportEnd = [&](const QString &text) {
        if (application.isServerGone())
            return;
        application.setServerGone();
        // A write the user waited for says how far it got (the managed
        // server's own message already does).
        const QString zapis = db::PendingWrite::note();
        const QString sprava = zapis.isEmpty() || text.contains(zapis) ? text : text + QStringLiteral("\n\n") + zapis;
        qCritical("%s", qPrintable(sprava));
        ui::dialogs().error(sprava, QStringLiteral("Bovitrak"));
        QCoreApplication::exit(1);
    };
    const QString connectionLost =
        db::textyOtvorenia::spojeniePrerusene(db::TDMBovidat::describeTarget(opened->connection()));
    if (server()) {
        // A server that ends under the running program (killed, out of
        // memory) says so itself; the data directory is crash-safe.
        server()->setOnUnexpectedEnd(reportEnd);
    }
    const auto serverGone = [&](int waitMs = 0) { return server() && server()->endedUnexpectedly(waitMs); };
    // A statement that finds the connection lost: the server's own end is
    // reported by the server, any other loss here.
    application.setServerEndCheck([&](const db::DbError &e) {
        if (!e.isLostConnection())
            return false;
        if (!serverGone(2000))
            QTimer::singleShot(0, &application, [&] { reportEnd(connectionLost); });
        return true;
    });
    // An external server that ends, or any server that drops the connection,
    // while the program waits for the user is found at once, as the end of the
    // program's own server is.
    QTimer connectionWatch;
    connectionWatch.setInterval(1000);
    QObject::connect(&connectionWatch, &QTimer::timeout, &application, [&] {
        if (!application.isServerGone() && dm.serverClosedConnection() && !serverGone(2000))
            reportEnd(connectionLost);
    });
    connectionWatch.start();

    int rc = 1;
    try {
        splash->ZobrazEdiciu();
        QApplication::processEvents();
        splash->repaint();

        app::TFormHlavny hlavny(dm);
        splash.reset();
        hlavny.showMaximized();
        if (options.quitAfterStart)
            QTimer::singleShot(0, &application, &QCoreApplication::quit);
        // A signal handled while the windows were being made found no loop to
        // end, nor did a server that ended then.
        if (serverGone())
            rc = 1;
        else
            rc = application.terminationRequested() ? 0 : application.exec();
    } catch (const db::DbError &e) {
        if (!(e.isLostConnection() && serverGone(2000))) {
            opened->close();
            rc = fail(e.isLostConnection() ? connectionLost : e.message());
        }
    }
    connectionWatch.stop();
    if (serverGone())
        rc = 1;
    application.setServerEndCheck({});
    opened->close();
    return rc;
}
