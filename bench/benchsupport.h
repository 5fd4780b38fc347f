#pragma once

// What the benchmarks share: a private server holding the generated national
// data set, the medians and memory figures they print, and the mariadb client
// run on the same server for comparison.

#include "db/clientarguments.h"
#include "db/dberror.h"
#include "db/opendatabase.h"
#include "db/processrunner.h"
#include "db/scratchquery.h"
#include "db/tdmbovidat.h"
#include "demo/demodata.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/resource.h>

namespace bovitrak::bench {

inline double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

inline long peakRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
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

// Runs SQL in the mariadb command-line client on the same server (the
// program's process runner, the script as its standard input) and answers the
// seconds it ran; rows it prints are dropped. Exits on an error.
inline double runClient(const db::OpenedDatabase &opened, const QByteArray &sql, QStringList extra = {})
{
    QTemporaryFile script;
    if (!script.open() || script.write(sql) != sql.size() || !script.flush()) {
        std::fprintf(stderr, "the client's script cannot be written to %s\n", qPrintable(script.fileName()));
        std::exit(1);
    }
    const db::ClientArguments client(opened.connection());
    db::ProcessRun run;
    run.program = db::ClientArguments::clientProgram();
    run.arguments = client.arguments(extra << opened.connection().database);
    run.stdinFile = script.fileName();
    run.stdoutFile = QProcess::nullDevice();
    const db::ProcessResult result = db::runProcess(run);
    if (!result.succeeded()) {
        std::fprintf(stderr, "%s\n", qPrintable(result.failureText()));
        std::exit(1);
    }
    return result.runMs / 1000.0;
}

} // namespace bovitrak::bench
