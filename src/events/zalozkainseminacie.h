#pragma once

#include "events/davkainseminacii.h"
#include "events/kontroladavky.h"
#include "events/postupdavky.h"
#include "events/registracia.h"

#include <QDate>
#include <QString>
#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;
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

// The insemination batch on the tab sheet "&Inseminácie": the batch grid, the boxes of a record, the cow context.
class ZalozkaInseminacie : public QWidget {
    Q_OBJECT
public:
    ZalozkaInseminacie(db::TDMBovidat &dm, const ui::Prepojenie &prepojenie, QWidget *parent = nullptr);

    // The sheet as the command "Hlásenie údajov" leaves it: the batch closed, its radio groups cleared, the entry
    // panels hidden.
    void vstup();
    // Reads the company and bull-price tables again (the command "Hlásenie
    // údajov" does it once the area is shown).
    void obnovCenniky();

    // "vytvorenie/ oprava dávky": the whole batch in browsing, ready for "Dávka:".
    void zacniVstup();

    // The batch's checked and posted state, held by the work area for all its
    // sheets (until it is given, the sheet's workflow keeps its own).
    void nastavStavKontroly(StavKontroly *stav);
    // The steps of the batch's workflow (PostupDavky) shown on the sheet:
    // "kontrola dávky": the culled cows asked about, the batch checked, the
    // refused records shown with their messages.
    void kontrolaDavky();
    // "chybné záznamy dávky": the refused records printed, or why not.
    void chybneZaznamy();
    // "aktualizácia databázy" of "Prihratie:": the checked batch posted into the
    // herd records, the overviews and the tree refreshed, the batch printed.
    void aktualizaciaDatabazy();

    ui::RadioGroup *RadioGroupInsD = nullptr;
    ui::RadioGroup *RadioGroupInsA = nullptr;
    ui::RadioGroup *RadioGroupInsDV = nullptr;
    ui::DBNavigator *DBNavigatorInsDV = nullptr;
    QTableView *DBGridInsD = nullptr;
    QWidget *PanelVstupIns = nullptr;
    QWidget *PanelZobrIns = nullptr;
    QTableView *DBGridZobrInsArchiv = nullptr;
    QTableView *DBGridZobrInsDavka = nullptr;
    QWidget *PanelpIns = nullptr;
    QLabel *LabelpInsIns = nullptr;
    QLabel *LabelpInsOtl = nullptr;
    QLabel *LabelpInsRE = nullptr;
    QLabel *LabelpInsDni = nullptr;
    QLabel *LabelHintPodnik = nullptr;
    QLabel *LabelHintChov = nullptr;
    QLabel *LabelHintTechnik = nullptr;
    QGroupBox *GroupBoxIns = nullptr;
    QLineEdit *EditIns = nullptr;
    QPushButton *ButtonVyhladajIns = nullptr;
    QLineEdit *EditResp = nullptr;
    QCheckBox *CheckBoxResp = nullptr;

    QLineEdit *DBEditKrOkIns = nullptr;
    QLineEdit *DBEditPodnikIns = nullptr;
    QLineEdit *DBEditChov = nullptr;
    QLineEdit *DBEditTechnik = nullptr;
    QLineEdit *DBEditPlemZ = nullptr;
    QLineEdit *DBEditPlemC = nullptr;
    QLineEdit *DBEditKTG = nullptr;
    QLineEdit *DBEditDatIns = nullptr;
    QLineEdit *DBEditBLin = nullptr;
    QLineEdit *DBEditBReg = nullptr;
    QLineEdit *DBEditTCHL = nullptr;
    QLineEdit *DBEditSEXS = nullptr;
    QLineEdit *DBEditTEL = nullptr;
    QLineEdit *DBEditDatOtl = nullptr;
    QLineEdit *DBEditPohOtl = nullptr;
    QLineEdit *DBEditPIns = nullptr;
    QLineEdit *DBEditPRE = nullptr;
    QLineEdit *DBEditETmatka = nullptr;
    QLineEdit *DBEditETznak = nullptr;
    QLineEdit *DBEditFaktU = nullptr;
    QLineEdit *DBEditFaktD = nullptr;
    QLineEdit *DBEditDodSp = nullptr;
    QLineEdit *DBEditDodSt = nullptr;

    ui::DavkaZaznamov *davka = nullptr;

signals:
    // An item of "Vstup dát:" was chosen: "vytvorenie/ oprava dávky" (0, the
    // batch is being changed and counts as not checked), "kontrola dávky" (1),
    // "chybné záznamy dávky" (2); emitted after the sheet has done it.
    void vstupZvoleny(int polozka);

private:
    // What the screen keeps from one record to the next while a batch is typed;
    // reset whenever an item of "Dávka:" is chosen.
    struct Pamat {
        QString chov = QStringLiteral("000");
        QString linia = QStringLiteral("   ");
        QString register_ = QStringLiteral("000");
        QString technik = QStringLiteral("000000");
        QDate datum;
        // "krok" and "podnik" of the record stored last (empty: the current company's).
        QString krok, podn;
    };

    void postavRozlozenie();
    void naviazDavku();
    // "Vstup dát:" cleared, "Dávka:" and the entry hidden, the navigator shown.
    void ukonciVstup();
    void nastavRetaz();
    void nastavKontroly();

    // --- Checks -----------------------------------------------------------------------
    void kontrolaChovu();
    void kontrolaTechnika();
    void kontrolaDatumuInseminacie();
    void kontrolaRespondera();
    // The registration, or the move, of the cow of a valid number, then her category.
    void overPlemennicu();
    // The registration of an unknown bull, then the same-day check.
    void overByka();
    void poDatumeOtelenia();

    // --- The Enter chain while adding ----------------------------------------------------
    void kontextKravy();
    void zobrazDni();
    void navrhniPoradie();
    QWidget *poPoradi();
    // The prices and the supplier; from the transfer technology the donor is done.
    QWidget *ceny(bool poPrenose);
    QWidget *cenaDavkyADodavatel();

    // --- States -------------------------------------------------------------------------
    void novyZaznam();
    void skryKontext();
    // While correcting: the donor boxes only for an embryo transfer, the prices only with invoicing.
    void nastavPolozkyOpravy();
    void zobrazHintPodniku();
    void zobrazHintChovu();
    // After the cow was registered or moved: the hooks' after-write call for her.
    void poRegistracii(const QString &krava, const QString &titulok);
    bool pridava() const;
    QString krava() const;
    ZaznamInseminacie zaznamZBoxov() const;
    int aktualneId() const;

    db::TDMBovidat &m_dm;
    const ui::Prepojenie &m_prepojenie;
    DavkaInseminacii m_logika;
    Registracia m_registracia;
    Pamat m_pamat;
    KontextKravy m_kontext;
    bool m_kontextZnamy = false;
    // The record registered its cow: storing it sets her category in the animal list.
    bool m_zaregistrovala = false;
    QSqlQueryModel *m_archivKravy = nullptr;
    QSqlQueryModel *m_davkaKravy = nullptr;
    // Check, refused records, posting: the batches' one workflow.
    PostupDavky m_postup;
};

} // namespace bovitrak::events
