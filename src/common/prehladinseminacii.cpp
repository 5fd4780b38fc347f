#include "prehladinseminacii.h"

#include "db/dberror.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"

#include <QSet>

namespace bovitrak::common {

namespace {

// The time line's INSERT … SELECT; `podmienkaIn` and `podmienkaOt` (empty for
// all cows) limit its insemination and calving parts.
QStringList vlozenieCasovejOsi(const QString &podmienkaIn, const QString &podmienkaOt)
{
    // The rows of the two parts cannot repeat: each carries the key of its
    // insemination (cow, date, re-insemination order) or calving (cow, date)
    // and its kind, so they are joined without the costly duplicate search,
    // and a calving is read without joining the cow's inseminations, which
    // would only repeat it.
    QStringList s{
        QStringLiteral("INSERT INTO t_VprBykIns (krok,podn,chom,cis_plem,datum,typ,por_insem,zn_REinsem,por_REinsem,"),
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
    s << QStringLiteral("ORDER BY cis_plem,datum");
    return s;
}

QStringList vlozenieInseminacii(const QString &podmienka)
{
    QStringList s{
        QStringLiteral("INSERT INTO t_prBykIns (krok,podn,chom,cis_plem,dat_insem,por_insem,zn_REinsem,por_REinsem,"),
        QStringLiteral("znak_ktg,byk_lin,byk_reg,technik,znak_tchl,znak_sexs,znak_tel,ET_matka,znak_PRET,"),
        QStringLiteral("dodavatel_spol,dodavatel_str,cena_ukon,cena_davka,dat_vstupu)"),
        QStringLiteral("SELECT krok,podn,chom,cis_plem,datum,por_insem,zn_REinsem,por_REinsem,znak_KTG,byk_lin,"),
        QStringLiteral("byk_reg,technik,znak_tchl,znak_sexs,znak_tel,ET_matka,ET_znak,dodavatel_spol,dodavatel_str,"),
        QStringLiteral("cena_ukon,cena_davka,dat_vstupu FROM t_VprBykIns WHERE typ = '1'"),
    };
    if (!podmienka.isEmpty())
        s << QStringLiteral("AND ") + podmienka;
    return s;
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

} // namespace

QList<QStringList> PrehladInseminacii::statements()
{
    return {
        {QStringLiteral("TRUNCATE t_VprBykIns")},
        vlozenieCasovejOsi({}, {}),
        {QStringLiteral("TRUNCATE t_prBykIns")},
        vlozenieInseminacii({}),
    };
}

QList<QStringList> PrehladInseminacii::statementsPreKravy(const QStringList &kravy)
{
    QStringList hodnoty;
    hodnoty.reserve(kravy.size());
    for (const QString &krava : kravy)
        hodnoty << sql::text(krava);
    const QString zoznam = QStringLiteral("(") + hodnoty.join(QLatin1Char(',')) + QStringLiteral(")");
    return {
        {QStringLiteral("DELETE FROM t_VprBykIns WHERE cis_plem IN ") + zoznam},
        vlozenieCasovejOsi(QStringLiteral("i.cis_plem IN ") + zoznam, QStringLiteral("o.cis_plem IN ") + zoznam),
        {QStringLiteral("DELETE FROM t_prBykIns WHERE cis_plem IN ") + zoznam},
        vlozenieInseminacii(QStringLiteral("cis_plem IN ") + zoznam),
    };
}

void PrehladInseminacii::obnov(db::TDMBovidat &dm)
{
    spusti(dm, statements());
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
    if (jedinecne.isEmpty())
        return;

    // Rows written into an Aria table that already holds rows keep its keys up
    // to date row by row. When the cows are a large part of the herd that takes
    // longer than building the keys anew: the keys are then switched off, the
    // rows go in as into an empty table and the keys are built by sorting
    // (whose cost grows with the whole table, so a small part of a large herd
    // keeps them on). The tables are work tables outside any transaction, so
    // the DDL commits nothing.
    bool bezKlucov = false;
    if (jedinecne.size() > KravyBezKlucov) {
        auto &q = dm.ADOQueryMy();
        q.clear();
        q.add(QStringLiteral("SELECT COUNT(*) AS pocet FROM tplem_zu"));
        q.open();
        bezKlucov = qint64(jedinecne.size()) * PodielBezKlucov > q.asInteger(QStringLiteral("pocet"));
        q.close();
    }
    const auto kluce = [&](const QString &tabulka, bool zapnute) {
        if (bezKlucov)
            spusti(dm, {{QStringLiteral("ALTER TABLE %1 %2 KEYS")
                             .arg(tabulka, zapnute ? QStringLiteral("ENABLE") : QStringLiteral("DISABLE"))}});
    };
    for (qsizetype od = 0; od < jedinecne.size(); od += KravyNaPrikaz) {
        const QList<QStringList> prikazy = statementsPreKravy(jedinecne.mid(od, KravyNaPrikaz));
        // The time line first (its keys are back on before the insemination
        // rows are read from it), then the insemination rows.
        for (int tabulka = 0; tabulka < 2; ++tabulka) {
            const QString meno = tabulka == 0 ? QStringLiteral("t_VprBykIns") : QStringLiteral("t_prBykIns");
            kluce(meno, false);
            try {
                spusti(dm, prikazy.mid(2 * tabulka, 2));
            } catch (const db::DbError &) {
                try {
                    kluce(meno, true);
                } catch (const db::DbError &) {
                }
                throw;
            }
            kluce(meno, true);
        }
    }
}

} // namespace bovitrak::common
