// The Slovak reasons of the refusals a store meets on the real server, each
// followed by the server's own text; an error without one keeps the server's.
#include "db/dberror.h"
#include "db/slovenskasprava.h"
#include "db/tdmbovidat.h"
#include "support/testdb.h"

#include <QtTest>

using namespace bovitrak;

namespace {
const QString DbName = QStringLiteral("tst_slovenskasprava");
}

// Each test runs a statement against two small tables created here, tpodnik and tchov joined by a
// foreign key, and checks what slovenskaSprava makes of the DbError thrown.
class TestSlovenskaSprava : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;

    void exec(const QString &statement) { test::exec(dm, statement); }

private slots:
    void initTestCase()
    {
        test::openFreshDatabase(dm, DbName);
        // Column sizes are chosen so that the rows below can overflow them. 'Dlhý názov' has ten
        // characters against VARCHAR(5), 300 is above any TINYINT, and 1000 is above 999.99, the
        // largest DECIMAL(5,2).
        exec(QStringLiteral("CREATE TABLE tpodnik (kod CHAR(3) NOT NULL PRIMARY KEY, nazov VARCHAR(5) NOT NULL, "
                            "pocet TINYINT, cena DECIMAL(5,2)) ENGINE=InnoDB"));
        // The foreign key is what makes the server refuse a tchov row with an unknown kod, and a
        // delete of a tpodnik row that tchov still references.
        exec(QStringLiteral("CREATE TABLE tchov (kod CHAR(3) NOT NULL, chov CHAR(3) NOT NULL, PRIMARY KEY (kod, chov), "
                            "FOREIGN KEY (kod) REFERENCES tpodnik (kod)) ENGINE=InnoDB"));
        // One parent row and one child row form the baseline that every refused statement must
        // leave unchanged.
        exec(QStringLiteral("INSERT INTO tpodnik VALUES ('001', 'Agro', 1, 1.5)"));
        exec(QStringLiteral("INSERT INTO tchov VALUES ('001', '001')"));
    }
    void cleanupTestCase() { test::dropDatabase(dm, DbName); }

    void refusals_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason");
        // Reuses kod '001', which is already in the table.
        QTest::newRow("duplicate key") << "INSERT INTO tpodnik VALUES ('001', 'Iný', 0, 0)" << 1062
                                       << "Záznam s rovnakým kľúčom už existuje.";
        QTest::newRow("text too long") << "INSERT INTO tpodnik VALUES ('002', 'Dlhý názov', 0, 0)" << 1406
                                       << "Text v stĺpci „nazov“ je príliš dlhý.";
        QTest::newRow("NULL in NOT NULL") << "INSERT INTO tpodnik VALUES ('003', NULL, 0, 0)" << 1048
                                          << "Hodnota v stĺpci „nazov“ musí byť vyplnená.";
        // nazov is NOT NULL and has no default, so leaving it out of the column list is refused.
        // The expected reason is the same as for an explicit NULL, although the code differs.
        QTest::newRow("required column left out")
            << "INSERT INTO tpodnik (kod) VALUES ('004')" << 1364 << "Hodnota v stĺpci „nazov“ musí byť vyplnená.";
        QTest::newRow("missing parent") << "INSERT INTO tchov VALUES ('009', '001')" << 1452
                                        << "Záznam, na ktorý sa údaj odvoláva, neexistuje.";
        // The delete is refused because the tchov row '001','001' still points at this row.
        QTest::newRow("parent still referenced") << "DELETE FROM tpodnik WHERE kod = '001'" << 1451
                                                 << "Na záznam sa odvolávajú iné záznamy, preto ho nemožno zmeniť "
                                                    "ani vymazať.";
        QTest::newRow("number out of range")
            << "UPDATE tpodnik SET pocet = 300" << 1264 << "Hodnota v stĺpci „pocet“ je mimo povoleného rozsahu.";
        QTest::newRow("decimal out of range")
            << "UPDATE tpodnik SET cena = 1000" << 1264 << "Hodnota v stĺpci „cena“ je mimo povoleného rozsahu.";
        // 'ab' is not a number, so it cannot go into the TINYINT column pocet.
        QTest::newRow("incorrect value") << "UPDATE tpodnik SET pocet = 'ab'" << 1366
                                         << "Nesprávna hodnota v stĺpci „pocet“.";
    }
    void refusals()
    {
        QFETCH(QString, statement);
        QFETCH(int, code);
        QFETCH(QString, reason);
        try {
            exec(statement);
            QFAIL("the server took the statement");
        } catch (const db::DbError &e) {
            QCOMPARE(e.nativeCode(), code);
            // The text is split at line breaks, and exactly two lines are expected: the reason,
            // then the server's message unchanged.
            const QStringList lines = db::slovenskaSprava(e).split(QLatin1Char('\n'));
            QCOMPARE(lines, (QStringList{reason, e.message()}));
            // A non-empty message keeps the two-line comparison above from passing with an empty
            // second line.
            QVERIFY(!e.message().isEmpty());
        }
        // After any refusal the table must still hold one row, 'Agro' with pocet 1, so CONCAT
        // gives "1Agro1". A refused UPDATE or DELETE that had still changed the row would make
        // this differ.
        QCOMPARE(
            test::scalar(dm, QStringLiteral("SELECT CONCAT(COUNT(*), MAX(nazov), MAX(pocet)) FROM tpodnik")).toString(),
            QStringLiteral("1Agro1"));
    }

    void otherErrorsKeepTheServersText()
    {
        try {
            exec(QStringLiteral("SELECT * FROM tneexistuje"));
            QFAIL("the server took the statement");
        } catch (const db::DbError &e) {
            // The code is non-zero but is not one of those in refusals, so slovenskaSprava must
            // return the server's message as it is.
            QVERIFY(e.nativeCode() != 0);
            QCOMPARE(db::slovenskaSprava(e), e.message());
        }
        // A refusal of a check carries no server number: its own message stays.
        const db::DbError odmietnutie(QStringLiteral("Nesprávne uvedená cena úkonu !"));
        QCOMPARE(db::slovenskaSprava(odmietnutie), QStringLiteral("Nesprávne uvedená cena úkonu !"));
    }
};

QTEST_GUILESS_MAIN(TestSlovenskaSprava)
#include "tst_slovenskasprava.moc"
