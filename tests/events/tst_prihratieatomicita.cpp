// A posting cut short at its k-th statement leaves the herd tables, the
// intervals and the batch exactly as they were or as the whole posting leaves
// them: its connection killed from a second session, or the server killed
// (SIGKILL) and started again. A private managed server holds 500-record
// batches of each kind. bench/fault_prihratie runs the same with random k.

#include "../../bench/prihratiefault.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace bovitrak;
using fault::Davka;
using fault::Rez;

Q_DECLARE_METATYPE(fault::Davka)
Q_DECLARE_METATYPE(fault::Rez)

class TestPrihratieAtomicita : public QObject {
    Q_OBJECT
    QTemporaryDir home;
    std::unique_ptr<fault::Skusobna> skusobna;

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        skusobna = std::make_unique<fault::Skusobna>(home.path());
        try {
            skusobna->start(500);
        } catch (const db::ServerError &e) {
            QFAIL(qPrintable(e.text()));
        } catch (const db::DbError &e) {
            QFAIL(qPrintable(e.message()));
        }
        for (Davka d : {Davka::Inseminacie, Davka::Telnost, Davka::Otelenia}) {
            // A whole posting changes the tables, and COMMIT is its last statement:
            // nothing after it can fail and pass for a posting undone.
            QVERIFY(skusobna->po(d) != skusobna->pred());
            QVERIFY(skusobna->prikazy(d).commit > 2);
            QCOMPARE(skusobna->prikazy(d).commit, skusobna->prikazy(d).pocet);
        }
    }
    void cleanupTestCase() { skusobna.reset(); }

    void cut_data()
    {
        QTest::addColumn<Davka>("davka");
        QTest::addColumn<Rez>("rez");
        QTest::addColumn<int>("odCommitu"); // k relative to COMMIT: 0 is COMMIT itself
        for (Davka d : {Davka::Inseminacie, Davka::Telnost, Davka::Otelenia}) {
            for (int k : {-1000, -3, -1, 0})
                QTest::addRow("%s KILL %d", fault::nazov(d), k) << d << Rez::Kill << k;
            for (int k : {-2, 0})
                QTest::addRow("%s SIGKILL %d", fault::nazov(d), k) << d << Rez::Sigkill << k;
        }
    }
    void cut()
    {
        QFETCH(Davka, davka);
        QFETCH(Rez, rez);
        QFETCH(int, odCommitu);
        const fault::Prikazy &p = skusobna->prikazy(davka);
        const int k = qBound(1, p.commit + odCommitu, p.pocet);
        const QString stav = skusobna->pokus(davka, rez, k);
        // Cut before COMMIT ran: nothing of the posting; after it: all of it.
        QCOMPARE(stav, k <= p.commit ? skusobna->pred() : skusobna->po(davka));
    }
};

QTEST_GUILESS_MAIN(TestPrihratieAtomicita)
#include "tst_prihratieatomicita.moc"
