#pragma once

#include "common/vyskrav.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::events {

namespace textyTelnosti {
inline const QString Skupina = QStringLiteral("Hlásenie teľnosti ");
inline const QString RadioGroup = QStringLiteral("Hlásenie teľnosti:");
inline const QString RadioGroupHint = QStringLiteral("Hlásenie teľnosti a prihratie do databázy");
inline const QString VyberVysetrovky = QStringLiteral("výber vyšetrovky");
inline const QString HlasenieTelnosti = QStringLiteral("hlásenie teľnosti");
inline const QString AktualizaciaDatabazy = QStringLiteral("aktualizácia databázy");

inline const QString RozpracovanaDavka =
    QStringLiteral("Máte rozpracovanú dávku, napriek tomu chcete vytvoriť novú ? ");
// The question has a trailing blank in its caption, the error boxes none.
inline const QString TitulokOtazky = QStringLiteral("Výber plemenníc ");
inline const QString TitulokVyberu = QStringLiteral("Výber plemenníc");
// A period picker's date outside the cows' span, or "Od:" after "Do:".
inline const QString ChybneObdobie = QStringLiteral("Chybne vybrané obdobie !");
inline const QString ZiadnePlemennice =
    QStringLiteral("Nie sú žiadne plemennice pre danú org. jednotku na vyšetrenie teľnosti !");
inline const QString ZiadneKravyZaObdobie =
    QStringLiteral("Nie sú žiadne kravy na vyšetrenie teľnosti za uvedené obdobie !");
inline const QString NevybranePlemennice = QStringLiteral("Nie sú vybrané plemennice na vyšetrenie teľnosti !");
inline const QString TitulokHlasenia = QStringLiteral("Hlásenie teľnosti");
inline const QString NespravnyKod = QStringLiteral("Nesprávne zadaný kód telnosti!");
// The count of a continued batch has one blank after the colon, that of a new one two.
inline const QString PocetRozpracovanej = QStringLiteral(" počet plemenníc na vyšetrenie: ");
inline const QString PocetNovej = QStringLiteral(" počet plemenníc na vyšetrenie:  ");
inline const QString Obdobie = QStringLiteral("obdobie:  ");
inline const QString ChybaKopie = QStringLiteral("Nesprávne ukončenie výberu plemenníc: ");

inline const QString NieSuPodmienky = QStringLiteral("Nie sú uvedené výberové podmienky !");
inline const QString NieJeVDavke = QStringLiteral("Uvedená plemennica nie je v dávke !");
inline const QString TitulokPlemennice = QStringLiteral("Plemennica v dávke");
inline const QString OtazkaVymazania = QStringLiteral("Vymazať záznam ?");
inline const QString TitulokVymazania = QStringLiteral("Potvrdenie");
} // namespace textyTelnosti

// The pregnancy-check batch (davka_tel): the cows due for a check chosen by
// company range and period, and the results typed for them.
class DavkaTelnosti {
public:
    explicit DavkaTelnosti(db::TDMBovidat &dm) : m_dm(dm) {}

    // --- the batch -------------------------------------------------------

    // Whether davka_tel holds rows: a new selection then asks
    // textyTelnosti::RozpracovanaDavka first (No continues the batch).
    bool jeRozpracovana();
    // Yes to that question: the batch is emptied.
    void zrusDavku();
    // The rows still without a result (Status_zaznamu = 0).
    qint64 pocetBezVysledku();
    // Rows of the batch.
    qint64 pocet();

    // The batch as its grid shows it, in the order it was chosen.
    static QString dotazDavky();
    // The sign list: znak_TEL and "znak  popis".
    static QString dotazZnakov();
    // Its "znak  popis" lines, for the result boxes' hint.
    QStringList popisyZnakov();

    // --- choosing the cows -----------------------------------------------

    // Refills t_VysKrav with every due cow (all companies); before and outside
    // any transaction. Answers the rows.
    qint64 vyberVsetky();
    // Refills it with the due cows of the companies from `od` to `po` (6-character
    // keys krok+podn). Answers the rows.
    qint64 vyberPodniky(const QString &od, const QString &po);
    // The companies with due cows ("krok  podn" items) and the span of their dates.
    QList<common::OrgJednotka> podniky();
    common::RozpatieInseminacii rozpatie();

    // Of the due cows, those not examined inseminated in the period and those
    // marked for an examination inseminated up to its end (prefix "i." or none).
    static QString podmienkaObdobia(const QDate &od, const QDate &po, const QString &prefix = QStringLiteral("i."));
    // The chosen cows with their herd names.
    static QString dotazVybranych(const QDate &od, const QDate &po);
    // The copy of the chosen cows into davka_tel (results blank, status 0).
    static QString dotazKopie(const QDate &od, const QDate &po);
    // How many due cows the period chooses.
    qint64 pocetVybranych(const QDate &od, const QDate &po);
    // Copies the chosen cows into the batch in one transaction: all rows or none.
    // Answers the rows copied. Throws db::DbError (shown after
    // textyTelnosti::ChybaKopie).
    qint64 skopirujDoDavky(const QDate &od, const QDate &po);
    // What follows "Potvrď" of the company range.
    enum class PoRozsahu {
        OtazkaNovejDavky, // the batch holds rows: ask textyTelnosti::RozpracovanaDavka, then confirm again
        PokracujVDavke,   // the batch had rows and stays as it is
        VyberObdobie,     // t_VysKrav holds the range's due cows: choose the period
        ZiadnePlemennice, // the range has no due cows (textyTelnosti::ZiadnePlemennice)
    };
    // The range from `od` to `po` (6-character keys) is confirmed. When the
    // batch holds rows and no answer is given, nothing changes and the answer is
    // OtazkaNovejDavky: the sheet asks textyTelnosti::RozpracovanaDavka (caption
    // TitulokOtazky) and confirms again with the answer, where false keeps the
    // batch with its results and true empties it. An empty batch then gets the
    // range's due cows in t_VysKrav (an answer given for an empty batch is not
    // needed and changes nothing).
    //
    //   auto dalej = logika.potvrdRozsah(od, po);
    //   if (dalej == DavkaTelnosti::PoRozsahu::OtazkaNovejDavky)
    //       dalej = logika.potvrdRozsah(od, po, dialogs().ask(textyTelnosti::RozpracovanaDavka, …));
    PoRozsahu potvrdRozsah(const QString &od, const QString &po, std::optional<bool> novaDavka = std::nullopt);

    // The status-bar texts: a continued batch counts its rows without a result,
    // a new one the due cows of its period.
    QString textPoctuRozpracovanej();
    QString textPoctuNovej(const QDate &od, const QDate &po);

    // "obdobie:  " and both dates in the short date format joined by " - ".
    static QString textObdobia(const QDate &od, const QDate &po);

    // --- results ---------------------------------------------------------

    // The one rule for a typed result (quick entry, grid column, result box):
    // "88" and "0" with a digit stay; a digit, or two characters beginning with
    // a digit other than 9, become "0" and that digit; an empty or blank text is
    // one blank (no result). Anything else throws common::Odmietnutie with
    // textyTelnosti::NespravnyKod.
    static QString rychlyZapis(const QString &napisane);
    // Status_zaznamu of a result: 1 when its first character is not a blank.
    static int statusVysledku(const QString &znakVTel);
    // Stores a typed result of the row (rule above, then znak_vTEL and
    // Status_zaznamu). Throws common::Odmietnutie or db::DbError.
    void ulozVysledok(qint64 davkaTelId, const QString &napisane);

    // Deletes a row of the batch.
    void zmazZaznam(qint64 davkaTelId);

    // --- lookups ---------------------------------------------------------

    // podn_nazov of the company; empty when it is not found.
    QString nazovPodniku(const QString &krok, const QString &podn);
    // The first row of the batch (in its order) whose cow number begins with
    // the text; nothing when none does.
    std::optional<qint64> najdiPlemennicu(const QString &zaciatok);

private:
    db::TDMBovidat &m_dm;
};

} // namespace bovitrak::events
