#pragma once

#include "herd/plemennice.h"
#include "ui/prepojenie.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;
class QTabWidget;
class QTableView;

namespace bovitrak::db {
class TDMBovidat;
}
namespace bovitrak::results {
class ResultList;
}
namespace bovitrak::ui {
class DBNavigator;
class EditovatelnyZoznam;
} // namespace bovitrak::ui

namespace bovitrak::herd {

// The herd overview work area: cow card, cow lists, insemination overviews and
// signal lists of the company, herd or cow chosen in the animal tree, and the
// lists of the menu "Zoznamy". Its statements and rules are Plemennice's.
class TFrameHDPlemennice : public QWidget {
    Q_OBJECT
public:
    // What the work area is entered for: a node of the animal tree, the cow
    // search, or a list of the menu "Zoznamy".
    enum class Vstup { Podnik, Chov, Plemennica, HladanaPlemennica, ZakladnySubor, ZoznamPlemennic };

    TFrameHDPlemennice(db::TDMBovidat &dm, const ui::Prepojenie &prepojenie, QWidget *parent = nullptr);

    // Shows the work area in the entry state of `vstup`.
    void vstup(Vstup vstup);

private:
    QTabWidget *PageControlPlemennice = nullptr;
    QWidget *TabSheetInseminacie = nullptr;
    QGroupBox *GroupBoxInseminacie = nullptr;
    QWidget *TabSheetSexSemeno = nullptr;
    QGroupBox *GroupBoxSexSemeno = nullptr;
    QWidget *TabSheetEmbryoT = nullptr;
    QGroupBox *GroupBoxEmbryoT = nullptr;
    QWidget *TabSheetJalKr = nullptr;
    QGroupBox *GroupBoxJalKr = nullptr;
    QWidget *TabSheetPrehlady = nullptr;
    QGroupBox *GroupBoxPrehlady = nullptr;
    QWidget *TabSheetPlemennica = nullptr;
    QGroupBox *GroupBoxPlemennica = nullptr;
    QWidget *TabSheetZoznPlem = nullptr;
    QGroupBox *GroupBoxZoznPlem = nullptr;
    QWidget *TabSheetZakSubor = nullptr;
    QGroupBox *GroupBoxZakSubor = nullptr;

    // The cow card.
    QWidget *PanelPlemP = nullptr;
    QWidget *PanelPlemPR = nullptr;
    QLineEdit *DBEditCisPlem = nullptr;
    QLineEdit *DBEditKrok = nullptr;
    QLineEdit *DBEditPodn = nullptr;
    QLineEdit *DBEditNazovPodnik = nullptr;
    QLineEdit *DBEditChom = nullptr;
    QLineEdit *DBEditNazovChov = nullptr;
    QLineEdit *DBEditDatNar = nullptr;
    QLineEdit *DBEditPlemeno = nullptr;
    QLineEdit *DBEditMatka = nullptr;
    QLineEdit *DBEditOtecLin = nullptr;
    QLineEdit *DBEditOtecReg = nullptr;
    QLineEdit *DBEditNazovOtec = nullptr;
    QTableView *DBGridPlemPr = nullptr;
    QPushButton *BitBtnReportPlem = nullptr;
    QSqlQueryModel *ADOQueryPlem = nullptr;

    // The cow list.
    QCheckBox *CheckBoxVyradene = nullptr;
    ui::DBNavigator *DBNavigatorZoznPlem = nullptr;
    QTableView *DBGridZoznPlem = nullptr;
    QLineEdit *EditZoznPlem = nullptr;
    QPushButton *ButtonZoznPlem = nullptr;
    ui::EditovatelnyZoznam *ADOQueryZoznPlem = nullptr;

    // The basic file.
    QWidget *PanelZakSubVyber = nullptr;
    QComboBox *ComboBoxZakSubVybKrok = nullptr;
    QComboBox *ComboBoxZakSubVybPodn = nullptr;
    QComboBox *ComboBoxZakSubVybChom = nullptr;
    QPushButton *ButtonZakSubVyber = nullptr;
    QCheckBox *CheckBoxVyradeneZS = nullptr;
    QTableView *DBGridZakSubor = nullptr;
    ui::DBNavigator *DBNavigatorZakSubor = nullptr;
    QLineEdit *EditZakSubor = nullptr;
    QPushButton *ButtonZakSubor = nullptr;
    QPushButton *BitBtnZakSubExcel = nullptr;
    results::ResultList *ADOQueryZakSubor = nullptr;

    void postavKartu();
    void postavZoznam();
    void postavZakladnySubor();
    void naviazZoznam();
    void naviazZakladnySubor();

    // A company or a herd of the animal tree: every tab sheet but the cow card,
    // with the captions of that level, on the first one.
    void zobrazPrehlady(bool chov);
    // A cow of the tree: the cow card alone.
    void zobrazPlemennicu();
    // The cow number searched for: the cow card; the overviews of the company
    // or herd are hidden.
    void zobrazHladanuPlemennicu();
    // "Zoznamy": one list sheet alone.
    void zobrazZoznam(QWidget *sheet);

    // Loads the sheet that is shown, when the page control is entered or its
    // sheet changes; leaving the page control empties status panel 1.
    void PageControlPlemenniceEnter();
    void PageControlPlemenniceExit();
    // The card of the cow of VybranyUzol.
    void ZobrazKartuPlemennice();
    void ukazKartu();

    void otvorZoznamPlemennic();
    void hladajVZozname();
    void pripravZakladnySubor();
    void otvorZakladnySubor();
    void hladajVZakladnomSubore();
    void vybranyKrok();
    void vybranyPodnik();

    // The search box of a list left: its number normalised, or the message of
    // an empty box.
    void normalizujHladane(QLineEdit *box);

    db::TDMBovidat &m_dm;
    ui::Prepojenie m_prepojenie;
    // While an entry arranges the sheets, their changes load nothing.
    bool m_vstupuje = false;
    // The cows whose rows of the list a store is writing.
    QStringList m_ukladaneKravy;
};

} // namespace bovitrak::herd
