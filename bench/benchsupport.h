#pragma once

// What the benchmarks share: a private server holding the generated national
// data set, the medians and memory figures they print, and the mariadb client
// run on the same server for comparison. A fair comparison gives the client
// the very statements the program sent (caught with db::setStatementObserver,
// see statementsOf) and times them inside the client's session.

#include "db/clientarguments.h"
#include "db/dberror.h"
#include "db/opendatabase.h"
#include "db/processrunner.h"
#include "db/scratchquery.h"
#include "db/tdmbovidat.h"
#include "demo/demodata.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <sys/resource.h>

namespace bovitrak::bench {

// The command line every benchmark shares: --cows N (the size of the data set),
// --runs N (at least 1) and --keep FOLDER (a server folder that stays and is
// reused when it already holds the data set; else a temporary folder, removed
// with the options). A benchmark's own options come as `extra` and are read
// from `parser` afterwards.
class Options {
public:
    Options(const QCoreApplication &app, int defaultCows, int defaultRuns, const QList<QCommandLineOption> &extra = {})
    {
        const QCommandLineOption cowsOption(QStringLiteral("cows"), QStringLiteral("Počet plemenníc."),
                                            QStringLiteral("n"), QString::number(defaultCows));
        const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Počet meraní."),
                                            QStringLiteral("n"), QString::number(defaultRuns));
        const QCommandLineOption keepOption(QStringLiteral("keep"), QStringLiteral("Priečinok servera, ktorý zostane."),
                                            QStringLiteral("folder"));
        parser.addHelpOption();
        parser.addOptions({cowsOption, runsOption, keepOption});
        parser.addOptions(extra);
        parser.process(app);
        cows = parser.value(cowsOption).toInt();
        runs = qMax(1, parser.value(runsOption).toInt());
        if (parser.isSet(keepOption)) {
            home = parser.value(keepOption);
        } else {
            temporary.emplace();
            home = temporary->path();
        }
    }
    Options(const Options &) = delete;
    Options &operator=(const Options &) = delete;

    QCommandLineParser parser;
    int cows = 0;
    int runs = 1;
    QString home; // the server's folder

private:
    std::optional<QTemporaryDir> temporary;
};

inline double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Runs the two sides of a comparison, the one going first changing from run
// to run, so neither always finds the server's caches as the other left them.
inline void inTurns(int run, const std::function<void()> &first, const std::function<void()> &second)
{
    if (run % 2 == 0) {
        first();
        second();
    } else {
        second();
        first();
    }
}

inline long peakRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Runs one statement on the program's connection (the data set's setup).
inline void run(db::TDMBovidat &dm, const QString &statement)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(statement);
    q.exec();
}

inline qint64 count(db::TDMBovidat &dm, const QString &table)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT COUNT(*) AS n FROM ") + table);
    q.open();
    return q.asInteger(QStringLiteral("n"));
}

// Opens the data set on a private server in `home` (the program's own start,
// db::openDatabase) and generates it with `cows` cows when the database is
// still empty. Null (after a message) when the server or a statement fails.
inline std::unique_ptr<db::OpenedDatabase> openDataSet(const QString &home, db::TDMBovidat &dm, int cows)
{
    qputenv("BOVITRAK_DB_BUFFER_POOL",
            qgetenv("BOVITRAK_DB_BUFFER_POOL").isEmpty() ? "1G" : qgetenv("BOVITRAK_DB_BUFFER_POOL"));
    try {
        db::OpenOptions options;
        options.home = home;
        options.settings = db::DbSettings{}; // always the managed server, whatever the folder holds
        options.database = QStringLiteral("bovidat_bench");
        auto opened = std::make_unique<db::OpenedDatabase>(db::openDatabase(dm, options));
        if (demo::DemoData::isEmpty(dm)) {
            QElapsedTimer t;
            t.start();
            demo::DemoData::generate(dm, demo::DemoOptions{1, cows, QDate(2024, 3, 15)});
            std::printf("data set: %d cows generated in %.1f s\n", cows, t.elapsed() / 1000.0);
        }
        return opened;
    } catch (const db::OpenError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
    }
    return nullptr;
}

inline std::unique_ptr<db::OpenedDatabase> openDataSet(const Options &options, db::TDMBovidat &dm)
{
    return openDataSet(options.home, dm, options.cows);
}

// Runs SQL in the mariadb command-line client on the same server (the
// program's process runner, the script as its standard input) and answers the
// seconds the statements took inside the client's session: from just before
// the first statement to just after the client printed the last one's rows,
// by the server's clock. Starting the client and connecting (some 0.02 s) are
// left out, as the program's figures leave out opening its connection. `setup`
// runs first, untimed (a session's mode). The rows go to a scratch file, which
// the figure is read back from. Exits on an error.
inline double runClient(const db::OpenedDatabase &opened, const QByteArray &sql, QStringList extra = {},
                        const QByteArray &setup = {})
{
    static const QByteArray Mark = QByteArrayLiteral("bench_elapsed_us");
    const QByteArray whole = setup + "SET @bench_start = SYSDATE(6);\n" + sql +
                             "SELECT TIMESTAMPDIFF(MICROSECOND, @bench_start, SYSDATE(6)) AS " + Mark + ";\n";
    QTemporaryFile script;
    if (!script.open() || script.write(whole) != whole.size() || !script.flush()) {
        std::fprintf(stderr, "the client's script cannot be written to %s\n", qPrintable(script.fileName()));
        std::exit(1);
    }
    QTemporaryFile rows;
    if (!rows.open()) {
        std::fprintf(stderr, "the client's rows cannot be written to %s\n", qPrintable(rows.fileName()));
        std::exit(1);
    }
    const db::ClientArguments client(opened.connection());
    db::ProcessRun run;
    run.program = db::ClientArguments::clientProgram();
    run.arguments = client.arguments(extra << opened.connection().database);
    run.stdinFile = script.fileName();
    run.stdoutFile = rows.fileName();
    const db::ProcessResult result = db::runProcess(run);
    if (!result.succeeded()) {
        std::fprintf(stderr, "%s\n", qPrintable(result.failureText()));
        std::exit(1);
    }
    // The figure is the last line, below its column name.
    QFile output(rows.fileName());
    if (!output.open(QIODevice::ReadOnly) || output.size() < 2 || !output.seek(qMax<qint64>(0, output.size() - 256))) {
        std::fprintf(stderr, "the client printed nothing\n");
        std::exit(1);
    }
    const QList<QByteArray> lines = output.readAll().trimmed().split('\n');
    bool ok = false;
    const qint64 microseconds = lines.last().trimmed().toLongLong(&ok);
    if (!ok || lines.size() < 2 || !lines.at(lines.size() - 2).contains(Mark)) {
        std::fprintf(stderr, "the client's time cannot be read: %s\n", lines.last().constData());
        std::exit(1);
    }
    return microseconds / 1e6;
}

// Runs `work` and answers the statements it sent as a client script, each
// ended by ';' (scratch queries, transactions and the reads of models; see
// db::setStatementObserver). `count` gets how many there were.
inline QByteArray statementsOf(const std::function<void()> &work, int *count = nullptr)
{
    QByteArray script;
    int sent = 0;
    db::setStatementObserver([&](const QString &statement) {
        script += statement.toUtf8() + ";\n";
        ++sent;
    });
    work();
    db::setStatementObserver({});
    if (count)
        *count = sent;
    return script;
}

} // namespace bovitrak::bench
