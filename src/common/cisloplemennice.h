#pragma once

#include <QString>
#include <optional>

namespace bovitrak::common {

// The cow number that a search box looks for, from what the user typed: the text
// trimmed and, when shorter than 12 characters, filled with leading zeros to 12;
// a whole number other than 0 gets the country code "SK" in front
// ("80006553050" -> "SK080006553050"), anything else stays as it is
// ("SK080006553050", "0" -> "000000000000"). nullopt for an empty box, which
// the screen answers with NeuvedeneCislo().
std::optional<QString> normalizujCisloPlemennice(const QString &typed);

inline QString NeuvedeneCislo()
{
    return QStringLiteral("Neuvedené číslo plemennice !");
}

} // namespace bovitrak::common
