#pragma once

#include "datatechnika.h"
#include "nastrojedatabazy.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::exchange {

// Texts of the export to the central office, as the user sees them.
namespace textyZVK {
inline const QString tlacidlo = QStringLiteral("Spusť export dát pre ZVK");
inline const QString zakladnySubor = QStringLiteral("  Základný súbor ... vytvorený");
inline const QString insvyk = QStringLiteral("  Insvyk ... vytvorený "); // text, not a table
inline const QString embtr = QStringLiteral("  Embtr ... vytvorený");    // text, not a table
inline const QString sexsem = QStringLiteral("  Sexsem ... vytvorený");  // text, not a table
inline const QString exportDatabazy = QStringLiteral("  Export databázy ... vykonaný");
inline const QString komprimacia = QStringLiteral("  Komprimácia dát ... vykonaná");
inline QString hotovo(const QString &nazov, const QString &priecinok)
{
    return QStringLiteral("Dáta (%1.zip) sú vytvorené v %2 !").arg(nazov, priecinok);
}
inline const QString titulok = QStringLiteral("Dáta na ZVK Kelmarov");
inline const QString chybaVytvorenia = QStringLiteral("Chyba vytvorenia dát: ");
inline const QString exportZlyhal = QStringLiteral("Export dát zlyhal !");
inline const QString komprimaciaZlyhala = QStringLiteral("Komprimácia dát zlyhala !");
inline QString zlyKod(const QString &kod)
{
    return QStringLiteral("Kód strediska „%1“ sa nedá použiť v názve súboru: smie obsahovať len písmená a číslice.")
        .arg(kod);
}
inline const QString balenie = QStringLiteral("Komprimácia dát");
} // namespace textyZVK

// The export of the centre's herd data to the central breeding-records office:
// the basic file and the three exchange tables (insvyk, embtr, sexsem) made
// again in the office's layout, then the whole database dumped without its
// routines into <Vystup>/N.sql and packed into N.zip (one deflated entry N.sql),
// N being "R", the centre's code and the month as "mmyy".
class ExportZVK {
public:
    // Runs the export for the month of `datum`; answers N. A database error
    // while the tables are made goes on as DbError; from the dump on a
    // failure throws ChybaVymeny (its text follows "Chyba vytvorenia dát: ").
    static QString exportuj(db::TDMBovidat &dm, const QString &vystup, const QDate &datum,
                            const Hlasenie &hlasenie = {});

    // N for that month: the centre of the first row of tdodav by key whose
    // code is not '000', else "STR". Throws ChybaVymeny for a code that is not
    // letters and digits only, DbError.
    static QString nazov(db::TDMBovidat &dm, const QDate &datum);
    // The statements of the three exchange tables, each as its fragment lines.
    static QList<QStringList> prikazyTabuliek();
    // Packs `sql` as the one deflated entry `polozka` of the archive `zip`
    // (replaced whole, or left as it was when packing fails). Throws ChybaVymeny.
    static void zbal(const QString &sql, const QString &zip, const QString &polozka, const Priebeh &priebeh = {});
};

} // namespace bovitrak::exchange
