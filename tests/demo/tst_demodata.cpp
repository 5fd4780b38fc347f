/*
 * Fills a fresh database once with demo::DemoData::generate, using seed 1, 200 cows and a fixed
 * today, and then checks the rows written. It covers progress reports, the refusal to fill a
 * database that already holds records, equal table checksums for equal seeds, and a long list of
 * counting statements. Each counting statement states either a rule of the data or a kind of
 * record the demo must show. Tests that need a second database open another TDMBovidat on the
 * Other name, recreate it fresh and drop it, so the main data stays as generated for every test.
 */
#include "db/dberror.h"
#include "db/scratchquery.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "demo/demodata.h"
#include "support/testdb.h"

#include <QtTest>
#include <climits>

using namespace bovitrak;

namespace {

// Main is filled once in initTestCase. Other is recreated by each test that needs an empty
// database or a second generated one.
const QString Main = QStringLiteral("tst_demodata");
const QString Other = QStringLiteral("tst_demodata_b");
// A fixed today is passed to the generator, so generated dates repeat from run to run and
// datesLieBeforeToday has a known bound.
const QDate Today(2024, 3, 15);
// Used both as the cow count in the options and as the exact count that the checks expect in
// tplem_zu.
const int Cows = 200;

// The options differ only by seed; every other field keeps the value DemoOptions gives it.
demo::DemoOptions options(quint32 seed)
{
    demo::DemoOptions o;
    o.seed = seed;
    o.cows = Cows;
    o.today = Today;
    return o;
}

// Runs a statement that yields one number and returns it as qint64, for comparison against bounds
// and earlier counts.
qint64 count(db::TDMBovidat &dm, const QString &statement)
{
    return test::scalar(dm, statement).toLongLong();
}

// The checksum of every table the generator fills, by table.
QMap<QString, QString> fingerprint(db::TDMBovidat &dm)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    // CHECKSUM TABLE over fourteen tables, split across two add calls. The result holds one row
    // per table, with columns Table and Checksum.
    q.add(QStringLiteral(
        "CHECKSUM TABLE tdodav, todb_pod, todb_chv, ttechnik, tlinia, tbyci, tbykodb, tplem_zu, tanimal,"));
    q.add(QStringLiteral("tplem_in, tplem_ot, tplem_et, t_resp, tParam"));
    q.open();
    QMap<QString, QString> sums;
    // Table holds database.table. Keeping what follows the first dot leaves the bare table name,
    // so fingerprints from two databases can be compared key by key.
    for (q.first(); !q.eof(); q.next())
        sums.insert(q.asString(QStringLiteral("Table")).section(QLatin1Char('.'), 1),
                    q.asString(QStringLiteral("Checksum")));
    return sums;
}

} // namespace

class TestDemoData : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    // The percentages the generator reported in initTestCase, in the order they came, kept for
    // progressRisesToHundred.
    QList<int> progress;

private slots:
    void initTestCase()
    {
        test::openFreshDatabase(dm, Main);
        // A freshly created database must count as empty before generate runs, and as not empty
        // after it.
        QVERIFY(demo::DemoData::isEmpty(dm));
        demo::DemoData::generate(dm, options(1), [this](int percent) { progress << percent; });
        QVERIFY(!demo::DemoData::isEmpty(dm));
    }
    void cleanupTestCase() { test::dropDatabase(dm, Main); }

    void progressRisesToHundred()
    {
        // At least three reports are required: the start at 0, a step between, and the end at 100.
        // Being sorted means the value never fell back.
        QVERIFY(progress.size() >= 3);
        QCOMPARE(progress.first(), 0);
        QCOMPARE(progress.last(), 100);
        QVERIFY(std::is_sorted(progress.begin(), progress.end()));
    }

    void isEmptyOnlyForANewDatabase_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<bool>("empty");
        // An empty statement means nothing is inserted, so the freshly created database itself is
        // checked.
        QTest::newRow("new database") << QString() << true;
        QTest::newRow("a customer company")
            << QStringLiteral("INSERT INTO todb_pod (krok, podn, podn_nazov) VALUES ('101', '001', 'PD')") << false;
        QTest::newRow("a cow")
            << QStringLiteral(
                   "INSERT INTO tplem_zu (krok, podn, chom, cis_plem) VALUES ('101', '001', '001', 'SK000000000001')")
            << false;
        // A tlinia row by itself must still leave isEmpty true, so not every table counts toward
        // isEmpty.
        QTest::newRow("only a bull line")
            << QStringLiteral("INSERT INTO tlinia (lin, nazlin) VALUES (' HF', 'HOLŠTAJNSKÁ')") << true;
    }
    void isEmptyOnlyForANewDatabase()
    {
        QFETCH(QString, statement);
        QFETCH(bool, empty);
        // A second connection on Other, recreated for each data row, so the main generated data is
        // never touched.
        db::TDMBovidat other;
        test::openFreshDatabase(other, Other);
        if (!statement.isEmpty())
            db::execStatement(other.connection(), statement);
        QCOMPARE(demo::DemoData::isEmpty(other), empty);
        test::dropDatabase(other, Other);
    }

    void sameSeedGivesTheSameRows()
    {
        db::TDMBovidat other;
        test::openFreshDatabase(other, Other);
        // Generated with seed 1, the same as the main database, so every table's checksum must
        // match table for table.
        demo::DemoData::generate(other, options(1));
        const QMap<QString, QString> one = fingerprint(dm);
        // One checksum for each of the fourteen tables named in fingerprint.
        QCOMPARE(one.size(), 14);
        QVERIFY(fingerprint(other) == one);

        // Other is recreated before generating with seed 2, so the seed-1 rows are gone first.
        test::openFreshDatabase(other, Other);
        demo::DemoData::generate(other, options(2));
        const QMap<QString, QString> two = fingerprint(other);
        // Cows and their events differ with the seed (the fixed lists may not).
        for (const char *table : {"tplem_zu", "tplem_in", "tplem_ot", "todb_pod"})
            QVERIFY2(two.value(QLatin1String(table)) != one.value(QLatin1String(table)), table);
        test::dropDatabase(other, Other);
    }

    void refusesADatabaseWithRecords()
    {
        const qint64 before = count(dm, QStringLiteral("SELECT COUNT(*) FROM tplem_in"));
        // Main already holds generated data, so generate must throw. The unchanged counts of
        // tplem_zu (still 200) and tplem_in show that nothing was written before the refusal.
        QVERIFY_THROWS_EXCEPTION(db::DbError, demo::DemoData::generate(dm, options(3)));
        QCOMPARE(count(dm, QStringLiteral("SELECT COUNT(*) FROM tplem_zu")), qint64(Cows));
        QCOMPARE(count(dm, QStringLiteral("SELECT COUNT(*) FROM tplem_in")), before);
    }

    // Each statement counts rows; the count must lie within the bounds. A bound
    // of 0..0 is a rule that no row may break, 1.. a kind of record that a demo
    // of this size must show.
    void rowCounts_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<qint64>("minimum");
        QTest::addColumn<qint64>("maximum");
        // The upper bound used by some, so those rows check only the minimum.
        const qint64 any = LLONG_MAX;
        // A rule row expects exactly 0 rows: any row found breaks the rule.
        auto rule = [](const char *name, const char *statement) {
            QTest::newRow(name) << QString::fromUtf8(statement) << qint64(0) << qint64(0);
        };
        // A some row expects at least minimum rows, 1 unless another minimum is given, with no
        // upper bound.
        auto some = [any](const char *name, const char *statement, qint64 minimum = 1) {
            QTest::newRow(name) << QString::fromUtf8(statement) << minimum << any;
        };

        QTest::newRow("cows") << QStringLiteral("SELECT COUNT(*) FROM tplem_zu") << qint64(Cows) << qint64(Cows);
        // Each cow needs its tanimal row, with cislo_farmy equal to krok followed by podn, the
        // same chom and znak_KTG, and strom_chom '1'. A missing row or any mismatch is counted.
        rule("cow without its animal row",
             "SELECT COUNT(*) FROM tplem_zu z LEFT JOIN tanimal a ON a.cis_plem = z.cis_plem WHERE a.cis_plem IS NULL"
             " OR a.cislo_farmy <> CONCAT(z.krok, z.podn) OR a.chom <> z.chom OR a.znak_KTG <> z.znak_KTG OR "
             "a.strom_chom <> '1'");
        rule("animal row without its cow",
             "SELECT COUNT(*) FROM tanimal a LEFT JOIN tplem_zu z ON z.cis_plem = a.cis_plem WHERE z.cis_plem IS NULL");
        // Both the cow's number and matka must be SK followed by exactly twelve digits.
        rule("cow number not SK and 12 digits", "SELECT COUNT(*) FROM tplem_zu WHERE cis_plem NOT REGEXP "
                                                "'^SK[0-9]{12}$' OR matka NOT REGEXP '^SK[0-9]{12}$'");
        rule("cow in a herd that is not listed", "SELECT COUNT(*) FROM tplem_zu z LEFT JOIN todb_chv c ON c.krok = "
                                                 "z.krok AND c.podn = z.podn AND c.chma = z.chom"
                                                 " WHERE c.chma IS NULL");
        rule("herd of a company that is not listed", "SELECT COUNT(*) FROM todb_chv c LEFT JOIN todb_pod p ON p.krok = "
                                                     "c.krok AND p.podn = c.podn WHERE p.podn IS NULL");
        // mstvk of each herd must equal the herd's living animals of znak_KTG '1', and mstvj those
        // of '3'; living means dat_vyr is NULL.
        rule("herd counts not those of its living cows and heifers",
             "SELECT COUNT(*) FROM todb_chv c WHERE c.mstvk <> (SELECT COUNT(*) FROM tplem_zu z WHERE z.krok = c.krok"
             " AND z.podn = c.podn AND z.chom = c.chma AND z.znak_KTG = '1' AND z.dat_vyr IS NULL) OR c.mstvj <> "
             "(SELECT COUNT(*)"
             " FROM tplem_zu z WHERE z.krok = c.krok AND z.podn = c.podn AND z.chom = c.chma AND z.znak_KTG = '3' AND "
             "z.dat_vyr IS NULL)");
        rule("insemination outside the cow's herd",
             "SELECT COUNT(*) FROM tplem_in i LEFT JOIN tplem_zu z ON z.cis_plem = i.cis_plem WHERE z.cis_plem IS NULL"
             " OR z.krok <> i.krok OR z.podn <> i.podn OR z.chom <> i.chom");
        rule("insemination with an unknown bull",
             "SELECT COUNT(*) FROM tplem_in i LEFT JOIN tbyci b ON b.byk_lin = i.byk_lin AND b.byk_reg = i.byk_reg"
             " WHERE b.byk_reg IS NULL");
        rule("insemination by a technician of another district",
             "SELECT COUNT(*) FROM tplem_in i LEFT JOIN ttechnik t ON t.kokr = i.krok AND t.technik = i.technik WHERE "
             "t.technik IS NULL");
        // The supplier must exist in tdodav and must not be the row with stredisko '000', which
        // the row count below allows only once.
        rule("insemination by a supplier that is not a centre",
             "SELECT COUNT(*) FROM tplem_in i LEFT JOIN tdodav d ON d.spolocnost = i.dodavatel_spol AND d.stredisko = "
             "i.dodavatel_str"
             " WHERE d.stredisko IS NULL OR d.stredisko = '000'");
        // The sum of seven anti-joins, one for each code column against its code list. Every code
        // missing from its list adds 1, so the total must be 0.
        rule("code missing from its code list", "SELECT (SELECT COUNT(*) FROM tplem_in i LEFT JOIN ctelnost c ON "
                                                "c.znak_TEL = i.znak_TEL WHERE c.znak_TEL IS NULL)"
                                                " + (SELECT COUNT(*) FROM tplem_in i LEFT JOIN ctechnol c ON "
                                                "c.znak_TCHL = i.znak_TCHL WHERE c.znak_TCHL IS NULL)"
                                                " + (SELECT COUNT(*) FROM tplem_in i LEFT JOIN csexsem c ON "
                                                "c.znak_SEXS = i.znak_SEXS WHERE c.znak_SEXS IS NULL)"
                                                " + (SELECT COUNT(*) FROM tplem_ot o LEFT JOIN cpohlav c ON "
                                                "c.znak_POHL = o.znak_POHL WHERE c.znak_POHL IS NULL)"
                                                " + (SELECT COUNT(*) FROM tplem_et e LEFT JOIN ctprenet c ON "
                                                "c.znak_PRET = e.znak_PRET WHERE c.znak_PRET IS NULL)"
                                                " + (SELECT COUNT(*) FROM tplem_zu z LEFT JOIN cdovvyr c ON "
                                                "c.dovod_vyr = z.dovod_vyr WHERE c.dovod_vyr IS NULL)"
                                                " + (SELECT COUNT(*) FROM tplem_zu z LEFT JOIN chdpovod c ON c.znak_ET "
                                                "= z.znak_ET WHERE c.znak_ET IS NULL)");
        // Each transfer needs an insemination of the same cow on the same day with por_REinsem 0
        // and znak_TCHL '99'. The next rule asks the reverse, so each such insemination also needs
        // a transfer.
        rule("transfer without its insemination '99'",
             "SELECT COUNT(*) FROM tplem_et e LEFT JOIN tplem_in i ON i.cis_plem = e.cis_plem AND i.dat_insem = "
             "e.dat_insem"
             " AND i.por_REinsem = 0 AND i.znak_TCHL = '99' WHERE i.cis_plem IS NULL");
        rule("insemination '99' without its transfer", "SELECT COUNT(*) FROM tplem_in i LEFT JOIN tplem_et e ON "
                                                       "e.cis_plem = i.cis_plem AND e.dat_insem = i.dat_insem"
                                                       " WHERE i.znak_TCHL = '99' AND e.cis_plem IS NULL");
        // A repeat, meaning por_REinsem above 0, needs a first service of the same cow with the
        // same por_insem and bull, on the same day or the day before.
        rule("repeat without the insemination of its heat",
             "SELECT COUNT(*) FROM tplem_in r WHERE r.por_REinsem > 0 AND NOT EXISTS (SELECT 1 FROM tplem_in i"
             " WHERE i.cis_plem = r.cis_plem AND i.por_REinsem = 0 AND i.por_insem = r.por_insem AND i.byk_lin = "
             "r.byk_lin"
             " AND i.byk_reg = r.byk_reg AND DATEDIFF(r.dat_insem, i.dat_insem) BETWEEN 0 AND 1)");
        // Each calving needs a pregnant insemination, znak_TEL '07', '08' or '09' with por_REinsem
        // 0, between 260 and 300 days earlier.
        rule("calving without a pregnant insemination 260 to 300 days before",
             "SELECT COUNT(*) FROM tplem_ot o WHERE NOT EXISTS (SELECT 1 FROM tplem_in i WHERE i.cis_plem = o.cis_plem"
             " AND i.por_REinsem = 0 AND i.znak_TEL IN ('07', '08', '09') AND DATEDIFF(o.dat_otel, i.dat_insem) "
             "BETWEEN 260 AND 300)");
        // For each calving, the cow's earliest insemination after it must carry por_insem 1.
        rule("first insemination after a calving not numbered 1",
             "SELECT COUNT(*) FROM tplem_ot o JOIN tplem_in i ON i.cis_plem = o.cis_plem AND i.por_REinsem = 0"
             " AND i.dat_insem = (SELECT MIN(j.dat_insem) FROM tplem_in j WHERE j.cis_plem = o.cis_plem AND "
             "j.dat_insem > o.dat_otel)"
             " WHERE i.por_insem <> 1");
        // por_lakt must count the cow's calvings up to and including this one, so her first
        // calving is 1 and her third is 3.
        rule("lactations not numbered in order",
             "SELECT COUNT(*) FROM tplem_ot o WHERE o.por_lakt <> (SELECT COUNT(*) FROM tplem_ot p"
             " WHERE p.cis_plem = o.cis_plem AND p.dat_otel <= o.dat_otel)");
        // An insemination after any earlier calving of the cow must have category '1'; one before
        // her first calving must have '3'.
        rule("category at insemination not heifer before the first calving and cow after",
             "SELECT COUNT(*) FROM tplem_in i WHERE i.znak_KTG <> IF(EXISTS (SELECT 1 FROM tplem_ot o"
             " WHERE o.cis_plem = i.cis_plem AND o.dat_otel < i.dat_insem), '1', '3')");
        rule("cow category not given by her calvings",
             "SELECT COUNT(*) FROM tplem_zu z WHERE z.znak_KTG <> IF(EXISTS (SELECT 1 FROM tplem_ot o WHERE o.cis_plem "
             "= z.cis_plem), '1', '3')");
        // The two sides are compared as truth values, so dat_vyr must be empty exactly when
        // dovod_vyr is '00'.
        rule("culling date and reason disagree",
             "SELECT COUNT(*) FROM tplem_zu WHERE (dat_vyr IS NULL) <> (dovod_vyr = '00')");
        // Culling reason '60' must appear exactly when some insemination of the cow has znak_TEL
        // '02'.
        rule("barren at the check without the culling that goes with it, or the other way round",
             "SELECT COUNT(*) FROM tplem_zu z WHERE (z.dovod_vyr = '60') <> EXISTS (SELECT 1 FROM tplem_in i"
             " WHERE i.cis_plem = z.cis_plem AND i.znak_TEL = '02')");
        rule("event after the culling", "SELECT (SELECT COUNT(*) FROM tplem_in i JOIN tplem_zu z ON z.cis_plem = "
                                        "i.cis_plem WHERE i.dat_insem > z.dat_vyr)"
                                        " + (SELECT COUNT(*) FROM tplem_ot o JOIN tplem_zu z ON z.cis_plem = "
                                        "o.cis_plem WHERE o.dat_otel > z.dat_vyr)");
        // Counts inseminations less than 365 days after the cow's dat_nar.
        rule("heifer inseminated younger than a year", "SELECT COUNT(*) FROM tplem_in i JOIN tplem_zu z ON z.cis_plem "
                                                       "= i.cis_plem WHERE DATEDIFF(i.dat_insem, z.dat_nar) < 365");
        rule("calvings less than 300 days apart",
             "SELECT COUNT(*) FROM tplem_ot o JOIN tplem_ot p ON p.cis_plem = o.cis_plem AND p.dat_otel > o.dat_otel"
             " AND DATEDIFF(p.dat_otel, o.dat_otel) < 300");
        // cis_resp_temp must be cis_resp padded with zeros to four characters, so 7 gives '0007'.
        // The cow must also be known, alive and in the same herd.
        rule("responder of an unknown or culled cow, or its text not the number",
             "SELECT COUNT(*) FROM t_resp r LEFT JOIN tplem_zu z ON z.cis_plem = r.cis_plem WHERE z.cis_plem IS NULL"
             " OR z.dat_vyr IS NOT NULL OR z.chom <> r.chom OR r.cis_resp_temp <> LPAD(r.cis_resp, 4, '0')");
        rule("responder number twice in a herd",
             "SELECT COUNT(*) FROM (SELECT krok, podn, chom, cis_resp FROM t_resp GROUP BY krok, podn, chom, cis_resp"
             " HAVING COUNT(*) > 1) AS d");
        // BINARY makes the match case-sensitive. The code must be three characters in one of three
        // forms: two blanks and a letter, one blank and two letters, or three letters.
        rule("line code not three upper-case characters aligned right",
             "SELECT COUNT(*) FROM tlinia WHERE lin NOT REGEXP BINARY '^(  [A-Z]| [A-Z]{2}|[A-Z]{3})$'");
        rule("bull of an unknown line, or a price without its bull or company",
             "SELECT (SELECT COUNT(*) FROM tbyci b LEFT JOIN tlinia l ON l.lin = b.byk_lin WHERE l.lin IS NULL)"
             " + (SELECT COUNT(*) FROM tbykodb p LEFT JOIN tbyci b ON b.byk_lin = p.byk_lin AND b.byk_reg = p.byk_reg"
             "    LEFT JOIN todb_pod c ON c.krok = p.krok AND c.podn = p.podn WHERE b.byk_reg IS NULL OR c.podn IS "
             "NULL)");
        rule("technician number not six digits, or affiliation not 0, 1, 2",
             "SELECT COUNT(*) FROM ttechnik WHERE technik NOT REGEXP '^[0-9]{6}$' OR pris NOT IN ('0', '1', '2')");

        // Exactly one supplier row has stredisko '000'.
        QTest::newRow("one supplier row that is not a centre")
            << QStringLiteral("SELECT COUNT(*) FROM tdodav WHERE stredisko = '000'") << qint64(1) << qint64(1);
        // At least two supplier rows are centres, that is, rows whose stredisko is not '000'.
        some("centres", "SELECT COUNT(*) FROM tdodav WHERE stredisko <> '000'", 2);
        // Inseminations minus cows with calvings must be at least 1, so there are more
        // inseminations than calved cows.
        some("inseminations, at least one per cow with calvings",
             "SELECT (SELECT COUNT(*) FROM tplem_in) - (SELECT COUNT(DISTINCT cis_plem) FROM tplem_ot)");
        some("culled cows", "SELECT COUNT(*) FROM tplem_zu WHERE dat_vyr IS NOT NULL");
        some("living heifers that have not calved",
             "SELECT COUNT(*) FROM tplem_zu z WHERE z.znak_KTG = '3' AND z.dat_vyr IS NULL"
             " AND NOT EXISTS (SELECT 1 FROM tplem_ot o WHERE o.cis_plem = z.cis_plem)");
        some("first inseminations after a calving",
             "SELECT COUNT(*) FROM tplem_in WHERE por_insem = 1 AND znak_KTG = '1'");
        some("later services of a cycle", "SELECT COUNT(*) FROM tplem_in WHERE por_insem >= 3 AND por_REinsem = 0");
        some("repeats on the day of the insemination",
             "SELECT COUNT(*) FROM tplem_in r JOIN tplem_in i ON i.cis_plem = r.cis_plem AND i.dat_insem = r.dat_insem"
             " AND i.por_REinsem = 0 WHERE r.por_REinsem > 0");
        some("repeats on the next day", "SELECT COUNT(*) FROM tplem_in r JOIN tplem_in i ON i.cis_plem = r.cis_plem "
                                        "AND i.dat_insem = r.dat_insem - INTERVAL 1 DAY"
                                        " AND i.por_REinsem = 0 WHERE r.por_REinsem > 0");
        some("sexed semen for heifers", "SELECT COUNT(*) FROM tplem_in WHERE znak_SEXS = '1'");
        some("sexed semen for bull calves", "SELECT COUNT(*) FROM tplem_in WHERE znak_SEXS = '2'");
        some("embryo transfers", "SELECT COUNT(*) FROM tplem_et");
        some("not pregnant", "SELECT COUNT(*) FROM tplem_in WHERE znak_TEL = '00'");
        some("to be examined", "SELECT COUNT(*) FROM tplem_in WHERE znak_TEL = '01'");
        some("pregnant", "SELECT COUNT(*) FROM tplem_in WHERE znak_TEL IN ('07', '08', '09')");
        // znak_TEL '88' on a first service that lies within 35 days of the latest insemination
        // date in the table.
        some("recent and not yet examined",
             "SELECT COUNT(*) FROM tplem_in WHERE znak_TEL = '88' AND por_REinsem = 0"
             " AND dat_insem >= (SELECT MAX(dat_insem) FROM tplem_in) - INTERVAL 35 DAY");
        // Semen with znak_SEXS '0' charged at the customer's tbykodb price for that bull and
        // company.
        some("customer dose prices charged",
             "SELECT COUNT(*) FROM tplem_in i JOIN tbykodb p ON p.byk_lin = i.byk_lin AND p.byk_reg = i.byk_reg"
             " AND p.krok = i.krok AND p.podn = i.podn WHERE i.znak_SEXS = '0' AND i.cena_davka = p.cena_davka");
        some("responders", "SELECT COUNT(*) FROM t_resp");
        some("own technicians", "SELECT COUNT(*) FROM ttechnik WHERE pris = '0'");
        some("company technicians", "SELECT COUNT(*) FROM ttechnik WHERE pris = '1'");
        some("lines with a leading blank", "SELECT COUNT(*) FROM tlinia WHERE lin LIKE ' %'");
    }
    void rowCounts()
    {
        QFETCH(QString, statement);
        QFETCH(qint64, minimum);
        QFETCH(qint64, maximum);
        const qint64 n = count(dm, statement);
        // On failure the message gives the actual count found.
        QVERIFY2(n >= minimum && n <= maximum, qPrintable(QStringLiteral("%1 rows").arg(n)));
    }

    void calvingIntervalsAreMostlyElevenToSixteenMonths()
    {
        auto &q = dm.ADOQueryMy();
        q.clear();
        // SUM over the comparison counts the intervals that lie within 335 to 487 days.
        q.add(QStringLiteral("SELECT COUNT(*) AS vsetky, SUM(d BETWEEN 335 AND 487) AS bezne"));
        // LAG over each cow's calvings in date order gives the days since her previous calving.
        // Her first calving has none and is dropped by the WHERE.
        q.add(QStringLiteral(
            "FROM (SELECT DATEDIFF(dat_otel, LAG(dat_otel) OVER (PARTITION BY cis_plem ORDER BY dat_otel)) AS d"));
        q.add(QStringLiteral("FROM tplem_ot) AS x WHERE d IS NOT NULL"));
        q.open();
        const qint64 all = q.asInteger(QStringLiteral("vsetky"));
        const qint64 usual = q.asInteger(QStringLiteral("bezne"));
        // There must be at least 50 intervals, and at least three quarters of them must be usual:
        // with 80 intervals, 60 usual gives 240 >= 240 and passes, while 59 fails.
        QVERIFY2(all >= 50, qPrintable(QString::number(all)));
        QVERIFY2(usual * 4 >= all * 3, qPrintable(QStringLiteral("%1 of %2").arg(usual).arg(all)));
    }

    void datesLieBeforeToday_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("everyRow"); // the column is filled in every row
        QTest::newRow("birth") << QStringLiteral("tplem_zu") << QStringLiteral("dat_nar") << true;
        QTest::newRow("culling") << QStringLiteral("tplem_zu") << QStringLiteral("dat_vyr") << false;
        QTest::newRow("cow entered") << QStringLiteral("tplem_zu") << QStringLiteral("Dat_vstupu") << true;
        QTest::newRow("insemination") << QStringLiteral("tplem_in") << QStringLiteral("dat_insem") << true;
        QTest::newRow("insemination entered") << QStringLiteral("tplem_in") << QStringLiteral("dat_vstupu") << true;
        QTest::newRow("calving") << QStringLiteral("tplem_ot") << QStringLiteral("dat_otel") << true;
        QTest::newRow("calving entered") << QStringLiteral("tplem_ot") << QStringLiteral("dat_vstupu") << true;
        QTest::newRow("transfer") << QStringLiteral("tplem_et") << QStringLiteral("dat_insem") << true;
    }
    void datesLieBeforeToday()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(bool, everyRow);
        const QString from = QStringLiteral(" FROM %1").arg(table);
        // No date may be on or after Today, so a date equal to Today fails as well.
        QCOMPARE(count(dm, QStringLiteral("SELECT COUNT(*)") + from + QStringLiteral(" WHERE %1 >= ").arg(column) +
                               sql::date(Today)),
                 qint64(0));
        // COUNT of the column counts only non-NULL values, so even dat_vyr, which may be empty,
        // must be filled in at least one row.
        QVERIFY(count(dm, QStringLiteral("SELECT COUNT(%1)").arg(column) + from) > 0);
        if (everyRow)
            QCOMPARE(
                count(dm, QStringLiteral("SELECT COUNT(*)") + from + QStringLiteral(" WHERE %1 IS NULL").arg(column)),
                qint64(0));
    }

    void parametersNameTheFirstCompanyAndItsCentre()
    {
        // tParam must hold exactly one row.
        QCOMPARE(count(dm, QStringLiteral("SELECT COUNT(*) FROM tParam")), qint64(1));
        auto &q = dm.ADOQueryMy();
        q.clear();
        q.add(QStringLiteral("SELECT p.param_krok, p.param_podn, p.param_fakturacia, d.stred_nazov, c.podn_nazov"));
        q.add(QStringLiteral("FROM tParam AS p"));
        q.add(QStringLiteral("JOIN todb_pod AS c ON c.krok = p.param_krok AND c.podn = p.param_podn"));
        q.add(QStringLiteral(
            "JOIN tdodav AS d ON d.spolocnost = p.param_spolocnost AND d.stredisko = p.param_stredisko"));
        // The join to tdodav excludes stredisko '000', so the single row must name a centre.
        q.add(QStringLiteral("WHERE d.stredisko <> '000'"));
        q.open();
        QCOMPARE(q.recordCount(), 1);
        QCOMPARE(q.asString(QStringLiteral("param_fakturacia")), QStringLiteral("1"));
        const QString company = q.asString(QStringLiteral("param_krok")) + q.asString(QStringLiteral("param_podn"));
        // The company in the parameters must be the lowest krok followed by podn found in
        // todb_pod.
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT MIN(CONCAT(krok, podn)) FROM todb_pod")).toString(), company);
        // The company the program opens with shows responders and its cows' inseminations.
        QVERIFY(count(dm, QStringLiteral("SELECT COUNT(*) FROM t_resp WHERE CONCAT(krok, podn) = ") +
                              sql::text(company)) > 0);
        QVERIFY(count(dm, QStringLiteral("SELECT COUNT(*) FROM tplem_in WHERE CONCAT(krok, podn) = ") +
                              sql::text(company)) > 0);
    }
};

QTEST_GUILESS_MAIN(TestDemoData)
#include "tst_demodata.moc"
