/*
 * Keeps the pregnancy-check batch in table davka_tel, along with the steps that fill it and record
 * results. Confirming a company range with potvrdRozsah does one of three things when the batch
 * already holds rows: it stops to ask, it keeps the batch, or it empties the batch. When it
 * empties the batch, common::VysKrav refills t_VysKrav with the range's due cows. A period then
 * picks cows from t_VysKrav through podmienkaObdobia; pocetVybranych counts them and
 * skopirujDoDavky copies them into davka_tel. Typed results pass rychlyZapis before ulozVysledok
 * stores them with a status from statusVysledku. Each query method clears the data module's
 * ADOQueryMy, fills it and reads its answer before returning.
 */
#include "davkatelnosti.h"

#include "common/datumy.h"
#include "common/odmietnutie.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"

namespace bovitrak::events {

namespace {
// The batch in the order the cows were chosen (herd, then cow).
const QString PoradieDavky = QStringLiteral("Davka_tel_ID");
} // namespace

// LIMIT 1 makes this an existence test: the result set holds at most one row, never the batch
// size.
bool DavkaTelnosti::jeRozpracovana()
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT Davka_tel_ID FROM davka_tel LIMIT 1"));
    q.open();
    return q.recordCount() > 0;
}

// Removes every row together with its typed results; potvrdRozsah calls it only after the answer
// true.
void DavkaTelnosti::zrusDavku()
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("DELETE FROM davka_tel"));
    q.exec();
}

// ulozVysledok sets the status back to 0 for a blank result, so such rows are counted here again.
qint64 DavkaTelnosti::pocetBezVysledku()
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT COUNT(*) AS pocet FROM davka_tel WHERE Status_zaznamu = 0"));
    q.open();
    return q.asInteger(QStringLiteral("pocet"));
}

qint64 DavkaTelnosti::pocet()
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT COUNT(*) AS pocet FROM davka_tel"));
    q.open();
    return q.asInteger(QStringLiteral("pocet"));
}

QString DavkaTelnosti::dotazDavky()
{
    return QStringLiteral("SELECT Davka_tel_ID,cis_plem,krok,podn,chom,Dat_insem,technik,znak_KTG,nKTG,por_insem,"
                          "byk_lin,byk_reg,znak_TEL,nTEL,znak_vTEL,Status_zaznamu FROM davka_tel ORDER BY ") +
           PoradieDavky;
}

QString DavkaTelnosti::dotazZnakov()
{
    return QStringLiteral("SELECT znak_TEL,CONCAT(znak_TEL,'  ',popis) AS npopis FROM ctelnost ORDER BY znak_TEL");
}

QStringList DavkaTelnosti::popisyZnakov()
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(dotazZnakov());
    q.open();
    QStringList popisy;
    for (; !q.eof(); q.next())
        popisy << q.asString(QStringLiteral("npopis"));
    return popisy;
}

qint64 DavkaTelnosti::vyberVsetky()
{
    return common::VysKrav(m_dm).napln(common::VyberVysKrav::naVysetrenieTelnosti());
}

// Narrows the preset pregnancy-check selection to the companies from od to po. VysKrav::napln then
// refills t_VysKrav and answers the number of rows, which potvrdRozsah compares with 0.
qint64 DavkaTelnosti::vyberPodniky(const QString &od, const QString &po)
{
    auto vyber = common::VyberVysKrav::naVysetrenieTelnosti();
    vyber.rozsah = common::VyberVysKrav::Rozsah::Podniky;
    vyber.od = od;
    vyber.po = po;
    return common::VysKrav(m_dm).napln(vyber);
}

QList<common::OrgJednotka> DavkaTelnosti::podniky()
{
    return common::VysKrav(m_dm).podniky();
}

common::RozpatieInseminacii DavkaTelnosti::rozpatie()
{
    return common::VysKrav(m_dm).rozpatie();
}

// Picks '88' rows inseminated inside the period and '01' rows inseminated at any time up to its
// end. So an '01' cow inseminated before od is still chosen, while an '88' one is not. The prefix
// lets the same text serve the queries that use alias i and pocetVybranych, which has none.
QString DavkaTelnosti::podmienkaObdobia(const QDate &od, const QDate &po, const QString &prefix)
{
    const QString znak = prefix + QStringLiteral("znak_TEL");
    const QString datum = prefix + QStringLiteral("Mdat_insem");
    return QStringLiteral("((%1 = '88') AND (%2 >= %3) AND (%2 <= %4)) OR ((%1 = '01') AND (%2 <= %4))")
        .arg(znak, datum, sql::date(od), sql::date(po));
}

// cis_plem is split by position into characters 1–2 (stat), 3–11 (cis1) and 12–14 (cis2). The herd
// name comes through a LEFT JOIN, so a cow whose herd has no todb_chv row still appears, with a
// null chov_nazov.
QString DavkaTelnosti::dotazVybranych(const QDate &od, const QDate &po)
{
    return QStringLiteral("SELECT i.krok,i.podn,i.chom,i.cis_plem,SUBSTRING(i.cis_plem,1,2) AS stat,"
                          "SUBSTRING(i.cis_plem,3,9) AS cis1,SUBSTRING(i.cis_plem,12,3) AS cis2,"
                          "IF(i.znak_KTG='1','krava','jalovica') AS nKTG,"
                          "IF(i.znak_TEL='01','treba vyšetriť','nevyšetrená') AS nTEL,"
                          "i.Mdat_insem,i.por_insem,i.znak_KTG,i.znak_TEL,i.byk_lin,i.byk_reg,i.technik,m.chov_nazov\n"
                          "FROM t_VysKrav AS i LEFT JOIN todb_chv AS m "
                          "ON (m.krok = i.krok AND m.podn = i.podn AND m.chma = i.chom)\n"
                          "WHERE ") +
           podmienkaObdobia(od, po) + QStringLiteral("\nORDER BY i.krok,i.podn,i.chom,i.cis_plem");
}

// Davka_tel_ID is left out of the column list, and this ORDER BY is what lets PoradieDavky stand
// for herd-then-cow order. Results start as two blanks with status 0, which statusVysledku also
// reads as no result.
QString DavkaTelnosti::dotazKopie(const QDate &od, const QDate &po)
{
    return QStringLiteral("INSERT INTO davka_tel (cis_plem,krok,podn,chom,Dat_insem,technik,znak_KTG,nKTG,por_insem,"
                          "byk_lin,byk_reg,znak_TEL,nTEL,znak_vTEL,Status_zaznamu)\n"
                          "SELECT i.cis_plem,i.krok,i.podn,i.chom,i.Mdat_insem,i.technik,i.znak_KTG,"
                          "IF(i.znak_KTG='1','krava','jalovica'),i.por_insem,i.byk_lin,i.byk_reg,i.znak_TEL,"
                          "IF(i.znak_TEL='01','treba vyšetriť','nevyšetrená'),'  ',0\n"
                          "FROM t_VysKrav AS i\n"
                          "WHERE ") +
           podmienkaObdobia(od, po) + QStringLiteral("\nORDER BY i.krok,i.podn,i.chom,i.cis_plem");
}

qint64 DavkaTelnosti::pocetVybranych(const QDate &od, const QDate &po)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    // The empty prefix matters: with the default "i." the condition would name an alias this query
    // does not define.
    q.add(QStringLiteral("SELECT COUNT(*) AS pocet FROM t_VysKrav WHERE ") + podmienkaObdobia(od, po, QString()));
    q.open();
    return q.asInteger(QStringLiteral("pocet"));
}

// commit is reached only when exec returns, so an exception from exec leaves the transaction
// uncommitted. The answer is the row count that exec reports for the INSERT.
qint64 DavkaTelnosti::skopirujDoDavky(const QDate &od, const QDate &po)
{
    db::Transaction t(m_dm);
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(dotazKopie(od, po));
    const qint64 riadky = q.exec();
    t.commit();
    return riadky;
}

DavkaTelnosti::PoRozsahu DavkaTelnosti::potvrdRozsah(const QString &od, const QString &po,
                                                     std::optional<bool> novaDavka)
{
    // Traces with rows in the batch: no answer returns OtazkaNovejDavky and touches nothing. false
    // returns PokracujVDavke and leaves t_VysKrav as it was. true deletes the batch and goes on to
    // the range. With an empty batch the answer is never read.
    if (jeRozpracovana()) {
        if (!novaDavka)
            return PoRozsahu::OtazkaNovejDavky;
        if (!*novaDavka)
            return PoRozsahu::PokracujVDavke;
        zrusDavku();
    }
    // Only an emptied or already empty batch reaches this refill, so t_VysKrav is never rebuilt
    // while a kept batch is continued.
    return vyberPodniky(od, po) > 0 ? PoRozsahu::VyberObdobie : PoRozsahu::ZiadnePlemennice;
}

QString DavkaTelnosti::textPoctuRozpracovanej()
{
    return textyTelnosti::PocetRozpracovanej + QString::number(pocetBezVysledku());
}

QString DavkaTelnosti::textPoctuNovej(const QDate &od, const QDate &po)
{
    return textyTelnosti::PocetNovej + QString::number(pocetVybranych(od, po));
}

QString DavkaTelnosti::textObdobia(const QDate &od, const QDate &po)
{
    return textyTelnosti::Obdobie + common::datum::naText(od) + QStringLiteral(" - ") + common::datum::naText(po);
}

// Traces: "" or "  " gives " ". "88" and "05" stay as typed. "7" and "7a" give "07". "0a" gives
// "00", because its first character is a digit other than 9. "9" gives "09". "99", "9a", " 5" and
// any text of three or more characters throw.
QString DavkaTelnosti::rychlyZapis(const QString &napisane)
{
    if (napisane.trimmed().isEmpty())
        return QStringLiteral(" ");
    if (napisane.size() <= 2) {
        if (napisane == QLatin1String("88"))
            return napisane;
        const QChar prvy = napisane.at(0);
        const bool cislica = prvy >= QLatin1Char('0') && prvy <= QLatin1Char('9');
        if (prvy == QLatin1Char('0') && napisane.size() == 2 && napisane.at(1) >= QLatin1Char('0') &&
            napisane.at(1) <= QLatin1Char('9'))
            return napisane;
        // A text that sorts from "0" to "9": a single digit, or two characters
        // beginning with a digit other than 9.
        if (cislica && (napisane.size() == 1 || prvy != QLatin1Char('9')))
            return QStringLiteral("0") + prvy;
    }
    throw common::Odmietnutie(textyTelnosti::NespravnyKod);
}

int DavkaTelnosti::statusVysledku(const QString &znakVTel)
{
    // A blank result " " and an empty text give 0; "07" or "88" gives 1.
    return !znakVTel.isEmpty() && znakVTel.at(0) != QLatin1Char(' ') ? 1 : 0;
}

void DavkaTelnosti::ulozVysledok(qint64 davkaTelId, const QString &napisane)
{
    // The code is checked before the query is built, so a refused entry throws and leaves the row
    // unchanged.
    const QString znak = rychlyZapis(napisane);
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("UPDATE davka_tel SET znak_vTEL = ") + sql::text(znak) +
          QStringLiteral(", Status_zaznamu = ") + sql::integer(statusVysledku(znak)));
    q.add(QStringLiteral("WHERE Davka_tel_ID = ") + sql::integer(davkaTelId));
    q.exec();
}

void DavkaTelnosti::zmazZaznam(qint64 davkaTelId)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("DELETE FROM davka_tel WHERE Davka_tel_ID = ") + sql::integer(davkaTelId));
    q.exec();
}

QString DavkaTelnosti::nazovPodniku(const QString &krok, const QString &podn)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT podn_nazov FROM todb_pod WHERE krok = ") + sql::text(krok) +
          QStringLiteral(" AND podn = ") + sql::text(podn));
    q.open();
    // With no matching row the answer is an empty QString instead of a read from an empty result.
    return q.recordCount() > 0 ? q.asString(QStringLiteral("podn_nazov")) : QString();
}

// Ordering by PoradieDavky picks the earliest-chosen row when several cows share the prefix. For
// example, a short prefix common to many cows finds the first of them in herd-then-cow order.
std::optional<qint64> DavkaTelnosti::najdiPlemennicu(const QString &zaciatok)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    // A prefix compared whole, so "%" or "_" typed in the box are plain characters.
    q.add(QStringLiteral("SELECT Davka_tel_ID FROM davka_tel WHERE LEFT(cis_plem, ") + sql::integer(zaciatok.size()) +
          QStringLiteral(") = ") + sql::text(zaciatok) + QStringLiteral(" ORDER BY ") + PoradieDavky +
          QStringLiteral(" LIMIT 1"));
    q.open();
    if (q.recordCount() == 0)
        return std::nullopt;
    return q.asInteger(QStringLiteral("Davka_tel_ID"));
}

} // namespace bovitrak::events
