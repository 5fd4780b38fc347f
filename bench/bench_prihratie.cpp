// Postings on a generated herd: 2 000 inseminations, 5 000 pregnancy results
// and 1 000 calvings, each followed by the refresh of the event overviews for
// the batch's cows. The program's own code beside the mariadb command-line
// client running the very statements the program sent (caught by the
// statement observer), on the same server, data and session mode.
//
//   bench_prihratie [--cows N] [--runs N] [--keep FOLDER]
//
// The default is 15 000 cows; --cows 150000 gives the national set. Between
// runs the rows of the batch's cows and the batch are put back as they were.

#include "benchsupport.h"
#include "common/datumy.h"
#include "common/prehladinseminacii.h"
#include "common/zivakrava.h"
#include "events/prihratie.h"

#include <QCoreApplication>

#include <functional>

using namespace bovitrak;
using bench::count;
using bench::median;
using bench::run;

namespace {

const QStringList HerdTables{QStringLiteral("tplem_in"), QStringLiteral("tplem_ot"), QStringLiteral("tplem_et"),
                             QStringLiteral("tplem_zu"), QStringLiteral("tanimal")};

// The batches, made once from the herd (cows picked by their number, spread
// over the companies), and saved with the herd rows of their cows.
void makeBatches(db::TDMBovidat &dm)
{
    for (const char *t : {"davka_ins", "davka_tel", "davka_otl"})
        run(dm, QStringLiteral("DELETE FROM ") + QLatin1String(t));
    // 2 000 living cows, one service each after the last recorded day; every
    // 5th with a calving reported, every 9th an embryo.
    run(dm,
        QStringLiteral(
            "INSERT INTO davka_ins (cis_plem,krok,podn,chom,Dat_insem,technik,znak_KTG,por_insem,por_REinsem,byk_lin,"
            "byk_reg,znak_TCHL,znak_SEXS,znak_TEL,matka,znak_PRET,cena_ukon,cena_davka,dodavatel_spol,dodavatel_str,"
            "znak_POHL,Dat_otel,Status_zaznamu,ERR_oznam) "
            "SELECT z.cis_plem,z.krok,z.podn,z.chom,'2024-03-20','000001','1',1 + n % 3,0,' HF','101','00','0',"
            "ELT(1 + n % 4,'00','09','88','07'),IF(n % 9 = 0,'SK999999999999',NULL),IF(n % 9 = 0,'1',NULL),12.5,20,"
            "'01','001',IF(n % 5 = 0,'02',NULL),IF(n % 5 = 0,'2024-03-16',NULL),1,' ' "
            "FROM (SELECT cis_plem,krok,podn,chom,ROW_NUMBER() OVER (ORDER BY cis_plem) AS n FROM tplem_zu "
            "WHERE %1 AND cis_plem NOT IN (SELECT cis_plem FROM tplem_ot WHERE dat_otel >= '2024-03-16')) AS z "
            "WHERE n % 3 = 0 LIMIT 2000")
            .arg(common::zivaKrava()));
    // 5 000 results for the cows' latest services.
    run(dm,
        QStringLiteral(
            "INSERT INTO davka_tel (cis_plem,krok,podn,chom,Dat_insem,technik,znak_KTG,nKTG,por_insem,byk_lin,"
            "byk_reg,znak_TEL,nTEL,znak_vTEL,Status_zaznamu) "
            "SELECT i.cis_plem,i.krok,i.podn,i.chom,i.dat_insem,i.technik,i.znak_KTG,'krava',i.por_insem,i.byk_lin,"
            "i.byk_reg,i.znak_TEL,'',ELT(1 + ROW_NUMBER() OVER (ORDER BY i.cis_plem) % 5,'09','88','02','07','01'),1 "
            "FROM tplem_in AS i JOIN (SELECT cis_plem,MAX(dat_insem) AS d FROM tplem_in GROUP BY cis_plem) AS l "
            "ON (l.cis_plem = i.cis_plem AND l.d = i.dat_insem) WHERE i.por_REinsem = 0 ORDER BY i.cis_plem LIMIT "
            "5000"));
    // 1 000 calvings.
    run(dm, QStringLiteral(
                "INSERT INTO davka_otl (cis_plem,krok,podn,chom,Dat_otel,znak_POHL,Status_zaznamu,ERR_oznam) "
                "SELECT z.cis_plem,z.krok,z.podn,z.chom,'2024-03-14','02',1,' ' FROM (SELECT cis_plem,krok,podn,chom,"
                "ROW_NUMBER() OVER (ORDER BY cis_plem) AS n FROM tplem_zu WHERE cis_plem NOT IN "
                "(SELECT cis_plem FROM tplem_ot WHERE dat_otel >= '2024-03-14')) AS z WHERE n % 7 = 1 LIMIT 1000"));
}

void save(db::TDMBovidat &dm, const QString &batch)
{
    run(dm, QStringLiteral("CREATE OR REPLACE TABLE zal_%1 AS SELECT * FROM %1").arg(batch));
    for (const QString &t : HerdTables)
        run(dm, QStringLiteral("CREATE OR REPLACE TABLE zal_%1_%2 AS SELECT * FROM %2 WHERE cis_plem IN "
                               "(SELECT cis_plem FROM zal_%1)")
                    .arg(batch, t));
}

void restore(db::TDMBovidat &dm, const QString &batch)
{
    for (const QString &t : HerdTables) {
        run(dm, QStringLiteral("DELETE t FROM %2 AS t JOIN (SELECT DISTINCT cis_plem FROM zal_%1) AS z "
                               "ON (z.cis_plem = t.cis_plem)")
                    .arg(batch, t));
        run(dm, QStringLiteral("INSERT INTO %2 SELECT * FROM zal_%1_%2").arg(batch, t));
    }
    run(dm, QStringLiteral("DELETE FROM %1").arg(batch));
    run(dm, QStringLiteral("INSERT INTO %1 SELECT * FROM zal_%1").arg(batch));
}

struct Kind {
    const char *name;
    QString batch;
    std::function<events::VysledokPrihratia(events::Prihratie &)> post;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const bench::Options options(app, 15000, 3);

    db::TDMBovidat dm;
    const auto server = bench::openDataSet(options, dm);
    if (!server)
        return 1;
    common::datum::nastavDnes(QDate(2024, 3, 25));
    try {
        // A kept data set whose last run was broken off gets its cows back first.
        if (count(dm, QStringLiteral("information_schema.tables WHERE table_schema = DATABASE() AND "
                                     "table_name = 'zal_davka_otl'")) > 0) {
            for (const char *b : {"davka_ins", "davka_tel", "davka_otl"})
                restore(dm, QLatin1String(b));
        }
        common::PrehladInseminacii::obnov(dm);
        makeBatches(dm);
        for (const char *b : {"davka_ins", "davka_tel", "davka_otl"})
            save(dm, QLatin1String(b));
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("%d cows: tplem_zu %lld, tplem_in %lld, tplem_ot %lld rows; batches %lld / %lld / %lld records\n",
                options.cows, count(dm, QStringLiteral("tplem_zu")), count(dm, QStringLiteral("tplem_in")),
                count(dm, QStringLiteral("tplem_ot")), count(dm, QStringLiteral("davka_ins")),
                count(dm, QStringLiteral("davka_tel")), count(dm, QStringLiteral("davka_otl")));

    const QList<Kind> kinds{
        {"inseminations", QStringLiteral("davka_ins"), [](events::Prihratie &p) { return p.prihrajInseminacie(true); }},
        {"pregnancy results", QStringLiteral("davka_tel"), [](events::Prihratie &p) { return p.prihrajTelnost({}); }},
        {"calvings", QStringLiteral("davka_otl"), [](events::Prihratie &p) { return p.prihrajOtelenia(true); }},
    };
    const QByteArray sessionMode =
        QByteArrayLiteral("SET SESSION sql_mode = '") + db::TDMBovidat::SessionSqlMode + QByteArrayLiteral("';\n");

    std::printf("\nposting + overview refresh of the batch's cows, %d runs, median:\n", options.runs);
    int failures = 0;
    for (const Kind &kind : kinds) {
        QList<double> program, client, refresh;
        int posted = 0, statements = 0;
        // The program's run catches the statements; the client replays them.
        // The two take turns in going first, so neither always finds the
        // buffer pool as the other left it.
        QByteArray script;
        const auto programRun = [&] {
            restore(dm, kind.batch);
            QStringList sent;
            db::setStatementObserver([&](const QString &s) { sent << s; });
            QElapsedTimer t;
            t.start();
            events::Prihratie p(dm);
            const events::VysledokPrihratia v = kind.post(p);
            const qint64 postedMs = t.elapsed();
            common::PrehladInseminacii::obnovPreKravy(dm, v.kravy);
            program << t.elapsed() / 1000.0;
            refresh << (t.elapsed() - postedMs) / 1000.0;
            db::setStatementObserver({});
            posted = v.pocet;
            statements = int(sent.size());
            script.clear();
            for (const QString &s : sent)
                script += s.toUtf8() + ";\n";
        };
        const auto clientRun = [&] {
            restore(dm, kind.batch);
            client << bench::runClient(*server, script, {}, sessionMode);
        };
        programRun(); // untimed: catches the statements and warms both sides
        program.clear();
        refresh.clear();
        for (int r = 0; r < options.runs; ++r) {
            bench::inTurns(r, clientRun, programRun);
        }
        std::printf("  %-18s %5d records, %2d statements: program %7.3f s (refresh %6.3f s)   client %7.3f s   "
                    "ratio %5.2f\n",
                    kind.name, posted, statements, median(program), median(refresh), median(client),
                    median(program) / median(client));
        if (posted == 0)
            ++failures;
    }
    server->close();
    return failures == 0 ? 0 : 1;
}
