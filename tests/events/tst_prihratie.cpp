/*
 * Posts batches of inseminations, pregnancy results and calvings through Prihratie against a fresh
 * database, then checks the herd tables by SQL. Each case starts from emptied herd and batch
 * tables (init). It fills the batches with vlozIns, vlozTel and vlozOtl and the herd through the
 * test helpers, runs one posting, and reads tplem_zu, tplem_in, tplem_ot, tplem_et, tanimal and
 * the batch tables. stav() turns all of these into one text, so refusal and failure cases can
 * require that nothing changed at all. The fixed today Dnes is set for the whole run, because
 * entry and culling dates are compared with it.
 */
#include "common/datumy.h"
#include "common/odmietnutie.h"
#include "db/dberror.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "events/prihratie.h"
#include "reports/engine/printreport.h"
#include "reports/engine/reportproject.h"
#include "support/pdftext.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"

#include <QTemporaryDir>

#include <QtTest>

using namespace bovitrak;
using events::Prihratie;
using events::VysledokPrihratia;
namespace texty = events::textyPrihratia;

namespace {

// Postings stamp dat_vstupu and dat_vyr with this date. Expected rows spell it out as 2024-11-20,
// so changing it means changing those strings too.
const QDate Dnes(2024, 11, 20);

// One insemination record of the batch as the entry leaves it after a clean check.
struct Ins {
    QString krava;
    // Goes to Dat_insem; it is the day every interval of the record is counted to.
    QDate datum;
    // Goes to por_insem. With 2 instead of 1 the reported calving gives no pInt ("second service
    // gives no pInt").
    int poradie = 1;
    // Goes to znak_TEL. In the cases below 09, 08 and 07 give a pSer, while 88 and 06 give none.
    QString znakTel = QStringLiteral("00");
    // When valid, vlozIns also writes znak_POHL '01' and Dat_otel, and the posting adds one
    // tplem_ot row for it (checked by the tplem_ot count in inseminationIntervals).
    QDate otelenie = {};
    // When not empty it goes to matka with znak_PRET '1', and the posting also writes a tplem_et
    // row for the record; when empty both columns are NULL.
    QString matka = {};
    // Goes to znak_KTG. A '1' turns a category 3 cow into 1 in tanimal and tplem_zu, and a '3'
    // leaves her as she is (inseminationRows).
    QString kategoria = QStringLiteral("1");
    // Goes to krok. lastCalvingOfAnyCompany sets 205 to post a cow of another company.
    QString krok = QStringLiteral("101");
    // Goes to por_REinsem. Two records of one cow on one date that differ only here become two
    // tplem_in rows.
    int reInsem = 0;
};

// One row of the pregnancy-result batch davka_tel.
struct Tel {
    QString krava;
    // The insemination date the result refers to. Without a tplem_in row of that cow and date, the
    // result is not written and stays in the batch.
    QDate datum;
    QString vysledok; // "  " = none typed
    // Goes to Status_zaznamu. With 0 the row is not posted and stays in davka_tel ("status 0
    // stays").
    int status = 1;
};

} // namespace

// Lets Ins be a column type of QTest data rows, which needs it default-constructible and copyable.
Q_DECLARE_METATYPE(Ins)

class TestPrihratie : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;

    QVariant hodnota(const QString &statement) { return test::scalar(dm, statement); }
    // Meant for COUNT(*) statements; a NULL result reads as 0.
    int pocet(const QString &statement) { return hodnota(statement).toInt(); }
    // One column of the cow's tplem_zu row. The column name goes into the statement as given, so
    // only literal column names are passed.
    QVariant zu(const QString &krava, const QString &stlpec)
    {
        return hodnota(QStringLiteral("SELECT %1 FROM tplem_zu WHERE cis_plem = %2").arg(stlpec, sql::text(krava)));
    }

    // Writes one record as a clean check leaves it: Status_zaznamu 1 and ERR_oznam ' '. The first
    // arg call fills %1 to %9, and the chained second call fills %10 and %11, which depend on
    // whether a calving is reported.
    void vlozIns(const Ins &r)
    {
        test::exec(
            dm, QStringLiteral("INSERT INTO davka_ins (cis_plem,krok,podn,chom,Dat_insem,technik,znak_KTG,por_insem,"
                               "por_REinsem,byk_lin,byk_reg,znak_TCHL,znak_SEXS,znak_TEL,matka,znak_PRET,cena_ukon,"
                               "cena_davka,dodavatel_spol,dodavatel_str,znak_POHL,Dat_otel,Status_zaznamu,ERR_oznam) "
                               "VALUES(%1,%2,'001','001',%3,'000001',%4,%5,%6,' HF','101','00','0',%7,%8,%9,12.5,20,"
                               "'01','001',%10,%11,1,' ')")
                    .arg(sql::text(r.krava), sql::text(r.krok), sql::date(r.datum), sql::text(r.kategoria),
                         sql::integer(r.poradie), sql::integer(r.reInsem), sql::text(r.znakTel),
                         sql::textOrNull(r.matka.isEmpty() ? QString() : r.matka),
                         r.matka.isEmpty() ? sql::null() : sql::text(QStringLiteral("1")))
                    .arg(r.otelenie.isValid() ? sql::text(QStringLiteral("01")) : sql::null(), sql::date(r.otelenie)));
    }
    // The result goes to znak_vTEL. The other columns are fixed, and por_insem is 1.
    void vlozTel(const Tel &r)
    {
        test::exec(dm,
                   QStringLiteral("INSERT INTO davka_tel (cis_plem,krok,podn,chom,Dat_insem,technik,znak_KTG,nKTG,"
                                  "por_insem,byk_lin,byk_reg,znak_TEL,nTEL,znak_vTEL,Status_zaznamu) "
                                  "VALUES(%1,'101','001','001',%2,'000001','1','krava',1,' HF','101','00','',%3,%4)")
                       .arg(sql::text(r.krava), sql::date(r.datum), sql::text(r.vysledok), sql::integer(r.status)));
    }
    // Status 1 by default. preconditions and the calvings cases pass other values only through
    // this parameter.
    void vlozOtl(const QString &krava, const QDate &datum, int status = 1)
    {
        test::exec(dm,
                   QStringLiteral("INSERT INTO davka_otl (cis_plem,krok,podn,chom,Dat_otel,znak_POHL,Status_zaznamu,"
                                  "ERR_oznam) VALUES(%1,'101','001','001',%2,'02',%3,' ')")
                       .arg(sql::text(krava), sql::date(datum), sql::integer(status)));
    }

    // Everything a posting may write, as text, to compare before and after.
    QString stav()
    {
        // Each table is read in key order, so the text depends only on the rows, not on the order
        // the server returns them in. The '#' line keeps one table's rows apart from the next.
        QString s;
        for (const char *statement :
             {"SELECT * FROM tplem_in ORDER BY cis_plem,dat_insem,por_REinsem",
              "SELECT * FROM tplem_et ORDER BY cis_plem,dat_insem", "SELECT * FROM tplem_ot ORDER BY cis_plem,dat_otel",
              "SELECT * FROM tplem_zu ORDER BY cis_plem", "SELECT * FROM tanimal ORDER BY cis_plem",
              "SELECT * FROM davka_ins ORDER BY Davka_ins_ID", "SELECT * FROM davka_tel ORDER BY Davka_tel_ID",
              "SELECT * FROM davka_otl ORDER BY Davka_otl_ID"})
            s += test::rowsText(dm, QString::fromLatin1(statement), QLatin1Char('|'), QLatin1Char('\n')) +
                 QStringLiteral("\n#\n");
        return s;
    }

private slots:
    void initTestCase()
    {
        // The database is opened before the date is fixed; each case then fills it itself in init
        // and its body.
        test::openFreshDatabase(dm, QStringLiteral("tst_prihratie"));
        common::datum::nastavDnes(Dnes);
    }
    void cleanupTestCase()
    {
        // Undoes the fixed today before the database is dropped.
        common::datum::nastavDnes({});
        test::dropDatabase(dm, QStringLiteral("tst_prihratie"));
    }
    void init()
    {
        // t_MaxOtl is emptied as well because a posting leaves its rows behind
        // (lastCalvingOfAnyCompany reads them after posting).
        for (const char *table : {"tplem_in", "tplem_ot", "tplem_et", "tplem_zu", "tanimal", "davka_ins", "davka_tel",
                                  "davka_otl", "t_MaxOtl"})
            test::exec(dm, QStringLiteral("DELETE FROM ") + QLatin1String(table));
        // failureRollsBack drops its trigger only after the catch. A QFAIL returns before that,
        // and this line keeps the trigger from breaking the next case.
        test::exec(dm, QStringLiteral("DROP TRIGGER IF EXISTS tst_porucha"));
    }

    // -----------------------------------------------------------------------
    // Preconditions

    void preconditions_data()
    {
        QTest::addColumn<QString>("posting");
        QTest::addColumn<int>("batch"); // 0 empty, 1 clean, 2 with a refused record
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("message");
        // Batch 0 inserts no rows at all.
        QTest::newRow("ins empty") << "ins" << 0 << true << texty::nieJeDavkaInseminacii();
        QTest::newRow("ins unchecked") << "ins" << 1 << false << texty::inseminacieNeskontrolovane();
        // Batch 2 sets Status_zaznamu 0 on the insemination and calving rows, so the batch holds a
        // refused record.
        QTest::newRow("ins refused") << "ins" << 2 << true << texty::inseminacieChybne();
        QTest::newRow("otl empty") << "otl" << 0 << true << texty::nieJeDavkaOteleni();
        QTest::newRow("otl unchecked") << "otl" << 1 << false << texty::oteleniaNeskontrolovane();
        QTest::newRow("otl refused") << "otl" << 2 << true << texty::oteleniaChybne();
        // The pregnancy row always has status 0 and '  ' here. The checked flag is not passed,
        // because prihrajTelnost takes only the period.
        QTest::newRow("tel nothing typed") << "tel" << 2 << true << texty::nieSuVysetrene();
        // opisOteleni with false is refused even though a calving batch exists.
        QTest::newRow("opis not posted") << "opis" << 1 << false << texty::nebolaPrihrata();
    }
    // Every refusal must come as Odmietnutie with its own text and leave stav() unchanged. Any
    // other exception escapes the try and fails the case.
    void preconditions()
    {
        QFETCH(QString, posting);
        QFETCH(int, batch);
        QFETCH(bool, checked);
        QFETCH(QString, message);
        // One cow in all three batches, so each posting has a batch of its own to refuse.
        const QString cow = QStringLiteral("SK000000000001");
        test::addCow(dm, cow);
        if (batch > 0) {
            vlozIns({cow, QDate(2024, 5, 1)});
            vlozOtl(cow, QDate(2024, 5, 1));
            vlozTel({cow, QDate(2024, 5, 1), QStringLiteral("  "), 0});
        }
        if (batch == 2) {
            test::exec(dm, QStringLiteral("UPDATE davka_ins SET Status_zaznamu = 0"));
            test::exec(dm, QStringLiteral("UPDATE davka_otl SET Status_zaznamu = 0"));
        }
        const QString before = stav();
        Prihratie p(dm);
        try {
            if (posting == QLatin1String("ins"))
                p.prihrajInseminacie(checked);
            else if (posting == QLatin1String("otl"))
                p.prihrajOtelenia(checked);
            else if (posting == QLatin1String("tel"))
                p.prihrajTelnost(QString());
            else
                p.opisOteleni(checked);
            // Reached only when the call returned without refusing.
            QFAIL("no refusal");
        } catch (const common::Odmietnutie &e) {
            QCOMPARE(e.sprava(), message);
        }
        // A refusal writes nothing and keeps the batches as they were.
        QCOMPARE(stav(), before);
    }

    // -----------------------------------------------------------------------
    // Inseminations

    void inseminationIntervals_data()
    {
        QTest::addColumn<Ins>("record");
        QTest::addColumn<QDate>("lastCalving"); // posted before, invalid: none
        // pInt counts from the calving reported with the first service to the insemination.
        QTest::addColumn<int>("pInt");          // expected; 0 = untouched
        QTest::addColumn<int>("pSer");
        QTest::addColumn<int>("pMed");
        const QString c = QStringLiteral("SK000000000010");
        // 01.03. to 30.04.2024 spans the night the clocks go forward: still 60 whole days.
        QTest::newRow("pInt across the clock change")
            << Ins{c, QDate(2024, 4, 30), 1, QStringLiteral("00"), QDate(2024, 3, 1)} << QDate() << 60 << 0 << 0;
        QTest::newRow("second service gives no pInt")
            << Ins{c, QDate(2024, 4, 30), 2, QStringLiteral("00"), QDate(2024, 3, 1)} << QDate() << 0 << 0 << 0;
        // pSer counts from the posted calving to a 09 service. 2024-01-01 to 2024-04-20 is 31 + 29
        // + 31 + 19 = 110 days in a leap year.
        QTest::newRow("pSer 110 from 09")
            << Ins{c, QDate(2024, 4, 20), 2, QStringLiteral("09")} << QDate(2024, 1, 1) << 0 << 110 << 0;
        QTest::newRow("88 gives no pSer")
            << Ins{c, QDate(2024, 4, 20), 2, QStringLiteral("88")} << QDate(2024, 1, 1) << 0 << 0 << 0;
        QTest::newRow("06 gives no pSer")
            << Ins{c, QDate(2024, 4, 20), 2, QStringLiteral("06")} << QDate(2024, 1, 1) << 0 << 0 << 0;
        // The reported calving 2024-02-05 is later than the posted one, so both pInt and pSer
        // count from it: 29 + 31 + 15 = 75. pMed is 2023-01-01 to 2024-02-05: 365 + 35 = 400.
        QTest::newRow("pSer from the later calving, pMed 400")
            << Ins{c, QDate(2024, 4, 20), 1, QStringLiteral("07"), QDate(2024, 2, 5)} << QDate(2023, 1, 1) << 75 << 75
            << 400;
        // pInt is 2022-02-05 to 2024-04-20: 730 + 75 = 805. The reported calving is older than the
        // posted one, so pMed stays 0.
        QTest::newRow("calving before the last one: no pMed")
            << Ins{c, QDate(2024, 4, 20), 1, QStringLiteral("00"), QDate(2022, 2, 5)} << QDate(2023, 1, 1) << 805 << 0
            << 0;
        // A posted calving in 1900 is ignored, so the 09 service gives no pSer.
        QTest::newRow("year 1900 does not count")
            << Ins{c, QDate(2024, 4, 20), 2, QStringLiteral("09")} << QDate(1900, 6, 1) << 0 << 0 << 0;
    }
    // One record per row. Afterwards davka_ins is empty, and tplem_ot holds the posted calving
    // plus the reported one, if any.
    void inseminationIntervals()
    {
        QFETCH(Ins, record);
        QFETCH(QDate, lastCalving);
        test::addCow(dm, record.krava);
        if (lastCalving.isValid())
            test::addCalving(dm, record.krava, lastCalving);
        vlozIns(record);
        const VysledokPrihratia v = Prihratie(dm).prihrajInseminacie(true);
        QCOMPARE(v.pocet, 1);
        QCOMPARE(v.kravy, QStringList{record.krava});
        // QTEST compares with the data column of that name in the current row.
        QTEST(zu(record.krava, QStringLiteral("pInt")).toInt(), "pInt");
        QTEST(zu(record.krava, QStringLiteral("pSer")).toInt(), "pSer");
        QTEST(zu(record.krava, QStringLiteral("pMed")).toInt(), "pMed");
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM tplem_in")), 1);
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM tplem_ot")),
                 (lastCalving.isValid() ? 1 : 0) + (record.otelenie.isValid() ? 1 : 0));
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM davka_ins")), 0);
    }

    // Three records of two category 3 cows. Two are services of one cow on one date that differ
    // only in por_REinsem. The third is reported with a mother and category 3.
    void inseminationRows()
    {
        const QString heifer = QStringLiteral("SK000000000020"), donorCow = QStringLiteral("SK000000000021");
        test::addCow(dm, heifer, QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("001"),
                     QStringLiteral("3"));
        test::addCow(dm, donorCow, QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("001"),
                     QStringLiteral("3"));
        vlozIns({heifer, QDate(2024, 6, 1), 1, QStringLiteral("00"), QDate(2024, 4, 1)});
        vlozIns({heifer,
                 QDate(2024, 6, 1),
                 1,
                 QStringLiteral("00"),
                 {},
                 {},
                 QStringLiteral("1"),
                 QStringLiteral("101"),
                 1});
        // A heifer inseminated as a heifer stays one; the embryo goes to tplem_et.
        vlozIns({donorCow,
                 QDate(2024, 6, 2),
                 1,
                 QStringLiteral("00"),
                 {},
                 QStringLiteral("SK000000000099"),
                 QStringLiteral("3")});

        const VysledokPrihratia v = Prihratie(dm).prihrajInseminacie(true);
        // pocet counts records (3), while kravy names each cow once.
        QCOMPARE(v.pocet, 3);
        QCOMPARE(v.kravy, (QStringList{heifer, donorCow}));
        // Each row carries today as dat_vstupu, and the duplicate date is kept apart by
        // por_REinsem 0 and 1.
        QCOMPARE(
            test::rowsText(dm,
                           QStringLiteral("SELECT cis_plem,dat_insem,por_REinsem,znak_KTG,dat_vstupu FROM tplem_in "
                                          "ORDER BY cis_plem,dat_insem,por_REinsem"),
                           QLatin1Char('|'), QLatin1Char(';')),
            QStringLiteral("SK000000000020|2024-06-01|0|1|2024-11-20;SK000000000020|2024-06-01|1|1|2024-11-20;"
                           "SK000000000021|2024-06-02|0|3|2024-11-20"));
        QCOMPARE(test::rowsText(dm, QStringLiteral("SELECT cis_plem,dat_insem,matka,znak_PRET FROM tplem_et"),
                                QLatin1Char('|'), QLatin1Char(';')),
                 QStringLiteral("SK000000000021|2024-06-02|SK000000000099|1"));
        // Only the reported calving becomes a tplem_ot row, with por_lakt 0 and the znak_POHL '01'
        // that vlozIns writes.
        QCOMPARE(test::rowsText(dm,
                                QStringLiteral("SELECT cis_plem,dat_otel,por_lakt,znak_POHL,dat_vstupu FROM tplem_ot"),
                                QLatin1Char('|'), QLatin1Char(';')),
                 QStringLiteral("SK000000000020|2024-04-01|0|01|2024-11-20"));
        // Heifer -> cow in both tables; the one reported as a heifer stays.
        QCOMPARE(hodnota(QStringLiteral("SELECT znak_KTG FROM tanimal WHERE cis_plem = 'SK000000000020'")).toString(),
                 QStringLiteral("1"));
        // The heifer's records carry category 1, so she turns into 1 in tplem_zu as in tanimal.
        QCOMPARE(zu(heifer, QStringLiteral("znak_KTG")).toString(), QStringLiteral("1"));
        QCOMPARE(hodnota(QStringLiteral("SELECT znak_KTG FROM tanimal WHERE cis_plem = 'SK000000000021'")).toString(),
                 QStringLiteral("3"));
        // The donor's record says 3, so she keeps 3 in both tables.
        QCOMPARE(zu(donorCow, QStringLiteral("znak_KTG")).toString(), QStringLiteral("3"));
        // pInt of the first service after the calving reported with it.
        QCOMPARE(zu(heifer, QStringLiteral("pInt")).toInt(), 61);
    }

    // pMed 400 is 2023-03-01 to the reported 2024-04-04: 366 days to 2024-03-01 across the leap
    // day, plus 34.
    void lastCalvingOfAnyCompany()
    {
        // A cow of another company than the current one: her last calving
        // counts, and only the batch's cows are in the work table.
        const QString cow = QStringLiteral("SK000000000030"), other = QStringLiteral("SK000000000031");
        test::addCow(dm, cow, QStringLiteral("205"), QStringLiteral("007"));
        // This cow has a calving but is not in the batch. She must not appear in t_MaxOtl.
        test::addCow(dm, other);
        test::addCalving(dm, cow, QDate(2023, 3, 1), 1, QStringLiteral("01"), QStringLiteral("205"),
                         QStringLiteral("007"));
        test::addCalving(dm, other, QDate(2023, 3, 1));
        vlozIns({cow,
                 QDate(2024, 5, 1),
                 1,
                 QStringLiteral("00"),
                 QDate(2024, 4, 4),
                 {},
                 QStringLiteral("1"),
                 QStringLiteral("205")});
        Prihratie(dm).prihrajInseminacie(true);
        QCOMPARE(zu(cow, QStringLiteral("pMed")).toInt(), 400);
        // t_MaxOtl holds the last calving of each batch cow with its krok, here the other
        // company's 205.
        QCOMPARE(test::rowsText(dm, QStringLiteral("SELECT cis_plem,krok,datum_otl FROM t_MaxOtl"), QLatin1Char('|'),
                                QLatin1Char(';')),
                 QStringLiteral("SK000000000030|205|2023-03-01"));
    }

    // The expected values trace as follows. pInt 60 is from the reported 2024-01-01 to the first
    // service 2024-03-01. pMed 31 is from the posted 2023-12-01 to 2024-01-01. pSer 133 is from
    // 2023-12-01 to the 08 service on 2024-04-12 (31 + 102). The later 88 record does not replace
    // it.
    void lastRecordOfACowWins()
    {
        // Several services of one cow: each interval from the last record that gives it.
        const QString cow = QStringLiteral("SK000000000040");
        test::addCow(dm, cow);
        test::addCalving(dm, cow, QDate(2023, 12, 1));
        vlozIns({cow, QDate(2024, 3, 1), 1, QStringLiteral("00"), QDate(2024, 1, 1)});
        vlozIns({cow, QDate(2024, 3, 22), 2, QStringLiteral("09")});
        vlozIns({cow, QDate(2024, 4, 12), 3, QStringLiteral("08")});
        vlozIns({cow, QDate(2024, 4, 13), 4, QStringLiteral("88")});
        Prihratie(dm).prihrajInseminacie(true);
        QCOMPARE(zu(cow, QStringLiteral("pInt")).toInt(), 60);
        QCOMPARE(zu(cow, QStringLiteral("pSer")).toInt(), 133);
        QCOMPARE(zu(cow, QStringLiteral("pMed")).toInt(), 31);
    }

    // -----------------------------------------------------------------------
    // Pregnancy results

    void pregnancyResults_data()
    {
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("status");
        QTest::addColumn<QDate>("lastCalving");
        // znak_TEL of the cow's tplem_in row after posting.
        QTest::addColumn<QString>("znakTel"); // tplem_in afterwards
        QTest::addColumn<int>("pSer");
        QTest::addColumn<QString>("dovodVyr");
        QTest::addColumn<QDate>("datVyr");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<int>("leftInBatch");
        const QDate ins(2024, 5, 10);
        // The posted calving is 110 days before the insemination, so pSer is 110.
        QTest::newRow("09 sets pSer 110")
            << "09" << 1 << ins.addDays(-110) << "09" << 110 << "00" << QDate() << false << 0;
        QTest::newRow("88 writes no pSer")
            << "88" << 1 << ins.addDays(-110) << "88" << 0 << "00" << QDate() << false << 0;
        // 02 culls: dovod_vyr becomes 60 and dat_vyr becomes today. No calving is posted here, and
        // pSer stays 0.
        QTest::newRow("02 culls with 60 today") << "02" << 1 << QDate() << "02" << 0 << "60" << Dnes << false << 0;
        QTest::newRow("03 culls too") << "03" << 1 << QDate() << "03" << 0 << "60" << Dnes << false << 0;
        // 1000 days is still written to pSer; it only adds a warning.
        QTest::newRow("over 999 days warns and writes")
            << "07" << 1 << ins.addDays(-1000) << "07" << 1000 << "00" << QDate() << true << 0;
        // The status 0 row is skipped: tplem_in keeps its 88 and the row stays in the batch.
        QTest::newRow("status 0 stays") << "  " << 0 << ins.addDays(-110) << "88" << 0 << "00" << QDate() << false << 1;
    }
    void pregnancyResults()
    {
        QFETCH(QString, result);
        QFETCH(int, status);
        QFETCH(QDate, lastCalving);
        const QString cow = QStringLiteral("SK000000000050"), typed = QStringLiteral("SK000000000051");
        const QDate ins(2024, 5, 10);
        test::addCow(dm, cow);
        test::addCow(dm, typed);
        test::addInsemination(dm, cow, ins);
        test::addInsemination(dm, typed, ins);
        if (lastCalving.isValid())
            test::addCalving(dm, cow, lastCalving);
        vlozTel({cow, ins, result, status});
        vlozTel({typed, ins, QStringLiteral("09"), 1}); // so the batch always has a result

        // The period text is passed on to the print as its RozPl parameter (checked below).
        const VysledokPrihratia v = Prihratie(dm).prihrajTelnost(QStringLiteral("01.05.2024 - 31.05.2024"));
        QTEST(hodnota(QStringLiteral("SELECT znak_TEL FROM tplem_in WHERE cis_plem = 'SK000000000050'")).toString(),
              "znakTel");
        QTEST(zu(cow, QStringLiteral("pSer")).toInt(), "pSer");
        QTEST(zu(cow, QStringLiteral("dovod_vyr")).toString(), "dovodVyr");
        QTEST(zu(cow, QStringLiteral("dat_vyr")).toDate(), "datVyr");
        QFETCH(bool, warned);
        QCOMPARE(v.upozornenia, warned ? QStringList{texty::servisperiodaNad999(cow)} : QStringList{});
        QTEST(pocet(QStringLiteral("SELECT COUNT(*) FROM davka_tel")), "leftInBatch");
        // zostatok reports the same count that stays in davka_tel.
        QTEST(v.zostatok, "leftInBatch");
        QCOMPARE(v.pocet, status == 1 ? 2 : 1);
        // A status 0 cow is neither counted nor named.
        QCOMPARE(v.kravy, status == 1 ? (QStringList{cow, typed}) : QStringList{typed});
        QCOMPARE(v.tlac.beh.params.value(QStringLiteral("RozPl")), QStringLiteral("01.05.2024 - 31.05.2024"));
        // The row of the typed cow is stamped with today once it is written.
        QCOMPARE(hodnota(QStringLiteral("SELECT dat_vstupu FROM tplem_in WHERE cis_plem = 'SK000000000051'")).toDate(),
                 Dnes);
        QVERIFY(v.neprihrate.isEmpty());
    }

    // The 999-day warning names every such cow of the posting in one text,
    // each once, in the batch's order; the others are not named.
    void serviceWarningsInOneText_data()
    {
        QTest::addColumn<QList<int>>("dni"); // days from each cow's last calving to her insemination
        QTest::addColumn<QString>("upozornenie");
        // Exactly 999 days gives no warning.
        QTest::newRow("none") << QList<int>{110, 999} << QString();
        // With one cow the text takes the singular form.
        QTest::newRow("one") << QList<int>{110, 1000, 300}
                             << "Upozornenie: plemennica SK000000000071 má servisperiódu vačšiu ako 999 dní !";
        QTest::newRow("two") << QList<int>{1000, 110, 1200}
                             << "Upozornenie: plemennice SK000000000070, SK000000000072 majú servisperiódu vačšiu "
                                "ako 999 dní !";
        // The fourth cow has 5 days and is left out of the text.
        QTest::newRow("three") << QList<int>{1500, 1000, 1001, 5}
                               << "Upozornenie: plemennice SK000000000070, SK000000000071, SK000000000072 majú "
                                  "servisperiódu vačšiu ako 999 dní !";
    }
    void serviceWarningsInOneText()
    {
        QFETCH(QList<int>, dni);
        QFETCH(QString, upozornenie);
        const QDate ins(2024, 5, 10);
        for (int i = 0; i < dni.size(); ++i) {
            // i stays below 30 in these rows, so each number keeps the 14 characters of the
            // others.
            const QString cow = QStringLiteral("SK0000000000") + QString::number(70 + i);
            test::addCow(dm, cow);
            test::addInsemination(dm, cow, ins);
            // The posted calving lies dni[i] days before the insemination, which makes dni[i] the
            // expected pSer.
            test::addCalving(dm, cow, ins.addDays(-dni[i]));
            vlozTel({cow, ins, QStringLiteral("09"), 1});
        }
        const VysledokPrihratia v = Prihratie(dm).prihrajTelnost(QString());
        QCOMPARE(v.upozornenia, upozornenie.isEmpty() ? QStringList{} : QStringList{upozornenie});
        QCOMPARE(v.pocet, dni.size());
        // pSer is written for every cow, including those over 999 days.
        for (int i = 0; i < dni.size(); ++i)
            QCOMPARE(zu(QStringLiteral("SK0000000000") + QString::number(70 + i), QStringLiteral("pSer")).toInt(),
                     dni[i]);
    }

    void pregnancyResultWithoutItsInsemination()
    {
        // The insemination was corrected since the batch was made: the result
        // stays in the batch, its cow is named and nothing of it is written.
        const QString cow = QStringLiteral("SK000000000060"), ok = QStringLiteral("SK000000000061");
        test::addCow(dm, cow);
        test::addCow(dm, ok);
        // The insemination is a day after the date the result refers to, so no tplem_in row
        // matches it.
        test::addInsemination(dm, cow, QDate(2024, 5, 11));
        test::addInsemination(dm, ok, QDate(2024, 5, 10));
        vlozTel({cow, QDate(2024, 5, 10), QStringLiteral("02"), 1});
        vlozTel({ok, QDate(2024, 5, 10), QStringLiteral("09"), 1});
        const VysledokPrihratia v = Prihratie(dm).prihrajTelnost(QString());
        QCOMPARE(v.neprihrate, QStringList{cow});
        QCOMPARE(v.kravy, QStringList{ok});
        QCOMPARE(zu(cow, QStringLiteral("dovod_vyr")).toString(), QStringLiteral("00"));
        QCOMPARE(
            test::rowsText(dm, QStringLiteral("SELECT cis_plem FROM davka_tel"), QLatin1Char('|'), QLatin1Char(';')),
            cow);
        // The print holds only the written result.
        QCOMPARE(v.tlac.riadky.rowCount(), 1);
        QCOMPARE(v.tlac.riadky.value(0, QStringLiteral("cis_plem")).toString(), ok);
        // The text for the user names the cow whose result was not written.
        QVERIFY(texty::telnostNezapisana(v.neprihrate).contains(cow));
    }

    // -----------------------------------------------------------------------
    // Calvings

    void calvings()
    {
        const QString heifer = QStringLiteral("SK000000000070"), cow = QStringLiteral("SK000000000071");
        // The heifer has category 3 and no earlier calving. Her calving makes her 1 in tplem_zu
        // and tanimal, with pMed 0.
        test::addCow(dm, heifer, QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("001"),
                     QStringLiteral("3"));
        test::addCow(dm, cow);
        test::addCalving(dm, cow, QDate(2023, 4, 1));
        vlozOtl(heifer, QDate(2024, 5, 1));
        // 400 days after 2023-04-01 is 2024-05-05 (366 across the leap day, plus 34), and that
        // becomes the cow's pMed.
        vlozOtl(cow, QDate(2023, 4, 1).addDays(400));
        const VysledokPrihratia v = Prihratie(dm).prihrajOtelenia(true);
        QCOMPARE(v.pocet, 2);
        QCOMPARE(v.kravy, (QStringList{heifer, cow}));
        QCOMPARE(zu(cow, QStringLiteral("pMed")).toInt(), 400);
        QCOMPARE(zu(heifer, QStringLiteral("pMed")).toInt(), 0);
        QCOMPARE(zu(heifer, QStringLiteral("znak_KTG")).toString(), QStringLiteral("1"));
        QCOMPARE(hodnota(QStringLiteral("SELECT znak_KTG FROM tanimal WHERE cis_plem = 'SK000000000070'")).toString(),
                 QStringLiteral("1"));
        QCOMPARE(test::rowsText(dm,
                                QStringLiteral("SELECT cis_plem,dat_otel,por_lakt,znak_POHL,dat_vstupu FROM tplem_ot "
                                               "WHERE dat_otel > '2024-01-01' ORDER BY cis_plem,dat_otel"),
                                QLatin1Char('|'), QLatin1Char(';')),
                 QStringLiteral("SK000000000070|2024-05-01|0|02|2024-11-20;SK000000000071|2024-05-05|0|02|2024-11-20"));
        // The batch stays until the user deletes it after printing it.
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM davka_otl")), 2);
        Prihratie p(dm);
        // opisOteleni reads the batch that is still there and prints it with ReportDOt, using
        // eight fields.
        const events::TlacovaZostava opis = p.opisOteleni(true);
        QCOMPARE(opis.beh.report, QStringLiteral("ReportDOt"));
        QCOMPARE(opis.riadky.rowCount(), 2);
        QCOMPARE(opis.riadky.fields(), (QStringList{"cis_plem", "krok", "podn", "chom", "znak_pohl", "dat_otel",
                                                    "chov_nazov", "podn_nazov"}));
        p.vymazDavkuOteleni();
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM davka_otl")), 0);
        // After the batch is deleted, the listing is empty but not refused.
        QCOMPARE(p.opisOteleni(true).riadky.rowCount(), 0);
    }

    // -----------------------------------------------------------------------
    // Printed data sets

    void insertionPrintIsReadBeforeTheBatchGoes()
    {
        // The print takes the company and herd names from todb_pod and todb_chv, so both are set
        // to known rows.
        test::exec(dm, QStringLiteral("DELETE FROM todb_chv"));
        test::exec(dm, QStringLiteral("DELETE FROM todb_pod"));
        test::exec(dm, QStringLiteral("INSERT INTO todb_pod (krok,podn,podn_nazov) VALUES('101','001','Agro Test')"));
        test::exec(
            dm, QStringLiteral("INSERT INTO todb_chv (krok,podn,chma,chov_nazov) VALUES('101','001','001','Farma 1')"));
        const QString a = QStringLiteral("SK000000000081"), b = QStringLiteral("SK000000000080");
        test::addCow(dm, a);
        test::addCow(dm, b);
        vlozIns({a, QDate(2024, 6, 3)});
        // Cow b is added second, but its number 080 sorts before 081, so it is the first row of
        // the print.
        vlozIns({b, QDate(2024, 6, 4), 1, QStringLiteral("00"), QDate(2024, 4, 1)});
        const VysledokPrihratia v = Prihratie(dm).prihrajInseminacie(true);
        QCOMPARE(v.tlac.beh.report, QStringLiteral("ReportDIn"));
        QCOMPARE(v.tlac.riadky.fields().size(), 20);
        QCOMPARE(v.tlac.riadky.rowCount(), 2);
        QCOMPARE(v.tlac.riadky.value(0, QStringLiteral("cis_plem")).toString(), b); // ordered by cow
        // dat_otel in the print is b's reported calving.
        QCOMPARE(v.tlac.riadky.value(0, QStringLiteral("dat_otel")).toDate(), QDate(2024, 4, 1));
        QCOMPARE(v.tlac.riadky.value(1, QStringLiteral("chov_nazov")).toString(), QStringLiteral("Farma 1"));
        QCOMPARE(v.tlac.riadky.value(1, QStringLiteral("podn_nazov")).toString(), QStringLiteral("Agro Test"));
        // The batch is gone after posting, yet the print rows are still there, so they were read
        // first.
        QCOMPARE(pocet(QStringLiteral("SELECT COUNT(*) FROM davka_ins")), 0);
    }

    void printedReports()
    {
        // The three reports print the rows the postings read, with the names of
        // the company and the herd and the period.
        test::exec(dm, QStringLiteral("DELETE FROM todb_chv"));
        test::exec(dm, QStringLiteral("DELETE FROM todb_pod"));
        test::exec(dm, QStringLiteral("INSERT INTO todb_pod (krok,podn,podn_nazov) VALUES('101','001','Agro Test')"));
        test::exec(
            dm, QStringLiteral("INSERT INTO todb_chv (krok,podn,chma,chov_nazov) VALUES('101','001','001','Farma 1')"));
        const QString cow = QStringLiteral("SK000000000085");
        test::addCow(dm, cow);
        // The insemination that the pregnancy row refers to.
        test::addInsemination(dm, cow, QDate(2024, 5, 10));
        // Second service, shown as the trailing 2 of its printed line.
        vlozIns({cow, QDate(2024, 6, 3), 2});
        vlozTel({cow, QDate(2024, 5, 10), QStringLiteral("09"), 1});
        vlozOtl(cow, QDate(2024, 2, 7));
        // One Prihratie runs all three postings one after another.
        Prihratie p(dm);
        const VysledokPrihratia ins = p.prihrajInseminacie(true);
        const VysledokPrihratia tel = p.prihrajTelnost(QStringLiteral("01.05.2024 - 31.05.2024"));
        p.prihrajOtelenia(true);
        const events::TlacovaZostava otl = p.opisOteleni(true);

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        // Prints go to a PDF file, so the first page can be read back as text.
        reports::project().setOutput(reports::ReportProject::Output::Pdf, pdf);
        // Each print gets its own ScriptedDialogs, and any dialog it raised is logged. A print
        // that did not run returns an empty text, so the contains checks fail and show it.
        const auto printed = [&](const events::TlacovaZostava &z) {
            test::ScriptedDialogs dialogs;
            QFile::remove(pdf);
            const bool ran = reports::printReport(z.beh, z.riadky);
            if (!dialogs.entries.isEmpty())
                qWarning("%s", qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
            return ran ? test::simplifiedLines(test::pdfPages(pdf).value(0)).join(QLatin1Char('\n')) : QString();
        };
        const QString din = printed(ins.tlac);
        QVERIFY2(din.contains(QStringLiteral("Prihratá dávka inseminácií")), qPrintable(din));
        QVERIFY2(din.contains(QStringLiteral("Podnik 101 001 Agro Test")), qPrintable(din));
        QVERIFY2(din.contains(QStringLiteral("chov 001 Farma 1")), qPrintable(din));
        QVERIFY2(din.contains(QStringLiteral("SK000000000085 03.06.2024 2")), qPrintable(din));
        const QString vtel = printed(tel.tlac);
        QVERIFY2(vtel.contains(QStringLiteral("Vyšetrenie na teľnosť 01.05.2024 - 31.05.2024")), qPrintable(vtel));
        QVERIFY2(vtel.contains(QStringLiteral("SK000000000085 10.05.2024 1")), qPrintable(vtel));
        QVERIFY2(vtel.contains(QStringLiteral("Počet vyšetrených plemenníc: 1")), qPrintable(vtel));
        const QString dot = printed(otl);
        QVERIFY2(dot.contains(QStringLiteral("SK000000000085 07.02.2024 02")), qPrintable(dot));
        // The calving listing leaves no DavkaOtl data set registered in the report project.
        QVERIFY(!reports::project().hasDataSet(QStringLiteral("DavkaOtl")));
        // Puts output back to preview, so later prints in the process do not write files.
        reports::project().setOutput(reports::ReportProject::Output::Preview);
    }

    // -----------------------------------------------------------------------
    // A failure inside: nothing written, the batch kept

    void failureRollsBack_data()
    {
        QTest::addColumn<QString>("posting");
        QTest::addColumn<QString>("trigger");
        // Every trigger raises SQLSTATE 45000 with the text 'porucha 3', which the catch looks
        // for. SK000000000093 is the third of the four cows.
        QTest::newRow("inseminations, 3rd tplem_in row")
            << "ins"
            << "BEFORE INSERT ON tplem_in FOR EACH ROW IF NEW.cis_plem = 'SK000000000093' THEN "
               "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'porucha 3'; END IF";
        // Each cow's pMed is 2023-01-01 to the reported 2024-02-05, that is 400, so the interval
        // update fails on the first cow.
        QTest::newRow("inseminations, intervals") << "ins"
                                                  << "BEFORE UPDATE ON tplem_zu FOR EACH ROW IF NEW.pMed = 400 THEN "
                                                     "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'porucha 3'; END IF";
        // Every result is 02, so the first culling update of tplem_zu fails.
        QTest::newRow("pregnancy, culling") << "tel"
                                            << "BEFORE UPDATE ON tplem_zu FOR EACH ROW IF NEW.dovod_vyr = '60' THEN "
                                               "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'porucha 3'; END IF";
        QTest::newRow("pregnancy, 3rd result")
            << "tel"
            << "BEFORE UPDATE ON tplem_in FOR EACH ROW IF NEW.cis_plem = 'SK000000000093' THEN "
               "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'porucha 3'; END IF";
        QTest::newRow("calvings, 3rd tplem_ot row")
            << "otl"
            << "BEFORE INSERT ON tplem_ot FOR EACH ROW IF NEW.cis_plem = 'SK000000000093' THEN "
               "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'porucha 3'; END IF";
        // The calving changes the category of the category 3 cow, and that tanimal update fails
        // for the third cow.
        QTest::newRow("calvings, category")
            << "otl"
            << "BEFORE UPDATE ON tanimal FOR EACH ROW IF NEW.cis_plem = 'SK000000000093' THEN "
               "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'porucha 3'; END IF";
    }
    // Four cows, each with a row in all three batches and with the herd rows the postings read.
    // The posting is expected to stop with a DbError part way through.
    void failureRollsBack()
    {
        QFETCH(QString, posting);
        QFETCH(QString, trigger);
        for (int k = 1; k <= 4; ++k) {
            const QString cow = QStringLiteral("SK00000000009%1").arg(k);
            test::addCow(dm, cow, QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("001"),
                         QStringLiteral("3"));
            test::addCalving(dm, cow, QDate(2023, 1, 1));
            test::addInsemination(dm, cow, QDate(2023, 11, 1));
            vlozIns(
                {cow, QDate(2024, 3, 1), 1, QStringLiteral("09"), QDate(2024, 2, 5), QStringLiteral("SK000000000099")});
            vlozTel({cow, QDate(2023, 11, 1), QStringLiteral("02"), 1});
            vlozOtl(cow, QDate(2024, 2, 5));
        }
        // The trigger is created before the snapshot, so the snapshot holds the state the rollback
        // must restore.
        test::exec(dm, QStringLiteral("CREATE TRIGGER tst_porucha ") + trigger);
        const QString before = stav();
        try {
            Prihratie p(dm);
            if (posting == QLatin1String("ins"))
                p.prihrajInseminacie(true);
            else if (posting == QLatin1String("tel"))
                p.prihrajTelnost(QString());
            else
                p.prihrajOtelenia(true);
            QFAIL("the posting went through");
        } catch (const db::DbError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("porucha 3")), qPrintable(e.message()));
        }
        // Nothing of the rows written before the failure is left, and the batch is kept whole.
        QCOMPARE(stav(), before);
        // The connection is usable and outside a transaction after the rollback.
        test::exec(dm, QStringLiteral("DROP TRIGGER tst_porucha"));
        // 0 means the posting's own transaction ended with the rollback.
        QCOMPARE(hodnota(QStringLiteral("SELECT @@in_transaction")).toInt(), 0);
    }
};

// QTEST_MAIN, unlike the guiless variant, gives the run a GUI application object, which the PDF
// printing in printedReports runs under.
QTEST_MAIN(TestPrihratie)
#include "tst_prihratie.moc"
