/*
 * Keeps the last posted batch of each kind in two tables: one header row per kind code in
 * t_PoslednaDavka, and the printed rows in t_PoslednaDavkaRiadky, numbered in the report's order.
 * A private per-kind table gives the code, report, data set, columns and sort order. uloz uses it
 * to copy a posting's print statement into the rows table, and dotaz and zostava use it to read
 * the rows back for printing. potvrd clears the unconfirmed mark, while posledna and nepotvrdene
 * read header rows. All of them use the one shared ADOQueryMy query, clearing it before each
 * statement. The texts namespace builds the user messages around a kind's subject phrase.
 */
#include "poslednadavka.h"

#include "db/splice.h"
#include "db/tdmbovidat.h"

#include <QLocale>

#include <algorithm>

namespace bovitrak::events {

namespace {

// A kind as its posting prints it: the key, the report, the data set it reads,
// the printed columns and their printed order.
struct Tlacena {
    QString kod;
    QString report;
    QString dataSet;
    QStringList stlpce;
    QString poradie;
};

// The descriptions are function-local statics, built once on the first call. Any value other than
// Inseminacie or Telnost, Otelenia included, falls through to otl, so a valid reference is
// returned for every input.
const Tlacena &tlacena(DruhDavky druh)
{
    // stlpce is both the INSERT column list in uloz and the SELECT list in dotaz. Column n of the
    // rows table is therefore filled from r.<name n> and read back under the same name. poradie is
    // the ORDER BY used to number the rows.
    static const Tlacena ins{
        QStringLiteral("INS"), QStringLiteral("ReportDIn"), QStringLiteral("DavkaIns"),
        QStringLiteral("cis_plem,krok,podn,chom,dat_insem,por_insem,por_REinsem,technik,byk_lin,byk_reg,znak_tchl,"
                       "znak_sexs,znak_tel,matka,znak_pret,dat_otel,chov_nazov,podn_nazov,cena_ukon,cena_davka")
            .split(QLatin1Char(',')),
        QStringLiteral("krok,podn,chom,cis_plem,dat_insem")};
    static const Tlacena tel{QStringLiteral("TEL"), QStringLiteral("ReportVTel"), QStringLiteral("DavkaTel"),
                             QStringLiteral("cis_plem,krok,podn,chom,dat_insem,technik,znak_KTG,nKTG,por_insem,byk_lin,"
                                            "byk_reg,znak_TEL,nTEL,znak_vTEL,popis,chov_nazov,podn_nazov")
                                 .split(QLatin1Char(',')),
                             QStringLiteral("krok,podn,chom,cis_plem")};
    static const Tlacena otl{
        QStringLiteral("OTL"), QStringLiteral("ReportDOt"), QStringLiteral("DavkaOtl"),
        QStringLiteral("cis_plem,krok,podn,chom,znak_pohl,dat_otel,chov_nazov,podn_nazov").split(QLatin1Char(',')),
        QStringLiteral("krok,podn,chom,cis_plem,dat_otel")};
    switch (druh) {
    case DruhDavky::Inseminacie:
        return ins;
    case DruhDavky::Telnost:
        return tel;
    case DruhDavky::Otelenia:
        break;
    }
    return otl;
}

// The kinds in enum order; druhPodlaKodu searches them in this order.
constexpr DruhDavky Druhy[] = {DruhDavky::Inseminacie, DruhDavky::Telnost, DruhDavky::Otelenia};

// A linear search comparing each kind's code. A code stored for none of the three kinds gives
// nullopt, and nepotvrdene then skips that header row.
std::optional<DruhDavky> druhPodlaKodu(const QString &kod)
{
    for (DruhDavky d : Druhy) {
        if (tlacena(d).kod == kod)
            return d;
    }
    return std::nullopt;
}

// Shared by the REPLACE INTO in uloz and the SELECTs in posledna and nepotvrdene, so citajRiadok
// always finds these four names.
const QString Stlpce = QStringLiteral("druh,prihrata,obdobie,nepotvrdena");

// Reads the query's current row. The kind comes from the caller, who already resolved or chose it.
// Any nonzero nepotvrdena counts as marked.
UlozenaDavka citajRiadok(db::ScratchQuery &q, DruhDavky druh)
{
    UlozenaDavka u;
    u.druh = druh;
    u.prihrata = q.value(QStringLiteral("prihrata")).toDateTime();
    u.obdobie = q.asString(QStringLiteral("obdobie"));
    u.nepotvrdena = q.asInteger(QStringLiteral("nepotvrdena")) != 0;
    return u;
}

} // namespace

namespace textyPoslednejDavky {

QString davka(DruhDavky druh)
{
    switch (druh) {
    case DruhDavky::Inseminacie:
        return QStringLiteral("Dávka inseminácií");
    case DruhDavky::Telnost:
        return QStringLiteral("Dávka vyšetrení teľnosti");
    case DruhDavky::Otelenia:
        break;
    }
    return QStringLiteral("Dávka otelení");
}

QString ziadna(DruhDavky druh)
{
    switch (druh) {
    case DruhDavky::Inseminacie:
        return QStringLiteral("Zatiaľ nebola prihratá žiadna dávka inseminácií !");
    case DruhDavky::Telnost:
        return QStringLiteral("Zatiaľ nebola prihratá žiadna dávka vyšetrení teľnosti !");
    case DruhDavky::Otelenia:
        break;
    }
    return QStringLiteral("Zatiaľ nebola prihratá žiadna dávka otelení !");
}

// The date is formatted as two-digit day and month with a four-digit year, and the time as 24-hour
// hours and minutes. They fill %1 and %2 in that order.
QString otazkaNevytlacenej(DruhDavky druh, const QDateTime &prihrata)
{
    const QLocale sk(QLocale::Slovak, QLocale::Slovakia);
    return davka(druh) + QStringLiteral(" bola prihratá do databázy %1 o %2, ale program sa ukončil skôr, ako ste "
                                        "videli jej potvrdenie a tlač. Vytlačiť ju teraz ?")
                             .arg(sk.toString(prihrata.date(), QStringLiteral("dd.MM.yyyy")),
                                  sk.toString(prihrata.time(), QStringLiteral("HH:mm")));
}

QString nebolaPrihrata(DruhDavky druh)
{
    return davka(druh) + QStringLiteral(" nebola prihratá do databázy: nezapísalo sa z nej nič a jej záznamy "
                                        "zostali v dávke. Po ďalšom spustení dávku znova skontrolujte a prihrajte.");
}

QString nevedno(DruhDavky druh)
{
    return davka(druh) + QStringLiteral(" sa práve zapisovala do databázy a nie je isté, či sa zápis dokončil. "
                                        "Ak bola prihratá, program pri ďalšom spustení ponúkne jej tlač; ak nie, "
                                        "jej záznamy zostali v dávke a treba ju znova skontrolovať a prihrať.");
}

// The button's own label from tlacidlo() fills %1, so the message names exactly the button the
// user will see.
QString bolaPrihrata(DruhDavky druh)
{
    return davka(druh) + QStringLiteral(" bola prihratá do databázy. Jej tlač nájdete na záložke dávky pod "
                                        "tlačidlom „%1“; ak ste ju ešte nevideli, program ju ponúkne aj pri "
                                        "ďalšom spustení.")
                             .arg(tlacidlo());
}

} // namespace textyPoslednejDavky

PoslednaDavka::PoslednaDavka(db::TDMBovidat &dm) : m_dm(dm) {}

// Three statements in order: drop the kind's previous rows, insert the new rows numbered in print
// order, then replace the header with the server time, the period and the mark. The posting's
// statement is wrapped as the derived table r, so every column is prefixed with "r.".
void PoslednaDavka::uloz(DruhDavky druh, const QString &dotaz, const QString &obdobie)
{
    const Tlacena &t = tlacena(druh);
    QStringList zDotazu;
    for (const QString &s : t.stlpce)
        zDotazu << QStringLiteral("r.") + s;
    QStringList poradie;
    for (const QString &s : t.poradie.split(QLatin1Char(',')))
        poradie << QStringLiteral("r.") + s;
    // The same query object serves all three statements; each one is built only after clear, so no
    // text carries over.
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    // Only this kind's rows go. Without this step, the previous batch's rows would stay under the
    // same druh and mix with the new numbering.
    q.add(QStringLiteral("DELETE FROM t_PoslednaDavkaRiadky WHERE druh = ") + sql::text(t.kod));
    q.exec();
    q.clear();
    q.add(QStringLiteral("INSERT INTO t_PoslednaDavkaRiadky (druh,poradie,") + t.stlpce.join(QLatin1Char(',')) +
          QStringLiteral(")"));
    // For OTL this yields "SELECT <code>,ROW_NUMBER() OVER (ORDER BY
    // r.krok,r.podn,r.chom,r.cis_plem,r.dat_otel),r.cis_plem,…". poradie thus holds each row's
    // printed position, starting at 1.
    q.add(QStringLiteral("SELECT ") + sql::text(t.kod) + QStringLiteral(",ROW_NUMBER() OVER (ORDER BY ") +
          poradie.join(QLatin1Char(',')) + QStringLiteral("),") + zDotazu.join(QLatin1Char(',')));
    q.add(QStringLiteral("FROM (") + dotaz + QStringLiteral(") AS r"));
    q.exec();
    q.clear();
    // NOW() stamps the server's time as prihrata, and the final 1 sets nepotvrdena until potvrd
    // clears it.
    q.add(QStringLiteral("REPLACE INTO t_PoslednaDavka (") + Stlpce + QStringLiteral(")"));
    q.add(QStringLiteral("VALUES (") + sql::text(t.kod) + QStringLiteral(",NOW(),") + sql::text(obdobie) +
          QStringLiteral(",1)"));
    q.exec();
}

// Touches only a header still marked. A kind with no header, or one already confirmed, updates
// nothing.
void PoslednaDavka::potvrd(DruhDavky druh)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("UPDATE t_PoslednaDavka SET nepotvrdena = 0"));
    q.add(QStringLiteral("WHERE druh = ") + sql::text(tlacena(druh).kod) + QStringLiteral(" AND nepotvrdena <> 0"));
    q.exec();
}

// If eof is true right after open, the kind has no header and nothing is returned. Otherwise only
// the first row is read.
std::optional<UlozenaDavka> PoslednaDavka::posledna(DruhDavky druh) const
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT ") + Stlpce + QStringLiteral(" FROM t_PoslednaDavka"));
    q.add(QStringLiteral("WHERE druh = ") + sql::text(tlacena(druh).kod));
    q.open();
    std::optional<UlozenaDavka> u;
    if (!q.eof())
        u = citajRiadok(q, druh);
    q.close();
    return u;
}

// Rows with an unknown code are skipped. The rest are sorted by enum value, so inseminations come
// before pregnancy results and those before calvings.
QList<UlozenaDavka> PoslednaDavka::nepotvrdene() const
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT ") + Stlpce + QStringLiteral(" FROM t_PoslednaDavka WHERE nepotvrdena <> 0"));
    q.open();
    QList<UlozenaDavka> najdene;
    for (q.first(); !q.eof(); q.next()) {
        if (const auto druh = druhPodlaKodu(q.asString(QStringLiteral("druh"))))
            najdene << citajRiadok(q, *druh);
    }
    q.close();
    std::sort(najdene.begin(), najdene.end(),
              [](const UlozenaDavka &a, const UlozenaDavka &b) { return int(a.druh) < int(b.druh); });
    return najdene;
}

// Reads the kept rows by their stored poradie with the same column names uloz wrote. The posting's
// report therefore gets the columns it printed, in the same order.
QString PoslednaDavka::dotaz(DruhDavky druh)
{
    const Tlacena &t = tlacena(druh);
    return QStringLiteral("SELECT %1 FROM t_PoslednaDavkaRiadky WHERE druh = %2 ORDER BY poradie")
        .arg(t.stlpce.join(QLatin1Char(',')), sql::text(t.kod));
}

// Only the pregnancy-result print gets the RozPl parameter, filled from the kept period; the other
// kinds pass no parameters.
reports::ReportRun PoslednaDavka::zostava(const UlozenaDavka &davka)
{
    const Tlacena &t = tlacena(davka.druh);
    reports::ReportRun run;
    run.report = t.report;
    run.dataSet = t.dataSet;
    run.statement = dotaz(davka.druh);
    if (davka.druh == DruhDavky::Telnost)
        run.params = {{QStringLiteral("RozPl"), davka.obdobie}};
    run.caption = textyPoslednejDavky::titulok();
    return run;
}

} // namespace bovitrak::events
