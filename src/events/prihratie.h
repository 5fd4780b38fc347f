#pragma once

#include "events/kontroladavky.h"
#include "reports/engine/reportdata.h"

#include <QString>
#include <QStringList>

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::events {

// Messages and captions of the postings.
namespace textyPrihratia {
inline QString titulok()
{
    return textyKontroly::titulokPrihratia;
}
inline QString titulokTelnosti()
{
    return QStringLiteral("Aktualizácia telnosti");
}
inline QString titulokOpisu()
{
    return QStringLiteral("Opis záznamov dávky");
}
// An error inside a posting: this prefix followed by the server's text.
inline QString nespravneUkoncenie()
{
    return QStringLiteral("Nesprávne ukončenie aktualizácie: ");
}

// The preconditions of the insemination and calving postings are the batch
// checks' own rule (KontrolaDavky::prekazkaPrihratia) with its texts.
inline QString nieJeDavkaInseminacii()
{
    return textyKontroly::prazdnaInseminacie;
}
inline QString inseminacieNeskontrolovane()
{
    return textyKontroly::neskontrolovanaInseminacie;
}
inline QString inseminacieChybne()
{
    return textyKontroly::chybnaInseminacie;
}
inline QString nieSuVysetrene()
{
    return QStringLiteral("Nie sú plemennice vyšetrené na teľnosť / aktualizovaná teľnosť !");
}
inline QString nieJeDavkaOteleni()
{
    return textyKontroly::prazdnaOtelenia;
}
inline QString oteleniaNeskontrolovane()
{
    return textyKontroly::neskontrolovanaOtelenia;
}
inline QString oteleniaChybne()
{
    return textyKontroly::chybnaOtelenia;
}
inline QString nebolaPrihrata()
{
    return QStringLiteral("Dávka nebola ešte prihratá do databázy !");
}

inline QString inseminaciePrihrate()
{
    return QStringLiteral("Dávka inseminácií je prihratá do databázy !");
}
inline QString telnostZaznamenana()
{
    return QStringLiteral("Teľnosť vyšetrených plemenníc bola zaznamenaná do databázy !");
}
inline QString oteleniaPrihrate()
{
    return QStringLiteral("Dávka otelení je prihratá do databázy !");
}
// A second "aktualizácia databázy" of a posted calving batch.
inline QString oteleniaUzPrihrate()
{
    return QStringLiteral("Dávka otelení je už prihratá do databázy !");
}
inline QString telnostNeaktualizovana()
{
    return QStringLiteral("Databáza nebola aktualizovaná plemennicami vyšetrenými na teľnosť !");
}
inline QString nieSuVstupneData()
{
    return QStringLiteral("Nie sú vstupné dáta !");
}
inline QString vymazatOtelenia()
{
    return QStringLiteral("Vymazať prihratú dávku otelení (doporučené) ? ");
}

// The service period over 999 days (caption titulokTelnosti()).
inline QString servisperiodaNad999(const QString &krava)
{
    return QStringLiteral("Upozornenie: plemennica ") + krava +
           QStringLiteral(" má servisperiódu vačšiu ako 999 dní !");
}
// Every cow of a posting over 999 days in one box: one cow as above, several
// named in one sentence.
inline QString servisperiodaNad999(const QStringList &kravy)
{
    if (kravy.size() == 1)
        return servisperiodaNad999(kravy.constFirst());
    return QStringLiteral("Upozornenie: plemennice ") + kravy.join(QStringLiteral(", ")) +
           QStringLiteral(" majú servisperiódu vačšiu ako 999 dní !");
}
// A pregnancy result whose insemination is no longer recorded (changed by a
// correction since the batch was made) stays in the batch; the cows are named.
inline QString telnostNezapisana(const QStringList &kravy)
{
    return QStringLiteral("Teľnosť plemenníc ") + kravy.join(QStringLiteral(", ")) +
           QStringLiteral(" nebola zaznamenaná: ich inseminácia už nie je v databáze. Záznamy zostali v dávke !");
}
inline QString pocetVysetrenych()
{
    return QStringLiteral(" počet vyšetrených plemenníc:  ");
}
inline QString pocetNaVysetrenie()
{
    return QStringLiteral(" počet plemenníc na vyšetrenie: ");
}
} // namespace textyPrihratia

// A report with the rows it prints, read by the logic class: the work area
// prints it with reports::printReport(zostava.beh, zostava.riadky).
struct TlacovaZostava {
    reports::ReportRun beh;    // "ReportDIn", "ReportVTel", "ReportDOt" on their data set, with parameters
    reports::DataTable riadky; // read before the posting deleted them
};

// What a posting did, for the workflow's follow-up steps.
struct VysledokPrihratia {
    int pocet = 0;           // batch records written into the herd records
    QStringList kravy;       // their cows, each once: the overview refresh and the tree
    QStringList upozornenia; // the 999-day warning: at most one text, naming every such cow (titulokTelnosti())
    QStringList neprihrate;  // cows whose pregnancy result stayed in the batch (insemination gone)
    int zostatok = 0;        // pregnancy batch: rows without a result left in it
    TlacovaZostava tlac;     // the posted records to print (empty for calvings: see opisOteleni)
};

// Posting of the three batches into the herd records. Each posting runs its
// inserts, updates, interval updates, the keeping of its printed rows as the
// kind's last posted batch (PoslednaDavka) and the deletion of the posted batch
// rows in ONE db::Transaction on the shared connection, COMMIT its last statement; the last-calving work table
// `t_MaxOtl` is filled for the batch's cows (any company) before it, and the
// rows to print are read before the batch rows go. A precondition that fails
// throws common::Odmietnutie with its message (caption textyPrihratia::titulok()),
// nothing written; a server error throws db::DbError after the rollback, the
// batch untouched (the work area shows textyPrihratia::nespravneUkoncenie() +
// message()). The event overviews and the tree are the follow-up after the
// commit, done by the batches' workflow (PostupDavky, through the hooks'
// poZapise with VysledokPrihratia::kravy); the rows to print are answered
// (TlacovaZostava), never printed here.
class Prihratie {
public:
    explicit Prihratie(db::TDMBovidat &dm);

    // Preconditions; throw common::Odmietnutie. `skontrolovana`: the batch was
    // checked since it was last changed. The insemination and calving batches
    // answer by KontrolaDavky::prekazkaPrihratia.
    void skontrolujInseminacie(bool skontrolovana) const;
    void skontrolujTelnost() const;
    void skontrolujOtelenia(bool skontrolovana) const;
    // "opis záznamov dávky": `prihrata` = the calving batch was posted since its last check.
    void skontrolujOpisOteleni(bool prihrata) const;

    // The insemination batch (calvings reported with it into tplem_ot, embryo
    // transfers into tplem_et, categories, intervals pInt, pSer, pMed); the
    // batch is emptied.
    VysledokPrihratia prihrajInseminacie(bool skontrolovana);
    // The pregnancy results (rows with status 1): znak_TEL, culling "60" for
    // "02" and "03", pSer; posted rows leave the batch, rows without a result
    // and rows whose insemination is gone stay. `obdobie` is the printed period.
    VysledokPrihratia prihrajTelnost(const QString &obdobie);
    // The calving batch (tplem_ot, pMed, categories); the batch stays until
    // the user deletes it after "opis záznamov dávky".
    VysledokPrihratia prihrajOtelenia(bool skontrolovana);

    // "opis záznamov dávky": the calving batch to print (no rows: the caller
    // shows textyPrihratia::nieSuVstupneData(), caption titulokOpisu()).
    TlacovaZostava opisOteleni(bool prihrata) const;
    // Yes to textyPrihratia::vymazatOtelenia(): empties the calving batch.
    void vymazDavkuOteleni();

    // The latest posted calving of every cow the batch table names (rows of
    // `podmienka` only when given), whatever her company, into t_MaxOtl.
    void obnovMaxOtl(const QString &davka, const QString &podmienka = {});

    // The print statements of the three batches.
    static QString dotazDIn();
    static QString dotazVTel();
    static QString dotazDOt();

private:
    qint64 pocet(const QString &statement) const;
    QStringList kravy(const QString &statement) const;
    reports::DataTable citaj(const QString &statement) const;

    db::TDMBovidat &m_dm;
};

} // namespace bovitrak::events
