/*
 * Supplies the statements of the bull-customer price list tbykodb: the existence check, the
 * duplicate check, insert, update and delete on the four-part key of line, register, krok and
 * podn, the pick lists of bulls and customers, the search conditions and the print run. Every
 * statement goes through the scratch query of m_dm, cleared before use. The print run's statement
 * and report name both follow the one TlacCien order.
 */
#include "cenybykodb.h"

#include "common/kodlinie.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"

namespace bovitrak::reference {

namespace {

// Starts with WHERE, so the caller adds the SELECT, UPDATE or DELETE first; sharing it keeps the
// duplicate check, the update and the delete on the same row.
void podmienkaCeny(db::ScratchQuery &q, const QString &lin, const QString &reg, const QString &krok,
                   const QString &podn)
{
    q.add(QStringLiteral("WHERE byk_lin = ") + sql::text(lin));
    q.add(QStringLiteral("AND byk_reg = ") + sql::text(reg));
    q.add(QStringLiteral("AND krok = ") + sql::text(krok));
    q.add(QStringLiteral("AND podn = ") + sql::text(podn));
}

} // namespace

bool CenyBykOdb::jeMenovka()
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT 1 FROM tbykodb LIMIT 1"));
    q.open();
    const bool ano = q.recordCount() > 0;
    q.close();
    return ano;
}

QString CenyBykOdb::dotazCien()
{
    return QStringLiteral("SELECT byk_lin, byk_reg, krok, podn, cena_davka FROM tbykodb");
}

QString CenyBykOdb::dotazBykovNaVyber()
{
    return QStringLiteral("SELECT byk_lin, byk_reg, dodavatel_spol, cena_davka FROM tbyci ORDER BY byk_lin, byk_reg");
}

QString CenyBykOdb::dotazOdberatelovNaVyber()
{
    return QStringLiteral("SELECT krok, podn, podn_nazov, Cena_ukon FROM todb_pod ORDER BY krok, podn");
}

// The four values are used as given, without normalising; a row with the same key answers
// KombinaciaUzJe, no row answers an empty text.
QString CenyBykOdb::skontrolujKombinaciu(const QString &lin, const QString &reg, const QString &krok,
                                         const QString &podn)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT * FROM tbykodb"));
    podmienkaCeny(q, lin, reg, krok, podn);
    q.open();
    const bool je = q.recordCount() > 0;
    q.close();
    return je ? textyCenyBykOdb::KombinaciaUzJe : QString();
}

QString CenyBykOdb::skontrolujCenu(const QString &text, double &cena)
{
    // Same rule as Byky::skontrolujCenu; cena is left as it was on refusal.
    const auto hodnota = common::hodnotaDo100000(text);
    if (!hodnota)
        return textyCenyBykOdb::NespravnaCena;
    cena = *hodnota;
    return {};
}

void CenyBykOdb::pridajCenu(const QString &lin, const QString &reg, const QString &krok, const QString &podn,
                            double cena)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("INSERT INTO tbykodb (byk_lin, byk_reg, krok, podn, cena_davka)"));
    q.add(QStringLiteral("VALUES (") + sql::text(lin) + ", " + sql::text(reg) + ", " + sql::text(krok) + ", " +
          sql::text(podn) + ", " + sql::decimal(cena) + ")");
    q.exec();
}

void CenyBykOdb::opravCenu(const QString &lin, const QString &reg, const QString &krok, const QString &podn,
                           double cena)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("UPDATE tbykodb SET cena_davka = ") + sql::decimal(cena));
    podmienkaCeny(q, lin, reg, krok, podn);
    q.exec();
}

void CenyBykOdb::zmazCenu(const QString &lin, const QString &reg, const QString &krok, const QString &podn)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("DELETE FROM tbykodb"));
    podmienkaCeny(q, lin, reg, krok, podn);
    q.exec();
}

common::Hladanie CenyBykOdb::hladanieByka(const QString &lin, const QString &reg)
{
    common::Hladanie h;
    const QString l = common::tvarKoduLinie(lin);
    const QString r = common::doplnNulyAkJeCislo(reg.trimmed(), common::SirkaRegistra);
    if (!l.isEmpty()) {
        h.stlpce << QStringLiteral("byk_lin");
        h.hodnoty << l;
        // With no name box in this search, case is ignored when the line code takes part, unlike
        // Byky::hladanieByka.
        h.velkostPismen = Qt::CaseInsensitive;
    }
    if (!r.isEmpty()) {
        h.stlpce << QStringLiteral("byk_reg");
        h.hodnoty << r;
    }
    return h;
}

common::Hladanie CenyBykOdb::hladanieOdberatela(const QString &krok, const QString &podn, const QString &nazov)
{
    common::Hladanie h;
    // krok and podn are trimmed but not filled with zeros, so they must be typed in their stored
    // form.
    const QString k = krok.trimmed();
    const QString p = podn.trimmed();
    if (!k.isEmpty()) {
        h.stlpce << QStringLiteral("krok");
        h.hodnoty << k;
    }
    if (!p.isEmpty()) {
        h.stlpce << QStringLiteral("podn");
        h.hodnoty << p;
    }
    if (!nazov.isEmpty()) {
        h.stlpce << QStringLiteral("podn_nazov");
        h.hodnoty << nazov;
        h.velkostPismen = Qt::CaseInsensitive;
    }
    return h;
}

reports::ReportRun CenyBykOdb::zostava(TlacCien poradie)
{
    reports::ReportRun run;
    // The report name, data set, statement and caption are filled together, so all of them follow
    // the same order.
    run.report = nazovReportu(poradie);
    run.dataSet = textyCenyBykOdb::DataSet;
    run.statement = dotazPreTlac(poradie);
    run.caption = textyCenyBykOdb::Titulok;
    return run;
}

QString CenyBykOdb::dotazPreTlac(TlacCien poradie)
{
    // The LEFT JOIN keeps prices whose customer is missing from todb_pod, with a NULL name; only
    // prices above 0 are printed, rounded to two decimals.
    return QStringLiteral("SELECT t.byk_lin,t.byk_reg,t.krok,t.podn,ROUND(t.cena_davka, 2) AS cena_davka,k.podn_nazov "
                          "FROM tbykodb AS t LEFT JOIN todb_pod AS k ON (t.krok = k.krok AND t.podn = k.podn) "
                          "WHERE t.cena_davka > 0 ORDER BY ") +
           (poradie == TlacCien::PodlaByka ? QStringLiteral("t.byk_lin,t.byk_reg,t.krok,t.podn")
                                           : QStringLiteral("t.krok,t.podn,t.byk_lin,t.byk_reg"));
}

QString CenyBykOdb::nazovReportu(TlacCien poradie)
{
    return poradie == TlacCien::PodlaByka ? textyCenyBykOdb::ReportPodlaByka : textyCenyBykOdb::ReportPodlaOdberatela;
}

bool CenyBykOdb::jeCenaNaTlac(db::TDMBovidat &dm)
{
    // Uses the same cena_davka > 0 condition as dotazPreTlac, so true means the print has at least
    // one row; it runs on the dm it is given, not on m_dm.
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT 1 FROM tbykodb WHERE cena_davka > 0 LIMIT 1"));
    q.open();
    const bool je = q.recordCount() > 0;
    q.close();
    return je;
}

} // namespace bovitrak::reference
