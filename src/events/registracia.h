#pragma once

#include "db/tdmbovidat.h"

#include <QString>

#include <optional>

namespace bovitrak::events {

// The herd a cow is kept in: district, company and herd, each three characters.
struct Ustajnenie {
    QString krok, podn, chom;
    bool operator==(const Ustajnenie &) const = default;
};

// The one registration of cows and bulls: the batch entry, the batch check and the corrections use it.
//
//   Registracia reg(dm);
//   if (!reg.ustajnenie(krava))
//       reg.zaregistrujPlemennicu(krava, {krok, podn, chom});   // both rows or none
class Registracia {
public:
    explicit Registracia(db::TDMBovidat &dm);
    // The herd the cow is registered in (tplem_zu); nothing when she is not registered.
    std::optional<Ustajnenie> ustajnenie(const QString &krava) const;
    // tplem_zu row (herd given; pInt,pSer,pMed 0 when sIntervalmi, else NULL) and the tanimal row
    // (farm krok+podn, tree group of that herd or "1", category "3") in ONE db::Transaction. Throws
    // db::DbError; nothing is written then.
    void zaregistrujPlemennicu(const QString &krava, const Ustajnenie &chov, bool sIntervalmi = true);
    // Moves the cow to the herd: tplem_zu and tanimal (updated or inserted, category of tplem_zu)
    // in ONE transaction. Throws db::DbError.
    void presunPlemennicu(const QString &krava, const Ustajnenie &chov);
    // "1" when a calving is posted (tplem_ot) or a batch record with category 1 names her, else "3".
    QString kategoria(const QString &krava) const;
    // The category in the animal list (tanimal) after the record that registered her was stored.
    void nastavKategoriu(const QString &krava, const QString &kategoria);
    bool bykJeZnamy(const QString &linia, const QString &register_) const;
    // A new tbyci row with only the line and register filled; throws db::DbError.
    void zaregistrujByka(const QString &linia, const QString &register_);

private:
    // The tree group the animal tree shows the cows of that herd under ("1" when the herd has none yet).
    QString stromovaSkupina(const QString &farma, const QString &chom) const;

    db::TDMBovidat &m_dm;
};

// The texts of the cow and bull registration and of the move, as the user reads them.
namespace textyRegistracie {
// Caption of the registration questions and of the success boxes.
inline const QString Titulok = QStringLiteral("Vytvorenie/ oprava dávky");
// Where the registration questions stand on the screen.
inline constexpr int OtazkaX = 500;
inline constexpr int OtazkaY = 250;

inline const QString otazkaPlemennice =
    QStringLiteral("Plemennica nie je v základnom súbore plemenníc ! Chceš ju tam dohrať ? ");
inline const QString uspechPlemennice = QStringLiteral("Úspešné dohratie plemennice do základného súboru !");
// Followed by the server's text.
inline const QString chybaPlemennice = QStringLiteral("Chybné dohratie plemennice : ");

inline const QString TitulokPresunu = QStringLiteral("Presun plemennice na ustajnenie");
inline QString otazkaPresunu(const QString &krava, const Ustajnenie &z, const Ustajnenie &na)
{
    const auto chov = [](const Ustajnenie &u) {
        return u.krok + QLatin1Char(' ') + u.podn + QLatin1Char(' ') + u.chom;
    };
    return QStringLiteral("Chceš presunúť plemennicu ") + krava + QStringLiteral(" z ") + chov(z) +
           QStringLiteral(" na ustajnenie do ") + chov(na) + QStringLiteral(" podľa hlásenej inseminácie ? ");
}

inline const QString otazkaByka = QStringLiteral("Uvedený býk nie je v súbore býkov !  Chceš ho tam dohrať ? ");
inline const QString uspechByka =
    QStringLiteral("Úspešné dohratie býka do zoznamu býkov, pokračujte, po skončení editácie doplňte údaje o býkovi !");
// Followed by the server's text; the register then becomes "000".
inline const QString chybaByka = QStringLiteral("Chybné dohratie býka : ");
} // namespace textyRegistracie

} // namespace bovitrak::events
