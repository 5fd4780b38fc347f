#include "db/dberror.h"
#include "db/scratchquery.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "support/testdb.h"

#include <QtTest>

using namespace bovitrak;

namespace {
const QString DbName = QStringLiteral("tst_scratchquery");
}

// The store of a batch record: one INSERT, the key the server gave the row.
class TestScratchQuery : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;

    qint64 vloz(const QString &krava)
    {
        auto &q = dm.ADOQueryMy();
        q.clear();
        q.add(QStringLiteral("INSERT INTO davka_otl (cis_plem,krok,podn,chom,Dat_otel,znak_POHL)"));
        q.add(QStringLiteral("VALUES (") + sql::text(krava) + QStringLiteral(",'101','001','001','2024-05-01','01')"));
        return q.insertReturningId();
    }
    QString krava(qint64 id)
    {
        return test::scalar(dm,
                            QStringLiteral("SELECT cis_plem FROM davka_otl WHERE Davka_otl_ID = ") + sql::integer(id))
            .toString();
    }

private slots:
    void initTestCase() { test::openFreshDatabase(dm, DbName); }
    void cleanupTestCase() { test::dropDatabase(dm, DbName); }

    void answersTheKeyOfTheInsertedRow()
    {
        // Keys already taken: the answer is the server's, not a count of rows.
        test::exec(dm, QStringLiteral("ALTER TABLE davka_otl AUTO_INCREMENT = 41"));
        const qint64 prvy = vloz(QStringLiteral("SK000000000001"));
        const qint64 druhy = vloz(QStringLiteral("SK000000000002"));
        QVERIFY(prvy >= 41);
        QCOMPARE(druhy, prvy + 1);
        QCOMPARE(krava(prvy), QStringLiteral("SK000000000001"));
        QCOMPARE(krava(druhy), QStringLiteral("SK000000000002"));
    }

    void insideATransaction()
    {
        qint64 id = 0;
        {
            db::Transaction t(dm);
            id = vloz(QStringLiteral("SK000000000003"));
            QCOMPARE(krava(id), QStringLiteral("SK000000000003"));
        } // rolled back
        QCOMPARE(
            test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM davka_otl WHERE Davka_otl_ID = ") + sql::integer(id))
                .toInt(),
            0);
        db::Transaction t(dm);
        const qint64 ulozeny = vloz(QStringLiteral("SK000000000004"));
        t.commit();
        QCOMPARE(krava(ulozeny), QStringLiteral("SK000000000004"));
    }

    void aRefusedInsertThrows()
    {
        auto &q = dm.ADOQueryMy();
        q.clear();
        q.add(QStringLiteral("INSERT INTO davka_otl (neexistuje) VALUES (1)"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, q.insertReturningId());
    }
};

QTEST_MAIN(TestScratchQuery)
#include "tst_scratchquery.moc"
