#pragma once

#include "aktualneparametre.h"
#include "prikazy.h"
#include "ui/prepojenie.h"

#include <QHash>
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
    // animal tree (the event overviews are brought up to date before, by the
    // start-up). A database error is shown and the window still comes up.
    explicit TFormHlavny(db::TDMBovidat &dm, QWidget *parent = nullptr);
    ~TFormHlavny() override;

    db::TDMBovidat &dm() const { return m_dm; }

    // Rebuilds `t_VprBykIns` and `t_prBykIns` in full under the wait cursor,
    // each step shown in status panel 0; throws DbError.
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

    // The command table the menus and the toolbar are built from.
    const QList<Prikaz> &prikazy() const { return m_prikazy; }
    // Runs the named command as its menu item does.
    void spusti(const QString &meno);
    // The menu item of the named command.
    QAction *akcia(const QString &meno) const;

public slots:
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
    // The rows of the command table (prikazy.cpp).
    void postavTabulkuPrikazov();
    void spusti(const Prikaz &prikaz);
    // The commands with steps of their own.
    void ParametreClick();
    void KoniecClick();
    // "Obnova prehľadov": the full rebuild by hand; a failure is one error box.
    void ObnovaPrehladovClick();
    // "Záloha databázy" and "Obnova databázy" (exchange::PrikazyZalohy).
    void ZalohadatabazyClick();
    void ObnovadatabazyClick();
    void ZvierataClick();
    void ToolButtonHlaseniaClick();
    void ToolButtonOpravyClick();
    void buildToolBar();
    void buildMenu();
    void buildPanels();
    void buildStatusBar();
    // The one set of hooks every work area gets.
    ui::Prepojenie postavPrepojenie();
    void FormCreate();
    void FormShow();
    // Each posted batch whose confirmation the user never saw, offered for print.
    void ponukniNevytlaceneDavky();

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
    ui::Prepojenie m_prepojenie;
    QList<Prikaz> m_prikazy;
    QList<MenuPrikazov> m_menu;
    QList<TlacidloPrikazu> m_tlacidla;
    QHash<QString, QAction *> m_akcie;
    QHash<QString, QToolButton *> m_tlacidlaPodlaPrikazu;
    std::array<QLabel *, 3> m_statusPanels{};
    bool m_treeAutoExpand = false;
    bool m_zvierataChecked = false;
    bool m_vyberKlikom = false; // the last mouse press on the tree changed the selection
};

} // namespace bovitrak::app
