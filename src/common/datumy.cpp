/*
 * Keeps the date the program takes as today, month arithmetic and the dd.mm.yyyy text form; each
 * function answers an invalid QDate when its input is invalid.
 */
#include "datumy.h"

#include <QRegularExpression>

namespace bovitrak::common::datum {

namespace {
// A function-local static that starts invalid, which means the clock is used.
QDate &pevnyDnes()
{
    static QDate den;
    return den;
}
} // namespace

QDate dnes()
{
    return pevnyDnes().isValid() ? pevnyDnes() : QDate::currentDate();
}

void nastavDnes(const QDate &den)
{
    pevnyDnes() = den;
}

QDate posunOMesiace(const QDate &den, int mesiace)
{
    return den.isValid() ? den.addMonths(mesiace) : QDate();
}

QDate posunHranicuObdobia(const QDate &den, int mesiace)
{
    if (!den.isValid())
        return {};
    // 28.02.2023 + 1 month gives 31.03.2023 here, where addMonths alone gives 28.03.2023.
    if (den == poslednyDenMesiaca(den))
        return poslednyDenMesiaca(prvyDenMesiaca(den).addMonths(mesiace));
    return den.addMonths(mesiace);
}

QDate poslednyDenMesiaca(const QDate &den)
{
    return den.isValid() ? QDate(den.year(), den.month(), den.daysInMonth()) : QDate();
}

QDate prvyDenMesiaca(const QDate &den)
{
    return den.isValid() ? QDate(den.year(), den.month(), 1) : QDate();
}

std::optional<qint64> dniMedzi(const QDate &od, const QDate &po)
{
    if (!od.isValid() || !po.isValid())
        return std::nullopt;
    return od.daysTo(po);
}

QDate zTextu(const QString &text)
{
    // Anchored at both ends, so any text after the year fails the match.
    static const QRegularExpression tvar(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s*$"));
    const auto zhoda = tvar.match(text);
    if (!zhoda.hasMatch())
        return {};
    // An impossible day such as 31.02 makes the QDate constructor give an invalid date, so no
    // separate range check is needed.
    return QDate(zhoda.captured(3).toInt(), zhoda.captured(2).toInt(), zhoda.captured(1).toInt());
}

QString naText(const QDate &den)
{
    return den.isValid() ? den.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

} // namespace bovitrak::common::datum
