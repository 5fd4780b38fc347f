// The event overviews at start-up on a national-size herd: what the start
// spends on them before the main window opens, with nothing pending, with a
// number of pending cows (a refresh cut short) and with a forced full rebuild
// (a new version of the overview statements); beside it the full rebuild's
// statements run by the mariadb client on the same server and data. Then the
// program itself (bovitrak beside this benchmark, or --program) is started on
// the same folder until its main window shows (--quit-after-start), with
// nothing pending and with the pending cows.
//
//   bench_startprehladov [--cows N] [--pending N] [--runs N] [--keep FOLDER] [--program PATH]

#include "benchsupport.h"
#include "common/prehladinseminacii.h"
#include "db/splice.h"

#include "db/dbsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

using namespace bovitrak;
using bench::count;
using bench::median;
using common::PrehladInseminacii;

namespace {

void exec(db::TDMBovidat &dm, const QString &statement)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(statement);
    q.exec();
}

// The start's step timed; answers seconds and whether it rebuilt everything.
std::pair<double, bool> start(db::TDMBovidat &dm)
{
    QElapsedTimer t;
    t.start();
    const auto s = PrehladInseminacii::obnovPriStarte(dm);
    return {t.elapsed() / 1000.0, s.uplna()};
}

// The program started on `home` until its main window shows; answers the
// seconds, or a negative number when it failed.
double startProgramu(const QString &program, const QString &home)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BOVITRAK_HOME"), home);
    // The server's buffer pool as the program sets it (the data set's own is larger).
    env.remove(QStringLiteral("BOVITRAK_DB_BUFFER_POOL"));
    if (!env.contains(QStringLiteral("DISPLAY")) || env.value(QStringLiteral("DISPLAY")).isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    process.start(program, {QStringLiteral("--quit-after-start")});
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return -1;
    return t.elapsed() / 1000.0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    setvbuf(stdout, nullptr, _IOLBF, 0);
    const QCommandLineOption pendingOption(QStringLiteral("pending"), QStringLiteral("Počet čakajúcich plemenníc."),
                                           QStringLiteral("n"), QStringLiteral("2000"));
    const QCommandLineOption programOption(QStringLiteral("program"), QStringLiteral("Program bovitrak."),
                                           QStringLiteral("path"),
                                           QCoreApplication::applicationDirPath() + QStringLiteral("/bovitrak"));
    const bench::Options options(app, 150000, 3, {pendingOption, programOption});
    const int pending = options.parser.value(pendingOption).toInt();

    db::TDMBovidat dm;
    const auto server = bench::openDataSet(options, dm);
    if (!server)
        return 1;
    std::printf("tplem_zu %lld, tplem_in %lld, tplem_ot %lld, tplem_et %lld rows\n",
                count(dm, QStringLiteral("tplem_zu")), count(dm, QStringLiteral("tplem_in")),
                count(dm, QStringLiteral("tplem_ot")), count(dm, QStringLiteral("tplem_et")));

    QByteArray script;
    for (const QStringList &statement : PrehladInseminacii::statements())
        script += statement.join(QLatin1Char('\n')).toUtf8() + ";\n";

    // An untimed start first: the data set's generation left every cow pending.
    PrehladInseminacii::obnovPriStarte(dm);
    QList<double> nic, cakajuce, uplna, client;
    bool spravne = true;
    for (int run = 0; run < options.runs; ++run) {
        auto [sekundy, full] = start(dm);
        nic << sekundy;
        spravne = spravne && !full;

        exec(dm, QStringLiteral("INSERT INTO t_PrehladyCakajuce (cis_plem) SELECT cis_plem FROM tplem_zu "
                                "ORDER BY cis_plem LIMIT ") +
                     sql::integer(pending));
        std::tie(sekundy, full) = start(dm);
        cakajuce << sekundy;
        spravne = spravne && !full;

        exec(dm, QStringLiteral("UPDATE t_PrehladyZnacka SET verzia = 'iná'"));
        std::tie(sekundy, full) = start(dm);
        uplna << sekundy;
        spravne = spravne && full;

        client << bench::runClient(*server, script);
        PrehladInseminacii::obnov(dm);
    }

    std::printf("\nOverviews at start-up, %d runs, median:\n", options.runs);
    std::printf("  nothing pending              %8.3f s\n", median(nic));
    std::printf("  %6d cows pending           %8.3f s\n", pending, median(cakajuce));
    std::printf("  full rebuild (new version)   %8.3f s\n", median(uplna));
    std::printf("  mariadb client, full rebuild %8.3f s\n", median(client));
    std::printf("  ratio full rebuild / client  %8.2f\n", median(uplna) / median(client));
    // Batches another benchmark posted would be offered for printing at start.
    exec(dm, QStringLiteral("UPDATE t_PoslednaDavka SET nepotvrdena = 0"));
    server->close();

    // The program on the same folder and database, its own managed server
    // started by it as on any morning.
    db::DbSettings settings;
    settings.database = QStringLiteral("bovidat_bench");
    settings.save(QDir(options.home).filePath(QStringLiteral("bovitrak-db.ini")));
    const QString program = options.parser.value(programOption);
    QList<double> programNic, programCakajuce;
    for (int run = 0; run < options.runs; ++run) {
        programNic << startProgramu(program, options.home);
        {
            db::TDMBovidat dmCakajuce;
            const auto again = bench::openDataSet(options.home, dmCakajuce, options.cows);
            if (!again)
                return 1;
            exec(dmCakajuce, QStringLiteral("INSERT INTO t_PrehladyCakajuce (cis_plem) SELECT cis_plem FROM tplem_zu "
                                            "ORDER BY cis_plem LIMIT ") +
                                 sql::integer(pending));
            again->close();
        }
        programCakajuce << startProgramu(program, options.home);
    }
    spravne = spravne && std::ranges::all_of(programNic + programCakajuce, [](double s) { return s >= 0; });
    std::printf("\nProgram start to the main window (its server started), %d runs, median:\n", options.runs);
    std::printf("  nothing pending              %8.3f s\n", median(programNic));
    std::printf("  %6d cows pending           %8.3f s\n", pending, median(programCakajuce));
    return spravne ? 0 : 1;
}
