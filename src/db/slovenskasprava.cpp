/*
 * Turns a server refusal into a Slovak sentence for the user. slovenskaVeta picks the sentence by
 * the server's error number; for refusals tied to a column, it takes the column name out of the
 * server's text through stlpecZTextu and vStlpci. slovenskaSprava puts that sentence above the
 * server's own text, or returns the text alone when the number has no sentence.
 */
#include "slovenskasprava.h"

#include "dberror.h"

#include <QRegularExpression>

namespace bovitrak::db {

namespace {

// MariaDB's numbers of the refusals a user can cause by what was typed.
enum KodServera {
    DuplicitnyKluc = 1062,
    StlpecBezHodnoty = 1048,
    StlpecBezPredvolenej = 1364,
    TextPrilisDlhy = 1406,
    NadradenyZaznamChyba = 1452,
    ZaznamJeOdkazovany = 1451,
    MimoRozsahu = 1264,
    NespravnaHodnota = 1366,
    HodnotaOrezana = 1265,
};

// The column the server's text names: "for column 'x'", "Field 'x'",
// "for column `db`.`table`.`x`"; empty when it names none.
QString stlpecZTextu(const QString &text)
{
    // Tried first. It matches a single-quoted name after "column" or "field" in any case;
    // captured(1) is the text between the quotes.
    static const QRegularExpression vUvodzovkach(QStringLiteral("(?:column|field)\\s+'([^']+)'"),
                                                 QRegularExpression::CaseInsensitiveOption);
    // Matches the backtick form: any run of backticked parts each followed by a dot, then a last
    // backticked name. captured(2) is only that last part, so a three-part db, table, x reference
    // gives x.
    static const QRegularExpression vSpatnych(QStringLiteral("column\\s+((?:`[^`]*`\\.)*`([^`]*)`)"),
                                              QRegularExpression::CaseInsensitiveOption);
    // When the quoted form matches, the backtick form is never tried.
    const auto m = vUvodzovkach.match(text);
    if (m.hasMatch())
        return m.captured(1);
    const auto s = vSpatnych.match(text);
    return s.hasMatch() ? s.captured(2) : QString();
}

// " v stĺpci „x“" when the server named the column.
QString vStlpci(const QString &text)
{
    const QString stlpec = stlpecZTextu(text);
    // The leading space lets the caller splice the result right after a word: "Text%1" becomes
    // "Text v stĺpci „x“", or just "Text" when no column was found.
    return stlpec.isEmpty() ? QString() : QStringLiteral(" v stĺpci „%1“").arg(stlpec);
}

} // namespace

QString slovenskaVeta(int kodServera, const QString &textServera)
{
    // Paired cases share one sentence. Any number not listed falls to default and gives an empty
    // string, which slovenskaSprava takes as "no sentence".
    switch (kodServera) {
    case DuplicitnyKluc:
        return QStringLiteral("Záznam s rovnakým kľúčom už existuje.");
    case TextPrilisDlhy:
        return QStringLiteral("Text%1 je príliš dlhý.").arg(vStlpci(textServera));
    case StlpecBezHodnoty:
    case StlpecBezPredvolenej:
        return QStringLiteral("Hodnota%1 musí byť vyplnená.").arg(vStlpci(textServera));
    case NadradenyZaznamChyba:
        return QStringLiteral("Záznam, na ktorý sa údaj odvoláva, neexistuje.");
    case ZaznamJeOdkazovany:
        return QStringLiteral("Na záznam sa odvolávajú iné záznamy, preto ho nemožno zmeniť ani vymazať.");
    case MimoRozsahu:
        return QStringLiteral("Hodnota%1 je mimo povoleného rozsahu.").arg(vStlpci(textServera));
    case NespravnaHodnota:
    case HodnotaOrezana:
        return QStringLiteral("Nesprávna hodnota%1.").arg(vStlpci(textServera));
    default:
        return {};
    }
}

QString slovenskaSprava(const DbError &chyba)
{
    // The error's text serves twice: as the source of the column name and as the line shown under
    // the sentence.
    const QString veta = slovenskaVeta(chyba.nativeCode(), chyba.message());
    if (veta.isEmpty())
        return chyba.message();
    // A server text that is empty or only blanks is not appended, so the sentence is not followed
    // by a blank line.
    if (chyba.message().trimmed().isEmpty())
        return veta;
    return veta + QLatin1Char('\n') + chyba.message();
}

} // namespace bovitrak::db
