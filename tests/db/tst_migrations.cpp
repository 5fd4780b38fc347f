/*
 * Checks, against a live database named by Database, that the built-in migration scripts build the
 * schema the program relies on and can be applied again without changing it. Qt Test runs the
 * private slots in declaration order over one shared connection, dm. The early slots check the
 * recorded versions and re-running the scripts. Later slots inspect engines, collations, keys,
 * column order, seeded codes and strict-mode refusals. Slots that write rows hold a
 * db::Transaction for their scope, so the counting cases see only seeded data. The last
 * data-driven slot tests Migrations::splitStatements on plain text and never touches the database.
 */
#include "db/dberror.h"
#include "db/migrations.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "support/testdb.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

using namespace bovitrak;

namespace {

// Name of the database that initTestCase creates fresh and cleanupTestCase drops; every slot in
// between shares it.
const QString Database = QStringLiteral("tst_migrations");

// Tables whose rows come with the schema: the code lists and the two parameter tables.
const QStringList SeededTables = {
    QStringLiteral("ctechnol"),  QStringLiteral("ctprenet"), QStringLiteral("ctelnost"), QStringLiteral("csexsem"),
    QStringLiteral("cpohlav"),   QStringLiteral("chdkateg"), QStringLiteral("chdpovod"), QStringLiteral("cdovvyr"),
    QStringLiteral("tAplParam"), QStringLiteral("tParam"),
};

} // namespace

// One shared TDMBovidat connection serves every slot, so state left by one slot is visible to the
// next in declaration order.
class TestMigrations : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;

    // The argument is pasted after FROM unquoted, so it may be a bare table name or a table
    // followed by a WHERE clause, as fixtureBuildersFitTheSchema passes.
    int count(const QString &from) { return test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM ") + from).toInt(); }

    // Keyed by table name, so one QCOMPARE of two snapshots catches a row added or lost in any
    // seeded table and names it in the failure.
    QMap<QString, int> seededRowCounts()
    {
        QMap<QString, int> counts;
        for (const QString &table : SeededTables)
            counts.insert(table, count(table));
        return counts;
    }

    // The table's columns in table order, joined by commas.
    QString columnsOf(const QString &table)
    {
        // The name is lowered because the lookup expects the stored table name in lower case;
        // "tAplParam" is looked up as "tapLparam" lowered to "taplparam". A missing table yields
        // no rows and so an empty result, which fails any expected list.
        return test::scalar(dm, QStringLiteral("SELECT GROUP_CONCAT(COLUMN_NAME ORDER BY ORDINAL_POSITION) "
                                               "FROM information_schema.COLUMNS "
                                               "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ") +
                                    sql::text(table.toLower()))
            .toString();
    }

    // The columns of the table's primary key in key order, or an empty text.
    QString primaryKeyOf(const QString &table)
    {
        // GROUP_CONCAT over no rows gives NULL, which reads back as empty text; that is how the
        // keyless tables match the "" rows in tablesAndKeys_data.
        return test::scalar(
                   dm, QStringLiteral("SELECT GROUP_CONCAT(COLUMN_NAME ORDER BY SEQ_IN_INDEX) "
                                      "FROM information_schema.STATISTICS "
                                      "WHERE TABLE_SCHEMA = DATABASE() AND INDEX_NAME = 'PRIMARY' AND TABLE_NAME = ") +
                           sql::text(table.toLower()))
            .toString();
    }

    // Failures come back as db::DbError, which keysRefuseDuplicates and
    // valuesThatDoNotFitAreRefused depend on.
    void exec(const QString &statement) { test::exec(dm, statement); }

private slots:
    // Runs once before the first test slot, so all later slots find the schema this sets up.
    void initTestCase() { test::openFreshDatabase(dm, Database); }
    // Runs once after the last slot, so no tst_migrations database is left behind.
    void cleanupTestCase() { test::dropDatabase(dm, Database); }

    // Compares the numbered scripts on disk with the versions the database records as applied; any
    // shipped file left unapplied, or a recorded version with no file, fails it.
    void everyShippedFileIsRecorded()
    {
        // Only names like "12_anything.sql" count; the captured digits become the version, and
        // files without that prefix are skipped.
        static const QRegularExpression numbered(QStringLiteral("^(\\d+)_.*\\.sql$"));
        const QDir folder(db::Migrations::builtInFolder());
        QList<int> shipped;
        for (const QString &file : folder.entryList({QStringLiteral("*.sql")}, QDir::Files)) {
            const auto match = numbered.match(file);
            if (match.hasMatch())
                shipped << match.captured(1).toInt();
        }
        // entryList orders names as text, so "10_x.sql" would come before "2_x.sql"; the numeric
        // sort gives 2 before 10 to match appliedVersions.
        std::sort(shipped.begin(), shipped.end());
        // Guards against an empty or wrong folder, where an empty shipped list would otherwise
        // compare equal to an empty record.
        QVERIFY(shipped.contains(1) && shipped.contains(2));
        QCOMPARE(db::Migrations::appliedVersions(dm.connection()), shipped);
    }

    // With every version already recorded, apply must return an empty list and leave both the
    // seeded rows and schema_version as they were.
    void applyingAgainDoesNothing()
    {
        const QMap<QString, int> before = seededRowCounts();
        const int recorded = count(QStringLiteral("schema_version"));

        QCOMPARE(db::Migrations::apply(dm.connection()), QList<int>());

        QCOMPARE(seededRowCounts(), before);
        QCOMPARE(count(QStringLiteral("schema_version")), recorded);
    }

    // A migration interrupted after some statements is run again whole, and a
    // database restored from an older backup may already hold its rows.
    void scriptsCanRunTwice()
    {
        const QMap<QString, int> before = seededRowCounts();
        const QList<int> versions = db::Migrations::appliedVersions(dm.connection());
        // Deliberately outside a transaction: apply must record every version again, and later
        // slots rely on schema_version being complete.
        exec(QStringLiteral("DELETE FROM schema_version"));

        // apply must report exactly the versions that were recorded before, in the same order,
        // which proves it reran every script.
        QCOMPARE(db::Migrations::apply(dm.connection()), versions);

        // Equal counts mean no script inserts its seed rows a second time.
        QCOMPARE(seededRowCounts(), before);
        QCOMPARE(db::Migrations::appliedVersions(dm.connection()), versions);
    }

    // Each row names a table and its expected primary key columns in key order, joined by commas
    // with no spaces.
    void tablesAndKeys_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("primaryKey");

        QTest::newRow("tplem_zu") << "tplem_zu"
                                  << "cis_plem";
        QTest::newRow("tplem_in") << "tplem_in"
                                  << "cis_plem,dat_insem,por_REinsem";
        QTest::newRow("tplem_ot") << "tplem_ot"
                                  << "cis_plem,dat_otel";
        QTest::newRow("tplem_et") << "tplem_et"
                                  << "cis_plem,dat_insem";
        QTest::newRow("tanimal") << "tanimal"
                                 << "cis_plem";
        QTest::newRow("t_resp") << "t_resp"
                                << "cis_plem";
        QTest::newRow("tdodav") << "tdodav"
                                << "spolocnost,stredisko";
        QTest::newRow("todb_pod") << "todb_pod"
                                  << "krok,podn";
        QTest::newRow("todb_chv") << "todb_chv"
                                  << "krok,podn,chma";
        QTest::newRow("ttechnik") << "ttechnik"
                                  << "kokr,technik";
        QTest::newRow("tbyci") << "tbyci"
                               << "byk_lin,byk_reg";
        QTest::newRow("tlinia") << "tlinia"
                                << "lin";
        QTest::newRow("tbykodb") << "tbykodb"
                                 << "byk_lin,byk_reg,krok,podn";
        QTest::newRow("ctechnol") << "ctechnol"
                                  << "znak_TCHL";
        QTest::newRow("ctprenet") << "ctprenet"
                                  << "znak_PRET";
        QTest::newRow("ctelnost") << "ctelnost"
                                  << "znak_TEL";
        QTest::newRow("csexsem") << "csexsem"
                                 << "znak_SEXS";
        QTest::newRow("cpohlav") << "cpohlav"
                                 << "znak_POHL";
        QTest::newRow("chdkateg") << "chdkateg"
                                  << "znak_KTG";
        QTest::newRow("chdpovod") << "chdpovod"
                                  << "znak_ET";
        QTest::newRow("cdovvyr") << "cdovvyr"
                                 << "dovod_vyr";
        QTest::newRow("davka_ins") << "davka_ins"
                                   << "Davka_ins_ID";
        QTest::newRow("davka_tel") << "davka_tel"
                                   << "Davka_tel_ID";
        QTest::newRow("davka_otl") << "davka_otl"
                                   << "Davka_otl_ID";
        QTest::newRow("davka_inso") << "davka_inso"
                                    << "Davka_inso_ID";
        QTest::newRow("davka_otlo") << "davka_otlo"
                                    << "Davka_otlo_ID";
        // The parameter tables have no key: a second row must be storable, since
        // the program reads several rows as "no parameters".
        QTest::newRow("tParam") << "tParam"
                                << "";
        QTest::newRow("tAplParam") << "tAplParam"
                                   << "";
        QTest::newRow("t_VprBykIns") << "t_VprBykIns"
                                     << "cis_plem,datum,typ,por_REinsem";
        QTest::newRow("t_prBykIns") << "t_prBykIns"
                                    << "cis_plem,dat_insem,por_REinsem";
        QTest::newRow("t_TechIns") << "t_TechIns"
                                   << "";
        QTest::newRow("t_PrehladyCakajuce") << "t_PrehladyCakajuce"
                                            << "cis_plem";
        QTest::newRow("t_PrehladyZnacka") << "t_PrehladyZnacka"
                                          << "id";
    }
    // Checks engine and collation in one text, e.g. "InnoDB utf8mb4_slovak_ci"; a missing table
    // gives empty text and fails here before the key is checked.
    void tablesAndKeys()
    {
        QFETCH(QString, table);
        QFETCH(QString, primaryKey);
        QCOMPARE(test::scalar(
                     dm, QStringLiteral("SELECT CONCAT(ENGINE, ' ', TABLE_COLLATION) FROM information_schema.TABLES "
                                        "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ") +
                             sql::text(table.toLower()))
                     .toString(),
                 QStringLiteral("InnoDB utf8mb4_slovak_ci"));
        // QString comparison is case-sensitive and ordered, so "por_REinsem" must keep its case
        // and its place as the third key column.
        QCOMPARE(primaryKeyOf(table), primaryKey);
    }

    // The technicians' exchange copies these tables with CREATE ... SELECT * and
    // merges them back by position, so their column order is part of the contract.
    void herdTablesKeepTheirColumnOrder_data()
    {
        // The expected list names every column, so adding, dropping or moving a column anywhere in
        // these tables fails the case.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("columns");
        QTest::newRow("tplem_zu")
            << "tplem_zu"
            << "krok,podn,chom,cis_plem,znak_ET,ppl1,pkr1,ppl2,pkr2,ppl3,pkr3,ppl4,pkr4,ppl5,matka,"
               "otec_lin,otec_reg,dat_nar,dat_vyr,dovod_vyr,znak_KTG,pInt,pSer,pMed,Dat_vstupu";
        QTest::newRow("tplem_in")
            << "tplem_in"
            << "krok,podn,chom,cis_plem,dat_insem,por_insem,por_REinsem,znak_KTG,byk_lin,byk_reg,technik,"
               "znak_TCHL,znak_SEXS,znak_TEL,dodavatel_spol,dodavatel_str,cena_ukon,cena_davka,dat_vstupu";
        QTest::newRow("tplem_ot") << "tplem_ot"
                                  << "krok,podn,chom,cis_plem,dat_otel,por_lakt,znak_POHL,dat_vstupu";
        QTest::newRow("tplem_et") << "tplem_et"
                                  << "krok,podn,chom,cis_plem,dat_insem,matka,znak_PRET";
        QTest::newRow("tanimal") << "tanimal"
                                 << "cislo_farmy,cis_plem,znak_KTG,chom,strom_chom";
    }
    void herdTablesKeepTheirColumnOrder()
    {
        QFETCH(QString, table);
        QFETCH(QString, columns);
        // Compares the whole comma-joined list at once; for tplem_et, for example, seven names
        // must appear in exactly the given order.
        QCOMPARE(columnsOf(table), columns);
    }

    // Each row names a code list, its code column and a code value the program compares against;
    // the value must exist with a non-blank popis.
    void codesTheProgramTestsExist_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("code");
        QTest::newRow("cow") << "chdkateg"
                             << "znak_KTG"
                             << "1";
        QTest::newRow("heifer") << "chdkateg"
                                << "znak_KTG"
                                << "3";
        QTest::newRow("not pregnant") << "ctelnost"
                                      << "znak_TEL"
                                      << "00";
        QTest::newRow("to be examined") << "ctelnost"
                                        << "znak_TEL"
                                        << "01";
        QTest::newRow("culling result 02") << "ctelnost"
                                           << "znak_TEL"
                                           << "02";
        QTest::newRow("culling result 03") << "ctelnost"
                                           << "znak_TEL"
                                           << "03";
        QTest::newRow("pregnant from 01") << "ctelnost"
                                          << "znak_TEL"
                                          << "07";
        QTest::newRow("pregnant from 00") << "ctelnost"
                                          << "znak_TEL"
                                          << "08";
        QTest::newRow("pregnant") << "ctelnost"
                                  << "znak_TEL"
                                  << "09";
        QTest::newRow("not examined") << "ctelnost"
                                      << "znak_TEL"
                                      << "88";
        QTest::newRow("insemination") << "ctechnol"
                                      << "znak_TCHL"
                                      << "00";
        QTest::newRow("embryo transfer") << "ctechnol"
                                         << "znak_TCHL"
                                         << "99";
        QTest::newRow("conventional semen") << "csexsem"
                                            << "znak_SEXS"
                                            << "0";
        QTest::newRow("not culled") << "cdovvyr"
                                    << "dovod_vyr"
                                    << "00";
        QTest::newRow("culled by posting") << "cdovvyr"
                                           << "dovod_vyr"
                                           << "60";
        QTest::newRow("new animal's origin") << "chdpovod"
                                             << "znak_ET"
                                             << "0";
        QTest::newRow("no calf sex") << "cpohlav"
                                     << "znak_POHL"
                                     << "00";
    }
    void codesTheProgramTestsExist()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, code);
        // Compared in binary so that '0' does not find '00' or '0 '.
        const QString popis =
            test::scalar(
                dm, QStringLiteral("SELECT popis FROM %1 WHERE BINARY %2 = %3").arg(table, column, sql::text(code)))
                .toString();
        // A missing row and a blank popis both end up as empty text after trim, and both fail with
        // the table and code in the message.
        QVERIFY2(!popis.trimmed().isEmpty(), qPrintable(table + QLatin1Char(' ') + code));
    }

    // Exact comparisons of descriptions that hold characters outside ASCII, so both the stored
    // text and the connection's character set must carry them unchanged.
    void pregnancySignsReadAsTheProgramSaysThem()
    {
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT popis FROM ctelnost WHERE znak_TEL = '07'")).toString(),
                 QStringLiteral("teľná z 01"));
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT popis FROM ctelnost WHERE znak_TEL = '09'")).toString(),
                 QStringLiteral("teľná"));
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT popis FROM ctelnost WHERE znak_TEL = '88'")).toString(),
                 QStringLiteral("nevyšetrená"));
    }

    // Runs after scriptsCanRunTwice, so these counts also prove that re-running the scripts added
    // no second parameter row.
    void parameterTablesStartAsTheProgramExpects()
    {
        // Exactly one tAplParam row is expected, and its typ must read as 0.
        QCOMPARE(count(QStringLiteral("tAplParam")), 1);
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT typ FROM tAplParam")).toInt(), 0);
        QCOMPARE(count(QStringLiteral("tParam")), 0);
    }

    // Statements spell the same table in several ways; a row written through one
    // spelling is read through another.
    void tableNamesIgnoreLetterCase_data()
    {
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("read");
        QTest::newRow("tDodav, tdodav") << "INSERT INTO tDodav (spolocnost,stredisko) VALUES('01','001')"
                                        << "SELECT COUNT(*) FROM tdodav WHERE spolocnost = '01'";
        QTest::newRow("TPLEM_IN, tplem_in")
            << "INSERT INTO TPLEM_IN (cis_plem,dat_insem,por_REinsem) VALUES('SK000000000001','2024-03-05',0)"
            << "SELECT COUNT(*) FROM tplem_in WHERE cis_plem = 'SK000000000001'";
        QTest::newRow("tparam, tParam") << "INSERT INTO tparam (param_krok,param_podn) VALUES('000','000')"
                                        << "SELECT COUNT(*) FROM tParam";
        QTest::newRow("Davka_Ins, davka_ins") << "INSERT INTO Davka_Ins (cis_plem) VALUES('SK000000000001')"
                                              << "SELECT COUNT(*) FROM davka_ins";
        QTest::newRow("t_prbykins, t_prBykIns") << "INSERT INTO t_prbykins (cis_plem,dat_insem,por_REinsem) "
                                                   "VALUES('SK000000000001','2024-03-05',0)"
                                                << "SELECT COUNT(*) FROM t_prBykIns";
    }
    // The read must count exactly 1, so each target table must hold no rows before the write; this
    // relies on earlier writes not surviving their transactions.
    void tableNamesIgnoreLetterCase()
    {
        QFETCH(QString, write);
        QFETCH(QString, read);
        // Held for the whole case, so the inserted row goes away with t at scope end.
        db::Transaction t(dm);
        exec(write);
        QCOMPARE(test::scalar(dm, read).toInt(), 1);
    }

    // Each pair runs in a transaction that is rolled back, so the rows stay out of
    // the later cases.
    void keysRefuseDuplicates_data()
    {
        // An empty first statement means the duplicate comes from rows the schema seeds, as in the
        // cdovvyr row.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("refused");

        const QString insemination = QStringLiteral("INSERT INTO tplem_in (cis_plem,dat_insem,por_insem,por_REinsem) "
                                                    "VALUES('SK000000000001','2024-03-05',1,%1)");
        // por_REinsem is the third key column, so value 0 twice collides, while 0 then 1 on the
        // same cow and day gives two keys.
        QTest::newRow("same insemination twice") << insemination.arg(0) << insemination.arg(0) << true;
        QTest::newRow("re-insemination on the same day") << insemination.arg(0) << insemination.arg(1) << false;
        // por_lakt is not in the tplem_ot key (cis_plem,dat_otel), so changing it alone still
        // collides.
        QTest::newRow("same calving twice")
            << "INSERT INTO tplem_ot (cis_plem,dat_otel,por_lakt) VALUES('SK000000000001','2024-01-10',0)"
            << "INSERT INTO tplem_ot (cis_plem,dat_otel,por_lakt) VALUES('SK000000000001','2024-01-10',1)" << true;
        // Refused because the collation compares 'sk...' and 'SK...' as the same key value.
        QTest::newRow("cow number in another letter case")
            << "INSERT INTO tplem_zu (cis_plem,krok) VALUES('SK000000000001','101')"
            << "INSERT INTO tplem_zu (cis_plem,krok) VALUES('sk000000000001','102')" << true;
        // Accepted because ' HF' and 'HF' count as different key values.
        QTest::newRow("line code keeps its leading blank")
            << "INSERT INTO tlinia (lin,nazlin) VALUES(' HF','HOLSTEIN')"
            << "INSERT INTO tlinia (lin,nazlin) VALUES('HF','INA')" << false;
        QTest::newRow("bull price per customer")
            << "INSERT INTO tbykodb (byk_lin,byk_reg,krok,podn,cena_davka) VALUES(' HF','101','101','001',10)"
            << "INSERT INTO tbykodb (byk_lin,byk_reg,krok,podn,cena_davka) VALUES(' HF','101','101','001',12)" << true;
        QTest::newRow("code already in its list") << ""
                                                  << "INSERT INTO cdovvyr (dovod_vyr,popis) VALUES('60','iný')" << true;
    }
    // The first statement must succeed, and only the second decides the outcome: thrown means
    // refused.
    void keysRefuseDuplicates()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, refused);

        db::Transaction t(dm);
        if (!first.isEmpty())
            exec(first);
        bool failed = false;
        try {
            exec(second);
        } catch (const db::DbError &e) {
            failed = true;
            // Any other error must not pass as a duplicate refusal; a non-duplicate failure fails
            // the case here with its message.
            QVERIFY2(e.message().contains(QLatin1String("Duplicate")), qPrintable(e.message()));
        }
        // A refusal that was not expected, or an expected one that did not happen, fails here.
        QCOMPARE(failed, refused);
    }

    // The session is strict: a value a column cannot hold is refused, never cut.
    void valuesThatDoNotFitAreRefused_data()
    {
        QTest::addColumn<QString>("statement");
        // 'SK0000000000012' has 15 characters, one more than the 14 of the cow numbers used
        // elsewhere, so the column must refuse it rather than cut it.
        QTest::newRow("cow number of 15 characters")
            << "INSERT INTO tanimal (cislo_farmy,cis_plem) VALUES('101001','SK0000000000012')";
        QTest::newRow("line code of 4 characters") << "INSERT INTO tlinia (lin) VALUES('HOLS')";
        QTest::newRow("error message over 60 characters")
            << "INSERT INTO davka_otl (cis_plem,ERR_oznam) VALUES('SK000000000001',REPEAT('x',61))";
        // The empty string is neither a date nor a number, so strict mode must refuse these
        // instead of storing a zero value.
        QTest::newRow("empty date") << "INSERT INTO tplem_ot (cis_plem,dat_otel) VALUES('SK000000000001','')";
        QTest::newRow("empty price") << "INSERT INTO todb_pod (krok,podn,Cena_ukon) VALUES('101','001','')";
    }
    // Every statement must throw db::DbError; the transaction removes any row in case one does get
    // written.
    void valuesThatDoNotFitAreRefused()
    {
        QFETCH(QString, statement);
        db::Transaction t(dm);
        QVERIFY_THROWS_EXCEPTION(db::DbError, exec(statement));
    }

    // The logs record the server's now() in a date column; strict mode must take it.
    void nowIsStoredAsTheDay()
    {
        // The row is written through a transaction so the CURDATE() count sees only this row.
        db::Transaction t(dm);
        exec(QStringLiteral(
            "INSERT INTO davka_otlo (cis_plem,krok,podn,chom,znak_POHL,dat_otel,status_zaznamu,dat_vstupu) "
            "VALUES('SK000000000001','101','001','001','01','2024-01-10',1,now())"));
        // Exactly one row must match today's date, so the date-time from now() has been stored as
        // that day.
        QCOMPARE(
            test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM davka_otlo WHERE dat_vstupu = CURDATE()")).toInt(),
            1);
    }

    // Runs the test fixture builders together for one cow, then counts the rows each table
    // received, so a builder that no longer fits the schema fails here.
    void fixtureBuildersFitTheSchema()
    {
        db::Transaction t(dm);
        const QString cow = QStringLiteral("SK000000000042");
        test::addCow(dm, cow);
        test::addCalving(dm, cow, QDate(2024, 1, 10));
        test::addInsemination(dm, cow, QDate(2024, 3, 5));
        // The extra arguments must give this second insemination a different key from the first on
        // the same day, since two rows are expected below.
        test::addInsemination(dm, cow, QDate(2024, 3, 5), 1, 1);
        test::addTransfer(dm, cow, QDate(2024, 3, 5), QStringLiteral("SK000000000007"));

        // Quoted through sql::text and appended to each table name, which count() places after
        // FROM.
        const QString ofCow = QStringLiteral(" WHERE cis_plem = ") + sql::text(cow);
        QCOMPARE(count(QStringLiteral("tplem_zu") + ofCow), 1);
        QCOMPARE(count(QStringLiteral("tanimal") + ofCow), 1);
        QCOMPARE(count(QStringLiteral("tplem_ot") + ofCow), 1);
        // Two rows come from the two addInsemination calls above.
        QCOMPARE(count(QStringLiteral("tplem_in") + ofCow), 2);
        QCOMPARE(count(QStringLiteral("tplem_et") + ofCow), 1);
        // The bull line keeps its leading blank through the round trip.
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT byk_lin FROM tplem_in") + ofCow + QStringLiteral(" LIMIT 1"))
                     .toString(),
                 QStringLiteral(" HF"));
    }

    void splitStatements_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("statements");

        QTest::newRow("two statements") << "CREATE TABLE a (x INT);\nINSERT INTO a VALUES (1);\n"
                                        << QStringList{"CREATE TABLE a (x INT)", "INSERT INTO a VALUES (1)"};
        QTest::newRow("last statement without delimiter")
            << "SELECT 1;\nSELECT 2" << QStringList{"SELECT 1", "SELECT 2"};
        QTest::newRow("delimiter and comment marks inside quotes")
            << "INSERT INTO t VALUES ('a;b', \"c -- d\", 'e#f', `g;h`);"
            << QStringList{"INSERT INTO t VALUES ('a;b', \"c -- d\", 'e#f', `g;h`)"};
        QTest::newRow("escaped and doubled quotes")
            << "SELECT 'it\\'s;', 'x'';y';SELECT 2" << QStringList{"SELECT 'it\\'s;', 'x'';y'", "SELECT 2"};
        QTest::newRow("comments")
            << "-- heading; not a statement\nSELECT 1; # trailing; remark\n/* block;\n still; */SELECT 2 -- why\n+ 3;"
            << QStringList{"SELECT 1", "SELECT 2 + 3"};
        QTest::newRow("double dash without blank is an operator") << "SELECT 5--2;" << QStringList{"SELECT 5--2"};
        QTest::newRow("routine between DELIMITER lines")
            << "DELIMITER $$\nCREATE PROCEDURE p()\nBEGIN\n  SELECT 1;\n  SELECT 2;\nEND$$\nDELIMITER ;\nSELECT 3;"
            << QStringList{"CREATE PROCEDURE p() BEGIN SELECT 1; SELECT 2; END", "SELECT 3"};
        QTest::newRow("only delimiters and blanks") << ";;\n  ;\n" << QStringList{};
    }
    // Each split statement is run through simplified() before comparing, so line breaks and
    // indentation inside a statement compare as single spaces. For example, the DELIMITER case
    // expects "CREATE PROCEDURE p() BEGIN SELECT 1; SELECT 2; END". Comments are removed, so
    // "SELECT 2 -- why\n+ 3" becomes "SELECT 2 + 3". Empty statements are dropped, so ";;\n  ;\n"
    // gives an empty list.
    void splitStatements()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, statements);
        QStringList split = db::Migrations::splitStatements(script);
        for (QString &statement : split)
            statement = statement.simplified();
        QCOMPARE(split, statements);
    }
};

// Builds a main() with a QCoreApplication and no GUI. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestMigrations)
#include "tst_migrations.moc"
