// The program's own server killed (SIGKILL) in the middle of a posting made
// through the batches' workflow: while the posting writes, at its COMMIT, or
// after COMMIT returned and before the overviews are refreshed. The server's
// end message says how far the posting got; after a restart the herd records
// hold all of the batch or none of it, the last posted batch is the posted one
// (the rows its posting printed, still marked as not confirmed) or the one
// before, untouched, and the next start offers the print of a posted batch
// whose confirmation the user never saw. A private managed server.

#include "common/datumy.h"
#include "common/prehladinseminacii.h"
#include "db/dberror.h"
#include "db/managedserver.h"
#include "db/migrations.h"
#include "db/pendingwrite.h"
#include "db/scratchquery.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "events/poslednadavka.h"
#include "events/postupdavky.h"
#include "events/prihratie.h"
#include "support/riadkytlace.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/prepojenie.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

using namespace bovitrak;
using namespace bovitrak::events;
namespace L = events::textyPoslednejDavky;
namespace P = events::textyPrihratia;

namespace {

// Where the server is killed.
enum class Rez {
    VZapise,    // the posting's transaction is writing (its print being kept)
    PriCommite, // COMMIT is about to go out
    PoCommite,  // COMMIT returned: the first statement after it (the confirmation's mark)
};

const QDate Dnes(2025, 6, 1);
const QDate Otelenie = Dnes.addDays(-12);
const QDate Inseminacia = Otelenie.addDays(-280);
const QString Dobra = QStringLiteral("SK000000000001");
const QString Druha = QStringLiteral("SK000000000002");

QString kod(DruhDavky d)
{
    return d == DruhDavky::Inseminacie ? QStringLiteral("INS")
           : d == DruhDavky::Telnost   ? QStringLiteral("TEL")
                                       : QStringLiteral("OTL");
}

// The posted records of a kind in the herd tables, and the batch rows left.
QString zapisane(DruhDavky d)
{
    switch (d) {
    case DruhDavky::Inseminacie:
        return QStringLiteral("SELECT (SELECT COUNT(*) FROM tplem_in WHERE dat_insem > '2025-05-15'),"
                              "(SELECT COUNT(*) FROM davka_ins)");
    case DruhDavky::Telnost:
        return QStringLiteral("SELECT (SELECT COUNT(*) FROM tplem_in WHERE znak_TEL = '07'),"
                              "(SELECT COUNT(*) FROM davka_tel)");
    case DruhDavky::Otelenia:
        break;
    }
    return QStringLiteral("SELECT (SELECT COUNT(*) FROM tplem_ot),(SELECT COUNT(*) FROM davka_otl)");
}

using test::riadkyTlace;

} // namespace

Q_DECLARE_METATYPE(bovitrak::events::DruhDavky)
Q_DECLARE_METATYPE(Rez)

class TestPrihratiePadServera : public QObject {
    Q_OBJECT
    QTemporaryDir home;
    std::unique_ptr<db::ManagedServer> server;
    db::TDMBovidat dm;
    test::ScriptedDialogs dialogs;
    ui::Prepojenie prepojenie;
    // The server's end message, as the program shows it.
    QString koniecServera;
    int stromy = 0;

    void exec(const QString &statement) { test::exec(dm, statement); }
    QString rows(const QString &statement) { return test::rowsText(dm, statement, QLatin1Char('|'), QLatin1Char(';')); }
    void otvor() { dm.open(server->connectionSettings(QStringLiteral("padservera"))); }
    void spustiZnova()
    {
        dm.close();
        server->stop();
        server->start(60000);
        otvor();
    }
    // The kept batch of a kind: its time, its mark, its rows.
    QString posledna(DruhDavky d)
    {
        return rows(QStringLiteral("SELECT prihrata,nepotvrdena FROM t_PoslednaDavka WHERE druh = ") +
                    sql::text(kod(d))) +
               QLatin1Char('/') + rows(PoslednaDavka::dotaz(d));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        common::datum::nastavDnes(Dnes);
        server = std::make_unique<db::ManagedServer>(home.path());
        server->setOnUnexpectedEnd([this](const QString &text) { koniecServera = text; });
        try {
            server->start(60000);
            otvor();
            db::Migrations::apply(dm.connection());
        } catch (const db::ServerError &e) {
            QFAIL(qPrintable(e.text()));
        } catch (const db::DbError &e) {
            QFAIL(qPrintable(e.message()));
        }
        prepojenie.NaplnStromZvierat = [this] { ++stromy; };
        prepojenie.ObnovPrehladInseminacii = [this](const QStringList &kravy) {
            common::PrehladInseminacii::obnovPreKravy(dm, kravy);
        };
    }
    void cleanupTestCase()
    {
        db::setStatementObserver({});
        dm.close();
        if (server)
            server->stop();
        common::datum::nastavDnes({});
    }

    void init()
    {
        koniecServera.clear();
        stromy = 0;
        dialogs.clear();
        for (const char *t : {"davka_ins", "davka_otl", "davka_tel", "tplem_zu", "tanimal", "tplem_in", "tplem_ot",
                              "tplem_et", "t_PoslednaDavka", "t_PoslednaDavkaRiadky"})
            exec(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        for (const QString &krava : {Dobra, Druha}) {
            test::addCow(dm, krava, QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("001"),
                         QStringLiteral("3"));
            test::addInsemination(dm, krava, Inseminacia);
            exec(QStringLiteral("INSERT INTO davka_ins (cis_plem,krok,podn,chom,Dat_insem,technik,znak_KTG,por_insem,"
                                "por_REinsem,byk_lin,byk_reg,znak_TCHL,znak_SEXS,znak_TEL,cena_ukon,cena_davka,"
                                "dodavatel_spol,dodavatel_str,Status_zaznamu,ERR_oznam) "
                                "VALUES(%1,'101','001','001',%2,'000007','1',1,0,' HF','101','00','0','00',12.5,20,"
                                "'01','002',1,' ')")
                     .arg(sql::text(krava), sql::date(QDate(2025, 5, 20))));
            exec(QStringLiteral("INSERT INTO davka_otl (cis_plem,cis_plemZ,cis_plemC,krok,podn,chom,Dat_otel,"
                                "znak_POHL,Status_zaznamu,ERR_oznam) VALUES (%1,'SK',%2,'101','001','001',%3,'02',1,"
                                "' ')")
                     .arg(sql::text(krava), sql::text(krava.mid(2)), sql::date(Otelenie)));
            exec(QStringLiteral("INSERT INTO davka_tel (cis_plem,krok,podn,chom,Dat_insem,technik,znak_KTG,nKTG,"
                                "por_insem,byk_lin,byk_reg,znak_TEL,nTEL,znak_vTEL,Status_zaznamu) "
                                "VALUES(%1,'101','001','001',%2,'000001','1','krava',1,' HF','101','88','','07',1)")
                     .arg(sql::text(krava), sql::date(Inseminacia)));
        }
        common::PrehladInseminacii::obnov(dm);
        // The batch posted before of every kind, confirmed.
        for (DruhDavky d : {DruhDavky::Inseminacie, DruhDavky::Telnost, DruhDavky::Otelenia}) {
            exec(QStringLiteral("INSERT INTO t_PoslednaDavka (druh,prihrata,obdobie,nepotvrdena) "
                                "VALUES (%1,'2025-04-01 08:30:00','',0)")
                     .arg(sql::text(kod(d))));
            exec(QStringLiteral("INSERT INTO t_PoslednaDavkaRiadky (druh,poradie,cis_plem,krok,podn,chom) "
                                "VALUES (%1,1,'SK000000000099','101','001','001')")
                     .arg(sql::text(kod(d))));
        }
    }
    void cleanup() { db::setStatementObserver({}); }

    void serverDiesInAPosting_data()
    {
        QTest::addColumn<DruhDavky>("druh");
        QTest::addColumn<Rez>("rez");
        const std::pair<const char *, DruhDavky> druhy[] = {{"inseminations", DruhDavky::Inseminacie},
                                                            {"pregnancy results", DruhDavky::Telnost},
                                                            {"calvings", DruhDavky::Otelenia}};
        for (const auto &[nazov, druh] : druhy) {
            QTest::addRow("%s, while writing", nazov) << druh << Rez::VZapise;
            QTest::addRow("%s, at COMMIT", nazov) << druh << Rez::PriCommite;
            QTest::addRow("%s, after COMMIT", nazov) << druh << Rez::PoCommite;
        }
    }
    void serverDiesInAPosting()
    {
        QFETCH(DruhDavky, druh);
        QFETCH(Rez, rez);
        const QString pred = rows(zapisane(druh));
        const QString predchadzajuca = posledna(druh);
        // The calving batch stays after its posting: its print is its description.
        const QString opis = rows(Prihratie::dotazDOt());

        bool poCommite = false;
        bool zabity = false;
        db::setStatementObserver([&](const QString &statement) {
            bool tu = false;
            switch (rez) {
            case Rez::VZapise:
                tu = statement.startsWith(QLatin1String("INSERT INTO t_PoslednaDavkaRiadky"));
                break;
            case Rez::PriCommite:
                tu = statement == QLatin1String("COMMIT");
                break;
            case Rez::PoCommite:
                tu = poCommite;
                poCommite = poCommite || statement == QLatin1String("COMMIT");
                break;
            }
            if (!tu || zabity)
                return;
            zabity = true;
            ::kill(pid_t(server->serverPid()), SIGKILL);
            // The program hears of the end while it waits (a message box); here at once.
            QVERIFY(server->endedUnexpectedly(10000));
        });

        QString vytlacene;
        {
            PostupDavky postup(dm, prepojenie);
            OdpovedPostupu o;
            if (druh == DruhDavky::Telnost) {
                o = postup.prihrajTelnost(QStringLiteral("01.05.2025 - 31.05.2025"));
            } else {
                const Davka davka = druh == DruhDavky::Inseminacie ? Davka::Inseminacie : Davka::Otelenia;
                postup.stav().nastavSkontrolovanu(davka, true);
                o = postup.prihraj(davka);
            }
            if (rez == Rez::PoCommite) {
                // Committed, the server still there: the confirmation and the
                // print come before anything else is sent.
                QVERIFY(!zabity);
                QCOMPARE(o.vysledok, Vysledok::Hotovo);
                QCOMPARE(o.spravy().value(0).ikona, Sprava::Ikona::Informacia);
                vytlacene = druh == DruhDavky::Otelenia ? opis : riadkyTlace(o);
                QVERIFY(!vytlacene.isEmpty());
                QVERIFY(o.pokracuje);
                // Seen: the server dies before the overviews are refreshed; the
                // tree is still redrawn and the failure told once.
                o = postup.odpovedz(true);
                QVERIFY(zabity);
                QCOMPARE(o.vysledok, Vysledok::Hotovo);
                QCOMPARE(stromy, 1);
                QCOMPARE(dialogs.entries.size(), 1);
                QVERIFY(dialogs.last().text.startsWith(ui::textyPrepojenia::obnovaZlyhala));
            } else {
                // Cut before the commit answered: the posting's own message
                // tells what became of the batch.
                QVERIFY(zabity);
                QCOMPARE(o.vysledok, Vysledok::Chyba);
                const QString sprava = o.spravy().value(0).text;
                QVERIFY2(sprava.startsWith(P::nespravneUkoncenie()), qPrintable(sprava));
                QVERIFY2(sprava.endsWith(rez == Rez::VZapise ? L::nebolaPrihrata(druh) : L::nevedno(druh)),
                         qPrintable(sprava));
                QCOMPARE(stromy, 0);
            }
        }
        db::setStatementObserver({});
        QVERIFY(!db::PendingWrite::current());

        // The server's end message says how far the posting got.
        const QString poznamka = rez == Rez::VZapise      ? L::nebolaPrihrata(druh)
                                 : rez == Rez::PriCommite ? L::nevedno(druh)
                                                          : L::bolaPrihrata(druh);
        QVERIFY2(koniecServera.contains(QStringLiteral("\n\n") + poznamka + QStringLiteral("\n\n")),
                 qPrintable(koniecServera));

        spustiZnova();
        const OdpovedPostupu ponuka = PostupDavky(dm, prepojenie).ponukaNevytlacenych();
        if (rez != Rez::PoCommite) {
            // Nothing of the batch, and the batch posted before is still the last one.
            QCOMPARE(rows(zapisane(druh)), pred);
            QCOMPARE(posledna(druh), predchadzajuca);
            QVERIFY(!ponuka.caka());
            QVERIFY(ponuka.kroky.isEmpty());
            return;
        }
        // All of the batch; the last posted batch holds what its posting
        // printed, marked as never confirmed.
        QCOMPARE(rows(zapisane(druh)), druh == DruhDavky::Otelenia ? QStringLiteral("2|2") : QStringLiteral("2|0"));
        QCOMPARE(rows(PoslednaDavka::dotaz(druh)), vytlacene);
        QCOMPARE(rows(QStringLiteral("SELECT nepotvrdena FROM t_PoslednaDavka WHERE druh = ") + sql::text(kod(druh))),
                 QStringLiteral("1"));

        // The next start offers its print.
        PostupDavky start(dm, prepojenie);
        OdpovedPostupu o = start.ponukaNevytlacenych();
        QVERIFY(o.otazka);
        const QDateTime prihrata =
            test::scalar(dm,
                         QStringLiteral("SELECT prihrata FROM t_PoslednaDavka WHERE druh = ") + sql::text(kod(druh)))
                .toDateTime();
        QCOMPARE(o.otazka->text, L::otazkaNevytlacenej(druh, prihrata));
        o = start.odpovedz(true);
        QVERIFY(!o.caka());
        QCOMPARE(o.kroky.size(), 1);
        const Tlac &tlac = std::get<Tlac>(o.kroky.first());
        QCOMPARE(rows(tlac.beh.statement), vytlacene);
        QCOMPARE(rows(QStringLiteral("SELECT nepotvrdena FROM t_PoslednaDavka WHERE druh = ") + sql::text(kod(druh))),
                 QStringLiteral("0"));
    }
};

QTEST_GUILESS_MAIN(TestPrihratiePadServera)
#include "tst_prihratiepadservera.moc"
