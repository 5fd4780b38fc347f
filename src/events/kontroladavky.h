#pragma once

#include "reports/engine/printreport.h"

#include <QList>
#include <QString>

#include <optional>

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::events {

// The two batches a check and a posting work on.
enum class Davka { Inseminacie, Otelenia };

// What the reporting work area knows about its batches between the user's
// actions: whether a batch was checked after its last change and whether it was
// posted since that check. One object, held by the work area and handed to its
// tab sheets; the check sets it, "vytvorenie/ oprava dávky" clears it, the
// posting reads it.
class StavKontroly {
public:
    bool skontrolovana(Davka davka) const { return m_skontrolovana[index(davka)]; }
    void nastavSkontrolovanu(Davka davka, bool ano) { m_skontrolovana[index(davka)] = ano; }
    // The batch is being changed: it must be checked again before posting.
    void zrus(Davka davka)
    {
        nastavSkontrolovanu(davka, false);
        nastavPrihratu(davka, false);
    }

    // Posted since the last check (the calving batch's "opis záznamov dávky").
    bool prihrata(Davka davka) const { return m_prihrata[index(davka)]; }
    void nastavPrihratu(Davka davka, bool ano) { m_prihrata[index(davka)] = ano; }

private:
    static int index(Davka davka) { return davka == Davka::Inseminacie ? 0 : 1; }
    bool m_skontrolovana[2] = {false, false};
    bool m_prihrata[2] = {false, false};
};

// A culled cow named by the insemination batch: the check asks once per cow
// whether to undo her culling. `id` is her first record in the batch (for the
// grid to stand on while asking); herd and category come from that record.
struct VyradenaPlemennica {
    int id = 0;
    QString cisPlem;
    QString krok, podn, chom;
    QString znakKTG;
    bool operator==(const VyradenaPlemennica &) const = default;
};

// The numbers a finished check shows.
struct SuhrnKontroly {
    int pocet = 0;  // records of the batch
    int chybne = 0; // refused records (Status_zaznamu = 0)
    bool bezChyb() const { return chybne == 0; }
};

// What "chybné záznamy dávky" does for the batch as it stands.
enum class ChybneZaznamy {
    PrazdnaDavka,    // error box
    Neskontrolovana, // error box
    Tlac,            // the refused records are printed (zostavaChybnych)
    BezChyb          // information box, the "Prihratie:" group shown
};

// The batch checks: every record of the insemination batch (davka_ins) or the
// calving batch (davka_otl) is compared with the herd register and the cow's
// history; a refused record gets Status_zaznamu 0 and its message in ERR_oznam.
// No widgets: the questions are answered as data (vyradenePlemennice), the
// batches' workflow (PostupDavky) runs the steps below and the sheet shows
// what it answers.
//
//   events::KontrolaDavky kontrola(dm, stav);
//   if (kontrola.pocetZaznamov(Davka::Inseminacie) == 0) { error(textyKontroly::prazdna(...)); return; }
//   status(textyKontroly::pocetKs(kontrola.pocetZaznamov(Davka::Inseminacie)));
//   try {
//       for (const auto &krava : kontrola.vyradenePlemennice())        // the questions
//           if (dialogs().ask(textyKontroly::otazkaVyradenej, textyKontroly::titulok, Icon::Warning))
//               kontrola.zrusVyradenie(krava);                         // one transaction
//       const SuhrnKontroly s = kontrola.skontroluj(Davka::Inseminacie); // cows still culled are refused
//       s.bezChyb() ? information(textyKontroly::bezChyb, textyKontroly::titulokSuhrnu)
//                   : error(textyKontroly::obsahujeChybne, textyKontroly::titulokSuhrnu);
//   } catch (const db::DbError &e) {
//       error(textyKontroly::nespravneUkoncenie + e.message(), textyKontroly::titulok);
//   }
class KontrolaDavky {
public:
    KontrolaDavky(db::TDMBovidat &dm, StavKontroly &stav);

    // Records of the batch; throws db::DbError.
    int pocetZaznamov(Davka davka) const;
    // Refused records of the batch; throws db::DbError.
    int pocetChybnych(Davka davka) const;

    // The time line t_plemPoh rebuilt from the event overview for every cow the
    // batch names, whatever her company. Runs outside any transaction (TRUNCATE
    // commits); throws db::DbError.
    void obnovCasovuOs(Davka davka);

    // The first part of the insemination check: the batch is no longer counted
    // as checked, and the culled cows it names are answered, once each, in the
    // order of their first record. Throws db::DbError.
    QList<VyradenaPlemennica> vyradenePlemennice();
    // "Yes" to the question: the culling is undone and the cow put back into the
    // animal list when she is missing there, in ONE transaction. Throws
    // db::DbError; nothing is written then.
    void zrusVyradenie(const VyradenaPlemennica &krava);

    // The check proper: the time line rebuilt, every record marked, the batch
    // counted as checked (and not posted) at the end. The marks are written in
    // one transaction. A cow still culled refuses her inseminations (the
    // answer "No"). Throws db::DbError: the batch then counts as not checked.
    SuhrnKontroly skontroluj(Davka davka);

    // "chybné záznamy dávky".
    ChybneZaznamy chybneZaznamy(Davka davka) const;
    // Why the batch cannot be posted (caption textyKontroly::titulokPrihratia),
    // nothing when it can.
    std::optional<QString> prekazkaPrihratia(Davka davka) const;

    // The grid's filter after a check and the statement of the refused records.
    static QString filterChybnych();
    static QString dotazChybnychZaznamov(Davka davka);
    // The print of the refused records: "ReportChDIn" / "ReportChDOt" on their
    // data set, for reports::printReport.
    static QString dotazTlaceChybnych(Davka davka);
    static reports::ReportRun zostavaChybnych(Davka davka);

    // The statements of a check, each as its fragment lines, in the order they
    // run: the time line (outside any transaction) and the marks (inside one).
    static QList<QStringList> prikazyCasovejOsi(Davka davka);
    static QList<QStringList> prikazyOznacenia(Davka davka);

private:
    void spusti(const QList<QStringList> &prikazy);

    db::TDMBovidat &m_dm;
    StavKontroly &m_stav;
};

// The texts of the batch checks, as the user reads them.
namespace textyKontroly {
inline const QString titulok = QStringLiteral("Kontrola dávky");
inline const QString titulokSuhrnu = QStringLiteral("Kontrola dávky ");
inline const QString titulokChybnych = QStringLiteral("Chybné záznamy dávky");
inline const QString titulokPrihratia = QStringLiteral("Aktualizácia databázy");

inline const QString prazdnaInseminacie = QStringLiteral("Nie je vytvorená dávka inseminácií !");
inline const QString prazdnaOtelenia = QStringLiteral("Nie je vytvorená dávka otelení !");
inline const QString neskontrolovanaInseminacie = QStringLiteral("Dávka inseminácií nie je skontrolovaná !");
inline const QString neskontrolovanaOtelenia = QStringLiteral("Dávka otelení nie je skontrolovaná !");
inline const QString chybnaInseminacie = QStringLiteral("Dávka inseminácií obsahuje chybné záznamy !");
inline const QString chybnaOtelenia = QStringLiteral("Dávka otelení obsahuje chybné záznamy !");
inline QString prazdna(Davka d)
{
    return d == Davka::Inseminacie ? prazdnaInseminacie : prazdnaOtelenia;
}
inline QString neskontrolovana(Davka d)
{
    return d == Davka::Inseminacie ? neskontrolovanaInseminacie : neskontrolovanaOtelenia;
}

inline const QString obsahujeChybne = QStringLiteral("Dávka obsahuje chybné záznamy !");
inline const QString bezChyb = QStringLiteral("Dávka je bez chybných záznamov !");
inline const QString nespravneUkoncenie = QStringLiteral("Nesprávne ukončenie kontroly dávky: ");
inline const QString otazkaVyradenej =
    QStringLiteral("Chceš hlásiť insemináciu k vyradenej plemennici (a zrušiť vyradenie) ? ");
// The question about one culled cow of the batch, named.
inline QString otazkaVyradenejKravy(const QString &krava)
{
    return QStringLiteral("Plemennica ") + krava + QStringLiteral(" je vyradená.\n") + otazkaVyradenej;
}
// The second panel of the status bar while a batch is checked.
inline QString pocetKs(int pocet)
{
    return QStringLiteral(" počet ks:  ") + QString::number(pocet);
}

// Messages of refused records (ERR_oznam).
inline const QString insVyradena = QStringLiteral("* Inseminácia k vyradenej plemennici ! ");
inline const QString otlVyradena = QStringLiteral("* Otelenie k vyradenej plemennici ! ");
inline const QString neevidovana = QStringLiteral("* Plemennica nie je evidovaná !");
inline const QString insNahlasena = QStringLiteral("* Uvedená inseminácia je už nahlásená !");
inline const QString otlNahlasene = QStringLiteral("* Uvedené otelenie je už nahlásené !");
inline const QString otlEvidovane = QStringLiteral("* Uvedené otelenie je už evidované !");
inline const QString otlDuplicitne = QStringLiteral("* Uvedené otelenie je duplicitne hlásené  !");
inline const QString znakTelnosti = QStringLiteral("* Nesprávny znak teľnosti k oteleniu !");
inline const QString datumOtelenia = QStringLiteral("* Nesprávny dátum otelenia !");
inline const QString bezInseminacie = QStringLiteral("* K danému oteleniu nie je inseminácia !");
} // namespace textyKontroly

} // namespace bovitrak::events
