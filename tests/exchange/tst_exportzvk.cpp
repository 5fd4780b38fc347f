// The export to the central office: the exchange tables' rows for the edge
// cases of the office's layout, the archive's name, the dump and its archive
// through the frame (one deflated entry equal to the dump, no sandbox line, no
// routines), a second export in the month, and the failures.

#include "exchange/exportzvk.h"
#include "exchange/tframedata.h"

#include "common/datumy.h"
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

#include <zip.h>

using namespace bovitrak;

namespace {

// Both test cases open, and in cleanup drop, the database of this name on the test server, so each
// test starts from a fresh copy of it.
const QString Database = QStringLiteral("tst_exportzvk");

// Gives a marker text instead of an empty array when the file cannot be opened, so a missing file
// never compares equal to an empty dump.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(chýba)");
}

// The entries of an archive: name, compression method and content.
struct Polozka {
    QString meno;
    // Stays -1 only for an entry that was never read; each read entry gets its method from
    // zip_stat_index.
    int metoda = -1;
    QByteArray obsah;
};
// Opens the archive read-only and gives an empty list if it cannot be opened, which the tests'
// size checks then report. Each entry is read whole into a buffer sized from its stat, so its
// content can be compared byte for byte with the dump on disk.
QList<Polozka> obsahArchivu(const QString &path)
{
    QList<Polozka> polozky;
    int kod = 0;
    zip_t *a = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &kod);
    if (!a)
        return polozky;
    for (zip_int64_t i = 0; i < zip_get_num_entries(a, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(a, zip_uint64_t(i), 0, &st);
        Polozka p{QString::fromUtf8(st.name), int(st.comp_method), QByteArray(qsizetype(st.size), '\0')};
        zip_file_t *f = zip_fopen_index(a, zip_uint64_t(i), 0);
        zip_fread(f, p.obsah.data(), st.size);
        zip_fclose(f);
        polozky << p;
    }
    zip_close(a);
    return polozky;
}

} // namespace

class TestExportZVK : public QObject {
    Q_OBJECT

    db::TDMBovidat dm;
    // Serves as BOVITRAK_HOME for the whole run; the exports write into its Vystup folder, which
    // outlives each single test.
    QTemporaryDir home;
    // Records every message box instead of showing it, so the tests can check the text, caption
    // and icon of the last one.
    test::ScriptedDialogs dialogs;

    QString vystup() const { return home.filePath(QStringLiteral("Vystup")); }
    QString rows(const QString &statement)
    {
        return test::rowsText(dm, statement, QLatin1Char('|'), QLatin1Char('\n'));
    }

private slots:
    void initTestCase()
    {
        // The export reads the home folder from BOVITRAK_HOME and reports through ui::Dialogs, so
        // both are set before any test runs.
        ui::Dialogs::setInstance(&dialogs);
        qputenv("BOVITRAK_HOME", home.path().toUtf8());
        // A fixed today makes the archive names predictable: the frame's exports in the tests
        // below end in 0324.
        common::datum::nastavDnes(QDate(2024, 3, 15));
    }
    void init()
    {
        // Each test gets a newly created database, so the rows and routines one test adds never
        // reach the next.
        test::openFreshDatabase(dm, Database);
        dialogs.clear();
    }
    void cleanupTestCase()
    {
        test::dropDatabase(dm, Database);
        ui::Dialogs::setInstance(nullptr);
        qunsetenv("BOVITRAK_HOME");
        // An empty date lifts the fixed today for whatever runs after this test case.
        common::datum::nastavDnes({});
    }

    // The calving before an insemination dates it; a repeat is 99; the
    // examination sign's second character, a blank when not examined.
    void exchangeRows()
    {
        const QString cow = QStringLiteral("SK000000000001");
        test::addCow(dm, cow);
        // The calving comes after the first insemination, so that insemination has no calving
        // before it and its idaot is NULL, while both August ones take the calving date.
        test::addCalving(dm, cow, QDate(2024, 5, 10));
        test::addInsemination(dm, cow, QDate(2024, 5, 1));
        test::addInsemination(dm, cow, QDate(2024, 8, 1));
        // The two extra arguments make this insemination the repeat that the insvyk row shows with
        // ipoin 99.
        test::addInsemination(dm, cow, QDate(2024, 8, 2), 1, 1);
        // znak_TEL '01' becomes ivyse '1' and '07' becomes '7'; the May row keeps no sign and
        // shows a blank between the brackets.
        test::exec(dm, QStringLiteral("UPDATE tplem_in SET znak_TEL = '01' WHERE dat_insem = '2024-08-01'"));
        // Only this row gets a znak_SEXS, so sexsem is expected to hold just this one row, with
        // the country split off from the number.
        test::exec(dm, QStringLiteral("UPDATE tplem_in SET znak_TEL = '07', znak_SEXS = '1' "
                                      "WHERE dat_insem = '2024-08-02'"));
        test::addTransfer(dm, cow, QDate(2024, 8, 1), QStringLiteral("SK000000000009"));
        QDir().mkpath(vystup());
        // Called directly rather than through the frame, so the exchange tables can be read back
        // right after it returns.
        exchange::ExportZVK::exportuj(dm, vystup(), QDate(2024, 9, 1));
        QCOMPARE(rows(QStringLiteral("SELECT idain, ipoin, CONCAT('[', ivyse, ']'), IFNULL(idaot, 'NULL'), ispot, "
                                     "icvys FROM insvyk ORDER BY idain")),
                 QStringLiteral("2024-05-01|1|[ ]|NULL|0|0\n"
                                "2024-08-01|1|[1]|2024-05-10|0|0\n"
                                "2024-08-02|99|[7]|2024-05-10|0|0"));
        QCOMPARE(rows(QStringLiteral("SELECT ist, iplca12, idain, ipoin, iznak FROM sexsem")),
                 QStringLiteral("SK|000000000001|2024-08-02|99|1"));
        QCOMPARE(rows(QStringLiteral("SELECT iplca, idain, ikrja, imatk, iblin, ibreg, idaot FROM embtr")),
                 QStringLiteral("SK000000000001|2024-08-01|1|SK000000000009| HF|101|2024-05-10"));
        // The base table zs is expected to hold exactly one row for the one cow.
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM zs")).toInt(), 1);
    }

    void archiveName_data()
    {
        QTest::addColumn<QStringList>("centres");
        QTest::addColumn<QString>("name");
        // Centre 000 is passed over, and the name is R, the centre code, then month and two-digit
        // year of the date: R + 015 + 0324.
        QTest::newRow("centre 015") << QStringList{QStringLiteral("000"), QStringLiteral("015")}
                                    << QStringLiteral("R0150324");
        // Among several centres the lowest code wins regardless of insert order: 015 before 020.
        QTest::newRow("first by key") << QStringList{QStringLiteral("020"), QStringLiteral("015")}
                                      << QStringLiteral("R0150324");
        // With only 000, or with no rows at all, the name falls back to RSTR plus the month and
        // year.
        QTest::newRow("only 000") << QStringList{QStringLiteral("000")} << QStringLiteral("RSTR0324");
        QTest::newRow("none") << QStringList{} << QStringLiteral("RSTR0324");
        // An empty expected name marks a case in which nazov must throw, naming the first centre
        // in its text.
        QTest::newRow("a path in the code") << QStringList{QStringLiteral("../")} << QString();
        QTest::newRow("a blank inside") << QStringList{QStringLiteral("a b")} << QString();
    }
    void archiveName()
    {
        QFETCH(QStringList, centres);
        QFETCH(QString, name);
        // The fresh database's own tdodav rows are removed so only this row's centres count.
        test::exec(dm, QStringLiteral("DELETE FROM tdodav"));
        // The same company: the centre code alone orders the rows.
        for (const QString &c : centres)
            test::exec(
                dm, QStringLiteral("INSERT INTO tdodav (spolocnost, stredisko) VALUES ('01', %1)").arg(sql::text(c)));
        if (name.isEmpty()) {
            try {
                exchange::ExportZVK::nazov(dm, QDate(2024, 3, 31));
                // Reached only if nazov accepted the code without throwing.
                QFAIL("a code that is not letters and digits was taken");
            } catch (const exchange::ChybaVymeny &e) {
                QCOMPARE(e.text(), exchange::textyZVK::zlyKod(centres.first()));
            }
            return;
        }
        QCOMPARE(exchange::ExportZVK::nazov(dm, QDate(2024, 3, 31)), name);
    }

    // Through the frame: the memo, the message, the dump and its archive; a
    // second export in the month replaces both.
    void exportThroughTheFrame()
    {
        test::addCow(dm, QStringLiteral("SK000000000001"));
        test::addInsemination(dm, QStringLiteral("SK000000000001"), QDate(2024, 2, 1));
        test::exec(dm, QStringLiteral("INSERT INTO tdodav (spolocnost, stredisko) VALUES ('01', '015')"));
        // A stored function is created only so the check below can show that the dump leaves
        // routines out.
        test::exec(dm, QStringLiteral("CREATE FUNCTION pocet_krav() RETURNS INT READS SQL DATA "
                                      "RETURN (SELECT COUNT(*) FROM tplem_zu)"));
        ui::Prepojenie hooks;
        exchange::TFrameData frame(dm, hooks);
        frame.vstup(exchange::TFrameData::Vstup::ExportStredisko);
        // Button1 is expected to carry the export command after vstup with ExportStredisko; the
        // technician's button stays hidden in this mode.
        auto *button = test::najdi<QPushButton>(&frame, QStringLiteral("Button1"));
        QCOMPARE(button->text(), QStringLiteral("Spusť export dát pre ZVK"));
        QVERIFY(test::najdi<QPushButton>(&frame, QStringLiteral("ButtonTechnik"))->isHidden());
        // The command's button has the focus: Space runs the export.
        QVERIFY(test::showActive(frame));
        // The frame must be shown and active before the focus can settle on the button;
        // QTRY_COMPARE waits for that.
        QTRY_COMPARE(QApplication::focusWidget(), button);
        // The key click runs the whole export synchronously, so the memo and the message can be
        // checked right after it.
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(test::najdi<QPlainTextEdit>(&frame, QStringLiteral("MemoData"))->toPlainText(),
                 QStringLiteral("  Základný súbor ... vytvorený\n  Insvyk ... vytvorený \n  Embtr ... vytvorený\n"
                                "  Sexsem ... vytvorený\n  Export databázy ... vykonaný\n"
                                "  Komprimácia dát ... vykonaná"));
        // The message names only the archive, though both the .sql and the .zip are left in the
        // folder.
        QCOMPARE(dialogs.last().text, QStringLiteral("Dáta (R0150324.zip) sú vytvorené v %1 !").arg(vystup()));
        QCOMPARE(dialogs.last().caption, QStringLiteral("Dáta na ZVK Kelmarov"));
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Information);

        const QString sql = QDir(vystup()).filePath(QStringLiteral("R0150324.sql"));
        const QString zip = QDir(vystup()).filePath(QStringLiteral("R0150324.zip"));
        const QByteArray dump = readFile(sql);
        QVERIFY(dump.startsWith("-- MariaDB dump"));
        // The dump must not carry the sandbox-mode line, which the archive test also checks
        // through its copy of the dump.
        QVERIFY(!dump.contains("enable the sandbox mode"));
        QVERIFY(!dump.contains("pocet_krav"));
        QVERIFY(dump.contains("INSERT INTO `insvyk`"));
        // A dump cut short would lack its closing comment, so its last line proves the tool ran to
        // the end.
        QVERIFY(dump.trimmed().split('\n').last().startsWith("-- Dump completed"));
        // The archive must hold exactly one entry, named like the dump, deflated, and with the
        // same bytes as the .sql beside it.
        QList<Polozka> entries = obsahArchivu(zip);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().meno, QStringLiteral("R0150324.sql"));
        QCOMPARE(entries.first().metoda, int(ZIP_CM_DEFLATE));
        QCOMPARE(entries.first().obsah, dump);

        // An insemination inside the current month, so the second export's dump must differ from
        // the first.
        test::addInsemination(dm, QStringLiteral("SK000000000001"), QDate(2024, 3, 1));
        dialogs.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        const QByteArray second = readFile(sql);
        QVERIFY(second != dump);
        QVERIFY(second.contains("'2024-03-01'"));
        entries = obsahArchivu(zip);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().obsah, second);
        // Hidden files are listed too, so a leftover temporary file beside the two results would
        // fail this comparison.
        QCOMPARE(QDir(vystup()).entryList({QStringLiteral("R0150324*")}, QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("R0150324.sql"), QStringLiteral("R0150324.zip")}));
    }

    // A dump tool that fails and an archive that cannot be written: the
    // error with its prefix and its memo line, never the success box.
    void failures()
    {
        ui::Prepojenie hooks;
        exchange::TFrameData frame(dm, hooks);
        frame.vstup(exchange::TFrameData::Vstup::ExportStredisko);
        auto *button = test::najdi<QPushButton>(&frame, QStringLiteral("Button1"));
        // A tool path that does not exist makes the dump step fail; the variable is unset right
        // after, because the click returns only when the export has ended.
        qputenv("BOVITRAK_MARIADB_DUMP", "/nikde/mariadb-dump");
        QTest::mouseClick(button, Qt::LeftButton);
        qunsetenv("BOVITRAK_MARIADB_DUMP");
        // One message only: the error, never a success box after it.
        QCOMPARE(dialogs.entries.size(), 1);
        QCOMPARE(dialogs.last().text, QStringLiteral("Chyba vytvorenia dát: Export dát zlyhal !\n"
                                                     "Program /nikde/mariadb-dump sa nenašiel."));
        QCOMPARE(dialogs.last().caption, QStringLiteral("Dáta na ZVK Kelmarov"));
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        // The memo ends with the same failure text as the message, without its prefix.
        QVERIFY(test::najdi<QPlainTextEdit>(&frame, QStringLiteral("MemoData"))
                    ->toPlainText()
                    .endsWith(QStringLiteral("\n  Export dát zlyhal !\nProgram /nikde/mariadb-dump sa nenašiel.")));

        // The archive's name taken by a folder.
        dialogs.clear();
        // A folder with a child takes the archive's name, so the archive cannot be written there.
        // The fresh database's centres give the name RSTR0324.
        QDir().mkpath(QDir(vystup()).filePath(QStringLiteral("RSTR0324.zip/obsah")));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(dialogs.entries.size(), 1);
        QVERIFY2(dialogs.last().text.startsWith(QStringLiteral("Chyba vytvorenia dát: Komprimácia dát zlyhala !\n")),
                 qPrintable(dialogs.last().text));
        QVERIFY(QFileInfo(QDir(vystup()).filePath(QStringLiteral("RSTR0324.zip"))).isDir());
        // The folder is removed because the home folder, and with it Vystup, lasts for all later
        // tests.
        QDir(QDir(vystup()).filePath(QStringLiteral("RSTR0324.zip"))).removeRecursively();
    }
};

QTEST_MAIN(TestExportZVK)
#include "tst_exportzvk.moc"
