#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <span>
#include <type_traits>

class QGridLayout;
class QLineEdit;
class QWidget;

namespace bovitrak::db {
class TDMBovidat;
}
namespace bovitrak::ui {

class UpravaZoznamu;

// Whether a box shows a column of the record's key (typed only while a record is
// added) or another column.
inline constexpr bool Kluc = true;
inline constexpr bool Udaj = false;

// A box takes as many characters as its column holds, read from the server when
// its list is opened.
inline constexpr int PodlaStlpca = 0;

// Where a box sits: the grid (an index into the grids the sheet gives), the grid
// row and the grid column of its label; the box goes into the next column.
struct Miesto {
    int mriezka = 0;
    int riadok = 0;
    int stlpec = 0;
};

// One edit box of a tab sheet, named once in its field table: the sheet's member
// that keeps it, its objectName, its label (UTF-8, empty for none), the column it
// shows, key or not, where it sits and how many characters it takes. The rows'
// order is the Enter order.
//
//   using Z = ZalozkaLinie;
//   const ui::Pole<Z> PoliaLinii[] = {
//       {&Z::DBEditKod, "DBEditKod", "kód línie", "lin", ui::Kluc, {0, 0, 0}},
//       {&Z::DBEditNaz, "DBEditNaz", "názov línie", "nazlin", ui::Udaj, {0, 1, 0}},
//   };
//   ui::postavPolia(this, PoliaLinii, {polia});          // layout
//   ui::naviazPolia(this, PoliaLinii, zoznam);           // binding, in Enter order
template <class Zalozka>
struct Pole {
    QLineEdit *Zalozka::*box;
    const char *meno;
    const char *popis;
    const char *stlpec;
    bool kluc = Udaj;
    Miesto miesto;
    int dlzka = PodlaStlpca;
};

// A row of a field table without its sheet's type, for the builders below.
struct PopisPola {
    QLineEdit **box;
    QString meno;
    QString popis;
    QString stlpec;
    bool kluc = Udaj;
    Miesto miesto;
    int dlzka = PodlaStlpca;
};

// Creates the labelled boxes in their grids and stores them in the sheet's members.
void postavPolia(const QList<PopisPola> &polia, const QList<QGridLayout *> &mriezky);
// Gives the boxes to the list binding in Enter order with their columns and lengths.
void naviazPolia(const QList<PopisPola> &polia, UpravaZoznamu *zoznam);

// A field table given to the builders (deduced from the sheet alone).
template <class Zalozka>
using TabulkaPoli = std::type_identity_t<std::span<const Pole<Zalozka>>>;

template <class Zalozka>
QList<PopisPola> popisPoli(Zalozka *zalozka, TabulkaPoli<Zalozka> polia)
{
    QList<PopisPola> out;
    out.reserve(static_cast<qsizetype>(polia.size()));
    for (const Pole<Zalozka> &p : polia)
        out.append({&(zalozka->*p.box), QString::fromLatin1(p.meno), QString::fromUtf8(p.popis),
                    QString::fromLatin1(p.stlpec), p.kluc, p.miesto, p.dlzka});
    return out;
}

template <class Zalozka>
void postavPolia(Zalozka *zalozka, TabulkaPoli<Zalozka> polia, const QList<QGridLayout *> &mriezky)
{
    postavPolia(popisPoli(zalozka, polia), mriezky);
}

template <class Zalozka>
void naviazPolia(Zalozka *zalozka, TabulkaPoli<Zalozka> polia, UpravaZoznamu *zoznam)
{
    naviazPolia(popisPoli(zalozka, polia), zoznam);
}

// The refusal of a check that answered a message (an empty one accepts): throws
// common::Odmietnutie with it.
void odmietniAk(const QString &sprava);

// The widths of a table's text columns in characters, by column name in lower
// case (numeric columns have none). A refused statement throws DbError.
QHash<QString, int> sirkyStlpcov(db::TDMBovidat &dm, const QString &tabulka);
// The characters a value of each column of a table needs on screen (lower-case
// names): a text column its length, a date 10 ("dd.mm.yyyy"), a date and time
// 19, a number its digits with the sign and the decimal point; none for a
// floating-point column.
QHash<QString, int> znakyStlpcov(db::TDMBovidat &dm, const QString &tabulka);

} // namespace bovitrak::ui
