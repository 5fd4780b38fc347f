#pragma once

#include "byky.h"

#include <QWidget>

class QLineEdit;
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

// The tab sheet "Línie býkov": the list of bull lines (tlinia).
class ZalozkaLinie : public QWidget {
    Q_OBJECT
public:
    explicit ZalozkaLinie(db::TDMBovidat &dm, QWidget *parent = nullptr);

    // Opens the list in browsing (the list holds rows); a refused statement
    // arrives as DbError.
    void otvor();
    // The list is empty: closes it and hides both panels.
    void zatvor();

    QWidget *PanelLinieUdaje = nullptr;
    QWidget *PanelLinieZoznam = nullptr;
    QLineEdit *DBEditKod = nullptr;
    QLineEdit *DBEditNaz = nullptr;
    QTableView *DBGridLinie = nullptr;
    ui::RadioGroup *RadioGroupLinieS = nullptr;
    ui::RadioGroup *RadioGroupLinieA = nullptr;
    ui::DBNavigator *DBNavigatorLinie1 = nullptr;
    ui::UpravaZoznamu *zoznam = nullptr;

private:
    void postavRozlozenie();
    void naviazZoznam(db::TDMBovidat &dm);
    void nastavKontroly();
    void skontrolujKod();
    void skontrolujNazov();
    void uloz();

    Byky m_byky;
};

} // namespace bovitrak::reference
