/*
 * Checks the start-up splash window: its look as built, what it reads when first shown, and how it
 * behaves when shown before the database connection is open. Each test builds its own splash over
 * a shared data module and a scripted dialog recorder, and sets the global TypAplikacie back to -1
 * before the run. The configuration file is written into a temporary directory that the
 * BOVITRAK_DATA_DIR environment variable points to. So every test controls both the stored edition
 * row and the version text the splash reads.
 */
#include "app/tformuvodny.h"
#include "app/typaplikacie.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace bovitrak;
using app::TFormUvodny;

// Test object. The data module, the dialog recorder and the temporary directory live for the whole
// run, so the database is opened once and the data directory stays the same between tests.
class TestTFormUvodny : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    // Records every message box the code under test would show; tests read it through entries,
    // texts() and last().
    test::ScriptedDialogs dialogs;
    // Holds bovitrak.ini. Its path is exported in initTestCase, before any splash is built.
    QTemporaryDir data;

    void exec(const QString &statement) { test::exec(dm, statement); }

    // Replaces the whole configuration file. The Truncate flag keeps a shorter content from
    // leaving the tail of an earlier, longer one.
    void writeConfig(const QByteArray &content)
    {
        QFile f(QDir(data.path()).filePath(QStringLiteral("bovitrak.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

private slots:
    void initTestCase()
    {
        // The environment variable must be set before any splash reads the configuration, which is
        // why it is set here rather than per test.
        qputenv("BOVITRAK_DATA_DIR", data.path().toUtf8());
        test::openFreshDatabase(dm, QStringLiteral("tst_tformuvodny"));
    }
    void cleanupTestCase() { test::dropDatabase(dm, QStringLiteral("tst_tformuvodny")); }
    void init()
    {
        dialogs.clear();
        // -1 marks "not read yet", so a test can tell whether showing the splash (or ZobrazEdiciu)
        // set the edition.
        TypAplikacie = -1;
        // A valid default configuration; tests that need another version or a broken file
        // overwrite it after this.
        writeConfig("[verzia programu]\nverzia=3.1\n");
    }

    // Before show() the splash only has its built-in look: frameless, 900x595, white, a
    // placeholder version text and all three pictures hidden.
    void designedState()
    {
        TFormUvodny splash(dm);
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(splash.size(), QSize(900, 595));
        QCOMPARE(splash.palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(splash.Label7->text(), QStringLiteral("verzia x"));
        for (const char *name : {"ImageUvod", "ImageUvodInsSpol", "ImageUvodVorlana"})
            QVERIFY(splash.findChild<QLabel *>(QLatin1String(name))->isHidden());
        QCOMPARE(TypAplikacie, -1); // nothing is read before the window is shown
    }

    // Each row gives the tAplParam typ values to insert, the edition expected in TypAplikacie, the
    // picture that should be visible and the version label's expected x position.
    void showPicksThePictureOfTheEdition_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("picture"); // empty: none
        QTest::addColumn<int>("labelLeft");
        QTest::newRow("insemination companies") << QList<int>{0} << 0 << "ImageUvodInsSpol" << 732;
        QTest::newRow("breeder") << QList<int>{1} << 1 << "ImageUvod" << 737;
        QTest::newRow("VORLANA") << QList<int>{2} << 2 << "ImageUvodVorlana" << 732;
        // An empty table and a table with two rows both end as edition 0 with the
        // insemination-companies picture. More than one row is treated like no row at all.
        QTest::newRow("no row") << QList<int>{} << 0 << "ImageUvodInsSpol" << 732;
        QTest::newRow("two rows") << QList<int>{1, 1} << 0 << "ImageUvodInsSpol" << 732;
        // An edition outside 0..2 is still stored in TypAplikacie, but no picture is shown and the
        // window keeps its built size and label position.
        QTest::newRow("unknown type 3") << QList<int>{3} << 3 << "" << -1;
        QTest::newRow("unknown type -1") << QList<int>{-1} << -1 << "" << -1;
    }
    void showPicksThePictureOfTheEdition()
    {
        QFETCH(QList<int>, rows);
        QFETCH(int, typ);
        QFETCH(QString, picture);
        QFETCH(int, labelLeft);
        // The table is emptied first, so the rows from the data row are the only ones the splash
        // can see.
        exec(QStringLiteral("DELETE FROM tAplParam"));
        for (int row : rows)
            exec(QStringLiteral("INSERT INTO tAplParam (typ) VALUES(%1)").arg(sql::integer(row)));

        writeConfig("[verzia programu]\nverzia=1.0.0\n");
        TFormUvodny splash(dm);
        // Taken before show() so the unknown-edition rows can prove the label was not moved.
        const QPoint designedLabel = splash.Label7->pos();
        splash.show();
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(TypAplikacie, typ);
        QCOMPARE(splash.Label7->text(), QStringLiteral("verzia 1.0.0"));
        // The whole text fits, whatever the edition.
        QVERIFY2(
            splash.Label7->width() >= splash.Label7->sizeHint().width(),
            qPrintable(QStringLiteral("%1 < %2").arg(splash.Label7->width()).arg(splash.Label7->sizeHint().width())));

        // Collects the names of the visible pictures, so the check below also fails if more than
        // one is shown.
        QStringList shown;
        for (const char *name : {"ImageUvod", "ImageUvodInsSpol", "ImageUvodVorlana"}) {
            auto *image = splash.findChild<QLabel *>(QLatin1String(name));
            if (!image->isHidden())
                shown << image->objectName();
        }
        if (picture.isEmpty()) {
            QVERIFY(shown.isEmpty());
            QCOMPARE(splash.size(), QSize(900, 595));
            QCOMPARE(splash.Label7->pos(), designedLabel);
            return;
        }
        QCOMPARE(shown, QStringList{picture});
        auto *image = splash.findChild<QLabel *>(picture);
        // A known edition fills the window with its picture and shrinks the height from 595 to
        // 594.
        QCOMPARE(image->geometry(), QRect(0, 0, 900, 594));
        QVERIFY(!image->pixmap().isNull());
        QCOMPARE(splash.height(), 594);
        // The version label moves to y 420. Its x is 737 for the breeder edition and 732 for the
        // other two, per the data rows.
        QCOMPARE(splash.Label7->pos(), QPoint(labelLeft, 420));
        QCOMPARE(splash.Label7->font().pixelSize(), 16);
        QVERIFY(splash.Label7->font().bold());
        QCOMPARE(splash.Label7->font().family(), QStringLiteral("Arial"));
        QCOMPARE(splash.Label7->palette().color(QPalette::WindowText), QColor(Qt::white));
    }

    // The splash is up before the database is: it names the steps of the start
    // and shows the edition once the connection is open.
    void shownBeforeTheConnectionNamesTheStepsThenTheEdition()
    {
        // Edition 2 is stored, but the connection that the splash gets is not open yet, so showing
        // must not read it.
        exec(QStringLiteral("DELETE FROM tAplParam"));
        exec(QStringLiteral("INSERT INTO tAplParam (typ) VALUES(2)"));
        db::TDMBovidat notYetOpen;
        TFormUvodny splash(notYetOpen);
        splash.show();
        QVERIFY(dialogs.entries.isEmpty());
        // Without a connection the edition stays unread (-1), while the version still comes from
        // the configuration file written in init.
        QCOMPARE(TypAplikacie, -1);
        QCOMPARE(splash.Label7->text(), QStringLiteral("verzia 3.1"));
        QVERIFY(splash.LabelKrok->isHidden());

        // NastavKrok with text shows the step label; with an empty string (below) it hides it
        // again.
        splash.NastavKrok(QStringLiteral("Spúšťam databázový server…"));
        QVERIFY(splash.LabelKrok->isVisible());
        QCOMPARE(splash.LabelKrok->text(), QStringLiteral("Spúšťam databázový server…"));
        QVERIFY(splash.rect().contains(splash.LabelKrok->geometry()));

        // Opens the same test database that the shared module uses, so the edition 2 row inserted
        // above is now readable.
        notYetOpen.open(test::testServerSettings(QStringLiteral("tst_tformuvodny")));
        // Called once the connection is open; it reads the edition and shows its picture, as
        // show() does when the connection is already open.
        splash.ZobrazEdiciu();
        QCOMPARE(TypAplikacie, 2);
        QVERIFY(!splash.findChild<QLabel *>(QStringLiteral("ImageUvodVorlana"))->isHidden());
        // The step stays readable over the picture.
        QVERIFY(splash.children().last() == splash.LabelKrok);
        splash.NastavKrok(QString());
        QVERIFY(splash.LabelKrok->isHidden());
    }

    void garbledConfigurationIsReportedAndStartGoesOn()
    {
        // An unclosed section header and a key without a value.
        writeConfig("[verzia programu\nverzia\n");
        exec(QStringLiteral("DELETE FROM tAplParam"));
        exec(QStringLiteral("INSERT INTO tAplParam (typ) VALUES(1)"));
        TFormUvodny splash(dm);
        splash.show();
        // The broken file produces exactly one error dialog, and showing goes on past it.
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Chyba pri nacitani konfiguracie.")});
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        // The version keeps its placeholder text, yet the edition is still read from the database.
        QCOMPARE(splash.Label7->text(), QStringLiteral("verzia x"));
        QCOMPARE(TypAplikacie, 1);
    }
};

QTEST_MAIN(TestTFormUvodny)
#include "tst_tformuvodny.moc"
