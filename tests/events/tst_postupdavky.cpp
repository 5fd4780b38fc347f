// The batches' one workflow without widgets: what a check, a posting and the
// description of the calving batch answer, what they write, and the hooks'
// after-write call of a posting (the posted cows, once, after the
// confirmation and print were seen; a failing refresh still redraws the tree
// and is told once, the posting stays); the last posted batch of each kind
// kept by the posting, printed again and offered when never confirmed.
#include "common/datumy.h"
#include "common/prehladinseminacii.h"
#include "db/dberror.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "events/poslednadavka.h"
#include "events/postupdavky.h"
#include "events/prihratie.h"
#include "support/riadkytlace.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/prepojenie.h"

#include <QtTest>

using namespace bovitrak;
using namespace bovitrak::events;
namespace K = events::textyKontroly;
namespace P = events::textyPrihratia;
namespace L = events::textyPoslednejDavky;
using Ikona = Sprava::Ikona;

Q_DECLARE_METATYPE(bovitrak::events::Davka)
Q_DECLARE_METATYPE(bovitrak::events::DruhDavky)

namespace {

const QString DbName = QStringLiteral("tst_postupdavky");
const QDate Dnes(2025, 6, 1);
const QDate Otelenie = Dnes.addDays(-12);
// Inseminated 280 days before her calving and pregnant: a calving of hers passes.
const QString Dobra = QStringLiteral("SK000000000001");
const QString Druha = QStringLiteral("SK000000000002");
// Her insemination of Nahlasena's date is recorded already; culled, her calving is refused.
const QString Zla = QStringLiteral("SK000000000003");
const QDate Nahlasena(2025, 5, 10);

QString popis(const Sprava &s)
{
    const char *ikona = s.ikona == Ikona::Informacia ? "i" : s.ikona == Ikona::Varovanie ? "w" : "e";
    return QLatin1String(ikona) + QLatin1Char(':') + s.titulok + QLatin1Char(':') + s.text;
}

QStringList popisy(const QList<Sprava> &spravy)
{
    QStringList out;
    for (const Sprava &s : spravy)
        out << popis(s);
    return out;
}

// The reports a reply prints, in order ("ReportDIn:3" with its rows read before, "ReportChDIn" on its statement).
QStringList tlace(const OdpovedPostupu &o)
{
    QStringList out;
    for (const KrokPostupu &k : o.kroky) {
        if (const auto *t = std::get_if<Tlac>(&k))
            out << (t->riadky ? t->beh.report + QLatin1Char(':') + QString::number(t->riadky->rowCount())
                              : t->beh.report);
    }
    return out;
}

using test::riadkyTlace;

} // namespace

class TestPostupDavky : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    test::ScriptedDialogs dialogs;
    ui::Prepojenie prepojenie;
    QHash<int, QString> status;
    QList<QStringList> obnovene; // cows named to the overview refresh, call after call
    bool prehladZlyha = false;
    int stromy = 0;

    void exec(const QString &statement) { test::exec(dm, statement); }
    QString rows(const QString &statement) { return test::rowsText(dm, statement, QLatin1Char('|'), QLatin1Char(';')); }
    // The kept batch of a kind: its mark and its rows as the reprint reads them.
    QString posledna(DruhDavky druh)
    {
        return rows(QStringLiteral("SELECT COUNT(*),IFNULL(SUM(nepotvrdena),'-') FROM t_PoslednaDavka WHERE druh = ") +
                    sql::text(druh == DruhDavky::Inseminacie ? "INS"
                              : druh == DruhDavky::Telnost   ? "TEL"
                                                             : "OTL")) +
               QLatin1Char('/') + rows(PoslednaDavka::dotaz(druh));
    }
    void vlozTel(const QString &krava, const QDate &datum, const QString &vysledok = QStringLiteral("09"))
    {
        exec(QStringLiteral("INSERT INTO davka_tel (cis_plem,krok,podn,chom,Dat_insem,technik,znak_KTG,nKTG,"
                            "por_insem,byk_lin,byk_reg,znak_TEL,nTEL,znak_vTEL,Status_zaznamu) "
                            "VALUES(%1,'101','001','001',%2,'000001','1','krava',1,' HF','101','00','',%3,1)")
                 .arg(sql::text(krava), sql::date(datum), sql::text(vysledok)));
    }
    static Davka davkaDruhu(DruhDavky d) { return d == DruhDavky::Inseminacie ? Davka::Inseminacie : Davka::Otelenia; }
    // Posts the batch of a kind whole: the posting, then its follow-up seen.
    OdpovedPostupu prihrajCelu(PostupDavky &postup, DruhDavky d)
    {
        if (d != DruhDavky::Telnost)
            postup.stav().nastavSkontrolovanu(davkaDruhu(d), true);
        OdpovedPostupu o = d == DruhDavky::Telnost ? postup.prihrajTelnost(QStringLiteral("01.05.2025 - 31.05.2025"))
                                                   : postup.prihraj(davkaDruhu(d));
        while (o.caka())
            o = postup.odpovedz(true);
        return o;
    }
    void vlozIns(const QString &krava, const QDate &datum)
    {
        exec(QStringLiteral("INSERT INTO davka_ins (cis_plem,krok,podn,chom,Dat_insem,technik,znak_KTG,por_insem,"
                            "por_REinsem,byk_lin,byk_reg,znak_TCHL,znak_SEXS,znak_TEL,cena_ukon,cena_davka,"
                            "dodavatel_spol,dodavatel_str,Status_zaznamu,ERR_oznam) "
                            "VALUES(%1,'101','001','001',%2,'000007','1',1,0,' HF','101','00','0','00',12.5,20,"
                            "'01','002',1,' ')")
                 .arg(sql::text(krava), sql::date(datum)));
    }
    void vlozOtl(const QString &krava)
    {
        exec(QStringLiteral("INSERT INTO davka_otl (cis_plem,cis_plemZ,cis_plemC,krok,podn,chom,Dat_otel,znak_POHL,"
                            "Status_zaznamu,ERR_oznam) VALUES (%1,'SK',%2,'101','001','001',%3,'02',1,' ')")
                 .arg(sql::text(krava), sql::text(krava.mid(2)), sql::date(Otelenie)));
    }
    // A batch of each kind with one record refused by the check: Zla's
    // insemination is reported already and Zla is culled for her calving.
    void vlozDavky()
    {
        vlozIns(Dobra, QDate(2025, 5, 20));
        vlozIns(Zla, Nahlasena);
        vlozIns(Druha, QDate(2025, 5, 21));
        vlozIns(Dobra, QDate(2025, 5, 22)); // a re-insemination: the cow is posted once
        vlozOtl(Dobra);
        vlozOtl(Zla);
        vlozOtl(Druha);
    }
    void zmazZlu() { exec(QStringLiteral("DELETE FROM davka_ins WHERE cis_plem = ") + sql::text(Zla)); }
    static QString tabulka(Davka d) { return d == Davka::Inseminacie ? "davka_ins" : "davka_otl"; }
    // Checks the batch and answers the check's last reply (no culled cow asks).
    OdpovedPostupu skontroluj(PostupDavky &postup, Davka d)
    {
        OdpovedPostupu o = postup.kontrola(d);
        while (o.caka())
            o = postup.odpovedz(false);
        return o;
    }

private slots:
    void initTestCase()
    {
        common::datum::nastavDnes(Dnes);
        test::openFreshDatabase(dm, DbName);
        prepojenie.AktKrok = [] { return QStringLiteral("101"); };
        prepojenie.AktPodn = [] { return QStringLiteral("001"); };
        prepojenie.nastavStatus = [this](int panel, const QString &text) { status[panel] = text; };
        prepojenie.NaplnStromZvierat = [this] { ++stromy; };
        prepojenie.ObnovPrehladInseminacii = [this](const QStringList &kravy) {
            obnovene << kravy;
            if (prehladZlyha)
                throw db::DbError(QStringLiteral("prehľad nedostupný"));
            common::PrehladInseminacii::obnovPreKravy(dm, kravy);
        };
    }
    void cleanupTestCase()
    {
        test::dropDatabase(dm, DbName);
        common::datum::nastavDnes({});
    }

    void init()
    {
        exec(QStringLiteral("DROP TRIGGER IF EXISTS tst_porucha"));
        for (const char *t : {"davka_ins", "davka_otl", "davka_tel", "tplem_zu", "tanimal", "tplem_in", "tplem_ot",
                              "tplem_et", "t_PoslednaDavka", "t_PoslednaDavkaRiadky"})
            exec(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        for (const QString &krava : {Dobra, Druha, Zla}) {
            test::addCow(dm, krava, QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("001"),
                         QStringLiteral("3"));
            test::addInsemination(dm, krava, Otelenie.addDays(-280));
        }
        exec(QStringLiteral("UPDATE tplem_in SET znak_TEL = '09'"));
        test::addInsemination(dm, Zla, Nahlasena, 2);
        common::PrehladInseminacii::obnov(dm);
        vlozDavky();
        status.clear();
        obnovene.clear();
        prehladZlyha = false;
        stromy = 0;
        dialogs.clear();
        dialogs.answers.clear();
    }

    // -----------------------------------------------------------------------
    // The check

    void checkRefusesRecords_data()
    {
        QTest::addColumn<Davka>("davka");
        QTest::addColumn<QString>("sprava");
        QTest::addColumn<QString>("tlac");
        QTest::addColumn<QString>("neskontrolovana");
        QTest::newRow("inseminations") << Davka::Inseminacie << "* Uvedená inseminácia je už nahlásená !"
                                       << "ReportChDIn" << K::chybnaInseminacie;
        QTest::newRow("calvings") << Davka::Otelenia << "* Otelenie k vyradenej plemennici ! "
                                  << "ReportChDOt" << K::chybnaOtelenia;
    }
    void checkRefusesRecords()
    {
        QFETCH(Davka, davka);
        QFETCH(QString, sprava);
        QFETCH(QString, tlac);
        QFETCH(QString, neskontrolovana);
        if (davka == Davka::Otelenia)
            exec(QStringLiteral("UPDATE tplem_zu SET dat_vyr = '2025-03-01', dovod_vyr = '60' WHERE cis_plem = ") +
                 sql::text(Zla));
        PostupDavky postup(dm, prepojenie);
        const OdpovedPostupu o = skontroluj(postup, davka);
        QCOMPARE(o.vysledok, Vysledok::Hotovo);
        QCOMPARE(popisy(o.spravy()), QStringList{QStringLiteral("e:Kontrola dávky :Dávka obsahuje chybné záznamy !")});
        QCOMPARE(o.suhrn.chybne, 1);
        QCOMPARE(o.prihratie, std::optional<bool>(false));
        QVERIFY(postup.stav().skontrolovana(davka));
        QCOMPARE(status.value(1), K::pocetKs(davka == Davka::Inseminacie ? 4 : 3));
        // Only Zla's record is refused, with its message.
        QCOMPARE(rows(QStringLiteral("SELECT cis_plem,ERR_oznam FROM ") + tabulka(davka) +
                      QStringLiteral(" WHERE Status_zaznamu = 0")),
                 Zla + QLatin1Char('|') + sprava);

        // The refused records are printed on their statement.
        const OdpovedPostupu chybne = postup.chybneZaznamy(davka);
        QCOMPARE(tlace(chybne), QStringList{tlac});
        QVERIFY(chybne.spravy().isEmpty());

        // Posting is refused, nothing written, nothing refreshed.
        const QString pred = rows(QStringLiteral("SELECT * FROM ") + tabulka(davka));
        const OdpovedPostupu p = postup.prihraj(davka);
        QCOMPARE(p.vysledok, Vysledok::Odmietnute);
        QCOMPARE(popisy(p.spravy()), QStringList{QStringLiteral("e:Aktualizácia databázy:") + neskontrolovana});
        QCOMPARE(p.prihratie, std::optional<bool>(false));
        QCOMPARE(rows(QStringLiteral("SELECT * FROM ") + tabulka(davka)), pred);
        QVERIFY(obnovene.isEmpty());
        QVERIFY(!postup.stav().prihrata(davka));
        QVERIFY(dialogs.entries.isEmpty());
    }

    // An empty batch and one the server breaks: the check's own messages, the
    // batch not counted as checked.
    void checkThatCannotRun()
    {
        PostupDavky postup(dm, prepojenie);
        exec(QStringLiteral("DELETE FROM davka_otl"));
        OdpovedPostupu o = postup.kontrola(Davka::Otelenia);
        QCOMPARE(o.vysledok, Vysledok::Odmietnute);
        QCOMPARE(popisy(o.spravy()), QStringList{QStringLiteral("e:Kontrola dávky:Nie je vytvorená dávka otelení !")});

        postup.stav().nastavSkontrolovanu(Davka::Inseminacie, true);
        exec(QStringLiteral("CREATE TRIGGER tst_porucha BEFORE UPDATE ON davka_ins FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'porucha kontroly'"));
        o = skontroluj(postup, Davka::Inseminacie);
        QCOMPARE(o.vysledok, Vysledok::Chyba);
        QCOMPARE(popisy(o.spravy()),
                 QStringList{QStringLiteral("e:Kontrola dávky:Nesprávne ukončenie kontroly dávky: porucha kontroly")});
        QCOMPARE(o.prihratie, std::optional<bool>(false));
        QVERIFY(!postup.stav().skontrolovana(Davka::Inseminacie));
        QCOMPARE(popisy(postup.chybneZaznamy(Davka::Inseminacie).spravy()),
                 QStringList{QStringLiteral("e:Chybné záznamy dávky:Dávka inseminácií nie je skontrolovaná !")});
    }

    // A culled cow named by the insemination batch is asked about once: "Yes"
    // undoes her culling and makes the after-write call for her (her
    // overviews, the tree), "No" refuses her record.
    void culledCowIsAsked_data()
    {
        QTest::addColumn<bool>("ano");
        QTest::addColumn<QString>("vyradenie");
        QTest::addColumn<int>("chybne");
        QTest::addColumn<int>("stromov");
        QTest::newRow("yes") << true << "00|NULL" << 0 << 1;
        QTest::newRow("no") << false << "60|2025-05-25" << 1 << 0;
    }
    void culledCowIsAsked()
    {
        QFETCH(bool, ano);
        QFETCH(QString, vyradenie);
        QFETCH(int, chybne);
        QFETCH(int, stromov);
        zmazZlu();
        exec(QStringLiteral("UPDATE tplem_zu SET dovod_vyr = '60', dat_vyr = '2025-05-25' WHERE cis_plem = ") +
             sql::text(Druha));
        PostupDavky postup(dm, prepojenie);
        OdpovedPostupu o = postup.kontrola(Davka::Inseminacie);
        QVERIFY(o.caka());
        QVERIFY(o.kroky.isEmpty());
        QCOMPARE(popis(*o.otazka),
                 QStringLiteral("w:Kontrola dávky:Plemennica ") + Druha +
                     QStringLiteral(" je vyradená.\nChceš hlásiť insemináciu k vyradenej plemennici (a zrušiť "
                                    "vyradenie) ? "));
        QCOMPARE(o.zaznamOtazky,
                 rows(QStringLiteral("SELECT MIN(Davka_ins_ID) FROM davka_ins WHERE cis_plem = ") + sql::text(Druha))
                     .toInt());
        o = postup.odpovedz(ano);
        QVERIFY(!o.caka());
        QCOMPARE(o.vysledok, Vysledok::Hotovo);
        QCOMPARE(o.suhrn.chybne, chybne);
        QCOMPARE(o.prihratie, std::optional<bool>(chybne == 0));
        QCOMPARE(rows(QStringLiteral("SELECT dovod_vyr, IFNULL(dat_vyr, 'NULL') FROM tplem_zu WHERE cis_plem = ") +
                      sql::text(Druha)),
                 vyradenie);
        QCOMPARE(stromy, stromov);
        QCOMPARE(obnovene, ano ? QList<QStringList>{QStringList{Druha}} : QList<QStringList>{});
    }

    // -----------------------------------------------------------------------
    // Posting

    void postingCommitsAndRefreshesThePostedCows_data()
    {
        QTest::addColumn<Davka>("davka");
        QTest::addColumn<QString>("zapisane");
        QTest::addColumn<QString>("sprava");
        QTest::addColumn<QStringList>("tlac");
        QTest::addColumn<int>("zostatok");
        QTest::addColumn<DruhDavky>("druh");
        QTest::addColumn<QString>("ulozene"); // the kept rows: cow, herd, date
        QTest::newRow("inseminations")
            << Davka::Inseminacie
            << "SELECT cis_plem,dat_insem FROM tplem_in WHERE dat_insem > '2025-05-15' ORDER BY cis_plem,dat_insem"
            << P::inseminaciePrihrate() << QStringList{"ReportDIn:3"} << 0 << DruhDavky::Inseminacie
            << Dobra + "|001|2025-05-20;" + Dobra + "|001|2025-05-22;" + Druha + "|001|2025-05-21";
        QTest::newRow("calvings") << Davka::Otelenia
                                  << "SELECT cis_plem,dat_otel FROM tplem_ot ORDER BY cis_plem,dat_otel"
                                  << P::oteleniaPrihrate() << QStringList{} << 2 << DruhDavky::Otelenia
                                  << Dobra + "|001|2025-05-20;" + Druha + "|001|2025-05-20";
    }
    void postingCommitsAndRefreshesThePostedCows()
    {
        QFETCH(Davka, davka);
        QFETCH(QString, zapisane);
        QFETCH(QString, sprava);
        QFETCH(QStringList, tlac);
        QFETCH(int, zostatok);
        QFETCH(DruhDavky, druh);
        QFETCH(QString, ulozene);
        zmazZlu();
        exec(QStringLiteral("DELETE FROM davka_otl WHERE cis_plem = ") + sql::text(Zla));
        PostupDavky postup(dm, prepojenie);
        QCOMPARE(skontroluj(postup, davka).suhrn.chybne, 0);
        status[1] = K::pocetKs(3);

        const OdpovedPostupu o = postup.prihraj(davka);
        QCOMPARE(o.vysledok, Vysledok::Hotovo);
        QCOMPARE(popisy(o.spravy()), QStringList{QStringLiteral("i:Aktualizácia databázy:") + sprava});
        QCOMPARE(tlace(o), tlac);
        // The confirmation and the print come right after the commit, before
        // the overviews and the tree: those wait until they were seen.
        QVERIFY(o.pokracuje);
        QCOMPARE(o.prihrateKravy, (QStringList{Dobra, Druha}));
        QVERIFY(obnovene.isEmpty());
        QCOMPARE(stromy, 0);
        QVERIFY(dialogs.entries.isEmpty());
        // The posting kept what it prints, not confirmed yet.
        const QString stlpce = QStringLiteral("SELECT cis_plem,chom,%1 FROM t_PoslednaDavkaRiadky ORDER BY poradie")
                                   .arg(druh == DruhDavky::Inseminacie ? "dat_insem" : "dat_otel");
        QCOMPARE(rows(stlpce), ulozene);
        QCOMPARE(posledna(druh).section(QLatin1Char('/'), 0, 0), QStringLiteral("1|1"));
        if (!tlac.isEmpty())
            QCOMPARE(rows(PoslednaDavka::dotaz(druh)), riadkyTlace(o));
        QVERIFY(postup.stav().prihrata(davka));
        if (davka == Davka::Inseminacie)
            QCOMPARE(rows(zapisane), Dobra + QStringLiteral("|2025-05-20;") + Dobra + QStringLiteral("|2025-05-22;") +
                                         Druha + QStringLiteral("|2025-05-21"));
        else
            QCOMPARE(rows(zapisane), Dobra + QStringLiteral("|2025-05-20;") + Druha + QStringLiteral("|2025-05-20"));
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM ") + tabulka(davka)).toInt(), zostatok);

        // Going on once they were seen: the kept batch confirmed, the posted
        // cows, each once, refreshed once; the tree redrawn; the "Prihratie:"
        // group hidden (the calvings': left for the description), the status
        // panel emptied.
        const OdpovedPostupu koniec = postup.odpovedz(true);
        QVERIFY(!koniec.caka());
        QCOMPARE(obnovene, QList<QStringList>{(QStringList{Dobra, Druha})});
        QCOMPARE(stromy, 1);
        QCOMPARE(posledna(druh).section(QLatin1Char('/'), 0, 0), QStringLiteral("1|0"));
        QCOMPARE(koniec.prihratie, davka == Davka::Inseminacie ? std::optional<bool>(false) : std::optional<bool>());
        QCOMPARE(status.value(1), QString());
    }

    // The overview refresh fails after a good posting: the tree is redrawn all
    // the same, one message tells it, the records stay posted.
    void failingRefreshStillRedrawsTheTree_data()
    {
        QTest::addColumn<Davka>("davka");
        QTest::addColumn<QString>("herd");
        QTest::addColumn<int>("riadkov");
        QTest::newRow("inseminations") << Davka::Inseminacie << "tplem_in" << 4 + 3;
        QTest::newRow("calvings") << Davka::Otelenia << "tplem_ot" << 2;
    }
    void failingRefreshStillRedrawsTheTree()
    {
        QFETCH(Davka, davka);
        QFETCH(QString, herd);
        QFETCH(int, riadkov);
        zmazZlu();
        exec(QStringLiteral("DELETE FROM davka_otl WHERE cis_plem = ") + sql::text(Zla));
        PostupDavky postup(dm, prepojenie);
        QCOMPARE(skontroluj(postup, davka).suhrn.chybne, 0);
        prehladZlyha = true;

        const OdpovedPostupu o = postup.prihraj(davka);
        QCOMPARE(o.vysledok, Vysledok::Hotovo);
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(postup.odpovedz(true).vysledok, Vysledok::Hotovo);
        QCOMPARE(obnovene, QList<QStringList>{(QStringList{Dobra, Druha})});
        QCOMPARE(stromy, 1);
        QCOMPARE(dialogs.entries.size(), 1);
        QCOMPARE(dialogs.last().text, QStringLiteral("Nesprávne ukončenie aktualizácie: prehľad nedostupný"));
        QCOMPARE(dialogs.last().caption, QStringLiteral("Aktualizácia databázy"));
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        // Committed: the posting's own message came first, the herd records hold the batch.
        QCOMPARE(popisy(o.spravy()).value(0).left(2), QStringLiteral("i:"));
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM ") + herd).toInt(), riadkov);
        QVERIFY(postup.stav().prihrata(davka));
    }

    // A posting the server breaks: its message, nothing written, nothing refreshed.
    void brokenPosting()
    {
        zmazZlu();
        PostupDavky postup(dm, prepojenie);
        QCOMPARE(skontroluj(postup, Davka::Inseminacie).suhrn.chybne, 0);
        exec(QStringLiteral("CREATE TRIGGER tst_porucha BEFORE INSERT ON tplem_in FOR EACH ROW "
                            "IF NEW.cis_plem = 'SK000000000002' THEN "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'porucha 2'; END IF"));
        const QString pred = rows(QStringLiteral("SELECT * FROM davka_ins ORDER BY Davka_ins_ID"));
        const OdpovedPostupu o = postup.prihraj(Davka::Inseminacie);
        QCOMPARE(o.vysledok, Vysledok::Chyba);
        QCOMPARE(popisy(o.spravy()),
                 QStringList{QStringLiteral("e:Aktualizácia databázy:Nesprávne ukončenie aktualizácie: porucha 2")});
        QVERIFY(tlace(o).isEmpty());
        QVERIFY(!o.prihratie);
        QCOMPARE(rows(QStringLiteral("SELECT * FROM davka_ins ORDER BY Davka_ins_ID")), pred);
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM tplem_in")).toInt(), 4);
        QVERIFY(obnovene.isEmpty());
        QCOMPARE(stromy, 0);
        QVERIFY(!postup.stav().prihrata(Davka::Inseminacie));
    }

    // The pregnancy results: the 999-day warning first, then the after-write
    // call (once), the message and the print of the posted results.
    void pregnancyPosting()
    {
        exec(QStringLiteral("INSERT INTO davka_tel (cis_plem,krok,podn,chom,Dat_insem,technik,znak_KTG,nKTG,"
                            "por_insem,byk_lin,byk_reg,znak_TEL,nTEL,znak_vTEL,Status_zaznamu) "
                            "VALUES(%1,'101','001','001',%2,'000001','1','krava',2,' HF','101','00','',"
                            "'09',1)")
                 .arg(sql::text(Zla), sql::date(Nahlasena)));
        // Her last calving over 999 days before the insemination.
        test::addCalving(dm, Zla, Nahlasena.addDays(-1200));
        PostupDavky postup(dm, prepojenie);
        OdpovedPostupu o = postup.prihrajTelnost(QStringLiteral("01.05.2025 - 31.05.2025"));
        QCOMPARE(o.vysledok, Vysledok::Hotovo);
        QCOMPARE(popisy(o.spravy()),
                 QStringList{QStringLiteral("e:Aktualizácia telnosti:") + P::servisperiodaNad999(Zla)});
        QVERIFY(o.pokracuje);
        QVERIFY(obnovene.isEmpty()); // the warning is seen first

        o = postup.odpovedz(true);
        QVERIFY(obnovene.isEmpty());
        QCOMPARE(popisy(o.spravy()), QStringList{QStringLiteral("i:Aktualizácia databázy:") + P::telnostZaznamenana()});
        QCOMPARE(tlace(o), QStringList{QStringLiteral("ReportVTel:1")});
        QCOMPARE(status.value(1), P::pocetVysetrenych() + QStringLiteral("1"));
        QCOMPARE(rows(QStringLiteral("SELECT znak_TEL FROM tplem_in WHERE cis_plem = ") + sql::text(Zla) +
                      QStringLiteral(" AND dat_insem = ") + sql::date(Nahlasena)),
                 QStringLiteral("09"));
        QCOMPARE(posledna(DruhDavky::Telnost), QStringLiteral("1|1/") + riadkyTlace(o));

        // The print seen: the kept batch confirmed, then the overviews and the tree.
        o = postup.odpovedz(true);
        QVERIFY(!o.caka());
        QCOMPARE(obnovene, QList<QStringList>{QStringList{Zla}});
        QCOMPARE(stromy, 1);
        QCOMPARE(status.value(1), P::pocetNaVysetrenie() + QStringLiteral("0"));
        QCOMPARE(posledna(DruhDavky::Telnost).left(4), QStringLiteral("1|0/"));
    }

    // Several cows over 999 days: one box names them all, then the posting goes on.
    void pregnancyPostingWarnsOnce()
    {
        for (const QString &krava : {Zla, Dobra, Druha}) {
            exec(QStringLiteral("INSERT INTO davka_tel (cis_plem,krok,podn,chom,Dat_insem,technik,znak_KTG,nKTG,"
                                "por_insem,byk_lin,byk_reg,znak_TEL,nTEL,znak_vTEL,Status_zaznamu) "
                                "VALUES(%1,'101','001','001',%2,'000001','1','krava',1,' HF','101','00','',"
                                "'09',1)")
                     .arg(sql::text(krava), sql::date(Otelenie.addDays(-280))));
        }
        // Zla and Druha calved over 999 days before, Dobra 300 days.
        test::addCalving(dm, Zla, Otelenie.addDays(-1400));
        test::addCalving(dm, Dobra, Otelenie.addDays(-580));
        test::addCalving(dm, Druha, Otelenie.addDays(-1300));
        PostupDavky postup(dm, prepojenie);
        OdpovedPostupu o = postup.prihrajTelnost(QString());
        QCOMPARE(o.vysledok, Vysledok::Hotovo);
        QCOMPARE(popisy(o.spravy()), QStringList{QStringLiteral("e:Aktualizácia telnosti:Upozornenie: plemennice ") +
                                                 Zla + QStringLiteral(", ") + Druha +
                                                 QStringLiteral(" majú servisperiódu vačšiu ako 999 dní !")});
        QVERIFY(tlace(o).isEmpty());
        QVERIFY(o.pokracuje);
        o = postup.odpovedz(true);
        QCOMPARE(popisy(o.spravy()), QStringList{QStringLiteral("i:Aktualizácia databázy:") + P::telnostZaznamenana()});
        QCOMPARE(tlace(o), QStringList{QStringLiteral("ReportVTel:3")});
        QVERIFY(obnovene.isEmpty());
        QVERIFY(!postup.odpovedz(true).caka());
        QCOMPARE(obnovene.size(), 1);
    }

    // A posting whose follow-up is left unseen still gets its after-write call, once.
    void refreshIsNotLostWhenTheFollowUpIsLeft()
    {
        exec(QStringLiteral("INSERT INTO davka_tel (cis_plem,krok,podn,chom,Dat_insem,technik,znak_KTG,nKTG,"
                            "por_insem,byk_lin,byk_reg,znak_TEL,nTEL,znak_vTEL,Status_zaznamu) "
                            "VALUES(%1,'101','001','001',%2,'000001','1','krava',2,' HF','101','00','',"
                            "'09',1)")
                 .arg(sql::text(Zla), sql::date(Nahlasena)));
        test::addCalving(dm, Zla, Nahlasena.addDays(-1200));
        {
            PostupDavky postup(dm, prepojenie);
            QVERIFY(postup.prihrajTelnost(QString()).pokracuje);
            QVERIFY(obnovene.isEmpty());
        }
        QCOMPARE(obnovene, QList<QStringList>{QStringList{Zla}});
        QCOMPARE(stromy, 1);
        // Its confirmation was never seen: the kept batch stays marked for the next start.
        QCOMPARE(posledna(DruhDavky::Telnost).left(4), QStringLiteral("1|1/"));
    }

    // A posted calving batch stays until its description empties it: a second
    // "aktualizácia databázy" is refused with its own message and writes
    // nothing (no duplicate key from the server), while the description is
    // still there. Asked once and twice more.
    void calvingBatchIsPostedOnce_data()
    {
        QTest::addColumn<int>("opakovania");
        QTest::newRow("once more") << 1;
        QTest::newRow("twice more") << 2;
    }
    void calvingBatchIsPostedOnce()
    {
        QFETCH(int, opakovania);
        exec(QStringLiteral("DELETE FROM davka_otl WHERE cis_plem = ") + sql::text(Zla));
        PostupDavky postup(dm, prepojenie);
        QCOMPARE(skontroluj(postup, Davka::Otelenia).suhrn.chybne, 0);
        QCOMPARE(postup.prihraj(Davka::Otelenia).vysledok, Vysledok::Hotovo);
        const QString zapisane = QStringLiteral("SELECT cis_plem,dat_otel FROM tplem_ot ORDER BY cis_plem,dat_otel");
        const QString poPrvom = rows(zapisane);
        QCOMPARE(poPrvom, Dobra + QStringLiteral("|2025-05-20;") + Druha + QStringLiteral("|2025-05-20"));
        status[1] = QStringLiteral("nezmenený");

        for (int i = 0; i < opakovania; ++i) {
            const OdpovedPostupu o = postup.prihraj(Davka::Otelenia);
            QCOMPARE(o.vysledok, Vysledok::Odmietnute);
            QCOMPARE(popisy(o.spravy()),
                     QStringList{QStringLiteral("e:Aktualizácia databázy:Dávka otelení je už prihratá do databázy !")});
            QVERIFY(tlace(o).isEmpty());
            QVERIFY(!o.caka());
            // The "Prihratie:" group is left as it is: the description stays offered.
            QCOMPARE(o.prihratie, std::optional<bool>());
            QVERIFY(o.prihrateKravy.isEmpty());
        }
        // Nothing written, no second refresh, the batch and its posted state kept.
        QCOMPARE(rows(zapisane), poPrvom);
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM davka_otl")).toInt(), 2);
        QCOMPARE(obnovene.size(), 1);
        QCOMPARE(stromy, 1);
        QCOMPARE(status.value(1), QStringLiteral("nezmenený"));
        QVERIFY(postup.stav().prihrata(Davka::Otelenia));
        QVERIFY(dialogs.entries.isEmpty());

        const OdpovedPostupu opis = postup.opisOteleni();
        QCOMPARE(opis.vysledok, Vysledok::Hotovo);
        QCOMPARE(tlace(opis), QStringList{QStringLiteral("ReportDOt:2")});
        QVERIFY(opis.otazka);
    }

    // "opis záznamov dávky": refused before a posting; after it the print, then
    // the question: "Yes" empties the batch, "No" keeps it.
    void calvingDescription_data()
    {
        QTest::addColumn<bool>("ano");
        QTest::addColumn<int>("zostatok");
        QTest::newRow("yes") << true << 0;
        QTest::newRow("no") << false << 2;
    }
    void calvingDescription()
    {
        QFETCH(bool, ano);
        QFETCH(int, zostatok);
        exec(QStringLiteral("DELETE FROM davka_otl WHERE cis_plem = ") + sql::text(Zla));
        PostupDavky postup(dm, prepojenie);
        OdpovedPostupu o = postup.opisOteleni();
        QCOMPARE(o.vysledok, Vysledok::Odmietnute);
        QCOMPARE(popisy(o.spravy()), QStringList{QStringLiteral("e:Aktualizácia databázy:") + P::nebolaPrihrata()});
        QCOMPARE(o.prihratie, std::optional<bool>(false));

        QCOMPARE(skontroluj(postup, Davka::Otelenia).suhrn.chybne, 0);
        QCOMPARE(postup.prihraj(Davka::Otelenia).vysledok, Vysledok::Hotovo);
        o = postup.opisOteleni();
        QCOMPARE(tlace(o), QStringList{QStringLiteral("ReportDOt:2")});
        QVERIFY(o.otazka);
        QCOMPARE(popis(*o.otazka), QStringLiteral("i:Opis záznamov dávky:") + P::vymazatOtelenia());
        o = postup.odpovedz(ano);
        QVERIFY(!o.caka());
        QCOMPARE(o.vyprazdnena, ano);
        QCOMPARE(o.prihratie, ano ? std::optional<bool>(false) : std::optional<bool>());
        QCOMPARE(test::scalar(dm, QStringLiteral("SELECT COUNT(*) FROM davka_otl")).toInt(), zostatok);
        // Emptied, the batch counts as neither checked nor posted.
        QCOMPARE(postup.stav().prihrata(Davka::Otelenia), !ano);
        QCOMPARE(postup.stav().skontrolovana(Davka::Otelenia), !ano);
    }

    // -----------------------------------------------------------------------
    // The last posted batch

    // A posting the server refuses is rolled back with its kept print: the
    // batch posted before stays the last one, as it was.
    void failedPostingKeepsTheLastBatch_data()
    {
        QTest::addColumn<DruhDavky>("druh");
        QTest::addColumn<QString>("porucha"); // where the server refuses the second posting
        QTest::newRow("inseminations") << DruhDavky::Inseminacie << "BEFORE INSERT ON tplem_in";
        QTest::newRow("pregnancy results") << DruhDavky::Telnost << "BEFORE UPDATE ON tplem_in";
        QTest::newRow("calvings") << DruhDavky::Otelenia << "BEFORE INSERT ON tplem_ot";
    }
    void failedPostingKeepsTheLastBatch()
    {
        QFETCH(DruhDavky, druh);
        QFETCH(QString, porucha);
        zmazZlu();
        exec(QStringLiteral("DELETE FROM davka_otl WHERE cis_plem = ") + sql::text(Zla));
        vlozTel(Dobra, Otelenie.addDays(-280));
        PostupDavky postup(dm, prepojenie);
        QCOMPARE(prihrajCelu(postup, druh).vysledok, Vysledok::Hotovo);
        const QString prva = posledna(druh);
        QVERIFY2(prva.startsWith(QStringLiteral("1|0/") + Dobra), qPrintable(prva));
        const QString prihrata = rows(QStringLiteral("SELECT druh,prihrata FROM t_PoslednaDavka"));

        // A second batch of Druha alone, which the server refuses.
        for (const char *t : {"davka_ins", "davka_otl", "davka_tel"})
            exec(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        postup.zmenaDavky(davkaDruhu(druh));
        vlozIns(Druha, QDate(2025, 5, 25));
        vlozOtl(Druha);
        vlozTel(Druha, Otelenie.addDays(-280));
        exec(QStringLiteral("CREATE TRIGGER tst_porucha %1 FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'porucha 3'")
                 .arg(porucha));
        const OdpovedPostupu o = prihrajCelu(postup, druh);
        QCOMPARE(o.vysledok, Vysledok::Chyba);
        QCOMPARE(popisy(o.spravy()).value(0),
                 QStringLiteral("e:Aktualizácia databázy:Nesprávne ukončenie aktualizácie: porucha 3"));
        QCOMPARE(posledna(druh), prva);
        QCOMPARE(rows(QStringLiteral("SELECT druh,prihrata FROM t_PoslednaDavka")), prihrata);
    }

    // The posting's connection killed from another session while it writes:
    // rolled back with its kept print, and its message says the batch was not
    // posted; nothing is refreshed.
    void killedConnectionTellsTheBatchWasNotPosted_data()
    {
        QTest::addColumn<DruhDavky>("druh");
        QTest::addColumn<QString>("davka");
        QTest::newRow("inseminations") << DruhDavky::Inseminacie << "davka_ins";
        QTest::newRow("pregnancy results") << DruhDavky::Telnost << "davka_tel";
        QTest::newRow("calvings") << DruhDavky::Otelenia << "davka_otl";
    }
    void killedConnectionTellsTheBatchWasNotPosted()
    {
        QFETCH(DruhDavky, druh);
        QFETCH(QString, davka);
        zmazZlu();
        exec(QStringLiteral("DELETE FROM davka_otl WHERE cis_plem = ") + sql::text(Zla));
        vlozTel(Dobra, Otelenie.addDays(-280));
        const QString pred = rows(QStringLiteral("SELECT * FROM ") + davka);
        db::TDMBovidat druhe;
        druhe.open(test::testServerSettings(DbName));
        const QString id = test::scalar(dm, QStringLiteral("SELECT CONNECTION_ID()")).toString();
        db::setStatementObserver([&](const QString &statement) {
            if (statement.startsWith(QLatin1String("INSERT INTO t_PoslednaDavkaRiadky")))
                test::exec(druhe, QStringLiteral("KILL CONNECTION ") + id);
        });
        OdpovedPostupu o;
        {
            PostupDavky postup(dm, prepojenie);
            o = prihrajCelu(postup, druh);
        }
        db::setStatementObserver({});
        dm.close();
        dm.open(test::testServerSettings(DbName));
        QCOMPARE(o.vysledok, Vysledok::Chyba);
        const QString sprava = o.spravy().value(0).text;
        QVERIFY2(sprava.startsWith(P::nespravneUkoncenie()), qPrintable(sprava));
        QVERIFY2(sprava.endsWith(QStringLiteral("\n\n") + L::nebolaPrihrata(druh)), qPrintable(sprava));
        QVERIFY(obnovene.isEmpty());
        QCOMPARE(rows(QStringLiteral("SELECT * FROM ") + davka), pred);
        QCOMPARE(posledna(druh), QStringLiteral("0|-/"));
    }

    // "Tlač poslednej dávky": nothing before a posting; after it the posting's
    // own report on the kept rows, which are the rows it printed; the print
    // seen confirms a batch whose confirmation was left unseen.
    void reprintPrintsTheLastBatch_data()
    {
        QTest::addColumn<DruhDavky>("druh");
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("udaje");
        QTest::addColumn<QString>("obdobie");
        QTest::newRow("inseminations") << DruhDavky::Inseminacie << "ReportDIn"
                                       << "DavkaIns" << QString();
        QTest::newRow("pregnancy results") << DruhDavky::Telnost << "ReportVTel"
                                           << "DavkaTel"
                                           << "01.05.2025 - 31.05.2025";
        QTest::newRow("calvings") << DruhDavky::Otelenia << "ReportDOt"
                                  << "DavkaOtl" << QString();
    }
    void reprintPrintsTheLastBatch()
    {
        QFETCH(DruhDavky, druh);
        QFETCH(QString, report);
        QFETCH(QString, udaje);
        QFETCH(QString, obdobie);
        zmazZlu();
        exec(QStringLiteral("DELETE FROM davka_otl WHERE cis_plem = ") + sql::text(Zla));
        vlozTel(Dobra, Otelenie.addDays(-280));
        vlozTel(Druha, Otelenie.addDays(-280), QStringLiteral("02"));
        PostupDavky postup(dm, prepojenie);
        OdpovedPostupu o = postup.tlacPoslednej(druh);
        QCOMPARE(o.vysledok, Vysledok::Odmietnute);
        QCOMPARE(popisy(o.spravy()), QStringList{QStringLiteral("e:Tlač poslednej dávky:") + L::ziadna(druh)});
        QVERIFY(tlace(o).isEmpty());

        // Posted; its confirmation and print left unseen.
        if (druh == DruhDavky::Telnost) {
            o = postup.prihrajTelnost(obdobie);
        } else {
            postup.stav().nastavSkontrolovanu(davkaDruhu(druh), true);
            o = postup.prihraj(davkaDruhu(druh));
        }
        QCOMPARE(o.vysledok, Vysledok::Hotovo);
        // The calving batch stays and prints by its description.
        const QString vytlacene = druh == DruhDavky::Otelenia ? rows(Prihratie::dotazDOt()) : riadkyTlace(o);
        QCOMPARE(vytlacene.count(QLatin1Char(';')), druh == DruhDavky::Inseminacie ? 2 : 1);

        o = postup.tlacPoslednej(druh);
        QCOMPARE(o.vysledok, Vysledok::Hotovo);
        QCOMPARE(tlace(o), QStringList{report});
        const Tlac &tlac = std::get<Tlac>(o.kroky.first());
        QCOMPARE(tlac.beh.dataSet, udaje);
        QCOMPARE(tlac.beh.params.value(QStringLiteral("RozPl")), obdobie);
        QCOMPARE(rows(tlac.beh.statement), vytlacene);
        // The left follow-up still refreshed, once.
        QCOMPARE(obnovene.size(), 1);
        QVERIFY(o.pokracuje);
        QCOMPARE(posledna(druh).left(4), QStringLiteral("1|1/"));
        QVERIFY(!postup.odpovedz(true).caka());
        QCOMPARE(posledna(druh).left(4), QStringLiteral("1|0/"));

        // Again: the same print, nothing left to confirm.
        o = postup.tlacPoslednej(druh);
        QCOMPARE(tlace(o), QStringList{report});
        QVERIFY(!o.caka());
    }

    // A start after postings whose confirmation was never seen: one question
    // per batch, inseminations first; "Yes" prints the kept rows; answered
    // either way, a batch is not offered again.
    void startOffersBatchesNeverConfirmed_data()
    {
        QTest::addColumn<bool>("ano");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void startOffersBatchesNeverConfirmed()
    {
        QFETCH(bool, ano);
        zmazZlu();
        exec(QStringLiteral("DELETE FROM davka_otl WHERE cis_plem = ") + sql::text(Zla));
        for (Davka d : {Davka::Otelenia, Davka::Inseminacie}) {
            PostupDavky postup(dm, prepojenie);
            postup.stav().nastavSkontrolovanu(d, true);
            QVERIFY(postup.prihraj(d).pokracuje);
        }
        PostupDavky start(dm, prepojenie);
        OdpovedPostupu o = start.ponukaNevytlacenych();
        for (DruhDavky druh : {DruhDavky::Inseminacie, DruhDavky::Otelenia}) {
            QVERIFY(o.otazka);
            const QDateTime prihrata =
                test::scalar(dm, QStringLiteral("SELECT prihrata FROM t_PoslednaDavka WHERE druh = ") +
                                     sql::text(druh == DruhDavky::Inseminacie ? "INS" : "OTL"))
                    .toDateTime();
            QVERIFY(prihrata.isValid());
            QCOMPARE(popis(*o.otazka),
                     QStringLiteral("i:Tlač poslednej dávky:") + L::otazkaNevytlacenej(druh, prihrata));
            o = start.odpovedz(ano);
            const QString report = druh == DruhDavky::Inseminacie ? "ReportDIn" : "ReportDOt";
            QCOMPARE(tlace(o), ano ? QStringList{report} : QStringList{});
            if (ano)
                QCOMPARE(rows(std::get<Tlac>(o.kroky.first()).beh.statement), rows(PoslednaDavka::dotaz(druh)));
            QCOMPARE(posledna(druh).left(4), QStringLiteral("1|0/"));
        }
        QVERIFY(!o.caka());
        QCOMPARE(o.vysledok, Vysledok::Hotovo);

        o = PostupDavky(dm, prepojenie).ponukaNevytlacenych();
        QVERIFY(!o.caka());
        QVERIFY(o.kroky.isEmpty());
    }
};

QTEST_MAIN(TestPostupDavky)
#include "tst_postupdavky.moc"
