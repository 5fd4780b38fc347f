/*
 * Renders report and grid values through format strings parsed by hand. number() splits a number
 * format into ';' sections, picks one by the value's sign, parses it into a NumberPattern and
 * prints it with applyPattern, which rounds through roundedDigits and adds the Slovak decimal
 * comma and optional grouping. dateTime() walks a date format as runs of one letter. value()
 * routes each QVariant to these by its type and by what isDateFormat says of the format, and
 * toNumber and isWholeNumber classify values for sums. The only shared state is the Slovak locale
 * that slovak() builds once.
 */
#include "common/displayformat.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace bovitrak::common::format {

namespace {

// Built once by a static initializer, which the language runs only once even with several threads;
// OmitGroupSeparator makes shortestNumber print 1234.5 as "1234,5" with no thousands separator.
const QLocale &slovak()
{
    static const QLocale locale = [] {
        QLocale l(QLocale::Slovak, QLocale::Slovakia);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return locale;
}

bool isQuote(QChar c)
{
    return c == QLatin1Char('\'') || c == QLatin1Char('"');
}

// Splits a number format into its sections at ';' outside quotes.
QStringList sections(const QString &format)
{
    QStringList out;
    QString current;
    QChar quote;
    // Quote characters stay in the section text so parseSection can still tell quoted text; a ';'
    // inside quotes does not split, and a format without ';' gives one section.
    for (const QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (isQuote(c)) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            out << current;
            current.clear();
            continue;
        }
        current += c;
    }
    out << current;
    return out;
}

// One section of a number format taken apart.
struct NumberPattern {
    // Literal text before the first and after the last format character, with its quote characters
    // removed.
    QString prefix;
    QString suffix;
    int minInteger = 0;  // '0' before the point
    int minDecimals = 0; // up to the last '0' after the point
    int maxDecimals = 0; // every placeholder after the point
    bool grouping = false;
    // False for a section of text only; applyPattern then prints just the prefix, with no number
    // and no minus.
    bool hasDigits = false;
};

// A '.' or ',' outside quotes counts as a format character even inside surrounding text, so
// literal text holding them must be quoted.
bool isNumberChar(QChar c)
{
    return c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('.') || c == QLatin1Char(',');
}

NumberPattern parseSection(const QString &section)
{
    NumberPattern p;
    // First pass: where the digits begin and end, outside quotes.
    int first = -1, last = -1;
    {
        QChar quote;
        for (int i = 0; i < section.size(); ++i) {
            const QChar c = section.at(i);
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (isQuote(c)) {
                quote = c;
            } else if (isNumberChar(c)) {
                if (first < 0)
                    first = i;
                last = i;
            }
        }
    }
    // Copies section[from, to) dropping the quote characters but keeping what they enclose, so
    // "'ks' " gives "ks ".
    auto literal = [&section](int from, int to) {
        QString out;
        QChar quote;
        for (int i = from; i < to; ++i) {
            const QChar c = section.at(i);
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
                else
                    out += c;
            } else if (isQuote(c)) {
                quote = c;
            } else {
                out += c;
            }
        }
        return out;
    };
    // A section with no format character is all literal text and keeps hasDigits false.
    if (first < 0) {
        p.prefix = literal(0, int(section.size()));
        return p;
    }
    p.prefix = literal(0, first);
    p.suffix = literal(last + 1, int(section.size()));
    bool afterPoint = false;
    int decimals = 0;
    // Characters between first and last other than the four format characters are skipped and
    // never printed.
    for (int i = first; i <= last; ++i) {
        const QChar c = section.at(i);
        if (c == QLatin1Char('.')) {
            afterPoint = true;
        } else if (c == QLatin1Char(',')) {
            // A ',' after the point is ignored.
            if (!afterPoint)
                p.grouping = true;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            p.hasDigits = true;
            if (afterPoint) {
                ++decimals;
                if (c == QLatin1Char('0'))
                    p.minDecimals = decimals;
            } else if (c == QLatin1Char('0')) {
                ++p.minInteger;
            }
        }
    }
    p.maxDecimals = decimals;
    return p;
}

// The integer and fraction digits of |value| rounded half away from zero to
// `decimals` places, taken from its 15-significant-digit decimal form so that
// binary noise (2.675 held as 2.67499...) does not decide the rounding.
void roundedDigits(double value, int decimals, QString &integer, QString &fraction)
{
    // For 2.675 this gives "2.67500000000000e+00": mantissa "267500000000000" (15 digits) and
    // exponent 0.
    const QString e = QLocale::c().toString(std::fabs(value), 'e', 14); // d.dddddddddddddde+XX
    const int ePos = int(e.indexOf(QLatin1Char('e')));
    const QString mantissa = e.left(1) + e.mid(2, ePos - 2);
    const int exponent = e.mid(ePos + 1).toInt();

    QString digits; // integer digits followed by fraction digits
    int integerCount = 0;
    // A non-negative exponent puts exponent+1 digits before the point, padding with zeros past 15
    // digits; a negative one prefixes -exponent-1 zeros and leaves no integer digit, so 0.05 gives
    // "0500000000000000".
    if (exponent >= 0) {
        integerCount = exponent + 1;
        digits = mantissa;
        while (digits.size() < integerCount)
            digits += QLatin1Char('0');
    } else {
        integerCount = 0;
        digits = QString(-exponent - 1, QLatin1Char('0')) + mantissa;
    }
    // keep counts the digits up to the last wanted decimal and the digit just after it decides:
    // 2.675 to two places keeps "267", sees '5' and becomes "268".
    const int keep = integerCount + decimals;
    const bool roundUp = digits.size() > keep && digits.at(keep) >= QLatin1Char('5');
    digits = digits.left(keep);
    while (digits.size() < keep)
        digits += QLatin1Char('0');
    if (roundUp) {
        // The carry runs from the right turning nines into zeros; a carry past the first digit
        // adds a leading 1, so 9.995 to two places goes "999" -> "1000", integer "10", fraction
        // "00".
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (digits.at(i) == QLatin1Char('9')) {
                digits[i] = QLatin1Char('0');
            } else {
                digits[i] = QChar(digits.at(i).unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            digits.prepend(QLatin1Char('1'));
            ++integerCount;
        }
    }
    integer = digits.left(integerCount);
    fraction = digits.mid(integerCount);
    // Leading zeros go, so a value below 1 has an empty integer part; applyPattern restores zeros
    // only up to minInteger, which is why "###.##" prints 0.5 as ",5".
    while (integer.startsWith(QLatin1Char('0')))
        integer.remove(0, 1);
}

QString applyPattern(double value, const NumberPattern &p, bool withMinus)
{
    if (!p.hasDigits)
        return p.prefix;
    QString integer, fraction;
    roundedDigits(value, p.maxDecimals, integer, fraction);
    // Trailing fraction zeros are dropped only down to minDecimals: "#.00#" prints 2.5004 as
    // "2,50".
    while (fraction.size() > p.minDecimals && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    while (integer.size() < p.minInteger)
        integer.prepend(QLatin1Char('0'));
    // A negative value that rounds to nothing prints without its minus.
    const bool allZero = !(integer + fraction).contains(QRegularExpression(QStringLiteral("[1-9]")));
    if (p.grouping) {
        const QString separator = QLocale(QLocale::Slovak, QLocale::Slovakia).groupSeparator();
        // Inserting from the right keeps the earlier positions valid: "1234567" becomes "1234 567"
        // and then "1 234 567", with the Slovak locale's group separator.
        for (int i = int(integer.size()) - 3; i > 0; i -= 3)
            integer.insert(i, separator);
    }
    QString out;
    // The minus goes before the prefix text: -5 with "'ks' 0" prints "-ks 5".
    if (withMinus && !allZero)
        out += QLatin1Char('-');
    out += p.prefix + integer;
    if (!fraction.isEmpty())
        out += slovak().decimalPoint() + fraction;
    return out + p.suffix;
}

QString shortestNumber(double value)
{
    return slovak().toString(value, 'f', QLocale::FloatingPointShortest);
}

// Reads with the C locale after trimming, so the decimal separator must be a point; `number` may
// be null when only the answer is wanted.
bool readsAsNumber(const QString &text, double *number)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (ok && number)
        *number = v;
    return ok;
}

} // namespace

// A '0' or '#' outside quotes decides for a number at once; otherwise any unquoted d, m, y, h, n
// or s in either case makes it a date format, so a text-only format such as "kusov" counts as one.
bool isDateFormat(const QString &format)
{
    bool letters = false;
    QChar quote;
    for (const QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (isQuote(c)) {
            quote = c;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            return false;
        } else {
            const QChar l = c.toLower();
            if (l == QLatin1Char('d') || l == QLatin1Char('m') || l == QLatin1Char('y') || l == QLatin1Char('h') ||
                l == QLatin1Char('n') || l == QLatin1Char('s'))
                letters = true;
        }
    }
    return letters;
}

QString number(double value, const QString &format)
{
    // NaN and infinity skip the format and print through QString::number.
    if (std::isnan(value) || std::isinf(value))
        return QString::number(value);
    if (format.isEmpty())
        return shortestNumber(value);
    const QStringList parts = sections(format);
    const NumberPattern positive = parseSection(parts.at(0));
    // A zero section applies only to an exact 0.0 and only when not empty: "0.00;-0.00;" prints
    // zero through the first section as "0,00", "0.00;-0.00;'-'" prints "-".
    if (value == 0.0 && parts.size() > 2 && !parts.at(2).isEmpty())
        return applyPattern(value, parseSection(parts.at(2)), false);
    // A negative section gets no added minus and must carry its own sign: -3.5 with "0.00;(0.00)"
    // gives "(3,50)".
    if (value < 0.0 && parts.size() > 1 && !parts.at(1).isEmpty())
        return applyPattern(value, parseSection(parts.at(1)), false);
    // Without a usable negative section the first one prints the absolute value and a minus is
    // added.
    return applyPattern(value, positive, value < 0.0);
}

QString dateTime(const QDateTime &value, const QString &format)
{
    if (!value.isValid())
        return QString();
    const QDate d = value.date();
    const QTime t = value.time();
    const QLocale &locale = slovak();
    QString out;
    bool afterHour = false;
    // Tokens are runs of one letter in either case, so "DD" equals "dd"; the run length picks the
    // form.
    for (int i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (isQuote(c)) {
            // Quoted text is copied without its quotes; an unclosed quote takes the rest of the
            // format.
            const int end = int(format.indexOf(c, i + 1));
            out += format.mid(i + 1, end < 0 ? -1 : end - i - 1);
            i = end < 0 ? int(format.size()) : end + 1;
            continue;
        }
        const QChar l = c.toLower();
        int run = 1;
        while (i + run < format.size() && format.at(i + run).toLower() == l)
            ++run;
        auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
        if (l == QLatin1Char('d')) {
            if (run == 1)
                out += QString::number(d.day());
            else if (run == 2)
                out += two(d.day());
            else
                out += locale.dayName(d.dayOfWeek(), run == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            afterHour = false;
        } else if (l == QLatin1Char('m')) {
            // afterHour makes "hh:mm" print minutes: each token but an hour clears it, as do
            // letters or digits in between, while separators and quoted text leave it set.
            if (afterHour)
                out += run == 1 ? QString::number(t.minute()) : two(t.minute());
            else if (run == 1)
                out += QString::number(d.month());
            else if (run == 2)
                out += two(d.month());
            else
                out += locale.standaloneMonthName(d.month(), run == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            afterHour = false;
        } else if (l == QLatin1Char('y')) {
            // One or two y's give the year modulo 100 on two digits (2024 -> "24"), three or more
            // give four digits.
            out += run <= 2 ? two(d.year() % 100) : QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
            afterHour = false;
        } else if (l == QLatin1Char('h')) {
            out += run == 1 ? QString::number(t.hour()) : two(t.hour());
            afterHour = true;
        } else if (l == QLatin1Char('n')) {
            out += run == 1 ? QString::number(t.minute()) : two(t.minute());
            afterHour = false;
        } else if (l == QLatin1Char('s')) {
            out += run == 1 ? QString::number(t.second()) : two(t.second());
            afterHour = false;
        } else {
            out += QString(run, c);
            // Separators between an hour and its minutes keep "hh:mm" meaning minutes.
            if (c.isLetterOrNumber())
                afterHour = false;
        }
        i += run;
    }
    return out;
}

QString date(const QDate &value, const QString &format)
{
    // The date is taken at its start of day, so time tokens in the format print that moment's
    // values.
    return value.isValid() ? dateTime(value.startOfDay(), format) : QString();
}

QString value(const QVariant &value, const QString &format)
{
    if (!value.isValid() || value.isNull())
        return QString();
    // A format counts as a date format only when it is not empty and isDateFormat agrees; any
    // other format is handed on as a number format.
    const bool dateFormat = !format.isEmpty() && isDateFormat(format);
    switch (value.typeId()) {
    case QMetaType::QDate:
        // A date given a number format ignores it and prints as dd.mm.yyyy; "mm" means month here
        // because no hour precedes it.
        return date(value.toDate(), dateFormat ? format : QStringLiteral("dd.mm.yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (dateFormat)
            return dateTime(dt, format);
        // Without a date format a date-time shows its time only when it is not exactly midnight.
        return dateTime(dt,
                        dt.time() == QTime(0, 0) ? QStringLiteral("dd.mm.yyyy") : QStringLiteral("dd.mm.yyyy hh:nn"));
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        // Integers without a number format print through QVariant::toString, with no decimal comma
        // or grouping; with one they are converted to double first.
        if (format.isEmpty() || dateFormat)
            return value.toString();
        return number(value.toDouble(), format);
    case QMetaType::Double:
    case QMetaType::Float:
        // A date format on a double is dropped, giving the shortest decimal-comma form.
        return number(value.toDouble(), dateFormat ? QString() : format);
    default:
        break;
    }
    const QString text = value.toString();
    if (format.isEmpty())
        return text;
    if (dateFormat) {
        // Text under a date format is tried as an ISO date-time, then as an ISO date, and is
        // otherwise printed unchanged.
        const QDateTime dt = QDateTime::fromString(text.trimmed(), Qt::ISODate);
        if (dt.isValid())
            return dateTime(dt, format);
        const QDate d = QDate::fromString(text.trimmed(), Qt::ISODate);
        return d.isValid() ? date(d, format) : text;
    }
    double n = 0;
    // Other text is formatted only when it reads as a C-locale number; otherwise it prints as it
    // is.
    return readsAsNumber(text, &n) ? number(n, format) : text;
}

double toNumber(const QVariant &value, bool *ok)
{
    bool good = false;
    double n = 0;
    if (value.isValid() && !value.isNull()) {
        switch (value.typeId()) {
        // Strings and byte arrays go through readsAsNumber, so only point-decimal text reads;
        // other types use QVariant's own conversion.
        case QMetaType::QString:
        case QMetaType::QByteArray:
            good = readsAsNumber(value.toString(), &n);
            break;
        default:
            n = value.toDouble(&good);
            break;
        }
    }
    if (ok)
        *ok = good;
    // Anything unreadable answers 0.0, so callers need `ok` to tell it from a real zero.
    return good ? n : 0.0;
}

bool isWholeNumber(const QVariant &value)
{
    // The type decides, not the value: a double holding 3.0 or a string "3" answers false.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return !value.isNull();
    default:
        return false;
    }
}

} // namespace bovitrak::common::format
