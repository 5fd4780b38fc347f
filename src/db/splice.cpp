/*
 * Builds SQL literal text for values. escaped backslash-escapes quotes, backslashes, NUL, CR, LF
 * and 0x1a; text wraps that in single quotes. The other helpers give dates as yyyy-MM-dd, decimals
 * with a dot, and integers, or NULL when there is no value.
 */
#include "splice.h"

namespace bovitrak::sql {

QString escaped(const QString &value)
{
    QString out;
    // Eight spare places cover a few escapes before the string has to grow.
    out.reserve(value.size() + 8);
    for (const QChar c : value) {
        switch (c.unicode()) {
        // Each special character becomes a backslash and a second character, so a quote inside a
        // value cannot end the literal; 0x1a becomes \Z.
        case '\'':
            out += QLatin1String("\\'");
            break;
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\0':
            out += QLatin1String("\\0");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case 0x1a:
            out += QLatin1String("\\Z");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString text(const QString &value)
{
    return QLatin1Char('\'') + escaped(value) + QLatin1Char('\'');
}

QString textOrNull(const QString &value)
{
    // Only a null QString gives NULL; an empty but non-null one gives ''.
    return value.isNull() ? null() : text(value);
}

QString date(const QDate &value)
{
    if (!value.isValid())
        return null();
    return QLatin1Char('\'') + value.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'');
}

QString decimal(double value, int decimals)
{
    // QString::number never uses the locale, so the separator is always '.'.
    if (decimals >= 0)
        return QString::number(value, 'f', decimals);
    // 'g' with 15 significant digits keeps short values short: 0.1 gives "0.1" and 87.5 gives
    // "87.5".
    return QString::number(value, 'g', 15);
}

QString quotedDecimal(double value, int decimals)
{
    return QLatin1Char('\'') + decimal(value, decimals) + QLatin1Char('\'');
}

QString decimalOrNull(const std::optional<double> &value)
{
    return value ? decimal(*value) : null();
}

QString integer(qint64 value)
{
    return QString::number(value);
}

QString null()
{
    return QStringLiteral("NULL");
}

} // namespace bovitrak::sql
