#pragma once

#include "aktualneparametre.h"

#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QStringList>
#include <array>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;
class QStatusBar;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace bovitrak::db {
class TDMBovidat;
}
namespace bovitrak::reference {
class TFrameHDByky;
class TFrameCiselniky;
class TFrameMenovky;
} // namespace bovitrak::reference
namespace bovitrak::herd {
class TFrameHDPlemennice;
}
namespace bovitrak::events {
class TFrameOUHlasInsem;
struct Prepojenie;
class TFrameOUOpravInsem;
} // namespace bovitrak::events
namespace bovitrak::reports {
class TFrameReporty;
}
namespace bovitrak::exchange {
class TFrameData;
}
namespace bovitrak::analysis {
class TFrameDalsieZost;
}

namespace bovitrak::app {

class TFrameInfo;
class TFrameParametre;

// The main window: menu, toolbar, heading line, animal tree with the cow search,
// status bar and the eleven work areas, of which at most one is shown. It keeps
// the state that the work areas share (the current company, the tree selection,
// the report mode) and the operations they call.
class TFormHlavny : public QMainWindow {
    Q_OBJECT
public:
    // Runs the creation steps: the current parameters from `tParam` and the
    // rebuild of the event overviews. A database error is shown and the window
    // still comes up.
    explicit TFormHlavny(db::TDMBovidat &dm, QWidget *parent = nullptr);
    ~TFormHlavny() override;

    db::TDMBovidat &dm() const { return m_dm; }

    // Rebuilds `t_VprBykIns` and `t_prBykIns`; throws DbError.
    void ObnovPrehladInseminacii();
    // Fills the animal tree with the company `AktFarma`, its herds and their
    // cows; a database error is shown and leaves the tree empty.
    void NaplnStromZvierat();

    // The status bar's panels 0 to 2.
    void setStatusPanel(int index, const QString &text);
    QString statusPanel(int index) const;

    // The work areas in the order in which every command hides them.
    QList<QWidget *> workAreas() const;

    // Whether selecting a tree node expands it.
    void setTreeAutoExpand(bool on) { m_treeAutoExpand = on; }
    bool treeAutoExpand() const { return m_treeAutoExpand; }

    // Shared state of the work areas.
    QString AktFarma = QStringLiteral(" "); // param_krok + param_podn, " " without a company
    QString AktKrok;
    QString AktPodn;
    QString AktFakturacia;
    QString AktSpolocnost;
    QString AktStredisko;
    QString VybranyUzol;
    int TypUzla = 0; // picture index of the selected node: 4 company, 18 herd, 5 cow
    QString AktPodnikNazov;
    int RezimZostavy = 0;           // 0 statistics, 1 lactation curve
    AktualneParametre AktParametre; // the current parameters
    QStringList ZoznamPodnikovDZ;   // company pick list lent to the further reports

    // Controls, named as on screen.
    QToolBar *ToolBarHlavny = nullptr;
    QToolButton *ToolButtonParametre = nullptr;
    QToolButton *ToolButtonZvierata = nullptr;
    QToolButton *ToolButtonHlasenia = nullptr;
    QToolButton *ToolButtonOpravy = nullptr;
    QToolButton *ToolButtonUdajeBykov = nullptr;
    QToolButton *ToolButtonOdberatelia = nullptr;
    QToolButton *ToolButtonTechnici = nullptr;
    QToolButton *ToolButtonExport = nullptr;
    QToolButton *ToolButtonImportIns = nullptr;
    QToolButton *ToolButtonResponder = nullptr;
    QToolButton *ToolButtonInfo = nullptr;
    QToolButton *ToolButtonKoniec = nullptr;

    QFrame *PanelHorny = nullptr;
    QLabel *LabelNadpis = nullptr;
    QLabel *LabelAktParam = nullptr;
    QSplitter *SplitterLavyPravy = nullptr;
    QWidget *PanelLavy = nullptr;
    QTreeWidget *TreeViewZvierata = nullptr;
    QList<QIcon> ImageListStrom; // node pictures by index
    QWidget *PanelHladaj = nullptr;
    QLineEdit *EditHladaj = nullptr;
    QPushButton *BitBtnHladaj = nullptr;
    QWidget *PanelKlient = nullptr;
    QStatusBar *StatusBarHlavny = nullptr;

    reference::TFrameHDByky *FrameHDByky = nullptr;
    herd::TFrameHDPlemennice *FrameHDPlemennice = nullptr;
    events::TFrameOUHlasInsem *FrameOUHlasInsem = nullptr;
    events::TFrameOUOpravInsem *FrameOUOpravInsem = nullptr;
    reports::TFrameReporty *FrameReporty = nullptr;
    reference::TFrameCiselniky *FrameCiselniky = nullptr;
    reference::TFrameMenovky *FrameMenovky = nullptr;
    TFrameParametre *FrameParametre = nullptr;
    exchange::TFrameData *FrameData = nullptr;
    TFrameInfo *FrameInfo = nullptr;
    analysis::TFrameDalsieZost *FrameDalsieZost = nullptr;

    // Menus and their items.
    QMenu *MenuSubory = nullptr;
    QAction *Zalohadatabazy = nullptr;
    QAction *Obnovadatabazy = nullptr;
    QAction *Parametre = nullptr;
    QAction *Koniec = nullptr;
    QMenu *MenuAkcie = nullptr;
    QAction *Zvierata = nullptr;
    QAction *HlasenieUdajov = nullptr;
    QAction *OpravaUdajov = nullptr;
    QMenu *MenuZostavy = nullptr;
    QAction *InseminacieVyber = nullptr;
    QAction *Zostava2 = nullptr;
    QAction *LaktacnaKrivka = nullptr;
    QAction *ReprodukcnaAnalyza = nullptr;
    QAction *Fakturcia1 = nullptr;
    QAction *VysetrenieNaTelnost = nullptr;
    QMenu *MenuSignalZost = nullptr;
    QAction *Plemennicenapripustenie1 = nullptr;
    QAction *Plemennicenaotelenie1 = nullptr;
    QAction *Plemennicenazasuenie1 = nullptr;
    QAction *PlemViacPrip = nullptr;
    QAction *NepripNad60 = nullptr;
    QAction *Plemennicebezdtumuotelenia1 = nullptr;
    QAction *Reprodukntruktrastda1 = nullptr;
    QAction *TelnePlemennice = nullptr;
    QAction *VysledkyPodlaBykov = nullptr;
    QMenu *MenuByky = nullptr;
    QAction *Udajeobykoch = nullptr;
    QAction *Liniebykov1 = nullptr;
    QMenu *MenuZoznamy = nullptr;
    QAction *Zkladnsbor1 = nullptr;
    QAction *Plemenice1 = nullptr;
    QAction *Zoznamresponderov1 = nullptr;
    QMenu *MenuMenovky = nullptr;
    QAction *Dodavatelia = nullptr;
    QAction *Odberatelia = nullptr;
    QAction *BykOdberatel = nullptr;
    QAction *Technici = nullptr;
    QAction *Ciselniky1 = nullptr;
    QMenu *MenuData = nullptr;
    QMenu *MenuExportDat = nullptr;
    QAction *StrediskoZVKZA = nullptr;
    QAction *echnikStredisko = nullptr;
    QMenu *MenuImportDat = nullptr;
    QAction *OdTechnikPC = nullptr;
    QAction *OdTechnikPDA = nullptr;
    QMenu *MenuInfo = nullptr;
    QAction *Prirucka = nullptr;
    QAction *Oaplikacii = nullptr;

public slots:
    // Commands of the menus and the toolbar.
    void ZalohadatabazyClick();
    void ObnovadatabazyClick();
    void ParametreClick();
    void KoniecClick();
    void ZvierataClick();
    void ToolButtonHlaseniaClick();
    void ToolButtonOpravyClick();
    void InseminacieVyberClick();
    void Zostava2Click();
    void LaktacnaKrivkaClick();
    void ReprodukcnaAnalyzaClick();
    void Fakturcia1Click();
    void VysetrenieNaTelnostClick();
    void MenuSignalZostClick();
    void Plemennicenapripustenie1Click();
    void Plemennicenaotelenie1Click();
    void Plemennicenazasuenie1Click();
    void PlemViacPripClick();
    void NepripNad60Click();
    void Plemennicebezdtumuotelenia1Click();
    void Reprodukntruktrastda1Click();
    void TelnePlemenniceClick();
    void VysledkyPodlaBykovClick();
    void UdajeobykochClick();
    void Liniebykov1Click();
    void Zkladnsbor1Click();
    void Plemenice1Click();
    void Zoznamresponderov1Click();
    void DodavateliaClick();
    void OdberateliaClick();
    void BykOdberatelClick();
    void TechniciClick();
    void Ciselniky1Click();
    void StrediskoZVKZAClick();
    void echnikStrediskoClick();
    void OdTechnikPCClick();
    void OdTechnikPDAClick();
    void PriruckaClick();
    void OaplikaciiClick();

    // The animal tree and the cow search.
    void TreeViewZvierataChange();
    void EditHladajExit();
    void BitBtnHladajClick();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void TreeViewZvierataClick(QTreeWidgetItem *item);
    void buildToolBar();
    void buildMenu();
    void buildPanels();
    void buildStatusBar();
    // The main window's hooks for the events work areas.
    events::Prepojenie prepojenieUdalosti();
    void FormCreate();
    void FormShow();

    // Full leave of the current work area: status panels 0 and 1 emptied, the
    // heading set, the tree collapsed and disabled, the search panel and every
    // work area hidden.
    void leave(const QString &heading);
    // Only hides the work areas; heading, status bar and tree stay.
    void hideWorkAreas();
    // The guard of the commands that need a current company.
    bool podnikVybrany();
    // The tree and the search panel as the Akcie commands show them.
    void showTree();
    // The check marks of "Zvieratá" and "Hlásenie údajov" as the Akcie
    // commands leave them; a menu item must not toggle itself.
    void oznacAkcie();
    void vstupHlasenieOprava(const QString &entry);

    db::TDMBovidat &m_dm;
    std::array<QLabel *, 3> m_statusPanels{};
    bool m_treeAutoExpand = false;
    bool m_zvierataChecked = false;
    bool m_vyberKlikom = false; // the last mouse press on the tree changed the selection
};

} // namespace bovitrak::app
