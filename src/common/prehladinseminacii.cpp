#include "prehladinseminacii.h"

#include "db/dberror.h"
#include "db/migrations.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QSet>

namespace bovitrak::common {

namespace {

// The columns each overview row is written with (t_prBykIns.dat_otel is
// never filled), and the columns of its key.
const QStringList StlpceOsi{
    QStringLiteral("krok"),      QStringLiteral("podn"),           QStringLiteral("chom"),
    QStringLiteral("cis_plem"),  QStringLiteral("datum"),          QStringLiteral("typ"),
    QStringLiteral("por_insem"), QStringLiteral("zn_REinsem"),     QStringLiteral("por_REinsem"),
    QStringLiteral("znak_KTG"),  QStringLiteral("byk_lin"),        QStringLiteral("byk_reg"),
    QStringLiteral("technik"),   QStringLiteral("znak_TCHL"),      QStringLiteral("znak_SEXS"),
    QStringLiteral("znak_TEL"),  QStringLiteral("dodavatel_spol"), QStringLiteral("dodavatel_str"),
    QStringLiteral("cena_ukon"), QStringLiteral("cena_davka"),     QStringLiteral("dat_vstupu"),
    QStringLiteral("ET_matka"),  QStringLiteral("ET_znak"),        QStringLiteral("por_lakt"),
    QStringLiteral("znak_pohl")};
const QStringList KlucOsi{QStringLiteral("cis_plem"), QStringLiteral("datum"), QStringLiteral("typ"),
                          QStringLiteral("por_REinsem")};
const QStringList StlpceInseminacii{
    QStringLiteral("krok"),          QStringLiteral("podn"),        QStringLiteral("chom"),
    QStringLiteral("cis_plem"),      QStringLiteral("dat_insem"),   QStringLiteral("por_insem"),
    QStringLiteral("zn_REinsem"),    QStringLiteral("por_REinsem"), QStringLiteral("znak_ktg"),
    QStringLiteral("byk_lin"),       QStringLiteral("byk_reg"),     QStringLiteral("technik"),
    QStringLiteral("znak_tchl"),     QStringLiteral("znak_sexs"),   QStringLiteral("znak_tel"),
    QStringLiteral("ET_matka"),      QStringLiteral("znak_PRET"),   QStringLiteral("dodavatel_spol"),
    QStringLiteral("dodavatel_str"), QStringLiteral("cena_ukon"),   QStringLiteral("cena_davka"),
    QStringLiteral("dat_vstupu")};
const QStringList KlucInseminacii{QStringLiteral("cis_plem"), QStringLiteral("dat_insem"),
                                  QStringLiteral("por_REinsem")};
// The columns that are numbers or dates (compared as they are).
const QStringList NieTextove{QStringLiteral("datum"),       QStringLiteral("dat_insem"), QStringLiteral("por_insem"),
                             QStringLiteral("por_REinsem"), QStringLiteral("cena_ukon"), QStringLiteral("cena_davka"),
                             QStringLiteral("dat_vstupu"),  QStringLiteral("por_lakt")};

// The rows a temporary table of the new rows (n) and the overview (o) hold
// alike: the same key (compared as the index compares it, so the key finds
// the row), and every column equal to the byte (a code changed only in its
// case or by a trailing blank, or a NULL that became a value, is a change).
QString rovnakeRiadky(const QStringList &stlpce, const QStringList &kluc)
{
    QStringList podmienky;
    for (const QString &stlpec : kluc)
        podmienky << QStringLiteral("n.%1 = o.%1").arg(stlpec);
    for (const QString &stlpec : stlpce) {
        if (NieTextove.contains(stlpec)) {
            if (!kluc.contains(stlpec))
                podmienky << QStringLiteral("n.%1 <=> o.%1").arg(stlpec);
        } else {
            podmienky << QStringLiteral("BINARY n.%1 <=> BINARY o.%1").arg(stlpec);
        }
    }
    return podmienky.join(QStringLiteral(" AND "));
}
QString rovnakyKluc(const QStringList &kluc)
{
    QStringList podmienky;
    for (const QString &stlpec : kluc)
        podmienky << QStringLiteral("n.%1 = o.%1").arg(stlpec);
    return podmienky.join(QStringLiteral(" AND "));
}

// The time line's INSERT … SELECT into `tabulka`; `podmienkaIn` and
// `podmienkaOt` (empty for all cows) limit its insemination and calving parts.
QStringList vlozenieCasovejOsi(const QString &tabulka, const QString &podmienkaIn, const QString &podmienkaOt)
{
    // The rows of the two parts cannot repeat: each carries the key of its
    // insemination (cow, date, re-insemination order) or calving (cow, date)
    // and its kind, so they are joined without the costly duplicate search,
    // and a calving is read without joining the cow's inseminations, which
    // would only repeat it. They come in the order of the table's key.
    QStringList s{
        QStringLiteral("INSERT INTO ") + tabulka +
            QStringLiteral(" (krok,podn,chom,cis_plem,datum,typ,por_insem,zn_REinsem,por_REinsem,"),
        QStringLiteral("znak_KTG,byk_lin,byk_reg,technik,znak_TCHL,znak_SEXS,znak_TEL,dodavatel_spol,dodavatel_str,"),
        QStringLiteral("cena_ukon,cena_davka,dat_vstupu,ET_matka,ET_znak,por_lakt,znak_pohl)"),
        QStringLiteral("SELECT i.krok,i.podn,i.chom,i.cis_plem,i.dat_insem AS datum,'1' AS typ,i.por_insem,"),
        QStringLiteral("IF(i.por_REinsem>0,'RE','  ') AS zn_REinsem,i.por_REinsem,i.znak_KTG,i.byk_lin,i.Byk_reg,"),
        QStringLiteral("i.technik,i.znak_TCHL,i.znak_SEXS,i.znak_TEL,i.dodavatel_spol,i.dodavatel_str,i.cena_ukon,"),
        QStringLiteral("i.cena_davka,i.dat_vstupu,e.matka,e.znak_PRET,o.por_lakt,o.znak_POHL"),
        QStringLiteral("FROM tplem_in AS i"),
        QStringLiteral("LEFT JOIN tplem_et AS e ON (e.cis_plem = i.cis_plem AND e.dat_insem = i.dat_insem)"),
        QStringLiteral("LEFT JOIN tplem_ot AS o ON (o.cis_plem = i.cis_plem AND o.dat_otel = i.dat_insem)"),
    };
    if (!podmienkaIn.isEmpty())
        s << QStringLiteral("WHERE ") + podmienkaIn;
    s << QStringLiteral("UNION ALL")
      << QStringLiteral("SELECT o.krok,o.podn,o.chom,o.cis_plem,o.dat_otel AS datum,'2' AS typ,0,'  ',0,")
      << QStringLiteral("NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,0,0,NULL,NULL,NULL,o.por_lakt,o.znak_pohl")
      << QStringLiteral("FROM tplem_ot AS o");
    if (!podmienkaOt.isEmpty())
        s << QStringLiteral("WHERE ") + podmienkaOt;
    s << QStringLiteral("ORDER BY cis_plem,datum,typ,por_REinsem");
    return s;
}

// The insemination rows of the time line `zdroj` into `tabulka`.
QStringList vlozenieInseminacii(const QString &tabulka, const QString &zdroj, const QString &podmienka)
{
    QStringList s{
        QStringLiteral("INSERT INTO ") + tabulka +
            QStringLiteral(" (krok,podn,chom,cis_plem,dat_insem,por_insem,zn_REinsem,por_REinsem,"),
        QStringLiteral("znak_ktg,byk_lin,byk_reg,technik,znak_tchl,znak_sexs,znak_tel,ET_matka,znak_PRET,"),
        QStringLiteral("dodavatel_spol,dodavatel_str,cena_ukon,cena_davka,dat_vstupu)"),
        QStringLiteral("SELECT krok,podn,chom,cis_plem,datum,por_insem,zn_REinsem,por_REinsem,znak_KTG,byk_lin,"),
        QStringLiteral("byk_reg,technik,znak_tchl,znak_sexs,znak_tel,ET_matka,ET_znak,dodavatel_spol,dodavatel_str,"),
        QStringLiteral("cena_ukon,cena_davka,dat_vstupu FROM ") + zdroj + QStringLiteral(" WHERE typ = '1'"),
    };
    if (!podmienka.isEmpty())
        s << QStringLiteral("AND ") + podmienka;
    return s;
}

// Makes the overview `tabulka` hold for the cows of `zoznam` exactly the rows
// of the temporary table `nove`: its rows that differ from every new row are
// deleted, then the new rows it lacks are written. A cow whose history gained
// one service loses no row and gains one.
QList<QStringList> zapisRozdiel(const QString &tabulka, const QString &nove, const QString &zoznam,
                                const QStringList &stlpce, const QStringList &kluc)
{
    QStringList vybrane;
    for (const QString &stlpec : stlpce)
        vybrane << QStringLiteral("n.") + stlpec;
    return {
        {QStringLiteral("DELETE o FROM ") + tabulka + QStringLiteral(" AS o LEFT JOIN ") + nove +
             QStringLiteral(" AS n"),
         QStringLiteral("ON (") + rovnakeRiadky(stlpce, kluc) + QStringLiteral(")"),
         QStringLiteral("WHERE o.cis_plem IN ") + zoznam + QStringLiteral(" AND n.cis_plem IS NULL")},
        {QStringLiteral("INSERT INTO ") + tabulka + QStringLiteral(" (") + stlpce.join(QLatin1Char(',')) +
             QStringLiteral(")"),
         QStringLiteral("SELECT ") + vybrane.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + nove +
             QStringLiteral(" AS n LEFT JOIN ") + tabulka + QStringLiteral(" AS o ON (") + rovnakyKluc(kluc) +
             QStringLiteral(")"),
         QStringLiteral("WHERE o.cis_plem IS NULL")},
    };
}

void spusti(db::TDMBovidat &dm, const QList<QStringList> &prikazy)
{
    auto &q = dm.ADOQueryMy();
    for (const QStringList &statement : prikazy) {
        q.clear();
        for (const QString &fragment : statement)
            q.add(fragment);
        q.exec();
    }
}

// The tables the overviews read and the cows' register, whose changes the
// triggers of migration 005 write into t_PrehladyCakajuce.
const QString TabulkyStada = QStringLiteral("('tplem_in','tplem_ot','tplem_et','tplem_zu')");

// The migration that made the pending table and its triggers.
const QString MigraciaCakajucich = QStringLiteral("/005_overview_pending.sql");
constexpr int PocetSpustacov = 12;

int pocetSpustacov(db::TDMBovidat &dm)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT COUNT(*) AS pocet FROM information_schema.TRIGGERS"));
    q.add(QStringLiteral("WHERE TRIGGER_SCHEMA = DATABASE() AND EVENT_OBJECT_TABLE IN ") + TabulkyStada);
    q.add(QStringLiteral("AND TRIGGER_NAME LIKE '%\\_prehlad\\_%'"));
    q.open();
    const int pocet = int(q.asInteger(QStringLiteral("pocet")));
    q.close();
    return pocet;
}

void zapisZnacku(db::TDMBovidat &dm)
{
    const QString verzia = PrehladInseminacii::verzia(dm);
    const QString podpis = PrehladInseminacii::podpis(dm);
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("REPLACE INTO t_PrehladyZnacka (id,verzia,podpis,obnovene)"));
    q.add(QStringLiteral("VALUES (1,") + sql::text(verzia) + QStringLiteral(",") + sql::text(podpis) +
          QStringLiteral(",NOW())"));
    q.exec();
}

// Whether both tables are there as the schema makes them and can be read (a
// table whose file is lost or damaged fails the read). CHECK TABLE would read
// every row of an InnoDB table, seconds at every start on a national herd.
bool tabulkyPrehladovZdrave(db::TDMBovidat &dm)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT COUNT(*) AS pocet FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE()"));
    q.add(QStringLiteral("AND TABLE_NAME IN ('t_VprBykIns','t_prBykIns') AND ENGINE = 'InnoDB'"));
    q.open();
    const bool obe = q.asInteger(QStringLiteral("pocet")) == 2;
    q.close();
    if (!obe)
        return false;
    for (const QString &tabulka : {QStringLiteral("t_VprBykIns"), QStringLiteral("t_prBykIns")}) {
        q.clear();
        q.add(QStringLiteral("SELECT cis_plem FROM ") + tabulka + QStringLiteral(" LIMIT 1"));
        q.open();
        q.close();
    }
    return true;
}

} // namespace

QList<QStringList> PrehladInseminacii::statements()
{
    return {
        {QStringLiteral("TRUNCATE t_VprBykIns")},
        vlozenieCasovejOsi(QStringLiteral("t_VprBykIns"), {}, {}),
        {QStringLiteral("TRUNCATE t_prBykIns")},
        vlozenieInseminacii(QStringLiteral("t_prBykIns"), QStringLiteral("t_VprBykIns"), {}),
    };
}

QList<QStringList> PrehladInseminacii::statementsPreKravy(const QStringList &kravy)
{
    QStringList hodnoty;
    hodnoty.reserve(kravy.size());
    for (const QString &krava : kravy)
        hodnoty << sql::text(krava);
    const QString zoznam = QStringLiteral("(") + hodnoty.join(QLatin1Char(',')) + QStringLiteral(")");
    // The cows' rows as a full rebuild makes them, in temporary tables of the
    // connection (no implicit commit), then only the differences written.
    const QString os = QStringLiteral("t_PrehladNovaOs");
    const QString ins = QStringLiteral("t_PrehladNoveIns");
    QList<QStringList> prikazy{
        {QStringLiteral("DROP TEMPORARY TABLE IF EXISTS ") + os + QStringLiteral(",") + ins},
        {QStringLiteral("CREATE TEMPORARY TABLE ") + os + QStringLiteral(" LIKE t_VprBykIns")},
        {QStringLiteral("CREATE TEMPORARY TABLE ") + ins + QStringLiteral(" LIKE t_prBykIns")},
        vlozenieCasovejOsi(os, QStringLiteral("i.cis_plem IN ") + zoznam, QStringLiteral("o.cis_plem IN ") + zoznam),
        vlozenieInseminacii(ins, os, {}),
    };
    prikazy << zapisRozdiel(QStringLiteral("t_VprBykIns"), os, zoznam, StlpceOsi, KlucOsi);
    prikazy << zapisRozdiel(QStringLiteral("t_prBykIns"), ins, zoznam, StlpceInseminacii, KlucInseminacii);
    prikazy << QStringList{QStringLiteral("DROP TEMPORARY TABLE IF EXISTS ") + os + QStringLiteral(",") + ins};
    return prikazy;
}

void PrehladInseminacii::obnov(db::TDMBovidat &dm, const Priebeh &priebeh)
{
    // Without the mark until the last statement has run: a rebuild cut short
    // is begun again at the next start. The cows pending now are in it; those
    // written while it runs stay pending.
    spusti(dm, {{QStringLiteral("DELETE FROM t_PrehladyZnacka")}, {QStringLiteral("DELETE FROM t_PrehladyCakajuce")}});
    const QList<QStringList> prikazy = statements();
    for (qsizetype i = 0; i < prikazy.size(); ++i) {
        if (priebeh)
            priebeh(textyPrehladov::krokObnovy(int(i + 1), int(prikazy.size())));
        spusti(dm, {prikazy.at(i)});
    }
    zapisZnacku(dm);
}

QStringList PrehladInseminacii::cakajuce(db::TDMBovidat &dm)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT cis_plem FROM t_PrehladyCakajuce ORDER BY cis_plem"));
    q.open();
    QStringList kravy;
    for (q.first(); !q.eof(); q.next())
        kravy << q.asString(QStringLiteral("cis_plem"));
    q.close();
    return kravy;
}

QStringList PrehladInseminacii::obnovCakajuce(db::TDMBovidat &dm, const QStringList &kravy)
{
    // Each pending cow with the count of her writes read now: she is removed
    // afterwards only if no write came in between.
    QList<std::pair<QString, qint64>> citane;
    {
        auto &q = dm.ADOQueryMy();
        q.clear();
        q.add(QStringLiteral("SELECT cis_plem,zmena FROM t_PrehladyCakajuce"));
        q.open();
        for (q.first(); !q.eof(); q.next())
            citane.append({q.asString(QStringLiteral("cis_plem")), q.asInteger(QStringLiteral("zmena"))});
        q.close();
    }
    QStringList vsetky = kravy;
    for (const auto &[krava, zmena] : std::as_const(citane))
        vsetky << krava;
    obnovPreKravy(dm, vsetky);

    for (qsizetype od = 0; od < citane.size(); od += KravyNaPrikaz) {
        QStringList dvojice;
        for (const auto &[krava, zmena] : citane.mid(od, KravyNaPrikaz))
            dvojice << QStringLiteral("(") + sql::text(krava) + QStringLiteral(",") + sql::integer(zmena) +
                           QStringLiteral(")");
        spusti(dm, {{QStringLiteral("DELETE FROM t_PrehladyCakajuce WHERE (cis_plem,zmena) IN (") +
                     dvojice.join(QLatin1Char(',')) + QStringLiteral(")")}});
    }
    QSet<QString> videne;
    QStringList obnovene;
    for (const QString &krava : std::as_const(vsetky)) {
        if (!videne.contains(krava)) {
            videne.insert(krava);
            obnovene << krava;
        }
    }
    return obnovene;
}

QString PrehladInseminacii::verzia(db::TDMBovidat &dm)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QStringList &prikaz : statements())
        hash.addData(prikaz.join(QLatin1Char('\n')).toUtf8());
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT COALESCE(MAX(version),0) AS verzia FROM schema_version"));
    q.open();
    const qint64 migracia = q.asInteger(QStringLiteral("verzia"));
    q.close();
    return QString::number(migracia) + QLatin1Char('-') + QString::fromLatin1(hash.result().toHex().left(32));
}

QString PrehladInseminacii::podpis(db::TDMBovidat &dm)
{
    // A table dropped and made again (a restore) gets a new creation time and
    // loses its triggers; the triggers' own creation times tell a trigger
    // dropped and made again.
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT CONCAT_WS(';',"));
    q.add(QStringLiteral("(SELECT GROUP_CONCAT(TABLE_NAME,'=',IFNULL(CREATE_TIME,'') ORDER BY TABLE_NAME)"));
    q.add(QStringLiteral("FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE()"));
    q.add(QStringLiteral("AND TABLE_NAME IN ") + TabulkyStada + QStringLiteral("),"));
    q.add(QStringLiteral("(SELECT GROUP_CONCAT(TRIGGER_NAME,'=',IFNULL(CREATED,''),'=',ACTION_STATEMENT"));
    q.add(QStringLiteral("ORDER BY TRIGGER_NAME SEPARATOR ',')"));
    q.add(QStringLiteral("FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = DATABASE()"));
    q.add(QStringLiteral("AND EVENT_OBJECT_TABLE IN ") + TabulkyStada + QStringLiteral(")) AS podpis"));
    q.open();
    QString podpis = q.asString(QStringLiteral("podpis"));
    q.close();
    // TRUNCATE keeps the creation time and fires no trigger, but gives the
    // InnoDB table a new identifier. Reading them needs the PROCESS privilege;
    // without it (an external server's user) the signature goes without them.
    try {
        q.clear();
        q.add(QStringLiteral("SELECT GROUP_CONCAT(NAME,'=',TABLE_ID ORDER BY NAME) AS id"));
        q.add(QStringLiteral("FROM information_schema.INNODB_SYS_TABLES WHERE NAME IN"));
        q.add(QStringLiteral("(SELECT CONCAT(DATABASE(),'/',TABLE_NAME) FROM information_schema.TABLES"));
        q.add(QStringLiteral("WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME IN ") + TabulkyStada +
              QStringLiteral(")"));
        q.open();
        podpis += QLatin1Char(';') + q.asString(QStringLiteral("id"));
        q.close();
    } catch (const db::DbError &) {
    }
    return podpis;
}

QString PrehladInseminacii::dovodUplnejObnovy(db::TDMBovidat &dm)
{
    try {
        if (!tabulkyPrehladovZdrave(dm))
            return textyPrehladov::dovodChybaTabulky;
    } catch (const db::DbError &) {
        return textyPrehladov::dovodChybaTabulky;
    }
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT verzia,podpis FROM t_PrehladyZnacka WHERE id = 1"));
    q.open();
    if (q.recordCount() != 1) {
        q.close();
        return textyPrehladov::dovodBezZnacky;
    }
    const QString verziaZnacky = q.asString(QStringLiteral("verzia"));
    const QString podpisZnacky = q.asString(QStringLiteral("podpis"));
    q.close();
    if (verziaZnacky != verzia(dm))
        return textyPrehladov::dovodVerzia;
    if (podpisZnacky != podpis(dm))
        return textyPrehladov::dovodPodpis;
    return {};
}

bool PrehladInseminacii::zaistiSpustace(db::TDMBovidat &dm)
{
    if (pocetSpustacov(dm) >= PocetSpustacov)
        return false;
    QFile subor(db::Migrations::builtInFolder() + MigraciaCakajucich);
    if (!subor.open(QIODevice::ReadOnly))
        throw db::DbError(QStringLiteral("Chýba súbor ") + subor.fileName());
    const QStringList prikazy = db::Migrations::splitStatements(QString::fromUtf8(subor.readAll()));
    for (const QString &prikaz : prikazy) {
        if (prikaz.trimmed().startsWith(QLatin1String("CREATE TRIGGER"), Qt::CaseInsensitive))
            spusti(dm, {{prikaz}});
    }
    return true;
}

PrehladInseminacii::Start PrehladInseminacii::obnovPriStarte(db::TDMBovidat &dm, const Priebeh &priebeh)
{
    Start start;
    // Changes made while they were missing are not named: the signature no
    // longer matches the mark, so everything is rebuilt below.
    zaistiSpustace(dm);
    start.dovod = dovodUplnejObnovy(dm);
    if (!start.uplna()) {
        const QStringList kravy = cakajuce(dm);
        if (kravy.size() > KravyUplnejMin) {
            auto &q = dm.ADOQueryMy();
            q.clear();
            q.add(QStringLiteral("SELECT COUNT(*) AS pocet FROM tplem_zu"));
            q.open();
            if (qint64(kravy.size()) * PodielUplnej > q.asInteger(QStringLiteral("pocet")))
                start.dovod = textyPrehladov::dovodVelaKrav;
            q.close();
        }
        if (!start.uplna()) {
            if (!kravy.isEmpty()) {
                if (priebeh)
                    priebeh(textyPrehladov::krokCakajucich(int(kravy.size())));
                start.kravy = obnovCakajuce(dm);
            }
            return start;
        }
    }
    obnov(dm, priebeh);
    return start;
}

void PrehladInseminacii::obnovPreKravy(db::TDMBovidat &dm, const QStringList &kravy)
{
    // Each cow once.
    QStringList jedinecne;
    QSet<QString> videne;
    for (const QString &krava : kravy) {
        if (!videne.contains(krava)) {
            videne.insert(krava);
            jedinecne << krava;
        }
    }
    // Each group by itself: a refresh cut short leaves every cow of it
    // pending, and the cows done before it equal to a full rebuild.
    for (qsizetype od = 0; od < jedinecne.size(); od += KravyNaPrikaz)
        spusti(dm, statementsPreKravy(jedinecne.mid(od, KravyNaPrikaz)));
}

} // namespace bovitrak::common
