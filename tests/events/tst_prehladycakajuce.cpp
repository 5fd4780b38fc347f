// The event overviews kept up to date cow by cow: every write of the herd
// tables names its cows pending inside its own transaction (a posting, a
// registration, a move, a write of another client), the after-write call
// refreshes them, and the start refreshes what a refresh cut short left
// pending; it rebuilds everything only when the overviews cannot be trusted.
// Whatever the way, both overview tables end equal to a full rebuild, row for row.
#include "common/datumy.h"
#include "common/prehladinseminacii.h"
#include "db/dberror.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "demo/demodata.h"
#include "events/postupdavky.h"
#include "events/registracia.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/prepojenie.h"

#include <QtTest>

using namespace bovitrak;
using namespace bovitrak::events;
using common::PrehladInseminacii;
namespace T = common::textyPrehladov;

namespace {

const QString DbName = QStringLiteral("tst_prehladycakajuce");
const QDate Dnes(2024, 3, 15);
// After every record of the demo herd.
const QDate Novy(2024, 3, 16);
const QString NovaKrava = QStringLiteral("SK999000000001");

// What happens to the herd before the next start.
enum class Zmena {
    Nic,
    PrihratieInseminacii,
    PrihratieOteleni,
    Registracia,
    Presun,
    PrihratieBezObnovy,  // the program killed after the commit, before its refresh
    CudzieSpojenie,      // rows written by another client (as the mariadb client would)
    CudziaObnovaTabulky, // a herd table made again by another client (a restore)
    CudziePrazdnenie,    // a herd table truncated by another client
    InaVerzia,           // the overviews built by other statements
    BezZnacky,           // a full rebuild cut short
};

} // namespace

Q_DECLARE_METATYPE(Zmena)

class TestPrehladyCakajuce : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    test::ScriptedDialogs dialogs;
    ui::Prepojenie prepojenie;
    bool obnovaPoZapise = true;
    QStringList obnovene; // the cows the after-write calls refreshed

    void exec(const QString &statement) { test::exec(dm, statement); }
    QString rows(const QString &statement) { return test::rowsText(dm, statement, QLatin1Char('|'), QLatin1Char(';')); }
    QStringList kravy(const QString &statement)
    {
        const QString text = rows(statement);
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char(';'));
    }
    QString obsahPrehladov()
    {
        return test::rowsText(dm, QStringLiteral("SELECT * FROM t_VprBykIns ORDER BY cis_plem,datum,typ,por_REinsem"),
                              QLatin1Char('|'), QLatin1Char('\n')) +
               QStringLiteral("\n#\n") +
               test::rowsText(dm, QStringLiteral("SELECT * FROM t_prBykIns ORDER BY cis_plem,dat_insem,por_REinsem"),
                              QLatin1Char('|'), QLatin1Char('\n'));
    }
    // Living cows of the herd with their stable, `pocet` of them from the `od`-th.
    QList<QStringList> kravyStada(int od, int pocet)
    {
        QList<QStringList> out;
        for (const QString &r : kravy(QStringLiteral("SELECT cis_plem,krok,podn,chom FROM tplem_zu "
                                                     "WHERE dat_vyr IS NULL ORDER BY cis_plem LIMIT %1 OFFSET %2")
                                          .arg(pocet)
                                          .arg(od)))
            out << r.split(QLatin1Char('|'));
        return out;
    }
    void vlozIns(const QStringList &k)
    {
        exec(QStringLiteral("INSERT INTO davka_ins (cis_plem,krok,podn,chom,Dat_insem,technik,znak_KTG,por_insem,"
                            "por_REinsem,byk_lin,byk_reg,znak_TCHL,znak_SEXS,znak_TEL,cena_ukon,cena_davka,"
                            "dodavatel_spol,dodavatel_str,Status_zaznamu,ERR_oznam) "
                            "VALUES(%1,%2,%3,%4,%5,'000007','1',1,0,' HF','101','00','0','00',12.5,20,"
                            "'01','002',1,' ')")
                 .arg(sql::text(k[0]), sql::text(k[1]), sql::text(k[2]), sql::text(k[3]), sql::date(Novy)));
    }
    void vlozOtl(const QStringList &k)
    {
        exec(QStringLiteral("INSERT INTO davka_otl (cis_plem,cis_plemZ,cis_plemC,krok,podn,chom,Dat_otel,znak_POHL,"
                            "Status_zaznamu,ERR_oznam) VALUES (%1,'SK',%2,%3,%4,%5,%6,'02',1,' ')")
                 .arg(sql::text(k[0]), sql::text(k[0].mid(2)), sql::text(k[1]), sql::text(k[2]), sql::text(k[3]),
                      sql::date(Novy)));
    }
    // Posts the batch whole through the workflow, its follow-up seen.
    void prihraj(Davka davka)
    {
        PostupDavky postup(dm, prepojenie);
        postup.stav().nastavSkontrolovanu(davka, true);
        OdpovedPostupu o = postup.prihraj(davka);
        while (o.caka())
            o = postup.odpovedz(true);
        QCOMPARE(o.vysledok, Vysledok::Hotovo);
    }
    // Does the change; answers the cows it touched.
    QStringList zmen(Zmena zmena)
    {
        switch (zmena) {
        case Zmena::Nic:
        case Zmena::InaVerzia:
        case Zmena::BezZnacky:
            break;
        case Zmena::PrihratieInseminacii:
        case Zmena::PrihratieBezObnovy: {
            const auto k = kravyStada(zmena == Zmena::PrihratieInseminacii ? 3 : 10, 2);
            for (const QStringList &krava : k)
                vlozIns(krava);
            prihraj(Davka::Inseminacie);
            return {k[0][0], k[1][0]};
        }
        case Zmena::PrihratieOteleni: {
            const auto k = kravyStada(20, 2);
            for (const QStringList &krava : k)
                vlozOtl(krava);
            prihraj(Davka::Otelenia);
            return {k[0][0], k[1][0]};
        }
        case Zmena::Registracia:
            Registracia(dm).zaregistrujPlemennicu(NovaKrava, {"101", "001", "001"});
            prepojenie.poZapise({NovaKrava}, QStringLiteral("registrácia"));
            return {NovaKrava};
        case Zmena::Presun: {
            const QString krava = kravyStada(30, 1).at(0).at(0);
            Registracia(dm).presunPlemennicu(krava, {"101", "001", "002"});
            prepojenie.poZapise({krava}, QStringLiteral("presun"));
            return {krava};
        }
        case Zmena::CudzieSpojenie: {
            // Another connection, as the mariadb client: a service added, a calving and a transfer deleted.
            const QString sluzena = kravyStada(40, 1).at(0).at(0);
            const QString otelena = rows(QStringLiteral("SELECT MIN(cis_plem) FROM tplem_ot"));
            const QString prenos = rows(QStringLiteral("SELECT MIN(cis_plem) FROM tplem_et"));
            db::TDMBovidat iny;
            iny.open(test::testServerSettings(DbName));
            test::addInsemination(iny, sluzena, Novy);
            test::exec(iny, QStringLiteral("DELETE FROM tplem_ot WHERE cis_plem = ") + sql::text(otelena));
            test::exec(iny, QStringLiteral("DELETE FROM tplem_et WHERE cis_plem = ") + sql::text(prenos));
            iny.close();
            QStringList out{sluzena, otelena, prenos};
            out.sort();
            out.removeDuplicates();
            return out;
        }
        case Zmena::CudziaObnovaTabulky: {
            // A restore by the client: the table dropped and made again with its rows and one more.
            const QString sluzena = kravyStada(50, 1).at(0).at(0);
            db::TDMBovidat iny;
            iny.open(test::testServerSettings(DbName));
            test::exec(iny, QStringLiteral("CREATE TABLE tplem_in_obnova LIKE tplem_in"));
            test::exec(iny, QStringLiteral("INSERT INTO tplem_in_obnova SELECT * FROM tplem_in"));
            test::exec(iny, QStringLiteral("DROP TABLE tplem_in"));
            test::exec(iny, QStringLiteral("RENAME TABLE tplem_in_obnova TO tplem_in"));
            test::addInsemination(iny, sluzena, Novy);
            iny.close();
            return {sluzena};
        }
        case Zmena::CudziePrazdnenie: {
            const QStringList prenosy =
                kravy(QStringLiteral("SELECT DISTINCT cis_plem FROM tplem_et ORDER BY cis_plem"));
            db::TDMBovidat iny;
            iny.open(test::testServerSettings(DbName));
            test::exec(iny, QStringLiteral("TRUNCATE tplem_et"));
            iny.close();
            return prenosy;
        }
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        common::datum::nastavDnes(Dnes);
        test::openFreshDatabase(dm, DbName);
        demo::DemoData::generate(dm, demo::DemoOptions{7, 150, Dnes});
        prepojenie.AktKrok = [] { return QStringLiteral("101"); };
        prepojenie.AktPodn = [] { return QStringLiteral("001"); };
        prepojenie.ObnovPrehladInseminacii = [this](const QStringList &k) {
            // A program killed after the commit never gets here.
            if (obnovaPoZapise)
                obnovene << PrehladInseminacii::obnovCakajuce(dm, k);
        };
    }
    void cleanupTestCase()
    {
        test::dropDatabase(dm, DbName);
        common::datum::nastavDnes({});
    }
    void init()
    {
        // Each case begins with overviews built and trusted, nothing pending.
        PrehladInseminacii::obnov(dm);
        QCOMPARE(PrehladInseminacii::dovodUplnejObnovy(dm), QString());
        QCOMPARE(PrehladInseminacii::cakajuce(dm), QStringList());
        obnovaPoZapise = true;
        obnovene.clear();
        dialogs.clear();
    }

    void startRefreshesWhatChanged_data()
    {
        QTest::addColumn<Zmena>("zmena");
        QTest::addColumn<bool>("poZapise"); // the after-write call refreshed the cows already
        QTest::addColumn<QString>("dovod"); // why the start rebuilds everything; empty: it does not
        // Whether the overviews' rows change: the register's rows (a
        // registration, a move) are not read by them, the events' rows are.
        QTest::addColumn<bool>("meni");
        QTest::newRow("nothing changed") << Zmena::Nic << false << QString() << false;
        QTest::newRow("inseminations posted") << Zmena::PrihratieInseminacii << true << QString() << true;
        QTest::newRow("calvings posted") << Zmena::PrihratieOteleni << true << QString() << true;
        QTest::newRow("cow registered") << Zmena::Registracia << true << QString() << false;
        QTest::newRow("cow moved") << Zmena::Presun << true << QString() << false;
        QTest::newRow("refresh cut after the commit") << Zmena::PrihratieBezObnovy << false << QString() << true;
        QTest::newRow("rows written by another client") << Zmena::CudzieSpojenie << false << QString() << true;
        QTest::newRow("herd table made again by another client")
            << Zmena::CudziaObnovaTabulky << false << T::dovodPodpis << true;
        QTest::newRow("herd table truncated by another client")
            << Zmena::CudziePrazdnenie << false << T::dovodPodpis << true;
        QTest::newRow("other overview statements") << Zmena::InaVerzia << false << T::dovodVerzia << false;
        QTest::newRow("full rebuild cut short") << Zmena::BezZnacky << false << T::dovodBezZnacky << false;
    }
    void startRefreshesWhatChanged()
    {
        QFETCH(Zmena, zmena);
        QFETCH(bool, poZapise);
        QFETCH(QString, dovod);
        QFETCH(bool, meni);
        const QString pred = obsahPrehladov();
        obnovaPoZapise = zmena != Zmena::PrihratieBezObnovy;

        const QStringList dotknute = zmen(zmena);
        if (zmena == Zmena::InaVerzia)
            exec(QStringLiteral("UPDATE t_PrehladyZnacka SET verzia = '4-staré príkazy'"));
        if (zmena == Zmena::BezZnacky)
            exec(QStringLiteral("DELETE FROM t_PrehladyZnacka"));

        // The after-write call refreshed exactly the cows written, and none is left pending.
        QCOMPARE(obnovene, poZapise ? dotknute : QStringList());
        QVERIFY(dialogs.entries.isEmpty());
        const QStringList cakajuce = PrehladInseminacii::cakajuce(dm);
        if (zmena == Zmena::PrihratieBezObnovy || zmena == Zmena::CudzieSpojenie)
            QCOMPARE(cakajuce, dotknute);
        else if (dovod.isEmpty())
            QCOMPARE(cakajuce, QStringList());

        // The triggers went with a dropped table; the start makes them again.
        const auto spustace = [&] {
            return rows(QStringLiteral("SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE "
                                       "TRIGGER_SCHEMA = DATABASE() AND EVENT_OBJECT_TABLE = 'tplem_in'"));
        };
        QCOMPARE(spustace(), zmena == Zmena::CudziaObnovaTabulky ? QStringLiteral("0") : QStringLiteral("3"));

        QStringList priebeh;
        const auto start = PrehladInseminacii::obnovPriStarte(dm, [&](const QString &krok) { priebeh << krok; });
        QCOMPARE(start.dovod, dovod);
        if (dovod.isEmpty()) {
            QCOMPARE(start.kravy, poZapise ? QStringList() : dotknute);
            QCOMPARE(priebeh.size(), start.kravy.isEmpty() ? 0 : 1);
        } else {
            // The full rebuild's four steps on the splash.
            QCOMPARE(priebeh,
                     (QStringList{T::krokObnovy(1, 4), T::krokObnovy(2, 4), T::krokObnovy(3, 4), T::krokObnovy(4, 4)}));
        }
        QCOMPARE(spustace(), QStringLiteral("3"));
        QCOMPARE(PrehladInseminacii::cakajuce(dm), QStringList());
        QCOMPARE(PrehladInseminacii::dovodUplnejObnovy(dm), QString());
        const QString poStarte = obsahPrehladov();
        QCOMPARE(poStarte != pred, meni);

        PrehladInseminacii::obnov(dm);
        QCOMPARE(poStarte, obsahPrehladov());
    }

    // A refresh that fails leaves its cows pending; the next start refreshes them.
    void failedRefreshLeavesTheCowsPending()
    {
        const QString krava = kravyStada(60, 1).at(0).at(0);
        test::addInsemination(dm, krava, Novy);
        exec(QStringLiteral("RENAME TABLE t_prBykIns TO t_prBykIns_odlozena"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, PrehladInseminacii::obnovCakajuce(dm, {krava}));
        exec(QStringLiteral("RENAME TABLE t_prBykIns_odlozena TO t_prBykIns"));
        QCOMPARE(PrehladInseminacii::cakajuce(dm), QStringList{krava});

        const auto start = PrehladInseminacii::obnovPriStarte(dm);
        QCOMPARE(start.dovod, QString());
        QCOMPARE(start.kravy, QStringList{krava});
        const QString poStarte = obsahPrehladov();
        PrehladInseminacii::obnov(dm);
        QCOMPARE(poStarte, obsahPrehladov());
    }

    // A write rolled back names no cow.
    void rolledBackWriteLeavesNothingPending()
    {
        const QString krava = kravyStada(70, 1).at(0).at(0);
        {
            db::Transaction t(dm);
            test::addInsemination(dm, krava, Novy);
            QCOMPARE(PrehladInseminacii::cakajuce(dm), QStringList{krava});
        }
        QCOMPARE(PrehladInseminacii::cakajuce(dm), QStringList());
    }

    // A damaged or missing overview table, and pending cows that are most of
    // the herd, are rebuilt in full.
    void startRebuildsWhenItMust_data()
    {
        QTest::addColumn<QString>("prikaz");
        QTest::addColumn<QString>("dovod");
        QTest::newRow("overview table missing")
            << "RENAME TABLE t_VprBykIns TO t_VprBykIns_odlozena" << T::dovodChybaTabulky;
        // The herd's cows and as many again as KravyUplnejMin (numbers no cow has).
        QTest::newRow("most of the herd pending")
            << "INSERT INTO t_PrehladyCakajuce (cis_plem) SELECT cis_plem FROM tplem_zu UNION ALL "
               "SELECT CONCAT('SK8', LPAD(seq, 11, '0')) FROM seq_1_to_200"
            << T::dovodVelaKrav;
    }
    void startRebuildsWhenItMust()
    {
        QFETCH(QString, prikaz);
        QFETCH(QString, dovod);
        exec(prikaz);
        QCOMPARE(PrehladInseminacii::dovodUplnejObnovy(dm), dovod == T::dovodVelaKrav ? QString() : dovod);
        if (dovod == T::dovodChybaTabulky) {
            // The table is back before the rebuild can run; the reason stays what the check found.
            exec(QStringLiteral("RENAME TABLE t_VprBykIns_odlozena TO t_VprBykIns"));
            exec(QStringLiteral("DELETE FROM t_PrehladyZnacka"));
        }
        const auto start = PrehladInseminacii::obnovPriStarte(dm);
        QCOMPARE(start.uplna(), true);
        QCOMPARE(PrehladInseminacii::cakajuce(dm), QStringList());
        QCOMPARE(PrehladInseminacii::dovodUplnejObnovy(dm), QString());
    }
};

QTEST_GUILESS_MAIN(TestPrehladyCakajuce)
#include "tst_prehladycakajuce.moc"
