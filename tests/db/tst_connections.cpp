// Every way the program reaches its database, and every way that can fail:
// the program's own server, an external MariaDB over TCP with a password, ODBC
// through MariaDB's driver, a server that compares table names by case, a
// server that is down, one that accepts and never answers, and bad settings.
// A failure must come as a Slovak message that names what is at fault, within
// 30 s, with nothing written anywhere.

#include "db/dberror.h"
#include "db/dbsettings.h"
#include "db/managedserver.h"
#include "db/migrations.h"
#include "db/opendatabase.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "support/testdb.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <arpa/inet.h>
#include <atomic>
#include <csignal>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

using namespace bovitrak;

namespace {

// The bound every failure must keep.
constexpr int FailureWithinMs = 30000;

// Builds every server the cases need once, in initTestCase: two throw-away MariaDB servers (one
// with lower_case_table_names=1, one with 0), two SilentServer threads, a port with no listener,
// ODBC files in a temporary folder, and two databases on the run's shared server. cases() turns
// each row name into settings text, a target database and the message parts to expect. cases()
// reads the ports, so it is only useful after initTestCase. Each test writes those settings into a
// fresh folder. It then either runs startUp in-process or launches the program named by
// BOVITRAK_BIN, with BOVITRAK_HOME set to that folder, and reads its standard error. The last two
// tests check version refusals and the spelling of table names in the sources without any server.
const QString Managed = QStringLiteral("tst_connections_managed");
// Lives on the shared server and is reached through the BovidatSocket data source; initTestCase
// creates it empty, unlike Managed, which startUp must create.
const QString OdbcBySocket = QStringLiteral("tst_connections_odbc");
// Databases on the external servers; TcpUser reaches TcpDatabase, StalledDatabase and the
// case-sensitive server's database, and OdbcUser reaches only OdbcTcpDatabase.
const QString TcpDatabase = QStringLiteral("bovidat_tcp");
const QString OdbcTcpDatabase = QStringLiteral("bovidat_odbc_tcp");
const QString CaseSensitiveDatabase = QStringLiteral("bovidat_cs");
const QString StalledDatabase = QStringLiteral("bovidat_zaseknuta");
const QString TcpUser = QStringLiteral("stredisko"); // password: the default of the setting
const QString OdbcUser = QStringLiteral("obsluha");  // password: typed when asked
const QString TypedPassword = QStringLiteral("ťažké;heslo}{'\"\\=");

// A listening socket on a free port of 127.0.0.1; -1 on failure.
int listenOnFreePort(int *port)
{
    // SOCK_CLOEXEC keeps the descriptor out of the processes the test later starts with QProcess.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // sin_port stays 0 from the value-initialisation, so bind lets the kernel choose the port, and
    // getsockname reads the chosen one back into address.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Any failing step, including socket() itself, leads to the same cleanup and -1.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        if (fd >= 0)
            ::close(fd);
        // *port is left untouched on failure.
        return -1;
    }
    *port = ntohs(address.sin_port);
    return fd;
}

// A port nobody listens on.
int freePort()
{
    // Returns 0 when no socket could be opened; initTestCase rejects that with its downPort > 0
    // check.
    int port = 0;
    const int fd = listenOnFreePort(&port);
    // Closing the listener leaves the port unbound, so a connection to it is refused.
    if (fd >= 0)
        ::close(fd);
    return port;
}

// A server that accepts connections and never sends a byte. It drops a
// connection after a minute, so that a client without time-outs fails the test
// instead of hanging it. With a greeting it is another program on the port:
// it sends the greeting at once and hangs up.
class SilentServer : public QThread {
public:
    // An empty greeting selects the silent behaviour in run.
    explicit SilentServer(QByteArray greeting = {}) : m_greeting(std::move(greeting)) {}
    ~SilentServer() override
    {
        // run sees m_stop within one poll time-out of 100 ms, so wait() returns soon after and the
        // held connections and listener are closed by run itself.
        m_stop = true;
        wait();
    }
    // Blocks until run has stored the port, or -1 when listening failed; it must follow start(),
    // or the loop never ends.
    int port()
    {
        while (m_port == 0)
            QThread::msleep(10);
        return m_port;
    }

protected:
    void run() override
    {
        int port = 0;
        const int listener = listenOnFreePort(&port);
        // -1 instead of 0, so port() returns rather than spinning when no listener exists.
        m_port = listener < 0 ? -1 : port;
        // Each accepted connection with the time since it was accepted.
        std::vector<std::pair<int, QElapsedTimer>> held;
        while (!m_stop && listener >= 0) {
            pollfd p{listener, POLLIN, 0};
            // The 100 ms time-out bounds how late m_stop and the one-minute expiry are noticed.
            if (::poll(&p, 1, 100) > 0) {
                const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
                // MSG_NOSIGNAL keeps a client that already hung up from raising SIGPIPE in the
                // test process.
                if (connection >= 0 && !m_greeting.isEmpty()) {
                    [[maybe_unused]] const auto sent =
                        ::send(connection, m_greeting.constData(), size_t(m_greeting.size()), MSG_NOSIGNAL);
                    ::close(connection);
                } else if (connection >= 0) {
                    // The connection stays open with nothing read or written, so the client's TCP
                    // connect succeeds but no server greeting ever arrives.
                    held.emplace_back(connection, QElapsedTimer());
                    held.back().second.start();
                }
            }
            // Runs on every pass of the loop, with or without a new connection; a connection
            // accepted at t=0 is closed on the first pass at or after t=60 s.
            std::erase_if(held, [](const auto &h) {
                if (h.second.elapsed() < 60000)
                    return false;
                ::close(h.first);
                return true;
            });
        }
        // Connections younger than a minute are closed when the thread is told to stop.
        for (const auto &h : held)
            ::close(h.first);
        if (listener >= 0)
            ::close(listener);
    }

private:
    const QByteArray m_greeting;
    // Written by the thread and read by port() on the test thread; 0 means not yet known, -1 means
    // no listener.
    std::atomic<int> m_port{0};
    std::atomic<bool> m_stop{false};
};

// A MariaDB server of the test's own with networking, on a free port of
// 127.0.0.1, in a temporary folder; administered as root over its socket.
class ExternalServer {
public:
    // The destructor body runs before the members are destroyed, so the server has ended before
    // m_dir removes its folder.
    ~ExternalServer() { stop(); }

    // Answers an error text, empty on success.
    QString start(int lowerCaseTableNames)
    {
        // Each failure returns text that initTestCase prints through QVERIFY2.
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        const QString data = m_dir.filePath(QStringLiteral("data"));
        // The server is given this folder through --tmpdir.
        QDir().mkpath(m_dir.filePath(QStringLiteral("tmp")));
        QStringList userArgs;
        // When the test runs as root, both the installer and the server get --user=root.
        if (::geteuid() == 0)
            userArgs << QStringLiteral("--user=root");
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        // Root is set up to authenticate over the socket, which is how admin() logs in without a
        // password.
        install.start(QStringLiteral("mariadb-install-db"),
                      QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + data,
                                  QStringLiteral("--auth-root-authentication-method=socket"),
                                  QStringLiteral("--skip-test-db"), QStringLiteral("--skip-name-resolve")} +
                          userArgs);
        // On failure the last 2000 bytes of the installer's merged output are returned.
        if (!install.waitForFinished(120000) || install.exitCode() != 0)
            return QStringLiteral("mariadb-install-db: ") + QString::fromLocal8Bit(install.readAll().right(2000));

        // The port is picked before the server starts and is reported by port() afterwards.
        m_port = freePort();
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // --no-defaults keeps any system option files out, so the server runs with exactly these
        // settings, among them the lower_case_table_names value passed in and the
        // utf8mb4_slovak_ci collation.
        m_server.start(QStringLiteral("/usr/sbin/mariadbd"),
                       QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + data,
                                   QStringLiteral("--socket=") + socket(), QStringLiteral("--port=%1").arg(m_port),
                                   QStringLiteral("--bind-address=127.0.0.1"), QStringLiteral("--skip-name-resolve"),
                                   QStringLiteral("--pid-file=") + m_dir.filePath(QStringLiteral("mariadbd.pid")),
                                   QStringLiteral("--log-error=") + m_dir.filePath(QStringLiteral("mariadbd.err")),
                                   QStringLiteral("--tmpdir=") + m_dir.filePath(QStringLiteral("tmp")),
                                   QStringLiteral("--lower-case-table-names=%1").arg(lowerCaseTableNames),
                                   QStringLiteral("--character-set-server=utf8mb4"),
                                   QStringLiteral("--collation-server=utf8mb4_slovak_ci"),
                                   QStringLiteral("--innodb-buffer-pool-size=32M")} +
                           userArgs);
        // A started process is not yet a server that answers; the loop below waits for that.
        if (!m_server.waitForStarted())
            return QStringLiteral("mariadbd did not start");
        QElapsedTimer t;
        t.start();
        // Tries SELECT 1 every 200 ms for up to 60 s and gives up early once the process has
        // ended; on failure the tail of the error log explains why.
        while (t.elapsed() < 60000) {
            if (admin(QStringLiteral("SELECT 1")).isEmpty())
                return {};
            if (m_server.state() == QProcess::NotRunning)
                break;
            QThread::msleep(200);
        }
        QFile log(m_dir.filePath(QStringLiteral("mariadbd.err")));
        log.open(QIODevice::ReadOnly);
        return QStringLiteral("mariadbd does not answer: ") + QString::fromLocal8Bit(log.readAll().right(2000));
    }

    void stop()
    {
        // Calling it on a server that already ended does nothing, which lets the destructor follow
        // kill().
        if (m_server.state() != QProcess::NotRunning) {
            // terminate() asks for a clean shutdown; kill() follows only after 60 s.
            m_server.terminate();
            if (!m_server.waitForFinished(60000))
                m_server.kill();
            m_server.waitForFinished();
        }
    }

    // Ends the server as a crash or an administrator's kill -9 would.
    void kill()
    {
        // Reaping the process makes the state NotRunning, so a later stop() does nothing.
        m_server.kill();
        m_server.waitForFinished();
    }

    int port() const { return m_port; }
    // The one socket path that both the server's --socket and admin() use.
    QString socket() const { return m_dir.filePath(QStringLiteral("mysqld.sock")); }

    // Runs statements as root; answers the client's error text, empty on success.
    QString admin(const QString &statements, QString *output = nullptr)
    {
        // The statements go in on standard input; closing the write channel sends end-of-file,
        // which lets the client finish.
        QProcess client;
        client.start(QStringLiteral("mariadb"),
                     {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + socket(),
                      QStringLiteral("--batch"), QStringLiteral("--skip-column-names")});
        client.write(statements.toUtf8());
        client.closeWriteChannel();
        if (!client.waitForFinished(60000))
            return QStringLiteral("the client did not finish");
        if (output)
            *output = QString::fromUtf8(client.readAllStandardOutput()).trimmed();
        // A zero exit code gives an empty string, which callers compare against.
        return client.exitCode() == 0 ? QString() : QString::fromLocal8Bit(client.readAllStandardError());
    }

private:
    // The folder and everything the server wrote in it are removed when the object is destroyed.
    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/tst_connections-XXXXXX")};
    QProcess m_server;
    int m_port = 0;
};

QString mariaDbOdbcDriver()
{
    // Answers the first libmaodbc.so found anywhere under /usr/lib, or an empty string, which
    // initTestCase turns into a failure naming the package.
    QDirIterator it(QStringLiteral("/usr/lib"), {QStringLiteral("libmaodbc.so")}, QDir::Files,
                    QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

// A row name that cases() lacks yields a default Case with empty settings and no expected parts.
struct Case {
    QString settings;     // the content of bovitrak-db.ini
    QString database;     // where the migrations land
    QStringList expected; // parts of the message; empty: the connection opens
};

} // namespace

// The members live for the whole run; the servers start in initTestCase and end through their
// destructors when the test object is destroyed.
class TestConnections : public QObject {
    Q_OBJECT

    ExternalServer tcp;           // lower_case_table_names=1: a server the program can use
    // Holds the same user, password and database kind as tcp, so the refusal on it can only come
    // from the name-case setting.
    ExternalServer caseSensitive; // lower_case_table_names=0: refused
    SilentServer silent;
    // A greeting that is not a MariaDB handshake, sent at once and followed by a hang-up.
    SilentServer otherProgram{QByteArrayLiteral("SSH-2.0-OpenSSH_9.2p1 Debian-2\r\n")};
    // Set in initTestCase and read by cases() and the ODBC file.
    int silentPort = 0;
    int otherProgramPort = 0;
    int downPort = 0;
    // Holds odbcinst.ini and odbc.ini; ODBCSYSINI and ODBCINI point there.
    QTemporaryDir odbcFolder;

    // Where the program keeps its settings, one per case.
    static QString writeSettings(const QTemporaryDir &home, const QString &content)
    {
        // A failed write is not reported; the path is returned either way.
        const QString file = home.filePath(QStringLiteral("bovitrak-db.ini"));
        QFile f(file);
        if (f.open(QIODevice::WriteOnly))
            f.write(content.toUtf8());
        return file;
    }

    // The program's start-up, down to the database: the settings, the
    // connection (the run's shared server stands for the program's own), the
    // migrations. Throws what the program would show.
    static void startUp(db::TDMBovidat &dm, const QString &settingsFile, int *asked)
    {
        // load throws db::SettingsError on bad settings, which the tests catch next to
        // db::DbError.
        const db::DbSettings settings = db::DbSettings::load(settingsFile);
        if (settings.mode == db::DbSettings::Mode::Managed) {
            // Managed mode starts no server here: the shared test server stands in, with the
            // database named in the settings.
            dm.open(test::testServerSettings(settings.database));
        } else {
            // The callback counts each prompt, supplies TypedPassword and returns true; tests
            // compare the count with the row.
            dm.open(settings.externalConnection([asked](QString &password) {
                ++*asked;
                password = TypedPassword;
                return true;
            }));
        }
        // The migrations run on every start, also when the schema is already in place.
        db::Migrations::apply(dm.connection());
    }

    QMap<QString, Case> cases() const
    {
        // The OS user's name is the login for the ODBC data source on the shared server's socket.
        const QString user = db::ManagedServer::osUserName();
        QMap<QString, Case> c;
        // Each settings text is an INI [databaza] section; the database column is what SELECT
        // DATABASE() must answer.
        c.insert(QStringLiteral("managed"),
                 {QStringLiteral("[databaza]\nserver=spravovany\ndatabaza=%1\n").arg(Managed), Managed, {}});
        // Has no password key, so the default password is used; initTestCase creates TcpUser with
        // DbSettings::DefaultPassword.
        c.insert(QStringLiteral("TCP with the password of the setting"),
                 {QStringLiteral("[databaza]\nserver=mysql\nhost=127.0.0.1\nport=%1\npouzivatel=%2\ndatabaza=%3\n")
                      .arg(tcp.port())
                      .arg(TcpUser, TcpDatabase),
                  TcpDatabase,
                  {}});
        // The database comes from the BovidatSocket data source, not from these settings.
        c.insert(QStringLiteral("ODBC through odbc-mariadb to a socket"),
                 {QStringLiteral("[databaza]\nserver=odbc\ndsn=BovidatSocket\npouzivatel=%1\n").arg(user),
                  OdbcBySocket,
                  {}});
        // With no keyring reachable, the password kept there must be asked for, so this row
        // expects exactly one call of the callback.
        c.insert(QStringLiteral("ODBC over TCP with a typed password"),
                 {QStringLiteral("[databaza]\nserver=odbc\ndsn=BovidatTcp\npouzivatel=%1\nheslo_v_klucenke=true\n")
                      .arg(OdbcUser),
                  OdbcTcpDatabase,
                  {}});
        c.insert(QStringLiteral("case-sensitive server"),
                 {QStringLiteral("[databaza]\nserver=mysql\nhost=127.0.0.1\nport=%1\npouzivatel=%2\ndatabaza=%3\n")
                      .arg(caseSensitive.port())
                      .arg(TcpUser, CaseSensitiveDatabase),
                  CaseSensitiveDatabase,
                  {QStringLiteral("127.0.0.1:%1").arg(caseSensitive.port()), QStringLiteral("lower_case_table_names=0"),
                   QStringLiteral("nastavte ho v konfigurácii servera"), QStringLiteral("lower_case_table_names=1")}});
        // No database is named, so no table check follows for this row.
        c.insert(QStringLiteral("server down"),
                 {QStringLiteral("[databaza]\nserver=mysql\nhost=127.0.0.1\nport=%1\n").arg(downPort),
                  QString(),
                  {QStringLiteral("127.0.0.1:%1").arg(downPort), QStringLiteral("nie je dostupný")}});
        // SilentServer holds a connection for 60 s, twice the 30 s bound, so a client without
        // time-outs fails the time check.
        c.insert(QStringLiteral("silent server"),
                 {QStringLiteral("[databaza]\nserver=mysql\nhost=127.0.0.1\nport=%1\n").arg(silentPort),
                  QString(),
                  {QStringLiteral("127.0.0.1:%1").arg(silentPort), QStringLiteral("neodpovedá")}});
        c.insert(QStringLiteral("another program on the port"),
                 {QStringLiteral("[databaza]\nserver=mysql\nhost=127.0.0.1\nport=%1\n").arg(otherProgramPort),
                  QString(),
                  {QStringLiteral("127.0.0.1:%1").arg(otherProgramPort),
                   QStringLiteral("neodpovedá ako server MariaDB alebo MySQL"), QStringLiteral("iný program")}});
        // The quotes around the user and database are the Slovak „ and “, as the message must
        // print them.
        c.insert(QStringLiteral("a database the user has no rights to"),
                 {QStringLiteral("[databaza]\nserver=mysql\nhost=127.0.0.1\nport=%1\npouzivatel=%2\n"
                                 "databaza=BovidatCudzia\n")
                      .arg(tcp.port())
                      .arg(TcpUser),
                  QString(),
                  {QStringLiteral("127.0.0.1:%1").arg(tcp.port()),
                   QStringLiteral("nedovolí používateľovi „%1“ prístup k databáze „BovidatCudzia“").arg(TcpUser)}});
        // BovidatTicho points at silentPort, so the message must name the data source instead of a
        // host and port.
        c.insert(QStringLiteral("silent server over ODBC"),
                 {QStringLiteral("[databaza]\nserver=odbc\ndsn=BovidatTicho\n"),
                  QString(),
                  {QStringLiteral("BovidatTicho"), QStringLiteral("neodpovedá")}});
        // The message must name the file, the key and the bad value.
        c.insert(QStringLiteral("bad settings"),
                 {QStringLiteral("[databaza]\nserver=mysql\nhost=127.0.0.1\nport=abc\n"),
                  QString(),
                  {QStringLiteral("Chybné nastavenie databázy"), QStringLiteral("bovitrak-db.ini"),
                   QStringLiteral("port"), QStringLiteral("abc")}});
        return c;
    }

    // One column, "name", and the row tag equals the name, which the tests use to look up cases().
    void addCaseRows(const QStringList &names)
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << name;
    }

    static void openSharedServer(db::TDMBovidat &dm)
    {
        // Connects to the system database with createDatabase off, so dropping and creating other
        // databases creates nothing on the way.
        db::ConnectionSettings s = test::testServerSettings(QStringLiteral("mysql"));
        s.createDatabase = false;
        dm.open(s);
    }

    // Tables of the database, as root sees them on the server that holds it.
    QString tablesOn(ExternalServer &server, const QString &database)
    {
        QString out;
        // GROUP_CONCAT over no rows is NULL, which --batch prints as NULL, so "NULL" means no
        // tables; an error gets a prefix and can never equal "NULL".
        const QString error =
            server.admin(QStringLiteral("SELECT GROUP_CONCAT(TABLE_NAME) FROM information_schema.TABLES "
                                        "WHERE TABLE_SCHEMA = %1;")
                             .arg(sql::text(database)),
                         &out);
        return error.isEmpty() ? out : QStringLiteral("error: ") + error;
    }

    // The settings of a database on the external server whose migrations
    // wait for a lock.
    QString stalledSettings() const
    {
        // The database exists with rights for TcpUser but has no tables, so the migrations must
        // create some, and that waits while the global read lock is held.
        return QStringLiteral("[databaza]\nserver=mysql\nhost=127.0.0.1\nport=%1\npouzivatel=%2\ndatabaza=%3\n")
            .arg(tcp.port())
            .arg(TcpUser, StalledDatabase);
    }

    // A root session of the external server that holds the global read lock
    // until releaseLock; answers whether it holds it.
    bool holdGlobalReadLock(QProcess &client)
    {
        // --unbuffered passes the marker as soon as the client prints it; standard input stays
        // open, so the session and its lock last until releaseLock.
        client.start(QStringLiteral("mariadb"),
                     {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + tcp.socket(),
                      QStringLiteral("--batch"), QStringLiteral("--skip-column-names"),
                      QStringLiteral("--unbuffered")});
        if (!client.waitForStarted())
            return false;
        // The statements run in order, so the marker appears only after the lock was granted.
        client.write("FLUSH TABLES WITH READ LOCK;\nSELECT 'zamknute';\n");
        QElapsedTimer t;
        t.start();
        QByteArray out;
        // Gives up after 30 s or when the client ends, which the false result then reports with
        // its standard error.
        while (!out.contains("zamknute") && t.elapsed() < 30000 && client.state() == QProcess::Running) {
            client.waitForReadyRead(200);
            out += client.readAllStandardOutput();
        }
        return out.contains("zamknute");
    }
    static void releaseLock(QProcess &client)
    {
        // End-of-file ends the client's session, and with it the lock; kill() follows only after
        // 10 s.
        client.closeWriteChannel();
        if (!client.waitForFinished(10000))
            client.kill();
        client.waitForFinished();
    }

private slots:
    void initTestCase()
    {
        // No desktop keyring in the test run: a password kept there must be typed.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bovitrak-test-bus");

        // port() blocks until the thread has listened.
        silent.start();
        silentPort = silent.port();
        QVERIFY(silentPort > 0);
        otherProgram.start();
        otherProgramPort = otherProgram.port();
        QVERIFY(otherProgramPort > 0);
        downPort = freePort();
        QVERIFY(downPort > 0);

        // The argument is the lower_case_table_names value.
        const QString tcpError = tcp.start(1);
        QVERIFY2(tcpError.isEmpty(), qPrintable(tcpError));
        const QString csError = caseSensitive.start(0);
        QVERIFY2(csError.isEmpty(), qPrintable(csError));
        const QString grants = QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_slovak_ci;"
                                              "CREATE USER %2@'127.0.0.1' IDENTIFIED BY %3;"
                                              "GRANT ALL ON %1.* TO %2@'127.0.0.1';");
        QCOMPARE(tcp.admin(grants.arg(TcpDatabase, sql::text(TcpUser),
                                      sql::text(QString::fromLatin1(db::DbSettings::DefaultPassword)))),
                 QString());
        // OdbcUser's password is TypedPassword, the only one the callback can answer with.
        QCOMPARE(tcp.admin(grants.arg(OdbcTcpDatabase, sql::text(OdbcUser), sql::text(TypedPassword))), QString());
        // Reuses the user created just before, with no new CREATE USER.
        QCOMPARE(tcp.admin(QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_slovak_ci;"
                                          "GRANT ALL ON %1.* TO %2@'127.0.0.1';")
                               .arg(StalledDatabase, sql::text(TcpUser))),
                 QString());
        // Same user and password as on tcp, so only the server's name-case setting differs.
        QCOMPARE(caseSensitive.admin(grants.arg(CaseSensitiveDatabase, sql::text(TcpUser),
                                                sql::text(QString::fromLatin1(db::DbSettings::DefaultPassword)))),
                 QString());

        // The ODBC configuration of the test alone: MariaDB's driver and three
        // data sources.
        const QString driver = mariaDbOdbcDriver();
        QVERIFY2(!driver.isEmpty(), "MariaDB's ODBC driver (odbc-mariadb) is not installed");
        QVERIFY(odbcFolder.isValid());
        QFile odbcinst(odbcFolder.filePath(QStringLiteral("odbcinst.ini")));
        QVERIFY(odbcinst.open(QIODevice::WriteOnly));
        // Defines the driver name "MariaDB" that the three data sources refer to.
        odbcinst.write(QStringLiteral("[MariaDB]\nDriver=%1\n").arg(driver).toUtf8());
        odbcinst.close();
        QFile odbc(odbcFolder.filePath(QStringLiteral("odbc.ini")));
        QVERIFY(odbc.open(QIODevice::WriteOnly));
        // The first arg call fills %1 and %2, each following call the lowest placeholder left, so
        // %3 is tcp's port, %4 the database and %5 the silent port; the socket is the shared
        // server's, from BOVITRAK_TEST_SOCKET.
        odbc.write(QStringLiteral("[BovidatSocket]\nDriver=MariaDB\nSOCKET=%1\nDATABASE=%2\n\n"
                                  "[BovidatTcp]\nDriver=MariaDB\nSERVER=127.0.0.1\nPORT=%3\nDATABASE=%4\n\n"
                                  "[BovidatTicho]\nDriver=MariaDB\nSERVER=127.0.0.1\nPORT=%5\nDATABASE=Bovidat\n")
                       .arg(qEnvironmentVariable("BOVITRAK_TEST_SOCKET"), OdbcBySocket)
                       .arg(tcp.port())
                       .arg(OdbcTcpDatabase)
                       .arg(silentPort)
                       .toUtf8());
        odbc.close();
        // Set in this process, so the programs launched later with systemEnvironment() inherit
        // them, as they inherit the unreachable D-Bus address.
        qputenv("ODBCSYSINI", QFile::encodeName(odbcFolder.path()));
        qputenv("ODBCINI", QFile::encodeName(odbcFolder.filePath(QStringLiteral("odbc.ini"))));

        // The databases on the run's shared server: the program's own makes
        // its database itself, an ODBC data source finds an empty one.
        db::TDMBovidat dm;
        // Managed is dropped and left absent, so the program's own way in must create it;
        // OdbcBySocket is created empty because a data source cannot create its database.
        openSharedServer(dm);
        test::dropDatabase(dm, Managed);
        test::dropDatabase(dm, OdbcBySocket);
        test::exec(
            dm, QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_slovak_ci").arg(OdbcBySocket));
    }

    void cleanupTestCase()
    {
        // Only the shared server keeps data past the run; the external servers vanish with their
        // folders.
        db::TDMBovidat dm;
        openSharedServer(dm);
        test::dropDatabase(dm, Managed);
        test::dropDatabase(dm, OdbcBySocket);
    }

    // Each way in opens the database, brings the schema up to date, finds a
    // row it wrote and keeps Slovak text as typed.
    void startUpOpensTheDatabase_data()
    {
        addCaseRows({QStringLiteral("managed"), QStringLiteral("TCP with the password of the setting"),
                     QStringLiteral("ODBC through odbc-mariadb to a socket"),
                     QStringLiteral("ODBC over TCP with a typed password")});
    }
    void startUpOpensTheDatabase()
    {
        QFETCH(QString, name);
        const Case c = cases().value(name);
        QTemporaryDir home;
        const QString file = writeSettings(home, c.settings);
        db::TDMBovidat dm;
        int asked = 0;
        // Either kind of failure ends the row with the program's own text.
        try {
            startUp(dm, file, &asked);
        } catch (const db::DbError &e) {
            QFAIL(qPrintable(e.message()));
        } catch (const db::SettingsError &e) {
            QFAIL(qPrintable(e.text()));
        }
        // 1 only for the row whose name says the password is typed.
        QCOMPARE(asked, name.contains(QLatin1String("typed")) ? 1 : 0);
        // Case is ignored on both sides of the comparison.
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT DATABASE()")).toString().toLower(), c.database.toLower());
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT @@SESSION.sql_mode")).toString(),
                 QString::fromLatin1(db::TDMBovidat::SessionSqlMode));

        // An existence check before and after a write, as the work areas make them.
        const auto rowsOf = [&](const QString &krok) {
            // The same query object is returned each time, so q below sees what rowsOf left open.
            auto &q = dm.ADOQueryMy();
            q.clear();
            q.add(QStringLiteral("SELECT krok, podn, podn_nazov FROM todb_pod"));
            q.add(QStringLiteral("WHERE krok = ") + sql::text(krok) + QStringLiteral(" ORDER BY podn"));
            q.open();
            return q.recordCount();
        };
        auto &q = dm.ADOQueryMy();
        // Also proves an empty result reports eof.
        QCOMPARE(rowsOf(QStringLiteral("901")), 0);
        QVERIFY(q.eof());
        const QString name1 = QStringLiteral("Roľnícke družstvo Ťahanovce – „Ľan“");
        {
            // Each INSERT must affect exactly one row, and the three become visible together at
            // commit.
            db::Transaction t(dm);
            for (const QString &podn : {QStringLiteral("001"), QStringLiteral("002"), QStringLiteral("003")}) {
                q.clear();
                q.add(QStringLiteral("INSERT INTO todb_pod (krok, podn, podn_nazov)"));
                q.add(QStringLiteral("VALUES('901', %1, %2)").arg(sql::text(podn), sql::text(name1 + podn)));
                QCOMPARE(q.exec(), qint64(1));
            }
            t.commit();
        }
        // Rows 001, 002, 003 come back ordered by podn.
        QCOMPARE(rowsOf(QStringLiteral("901")), 3);
        // Counting leaves the result on its first row.
        QCOMPARE(q.asString(QStringLiteral("podn")), QStringLiteral("001"));
        QCOMPARE(q.asString(QStringLiteral("podn_nazov")), name1 + QStringLiteral("001"));
        // Moving on does not change the count: 3 at 002, and still 3 after stepping past 003 into
        // eof.
        q.next();
        QCOMPARE(q.recordCount(), 3);
        QCOMPARE(q.asString(QStringLiteral("podn")), QStringLiteral("002"));
        q.next();
        q.next();
        QVERIFY(q.eof());
        QCOMPARE(q.recordCount(), 3);
        QVERIFY(q.eof());
        q.close();

        // A second start finds the schema and the rows in place.
        dm.close();
        startUp(dm, file, &asked);
        QCOMPARE(rowsOf(QStringLiteral("901")), 3);
        // Removes the rows, so the zero-count check holds when the same database is used again.
        test::exec(dm, QStringLiteral("DELETE FROM todb_pod WHERE krok = '901'"));
    }

    // The whole program starts over each external way in: it brings the schema
    // up to date, shows its main window, which rebuilds the event overviews
    // from the herd's rows, and ends when asked to.
    void theProgramStarts_data()
    {
        addCaseRows({QStringLiteral("TCP with the password of the setting"),
                     QStringLiteral("ODBC through odbc-mariadb to a socket")});
    }
    void theProgramStarts()
    {
        QFETCH(QString, name);
        const Case c = cases().value(name);
        QTemporaryDir home;
        const QString file = writeSettings(home, c.settings);
        {
            db::TDMBovidat dm;
            int asked = 0;
            startUp(dm, file, &asked);
            // t_VprBykIns is emptied here, so the one row checked at the end can only come from
            // the program run.
            test::exec(dm, QStringLiteral("DELETE FROM tplem_in"));
            test::exec(dm, QStringLiteral("DELETE FROM tplem_zu"));
            test::exec(dm, QStringLiteral("DELETE FROM tanimal"));
            test::exec(dm, QStringLiteral("DELETE FROM t_VprBykIns"));
            test::addCow(dm, QStringLiteral("SK000000000901"));
            test::addInsemination(dm, QStringLiteral("SK000000000901"), QDate(2024, 3, 5));
        }
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BOVITRAK_HOME"), home.path());
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        // --quit-after-start makes the program end on its own; 300 s is its limit.
        program.start(qEnvironmentVariable("BOVITRAK_BIN"),
                      {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--quit-after-start")});
        QVERIFY(program.waitForStarted());
        if (!program.waitForFinished(300000)) {
            program.terminate();
            program.waitForFinished();
            QFAIL("the program did not end");
        }
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        // A folder named db in the home would mean the program set up its own server.
        QVERIFY2(!QFileInfo::exists(home.filePath(QStringLiteral("db"))), "the program's own server was set up");

        db::TDMBovidat dm;
        int asked = 0;
        startUp(dm, file, &asked);
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM t_VprBykIns WHERE cis_plem = 'SK000000000901'"))
                     .toInt(),
                 1);
    }

    // Each failure says in Slovak what is at fault, within 30 s, and writes nothing.
    void startUpFailsClearly_data()
    {
        addCaseRows({QStringLiteral("case-sensitive server"), QStringLiteral("server down"),
                     QStringLiteral("silent server"), QStringLiteral("another program on the port"),
                     QStringLiteral("a database the user has no rights to"), QStringLiteral("silent server over ODBC"),
                     QStringLiteral("bad settings")});
    }
    void startUpFailsClearly()
    {
        QFETCH(QString, name);
        const Case c = cases().value(name);
        QTemporaryDir home;
        const QString file = writeSettings(home, c.settings);
        db::TDMBovidat dm;
        int asked = 0;
        QString message;
        QElapsedTimer t;
        // The timer covers only startUp.
        t.start();
        try {
            startUp(dm, file, &asked);
        } catch (const db::DbError &e) {
            message = e.message();
        } catch (const db::SettingsError &e) {
            message = e.text();
        }
        const qint64 ms = t.elapsed();
        // An empty message means no exception was thrown.
        QVERIFY2(!message.isEmpty(), "the start-up went through");
        for (const QString &part : c.expected)
            QVERIFY2(message.contains(part), qPrintable(QStringLiteral("„%1“ not in: %2").arg(part, message)));
        QVERIFY2(ms < FailureWithinMs, qPrintable(QStringLiteral("%1 ms: %2").arg(ms).arg(message)));
        QVERIFY(!dm.isOpen());
        // Of the failure rows only "case-sensitive server" names a database, and it lives on
        // caseSensitive.
        if (!c.database.isEmpty())
            QCOMPARE(tablesOn(caseSensitive, c.database), QStringLiteral("NULL"));
    }

    // What the user sees: the program prints the message before it shows it in
    // a box, and neither starts its own server nor touches a database.
    void theProgramSaysWhatFailed_data()
    {
        addCaseRows({QStringLiteral("case-sensitive server"), QStringLiteral("silent server"),
                     QStringLiteral("another program on the port"),
                     QStringLiteral("a database the user has no rights to"), QStringLiteral("silent server over ODBC"),
                     QStringLiteral("bad settings")});
    }
    void theProgramSaysWhatFailed()
    {
        QFETCH(QString, name);
        const Case c = cases().value(name);
        QTemporaryDir home;
        writeSettings(home, c.settings);
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BOVITRAK_HOME"), home.path());
        program.setProcessEnvironment(env);
        QElapsedTimer t;
        t.start();
        program.start(qEnvironmentVariable("BOVITRAK_BIN"), {QStringLiteral("-platform"), QStringLiteral("offscreen")});
        QVERIFY(program.waitForStarted());
        QString printed;
        // Only "bad settings" contains "settings", so it alone expects the settings prefix.
        const QString prefix = name.contains(QLatin1String("settings"))
                                   ? QStringLiteral("Chybné nastavenie databázy")
                                   : QStringLiteral("Spojenie s databázou zlyhalo: ");
        // Reads for up to twice the bound, so a late message is reported by the time check rather
        // than as missing.
        while (!printed.contains(prefix) && t.elapsed() < 2 * FailureWithinMs && program.state() == QProcess::Running) {
            program.waitForReadyRead(200);
            printed += QString::fromUtf8(program.readAllStandardError());
        }
        // Picks up the rest of the message when the prefix arrived in an earlier chunk.
        printed += QString::fromUtf8(program.readAllStandardError());
        const qint64 ms = t.elapsed();
        // The program ends cleanly on a termination signal, even from its box.
        program.terminate();
        if (!program.waitForFinished(30000))
            program.kill();
        program.waitForFinished();
        QVERIFY2(printed.contains(prefix), qPrintable(printed));
        for (const QString &part : c.expected)
            QVERIFY2(printed.contains(part), qPrintable(QStringLiteral("„%1“ not in: %2").arg(part, printed)));
        QVERIFY2(ms < FailureWithinMs, qPrintable(QStringLiteral("%1 ms").arg(ms)));
        QVERIFY2(!QFileInfo::exists(home.filePath(QStringLiteral("db"))), "the program's own server was set up");
        if (!c.database.isEmpty())
            QCOMPARE(tablesOn(caseSensitive, c.database), QStringLiteral("NULL"));
    }

    // A server that stops answering once connected (here: a session holds
    // the global read lock the migrations' first table waits for) is reported
    // in Slovak within 30 s, and a termination signal ends the waiting program
    // at once.
    void stalledStartIsReportedInSlovak()
    {
        QProcess lock;
        // On failure the client's error output explains why the lock was not taken.
        QVERIFY2(holdGlobalReadLock(lock), qPrintable(QString::fromLocal8Bit(lock.readAllStandardError())));
        QTemporaryDir home;
        db::DbSettings settings = db::DbSettings::load(writeSettings(home, stalledSettings()));
        db::OpenOptions options;
        options.home = home.path();
        options.settings = settings;
        db::TDMBovidat dm;
        QString message;
        QElapsedTimer t;
        t.start();
        // Calls openDatabase directly, the step below the program's start-up, which throws
        // db::OpenError.
        try {
            db::openDatabase(dm, options);
        } catch (const db::OpenError &e) {
            message = e.text();
        }
        const qint64 ms = t.elapsed();
        // Released before any check, so a failing check cannot return with the lock still held.
        releaseLock(lock);
        QVERIFY2(!message.isEmpty(), "the start went through a locked server");
        // The message must begin with the start-up failure prefix, then the stalled-server text
        // with tcp's port.
        QVERIFY2(message.startsWith(db::textyOtvorenia::spojenieZlyhalo() +
                                    QStringLiteral("Server databázy 127.0.0.1:%1 prestal odpovedať").arg(tcp.port())),
                 qPrintable(message));
        QVERIFY2(ms < FailureWithinMs, qPrintable(QStringLiteral("%1 ms: %2").arg(ms).arg(message)));
        QVERIFY(!dm.isOpen());
    }
    void sigtermEndsAStalledStartAtOnce()
    {
        QProcess lock;
        QVERIFY2(holdGlobalReadLock(lock), qPrintable(QString::fromLocal8Bit(lock.readAllStandardError())));
        QTemporaryDir home;
        writeSettings(home, stalledSettings());
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BOVITRAK_HOME"), home.path());
        program.setProcessEnvironment(env);
        program.start(qEnvironmentVariable("BOVITRAK_BIN"), {QStringLiteral("-platform"), QStringLiteral("offscreen")});
        QVERIFY(program.waitForStarted());
        QString printed;
        QElapsedTimer t;
        t.start();
        // Seeing this text means the program reached the migrations, which then wait on the lock.
        const QString updating = db::textyOtvorenia::aktualizujem();
        while (!printed.contains(updating) && t.elapsed() < FailureWithinMs && program.state() == QProcess::Running) {
            program.waitForReadyRead(200);
            printed += QString::fromUtf8(program.readAllStandardError());
        }
        QVERIFY2(printed.contains(updating), qPrintable(printed));
        // Two more seconds still running show it is stuck rather than done.
        QTest::qWait(2000);
        QCOMPARE(program.state(), QProcess::Running);
        QElapsedTimer ending;
        ending.start();
        ::kill(pid_t(program.processId()), SIGTERM);
        // The wait allows 5 s, but the check below demands under 3 s; the kill keeps the lock
        // release from waiting on a hung program.
        const bool ended = program.waitForFinished(5000);
        const qint64 ms = ending.elapsed();
        if (!ended) {
            program.kill();
            program.waitForFinished();
        }
        releaseLock(lock);
        QVERIFY2(ended, "SIGTERM did not end the program within 5 s");
        QVERIFY2(ms < 3000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
    }

    // An external server that ends under the running program: the program
    // finds it without waiting for a statement, says so in Slovak and ends
    // (SIGTERM ends it even while the box is shown), as it does when its own
    // server ends.
    void externalServerEndsUnderTheProgram()
    {
        // A server of its own, so killing it leaves tcp for the other tests.
        ExternalServer ending;
        const QString error = ending.start(1);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QString database = QStringLiteral("bovidat_koniec");
        QCOMPARE(ending.admin(QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_slovak_ci;"
                                             "CREATE USER %2@'127.0.0.1' IDENTIFIED BY %3;"
                                             "GRANT ALL ON %1.* TO %2@'127.0.0.1';")
                                  .arg(database, sql::text(TcpUser),
                                       sql::text(QString::fromLatin1(db::DbSettings::DefaultPassword)))),
                 QString());
        QTemporaryDir home;
        writeSettings(home,
                      QStringLiteral("[databaza]\nserver=mysql\nhost=127.0.0.1\nport=%1\npouzivatel=%2\ndatabaza=%3\n")
                          .arg(ending.port())
                          .arg(TcpUser, database));
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BOVITRAK_HOME"), home.path());
        program.setProcessEnvironment(env);
        program.start(qEnvironmentVariable("BOVITRAK_BIN"), {QStringLiteral("-platform"), QStringLiteral("offscreen")});
        QVERIFY(program.waitForStarted());
        QString printed;
        // Appends to the shared printed text and answers whether the text has appeared, giving up
        // after ms or when the program ends.
        const auto waitForText = [&](const QString &text, int ms) {
            QElapsedTimer t;
            t.start();
            while (!printed.contains(text) && t.elapsed() < ms && program.state() == QProcess::Running) {
                program.waitForReadyRead(200);
                printed += QString::fromUtf8(program.readAllStandardError());
            }
            return printed.contains(text);
        };
        // Up to 180 s for the migrations and the main window.
        QVERIFY2(waitForText(QStringLiteral("Otváram hlavné okno…"), 180000), qPrintable(printed));
        QTest::qWait(2000);
        QCOMPARE(program.state(), QProcess::Running);
        // kill() sends SIGKILL, so the server closes nothing in an orderly way.
        ending.kill();

        const bool told = waitForText(
            QStringLiteral("Spojenie s databázou sa prerušilo: server databázy 127.0.0.1:%1").arg(ending.port()),
            15000);
        // Sampled before terminate(): the program must still be up, showing its box, when told to
        // end.
        const bool stillRunning = program.state() == QProcess::Running;
        program.terminate();
        if (!program.waitForFinished(30000))
            program.kill();
        program.waitForFinished();
        printed += QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(told, qPrintable(printed));
        QVERIFY2(stillRunning, "the program ended before it was told to close its box");
        // The driver's own English text must not reach the user.
        QVERIFY2(!printed.contains(QStringLiteral("Lost connection"), Qt::CaseInsensitive), qPrintable(printed));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // A normal exit with code 1 marks the ended connection as a failure.
        QCOMPARE(program.exitCode(), 1);
    }

    void serverVersions_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("lowerCaseTableNames");
        QTest::addColumn<QString>("refusal"); // a part of it; empty: accepted
        // An empty refusal means the version is accepted; 10.6 and newer MariaDB pass, including
        // behind the "5.5.5-" prefix.
        QTest::newRow("Debian 12's MariaDB") << "10.11.6-MariaDB-0+deb12u1" << 1 << "";
        QTest::newRow("MariaDB 10.6") << "10.6.18-MariaDB" << 1 << "";
        QTest::newRow("MariaDB 11") << "11.4.2-MariaDB-log" << 1 << "";
        QTest::newRow("old protocol prefix") << "5.5.5-10.11.6-MariaDB" << 1 << "";
        // Refused versions must be named, or the minimum stated.
        QTest::newRow("MariaDB 10.5") << "10.5.23-MariaDB" << 1 << "10.5.23-MariaDB";
        QTest::newRow("MariaDB 10.1") << "10.1.48-MariaDB" << 1 << "MariaDB vo verzii 10.6 alebo novšej";
        QTest::newRow("MySQL 8") << "8.0.36" << 1 << "MariaDB vo verzii 10.6 alebo novšej";
        QTest::newRow("MySQL 5.0") << "5.0.96-community-nt" << 1 << "5.0.96-community-nt";
        QTest::newRow("no version") << "" << 1 << "MariaDB vo verzii 10.6";
        // Values 0 and 2 are both refused; the row for 2 expects its own value in the text.
        QTest::newRow("case-sensitive names") << "10.11.6-MariaDB" << 0 << "lower_case_table_names=1";
        QTest::newRow("names kept as written") << "10.11.6-MariaDB" << 2 << "lower_case_table_names=2";
    }
    void serverVersions()
    {
        QFETCH(QString, version);
        QFETCH(int, lowerCaseTableNames);
        QFETCH(QString, refusal);
        // Runs without any server: only the version string and the setting decide.
        const QString answer = db::TDMBovidat::serverRefusal(version, lowerCaseTableNames);
        if (refusal.isEmpty())
            QCOMPARE(answer, QString());
        else
            QVERIFY2(answer.contains(refusal), qPrintable(answer));
    }

    // Statements name every table as the schema creates it, so that they hold
    // on any server the program accepts, whatever it does with case.
    void statementsSpellTablesAsTheSchema()
    {
        const QString sqlFolder = QFINDTESTDATA("../../resources/sql");
        const QString srcFolder = QFINDTESTDATA("../../src");
        QVERIFY(!sqlFolder.isEmpty() && !srcFolder.isEmpty());
        // Captures the name after CREATE TABLE, an optional IF NOT EXISTS and an optional
        // backtick.
        static const QRegularExpression create(
            QStringLiteral("CREATE\\s+TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?`?(\\w+)"),
            QRegularExpression::CaseInsensitiveOption);
        // A later CREATE of the same name in lower case replaces the earlier spelling.
        QMap<QString, QString> tables; // lower case -> as created
        for (QDirIterator it(sqlFolder, {QStringLiteral("*.sql")}, QDir::Files); it.hasNext();) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            for (auto m = create.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();) {
                const QString name = m.next().captured(1);
                tables.insert(name.toLower(), name);
            }
        }
        // More than 20 tables shows the expression found the schema at all.
        QVERIFY(tables.size() > 20);
        // Any table name as a whole word, in any case; for example "TAnimal" matches when the
        // schema creates tanimal.
        const QRegularExpression word(
            QStringLiteral("(?<![\\w])(%1)(?![\\w])").arg(QStringList(tables.values()).join(QLatin1Char('|'))),
            QRegularExpression::CaseInsensitiveOption);
        QStringList wrong;
        QStringList files;
        for (QDirIterator it(srcFolder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                             QDirIterator::Subdirectories);
             it.hasNext();)
            files << it.next();
        // The report definitions hold statements too and are checked the same way.
        files << QFINDTESTDATA("../../resources/reports/bovitrak-reports.xml");
        for (const QString &path : files) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            int lineNo = 0;
            for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
                ++lineNo;
                const QString code = line.trimmed();
                // Lines that begin as comments, including the * lines inside block comments, are
                // skipped.
                if (code.startsWith(QLatin1String("//")) || code.startsWith(QLatin1Char('*')))
                    continue;
                // A text the user reads that names a table as a word of its own
                // ("  Insvyk ... vytvorený ") says so at the line's end.
                if (code.endsWith(QLatin1String("// text, not a table")))
                    continue;
                for (auto m = word.globalMatch(line); m.hasNext();) {
                    const QString used = m.next().captured(1);
                    // A spelling other than the created one is listed as path:line: used
                    // (created), for example "x.cpp:12: TAnimal (tanimal)".
                    if (used != tables.value(used.toLower()))
                        wrong << QStringLiteral("%1:%2: %3 (%4)")
                                     .arg(QDir(srcFolder).relativeFilePath(path))
                                     .arg(lineNo)
                                     .arg(used, tables.value(used.toLower()));
                }
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
};

// Runs with a QCoreApplication only; the program under test is launched on its own with -platform
// offscreen.
QTEST_GUILESS_MAIN(TestConnections)
#include "tst_connections.moc"
