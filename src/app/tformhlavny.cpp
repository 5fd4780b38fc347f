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

namespace bovitrak::app {

namespace {

const QString Caption = QStringLiteral("Bovitrak");

QFont arial(int pixels, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// The edition colour belongs to the main window's own surface; a work area
// keeps the colour of the desktop style.
void keepOwnColour(QWidget *workArea)
{
    workArea->setAutoFillBackground(true);
    QPalette palette = workArea->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    workArea->setPalette(palette);
}

} // namespace

TFormHlavny::TFormHlavny(db::TDMBovidat &dm, QWidget *parent) : QMainWindow(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("FormHlavny"));
    setWindowTitle(Caption);
    setWindowIcon(QIcon(Pictures::logo(64)));
    resize(1024, 660);
    setWindowState(Qt::WindowMaximized);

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

    auto button = [this](const QString &name, Pictures::Tool picture, const QString &hint,
                         void (TFormHlavny::*command)()) {
        auto *b = new QToolButton(ToolBarHlavny);
        b->setObjectName(name);
        b->setIcon(Pictures::toolIcon(picture));
        b->setIconSize(ToolBarHlavny->iconSize());
        b->setAutoRaise(true);
        b->setToolTip(hint);
        b->setStatusTip(hint);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, command);
        ToolBarHlavny->addWidget(b);
        return b;
    };
    using T = Pictures::Tool;
    ToolBarHlavny->addSeparator();
    ToolButtonParametre = button(QStringLiteral("ToolButtonParametre"), T::Parametre,
                                 QStringLiteral("Výber aktuálneho strediska, podniku"), &TFormHlavny::ParametreClick);
    ToolBarHlavny->addSeparator();
    ToolButtonZvierata = button(QStringLiteral("ToolButtonZvierata"), T::Zvierata,
                                QStringLiteral("Zvieratá na farme - prezeranie údajov"), &TFormHlavny::ZvierataClick);
    ToolButtonHlasenia =
        button(QStringLiteral("ToolButtonHlasenia"), T::Hlasenia, QStringLiteral("Hlásenie inseminácií, teľnosti"),
               &TFormHlavny::ToolButtonHlaseniaClick);
    ToolButtonOpravy = button(QStringLiteral("ToolButtonOpravy"), T::Opravy, QStringLiteral("Opravy údajov"),
                              &TFormHlavny::ToolButtonOpravyClick);
    ToolBarHlavny->addSeparator();
    ToolButtonUdajeBykov = button(QStringLiteral("ToolButtonUdajeBykov"), T::UdajeBykov,
                                  QStringLiteral("Informácie o býkoch /inseminácie"), &TFormHlavny::UdajeobykochClick);
    ToolBarHlavny->addSeparator();
    ToolButtonOdberatelia = button(QStringLiteral("ToolButtonOdberatelia"), T::Odberatelia,
                                   QStringLiteral("Menovka odberateľov"), &TFormHlavny::OdberateliaClick);
    ToolButtonTechnici = button(QStringLiteral("ToolButtonTechnici"), T::Technici,
                                QStringLiteral("Menovka inseminačných technikov"), &TFormHlavny::TechniciClick);
    ToolBarHlavny->addSeparator();
    ToolButtonExport =
        button(QStringLiteral("ToolButtonExport"), T::Export,
               QStringLiteral("Export dát inseminácií do centrálnej databázy"), &TFormHlavny::StrediskoZVKZAClick);
    ToolBarHlavny->addSeparator();
    ToolButtonImportIns = button(QStringLiteral("ToolButtonImportIns"), T::ImportIns,
                                 QStringLiteral("Import dát inseminácií od ins. technika (elektronicky)"),
                                 &TFormHlavny::OdTechnikPDAClick);
    ToolButtonResponder = button(QStringLiteral("ToolButtonResponder"), T::Responder,
                                 QStringLiteral("Zoznam responderov"), &TFormHlavny::Zoznamresponderov1Click);
    ToolButtonInfo = button(QStringLiteral("ToolButtonInfo"), T::Info, QStringLiteral("Info o aplikácii"),
                            &TFormHlavny::OaplikaciiClick);
    ToolButtonKoniec = button(QStringLiteral("ToolButtonKoniec"), T::Koniec,
                              QStringLiteral("Ukončenie práce s aplikáciou"), &TFormHlavny::KoniecClick);
}

void TFormHlavny::buildMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenuHlavny"));

    auto menu = [](QWidget *owner, const QString &name, const QString &title, const QString &hint = {}) {
        QMenu *m = nullptr;
        if (auto *parentMenu = qobject_cast<QMenu *>(owner))
            m = parentMenu->addMenu(title);
        else
            m = static_cast<QMenuBar *>(owner)->addMenu(title);
        m->setObjectName(name);
        m->menuAction()->setObjectName(name + QStringLiteral("Item"));
        m->setToolTipsVisible(true);
        if (!hint.isEmpty()) {
            m->menuAction()->setToolTip(hint);
            m->menuAction()->setStatusTip(hint);
        }
        return m;
    };
    auto item = [this](QMenu *m, const QString &name, const QString &text, void (TFormHlavny::*command)(),
                       const QString &hint = {}) {
        QAction *a = m->addAction(text);
        a->setObjectName(name);
        if (!hint.isEmpty()) {
            a->setToolTip(hint);
            a->setStatusTip(hint);
        }
        connect(a, &QAction::triggered, this, command);
        return a;
    };

    MenuSubory = menu(bar, QStringLiteral("MenuSubory"), QStringLiteral("Súbory"),
                      QStringLiteral("Bezpečnostné mechanizmy údajovej databázy"));
    Zalohadatabazy = item(MenuSubory, QStringLiteral("Zalohadatabazy"), QStringLiteral("Záloha databázy"),
                          &TFormHlavny::ZalohadatabazyClick, QStringLiteral("Zálohovanie databázy"));
    Obnovadatabazy = item(MenuSubory, QStringLiteral("Obnovadatabazy"), QStringLiteral("Obnova databázy"),
                          &TFormHlavny::ObnovadatabazyClick, QStringLiteral("Obnova databázy zo zálohy"));
    MenuSubory->addSeparator();
    Parametre =
        item(MenuSubory, QStringLiteral("Parametre"), QStringLiteral("Parametre"), &TFormHlavny::ParametreClick);
    MenuSubory->addSeparator();
    Koniec = item(MenuSubory, QStringLiteral("Koniec"), QStringLiteral("Koniec"), &TFormHlavny::KoniecClick);

    MenuAkcie = menu(bar, QStringLiteral("MenuAkcie"), QStringLiteral("Akcie"));
    Zvierata = item(MenuAkcie, QStringLiteral("Zvierata"), QStringLiteral("Zvieratá"), &TFormHlavny::ZvierataClick);
    HlasenieUdajov = item(MenuAkcie, QStringLiteral("HlasenieUdajov"), QStringLiteral("Hlásenie údajov"),
                          &TFormHlavny::ToolButtonHlaseniaClick);
    OpravaUdajov = item(MenuAkcie, QStringLiteral("OpravaUdajov"), QStringLiteral("Oprava údajov"),
                        &TFormHlavny::ToolButtonOpravyClick);
    Zvierata->setCheckable(true);
    HlasenieUdajov->setCheckable(true);

    MenuZostavy = menu(bar, QStringLiteral("MenuZostavy"), QStringLiteral("Zostavy"));
    InseminacieVyber = item(MenuZostavy, QStringLiteral("InseminacieVyber"), QStringLiteral("Inseminácie"),
                            &TFormHlavny::InseminacieVyberClick);
    Zostava2 = item(MenuZostavy, QStringLiteral("Zostava2"), QStringLiteral("Zostava -2"), &TFormHlavny::Zostava2Click);
    LaktacnaKrivka = item(MenuZostavy, QStringLiteral("LaktacnaKrivka"), QStringLiteral("Laktačná krivka"),
                          &TFormHlavny::LaktacnaKrivkaClick);
    ReprodukcnaAnalyza = item(MenuZostavy, QStringLiteral("ReprodukcnaAnalyza"), QStringLiteral("Reprodukčná analýza"),
                              &TFormHlavny::ReprodukcnaAnalyzaClick);
    Fakturcia1 = item(MenuZostavy, QStringLiteral("Fakturcia1"), QStringLiteral("Zootech. ekonomika a dispečing"),
                      &TFormHlavny::Fakturcia1Click);
    VysetrenieNaTelnost = item(MenuZostavy, QStringLiteral("VysetrenieNaTelnost"),
                               QStringLiteral("Vyšetrenie na teľnosť"), &TFormHlavny::VysetrenieNaTelnostClick);
    MenuSignalZost = menu(MenuZostavy, QStringLiteral("MenuSignalZost"), QStringLiteral("Signálne zostavy"));
    // Opening the submenu is a command of its own.
    connect(MenuSignalZost, &QMenu::aboutToShow, this, &TFormHlavny::MenuSignalZostClick);
    Plemennicenapripustenie1 =
        item(MenuSignalZost, QStringLiteral("Plemennicenapripustenie1"), QStringLiteral("Plemennice na pripustenie"),
             &TFormHlavny::Plemennicenapripustenie1Click);
    Plemennicenaotelenie1 = item(MenuSignalZost, QStringLiteral("Plemennicenaotelenie1"),
                                 QStringLiteral("Plemennice na otelenie"), &TFormHlavny::Plemennicenaotelenie1Click);
    Plemennicenazasuenie1 = item(MenuSignalZost, QStringLiteral("Plemennicenazasuenie1"),
                                 QStringLiteral("Plemennice na zasušenie"), &TFormHlavny::Plemennicenazasuenie1Click);
    PlemViacPrip = item(MenuSignalZost, QStringLiteral("PlemViacPrip"),
                        QStringLiteral("Plemennice viackrát pripustené"), &TFormHlavny::PlemViacPripClick);
    NepripNad60 = item(MenuSignalZost, QStringLiteral("NepripNad60"),
                       QStringLiteral("Plemennice nepripustené nad 60 dní"), &TFormHlavny::NepripNad60Click);
    Plemennicebezdtumuotelenia1 =
        item(MenuSignalZost, QStringLiteral("Plemennicebezdtumuotelenia1"),
             QStringLiteral("Plemennice bez dátumu otelenia"), &TFormHlavny::Plemennicebezdtumuotelenia1Click);
    Reprodukntruktrastda1 =
        item(MenuSignalZost, QStringLiteral("Reprodukntruktrastda1"), QStringLiteral("Reprodukčná štruktúra stáda"),
             &TFormHlavny::Reprodukntruktrastda1Click);
    TelnePlemennice = item(MenuZostavy, QStringLiteral("TelnePlemennice"), QStringLiteral("Teľné plemennice"),
                           &TFormHlavny::TelnePlemenniceClick);
    VysledkyPodlaBykov = item(MenuZostavy, QStringLiteral("VysledkyPodlaBykov"), QStringLiteral("Výsledky podľa býkov"),
                              &TFormHlavny::VysledkyPodlaBykovClick);

    MenuByky = menu(bar, QStringLiteral("MenuByky"), QStringLiteral("Býky"));
    Udajeobykoch = item(MenuByky, QStringLiteral("Udajeobykoch"), QStringLiteral("Údaje o býkoch"),
                        &TFormHlavny::UdajeobykochClick);
    Liniebykov1 =
        item(MenuByky, QStringLiteral("Liniebykov1"), QStringLiteral("Línie býkov"), &TFormHlavny::Liniebykov1Click);

    MenuZoznamy = menu(bar, QStringLiteral("MenuZoznamy"), QStringLiteral("Zoznamy"));
    Zkladnsbor1 = item(MenuZoznamy, QStringLiteral("Zkladnsbor1"), QStringLiteral("Základný súbor"),
                       &TFormHlavny::Zkladnsbor1Click);
    Plemenice1 =
        item(MenuZoznamy, QStringLiteral("Plemenice1"), QStringLiteral("Plemennice"), &TFormHlavny::Plemenice1Click);
    Zoznamresponderov1 = item(MenuZoznamy, QStringLiteral("Zoznamresponderov1"), QStringLiteral("Zoznam responderov"),
                              &TFormHlavny::Zoznamresponderov1Click);

    MenuMenovky = menu(bar, QStringLiteral("MenuMenovky"), QStringLiteral("Menovky"));
    Dodavatelia =
        item(MenuMenovky, QStringLiteral("Dodavatelia"), QStringLiteral("Dodávatelia"), &TFormHlavny::DodavateliaClick);
    Odberatelia =
        item(MenuMenovky, QStringLiteral("Odberatelia"), QStringLiteral("Odberatelia"), &TFormHlavny::OdberateliaClick);
    BykOdberatel = item(MenuMenovky, QStringLiteral("BykOdberatel"), QStringLiteral("Cena býk - odberateľ"),
                        &TFormHlavny::BykOdberatelClick);
    Technici = item(MenuMenovky, QStringLiteral("Technici"), QStringLiteral("Inseminační technici"),
                    &TFormHlavny::TechniciClick);
    MenuMenovky->addSeparator();
    Ciselniky1 = item(MenuMenovky, QStringLiteral("Ciselniky1"), QStringLiteral("Číselníky                    ..."),
                      &TFormHlavny::Ciselniky1Click);

    MenuData = menu(bar, QStringLiteral("MenuData"), QStringLiteral("Dáta"));
    MenuExportDat = menu(MenuData, QStringLiteral("MenuExportDat"), QStringLiteral("Export dát "));
    StrediskoZVKZA = item(MenuExportDat, QStringLiteral("StrediskoZVKZA"), QStringLiteral("Stredisko » ZVK-ZA"),
                          &TFormHlavny::StrediskoZVKZAClick);
    echnikStredisko = item(MenuExportDat, QStringLiteral("echnikStredisko"), QStringLiteral("Technik    » Stredisko"),
                           &TFormHlavny::echnikStrediskoClick);
    MenuImportDat = menu(MenuData, QStringLiteral("MenuImportDat"), QStringLiteral("Import dát  "));
    OdTechnikPC = item(MenuImportDat, QStringLiteral("OdTechnikPC"), QStringLiteral("Od: Technik / PC"),
                       &TFormHlavny::OdTechnikPCClick);
    OdTechnikPDA = item(MenuImportDat, QStringLiteral("OdTechnikPDA"), QStringLiteral("Od: Technik / PDA"),
                        &TFormHlavny::OdTechnikPDAClick);

    MenuInfo = menu(bar, QStringLiteral("MenuInfo"), QStringLiteral("Info"));
    Prirucka = item(MenuInfo, QStringLiteral("Prirucka"), QStringLiteral("Príručka"), &TFormHlavny::PriruckaClick);
    Oaplikacii =
        item(MenuInfo, QStringLiteral("Oaplikacii"), QStringLiteral("O aplikácii"), &TFormHlavny::OaplikaciiClick);
}

void TFormHlavny::buildPanels()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("PanelHlavny"));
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
    ImageListStrom = Pictures::treeImages();
    connect(TreeViewZvierata, &QTreeWidget::itemSelectionChanged, this, &TFormHlavny::TreeViewZvierataChange);
    connect(TreeViewZvierata, &QTreeWidget::itemClicked, this, &TFormHlavny::TreeViewZvierataClick);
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
    FrameHDPlemennice = new herd::TFrameHDPlemennice(PanelKlient);
    FrameOUHlasInsem = new events::TFrameOUHlasInsem(m_dm, prepojenieUdalosti(), PanelKlient);
    FrameOUOpravInsem = new events::TFrameOUOpravInsem(PanelKlient);
    FrameReporty = new reports::TFrameReporty(PanelKlient);
    FrameCiselniky = new reference::TFrameCiselniky(m_dm, PanelKlient);
    FrameMenovky = new reference::TFrameMenovky(m_dm, PanelKlient);
    FrameParametre = new TFrameParametre(m_dm, AktParametre, PanelKlient);
    connect(FrameParametre, &TFrameParametre::aktFarmaChanged, this,
            [this](const QString &farma) { AktFarma = farma; });
    connect(FrameParametre, &TFrameParametre::aktParamChanged, LabelAktParam, &QLabel::setText);
    connect(FrameParametre, &TFrameParametre::podnikPotvrdeny, this, &TFormHlavny::NaplnStromZvierat);
    FrameData = new exchange::TFrameData(PanelKlient);
    FrameInfo = new TFrameInfo(PanelKlient);
    FrameDalsieZost = new analysis::TFrameDalsieZost(PanelKlient);
    // All in one cell: each takes the whole client area when it is the one shown.
    for (QWidget *area : workAreas()) {
        client->addWidget(area, 0, 0);
        keepOwnColour(area);
    }

    SplitterLavyPravy->addWidget(PanelLavy);
    SplitterLavyPravy->addWidget(PanelKlient);
    SplitterLavyPravy->setStretchFactor(0, 0);
    SplitterLavyPravy->setStretchFactor(1, 1);
    SplitterLavyPravy->setSizes({225, 1024 - 225});
}

events::Prepojenie TFormHlavny::prepojenieUdalosti()
{
    // The parameters are read when asked: the areas see those kept at their entry.
    events::Prepojenie p;
    p.AktKrok = [this] { return AktKrok; };
    p.AktPodn = [this] { return AktPodn; };
    p.AktFakturacia = [this] { return AktFakturacia; };
    p.AktSpolocnost = [this] { return AktSpolocnost; };
    p.AktStredisko = [this] { return AktStredisko; };
    p.TypAplikacie = [] { return TypAplikacie; };
    p.nastavStatus = [this](int panel, const QString &text) { setStatusPanel(panel, text); };
    p.NaplnStromZvierat = [this] { NaplnStromZvierat(); };
    // After a posting only the cows it wrote are refreshed; no cows named: all of them.
    p.ObnovPrehladInseminacii = [this](const QStringList &kravy) {
        if (kravy.isEmpty()) {
            ObnovPrehladInseminacii();
            return;
        }
        ui::WaitCursor wait;
        common::PrehladInseminacii::obnovPreKravy(m_dm, kravy);
    };
    return p;
}

void TFormHlavny::buildStatusBar()
{
    StatusBarHlavny = new QStatusBar(this);
    StatusBarHlavny->setObjectName(QStringLiteral("StatusBarHlavny"));
    StatusBarHlavny->setSizeGripEnabled(false);
    setStatusBar(StatusBarHlavny);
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
    return QMainWindow::eventFilter(watched, event);
}

void TFormHlavny::TreeViewZvierataClick(QTreeWidgetItem *item)
{
    // A click on the node that is already selected changes no selection, yet it
    // asks for that node's work area again (it may have been hidden since).
    if (!m_vyberKlikom && item && item->isSelected())
        TreeViewZvierataChange();
}

QList<QWidget *> TFormHlavny::workAreas() const
{
    return {FrameHDByky,  FrameHDPlemennice, FrameOUHlasInsem, FrameOUOpravInsem, FrameReporty,   FrameCiselniky,
            FrameMenovky, FrameParametre,    FrameData,        FrameInfo,         FrameDalsieZost};
}

void TFormHlavny::setStatusPanel(int index, const QString &text)
{
    if (index >= 0 && index < int(m_statusPanels.size()))
        m_statusPanels[index]->setText(text);
}

QString TFormHlavny::statusPanel(int index) const
{
    if (index >= 0 && index < int(m_statusPanels.size()))
        return m_statusPanels[index]->text();
    return {};
}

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
        ObnovPrehladInseminacii();
    } catch (const db::DbError &e) {
        ui::dialogs().error(e.message(), Caption);
    }
}

void TFormHlavny::ObnovPrehladInseminacii()
{
    ui::WaitCursor wait;
    common::PrehladInseminacii::obnov(m_dm);
}

void TFormHlavny::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFormHlavny::FormShow()
{
    if (const auto version = StartupState::readVersion())
        FrameInfo->nastavVerziu(StartupState::versionCaption(*version));
    else
        ui::dialogs().error(StartupState::chybaKonfiguracie(), Caption);

    const EditionLook look = editionLook(TypAplikacie);
    if (!look.known)
        return;
    ToolButtonResponder->setEnabled(look.responderEnabled);
    Zoznamresponderov1->setEnabled(look.responderEnabled);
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
        StartupState::dropReportViews(m_dm);
    } catch (const db::DbError &e) {
        qWarning("%s", qPrintable(e.message()));
    }
    m_dm.close();
    close();
    QCoreApplication::quit();
}

void TFormHlavny::ZalohadatabazyClick()
{
    leave(QStringLiteral("Súbory"));
}
void TFormHlavny::ObnovadatabazyClick()
{
    leave(QStringLiteral("Súbory"));
}

void TFormHlavny::ParametreClick()
{
    setStatusPanel(0, QString());
    setStatusPanel(1, QString());
    LabelAktParam->setText(QString());
    LabelNadpis->setText(QStringLiteral("Parametre"));
    TreeViewZvierata->hide();
    PanelHladaj->hide();
    hideWorkAreas();
    FrameParametre->vstup();
}

bool TFormHlavny::podnikVybrany()
{
    if (Navigacia::jePodnikVybrany(AktFarma))
        return true;
    ui::dialogs().error(QStringLiteral("Nebol vybraný aktuálny podnik !"), QStringLiteral("Výber podniku"));
    return false;
}

void TFormHlavny::oznacAkcie()
{
    Zvierata->setChecked(m_zvierataChecked);
    HlasenieUdajov->setChecked(false);
}

void TFormHlavny::showTree()
{
    m_treeAutoExpand = true;
    TreeViewZvierata->setEnabled(true);
    TreeViewZvierata->show();
    PanelHladaj->show();
}

void TFormHlavny::ZvierataClick()
{
    if (!podnikVybrany()) {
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
    FrameOUHlasInsem->obnovCenniky();
}

void TFormHlavny::ToolButtonOpravyClick()
{
    if (!podnikVybrany()) {
        oznacAkcie();
        return;
    }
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
        name = Navigacia::nazovPodniku(m_dm, AktKrok, AktPodn);
    } catch (const db::DbError &e) {
        ui::dialogs().error(e.message(), Caption);
    }
    LabelNadpis->setText(entry + QStringLiteral("  podnik: ") + name);
    VybranyUzol = entry;
    hideWorkAreas();
    setStatusPanel(1, QString());
    if (entry == QStringLiteral("Hlásenie údajov"))
        FrameOUHlasInsem->vstup();
    else
        FrameOUOpravInsem->vstup();
}

void TFormHlavny::InseminacieVyberClick()
{
    leave(QStringLiteral("Zostavy  "));
}
void TFormHlavny::Zostava2Click()
{
    leave(QStringLiteral("Zostavy  "));
}
void TFormHlavny::LaktacnaKrivkaClick()
{
    leave(QStringLiteral("Zostavy  "));
}
void TFormHlavny::VysetrenieNaTelnostClick()
{
    leave(QStringLiteral("Zostavy  "));
}
void TFormHlavny::MenuSignalZostClick()
{
    leave(QStringLiteral("Zostavy  "));
}

void TFormHlavny::ReprodukcnaAnalyzaClick()
{
    hideWorkAreas();
    LabelNadpis->setText(QStringLiteral("Zostavy "));
}
void TFormHlavny::Fakturcia1Click()
{
    hideWorkAreas();
    LabelNadpis->setText(QStringLiteral("Zostavy "));
}
void TFormHlavny::TelnePlemenniceClick()
{
    hideWorkAreas();
    LabelNadpis->setText(QStringLiteral("Zostavy "));
}
void TFormHlavny::VysledkyPodlaBykovClick()
{
    hideWorkAreas();
    LabelNadpis->setText(QStringLiteral("Zostavy "));
}
void TFormHlavny::Plemennicenapripustenie1Click()
{
    hideWorkAreas();
}
void TFormHlavny::Plemennicenaotelenie1Click()
{
    hideWorkAreas();
}
void TFormHlavny::Plemennicenazasuenie1Click()
{
    hideWorkAreas();
}
void TFormHlavny::PlemViacPripClick()
{
    hideWorkAreas();
    LabelNadpis->setText(QStringLiteral("Signálne zostavy "));
}
void TFormHlavny::NepripNad60Click()
{
    hideWorkAreas();
    LabelNadpis->setText(QStringLiteral("Signálne zostavy "));
}
void TFormHlavny::Plemennicebezdtumuotelenia1Click()
{
    hideWorkAreas();
    LabelNadpis->setText(QStringLiteral("Signálne zostavy "));
}
void TFormHlavny::Reprodukntruktrastda1Click()
{
    hideWorkAreas();
    LabelNadpis->setText(QStringLiteral("Signálne zostavy "));
}

void TFormHlavny::UdajeobykochClick()
{
    leave(reference::textyByky::Titulok);
    FrameHDByky->vstup(reference::TFrameHDByky::Vstup::Byky);
}

void TFormHlavny::Liniebykov1Click()
{
    leave(reference::textyByky::Titulok);
    FrameHDByky->vstup(reference::TFrameHDByky::Vstup::Linie);
}

void TFormHlavny::Zkladnsbor1Click()
{
    hideWorkAreas();
}
void TFormHlavny::Plemenice1Click()
{
    hideWorkAreas();
}

void TFormHlavny::Zoznamresponderov1Click()
{
    leave(QString());
    FrameMenovky->vstup(reference::TFrameMenovky::Menovka::Responder);
}

void TFormHlavny::DodavateliaClick()
{
    leave(reference::textyMenovky::HlavickaMenovky);
    FrameMenovky->vstup(reference::TFrameMenovky::Menovka::Dodavatelia);
}

void TFormHlavny::OdberateliaClick()
{
    leave(reference::textyMenovky::HlavickaMenovky);
    FrameMenovky->vstup(reference::TFrameMenovky::Menovka::Odberatelia);
}

void TFormHlavny::BykOdberatelClick()
{
    leave(reference::textyMenovky::HlavickaMenovky);
    FrameMenovky->vstup(reference::TFrameMenovky::Menovka::BykOdberatel);
}

void TFormHlavny::TechniciClick()
{
    leave(reference::textyMenovky::HlavickaMenovky);
    FrameMenovky->vstup(reference::TFrameMenovky::Menovka::Technici);
}

void TFormHlavny::Ciselniky1Click()
{
    leave(QStringLiteral("Číselníky"));
    FrameCiselniky->vstup();
}

void TFormHlavny::StrediskoZVKZAClick()
{
    leave(QStringLiteral("Dáta"));
    FrameData->vstup(exchange::TFrameData::Vstup::ExportStredisko);
}

void TFormHlavny::echnikStrediskoClick()
{
    leave(QStringLiteral("Dáta"));
    FrameData->vstup(exchange::TFrameData::Vstup::ExportTechnik);
}

void TFormHlavny::OdTechnikPCClick()
{
    leave(QStringLiteral("Dáta"));
    FrameData->vstup(exchange::TFrameData::Vstup::ImportPC);
}

void TFormHlavny::OdTechnikPDAClick()
{
    leave(QStringLiteral("Dáta"));
    FrameData->vstup(exchange::TFrameData::Vstup::ImportPDA);
}

void TFormHlavny::PriruckaClick()
{
    leave(QStringLiteral("Info"));
    FrameInfo->vstup(TFrameInfo::Vstup::Prirucka);
}

void TFormHlavny::OaplikaciiClick()
{
    leave(QStringLiteral("Info"));
    FrameInfo->vstup(TFrameInfo::Vstup::Oaplikacii);
}

void TFormHlavny::NaplnStromZvierat()
{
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
            herd->addChildren(cows);
            company->addChild(herd);
        }
        TreeViewZvierata->addTopLevelItem(company);
    }
}

void TFormHlavny::TreeViewZvierataChange()
{
    m_vyberKlikom = true;
    const QList<QTreeWidgetItem *> selected = TreeViewZvierata->selectedItems();
    if (selected.isEmpty())
        return;
    QTreeWidgetItem *item = selected.constFirst();
    if (m_treeAutoExpand)
        item->setExpanded(true);

    VybranyUzol = item->text(0);
    TypUzla = item->data(0, Qt::UserRole).toInt();
    QString name;
    try {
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
    FrameHDPlemennice->vstup(herd::TFrameHDPlemennice::Vstup::HladanaPlemennica);
    EditHladaj->clear();
}

} // namespace bovitrak::app
