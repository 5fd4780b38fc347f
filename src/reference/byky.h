#pragma once

#include "common/hladanie.h"

#include <QString>

#include <array>
#include <optional>

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::reference {

// Texts of the bulls and lines work area, as the user sees them.
namespace textyByky {
inline const QString Titulok = QStringLiteral("Býky");
// The sire's line refusal has its own caption, with a trailing blank.
inline const QString TitulokLinieOtca = QStringLiteral("Býky ");
inline const QString SkupinaByky = QStringLiteral("Aktualizácia údajov o býkoch ");
inline const QString SkupinaLinie = QStringLiteral("Línie býkov ");
inline const QString MenovkaBykovPrazdna = QStringLiteral("Nie je vytvorená menovka býkov !");
inline const QString MenovkaLiniiPrazdna = QStringLiteral("Nie je vytvorená menovka línii býkov !");
inline const QString NespravnyKodLinie = QStringLiteral("Nesprávne uvedený kód línie !");
inline const QString LiniaNieJeVSubore = QStringLiteral("Uvedená línia nie je v súbore línií !");
inline const QString NespravnyRegister = QStringLiteral("Nesprávne uvedený register býka !");
inline const QString BykUzJe = QStringLiteral("Uvedený býk je už v súbore býkov !");
inline const QString NespravnaCena = QStringLiteral("Nesprávne uvedená cena dávky !");
inline const QString OtazkaCienOdberatelov = QStringLiteral("Zmeniť cenu dávky aj všetkým odberateľom býka ? ");
inline const QString CenyOdberatelovUpravene = QStringLiteral("Súbor cien dávok Býk-Odberateľ bol upravený !");
inline const QString VarovanieZrusenia = QStringLiteral("Býk bude vymazaný zo súboru cien dávok Býk-Odberateľ !");
inline const QString BykVymazanyZCien = QStringLiteral("Býk vymazaný zo súboru cien dávok Býk-Odberateľ !");
inline const QString LiniaUzJe = QStringLiteral("Uvedená línia je už v menovke !");
inline const QString NieSuPodmienky = QStringLiteral("Nie sú uvedené výberové podmienky !");
inline const QString BykNenajdeny = QStringLiteral("Uvedený býk nie je v súbore býkov !");
// Sort orders of the two lists ("identifikácie"/"mena", "kódu línie"/"názvu línie").
inline const QString PoradieBykovPodlaIdentifikacie = QStringLiteral("byk_lin ASC, byk_reg ASC");
inline const QString PoradieBykovPodlaMena = QStringLiteral("byk_meno ASC");
inline const QString PoradieLiniiPodlaKodu = QStringLiteral("lin ASC");
inline const QString PoradieLiniiPodlaNazvu = QStringLiteral("nazlin ASC");
} // namespace textyByky

// One row of tbyci.
struct Byk {
    QString lin;
    QString reg;
    QString meno;
    QString matka;
    QString otecLin;
    QString otecReg;
    std::array<QString, 5> ppl;
    std::array<std::optional<double>, 4> pkr{}; // none: NULL
    QString dodavatel = QStringLiteral("00");
    double cena = 0.0;
};

// The rules and the data operations of the bulls (tbyci) and their lines
// (tlinia). Checks answer the message to show, or an empty text when the value
// is accepted; a value they take is brought into its kept form in place.
// Statements run on the shared scratch query; server errors arrive as DbError.
class Byky {
public:
    explicit Byky(db::TDMBovidat &dm) : m_dm(dm) {}

    // Whether the lists hold a row (the work area keeps no empty list).
    bool jeMenovkaBykov();
    bool jeMenovkaLinii();

    // The lists the tab sheets show: every bull, every line.
    static QString dotazBykov();
    static QString dotazLinii();

    bool existujeLinia(const QString &lin);
    bool existujeByk(const QString &lin, const QString &reg);

    // "Línia" of a bull: line code form, required, must be a known line.
    QString skontrolujLiniu(QString &lin);
    // "Register" of a new bull: a number other than 0, three digits with
    // leading zeros, not yet taken on that line.
    QString skontrolujRegister(const QString &lin, QString &reg);
    // "línia otca": line code form; when given it must be a known line, and a
    // refused one is emptied.
    QString skontrolujLiniuOtca(QString &lin);
    // "majiteľ": an empty owner is "00", a number is filled to two digits.
    static QString majitel(const QString &text);
    // "cena/ dávka": 0 <= price < 100000, empty is 0.
    static QString skontrolujCenu(const QString &text, double &cena);

    void pridajByka(const Byk &byk);
    // Stores a corrected bull under its unchanged key. With `ajOdberatelom` (the
    // answer Yes to OtazkaCienOdberatelov) every customer price of the bull takes
    // the new price in the same transaction. Answers the customer rows changed.
    // A null text of an optional column is stored as NULL, an empty one as ''.
    qint64 opravByka(const Byk &byk, bool ajOdberatelom);
    // Deletes the bull together with its customer prices in one transaction;
    // answers the number of customer prices deleted.
    qint64 zmazByka(const QString &lin, const QString &reg);

    // The stored bull (tests and the frame's read-back); a missing one has an empty key.
    Byk nacitajByka(const QString &lin, const QString &reg);

    // The search group "Vyhľadať býka podľa:": the line in its form, the register
    // as typed (filled when it is a number), the name; case kept unless the name
    // takes part. Empty when all three boxes are empty (NieSuPodmienky).
    static common::Hladanie hladanieByka(const QString &lin, const QString &reg, const QString &meno);

    // "kód línie" of a new line: line code form, required, not yet in the list.
    QString skontrolujNovyKodLinie(QString &kod);
    // "názov línie": kept in upper case.
    static QString nazovLinie(const QString &text) { return text.toUpper(); }
    void pridajLiniu(const QString &kod, const QString &nazov);
    // A null name is stored as NULL.
    void opravLiniu(const QString &kod, const QString &nazov);
    void zmazLiniu(const QString &kod);

private:
    db::TDMBovidat &m_dm;
};

} // namespace bovitrak::reference
