// Real numbers in the lists' grids and boxes: a column's display format, the
// shortest form elsewhere, and text left alone.
#include "db/tdmbovidat.h"
#include "support/testdb.h"
#include "ui/formatcisel.h"
#include "ui/usporiadanie.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QtTest>

using namespace bovitrak;

// Each test puts a one-row query into a QSqlQueryModel and asks ui::FormatCisel for the text of a
// cell.
class TestFormatCisel : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;

private slots:
    void initTestCase() { test::openFreshDatabase(dm, QStringLiteral("tst_formatcisel")); }
    void cleanupTestCase() { test::dropDatabase(dm, QStringLiteral("tst_formatcisel")); }

    // The rows trace the rules. With "###.##", 12.5 shows as "12,5", 16.525 rounds to "16,53", and
    // 0 or NULL shows nothing. With no format, 60 and 87.5 show in their shortest form with a
    // decimal comma.
    void cells_data()
    {
        QTest::addColumn<QString>("value"); // a DOUBLE column's value as the server gets it
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::newRow("price") << "12.5"
                               << "###.##"
                               << "12,5";
        QTest::newRow("price rounded") << "16.525"
                                       << "###.##"
                                       << "16,53";
        QTest::newRow("price 0 shows nothing") << "0"
                                               << "###.##"
                                               << "";
        QTest::newRow("dose price") << "99999.99"
                                    << "#####.##"
                                    << "99999,99";
        QTest::newRow("count without a format") << "60"
                                                << ""
                                                << "60";
        QTest::newRow("share without a format") << "87.5"
                                                << ""
                                                << "87,5";
        QTest::newRow("NULL") << "NULL"
                              << "###.##"
                              << "";
    }
    void cells()
    {
        QFETCH(QString, value);
        QFETCH(QString, format);
        QFETCH(QString, text);
        QSqlQuery q(dm.connection());
        // The second column is text that holds "12.5"; it must come back unchanged.
        QVERIFY(q.exec(QStringLiteral("SELECT CAST(%1 AS DOUBLE) AS cena, 'Farma 12.5' AS nazov").arg(value)));
        QSqlQueryModel data;
        data.setQuery(std::move(q));
        // Through the sorting proxy the lists put over their data sets.
        ui::UsporiadanyModel model;
        model.setSourceModel(&data);
        ui::FormatCisel f;
        // The format is set for "CENA" while the column is named cena, so the formatted rows need
        // the name match to ignore case.
        if (!format.isEmpty())
            f.nastavFormat(QStringLiteral("CENA"), format);
        QCOMPARE(f.text(model.index(0, 0)), text);
        QLineEdit box;
        // The editor box must get the same text that the cell shows.
        f.setEditorData(&box, model.index(0, 0));
        QCOMPARE(box.text(), text);
        QCOMPARE(f.text(model.index(0, 1)), QStringLiteral("Farma 12.5"));
    }

    // Dates show as the grids show them, whatever the desktop's locale says.
    void datesWhateverTheLocale()
    {
        const QLocale predtym;
        // US English would put the month first; the expected "05.03.2024" shows that the default
        // locale is not used.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QSqlQuery q(dm.connection());
        QVERIFY(q.exec(QStringLiteral("SELECT DATE '2024-03-05' AS datum, TIMESTAMP '2024-03-05 07:08:09' AS cas")));
        QSqlQueryModel data;
        data.setQuery(std::move(q));
        // A local subclass makes the protected initStyleOption callable here.
        struct Grid : ui::FormatCisel {
            using ui::FormatCisel::initStyleOption;
        } f;
        QCOMPARE(f.text(data.index(0, 0)), QStringLiteral("05.03.2024"));
        // A timestamp shows to the minute, without seconds.
        QCOMPARE(f.text(data.index(0, 1)), QStringLiteral("05.03.2024 07:08"));
        QStyleOptionViewItem option;
        // The style option a grid paints from carries the same text as text() returns.
        f.initStyleOption(&option, data.index(0, 0));
        QCOMPARE(option.text, QStringLiteral("05.03.2024"));
        // Restores the locale saved at the start, so later tests see it unchanged.
        QLocale::setDefault(predtym);
    }
};

QTEST_MAIN(TestFormatCisel)
#include "tst_formatcisel.moc"
