#pragma once

#include "cenybykodb.h"
#include "ui/stavzoznamu.h"

#include <QWidget>

#include <memory>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;
class QTableView;

namespace bovitrak::db {
class TDMBovidat;
class ScratchQuery;
} // namespace bovitrak::db
namespace bovitrak::ui {
class UpravaZoznamu;
class UsporiadanyModel;
class DBNavigator;
class RadioGroup;
} // namespace bovitrak::ui

namespace bovitrak::reference {

// The tab sheet "Býk-Odberateľ": dose prices of a bull per customer (tbykodb).
// A new price is picked in the upper panel: the bull from the bulls, then the
// company from the customers.
class ZalozkaBykOdberatel : public QWidget {
    Q_OBJECT
public:
    explicit ZalozkaBykOdberatel(db::TDMBovidat &dm, QWidget *parent = nullptr);

    // Opens the list in browsing (the list holds rows); a refused statement
    // arrives as DbError.
    void otvor();
    // The list is empty: closes it and hides its panels.
    void zatvor();

    // Upper panel: the bulls and the companies a new price is picked from.
    QWidget *PanelVyber = nullptr;
    QWidget *PanelByk = nullptr;
    QTableView *DBGridByk = nullptr;
    QGroupBox *GroupBoxVyhladajByk = nullptr;
    QLineEdit *EditKrok = nullptr;
    QLineEdit *EditPodn = nullptr;
    QPushButton *ButtonVyhladajByk = nullptr;
    QPushButton *BitBtnPotvrdByk = nullptr;
    QWidget *PanelOdber = nullptr;
    QTableView *DBGridOdber = nullptr;
    QGroupBox *GroupBoxVyhladajOdberatela = nullptr;
    QLineEdit *EditOkrok = nullptr;
    QLineEdit *EditOPodn = nullptr;
    QLineEdit *EditNazov = nullptr;
    QPushButton *ButtonVyhladajOdberatela = nullptr;
    ui::RadioGroup *RadioGroupOdber = nullptr;
    QPushButton *BitBtnPotvrdOdberatel = nullptr;

    // Lower panel: the prices.
    QWidget *PanelBykOdber = nullptr;
    QTableView *DBGridBykOdber = nullptr;
    QLineEdit *DBEditBlin = nullptr;
    QLineEdit *DBEditBreg = nullptr;
    QLineEdit *DBEditOkrok = nullptr;
    QLineEdit *DBEditOpod = nullptr;
    QLineEdit *DBEditOCena = nullptr;
    ui::RadioGroup *RadioGroupSBykOdber = nullptr;
    ui::RadioGroup *RadioGroupRBykOdber = nullptr;
    ui::RadioGroup *RadioGroupABykOdber = nullptr;
    ui::DBNavigator *DBNavigatorBykOdber = nullptr;
    ui::UpravaZoznamu *zoznam = nullptr;

    // The two pick lists (open only while a price is added).
    QSqlQueryModel *ADOTableByci = nullptr;
    QSqlQueryModel *ADOTableOdber = nullptr;

private:
    void postavRozlozenie();
    // The bulls and the companies a new price is picked from.
    void naviazZoznamyNaVyber();
    void naviazZoznam(db::TDMBovidat &dm);
    void nastavKontroly();
    void otvorByci();
    void zatvorByci();
    void otvorOdberatelov();
    void zatvorOdberatelov();
    void resetHladaniaOdberatela();
    void potvrdByka();
    void potvrdOdberatela();
    void skontrolujKombinaciu();
    void skontrolujCenu();
    // The bull and the company of a new price are taken.
    bool suVybrane() const;
    void vyhladajByka();
    void vyhladajOdberatela();
    void tlac(int polozka);
    void uloz();
    void akciaZvolena(ui::Akcia akcia);
    void akciaUkoncena();

    db::TDMBovidat &m_dm;
    CenyBykOdb m_ceny;
    ui::UsporiadanyModel *m_byci = nullptr;
    ui::UsporiadanyModel *m_odberatelia = nullptr;
    // A Post succeeded: the list takes the bull order.
    bool m_ulozene = false;
    // The printed data set; it stays open for the report.
};

} // namespace bovitrak::reference
