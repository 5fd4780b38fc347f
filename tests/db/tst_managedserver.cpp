/*
 * Tests ManagedServer, which starts a private MariaDB server for each home folder, and the way the
 * program starts and ends around that server. Some tests drive ManagedServer in this process
 * through START and ask. Others start the built program (BOVITRAK_BIN) offscreen with
 * BOVITRAK_HOME set, read its merged output, and find the server processes of the data directory
 * through test::serversOnDataDir. Tests set up the remains of a crash, such as a stale lock,
 * socket and pid files, a leftover or stuck server, a failing install script or a killed program,
 * and then check that the next start clears them and that no server outlives its program. Some
 * cases need root, /usr/sbin/mariadbd, setpriv and python3.
 */
#include "db/dberror.h"
#include "db/managedserver.h"
#include "db/scratchquery.h"
#include "db/tdmbovidat.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace bovitrak;

namespace {

// Server processes, of any parent, that run on the data directory.
QList<qint64> serversOn(const QString &dataDir)
{
    // Only the data directory matters; the processes found may belong to this test, to a child
    // program or to a detached leftover.
    return test::serversOnDataDir(dataDir);
}

// Polls every 100 ms through QTest::qWait, which keeps events flowing, and gives up with false
// once more than ms have passed; the default wait is 30 s.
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

// Each call opens its own TDMBovidat, runs one statement and returns the value of the first column
// in the result.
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
#define START(server)                                                                                                  \
    do {                                                                                                               \
        try {                                                                                                          \
            (server).start();                                                                                          \
        } catch (const db::ServerError &e) {                                                                           \
            QFAIL(qPrintable(e.text()));                                                                               \
        }                                                                                                              \
    } while (false)

// The program on a home, offscreen; its output (the steps of its start and its
// messages) is kept for the test. `prefix` runs it through another program
// (setpriv to another user).
QProcess *startProgram(const QString &home, const QStringList &extra = {}, const QStringList &prefix = {})
{
    // The caller owns the process; the tests wrap it in std::unique_ptr.
    auto *p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BOVITRAK_HOME"), home);
    p->setProcessEnvironment(env);
    // stdout and stderr are merged, so outputOf sees the splash steps and the error messages
    // together in one stream.
    p->setProcessChannelMode(QProcess::MergedChannels);
    const QStringList args =
        QStringList{qEnvironmentVariable("BOVITRAK_BIN"), QStringLiteral("-platform"), QStringLiteral("offscreen")} +
        extra;
    // With a prefix, the program and its arguments follow the prefix's own arguments; for example
    // "setpriv … -- BOVITRAK_BIN -platform offscreen --quit-after-start".
    if (prefix.isEmpty())
        p->start(args.first(), args.mid(1));
    else
        p->start(prefix.first(), prefix.mid(1) + args);
    return p;
}

// readAll only returns what has arrived since the last read, so the text is added to seen and the
// whole text so far is returned for searching.
QString outputOf(QProcess &program, QString &seen)
{
    seen += QString::fromUtf8(program.readAll());
    return seen;
}

// Connects with the settings of a ManagedServer that is never started, so the answer comes only
// from a server that is already running; any DbError counts as no answer.
bool answers(const QString &home)
{
    try {
        return ask(db::ManagedServer(home).connectionSettings(), QStringLiteral("SELECT 1")).toInt() == 1;
    } catch (const db::DbError &) {
        return false;
    }
}

// The permission bits and owner of a path (not followed when a link).
struct stat statOf(const QString &path)
{
    // lstat reports a symbolic link itself, not its target, which the link case below depends on;
    // if the call fails the zeroed struct is returned.
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

// Homes that are hard to spell: blanks, Slovak letters, a long path.
QString hardHome(const QString &base, const QString &kind)
{
    // Any kind other than the first two gets a deep path, grown one level at a time until its
    // encoded form is at least 180 bytes.
    if (kind == QLatin1String("blanks"))
        return base + QStringLiteral("/Moje údaje/farma 1");
    if (kind == QLatin1String("Slovak letters"))
        return base + QStringLiteral("/Ľubomír Čížek/Účtovníctvo ôäň");
    QString deep = base + QStringLiteral("/dlhý priečinok");
    while (QFile::encodeName(deep).size() < 180)
        deep += QStringLiteral("/úroveň");
    return deep;
}

} // namespace

// Tests that start real servers or the program clean up through QTemporaryDir and scope; several
// create socket folders outside the home and remove them at their end.
class TestManagedServer : public QObject {
    Q_OBJECT

private slots:
    void firstStartMakesAPrivateServer()
    {
        QTemporaryDir home;
        const auto layout = db::ManagedServer::layoutFor(home.path());
        {
            db::ManagedServer server(home.path());
            QStringList steps;
            int calls = 0;
            // steps collapses repeated reports of the same step, while calls counts every report.
            server.setProgress([&](const QString &step) {
                ++calls;
                if (steps.isEmpty() || steps.last() != step)
                    steps << step;
            });
            START(server);
            // Each step is named, and the caller hears from the server while it waits.
            QCOMPARE(steps, (QStringList{db::textyServera::pripravujem(), db::textyServera::spustam()}));
            // More than twice as many calls as distinct steps shows that progress keeps being
            // reported while the start waits, not only at each new step.
            QVERIFY2(calls > 2 * steps.size(), qPrintable(QString::number(calls)));
            QVERIFY(QFileInfo(layout.dataDir + QStringLiteral("/mysql")).isDir());
            const auto settings = server.connectionSettings();
            QVERIFY(settings.password.isEmpty()); // socket authentication, no password anywhere
            QCOMPARE(ask(settings, QStringLiteral("SELECT @@lower_case_table_names")).toInt(), 1);
            // The server takes no network connections, only the socket.
            QCOMPARE(ask(settings, QStringLiteral("SELECT @@skip_networking")).toInt(), 1);
            // No statement reads or writes files outside a private folder, no client sends files.
            QCOMPARE(ask(settings, QStringLiteral("SELECT @@local_infile")).toInt(), 0);
            const QString filesDir = ask(settings, QStringLiteral("SELECT @@secure_file_priv")).toString();
            QVERIFY2(!filesDir.isEmpty(), "secure_file_priv is open");
            QCOMPARE(QDir(filesDir).absolutePath(), layout.filesDir);
            // Only the owner may enter the files folder: mode 0700 with no special bits.
            QCOMPARE(statOf(layout.filesDir).st_mode & 07777, mode_t(0700));
            QCOMPARE(ask(settings, QStringLiteral("SELECT DATABASE()")).toString().toLower(),
                     QStringLiteral("bovidat"));
            // Exactly one server runs on the data directory while the object lives.
            QCOMPARE(serversOn(layout.dataDir).size(), 1);
        }
        // Leaving the scope destroys the ManagedServer, which must stop its server and remove the
        // socket.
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
            // The second object shares the home with a running first one, so start must throw
            // ServerError whose text contains "už pracuje".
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
        // survivor receives the pid of the detached server, to check later that the next start
        // ended that exact process.
        qint64 survivor = 0;
        {
            db::ManagedServer server(home.path());
            START(server);
        }
        // A crashed run: its lock names a dead process, a server it started is
        // still running on the data directory, and it answers on the socket.
        {
            // startDetached makes the server outlive this scope and any ManagedServer; it uses the
            // layout's own data directory, socket, pid and log files.
            QProcess::startDetached(
                QStringLiteral("/usr/sbin/mariadbd"),
                {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + layout.dataDir,
                 QStringLiteral("--socket=") + layout.socket, QStringLiteral("--pid-file=") + layout.pidFile,
                 QStringLiteral("--log-error=") + layout.logFile, QStringLiteral("--skip-networking"),
                 QStringLiteral("--lower-case-table-names=1"), QStringLiteral("--user=root")},
                QString(), &survivor);
            QVERIFY(waitFor([&] { return QFileInfo::exists(layout.socket); }));
            QFile lock(layout.lockFile);
            QVERIFY(lock.open(QIODevice::WriteOnly));
            // The lock gets three lines: a process id, a name and this machine's host name, so it
            // looks like a lock left on this machine.
            lock.write("999999\nbovitrak\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        }
        db::ManagedServer next(home.path());
        START(next);
        // The next start must end the leftover and run its own single server in its place.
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
        // Plain files with text in them now sit where the socket and the pid file go, and the next
        // start must clear both.
        for (const QString &file : {layout.socket, layout.pidFile}) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("12345\n");
        }
        db::ManagedServer server(home.path());
        START(server);
        QCOMPARE(ask(server.connectionSettings(), QStringLiteral("SELECT 1")).toInt(), 1);
    }

    void deepHomeGetsAShortPrivateSocketFolder()
    {
        // Without XDG_RUNTIME_DIR the socket folder must be chosen some other way, and the deep
        // home makes a socket inside it too long.
        qunsetenv("XDG_RUNTIME_DIR");
        QTemporaryDir base;
        // Two levels of 60 letters below the temporary base.
        const QString deep = base.path() + QStringLiteral("/") + QString(60, QLatin1Char('a')) + QStringLiteral("/") +
                             QString(60, QLatin1Char('b'));
        // Before any start, layoutFor has no socket path for a home this deep.
        QVERIFY(db::ManagedServer::layoutFor(deep).socket.isEmpty()); // none chosen yet
        QString socket;
        {
            db::ManagedServer server(deep);
            START(server);
            socket = server.layout().socket;
            // The chosen socket path fits within MaxSocketPath bytes and lies outside the home.
            QVERIFY(QFile::encodeName(socket).size() <= db::ManagedServer::MaxSocketPath);
            QVERIFY(!socket.startsWith(deep));
            const QString folder = QFileInfo(socket).absolutePath();
            // The socket folder is private: mode 0700 and owned by the effective user.
            QCOMPARE(statOf(folder).st_mode & 07777, mode_t(0700));
            QCOMPARE(statOf(folder).st_uid, ::geteuid());
            // Remembered in the home, so every later start and tool finds it.
            QCOMPARE(db::ManagedServer::layoutFor(deep).socket, socket);
            QCOMPARE(ask(db::ManagedServer(deep).connectionSettings(), QStringLiteral("SELECT 1")).toInt(), 1);
        }
        {
            db::ManagedServer again(deep);
            START(again);
            QCOMPARE(again.layout().socket, socket);
        }
        // Nobody can tell the name in advance: a home that has forgotten its
        // folder gets a new name.
        QDir(QFileInfo(socket).absolutePath()).removeRecursively();
        // Deleting both the folder and the socket-folder note in the home makes the home forget
        // its choice.
        QFile::remove(db::ManagedServer::layoutFor(deep).folder + QStringLiteral("/socket-folder"));
        db::ManagedServer fresh(deep);
        START(fresh);
        QVERIFY(fresh.layout().socket != socket);
        // The socket folder lies outside the temporary directories, so it is removed by hand.
        QDir(QFileInfo(fresh.layout().socket).absolutePath()).removeRecursively();
    }

    // A remembered socket folder that someone else made, opened to others or
    // replaced by a link is left alone; the server gets a new private one.
    void socketFolderThatIsNotPrivateIsNotUsed_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("opened to others") << "chmod";
        QTest::newRow("someone else's") << "chown";
        QTest::newRow("a link") << "link";
    }
    void socketFolderThatIsNotPrivateIsNotUsed()
    {
        // Each row spoils the remembered folder in a different way: opened to others with 0755,
        // owned by another user id while still 0700, or replaced by a link to a folder this test
        // owns.
        QFETCH(QString, how);
        qunsetenv("XDG_RUNTIME_DIR");
        QTemporaryDir base;
        const QString deep = base.path() + QStringLiteral("/") + QString(120, QLatin1Char('c'));
        const auto layout = db::ManagedServer::layoutFor(deep);
        // The home folder is created first, so the socket-folder note can be written before any
        // start.
        QDir().mkpath(layout.folder);
        QTemporaryDir squatted(QStringLiteral("/tmp/bovitrak-XXXXXX"));
        QString remembered = squatted.path();
        QTemporaryDir ours(QStringLiteral("/tmp/bvt-ours-XXXXXX"));
        if (how == QLatin1String("chmod")) {
            QVERIFY(::chmod(QFile::encodeName(remembered).constData(), 0755) == 0);
        } else if (how == QLatin1String("chown")) {
            QVERIFY(::chown(QFile::encodeName(remembered).constData(), 65534, 65534) == 0);
            QVERIFY(::chmod(QFile::encodeName(remembered).constData(), 0700) == 0);
        } else {
            remembered = squatted.path() + QStringLiteral("-link");
            QVERIFY(QFile::link(ours.path(), remembered));
        }
        {
            QFile note(layout.folder + QStringLiteral("/socket-folder"));
            QVERIFY(note.open(QIODevice::WriteOnly));
            // The note holds one path followed by a newline, the same form the start itself reads
            // back.
            note.write(remembered.toUtf8() + '\n');
        }
        db::ManagedServer server(deep);
        START(server);
        const QString folder = QFileInfo(server.layout().socket).absolutePath();
        // The new folder is neither the remembered path nor anything inside the linked target.
        QVERIFY2(folder != remembered && !folder.startsWith(ours.path()), qPrintable(folder));
        QCOMPARE(statOf(folder).st_mode & 07777, mode_t(0700));
        // Nothing was put into the remembered folder, or through the link into ours.
        QVERIFY(QDir(remembered).isEmpty());
        // The note now names the new socket, so later starts find it.
        QCOMPARE(db::ManagedServer::layoutFor(deep).socket, server.layout().socket);
        QCOMPARE(ask(server.connectionSettings(), QStringLiteral("SELECT 1")).toInt(), 1);
        // The server is stopped before its socket folder and the link are removed by hand.
        server.stop();
        QFile::remove(squatted.path() + QStringLiteral("-link"));
        QDir(folder).removeRecursively();
    }

    // A first start in a home with blanks, Slovak letters or a long path, as
    // root and as an ordinary user.
    void hardHomeStarts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("ordinaryUser");
        QTest::newRow("blanks, root") << "blanks" << false;
        QTest::newRow("Slovak letters, root") << "Slovak letters" << false;
        QTest::newRow("180 bytes, root") << "180 bytes" << false;
        QTest::newRow("blanks, nobody") << "blanks" << true;
        QTest::newRow("180 bytes, nobody") << "180 bytes" << true;
    }
    void hardHomeStarts()
    {
        QFETCH(QString, kind);
        QFETCH(bool, ordinaryUser);
        qunsetenv("XDG_RUNTIME_DIR");
        QTemporaryDir base;
        const QString home = hardHome(base.path(), kind);
        QVERIFY(QDir().mkpath(home));
        const auto layout = db::ManagedServer::layoutFor(home);
        // As root the start runs in this process; a socket folder chosen outside the home is
        // removed afterwards.
        if (!ordinaryUser) {
            db::ManagedServer server(home);
            START(server);
            QCOMPARE(ask(server.connectionSettings(), QStringLiteral("SELECT 1")).toInt(), 1);
            if (!server.layout().socket.startsWith(home))
                QDir(QFileInfo(server.layout().socket).absolutePath()).removeRecursively();
        } else {
            if (::geteuid() != 0)
                QSKIP("needs root to become nobody");
            // The way down to the home is open to nobody; the home is theirs.
            for (QString path = home; path.startsWith(base.path()); path = QFileInfo(path).absolutePath()) {
                QVERIFY(::chmod(QFile::encodeName(path).constData(), 0755) == 0);
                if (path.size() > base.path().size())
                    QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
                if (path == base.path())
                    break;
            }
            // setpriv switches the user and group ids and drops supplementary groups before the
            // program runs, so the first start is done entirely as that user.
            std::unique_ptr<QProcess> program(startProgram(home, {QStringLiteral("--quit-after-start")},
                                                           {QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                                                            QStringLiteral("--regid=65534"),
                                                            QStringLiteral("--clear-groups"), QStringLiteral("--")}));
            QVERIFY(program->waitForFinished(180000));
            const QString output = QString::fromUtf8(program->readAll());
            QVERIFY2(program->exitCode() == 0, qPrintable(output));
            // The data directory belongs to the user who ran the program, not to root.
            QCOMPARE(statOf(layout.dataDir).st_uid, uid_t(65534));
        }
        QVERIFY(serversOn(layout.dataDir).isEmpty());
        // Exactly one folder matching data* is left, so no temporary or half-made data folder
        // remains next to it.
        QCOMPARE(QDir(layout.folder).entryList({QStringLiteral("data*")}, QDir::Dirs),
                 QStringList{QStringLiteral("data")});
    }

    // A first start whose initialisation fails leaves no half-made data folder
    // that a later start would take for a finished one.
    void failedFirstStartLeavesNoHalfMadeFolder()
    {
        QTemporaryDir home;
        QTemporaryDir tools;
        const QString failing = tools.filePath(QStringLiteral("install-db"));
        {
            QFile script(failing);
            QVERIFY(script.open(QIODevice::WriteOnly));
            // The script finds its --datadir argument, leaves a mysql folder and a stray file
            // there, prints an error to stderr and exits 1, which copies an initialisation that
            // fails halfway.
            script.write("#!/bin/sh\n"
                         "for a; do case $a in --datadir=*) d=${a#--datadir=};; esac; done\n"
                         "mkdir -p \"$d/mysql\" && echo half > \"$d/half\"\n"
                         "echo 'disk full' >&2; exit 1\n");
        }
        QVERIFY(QFile::setPermissions(failing, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const auto layout = db::ManagedServer::layoutFor(home.path());
        // The environment variable points the start at this script in place of the usual install
        // tool.
        qputenv("BOVITRAK_MARIADB_INSTALL_DB", QFile::encodeName(failing));
        // Two attempts show that the remains of the first failure do not make the second attempt
        // take the folder for a finished one.
        for (int attempt = 0; attempt < 2; ++attempt) {
            db::ManagedServer server(home.path());
            try {
                server.start();
                QFAIL("the start went on without a data directory");
            } catch (const db::ServerError &e) {
                // The error must carry both the Slovak explanation and the script's own stderr
                // text.
                QVERIFY2(e.text().contains(QStringLiteral("nepodarilo pripraviť")) &&
                             e.text().contains(QStringLiteral("disk full")),
                         qPrintable(e.text()));
            }
            QCOMPARE(QDir(layout.folder).entryList({QStringLiteral("data*")}, QDir::Dirs), QStringList{});
        }
        // Without the variable the real tool runs, and the same home must now start normally.
        qunsetenv("BOVITRAK_MARIADB_INSTALL_DB");
        db::ManagedServer server(home.path());
        START(server);
        QCOMPARE(ask(server.connectionSettings(), QStringLiteral("SELECT 1")).toInt(), 1);
    }

    // A leftover server that neither answers nor heeds SIGTERM (its program was
    // killed while it started) is ended within seconds, and the start says so.
    void leftoverThatDoesNotAnswerIsEnded()
    {
        QTemporaryDir home;
        QTemporaryDir tools;
        const auto layout = db::ManagedServer::layoutFor(home.path());
        {
            db::ManagedServer server(home.path());
            START(server);
        }
        const QString fake = tools.filePath(QStringLiteral("mariadbd"));
        // A link named mariadbd to python3 gives a process under that name that carries this
        // home's --datadir among its arguments.
        QVERIFY(QFile::link(QStringLiteral("/usr/bin/python3"), fake));
        qint64 stuck = 0;
        QVERIFY(QProcess::startDetached(
            fake,
            {QStringLiteral("-c"),
             QStringLiteral("import signal, time\nsignal.signal(signal.SIGTERM, signal.SIG_IGN)\ntime.sleep(600)"),
             QStringLiteral("--datadir=") + layout.dataDir},
            QString(), &stuck));
        // The test goes on only once the stuck process is counted as a server on the data
        // directory.
        QVERIFY(waitFor([&] { return serversOn(layout.dataDir).contains(stuck); }));

        db::ManagedServer next(home.path());
        QStringList steps;
        next.setProgress([&](const QString &step) {
            if (steps.isEmpty() || steps.last() != step)
                steps << step;
        });
        QElapsedTimer took;
        took.start();
        START(next);
        // The whole start, including ending the stuck process, must take less than 30 s.
        QVERIFY2(took.elapsed() < 30000, qPrintable(QString::number(took.elapsed())));
        // The first step the start reports must be ukoncujemZvysok.
        QCOMPARE(steps.value(0), db::textyServera::ukoncujemZvysok());
        QVERIFY(!serversOn(layout.dataDir).contains(stuck));
        QCOMPARE(ask(next.connectionSettings(), QStringLiteral("SELECT 1")).toInt(), 1);
    }

    // The shared test server is started with the managed server's own options.
    void testServerRunsWithTheManagedServersOptions()
    {
        // The settings are built by hand for the shared test server, as the OS user over the
        // socket, against the mysql database.
        db::ConnectionSettings s;
        s.socket = qEnvironmentVariable("BOVITRAK_TEST_SOCKET");
        s.user = db::ManagedServer::osUserName();
        s.database = QStringLiteral("mysql");
        QCOMPARE(ask(s, QStringLiteral("SELECT @@local_infile")).toInt(), 0);
        // The server may read and write files only in a folder whose path ends in /files/.
        QVERIFY(ask(s, QStringLiteral("SELECT @@secure_file_priv")).toString().endsWith(QStringLiteral("/files/")));
        QCOMPARE(ask(s, QStringLiteral("SELECT @@collation_server")).toString(), QStringLiteral("utf8mb4_slovak_ci"));
        // 64 * 1024 * 1024 = 67108864 bytes.
        QCOMPARE(ask(s, QStringLiteral("SELECT @@max_allowed_packet")).toLongLong(), 64LL * 1024 * 1024);
    }

    void dataOfAnOlderServerIsUpgraded()
    {
        QTemporaryDir home;
        const auto layout = db::ManagedServer::layoutFor(home.path());
        {
            db::ManagedServer server(home.path());
            START(server);
        }
        // Writing an older version into mysql_upgrade_info makes the data look as if an older
        // server left it.
        QFile info(layout.dataDir + QStringLiteral("/mysql_upgrade_info"));
        QVERIFY(info.open(QIODevice::WriteOnly | QIODevice::Truncate));
        info.write("10.5.1-MariaDB");
        info.close();
        db::ManagedServer server(home.path());
        START(server);
        QVERIFY(info.open(QIODevice::ReadOnly));
        const QString upgradedTo = QString::fromLatin1(info.readAll());
        const QString running = ask(server.connectionSettings(), QStringLiteral("SELECT VERSION()")).toString();
        // section(…, 0, 0) keeps the part before the first '-', as "10.5.1" from the value written
        // here; after the upgrade the file must name the running server's version.
        QVERIFY2(running.startsWith(upgradedTo.section(QLatin1Char('-'), 0, 0)),
                 qPrintable(upgradedTo + " / " + running));
    }

    // The program itself: no server outlives it, whichever way it ends.
    void programLeavesNoServerBehind_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("exit after a first start with demo data") << 0;
        QTest::newRow("SIGTERM") << 1;
        QTest::newRow("kill -9, then a new start") << 2;
        QTest::newRow("SIGTERM while the server starts") << 3;
    }
    void programLeavesNoServerBehind()
    {
        // 0: a first start with demo data that quits by itself; 1: SIGTERM once running; 2:
        // SIGKILL once running, then a new start; 3: SIGTERM once a server process exists.
        QFETCH(int, how);
        QTemporaryDir home;
        const auto layout = db::ManagedServer::layoutFor(home.path());
        QStringList extra;
        if (how == 0)
            extra << QStringLiteral("--quit-after-start") << QStringLiteral("--demo");
        std::unique_ptr<QProcess> program(startProgram(home.path(), extra));
        QString output;
        if (how == 0) {
            QVERIFY(program->waitForFinished(180000));
            outputOf(*program, output);
            QVERIFY2(program->exitCode() == 0, qPrintable(output));
            // The splash names each step of a first start, in order.
            qsizetype at = 0;
            for (const QString &step :
                 {db::textyServera::pripravujem(), db::textyServera::spustam(),
                  QStringLiteral("Pripájam sa k databáze…"), QStringLiteral("Aktualizujem databázu…"),
                  QStringLiteral("Vytváram ukážkové údaje…"), QStringLiteral("Otváram hlavné okno…")}) {
                at = output.indexOf(step, at);
                QVERIFY2(at >= 0, qPrintable(step + QStringLiteral(" missing in:\n") + output));
            }
        } else if (how == 3) {
            // The signal comes as soon as a server process exists, while the program is still
            // waiting for it.
            QVERIFY(waitFor([&] { return !serversOn(layout.dataDir).isEmpty(); }, 120000));
            ::kill(pid_t(program->processId()), SIGTERM);
            QVERIFY(program->waitForFinished(30000));
        } else {
            // The program is running once its server answers.
            QVERIFY(waitFor([&] { return QFileInfo::exists(layout.socket); }, 120000));
            QVERIFY(waitFor([&] { return answers(home.path()); }, 120000));
            ::kill(pid_t(program->processId()), how == 1 ? SIGTERM : SIGKILL);
            QVERIFY(program->waitForFinished(60000));
        }
        // If a server is still there after 120 s, the last 3000 characters of its log are shown in
        // the failure.
        if (!waitFor([&] { return serversOn(layout.dataDir).isEmpty(); }, 120000)) {
            QFile log(layout.logFile);
            log.open(QIODevice::ReadOnly);
            QFAIL(qPrintable(QStringLiteral("a server outlived the program; its log ends:\n") +
                             QString::fromLocal8Bit(log.readAll().right(3000))));
        }
        // After a SIGKILL the next start must clear what was left, run, quit by itself, and leave
        // no server behind.
        if (how == 2) {
            std::unique_ptr<QProcess> again(startProgram(home.path(), {QStringLiteral("--quit-after-start")}));
            QVERIFY(again->waitForFinished(120000));
            QCOMPARE(again->exitCode(), 0);
            QVERIFY(serversOn(layout.dataDir).isEmpty());
        }
    }

    // The program killed while its server starts; the next start, a few
    // seconds later, clears what it left and goes on without a long wait.
    void programKilledWhileItsServerStarts()
    {
        QTemporaryDir home;
        const auto layout = db::ManagedServer::layoutFor(home.path());
        {
            // A first start in this process makes the data directory, so the program's start below
            // is not a first start.
            db::ManagedServer server(home.path());
            START(server);
        }
        std::unique_ptr<QProcess> program(startProgram(home.path()));
        // The program is killed as soon as its server process appears, before that server can
        // answer.
        QVERIFY(waitFor([&] { return !serversOn(layout.dataDir).isEmpty(); }, 120000));
        ::kill(pid_t(program->processId()), SIGKILL);
        QVERIFY(program->waitForFinished(10000));
        // The second pause keeps the next start a few seconds after the kill, as the test's
        // comment describes.
        QTest::qWait(1000);

        QElapsedTimer took;
        took.start();
        std::unique_ptr<QProcess> again(startProgram(home.path(), {QStringLiteral("--quit-after-start")}));
        QVERIFY(again->waitForFinished(120000));
        QString output;
        outputOf(*again, output);
        QVERIFY2(again->exitCode() == 0, qPrintable(output));
        // The next start must take less than 40 s, which shows that it did not wait long on what
        // the killed program left.
        QVERIFY2(took.elapsed() < 40000, qPrintable(QStringLiteral("%1 ms\n").arg(took.elapsed()) + output));
        QVERIFY(waitFor([&] { return serversOn(layout.dataDir).isEmpty(); }));
    }

    // The program killed at any moment of its start, also before its server
    // has made its socket: no server of its data directory lives on for more
    // than a few seconds. Each moment is tried a few times, since where a
    // signal meets the starting server differs from run to run.
    void noServerOutlivesAKilledProgram_data()
    {
        QTest::addColumn<int>("afterMs"); // after the program's start; -1: once the server runs, before its socket
        QTest::addColumn<bool>("untilAnswers");
        QTest::newRow("the server's process, no socket yet") << -1 << false;
        QTest::newRow("0.35 s after the start") << 350 << false;
        QTest::newRow("0.5 s after the start") << 500 << false;
        QTest::newRow("0.65 s after the start") << 650 << false;
        QTest::newRow("0.8 s after the start") << 800 << false;
        QTest::newRow("the server answers") << 0 << true;
    }
    void noServerOutlivesAKilledProgram()
    {
        QFETCH(int, afterMs);
        QFETCH(bool, untilAnswers);
        QTemporaryDir home;
        const auto layout = db::ManagedServer::layoutFor(home.path());
        {
            db::ManagedServer server(home.path());
            START(server);
        }
        // A server may outlive its program by the grace time plus 3 s; for a grace of 5 s that is
        // 8000 ms.
        const int outlivesAtMostMs = (db::ManagedServer::OrphanGraceSeconds + 3) * 1000;
        for (int trial = 0; trial < 4; ++trial) {
            std::unique_ptr<QProcess> program(startProgram(home.path()));
            QVERIFY(program->waitForStarted());
            if (untilAnswers) {
                QVERIFY(waitFor([&] { return answers(home.path()); }, 120000));
            } else if (afterMs < 0) {
                QElapsedTimer looked;
                looked.start();
                // Polling every 5 ms, rather than waitFor's 100 ms, gives the kill a chance to
                // land before the server makes its socket.
                while (serversOn(layout.dataDir).isEmpty() && looked.elapsed() < 60000)
                    QThread::msleep(5);
                QVERIFY(!serversOn(layout.dataDir).isEmpty());
                QVERIFY2(!QFileInfo::exists(layout.socket), "the socket came before the test looked");
            } else {
                QThread::msleep(afterMs);
            }
            ::kill(pid_t(program->processId()), SIGKILL);
            QVERIFY(program->waitForFinished(10000));
            QElapsedTimer since;
            since.start();
            const bool gone = waitFor([&] { return serversOn(layout.dataDir).isEmpty(); }, outlivesAtMostMs);
            // Leftover servers are killed before the check fails, so a failing trial leaves no
            // server for the next trial or test.
            const QList<qint64> left = serversOn(layout.dataDir);
            for (const qint64 pid : left)
                ::kill(pid_t(pid), SIGKILL);
            waitFor([&] { return serversOn(layout.dataDir).isEmpty(); }, 10000);
            QVERIFY2(gone, qPrintable(QStringLiteral("trial %1: a server lived %2 ms after its program was killed")
                                          .arg(trial)
                                          .arg(since.elapsed())));
        }
    }

    // A server that takes the connection and never answers: a termination
    // signal still ends the program that waits for it.
    void sigtermEndsAProgramWaitingForAConnection()
    {
        QTemporaryDir home;
        const QString path = QStringLiteral("/tmp/bvt-mute-%1.sock").arg(::getpid());
        QFile::remove(path);
        // The socket is bound and listening but never accepts, so a client's connect gets through
        // on the backlog of 5 and then hears nothing.
        const int mute = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
        QVERIFY(::bind(mute, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
        QVERIFY(::listen(mute, 5) == 0);
        {
            QFile ini(home.filePath(QStringLiteral("bovitrak-db.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            // The settings file points the program in mysql mode at the silent socket.
            ini.write("[databaza]\nserver=mysql\nsocket=" + QFile::encodeName(path) + "\n");
        }
        std::unique_ptr<QProcess> program(startProgram(home.path()));
        QString output;
        QVERIFY(waitFor([&] { return outputOf(*program, output).contains(QStringLiteral("Pripájam sa k databáze…")); },
                        60000));
        // Two seconds later the program is expected to be still running, stuck waiting for the
        // server's answer.
        QTest::qWait(2000);
        QCOMPARE(program->state(), QProcess::Running);
        ::kill(pid_t(program->processId()), SIGTERM);
        QVERIFY(program->waitForFinished(40000));
        // Either a nonzero exit code or an exit by signal counts as ended by the signal.
        QVERIFY(program->exitCode() != 0 || program->exitStatus() != QProcess::NormalExit);
        ::close(mute);
        QFile::remove(path);
    }

    // The server dies under the running program: the program says so in
    // Slovak at once and ends (SIGTERM ends it even while the box is shown);
    // no server is left, and the next start finds the data again.
    void serverKilledUnderARunningProgram()
    {
        QTemporaryDir home;
        const auto layout = db::ManagedServer::layoutFor(home.path());
        std::unique_ptr<QProcess> program(startProgram(home.path()));
        QString output;
        // The program has finished starting once its output shows the step for opening the main
        // window.
        QVERIFY2(waitFor([&] { return outputOf(*program, output).contains(QStringLiteral("Otváram hlavné okno…")); },
                         180000),
                 qPrintable(output));
        QVERIFY(answers(home.path()));
        QTest::qWait(1000);
        const QList<qint64> servers = serversOn(layout.dataDir);
        // Exactly one server runs, and that is the one killed.
        QCOMPARE(servers.size(), 1);
        ::kill(pid_t(servers.first()), SIGKILL);

        const QString told = QStringLiteral("Databázový server programu sa neočakávane ukončil");
        QVERIFY2(waitFor([&] { return outputOf(*program, output).contains(told); }, 30000), qPrintable(output));
        // The program must show its own Slovak message, not the client library's "gone away" text.
        QVERIFY2(!output.contains(QStringLiteral("gone away"), Qt::CaseInsensitive), qPrintable(output));
        ::kill(pid_t(program->processId()), SIGTERM);
        QVERIFY(program->waitForFinished(30000));
        // Exit code 1 after SIGTERM while the message is showing.
        QCOMPARE(program->exitCode(), 1);
        QVERIFY(serversOn(layout.dataDir).isEmpty());

        // A new start on the same home must find the data and quit normally.
        std::unique_ptr<QProcess> again(startProgram(home.path(), {QStringLiteral("--quit-after-start")}));
        QVERIFY(again->waitForFinished(120000));
        QCOMPARE(again->exitCode(), 0);
    }
};

// Builds main without a GUI application; the program started by the tests runs with its own
// offscreen platform.
QTEST_GUILESS_MAIN(TestManagedServer)
#include "tst_managedserver.moc"
