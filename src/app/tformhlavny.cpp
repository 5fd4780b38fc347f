/*
 * The main window. The constructor builds the command table, the toolbar and menus from it, the
 * panels with every work area stacked in one grid cell, and a status bar of three fixed panels. It
 * then reads the current parameters and fills the animal tree. Every menu item and toolbar button
 * runs through spusti by command name: the row's edition rule, its leave and heading, then the
 * work area's entry. The work areas reach the window's current values through ui::Prepojenie
 * closures that read its members at call time. Selecting a tree node, a search or the reporting
 * commands decide which FrameHDPlemennice or event frame entry is shown.
 */
#include "tformhlavny.h"
#include "ui/waitcursor.h"

#include "edition.h"
#include "navigacia.h"
#include "pictures.h"
#include "startupstate.h"
#include "stromzvierat.h"
#include "tframeinfo.h"
#include "tframeparametre.h"
#include "typaplikacie.h"
#include "common/prehladinseminacii.h"
#include "ui/dialogs.h"

#include "analysis/tframedalsiezost.h"
#include "common/cisloplemennice.h"
#include "common/displayformat.h"
#include "db/dberror.h"
#include "db/tdmbovidat.h"
#include "events/tframeouhlasinsem.h"
#include "events/tframeouopravinsem.h"
#include "events/ukazpostupu.h"
#include "exchange/prikazyzalohy.h"
#include "exchange/tframedata.h"
#include "herd/tframehdplemennice.h"
#include "reference/byky.h"
#include "reference/menovky.h"
#include "reference/tframeciselniky.h"
#include "reference/tframehdbyky.h"
#include "reference/tframemenovky.h"
#include "reports/tframereporty.h"
#include "ui/editevents.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace bovitrak::app {

namespace {

// Used both as the window title and as the caption of this window's error dialogs.
const QString Caption = QStringLiteral("Bovitrak");

QFont arial(int pixels, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    // Sizing in pixels keeps the heading the same height whatever the screen's point-to-pixel
    // scaling is.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    // QLabel draws its text in the WindowText role, so this is what colours a label.
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// The edition colour belongs to the main window's own surface; a work area
// keeps the colour of the desktop style.
void keepOwnColour(QWidget *workArea)
{
    // Without automatic fill, the area would not paint its own background, and the edition colour
    // of the central widget would show through it.
    workArea->setAutoFillBackground(true);
    QPalette palette = workArea->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    workArea->setPalette(palette);
}

} // namespace

// The order of construction matters. The Prepojenie is made first because the frames receive it in
// buildPanels. The tables come before the toolbar and menus that read them. The status bar must
// exist before FormCreate writes the date into panel 2.
TFormHlavny::TFormHlavny(db::TDMBovidat &dm, QWidget *parent) : QMainWindow(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("FormHlavny"));
    setWindowTitle(Caption);
    setWindowIcon(QIcon(Pictures::logo(64)));
    // With the window maximized, this size is only the one it takes when it is restored.
    resize(1024, 660);
    setWindowState(Qt::WindowMaximized);

    m_prepojenie = postavPrepojenie();
    postavTabulkuPrikazov();
    buildToolBar();
    buildMenu();
    buildPanels();
    buildStatusBar();
    FormCreate();
}

TFormHlavny::~TFormHlavny() = default;

void TFormHlavny::buildToolBar()
{
    ToolBarHlavny = new QToolBar(QStringLiteral("ToolBarHlavny"), this);
    ToolBarHlavny->setObjectName(QStringLiteral("ToolBarHlavny"));
    ToolBarHlavny->setMovable(false);
    ToolBarHlavny->setFloatable(false);
    ToolBarHlavny->setIconSize(QSize(28, 28));
    ToolBarHlavny->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, ToolBarHlavny);

    // The buttons are created in table order; a true oddelovacPred puts a separator just before
    // its button.
    for (const TlacidloPrikazu &t : std::as_const(m_tlacidla)) {
        if (t.oddelovacPred)
            ToolBarHlavny->addSeparator();
        auto *b = new QToolButton(ToolBarHlavny);
        b->setObjectName(t.meno);
        b->setIcon(Pictures::toolIcon(t.obrazok));
        b->setIconSize(ToolBarHlavny->iconSize());
        b->setAutoRaise(true);
        b->setToolTip(t.tip);
        b->setStatusTip(t.tip);
        b->setFocusPolicy(Qt::NoFocus);
        // The name is copied so that the click handler does not refer to a row of m_tlacidla.
        const QString prikaz = t.prikaz;
        connect(b, &QToolButton::clicked, this, [this, prikaz] { spusti(prikaz); });
        ToolBarHlavny->addWidget(b);
        // Maps the command name to its button so that FormShow can disable the button together
        // with its command. If two buttons named the same command, only the last would be kept.
        m_tlacidlaPodlaPrikazu.insert(prikaz, b);
    }
}

void TFormHlavny::buildMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenuHlavny"));

    // The menus of the bar in the table's order; a submenu is made where its
    // first item comes, so it sits among its parent's items in that order.
    QHash<QString, QMenu *> menus;
    // Recursive, hence a std::function rather than a plain lambda. A menu already made is returned
    // from `menus`; otherwise its parent is made first. For example, the first `ms` row creates
    // MenuSignalZost inside MenuZostavy right after "Vyšetrenie na teľnosť" and before "Teľné
    // plemennice". An unknown name gives nullptr.
    std::function<QMenu *(const QString &)> menuPodla = [&](const QString &meno) -> QMenu * {
        if (QMenu *hotove = menus.value(meno))
            return hotove;
        const auto m =
            std::find_if(m_menu.cbegin(), m_menu.cend(), [&](const MenuPrikazov &x) { return x.meno == meno; });
        if (m == m_menu.cend())
            return nullptr;
        QMenu *menu = m->nadradene.isEmpty() ? bar->addMenu(m->text) : menuPodla(m->nadradene)->addMenu(m->text);
        menu->setObjectName(m->meno);
        menu->menuAction()->setObjectName(m->meno + QStringLiteral("Item"));
        menu->setToolTipsVisible(true);
        if (!m->tip.isEmpty()) {
            menu->menuAction()->setToolTip(m->tip);
            menu->menuAction()->setStatusTip(m->tip);
        }
        if (!m->priOtvoreni.isEmpty()) {
            const QString prikaz = m->priOtvoreni;
            connect(menu, &QMenu::aboutToShow, this, [this, prikaz] { spusti(prikaz); });
        }
        menus.insert(m->meno, menu);
        return menu;
    };
    // The top-level menus are created first, in table order, so the bar keeps that order even for
    // a menu whose items come late or never.
    for (const MenuPrikazov &m : std::as_const(m_menu)) {
        if (m.nadradene.isEmpty())
            menuPodla(m.meno);
    }
    for (const Prikaz &p : std::as_const(m_prikazy)) {
        QMenu *menu = p.menu.isEmpty() ? nullptr : menuPodla(p.menu);
        // The check below also skips a row whose menu name is not found in m_menu.
        if (!menu)
            continue; // a command without an item (opening a submenu)
        if (p.oddelovacPred)
            menu->addSeparator();
        QAction *a = menu->addAction(p.text);
        a->setObjectName(p.meno);
        // Only rows marked zaskrtavaci become checkable. A checkable QAction flips its check on
        // every trigger, which oznacAkcie later corrects.
        a->setCheckable(p.zaskrtavaci);
        if (!p.tip.isEmpty()) {
            a->setToolTip(p.tip);
            a->setStatusTip(p.tip);
        }
        const QString meno = p.meno;
        connect(a, &QAction::triggered, this, [this, meno] { spusti(meno); });
        // akcia() answers from this map, so it returns null for a command that has no menu item.
        m_akcie.insert(p.meno, a);
    }
}

QAction *TFormHlavny::akcia(const QString &meno) const
{
    return m_akcie.value(meno);
}

void TFormHlavny::spusti(const QString &meno)
{
    // The search is linear by name and the first matching row wins.
    for (const Prikaz &p : std::as_const(m_prikazy)) {
        if (p.meno == meno) {
            spusti(p);
            return;
        }
    }
    qWarning("No command %s", qPrintable(meno));
}

// The steps run in a fixed order: the edition rule (refused silently), the not-built check
// (information only), the leave chosen by the row, and finally the entry. Example for UplnyPanel0:
// panel 1 holds "X"; leave empties it and sets the heading, then "X" is written back.
void TFormHlavny::spusti(const Prikaz &p)
{
    if (p.povoleny && !p.povoleny())
        return;
    if (!p.zostaveny()) {
        ui::dialogs().information(textyPrikazov::nezostavene(), p.text);
        return;
    }
    switch (p.odchod) {
    case Odchod::Uplny:
        // Without a heading in the row, value_or passes the current heading, so leave sets it to
        // itself.
        leave(p.nadpis.value_or(LabelNadpis->text()));
        break;
    case Odchod::UplnyPanel0: {
        const QString panel1 = statusPanel(1);
        leave(p.nadpis.value_or(LabelNadpis->text()));
        setStatusPanel(1, panel1);
        break;
    }
    case Odchod::Prepnutie:
        // A switch hides the other areas only: the status bar, tree and search panel stay as they
        // were.
        hideWorkAreas();
        if (p.nadpis)
            LabelNadpis->setText(*p.nadpis);
        break;
    case Odchod::Vlastny:
        // These commands run their own steps (ParametreClick, ZvierataClick, KoniecClick and the
        // like) from the entry.
        break;
    }
    p.vstup();
}

void TFormHlavny::buildPanels()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("PanelHlavny"));
    // Filling is needed for the edition colour that FormShow sets on this widget to be painted.
    central->setAutoFillBackground(true);
    setCentralWidget(central);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    PanelHorny = new QFrame(central);
    PanelHorny->setObjectName(QStringLiteral("PanelHorny"));
    PanelHorny->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelHorny->setFixedHeight(20);
    auto *top = new QHBoxLayout(PanelHorny);
    top->setContentsMargins(6, 0, 6, 0);
    LabelNadpis = new QLabel(PanelHorny);
    LabelNadpis->setObjectName(QStringLiteral("LabelNadpis"));
    LabelNadpis->setFont(arial(13, true));
    setTextColour(LabelNadpis, QColor(128, 0, 0));
    // Starts as a single blank, matching the blank AktFarma of "no current company".
    LabelAktParam = new QLabel(QStringLiteral(" "), PanelHorny);
    LabelAktParam->setObjectName(QStringLiteral("LabelAktParam"));
    QFont bold = LabelAktParam->font();
    bold.setBold(true);
    LabelAktParam->setFont(bold);
    LabelAktParam->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextColour(LabelAktParam, Qt::red);
    top->addWidget(LabelNadpis);
    top->addStretch(1);
    top->addWidget(LabelAktParam);
    layout->addWidget(PanelHorny);

    SplitterLavyPravy = new QSplitter(Qt::Horizontal, central);
    SplitterLavyPravy->setObjectName(QStringLiteral("SplitterLavyPravy"));
    // Neither the tree side nor the work-area side can be dragged down to zero width.
    SplitterLavyPravy->setChildrenCollapsible(false);
    layout->addWidget(SplitterLavyPravy, 1);

    PanelLavy = new QWidget(SplitterLavyPravy);
    PanelLavy->setObjectName(QStringLiteral("PanelLavy"));
    auto *left = new QVBoxLayout(PanelLavy);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(2);
    TreeViewZvierata = new QTreeWidget(PanelLavy);
    TreeViewZvierata->setObjectName(QStringLiteral("TreeViewZvierata"));
    TreeViewZvierata->setHeaderHidden(true);
    TreeViewZvierata->setColumnCount(1);
    TreeViewZvierata->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeViewZvierata->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeViewZvierata->setSelectionBehavior(QAbstractItemView::SelectRows);
    TreeViewZvierata->setAllColumnsShowFocus(true);
    TreeViewZvierata->setIconSize(QSize(16, 16));
    // The panel is narrow: a cow's node scrolls sideways rather than losing its
    // category at the end.
    TreeViewZvierata->setTextElideMode(Qt::ElideNone);
    TreeViewZvierata->setUniformRowHeights(true);
    TreeViewZvierata->header()->setStretchLastSection(false);
    TreeViewZvierata->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Indexed by the picture numbers (UzolPodnik and the others) that NaplnStromZvierat stores in
    // each node.
    ImageListStrom = Pictures::treeImages();
    connect(TreeViewZvierata, &QTreeWidget::itemSelectionChanged, this, &TFormHlavny::TreeViewZvierataChange);
    connect(TreeViewZvierata, &QTreeWidget::itemClicked, this, &TFormHlavny::TreeViewZvierataClick);
    // The filter sees a mouse press before the selection changes, which is what lets
    // TreeViewZvierataClick tell a click that changed the selection from one that did not.
    TreeViewZvierata->viewport()->installEventFilter(this);
    left->addWidget(TreeViewZvierata, 1);
    // Keeps the search panel at the bottom while the tree is hidden.
    left->addStretch(0);

    PanelHladaj = new QWidget(PanelLavy);
    PanelHladaj->setObjectName(QStringLiteral("PanelHladaj"));
    auto *search = new QHBoxLayout(PanelHladaj);
    search->setContentsMargins(2, 2, 2, 2);
    EditHladaj = new QLineEdit(PanelHladaj);
    EditHladaj->setObjectName(QStringLiteral("EditHladaj"));
    BitBtnHladaj = new QPushButton(QStringLiteral("&Hľadaj"), PanelHladaj);
    BitBtnHladaj->setObjectName(QStringLiteral("BitBtnHladaj"));
    BitBtnHladaj->setAutoDefault(true); // Enter on the focused button searches
    // Enter moves focus to the button, so leaving the box runs EditHladajExit first and a second
    // Enter then presses the default button.
    ui::onEnter(EditHladaj, [this] { BitBtnHladaj->setFocus(Qt::TabFocusReason); });
    ui::onExit(EditHladaj, [this] { EditHladajExit(); });
    connect(BitBtnHladaj, &QPushButton::clicked, this, &TFormHlavny::BitBtnHladajClick);
    search->addWidget(EditHladaj, 1);
    search->addWidget(BitBtnHladaj);
    left->addWidget(PanelHladaj);

    PanelKlient = new QWidget(SplitterLavyPravy);
    PanelKlient->setObjectName(QStringLiteral("PanelKlient"));
    auto *client = new QGridLayout(PanelKlient);
    client->setContentsMargins(0, 0, 0, 0);

    FrameHDByky = new reference::TFrameHDByky(m_dm, PanelKlient);
    FrameHDPlemennice = new herd::TFrameHDPlemennice(m_dm, m_prepojenie, PanelKlient);
    FrameOUHlasInsem = new events::TFrameOUHlasInsem(m_dm, m_prepojenie, PanelKlient);
    FrameOUOpravInsem = new events::TFrameOUOpravInsem(m_dm, m_prepojenie, PanelKlient);
    FrameReporty = new reports::TFrameReporty(m_dm, m_prepojenie, PanelKlient);
    FrameCiselniky = new reference::TFrameCiselniky(m_dm, PanelKlient);
    FrameMenovky = new reference::TFrameMenovky(m_dm, PanelKlient);
    FrameParametre = new TFrameParametre(m_dm, AktParametre, PanelKlient);
    connect(FrameParametre, &TFrameParametre::aktFarmaChanged, this,
            [this](const QString &farma) { AktFarma = farma; });
    connect(FrameParametre, &TFrameParametre::aktParamChanged, LabelAktParam, &QLabel::setText);
    // Once a company is confirmed in the parameters, the tree is refilled for the farm that
    // aktFarmaChanged has just stored.
    connect(FrameParametre, &TFrameParametre::podnikPotvrdeny, this, &TFormHlavny::NaplnStromZvierat);
    FrameData = new exchange::TFrameData(m_dm, m_prepojenie, PanelKlient);
    FrameInfo = new TFrameInfo(PanelKlient);
    FrameDalsieZost = new analysis::TFrameDalsieZost(m_dm, m_prepojenie, PanelKlient);
    // All in one cell: each takes the whole client area when it is the one shown.
    for (QWidget *area : workAreas()) {
        client->addWidget(area, 0, 0);
        keepOwnColour(area);
    }

    SplitterLavyPravy->addWidget(PanelLavy);
    SplitterLavyPravy->addWidget(PanelKlient);
    SplitterLavyPravy->setStretchFactor(0, 0);
    SplitterLavyPravy->setStretchFactor(1, 1);
    // The tree side starts 225 pixels wide; with stretch factor 0 it keeps that width when the
    // window grows.
    SplitterLavyPravy->setSizes({225, 1024 - 225});
}

ui::Prepojenie TFormHlavny::postavPrepojenie()
{
    // Values are read when asked: the areas see those the main window holds now
    // (the parameters kept at their entry, the node selected last).
    ui::Prepojenie p;
    p.AktKrok = [this] { return AktKrok; };
    p.AktPodn = [this] { return AktPodn; };
    p.AktFakturacia = [this] { return AktFakturacia; };
    p.AktSpolocnost = [this] { return AktSpolocnost; };
    p.AktStredisko = [this] { return AktStredisko; };
    // TypAplikacie is not a member, so nothing is captured; it is still read at call time.
    p.TypAplikacie = [] { return TypAplikacie; };
    p.VybranyUzol = [this] { return VybranyUzol; };
    p.TypUzla = [this] { return TypUzla; };
    p.AktPodnikNazov = [this] { return AktPodnikNazov; };
    p.nastavStatus = [this](int panel, const QString &text) { setStatusPanel(panel, text); };
    p.NaplnStromZvierat = [this] { NaplnStromZvierat(); };
    // After a write only the cows it wrote are refreshed (with any a refresh
    // cut short left pending); no cows named: all of them.
    // After a restore the program ends as after "Koniec", but the views are left.
    p.UkonciProgram = [this] {
        m_dm.close();
        close();
        QCoreApplication::quit();
    };
    // With no cows named, the full rebuild runs, showing its steps in panel 0; any DbError from it
    // reaches the caller of the closure.
    p.ObnovPrehladInseminacii = [this](const QStringList &kravy) {
        if (kravy.isEmpty()) {
            ObnovPrehladInseminacii();
            return;
        }
        ui::WaitCursor wait;
        common::PrehladInseminacii::obnovCakajuce(m_dm, kravy);
    };
    return p;
}

void TFormHlavny::buildStatusBar()
{
    StatusBarHlavny = new QStatusBar(this);
    StatusBarHlavny->setObjectName(QStringLiteral("StatusBarHlavny"));
    StatusBarHlavny->setSizeGripEnabled(false);
    setStatusBar(StatusBarHlavny);
    // Panels 0 and 1 get fixed widths of 500 and 400 pixels; panel 2 needs at least 25 and takes
    // the rest.
    const std::array<int, 3> widths{500, 400, 25};
    for (int i = 0; i < 3; ++i) {
        auto *panel = new QLabel(StatusBarHlavny);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setIndent(3);
        if (i < 2)
            panel->setFixedWidth(widths[i]);
        else
            panel->setMinimumWidth(widths[i]);
        // Permanent: a message shown in the status bar never hides them. The last
        // one runs to the right edge.
        StatusBarHlavny->addPermanentWidget(panel, i < 2 ? 0 : 1);
        // Indexed 0 to 2 by setStatusPanel and statusPanel, which both ignore other indexes.
        m_statusPanels[i] = panel;
    }
}

bool TFormHlavny::event(QEvent *event)
{
    // The status bar holds the program's three panels only; the hints of the
    // toolbar buttons and menu items show as tool tips.
    if (event->type() == QEvent::StatusTip)
        return true;
    return QMainWindow::event(event);
}

bool TFormHlavny::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TreeViewZvierata->viewport() && event->type() == QEvent::MouseButtonPress)
        m_vyberKlikom = false;
    // The filter only observes: the press still goes on to the tree.
    return QMainWindow::eventFilter(watched, event);
}

// Trace: a press sets m_vyberKlikom false. If the selection changes, TreeViewZvierataChange sets
// it true and enters the area, and this click handler then does nothing. If it does not change,
// the flag stays false and the node is entered here.
void TFormHlavny::TreeViewZvierataClick(QTreeWidgetItem *item)
{
    // A click on the node that is already selected changes no selection, yet it
    // asks for that node's work area again (it may have been hidden since).
    if (!m_vyberKlikom && item && item->isSelected())
        TreeViewZvierataChange();
}

QList<QWidget *> TFormHlavny::workAreas() const
{
    // A work area missing from this list would not sit in the client cell and would not be hidden
    // by any leave.
    return {FrameHDByky,  FrameHDPlemennice, FrameOUHlasInsem, FrameOUOpravInsem, FrameReporty,   FrameCiselniky,
            FrameMenovky, FrameParametre,    FrameData,        FrameInfo,         FrameDalsieZost};
}

void TFormHlavny::setStatusPanel(int index, const QString &text)
{
    // An index outside 0 to 2 is ignored.
    if (index >= 0 && index < int(m_statusPanels.size()))
        m_statusPanels[index]->setText(text);
}

QString TFormHlavny::statusPanel(int index) const
{
    if (index >= 0 && index < int(m_statusPanels.size()))
        return m_statusPanels[index]->text();
    return {};
}

// Puts the window in its "no company" state: every work area, the search panel and the tree
// hidden, and AktFarma a single blank. Only when tParam holds exactly one row are the parameters
// taken and the tree filled; the tree still stays hidden until showTree. A DbError is shown and
// the window goes on with no company.
void TFormHlavny::FormCreate()
{
    EditHladaj->clear();
    AktFarma = QStringLiteral(" ");
    m_treeAutoExpand = true;
    hideWorkAreas();
    ZoznamPodnikovDZ.clear();
    PanelHladaj->hide();
    TreeViewZvierata->hide();
    setStatusPanel(2, common::format::date(QDate::currentDate(), QStringLiteral("dd.mm.yyyy")));

    try {
        if (const auto parametre = StartupState::readAktualneParametre(m_dm)) {
            AktParametre = *parametre;
            AktFarma = StartupState::aktFarma(parametre);
            NaplnStromZvierat();
        }
    } catch (const db::DbError &e) {
        ui::dialogs().error(e.message(), Caption);
    }
}

// The callback writes each step into panel 0 and repaints the window. User input is excluded, so
// no command can start in the middle of the rebuild. On a DbError the exception leaves before
// panel 0 is cleared.
void TFormHlavny::ObnovPrehladInseminacii()
{
    ui::WaitCursor wait;
    // Each step in status panel 0 as it begins, the window painted between them.
    common::PrehladInseminacii::obnov(m_dm, [this](const QString &krok) {
        setStatusPanel(0, krok);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    setStatusPanel(0, {});
}

void TFormHlavny::ZalohadatabazyClick()
{
    // A new PrikazyZalohy is built for each click and lives only for this call.
    exchange::PrikazyZalohy(m_dm, m_prepojenie, this).ZalohadatabazyClick();
}

void TFormHlavny::ObnovadatabazyClick()
{
    exchange::PrikazyZalohy(m_dm, m_prepojenie, this).ObnovadatabazyClick();
}

// On success, panel 0 reports the rebuilt overviews. On failure it is emptied and the error text
// is shown after the failure caption; the window is otherwise left as it was.
void TFormHlavny::ObnovaPrehladovClick()
{
    try {
        ObnovPrehladInseminacii();
        setStatusPanel(0, textyHlavneho::prehladyObnovene);
    } catch (const db::DbError &e) {
        setStatusPanel(0, {});
        ui::dialogs().error(ui::textyPrepojenia::obnovaZlyhala + e.message(), textyHlavneho::obnovaPrehladov);
    }
}

void TFormHlavny::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimized window.
    // Only a show caused by the program reads the version and edition and offers unprinted
    // batches.
    if (!event->spontaneous()) {
        FormShow();
        ponukniNevytlaceneDavky();
    }
}

void TFormHlavny::ponukniNevytlaceneDavky()
{
    // The program ended after a posting's commit, before its confirmation and
    // print were seen: they are offered now, once.
    events::PostupDavky postup(m_dm, m_prepojenie);
    // The offer is built from the data module and handed to vybav, which handles the batches the
    // user takes.
    events::vybav(postup, postup.ponukaNevytlacenych());
}

void TFormHlavny::FormShow()
{
    // A missing file or key still sets the caption, as "verzia " with an empty version. Only an
    // unreadable file shows the configuration error.
    if (const auto version = StartupState::readVersion())
        FrameInfo->nastavVerziu(StartupState::versionCaption(*version));
    else
        ui::dialogs().error(StartupState::chybaKonfiguracie(), Caption);

    // The edition is known now: each command offered or not by its rule.
    for (const Prikaz &p : std::as_const(m_prikazy)) {
        // Rows without a rule are left enabled. The rule is checked again in spusti, so a disabled
        // command cannot run from anywhere else either.
        if (!p.povoleny)
            continue;
        const bool povoleny = p.povoleny();
        if (QAction *a = m_akcie.value(p.meno))
            a->setEnabled(povoleny);
        if (QToolButton *b = m_tlacidlaPodlaPrikazu.value(p.meno))
            b->setEnabled(povoleny);
    }
    const EditionLook look = editionLook(TypAplikacie);
    // An unknown edition keeps the default colours and edition label.
    if (!look.known)
        return;
    // Only the central widget takes the edition colour; each work area paints its own background
    // (see keepOwnColour).
    QPalette palette = centralWidget()->palette();
    palette.setColor(QPalette::Window, look.colour);
    centralWidget()->setPalette(palette);
    FrameInfo->nastavEdiciu(look.label);
}

void TFormHlavny::leave(const QString &heading)
{
    setStatusPanel(0, QString());
    setStatusPanel(1, QString());
    LabelNadpis->setText(heading);
    // The tree is collapsed and disabled but stays visible; ZvierataClick and the reporting
    // commands enable it again through showTree.
    TreeViewZvierata->collapseAll();
    TreeViewZvierata->setEnabled(false);
    PanelHladaj->hide();
    hideWorkAreas();
}

void TFormHlavny::hideWorkAreas()
{
    for (QWidget *area : workAreas())
        area->hide();
}

void TFormHlavny::KoniecClick()
{
    // The exit never stops here: views left behind are dropped on the next exit.
    try {
        // The views are dropped before the database is closed.
        StartupState::dropReportViews(m_dm);
    } catch (const db::DbError &e) {
        qWarning("%s", qPrintable(e.message()));
    }
    m_dm.close();
    close();
    // close() alone would only hide the main window; quit ends the event loop, so the program
    // ends.
    QCoreApplication::quit();
}

void TFormHlavny::ParametreClick()
{
    setStatusPanel(0, QString());
    setStatusPanel(1, QString());
    LabelAktParam->setText(QString());
    LabelNadpis->setText(QStringLiteral("Parametre"));
    // Unlike leave, the tree is hidden rather than disabled, and the current-parameters label is
    // blanked until the frame reports new text.
    TreeViewZvierata->hide();
    PanelHladaj->hide();
    hideWorkAreas();
    FrameParametre->vstup();
}

bool TFormHlavny::podnikVybrany()
{
    // AktFarma is a single blank until a company is set, from tParam at start-up or through the
    // parameters frame.
    if (Navigacia::jePodnikVybrany(AktFarma))
        return true;
    ui::dialogs().error(QStringLiteral("Nebol vybraný aktuálny podnik !"), QStringLiteral("Výber podniku"));
    return false;
}

// Triggering a checkable action flips its mark before the command runs. This writes the marks
// back: Zvierata follows m_zvierataChecked, and HlasenieUdajov is always unchecked.
void TFormHlavny::oznacAkcie()
{
    akcia(QStringLiteral("Zvierata"))->setChecked(m_zvierataChecked);
    akcia(QStringLiteral("HlasenieUdajov"))->setChecked(false);
}

void TFormHlavny::showTree()
{
    // While this is set, selecting a node also expands it.
    m_treeAutoExpand = true;
    TreeViewZvierata->setEnabled(true);
    TreeViewZvierata->show();
    PanelHladaj->show();
}

void TFormHlavny::ZvierataClick()
{
    if (!podnikVybrany()) {
        // A refused command still restores the marks, undoing the flip its trigger made.
        oznacAkcie();
        return;
    }
    setStatusPanel(1, QString());
    m_zvierataChecked = true;
    oznacAkcie();
    LabelNadpis->setText(QStringLiteral("Prehľady zvierat"));
    showTree();
    hideWorkAreas();
}

void TFormHlavny::ToolButtonHlaseniaClick()
{
    if (!podnikVybrany()) {
        oznacAkcie();
        return;
    }
    setStatusPanel(0, QString());
    setStatusPanel(1, QString());
    m_zvierataChecked = true;
    oznacAkcie();
    showTree();
    hideWorkAreas();
    vstupHlasenieOprava(QStringLiteral("Hlásenie údajov"));
}

void TFormHlavny::ToolButtonOpravyClick()
{
    if (!podnikVybrany()) {
        oznacAkcie();
        return;
    }
    // Only the corrections entry shows a wait cursor for the whole call.
    ui::WaitCursor wait;
    setStatusPanel(0, QString());
    setStatusPanel(1, QString());
    m_zvierataChecked = true;
    oznacAkcie();
    showTree();
    hideWorkAreas();
    vstupHlasenieOprava(QStringLiteral("Oprava údajov"));
}

void TFormHlavny::vstupHlasenieOprava(const QString &entry)
{
    // The reporting and corrections areas keep the parameters that were current
    // when they were entered.
    AktKrok = AktParametre.param_krok;
    AktPodn = AktParametre.param_podn;
    AktFakturacia = AktParametre.param_fakturacia;
    AktSpolocnost = AktParametre.param_spolocnost;
    AktStredisko = AktParametre.param_stredisko;
    QString name;
    try {
        // If the name cannot be read, the error is shown and the entry goes on with an empty name
        // in the heading.
        name = Navigacia::nazovPodniku(m_dm, AktKrok, AktPodn);
    } catch (const db::DbError &e) {
        ui::dialogs().error(e.message(), Caption);
    }
    LabelNadpis->setText(entry + QStringLiteral("  podnik: ") + name);
    // The entry's own caption becomes the selected node, so the event frames read it through the
    // Prepojenie as VybranyUzol.
    VybranyUzol = entry;
    hideWorkAreas();
    setStatusPanel(1, QString());
    if (entry == QStringLiteral("Hlásenie údajov"))
        FrameOUHlasInsem->vstup();
    else
        FrameOUOpravInsem->vstup();
}

void TFormHlavny::NaplnStromZvierat()
{
    // The tree is emptied first, so a read error leaves it empty rather than showing the previous
    // farm.
    TreeViewZvierata->clear();
    QList<StromZvierat::Podnik> podniky;
    try {
        podniky = StromZvierat::nacitaj(m_dm, AktFarma);
    } catch (const db::DbError &e) {
        ui::dialogs().error(QStringLiteral("Chyba: ") + e.message(), QStringLiteral("Chyba"));
        return;
    }
    const auto node = [this](const QString &text, int picture) {
        auto *item = new QTreeWidgetItem(QStringList{text});
        item->setIcon(0, ImageListStrom.value(picture));
        // The picture number stored in UserRole is read back as TypUzla and chooses the
        // FrameHDPlemennice entry.
        item->setData(0, Qt::UserRole, picture);
        return item;
    };
    // Whole branches are built before they join the tree, so that a company of
    // thousands of cows is laid out once.
    for (const StromZvierat::Podnik &p : podniky) {
        QTreeWidgetItem *company = node(p.text, Pictures::UzolPodnik);
        for (const StromZvierat::Chov &c : p.chovy) {
            QTreeWidgetItem *herd = node(c.text, Pictures::UzolChov);
            QList<QTreeWidgetItem *> cows;
            cows.reserve(c.plemennice.size());
            for (const QString &cow : c.plemennice)
                cows << node(cow, Pictures::UzolPlemennica);
            // The cows are added to their herd in one call before the herd joins the company node.
            herd->addChildren(cows);
            company->addChild(herd);
        }
        TreeViewZvierata->addTopLevelItem(company);
    }
}

void TFormHlavny::TreeViewZvierataChange()
{
    // Tells TreeViewZvierataClick that this click's selection change has already entered the area.
    m_vyberKlikom = true;
    const QList<QTreeWidgetItem *> selected = TreeViewZvierata->selectedItems();
    // A change that leaves nothing selected opens nothing.
    if (selected.isEmpty())
        return;
    QTreeWidgetItem *item = selected.constFirst();
    if (m_treeAutoExpand)
        item->setExpanded(true);

    VybranyUzol = item->text(0);
    TypUzla = item->data(0, Qt::UserRole).toInt();
    QString name;
    try {
        // The name comes from AktParametre, not from the copies kept by the reporting entries.
        name = Navigacia::nazovPodniku(m_dm, AktParametre.param_krok, AktParametre.param_podn);
    } catch (const db::DbError &e) {
        ui::dialogs().error(e.message(), Caption);
    }
    // The name read now is the current company's also after a restart, before
    // any company has been confirmed again.
    AktPodnikNazov = name;
    LabelNadpis->setText(QStringLiteral("Prehľady zvierat  podnik: ") + name);
    hideWorkAreas();
    using Vstup = herd::TFrameHDPlemennice::Vstup;
    // A node without a picture number reads as 0 and opens nothing unless 0 is one of these cases.
    switch (TypUzla) {
    case Pictures::UzolPodnik:
        FrameHDPlemennice->vstup(Vstup::Podnik);
        break;
    case Pictures::UzolChov:
        FrameHDPlemennice->vstup(Vstup::Chov);
        break;
    case Pictures::UzolPlemennica:
        FrameHDPlemennice->vstup(Vstup::Plemennica);
        break;
    default:
        break;
    }
}

void TFormHlavny::EditHladajExit()
{
    // An input that cannot be normalized shows the error and leaves the box as typed. Otherwise
    // the box shows the normalized number, which is kept as VybranyUzol for the search.
    const std::optional<QString> number = common::normalizujCisloPlemennice(EditHladaj->text());
    if (!number) {
        ui::dialogs().error(common::NeuvedeneCislo(), QStringLiteral("Hľadaj"));
        return;
    }
    EditHladaj->clear();
    VybranyUzol = *number;
    EditHladaj->setText(VybranyUzol);
}

void TFormHlavny::BitBtnHladajClick()
{
    // One work area at a time: the search may come from the reporting or
    // corrections area, which the tree and the search box stand beside.
    hideWorkAreas();
    // The searched cow is the VybranyUzol set when the box was left; the box is cleared only after
    // the entry has run.
    FrameHDPlemennice->vstup(herd::TFrameHDPlemennice::Vstup::HladanaPlemennica);
    EditHladaj->clear();
}

} // namespace bovitrak::app
