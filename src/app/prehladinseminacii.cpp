/*
 * Rebuilds the two event overview tables from the herd tables `tplem_in` and `tplem_ot` in four
 * statements run one after another on the data module's shared query. First `t_VprBykIns` is
 * emptied and filled with one row per insemination (typ '1') and one per calving (typ '2'). Then
 * `t_prBykIns` is emptied and filled with only the typ '1' rows copied out of `t_VprBykIns`. The
 * last statement reads the table the second one wrote, so the steps must keep this order. A
 * failing statement stops the rebuild and leaves the tables it had not yet reached as they were.
 */
#include "prehladinseminacii.h"

#include "db/tdmbovidat.h"

namespace bovitrak::app {

void PrehladInseminacii::obnov(db::TDMBovidat &dm)
{
    // The same query object carries every statement; each one starts with clear() so that no
    // fragment of the previous statement is sent with it.
    auto &q = dm.ADOQueryMy();

    q.clear();
    q.add(QStringLiteral("TRUNCATE t_VprBykIns"));
    q.exec();

    // A calving row is repeated by its join once per insemination of the cow;
    // the UNION keeps one of each.
    q.clear();
    // The insemination half. The embryo-transfer row is joined by cow and insemination date. The
    // calving columns are filled only when a calving falls on that same day; otherwise they stay
    // NULL.
    q.add(QStringLiteral("INSERT INTO t_VprBykIns (krok,podn,chom,cis_plem,datum,typ,por_insem,zn_REinsem,por_REinsem,"));
    q.add(QStringLiteral("znak_KTG,byk_lin,byk_reg,technik,znak_TCHL,znak_SEXS,znak_TEL,dodavatel_spol,dodavatel_str,"));
    q.add(QStringLiteral("cena_ukon,cena_davka,dat_vstupu,ET_matka,ET_znak,por_lakt,znak_pohl)"));
    q.add(QStringLiteral("SELECT i.krok,i.podn,i.chom,i.cis_plem,i.dat_insem AS datum,'1' AS typ,i.por_insem,"));
    // A repeat insemination (por_REinsem above 0) is marked 'RE'; any other row gets two blanks,
    // so the column always holds two characters.
    q.add(QStringLiteral("IF(i.por_REinsem>0,'RE','  ') AS zn_REinsem,i.por_REinsem,i.znak_KTG,i.byk_lin,i.Byk_reg,"));
    q.add(QStringLiteral("i.technik,i.znak_TCHL,i.znak_SEXS,i.znak_TEL,i.dodavatel_spol,i.dodavatel_str,i.cena_ukon,"));
    q.add(QStringLiteral("i.cena_davka,i.dat_vstupu,e.matka,e.znak_PRET,o.por_lakt,o.znak_POHL"));
    q.add(QStringLiteral("FROM tplem_in AS i"));
    q.add(QStringLiteral("LEFT JOIN tplem_ET AS e ON (e.cis_plem = i.cis_plem AND e.dat_insem = i.dat_insem)"));
    q.add(QStringLiteral("LEFT JOIN tplem_OT AS o ON (o.cis_plem = i.cis_plem AND o.dat_otel = i.dat_insem)"));
    q.add(QStringLiteral("UNION"));
    // The calving half fills every insemination-only column with 0, two blanks or NULL, so that
    // both halves have the same column count and order for the UNION.
    q.add(QStringLiteral("SELECT o.krok,o.podn,o.chom,o.cis_plem,o.dat_otel AS datum,'2' AS typ,0,'  ',0,"));
    q.add(QStringLiteral("NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,0,0,NULL,NULL,NULL,o.por_lakt,o.znak_pohl"));
    q.add(QStringLiteral("FROM tplem_ot AS o"));
    q.add(QStringLiteral("LEFT JOIN tplem_in AS i ON (i.cis_plem = o.cis_plem)"));
    // The ORDER BY sorts the whole UNION by cow and date, so each cow's inseminations and calvings
    // come out as one time line.
    q.add(QStringLiteral("ORDER BY cis_plem,datum"));
    q.exec();

    q.clear();
    q.add(QStringLiteral("TRUNCATE t_prBykIns"));
    q.exec();

    q.clear();
    // This statement reads t_VprBykIns and therefore must follow its fill. Its `datum` is stored
    // as dat_insem and ET_znak as znak_PRET.
    q.add(QStringLiteral("INSERT INTO t_prBykIns (krok,podn,chom,cis_plem,dat_insem,por_insem,zn_REinsem,por_REinsem,"));
    q.add(QStringLiteral("znak_ktg,byk_lin,byk_reg,technik,znak_tchl,znak_sexs,znak_tel,ET_matka,znak_PRET,"));
    q.add(QStringLiteral("dodavatel_spol,dodavatel_str,cena_ukon,cena_davka,dat_vstupu)"));
    q.add(QStringLiteral("SELECT krok,podn,chom,cis_plem,datum,por_insem,zn_REinsem,por_REinsem,znak_KTG,byk_lin,"));
    q.add(QStringLiteral("byk_reg,technik,znak_tchl,znak_sexs,znak_tel,ET_matka,ET_znak,dodavatel_spol,dodavatel_str,"));
    q.add(QStringLiteral("cena_ukon,cena_davka,dat_vstupu FROM t_VprBykIns WHERE typ = '1'"));
    q.exec();
}

} // namespace bovitrak::app
