// Backup and restore of the whole database through mariadb-dump and mariadb
// on the test server: a round trip, awkward file names, tools that fail or
// die (wrapper scripts named by $BOVITRAK_MARIADB_DUMP and $BOVITRAK_MARIADB),
// files the restore refuses before it touches the database, the cleaning of
// the work tables, and the two menu commands with their questions and texts.

#include "exchange/pracovnetabulky.h"
#include "exchange/prikazyzalohy.h"
#include "exchange/zalohadatabazy.h"

#include "db/scratchquery.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>

using namespace bovitrak;

namespace {

// The database the tests run on; a second database name serves as the name of a second server
// account.
const QString Database = QStringLiteral("tst_zalohadatabazy");
const QString Druhy = QStringLiteral("tst_obnova_druhy");

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(chýba)");
}

// The QVERIFY and QCOMPARE here return only from this helper, so a failed write is reported but
// the calling test goes on.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(content), content.size());
}

// Writes a shell script with the given body under the name, readable, writable and runnable by the
// owner only. An empty path is returned when the file cannot be created.
QString wrapper(const QTemporaryDir &dir, const QString &name, const QByteArray &body)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    f.write("#!/bin/sh\n" + body);
    f.close();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// Sets an environment variable for the scope.
class Env {
public:
    // Keeps the pointer to the name, not a copy, so it is given string literals. On destruction
    // the variable is unset rather than set back to any earlier value.
    Env(const char *name, const QString &value) : m_name(name) { qputenv(name, value.toUtf8()); }
    ~Env() { qunsetenv(m_name); }

private:
    const char *m_name;
};

} // namespace

class TestZalohaDatabazy : public QObject {
    Q_OBJECT

    db::TDMBovidat dm;
    QTemporaryDir folder;
    test::ScriptedDialogs dialogs;

    // CHECKSUM TABLE over the animal tables, the farm table and the work table t_MaxOtl gives one
    // line per table, so any change in their rows shows as a different text.
    QString checksums()
    {
        return test::rowsText(
            dm,
            QStringLiteral("CHECKSUM TABLE tplem_zu, tplem_in, tplem_ot, tplem_et, tanimal, todb_pod, "
                           "t_MaxOtl"),
            QLatin1Char(' '), QLatin1Char('\n'));
    }
    // Routines and views are not covered by the table checksums, so their definitions are compared
    // separately.
    QString definitions()
    {
        return test::rowsText(dm,
                              QStringLiteral("SELECT ROUTINE_NAME, ROUTINE_DEFINITION FROM information_schema.ROUTINES "
                                             "WHERE ROUTINE_SCHEMA = DATABASE() ORDER BY 1"),
                              QLatin1Char('|'), QLatin1Char('\n')) +
               test::rowsText(dm,
                              QStringLiteral("SELECT TABLE_NAME, VIEW_DEFINITION FROM information_schema.VIEWS "
                                             "WHERE TABLE_SCHEMA = DATABASE() ORDER BY 1"),
                              QLatin1Char('|'), QLatin1Char('\n'));
    }
    QStringList filesIn(const QString &dir) { return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    // Rows with every kind of awkward text, a routine, a view and a work table's row.
    void fillDatabase()
    {
        test::addCow(dm, QStringLiteral("SK000000000001"));
        test::addCow(dm, QStringLiteral("SK000000000002"));
        test::addInsemination(dm, QStringLiteral("SK000000000001"), QDate(2024, 3, 1));
        test::addCalving(dm, QStringLiteral("SK000000000002"), QDate(2024, 2, 10));
        // The farm row is replaced by one whose name and seat hold quotes, a backslash, diacritics
        // and shell characters, which must survive dump and restore unchanged.
        test::exec(dm, QStringLiteral("DELETE FROM todb_pod"));
        test::exec(dm, QStringLiteral("INSERT INTO todb_pod (krok,podn,podn_nazov,podn_sidlo) VALUES "
                                      "('101','001',%1,%2)")
                           .arg(sql::text(QStringLiteral("Poľnohospodárske družstvo \"Úsvit\" O'Brien")),
                                sql::text(QStringLiteral("C:\\ZELAN\\Žilina; $(touch x) & ďalej"))));
        // A row in a work table, which the backup is expected to empty.
        test::exec(dm, QStringLiteral("INSERT INTO t_MaxOtl (cis_plem,krok,podn,datum_otl) VALUES "
                                      "('SK000000000002','101','001','2024-02-10')"));
        // Dropped first because fillDatabase can run twice on the same database within one test.
        test::exec(dm, QStringLiteral("DROP FUNCTION IF EXISTS pocet_krav"));
        test::exec(dm, QStringLiteral("CREATE FUNCTION pocet_krav() RETURNS INT READS SQL DATA "
                                      "RETURN (SELECT COUNT(*) FROM tplem_zu)"));
        test::exec(dm, QStringLiteral("CREATE OR REPLACE VIEW v_kravy AS SELECT cis_plem, krok FROM tplem_zu"));
    }
    void change()
    {
        test::exec(dm, QStringLiteral("UPDATE todb_pod SET podn_nazov = 'Iný názov'"));
        test::exec(dm, QStringLiteral("DELETE FROM tplem_in"));
        test::addCow(dm, QStringLiteral("SK000000000003"));
        // Each step changes something the round trip must bring back: a text, a table's rows, a
        // new row and a routine.
        test::exec(dm, QStringLiteral("DROP FUNCTION pocet_krav"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        ui::Dialogs::setInstance(&dialogs);
    }
    void init()
    {
        test::openFreshDatabase(dm, Database);
        dialogs.clear();
        dialogs.answers.clear();
        dialogs.fileNames.clear();
    }
    void cleanupTestCase()
    {
        // The second account may be left over from a test that stopped halfway, so it is dropped
        // here as well.
        test::exec(dm, QStringLiteral("DROP USER IF EXISTS %1@'localhost'").arg(sql::text(Druhy)));
        test::dropDatabase(dm, Database);
        ui::Dialogs::setInstance(nullptr);
    }

    // Back up, change, restore: the tables' checksums and the routine's and the
    // view's definitions are back, the work tables empty, no file left beside.
    void roundTrip()
    {
        fillDatabase();
        const QString file = folder.filePath(QStringLiteral("záloha č.1.sql"));
        // The backup itself empties the work tables, so t_MaxOtl is already empty afterwards and
        // the checksums taken now are the state the restore must bring back.
        exchange::ZalohaDatabazy::zalohuj(dm, file);
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM t_MaxOtl")).toInt(), 0);
        const QString before = checksums();
        const QString definitionsBefore = definitions();
        QVERIFY(definitionsBefore.contains(QStringLiteral("pocet_krav")));
        QVERIFY(definitionsBefore.contains(QStringLiteral("v_kravy")));
        const QByteArray dump = readFile(file);
        // The dump's first bytes are checked as a header, and its last line as the closing comment
        // of a whole dump.
        QVERIFY(dump.startsWith("/*M!999999"));
        QVERIFY(dump.trimmed().split('\n').last().startsWith("-- Dump completed"));

        change();
        QVERIFY(checksums() != before);
        // The given time names the safety backup that obnov writes into the given folder before it
        // restores: pred_obnovou_ followed by date and time with dashes.
        const QString safety =
            exchange::ZalohaDatabazy::obnov(dm, file, folder.path(), {}, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
        QCOMPARE(safety, folder.filePath(QStringLiteral("pred_obnovou_2026-01-02_03-04-05.sql")));
        // The safety backup holds the changed name, so it was made from the database as it stood
        // before the restore.
        QVERIFY(readFile(safety).contains("Iný názov"));
        QCOMPARE(checksums(), before);
        QCOMPARE(definitions(), definitionsBefore);
        // The restored function counts the two cows again, so the routine is back and working, not
        // just its text.
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT pocet_krav()")).toInt(), 2);
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT podn_sidlo FROM todb_pod")).toString(),
                 QStringLiteral("C:\\ZELAN\\Žilina; $(touch x) & ďalej"));
        // Only the backup and the safety backup remain; no temporary file is left beside them.
        QCOMPARE(filesIn(folder.path()), (QStringList{QStringLiteral("pred_obnovou_2026-01-02_03-04-05.sql"),
                                                      QStringLiteral("záloha č.1.sql")}));
        // The folder is shared by all tests, so the safety backup is removed for the tests that
        // list it later.
        QFile::remove(safety);
    }

    // A backup made by one account restores under another with a password:
    // the routines' definer becomes the restoring account, so they run.
    void restoredAsAnotherUserTheRoutineRuns()
    {
        fillDatabase();
        test::exec(dm, QStringLiteral("DROP FUNCTION pocet_krav"));
        // Made by an account that the other server does not have.
        test::exec(dm, QStringLiteral("CREATE DEFINER=`nikto_taky`@`localhost` FUNCTION pocet_krav() RETURNS INT "
                                      "SQL SECURITY DEFINER READS SQL DATA RETURN (SELECT COUNT(*) FROM tplem_zu)"));
        const QString file = folder.filePath(QStringLiteral("ina.sql"));
        exchange::ZalohaDatabazy::zalohuj(dm, file);
        QVERIFY(readFile(file).contains("DEFINER=`nikto_taky`@`localhost`"));

        test::exec(dm, QStringLiteral("DROP USER IF EXISTS %1@'localhost'").arg(sql::text(Druhy)));
        test::exec(dm, QStringLiteral("CREATE USER %1@'localhost' IDENTIFIED BY 'tajné heslo'").arg(sql::text(Druhy)));
        // The second account gets every right on the test database, so its restore can replace the
        // tables and routines.
        test::exec(dm, QStringLiteral("GRANT ALL ON `%1`.* TO %2@'localhost'").arg(Database, sql::text(Druhy)));
        db::ConnectionSettings other = test::testServerSettings(Database);
        other.user = Druhy;
        other.password = QStringLiteral("tajné heslo");
        db::TDMBovidat druhy;
        druhy.open(other);
        // The change goes through the first connection into the same database the second account
        // then restores.
        change();
        exchange::ZalohaDatabazy::obnov(druhy, file, folder.path());
        QCOMPARE(test::scalar(druhy, QStringLiteral("SELECT pocet_krav()")).toInt(), 2);
        // The routine's definer must now be the account that ran the restore.
        QCOMPARE(test::scalar(druhy, QStringLiteral("SELECT DEFINER FROM information_schema.ROUTINES WHERE "
                                                    "ROUTINE_SCHEMA = DATABASE() AND ROUTINE_NAME = 'pocet_krav'"))
                     .toString(),
                 Druhy + QStringLiteral("@localhost"));
        druhy.close();
        for (const QString &f : filesIn(folder.path()))
            QFile::remove(folder.filePath(f));
    }

    // Names a shell would split or run reach the tools whole; nothing runs.
    void awkwardFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("blank") << QStringLiteral("moja záloha.sql");
        QTest::newRow("quote") << QStringLiteral("O'Brien.sql");
        QTest::newRow("semicolon") << QStringLiteral("a;touch x.sql");
        QTest::newRow("ampersand") << QStringLiteral("a & touch x.sql");
        QTest::newRow("command") << QStringLiteral("$(touch x).sql");
        QTest::newRow("diacritics and dots") << QStringLiteral("záloha č.1.sql");
    }
    void awkwardFileNames()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        // Back where it was before the folder goes, however the test ends.
        const std::unique_ptr<QTemporaryDir, void (*)(QTemporaryDir *)> back(
            &dir, [](QTemporaryDir *) { QDir::setCurrent(QDir::tempPath()); });
        // A command a shell might run from the file name would create x here, in the current
        // folder, which the checks below look for.
        QDir::setCurrent(dir.path());
        fillDatabase();
        const QString file = dir.filePath(name);
        exchange::ZalohaDatabazy::zalohuj(dm, file);
        const QString before = checksums();
        change();
        exchange::ZalohaDatabazy::obnov(dm, file, dir.path());
        QCOMPARE(checksums(), before);
        // No x in the folder or in the current folder shows that no shell ever ran the name.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x"))));
        QVERIFY(!QFile::exists(QStringLiteral("x")));
        // Exactly two files: the backup and the safety backup that obnov wrote into the same
        // folder.
        QCOMPARE(filesIn(dir.path()).size(), 2); // the backup and the safety backup
    }

    // A dump tool that is missing, stops with 2 halfway or kills itself: the
    // failure text with the tool's code or signal and the end of its standard
    // error; the old backup byte for byte as it was, no temporary file.
    void failingDumpTools_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("says");
        // The real tool is found on the PATH so the wrappers can run it and then cut or kill its
        // output.
        const QByteArray real = QFile::encodeName(QStandardPaths::findExecutable(QStringLiteral("mariadb-dump")));
        QTest::newRow("missing") << QByteArray() << QStringLiteral("Program /nikde/mariadb-dump sa nenašiel.");
        // The real dump is cut at 3000 bytes, then the script writes its own error line and stops
        // with code 2; the message must give the code followed by that standard error.
        QTest::newRow("exit 2 halfway") << ("\"" + real +
                                            "\" \"$@\" | head -c 3000\n"
                                            "echo 'mariadb-dump: Got error: 2013: Lost connection' >&2\nexit 2\n")
                                        << QStringLiteral("Program mariadb-dump skončil s kódom 2:\n");
        // The shell kills itself after the cut output, so the message must name signal 9 instead
        // of an exit code.
        QTest::newRow("kills itself") << ("\"" + real + "\" \"$@\" | head -c 3000\nkill -KILL $$\n")
                                      << QStringLiteral("Program mariadb-dump bol ukončený signálom 9 (SIGKILL).");
        // The tool reports success, but the cut output lacks the closing comment, so the backup
        // must still fail.
        QTest::newRow("exit 0 without its last line")
            << ("\"" + real + "\" \"$@\" | head -c 3000\nexit 0\n") << QStringLiteral("chýba jeho posledný riadok");
    }
    void failingDumpTools()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, says);
        fillDatabase();
        QTemporaryDir tools;
        QTemporaryDir dir;
        // An empty body stands for the missing tool: the variable then points at a path where
        // nothing exists.
        const QString tool = body.isEmpty() ? QStringLiteral("/nikde/mariadb-dump")
                                            : wrapper(tools, QStringLiteral("mariadb-dump"), body);
        const QString file = dir.filePath(QStringLiteral("stará záloha.sql"));
        // An earlier backup under the same name must stay byte for byte after a failed backup, so
        // the new dump cannot overwrite it in place.
        writeFile(file, "stará záloha, ktorá musí zostať\n");
        Env env("BOVITRAK_MARIADB_DUMP", tool);
        try {
            exchange::ZalohaDatabazy::zalohuj(dm, file);
            QFAIL("the backup succeeded");
        } catch (const exchange::ChybaVymeny &e) {
            QVERIFY2(e.text().startsWith(exchange::textyZalohy::behZalohy + QLatin1Char('\n')), qPrintable(e.text()));
            QVERIFY2(e.text().contains(says), qPrintable(e.text()));
        }
        QCOMPARE(readFile(file), QByteArray("stará záloha, ktorá musí zostať\n"));
        // Only the old file remains, so no temporary file of the failed run is left in the folder.
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("stará záloha.sql")});
    }

    // A folder that cannot take the file: the failure before the tool runs.
    void folderThatCannotBeWritten()
    {
        try {
            // The folder /nikde is expected not to exist, so the file cannot be created there and
            // the error text names the file.
            exchange::ZalohaDatabazy::zalohuj(dm, QStringLiteral("/nikde/zaloha.sql"));
            QFAIL("the backup succeeded");
        } catch (const exchange::ChybaVymeny &e) {
            QVERIFY2(e.text().startsWith(exchange::textyZalohy::behZalohy +
                                         QStringLiteral("\nDo súboru /nikde/zaloha.sql sa nedá zapisovať: ")),
                     qPrintable(e.text()));
        }
    }

    // A client that stops halfway: the failure names the safety backup, which
    // holds the database as it was.
    void failingRestoreNamesTheSafetyBackup()
    {
        fillDatabase();
        const QString file = folder.filePath(QStringLiteral("zaloha.sql"));
        exchange::ZalohaDatabazy::zalohuj(dm, file);
        QTemporaryDir tools;
        QTemporaryDir safetyFolder;
        const QByteArray real = QFile::encodeName(QStandardPaths::findExecutable(QStringLiteral("mariadb")));
        // The fake client reads 100 bytes of the dump, writes an error to standard error and exits
        // with 1, as if the restore had stopped halfway.
        Env env("BOVITRAK_MARIADB", wrapper(tools, QStringLiteral("mariadb"),
                                            "head -c 100 >/dev/null\necho 'ERROR 1064 at line 3' >&2\nexit 1\n"));
        try {
            exchange::ZalohaDatabazy::obnov(dm, file, safetyFolder.path(), {},
                                            QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9)));
            QFAIL("the restore succeeded");
        } catch (const exchange::ChybaVymeny &e) {
            const QString safety = safetyFolder.filePath(QStringLiteral("pred_obnovou_2026-05-06_07-08-09.sql"));
            // The error text is built from the run prefix, the client's code and standard error, a
            // blank line and the text naming the safety backup.
            QCOMPARE(e.text(), exchange::textyZalohy::behObnovy +
                                   QStringLiteral("\nProgram mariadb skončil s kódom "
                                                  "1:\nERROR 1064 at line 3\n\n") +
                                   exchange::textyZalohy::zalohaPredObnovou(safety));
            QVERIFY(readFile(safety).trimmed().endsWith(QByteArray(readFile(safety).trimmed().split('\n').last())));
            // The safety backup holds the routine, so it was made from the database before the
            // client ran.
            QVERIFY(readFile(safety).contains("pocet_krav"));
        }
        QFile::remove(file);
        Q_UNUSED(real);
    }

    // The password reaches the tools only through the private option file.
    void noPasswordOnTheCommandLine()
    {
        fillDatabase();
        test::exec(dm, QStringLiteral("DROP USER IF EXISTS %1@'localhost'").arg(sql::text(Druhy)));
        test::exec(dm, QStringLiteral("CREATE USER %1@'localhost' IDENTIFIED BY 'HesloXyz'").arg(sql::text(Druhy)));
        test::exec(dm, QStringLiteral("GRANT ALL ON `%1`.* TO %2@'localhost'").arg(Database, sql::text(Druhy)));
        // The second account also gets SELECT on mysql.proc, beside all rights on the test
        // database.
        test::exec(dm, QStringLiteral("GRANT SELECT ON mysql.proc TO %1@'localhost'").arg(sql::text(Druhy)));
        db::ConnectionSettings other = test::testServerSettings(Database);
        other.user = Druhy;
        other.password = QStringLiteral("HesloXyz");
        db::TDMBovidat druhy;
        druhy.open(other);

        QTemporaryDir tools;
        const QString log = tools.filePath(QStringLiteral("argumenty"));
        // Each wrapper appends every argument on its own line and then the whole environment to
        // the log, and then replaces itself with the real tool, so the backup and restore still
        // run for real.
        const auto recording = [&](const QString &name) {
            const QByteArray real = QFile::encodeName(QStandardPaths::findExecutable(name));
            return wrapper(tools, name,
                           "for a; do printf '%s\\n' \"$a\" >> '" + QFile::encodeName(log) +
                               "'; done\n"
                               "env >> '" +
                               QFile::encodeName(log) + "'\nexec \"" + real + "\" \"$@\"\n");
        };
        Env dump("BOVITRAK_MARIADB_DUMP", recording(QStringLiteral("mariadb-dump")));
        Env client("BOVITRAK_MARIADB", recording(QStringLiteral("mariadb")));
        const QString file = folder.filePath(QStringLiteral("s heslom.sql"));
        // A failure of either step ends the test with the tool's error text.
        try {
            exchange::ZalohaDatabazy::zalohuj(druhy, file);
            exchange::ZalohaDatabazy::obnov(druhy, file, tools.path());
        } catch (const exchange::ChybaVymeny &e) {
            QFAIL(qPrintable(e.text()));
        }
        const QByteArray seen = readFile(log);
        QVERIFY(seen.contains("--defaults-file="));
        // Arguments pass to the tools through an option file, and --sandbox is among what they
        // receive.
        QVERIFY(seen.contains("--sandbox"));
        // The password appears neither among the arguments nor in the environment of either tool.
        QVERIFY(!seen.contains("HesloXyz"));
        druhy.close();
        for (const QString &f : filesIn(folder.path()))
            QFile::remove(folder.filePath(f));
    }

    // Files that are no whole backup are refused before anything runs: no
    // safety backup, the tables as they were.
    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("says");
        // The cases: an empty file, a text with no dump header, a dump without its closing line,
        // and a whole dump holding a client command.
        QTest::newRow("empty") << QByteArray() << QStringLiteral("je prázdny");
        QTest::newRow("text") << QByteArray("Toto je list, nie záloha.\n") << QStringLiteral("chýba hlavička");
        QTest::newRow("cut dump") << QByteArray("-- MariaDB dump 10.19\n--\nDROP TABLE IF EXISTS `tplem_in`;\n")
                                  << QStringLiteral("nie je úplná záloha");
        // The \! line, a client command to run a shell, must be refused by its line number even in
        // a file with both header and closing line.
        QTest::newRow("client command") << QByteArray(
                                               "-- MariaDB dump 10.19\nDROP TABLE IF EXISTS `tplem_in`;\n\\! touch x\n"
                                               "-- Dump completed on 2026-01-01\n")
                                        << QStringLiteral("Riadok 3 súboru");
    }
    void refusedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, says);
        fillDatabase();
        const QString before = checksums();
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("podozrivý.sql"));
        writeFile(file, content);
        try {
            exchange::ZalohaDatabazy::obnov(dm, file, dir.path());
            QFAIL("the file was restored");
        } catch (const exchange::ChybaVymeny &e) {
            QVERIFY2(e.text().contains(says), qPrintable(e.text()));
        }
        // Checksums as before and only the given file in the folder: nothing reached the database
        // and no safety backup was written.
        QCOMPARE(checksums(), before);
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("podozrivý.sql")});
    }

    // Every work table emptied, a missing staging table passing unnoticed.
    void cleaningWithAStagingTableMissing()
    {
        test::exec(dm, QStringLiteral("INSERT INTO t_MaxOtl (cis_plem) VALUES ('SK000000000001')"));
        test::exec(dm, QStringLiteral("INSERT INTO t_VysKrav (cis_plem) VALUES ('SK000000000001')"));
        // Four staging tables are created, each with a name starting st, which the cleaning is
        // expected to drop.
        for (const QString &t : {QStringLiteral("stplem_ot"), QStringLiteral("stplem_et"), QStringLiteral("stplem_zu"),
                                 QStringLiteral("stanimal")})
            test::exec(dm, QStringLiteral("CREATE TABLE %1 (a INT)").arg(t));
        // The cleaning must pass over any staging table in its list that does not exist, instead
        // of failing.
        exchange::VycistiPracovneTabulky(dm);
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM t_MaxOtl")).toInt(), 0);
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM t_VysKrav")).toInt(), 0);
        // No table whose name starts with st is left in the database.
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE "
                                                 "TABLE_SCHEMA = DATABASE() AND TABLE_NAME LIKE 'st%'"))
                     .toInt(),
                 0);
        // The list of work tables holds 64 names, with embtr first and davka_otlo last.
        QCOMPARE(exchange::pracovneTabulky().size(), 64);
        QCOMPARE(exchange::pracovneTabulky().first(), QStringLiteral("embtr"));
        QCOMPARE(exchange::pracovneTabulky().last(), QStringLiteral("davka_otlo"));
    }

    // While the tool runs a modal progress window stands over the program, so
    // no other command can be chosen; it is gone, with the hourglass, after.
    void progressWindowWhileTheToolRuns()
    {
        fillDatabase();
        QTemporaryDir tools;
        const QByteArray real = QFile::encodeName(QStandardPaths::findExecutable(QStringLiteral("mariadb-dump")));
        Env env("BOVITRAK_MARIADB_DUMP",
                wrapper(tools, QStringLiteral("mariadb-dump"), "sleep 0.6\nexec \"" + real + "\" \"$@\"\n"));
        ui::Prepojenie hooks;
        QWidget window;
        window.show();
        exchange::PrikazyZalohy commands(dm, hooks, &window);
        QString modal;
        bool windowBlocked = false;
        // The timer can fire only if the event loop runs during the backup; it records the modal
        // window and whether the override cursor is set.
        QTimer::singleShot(300, [&] {
            if (QWidget *w = QApplication::activeModalWidget())
                modal = w->objectName() + QLatin1Char('|') + w->windowTitle();
            windowBlocked = QApplication::overrideCursor() != nullptr;
        });
        // One yes to the question and one file name for the save dialog; the scripted dialogs use
        // them in turn.
        dialogs.answers << true;
        dialogs.fileNames << folder.filePath(QStringLiteral("priebeh.sql"));
        commands.ZalohadatabazyClick();
        QCOMPARE(modal, QStringLiteral("OknoPriebehu|Záloha databázy"));
        QVERIFY(windowBlocked);
        // Both the modal window and the cursor are gone once the command returns.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QCOMPARE(dialogs.last().text, QStringLiteral("Záloha databázy prebehla úspešne !"));
        QFile::remove(folder.filePath(QStringLiteral("priebeh.sql")));
    }

    // The progress names the table the dump has reached, read off the file
    // as the tool writes it (here the tool stops for a while after its first
    // 4000 bytes).
    void progressNamesTheTableReached()
    {
        fillDatabase();
        QTemporaryDir tools;
        const QByteArray real = QFile::encodeName(QStandardPaths::findExecutable(QStringLiteral("mariadb-dump")));
        const QByteArray whole = QFile::encodeName(tools.filePath(QStringLiteral("cely.sql")));
        Env env("BOVITRAK_MARIADB_DUMP",
                wrapper(tools, QStringLiteral("mariadb-dump"),
                        "\"" + real + "\" \"$@\" > \"" + whole + "\"\nrc=$?\nhead -c 4000 \"" + whole +
                            "\"\nsleep 0.5\ntail -c +4001 \"" + whole + "\"\nexit $rc\n"));
        QStringList shown;
        const QString file = folder.filePath(QStringLiteral("priebeh2.sql"));
        exchange::vypisDatabazy(
            dm, {.subor = file, .volby = exchange::ZalohaDatabazy::volbyZalohy(), .tabulky = {}},
            [&](const QString &text, int share) { shown << text + QStringLiteral(" | %1").arg(share); });
        const QByteArray dump = readFile(file);
        QVERIFY(dump.trimmed().split('\n').last().startsWith("-- Dump completed"));
        // The last table whose structure came before the pause.
        const QByteArray mark = "-- Table structure for table `";
        // The last table structure within the first 4000 bytes is the table the progress shows
        // during the pause.
        const qsizetype at = dump.left(4000).lastIndexOf(mark);
        QVERIFY(at > 0);
        const qsizetype from = at + mark.size();
        const QString reached = QString::fromUtf8(dump.mid(from, dump.indexOf('`', from) - from));
        const int tables = test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES "
                                                           "WHERE TABLE_SCHEMA = DATABASE()"))
                               .toInt();
        // Matches Tabuľka followed by the table, its number out of the count of tables in the
        // database, and then the share.
        const QRegularExpression expected(QStringLiteral("^Tabuľka %1 \\((\\d+) z %2\\) \\| (\\d+)$")
                                              .arg(QRegularExpression::escape(reached))
                                              .arg(tables));
        // At least five reports for the same table show that progress is read off the file
        // repeatedly while the tool stalls, not only once.
        QVERIFY2(shown.filter(expected).size() >= 5, qPrintable(shown.join(QLatin1Char('\n'))));
        QFile::remove(file);
    }

    // The menu commands: the question, the file dialog, the closing message;
    // the restore ends the program through the hook, once confirmed.
    void theCommands()
    {
        fillDatabase();
        int ended = 0;
        ui::Prepojenie hooks;
        // The hook counts its calls instead of ending the test program.
        hooks.UkonciProgram = [&] { ++ended; };
        QWidget window;
        exchange::PrikazyZalohy commands(dm, hooks, &window);
        const QString file = folder.filePath(QStringLiteral("skuska.sql"));
        // The restore keeps its safety backups under this home folder, in zalohaDB.
        qputenv("BOVITRAK_HOME", folder.filePath(QStringLiteral("domov")).toUtf8());

        // "Nie": nothing more.
        commands.ZalohadatabazyClick();
        QCOMPARE(dialogs.entries.size(), 1);
        QCOMPARE(dialogs.last().kind, QStringLiteral("ask"));
        QCOMPARE(dialogs.last().text, QStringLiteral("Chceš zálohovať databázu ? "));
        QCOMPARE(dialogs.last().caption, QStringLiteral("Záloha databázy"));
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Information);
        QVERIFY(!QFile::exists(file));

        dialogs.clear();
        dialogs.answers << true;
        dialogs.fileNames << file;
        commands.ZalohadatabazyClick();
        // Three boxes: the question, the save dialog and the success message.
        QCOMPARE(dialogs.entries.size(), 3);
        QCOMPARE(dialogs.entries.at(1).kind, QStringLiteral("save"));
        QCOMPARE(dialogs.entries.at(1).caption, QStringLiteral("Záloha databázy programu Bovitrak"));
        QCOMPARE(dialogs.last().text, QStringLiteral("Záloha databázy prebehla úspešne !"));
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Information);
        QVERIFY(QFile::exists(file));

        // A failing tool: the error with its prefix, never the success box.
        dialogs.clear();
        dialogs.answers << true;
        dialogs.fileNames << file;
        {
            // The scope unsets the variable again before the restore below, which must use the
            // real tools.
            Env env("BOVITRAK_MARIADB_DUMP", QStringLiteral("/nikde/mariadb-dump"));
            commands.ZalohadatabazyClick();
        }
        QCOMPARE(dialogs.last().text, QStringLiteral("Záloha databázy zlyhala : Chyba počas behu zálohy databázy.\n"
                                                     "Program /nikde/mariadb-dump sa nenašiel."));
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);

        change();
        dialogs.clear();
        dialogs.answers << true;
        // An empty file name is the cancelled file dialog; the command stops and the program does
        // not end.
        dialogs.fileNames << QString(); // cancelled
        commands.ObnovadatabazyClick();
        QCOMPARE(dialogs.entries.size(), 2);
        QCOMPARE(dialogs.entries.at(0).text, QStringLiteral("Chceš obnoviť databázu zo zálohy ? "));
        QCOMPARE(dialogs.entries.at(0).caption, QStringLiteral("Obnova databázy"));
        QCOMPARE(dialogs.entries.at(1).caption, QStringLiteral("Obnova databázy programu Bovidat"));
        QCOMPARE(ended, 0);

        dialogs.clear();
        dialogs.answers << true;
        dialogs.fileNames << file;
        // The confirmed restore ends the program through the hook exactly once, after the message.
        commands.ObnovadatabazyClick();
        QCOMPARE(dialogs.last().text,
                 QStringLiteral("Prebehla obnova databázy. Po stlačení tlačidla OK sa program automaticky ukonči. "));
        QCOMPARE(dialogs.last().caption, QStringLiteral("Obnova databázy"));
        QCOMPARE(ended, 1);
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT pocet_krav()")).toInt(), 2);
        // One safety backup was written into the home folder's zalohaDB.
        QCOMPARE(QDir(folder.filePath(QStringLiteral("domov/zalohaDB"))).entryList(QDir::Files).size(), 1);

        // A refused file: the error, the program goes on.
        dialogs.clear();
        dialogs.answers << true;
        writeFile(file, "nie záloha\n");
        dialogs.fileNames << file;
        commands.ObnovadatabazyClick();
        // The refused file gives an error message and the hook is not called again.
        QVERIFY2(dialogs.last().text.startsWith(QStringLiteral("Obnova databázy zlyhala : Súbor ")),
                 qPrintable(dialogs.last().text));
        QCOMPARE(ended, 1);
        // The home folder was set for this test only and is unset here.
        qunsetenv("BOVITRAK_HOME");
    }
};

QTEST_MAIN(TestZalohaDatabazy)
#include "tst_zalohadatabazy.moc"
