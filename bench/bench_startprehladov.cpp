// The event overviews at start-up on a national-size herd: what the start
// spends on them before the main window opens, with nothing pending, with a
// number of pending cows (a refresh cut short) and with a forced full rebuild
// (a new version of the overview statements); beside it the full rebuild's
// statements run by the mariadb client on the same server and data.
//
//   bench_startprehladov [--cows N] [--pending N] [--runs N] [--keep FOLDER]

#include "benchsupport.h"
#include "common/prehladinseminacii.h"
#include "db/splice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTemporaryDir>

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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption cowsOption(QStringLiteral("cows"), QStringLiteral("Počet plemenníc."), QStringLiteral("n"),
                                        QStringLiteral("150000"));
    const QCommandLineOption pendingOption(QStringLiteral("pending"), QStringLiteral("Počet čakajúcich plemenníc."),
                                           QStringLiteral("n"), QStringLiteral("2000"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Počet meraní."), QStringLiteral("n"),
                                        QStringLiteral("3"));
    const QCommandLineOption keepOption(QStringLiteral("keep"), QStringLiteral("Priečinok servera, ktorý zostane."),
                                        QStringLiteral("folder"));
    parser.addOptions({cowsOption, pendingOption, runsOption, keepOption});
    parser.process(app);
    const int cows = parser.value(cowsOption).toInt();
    const int pending = parser.value(pendingOption).toInt();
    const int runs = qMax(1, parser.value(runsOption).toInt());

    QTemporaryDir temporary;
    const QString home = parser.isSet(keepOption) ? parser.value(keepOption) : temporary.path();
    db::TDMBovidat dm;
    const auto server = bench::openDataSet(home, dm, cows);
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
    for (int run = 0; run < runs; ++run) {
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

    std::printf("\nOverviews at start-up, %d runs, median:\n", runs);
    std::printf("  nothing pending              %8.3f s\n", median(nic));
    std::printf("  %6d cows pending           %8.3f s\n", pending, median(cakajuce));
    std::printf("  full rebuild (new version)   %8.3f s\n", median(uplna));
    std::printf("  mariadb client, full rebuild %8.3f s\n", median(client));
    std::printf("  ratio full rebuild / client  %8.2f\n", median(uplna) / median(client));
    server->close();
    return spravne ? 0 : 1;
}
