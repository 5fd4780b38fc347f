#include "db/dberror.h"
#include "db/dbsettings.h"
#include "db/managedserver.h"
#include "db/tdmbovidat.h"
#include "support/testdb.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace bovitrak;

class TestDbSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No desktop keyring in the test run: the keyring cannot answer.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bovitrak-test-bus");
    }

    void missingFileMeansTheManagedServer()
    {
        QTemporaryDir dir;
        const auto s = db::DbSettings::load(dir.filePath(QStringLiteral("bovitrak-db.ini")));
        QCOMPARE(s.mode, db::DbSettings::Mode::Managed);
        QCOMPARE(s.database, QStringLiteral("Bovidat"));
        QCOMPARE(s.dsn, QStringLiteral("MyBovidat"));
    }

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
        QVERIFY(!error.isEmpty());
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(!text.contains("tajne-heslo"));
        QVERIFY(!text.contains(db::DbSettings::DefaultPassword));
        QVERIFY(!db::DbSettings::load(file).passwordInKeyring);
    }

    void passwordComesFromTheSettingOrIsAsked_data()
    {
        QTest::addColumn<bool>("inKeyring");
        QTest::addColumn<bool>("userAnswers");
        QTest::addColumn<QString>("expected"); // empty: refused
        QTest::newRow("default of the setting") << false << false << QString::fromLatin1(db::DbSettings::DefaultPassword);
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
        QCOMPARE(asked, inKeyring ? 1 : 0);
    }

    void externalServerBySocketOpensTheDatabase()
    {
        db::TDMBovidat dm;
        test::openFreshDatabase(dm, QStringLiteral("tst_dbsettings"));
        dm.close();

        db::DbSettings s;
        s.mode = db::DbSettings::Mode::MySql;
        s.socket = qEnvironmentVariable("BOVITRAK_TEST_SOCKET");
        s.user = db::ManagedServer::osUserName();
        s.database = QStringLiteral("tst_dbsettings");
        dm.open(s.externalConnection({}));
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM tAplParam")).toInt(), 1);
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT @@SESSION.sql_mode")).toString(),
                 QString::fromLatin1(db::TDMBovidat::SessionSqlMode));
        test::dropDatabase(dm, QStringLiteral("tst_dbsettings"));
    }
};

QTEST_GUILESS_MAIN(TestDbSettings)
#include "tst_dbsettings.moc"
