// Opening the database as the program starts, without a window: the managed
// server in a home of its own (also from a program with no display at all),
// giving up half way, a refused settings file, and an external server with its
// password.

#include "db/dberror.h"
#include "db/migrations.h"
#include "db/opendatabase.h"
#include "db/processrunner.h"
#include "db/scratchquery.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace bovitrak;

namespace {

const QString External = QStringLiteral("tst_opendatabase_ext");
const QString ExternalUser = QStringLiteral("tst_otvorenie");

// The migrations the program carries, by number.
QList<int> shippedMigrations()
{
    QList<int> numbers;
    for (const QString &file : QDir(db::Migrations::builtInFolder()).entryList({QStringLiteral("*.sql")}))
        numbers << file.section(QLatin1Char('_'), 0, 0).toInt();
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Each step once, in the order taken.
struct Steps {
    QStringList taken;
    void operator()(const QString &step)
    {
        if (taken.isEmpty() || taken.last() != step)
            taken << step;
    }
};

bool folderIsFree(const QString &lockFile)
{
    QLockFile lock(lockFile);
    return lock.tryLock(0);
}

} // namespace

class TestOpenDatabase : public QObject {
    Q_OBJECT

private:
    QTemporaryDir base;
    QString home; // the managed server's home, shared by the first tests
    db::TDMBovidat admin;

    db::ManagedServer::Layout layout() const { return db::ManagedServer::layoutFor(home); }

private slots:
    void initTestCase()
    {
        QVERIFY(base.isValid());
        home = base.filePath(QStringLiteral("Bovitrak ťava"));
        db::ConnectionSettings s = test::testServerSettings(QStringLiteral("mysql"));
        s.createDatabase = false;
        admin.open(s);
        test::exec(admin, QStringLiteral("DROP USER IF EXISTS %1@'localhost'").arg(sql::text(ExternalUser)));
        test::exec(admin,
                   QStringLiteral("CREATE USER %1@'localhost' IDENTIFIED BY 'nic'").arg(sql::text(ExternalUser)));
        test::exec(admin,
                   QStringLiteral("GRANT ALL ON `%1`.* TO %2@'localhost'").arg(External, sql::text(ExternalUser)));
    }
    void cleanupTestCase()
    {
        test::exec(admin, QStringLiteral("DROP USER IF EXISTS %1@'localhost'").arg(sql::text(ExternalUser)));
        test::exec(admin, QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(External));
    }

    // A program with a QCoreApplication only, no QT_QPA_PLATFORM, no X server
    // and no Wayland opens a new home: the server made and started, the
    // migrations applied, a query answered, the server stopped at the end.
    void headlessFirstStart()
    {
        const QString child = qEnvironmentVariable("BOVITRAK_HEADLESS_OPEN");
        QVERIFY2(QFile::exists(child), qPrintable(child));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("BOVITRAK_HOME"), home);

        db::ProcessRun run;
        run.program = child;
        run.environment = environment;
        run.captureOutput = true;
        run.outputIntoErrorTail = false;
        run.timeoutMs = 180000;
        const db::ProcessResult result = db::runProcess(run);
        const QString output = QString::fromUtf8(result.output);
        QVERIFY2(result.succeeded(), qPrintable(result.failureText() + QLatin1Char('\n') + output));

        const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines, (QStringList{QStringLiteral("krok: ") + db::textyServera::pripravujem(),
                                     QStringLiteral("krok: ") + db::textyServera::spustam(),
                                     QStringLiteral("krok: ") + db::textyOtvorenia::pripajam(),
                                     QStringLiteral("krok: ") + db::textyOtvorenia::aktualizujem(),
                                     QStringLiteral("schema_version: %1").arg(shippedMigrations().size()),
                                     QStringLiteral("server: ") + layout().dataDir, QStringLiteral("closed")}));
        QCOMPARE(test::serversOnDataDir(layout().dataDir), QList<qint64>{});
        QVERIFY(!QFile::exists(layout().socket));
        QVERIFY(folderIsFree(layout().lockFile));
        // A new home gets the settings file of the managed server, so the user finds what to change.
        QCOMPARE(db::DbSettings::load(QDir(home).filePath(QStringLiteral("bovitrak-db.ini"))).mode,
                 db::DbSettings::Mode::Managed);
    }

    // The next start finds the server's data and the schema as they were.
    void nextStartInTheSameHome()
    {
        db::TDMBovidat dm;
        Steps steps;
        db::OpenOptions options;
        options.home = home;
        options.progress = std::ref(steps);
        db::OpenedDatabase opened = db::openDatabase(dm, options);
        QVERIFY(opened.server());
        QCOMPARE(opened.appliedMigrations(), QList<int>{});
        QCOMPARE(steps.taken, (QStringList{db::textyServera::spustam(), db::textyOtvorenia::pripajam(),
                                           db::textyOtvorenia::aktualizujem()}));
        QCOMPARE(db::Migrations::appliedVersions(dm.connection()), shippedMigrations());
        // The server keeps names in lower case (lower_case_table_names=1).
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT DATABASE()")).toString(),
                 opened.settings().database.toLower());
        QCOMPARE(opened.connection().socket, layout().socket);
        QCOMPARE(test::serversOnDataDir(layout().dataDir).size(), 1);

        opened.close();
        QVERIFY(!dm.isOpen());
        QCOMPARE(test::serversOnDataDir(layout().dataDir), QList<qint64>{});
        QVERIFY(folderIsFree(layout().lockFile));
    }

    // A start given up at a step (a termination signal heard by the caller's
    // step) leaves no server and no connection; the next start goes on.
    void givingUpStopsTheServer_data()
    {
        QTest::addColumn<QString>("at");
        QTest::newRow("while the server starts") << db::textyServera::spustam();
        QTest::newRow("before connecting") << db::textyOtvorenia::pripajam();
        QTest::newRow("before the migrations") << db::textyOtvorenia::aktualizujem();
    }
    void givingUpStopsTheServer()
    {
        QFETCH(QString, at);
        struct GivenUp {};
        db::TDMBovidat dm;
        db::OpenOptions options;
        options.home = home;
        options.progress = [&](const QString &step) {
            if (step == at)
                throw GivenUp{};
        };
        QVERIFY_THROWS_EXCEPTION(GivenUp, db::openDatabase(dm, options));
        QVERIFY(!dm.isOpen());
        QCOMPARE(test::serversOnDataDir(layout().dataDir), QList<qint64>{});
        QVERIFY(folderIsFree(layout().lockFile));
    }

    // A settings file the program cannot follow stops the start before
    // anything is started or made.
    void refusedSettingsStartNothing()
    {
        const QString other = base.filePath(QStringLiteral("zlé nastavenie"));
        QVERIFY(QDir().mkpath(other));
        const QString ini = QDir(other).filePath(QStringLiteral("bovitrak-db.ini"));
        {
            QFile f(ini);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[databaza]\nserver=spravovany\nservr=mysql\n");
        }
        db::TDMBovidat dm;
        db::OpenOptions options;
        options.home = other;
        try {
            db::openDatabase(dm, options);
            QFAIL("the start went on with a refused settings file");
        } catch (const db::OpenError &e) {
            QVERIFY2(e.text().contains(ini) && e.text().contains(QStringLiteral("„databaza/servr“")),
                     qPrintable(e.text()));
        }
        QVERIFY(!dm.isOpen());
        QVERIFY(!QFileInfo::exists(QDir(other).filePath(QStringLiteral("db"))));
    }

    // An external server: the password of the setting, or typed when the
    // keyring cannot give it (there is none in the test run).
    void externalServer_data()
    {
        QTest::addColumn<bool>("inKeyring");
        QTest::addColumn<QString>("serverPassword");
        QTest::addColumn<QString>("typed");   // null: the user cancels
        QTest::addColumn<QString>("refusal"); // the start of the refusal; empty: it opens
        QTest::addColumn<QString>("reason");  // what the refusal says after it

        const QString defaultPassword = QString::fromLatin1(db::DbSettings::DefaultPassword);
        QTest::newRow("password of the setting") << false << defaultPassword << QString() << QString() << QString();
        QTest::newRow("typed") << true << QStringLiteral("napísané \"heslo\"") << QStringLiteral("napísané \"heslo\"")
                               << QString() << QString();
        QTest::newRow("cancelled") << true << defaultPassword << QString()
                                   << QStringLiteral("Spojenie s databázou zlyhalo: Heslo k databáze nebolo zadané.")
                                   << QString();
        QTest::newRow("typed wrong") << true << defaultPassword << QStringLiteral("zlé")
                                     << QStringLiteral("Spojenie s databázou zlyhalo: ")
                                     << QStringLiteral("Access denied");
    }
    void externalServer()
    {
        QFETCH(bool, inKeyring);
        QFETCH(QString, serverPassword);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(QString, reason);

        test::exec(admin, QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(External));
        test::exec(
            admin,
            QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_slovak_ci").arg(External));
        test::exec(admin, QStringLiteral("ALTER USER %1@'localhost' IDENTIFIED BY %2")
                              .arg(sql::text(ExternalUser), sql::text(serverPassword)));

        db::DbSettings settings = test::testServerDbSettings(External);
        settings.user = ExternalUser;
        settings.passwordInKeyring = inKeyring;
        int asked = 0;
        Steps steps;
        db::OpenOptions options;
        options.home = base.filePath(QStringLiteral("externý"));
        options.settings = settings;
        options.progress = std::ref(steps);
        options.askPassword = [&](QString &password) {
            ++asked;
            password = typed;
            return !typed.isNull();
        };
        db::TDMBovidat dm;
        try {
            db::OpenedDatabase opened = db::openDatabase(dm, options);
            QVERIFY2(refusal.isEmpty(), "the server let in a password it does not know");
            QVERIFY(!opened.server());
            QCOMPARE(opened.appliedMigrations(), shippedMigrations());
            QCOMPARE(opened.connection().password, serverPassword);
            QCOMPARE(test::scalar(dm, QStringLiteral("SELECT CURRENT_USER()")).toString(),
                     ExternalUser + QStringLiteral("@localhost"));
            QCOMPARE(steps.taken, (QStringList{db::textyOtvorenia::pripajam(), db::textyOtvorenia::aktualizujem()}));
        } catch (const db::OpenError &e) {
            QVERIFY2(!refusal.isEmpty(), qPrintable(e.text()));
            QVERIFY2(e.text().startsWith(refusal) && e.text().contains(reason), qPrintable(e.text()));
            QVERIFY(!e.text().contains(QStringLiteral("zlé")));
            QVERIFY(!dm.isOpen());
        }
        QCOMPARE(asked, inKeyring ? 1 : 0);
        // An external server's settings come from the caller: no file is written.
        QVERIFY(!QFileInfo::exists(options.home));
    }
};

QTEST_GUILESS_MAIN(TestOpenDatabase)
#include "tst_opendatabase.moc"
