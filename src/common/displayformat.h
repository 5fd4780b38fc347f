#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace bovitrak::common {

// Display formats of printed values, written as the grids write them.
//
// Numbers ("###.##", "#####.##", "0.00", "#,##0.00", "0.00;-0.00;"):
//   0   a digit that is always printed
//   #   a digit printed only when it carries value
//   .   the decimal separator (printed as the Slovak decimal comma)
//   ,   anywhere before the decimal point: group thousands (by a no-break space)
//   up to three sections separated by ';' for positive, negative and zero
//   values; text before the first and after the last digit is printed as is
//   ('...' or "..." quotes text that holds format characters).
// A value is rounded half away from zero on its 15-digit decimal form, so 2.675
// prints as 2,68 with two decimals. "###.##" prints 12.5 as "12,5" and 0 as
// nothing, exactly as a grid does.
//
// Dates and times ("dd.mm.yyyy", "mm.yyyy", "d.m.yy hh:nn"):
//   d dd  day, m mm  month, yy yyyy  year, h hh  hour, n nn  minute, s ss
//   second; m right after an hour means minutes; quoted text is printed as is.
namespace format {

// True when the format prints a date or time rather than a number.
bool isDateFormat(const QString &format);

QString number(double value, const QString &format);
QString dateTime(const QDateTime &value, const QString &format);
QString date(const QDate &value, const QString &format);

// A value as a report prints it: empty for NULL; dates and numbers through the
// format when one is given (a text that reads as a number or an ISO date is
// treated as one); without a format dates print as dd.mm.yyyy, decimals in
// their shortest form with a decimal comma, and text as it is.
QString value(const QVariant &value, const QString &format);

// Whether the value holds a whole number of an integer type (NULL is not one).
bool isWholeNumber(const QVariant &value);

// Reads a value as a number for sums: numbers, and texts that read as numbers
// with a decimal point. `ok` is false for NULL and other texts.
double toNumber(const QVariant &value, bool *ok);

} // namespace format

} // namespace bovitrak::common
