/*
 * Carries out the checks and SQL statements for the supplier centres (tdodav), the customer
 * companies (todb_pod) and their herds (todb_chv). All of them run on the data module's one
 * scratch query. Each method clears that query, adds its lines, and then opens or executes it.
 * Because every method reuses the query, none may run while another's results are still being
 * read. Checks first bring a typed code into its kept form in place, then look for a duplicate row
 * through maRiadok. The report methods pair a report name with the statement of its data set.
 */
#include "menovky.h"

#include "common/kodlinie.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"

namespace bovitrak::reference {

namespace t = textyMenovky;

// Answers whether the table holds a row in which every given column equals its value; the
// conditions are joined by AND. With no columns, it only asks whether the table has any row.
bool Menovky::maRiadok(const QString &tabulka, const QStringList &stlpce, const QStringList &hodnoty)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT * FROM ") + tabulka);
    // Values are quoted through sql::text, while column and table names go in as given.
    for (int i = 0; i < stlpce.size(); ++i)
        q.add((i == 0 ? QStringLiteral("WHERE ") : QStringLiteral("AND ")) + stlpce.at(i) + " = " +
              sql::text(hodnoty.at(i)));
    if (stlpce.isEmpty())
        q.add(QStringLiteral("LIMIT 1"));
    q.open();
    // The query is closed before returning, which leaves the shared query free for the next call.
    const bool ano = q.recordCount() > 0;
    q.close();
    return ano;
}

bool Menovky::jeMenovkaDodavatelov()
{
    // An empty tdodav means the suppliers list has not been made yet; jeMenovkaOdberatelov does
    // the same for todb_pod.
    return maRiadok(QStringLiteral("tdodav"), {}, {});
}

bool Menovky::jeMenovkaOdberatelov()
{
    return maRiadok(QStringLiteral("todb_pod"), {}, {});
}

QString Menovky::dotazDodavatelov()
{
    return QStringLiteral("SELECT spolocnost, stredisko, spol_nazov, spol_nazZavod, spol_UlicaCis, spol_PSC, "
                          "spol_sidlo, ICO, DICO, ICDPH, stred_nazov, stred_UlicaCis, stred_PSC, stred_sidlo "
                          "FROM tdodav ORDER BY spolocnost, stredisko");
}

QString Menovky::dotazOdberatelov()
{
    return QStringLiteral("SELECT krok, podn, podn_nazov, podn_ulicaCis, podn_PSC, podn_sidlo, ICO, DICO, ICDPH, "
                          "Cena_ukon FROM todb_pod ORDER BY krok, podn");
}

QString Menovky::dotazChovov(const QString &krok, const QString &podn)
{
    return QStringLiteral("SELECT krok, podn, chma, chov_nazov, mstvk, mstvj FROM todb_chv\nWHERE krok = ") +
           sql::text(krok) + QStringLiteral(" AND podn = ") + sql::text(podn) + QStringLiteral("\nORDER BY chma");
}

QString Menovky::skontrolujSpolocnost(QString &spolocnost)
{
    // ciselnyKod gives the code in its kept width, or nothing when the text is not a valid code.
    // The caller's text is replaced only on success.
    const auto kod = common::ciselnyKod(spolocnost, common::SirkaSpolocnosti);
    if (!kod)
        return t::NespravnaSpolocnost;
    spolocnost = *kod;
    return {};
}

// Reads the company's centres in stredisko order. Only company fields are copied, since they
// repeat on every centre. The centre fields stay empty for the new centre to fill, and the answer
// is none when the company has no centre yet.
std::optional<Dodavatel> Menovky::udajeSpolocnosti(const QString &spolocnost)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT * FROM tdodav"));
    q.add(QStringLiteral("WHERE spolocnost = ") + sql::text(spolocnost));
    q.add(QStringLiteral("ORDER BY stredisko"));
    q.open();
    std::optional<Dodavatel> d;
    if (q.recordCount() > 0) {
        d.emplace();
        d->spolocnost = spolocnost;
        d->spolNazov = q.asString(QStringLiteral("spol_nazov"));
        d->spolNazZavod = q.asString(QStringLiteral("spol_nazzavod"));
        d->spolUlicaCis = q.asString(QStringLiteral("spol_ulicacis"));
        d->spolPSC = q.asString(QStringLiteral("spol_psc"));
        d->spolSidlo = q.asString(QStringLiteral("spol_sidlo"));
        d->ico = q.asString(QStringLiteral("ico"));
        d->dico = q.asString(QStringLiteral("dico"));
        d->icdph = q.asString(QStringLiteral("icdph"));
    }
    q.close();
    return d;
}

QString Menovky::skontrolujStredisko(const QString &spolocnost, QString &stredisko)
{
    // The kept form is set before the duplicate check, so the check looks for the code as it is
    // stored.
    const auto kod = common::ciselnyKod(stredisko, common::SirkaStrediska);
    if (!kod)
        return t::NespravneStredisko;
    stredisko = *kod;
    if (maRiadok(QStringLiteral("tdodav"), {QStringLiteral("spolocnost"), QStringLiteral("stredisko")},
                 {spolocnost, stredisko}))
        return t::StrediskoUzJe;
    return {};
}

QString Menovky::skontrolujNeprazdne(const QString &text, const QString &sprava)
{
    // A text of blanks alone counts as empty.
    return text.trimmed().isEmpty() ? sprava : QString();
}

QString Menovky::doplnPSC(const QString &text)
{
    return common::doplnNulyAkJeCislo(text, common::SirkaPSC);
}

QString Menovky::doplnICO(const QString &text)
{
    return common::doplnNulyAkJeCislo(text, common::SirkaICO);
}

void Menovky::pridajDodavatela(const Dodavatel &d)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("INSERT INTO tdodav (spolocnost, stredisko, spol_nazov, spol_nazZavod, spol_UlicaCis,"));
    q.add(QStringLiteral(
        "  spol_PSC, spol_sidlo, ICO, DICO, ICDPH, stred_nazov, stred_UlicaCis, stred_PSC, stred_sidlo)"));
    // Unlike the correction, the insert quotes every field with sql::text rather than textOrNull.
    q.add(QStringLiteral("VALUES (") + sql::text(d.spolocnost) + ", " + sql::text(d.stredisko) + ", " +
          sql::text(d.spolNazov) + ", " + sql::text(d.spolNazZavod) + ", " + sql::text(d.spolUlicaCis) + ",");
    q.add(QStringLiteral("  ") + sql::text(d.spolPSC) + ", " + sql::text(d.spolSidlo) + ", " + sql::text(d.ico) + ", " +
          sql::text(d.dico) + ", " + sql::text(d.icdph) + ", " + sql::text(d.stredNazov) + ", " +
          sql::text(d.stredUlicaCis) + ", " + sql::text(d.stredPSC) + ", " + sql::text(d.stredSidlo) + ")");
    q.exec();
}

void Menovky::opravDodavatela(const Dodavatel &d)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    // The key columns spolocnost and stredisko are never set here; they only pick the row in the
    // WHERE clause.
    q.add(QStringLiteral("UPDATE tdodav SET spol_nazov = ") + sql::textOrNull(d.spolNazov) + ", spol_nazZavod = " +
          sql::textOrNull(d.spolNazZavod) + ", spol_UlicaCis = " + sql::textOrNull(d.spolUlicaCis) + ",");
    q.add(QStringLiteral("  spol_PSC = ") + sql::textOrNull(d.spolPSC) +
          ", spol_sidlo = " + sql::textOrNull(d.spolSidlo) + ", ICO = " + sql::textOrNull(d.ico) +
          ", DICO = " + sql::textOrNull(d.dico) + ", ICDPH = " + sql::textOrNull(d.icdph) + ",");
    q.add(QStringLiteral("  stred_nazov = ") + sql::textOrNull(d.stredNazov) +
          ", stred_UlicaCis = " + sql::textOrNull(d.stredUlicaCis) + ", stred_PSC = " + sql::textOrNull(d.stredPSC) +
          ", stred_sidlo = " + sql::textOrNull(d.stredSidlo));
    q.add(QStringLiteral("WHERE spolocnost = ") + sql::text(d.spolocnost));
    q.add(QStringLiteral("AND stredisko = ") + sql::text(d.stredisko));
    q.exec();
}

// Deletes a single centre; the company's other centres stay.
void Menovky::zmazDodavatela(const QString &spolocnost, const QString &stredisko)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("DELETE FROM tdodav"));
    q.add(QStringLiteral("WHERE spolocnost = ") + sql::text(spolocnost));
    q.add(QStringLiteral("AND stredisko = ") + sql::text(stredisko));
    q.exec();
}

QString Menovky::skontrolujKrok(QString &krok)
{
    const auto kod = common::ciselnyKod(krok, common::SirkaKrok);
    if (!kod)
        return t::NespravnyKrok;
    krok = *kod;
    return {};
}

QString Menovky::skontrolujPodnik(const QString &krok, QString &podn)
{
    const auto kod = common::ciselnyKod(podn, common::SirkaPodn);
    if (!kod)
        return t::NespravnyPodnik;
    podn = *kod;
    // A podnik code is unique only within its krok, so the duplicate check matches on both
    // columns.
    if (maRiadok(QStringLiteral("todb_pod"), {QStringLiteral("krok"), QStringLiteral("podn")}, {krok, podn}))
        return t::OdberatelUzJe;
    return {};
}

QString Menovky::skontrolujCenuUkonu(const QString &text, double &cena)
{
    // hodnotaDo100000 gives the number, or nothing when the text is rejected. `cena` changes only
    // on success; the stav checks below work the same way.
    const auto hodnota = common::hodnotaDo100000(text);
    if (!hodnota)
        return t::NespravnaCenaUkonu;
    cena = *hodnota;
    return {};
}

QString Menovky::skontrolujChov(const QString &krok, const QString &podn, QString &chma)
{
    const auto kod = common::ciselnyKod(chma, common::SirkaChovu);
    if (!kod)
        return t::NespravnyChov;
    chma = *kod;
    // A herd code is unique only within its company, so the check matches on all three key
    // columns.
    if (maRiadok(QStringLiteral("todb_chv"), {QStringLiteral("krok"), QStringLiteral("podn"), QStringLiteral("chma")},
                 {krok, podn, chma}))
        return t::ChovUzJe;
    return {};
}

QString Menovky::skontrolujStavKrav(const QString &text, double &stav)
{
    const auto hodnota = common::hodnotaDo100000(text);
    if (!hodnota)
        return t::NespravnyStavKrav;
    stav = *hodnota;
    return {};
}

QString Menovky::skontrolujStavJalovic(const QString &text, double &stav)
{
    const auto hodnota = common::hodnotaDo100000(text);
    if (!hodnota)
        return t::NespravnyStavJalovic;
    stav = *hodnota;
    return {};
}

void Menovky::pridajOdberatela(const Odberatel &o)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("INSERT INTO todb_pod (krok, podn, podn_nazov, podn_ulicaCis, podn_sidlo, podn_PSC,"));
    q.add(QStringLiteral("  ICO, DICO, ICDPH, Cena_ukon)"));
    q.add(QStringLiteral("VALUES (") + sql::text(o.krok) + ", " + sql::text(o.podn) + ", " + sql::text(o.nazov) + ", " +
          sql::text(o.ulicaCis) + ", " + sql::text(o.sidlo) + ", " + sql::text(o.psc) + ",");
    q.add(QStringLiteral("  ") + sql::text(o.ico) + ", " + sql::text(o.dico) + ", " + sql::text(o.icdph) + ", " +
          sql::decimalOrNull(o.cenaUkon) + ")");
    q.exec();
}

void Menovky::opravOdberatela(const Odberatel &o)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("UPDATE todb_pod SET podn_nazov = ") + sql::textOrNull(o.nazov) +
          ", podn_ulicaCis = " + sql::textOrNull(o.ulicaCis) + ", podn_sidlo = " + sql::textOrNull(o.sidlo) +
          ", podn_PSC = " + sql::textOrNull(o.psc) + ",");
    q.add(QStringLiteral("  ICO = ") + sql::textOrNull(o.ico) + ", DICO = " + sql::textOrNull(o.dico) +
          ", ICDPH = " + sql::textOrNull(o.icdph) + ", Cena_ukon = " + sql::decimalOrNull(o.cenaUkon));
    // krok and podn only select the row; a company's key cannot be changed by a correction.
    q.add(QStringLiteral("WHERE krok = ") + sql::text(o.krok));
    q.add(QStringLiteral("AND podn = ") + sql::text(o.podn));
    q.exec();
}

qint64 Menovky::zmazOdberatela(const QString &krok, const QString &podn)
{
    // Both deletes run under the one transaction `tr`, which is committed only after the second
    // one.
    db::Transaction tr(m_dm);
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("DELETE FROM todb_pod"));
    q.add(QStringLiteral("WHERE krok = ") + sql::text(krok));
    q.add(QStringLiteral("AND podn = ") + sql::text(podn));
    q.exec();
    q.clear();
    q.add(QStringLiteral("DELETE FROM todb_chv"));
    q.add(QStringLiteral("WHERE krok = ") + sql::text(krok));
    q.add(QStringLiteral("AND podn = ") + sql::text(podn));
    // Only the second exec's count is kept, so the answer counts herd rows and never the company
    // row.
    const qint64 chovy = q.exec();
    tr.commit();
    return chovy;
}

void Menovky::pridajChov(const Chov &c)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("INSERT INTO todb_chv (krok, podn, chma, chov_nazov, mstvk, mstvj)"));
    q.add(QStringLiteral("VALUES (") + sql::text(c.krok) + ", " + sql::text(c.podn) + ", " + sql::text(c.chma) + ", " +
          sql::text(c.nazov) + ", " + sql::decimalOrNull(c.mstvk) + ", " + sql::decimalOrNull(c.mstvj) + ")");
    q.exec();
}

void Menovky::opravChov(const Chov &c)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    // The herd keys krok, podn and chma are left as they are and only select the row.
    q.add(QStringLiteral("UPDATE todb_chv SET chov_nazov = ") + sql::textOrNull(c.nazov) +
          ", mstvk = " + sql::decimalOrNull(c.mstvk) + ", mstvj = " + sql::decimalOrNull(c.mstvj));
    q.add(QStringLiteral("WHERE krok = ") + sql::text(c.krok));
    q.add(QStringLiteral("AND podn = ") + sql::text(c.podn));
    q.add(QStringLiteral("AND chma = ") + sql::text(c.chma));
    q.exec();
}

void Menovky::zmazChov(const QString &krok, const QString &podn, const QString &chma)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("DELETE FROM todb_chv"));
    q.add(QStringLiteral("WHERE krok = ") + sql::text(krok));
    q.add(QStringLiteral("AND podn = ") + sql::text(podn));
    q.add(QStringLiteral("AND chma = ") + sql::text(chma));
    q.exec();
}

reports::ReportRun Menovky::zostavaDodavatelov(RozsahTlace rozsah)
{
    reports::ReportRun run;
    // Any value other than Skrateny picks the full report; zostavaOdberatelov chooses the same
    // way.
    run.report = rozsah == RozsahTlace::Skrateny ? t::ReportDodavateliaSkrateny : t::ReportDodavateliaUplny;
    run.dataSet = t::DataSetDodavatelia;
    run.statement = dotazDodavateliaPreTlac();
    run.caption = t::TitulokMenovka;
    return run;
}

reports::ReportRun Menovky::zostavaOdberatelov(RozsahTlace rozsah)
{
    reports::ReportRun run;
    run.report = rozsah == RozsahTlace::Skrateny ? t::ReportOdberateliaSkrateny : t::ReportOdberateliaUplny;
    run.dataSet = t::DataSetOdberatelia;
    run.statement = dotazOdberateliaPreTlac();
    run.caption = t::TitulokMenovka;
    return run;
}

QString Menovky::dotazDodavateliaPreTlac()
{
    // A spol_psc of "12345" prints as "123 45": the first three characters, a blank, then the next
    // two.
    return QStringLiteral(
        "SELECT spolocnost,stredisko,spol_nazov,spol_nazzavod,spol_ulicacis,spol_sidlo,"
        "CONCAT(SUBSTRING(spol_psc FROM 1 FOR 3),' ',SUBSTRING(spol_psc FROM 4 FOR 2)) AS uspol_psc,"
        "ico,dico,icdph,stred_nazov,stred_ulicacis,stred_sidlo,"
        "CONCAT(SUBSTRING(stred_psc FROM 1 FOR 3),' ',SUBSTRING(stred_psc FROM 4 FOR 2)) AS ustred_psc "
        "FROM tdodav ORDER BY spolocnost, stredisko");
}

QString Menovky::dotazOdberateliaPreTlac()
{
    // The LEFT JOIN keeps a company that has no herds as one row, with k.chma and k.chov_nazov
    // NULL.
    return QStringLiteral(
        "SELECT t.krok,t.podn,t.podn_nazov,t.podn_ulicaCis,t.podn_sidlo,t.podn_PSC,t.ICO,t.DICO,t.ICDPH,"
        "t.cena_ukon,k.chma,k.chov_nazov "
        "FROM todb_pod AS t LEFT JOIN todb_chv AS k ON (t.krok = k.krok AND t.podn = k.podn) "
        "ORDER BY t.krok,t.podn,k.chma");
}

// The query is left open here so that the report engine can read its rows.
int Menovky::otvorPreTlac(db::ScratchQuery &q, const QString &dotaz)
{
    q.clear();
    q.add(dotaz);
    q.open();
    return q.recordCount();
}

} // namespace bovitrak::reference
