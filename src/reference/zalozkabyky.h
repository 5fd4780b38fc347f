#pragma once

#include "byky.h"

#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace bovitrak::db {
class TDMBovidat;
}
namespace bovitrak::ui {
class UpravaZoznamu;
class DBNavigator;
class RadioGroup;
} // namespace bovitrak::ui

namespace bovitrak::reference {

// The tab sheet "&Aktualizácia": the bulls (tbyci).
class ZalozkaByky : public QWidget {
    Q_OBJECT
public:
    explicit ZalozkaByky(db::TDMBovidat &dm, QWidget *parent = nullptr);

    // Opens the list in browsing (the list holds rows); a refused statement
    // arrives as DbError.
    void otvor();
    // The list is empty: closes it and hides its panels.
    void zatvor();

    QWidget *PanelBykyUdaje = nullptr;
    QWidget *PanelBykyZoznam = nullptr;
    QLineEdit *DBEditLinia = nullptr;
    QLineEdit *DBEditReg = nullptr;
    QLineEdit *DBEditMeno = nullptr;
    QLineEdit *DBEditMatka = nullptr;
    QLineEdit *DBEditLiniaO = nullptr;
    QLineEdit *DBEditRegO = nullptr;
    QLineEdit *DBEditppl1 = nullptr;
    QLineEdit *DBEditpkr1 = nullptr;
    QLineEdit *DBEditppl2 = nullptr;
    QLineEdit *DBEditpkr2 = nullptr;
    QLineEdit *DBEditppl3 = nullptr;
    QLineEdit *DBEditpkr3 = nullptr;
    QLineEdit *DBEditppl4 = nullptr;
    QLineEdit *DBEditpkr4 = nullptr;
    QLineEdit *DBEditppl5 = nullptr;
    QLineEdit *DBEditDod = nullptr;
    QLineEdit *DBEditCenaDav = nullptr;
    QTableView *DBGridByk = nullptr;
    ui::RadioGroup *RadioGroupBykS = nullptr;
    QGroupBox *GroupBoxByk = nullptr;
    QLineEdit *EditBykL = nullptr;
    QLineEdit *EditBykR = nullptr;
    QLineEdit *EditMeno = nullptr;
    QPushButton *ButtonVyhladajByk = nullptr;
    ui::RadioGroup *RadioGroupBykA = nullptr;
    ui::DBNavigator *DBNavigatorByk = nullptr;
    ui::UpravaZoznamu *zoznam = nullptr;

private:
    void postavRozlozenie();
    void naviazZoznam(db::TDMBovidat &dm);
    void nastavKontroly();
    void skontrolujLiniu();
    void skontrolujRegister();
    void skontrolujLiniuOtca();
    void skontrolujCenu();
    // A corrected price asks whether the customers' prices follow it.
    void opytajSaNaCenyOdberatelov();
    void vyhladajByka();
    void uloz();
    Byk bykZBoxov() const;

    Byky m_byky;
    // The answer to the customer-price question in the current correction.
    bool m_ajOdberatelom = false;
    // The bull chosen for "zruš".
    QString m_zrusLin;
    QString m_zrusReg;
};

} // namespace bovitrak::reference
