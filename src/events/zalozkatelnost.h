#pragma once

#include "events/davkatelnosti.h"
#include "events/postupdavky.h"

#include <QWidget>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace bovitrak::db {
class TDMBovidat;
}
namespace bovitrak::ui {
class DavkaZaznamov;
class DBNavigator;
class PoleDatumu;
class RadioGroup;
struct Prepojenie;
} // namespace bovitrak::ui
namespace bovitrak::events {

class VysledkyTelnosti;

// The pregnancy-check batch on the tab sheet "&Teľnosť": the cows due for a
// check chosen by company range and period, then one result after the other in
// the quick-entry box (or the grid's "po vyšetr." column, or the result box).
class ZalozkaTelnost : public QWidget {
    Q_OBJECT
public:
    ZalozkaTelnost(db::TDMBovidat &dm, const ui::Prepojenie &prepojenie, QWidget *parent = nullptr);

    // The sheet as the command "Hlásenie údajov" leaves it: the batch closed, its radio group cleared, the entry panels
    // hidden.
    void vstup();
    // Stores a result typed into the grid or the result box and not entered
    // yet (before posting or leaving the sheet).
    void ulozRozpracovane();
    // "aktualizácia databázy": the entered results posted into the inseminations,
    // the posted rows printed and removed from the batch.
    void prihraj();

    ui::RadioGroup *RadioGroupTelD = nullptr;

    QFrame *PanelHlasTelVybOkr = nullptr;
    QComboBox *ComboBoxHlasTelOdOkr = nullptr;
    QComboBox *ComboBoxHlasTelDoOkr = nullptr;
    QPushButton *ButtonHlasTelOkrPotvrd = nullptr;
    QPushButton *ButtonHlasTelOkrZrus = nullptr;

    QFrame *PanelT = nullptr;
    QLabel *LabelTMin = nullptr;
    QLabel *LabelTMax = nullptr;
    ui::PoleDatumu *DateTimePickerTOd = nullptr;
    ui::PoleDatumu *DateTimePickerTDo = nullptr;
    QPushButton *ButtonTPotvrd = nullptr;
    QPushButton *ButtonTZrus = nullptr;

    QFrame *PanelTel = nullptr;
    QLineEdit *DBEditTKrok = nullptr;
    QLineEdit *DBEditTPodn = nullptr;
    QLabel *LabelTNazov = nullptr;
    QLineEdit *DBEditTPlem = nullptr;
    QLineEdit *DBEditZTEL = nullptr;
    QLineEdit *EditZTel = nullptr;

    QLabel *LabelTObd = nullptr;
    QTableView *DBGridTel = nullptr;
    ui::DBNavigator *DBNavigatorTel = nullptr;

    QGroupBox *GroupBoxTel = nullptr;
    QLineEdit *EditPlem = nullptr;
    QPushButton *ButtonHladaj = nullptr;

    ui::DavkaZaznamov *davka = nullptr;

    // The work area's record of which batches are checked and posted.
    void nastavStavKontroly(StavKontroly *stav) { m_postup.nastavStavKontroly(stav); }

signals:
    // "aktualizácia databázy" was chosen; the typed results are stored.
    void aktualizaciaDatabazy();

private:
    void postavRozlozenie();
    void naviazDavku();
    void nastavUdalosti();

    void vyberVysetrovky();
    void potvrdRozsah();
    void potvrdObdobie();
    void hlasenieTelnosti();
    void zrusSkupinu();
    void otvorDavku();
    void ukazVysledky();
    void pripravRychlyZapis();
    void rychlyZapis();
    void ulozZBoxu();
    void zmenaRiadku();
    void zmaz();
    void hladaj();
    // Stores the typed result of the grid's row (the one rule); false when refused.
    bool ulozVysledok(int riadok, const QString &napisane);

    db::TDMBovidat &m_dm;
    const ui::Prepojenie &m_prepojenie;
    DavkaTelnosti m_logika;
    // The posting, its after-write call and print: the batches' one workflow.
    PostupDavky m_postup;
    VysledkyTelnosti *m_vysledky = nullptr;
    QString m_krok, m_podn;
    // The quick entry stored the last row: Enter waits until another row is chosen.
    bool m_zaKoncom = false;
};

} // namespace bovitrak::events
