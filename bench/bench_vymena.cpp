// The data exchange on a national-size herd: the backup beside mariadb-dump
// writing the same file, the restore's run beside `mariadb < file`, the export
// to the central office (its statements beside the client, its dump beside
// mariadb-dump, the archive in MB/s) and a whole-herd technician's import
// beside the client reading the file and running the five merges. Peak memory
// of the program is printed: the files pass through it piece by piece.
//
//   bench_vymena [--cows N] [--runs N] [--keep FOLDER] [--only zaloha,export,import]

#include "benchsupport.h"
#include "exchange/datatechnika.h"
#include "exchange/exportzvk.h"
#include "exchange/nastrojedatabazy.h"
#include "exchange/zalohadatabazy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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
    const QCommandLineOption onlyOption(QStringLiteral("only"),
                                        QStringLiteral("Len tieto časti: zaloha (aj obnova), export, import."),
                                        QStringLiteral("parts"), QStringLiteral("zaloha,export,import"));
    const bench::Options options(app, 150000, 3, {onlyOption});
    const QStringList casti = options.parser.value(onlyOption).split(QLatin1Char(','));

    db::TDMBovidat dm;
    const auto server = bench::openDataSet(options, dm);
    if (!server)
        return 1;
    std::printf("tplem_zu %lld, tplem_in %lld, tplem_ot %lld, tplem_et %lld rows\n",
                bench::count(dm, QStringLiteral("tplem_zu")), bench::count(dm, QStringLiteral("tplem_in")),
                bench::count(dm, QStringLiteral("tplem_ot")), bench::count(dm, QStringLiteral("tplem_et")));
    const QString files = QDir(options.home).filePath(QStringLiteral("bench_vymena"));
    QDir().mkpath(files);
    const QString backup = QDir(files).filePath(QStringLiteral("zaloha.sql"));
    const QString direct = QDir(files).filePath(QStringLiteral("priamo.sql"));
    const QString database = server->connection().database;

    QList<double> zaloha, dump, obnova, client, tabulky, tabulkyClient, vypis, vypisPriamo, zip, importy, importClient;
    double mbZip = 0;
    try {
        for (int run = 0; run < options.runs; ++run) {
            QElapsedTimer t;
            if (casti.contains(QStringLiteral("zaloha"))) {
                t.start();
                exchange::ZalohaDatabazy::zalohuj(dm, backup);
                zaloha << seconds(t);
                dump << runTool(*server, db::ClientArguments::dumpProgram(),
                                exchange::ZalohaDatabazy::volbyZalohy() + QStringList{database}, {}, direct);

                // The restore beside the client, the first of the two changing
                // from run to run (the second finds the server's caches warm).
                const auto obnovaProgramu = [&] {
                    QElapsedTimer o;
                    o.start();
                    exchange::spustiSkript(dm, backup);
                    obnova << seconds(o);
                };
                const auto obnovaKlienta = [&] {
                    client << runTool(*server, db::ClientArguments::clientProgram(), {database}, backup, {});
                };
                bench::inTurns(run, obnovaProgramu, obnovaKlienta);
            }
            if (casti.contains(QStringLiteral("export"))) {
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
                zip << casy.value(2);
                const QString exportSql = QDir(files).filePath(nazov + QStringLiteral(".sql"));
                mbZip = QFileInfo(exportSql).size() / 1e6;
                // The client gets every statement the program sent before its dump,
                // the cleaning of the work tables included; the program's own
                // cleaning found every work table that holds rows, so none fails.
                statements = statements.left(statements.indexOf("SELECT DATABASE() AS db;"));
                tabulkyClient << bench::runClient(*server, statements);

                // The export's dump beside mariadb-dump, one right after the
                // other with the same database, the first of the two changing
                // from run to run (the dump inside the export follows the
                // server's writing of the export tables, which it still flushes).
                const QStringList volbyVypisu{QStringLiteral("--single-transaction"), QStringLiteral("--skip-triggers"),
                                              QStringLiteral("--default-character-set=utf8mb4")};
                const auto vypisProgramu = [&] {
                    QElapsedTimer v;
                    v.start();
                    exchange::vypisDatabazy(
                        dm, {.subor = exportSql, .volby = volbyVypisu, .tabulky = {}, .bezRiadkuSandbox = true});
                    vypis << seconds(v);
                };
                const auto vypisNastroja = [&] {
                    vypisPriamo << runTool(*server, db::ClientArguments::dumpProgram(),
                                           volbyVypisu + QStringList{database}, {}, direct);
                };
                bench::inTurns(run, vypisProgramu, vypisNastroja);
            }
            if (casti.contains(QStringLiteral("import"))) {
                // A whole-herd import of the herd's own export.
                exchange::DataTechnika::exportuj(dm, files);
                t.restart();
                exchange::DataTechnika::importuj(dm, files);
                importy << seconds(t);
                QByteArray merges = "START TRANSACTION;\n";
                for (const QStringList &m : exchange::DataTechnika::zlucenie())
                    merges += m.join(QLatin1Char('\n')).toUtf8() + ";\n";
                merges += "COMMIT;\n";
                const double read = runTool(*server, db::ClientArguments::clientProgram(), {database},
                                            QDir(files).filePath(exchange::textyTechnika::subor), {});
                importClient << read + bench::runClient(*server, merges);
            }
        }
    } catch (const exchange::ChybaVymeny &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return 1;
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }

    std::printf("\nData exchange, %d cows, %d runs, median:\n", options.cows, options.runs);
    const auto radok = [](const char *nazov, const QList<double> &program, const char *druhy,
                          const QList<double> &priamo) {
        if (program.isEmpty())
            return;
        std::printf("  %-29s %8.3f s   %-12s %8.3f s   ratio %5.2f\n", nazov, median(program), druhy, median(priamo),
                    median(program) / median(priamo));
    };
    radok("backup", zaloha, "mariadb-dump", dump);
    radok("restore (the script's run)", obnova, "mariadb <", client);
    radok("export: tables", tabulky, "client", tabulkyClient);
    radok("export: its dump again", vypis, "mariadb-dump", vypisPriamo);
    if (!zip.isEmpty())
        std::printf("  export: archive               %8.3f s   %.1f MB at %.1f MB/s\n", median(zip), mbZip,
                    mbZip / median(zip));
    radok("whole-herd import", importy, "client", importClient);
    std::printf("  peak memory of the program    %8ld KiB\n", bench::peakRssKiB());
    server->close();
    return 0;
}
