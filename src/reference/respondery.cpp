/*
 * Builds the statement, searches and cell checks of the responder list t_resp as static functions
 * with no shared state. Typed numbers are normalised before use, so a search and a check read the
 * same input the same way.
 */
#include "respondery.h"

#include "common/kodlinie.h"

namespace bovitrak::reference {

QString Respondery::dotazZoznamu(PoradieResponderov poradie)
{
    // PodlaPlemennice sorts on cis_plem; any other order sorts on the text column cis_resp_temp.
    return QStringLiteral("select krok, podn, chom, cis_plem, cis_resp, cis_resp_temp from t_resp order by ") +
           (poradie == PoradieResponderov::PodlaPlemennice ? QStringLiteral("cis_plem")
                                                           : QStringLiteral("cis_resp_temp"));
}

QString Respondery::cisloPlemennice(const QString &text)
{
    const QString cislo = text.trimmed();
    // Blank input comes back untouched, blanks included, not trimmed.
    if (cislo.isEmpty())
        return text;
    // Only when ciselnyKod accepts the trimmed text is the result prefixed with "SK"; otherwise
    // the text returns as typed.
    if (const auto doplnene = common::ciselnyKod(cislo, common::SirkaCislaPlemennice))
        return QStringLiteral("SK") + *doplnene;
    return text;
}

common::Hladanie Respondery::hladanieRespondera(const QString &cisPlem)
{
    common::Hladanie h;
    // An empty number yields a search with no columns and no values.
    if (!cisPlem.isEmpty()) {
        h.stlpce << QStringLiteral("cis_plem");
        h.hodnoty << cisPlem;
    }
    return h;
}

common::Hladanie Respondery::hladaniePlemennice(const QString &krok, const QString &podn, const QString &chom,
                                                const QString &cisResp)
{
    common::Hladanie h;
    h.stlpce = {QStringLiteral("krok"), QStringLiteral("podn"), QStringLiteral("chom"), QStringLiteral("cis_resp")};
    // The responder number is a number: typed as the list shows it ("0002") or
    // with blanks, it is the number 2.
    const auto cislo = cisloRespondera(cisResp);
    // A text that is no integer is searched as typed, e.g. "ab" stays "ab".
    h.hodnoty = {krok, podn, chom, cislo ? QString::number(*cislo) : cisResp};
    h.velkostPismen = Qt::CaseInsensitive;
    return h;
}

QString Respondery::skontrolujPlemennicu(const QString &cisPlem)
{
    return cisPlem.trimmed().isEmpty() ? textyRespondery::NespravnaPlemennica : QString();
}

QString Respondery::skontrolujRespondera(const QString &cisRespTemp)
{
    // Only the blank is a blank here: a tab or a line break is no digit.
    QString cislo = cisRespTemp;
    // E.g. "  12 " becomes "12" and passes, "1 2" fails on the inner blank, and an empty or
    // all-blank cell passes because the loop sees no character.
    while (cislo.startsWith(QLatin1Char(' ')))
        cislo.remove(0, 1);
    while (cislo.endsWith(QLatin1Char(' ')))
        cislo.chop(1);
    for (const QChar c : std::as_const(cislo)) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return textyRespondery::NespravnyResponder;
    }
    return QString();
}

std::optional<int> Respondery::cisloRespondera(const QString &cisRespTemp)
{
    bool ok = false;
    // trimmed() also strips tabs and line breaks; an empty text fails toInt and gives nullopt.
    const int cislo = cisRespTemp.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return cislo;
}

} // namespace bovitrak::reference
