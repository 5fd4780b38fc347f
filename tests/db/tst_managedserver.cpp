#include "db/dberror.h"
#include "db/managedserver.h"
#include "db/scratchquery.h"
#include "db/tdmbovidat.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace bovitrak;

namespace {

// Server processes, of any parent, that run on the data directory.
QList<qint64> serversOn(const QString &dataDir)
{
    QList<qint64> pids;
    const QByteArray wanted = "--datadir=" + QFile::encodeName(dataDir);
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (f.open(QIODevice::ReadOnly) && f.readAll().split('\0').contains(wanted))
            pids << entry.toLongLong();
    }
    return pids;
}

bool waitFor(const std::function<bool()> &condition, int ms = 30000)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(100);
    }
    return true;
}

QVariant ask(const db::ConnectionSettings &settings, const QString &statement)
{
    db::TDMBovidat dm;
    dm.open(settings);
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(statement);
    q.open();
    return q.value(q.columnNames().first());
}

// Starts the server; a refusal fails the test with the server's own text.
#define START(server)                                                                                            \
    do {                                                                                                         \
        try {                                                                                                    \
            (server).start();                                                                                    \
        } catch (const db::ServerError &e) {                                                                     \
            QFAIL(qPrintable(e.text()));                                                                         \
        }                                                                                                        \
    } while (false)

QProcess *startProgram(const QString &home, const QStringList &extra = {})
{
    auto *p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BOVITRAK_HOME"), home);
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->start(qEnvironmentVariable("BOVITRAK_BIN"), QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")} + extra);
    return p;
}

} // namespace

class TestManagedServer : public QObject {
    Q_OBJECT

private slots:
    void firstStartMakesAPrivateServer()
    {
        QTemporaryDir home;
        const auto layout = db::ManagedServer::layoutFor(home.path());
        {
            db::ManagedServer server(home.path());
            START(server);
            QVERIFY(QFileInfo(layout.dataDir + QStringLiteral("/mysql")).isDir());
            const auto settings = server.connectionSettings();
            QVERIFY(settings.password.isEmpty()); // socket authentication, no password anywhere
            QCOMPARE(ask(settings, QStringLiteral("SELECT @@lower_case_table_names")).toInt(), 1);
            QCOMPARE(ask(settings, QStringLiteral("SELECT @@skip_networking")).toInt(), 1);
            QCOMPARE(ask(settings, QStringLiteral("SELECT DATABASE()")).toString().toLower(), QStringLiteral("bovidat"));
            QCOMPARE(serversOn(layout.dataDir).size(), 1);
        }
        QVERIFY(serversOn(layout.dataDir).isEmpty());
        QVERIFY(!QFileInfo::exists(layout.socket));
    }

    void secondCopyOnTheSameFolderIsRefused()
    {
        QTemporaryDir home;
        db::ManagedServer first(home.path());
        START(first);
        db::ManagedServer second(home.path());
        try {
            second.start();
            QFAIL("the second copy started");
        } catch (const db::ServerError &e) {
            QVERIFY2(e.text().contains(QStringLiteral("už pracuje")), qPrintable(e.text()));
        }
        // The refused copy must leave the running server alone.
        QCOMPARE(ask(first.connectionSettings(), QStringLiteral("SELECT 1")).toInt(), 1);
    }

    void leftoversOfACrashDoNotStopTheNextStart()
    {
        QTemporaryDir home;
        const auto layout = db::ManagedServer::layoutFor(home.path());
        qint64 survivor = 0;
        {
            db::ManagedServer server(home.path());
            START(server);
        }
        // A crashed run: its lock names a dead process, a server it started is
        // still running on the data directory, and it answers on the socket.
        {
            QProcess::startDetached(QStringLiteral("/usr/sbin/mariadbd"),
                                    {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + layout.dataDir,
                                     QStringLiteral("--socket=") + layout.socket, QStringLiteral("--pid-file=") + layout.pidFile,
                                     QStringLiteral("--log-error=") + layout.logFile, QStringLiteral("--skip-networking"),
                                     QStringLiteral("--lower-case-table-names=1"), QStringLiteral("--user=root")},
                                    QString(), &survivor);
            QVERIFY(waitFor([&] { return QFileInfo::exists(layout.socket); }));
            QFile lock(layout.lockFile);
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write("999999\nbovitrak\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        }
        db::ManagedServer next(home.path());
        START(next);
        QVERIFY(!serversOn(layout.dataDir).contains(survivor));
        QCOMPARE(serversOn(layout.dataDir).size(), 1);
        QCOMPARE(ask(next.connectionSettings(), QStringLiteral("SELECT 1")).toInt(), 1);
    }

    void staleSocketAndPidFilesAreCleared()
    {
        QTemporaryDir home;
        const auto layout = db::ManagedServer::layoutFor(home.path());
        {
            db::ManagedServer server(home.path());
            START(server);
        }
        for (const QString &file : {layout.socket, layout.pidFile}) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("12345\n");
        }
        db::ManagedServer server(home.path());
        START(server);
        QCOMPARE(ask(server.connectionSettings(), QStringLiteral("SELECT 1")).toInt(), 1);
    }

    void deepHomeGetsAShortSocketPath()
    {
        QTemporaryDir base;
        const QString deep = base.path() + QStringLiteral("/") + QString(60, QLatin1Char('a')) + QStringLiteral("/") +
                             QString(60, QLatin1Char('b'));
        const auto layout = db::ManagedServer::layoutFor(deep);
        QVERIFY(QFile::encodeName(layout.socket).size() <= db::ManagedServer::MaxSocketPath);
        QVERIFY(!layout.socket.startsWith(deep));
        db::ManagedServer server(deep);
        START(server);
        QCOMPARE(ask(server.connectionSettings(), QStringLiteral("SELECT 1")).toInt(), 1);
    }

    void dataOfAnOlderServerIsUpgraded()
    {
        QTemporaryDir home;
        const auto layout = db::ManagedServer::layoutFor(home.path());
        {
            db::ManagedServer server(home.path());
            START(server);
        }
        QFile info(layout.dataDir + QStringLiteral("/mysql_upgrade_info"));
        QVERIFY(info.open(QIODevice::WriteOnly | QIODevice::Truncate));
        info.write("10.5.1-MariaDB");
        info.close();
        db::ManagedServer server(home.path());
        START(server);
        QVERIFY(info.open(QIODevice::ReadOnly));
        const QString upgradedTo = QString::fromLatin1(info.readAll());
        const QString running = ask(server.connectionSettings(), QStringLiteral("SELECT VERSION()")).toString();
        QVERIFY2(running.startsWith(upgradedTo.section(QLatin1Char('-'), 0, 0)), qPrintable(upgradedTo + " / " + running));
    }

    // The program itself: no server outlives it, whichever way it ends.
    void programLeavesNoServerBehind_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("exit after start") << 0;
        QTest::newRow("SIGTERM") << 1;
        QTest::newRow("kill -9, then a new start") << 2;
    }
    void programLeavesNoServerBehind()
    {
        QFETCH(int, how);
        QTemporaryDir home;
        const auto layout = db::ManagedServer::layoutFor(home.path());
        std::unique_ptr<QProcess> program(startProgram(home.path(), how == 0 ? QStringList{QStringLiteral("--quit-after-start")} : QStringList{}));
        if (how == 0) {
            QVERIFY(program->waitForFinished(120000));
            QCOMPARE(program->exitCode(), 0);
        } else {
            // The program is running once its server answers (a signal that
            // reaches mariadbd while it is still starting can be lost; such a
            // server is cleared by the next start, see above).
            QVERIFY(waitFor([&] { return QFileInfo::exists(layout.socket); }, 120000));
            QVERIFY(waitFor([&] {
                try {
                    return ask(db::ManagedServer(home.path()).connectionSettings(), QStringLiteral("SELECT 1")).toInt() == 1;
                } catch (const db::DbError &) {
                    return false;
                }
            }, 120000));
            ::kill(pid_t(program->processId()), how == 1 ? SIGTERM : SIGKILL);
            QVERIFY(program->waitForFinished(60000));
        }
        if (!waitFor([&] { return serversOn(layout.dataDir).isEmpty(); }, 120000)) {
            QFile log(layout.logFile);
            log.open(QIODevice::ReadOnly);
            QFAIL(qPrintable(QStringLiteral("a server outlived the program; its log ends:\n") +
                             QString::fromLocal8Bit(log.readAll().right(3000))));
        }
        if (how == 2) {
            std::unique_ptr<QProcess> again(startProgram(home.path(), {QStringLiteral("--quit-after-start")}));
            QVERIFY(again->waitForFinished(120000));
            QCOMPARE(again->exitCode(), 0);
            QVERIFY(serversOn(layout.dataDir).isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestManagedServer)
#include "tst_managedserver.moc"
