#include "managedserver.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QUuid>

#include <csignal>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bovitrak::db {

namespace {

QString findTool(const QString &name)
{
    const QString override = qEnvironmentVariable(("BOVITRAK_" + name.toUpper().replace(QLatin1Char('-'), QLatin1Char('_'))).toLatin1());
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

QString shortHash(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
}

// A folder only this user can enter, for the socket of a deep home.
QString privateRuntimeFolder(const QString &base, const QString &home)
{
    const QString folder = QDir(base).filePath(QStringLiteral("bovitrak-%1-%2").arg(::geteuid()).arg(shortHash(home)));
    return folder;
}

QString versionNumber(const QString &version)
{
    // "10.11.19-MariaDB-0+deb12u1" -> "10.11.19"
    return version.section(QLatin1Char('-'), 0, 0).trimmed().remove(QChar(0));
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

ManagedServer::Layout ManagedServer::layoutFor(const QString &home)
{
    Layout l;
    const QString absHome = QDir(home).absolutePath();
    l.folder = QDir(absHome).filePath(QStringLiteral("db"));
    l.dataDir = QDir(l.folder).filePath(QStringLiteral("data"));
    l.pidFile = QDir(l.folder).filePath(QStringLiteral("mariadbd.pid"));
    l.logFile = QDir(l.folder).filePath(QStringLiteral("mariadbd.err"));
    l.lockFile = QDir(l.folder).filePath(QStringLiteral("bovitrak.lock"));
    l.socket = QDir(l.folder).filePath(QStringLiteral("mysqld.sock"));
    if (QFile::encodeName(l.socket).size() > MaxSocketPath) {
        QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (base.isEmpty() || !QFileInfo(base).isDir() || QFile::encodeName(base).size() > 60)
            base = QStringLiteral("/tmp");
        l.socket = QDir(privateRuntimeFolder(base, absHome)).filePath(QStringLiteral("mysqld.sock"));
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

void ManagedServer::start(int timeoutMs)
{
    if (isRunning())
        return;
    takeFolder();
    try {
        stopLeftoverServer();
        initialiseDataDir();
        launch();
        waitUntilReady(timeoutMs);
        upgradeIfNeeded();
    } catch (...) {
        stop();
        throw;
    }
}

void ManagedServer::takeFolder()
{
    if (!QDir().mkpath(m_layout.folder))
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
            throw ServerError(QStringLiteral("Program Bovitrak už pracuje s priečinkom údajov %1 (proces %2).\n"
                                             "Druhá kópia programu sa nespustí; pokračujte v okne, ktoré je už otvorené.")
                                  .arg(QDir::toNativeSeparators(QFileInfo(m_layout.folder).absolutePath()))
                                  .arg(pid));
        throw ServerError(QStringLiteral("Do priečinka databázy %1 sa nedá zapisovať.").arg(m_layout.folder));
    }

    const QString socketFolder = QFileInfo(m_layout.socket).absolutePath();
    if (socketFolder != m_layout.folder) {
        QDir().mkpath(socketFolder);
        struct stat st {};
        if (::lstat(QFile::encodeName(socketFolder).constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            st.st_uid != ::geteuid())
            throw ServerError(QStringLiteral("Priečinok %1 pre spojenie s databázou patrí inému používateľovi.").arg(socketFolder));
        ::chmod(QFile::encodeName(socketFolder).constData(), 0700);
    }
}

void ManagedServer::stopLeftoverServer()
{
    // We hold the folder's lock, so a server still running on our data
    // directory was left behind by a run that crashed or was killed.
    for (const qint64 pid : serversOnDataDir(m_layout.dataDir)) {
        // A SIGTERM that reaches mariadbd while it is still starting can be
        // lost, so it is repeated until the server goes.
        for (int i = 0; i < 600 && processAlive(pid); ++i) {
            if (i % 20 == 0)
                ::kill(pid_t(pid), SIGTERM);
            QThread::msleep(100);
        }
        if (processAlive(pid)) {
            ::kill(pid_t(pid), SIGKILL);
            for (int i = 0; i < 50 && processAlive(pid); ++i)
                QThread::msleep(100);
        }
    }
    QFile::remove(m_layout.socket);
    QFile::remove(m_layout.socket + QStringLiteral(".lock"));
    QFile::remove(m_layout.pidFile);
}

void ManagedServer::initialiseDataDir()
{
    if (QFileInfo(QDir(m_layout.dataDir).filePath(QStringLiteral("mysql"))).isDir())
        return;
    if (QFileInfo::exists(m_layout.dataDir)) {
        // Left over from an initialisation that did not finish: keep it aside.
        const QString aside = m_layout.dataDir + QStringLiteral(".nedokoncene-") +
                              QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QDir().rename(m_layout.dataDir, aside);
    }

    QStringList args{QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + m_layout.dataDir,
                     QStringLiteral("--auth-root-authentication-method=socket"), QStringLiteral("--skip-test-db"),
                     QStringLiteral("--skip-name-resolve")};
    if (::geteuid() == 0)
        args << QStringLiteral("--user=root");
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(findTool(QStringLiteral("mariadb-install-db")), args);
    if (!install.waitForStarted(30000))
        throw ServerError(QStringLiteral("Program mariadb-install-db sa nedá spustiť."));
    install.waitForFinished(300000);
    const QString output = QString::fromLocal8Bit(install.readAll());
    if (install.exitStatus() != QProcess::NormalExit || install.exitCode() != 0) {
        throw ServerError(QStringLiteral("Databázu sa nepodarilo pripraviť v priečinku %1.\n\n%2")
                              .arg(m_layout.dataDir, output.right(1500)));
    }
}

QStringList ManagedServer::serverArguments() const
{
    QStringList args{QStringLiteral("--no-defaults"),
                     QStringLiteral("--datadir=") + m_layout.dataDir,
                     QStringLiteral("--socket=") + m_layout.socket,
                     QStringLiteral("--pid-file=") + m_layout.pidFile,
                     // Temporary tables of large sorts stay in the program's folder,
                     // out of reach of whatever cleans the shared /tmp.
                     QStringLiteral("--tmpdir=") + QDir(m_layout.folder).filePath(QStringLiteral("tmp")),
                     QStringLiteral("--log-error=") + m_layout.logFile,
                     QStringLiteral("--skip-networking"),
                     QStringLiteral("--skip-name-resolve"),
                     QStringLiteral("--lower-case-table-names=1"),
                     QStringLiteral("--character-set-server=utf8mb4"),
                     QStringLiteral("--collation-server=utf8mb4_slovak_ci"),
                     QStringLiteral("--innodb-buffer-pool-size=") +
                         qEnvironmentVariable("BOVITRAK_DB_BUFFER_POOL", QStringLiteral("256M")),
                     QStringLiteral("--max-allowed-packet=64M"),
                     // Reports sort and group large work tables; keep that in memory.
                     QStringLiteral("--tmp-table-size=64M"),
                     QStringLiteral("--max-heap-table-size=64M")};
    if (::geteuid() == 0)
        args << QStringLiteral("--user=root");
    return args;
}

void ManagedServer::launch()
{
    QDir().mkpath(QDir(m_layout.folder).filePath(QStringLiteral("tmp")));
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(findTool(QStringLiteral("mariadbd")));
    m_process->setArguments(serverArguments());
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    m_process->setChildProcessModifier([] {
        // Out of the terminal's process group, so Ctrl+C reaches the program,
        // which stops the server in order; and stopped cleanly by the kernel
        // when the program dies without doing so.
        ::setsid();
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    m_process->start();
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
        probe.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + m_layout.socket);
        probe.setUserName(osUserName());
        while (!ready) {
            if (m_process->state() == QProcess::NotRunning)
                break;
            if (QFileInfo::exists(m_layout.socket) && probe.open()) {
                ready = true;
                probe.close();
                break;
            }
            if (timer.elapsed() > timeoutMs)
                break;
            QThread::msleep(100);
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

    QProcess upgrade;
    upgrade.setProcessChannelMode(QProcess::MergedChannels);
    upgrade.start(findTool(QStringLiteral("mariadb-upgrade")),
                  {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + m_layout.socket,
                   QStringLiteral("--user=") + osUserName(), QStringLiteral("--force")});
    upgrade.waitForFinished(900000);
    if (upgrade.exitStatus() != QProcess::NormalExit || upgrade.exitCode() != 0) {
        throw ServerError(QStringLiteral("Aktualizácia databázy po novej verzii MariaDB zlyhala.\n\n%1")
                              .arg(QString::fromLocal8Bit(upgrade.readAll()).right(1500)));
    }
}

void ManagedServer::stop(int timeoutMs)
{
    if (m_process) {
        // SIGTERM is repeated: one that reaches mariadbd while it is still
        // starting can be lost.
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
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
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
