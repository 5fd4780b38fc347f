/*
 * Table-driven checks of the code helpers in common: tvarKoduLinie and jeKodLinieSpravny for line
 * codes, ciselnyKod and doplnNulyAkJeCislo for zero-padded numeric codes, and hodnotaDo100000 for
 * prices. Each *_data slot lists the typed text and the form expected back. A refusal shows as an
 * empty optional or a false flag.
 */
#include "common/kodlinie.h"

#include <QtTest>

using namespace bovitrak;

class TestKodLinie : public QObject {
    Q_OBJECT
private slots:
    // tvarKoduLinie trims, upper-cases and right-aligns to three places with blanks, so " h "
    // becomes "  H". Longer text is kept whole, which is why "abcd" stays four characters and is
    // then refused by the validity check.
    void lineCodeForm_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("valid");
        QTest::newRow("two letters") << "hf"
                                     << " HF" << true;
        QTest::newRow("one letter") << "h"
                                    << "  H" << true;
        QTest::newRow("three letters") << "hol"
                                       << "HOL" << true;
        QTest::newRow("mixed case") << "hOl"
                                    << "HOL" << true;
        QTest::newRow("already in form") << " HF"
                                         << " HF" << true;
        QTest::newRow("blanks around") << " h "
                                       << "  H" << true;
        QTest::newRow("digits") << "12"
                                << " 12" << true;
        QTest::newRow("empty") << ""
                               << "" << false;
        // Text made only of blanks trims to empty, which the check refuses.
        QTest::newRow("only blanks") << "   "
                                     << "" << false;
        QTest::newRow("four upper-cased but too long") << "abcd"
                                                       << "ABCD" << false;
    }
    void lineCodeForm()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(bool, valid);
        QCOMPARE(common::tvarKoduLinie(typed), kept);
        // Validity is checked on the normalised form, not on the text as typed.
        QCOMPARE(common::jeKodLinieSpravny(common::tvarKoduLinie(typed)), valid);
    }

    // ciselnyKod trims the text and accepts digits only. It refuses zero and anything wider than
    // the width, and left-pads with zeros. For example, "7" at SirkaChovu gives "007", while "123"
    // at SirkaSpolocnosti is refused because that width holds two digits here.
    void numericCode_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("kept"); // empty: refused
        QTest::newRow("company 5") << "5" << common::SirkaSpolocnosti << "05";
        QTest::newRow("herd 7") << "7" << common::SirkaChovu << "007";
        QTest::newRow("register 12 with blanks") << " 12 " << common::SirkaRegistra << "012";
        QTest::newRow("technician 42") << "42" << common::SirkaTechnika << "000042";
        QTest::newRow("full width") << "123" << common::SirkaKrok << "123";
        QTest::newRow("zero") << "0" << common::SirkaSpolocnosti << "";
        QTest::newRow("zeros") << "000" << common::SirkaKrok << "";
        QTest::newRow("letters") << "ab" << common::SirkaSpolocnosti << "";
        QTest::newRow("negative") << "-5" << common::SirkaKrok << "";
        QTest::newRow("too long") << "123" << common::SirkaSpolocnosti << "";
        QTest::newRow("empty") << "" << common::SirkaKrok << "";
    }
    void numericCode()
    {
        QFETCH(QString, typed);
        QFETCH(int, width);
        QFETCH(QString, kept);
        const auto code = common::ciselnyKod(typed, width);
        // An empty expected text means the optional must be empty, so one column covers both
        // outcomes.
        QCOMPARE(code.has_value(), !kept.isEmpty());
        if (code)
            QCOMPARE(*code, kept);
    }

    // doplnNulyAkJeCislo pads with zeros only text that is a nonzero number; "SK 12", "0" and the
    // empty text come back unchanged.
    void fillOnlyNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("kept");
        QTest::newRow("postcode 1234") << "1234" << common::SirkaPSC << "01234";
        QTest::newRow("registration number") << "123456" << common::SirkaICO << "0000123456";
        QTest::newRow("text stays") << "SK 12" << common::SirkaPSC << "SK 12";
        QTest::newRow("zero stays") << "0" << common::SirkaPSC << "0";
        QTest::newRow("empty stays") << "" << common::SirkaPSC << "";
    }
    void fillOnlyNumbers()
    {
        QFETCH(QString, typed);
        QFETCH(int, width);
        QFETCH(QString, kept);
        QCOMPARE(common::doplnNulyAkJeCislo(typed, width), kept);
    }

    // hodnotaDo100000 reads empty or blank text as 0 and takes either a dot or a comma as the
    // decimal mark. It accepts values from 0 up to, but not including, 100000. The value column is
    // checked only when the price is accepted.
    void priceBounds_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("value");
        QTest::newRow("empty is 0") << "" << true << 0.0;
        QTest::newRow("blank is 0") << "  " << true << 0.0;
        QTest::newRow("zero") << "0" << true << 0.0;
        QTest::newRow("just below the bound") << "99999.99" << true << 99999.99;
        QTest::newRow("decimal comma") << "12,50" << true << 12.5;
        QTest::newRow("the bound") << "100000" << false << 0.0;
        QTest::newRow("above") << "250000" << false << 0.0;
        QTest::newRow("negative") << "-0.01" << false << 0.0;
        QTest::newRow("not a number") << "abc" << false << 0.0;
    }
    void priceBounds()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(double, value);
        const auto price = common::hodnotaDo100000(typed);
        QCOMPARE(price.has_value(), accepted);
        if (price)
            QCOMPARE(*price, value);
    }
};

QTEST_GUILESS_MAIN(TestKodLinie)
#include "tst_kodlinie.moc"
