// The pregnancy-check selection on a generated data set: the cows due for a
// check into t_VysKrav (all companies, and a company range) and the copy of the
// chosen cows into davka_tel, beside the same statements run by the mariadb
// command-line client on the same server.
//
//   bench_telnost [--cows N] [--runs N] [--keep FOLDER]
//
// Builds the data set with the demo generator in a private server under a
// temporary folder (or FOLDER, reused when it already holds the data set).

#include "benchsupport.h"
#include "common/vyskrav.h"
#include "events/davkatelnosti.h"

#include <QCoreApplication>
#include <functional>

using namespace bovitrak;

namespace {

double timed(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return t.elapsed() / 1000.0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const bench::Options options(app, 15000, 3);

    db::TDMBovidat dm;
    const auto server = bench::openDataSet(options, dm);
    if (!server)
        return 1;

    try {
        std::printf("tplem_zu %lld, tplem_in %lld rows\n", bench::count(dm, QStringLiteral("tplem_zu")),
                    bench::count(dm, QStringLiteral("tplem_in")));

        events::DavkaTelnosti davka(dm);
        common::VysKrav vysKrav(dm);

        // The range: the first half of the companies with due cows.
        davka.vyberVsetky();
        const auto podniky = davka.podniky();
        if (podniky.isEmpty()) {
            std::fprintf(stderr, "the data set has no cows due for a check\n");
            return 1;
        }
        const QString od = podniky.first().krok + podniky.first().podn;
        const auto &polovica = podniky.at(podniky.size() / 2);
        const QString po = polovica.krok + polovica.podn;
        const auto vsetky = common::VyberVysKrav::naVysetrenieTelnosti();
        auto rozsah = vsetky;
        rozsah.rozsah = common::VyberVysKrav::Rozsah::Podniky;
        rozsah.od = od;
        rozsah.po = po;
        const auto obdobie = davka.rozpatie();

        const QByteArray fillAll = "TRUNCATE t_VysKrav;\n" + common::VysKrav::dotazNaplnenia(vsetky).toUtf8() + ";\n";
        const QByteArray fillRange = "TRUNCATE t_VysKrav;\n" + common::VysKrav::dotazNaplnenia(rozsah).toUtf8() + ";\n";
        const QByteArray copy = "START TRANSACTION;\n" +
                                events::DavkaTelnosti::dotazKopie(obdobie.min, obdobie.max).toUtf8() + ";\nCOMMIT;\n";
        const QByteArray emptyBatch = "DELETE FROM davka_tel;\n";

        struct Line {
            const char *what;
            QList<double> program, client;
            qint64 rows = 0;
        };
        QList<Line> lines = {{"due cows, all companies (t_VysKrav)", {}, {}},
                             {"due cows, company range (half)", {}, {}},
                             {"copy of all due cows into davka_tel", {}, {}}};
        for (int run = 0; run < options.runs; ++run) {
            lines[0].program << timed([&] { lines[0].rows = vysKrav.napln(vsetky); });
            lines[0].client << bench::runClient(*server, fillAll);

            lines[1].program << timed([&] { lines[1].rows = vysKrav.napln(rozsah); });
            lines[1].client << bench::runClient(*server, fillRange);

            // The copy reads the whole table of due cows; the batch is emptied
            // outside the measured time on both sides.
            vysKrav.napln(vsetky);
            davka.zrusDavku();
            lines[2].program << timed([&] { lines[2].rows = davka.skopirujDoDavky(obdobie.min, obdobie.max); });
            bench::runClient(*server, emptyBatch);
            lines[2].client << bench::runClient(*server, copy);
            if (bench::count(dm, QStringLiteral("davka_tel")) != lines[2].rows) {
                std::fprintf(stderr, "the client copied other rows than the program\n");
                return 1;
            }
            davka.zrusDavku();
        }

        std::printf("\nPregnancy-check selection, %d cows, %d runs, median (client: same statements):\n", options.cows,
                    options.runs);
        std::printf("  %-42s %10s %10s %8s %9s\n", "", "program", "client", "ratio", "rows");
        for (const Line &l : lines) {
            const double p = bench::median(l.program), c = bench::median(l.client);
            std::printf("  %-42s %8.3f s %8.3f s %8.2f %9lld\n", l.what, p, c, p / c, l.rows);
        }
        std::printf("  (the client's times include starting the client and connecting, about 0.01 s)\n");
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    server->close();
    return 0;
}
