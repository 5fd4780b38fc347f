#include "managedserver.h"

#include "clientarguments.h"
#include "paths.h"
#include "pendingwrite.h"
#include "processrunner.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bovitrak::db {

namespace {

QString findTool(const QString &name)
{
    const QString override =
        qEnvironmentVariable(("BOVITRAK_" + name.toUpper().replace(QLatin1Char('-'), QLatin1Char('_'))).toLatin1());
    if (!override.isEmpty())
        return override;
    QString found = QStandardPaths::findExecutable(name);
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin"),
                                                      QStringLiteral("/usr/bin"), QStringLiteral("/usr/local/bin")});
    if (found.isEmpty())
        throw ServerError(QStringLiteral("Program %1 sa nenašiel. Nainštalujte balík mariadb-server.").arg(name));
    return found;
}

bool processAlive(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

// Processes of the server binary started on the given data directory.
QList<qint64> serversOnDataDir(const QString &dataDir)
{
    QList<qint64> pids;
    const QByteArray wanted = "--datadir=" + QFile::encodeName(dataDir);
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (!numeric || pid == qint64(::getpid()))
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> args = cmdline.readAll().split('\0');
        if (args.isEmpty() || !args.first().endsWith("mariadbd"))
            continue;
        if (args.contains(wanted))
            pids << pid;
    }
    return pids;
}

// A folder only this user can enter: a real folder (not a link), ours, mode 0700.
bool isPrivateFolder(const QString &folder)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid() && (st.st_mode & 07777) == 0700;
}

// The file in the server's folder that remembers a deep home's socket folder.
QString socketFolderNote(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("socket-folder"));
}

QString rememberedSocketFolder(const QString &folder)
{
    QFile note(socketFolderNote(folder));
    if (!note.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(note.readAll()).trimmed();
}

QString versionNumber(const QString &version)
{
    // "10.11.19-MariaDB-0+deb12u1" -> "10.11.19"
    return version.section(QLatin1Char('-'), 0, 0).trimmed().remove(QChar(0));
}

// Whether the server's log, from `from` on, says that it began to shut down.
bool logShowsShutdown(const QString &logFile, qint64 from)
{
    QFile log(logFile);
    if (!log.open(QIODevice::ReadOnly) || !log.seek(qMin(from, log.size())))
        return false;
    return log.readAll().toLower().contains("shutdown");
}

} // namespace

ManagedServer::ManagedServer(const QString &home) : m_layout(layoutFor(home)) {}

ManagedServer::~ManagedServer()
{
    try {
        stop();
    } catch (...) {
    }
}

ManagedServer::Layout ManagedServer::layoutForFolder(const QString &folder, const QString &socket)
{
    Layout l;
    l.folder = QDir(folder).absolutePath();
    l.dataDir = QDir(l.folder).filePath(QStringLiteral("data"));
    l.pidFile = QDir(l.folder).filePath(QStringLiteral("mariadbd.pid"));
    l.logFile = QDir(l.folder).filePath(QStringLiteral("mariadbd.err"));
    l.lockFile = QDir(l.folder).filePath(QStringLiteral("bovitrak.lock"));
    l.filesDir = QDir(l.folder).filePath(QStringLiteral("files"));
    l.socket = socket;
    return l;
}

ManagedServer::Layout ManagedServer::layoutFor(const QString &home)
{
    const QString folder = QDir(QDir(home).absolutePath()).filePath(QStringLiteral("db"));
    Layout l = layoutForFolder(folder, QDir(folder).filePath(QStringLiteral("mysqld.sock")));
    if (QFile::encodeName(l.socket).size() > MaxSocketPath) {
        // A name that others can guess could be taken first, so the folder gets
        // a random name when the server first starts, remembered in the home.
        const QString remembered = rememberedSocketFolder(l.folder);
        l.socket = remembered.isEmpty() ? QString() : QDir(remembered).filePath(QStringLiteral("mysqld.sock"));
    }
    return l;
}

QString ManagedServer::osUserName()
{
    const passwd *pw = ::getpwuid(::geteuid());
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QStringLiteral("root");
}

ConnectionSettings ManagedServer::connectionSettings(const QString &database) const
{
    ConnectionSettings s;
    s.socket = m_layout.socket;
    s.user = osUserName();
    s.database = database;
    s.createDatabase = true;
    return s;
}

bool ManagedServer::isRunning() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

qint64 ManagedServer::serverPid() const
{
    return isRunning() ? m_process->processId() : 0;
}

void ManagedServer::step(const QString &text)
{
    m_step = text;
    tick();
}

void ManagedServer::tick()
{
    if (m_progress)
        m_progress(m_step);
}

void ManagedServer::pause(int ms)
{
    tick();
    QThread::msleep(ms);
}

void ManagedServer::start(int timeoutMs)
{
    if (isRunning())
        return;
    m_endedUnexpectedly = false;
    takeFolder();
    try {
        stopLeftoverServer();
        initialiseDataDir();
        step(textyServera::spustam());
        launch();
        waitUntilReady(timeoutMs);
        upgradeIfNeeded();
    } catch (...) {
        stop();
        throw;
    }
    // From here on an end of the server is news for the program.
    QObject::connect(m_process.get(), &QProcess::finished, m_process.get(), [this] { serverEnded(); });
}

void ManagedServer::takeFolder()
{
    // The data, the socket and the server's temporary tables are the user's alone.
    if (!Paths::makePrivateFolder(m_layout.folder))
        throw ServerError(QStringLiteral("Priečinok databázy %1 sa nedá vytvoriť.").arg(m_layout.folder));
    m_lock = std::make_unique<QLockFile>(m_layout.lockFile);
    // The lock is held for the whole run, so it must never go stale by age; a
    // lock whose program has died is taken over.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        qint64 pid = 0;
        QString host, app;
        m_lock->getLockInfo(&pid, &host, &app);
        const auto error = m_lock->error();
        m_lock.reset();
        if (error == QLockFile::LockFailedError)
            throw ServerError(
                QStringLiteral("Program Bovitrak už pracuje s priečinkom údajov %1 (proces %2).\n"
                               "Druhá kópia programu sa nespustí; pokračujte v okne, ktoré je už otvorené.")
                    .arg(QDir::toNativeSeparators(QFileInfo(m_layout.folder).absolutePath()))
                    .arg(pid));
        throw ServerError(QStringLiteral("Do priečinka databázy %1 sa nedá zapisovať.").arg(m_layout.folder));
    }
    try {
        takeSocketFolder();
    } catch (...) {
        m_lock->unlock();
        m_lock.reset();
        throw;
    }
}

void ManagedServer::takeSocketFolder()
{
    const QString inFolder = QDir(m_layout.folder).filePath(QStringLiteral("mysqld.sock"));
    if (QFile::encodeName(inFolder).size() <= MaxSocketPath) {
        m_layout.socket = inFolder;
        return;
    }
    // A remembered folder is used only while it is still ours and closed to
    // others; one that someone else made or opened is left alone for a new one.
    QString folder = rememberedSocketFolder(m_layout.folder);
    if (folder.isEmpty() || !isPrivateFolder(folder)) {
        QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (base.isEmpty() || !QFileInfo(base).isDir() || QFile::encodeName(base).size() > 60)
            base = QStringLiteral("/tmp");
        QByteArray name = QFile::encodeName(QDir(base).filePath(QStringLiteral("bovitrak-XXXXXX")));
        if (!::mkdtemp(name.data()))
            throw ServerError(QStringLiteral("Priečinok pre spojenie s databázou sa nedá vytvoriť v %1.").arg(base));
        folder = QFile::decodeName(name);
        QSaveFile note(socketFolderNote(m_layout.folder));
        if (!note.open(QIODevice::WriteOnly) || note.write(folder.toUtf8() + '\n') < 0 || !note.commit()) {
            QDir(folder).removeRecursively();
            throw ServerError(QStringLiteral("Do priečinka databázy %1 sa nedá zapisovať.").arg(m_layout.folder));
        }
    }
    if (!isPrivateFolder(folder))
        throw ServerError(QStringLiteral("Priečinok %1 pre spojenie s databázou nepatrí tomuto používateľovi "
                                         "alebo je prístupný iným používateľom.")
                              .arg(folder));
    m_layout.socket = QDir(folder).filePath(QStringLiteral("mysqld.sock"));
}

void ManagedServer::stopLeftoverServer()
{
    // We hold the folder's lock, so a server still running on our data
    // directory was left behind by a run that crashed or was killed. One that
    // was killed while it started may never answer and ignore SIGTERM: it gets
    // a few seconds, more only while its log says it is shutting down.
    const QList<qint64> leftovers = serversOnDataDir(m_layout.dataDir);
    if (!leftovers.isEmpty())
        step(textyServera::ukoncujemZvysok());
    for (const qint64 pid : leftovers) {
        const qint64 logSize = QFileInfo(m_layout.logFile).size();
        ::kill(pid_t(pid), SIGTERM);
        QElapsedTimer waited;
        waited.start();
        while (processAlive(pid) && waited.elapsed() < 4000)
            pause(100);
        while (processAlive(pid) && waited.elapsed() < 30000 && logShowsShutdown(m_layout.logFile, logSize))
            pause(100);
        if (processAlive(pid)) {
            ::kill(pid_t(pid), SIGKILL);
            waited.restart();
            while (processAlive(pid) && waited.elapsed() < 5000)
                pause(100);
        }
        if (processAlive(pid))
            throw ServerError(QStringLiteral("Databázový server (proces %1), ktorý zostal z predošlého spustenia, "
                                             "sa nedá ukončiť.")
                                  .arg(pid));
    }
    QFile::remove(m_layout.socket);
    QFile::remove(m_layout.socket + QStringLiteral(".lock"));
    QFile::remove(m_layout.pidFile);
}

QString ManagedServer::installProgram()
{
    return findTool(QStringLiteral("mariadb-install-db"));
}

QStringList ManagedServer::installArguments(const QString &dataDir)
{
    // No --user: the install tool hands that to chown unquoted, which breaks on
    // a path with blanks; the files belong to whoever runs it anyway. The socket
    // login is named instead of being taken from $USER.
    return {QStringLiteral("--no-defaults"),
            QStringLiteral("--datadir=") + dataDir,
            QStringLiteral("--auth-root-authentication-method=socket"),
            QStringLiteral("--auth-root-socket-user=") + osUserName(),
            QStringLiteral("--skip-test-db"),
            QStringLiteral("--skip-name-resolve")};
}

void ManagedServer::initialiseDataDir()
{
    if (QFileInfo(QDir(m_layout.dataDir).filePath(QStringLiteral("mysql"))).isDir())
        return;
    // What an initialisation that was killed left behind.
    const QDir folder(m_layout.folder);
    for (const QString &partial : folder.entryList({QStringLiteral("data.novy-*")}, QDir::Dirs | QDir::Hidden))
        QDir(folder.filePath(partial)).removeRecursively();
    if (QFileInfo::exists(m_layout.dataDir)) {
        // Not made by this program (it only ever renames a finished one into
        // place): kept aside, never deleted.
        const QString aside = m_layout.dataDir + QStringLiteral(".nedokoncene-") +
                              QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QDir().rename(m_layout.dataDir, aside);
    }

    step(textyServera::pripravujem());
    // Made in a sibling folder and renamed into place only when complete, so a
    // failed first start leaves nothing half made.
    QTemporaryDir fresh(m_layout.dataDir + QStringLiteral(".novy-XXXXXX"));
    if (!fresh.isValid())
        throw ServerError(QStringLiteral("Priečinok databázy %1 sa nedá vytvoriť.").arg(m_layout.dataDir));
    {
        // The install tool's own temporary tables go to a private folder, not
        // loose into the shared /tmp; it hands the option on unquoted, so only
        // a path without blanks is given.
        QTemporaryDir scratch(QDir(QDir::tempPath()).filePath(QStringLiteral("bovitrak-install-XXXXXX")));
        ProcessRun install;
        install.program = installProgram();
        install.arguments = installArguments(fresh.path());
        if (scratch.isValid() && !scratch.path().contains(QRegularExpression(QStringLiteral("\\s"))))
            install.arguments << QStringLiteral("--tmpdir=") + scratch.path();
        install.outputIntoErrorTail = true; // it reports on standard output
        install.errorTailBytes = 1500;
        install.timeoutMs = 300000;
        install.whileWaiting = [this] { tick(); };
        const ProcessResult result = runProcess(install);
        if (!result.started)
            throw ServerError(result.startError);
        if (!result.succeeded())
            throw ServerError(QStringLiteral("Databázu sa nepodarilo pripraviť v priečinku %1.\n\n%2")
                                  .arg(m_layout.dataDir, result.failureText()));
    }
    if (!QDir().rename(fresh.path(), m_layout.dataDir))
        throw ServerError(QStringLiteral("Priečinok databázy %1 sa nedá vytvoriť.").arg(m_layout.dataDir));
    fresh.setAutoRemove(false);
}

QString ManagedServer::serverProgram()
{
    return findTool(QStringLiteral("mariadbd"));
}

QStringList ManagedServer::serverArguments(const Layout &layout)
{
    QStringList args{QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + layout.dataDir,
                     QStringLiteral("--socket=") + layout.socket, QStringLiteral("--pid-file=") + layout.pidFile,
                     // Temporary tables of large sorts stay in the program's folder,
                     // out of reach of whatever cleans the shared /tmp.
                     QStringLiteral("--tmpdir=") + QDir(layout.folder).filePath(QStringLiteral("tmp")),
                     QStringLiteral("--log-error=") + layout.logFile, QStringLiteral("--skip-networking"),
                     QStringLiteral("--skip-name-resolve"),
                     // No statement reads or writes files outside the server's
                     // own private folder, and no client sends files.
                     QStringLiteral("--secure-file-priv=") + layout.filesDir, QStringLiteral("--local-infile=0"),
                     QStringLiteral("--lower-case-table-names=1"), QStringLiteral("--character-set-server=utf8mb4"),
                     QStringLiteral("--collation-server=utf8mb4_slovak_ci"),
                     QStringLiteral("--innodb-buffer-pool-size=") +
                         qEnvironmentVariable("BOVITRAK_DB_BUFFER_POOL", QStringLiteral("256M")),
                     QStringLiteral("--max-allowed-packet=64M"),
                     // Reports sort and group large work tables; keep that in memory.
                     QStringLiteral("--tmp-table-size=64M"), QStringLiteral("--max-heap-table-size=64M")};
    if (::geteuid() == 0)
        args << QStringLiteral("--user=root");
    return args;
}

void ManagedServer::prepareFolders(const Layout &layout)
{
    // Temporary tables of large sorts hold the herds' rows too.
    Paths::makePrivateFolder(layout.folder);
    Paths::makePrivateFolder(QDir(layout.folder).filePath(QStringLiteral("tmp")));
    Paths::makePrivateFolder(layout.filesDir);
}

namespace {

// Runs in the server's child process between fork and exec, so it uses only
// what is safe there: system calls, no allocation, no locks.
//
// The child forks a watchdog and then becomes mariadbd. The watchdog holds the
// read end of a pipe whose only write end stays in the program; when the
// program ends, however it ends (kill -9 included), the kernel closes that end
// and the watchdog reads EOF. It then asks the server to stop and kills it
// when it has not gone within a few seconds: a server told to stop while it
// is still starting may never end on SIGTERM alone. The watchdog is the
// server's child, so while its parent is the server, the server's pid cannot
// have been reused; when the server ends first it simply goes too.
[[noreturn]] void watchServer(int readEnd, pid_t server)
{
    for (int sig = 1; sig < NSIG; ++sig)
        ::signal(sig, SIG_DFL);
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // Nothing of the program's stays open here (its lock, the start pipe QProcess
    // waits on, connections): only the pipe, as fd 3.
    ::dup2(readEnd, 3);
    ::close_range(4, ~0U, 0);

    pollfd program{3, POLLIN, 0};
    while (::getppid() == server) {
        const int ready = ::poll(&program, 1, 1000);
        if (ready > 0) {
            char byte;
            const ssize_t got = ::read(3, &byte, 1);
            if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN))
                break; // the program is gone
        }
    }
    if (::getppid() != server)
        ::_exit(0);
    ::kill(server, SIGTERM);
    const timespec step{0, 100 * 1000 * 1000};
    for (int waited = 0; waited < ManagedServer::OrphanGraceSeconds * 10 && ::getppid() == server; ++waited)
        ::nanosleep(&step, nullptr);
    if (::getppid() == server)
        ::kill(server, SIGKILL);
    ::_exit(0);
}

} // namespace

void ManagedServer::launch()
{
    prepareFolders(m_layout);
    int watch[2] = {-1, -1};
    if (::pipe2(watch, O_CLOEXEC) != 0)
        throw ServerError(QStringLiteral("Databázový server sa nedá spustiť: %1").arg(qt_error_string(errno)));
    m_watchWriteEnd = watch[1];
    const int readEnd = watch[0];
    const pid_t program = ::getpid();

    m_process = std::make_unique<QProcess>();
    m_process->setProgram(serverProgram());
    m_process->setArguments(serverArguments(m_layout));
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    m_process->setChildProcessModifier([readEnd, program] {
        // Out of the terminal's process group, so Ctrl+C reaches the program,
        // which stops the server in order.
        ::setsid();
        // Told to stop at once when the program dies; a program that died
        // before this line would never send it, so then no server starts.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != program)
            ::_exit(127);
        const pid_t server = ::getpid();
        if (::_Fork() == 0)
            watchServer(readEnd, server);
    });
    m_process->start();
    ::close(readEnd);
    if (!m_process->waitForStarted(30000))
        throw ServerError(QStringLiteral("Databázový server sa nedá spustiť: %1").arg(m_process->errorString()));
}

void ManagedServer::waitUntilReady(int timeoutMs)
{
    const QString probeName = QStringLiteral("bovitrak-probe-") + QUuid::createUuid().toString(QUuid::Id128);
    QElapsedTimer timer;
    timer.start();
    bool ready = false;
    {
        QSqlDatabase probe = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), probeName);
        // A server that accepts but does not answer must not hold the start.
        probe.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + m_layout.socket +
                                QStringLiteral(";MYSQL_OPT_CONNECT_TIMEOUT=2;MYSQL_OPT_READ_TIMEOUT=5"));
        probe.setUserName(osUserName());
        while (!ready) {
            if (m_process->state() == QProcess::NotRunning || m_process->waitForFinished(0))
                break;
            if (QFileInfo::exists(m_layout.socket) && probe.open()) {
                ready = true;
                probe.close();
                break;
            }
            if (timer.elapsed() > timeoutMs)
                break;
            pause(100);
        }
    }
    QSqlDatabase::removeDatabase(probeName);
    if (ready)
        return;

    const bool exited = m_process->state() == QProcess::NotRunning;
    if (!exited) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
    const QString reason = exited ? QStringLiteral("Databázový server sa po spustení ukončil.")
                                  : QStringLiteral("Databázový server neodpovedal do %1 s.").arg(timeoutMs / 1000);
    throw ServerError(reason + QStringLiteral("\n\nKoniec záznamu servera (%1):\n%2").arg(m_layout.logFile, logTail()));
}

void ManagedServer::upgradeIfNeeded()
{
    QString serverVersion;
    {
        const QString name = QStringLiteral("bovitrak-version-") + QUuid::createUuid().toString(QUuid::Id128);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
            db.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + m_layout.socket);
            db.setUserName(osUserName());
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(QStringLiteral("SELECT VERSION()")) && q.next())
                    serverVersion = q.value(0).toString();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(name);
    }
    QFile info(QDir(m_layout.dataDir).filePath(QStringLiteral("mysql_upgrade_info")));
    QString dataVersion;
    if (info.open(QIODevice::ReadOnly))
        dataVersion = QString::fromLatin1(info.readAll());
    if (!serverVersion.isEmpty() && versionNumber(dataVersion) == versionNumber(serverVersion))
        return;

    step(textyServera::aktualizujemServer());
    ConnectionSettings self;
    self.socket = m_layout.socket;
    self.user = osUserName();
    const ClientArguments client(self);
    ProcessRun upgrade;
    upgrade.program = findTool(QStringLiteral("mariadb-upgrade"));
    upgrade.arguments = client.arguments({QStringLiteral("--force")});
    upgrade.outputIntoErrorTail = true;
    upgrade.errorTailBytes = 1500;
    upgrade.timeoutMs = 900000;
    upgrade.whileWaiting = [this] { tick(); };
    const ProcessResult result = runProcess(upgrade);
    if (!result.succeeded())
        throw ServerError(
            QStringLiteral("Aktualizácia databázy po novej verzii MariaDB zlyhala.\n\n%1").arg(result.failureText()));
}

void ManagedServer::serverEnded()
{
    if (m_stopping || m_endedUnexpectedly)
        return;
    m_endedUnexpectedly = true;
    // A write the user waited for says how far it got.
    const QString zapis = PendingWrite::note();
    const QString text =
        QStringLiteral("Databázový server programu sa neočakávane ukončil (napríklad pre nedostatok pamäte).\n"
                       "Program sa ukončí. Údaje uložené pred touto chybou zostávajú v databáze; "
                       "pri ďalšom spustení sa server spustí znova.\n\n%1Koniec záznamu servera (%2):\n%3")
            .arg(zapis.isEmpty() ? QString() : zapis + QStringLiteral("\n\n"), m_layout.logFile, logTail(8));
    if (m_onUnexpectedEnd)
        m_onUnexpectedEnd(text);
}

bool ManagedServer::endedUnexpectedly(int waitMs)
{
    if (isRunning())
        m_process->waitForFinished(waitMs); // an end found here reaches the handler at once
    return m_endedUnexpectedly;
}

void ManagedServer::stop(int timeoutMs)
{
    m_stopping = true;
    if (m_process) {
        // SIGTERM is repeated: one that reaches mariadbd while it is still
        // starting can be lost. One that never goes is killed; its data
        // directory is crash-safe.
        QElapsedTimer waited;
        waited.start();
        while (m_process->state() != QProcess::NotRunning && waited.elapsed() < timeoutMs) {
            m_process->terminate();
            m_process->waitForFinished(2000);
        }
        if (m_process->state() != QProcess::NotRunning) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
        m_process.reset();
    }
    // Only now: the watchdog stops a server whose program has closed this end.
    if (m_watchWriteEnd >= 0) {
        ::close(m_watchWriteEnd);
        m_watchWriteEnd = -1;
    }
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
    m_stopping = false;
}

QString ManagedServer::logTail(int lines) const
{
    QFile log(m_layout.logFile);
    if (!log.open(QIODevice::ReadOnly))
        return QStringLiteral("(záznam servera chýba)");
    const QStringList all = QString::fromLocal8Bit(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return all.mid(qMax(0, all.size() - lines)).join(QLatin1Char('\n'));
}

} // namespace bovitrak::db
