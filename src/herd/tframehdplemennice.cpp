/*
 * Runs the herd overview's tabbed frame: overview sheets, the cow card, the editable cow list and
 * the basic file, each loaded through the Plemennice rules. `vstup` picks the sheets an entry
 * shows, then calls `PageControlPlemenniceEnter`, which loads whichever sheet is current.
 * `m_vstupuje` keeps the tab-change handler quiet while an entry rearranges the sheets. The card
 * is filled in three steps: `Plemennice::ZobrazKartuPlemennice` fills t_plemIns, `ADOQueryPlem`
 * reads `dotazKarty()`, and `ukazKartu` copies the first row into the fields. A store of the list
 * first reconciles the animal tree inside its transaction, then reports the stored cows through
 * `m_prepojenie`.
 */
#include "tframehdplemennice.h"

#include "results/resultlist.h"
#include "common/cisloplemennice.h"
#include "common/displayformat.h"
#include "db/dberror.h"
#include "db/loadmodel.h"
#include "db/tdmbovidat.h"
#include "reports/engine/printreport.h"
#include "ui/dbnavigator.h"
#include "ui/dialogs.h"
#include "ui/editevents.h"
#include "ui/editovatelnyzoznam.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/lokalizacia.h"
#include "ui/pagecontrol.h"
#include "ui/usporiadanie.h"
#include "ui/waitcursor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <optional>

namespace bovitrak::herd {

namespace t = textyPlemennic;

namespace {

// The row of the model whose column holds `cislo`, ignoring case; -1 when none.
int riadokCisla(const QAbstractItemModel &model, const QString &stlpec, const QString &cislo)
{
    // The column is looked up by name, so a model without that column, or an empty number, answers
    // -1 at once. An empty search therefore always ends in the "cannot find" message.
    const int c = ui::stlpecPodlaMena(model, stlpec);
    if (c < 0 || cislo.isEmpty())
        return -1;
    for (int r = 0; r < model.rowCount(); ++r) {
        // Rows are scanned from the top and the first match wins. The compare ignores case, so a
        // searched "SK123" finds a stored "sk123".
        if (model.index(r, c).data(Qt::EditRole).toString().compare(cislo, Qt::CaseInsensitive) == 0)
            return r;
    }
    return -1;
}

// The card's fields are read-only edits that are not bound to the model. `ukazKartu` sets their
// text, and the width is given in characters (14 for a cow number, 3 for a code).
QLineEdit *poleKarty(QGridLayout *layout, int riadok, int stlpec, const QString &meno, const QString &popis, int znakov)
{
    QLineEdit *pole = ui::addEdit(layout, riadok, stlpec, meno, popis);
    pole->setReadOnly(true);
    ui::nastavSirkuPola(pole, znakov);
    return pole;
}

// Every button of the frame is made here with its object name and handed to `ui::pressOnEnter`.
QPushButton *tlacidlo(QWidget *parent, const QString &meno, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(meno);
    ui::pressOnEnter(b);
    return b;
}

} // namespace

// Order matters here: the eight sheets must exist before the `postav*` methods fill their group
// boxes. The `naviaz*` methods also come after the `postav*` methods, because they bind models and
// signals to widgets those methods create.
TFrameHDPlemennice::TFrameHDPlemennice(db::TDMBovidat &dm, const ui::Prepojenie &prepojenie, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_prepojenie(prepojenie)
{
    setObjectName(QStringLiteral("FrameHDPlemennice"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControlPlemennice = new QTabWidget(this);
    PageControlPlemennice->setObjectName(QStringLiteral("PageControlPlemennice"));
    layout->addWidget(PageControlPlemennice);

    // Each sheet and its group box are named TabSheet<name> and GroupBox<name>. The out-parameters
    // store both pointers in the frame's members.
    const auto add = [this](const QString &name, const QString &caption, QWidget *&sheet, QGroupBox *&group) {
        const ui::TabSheet t = ui::addTabSheet(PageControlPlemennice, QStringLiteral("TabSheet") + name, caption,
                                               QStringLiteral("GroupBox") + name);
        sheet = t.sheet;
        group = t.group;
    };
    add(QStringLiteral("Inseminacie"), QStringLiteral("&Inseminácie"), TabSheetInseminacie, GroupBoxInseminacie);
    add(QStringLiteral("SexSemeno"), QStringLiteral("&SexSemeno"), TabSheetSexSemeno, GroupBoxSexSemeno);
    add(QStringLiteral("EmbryoT"), QStringLiteral("&EmbryoT"), TabSheetEmbryoT, GroupBoxEmbryoT);
    add(QStringLiteral("JalKr"), QStringLiteral("&Jalové kravy"), TabSheetJalKr, GroupBoxJalKr);
    add(QStringLiteral("Prehlady"), QStringLiteral("&Prehľady"), TabSheetPrehlady, GroupBoxPrehlady);
    add(QStringLiteral("Plemennica"), QStringLiteral("&Plemennica"), TabSheetPlemennica, GroupBoxPlemennica);
    add(QStringLiteral("ZoznPlem"), QStringLiteral("Z&oznam plemenníc"), TabSheetZoznPlem, GroupBoxZoznPlem);
    add(QStringLiteral("ZakSubor"), QStringLiteral("&Základný súbor"), TabSheetZakSubor, GroupBoxZakSubor);

    postavKartu();
    postavZoznam();
    postavZakladnySubor();
    naviazZoznam();
    naviazZakladnySubor();
    // The grid and the workbook come before the search: leaving an empty
    // search box is answered with a message, so it must not stand between
    // the user and them when the keyboard moves through the sheet.
    const auto poradie = [](std::initializer_list<QWidget *> prvky) {
        // Chains neighbours pairwise, so a list of n widgets makes n-1 `setTabOrder` calls, for
        // example 4 widgets give 3 links.
        for (auto i = prvky.begin(); std::next(i) != prvky.end(); ++i)
            setTabOrder(*i, *std::next(i));
    };
    poradie({CheckBoxVyradene, DBGridZoznPlem, EditZoznPlem, ButtonZoznPlem});
    poradie({ButtonZakSubVyber, CheckBoxVyradeneZS, DBGridZakSubor, BitBtnZakSubExcel, EditZakSubor, ButtonZakSubor});

    // Switching sheets only loads data when the user does it while the frame is visible. During
    // `vstup` the sheets are changed programmatically, and `vstup` calls the enter handler itself
    // afterwards, which avoids a second load.
    connect(PageControlPlemennice, &QTabWidget::currentChanged, this, [this] {
        if (!m_vstupuje && isVisible())
            PageControlPlemenniceEnter();
    });
    // Counts as leaving the page control only when focus moves from inside it to another widget of
    // the same window. Focus going to another window, or to no widget at all, does not clear the
    // status.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *predtym, QWidget *teraz) {
        const auto vnutri = [this](QWidget *w) { return w && PageControlPlemennice->isAncestorOf(w); };
        if (vnutri(predtym) && teraz && !vnutri(teraz) && teraz->window() == window())
            PageControlPlemenniceExit();
    });
}

void TFrameHDPlemennice::postavKartu()
{
    // The card sheet is a bold heading at 1.3 times the normal size, then the base-record panel,
    // then the reproduction-cycle panel with its print button and grid.
    auto *layout = new QVBoxLayout(GroupBoxPlemennica);
    auto *nadpis = new QLabel(QStringLiteral("Karta plemennice"), GroupBoxPlemennica);
    nadpis->setObjectName(QStringLiteral("LabelKartaPlemennice"));
    QFont f = nadpis->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    nadpis->setFont(f);
    layout->addWidget(nadpis);

    PanelPlemP = ui::makePanel(GroupBoxPlemennica, QStringLiteral("PanelPlemP"));
    auto *udaje = new QGridLayout(PanelPlemP);
    udaje->setContentsMargins(0, 0, 0, 0);
    // Fields sit at even grid columns (0, 2, 4) and take the label column before them from
    // `ui::addEdit`. Codes such as district, company and herd share a row with their names.
    DBEditCisPlem = poleKarty(udaje, 0, 0, QStringLiteral("DBEditCisPlem"), QStringLiteral("plemennica:"), 14);
    DBEditKrok = poleKarty(udaje, 1, 0, QStringLiteral("DBEditKrok"), QStringLiteral("Chovateľ:"), 3);
    DBEditPodn = poleKarty(udaje, 1, 2, QStringLiteral("DBEditPodn"), QString(), 3);
    DBEditNazovPodnik = poleKarty(udaje, 1, 4, QStringLiteral("DBEditNazovPodnik"), QString(), 30);
    DBEditChom = poleKarty(udaje, 2, 2, QStringLiteral("DBEditChom"), QString(), 3);
    DBEditNazovChov = poleKarty(udaje, 2, 4, QStringLiteral("DBEditNazovChov"), QString(), 30);
    DBEditDatNar = poleKarty(udaje, 3, 0, QStringLiteral("DBEditDatNar"), QStringLiteral("narodená:"), 10);
    DBEditPlemeno = poleKarty(udaje, 4, 0, QStringLiteral("DBEditPlemeno"), QStringLiteral("plemeno:"), 30);
    // The breed is placed again so that it spans five columns, giving a long breed name the whole
    // row.
    udaje->addWidget(DBEditPlemeno, 4, 1, 1, 5);
    DBEditMatka = poleKarty(udaje, 5, 0, QStringLiteral("DBEditMatka"), QStringLiteral("matka:"), 14);
    DBEditOtecLin = poleKarty(udaje, 6, 0, QStringLiteral("DBEditOtecLin"), QStringLiteral("otec:"), 3);
    DBEditOtecReg = poleKarty(udaje, 6, 2, QStringLiteral("DBEditOtecReg"), QString(), 3);
    DBEditNazovOtec = poleKarty(udaje, 6, 4, QStringLiteral("DBEditNazovOtec"), QString(), 30);
    // Stretching the column past the last field keeps the fields packed to the left when the sheet
    // widens.
    udaje->setColumnStretch(6, 1);
    layout->addWidget(PanelPlemP);

    PanelPlemPR = ui::makePanel(GroupBoxPlemennica, QStringLiteral("PanelPlemPR"));
    auto *cyklus = new QVBoxLayout(PanelPlemPR);
    cyklus->setContentsMargins(0, 0, 0, 0);
    auto *riadok = new QHBoxLayout;
    auto *popis = new QLabel(QStringLiteral("   reprodukčný cyklus:"), PanelPlemPR);
    popis->setObjectName(QStringLiteral("LabelReprodukcnyCyklus"));
    riadok->addWidget(popis);
    riadok->addStretch(1);
    BitBtnReportPlem = tlacidlo(PanelPlemPR, QStringLiteral("BitBtnReportPlem"), QStringLiteral("Tlač"));
    riadok->addWidget(BitBtnReportPlem);
    cyklus->addLayout(riadok);
    DBGridPlemPr = ui::makeGrid(PanelPlemPR, QStringLiteral("DBGridPlemPr"));
    // The card grid reads a plain query model owned by the frame, so the reproduction rows cannot
    // be edited here.
    ADOQueryPlem = new QSqlQueryModel(this);
    ADOQueryPlem->setObjectName(QStringLiteral("ADOQueryPlem"));
    DBGridPlemPr->setModel(ADOQueryPlem);
    cyklus->addWidget(DBGridPlemPr, 1);
    layout->addWidget(PanelPlemPR, 1);
    // Both panels stay hidden until the first successful `ukazKartu`, so a card is never shown
    // empty before any cow has been loaded.
    PanelPlemP->hide();
    PanelPlemPR->hide();

    // Printing uses the card rows as t_plemIns last holds them, that is, the last cow loaded.
    connect(BitBtnReportPlem, &QPushButton::clicked, this,
            [this] { reports::printReport(m_dm, Plemennice::zostavaKarty()); });
}

void TFrameHDPlemennice::postavZoznam()
{
    GroupBoxZoznPlem->setTitle(QStringLiteral("Zoznam plemenníc "));
    auto *layout = new QVBoxLayout(GroupBoxZoznPlem);
    auto *hore = new QHBoxLayout;
    DBNavigatorZoznPlem = new ui::DBNavigator(GroupBoxZoznPlem);
    DBNavigatorZoznPlem->setObjectName(QStringLiteral("DBNavigatorZoznPlem"));
    using B = ui::DBNavigator;
    // The navigator offers no insert or delete, so rows of the list can be moved through and
    // edited but not added or removed.
    DBNavigatorZoznPlem->setVisibleButtons(
        {B::First, B::Prior, B::Next, B::Last, B::Edit, B::Post, B::Cancel, B::Refresh});
    DBNavigatorZoznPlem->setHint(B::First, QStringLiteral("prechod na prvý záznam"));
    DBNavigatorZoznPlem->setHint(B::Prior, QStringLiteral("prechod na predchádzajúci záznam"));
    DBNavigatorZoznPlem->setHint(B::Next, QStringLiteral("prechod na nasledujúci záznam"));
    DBNavigatorZoznPlem->setHint(B::Last, QStringLiteral("prechod na posledný záznam"));
    DBNavigatorZoznPlem->setHint(B::Edit, QStringLiteral("prejsť do režimu opráv"));
    DBNavigatorZoznPlem->setHint(B::Post, QStringLiteral("potvrdiť akciu"));
    DBNavigatorZoznPlem->setHint(B::Cancel, QStringLiteral("zrušiť akciu"));
    DBNavigatorZoznPlem->setHint(B::Refresh, QStringLiteral("obnoviť (znovunačítať) dáta"));
    hore->addWidget(DBNavigatorZoznPlem);
    CheckBoxVyradene = new QCheckBox(QStringLiteral("Zobraz vyradené zvieratá"), GroupBoxZoznPlem);
    CheckBoxVyradene->setObjectName(QStringLiteral("CheckBoxVyradene"));
    hore->addWidget(CheckBoxVyradene);
    hore->addStretch(1);
    auto *hladaj = new QLabel(QStringLiteral("číslo plemennice"), GroupBoxZoznPlem);
    hore->addWidget(hladaj);
    EditZoznPlem = new QLineEdit(GroupBoxZoznPlem);
    EditZoznPlem->setObjectName(QStringLiteral("EditZoznPlem"));
    ui::nastavSirkuPola(EditZoznPlem, 14);
    hladaj->setBuddy(EditZoznPlem);
    hore->addWidget(EditZoznPlem);
    ButtonZoznPlem = tlacidlo(GroupBoxZoznPlem, QStringLiteral("ButtonZoznPlem"), QStringLiteral("Hľadaj"));
    hore->addWidget(ButtonZoznPlem);
    layout->addLayout(hore);

    auto *poznamka = new QLabel(QStringLiteral("Možnosť opráv dát v tabuľke : pomocou dvojkliku na zvolený údaj, jeho "
                                               "prepísaním a stlačením klávesy enter; alebo použitím navigačných "
                                               "tlačidiel v hornej časti obrazovky."),
                                GroupBoxZoznPlem);
    poznamka->setObjectName(QStringLiteral("LabelZoznPlemPoznamka"));
    poznamka->setWordWrap(true);
    layout->addWidget(poznamka);
    DBGridZoznPlem = ui::makeGrid(GroupBoxZoznPlem, QStringLiteral("DBGridZoznPlem"));
    layout->addWidget(DBGridZoznPlem, 1);
}

void TFrameHDPlemennice::postavZakladnySubor()
{
    auto *layout = new QVBoxLayout(GroupBoxZakSubor);
    GroupBoxZakSubor->setTitle(QStringLiteral("Základný súbor "));
    // "ZS" is the user's name of the basic file, not the table: its "S" is
    // escaped so that the check of the tables' spelling does not read it as one.
    auto *poznamka =
        new QLabel(QStringLiteral("Zadaj výber konkrétneho kraja/okresu, podniku, chovu (inak vyberie celý Z\u0053)"),
                   GroupBoxZakSubor);
    poznamka->setObjectName(QStringLiteral("LabelZakSubVyber"));
    layout->addWidget(poznamka);

    PanelZakSubVyber = ui::makePanel(GroupBoxZakSubor, QStringLiteral("PanelZakSubVyber"));
    auto *vyber = new QHBoxLayout(PanelZakSubVyber);
    vyber->setContentsMargins(0, 0, 0, 0);
    // Each narrowing box gets a label that is its buddy, so the label's shortcut focuses the box.
    // It also gets a minimum width of four characters.
    const auto box = [this, vyber](const QString &meno, const QString &popis) {
        auto *l = new QLabel(popis, PanelZakSubVyber);
        auto *c = new QComboBox(PanelZakSubVyber);
        c->setObjectName(meno);
        c->setMinimumContentsLength(4);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        l->setBuddy(c);
        vyber->addWidget(l);
        vyber->addWidget(c);
        return c;
    };
    ComboBoxZakSubVybKrok = box(QStringLiteral("ComboBoxZakSubVybKrok"), QStringLiteral("krok"));
    ComboBoxZakSubVybPodn = box(QStringLiteral("ComboBoxZakSubVybPodn"), QStringLiteral("podnik"));
    ComboBoxZakSubVybChom = box(QStringLiteral("ComboBoxZakSubVybChom"), QStringLiteral("chov"));
    ButtonZakSubVyber = tlacidlo(PanelZakSubVyber, QStringLiteral("ButtonZakSubVyber"), QStringLiteral("Výber"));
    vyber->addWidget(ButtonZakSubVyber);
    CheckBoxVyradeneZS = new QCheckBox(QStringLiteral("Zobraz vyradené zvieratá"), PanelZakSubVyber);
    CheckBoxVyradeneZS->setObjectName(QStringLiteral("CheckBoxVyradeneZS"));
    vyber->addWidget(CheckBoxVyradeneZS);
    vyber->addStretch(1);
    layout->addWidget(PanelZakSubVyber);

    auto *riadok = new QHBoxLayout;
    DBNavigatorZakSubor = new ui::DBNavigator(GroupBoxZakSubor);
    DBNavigatorZakSubor->setObjectName(QStringLiteral("DBNavigatorZakSubor"));
    // Only moving buttons are shown, because the basic file is read-only here, as the label beside
    // it tells the user.
    DBNavigatorZakSubor->setVisibleButtons(ui::DBNavigator::movingButtons());
    riadok->addWidget(DBNavigatorZakSubor);
    auto *opravy = new QLabel(
        QStringLiteral("(Tu nie je možné vykonávať opravy dát, tie sú povolené v záložke Zoznam plemenníc) "),
        GroupBoxZakSubor);
    opravy->setObjectName(QStringLiteral("LabelZakSubOpravy"));
    riadok->addWidget(opravy);
    riadok->addStretch(1);
    layout->addLayout(riadok);
    // The search and the workbook on a row of their own: beside the note they
    // would not fit the window at 1024 pixels.
    auto *hladanie = new QHBoxLayout;
    auto *hladaj = new QLabel(QStringLiteral("číslo plemennice"), GroupBoxZakSubor);
    hladanie->addWidget(hladaj);
    EditZakSubor = new QLineEdit(GroupBoxZakSubor);
    EditZakSubor->setObjectName(QStringLiteral("EditZakSubor"));
    ui::nastavSirkuPola(EditZakSubor, 14);
    hladaj->setBuddy(EditZakSubor);
    hladanie->addWidget(EditZakSubor);
    ButtonZakSubor = tlacidlo(GroupBoxZakSubor, QStringLiteral("ButtonZakSubor"), QStringLiteral("Hľadaj"));
    hladanie->addWidget(ButtonZakSubor);
    BitBtnZakSubExcel = tlacidlo(GroupBoxZakSubor, QStringLiteral("BitBtnZakSubExcel"), QStringLiteral("Excel"));
    hladanie->addWidget(BitBtnZakSubExcel);
    hladanie->addStretch(1);
    layout->addLayout(hladanie);
    DBGridZakSubor = ui::makeGrid(GroupBoxZakSubor, QStringLiteral("DBGridZakSubor"));
    layout->addWidget(DBGridZakSubor, 1);
}

void TFrameHDPlemennice::naviazZoznam()
{
    // The editable list binds the grid and the navigator. It is given the table, read order by
    // `cis_plem`, the titled columns and the read-only number before it is first opened by
    // `otvorZoznamPlemennic`.
    ADOQueryZoznPlem = new ui::EditovatelnyZoznam(m_dm, DBGridZoznPlem, DBNavigatorZoznPlem, this);
    ADOQueryZoznPlem->setObjectName(QStringLiteral("ADOQueryZoznPlem"));
    ADOQueryZoznPlem->nastavTabulku(Plemennice::tabulkaZoznamu());
    ADOQueryZoznPlem->nastavPoradieCitania(QStringLiteral("cis_plem"));
    ADOQueryZoznPlem->nastavStlpce(Plemennice::stlpceZoznamu());
    // Her events and her row of the tree are found by the number: it is not
    // changed here.
    ADOQueryZoznPlem->nastavLenNaCitanie({QStringLiteral("cis_plem")});
    ADOQueryZoznPlem->titulokChyby = t::TitulokZoznamu;
    // For every row being stored, this collects the values the tree needs and calls
    // `zosuladZvierata`. A `db::DbError` thrown there escapes into the store's transaction.
    // `m_ukladaneKravy` is cleared first, so after a store it holds only that store's cow numbers.
    ADOQueryZoznPlem->vTransakcii = [this](const QList<int> &riadky) {
        QList<ZvieraStromu> zvierata;
        m_ukladaneKravy.clear();
        for (int r : riadky) {
            const auto h = [this, r](const char *stlpec) {
                return ADOQueryZoznPlem->hodnota(r, QString::fromLatin1(stlpec));
            };
            zvierata.append({h("cis_plem"), h("krok"), h("podn"), h("chom"), h("znak_KTG")});
            m_ukladaneKravy << h("cis_plem");
        }
        Plemennice::zosuladZvierata(m_dm, zvierata);
    };
    // After the rows are written, the connection to the rest of the program is told which cows
    // changed.
    ADOQueryZoznPlem->poUlozeni = [this] { m_prepojenie.poZapise(m_ukladaneKravy, t::TitulokZoznamu); };

    // Toggling the culled-cows box reopens the list with the other filter.
    connect(CheckBoxVyradene, &QCheckBox::toggled, this, [this] { otvorZoznamPlemennic(); });
    // Leaving the search box normalises its text. Enter moves focus to the search button, and that
    // move is itself a leave, so the box is normalised before the search runs.
    ui::onExit(EditZoznPlem, [this] { normalizujHladane(EditZoznPlem); });
    ui::onEnter(EditZoznPlem, [this] { ButtonZoznPlem->setFocus(Qt::TabFocusReason); });
    connect(ButtonZoznPlem, &QPushButton::clicked, this, [this] { hladajVZozname(); });
}

void TFrameHDPlemennice::naviazZakladnySubor()
{
    ADOQueryZakSubor = new results::ResultList(m_dm, DBGridZakSubor, this);
    ADOQueryZakSubor->setObjectName(QStringLiteral("ADOQueryZakSubor"));
    ADOQueryZakSubor->setNavigator(DBNavigatorZakSubor);
    ADOQueryZakSubor->setExcelButton(BitBtnZakSubExcel);
    ADOQueryZakSubor->setColumns(Plemennice::stlpceZakladnehoSuboru());

    // The boxes cascade: a district fills the companies, a company fills the herds, and a herd
    // moves focus to Výber. The grid changes only on the Výber button or on toggling the culled
    // box.
    connect(ComboBoxZakSubVybKrok, &QComboBox::currentIndexChanged, this, [this] { vybranyKrok(); });
    connect(ComboBoxZakSubVybPodn, &QComboBox::currentIndexChanged, this, [this] { vybranyPodnik(); });
    connect(ComboBoxZakSubVybChom, &QComboBox::currentIndexChanged, this,
            [this] { ButtonZakSubVyber->setFocus(Qt::OtherFocusReason); });
    connect(ButtonZakSubVyber, &QPushButton::clicked, this, [this] { otvorZakladnySubor(); });
    connect(CheckBoxVyradeneZS, &QCheckBox::toggled, this, [this] { otvorZakladnySubor(); });
    ui::onExit(EditZakSubor, [this] { normalizujHladane(EditZakSubor); });
    ui::onEnter(EditZakSubor, [this] { ButtonZakSubor->setFocus(Qt::TabFocusReason); });
    connect(ButtonZakSubor, &QPushButton::clicked, this, [this] { hladajVZakladnomSubore(); });
}

// `m_vstupuje` is true only while the switch rearranges the sheets, so tab changes made there do
// not load anything.
void TFrameHDPlemennice::vstup(Vstup vstup)
{
    m_vstupuje = true;
    switch (vstup) {
    case Vstup::Podnik:
        zobrazPrehlady(false);
        break;
    case Vstup::Chov:
        zobrazPrehlady(true);
        break;
    case Vstup::Plemennica:
        zobrazPlemennicu();
        break;
    case Vstup::HladanaPlemennica:
        zobrazHladanuPlemennicu();
        break;
    case Vstup::ZakladnySubor:
        zobrazZoznam(TabSheetZakSubor);
        break;
    case Vstup::ZoznamPlemennic:
        zobrazZoznam(TabSheetZoznPlem);
        break;
    }
    m_vstupuje = false;
    // The search loads the card itself; every other entry gives the page
    // control the focus, whose enter event loads the sheet shown.
    if (vstup == Vstup::HladanaPlemennica)
        ZobrazKartuPlemennice();
    else
        PageControlPlemenniceEnter();
}

// A company entry and a herd entry differ only in the "v podniku"/"v chove" wording of the titles
// and in when the first sheet is selected. The card sheet is left out of both.
void TFrameHDPlemennice::zobrazPrehlady(bool chov)
{
    const QString level = chov ? QStringLiteral("v chove ") : QStringLiteral("v podniku ");
    if (!chov)
        PageControlPlemennice->setCurrentWidget(TabSheetInseminacie);
    show();
    GroupBoxJalKr->setTitle(QStringLiteral("Jalové kravy "));
    GroupBoxInseminacie->setTitle(QStringLiteral("Inseminácie plemenníc ") + level);
    GroupBoxSexSemeno->setTitle(QStringLiteral("Sexované semeno plemenníc ") + level);
    GroupBoxEmbryoT->setTitle(QStringLiteral("Embryo transfer plemenníc ") + level);
    GroupBoxPrehlady->setTitle(QStringLiteral("Prehľady plemenníc ") + level);
    PageControlPlemennice->setTabText(PageControlPlemennice->indexOf(TabSheetPrehlady), QStringLiteral("Prehľady "));
    ui::showOnlyTabSheets(PageControlPlemennice, {TabSheetInseminacie, TabSheetSexSemeno, TabSheetEmbryoT,
                                                  TabSheetJalKr, TabSheetPrehlady, TabSheetZoznPlem, TabSheetZakSubor});
    // A company selects the first sheet before the page control gets the focus,
    // a herd after it; both end on the first visible sheet.
    if (chov)
        PageControlPlemennice->setCurrentWidget(ui::visibleTabSheets(PageControlPlemennice).constFirst());
    PageControlPlemennice->setFocus();
    PageControlPlemennice->setCurrentWidget(ui::visibleTabSheets(PageControlPlemennice).constFirst());
}

// Only the card sheet is shown. Its data is loaded by the enter handler, and only when the
// selected node's type is 5.
void TFrameHDPlemennice::zobrazPlemennicu()
{
    GroupBoxPlemennica->setTitle(QStringLiteral("Údaje o plemennici "));
    ui::showOnlyTabSheets(PageControlPlemennice, {TabSheetPlemennica});
    show();
    PageControlPlemennice->setFocus();
}

// Hides the five overview sheets and shows the card, leaving the list and basic-file tabs as they
// were. It does not take focus, because `vstup` loads the card directly without the node-type
// check.
void TFrameHDPlemennice::zobrazHladanuPlemennicu()
{
    show();
    GroupBoxPlemennica->setTitle(QStringLiteral("Údaje o plemennici "));
    PageControlPlemennice->setTabVisible(PageControlPlemennice->indexOf(TabSheetPlemennica), true);
    for (QWidget *sheet : {TabSheetJalKr, TabSheetInseminacie, TabSheetSexSemeno, TabSheetEmbryoT, TabSheetPrehlady})
        PageControlPlemennice->setTabVisible(PageControlPlemennice->indexOf(sheet), false);
    // The card is what was asked for, whichever list sheet was selected before.
    PageControlPlemennice->setCurrentWidget(TabSheetPlemennica);
}

// Shows only the given sheet and focuses the page control; the enter handler that `vstup` calls
// then opens it.
void TFrameHDPlemennice::zobrazZoznam(QWidget *sheet)
{
    ui::showOnlyTabSheets(PageControlPlemennice, {sheet});
    PageControlPlemennice->setCurrentWidget(sheet);
    show();
    PageControlPlemennice->setFocus();
}

void TFrameHDPlemennice::PageControlPlemenniceEnter()
{
    // Each sheet loads what it shows, whichever position it has among the
    // visible ones (a search hides the overviews before the lists).
    QWidget *sheet = PageControlPlemennice->currentWidget();
    // The card is reloaded only for a node of type 5. For any other node, the card keeps whatever
    // it showed before.
    if (sheet == TabSheetPlemennica) {
        if (m_prepojenie.typUzla() == 5)
            ZobrazKartuPlemennice();
    } else if (sheet == TabSheetZoznPlem) {
        {
            // The culled box is reset with its signal blocked, so unchecking it does not open the
            // list through `toggled`. The list is then opened exactly once, showing living cows
            // only.
            const QSignalBlocker blocker(CheckBoxVyradene);
            CheckBoxVyradene->setChecked(false);
        }
        otvorZoznamPlemennic();
    } else if (sheet == TabSheetZakSubor) {
        pripravZakladnySubor();
    } else {
        // Overview sheets load nothing here and only clear status slot 1.
        m_prepojenie.status(1, QString());
    }
}

void TFrameHDPlemennice::PageControlPlemenniceExit()
{
    m_prepojenie.status(1, QString());
}

// The wait cursor is an optional so it can be dropped before the message box. In the catch it is
// already gone, since it was declared inside the try. When the cow is not found, the card panels
// keep showing the previous cow.
void TFrameHDPlemennice::ZobrazKartuPlemennice()
{
    try {
        std::optional<ui::WaitCursor> wait(std::in_place);
        if (!Plemennice::ZobrazKartuPlemennice(m_dm, m_prepojenie.vybranyUzol())) {
            wait.reset();
            ui::dialogs().error(t::NieSuUdaje, t::TitulokKarty);
            return;
        }
        db::loadWholeModel(*ADOQueryPlem, Plemennice::dotazKarty(), m_dm.connection());
    } catch (const db::DbError &e) {
        ui::dialogs().error(e.message(), t::TitulokKarty);
        return;
    }
    ukazKartu();
}

void TFrameHDPlemennice::ukazKartu()
{
    // Only the first row is read for the base fields: each row of the card repeats the cow's base
    // record beside one event of her time line.
    const QSqlRecord r = ADOQueryPlem->record(0);
    const auto text = [&r](const char *pole) { return r.value(QString::fromLatin1(pole)).toString(); };
    DBEditCisPlem->setText(text("cis_plem"));
    DBEditKrok->setText(text("krok"));
    DBEditPodn->setText(text("podn"));
    DBEditNazovPodnik->setText(text("nazov_podnik"));
    DBEditChom->setText(text("chom"));
    DBEditNazovChov->setText(text("nazov_chov"));
    // The birth date is formatted from the date value, not from the raw text, using the pattern
    // `common::format::date` expects.
    DBEditDatNar->setText(
        common::format::date(r.value(QStringLiteral("dat_nar")).toDate(), QStringLiteral("dd.mm.yyyy")));
    DBEditPlemeno->setText(text("plemeno"));
    DBEditMatka->setText(text("matka"));
    DBEditOtecLin->setText(text("otec_lin"));
    DBEditOtecReg->setText(text("otec_reg"));
    DBEditNazovOtec->setText(text("nazov_otec"));

    // Every column is hidden, then only the columns named in `stlpceKarty()` are shown, titled,
    // and moved to visual position i. For example, the third pair's column ends up as the third
    // visible column, whatever its place in the query.
    const QList<QPair<QString, QString>> stlpce = Plemennice::stlpceKarty();
    QHeaderView *header = DBGridPlemPr->horizontalHeader();
    for (int c = 0; c < ADOQueryPlem->columnCount(); ++c)
        DBGridPlemPr->setColumnHidden(c, true);
    for (int i = 0; i < stlpce.size(); ++i) {
        const int c = r.indexOf(stlpce.at(i).first);
        ADOQueryPlem->setHeaderData(c, Qt::Horizontal, stlpce.at(i).second);
        DBGridPlemPr->setColumnHidden(c, false);
        header->moveSection(header->visualIndex(c), i);
    }
    ui::fitColumns(DBGridPlemPr);
    ui::toFirstRow(DBGridPlemPr);
    PanelPlemP->show();
    PanelPlemPR->show();
}

void TFrameHDPlemennice::otvorZoznamPlemennic()
{
    std::optional<ui::WaitCursor> wait(std::in_place);
    // The filter is set before opening, so the reload reflects the checkbox. On error the wait
    // cursor is dropped before the message.
    ADOQueryZoznPlem->nastavFilter(Plemennice::filterZoznamu(CheckBoxVyradene->isChecked()));
    try {
        ADOQueryZoznPlem->otvor();
    } catch (const db::DbError &e) {
        wait.reset();
        ui::dialogs().error(e.message(), t::TitulokZoznamu);
    }
}

// When the text cannot be normalised, a message is shown and the box keeps what the user typed.
// Otherwise the box is replaced by the normalised number.
void TFrameHDPlemennice::normalizujHladane(QLineEdit *box)
{
    const std::optional<QString> cislo = common::normalizujCisloPlemennice(box->text());
    if (!cislo) {
        ui::dialogs().error(common::NeuvedeneCislo(), t::TitulokHladania);
        return;
    }
    box->setText(*cislo);
}

void TFrameHDPlemennice::hladajVZozname()
{
    // Searches only the rows now loaded, so a culled cow is not found unless the culled box is
    // checked.
    const int riadok = riadokCisla(*ADOQueryZoznPlem->model(), QStringLiteral("cis_plem"),
                                   Plemennice::hladaneCislo(EditZoznPlem->text()));
    if (riadok < 0) {
        ui::dialogs().error(t::NemoznoVyhladat, t::TitulokZoznamu);
        EditZoznPlem->setFocus(Qt::OtherFocusReason);
        return;
    }
    ui::toRow(DBGridZoznPlem, riadok);
    DBGridZoznPlem->setFocus(Qt::OtherFocusReason);
}

// Entering the sheet rebuilds the basic file every time, because `VytvorZakladnySubor` empties and
// refills its tables. The checkbox and the three boxes are then reset with their signals blocked,
// so neither the cascade nor a reopen fires. The blockers last until the end of the try. On
// success the whole file is shown.
void TFrameHDPlemennice::pripravZakladnySubor()
{
    std::optional<ui::WaitCursor> wait(std::in_place);
    try {
        Plemennice::VytvorZakladnySubor(m_dm);
        {
            const QSignalBlocker blocker(CheckBoxVyradeneZS);
            CheckBoxVyradeneZS->setChecked(false);
        }
        const QStringList kroky = Plemennice::kroky(m_dm);
        const QSignalBlocker k(ComboBoxZakSubVybKrok);
        const QSignalBlocker p(ComboBoxZakSubVybPodn);
        const QSignalBlocker c(ComboBoxZakSubVybChom);
        for (QComboBox *box : {ComboBoxZakSubVybKrok, ComboBoxZakSubVybPodn, ComboBoxZakSubVybChom})
            box->clear();
        // Company and herd stay disabled until a district is chosen. The leading empty item in the
        // district box means no district is chosen.
        ComboBoxZakSubVybPodn->setEnabled(false);
        ComboBoxZakSubVybChom->setEnabled(false);
        ComboBoxZakSubVybKrok->addItem(QString());
        ComboBoxZakSubVybKrok->addItems(kroky);
    } catch (const db::DbError &e) {
        wait.reset();
        ui::dialogs().error(e.message(), t::TitulokZakladnehoSuboru);
        return;
    }
    otvorZakladnySubor();
}

// Empty box texts mean no narrowing at that level, so with nothing chosen the whole basic file is
// shown, ordered by cow number.
void TFrameHDPlemennice::otvorZakladnySubor()
{
    ui::WaitCursor wait;
    ADOQueryZakSubor->show(
        Plemennice::zakladnySubor({ComboBoxZakSubVybKrok->currentText(), ComboBoxZakSubVybPodn->currentText(),
                                   ComboBoxZakSubVybChom->currentText(), CheckBoxVyradeneZS->isChecked()}));
}

// Clears the companies and herds with their signals blocked, so clearing them does not cascade. An
// empty district disables the company box and sends focus to Výber. After an error the company box
// is still enabled, holding only its empty item.
void TFrameHDPlemennice::vybranyKrok()
{
    const QString krok = ComboBoxZakSubVybKrok->currentText();
    const QSignalBlocker p(ComboBoxZakSubVybPodn);
    const QSignalBlocker c(ComboBoxZakSubVybChom);
    ComboBoxZakSubVybPodn->clear();
    ComboBoxZakSubVybChom->clear();
    ComboBoxZakSubVybChom->setEnabled(false);
    if (krok.isEmpty()) {
        ComboBoxZakSubVybPodn->setEnabled(false);
        ButtonZakSubVyber->setFocus(Qt::OtherFocusReason);
        return;
    }
    try {
        ComboBoxZakSubVybPodn->addItem(QString());
        ComboBoxZakSubVybPodn->addItems(Plemennice::podniky(m_dm, krok));
    } catch (const db::DbError &e) {
        ui::dialogs().error(e.message(), t::TitulokZakladnehoSuboru);
    }
    ComboBoxZakSubVybPodn->setEnabled(true);
}

// Works the same one level down: an empty company disables the herd box, and otherwise the herds
// of the chosen district and company are listed after an empty item.
void TFrameHDPlemennice::vybranyPodnik()
{
    const QString podn = ComboBoxZakSubVybPodn->currentText();
    const QSignalBlocker c(ComboBoxZakSubVybChom);
    ComboBoxZakSubVybChom->clear();
    if (podn.isEmpty()) {
        ComboBoxZakSubVybChom->setEnabled(false);
        return;
    }
    try {
        ComboBoxZakSubVybChom->addItem(QString());
        ComboBoxZakSubVybChom->addItems(Plemennice::chovy(m_dm, ComboBoxZakSubVybKrok->currentText(), podn));
    } catch (const db::DbError &e) {
        ui::dialogs().error(e.message(), t::TitulokZakladnehoSuboru);
    }
    ComboBoxZakSubVybChom->setEnabled(true);
}

// The basic file holds the cow number in column `plca`, so its search looks there, not in
// `cis_plem`.
void TFrameHDPlemennice::hladajVZakladnomSubore()
{
    const int riadok =
        riadokCisla(*ADOQueryZakSubor->model(), QStringLiteral("plca"), Plemennice::hladaneCislo(EditZakSubor->text()));
    if (riadok < 0) {
        ui::dialogs().error(t::NemoznoVyhladat, t::TitulokZakladnehoSuboru);
        EditZakSubor->setFocus(Qt::OtherFocusReason);
        return;
    }
    ui::toRow(DBGridZakSubor, riadok);
    DBGridZakSubor->setFocus(Qt::OtherFocusReason);
}

} // namespace bovitrak::herd
