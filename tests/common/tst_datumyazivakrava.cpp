/*
 * Checks the date helpers and the SQL condition that picks living cows. posunOMesiace shifts a
 * date by whole months and clamps the day to the target month, while posunHranicuObdobia also
 * keeps a month's last day on the last day. Typed dates must be day.month with a four-digit year,
 * and a fixed "today" can be set and cleared. The cow test builds and drops its own database.
 */
#include "common/datumy.h"
#include "common/zivakrava.h"
#include "support/testdb.h"

#include <QtTest>

using namespace bovitrak;

class TestDatumyAZivaKrava : public QObject {
    Q_OBJECT
private slots:
    void shifts_data()
    {
        QTest::addColumn<QDate>("den");
        QTest::addColumn<int>("mesiace");
        QTest::addColumn<QDate>("posun");
        QTest::addColumn<QDate>("hranica");
        QTest::newRow("31 March - 1 into a leap February")
            << QDate(2024, 3, 31) << -1 << QDate(2024, 2, 29) << QDate(2024, 2, 29);
        // 30 April is the last day of April, so three months back the boundary moves to 31 January
        // while the plain shift stays on the 30th.
        QTest::newRow("30 April - 3: a month end goes to the month end")
            << QDate(2024, 4, 30) << -3 << QDate(2024, 1, 30) << QDate(2024, 1, 31);
        QTest::newRow("28 February 2023 is a month end")
            << QDate(2023, 2, 28) << 1 << QDate(2023, 3, 28) << QDate(2023, 3, 31);
        // 2024 is a leap year, so 28 February is not a month end and both shifts keep the 28th.
        QTest::newRow("28 February 2024 is not") << QDate(2024, 2, 28) << 1 << QDate(2024, 3, 28) << QDate(2024, 3, 28);
        QTest::newRow("mid-month across a year")
            << QDate(2024, 11, 15) << 3 << QDate(2025, 2, 15) << QDate(2025, 2, 15);
    }
    void shifts()
    {
        QFETCH(QDate, den);
        QFETCH(int, mesiace);
        QFETCH(QDate, posun);
        QFETCH(QDate, hranica);
        QCOMPARE(common::datum::posunOMesiace(den, mesiace), posun);
        QCOMPARE(common::datum::posunHranicuObdobia(den, mesiace), hranica);
    }

    void monthsAndDays()
    {
        QCOMPARE(common::datum::poslednyDenMesiaca(QDate(2024, 2, 10)), QDate(2024, 2, 29));
        // 2100 is divisible by 100 but not by 400, so its February has 28 days.
        QCOMPARE(common::datum::poslednyDenMesiaca(QDate(2100, 2, 10)), QDate(2100, 2, 28));
        QCOMPARE(common::datum::prvyDenMesiaca(QDate(2024, 2, 10)), QDate(2024, 2, 1));
        // The count runs from the first date to the second: 1 March back to 28 February 2024
        // passes 29 February, giving -2.
        QCOMPARE(common::datum::dniMedzi(QDate(2024, 3, 1), QDate(2024, 2, 28)), std::optional<qint64>(-2));
        // No history is no day count, never 0.
        QVERIFY(!common::datum::dniMedzi(QDate(), QDate(2024, 2, 28)).has_value());
        QVERIFY(!common::datum::dniMedzi(QDate(2024, 2, 28), QDate()).has_value());
    }

    void typedDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("den");
        QTest::newRow("full") << "05.03.2024" << QDate(2024, 3, 5);
        QTest::newRow("short day and month") << "5.3.2024" << QDate(2024, 3, 5);
        QTest::newRow("29 February of a leap year") << "29.02.2024" << QDate(2024, 2, 29);
        QTest::newRow("impossible day") << "31.02.2024" << QDate();
        QTest::newRow("letters") << "abc" << QDate();
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("box mask left empty") << "  .  .    " << QDate();
        QTest::newRow("two-digit year") << "05.03.24" << QDate();
    }
    void typedDates()
    {
        QFETCH(QString, text);
        QFETCH(QDate, den);
        QCOMPARE(common::datum::zTextu(text), den);
        // Every valid date must also survive a trip through naText and back.
        if (den.isValid())
            QCOMPARE(common::datum::zTextu(common::datum::naText(den)), den);
    }

    void fixedToday()
    {
        common::datum::nastavDnes(QDate(2024, 3, 31));
        QCOMPARE(common::datum::dnes(), QDate(2024, 3, 31));
        // A null date clears the fixed day, and dnes() follows the system clock again.
        common::datum::nastavDnes(QDate());
        QCOMPARE(common::datum::dnes(), QDate::currentDate());
    }

    // The seven stored forms of "not culled" are living; a culling reason and a
    // cow without a base record are not.
    void livingCows()
    {
        db::TDMBovidat dm;
        test::openFreshDatabase(dm, QStringLiteral("tst_datumyazivakrava"));
        const QStringList zive{"00", "", " ", "  ", "0", " 0", "0 "};
        int cislo = 0;
        for (const QString &dovod : zive + QStringList{"60", "02"}) {
            // Numbers 1 to 9 are padded to twelve digits, as in SK000000000001; the first seven
            // get the living forms and the last two a culling reason.
            const QString krava = QStringLiteral("SK%1").arg(++cislo, 12, 10, QLatin1Char('0'));
            test::addCow(dm, krava);
            test::exec(dm, "UPDATE tplem_zu SET dovod_vyr = '" + dovod + "' WHERE cis_plem = '" + krava + "'");
        }
        QCOMPARE(test::scalar(dm, "SELECT COUNT(*) FROM tplem_zu AS m WHERE " + common::zivaKrava("m")).toInt(),
                 zive.size());
        QCOMPARE(test::scalar(dm, "SELECT COUNT(*) FROM tplem_zu WHERE NOT " + common::zivaKrava()).toInt(), 2);
        // This insemination has no cow record, so the left join leaves m's columns null and the
        // condition must reject the row.
        test::addInsemination(dm, QStringLiteral("SK999999999999"), QDate(2024, 1, 1));
        QCOMPARE(test::scalar(dm, "SELECT COUNT(*) FROM tplem_in AS i LEFT JOIN tplem_zu AS m ON m.cis_plem = "
                                  "i.cis_plem WHERE " +
                                      common::zivaKrava("m"))
                     .toInt(),
                 0);
        test::dropDatabase(dm, QStringLiteral("tst_datumyazivakrava"));
    }
};

QTEST_GUILESS_MAIN(TestDatumyAZivaKrava)
#include "tst_datumyazivakrava.moc"
