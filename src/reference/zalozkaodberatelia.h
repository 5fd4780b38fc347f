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

// The tab sheet "Odberatelia": customer companies (todb_pod) with their herds
// (todb_chv); the herd list shows the herds of the current company.
class ZalozkaOdberatelia : public QWidget {
    Q_OBJECT
public:
    explicit ZalozkaOdberatelia(db::TDMBovidat &dm, QWidget *parent = nullptr);

    // Opens the list in browsing (the list holds rows); a refused statement
    // arrives as DbError.
    void otvor();
    // The list is empty: closes it and hides its panels.
    void zatvor();

    QWidget *PanelOdbUdaje = nullptr;
    QWidget *PanelOdbZoznam = nullptr;
    // The herd boxes with their labels.
    QWidget *PanelOdbChov = nullptr;
    QTableView *DBGridOdbP = nullptr;
    QTableView *DBGridOdbCH = nullptr;
    QLineEdit *DBEditKrOk = nullptr;
    QLineEdit *DBEditPodn = nullptr;
    QLineEdit *DBEditPodON = nullptr;
    QLineEdit *DBEditPodOUl = nullptr;
    QLineEdit *DBEditPodOPSC = nullptr;
    QLineEdit *DBEditPodOS = nullptr;
    QLineEdit *DBEditICOO = nullptr;
    QLineEdit *DBEditDICO = nullptr;
    QLineEdit *DBEditICDPHO = nullptr;
    QLineEdit *DBEditCena = nullptr;
    QLineEdit *DBEditCHMa = nullptr;
    QLineEdit *DBEditCHMaN = nullptr;
    QLineEdit *DBEditStK = nullptr;
    QLineEdit *DBEditStJ = nullptr;
    ui::RadioGroup *RadioGroupOdbS = nullptr;
    ui::RadioGroup *RadioGroupOdbA = nullptr;
    ui::RadioGroup *RadioGroupOdbACH = nullptr;
    ui::RadioGroup *RadioGroupOdbR = nullptr;
    ui::DBNavigator *DBNavigatorPodn = nullptr;
    ui::DBNavigator *DBNavigatorCHMa = nullptr;
    ui::UpravaZoznamu *podniky = nullptr;
    ui::UpravaZoznamu *chovy = nullptr;

private:
    void postavRozlozenie();
    void naviazPodniky(db::TDMBovidat &dm);
    void naviazChovy(db::TDMBovidat &dm);
    void nastavKontroly();
    static bool pridava(const ui::UpravaZoznamu *zoznam);
    // A box that must not be left empty.
    static void vyzadujText(QLineEdit *box, const QString &sprava);
    // Postcodes and numbers are filled with leading zeros only in a new company.
    void doplnKod(QLineEdit *box, QString (*doplnenie)(const QString &));
    // A price or count box: refused with its message, or shown in its shortest form.
    static void skontrolujHodnotu(QLineEdit *box, QString (*kontrola)(const QString &, double &));
    void skontrolujKrok();
    void skontrolujPodnik();
    void skontrolujChov();

    // Reads the herds of the current company.
    void nacitajChovy();
    void zobrazSkupiny(bool zobraz);

    Odberatel podnikZBoxov() const;
    Chov chovZBoxov() const;
    void tlac(int polozka);

    db::TDMBovidat &m_dm;
    Menovky m_menovky;
    // Whether the herds were read since otvor() began.
    bool m_chovyNacitane = false;
};

} // namespace bovitrak::reference
