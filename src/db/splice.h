#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The one way values enter statement text. Every value a statement carries goes
// through one of these, so a typed quote or backslash is stored as typed and can
// never change what a statement does; dates are always 'yyyy-mm-dd' and decimals
// always use '.', whatever the desktop's regional settings are.
namespace bovitrak::sql {

// 'text' with quotes, backslashes and control characters escaped.
QString text(const QString &value);
// 'yyyy-mm-dd', or NULL for an invalid (empty) date.
QString date(const QDate &value);
// A decimal with '.' and no grouping; `decimals` < 0 keeps the shortest exact form.
QString decimal(double value, int decimals = -1);
// The same decimal between quotes, for a text-typed place of a statement.
QString quotedDecimal(double value, int decimals = -1);
// The decimal, or NULL when there is none.
QString decimalOrNull(const std::optional<double> &value);
QString integer(qint64 value);
QString null();
// 'text', or NULL when the value is a null QString.
QString textOrNull(const QString &value);

// Escapes a value for use between quotes (LIKE patterns built by the caller).
QString escaped(const QString &value);

} // namespace bovitrak::sql
