/*
 * Table-driven checks of common::format, which turns numbers, dates and QVariant values into
 * display text with a decimal comma, and which tells date formats from number formats. Each *_data
 * slot fills rows of value, format and expected text. The paired slot fetches one row at a time
 * and compares the function's result with it, so a new case needs only one more newRow line.
 * formatKinds checks the format classifier and the ok flag of toNumber directly.
 */
#include "common/displayformat.h"

#include <QtTest>

using namespace bovitrak;

class TestDisplayFormat : public QObject {
    Q_OBJECT

private slots:
    // In a format, '.' marks the decimal place and ',' asks for grouping, while the printed text
    // uses a comma and a no-break space. '#' is a digit that prints nothing when it would be a
    // lone zero, and '0' is a digit that always prints.
    void numbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("printed");
        // The grids' price formats: optional digits only.
        QTest::newRow("###.## two places") << 12.34 << "###.##"
                                           << "12,34";
        QTest::newRow("###.## drops trailing zero") << 12.5 << "###.##"
                                                    << "12,5";
        QTest::newRow("###.## whole number without comma") << 7.0 << "###.##"
                                                           << "7";
        QTest::newRow("###.## zero prints nothing") << 0.0 << "###.##"
                                                    << "";
        QTest::newRow("###.## below one without leading zero") << 0.5 << "###.##"
                                                               << ",5";
        // The double nearest 2.675 lies slightly below it, so this row expects 2,68 where rounding
        // that binary value would give 2,67.
        QTest::newRow("###.## rounds half up") << 2.675 << "###.##"
                                               << "2,68";
        // Placeholders set no limit on width: all five whole digits print under a three-digit
        // pattern.
        QTest::newRow("###.## more digits than placeholders") << 99999.99 << "###.##"
                                                              << "99999,99";
        QTest::newRow("#####.## rounds to two places") << 1234.5678 << "#####.##"
                                                       << "1234,57";
        QTest::newRow("###.# one place") << 33.333 << "###.#"
                                         << "33,3";
        // Required digits.
        QTest::newRow("0.00 pads") << 12.5 << "0.00"
                                   << "12,50";
        QTest::newRow("####0.00 zero") << 0.0 << "####0.00"
                                       << "0,00";
        QTest::newRow("0.0# between") << 1.5 << "0.0#"
                                      << "1,5";
        QTest::newRow("000 leading zeros") << 7.0 << "000"
                                           << "007";
        // Rounding 9.999 to two places carries into the whole part and adds a leading digit.
        QTest::newRow("round up carries") << 9.999 << "0.00"
                                          << "10,00";
        // Signs and sections.
        QTest::newRow("negative") << -3.25 << "0.00"
                                  << "-3,25";
        // -0.001 rounds to 0,00, and the minus sign goes with it.
        QTest::newRow("negative rounding to zero has no minus") << -0.001 << "0.00"
                                                                << "0,00";
        // Sections split at ';' stand for positive, negative and zero values. The negative section
        // brings its own signs, so the minus is dropped and only the parentheses show.
        QTest::newRow("negative section") << -3.25 << "0.00;(0.00)"
                                          << "(3,25)";
        QTest::newRow("zero section") << 0.0 << "0.00;-0.00;'nič'"
                                      << "nič";
        // An empty third section falls back to the first section instead of printing nothing.
        QTest::newRow("empty zero section uses the first") << 0.0 << "0.00;-0.00;"
                                                           << "0,00";
        // Text around the digits.
        QTest::newRow("suffix") << 42.0 << "0 %"
                                << "42 %";
        QTest::newRow("quoted prefix") << 5.5 << "'€ '0.00"
                                       << "€ 5,50";
        // Each ',' group of the format puts U+00A0 between thousands, and QStringLiteral keeps
        // that no-break space exact in the expected text.
        QTest::newRow("grouping") << 1234567.891 << "#,##0.00" << QStringLiteral("1\u00a0234\u00a0567,89");
        // An empty format prints the shortest text that reads back as the same double, still with
        // a comma.
        QTest::newRow("no format: shortest") << 12.5 << ""
                                             << "12,5";
    }
    void numbers()
    {
        QFETCH(double, value);
        QFETCH(QString, format);
        QFETCH(QString, printed);
        QCOMPARE(common::format::number(value, format), printed);
    }

    void dates_data()
    {
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("printed");
        // One fixed moment whose day, month, hour, minute and second each have a single digit, so
        // every row shows whether its pattern pads.
        const QDateTime t(QDate(2009, 3, 7), QTime(8, 5, 9));
        QTest::newRow("dd.mm.yyyy") << t << "dd.mm.yyyy"
                                    << "07.03.2009";
        QTest::newRow("d.m.yy") << t << "d.m.yy"
                                << "7.3.09";
        QTest::newRow("mm.yyyy") << t << "mm.yyyy"
                                 << "03.2009";
        // 'mm' right after hours reads as minutes, although elsewhere it is the month; 'nn' also
        // gives minutes.
        QTest::newRow("minutes after hours") << t << "hh:mm"
                                             << "08:05";
        QTest::newRow("nn minutes and seconds") << t << "dd.mm.yyyy hh:nn:ss"
                                                << "07.03.2009 08:05:09";
        QTest::newRow("Slovak month name") << t << "d. mmmm yyyy"
                                           << "7. marec 2009";
        QTest::newRow("quoted text") << t << "'rok' yyyy"
                                     << "rok 2009";
    }
    void dates()
    {
        QFETCH(QDateTime, value);
        QFETCH(QString, format);
        QFETCH(QString, printed);
        QCOMPARE(common::format::dateTime(value, format), printed);
    }

    void values_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("printed");
        QTest::newRow("NULL is empty") << QVariant() << "###.##"
                                       << "";
        // A date with no format is printed as dd.mm.yyyy.
        QTest::newRow("date without format") << QVariant(QDate(2024, 12, 31)) << ""
                                             << "31.12.2024";
        QTest::newRow("date with format") << QVariant(QDate(2024, 12, 31)) << "mm.yyyy"
                                          << "12.2024";
        // String values are parsed according to the format: ISO date text under a date format, and
        // decimal text with a dot under a number format.
        QTest::newRow("ISO date text") << QVariant(QStringLiteral("2024-01-02")) << "dd.mm.yyyy"
                                       << "02.01.2024";
        QTest::newRow("decimal text from the server") << QVariant(QStringLiteral("15.50")) << "#####.##"
                                                      << "15,5";
        QTest::newRow("integer with format") << QVariant(qlonglong(12)) << "0.00"
                                             << "12,00";
        QTest::newRow("integer without format") << QVariant(qlonglong(-12)) << ""
                                                << "-12";
        // A double with no format prints its shortest exact form, so 0.1 + 0.2 shows the binary
        // error instead of 0,3.
        QTest::newRow("double without format") << QVariant(0.1 + 0.2) << ""
                                               << "0,30000000000000004";
        // Text that does not parse as a number passes through unchanged, leading blank included.
        QTest::newRow("text stays with a number format") << QVariant(QStringLiteral(" HF")) << "###.##"
                                                         << " HF";
        QTest::newRow("Slovak text") << QVariant(QStringLiteral("ľščťžýáíéúäňô")) << ""
                                     << "ľščťžýáíéúäňô";
    }
    void values()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, format);
        QFETCH(QString, printed);
        QCOMPARE(common::format::value(value, format), printed);
    }

    void formatKinds()
    {
        QVERIFY(common::format::isDateFormat(QStringLiteral("dd.mm.yyyy")));
        QVERIFY(common::format::isDateFormat(QStringLiteral("hh:nn")));
        QVERIFY(!common::format::isDateFormat(QStringLiteral("###.##")));
        QVERIFY(!common::format::isDateFormat(QStringLiteral("0 'dní'")));
        // ok starts true, so each later QVERIFY(!ok) proves that toNumber itself cleared it; a
        // null QVariant also counts as not a number.
        bool ok = true;
        QCOMPARE(common::format::toNumber(QVariant(QStringLiteral("12.75")), &ok), 12.75);
        QVERIFY(ok);
        common::format::toNumber(QVariant(QStringLiteral("HF")), &ok);
        QVERIFY(!ok);
        common::format::toNumber(QVariant(), &ok);
        QVERIFY(!ok);
    }
};

// QTEST_GUILESS_MAIN builds main around a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TestDisplayFormat)
#include "tst_displayformat.moc"
