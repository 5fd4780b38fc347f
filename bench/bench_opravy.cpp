// Corrections on a generated herd: an insemination corrected, and one deleted
// with the renumbering of its cycle, each followed by the refresh of the
// corrected cow's overviews and the reading of her company's animal tree, as
// the work area runs them. The program's own code beside the mariadb
// command-line client running the very statements the program sent (caught by
// the statement observer), on the same server, data and session mode.
//
//   bench_opravy [--cows N] [--runs N] [--keep FOLDER]
//
// The default is 15 000 cows; --cows 150000 gives the national set. The cow
// with most inseminations is corrected; between runs her rows and the logs
// are put back as they were.

#include "benchsupport.h"
#include "app/stromzvierat.h"
#include "common/prehladinseminacii.h"
#include "db/splice.h"
#include "events/opravyudajov.h"

#include <QCoreApplication>

#include <functional>

using namespace bovitrak;
using bench::count;
using bench::median;
using bench::run;

namespace {

const QStringList Tables{QStringLiteral("tplem_in"), QStringLiteral("tplem_ot"), QStringLiteral("tplem_et"),
                         QStringLiteral("tplem_zu")};

// The cow with most inseminations, her herd and the insemination deleted: the
// first of her latest cycle with a later one after it, so the cycle renumbers.
struct Ciel {
    events::Plemennica krava;
    events::KlucInseminacie zrusena;
    events::KlucInseminacie opravena;
};

Ciel najdiCiel(db::TDMBovidat &dm)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(
        QStringLiteral("SELECT z.cis_plem,z.krok,z.podn,z.chom FROM tplem_zu AS z JOIN (SELECT cis_plem,COUNT(*) AS n "
                       "FROM tplem_in GROUP BY cis_plem ORDER BY n DESC,cis_plem LIMIT 1) AS m ON (m.cis_plem = "
                       "z.cis_plem)"));
    q.open();
    Ciel c;
    c.krava = {q.asString(QStringLiteral("cis_plem")), q.asString(QStringLiteral("krok")),
               q.asString(QStringLiteral("podn")), q.asString(QStringLiteral("chom"))};
    q.clear();
    q.add(QStringLiteral("SELECT dat_insem,por_REinsem FROM tplem_in WHERE cis_plem = ") + sql::text(c.krava.cisPlem));
    q.add(QStringLiteral("ORDER BY dat_insem DESC,por_REinsem DESC LIMIT 2"));
    q.open();
    c.opravena = {c.krava.cisPlem, q.asDate(QStringLiteral("dat_insem")), q.asFloat(QStringLiteral("por_REinsem"))};
    q.next();
    c.zrusena = {c.krava.cisPlem, q.asDate(QStringLiteral("dat_insem")), q.asFloat(QStringLiteral("por_REinsem"))};
    return c;
}

void save(db::TDMBovidat &dm, const QString &krava)
{
    for (const QString &t : Tables)
        run(dm, QStringLiteral("CREATE OR REPLACE TABLE zal_opravy_%1 AS SELECT * FROM %1 WHERE cis_plem = %2")
                    .arg(t, sql::text(krava)));
}

void restore(db::TDMBovidat &dm, const QString &krava)
{
    for (const QString &t : Tables) {
        run(dm, QStringLiteral("DELETE FROM %1 WHERE cis_plem = %2").arg(t, sql::text(krava)));
        run(dm, QStringLiteral("INSERT INTO %1 SELECT * FROM zal_opravy_%1").arg(t));
    }
    run(dm, QStringLiteral("DELETE FROM davka_inso"));
    common::PrehladInseminacii::obnovPreKravy(dm, {krava});
}

struct Kind {
    const char *name;
    std::function<void(events::OpravyUdajov &, const Ciel &)> write;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const bench::Options options(app, 15000, 5);

    db::TDMBovidat dm;
    const auto server = bench::openDataSet(options, dm);
    if (!server)
        return 1;
    Ciel ciel;
    try {
        // A kept data set whose last run was broken off gets its cow back first.
        if (count(dm, QStringLiteral("information_schema.tables WHERE table_schema = DATABASE() AND "
                                     "table_name = 'zal_opravy_tplem_zu'")) > 0) {
            auto &q = dm.ADOQueryMy();
            q.clear();
            q.add(QStringLiteral("SELECT cis_plem FROM zal_opravy_tplem_zu"));
            q.open();
            restore(dm, q.asString(QStringLiteral("cis_plem")));
        }
        common::PrehladInseminacii::obnov(dm);
        ciel = najdiCiel(dm);
        save(dm, ciel.krava.cisPlem);
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    setvbuf(stdout, nullptr, _IOLBF, 0);
    const QString farma = ciel.krava.krok + ciel.krava.podn;
    std::printf("%d cows: tplem_zu %lld, tplem_in %lld rows; cow %s with %lld inseminations, %lld animals in her "
                "company\n",
                options.cows, count(dm, QStringLiteral("tplem_zu")), count(dm, QStringLiteral("tplem_in")),
                qPrintable(ciel.krava.cisPlem),
                count(dm, QStringLiteral("tplem_in WHERE cis_plem = ") + sql::text(ciel.krava.cisPlem)),
                count(dm, QStringLiteral("tanimal WHERE cislo_farmy = ") + sql::text(farma)));

    const QList<Kind> kinds{
        {"correction",
         [](events::OpravyUdajov &o, const Ciel &c) {
             events::OpravaInseminacie oprava;
             oprava.kategoria = QStringLiteral("1");
             oprava.poradie = 1;
             oprava.poradieRE = c.opravena.poradieRE;
             oprava.technik = QStringLiteral("000777");
             events::PamatOpravy pamat;
             pamat.technik = QStringLiteral("000777");
             o.opravInseminaciu(c.krava, c.opravena, oprava, pamat);
         }},
        {"deletion+renumber",
         [](events::OpravyUdajov &o, const Ciel &c) { o.zrusInseminaciu(c.krava, c.zrusena, {}); }},
    };
    const QByteArray sessionMode =
        QByteArrayLiteral("SET SESSION sql_mode = '") + db::TDMBovidat::SessionSqlMode + QByteArrayLiteral("';\n");

    std::printf("\nwrite + overview refresh of the cow + her company's tree, %d runs, median:\n", options.runs);
    int failures = 0;
    for (const Kind &kind : kinds) {
        // Per phase: the write, the refresh of her overviews, her company's tree.
        QList<double> program[3], client[3];
        int statements = 0;
        QByteArray scripts[3];
        const auto programRun = [&] {
            restore(dm, ciel.krava.cisPlem);
            QStringList sent[3];
            int faza = 0;
            db::setStatementObserver([&](const QString &s) { sent[faza] << s; });
            QElapsedTimer t;
            t.start();
            events::OpravyUdajov o(dm);
            kind.write(o, ciel);
            program[0] << t.nsecsElapsed() / 1e9;
            faza = 1;
            t.restart();
            common::PrehladInseminacii::obnovPreKravy(dm, {ciel.krava.cisPlem});
            program[1] << t.nsecsElapsed() / 1e9;
            faza = 2;
            t.restart();
            app::StromZvierat::nacitaj(dm, farma);
            program[2] << t.nsecsElapsed() / 1e9;
            db::setStatementObserver({});
            statements = 0;
            for (int f = 0; f < 3; ++f) {
                statements += int(sent[f].size());
                scripts[f].clear();
                for (const QString &s : std::as_const(sent[f]))
                    scripts[f] += s.toUtf8() + ";\n";
            }
        };
        const auto clientRun = [&] {
            restore(dm, ciel.krava.cisPlem);
            for (int f = 0; f < 3; ++f)
                client[f] << bench::runClient(*server, scripts[f], {}, sessionMode);
        };
        try {
            programRun(); // untimed: catches the statements and warms both sides
            for (QList<double> &p : program)
                p.clear();
            for (int r = 0; r < options.runs; ++r) {
                bench::inTurns(r, clientRun, programRun);
            }
        } catch (const db::DbError &e) {
            std::fprintf(stderr, "%s: %s\n", kind.name, qPrintable(e.message()));
            ++failures;
            continue;
        }
        const char *faza[3] = {"write", "refresh", "tree"};
        double programSpolu = 0, clientSpolu = 0;
        std::printf("  %-18s %2d statements\n", kind.name, statements);
        for (int f = 0; f < 3; ++f) {
            programSpolu += median(program[f]);
            clientSpolu += median(client[f]);
            std::printf("    %-8s program %7.4f s   client %7.4f s   ratio %5.2f\n", faza[f], median(program[f]),
                        median(client[f]), median(program[f]) / median(client[f]));
        }
        std::printf("    %-8s program %7.4f s   client %7.4f s   ratio %5.2f\n", "total", programSpolu, clientSpolu,
                    programSpolu / clientSpolu);
    }
    try {
        restore(dm, ciel.krava.cisPlem);
        for (const QString &t : Tables)
            run(dm, QStringLiteral("DROP TABLE zal_opravy_%1").arg(t));
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
    }
    server->close();
    return failures == 0 ? 0 : 1;
}
