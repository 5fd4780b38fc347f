// The data exchange on a national-size herd: the backup beside mariadb-dump
// writing the same file, the restore's run beside `mariadb < file`, the export
// to the central office (its statements beside the client, its dump beside
// mariadb-dump, the archive in MB/s) and a whole-herd technician's import
// beside the client reading the file and running the five merges. Peak memory
// of the program is printed: the files pass through it piece by piece.
//
//   bench_vymena [--cows N] [--runs N] [--keep FOLDER]

#include "benchsupport.h"
#include "exchange/datatechnika.h"
#include "exchange/exportzvk.h"
#include "exchange/nastrojedatabazy.h"
#include "exchange/zalohadatabazy.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace bovitrak;
using bench::median;

namespace {

double seconds(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e9;
}

// A client program run with its standard input or output a file; seconds.
double runTool(const db::OpenedDatabase &opened, const QString &program, const QStringList &extra, const QString &in,
               const QString &out)
{
    const db::ClientArguments client(opened.connection());
    db::ProcessRun run;
    run.program = program;
    run.arguments = client.arguments(extra);
    run.stdinFile = in;
    run.stdoutFile = out;
    QElapsedTimer t;
    t.start();
    const db::ProcessResult result = db::runProcess(run);
    if (!result.succeeded()) {
        std::fprintf(stderr, "%s\n", qPrintable(result.failureText()));
        std::exit(1);
    }
    return seconds(t);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption cowsOption(QStringLiteral("cows"), QStringLiteral("Počet plemenníc."), QStringLiteral("n"),
                                        QStringLiteral("150000"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Počet meraní."), QStringLiteral("n"),
                                        QStringLiteral("3"));
    const QCommandLineOption keepOption(QStringLiteral("keep"), QStringLiteral("Priečinok servera, ktorý zostane."),
                                        QStringLiteral("folder"));
    parser.addOptions({cowsOption, runsOption, keepOption});
    parser.process(app);
    const int cows = parser.value(cowsOption).toInt();
    const int runs = qMax(1, parser.value(runsOption).toInt());

    QTemporaryDir temporary;
    const QString home = parser.isSet(keepOption) ? parser.value(keepOption) : temporary.path();
    db::TDMBovidat dm;
    const auto server = bench::openDataSet(home, dm, cows);
    if (!server)
        return 1;
    std::printf("tplem_zu %lld, tplem_in %lld, tplem_ot %lld, tplem_et %lld rows\n",
                bench::count(dm, QStringLiteral("tplem_zu")), bench::count(dm, QStringLiteral("tplem_in")),
                bench::count(dm, QStringLiteral("tplem_ot")), bench::count(dm, QStringLiteral("tplem_et")));
    const QString files = QDir(home).filePath(QStringLiteral("bench_vymena"));
    QDir().mkpath(files);
    const QString backup = QDir(files).filePath(QStringLiteral("zaloha.sql"));
    const QString direct = QDir(files).filePath(QStringLiteral("priamo.sql"));
    const QString database = server->connection().database;

    QList<double> zaloha, dump, obnova, client, tabulky, tabulkyClient, vypis, vypisPriamo, zip, import, importClient;
    double mbZip = 0;
    try {
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer t;
            t.start();
            exchange::ZalohaDatabazy::zalohuj(dm, backup);
            zaloha << seconds(t);
            dump << runTool(*server, db::ClientArguments::dumpProgram(),
                            exchange::ZalohaDatabazy::volbyZalohy() + QStringList{database}, {}, direct);

            t.restart();
            exchange::spustiSkript(dm, backup);
            obnova << seconds(t);
            client << runTool(*server, db::ClientArguments::clientProgram(), {database}, backup, {});

            // The export: its tables, its dump, its archive, each timed by the memo's lines.
            QElapsedTimer krok;
            QList<double> casy;
            exchange::Hlasenie h;
            h.riadok = [&](const QString &riadok) {
                if (riadok == exchange::textyZVK::sexsem || riadok == exchange::textyZVK::exportDatabazy ||
                    riadok == exchange::textyZVK::komprimacia) {
                    casy << seconds(krok);
                    krok.restart();
                }
            };
            QString nazov;
            QByteArray statements = bench::statementsOf([&] {
                krok.start();
                nazov = exchange::ExportZVK::exportuj(dm, files, QDate(2024, 3, 15), h);
            });
            tabulky << casy.value(0);
            vypis << casy.value(1);
            zip << casy.value(2);
            mbZip = QFileInfo(QDir(files).filePath(nazov + QStringLiteral(".sql"))).size() / 1e6;
            // The client gets the statements the program sent before its dump,
            // from the export's own emptying of its tables on (the cleaning's
            // TRUNCATEs of tables an installation lacks are left out).
            statements = statements.mid(statements.indexOf("TRUNCATE t_pinExpZVK;\nTRUNCATE t_potExpZVK;\n"
                                                           "TRUNCATE zs;\nTRUNCATE insvyk;"));
            tabulkyClient << bench::runClient(*server, statements);
            vypisPriamo << runTool(*server, db::ClientArguments::dumpProgram(),
                                   {QStringLiteral("--single-transaction"), QStringLiteral("--skip-triggers"),
                                    QStringLiteral("--default-character-set=utf8mb4"), database},
                                   {}, direct);

            // A whole-herd import of the herd's own export.
            exchange::DataTechnika::exportuj(dm, files);
            t.restart();
            exchange::DataTechnika::importuj(dm, files);
            import << seconds(t);
            QByteArray merges = "START TRANSACTION;\n";
            for (const QStringList &m : exchange::DataTechnika::zlucenie())
                merges += m.join(QLatin1Char('\n')).toUtf8() + ";\n";
            merges += "COMMIT;\n";
            const double read = runTool(*server, db::ClientArguments::clientProgram(), {database},
                                        QDir(files).filePath(exchange::textyTechnika::subor), {});
            importClient << read + bench::runClient(*server, merges);
        }
    } catch (const exchange::ChybaVymeny &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return 1;
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }

    std::printf("\nData exchange, %d cows, %d runs, median:\n", cows, runs);
    std::printf("  backup                        %8.3f s   mariadb-dump %8.3f s   ratio %5.2f\n", median(zaloha),
                median(dump), median(zaloha) / median(dump));
    std::printf("  restore (the script's run)    %8.3f s   mariadb <    %8.3f s   ratio %5.2f\n", median(obnova),
                median(client), median(obnova) / median(client));
    std::printf("  export: tables                %8.3f s   client       %8.3f s   ratio %5.2f\n", median(tabulky),
                median(tabulkyClient), median(tabulky) / median(tabulkyClient));
    std::printf("  export: dump                  %8.3f s   mariadb-dump %8.3f s   ratio %5.2f\n", median(vypis),
                median(vypisPriamo), median(vypis) / median(vypisPriamo));
    std::printf("  export: archive               %8.3f s   %.1f MB at %.1f MB/s\n", median(zip), mbZip,
                mbZip / median(zip));
    std::printf("  whole-herd import             %8.3f s   client       %8.3f s   ratio %5.2f\n", median(import),
                median(importClient), median(import) / median(importClient));
    std::printf("  peak memory of the program    %8ld KiB\n", bench::peakRssKiB());
    server->close();
    return 0;
}
