// Rebuild of the event overviews on a national-size herd: the program's own
// code beside the same four statements run by the mariadb command-line client
// on the same server and data.
//
//   bench_prehlad [--cows N] [--runs N] [--keep FOLDER]
//
// Builds the data set with the demo generator in a private server under a
// temporary folder (or FOLDER, reused when it already holds the data set).

#include "benchsupport.h"
#include "common/prehladinseminacii.h"

#include <QCoreApplication>

using namespace bovitrak;
using bench::count;
using bench::median;
using bench::peakRssKiB;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const bench::Options options(app, 150000, 3);

    db::TDMBovidat dm;
    const auto server = bench::openDataSet(options, dm);
    if (!server)
        return 1;
    std::printf("tplem_zu %lld, tplem_in %lld, tplem_ot %lld, tplem_et %lld rows\n",
                count(dm, QStringLiteral("tplem_zu")), count(dm, QStringLiteral("tplem_in")),
                count(dm, QStringLiteral("tplem_ot")), count(dm, QStringLiteral("tplem_et")));

    // The same four statements as one script for the command-line client.
    QByteArray script;
    for (const QStringList &statement : common::PrehladInseminacii::statements())
        script += statement.join(QLatin1Char('\n')).toUtf8() + ";\n";

    // For comparison: the same rebuild with a duplicate-removing UNION and the
    // calving part joined to every insemination of the cow (the first form of
    // the statement, which gives the same rows).
    QByteArray duplicateSearching;
    for (const QStringList &statement : common::PrehladInseminacii::statements()) {
        QString text = statement.join(QLatin1Char('\n'));
        text.replace(QStringLiteral("UNION ALL"), QStringLiteral("UNION"));
        text.replace(QStringLiteral("FROM tplem_ot AS o\n"),
                     QStringLiteral("FROM tplem_ot AS o\nLEFT JOIN tplem_in AS i ON (i.cis_plem = o.cis_plem)\n"));
        duplicateSearching += text.toUtf8() + ";\n";
    }
    auto runClient = [&](const QByteArray &sql) { return bench::runClient(*server, sql); };

    QList<double> program, client, firstForm;
    qint64 programRows = 0, clientRows = 0;
    // One untimed rebuild first, so both sides find the herd tables in the buffer pool.
    common::PrehladInseminacii::obnov(dm);
    const long rssBefore = peakRssKiB();
    for (int run = 0; run < options.runs; ++run) {
        QElapsedTimer t;
        t.start();
        common::PrehladInseminacii::obnov(dm);
        program << t.elapsed() / 1000.0;
        programRows = count(dm, QStringLiteral("t_VprBykIns"));

        client << runClient(script);
        clientRows = count(dm, QStringLiteral("t_VprBykIns"));
        firstForm << runClient(duplicateSearching);
        if (count(dm, QStringLiteral("t_VprBykIns")) != clientRows) {
            std::fprintf(stderr, "the first form of the statement gave other rows\n");
            return 1;
        }
    }

    std::printf("\nObnovPrehladInseminacii, %d runs, median:\n", options.runs);
    std::printf("  program (scratch query)   %8.2f s   %lld rows in t_VprBykIns\n", median(program), programRows);
    std::printf("  mariadb client, same SQL  %8.2f s   %lld rows in t_VprBykIns\n", median(client), clientRows);
    std::printf("  ratio program / client    %8.2f\n", median(program) / median(client));
    std::printf("  first form (UNION + calving join), client: %.2f s\n", median(firstForm));
    std::printf("  client-side peak memory growth during the rebuilds: %ld KiB (peak RSS %ld KiB)\n",
                peakRssKiB() - rssBefore, peakRssKiB());

    server->close();
    return programRows == clientRows ? 0 : 1;
}
