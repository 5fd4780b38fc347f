#include "common/prehladinseminacii.h"
#include "db/tdmbovidat.h"
#include "herd/plemennice.h"
#include "support/testdb.h"

#include <QtTest>

using namespace bovitrak;
using namespace bovitrak::herd;

namespace {
const QString DbName = QStringLiteral("tst_plemennice");
const QString Krava1 = QStringLiteral("SK000000000001");
const QString Krava2 = QStringLiteral("SK000000000002");
const QString Krava3 = QStringLiteral("SK000000000003");
const QChar Stlpec = QLatin1Char('|');
const QChar Riadok = QLatin1Char('\n');
} // namespace

class TestPlemennice : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;

    void exec(const QString &statement) { test::exec(dm, statement); }
    QString rows(const QString &statement) { return test::rowsText(dm, statement, Stlpec, Riadok); }

private slots:
    void initTestCase() { test::openFreshDatabase(dm, DbName); }
    void cleanupTestCase() { test::dropDatabase(dm, DbName); }
    void init()
    {
        for (const char *t : {"tplem_zu", "tplem_in", "tplem_ot", "tplem_et", "tanimal", "t_VprBykIns", "t_prBykIns"})
            exec(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    }

    // Each cow's latest insemination in its own right (a later RE passed over)
    // and her latest calving; a cow without records keeps her row.
    void basicFileLatestRecords()
    {
        test::addCow(dm, Krava1, QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("002"));
        test::addCow(dm, Krava2);
        test::addInsemination(dm, Krava1, QDate(2024, 1, 10), 1);
        test::addInsemination(dm, Krava1, QDate(2024, 2, 1), 2);
        test::addInsemination(dm, Krava1, QDate(2024, 2, 2), 2, 1);
        exec(QStringLiteral("UPDATE tplem_in SET technik = '000042', byk_reg = '202', znak_TEL = '07' "
                            "WHERE cis_plem = 'SK000000000001' AND dat_insem = '2024-02-01'"));
        test::addCalving(dm, Krava1, QDate(2022, 5, 1), 1);
        test::addCalving(dm, Krava1, QDate(2023, 6, 1), 2);
        exec(QStringLiteral("UPDATE tplem_zu SET pInt = 400, pSer = 80, pMed = 1.5, znak_ET = '1' "
                            "WHERE cis_plem = 'SK000000000001'"));

        Plemennice::VytvorZakladnySubor(dm);

        QCOMPARE(
            rows(QStringLiteral("SELECT krok,podn,chom,plca,cpop,znet,krja,tech,znmb,pint,pser,pmed,blin,breg,"
                                "dapi,IFNULL(pori,'-'),CONCAT('[',znbr,']'),daot,dovy,davy FROM zs ORDER BY plca")),
            QStringLiteral("101|001|002|SK000000000001|0000|1|1|000042|0|400|80|1.5| HF|202|2024-02-01|2|[7]|"
                           "2023-06-01|00|\n"
                           "101|001|001|SK000000000002|0000|0|1||0|0|0|0||||-|||00|"));
        QCOMPARE(rows(QStringLiteral("SELECT cis_plem,dat_insem FROM t_pinExpZVK")),
                 QStringLiteral("SK000000000001|2024-02-01"));
        QCOMPARE(rows(QStringLiteral("SELECT cis_plem,dat_otel,por_lakt FROM t_potExpZVK")),
                 QStringLiteral("SK000000000001|2023-06-01|2"));
    }

    void pregnancySign_data()
    {
        QTest::addColumn<QString>("znakTel");
        QTest::addColumn<QString>("znbr");
        QTest::newRow("not yet examined") << "88"
                                          << " ";
        QTest::newRow("pregnant") << "07"
                                  << "7";
        QTest::newRow("not pregnant") << "00"
                                      << "0";
        QTest::newRow("to be examined") << "01"
                                        << "1";
    }
    void pregnancySign()
    {
        QFETCH(QString, znakTel);
        QFETCH(QString, znbr);
        test::addCow(dm, Krava1);
        test::addInsemination(dm, Krava1, QDate(2024, 3, 1));
        exec(QStringLiteral("UPDATE tplem_in SET znak_TEL = '%1'").arg(znakTel));
        Plemennice::VytvorZakladnySubor(dm);
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT znbr FROM zs")).toString(), znbr);
    }

    // A cow with re-inseminations only has no insemination in the file; a
    // rebuild replaces every row of the one before.
    void basicFileRebuilt()
    {
        test::addCow(dm, Krava1);
        test::addInsemination(dm, Krava1, QDate(2024, 3, 1), 1, 1);
        Plemennice::VytvorZakladnySubor(dm);
        QCOMPARE(rows(QStringLiteral("SELECT plca,IFNULL(dapi,'-') FROM zs")), QStringLiteral("SK000000000001|-"));

        test::addCow(dm, Krava2);
        test::addInsemination(dm, Krava2, QDate(2024, 3, 2));
        test::addCalving(dm, Krava2, QDate(2023, 1, 1));
        exec(QStringLiteral("DELETE FROM tplem_zu WHERE cis_plem = 'SK000000000001'"));
        Plemennice::VytvorZakladnySubor(dm);
        QCOMPARE(rows(QStringLiteral("SELECT plca,dapi,daot FROM zs")),
                 QStringLiteral("SK000000000002|2024-03-02|2023-01-01"));
        QCOMPARE(rows(QStringLiteral("SELECT cis_plem FROM t_pinExpZVK")), QStringLiteral("SK000000000002"));
    }
};

QTEST_GUILESS_MAIN(TestPlemennice)
#include "tst_plemennice.moc"
