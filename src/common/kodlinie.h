#pragma once

#include <QString>

#include <optional>

// The forms in which codes are typed and kept: the line code of a bull and the
// numeric codes filled with leading zeros. Every entry screen that takes a line or
// a code goes through these, so a code reads the same wherever it is compared.
namespace bovitrak::common {

// Widths of the numeric codes.
inline constexpr int SirkaSpolocnosti = 2;      // supplier company, owner of a bull
inline constexpr int SirkaStrediska = 3;        // supplier centre
inline constexpr int SirkaKrok = 3;             // district
inline constexpr int SirkaPodn = 3;             // customer company
inline constexpr int SirkaChovu = 3;            // herd
inline constexpr int SirkaRegistra = 3;         // bull register
inline constexpr int SirkaTechnika = 6;         // technician
inline constexpr int SirkaZnakuTel = 2;         // pregnancy sign
inline constexpr int SirkaCislaPlemennice = 12; // number part of a cow number
inline constexpr int SirkaPSC = 5;              // postcode
inline constexpr int SirkaICO = 10;             // registration and tax numbers
inline constexpr int SirkaKoduLinie = 3;

// Line code form: three characters, upper case, right-aligned with blanks.
// The text is trimmed first; three or more characters are upper-cased as a
// whole, "hf" becomes " HF", "h" becomes "  H", an empty text stays empty.
QString tvarKoduLinie(const QString &text);
// Whether a line code in its form can be kept: not empty and at most three
// characters (the column holds three).
bool jeKodLinieSpravny(const QString &kodVTvare);

// Trims the text and, when it is not empty and shorter than `sirka`, fills it
// on the left with "0" to that width ("7" in a 3-wide code gives "007").
QString doplnNuly(const QString &text, int sirka);

// A numeric code: the trimmed text must be digits only, read as a number other
// than 0 and fit the width; answers it filled with leading zeros, or nothing.
std::optional<QString> ciselnyKod(const QString &text, int sirka);

// The fill of the codes that carry no message (postcodes, registration and tax
// numbers): a text that reads as a whole number other than 0 is filled with
// leading zeros, any other text is kept as typed.
QString doplnNulyAkJeCislo(const QString &text, int sirka);

// A price or count typed into a box: an empty text is 0; otherwise a number
// with a decimal point or comma, 0 <= value < 100000. Nothing when refused.
std::optional<double> hodnotaDo100000(const QString &text);

} // namespace bovitrak::common
