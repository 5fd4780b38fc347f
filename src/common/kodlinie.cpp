/*
 * Puts typed codes into their stored forms: trimmed, then padded on the left to a fixed width,
 * with blanks for line codes and zeros for numeric codes.
 */
#include "common/kodlinie.h"

namespace bovitrak::common {

QString tvarKoduLinie(const QString &text)
{
    const QString kod = text.trimmed().toUpper();
    // Three or more characters come back upper-cased but uncut, and a longer code then fails
    // jeKodLinieSpravny.
    if (kod.isEmpty() || kod.size() >= SirkaKoduLinie)
        return kod;
    return kod.rightJustified(SirkaKoduLinie, QLatin1Char(' '));
}

bool jeKodLinieSpravny(const QString &kodVTvare)
{
    return !kodVTvare.trimmed().isEmpty() && kodVTvare.size() <= SirkaKoduLinie;
}

QString doplnNuly(const QString &text, int sirka)
{
    const QString kod = text.trimmed();
    if (kod.isEmpty() || kod.size() >= sirka)
        return kod;
    return kod.rightJustified(sirka, QLatin1Char('0'));
}

static bool suLenCislice(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        // Only ASCII 0-9 pass, so signs such as '+' or '-' and other digit characters are refused.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

static bool jeNenuloveCislo(const QString &text)
{
    if (!suLenCislice(text))
        return false;
    for (const QChar c : text) {
        // Any non-zero digit is enough: "000" is refused while "007" passes.
        if (c != QLatin1Char('0'))
            return true;
    }
    return false;
}

std::optional<QString> ciselnyKod(const QString &text, int sirka)
{
    const QString kod = text.trimmed();
    // The width is checked before padding, so "1234" in a width of 3 gives nothing.
    if (!jeNenuloveCislo(kod) || kod.size() > sirka)
        return std::nullopt;
    return doplnNuly(kod, sirka);
}

QString doplnNulyAkJeCislo(const QString &text, int sirka)
{
    const QString kod = text.trimmed();
    // A refused text comes back untrimmed, exactly as typed.
    if (!jeNenuloveCislo(kod))
        return text;
    return doplnNuly(kod, sirka);
}

std::optional<double> hodnotaDo100000(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return 0.0;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double hodnota = t.toDouble(&ok);
    // The negated comparisons also refuse NaN, for which every comparison is false.
    if (!ok || !(hodnota >= 0.0) || !(hodnota < 100000.0))
        return std::nullopt;
    return hodnota;
}

} // namespace bovitrak::common
