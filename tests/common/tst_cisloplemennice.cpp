/*
 * Checks how normalizujCisloPlemennice turns a typed cow number into the text that is searched
 * for. Digits alone are trimmed, padded to twelve places and given the "SK" prefix, so "42"
 * becomes "SK000000000042". An all-zero or blank entry becomes twelve zeros with no prefix, and
 * text that is not a plain number is padded with zeros and gets no prefix. An empty box gives no
 * value at all.
 */
#include "common/cisloplemennice.h"

#include <QtTest>

using namespace bovitrak;

class TestCisloPlemennice : public QObject {
    Q_OBJECT
private slots:
    void normalizacia_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("searched");
        QTest::newRow("number part of 11 digits") << "80006553050"
                                                  << "SK080006553050";
        QTest::newRow("number part of 12 digits") << "080006553050"
                                                  << "SK080006553050";
        QTest::newRow("short number") << "42"
                                      << "SK000000000042";
        QTest::newRow("blanks around") << "  80006553050 "
                                       << "SK080006553050";
        QTest::newRow("full cow number unchanged") << "SK080006553050"
                                                   << "SK080006553050";
        QTest::newRow("other country unchanged") << "CZ000123456789"
                                                 << "CZ000123456789";
        QTest::newRow("zero has no country") << "0"
                                             << "000000000000";
        QTest::newRow("zeros have no country") << "000000000000"
                                               << "000000000000";
        // Blanks alone count as zero, unlike the empty string tested below.
        QTest::newRow("only blanks read as zero") << "   "
                                                  << "000000000000";
        QTest::newRow("short text padded, no country") << "SK12"
                                                       << "00000000SK12";
        // Thirteen digits are not cut to twelve; they only gain the prefix.
        QTest::newRow("longer number keeps its length") << "1234567890123"
                                                        << "SK1234567890123";
        // Twenty nines are too large for a 64-bit integer and come back exactly as typed.
        QTest::newRow("beyond a whole number") << "99999999999999999999"
                                               << "99999999999999999999";
        QTest::newRow("blank inside is not a number") << "12 34"
                                                      << "000000012 34";
    }
    void normalizacia()
    {
        QFETCH(QString, typed);
        QFETCH(QString, searched);
        const auto result = common::normalizujCisloPlemennice(typed);
        QVERIFY(result.has_value());
        QCOMPARE(*result, searched);
    }

    void emptyBoxHasNoNumber()
    {
        QVERIFY(!common::normalizujCisloPlemennice(QString()).has_value());
        // The message shown when no number is given must read exactly this.
        QCOMPARE(bovitrak::common::NeuvedeneCislo(), QStringLiteral("Neuvedené číslo plemennice !"));
    }
};

QTEST_GUILESS_MAIN(TestCisloPlemennice)
#include "tst_cisloplemennice.moc"
