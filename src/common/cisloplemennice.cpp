/*
 * Turns a search box's text into the stored cow number; a box holding only blanks passes the empty
 * test and comes back as twelve zeros.
 */
#include "common/cisloplemennice.h"

namespace bovitrak::common {

std::optional<QString> normalizujCisloPlemennice(const QString &typed)
{
    if (typed.isEmpty())
        return std::nullopt;
    QString number = typed.trimmed();
    if (number.size() < 12)
        number = number.rightJustified(12, QLatin1Char('0'));
    bool isNumber = false;
    const qlonglong value = number.toLongLong(&isNumber);
    if (isNumber && value != 0)
        return QStringLiteral("SK") + number;
    return number;
}

} // namespace bovitrak::common
