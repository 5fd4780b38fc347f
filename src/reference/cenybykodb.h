#pragma once

#include "common/hladanie.h"
#include "reports/engine/reportrun.h"

#include <QString>

namespace bovitrak::db {
class TDMBovidat;
class ScratchQuery;
} // namespace bovitrak::db

namespace bovitrak::reference {

namespace textyCenyBykOdb {
inline const QString Titulok = QStringLiteral("Menovka");
inline const QString Skupina = QStringLiteral("Ceny dávok býk - odberateľ ");
inline const QString MenovkaPrazdna = QStringLiteral("Nie je vytvorená menovka Býk-Odberateľ !");
inline const QString KombinaciaUzJe = QStringLiteral("Uvedená kombinácia býk-odberateľ je už vytvorená !");
inline const QString NespravnaCena = QStringLiteral("Nesprávne uvedená cena dávky pre odberateľa !");
inline const QString NieSuCeny = QStringLiteral("Nie sú stanovené ceny ins. dávok pre odberateľov !");
inline const QString NieSuPodmienky = QStringLiteral("Nie sú uvedené výberové podmienky !");
inline const QString BykNenajdeny = QStringLiteral("Uvedený býk nie je v databáze býkov !");
inline const QString PodnikNenajdeny = QStringLiteral("Uvedený podnik nie je v menovke Odberatelia - podniky !");
inline const QString PoradiePodlaByka = QStringLiteral("byk_lin ASC, byk_reg ASC, krok ASC, podn ASC");
inline const QString PoradiePodlaOdberatela = QStringLiteral("krok ASC, podn ASC, byk_lin ASC, byk_reg ASC");
inline const QString PoradieOdberatelovPodlaIdentifikacie = QStringLiteral("krok ASC, podn ASC");
inline const QString PoradieOdberatelovPodlaNazvu = QStringLiteral("podn_nazov ASC");
inline const QString DataSet = QStringLiteral("CenyBykOdb");
inline const QString ReportPodlaByka = QStringLiteral("ReportBObyk");
inline const QString ReportPodlaOdberatela = QStringLiteral("ReportBOodb");
} // namespace textyCenyBykOdb

enum class TlacCien { PodlaByka, PodlaOdberatela };

// The dose price of a bull for a customer company (tbykodb): the pick of the
// bull and the company for a new price, its checks and the printed lists.
class CenyBykOdb {
public:
    explicit CenyBykOdb(db::TDMBovidat &dm) : m_dm(dm) {}

    bool jeMenovka();

    // The list the tab sheet shows: every price.
    static QString dotazCien();

    // The lists a new price is picked from: the bulls, then the companies.
    static QString dotazBykovNaVyber();
    static QString dotazOdberatelovNaVyber();
    // The picked bull and company must not have a price yet.
    QString skontrolujKombinaciu(const QString &lin, const QString &reg, const QString &krok, const QString &podn);
    // "Cena dávky": 0 <= price < 100000, empty is 0.
    static QString skontrolujCenu(const QString &text, double &cena);

    void pridajCenu(const QString &lin, const QString &reg, const QString &krok, const QString &podn, double cena);
    void opravCenu(const QString &lin, const QString &reg, const QString &krok, const QString &podn, double cena);
    void zmazCenu(const QString &lin, const QString &reg, const QString &krok, const QString &podn);

    // "Vyhľadať býka:" (case ignored but for the register alone) and
    // "Vyhľadať odberateľa:" (case ignored once the name takes part).
    static common::Hladanie hladanieByka(const QString &lin, const QString &reg);
    static common::Hladanie hladanieOdberatela(const QString &krok, const QString &podn, const QString &nazov);

    // The printed list in the chosen order: ReportBObyk or ReportBOodb on the
    // data set "CenyBykOdb".
    static reports::ReportRun zostava(TlacCien poradie);
    // The data set "CenyBykOdb": the prices above 0 in the printed order.
    static QString dotazPreTlac(TlacCien poradie);
    static QString nazovReportu(TlacCien poradie);
    // Whether any price above 0 is there to print (else NieSuCeny).
    static bool jeCenaNaTlac(db::TDMBovidat &dm);

private:
    db::TDMBovidat &m_dm;
};

} // namespace bovitrak::reference
