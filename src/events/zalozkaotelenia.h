#pragma once

#include "events/davkaoteleni.h"
#include "events/kontroladavky.h"
#include "events/postupdavky.h"

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTableView;

namespace bovitrak::db {
class TDMBovidat;
}
namespace bovitrak::ui {
class DavkaZaznamov;
class DBNavigator;
class RadioGroup;
struct Prepojenie;
} // namespace bovitrak::ui
namespace bovitrak::events {

// The calving batch on the tab sheet "&Otelenia": the batch grid, the five
// boxes of a record typed along the Enter chain (herd, country code, number
// part, sex, calving date), the cow's registration and context. Every calving
// belongs to the current company.
class ZalozkaOtelenia : public QWidget {
    Q_OBJECT
public:
    ZalozkaOtelenia(db::TDMBovidat &dm, const ui::Prepojenie &prepojenie, QWidget *parent = nullptr);

    // The sheet as the command "Hlásenie údajov" leaves it: the batch closed, its
    // radio groups cleared, the entry panels hidden.
    void vstup();
    // "vytvorenie/ oprava dávky": the question whether to empty a batch in
    // progress, then the batch opened for the "Dávka:" group.
    void vytvorenieDavky();
    // "kontrola dávky": every record checked, the grid left with the refused ones.
    void kontrolaDavky();
    // "chybné záznamy dávky": the refused records printed, or "Prihratie:" offered.
    void chybneZaznamy();
    // "aktualizácia databázy": the checked batch posted into the herd records.
    void aktualizaciaDatabazy();
    // "opis záznamov dávky": the posted batch printed, then emptied when the user agrees.
    void opisZaznamov();

    ui::RadioGroup *RadioGroupOtlD = nullptr;
    ui::RadioGroup *RadioGroupOtlA = nullptr;
    QWidget *PanelOtlDV = nullptr;
    ui::RadioGroup *RadioGroupOtlDV = nullptr;
    ui::DBNavigator *DBNavigatorOtlDV = nullptr;
    QWidget *PanelOtlD = nullptr;
    QLineEdit *DBEditChovO = nullptr;
    QLineEdit *DBEditPlemZO = nullptr;
    QLineEdit *DBEditPlemCO = nullptr;
    QLineEdit *DBEditPohOtlO = nullptr;
    QLineEdit *DBEditDatOtlO = nullptr;
    QWidget *PanelpOtl = nullptr;
    QLabel *LabelpOtlIns = nullptr;
    QLabel *LabelpOtlOtl = nullptr;
    QTableView *DBGridOtlD = nullptr;
    ui::DavkaZaznamov *davka = nullptr;

    // The work area's record of which batches are checked and posted.
    void nastavStavKontroly(StavKontroly *stav) { m_postup.nastavStavKontroly(stav); }

signals:
    // The batch was opened for entry: it must be checked again before posting.
    void davkaOtvorena();

private:
    void postavRozlozenie();
    void naviazDavku();
    void nastavKontroly();
    void nastavRetaz();

    void skontrolujChov();
    void skontrolujPlemennicu();
    void kontextKravy();
    void uloz();
    void zobrazGrid();
    ZaznamOtelenia zaznam() const;

    void ukazNavigator();

    db::TDMBovidat &m_dm;
    const ui::Prepojenie &m_prepojenie;
    DavkaOteleni m_logika;
    // Check, refused records, posting, description: the batches' one workflow
    // (with the work area's record of checked batches, its own while the sheet
    // stands alone).
    PostupDavky m_postup;
    // The herd of the last record whose herd was confirmed.
    QString m_poslednyChov = QStringLiteral("000");
};

} // namespace bovitrak::events
