#pragma once

#include "reports/engine/reportrun.h"

#include <QString>

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::reference {

namespace textyTechnici {
inline const QString Skupina = QStringLiteral("Inseminační technici ");
inline const QString MenovkaPrazdna = QStringLiteral("Nie je vytvorená menovka technikov !");
// The technician refusal has a caption with a trailing blank, the affiliation one has none.
inline const QString TitulokTechnika = QStringLiteral("Menovky ");
inline const QString TitulokPrislusnosti = QStringLiteral("Menovky");
inline const QString NespravnyTechnik = QStringLiteral("Nesprávne uvedený technik !");
inline const QString NespravnaPrislusnost = QStringLiteral("Nesprávne uvedená príslušnosť technika -0,1,2 !");
inline const QString PoradiePodlaIdentifikacie = QStringLiteral("kokr ASC, technik ASC");
inline const QString PoradiePodlaMena = QStringLiteral("meno ASC");
inline const QString PoradiePodlaPrislusnosti = QStringLiteral("pris ASC, kokr ASC, technik ASC");
inline const QString PoradiePodlaCisla = QStringLiteral("technik ASC");
inline const QString DataSet = QStringLiteral("Technici");
inline const QString Report = QStringLiteral("ReportTechID");
inline const QString ParameterNazRep = QStringLiteral("NazRep");
inline const QString NazRepPodlaPodnikov = QStringLiteral("Inseminační technici -podľa podnikov");
inline const QString NazRepPodlaPrislusnosti = QStringLiteral("Inseminační technici -podľa príslušnosti");
} // namespace textyTechnici

// The printed list of technicians: by district and number, or by affiliation.
enum class TlacTechnikov { PodlaIdentifikacie, PodlaPrislusnosti };

struct Technik {
    QString kokr, stok, technik, meno, pris;
};

// The rules and statements of the technicians list (ttechnik).
class Technici {
public:
    explicit Technici(db::TDMBovidat &dm) : m_dm(dm) {}

    bool jeMenovka();

    // The table the tab sheet edits in its grid.
    static QString tabulkaZoznamu() { return QStringLiteral("ttechnik"); }

    // "technik": digits only, at most six, filled with leading zeros to six.
    static QString skontrolujTechnika(QString &technik);
    // "príslušnosť": one character below "3" (0 own, 1 company's, else other);
    // a refused value stays as typed.
    static QString skontrolujPrislusnost(const QString &pris);

    void pridajTechnika(const Technik &t);
    void zmazTechnika(const QString &kokr, const QString &technik);

    // The printed list in the chosen order: ReportTechID on the data set
    // "Technici", its title in the parameter NazRep.
    static reports::ReportRun zostava(TlacTechnikov poradie);
    // The data set "Technici" of ReportTechID in the chosen order, and its title.
    static QString dotazPreTlac(TlacTechnikov poradie);
    static QString nazovReportu(TlacTechnikov poradie);

private:
    db::TDMBovidat &m_dm;
};

} // namespace bovitrak::reference
