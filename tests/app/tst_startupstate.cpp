/*
 * Tests the start-up readers of StartupState and the edition look. The readers cover the
 * application type in tAplParam, the current parameters in tParam, the program version in an ini
 * file, and copying the manual from a shipped folder. The database cases clear their table, insert
 * the data row's rows and call the static reader on the shared TDMBovidat. The file cases work in
 * QTemporaryDir folders, which are removed when each test ends, and set modification times by hand
 * where the outcome depends on them.
 */
#include "app/edition.h"
#include "app/startupstate.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace bovitrak;
using app::AktualneParametre;
using app::StartupState;

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    // Any earlier content is truncated; a file that cannot be opened fails with its path in the
    // message.
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(content);
}

void setModified(const QString &path, const QDateTime &when)
{
    // The file is opened first because setFileTime works only on an open file.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
}

} // namespace

class TestStartupState : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;

    void exec(const QString &statement) { test::exec(dm, statement); }

private slots:
    void initTestCase() { test::openFreshDatabase(dm, QStringLiteral("tst_startupstate")); }
    void cleanupTestCase() { test::dropDatabase(dm, QStringLiteral("tst_startupstate")); }

    void typAplikacie_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("expected");
        // Only a table with exactly one row yields its typ; no row gives 0.
        QTest::newRow("no row") << QList<int>{} << 0;
        QTest::newRow("one row, insemination companies") << QList<int>{0} << 0;
        QTest::newRow("one row, breeder") << QList<int>{1} << 1;
        QTest::newRow("one row, VORLANA") << QList<int>{2} << 2;
        // An unknown typ is returned as it stands, not mapped to 0.
        QTest::newRow("one row, unknown type kept") << QList<int>{3} << 3;
        // More than one row gives 0, even when all the rows agree.
        QTest::newRow("two rows") << QList<int>{1, 2} << 0;
        QTest::newRow("three rows of the same type") << QList<int>{1, 1, 1} << 0;
    }
    void typAplikacie()
    {
        QFETCH(QList<int>, rows);
        QFETCH(int, expected);
        exec(QStringLiteral("DELETE FROM tAplParam"));
        for (int typ : rows)
            exec(QStringLiteral("INSERT INTO tAplParam (typ) VALUES(%1)").arg(sql::integer(typ)));
        QCOMPARE(StartupState::readTypAplikacie(dm), expected);
    }

    void typAplikacieWithoutTheTableIsZero()
    {
        exec(QStringLiteral("DELETE FROM tAplParam"));
        exec(QStringLiteral("INSERT INTO tAplParam (typ) VALUES(1)"));
        // Renaming makes the table missing for the reader without losing its row.
        exec(QStringLiteral("RENAME TABLE tAplParam TO tAplParam_odlozena"));
        const int typ = StartupState::readTypAplikacie(dm);
        // The name is restored before any check, so a failing QCOMPARE cannot leave the table
        // missing for later tests.
        exec(QStringLiteral("RENAME TABLE tAplParam_odlozena TO tAplParam"));
        QCOMPARE(typ, 0);
        QCOMPARE(StartupState::readTypAplikacie(dm), 1); // the table is back, so the rename was what mattered
    }

    void aktualneParametre_data()
    {
        QTest::addColumn<QStringList>("rows"); // each "krok,podn,spolocnost,stredisko,fakturacia"
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("aktFarma");
        // With no row there are no parameters, and aktFarma is a single blank.
        QTest::newRow("no row") << QStringList{} << false << QStringLiteral(" ");
        // aktFarma joins krok and podn: '101' and '002' give '101002'.
        QTest::newRow("one company") << QStringList{QStringLiteral("101,002,07,015,1")} << true
                                     << QStringLiteral("101002");
        QTest::newRow("centre chosen, no company yet")
            << QStringList{QStringLiteral("000,000,07,015,0")} << true << QStringLiteral("000000");
        // Two rows give no parameters at all, not the first row's values.
        QTest::newRow("two rows") << QStringList{QStringLiteral("101,002,07,015,1"), QStringLiteral("204,011,07,015,0")}
                                  << false << QStringLiteral(" ");
    }
    void aktualneParametre()
    {
        QFETCH(QStringList, rows);
        QFETCH(bool, found);
        QFETCH(QString, aktFarma);
        exec(QStringLiteral("DELETE FROM tParam"));
        for (const QString &row : rows) {
            const QStringList v = row.split(QLatin1Char(','));
            exec(QStringLiteral(
                     "INSERT INTO tParam (param_krok,param_podn,param_spolocnost,param_stredisko,param_fakturacia) "
                     "VALUES(%1,%2,%3,%4,%5)")
                     .arg(sql::text(v[0]), sql::text(v[1]), sql::text(v[2]), sql::text(v[3]), sql::text(v[4])));
        }
        const auto parametre = StartupState::readAktualneParametre(dm);
        QCOMPARE(parametre.has_value(), found);
        // aktFarma also takes an empty optional, which is the single-blank case.
        QCOMPARE(StartupState::aktFarma(parametre), aktFarma);
        if (found) {
            const QStringList v = rows.first().split(QLatin1Char(','));
            // The fields follow the column order krok, podn, spolocnost, stredisko, fakturacia.
            QCOMPARE(*parametre, (AktualneParametre{v[0], v[1], v[2], v[3], v[4]}));
        }
    }

    void version_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("version");
        // A missing file is not an error; it reads as a value holding a null version.
        QTest::newRow("missing file") << QByteArray() << true << QString();
        QTest::newRow("version given") << QByteArray("[verzia programu]\nverzia=2.3.1\n") << true
                                       << QStringLiteral("2.3.1");
        // CRLF line ends are accepted, and blanks inside the value are kept.
        QTest::newRow("version with blanks and letters")
            << QByteArray("[verzia programu]\r\nverzia=1.0 beta\r\n") << true << QStringLiteral("1.0 beta");
        // A file without the version section still reads, with an empty version.
        QTest::newRow("other section only") << QByteArray("[ine]\nverzia=9\n") << true << QString();
        // An unclosed section header makes the whole file unreadable.
        QTest::newRow("not in the section/key form") << QByteArray("[verzia programu\nverzia\n") << false << QString();
    }
    void version()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, readable);
        QFETCH(QString, version);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("bovitrak.ini"));
        // Empty content writes no file, which is how the missing-file row is set up.
        if (!content.isEmpty())
            writeFile(file, content);
        const auto read = StartupState::readVersion(file);
        QCOMPARE(read.has_value(), readable);
        if (readable)
            QCOMPARE(*read, version);
    }

    void versionOfAFolderInsteadOfAFileIsAnError()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("bovitrak.ini"));
        // A folder at the ini path counts as an error, unlike a missing file.
        QVERIFY(QDir().mkpath(file));
        QVERIFY(!StartupState::readVersion(file).has_value());
    }

    // An empty version still gives the word followed by one blank.
    void versionCaption() { QCOMPARE(StartupState::versionCaption(QString()), QStringLiteral("verzia ")); }

    void editionLook_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("responder");
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("versionLeft");
        using P = app::SplashPicture;
        QTest::newRow("insemination companies")
            << 0 << true << QColor(249, 241, 236) << QStringLiteral("-  pre inseminačné spoločnosti") << false
            << int(P::ImageUvodInsSpol) << 732;
        // Only the breeder edition, type 1, enables the responder and has versionLeft 737; the
        // other known editions have 732.
        QTest::newRow("breeder") << 1 << true << QColor(233, 240, 248) << QStringLiteral("-  pre chovateľa") << true
                                 << int(P::ImageUvod) << 737;
        QTest::newRow("VORLANA") << 2 << true << QColor(234, 244, 232) << QStringLiteral("-  pre VORLANA") << false
                                 << int(P::ImageUvodVorlana) << 732;
        // Types 3 and -1 are unknown: invalid colour, empty label, no picture, the responder on
        // and versionLeft 732.
        QTest::newRow("unknown type keeps the design")
            << 3 << false << QColor() << QString() << true << int(P::None) << 732;
        QTest::newRow("negative type") << -1 << false << QColor() << QString() << true << int(P::None) << 732;
    }
    void editionLook()
    {
        QFETCH(int, typ);
        QFETCH(bool, known);
        QFETCH(QColor, colour);
        QFETCH(QString, label);
        QFETCH(bool, responder);
        QFETCH(int, picture);
        QFETCH(int, versionLeft);
        const app::EditionLook look = app::editionLook(typ);
        QCOMPARE(look.known, known);
        QCOMPARE(look.colour, colour);
        QCOMPARE(look.label, label);
        QCOMPARE(look.responderEnabled, responder);
        QCOMPARE(int(look.picture), picture);
        QCOMPARE(look.versionLeft, versionLeft);
    }

    void manualIsCopiedWhenMissing()
    {
        QTemporaryDir shipped, home;
        writeFile(QDir(shipped.path()).filePath(StartupState::manualFileName()), "%PDF-nova");
        const QString manualFolder = QDir(home.path()).filePath(QStringLiteral("Prirucka"));
        // The target folder does not exist yet; installManual creates it, copies the file and
        // returns true.
        QVERIFY(StartupState::installManual(shipped.path(), manualFolder));
        QFile copy(QDir(manualFolder).filePath(StartupState::manualFileName()));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("%PDF-nova"));
    }

    void manualCopy_data()
    {
        QTest::addColumn<int>("installedAgeDays"); // relative to the shipped file; > 0 older
        QTest::addColumn<bool>("copied");
        QTest::newRow("installed older") << 3 << true;
        QTest::newRow("installed as old as shipped") << 0 << false;
        QTest::newRow("installed newer") << -3 << false;
    }
    void manualCopy()
    {
        QFETCH(int, installedAgeDays);
        QFETCH(bool, copied);
        QTemporaryDir shipped, manual;
        const QString shippedFile = QDir(shipped.path()).filePath(StartupState::manualFileName());
        const QString installedFile = QDir(manual.path()).filePath(StartupState::manualFileName());
        writeFile(shippedFile, "%PDF-nova");
        writeFile(installedFile, "%PDF-stara");
        // Times are fixed so that the three rows differ only in the installed file's age.
        const QDateTime shippedTime(QDate(2024, 5, 10), QTime(12, 0));
        setModified(shippedFile, shippedTime);
        // installedAgeDays 3 dates the installed file 7 May, older than the shipped file's 10 May;
        // 0 gives the same time and -3 gives 13 May.
        setModified(installedFile, shippedTime.addDays(-installedAgeDays));

        // Only a strictly older installed copy is replaced; an equal time counts as up to date.
        QCOMPARE(StartupState::installManual(shipped.path(), manual.path()), copied);
        QFile installed(installedFile);
        QVERIFY(installed.open(QIODevice::ReadOnly));
        QCOMPARE(installed.readAll(), copied ? QByteArray("%PDF-nova") : QByteArray("%PDF-stara"));
        // A second start finds the copy up to date.
        QVERIFY(!StartupState::installManual(shipped.path(), manual.path()));
    }

    void manualNotShippedCopiesNothing()
    {
        QTemporaryDir shipped, manual;
        // With no shipped manual, the call returns false and creates nothing in the target.
        QVERIFY(!StartupState::installManual(shipped.path(), manual.path()));
        QVERIFY(!QFileInfo::exists(QDir(manual.path()).filePath(StartupState::manualFileName())));
    }
};

// No widgets are needed, so a GUI-less application runs the tests.
QTEST_GUILESS_MAIN(TestStartupState)
#include "tst_startupstate.moc"
