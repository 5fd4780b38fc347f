// The technicians' data exchange between two databases of the test server:
// the technician's export through mariadb-dump, the centre's import read as
// data (never run), a table of files that change nothing, the merges all or
// nothing, the overviews of the imported cows refreshed, and the frame's
// buttons, memo lines and messages.

#include "exchange/datatechnika.h"
#include "exchange/tframedata.h"

#include "common/prehladinseminacii.h"
#include "db/dberror.h"
#include "db/scratchquery.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "support/formular.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/dialogs.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace bovitrak;

namespace {

// The technician's and the centre's databases live side by side on one server; checksums strips
// each one's own name from its output.
const QString Technik = QStringLiteral("tst_datatechnika_t");
const QString Stredisko = QStringLiteral("tst_datatechnika_s");

// Returns the marker "(chýba)" when the file cannot be opened, so comparisons fail visibly instead
// of matching an empty array.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(chýba)");
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(content), content.size());
}

} // namespace

// Exports once from the technician's database, then imports that file into a freshly rebuilt
// centre database in each test.
class TestDataTechnika : public QObject {
    Q_OBJECT

    db::TDMBovidat technik;
    db::TDMBovidat dm; // the centre
    QTemporaryDir home;
    // Installed as the dialogs instance for the whole run, so every message is recorded rather
    // than shown.
    test::ScriptedDialogs dialogs;
    QByteArray exported; // the technician's file

    // Both folders sit under the temporary home that initTestCase exports as BOVITRAK_HOME.
    QString vstup() const { return home.filePath(QStringLiteral("Vstup")); }
    QString vystup() const { return home.filePath(QStringLiteral("Vystup")); }
    // CHECKSUM TABLE returns rows of "database.table checksum"; removing the database name keeps
    // only the table part and its checksum, so before-and-after snapshots can be compared.
    QString checksums(db::TDMBovidat &d)
    {
        return test::rowsText(d, QStringLiteral("CHECKSUM TABLE tplem_zu, tplem_in, tplem_ot, tplem_et, tanimal"),
                              QLatin1Char(' '), QLatin1Char('\n'))
            .remove(&d == &dm ? Stredisko : Technik);
    }
    QString rows(db::TDMBovidat &d, const QString &statement)
    {
        return test::rowsText(d, statement, QLatin1Char('|'), QLatin1Char('\n'));
    }
    // Counts the tables whose names start with "st" in the current database; the dump writes into
    // such tables (for example stplem_in), so 0 means no staging table was left behind.
    int stagingTables()
    {
        return test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE "
                                               "TABLE_SCHEMA = DATABASE() AND TABLE_NAME LIKE 'st%'"))
            .toInt();
    }

private slots:
    void initTestCase()
    {
        ui::Dialogs::setInstance(&dialogs);
        // Set before any export or import so that both use the temporary folders.
        qputenv("BOVITRAK_HOME", home.path().toUtf8());
        QDir().mkpath(vstup());
        QDir().mkpath(vystup());

        // The technician: two cows, one of them culled by him, a name with
        // a quote, a backslash and diacritics.
        test::openFreshDatabase(technik, Technik);
        test::addCow(technik, QStringLiteral("SK000000000001"));
        test::addCow(technik, QStringLiteral("SK000000000002"));
        test::addInsemination(technik, QStringLiteral("SK000000000001"), QDate(2024, 3, 1));
        test::addInsemination(technik, QStringLiteral("SK000000000001"), QDate(2024, 3, 2), 1, 1);
        test::addCalving(technik, QStringLiteral("SK000000000002"), QDate(2024, 2, 10));
        test::addTransfer(technik, QStringLiteral("SK000000000001"), QDate(2024, 3, 1),
                          QStringLiteral("SK000000000009"));
        // sql::text quotes the mother's name; with its quote, backslash and "č" it checks that the
        // dump and the import carry such text through unchanged.
        test::exec(technik, QStringLiteral("UPDATE tplem_zu SET dovod_vyr = '60', dat_vyr = '2024-04-01', "
                                           "matka = %1 WHERE cis_plem = 'SK000000000002'")
                                .arg(sql::text(QStringLiteral("O'B\\č"))));
        // The export returns the path of technikdata.sql inside Vystup, and its content is kept
        // for every later test.
        const QString file = exchange::DataTechnika::exportuj(technik, vystup());
        QCOMPARE(file, QDir(vystup()).filePath(QStringLiteral("technikdata.sql")));
        exported = readFile(file);
        QVERIFY(!exported.startsWith("/*M!999999"));
        // The dump fills the staging table stplem_in, not the herd table tplem_in itself.
        QVERIFY(exported.contains("INSERT INTO `stplem_in`"));
    }
    // Runs before each test: the centre is rebuilt with cows 1 and 5, cow 5 with an insemination,
    // the exported file is copied to Vstup again, and old messages are cleared, so a test that
    // overwrites the file cannot affect the next one.
    void init()
    {
        test::openFreshDatabase(dm, Stredisko);
        // The centre's own cow, and the technician's first cow as the centre had her.
        test::addCow(dm, QStringLiteral("SK000000000001"));
        test::addCow(dm, QStringLiteral("SK000000000005"));
        test::addInsemination(dm, QStringLiteral("SK000000000005"), QDate(2023, 5, 1));
        writeFile(QDir(vstup()).filePath(QStringLiteral("technikdata.sql")), exported);
        dialogs.clear();
    }
    void cleanupTestCase()
    {
        db::setStatementObserver({});
        test::dropDatabase(dm, Stredisko);
        test::dropDatabase(technik, Technik);
        ui::Dialogs::setInstance(nullptr);
        qunsetenv("BOVITRAK_HOME");
    }

    // The technician's rows replace the centre's by key, new ones are added,
    // the centre's own stay; a second import changes nothing more.
    void importMergesByKey()
    {
        // riadok appends one memo line, and hotovo appends the "vykonané" suffix to the last line,
        // giving the two lines expected below.
        QStringList memo;
        exchange::Hlasenie h;
        h.riadok = [&](const QString &r) { memo << r; };
        h.hotovo = [&] { memo.last() += exchange::textyTechnika::vykonane; };
        const exchange::VysledokImportu v = exchange::DataTechnika::importuj(dm, vstup(), h);
        QCOMPARE(memo, (QStringList{QStringLiteral("  Import dát zo súboru ... vykonané"),
                                    QStringLiteral("  Aktualizovanie databázy ... vykonané")}));
        QCOMPARE(v.kravy, (QStringList{QStringLiteral("SK000000000001"), QStringLiteral("SK000000000002")}));
        QVERIFY(v.celeStado); // two cows of a herd of three
        // For each event table, the centre's rows other than cow 5's must equal the technician's
        // rows; ORDER BY uses column positions 4, 5 and 6.
        for (const QString &t : {QStringLiteral("tplem_in"), QStringLiteral("tplem_ot"), QStringLiteral("tplem_et")})
            QCOMPARE(
                rows(dm, QStringLiteral("SELECT * FROM %1 WHERE cis_plem <> 'SK000000000005' ORDER BY 4,5,6").arg(t)),
                rows(technik, QStringLiteral("SELECT * FROM %1 ORDER BY 4,5,6").arg(t)));
        // Cow 2's cull reason, cull date and mother's name arrive exactly as the technician wrote
        // them.
        QCOMPARE(rows(dm, QStringLiteral("SELECT dovod_vyr, dat_vyr, matka FROM tplem_zu WHERE cis_plem = "
                                         "'SK000000000002'")),
                 QStringLiteral("60|2024-04-01|O'B\\č"));
        // The centre's own cow keeps its one insemination.
        QCOMPARE(
            test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM tplem_in WHERE cis_plem = 'SK000000000005'")).toInt(),
            1);
        // A second import of the same file must leave every checksum unchanged.
        const QString after = checksums(dm);
        exchange::DataTechnika::importuj(dm, vstup());
        QCOMPARE(checksums(dm), after);
    }

    // Files that are not the dump's own statements of the five tables: each
    // refused at its line, nothing merged, no staging table left.
    void badFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("lines");
        const QByteArray good = exported;
        const int last = int(good.count('\n'));
        QTest::newRow("drop of a herd table")
            << good + "DROP TABLE tplem_zu;\n"
            << QStringList{QStringLiteral("  riadok %1: príkaz, ktorý do dát technika nepatrí: DROP TABLE tplem_zu;")
                               .arg(last + 1)};
        const qsizetype create = good.indexOf("CREATE TABLE `stplem_ot` (\n");
        QVERIFY(create >= 0);
        const qsizetype inside = good.indexOf('\n', create) + 1;
        const int createLine = int(good.left(inside).count('\n')) + 1;
        QTest::newRow("a statement inside a table's definition")
            << good.left(inside) + "  DROP TABLE tplem_zu;\n" + good.mid(inside)
            << QStringList{QStringLiteral("  riadok %1: príkaz, ktorý do dát technika nepatrí: DROP TABLE tplem_zu;")
                               .arg(createLine)};
        // Only the start of the report is fixed here, because the check compares with startsWith.
        QTest::newRow("a statement after a column")
            << good.left(inside) + "  `x` int(11) DEFAULT NULL, DROP TABLE tplem_zu;\n" + good.mid(inside)
            << QStringList{
                   QStringLiteral("  riadok %1: príkaz, ktorý do dát technika nepatrí: `x` int(11)").arg(createLine)};
        QTest::newRow("client command")
            << good + "\\! touch x\n"
            << QStringList{
                   QStringLiteral("  riadok %1: príkaz, ktorý do dát technika nepatrí: \\! touch x").arg(last + 1)};
        // Rows aimed at a herd table instead of a staging table are refused by the table's name.
        QTest::newRow("rows of a herd table")
            << good + "INSERT INTO `tplem_zu` VALUES\n('a'),\n('b');\n"
            << QStringList{QStringLiteral("  riadok %1: tabuľka tplem_zu nepatrí do dát technika").arg(last + 1)};
        QTest::newRow("a statement after the rows")
            << good + "INSERT INTO `stanimal` VALUES ('101001','SK000000000007','1','001','1'); DROP DATABASE x;\n"
            << QStringList{QStringLiteral("  riadok %1: príkaz, ktorý do dát technika nepatrí: DROP DATABASE x;")
                               .arg(last + 1)};
        // Two values are given for stanimal, which the message says has 5 columns.
        QTest::newRow("too few values")
            << good + "INSERT INTO `stanimal` VALUES ('101001','SK000000000007');\n"
            << QStringList{QStringLiteral("  riadok %1: záznam má 2 hodnôt, tabuľka ich má 5").arg(last + 1)};
        QTest::newRow("unclosed text") << good + "INSERT INTO `stanimal` VALUES ('101001','SK0000;\n"
                                       << QStringList{
                                              QStringLiteral("  riadok %1: chybne zapísaný záznam").arg(last + 1)};
        // 31 February is not a date; only the line-number prefix is checked, since the rest of the
        // text comes from the server.
        QTest::newRow("a value the server refuses")
            << good + "INSERT INTO `stplem_ot` VALUES ('101','001','001','SK000000000007','2024-02-31',1,'01',NULL);\n"
            << QStringList{QStringLiteral("  riadok %1: ").arg(last + 1)};
        // An expression such as SLEEP(5) in a value position must be reported as a badly written
        // record.
        QTest::newRow("an expression for a number")
            << good + "INSERT INTO `stplem_ot` VALUES ('101','001','001','SK000000000007','2024-02-01',SLEEP(5),'01',"
                      "NULL);\n"
            << QStringList{QStringLiteral("  riadok %1: chybne zapísaný záznam").arg(last + 1)};
        QTest::newRow("not a dump") << QByteArray("Ahoj, posielam dáta.\n")
                                    << QStringList{QStringLiteral(
                                           "  riadok 1: príkaz, ktorý do dát technika nepatrí: Ahoj, posielam dáta.")};
        QTest::newRow("empty") << QByteArray()
                               << QStringList{QStringLiteral("  riadok 1: súbor neobsahuje dáta technika")};
    }
    void badFilesChangeNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, lines);
        // Each row overwrites the input file; init restores the good file before the next test.
        writeFile(QDir(vstup()).filePath(QStringLiteral("technikdata.sql")), content);
        const QString before = checksums(dm);
        QStringList memo;
        exchange::Hlasenie h;
        h.riadok = [&](const QString &r) { memo << r; };
        // The import must throw ChybaVymeny, whose text comes from chybneRiadky for the number of
        // refused lines.
        try {
            exchange::DataTechnika::importuj(dm, vstup(), h);
            QFAIL("the file was imported");
        } catch (const exchange::ChybaVymeny &e) {
            QCOMPARE(e.text(), exchange::textyTechnika::chybneRiadky(lines.size()));
        }
        // The memo holds the header line, without the "vykonané" suffix, plus one line per refused
        // line, each starting with the expected text.
        QCOMPARE(memo.size(), lines.size() + 1);
        QCOMPARE(memo.first(), QStringLiteral("  Import dát zo súboru"));
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY2(memo.at(i + 1).startsWith(lines.at(i)), qPrintable(memo.at(i + 1)));
        QCOMPARE(checksums(dm), before);
        QCOMPARE(stagingTables(), 0);
    }

    // Fifty refused lines are listed, the rest only counted.
    void manyBadLines()
    {
        // 57 refused lines: the memo holds the header, 50 listed lines and one summary line for
        // the remaining 57 − 50 = 7.
        QByteArray content = exported;
        for (int i = 0; i < 57; ++i)
            content += "SELECT 1;\n";
        writeFile(QDir(vstup()).filePath(QStringLiteral("technikdata.sql")), content);
        QStringList memo;
        exchange::Hlasenie h;
        h.riadok = [&](const QString &r) { memo << r; };
        QVERIFY_THROWS_EXCEPTION(exchange::ChybaVymeny, exchange::DataTechnika::importuj(dm, vstup(), h));
        QCOMPARE(memo.size(), 1 + 50 + 1);
        QCOMPARE(memo.last(), QStringLiteral("  … a ďalších 7"));
    }

    void missingFile()
    {
        // The error names both the file and the Vstup folder it was expected in.
        QFile::remove(QDir(vstup()).filePath(QStringLiteral("technikdata.sql")));
        try {
            exchange::DataTechnika::importuj(dm, vstup());
            QFAIL("a missing file was imported");
        } catch (const exchange::ChybaVymeny &e) {
            QCOMPARE(e.text(), QStringLiteral("Chyba počas importu zo súboru. (Skontrolujte, či sa požadovaný súbor "
                                              "\"technikdata.sql\" nachádza v adresari \"%1\")")
                                   .arg(vstup()));
        }
    }

    // The fourth merge refused: the three before it are undone too.
    void failingFourthMergeRollsBack()
    {
        const QString before = checksums(dm);
        // The observer throws on the first Replace into tplem_zu; it is removed in both branches
        // so that the checksum queries that follow are not intercepted.
        db::setStatementObserver([](const QString &statement) {
            if (statement.startsWith(QStringLiteral("Replace INTO `tplem_zu`")))
                throw db::DbError(QStringLiteral("Lock wait timeout exceeded"));
        });
        try {
            exchange::DataTechnika::importuj(dm, vstup());
            db::setStatementObserver({});
            QFAIL("the import went through");
        } catch (const exchange::ChybaVymeny &e) {
            db::setStatementObserver({});
            // The database error's text reaches ChybaVymeny unchanged.
            QCOMPARE(e.text(), QStringLiteral("Lock wait timeout exceeded"));
        }
        // Unchanged checksums show that the merges done before the failure were undone too.
        QCOMPARE(checksums(dm), before);
    }

    // The frame: the import's memo, its overviews refreshed for its cows
    // (all of them when it holds more than a tenth of the herd), its message.
    void importThroughTheFrame()
    {
        // Adds cows SK000000000010 to SK000000000039, making the centre's herd 32 cows; two
        // imported cows are under a tenth of it, so the hook receives only those two.
        for (int i = 10; i < 40; ++i)
            test::addCow(dm, QStringLiteral("SK0000000000%1").arg(i));
        common::PrehladInseminacii::obnov(dm);
        // The "(none)" marker stays only if the hook is never called.
        QStringList refreshed{QStringLiteral("(none)")};
        ui::Prepojenie hooks;
        hooks.ObnovPrehladInseminacii = [&](const QStringList &kravy) {
            refreshed = kravy;
            common::PrehladInseminacii::obnovCakajuce(dm, kravy);
        };
        exchange::TFrameData frame(dm, hooks);
        frame.resize(800, 600);
        frame.vstup(exchange::TFrameData::Vstup::ImportPC);
        auto *button = test::najdi<QPushButton>(&frame, QStringLiteral("Button2"));
        QCOMPARE(button->text(), QStringLiteral("Spusť import dát za technika"));
        // The command's button has the focus: Enter runs the import.
        QVERIFY(test::showActive(frame));
        // The window becomes active asynchronously, so the test waits until the button holds the
        // focus.
        QTRY_COMPARE(QApplication::focusWidget(), button);
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(test::najdi<QPlainTextEdit>(&frame, QStringLiteral("MemoDataTech"))->toPlainText(),
                 QStringLiteral("  Import dát zo súboru ... vykonané\n  Aktualizovanie databázy ... vykonané"));
        QCOMPARE(refreshed, (QStringList{QStringLiteral("SK000000000001"), QStringLiteral("SK000000000002")}));
        QCOMPARE(dialogs.last().text, QStringLiteral("Import dát za technika prebehol v poriadku."));
        QCOMPARE(dialogs.last().caption, QStringLiteral("Import dát za technika"));
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Information);
        // The refreshed overview has one row for each of cow 1's two inseminations.
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM t_prBykIns WHERE cis_plem = 'SK000000000001'"))
                     .toInt(),
                 2);

        // A refused file: its lines, the error, nothing refreshed.
        refreshed = {QStringLiteral("(none)")};
        dialogs.clear();
        // A refused file shows the error with its line count and ends the memo with that count;
        // the hook is not called.
        writeFile(QDir(vstup()).filePath(QStringLiteral("technikdata.sql")), exported + "DROP TABLE tplem_zu;\n");
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(dialogs.last().text,
                 QStringLiteral("Chyba: Súbor technikdata.sql má 1 chybných riadkov, nič sa neimportovalo."));
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        QVERIFY(
            test::najdi<QPlainTextEdit>(&frame, QStringLiteral("MemoDataTech"))
                ->toPlainText()
                .endsWith(QStringLiteral("\n  Súbor technikdata.sql má 1 chybných riadkov, nič sa neimportovalo.")));
        QCOMPARE(refreshed, QStringList{QStringLiteral("(none)")});
    }

    // The technician's export through the frame: its memo lines and message;
    // staging tables left from an import do not stand in its way.
    void exportThroughTheFrame()
    {
        // A successful import leaves the five staging tables in place, and the export must still
        // work with them present.
        exchange::DataTechnika::importuj(dm, vstup());
        QCOMPARE(stagingTables(), 5);
        ui::Prepojenie hooks;
        exchange::TFrameData frame(dm, hooks);
        frame.vstup(exchange::TFrameData::Vstup::ExportTechnik);
        auto *button = test::najdi<QPushButton>(&frame, QStringLiteral("ButtonTechnik"));
        // In ExportTechnik mode ButtonTechnik is shown and Button1 is hidden.
        QVERIFY(!button->isHidden());
        QVERIFY(test::najdi<QPushButton>(&frame, QStringLiteral("Button1"))->isHidden());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(test::najdi<QPlainTextEdit>(&frame, QStringLiteral("MemoData"))->toPlainText(),
                 QStringLiteral("  Príprava pre export ... vykonané\n  Vytváranie tabuliek pre export ... vykonané\n"
                                "  Export databázy ... vykonané"));
        QCOMPARE(dialogs.last().text,
                 QStringLiteral("Súbor s dátami (technikdata.sql) je vytvorený v %1 !").arg(vystup()));
        QCOMPARE(dialogs.last().caption, QStringLiteral("Export dát za technika"));
        // The file contains cow 5, which exists only at the centre, so the export was taken from
        // the centre's database.
        QVERIFY(readFile(QDir(vystup()).filePath(QStringLiteral("technikdata.sql"))).contains("SK000000000005"));

        // A dump tool that fails: the old file stays, the error and its memo line.
        const QByteArray old = readFile(QDir(vystup()).filePath(QStringLiteral("technikdata.sql")));
        dialogs.clear();
        // The dump program is pointed at a path that does not exist, and the variable is removed
        // right after the click so later runs use the default program.
        qputenv("BOVITRAK_MARIADB_DUMP", "/nikde/mariadb-dump");
        QTest::mouseClick(button, Qt::LeftButton);
        qunsetenv("BOVITRAK_MARIADB_DUMP");
        QCOMPARE(dialogs.last().text, QStringLiteral("Chyba vytvorenia dát: Export dát zlyhal !\n"
                                                     "Program /nikde/mariadb-dump sa nenašiel."));
        QVERIFY(test::najdi<QPlainTextEdit>(&frame, QStringLiteral("MemoData"))
                    ->toPlainText()
                    .endsWith(QStringLiteral("  Export databázy\n  Export dát zlyhal !\n"
                                             "Program /nikde/mariadb-dump sa nenašiel.")));
        // The failed export leaves the earlier file unchanged, byte for byte.
        QCOMPARE(readFile(QDir(vystup()).filePath(QStringLiteral("technikdata.sql"))), old);
    }
};

QTEST_MAIN(TestDataTechnika)
#include "tst_datatechnika.moc"
