#pragma once

#include "menovky.h"

#include <QWidget>

#include <memory>

class QLineEdit;
class QTableView;

namespace bovitrak::db {
class TDMBovidat;
class ScratchQuery;
} // namespace bovitrak::db
namespace bovitrak::ui {
class UpravaZoznamu;
class DBNavigator;
class RadioGroup;
} // namespace bovitrak::ui

namespace bovitrak::reference {

// The tab sheet "Dodávatelia": supplier companies and their centres (tdodav).
class ZalozkaDodavatelia : public QWidget {
    Q_OBJECT
public:
    explicit ZalozkaDodavatelia(db::TDMBovidat &dm, QWidget *parent = nullptr);

    // Opens the list in browsing (the list holds rows); a refused statement
    // arrives as DbError.
    void otvor();
    // The list is empty: closes it and hides its panels.
    void zatvor();

    QWidget *PanelDodUdaje = nullptr;
    QWidget *PanelDodZoznam = nullptr;
    QTableView *DBGridDod = nullptr;
    QLineEdit *DBEditSpol = nullptr;
    QLineEdit *DBEditSpolN = nullptr;
    QLineEdit *DBEditSpolZN = nullptr;
    QLineEdit *DBEditSpolUl = nullptr;
    QLineEdit *DBEditSpolPSC = nullptr;
    QLineEdit *DBEditSpolS = nullptr;
    QLineEdit *DBEditICO = nullptr;
    QLineEdit *DBEditDIC = nullptr;
    QLineEdit *DBEditICDPH = nullptr;
    QLineEdit *DBEditStr = nullptr;
    QLineEdit *DBEditStrN = nullptr;
    QLineEdit *DBEditStrUl = nullptr;
    QLineEdit *DBEditStrPSC = nullptr;
    QLineEdit *DBEditStrS = nullptr;
    ui::RadioGroup *RadioGroupDodS = nullptr;
    ui::RadioGroup *RadioGroupDodA = nullptr;
    ui::RadioGroup *RadioGroupDodR = nullptr;
    ui::DBNavigator *DBNavigatorDod = nullptr;
    ui::UpravaZoznamu *zoznam = nullptr;

private:
    void postavRozlozenie();
    void naviazZoznam(db::TDMBovidat &dm);
    void nastavKontroly();
    bool pridava() const;
    // A box that must not be left empty.
    void vyzadujText(QLineEdit *box, const QString &sprava);
    // Postcodes and numbers are filled with leading zeros only in a new record.
    void doplnKod(QLineEdit *box, QString (*doplnenie)(const QString &));
    void skontrolujSpolocnost();
    // A further centre of a known company takes the company's data from its centres.
    void prevezmiUdajeSpolocnosti();
    void skontrolujStredisko();
    Dodavatel zBoxov() const;
    void tlac(int polozka);

    db::TDMBovidat &m_dm;
    Menovky m_menovky;
};

} // namespace bovitrak::reference
