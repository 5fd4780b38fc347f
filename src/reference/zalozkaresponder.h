#pragma once

#include "respondery.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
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

// The tab sheet "Zoznam responderov": cows and their responder numbers (t_resp),
// edited in the grid, with the searches of a cow's responder and of a
// responder's cow.
class ZalozkaResponder : public QWidget {
    Q_OBJECT
public:
    explicit ZalozkaResponder(db::TDMBovidat &dm, QWidget *parent = nullptr);

    // Opens the list ordered by the cow number; a refused statement arrives as
    // DbError.
    void otvor();
    void zatvor();

    QTableView *DBGridResp = nullptr;
    ui::DBNavigator *DBNavigatorResp = nullptr;
    QLineEdit *EditCisPlem = nullptr;
    QPushButton *ButtonHladajResponder = nullptr;
    QLineEdit *EditRespKrok = nullptr;
    QLineEdit *EditRespPodn = nullptr;
    QLineEdit *EditRespChov = nullptr;
    QLineEdit *EditCisResp = nullptr;
    QPushButton *ButtonHladajPlemennicu = nullptr;
    ui::RadioGroup *RadioGroupZotried = nullptr;
    ui::EditovatelnyZoznam *zoznam = nullptr;

private:
    void postavRozlozenie();
    void naviazZoznam(db::TDMBovidat &dm);
    // The cow number box and the Enter order of the search boxes.
    void nastavKontroly();
    void HladajResponderClick();
    void HladajPlemennicuClick();
    void zotried(PoradieResponderov poradie);
    // The row of the grid that the search found, or -1 with the plain message.
    int najdi(const common::Hladanie &hladanie, const QString &spravaNeuspechu);
};

} // namespace bovitrak::reference
