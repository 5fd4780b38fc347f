#pragma once

#include "reports/engine/reportrun.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace bovitrak::db {
class TDMBovidat;
}
namespace bovitrak::events {

// Texts of the corrections work area, as the user reads them.
namespace textyOprav {
// The work area's caption; the second form, with a trailing blank, heads the
// confirmations and some of the box checks.
inline const QString Titulok = QStringLiteral("Oprava údajov");
inline const QString TitulokB = QStringLiteral("Oprava údajov ");

inline const QString OtazkaZruseniaPlemennice = QStringLiteral("Chceš zrušiť všetky údaje o plemennici ?");
inline const QString PlemennicaZrusena = QStringLiteral("Plemennica je zrušená zo základného súboru !");
inline const QString ChybaZrusenia = QStringLiteral("Chybné zrušenie údajov : ");
inline const QString ChybaOpravy = QStringLiteral("Nesprávne vykonanie opravy : ");
// After a committed correction whose overviews could not be refreshed.
inline const QString ChybaObnovy = QStringLiteral("Oprava je uložená, prehľady sa nepodarilo obnoviť: ");
inline const QString KorektnaOpravaInseminacie = QStringLiteral("Korektná oprava inseminácie !");
inline const QString KorektneZrusenieInseminacie = QStringLiteral("Korektné zrušenie inseminácie !");
inline const QString KorektnaOpravaOtelenia = QStringLiteral("Korektná oprava otelenia !");
inline const QString KorektneZrusenieOtelenia = QStringLiteral("Korektné zrušenie otelenia !");

// The cow search.
inline const QString NieSuPodmienky = QStringLiteral("Nie sú uvedené výberové podmienky !");
inline const QString PlemennicaNieJeVDatabaze = QStringLiteral("Uvedená plemennica nie je v databáze !");

// The box checks.
inline const QString NespravnaKategoria = QStringLiteral("Nesprávne uvedená kategória !");
inline const QString NespravnePoradie = QStringLiteral("Nesprávne uvedené poradie inseminácie !");
inline const QString NespravnePoradieRE = QStringLiteral("Nesprávne uvedené poradie RE inseminácie !");
inline const QString NespravnyKodLinie = QStringLiteral("Nesprávne uvedený kód línie !");
inline const QString LiniaNieJeVSubore = QStringLiteral("Uvedená línia nie je v súbore línií !");
inline const QString NespravnyRegister = QStringLiteral("Nesprávne uvedený register býka !");
inline const QString BykNieJeVSubore = QStringLiteral("Uvedený býk nie je v súbore býkov !");
inline const QString NespravnaTechnologia = QStringLiteral("Nesprávne uvedená technológia !");
inline const QString NespravneSexovaneSemeno = QStringLiteral("Nesprávne uvedené sexované semeno !");
inline const QString NespravnaTelnost = QStringLiteral("Nesprávne uvedená teľnosť !");
inline const QString NespravnyTechnik = QStringLiteral("Nesprávne uvedený technik !");
inline const QString NespravnaCenaUkonu = QStringLiteral("Nesprávne uvedená cena úkonu !");
inline const QString NespravnaCenaDavky = QStringLiteral("Nesprávne uvedená cena dávky !");
inline const QString NespravnyDodavatelSpolocnost = QStringLiteral("Nesprávne uvedený dodávateľ - spoločnosť !");
inline const QString NespravnyDodavatelStredisko = QStringLiteral("Nesprávne uvedený dodávateľ - stredisko !");
inline const QString NespravnyDonor = QStringLiteral("Nesprávne uvedená donor-matka ET !");
inline const QString NespravnaTechnologiaPrenosu = QStringLiteral("Nesprávne uvedená technológia prenosu ET !");

// The print of a log.
inline const QString ChybneObdobie = QStringLiteral("Chybne vybrané obdobie !");
inline const QString ZiadneInseminacie = QStringLiteral("Nie sú žiadne dáta inseminácií za uvedené obdobie !");
inline const QString ZiadneOtelenia = QStringLiteral("Nie sú žiadne dáta otelení za uvedené obdobie !");
} // namespace textyOprav

// The cow whose records are corrected, as the cow list shows her.
struct Plemennica {
    QString cisPlem;
    QString krok, podn, chom;
};

// An insemination of tplem_in by its whole key.
struct KlucInseminacie {
    QString cisPlem;
    QDate datum;
    double poradieRE = 0;
};

// What the correction boxes of the insemination sheet hold when they were left:
// each entry keeps the value of the box the user visited, every other one its
// neutral value. It is the content of the log row of a correction or deletion.
struct PamatOpravy {
    QString technik = QStringLiteral("000000");
    QString kategoria = QStringLiteral("0");
    double poradie = 0;
    double poradieRE = 0;
    QString linia = QStringLiteral(" ");
    QString register_ = QStringLiteral("000");
    QString technologia = QStringLiteral("00");
    QString sexovane = QStringLiteral("0");
    QString telnost = QStringLiteral("00");
    QString donor = QStringLiteral("00000000000000");
    QString prenos = QStringLiteral("0");
    double cenaUkon = 0;
    double cenaDavka = 0;
    QString dodavatelSpol = QStringLiteral("00");
    QString dodavatelStr = QStringLiteral("000");

    // "oprav" of "Embryo-transfer:": only the donor and the transfer technology.
    void resetujPrenos()
    {
        donor = PamatOpravy{}.donor;
        prenos = PamatOpravy{}.prenos;
    }
};

// The corrected values of an insemination (a NULL the user left alone stays
// NULL: a null text, an empty optional).
struct OpravaInseminacie {
    QString kategoria;
    std::optional<double> poradie;
    double poradieRE = 0;
    QString linia, register_;
    QString technologia, sexovane, telnost, technik;
    std::optional<double> cenaUkon, cenaDavka;
    QString dodavatelSpol, dodavatelStr;
};

// One insemination of the cycle a renumbering walks, and what it becomes.
struct RiadokCyklu {
    QDate datum;
    double poradieRE = 0; // the old RE order: with the date, its key
    QString linia, register_;
    int n = 0; // the new order
    int r = 0; // the new RE order
};

// The log a print lists.
enum class Log { Inseminacie, Otelenia };

// What "Potvrď" of a log print answers: the run to print, or the message why not.
struct TlacLogu {
    QString chyba;
    reports::ReportRun beh;
};

// Corrections of posted records without widgets: an insemination corrected or
// deleted (its log row, its transfer and the renumbering of its cycle with
// it), a transfer corrected, a calving corrected or deleted, a cow removed
// from the base file, the checks of the correction boxes and the prints of the
// logs. Each action is one transaction: a failure leaves records and logs as
// they were and arrives as db::DbError; a check refuses by throwing
// common::Odmietnutie with its message and answers the value in its kept form.
// The cows a write touched are pending for the overviews by the tables'
// triggers; the caller runs the hooks' after-write call once it returned.
//
//   OpravyUdajov opravy(dm);
//   opravy.zrusInseminaciu(plemennica, {cow, date, 0}, pamat);   // log, delete, transfer, renumbering
//   prepojenie.poZapise({cow}, textyOprav::TitulokB, textyOprav::ChybaObnovy);
class OpravyUdajov {
public:
    explicit OpravyUdajov(db::TDMBovidat &dm) : m_dm(dm) {}

    // --- Data sets ---------------------------------------------------------------------
    // The living cows of the company (dat_vyr empty), by number.
    static QString dotazKrav(const QString &krok, const QString &podn);
    static QString dotazInseminacii(const QString &krava);
    static QString dotazPrenosu(const QString &krava, const QDate &datum);
    static QString dotazOteleni(const QString &krava);

    // --- Checks of the insemination boxes -------------------------------------------------
    static QString skontrolujKategoriu(const QString &text);
    static double skontrolujPoradie(const QString &text);
    static double skontrolujPoradieRE(const QString &text);
    // The line code form, and the line in tlinia.
    QString skontrolujLiniu(const QString &text) const;
    // Three digits other than 0, and the bull in tbyci.
    QString skontrolujRegister(const QString &linia, const QString &text) const;
    static QString skontrolujTechnologiu(const QString &text);
    static QString skontrolujSexovaneSemeno(const QString &text);
    static QString skontrolujTelnost(const QString &text);
    static QString skontrolujTechnika(const QString &text);
    static double skontrolujCenuUkonu(const QString &text);
    static double skontrolujCenuDavky(const QString &text);
    static QString skontrolujDodavatelaSpolocnost(const QString &text);
    static QString skontrolujDodavatelaStredisko(const QString &text);
    // Only for an insemination of technology "99", and then required (upper case).
    static QString skontrolujDonora(const QString &text, const QString &technologia);
    static QString skontrolujTechnologiuPrenosu(const QString &text, const QString &technologia);

    // --- Writes --------------------------------------------------------------------------
    // A valid category left in its box goes into the animal list at once.
    void zapisKategoriu(const QString &krava, const QString &kategoria);
    // The log row (status 1) and the corrected row, found by its old key.
    void opravInseminaciu(const Plemennica &p, const KlucInseminacie &k, const OpravaInseminacie &o,
                          const PamatOpravy &pamat);
    // The log row (status 2), the row, the transfer of its day when no
    // insemination of that day is left, and the renumbering of its cycle.
    void zrusInseminaciu(const Plemennica &p, const KlucInseminacie &k, const PamatOpravy &pamat);
    // The transfer's donor and technology (no log row).
    void opravPrenos(const QString &krava, const QDate &datum, const QString &donor, const QString &prenos);
    void opravOtelenie(const Plemennica &p, const QDate &datum, const QString &pohlavie);
    // The log row (status 2) and the calving; a cow left with neither calvings
    // nor inseminations leaves the base file (not the animal list).
    void zrusOtelenie(const Plemennica &p, const QDate &datum, const QString &pohlavie);
    // The cow gone from the base file, her records and the animal list.
    void zrusPlemennicu(const QString &krava);

    // The orders of a cycle walked by date, then old RE order: a new order
    // when the day is 4 or more after the previous one or the bull differs,
    // else a re-insemination. The RE order starts at 0 on a new day only:
    // within one day it keeps counting, so the day's keys stay distinct.
    static void ocisluj(QList<RiadokCyklu> &cyklus);
    // The cycle around the deleted date `d`: the inseminations from the latest
    // calving on or before `d` to the earliest on or after it, in walking order.
    QList<RiadokCyklu> cyklus(const QString &krava, const QDate &d) const;

    // --- The logs --------------------------------------------------------------------------
    // "Od:" before or on "Do:"; otherwise the message.
    static QString skontrolujObdobie(const QDate &od, const QDate &po);
    // The log rows written within the period, every company's.
    static QString dotazLogu(Log log, const QDate &od, const QDate &po);
    static reports::ReportRun zostavaLogu(Log log, const QDate &od, const QDate &po);
    // The run, or the message of a wrong period or an empty log.
    TlacLogu tlacLogu(Log log, const QDate &od, const QDate &po) const;
    // The pickers' defaults: "Od:" a month before today, the earliest two months
    // before it.
    static QDate predvoleneOd(const QDate &dnes);
    static QDate najskorsie(const QDate &dnes);

private:
    void zapisLogInseminacie(const Plemennica &p, const QDate &datum, const PamatOpravy &pamat, int status);
    void zapisLogOtelenia(const Plemennica &p, const QDate &datum, const QString &pohlavie, int status);
    void precisluj(const QString &krava, const QDate &d);
    void exec(const QString &statement);

    db::TDMBovidat &m_dm;
};

} // namespace bovitrak::events
