#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace bovitrak::common {

// Dates as every work area counts them. "Today" comes from here only, so tests
// can fix it.
namespace datum {

// Today's date; the fixed one while a test has set it.
QDate dnes();
// Fixes "today" (an invalid date returns to the clock).
void nastavDnes(const QDate &den);

// Shifts by whole months, clamping the day to the target month
// (31.03.2024 - 1 month = 29.02.2024).
QDate posunOMesiace(const QDate &den, int mesiace);
// Shifts a bound of a period made of whole months: a month's last day goes to
// the target month's last day (30.04. - 3 months = 31.01.), any other day as
// posunOMesiace.
QDate posunHranicuObdobia(const QDate &den, int mesiace);
// The real last day of the date's month (29.02. in leap years).
QDate poslednyDenMesiaca(const QDate &den);
// The first day of the date's month: how a month's bar or column is dated.
QDate prvyDenMesiaca(const QDate &den);

// Days from `od` to `po`; nothing when either is missing ("no history" is never
// 0 days).
std::optional<qint64> dniMedzi(const QDate &od, const QDate &po);

// A date typed into a box ("dd.mm.yyyy", also "d.m.yyyy"); an invalid date for
// an empty text, a text that is not a date or an impossible day ("31.02.2024").
QDate zTextu(const QString &text);
// How a box shows a date: "dd.mm.yyyy", empty for none.
QString naText(const QDate &den);

} // namespace datum
} // namespace bovitrak::common
