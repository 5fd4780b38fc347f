#pragma once

#include "common/hladanie.h"

#include <QString>

#include <optional>

namespace bovitrak::reference {

namespace textyRespondery {
inline const QString Skupina = QStringLiteral("Čísla responderov  ");
inline const QString PlemnicaNenajdena = QStringLiteral("Uvedené číslo plemennice nemožno nájsť v zozname !");
inline const QString ResponderNenajdeny = QStringLiteral("Uvedené číslo respondera nemožno nájsť v zozname !");
inline const QString ChybaZadavania = QStringLiteral("Chyba pri zadávaní záznamu !");
inline const QString ChybaEditovania = QStringLiteral("Chyba pri editovaní záznamu !");
inline const QString NespravnaPlemennica = QStringLiteral("Nesprávne uvedené číslo plemennice !");
inline const QString NespravnyResponder = QStringLiteral("Nesprávne uvedené číslo respondera !");
} // namespace textyRespondery

// The ordering of the responder list ("Zotrieď podľa").
enum class PoradieResponderov { PodlaPlemennice, PodlaRespondera };

// The list that pairs a cow with her responder number (t_resp).
class Respondery {
public:
    // The statement of the list in the chosen order.
    static QString dotazZoznamu(PoradieResponderov poradie);

    // "číslo plemennice" as left: trimmed, a shorter text filled with leading
    // zeros to 12, and a number other than 0 gets the country code "SK" in front
    // ("1234" becomes "SK000000001234"); other text stays as typed.
    static QString cisloPlemennice(const QString &text);

    // "Hľadaj responder": the cow number, case kept.
    static common::Hladanie hladanieRespondera(const QString &cisPlem);
    // "Hľadaj plemennicu": herd and responder number, case ignored; the responder
    // number as a number ("0002", " 2 " and "2" alike).
    static common::Hladanie hladaniePlemennice(const QString &krok, const QString &podn, const QString &chom,
                                               const QString &cisResp);

    // The cell "plemennica" of a stored row: a cow number must be given (blanks
    // alone are none). Answers the message that refuses it, or nothing.
    static QString skontrolujPlemennicu(const QString &cisPlem);
    // The cell "responder": empty (blanks alone) or digits, with blanks around
    // them at most. Answers the message that refuses it, or nothing.
    static QString skontrolujRespondera(const QString &cisRespTemp);

    // The integer responder number kept beside its text: nothing for an empty
    // text (the number is left as it is) or a text that is not a number.
    static std::optional<int> cisloRespondera(const QString &cisRespTemp);
};

} // namespace bovitrak::reference
