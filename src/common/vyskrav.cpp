/*
 * Builds the WHERE clause of a VyberVysKrav selection, fills the work table t_VysKrav with it,
 * then reads the row count, the districts and companies, and the insemination date range back from
 * that table. Every method uses the data module's one scratch query (ADOQueryMy) and clears it
 * first, so napln must run before the readers, and a reader's rows stay valid only until the next
 * call.
 */
#include "vyskrav.h"

#include "zivakrava.h"

#include "db/splice.h"
#include "db/tdmbovidat.h"

namespace bovitrak::common {

VyberVysKrav VyberVysKrav::naVysetrenieTelnosti()
{
    VyberVysKrav v;
    v.podmienky << QStringLiteral("((i.znak_TEL = '88') OR (i.znak_TEL = '01'))");
    return v;
}

VyberVysKrav VyberVysKrav::gravidne()
{
    VyberVysKrav v;
    // The signs are compared as text, so with two-character signs "07" to "99" pass, except "88".
    v.podmienky << QStringLiteral("((i.znak_TEL > '06') AND (i.znak_TEL <> '88'))");
    return v;
}

QString VyberVysKrav::podmienka() const
{
    QStringList casti;
    // Vsetky adds no range condition.
    switch (rozsah) {
    case Rozsah::Vsetky:
        break;
    case Rozsah::Okresy:
        // Both ends are included and compared as text: od "101", po "105" keeps districts 101 to
        // 105.
        casti << QStringLiteral("i.krok >= ") + sql::text(od) + QStringLiteral(" AND i.krok <= ") + sql::text(po);
        break;
    case Rozsah::Podniky:
        // krok and podn are joined, so "101001" to "101999" keeps the companies of district 101,
        // and a wider range can cross districts.
        casti << QStringLiteral("CONCAT(i.krok,i.podn) >= ") + sql::text(od) +
                     QStringLiteral(" AND CONCAT(i.krok,i.podn) <= ") + sql::text(po);
        break;
    }
    // m is the LEFT JOIN of tplem_zu in dotazNaplnenia, so a cow with no base record has a NULL
    // dovod_vyr, fails the IN list and is left out.
    casti << zivaKrava(QStringLiteral("m"));
    // The parts are joined with AND, so each added condition must carry its own parentheses; an
    // empty list adds nothing.
    casti << podmienky;
    // The cow's latest own insemination.
    casti << QStringLiteral("i.por_REinsem = 0 AND i.dat_insem = "
                            "(SELECT max(j.dat_insem) FROM tplem_in AS j "
                            "WHERE j.por_REinsem = 0 AND j.cis_plem = i.cis_plem GROUP BY j.cis_plem)");
    // Two own inseminations on the same latest date both match and give two rows for that cow.
    return casti.join(QStringLiteral(" AND "));
}

QString VysKrav::dotazNaplnenia(const VyberVysKrav &vyber)
{
    // The WHERE clause relies on the aliases i and m defined here.
    return QStringLiteral("INSERT INTO t_VysKrav (strop,krok,podn,chom,cis_plem,Mdat_insem,por_insem,por_REinsem,"
                          "znak_KTG,znak_TEL,byk_lin,byk_reg,technik,dodavatel_spol,dovod_vyr)\n"
                          "SELECT 1 AS strop,i.krok,i.podn,i.chom,i.cis_plem,i.dat_insem AS Mdat_insem,i.por_insem,"
                          "i.por_REinsem,i.znak_KTG,i.znak_TEL,i.byk_lin,i.byk_reg,i.technik,i.dodavatel_spol,"
                          "m.dovod_vyr\n"
                          "FROM tplem_in AS i LEFT JOIN tplem_zu AS m ON (m.cis_plem = i.cis_plem)\n"
                          "WHERE ") +
           vyber.podmienka() + QStringLiteral("\nORDER BY i.cis_plem");
}

qint64 VysKrav::napln(const VyberVysKrav &vyber)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("TRUNCATE t_VysKrav"));
    // The TRUNCATE runs as its own statement before the INSERT, so a failing INSERT leaves the
    // table empty.
    q.exec();
    q.clear();
    q.add(dotazNaplnenia(vyber));
    // Answers the INSERT's row count.
    return q.exec();
}

qint64 VysKrav::pocet()
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT COUNT(*) AS pocet FROM t_VysKrav"));
    q.open();
    return q.asInteger(QStringLiteral("pocet"));
}

QList<OrgJednotka> VysKrav::podniky()
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT DISTINCT krok, podn FROM t_VysKrav ORDER BY krok, podn"));
    q.open();
    QList<OrgJednotka> vysledok;
    for (; !q.eof(); q.next())
        vysledok.append({q.asString(QStringLiteral("krok")), q.asString(QStringLiteral("podn"))});
    return vysledok;
}

QStringList VysKrav::okresy()
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT DISTINCT krok FROM t_VysKrav ORDER BY krok"));
    q.open();
    QStringList vysledok;
    for (; !q.eof(); q.next())
        vysledok.append(q.asString(QStringLiteral("krok")));
    return vysledok;
}

RozpatieInseminacii VysKrav::rozpatie()
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT min(Mdat_insem) AS dmin, max(Mdat_insem) AS dmax FROM t_VysKrav"));
    q.open();
    // On an empty table MIN and MAX are NULL and give invalid dates, which jePrazdne reports.
    return {q.asDate(QStringLiteral("dmin")), q.asDate(QStringLiteral("dmax"))};
}

} // namespace bovitrak::common
