/*
 * Holds the checks and statements of the technicians table ttechnik: static checks that normalise
 * or refuse typed cells, and statements built as text. The database members share the data
 * module's one query, each clearing it first, so every call replaces the statement that query
 * held.
 */
#include "technici.h"

#include "common/kodlinie.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"

namespace bovitrak::reference {

bool Technici::jeMenovka()
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT 1 FROM ttechnik LIMIT 1"));
    q.open();
    // Any row at all counts as the list being present.
    const bool ano = q.recordCount() > 0;
    q.close();
    return ano;
}

QString Technici::skontrolujTechnika(QString &technik)
{
    const QString kod = technik.trimmed();
    // Accepted only when the trimmed code is non-empty, no longer than SirkaTechnika and all ASCII
    // digits; then the argument is replaced by the code padded with leading zeros, while a refused
    // code is left as typed.
    bool cislice = !kod.isEmpty() && kod.size() <= common::SirkaTechnika;
    for (const QChar c : kod)
        cislice = cislice && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!cislice)
        return textyTechnici::NespravnyTechnik;
    technik = common::doplnNuly(kod, common::SirkaTechnika);
    return {};
}

QString Technici::skontrolujPrislusnost(const QString &pris)
{
    // A plain string comparison: "0", "1" and "2" pass, "3" and "12" are refused, and an empty
    // value passes.
    if (pris.size() > 1 || pris >= QStringLiteral("3"))
        return textyTechnici::NespravnaPrislusnost;
    return {};
}

void Technici::pridajTechnika(const Technik &t)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("INSERT INTO ttechnik (kokr, stok, technik, meno, pris)"));
    // Every value goes through sql::text, in the column order of the INSERT.
    q.add(QStringLiteral("VALUES (") + sql::text(t.kokr) + ", " + sql::text(t.stok) + ", " + sql::text(t.technik) +
          ", " + sql::text(t.meno) + ", " + sql::text(t.pris) + ")");
    q.exec();
}

void Technici::zmazTechnika(const QString &kokr, const QString &technik)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("DELETE FROM ttechnik"));
    // Only rows matching both kokr and technik are removed.
    q.add(QStringLiteral("WHERE kokr = ") + sql::text(kokr));
    q.add(QStringLiteral("AND technik = ") + sql::text(technik));
    q.exec();
}

reports::ReportRun Technici::zostava(TlacTechnikov poradie)
{
    reports::ReportRun run;
    run.report = textyTechnici::Report;
    run.dataSet = textyTechnici::DataSet;
    run.statement = dotazPreTlac(poradie);
    run.params = {{textyTechnici::ParameterNazRep, nazovReportu(poradie)}};
    run.caption = textyTechnici::TitulokPrislusnosti;
    return run;
}

QString Technici::dotazPreTlac(TlacTechnikov poradie)
{
    // npris turns pris into words: "0" own, "1" company's, any other value another affiliation.
    return QStringLiteral("SELECT kokr,stok,technik,meno,pris,"
                          "IF (pris = '0','vlastný',IF (pris = '1','podnikový','iná príslušnosť')) AS npris "
                          "FROM ttechnik ORDER BY ") +
           (poradie == TlacTechnikov::PodlaIdentifikacie ? QStringLiteral("kokr,technik")
                                                         : QStringLiteral("pris,kokr,technik"));
}

QString Technici::nazovReportu(TlacTechnikov poradie)
{
    return poradie == TlacTechnikov::PodlaIdentifikacie ? textyTechnici::NazRepPodlaPodnikov
                                                        : textyTechnici::NazRepPodlaPrislusnosti;
}

} // namespace bovitrak::reference
