#pragma once

// What the benchmarks share: a private server holding the generated national
// data set, the medians and memory figures they print, and the mariadb client
// run on the same server for comparison.

#include "db/dberror.h"
#include "db/managedserver.h"
#include "db/migrations.h"
#include "db/scratchquery.h"
#include "db/tdmbovidat.h"
#include "demo/demodata.h"

#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

// Starts the private server in `home`, opens the data set and generates it with
// `cows` cows when the database is still empty. False (after a message) when
// the server or a statement fails.
inline bool openDataSet(db::ManagedServer &server, db::TDMBovidat &dm, int cows)
{
    qputenv("BOVITRAK_DB_BUFFER_POOL",
            qgetenv("BOVITRAK_DB_BUFFER_POOL").isEmpty() ? "1G" : qgetenv("BOVITRAK_DB_BUFFER_POOL"));
    try {
        server.start();
        dm.open(server.connectionSettings(QStringLiteral("bovidat_bench")));
        db::Migrations::apply(dm.connection());
        if (demo::DemoData::isEmpty(dm)) {
            QElapsedTimer t;
            t.start();
            demo::DemoData::generate(dm, demo::DemoOptions{1, cows, QDate(2024, 3, 15)});
            std::printf("data set: %d cows generated in %.1f s\n", cows, t.elapsed() / 1000.0);
        }
    } catch (const db::ServerError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return false;
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return false;
    }
    return true;
}

// Runs SQL in the mariadb command-line client on the same server and answers
// the seconds it took; rows it prints are read and dropped. Exits on an error.
inline double runClient(const db::ManagedServer &server, const QByteArray &sql, QStringList extra = {})
{
    QProcess mariadb;
    mariadb.setStandardOutputFile(QProcess::nullDevice());
    mariadb.start(QStringLiteral("mariadb"),
                  QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + server.layout().socket,
                              QStringLiteral("--user=") + db::ManagedServer::osUserName()} +
                      extra + QStringList{QStringLiteral("bovidat_bench")});
    mariadb.waitForStarted();
    QElapsedTimer t;
    t.start();
    mariadb.write(sql);
    mariadb.closeWriteChannel();
    mariadb.waitForFinished(-1);
    const double seconds = t.elapsed() / 1000.0;
    if (mariadb.exitCode() != 0) {
        std::fprintf(stderr, "mariadb: %s\n", mariadb.readAllStandardError().constData());
        std::exit(1);
    }
    return seconds;
}

} // namespace bovitrak::bench
