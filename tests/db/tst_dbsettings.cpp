/*
 * Tests how DbSettings reads, writes and checks the database settings file, and how it turns the
 * settings into connection settings. Most tests write an ini file into a QTemporaryDir, call
 * DbSettings::load or save, and check either the parsed fields or the text of the SettingsError.
 * The password tests run with the keyring made unreachable by initTestCase, and give
 * externalConnection a lambda that counts its calls and returns a fixed answer. The last test
 * needs the shared test server on the socket in BOVITRAK_TEST_SOCKET. Each data-driven test pairs
 * a _data slot with a slot that reads its row through QFETCH.
 */
#include "db/dberror.h"
#include "db/dbsettings.h"
#include "db/managedserver.h"
#include "db/tdmbovidat.h"
#include "support/testdb.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace bovitrak;

// QtTest runs initTestCase before every other private slot, then the others in the order they are
// declared, once for each row of their _data slot.
class TestDbSettings : public QObject {
    Q_OBJECT

private slots:
    // This runs once, before any test, so every later storePassword call meets a session bus that
    // cannot be reached and takes the refusal path.
    void initTestCase()
    {
        // No desktop keyring in the test run: the keyring cannot answer.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bovitrak-test-bus");
    }

    // The temporary directory is new and empty, so the file surely does not exist; load gives the
    // managed mode with its database and DSN defaults rather than throwing.
    void missingFileMeansTheManagedServer()
    {
        QTemporaryDir dir;
        const auto s = db::DbSettings::load(dir.filePath(QStringLiteral("bovitrak-db.ini")));
        QCOMPARE(s.mode, db::DbSettings::Mode::Managed);
        QCOMPARE(s.database, QStringLiteral("Bovidat"));
        QCOMPARE(s.dsn, QStringLiteral("MyBovidat"));
    }

    // The settings go through save and load with only the fields the test sets; the second half
    // shows that a refused password leaves the file and the keyring flag untouched.
    void settingsRoundTripWithoutAPassword()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("bovitrak-db.ini"));
        db::DbSettings s;
        s.mode = db::DbSettings::Mode::Odbc;
        s.host = QStringLiteral("db.centrum.sk");
        s.port = 3307;
        s.user = QStringLiteral("stredisko");
        s.save(file);
        const auto back = db::DbSettings::load(file);
        QCOMPARE(back.mode, db::DbSettings::Mode::Odbc);
        QCOMPARE(back.host, s.host);
        QCOMPARE(back.port, 3307);
        QCOMPARE(back.user, s.user);

        // A password never reaches the file, not even when the keyring refuses it.
        const QString error = s.storePassword(file, QStringLiteral("tajne-heslo"));
        // An empty return from storePassword means success, so with the bus unreachable it must
        // carry an error text.
        QVERIFY(!error.isEmpty());
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(!text.contains("tajne-heslo"));
        // Checking for DefaultPassword as well shows that a refused store does not write the
        // default into the file instead.
        QVERIFY(!text.contains(db::DbSettings::DefaultPassword));
        // The flag is read back from the file, so a refused store must not have set it there.
        QVERIFY(!db::DbSettings::load(file).passwordInKeyring);
    }

    // A keyring that cannot keep the password is explained in Slovak, whatever
    // the keyring itself said ("Unknown error" when no keyring service runs).
    void aKeyringThatRefusesIsExplainedInSlovak()
    {
        QTemporaryDir dir;
        db::DbSettings s;
        s.mode = db::DbSettings::Mode::MySql;
        s.host = QStringLiteral("db.centrum.sk");
        s.user = QStringLiteral("stredisko");
        // Any of the three Slovak prefixes passes, because which refusal the keyring reports
        // depends on the machine; the actual text is printed when none matches.
        const QString error = s.storePassword(dir.filePath(QStringLiteral("bovitrak-db.ini")), QStringLiteral("x"));
        QVERIFY2(error.startsWith(QStringLiteral("kľúčenka nie je dostupná")) ||
                     error.startsWith(QStringLiteral("v systéme nie je dostupná kľúčenka")) ||
                     error.startsWith(QStringLiteral("kľúčenka odmietla prístup")),
                 qPrintable(error));
    }

    // A settings file that is there is followed as written, comments and the
    // case of the server kind aside.
    void goodSettingsAreRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("inKeyring");
        // The mode goes in as int, and the test compares it as int against the enum cast the same
        // way.
        QTest::newRow("the defaults as written")
            << QByteArray("[databaza]\nserver=spravovany\nhost=localhost\nport=3306\nsocket=\npouzivatel=root\n"
                          "databaza=Bovidat\ndsn=MyBovidat\nheslo_v_klucenke=false\n")
            << int(db::DbSettings::Mode::Managed) << 3306 << false;
        // The values carry trailing ';' comments, so load must strip them; "mysql" must give MySql
        // and "true" must set the keyring flag.
        QTest::newRow("the README's example with comments")
            << QByteArray("[databaza]\nserver=mysql        ; spravovany (default) | mysql | odbc\n"
                          "host=db.centrum.sk       ; mysql: host and port, or a socket\nport=3307\n"
                          "pouzivatel=stredisko\nheslo_v_klucenke=true\n")
            << int(db::DbSettings::Mode::MySql) << 3307 << true;
        // Only the server kind is given, in capitals; the port falls back to 3306 and the keyring
        // flag to false.
        QTest::newRow("kind in capitals, only the kind")
            << QByteArray("[databaza]\nserver=ODBC\n") << int(db::DbSettings::Mode::Odbc) << 3306 << false;
    }
    void goodSettingsAreRead()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, mode);
        QFETCH(int, port);
        QFETCH(bool, inKeyring);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("bovitrak-db.ini"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        // A SettingsError becomes a test failure that shows its text, instead of an uncaught
        // exception that would stop the whole run.
        try {
            const auto s = db::DbSettings::load(file);
            QCOMPARE(int(s.mode), mode);
            QCOMPARE(s.port, port);
            QCOMPARE(s.passwordInKeyring, inKeyring);
        } catch (const db::SettingsError &e) {
            QFAIL(qPrintable(e.text()));
        }
    }

    // A file that is there but cannot be followed is refused with a message
    // that names the file, the key and the value, never read as the managed
    // server on a new empty database.
    void badSettingsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("named"); // besides the file
        QByteArray binary;
        // Since 37 is odd, i*37+11 taken mod 256 gives each byte value once; for example i=0 gives
        // 11 and i=1 gives 48.
        for (int i = 0; i < 256; ++i)
            binary += char((i * 37 + 11) % 256);
        QTest::newRow("unknown kind of server") << QByteArray("[databaza]\nserver=postgres\nhost=db\n")
                                                << QStringList{"„server“", "„postgres“", "spravovany, mysql a odbc"};
        QTest::newRow("empty kind of server") << QByteArray("[databaza]\nserver=\n") << QStringList{"„server“", "„“"};
        QTest::newRow("no kind of server")
            << QByteArray("[databaza]\nhost=db.centrum.sk\nport=3306\n") << QStringList{"chýba kľúč „server“"};
        // An empty file gets the same refusal as a file without the server key, unlike a missing
        // file, which load reads as the managed defaults.
        QTest::newRow("empty file") << QByteArray() << QStringList{"chýba kľúč „server“"};
        QTest::newRow("text that is no settings")
            << QByteArray("Toto nie je nastavenie.\nAni toto.\n") << QStringList{"chýba kľúč „server“"};
        QTest::newRow("binary garbage") << binary << QStringList{};
        // Under a misspelt section the key is named together with its section, the way QSettings
        // prefixes keys outside the known group.
        QTest::newRow("section misspelt")
            << QByteArray("[databza]\nserver=mysql\n") << QStringList{"„databza/server“", "„mysql“"};
        // A key before any section header counts as unknown, not as the server kind.
        QTest::newRow("key outside the section")
            << QByteArray("server=mysql\n") << QStringList{"neznámy kľúč „server“"};
        QTest::newRow("key misspelt") << QByteArray("[databaza]\nserver=mysql\npouzivatl=root\n")
                                      << QStringList{"„databaza/pouzivatl“", "„root“"};
        QTest::newRow("port not a number")
            << QByteArray("[databaza]\nserver=mysql\nport=abc\n") << QStringList{"„port“", "„abc“", "od 1 do 65535"};
        // The allowed range is 1 to 65535, so both 0 and 70000 are refused.
        QTest::newRow("port 0") << QByteArray("[databaza]\nserver=mysql\nport=0\n") << QStringList{"„port“", "„0“"};
        QTest::newRow("port too high") << QByteArray("[databaza]\nserver=mysql\nport=70000\n")
                                       << QStringList{"„port“", "„70000“"};
        QTest::newRow("port empty") << QByteArray("[databaza]\nserver=spravovany\nport=\n")
                                    << QStringList{"„port“", "„“"};
        // The expected value "3306, 3307" shows that the message quotes the value as a two-item
        // list joined by a comma and a blank, not as the raw text.
        QTest::newRow("two ports") << QByteArray("[databaza]\nserver=mysql\nport=3306,3307\n")
                                   << QStringList{"„port“", "„3306, 3307“"};
        QTest::newRow("keyring neither true nor false")
            << QByteArray("[databaza]\nserver=mysql\nheslo_v_klucenke=ano\n")
            << QStringList{"„heslo_v_klucenke“", "„ano“", "true a false"};
        QTest::newRow("mysql without host or socket")
            << QByteArray("[databaza]\nserver=mysql\nhost=\nsocket=\n") << QStringList{"„host“"};
        QTest::newRow("mysql without a user")
            << QByteArray("[databaza]\nserver=mysql\npouzivatel=\n") << QStringList{"„pouzivatel“"};
        // A backtick in the database name is refused.
        QTest::newRow("database with a backtick") << QByteArray("[databaza]\nserver=spravovany\ndatabaza=Bovi`dat\n")
                                                  << QStringList{"„databaza“", "„Bovi`dat“"};
        QTest::newRow("odbc without a data source")
            << QByteArray("[databaza]\nserver=odbc\ndsn=\n") << QStringList{"„dsn“"};
        // A DSN that contains '=' is refused, because it would end the string it is put into.
        QTest::newRow("data source that would end the string")
            << QByteArray("[databaza]\nserver=odbc\ndsn=My=Bovidat\n") << QStringList{"„dsn“", "„My=Bovidat“"};
    }
    // Every row must throw SettingsError, its text must begin with the prefix that names the file,
    // and the file must keep its bytes.
    void badSettingsAreRefused()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, named);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("bovitrak-db.ini"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        try {
            const auto s = db::DbSettings::load(file);
            // Reaching this point means load accepted the file; the failure text shows the mode
            // and port it read.
            QFAIL(qPrintable(QStringLiteral("accepted as server kind %1, port %2").arg(int(s.mode)).arg(s.port)));
        } catch (const db::SettingsError &e) {
            QVERIFY2(e.text().startsWith(QStringLiteral("Chybné nastavenie databázy v súbore %1: ").arg(file)),
                     qPrintable(e.text()));
            // Each expected part is looked for anywhere in the message, so the order of the parts
            // is free.
            for (const QString &part : named)
                QVERIFY2(e.text().contains(part), qPrintable(QStringLiteral("„%1“ not in: %2").arg(part, e.text())));
        }
        // The file stays as the user wrote it.
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A refusal must not rewrite or tidy the file, even for the binary row.
        QCOMPARE(f.readAll(), content);
    }

    // Without the keyring the default password is used and nobody is asked; with it the keyring is
    // silent here, so the user is asked, and cancelling makes externalConnection throw DbError.
    void passwordComesFromTheSettingOrIsAsked_data()
    {
        QTest::addColumn<bool>("inKeyring");
        QTest::addColumn<bool>("userAnswers");
        QTest::addColumn<QString>("expected"); // empty: refused
        QTest::newRow("default of the setting")
            << false << false << QString::fromLatin1(db::DbSettings::DefaultPassword);
        QTest::newRow("keyring silent, user types it") << true << true << QStringLiteral("napísané");
        QTest::newRow("keyring silent, user cancels") << true << false << QString();
    }
    void passwordComesFromTheSettingOrIsAsked()
    {
        QFETCH(bool, inKeyring);
        QFETCH(bool, userAnswers);
        QFETCH(QString, expected);
        db::DbSettings s;
        s.mode = db::DbSettings::Mode::MySql;
        s.passwordInKeyring = inKeyring;
        int asked = 0;
        // The lambda records each question, sets the typed password and returns whether the user
        // answered; a false return is how a cancel is expressed.
        auto ask = [&](QString &password) {
            ++asked;
            password = QStringLiteral("napísané");
            return userAnswers;
        };
        if (expected.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(db::DbError, s.externalConnection(ask));
        } else {
            QCOMPARE(s.externalConnection(ask).password, expected);
        }
        // The user is asked exactly once when the keyring flag is set, and never otherwise.
        QCOMPARE(asked, inKeyring ? 1 : 0);
    }

    void externalServerBySocketOpensTheDatabase()
    {
        db::TDMBovidat dm;
        // A fresh database named tst_dbsettings is made through the test helper and closed again,
        // so the open below goes only through DbSettings.
        test::openFreshDatabase(dm, QStringLiteral("tst_dbsettings"));
        dm.close();

        db::DbSettings s;
        s.mode = db::DbSettings::Mode::MySql;
        s.socket = qEnvironmentVariable("BOVITRAK_TEST_SOCKET");
        // The socket is used together with the OS user's name, so no password is needed for this
        // connection.
        s.user = db::ManagedServer::osUserName();
        s.database = QStringLiteral("tst_dbsettings");
        // An empty callable is passed, since this connection is not expected to ask for anything.
        dm.open(s.externalConnection({}));
        // The fresh database holds exactly one row in tAplParam, which shows that the right
        // database was opened.
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM tAplParam")).toInt(), 1);
        // Opening through externalConnection must set the same session sql_mode that TDMBovidat
        // defines.
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT @@SESSION.sql_mode")).toString(),
                 QString::fromLatin1(db::TDMBovidat::SessionSqlMode));
        test::dropDatabase(dm, QStringLiteral("tst_dbsettings"));
    }
};

// Builds main for the tests without a GUI application; the included moc file supplies the Q_OBJECT
// code for this .cpp-only class.
QTEST_GUILESS_MAIN(TestDbSettings)
#include "tst_dbsettings.moc"
