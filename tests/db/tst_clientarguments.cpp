// The arguments of the MariaDB client programs: a password reaches the client
// only through a private option file that is gone afterwards, never through a
// command line; checked with the real mariadb and mariadb-dump on the test
// server.

#include "db/clientarguments.h"
#include "db/dberror.h"
#include "db/processrunner.h"
#include "db/scratchquery.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace bovitrak;

namespace {

// The test's own database and a MariaDB user made for it, whose password the tests change freely.
const QString Database = QStringLiteral("tst_clientarguments");
const QString User = QStringLiteral("tst_klient");

// Command lines of running processes that name `text`.
QStringList commandLinesNaming(const QString &text)
{
    // Scans /proc/<pid>/cmdline for every entry under /proc and skips entries that cannot be
    // opened.
    QStringList found;
    const QByteArray wanted = text.toUtf8();
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = f.readAll();
        // Arguments in cmdline are separated by NUL bytes. They are turned into blanks on a copy,
        // since line is const, so a found command line reads as one text.
        if (line.contains(wanted))
            found << QString::fromUtf8(QByteArray(line).replace('\0', ' '));
    }
    return found;
}

db::ConnectionSettings userConnection(const QString &password)
{
    // The test server's settings with this user and the given password put in, so the client logs
    // in as that user.
    db::ConnectionSettings c = test::testServerSettings(Database);
    c.user = User;
    c.password = password;
    return c;
}

} // namespace

class TestClientArguments : public QObject {
    Q_OBJECT

private:
    // Opened on the test database in initTestCase and used for all server-side setup and cleanup.
    db::TDMBovidat dm;

    // Sets the server-side password of the test user; each slot sets the password it needs before
    // running a client.
    void setPassword(const QString &password)
    {
        test::exec(
            dm, QStringLiteral("ALTER USER %1@'localhost' IDENTIFIED BY %2").arg(sql::text(User), sql::text(password)));
    }

private slots:
    void initTestCase()
    {
        test::openFreshDatabase(dm, Database);
        test::exec(dm, QStringLiteral("CREATE TABLE krava (cis_plem VARCHAR(14) PRIMARY KEY)"));
        test::exec(dm, QStringLiteral("INSERT INTO krava VALUES ('SK000000000001')"));
        // Dropping the user first lets CREATE USER succeed even if the user already exists.
        test::exec(dm, QStringLiteral("DROP USER IF EXISTS %1@'localhost'").arg(sql::text(User)));
        // The starting password is replaced through setPassword in the slots that log in.
        test::exec(dm, QStringLiteral("CREATE USER %1@'localhost' IDENTIFIED BY 'zaciatok'").arg(sql::text(User)));
        test::exec(dm, QStringLiteral("GRANT ALL ON `%1`.* TO %2@'localhost'").arg(Database, sql::text(User)));
    }
    void cleanupTestCase()
    {
        test::exec(dm, QStringLiteral("DROP USER IF EXISTS %1@'localhost'").arg(sql::text(User)));
        test::dropDatabase(dm, Database);
    }

    // The client logs in with the password of the option file, whatever it
    // holds; the file is private while the client runs, never named with the
    // password on any command line, and gone afterwards.
    void passwordOnlyInAPrivateFile_data()
    {
        QTest::addColumn<QString>("password");
        // The rows hold blanks, '#', quotes, backslashes and option-file syntax, each of which the
        // option file must quote so the client reads the password back unchanged.
        QTest::newRow("plain") << QStringLiteral("kvet");
        QTest::newRow("blank and hash") << QStringLiteral(" heslo s medzerou # a mriežkou ");
        QTest::newRow("quotes and backslash") << QStringLiteral("úvodzovky \" ' a \\ lomka\\");
        QTest::newRow("Slovak letters and punctuation") << QStringLiteral("ťažké;heslo}{=[client]");
    }
    void passwordOnlyInAPrivateFile()
    {
        QFETCH(QString, password);
        setPassword(password);
        QTemporaryDir base;
        // A folder name with a blank and non-ASCII letters checks that the paths of the option
        // file and the script survive as arguments.
        const QString folder = base.filePath(QStringLiteral("dočasný priečinok"));
        QVERIFY(QDir().mkpath(folder));
        const QString script = QDir(folder).filePath(QStringLiteral("skript ťava.sql"));
        {
            QFile f(script);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // SLEEP keeps the client running long enough for whileWaiting to inspect the option
            // file and the process list.
            f.write("SELECT SLEEP(0.3); SELECT CURRENT_USER(), COUNT(*) FROM krava;\n");
        }

        QString defaultsFile;
        QStringList seenCommandLines;
        bool privateWhileRunning = false;
        db::ProcessResult result;
        {
            // The client object lives only in this block, so its destructor has run by the time
            // the file's absence is checked below.
            const db::ClientArguments client(userConnection(password), folder);
            defaultsFile = client.defaultsFile();
            QVERIFY(!defaultsFile.isEmpty());
            QVERIFY(defaultsFile.startsWith(folder + QLatin1Char('/')));
            const QStringList arguments =
                client.arguments({QStringLiteral("--batch"), QStringLiteral("--skip-column-names"), Database});
            // The option file comes first because the client programs accept --defaults-file only
            // as the first argument.
            QCOMPARE(arguments.first(), QStringLiteral("--defaults-file=") + defaultsFile);
            // The trimmed password is at least as strict a test: even its text without the outer
            // blanks must not appear.
            for (const QString &argument : arguments)
                QVERIFY2(!argument.contains(password.trimmed()), qPrintable(argument));

            db::ProcessRun run;
            run.program = db::ClientArguments::clientProgram();
            run.arguments = arguments;
            run.stdinFile = script;
            run.captureOutput = true;
            run.whileWaiting = [&] {
                struct stat st {};
                // 0600 in the low permission bits means read and write for the owner and nothing
                // for anyone else.
                privateWhileRunning =
                    ::stat(QFile::encodeName(defaultsFile).constData(), &st) == 0 && (st.st_mode & 0777) == 0600;
                // Collects the command lines that name the option file, which shows the client was
                // seen running with it.
                seenCommandLines += commandLinesNaming(defaultsFile);
            };
            result = db::runProcess(run);
        }
        QVERIFY2(result.succeeded(), qPrintable(result.failureText()));
        // With --batch and --skip-column-names, the first output line is the SLEEP result, so the
        // second holds CURRENT_USER() and the row count separated by a tab.
        QCOMPARE(QString::fromUtf8(result.output).split(QLatin1Char('\n')).value(1),
                 User + QStringLiteral("@localhost\t1"));
        QVERIFY(privateWhileRunning);
        QVERIFY(!seenCommandLines.isEmpty());
        for (const QString &line : seenCommandLines)
            QVERIFY2(!line.contains(password.trimmed()), qPrintable(line));
        QVERIFY(!QFile::exists(defaultsFile));
        // No file but the script is left in the folder afterwards.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("skript ťava.sql")});
    }

    // The password of the file is the one used: a wrong one is refused by the
    // server, and mariadb-dump reads the same file.
    void clientsUseWhatTheFileSays_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("says");

        // The right password holds double quotes, so both programs exercise the option file's
        // quoting.
        const QString right = QStringLiteral("správne \"heslo\"");
        QTest::newRow("mariadb, right password") << db::ClientArguments::clientProgram() << right << true << QString();
        QTest::newRow("mariadb, wrong password") << db::ClientArguments::clientProgram() << QStringLiteral("zlé")
                                                 << false << QStringLiteral("Access denied");
        QTest::newRow("mariadb-dump, right password")
            << db::ClientArguments::dumpProgram() << right << true << QStringLiteral("'SK000000000001'");
        QTest::newRow("mariadb-dump, wrong password")
            << db::ClientArguments::dumpProgram() << QStringLiteral("zlé") << false << QStringLiteral("Access denied");
    }
    void clientsUseWhatTheFileSays()
    {
        QFETCH(QString, program);
        QFETCH(QString, password);
        QFETCH(bool, succeeds);
        QFETCH(QString, says);
        setPassword(QStringLiteral("správne \"heslo\""));

        QTemporaryDir folder;
        const QString output = folder.filePath(QStringLiteral("záloha.sql"));
        const db::ClientArguments client(userConnection(password));
        db::ProcessRun run;
        run.program = program;
        // mariadb-dump gets a database and a table to dump, while mariadb runs a single statement.
        run.arguments = client.arguments(program == db::ClientArguments::dumpProgram()
                                             ? QStringList{Database, QStringLiteral("krava")}
                                             : QStringList{QStringLiteral("-e"), QStringLiteral("SELECT 1"), Database});
        run.stdoutFile = output;
        const db::ProcessResult result = db::runProcess(run);
        QCOMPARE(result.succeeded(), succeeds);
        if (succeeds) {
            QFile dump(output);
            QVERIFY(dump.open(QIODevice::ReadOnly));
            QVERIFY2(QString::fromUtf8(dump.readAll()).contains(says), qPrintable(output));
        } else {
            QVERIFY2(result.failureText().contains(says), qPrintable(result.failureText()));
            // The failure text reports the refusal without repeating the password.
            QVERIFY(!result.failureText().contains(password));
        }
    }

    // Without a password no option file is made or read: the program's own
    // server lets its user in by the socket alone.
    void noPasswordNoFile()
    {
        const db::ConnectionSettings connection = test::testServerSettings(Database);
        // The test server's settings carry no password, which is the case this slot needs.
        QVERIFY(connection.password.isEmpty());
        const db::ClientArguments client(connection);
        QCOMPARE(client.defaultsFile(), QString());
        const QStringList arguments = client.arguments({QStringLiteral("-e"), QStringLiteral("SELECT 1"), Database});
        // --no-defaults comes first, so no option file of the user or the system is read; the
        // socket and user follow.
        QCOMPARE(arguments.mid(0, 3),
                 (QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + connection.socket,
                              QStringLiteral("--user=") + connection.user}));
        db::ProcessRun run;
        run.program = db::ClientArguments::clientProgram();
        run.arguments = arguments;
        const db::ProcessResult result = db::runProcess(run);
        QVERIFY2(result.succeeded(), qPrintable(result.failureText()));
    }

    void hostAndPortWithoutSocket()
    {
        db::ConnectionSettings c;
        c.host = QStringLiteral("db.stredisko.sk");
        c.port = 3307;
        c.user = QStringLiteral("stredisko");
        const db::ClientArguments client(c);
        // With no socket, the host and port options are used, and the extra arguments come after
        // the connection options.
        QCOMPARE(client.arguments({QStringLiteral("Bovidat")}),
                 (QStringList{QStringLiteral("--no-defaults"), QStringLiteral("--host=db.stredisko.sk"),
                              QStringLiteral("--port=3307"), QStringLiteral("--user=stredisko"),
                              QStringLiteral("Bovidat")}));
    }

    // An ODBC data source reaches the client programs by the host and port
    // the settings name beside it; without a host it is refused.
    void odbcUsesTheSettingsHost()
    {
        db::ConnectionSettings c;
        c.driver = db::ConnectionSettings::Driver::Odbc;
        c.dsn = QStringLiteral("MyBovidat");
        c.host = QStringLiteral("db.stredisko.sk");
        c.port = 3307;
        c.socket = QStringLiteral("/nikde/mysqld.sock");
        c.user = QStringLiteral("root");
        const db::ClientArguments client(c);
        // The first argument is skipped. The settings' socket is not passed; only host, port and
        // user are.
        QCOMPARE(client.arguments().mid(1),
                 (QStringList{QStringLiteral("--host=db.stredisko.sk"), QStringLiteral("--port=3307"),
                              QStringLiteral("--user=root")}));

        c.host.clear();
        c.password = QStringLiteral("kvet");
        try {
            // Constructing the arguments throws DbError naming the data source, here even with a
            // password set.
            const db::ClientArguments refused(c);
            QFAIL("an ODBC data source without a host was given to the client programs");
        } catch (const db::DbError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("ODBC MyBovidat")), qPrintable(e.message()));
        }
    }

    // The option file lives in a folder of its own that only this user may
    // enter, and both are gone with the object.
    void optionFileInAPrivateFolder()
    {
        QString file;
        QString folder;
        {
            const db::ClientArguments client(userConnection(QStringLiteral("tajné")));
            file = client.defaultsFile();
            folder = QFileInfo(file).absolutePath();
            QVERIFY(QFile::exists(file));
            // Group and others (the low two octal digits) may do nothing.
            const QFileDevice::Permissions others(0x77);
            QCOMPARE(QFile::permissions(folder) & others, QFileDevice::Permissions());
            QCOMPARE(QFile::permissions(file) & others, QFileDevice::Permissions());
            // The owner must still be able to list and enter the folder.
            QVERIFY(QFile::permissions(folder).testFlags(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        // Leaving the block destroyed the object, which removed both the file and its folder.
        QVERIFY(!QFile::exists(file));
        QVERIFY(!QFileInfo::exists(folder));
    }

    // The tools are found as the server's are: a variable names another file.
    void toolsNamedByTheEnvironment()
    {
        // With neither variable set, the bare program names are used.
        QCOMPARE(db::ClientArguments::dumpProgram(), QStringLiteral("mariadb-dump"));
        qputenv("BOVITRAK_MARIADB_DUMP", "/opt/iny/mariadb-dump");
        qputenv("BOVITRAK_MARIADB", "/opt/iny/mariadb");
        QCOMPARE(db::ClientArguments::dumpProgram(), QStringLiteral("/opt/iny/mariadb-dump"));
        QCOMPARE(db::ClientArguments::clientProgram(), QStringLiteral("/opt/iny/mariadb"));
        // Unsetting both variables restores the defaults, so later slots are not affected by this
        // one.
        qunsetenv("BOVITRAK_MARIADB_DUMP");
        qunsetenv("BOVITRAK_MARIADB");
        QCOMPARE(db::ClientArguments::clientProgram(), QStringLiteral("mariadb"));
    }
};

QTEST_GUILESS_MAIN(TestClientArguments)
#include "tst_clientarguments.moc"
