/*
 * Carries out the corrections of posted insemination and calving records, the checks of the
 * correction boxes and the prints of the correction logs, all through the data module's single
 * query object ADOQueryMy. A correction or deletion first inserts its log row into davka_inso or
 * davka_otlo (status 1 for a correction, 2 for a deletion), then changes the record, and commits
 * its db::Transaction only after every statement has returned. Deleting an insemination also
 * renumbers its cycle: cyklus reads the inseminations between the surrounding calvings, ocisluj
 * assigns the new orders, and precisluj writes them in two passes. Because every statement shares
 * one query, each method clears it before adding text and reads a result before running the next
 * statement.
 */
#include "opravyudajov.h"

#include "common/datumy.h"
#include "common/kodlinie.h"
#include "common/odmietnutie.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"

namespace bovitrak::events {

namespace T = textyOprav;

namespace {

// [[noreturn]] lets each check dereference its optional right after the refusal test, because that
// line runs only when parsing succeeded.
[[noreturn]] void odmietni(const QString &sprava)
{
    throw common::Odmietnutie(sprava);
}

// A whole number typed into a box (blanks around it allowed).
std::optional<qint64> celeCislo(const QString &text)
{
    // toLongLong fails on a fraction or on stray text: " 3 " gives 3, while "1.5" and "3a" give
    // nullopt.
    bool ok = false;
    const qint64 cislo = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(cislo) : std::nullopt;
}

// A number with a decimal point or comma.
std::optional<double> cislo(const QString &text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double hodnota = t.toDouble(&ok);
    return ok ? std::optional<double>(hodnota) : std::nullopt;
}

// The days within which a repeat with the same bull is a re-insemination.
constexpr qint64 OknoReinseminacie = 4;

// Where an insemination's RE order waits while the cycle is renumbered: below
// every order a row holds, one place per row of the cycle.
double docasneRE(int riadok)
{
    // Rows 0, 1 and 2 of a cycle wait at -1, -2 and -3: distinct per row and below zero, the least
    // RE order skontrolujPoradieRE lets through.
    return -1.0 - riadok;
}

QString stlpceLogu(Log log)
{
    // Each list ends with a comma because dotazLogu appends the nStat column right after it.
    if (log == Log::Inseminacie)
        return QStringLiteral("i.dat_insem,i.technik,i.znak_ktg,i.por_insem,i.por_reinsem,i.byk_lin,i.byk_reg,"
                              "i.znak_tchl,i.znak_sexs,i.znak_tel,i.matka,i.znak_pret,i.cena_ukon,i.cena_davka,"
                              "i.dodavatel_spol,i.dodavatel_str,i.status_zaznamu,i.dat_vstupu,");
    return QStringLiteral("i.dat_otel,i.znak_pohl,i.status_zaznamu,i.dat_vstupu,");
}

} // namespace

void OpravyUdajov::exec(const QString &statement)
{
    // clear() drops the text of the query's previous statement, so only this statement runs;
    // exec() runs it without opening a result set.
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(statement);
    q.exec();
}

// --- Data sets ------------------------------------------------------------------------------

QString OpravyUdajov::dotazKrav(const QString &krok, const QString &podn)
{
    // Only cows with no culling date (dat_vyr NULL) are listed.
    return QStringLiteral("SELECT krok,podn,chom,cis_plem FROM tplem_zu\n"
                          "WHERE krok = %1 AND podn = %2 AND dat_vyr IS NULL\n"
                          "ORDER BY cis_plem")
        .arg(sql::text(krok), sql::text(podn));
}

QString OpravyUdajov::dotazInseminacii(const QString &krava)
{
    // Date and then RE order is the same walking order that cyklus and ocisluj use.
    return QStringLiteral("SELECT * FROM tplem_in WHERE cis_plem = %1\nORDER BY dat_insem,por_REinsem")
        .arg(sql::text(krava));
}

QString OpravyUdajov::dotazPrenosu(const QString &krava, const QDate &datum)
{
    return QStringLiteral("SELECT * FROM tplem_et WHERE cis_plem = %1 AND dat_insem = %2")
        .arg(sql::text(krava), sql::date(datum));
}

QString OpravyUdajov::dotazOteleni(const QString &krava)
{
    return QStringLiteral("SELECT * FROM tplem_ot WHERE cis_plem = %1\nORDER BY dat_otel").arg(sql::text(krava));
}

// --- Checks -----------------------------------------------------------------------------------

QString OpravyUdajov::skontrolujKategoriu(const QString &text)
{
    const auto k = celeCislo(text);
    // Only 1 and 3 pass, and the text comes back in its plain number form: " 03" becomes "3".
    if (!k || (*k != 1 && *k != 3))
        odmietni(T::NespravnaKategoria);
    return QString::number(*k);
}

double OpravyUdajov::skontrolujPoradie(const QString &text)
{
    const auto p = cislo(text);
    // The order must be above 0, but the RE order may be 0, which ocisluj gives to the first
    // insemination of a new day.
    if (!p || *p <= 0)
        odmietni(T::NespravnePoradie);
    return *p;
}

double OpravyUdajov::skontrolujPoradieRE(const QString &text)
{
    const auto p = cislo(text);
    if (!p || *p < 0)
        odmietni(T::NespravnePoradieRE);
    return *p;
}

QString OpravyUdajov::skontrolujLiniu(const QString &text) const
{
    // The form is checked before the lookup, so a malformed code never reaches tlinia.
    const QString linia = common::tvarKoduLinie(text);
    if (!common::jeKodLinieSpravny(linia))
        odmietni(T::NespravnyKodLinie);
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT lin FROM tlinia WHERE lin = ") + sql::text(linia));
    q.open();
    if (q.recordCount() == 0)
        odmietni(T::LiniaNieJeVSubore);
    return linia;
}

QString OpravyUdajov::skontrolujRegister(const QString &linia, const QString &text) const
{
    const std::optional<QString> reg = common::ciselnyKod(text, common::SirkaRegistra);
    if (!reg)
        odmietni(T::NespravnyRegister);
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    // The bull must exist under both the line and the register.
    q.add(QStringLiteral("SELECT byk_reg FROM tbyci WHERE byk_lin = ") + sql::text(linia) +
          QStringLiteral(" AND byk_reg = ") + sql::text(*reg));
    q.open();
    if (q.recordCount() == 0)
        odmietni(T::BykNieJeVSubore);
    return *reg;
}

QString OpravyUdajov::skontrolujTechnologiu(const QString &text)
{
    // The comparison is textual: "5" passes because '5' sorts after '0', while " 1" fails because
    // a blank sorts before '0'.
    if (text < QLatin1String("00"))
        odmietni(T::NespravnaTechnologia);
    return text;
}

QString OpravyUdajov::skontrolujSexovaneSemeno(const QString &text)
{
    const auto s = celeCislo(text);
    if (!s || *s < 0 || *s > 2)
        odmietni(T::NespravneSexovaneSemeno);
    return QString::number(*s);
}

QString OpravyUdajov::skontrolujTelnost(const QString &text)
{
    const QString znak = common::doplnNuly(text, common::SirkaZnakuTel);
    // The text is compared in its padded form, and that form is what gets stored.
    if (znak < QLatin1String("00"))
        odmietni(T::NespravnaTelnost);
    return znak;
}

QString OpravyUdajov::skontrolujTechnika(const QString &text)
{
    const QString technik = common::doplnNuly(text, common::SirkaTechnika);
    // The bound itself is refused, so six zeros fails, unlike the technology check, which accepts
    // "00".
    if (technik <= QLatin1String("000000"))
        odmietni(T::NespravnyTechnik);
    return technik;
}

double OpravyUdajov::skontrolujCenuUkonu(const QString &text)
{
    const auto c = common::hodnotaDo100000(text);
    if (!c)
        odmietni(T::NespravnaCenaUkonu);
    return *c;
}

double OpravyUdajov::skontrolujCenuDavky(const QString &text)
{
    const auto c = common::hodnotaDo100000(text);
    if (!c)
        odmietni(T::NespravnaCenaDavky);
    return *c;
}

QString OpravyUdajov::skontrolujDodavatelaSpolocnost(const QString &text)
{
    // "<=" refuses "00" itself; the stredisko check below does the same with "000".
    if (text <= QLatin1String("00"))
        odmietni(T::NespravnyDodavatelSpolocnost);
    return text;
}

QString OpravyUdajov::skontrolujDodavatelaStredisko(const QString &text)
{
    if (text <= QLatin1String("000"))
        odmietni(T::NespravnyDodavatelStredisko);
    return text;
}

QString OpravyUdajov::skontrolujDonora(const QString &text, const QString &technologia)
{
    // Donor and transfer technology are allowed only for technology "99" and must not be blank
    // there; the value comes back upper-cased but not trimmed.
    if (technologia.trimmed() != QLatin1String("99") || text.trimmed().isEmpty())
        odmietni(T::NespravnyDonor);
    return text.toUpper();
}

QString OpravyUdajov::skontrolujTechnologiuPrenosu(const QString &text, const QString &technologia)
{
    if (technologia.trimmed() != QLatin1String("99") || text.trimmed().isEmpty())
        odmietni(T::NespravnaTechnologiaPrenosu);
    return text.toUpper();
}

// --- Writes -----------------------------------------------------------------------------------

void OpravyUdajov::zapisKategoriu(const QString &krava, const QString &kategoria)
{
    // Written at once, with no transaction and no log row.
    exec(QStringLiteral("UPDATE tanimal SET znak_KTG = %1 WHERE cis_plem = %2")
             .arg(sql::text(kategoria), sql::text(krava)));
}

void OpravyUdajov::zapisLogInseminacie(const Plemennica &p, const QDate &datum, const PamatOpravy &m, int status)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    // The 22 columns must match the VALUES order below: matka takes pamat.donor, znak_pret takes
    // pamat.prenos, and dat_vstupu takes now(), which the log prints filter on.
    q.add(QStringLiteral("INSERT INTO davka_inso (cis_plem,krok,podn,chom,dat_insem,technik,znak_ktg,por_insem,"
                         "por_reinsem,byk_lin,byk_reg,znak_tchl,znak_sexs,znak_tel,matka,znak_pret,cena_ukon,"
                         "cena_davka,dodavatel_spol,dodavatel_str,status_zaznamu,dat_vstupu)"));
    q.add(QStringLiteral("VALUES(%1,%2,%3,%4,%5,%6,%7,%8,%9,")
              .arg(sql::text(p.cisPlem), sql::text(p.krok), sql::text(p.podn), sql::text(p.chom), sql::date(datum),
                   sql::text(m.technik), sql::text(m.kategoria), sql::decimal(m.poradie), sql::decimal(m.poradieRE)));
    q.add(QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9,")
              .arg(sql::text(m.linia), sql::text(m.register_), sql::text(m.technologia), sql::text(m.sexovane),
                   sql::text(m.telnost), sql::text(m.donor), sql::text(m.prenos), sql::decimal(m.cenaUkon),
                   sql::decimal(m.cenaDavka)));
    q.add(QStringLiteral("%1,%2,%3,now())")
              .arg(sql::text(m.dodavatelSpol), sql::text(m.dodavatelStr), sql::integer(status)));
    q.exec();
}

void OpravyUdajov::zapisLogOtelenia(const Plemennica &p, const QDate &datum, const QString &pohlavie, int status)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("INSERT INTO davka_otlo (cis_plem,krok,podn,chom,znak_POHL,dat_otel,status_zaznamu,"
                         "dat_vstupu)"));
    // A sex the user left empty is written as NULL through textOrNull.
    q.add(QStringLiteral("VALUES(%1,%2,%3,%4,%5,%6,%7,now())")
              .arg(sql::text(p.cisPlem), sql::text(p.krok), sql::text(p.podn), sql::text(p.chom),
                   sql::textOrNull(pohlavie), sql::date(datum), sql::integer(status)));
    q.exec();
}

void OpravyUdajov::opravInseminaciu(const Plemennica &p, const KlucInseminacie &k, const OpravaInseminacie &o,
                                    const PamatOpravy &pamat)
{
    // The log row goes in first, inside the same transaction as the update, so a failed update
    // leaves no log row behind.
    db::Transaction t(m_dm);
    zapisLogInseminacie(p, k.datum, pamat, 1);
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    // Blank boxes stay NULL through the OrNull writers, but the RE order is always written because
    // it belongs to the row's key.
    q.add(QStringLiteral("UPDATE tplem_in SET znak_KTG = %1,por_insem = %2,por_REinsem = %3,byk_lin = %4,"
                         "byk_reg = %5,")
              .arg(sql::textOrNull(o.kategoria), sql::decimalOrNull(o.poradie), sql::decimal(o.poradieRE),
                   sql::textOrNull(o.linia), sql::textOrNull(o.register_)));
    q.add(QStringLiteral("znak_TCHL = %1,znak_SEXS = %2,znak_TEL = %3,technik = %4,cena_ukon = %5,cena_davka = %6,")
              .arg(sql::textOrNull(o.technologia), sql::textOrNull(o.sexovane), sql::textOrNull(o.telnost),
                   sql::textOrNull(o.technik), sql::decimalOrNull(o.cenaUkon), sql::decimalOrNull(o.cenaDavka)));
    q.add(QStringLiteral("dodavatel_spol = %1,dodavatel_str = %2")
              .arg(sql::textOrNull(o.dodavatelSpol), sql::textOrNull(o.dodavatelStr)));
    // The row is found by its old key k, so a changed RE order in o still finds it.
    q.add(QStringLiteral("WHERE cis_plem = %1 AND dat_insem = %2 AND por_REinsem = %3")
              .arg(sql::text(k.cisPlem), sql::date(k.datum), sql::decimal(k.poradieRE)));
    q.exec();
    t.commit();
}

void OpravyUdajov::zrusInseminaciu(const Plemennica &p, const KlucInseminacie &k, const PamatOpravy &pamat)
{
    db::Transaction t(m_dm);
    // Order matters here: the row is deleted before the transfer test and before the renumbering,
    // so NOT EXISTS and cyklus no longer see it.
    zapisLogInseminacie(p, k.datum, pamat, 2);
    exec(QStringLiteral("DELETE FROM tplem_in WHERE cis_plem = %1 AND dat_insem = %2 AND por_REinsem = %3")
             .arg(sql::text(k.cisPlem), sql::date(k.datum), sql::decimal(k.poradieRE)));
    // The transfer belongs to the day: it goes with the day's last insemination.
    exec(QStringLiteral("DELETE FROM tplem_et WHERE cis_plem = %1 AND dat_insem = %2 AND NOT EXISTS "
                        "(SELECT 1 FROM tplem_in WHERE cis_plem = %1 AND dat_insem = %2)")
             .arg(sql::text(k.cisPlem), sql::date(k.datum)));
    // Renumbers the cycle that contained the deleted date, so the remaining rows close the gap.
    precisluj(k.cisPlem, k.datum);
    t.commit();
}

QList<RiadokCyklu> OpravyUdajov::cyklus(const QString &krava, const QDate &d) const
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    // Both bounds are inclusive: when d is itself a calving day, l and u both equal d and the
    // cycle shrinks to that day's inseminations.
    q.add(QStringLiteral("SELECT (SELECT MAX(dat_otel) FROM tplem_ot WHERE cis_plem = %1 AND dat_otel <= %2) AS l,")
              .arg(sql::text(krava), sql::date(d)));
    q.add(QStringLiteral("(SELECT MIN(dat_otel) FROM tplem_ot WHERE cis_plem = %1 AND dat_otel >= %2) AS u")
              .arg(sql::text(krava), sql::date(d)));
    q.open();
    const QDate l = q.asDate(QStringLiteral("l"));
    const QDate u = q.asDate(QStringLiteral("u"));

    q.clear();
    q.add(QStringLiteral("SELECT dat_insem,por_REinsem,byk_lin,byk_reg FROM tplem_in WHERE cis_plem = ") +
          sql::text(krava));
    // A bound whose date is not valid leaves that side of the range open, for example before the
    // first calving.
    if (l.isValid())
        q.add(QStringLiteral("AND dat_insem >= ") + sql::date(l));
    if (u.isValid())
        q.add(QStringLiteral("AND dat_insem <= ") + sql::date(u));
    q.add(QStringLiteral("ORDER BY dat_insem,por_REinsem"));
    q.open();
    QList<RiadokCyklu> out;
    // Column positions are looked up once, outside the row loop.
    const int datum = q.indexOf(QStringLiteral("dat_insem"));
    const int re = q.indexOf(QStringLiteral("por_REinsem"));
    const int lin = q.indexOf(QStringLiteral("byk_lin"));
    const int reg = q.indexOf(QStringLiteral("byk_reg"));
    for (q.first(); !q.eof(); q.next())
        out.append({q.value(datum).toDate(), q.value(re).toDouble(), q.asString(lin), q.asString(reg)});
    // ocisluj leaves each row's old RE order untouched, and precisluj uses it as the key.
    ocisluj(out);
    return out;
}

void OpravyUdajov::ocisluj(QList<RiadokCyklu> &cyklus)
{
    // The seeds for the line and register never decide anything, because the first row is always
    // new: predDatum is still invalid there.
    int n = 0, r = 0;
    QDate predDatum;
    QString predLinia = QStringLiteral("   ");
    QString predRegister = QStringLiteral("000");
    for (RiadokCyklu &riadok : cyklus) {
        // Distance is measured from the previous row, not from the first row of the order. Example
        // with the same bull: day 1 gives n1 r0, day 1 again gives n1 r1, day 3 gives n1 r2, and
        // day 9 gives n2 r0; a different bull on day 9 then gives n3 r1.
        const bool novy = !predDatum.isValid() || predDatum.daysTo(riadok.datum) >= OknoReinseminacie ||
                          riadok.linia != predLinia || riadok.register_ != predRegister;
        if (novy)
            ++n;
        // Within one day the RE order keeps counting, whatever the bull: it is
        // the day's part of the key.
        r = novy && riadok.datum != predDatum ? 0 : r + 1;
        riadok.n = n;
        riadok.r = r;
        predDatum = riadok.datum;
        predLinia = riadok.linia;
        predRegister = riadok.register_;
    }
}

void OpravyUdajov::precisluj(const QString &krava, const QDate &d)
{
    // cyklus returns its own list, so the exec calls below can reuse the query without disturbing
    // the rows.
    const QList<RiadokCyklu> riadky = cyklus(krava, d);
    // A row whose RE order changes steps aside first, so that no row takes a
    // key another row of the same day still holds.
    for (int i = 0; i < riadky.size(); ++i) {
        const RiadokCyklu &c = riadky.at(i);
        // Rows whose RE order stays the same keep their key and are left alone in this pass.
        if (c.r == c.poradieRE)
            continue;
        exec(QStringLiteral("UPDATE tplem_in SET por_REinsem = %1 WHERE cis_plem = %2 AND dat_insem = %3 AND "
                            "por_REinsem = %4")
                 .arg(sql::decimal(docasneRE(i)), sql::text(krava), sql::date(c.datum), sql::decimal(c.poradieRE)));
    }
    for (int i = 0; i < riadky.size(); ++i) {
        const RiadokCyklu &c = riadky.at(i);
        // A row moved in the first pass is found at its temporary key; the other rows keep their
        // old key, and only their por_insem is rewritten.
        const double kluc = c.r == c.poradieRE ? c.poradieRE : docasneRE(i);
        exec(QStringLiteral("UPDATE tplem_in SET por_insem = %1,por_REinsem = %2 WHERE cis_plem = %3 AND "
                            "dat_insem = %4 AND por_REinsem = %5")
                 .arg(sql::integer(c.n), sql::integer(c.r), sql::text(krava), sql::date(c.datum), sql::decimal(kluc)));
    }
}

void OpravyUdajov::opravPrenos(const QString &krava, const QDate &datum, const QString &donor, const QString &prenos)
{
    // Updates every transfer row of that cow and day, with no transaction and no log row.
    exec(QStringLiteral("UPDATE tplem_et SET matka = %1,znak_PRET = %2 WHERE cis_plem = %3 AND dat_insem = %4")
             .arg(sql::textOrNull(donor), sql::textOrNull(prenos), sql::text(krava), sql::date(datum)));
}

void OpravyUdajov::opravOtelenie(const Plemennica &p, const QDate &datum, const QString &pohlavie)
{
    db::Transaction t(m_dm);
    // The log row records the same sex value that the update then writes.
    zapisLogOtelenia(p, datum, pohlavie, 1);
    exec(QStringLiteral("UPDATE tplem_ot SET znak_POHL = %1 WHERE cis_plem = %2 AND dat_otel = %3")
             .arg(sql::textOrNull(pohlavie), sql::text(p.cisPlem), sql::date(datum)));
    t.commit();
}

void OpravyUdajov::zrusOtelenie(const Plemennica &p, const QDate &datum, const QString &pohlavie)
{
    db::Transaction t(m_dm);
    zapisLogOtelenia(p, datum, pohlavie, 2);
    exec(QStringLiteral("DELETE FROM tplem_ot WHERE cis_plem = %1 AND dat_otel = %2")
             .arg(sql::text(p.cisPlem), sql::date(datum)));
    // The tplem_zu row goes only when the cow has no calvings and no inseminations left; tanimal
    // is not touched.
    exec(QStringLiteral("DELETE FROM tplem_zu WHERE cis_plem = %1 AND NOT EXISTS "
                        "(SELECT 1 FROM tplem_ot WHERE cis_plem = %1) AND NOT EXISTS "
                        "(SELECT 1 FROM tplem_in WHERE cis_plem = %1)")
             .arg(sql::text(p.cisPlem)));
    t.commit();
}

void OpravyUdajov::zrusPlemennicu(const QString &krava)
{
    db::Transaction t(m_dm);
    // All five tables are cleared in one transaction, so a failure partway through commits
    // nothing.
    for (const char *tabulka : {"tplem_zu", "tplem_in", "tplem_ot", "tplem_et", "tanimal"})
        exec(QStringLiteral("DELETE FROM %1 WHERE cis_plem = %2").arg(QLatin1String(tabulka), sql::text(krava)));
    t.commit();
}

// --- The logs ---------------------------------------------------------------------------------

QString OpravyUdajov::skontrolujObdobie(const QDate &od, const QDate &po)
{
    // An empty string means the period is valid; a period where od equals po is accepted.
    return po < od ? T::ChybneObdobie : QString();
}

QString OpravyUdajov::dotazLogu(Log log, const QDate &od, const QDate &po)
{
    const QString tabulka = log == Log::Inseminacie ? QStringLiteral("davka_inso") : QStringLiteral("davka_otlo");
    // cis_plem is split at fixed positions 1–2, 3–11 and 12–14; status 1 reads as 'oprava' and any
    // other status as 'zrušenie'; the LEFT JOINs keep log rows that have no herd or company name.
    return QStringLiteral("SELECT i.krok,i.podn,i.chom,i.cis_plem,SUBSTRING(i.cis_plem,1,2) AS stat,"
                          "SUBSTRING(i.cis_plem,3,9) AS cis1,SUBSTRING(i.cis_plem,12,3) AS cis2,\n") +
           stlpceLogu(log) +
           QStringLiteral("IF(i.status_zaznamu = 1,'oprava','zrušenie') AS nStat,m.chov_nazov,p.podn_nazov\n"
                          "FROM %1 AS i LEFT JOIN todb_chv AS m ON (m.krok = i.krok AND m.podn = i.podn AND "
                          "m.chma = i.chom)\nLEFT JOIN todb_pod AS p ON (p.krok = i.krok AND p.podn = i.podn)\n"
                          "WHERE i.dat_vstupu <= %2 AND i.dat_vstupu >= %3\nORDER BY i.krok,i.podn,i.chom,i.cis_plem")
               .arg(tabulka, sql::date(po), sql::date(od));
}

reports::ReportRun OpravyUdajov::zostavaLogu(Log log, const QDate &od, const QDate &po)
{
    reports::ReportRun run;
    const bool ins = log == Log::Inseminacie;
    run.report = ins ? QStringLiteral("ReportINSO") : QStringLiteral("ReportOTLO");
    run.dataSet = ins ? QStringLiteral("INSO") : QStringLiteral("OTLO");
    run.statement = dotazLogu(log, od, po);
    // RozPl prints the period as "od - po".
    run.params = {
        {QStringLiteral("RozPl"), common::datum::naText(od) + QStringLiteral(" - ") + common::datum::naText(po)}};
    run.caption = T::Titulok;
    return run;
}

TlacLogu OpravyUdajov::tlacLogu(Log log, const QDate &od, const QDate &po) const
{
    // The period is checked before any query runs, and the message comes back with an empty run.
    if (const QString chyba = skontrolujObdobie(od, po); !chyba.isEmpty())
        return {chyba, {}};
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    // Counts with the same table and bounds as dotazLogu, so an empty log gets its message instead
    // of an empty print.
    q.add(QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE dat_vstupu <= %2 AND dat_vstupu >= %3")
              .arg(log == Log::Inseminacie ? QStringLiteral("davka_inso") : QStringLiteral("davka_otlo"), sql::date(po),
                   sql::date(od)));
    q.open();
    if (q.asInteger(QStringLiteral("n")) == 0)
        return {log == Log::Inseminacie ? T::ZiadneInseminacie : T::ZiadneOtelenia, {}};
    // An empty chyba tells the caller to print the run.
    return {{}, zostavaLogu(log, od, po)};
}

QDate OpravyUdajov::predvoleneOd(const QDate &dnes)
{
    // One month before today, using common::datum::posunOMesiace.
    return common::datum::posunOMesiace(dnes, -1);
}

QDate OpravyUdajov::najskorsie(const QDate &dnes)
{
    // Two months before today, the earliest date the pickers offer.
    return common::datum::posunOMesiace(dnes, -2);
}

} // namespace bovitrak::events
