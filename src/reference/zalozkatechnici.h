#pragma once

#include "technici.h"

#include <QSqlQuery>
#include <QWidget>

class QTableView;

namespace bovitrak::db {
class TDMBovidat;
}
namespace bovitrak::ui {
class EditovatelnyZoznam;
class DBNavigator;
class RadioGroup;
} // namespace bovitrak::ui

namespace bovitrak::reference {

// The tab sheet "Technici": the insemination technicians (ttechnik), edited in
// their grid.
class ZalozkaTechnici : public QWidget {
    Q_OBJECT
public:
    explicit ZalozkaTechnici(db::TDMBovidat &dm, QWidget *parent = nullptr);

    // Opens the list in browsing (the list holds rows); a refused statement
    // arrives as DbError.
    void otvor();
    // The list is empty: closes it and hides the grid and its navigator.
    void zatvor();

    QTableView *DBGridTechnik = nullptr;
    ui::DBNavigator *DBNavigatorTechnik = nullptr;
    ui::RadioGroup *RadioGroupTechnik = nullptr;
    ui::RadioGroup *RadioGroupRTechnik = nullptr;
    ui::EditovatelnyZoznam *zoznam = nullptr;

private:
    void postavRozlozenie();
    void naviazZoznam(db::TDMBovidat &dm);
    void nastavKontroly();
    bool skontrolujBunku(int riadok, const QString &stlpec);
    void tlac(TlacTechnikov poradie);

    db::TDMBovidat &m_dm;
    // The data set "Technici" of the printed list; it stays open for the report.
};

} // namespace bovitrak::reference
