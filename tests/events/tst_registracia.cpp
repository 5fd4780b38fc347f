/*
 * Tests Registracia against a fresh database: registering a breeding cow into a housing, moving
 * her, deriving and storing her category, and registering a bull. initTestCase fixes today to 1
 * June 2025, which is the entry date every registered row is expected to carry. Before each test,
 * init empties the tables the tests write and drops the refusal triggers, so no cow, bull or
 * refusal carries over. The refuse helper makes the server reject one kind of write, and the tests
 * check that a refused write leaves no partial rows and is reported as a db::DbError holding the
 * server's text.
 */
#include "common/datumy.h"
#include "db/dberror.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "events/registracia.h"
#include "support/testdb.h"

#include <QtTest>

using namespace bovitrak;
using namespace bovitrak::events;

namespace {
// Database created by initTestCase and dropped by cleanupTestCase.
const QString DbName = QStringLiteral("tst_registracia");
// Default cow for most tests and for count.
const QString Krava = QStringLiteral("SK000000001234");
// Housing krok 101, podn 002, chom 005; the expected animal row joins krok and podn into
// cislo_farmy, "101" + "002" giving "101002".
const Ustajnenie Chov{QStringLiteral("101"), QStringLiteral("002"), QStringLiteral("005")};
} // namespace

class TestRegistracia : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;

    void exec(const QString &statement) { test::exec(dm, statement); }
    QVariant scalar(const QString &statement) { return test::scalar(dm, statement); }
    QString rows(const QString &statement)
    {
        // Columns are joined by '|' and rows by '\n', so a single expected row compares as one
        // plain string.
        return test::rowsText(dm, statement, QLatin1Char('|'), QLatin1Char('\n'));
    }
    // Counts the table's rows for one cow, with the number quoted by sql::text.
    qint64 count(const QString &table, const QString &cow = Krava)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE cis_plem = ") +
                      sql::text(cow))
            .toLongLong();
    }
    // A refusal of the server that only the test arranges.
    void refuse(const QString &name, const QString &when)
    {
        // The trigger raises SQLSTATE 45000 with the text "odmietnute testom", which the tests
        // then look for in the DbError message; only the three names dropped in init are removed
        // between tests.
        exec(QStringLiteral("CREATE TRIGGER ") + name + QLatin1Char(' ') + when +
             QStringLiteral(" FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'odmietnute testom'"));
    }

private slots:
    void initTestCase()
    {
        test::openFreshDatabase(dm, DbName);
        // Every registration written during the run is dated 2025-06-01.
        common::datum::nastavDnes(QDate(2025, 6, 1));
    }
    void cleanupTestCase()
    {
        common::datum::nastavDnes(QDate());
        test::dropDatabase(dm, DbName);
    }
    void init()
    {
        // davka_ins holds the batch records that kategoria reads; emptying it keeps one test's
        // history out of the next.
        for (const char *t : {"tplem_zu", "tanimal", "tplem_ot", "davka_ins", "tbyci"})
            exec(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        for (const char *t : {"refuse_animal_insert", "refuse_animal_update", "refuse_bull"})
            exec(QStringLiteral("DROP TRIGGER IF EXISTS ") + QLatin1String(t));
    }

    // With intervals, pInt, pSer and pMed are written as 0; without them they stay NULL and show
    // as '-'. A cow with no history gets category 3. strom_chom is 1 in a new herd and 7 when
    // another cow of the same herd already carries tree group 7.
    void registeringWritesBothRows_data()
    {
        QTest::addColumn<bool>("withIntervals");
        QTest::addColumn<bool>("herdHasTreeGroup");
        QTest::addColumn<QString>("zuRow");
        QTest::addColumn<QString>("animalRow");
        QTest::newRow("batch entry, new herd") << true << false << "101|002|005|0|000|00|3|0|0|0|2025-06-01"
                                               << "101002|3|005|1";
        QTest::newRow("calving batch, herd with its tree group")
            << false << true << "101|002|005|0|000|00|3|-|-|-|2025-06-01"
            << "101002|3|005|7";
    }
    void registeringWritesBothRows()
    {
        QFETCH(bool, withIntervals);
        QFETCH(bool, herdHasTreeGroup);
        QFETCH(QString, zuRow);
        QFETCH(QString, animalRow);
        // A second cow in the same krok, podn and chom, given tree group 7; she is the only animal
        // row, so the UPDATE touches only her.
        if (herdHasTreeGroup) {
            test::addCow(dm, QStringLiteral("SK000000000001"), Chov.krok, Chov.podn, Chov.chom);
            exec(QStringLiteral("UPDATE tanimal SET strom_chom = '7'"));
        }
        Registracia reg(dm);
        // Not housed before registration.
        QVERIFY(!reg.ustajnenie(Krava));
        reg.zaregistrujPlemennicu(Krava, Chov, withIntervals);
        QCOMPARE(reg.ustajnenie(Krava), std::optional<Ustajnenie>(Chov));
        // COALESCE turns NULL into '-', so unwritten interval columns can be told apart from
        // zeros.
        QCOMPARE(rows("SELECT krok,podn,chom,znak_ET,otec_reg,dovod_vyr,znak_KTG,COALESCE(pInt,'-'),COALESCE(pSer,'-'),"
                      "COALESCE(pMed,'-'),Dat_vstupu "
                      "FROM tplem_zu WHERE cis_plem = '" +
                      Krava + "'"),
                 zuRow);
        QCOMPARE(rows("SELECT cislo_farmy,znak_KTG,chom,strom_chom FROM tanimal WHERE cis_plem = '" + Krava + "'"),
                 animalRow);
    }

    // A failure of the second row must not leave the first behind.
    void refusedAnimalRowWritesNothing()
    {
        // The insert into tanimal is the second row of a registration; refusing it checks that the
        // first row, in tplem_zu, is not kept either.
        refuse(QStringLiteral("refuse_animal_insert"), QStringLiteral("BEFORE INSERT ON tanimal"));
        Registracia reg(dm);
        bool thrown = false;
        try {
            reg.zaregistrujPlemennicu(Krava, Chov);
        } catch (const db::DbError &e) {
            thrown = true;
            QVERIFY2(e.message().contains(QStringLiteral("odmietnute testom")), qPrintable(e.message()));
        }
        // The refusal must reach the caller as a DbError.
        QVERIFY(thrown);
        QCOMPARE(count(QStringLiteral("tplem_zu")), 0);
        QCOMPARE(count(QStringLiteral("tanimal")), 0);
        QVERIFY(!reg.ustajnenie(Krava));
    }

    void alreadyRegisteredIsRefusedWhole()
    {
        Registracia reg(dm);
        reg.zaregistrujPlemennicu(Krava, Chov);
        // A second registration of the same cow, even into another housing, is refused as a whole:
        // her first housing stays and she still has one animal row.
        QVERIFY_THROWS_EXCEPTION(db::DbError, reg.zaregistrujPlemennicu(Krava, Ustajnenie{"101", "003", "001"}));
        QCOMPARE(reg.ustajnenie(Krava), std::optional<Ustajnenie>(Chov));
        QCOMPARE(count(QStringLiteral("tanimal")), 1);
    }

    void move_data()
    {
        QTest::addColumn<bool>("hasTreeRow");
        QTest::newRow("tree row updated") << true;
        QTest::newRow("tree row missing: inserted") << false;
    }
    void move()
    {
        QFETCH(bool, hasTreeRow);
        // Housed at 101/001/001; the expected row after the move has znak_KTG 1, the category
        // passed here.
        test::addCow(dm, Krava, QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("001"),
                     QStringLiteral("1"));
        // With no tanimal row left, the move has to insert one instead of updating it.
        if (!hasTreeRow)
            exec(QStringLiteral("DELETE FROM tanimal"));
        // A cow already in the target herd, with tree group 4, which the moved cow is expected to
        // take over.
        test::addCow(dm, QStringLiteral("SK000000000009"), Chov.krok, Chov.podn, Chov.chom);
        exec(QStringLiteral("UPDATE tanimal SET strom_chom = '4' WHERE cis_plem = 'SK000000000009'"));
        Registracia reg(dm);
        reg.presunPlemennicu(Krava, Chov);
        QCOMPARE(reg.ustajnenie(Krava), std::optional<Ustajnenie>(Chov));
        // The category comes from the cow's registration.
        QCOMPARE(rows("SELECT cislo_farmy,znak_KTG,chom,strom_chom FROM tanimal WHERE cis_plem = '" + Krava + "'"),
                 QStringLiteral("101002|1|005|4"));
    }

    void refusedMoveChangesNothing()
    {
        // Called without a housing, addCow puts the cow at 101/001/001, as the check below shows.
        test::addCow(dm, Krava);
        refuse(QStringLiteral("refuse_animal_update"), QStringLiteral("BEFORE UPDATE ON tanimal"));
        Registracia reg(dm);
        QVERIFY_THROWS_EXCEPTION(db::DbError, reg.presunPlemennicu(Krava, Chov));
        // The refused update leaves both the housing and the animal row as they were.
        QCOMPARE(reg.ustajnenie(Krava), std::optional<Ustajnenie>(Ustajnenie{"101", "001", "001"}));
        QCOMPARE(rows("SELECT cislo_farmy,chom FROM tanimal WHERE cis_plem = '" + Krava + "'"),
                 QStringLiteral("101001|001"));
    }

    void category_data()
    {
        // Each row names a history set up in category and the category kategoria must derive from
        // it. No history gives heifer "3"; her own calving gives "1"; a batch row gives its own
        // znak_KTG; another cow's calving changes nothing.
        QTest::addColumn<QString>("history");
        QTest::addColumn<QString>("category");
        QTest::newRow("nothing: heifer") << ""
                                         << "3";
        QTest::newRow("posted calving") << "calving"
                                        << "1";
        QTest::newRow("batch record of a cow") << "batch1"
                                               << "1";
        QTest::newRow("batch record of a heifer") << "batch3"
                                                  << "3";
        QTest::newRow("another cow's calving") << "other"
                                               << "3";
    }
    void category()
    {
        QFETCH(QString, history);
        QFETCH(QString, category);
        if (history == QLatin1String("calving"))
            test::addCalving(dm, Krava, QDate(2024, 1, 1));
        else if (history == QLatin1String("other"))
            test::addCalving(dm, QStringLiteral("SK000000001235"), QDate(2024, 1, 1));
        else if (history.startsWith(QLatin1String("batch")))
            exec(QStringLiteral("INSERT INTO davka_ins (cis_plem, znak_KTG) VALUES ('%1', '%2')")
                     .arg(Krava, history.right(1)));
        QCOMPARE(Registracia(dm).kategoria(Krava), category);
    }

    void categoryIntoTheAnimalList()
    {
        Registracia reg(dm);
        reg.zaregistrujPlemennicu(Krava, Chov);
        // nastavKategoriu writes the category into the cow's tanimal row.
        reg.nastavKategoriu(Krava, QStringLiteral("1"));
        QCOMPARE(scalar("SELECT znak_KTG FROM tanimal WHERE cis_plem = '" + Krava + "'").toString(),
                 QStringLiteral("1"));
    }

    void bull()
    {
        Registracia reg(dm);
        // The line code keeps its leading space, and it must match exactly for the bull to be
        // found.
        QVERIFY(!reg.bykJeZnamy(QStringLiteral(" HF"), QStringLiteral("007")));
        reg.zaregistrujByka(QStringLiteral(" HF"), QStringLiteral("007"));
        QVERIFY(reg.bykJeZnamy(QStringLiteral(" HF"), QStringLiteral("007")));
        // Only the exact line and register pair counts as known.
        QVERIFY(!reg.bykJeZnamy(QStringLiteral(" HF"), QStringLiteral("008")));
        // A bull registered by line and register alone gets NULL name and mother, an empty
        // supplier and a batch price of 0.
        QCOMPARE(rows("SELECT byk_lin,byk_reg,COALESCE(byk_meno,'-'),COALESCE(matka,'-'),dodavatel_spol,cena_davka "
                      "FROM tbyci"),
                 QStringLiteral(" HF|007|-|-||0"));
    }

    // A refused bull leaves the caller with the server's message to show.
    void refusedBull()
    {
        refuse(QStringLiteral("refuse_bull"), QStringLiteral("BEFORE INSERT ON tbyci"));
        Registracia reg(dm);
        try {
            reg.zaregistrujByka(QStringLiteral(" HF"), QStringLiteral("007"));
            QFAIL("the refusal was not reported");
        } catch (const db::DbError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("odmietnute testom")), qPrintable(e.message()));
        }
        // A refused insert leaves the bull unknown.
        QVERIFY(!reg.bykJeZnamy(QStringLiteral(" HF"), QStringLiteral("007")));
    }

    void moveQuestion()
    {
        // The question shows both housings as krok, podn and chom separated by spaces, and ends
        // with " ? ".
        QCOMPARE(textyRegistracie::otazkaPresunu(Krava, Ustajnenie{"101", "001", "001"}, Chov),
                 QStringLiteral("Chceš presunúť plemennicu SK000000001234 z 101 001 001 na ustajnenie do 101 002 005 "
                                "podľa hlásenej inseminácie ? "));
    }
};

// Runs without a GUI, since only database and text results are checked.
QTEST_GUILESS_MAIN(TestRegistracia)
#include "tst_registracia.moc"
