#pragma once

#include "results/resultrun.h"
#include "reports/engine/reportrun.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::herd {

namespace textyPlemennic {
inline const QString TitulokKarty = QStringLiteral("Zvieratá na farme");
inline const QString NieSuUdaje = QStringLiteral("Nie sú údaje pre danú plemennicu !");
inline const QString TitulokZoznamu = QStringLiteral("Zoznam plemenníc");
inline const QString TitulokZakladnehoSuboru = QStringLiteral("Základný súbor");
inline const QString TitulokHladania = QStringLiteral("Hľadaj");
inline const QString NemoznoVyhladat = QStringLiteral("Plemennicu so zadaným číslom nemožno vyhľadať !");
inline const QString ReportKarty = QStringLiteral("ReportKPlem");
inline const QString DataSetKarty = QStringLiteral("KartaPlemennice");
inline const QString HarokZakladnehoSuboru = QStringLiteral("Základný súbor - Výber");
inline const QString TitulokExcelu = QStringLiteral("Transformácia  - Excel");
inline const QString ChybnyPrevod = QStringLiteral("Chybný prevod: ");
} // namespace textyPlemennic

// What the basic file shows: the whole file or one district, company or herd
// (an empty value: not chosen), with or without the culled cows.
struct VyberZakladnehoSuboru {
    QString krok, podn, chom;
    bool vyradene = false;
};

// A cow's row of the animal tree as a stored row of the cow list gives it.
struct ZvieraStromu {
    QString cisPlem, krok, podn, chom, znakKtg;
};

// The herd overview's own rules and statements, without widgets: the cow card,
// the list of cows and the basic file of the herd records (which the export to
// the central office builds too).
//
//   herd::Plemennice::VytvorZakladnySubor(dm);              // zs, t_pinExpZVK, t_potExpZVK
//   if (!herd::Plemennice::ZobrazKartuPlemennice(dm, uzol))  // t_plemIns
//       ui::dialogs().error(textyPlemennic::NieSuUdaje, textyPlemennic::TitulokKarty);
//   db::loadWholeModel(model, herd::Plemennice::dotazKarty(), dm.connection());
class Plemennice {
public:
    // Rebuilds the basic file: each cow's latest insemination in its own right
    // (t_pinExpZVK), her latest calving (t_potExpZVK) and the basic file zs,
    // one row per cow of tplem_zu (one per combination when two such records
    // share her latest day). The three work tables are emptied first (TRUNCATE,
    // which commits), so this never runs inside a transaction. Throws
    // db::DbError.
    static void VytvorZakladnySubor(db::TDMBovidat &dm);

    // Fills the cow card (t_plemIns) for the cow of a tree node or a search
    // (its first 14 characters): her base record with each row of her time
    // line, or one row of the base record alone. Answers false, and leaves the
    // card as it was, when tplem_zu does not hold her. Throws db::DbError.
    static bool ZobrazKartuPlemennice(db::TDMBovidat &dm, const QString &uzol);
    // The card's rows with their descriptions (ADOQueryPlem), by date, a
    // calving before an insemination of the same day, then by RE order.
    static QString dotazKarty();
    // The titles of the reproduction grid DBGridPlemPr, by field.
    static QList<QPair<QString, QString>> stlpceKarty();
    // The card printed: ReportKPlem on the rows of dotazKarty().
    static reports::ReportRun zostavaKarty();

    // The cow list: living cows only, or every cow of tplem_zu (`vyradene`),
    // as a filter of tplem_zu.
    static QString tabulkaZoznamu() { return QStringLiteral("tplem_zu"); }
    static QString filterZoznamu(bool vyradene);
    static QList<QPair<QString, QString>> stlpceZoznamu();
    // The animal tree's row (tanimal) of each cow stored in the list, with the
    // herd and category the row now holds; run inside the store's
    // transaction, before the rows are written. Throws db::DbError.
    static void zosuladZvierata(db::TDMBovidat &dm, const QList<ZvieraStromu> &zvierata);

    // The basic file as chosen, ordered by cow number (ADOQueryZakSubor), with
    // its workbook "Základný súbor - Výber".
    static results::ResultRun zakladnySubor(const VyberZakladnehoSuboru &vyber);
    static QList<QPair<QString, QString>> stlpceZakladnehoSuboru();
    // The districts of the basic file, the companies of a district and the
    // herds of a company, for the narrowing boxes. Throw db::DbError.
    static QStringList kroky(db::TDMBovidat &dm);
    static QStringList podniky(db::TDMBovidat &dm, const QString &krok);
    static QStringList chovy(db::TDMBovidat &dm, const QString &krok, const QString &podn);

    // The cow number that a list's search looks for: the box normalised as
    // the main window's search does it, its first 14 characters in upper case
    // (empty for an empty box).
    static QString hladaneCislo(const QString &text);
};

} // namespace bovitrak::herd
