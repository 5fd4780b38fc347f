#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::common {

// Which cows go into the work table t_VysKrav: one row per living cow with her
// latest own insemination (por_REinsem = 0), limited to a range of districts or
// companies and to the list's own conditions on that insemination (alias `i`,
// the cow's base record is `m`).
//
//   auto v = VyberVysKrav::naVysetrenieTelnosti();          // due for a check
//   v.rozsah = VyberVysKrav::Rozsah::Podniky;
//   v.od = "101001"; v.po = "101999";
//   VysKrav(dm).napln(v);
//
// A list with other conditions builds them with the sql:: helpers and puts
// them into `podmienky`; the living-cow and latest-insemination rules always hold.
struct VyberVysKrav {
    enum class Rozsah {
        Vsetky,  // all districts and companies
        Okresy,  // krok from `od` to `po` (3 characters each)
        Podniky, // krok followed by podn from `od` to `po` (6 characters each)
    };
    Rozsah rozsah = Rozsah::Vsetky;
    QString od;
    QString po;
    // Further conditions on the insemination, each a complete condition.
    QStringList podmienky;

    // Inseminations not examined yet ("88") or marked for an examination ("01").
    static VyberVysKrav naVysetrenieTelnosti();
    // Inseminations that led to a pregnancy (a sign above "06" other than "88").
    static VyberVysKrav gravidne();

    // The WHERE clause of the fill (without "WHERE").
    QString podmienka() const;
};

// A district and company that has cows in the work table.
struct OrgJednotka {
    QString krok;
    QString podn;
    bool operator==(const OrgJednotka &) const = default;
};

// The earliest and latest insemination date in the work table; both invalid
// when it is empty.
struct RozpatieInseminacii {
    QDate min;
    QDate max;
    bool jePrazdne() const { return !min.isValid(); }
};

// The work table t_VysKrav: the cows of a list and their latest own insemination.
class VysKrav {
public:
    explicit VysKrav(db::TDMBovidat &dm) : m_dm(dm) {}

    // Empties the table (TRUNCATE commits implicitly: never call this inside a
    // transaction) and fills it with the selection in one statement; answers
    // the number of rows. Throws db::DbError.
    qint64 napln(const VyberVysKrav &vyber);
    // The statement that napln runs after the TRUNCATE.
    static QString dotazNaplnenia(const VyberVysKrav &vyber);

    qint64 pocet();
    // SELECT DISTINCT krok, podn ... ORDER BY krok, podn.
    QList<OrgJednotka> podniky();
    // SELECT DISTINCT krok ... ORDER BY krok.
    QStringList okresy();
    RozpatieInseminacii rozpatie();

    // A company as a range box lists it: krok, two blanks, podn.
    static QString polozka(const OrgJednotka &j) { return j.krok + QStringLiteral("  ") + j.podn; }
    // The 6-character range key of such an item: characters 1-3 and 6-8.
    static QString klucPolozky(const QString &polozka) { return polozka.mid(0, 3) + polozka.mid(5, 3); }

private:
    db::TDMBovidat &m_dm;
};

} // namespace bovitrak::common
