/*
 * Edits the dose price of each bull per customer, stored in table tbykodb, as a list driven by a
 * UpravaZoznamu over the lower grid, with a pick panel above it that holds two read-only lists and
 * is used only while a price is added. Choosing add loads the bulls. Confirming a bull copies its
 * line and register into the key boxes and loads the companies. Confirming a company copies its
 * two key columns and checks the combination through m_ceny. The list's store hook calls uloz,
 * which adds or repairs through m_ceny and sets m_ulozene. akciaUkoncena then empties both pick
 * lists and, after a store, re-sorts the prices by bull.
 */
#include "zalozkabykodberatel.h"

#include "common/kodlinie.h"
#include "ui/formatcisel.h"
#include "ui/lokalizacia.h"
#include "ui/upravazoznamu.h"
#include "ui/usporiadanie.h"

#include "db/dberror.h"
#include "db/loadmodel.h"
#include "db/tdmbovidat.h"
#include "reports/engine/printreport.h"
#include "ui/dbnavigator.h"
#include "ui/dialogs.h"
#include "ui/editevents.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/radiogroup.h"
#include "ui/tabulkapoli.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QVBoxLayout>

namespace bovitrak::reference {

namespace t = textyCenyBykOdb;

namespace {

// The caption of the plain message boxes.
const QString TitulokProgramu = QStringLiteral("Bovitrak");

// Reads a pick list in full and titles its columns.
void nacitajZoznam(db::TDMBovidat &dm, QSqlQueryModel *model, const QString &dotaz, const QStringList &tituly)
{
    // Titles are set only after the load, because the model has its columns only then. Titles
    // beyond the model's column count are skipped, and extra columns keep their own headers.
    db::loadWholeModel(*model, dotaz, dm.connection());
    for (int c = 0; c < tituly.size() && c < model->columnCount(); ++c)
        model->setHeaderData(c, Qt::Horizontal, tituly.at(c));
}

// The value of a column of the grid's current row.
QString hodnotaRiadku(const QTableView *grid, int stlpec)
{
    // A negative row means the grid has no current row, and the caller gets an empty string.
    const int riadok = ui::currentRow(grid);
    if (riadok < 0)
        return {};
    // The index is taken from the grid's own model, here the sorting proxy, so the row matches
    // what is shown. EditRole reads the model value, not the text the number-format delegate
    // draws.
    return grid->model()->index(riadok, stlpec).data(Qt::EditRole).toString();
}

// Puts a pick list's grid on the first row the search finds.
bool najdi(QTableView *grid, const common::Hladanie &h)
{
    // The row is searched in the grid's own model, so it is already in the shown order and goes
    // straight to toRow; nothing moves when the search fails.
    const int riadok = ui::lokalizujPodlaMien(*grid->model(), h);
    if (riadok < 0)
        return false;
    ui::toRow(grid, riadok);
    return true;
}

using Z = ZalozkaBykOdberatel;

// The boxes of a price in Enter order; the bull and the company are taken from
// the pick lists, only the price is typed.
const ui::Pole<Z> PoliaCeny[] = {
    // member, objectName, label, column, key or not, {grid, row, label column}
    {&Z::DBEditBlin, "DBEditBlin", "Býk", "byk_lin", ui::Kluc, {0, 0, 0}},
    {&Z::DBEditBreg, "DBEditBreg", "", "byk_reg", ui::Kluc, {0, 0, 2}},
    {&Z::DBEditOkrok, "DBEditOkrok", "Odberateľ", "krok", ui::Kluc, {0, 1, 0}},
    {&Z::DBEditOpod, "DBEditOpod", "", "podn", ui::Kluc, {0, 1, 2}},
    {&Z::DBEditOCena, "DBEditOCena", "Cena dávky", "cena_davka", ui::Udaj, {0, 2, 0}},
};

// Builds each of the four buttons of the pick panel, so each of them gets an object name and
// responds to Enter.
QPushButton *tlacidlo(const QString &text, const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Enter on the focused button presses it, as Space does.
    ui::pressOnEnter(b);
    return b;
}

} // namespace

// m_ceny works on the same data module as the pick lists and the price list.
ZalozkaBykOdberatel::ZalozkaBykOdberatel(db::TDMBovidat &dm, QWidget *parent) : QWidget(parent), m_dm(dm), m_ceny(dm)
{
    setObjectName(QStringLiteral("ZalozkaBykOdberatel"));
    // Order matters: the layout creates the widgets that the later steps bind, and nastavKontroly
    // needs the zoznam that naviazZoznam creates.
    postavRozlozenie();
    naviazZoznamyNaVyber();
    naviazZoznam(dm);
    nastavKontroly();
}

void ZalozkaBykOdberatel::postavRozlozenie()
{
    // Stretch 1 on both the pick panel and the price grid makes them share any extra height, while
    // the lower panel keeps its natural size.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Upper panel: the bull on the left, the company on the right.
    PanelVyber = ui::makePanel(this, QStringLiteral("PanelVyber"));
    auto *hore = new QHBoxLayout(PanelVyber);
    hore->setContentsMargins(0, 0, 0, 0);

    PanelByk = ui::makePanel(PanelVyber, QStringLiteral("PanelByk"));
    auto *byk = new QVBoxLayout(PanelByk);
    DBGridByk = ui::makeGrid(PanelByk, QStringLiteral("DBGridByk"));
    byk->addWidget(DBGridByk, 1);
    GroupBoxVyhladajByk = new QGroupBox(QStringLiteral("Vyhľadať býka:"), PanelByk);
    GroupBoxVyhladajByk->setObjectName(QStringLiteral("GroupBoxVyhladajByk"));
    auto *hladajByka = new QGridLayout(GroupBoxVyhladajByk);
    // The line box sits at column 0 with its label, and the register box at column 2 has no label,
    // so the two read as one identifier.
    EditKrok = ui::addEdit(hladajByka, 0, 0, QStringLiteral("EditKrok"), QStringLiteral("ident:"));
    EditPodn = ui::addEdit(hladajByka, 0, 2, QStringLiteral("EditPodn"), QString());
    ButtonVyhladajByk = tlacidlo(QStringLiteral("Vyhľadaj"), QStringLiteral("ButtonVyhladajByk"), GroupBoxVyhladajByk);
    // The search button spans all three columns of the row under the boxes.
    hladajByka->addWidget(ButtonVyhladajByk, 1, 0, 1, 3);
    byk->addWidget(GroupBoxVyhladajByk);
    BitBtnPotvrdByk = tlacidlo(QStringLiteral("Býk"), QStringLiteral("BitBtnPotvrdByk"), PanelByk);
    BitBtnPotvrdByk->setToolTip(QStringLiteral("Potvrď býka"));
    byk->addWidget(BitBtnPotvrdByk);
    hore->addWidget(PanelByk, 1);

    PanelOdber = ui::makePanel(PanelVyber, QStringLiteral("PanelOdber"));
    auto *odber = new QVBoxLayout(PanelOdber);
    DBGridOdber = ui::makeGrid(PanelOdber, QStringLiteral("DBGridOdber"));
    odber->addWidget(DBGridOdber, 1);
    GroupBoxVyhladajOdberatela = new QGroupBox(QStringLiteral("Vyhľadať odberateľa:"), PanelOdber);
    GroupBoxVyhladajOdberatela->setObjectName(QStringLiteral("GroupBoxVyhladajOdberatela"));
    auto *hladajOdber = new QGridLayout(GroupBoxVyhladajOdberatela);
    EditOkrok = ui::addEdit(hladajOdber, 0, 0, QStringLiteral("EditOkrok"), QStringLiteral("identifikácia:"));
    EditOPodn = ui::addEdit(hladajOdber, 0, 2, QStringLiteral("EditOPodn"), QString());
    EditNazov = ui::addEdit(hladajOdber, 1, 0, QStringLiteral("EditNazov"), QStringLiteral("názov:"));
    ButtonVyhladajOdberatela =
        tlacidlo(QStringLiteral("Vyhľadaj"), QStringLiteral("ButtonVyhladajOdberatela"), GroupBoxVyhladajOdberatela);
    hladajOdber->addWidget(ButtonVyhladajOdberatela, 2, 0, 1, 3);
    odber->addWidget(GroupBoxVyhladajOdberatela);
    // Index 0 sorts the companies by identification and index 1 by name; see the handler in
    // naviazZoznam.
    RadioGroupOdber = new ui::RadioGroup(QStringLiteral("Odberateľ podľa:"),
                                         {QStringLiteral("identifikácie"), QStringLiteral("názvu")}, PanelOdber);
    RadioGroupOdber->setObjectName(QStringLiteral("RadioGroupOdber"));
    odber->addWidget(RadioGroupOdber);
    BitBtnPotvrdOdberatel = tlacidlo(QStringLiteral("Odberateľ"), QStringLiteral("BitBtnPotvrdOdberatel"), PanelOdber);
    BitBtnPotvrdOdberatel->setToolTip(QStringLiteral("Potvrď odberateľa"));
    odber->addWidget(BitBtnPotvrdOdberatel);
    hore->addWidget(PanelOdber, 1);
    layout->addWidget(PanelVyber, 1);

    // The price list and, below it, its boxes and groups.
    DBGridBykOdber = ui::makeGrid(this, QStringLiteral("DBGridBykOdber"));
    layout->addWidget(DBGridBykOdber, 1);

    PanelBykOdber = ui::makePanel(this, QStringLiteral("PanelBykOdber"));
    auto *dole = new QHBoxLayout(PanelBykOdber);
    auto *polia = new QGridLayout;
    dole->addLayout(polia, 1);
    // All PoliaCeny entries go to grid 0, rows 0 to 2, with labels at columns 0 and 2. That leaves
    // row 3 free for the navigator, which spans the four columns.
    ui::postavPolia(this, PoliaCeny, {polia});
    DBNavigatorBykOdber = new ui::DBNavigator(PanelBykOdber);
    DBNavigatorBykOdber->setObjectName(QStringLiteral("DBNavigatorBykOdber"));
    polia->addWidget(DBNavigatorBykOdber, 3, 0, 1, 4);
    // Indices 0 and 1 both give the bull order, and only index 2 gives the company order; see the
    // handler in naviazZoznam.
    RadioGroupSBykOdber = new ui::RadioGroup(
        QStringLiteral("Býk-Odberateľ podľa:"),
        {QStringLiteral("identifikácie"), QStringLiteral("býka"), QStringLiteral("odberateľa")}, PanelBykOdber);
    RadioGroupSBykOdber->setObjectName(QStringLiteral("RadioGroupSBykOdber"));
    // Index 1 prints by company and any other index prints by bull, as decided in tlac.
    RadioGroupRBykOdber = new ui::RadioGroup(
        QStringLiteral("Tlače:"), {QStringLiteral("podľa býka"), QStringLiteral("podľa odberateľa")}, PanelBykOdber);
    RadioGroupRBykOdber->setObjectName(QStringLiteral("RadioGroupRBykOdber"));
    // The list reads the user's action from this group, which is handed to UpravaZoznamu in
    // naviazZoznam.
    RadioGroupABykOdber =
        new ui::RadioGroup(QStringLiteral("Aktualizácia Býk-Odberateľ:"),
                           {QStringLiteral("pridaj"), QStringLiteral("oprav"), QStringLiteral("vymaž")}, PanelBykOdber);
    RadioGroupABykOdber->setObjectName(QStringLiteral("RadioGroupABykOdber"));
    dole->addWidget(RadioGroupSBykOdber);
    dole->addWidget(RadioGroupRBykOdber);
    dole->addWidget(RadioGroupABykOdber);
    layout->addWidget(PanelBykOdber);
}

void ZalozkaBykOdberatel::naviazZoznamyNaVyber()
{
    // Read-only, sorted on the client.
    ADOTableByci = new QSqlQueryModel(this);
    ADOTableByci->setObjectName(QStringLiteral("ADOTableByci"));
    // The grid shows the proxy, not the query model, so the bull list is re-sorted without a new
    // query.
    m_byci = new ui::UsporiadanyModel(this);
    m_byci->setSourceModel(ADOTableByci);
    DBGridByk->setModel(m_byci);
    // The delegate belongs to the grid and formats only the column named here.
    auto *formatByci = new ui::FormatCisel(DBGridByk);
    formatByci->nastavFormat(QStringLiteral("cena_davka"), QStringLiteral("###.##"));
    DBGridByk->setItemDelegate(formatByci);
    ADOTableOdber = new QSqlQueryModel(this);
    ADOTableOdber->setObjectName(QStringLiteral("ADOTableOdber"));
    m_odberatelia = new ui::UsporiadanyModel(this);
    m_odberatelia->setSourceModel(ADOTableOdber);
    DBGridOdber->setModel(m_odberatelia);
    auto *formatOdberatelov = new ui::FormatCisel(DBGridOdber);
    // The company list formats its own price column, Cena_ukon, in the same way.
    formatOdberatelov->nastavFormat(QStringLiteral("Cena_ukon"), QStringLiteral("###.##"));
    DBGridOdber->setItemDelegate(formatOdberatelov);
}

void ZalozkaBykOdberatel::naviazZoznam(db::TDMBovidat &dm)
{
    // The UpravaZoznamu ties together the price grid, its navigator and the action group, and it
    // runs the edit states that the hooks below plug into.
    zoznam = new ui::UpravaZoznamu(dm, DBGridBykOdber, DBNavigatorBykOdber, RadioGroupABykOdber, this);
    zoznam->setObjectName(QStringLiteral("ADOTableBykOdb"));
    zoznam->nastavDotaz(CenyBykOdb::dotazCien());
    zoznam->nastavTabulku(QStringLiteral("tbykodb"));
    // The key is marked as taken over, which matches the four key boxes being filled from the pick
    // lists rather than typed.
    zoznam->nastavKlucePrevzate(true);
    // The four key columns hold the bull's line and register and the company's krok and podn. The
    // delete and store calls pass the same four values in the same order.
    zoznam->nastavKluc(
        {QStringLiteral("byk_lin"), QStringLiteral("byk_reg"), QStringLiteral("krok"), QStringLiteral("podn")});
    zoznam->nastavFormat(QStringLiteral("cena_davka"), QStringLiteral("#####.##"));
    zoznam->nastavStlpceGridu({{QStringLiteral("byk_lin"), QStringLiteral("línia")},
                               {QStringLiteral("byk_reg"), QStringLiteral("register")},
                               {QStringLiteral("krok"), QStringLiteral("krOk")},
                               {QStringLiteral("podn"), QStringLiteral("pod")},
                               {QStringLiteral("cena_davka"), QStringLiteral("cena dávky")}});
    // Binds each box in PoliaCeny to its column in the list's current row.
    ui::naviazPolia(this, PoliaCeny, zoznam);
    zoznam->titulokChyby = t::Titulok;
    zoznam->ulozenie = [this] { uloz(); };
    // The key comes from the list's current row at delete time, in the same order as nastavKluc.
    zoznam->zmazanie = [this] {
        m_ceny.zmazCenu(zoznam->hodnota(QStringLiteral("byk_lin")), zoznam->hodnota(QStringLiteral("byk_reg")),
                        zoznam->hodnota(QStringLiteral("krok")), zoznam->hodnota(QStringLiteral("podn")));
    };
    connect(zoznam, &ui::UpravaZoznamu::akciaZvolena, this, [this](ui::Akcia akcia) { akciaZvolena(akcia); });
    connect(zoznam, &ui::UpravaZoznamu::akciaUkoncena, this, [this] { akciaUkoncena(); });

    // The order group and the print group clear each other, so only the latest of the two choices
    // stays marked.
    connect(RadioGroupSBykOdber, &ui::RadioGroup::clicked, this, [this](int index) {
        RadioGroupRBykOdber->clear();
        zoznam->nastavPoradie(index == 2 ? t::PoradiePodlaOdberatela : t::PoradiePodlaByka);
    });
    connect(RadioGroupRBykOdber, &ui::RadioGroup::clicked, this, [this](int index) { tlac(index); });
    // After re-sorting, the cursor moves to the first row, so a stale row position does not carry
    // over into the new order.
    connect(RadioGroupOdber, &ui::RadioGroup::clicked, this, [this](int index) {
        m_odberatelia->nastavPoradie(index == 1 ? t::PoradieOdberatelovPodlaNazvu
                                                : t::PoradieOdberatelovPodlaIdentifikacie);
        ui::toFirstRow(DBGridOdber);
    });
    connect(BitBtnPotvrdByk, &QPushButton::clicked, this, [this] { potvrdByka(); });
    connect(BitBtnPotvrdOdberatel, &QPushButton::clicked, this, [this] { potvrdOdberatela(); });
    connect(ButtonVyhladajByk, &QPushButton::clicked, this, [this] { vyhladajByka(); });
    connect(ButtonVyhladajOdberatela, &QPushButton::clicked, this, [this] { vyhladajOdberatela(); });
}

void ZalozkaBykOdberatel::nastavKontroly()
{
    // The pick refuses a bull and company that have a price already; Post asks again.
    zoznam->nastavKontrolu(DBEditOpod, [this] { skontrolujKombinaciu(); });
    // The price box is checked when it is left, like the company box above it.
    zoznam->nastavKontrolu(DBEditOCena, [this] { skontrolujCenu(); });
    // suVybrane goes with the price box and reports whether all four key boxes hold text.
    zoznam->nastavPoslednePovinne(DBEditOCena, [this] { return suVybrane(); });

    // The search boxes.
    ui::onExit(EditKrok, [this] { EditKrok->setText(common::tvarKoduLinie(EditKrok->text())); });
    // A numeric register is padded with zeros to SirkaRegistra.
    ui::onExit(EditPodn,
               [this] { EditPodn->setText(common::doplnNulyAkJeCislo(EditPodn->text(), common::SirkaRegistra)); });
    // Enter moves through the boxes of each search and ends on its button, which then responds to
    // Enter itself.
    ui::onEnter(EditKrok, [this] { EditPodn->setFocus(Qt::TabFocusReason); });
    ui::onEnter(EditPodn, [this] { ButtonVyhladajByk->setFocus(Qt::TabFocusReason); });
    ui::onEnter(EditOkrok, [this] { EditOPodn->setFocus(Qt::TabFocusReason); });
    ui::onEnter(EditOPodn, [this] { EditNazov->setFocus(Qt::TabFocusReason); });
    ui::onEnter(EditNazov, [this] { ButtonVyhladajOdberatela->setFocus(Qt::TabFocusReason); });
}

// Both pick lists are emptied first, so nothing from an earlier add shows. A failing open of the
// list raises DbError to the caller. After a successful open, only the price grid and its panel
// are visible, with all groups unmarked.
void ZalozkaBykOdberatel::otvor()
{
    zatvorByci();
    zatvorOdberatelov();
    zoznam->otvor();
    PanelVyber->hide();
    DBGridBykOdber->show();
    PanelBykOdber->show();
    RadioGroupOdber->clear();
    RadioGroupSBykOdber->clear();
    RadioGroupSBykOdber->show();
    RadioGroupRBykOdber->clear();
    RadioGroupRBykOdber->show();
    RadioGroupABykOdber->clear();
}

// The action group is cleared before the list closes, and all three areas are hidden.
void ZalozkaBykOdberatel::zatvor()
{
    RadioGroupABykOdber->clear();
    zatvorByci();
    zatvorOdberatelov();
    zoznam->zatvor();
    PanelVyber->hide();
    DBGridBykOdber->hide();
    PanelBykOdber->hide();
}

void ZalozkaBykOdberatel::otvorByci()
{
    // A DbError from the load is not caught here; akciaZvolena catches it.
    nacitajZoznam(m_dm, ADOTableByci, CenyBykOdb::dotazBykovNaVyber(),
                  {QStringLiteral("lin"), QStringLiteral("reg"), QStringLiteral("spol."), QStringLiteral("dávka")});
    ui::fitColumns(DBGridByk);
    ui::toFirstRow(DBGridByk);
}

void ZalozkaBykOdberatel::zatvorByci()
{
    // Emptying the model keeps the bull list without rows outside an add.
    ADOTableByci->clear();
}

void ZalozkaBykOdberatel::otvorOdberatelov()
{
    // The order is reset before the load, so the companies first appear in query order.
    m_odberatelia->nastavPoradie(QString());
    nacitajZoznam(m_dm, ADOTableOdber, CenyBykOdb::dotazOdberatelovNaVyber(),
                  {QStringLiteral("krOk"), QStringLiteral("pod"), QStringLiteral("  názov"), QStringLiteral("úkon")});
    ui::fitColumns(DBGridOdber);
    ui::toFirstRow(DBGridOdber);
}

void ZalozkaBykOdberatel::zatvorOdberatelov()
{
    ADOTableOdber->clear();
}

void ZalozkaBykOdberatel::resetHladaniaOdberatela()
{
    EditOkrok->clear();
    EditOPodn->clear();
    EditNazov->clear();
    RadioGroupOdber->clear();
}

void ZalozkaBykOdberatel::akciaZvolena(ui::Akcia akcia)
{
    // Pridaj clears the bull search, hides the order and print groups, closes the company list and
    // shows only the bull half of the pick panel. Oprav shows the groups again and hides the pick
    // panel. Vymaz only hides the panel, and Ziadna changes nothing.
    switch (akcia) {
    case ui::Akcia::Pridaj:
        EditKrok->clear();
        EditPodn->clear();
        RadioGroupSBykOdber->clear();
        RadioGroupSBykOdber->hide();
        RadioGroupRBykOdber->clear();
        RadioGroupRBykOdber->hide();
        zatvorOdberatelov();
        PanelOdber->hide();
        try {
            otvorByci();
        } catch (const db::DbError &e) {
            ui::dialogs().error(e.message(), t::Titulok);
        }
        // The panel is shown even when the load failed, and its grid then has no rows.
        PanelVyber->show();
        PanelByk->show();
        DBGridByk->setFocus(Qt::OtherFocusReason);
        break;
    case ui::Akcia::Oprav:
        RadioGroupSBykOdber->show();
        RadioGroupRBykOdber->show();
        PanelVyber->hide();
        break;
    case ui::Akcia::Vymaz:
        PanelVyber->hide();
        break;
    case ui::Akcia::Ziadna:
        break;
    }
}

void ZalozkaBykOdberatel::akciaUkoncena()
{
    // Returns to the browsing view: groups cleared and shown, and pick lists emptied.
    RadioGroupSBykOdber->clear();
    RadioGroupRBykOdber->clear();
    RadioGroupOdber->clear();
    RadioGroupSBykOdber->show();
    RadioGroupRBykOdber->show();
    zatvorByci();
    zatvorOdberatelov();
    // The flag is cleared here, so each successful store triggers the bull re-sort only once.
    if (m_ulozene) {
        m_ulozene = false;
        zoznam->nastavPoradie(t::PoradiePodlaByka);
    }
    PanelVyber->hide();
    DBGridBykOdber->show();
    PanelBykOdber->show();
}

void ZalozkaBykOdberatel::potvrdByka()
{
    // The button does nothing outside an add or when no bull row is current.
    if (zoznam->stav().akcia() != ui::Akcia::Pridaj || ui::currentRow(DBGridByk) < 0)
        return;
    try {
        // When the company load fails, the method returns before any key box is touched.
        otvorOdberatelov();
    } catch (const db::DbError &e) {
        ui::dialogs().error(e.message(), t::Titulok);
        return;
    }
    resetHladaniaOdberatela();
    PanelOdber->show();
    // Columns 0 and 1 of the bull list are its line and register.
    DBEditBlin->setText(hodnotaRiadku(DBGridByk, 0));
    DBEditBreg->setText(hodnotaRiadku(DBGridByk, 1));
    // Another bull needs its company taken again before the price can be stored.
    DBEditOkrok->clear();
    DBEditOpod->clear();
    zoznam->povinnePoleNespravne();
    DBGridOdber->setFocus(Qt::OtherFocusReason);
}

void ZalozkaBykOdberatel::potvrdOdberatela()
{
    // The same guard applies to the company list: only during an add, and only with a current row.
    if (zoznam->stav().akcia() != ui::Akcia::Pridaj || ui::currentRow(DBGridOdber) < 0)
        return;
    // Columns 0 and 1 of the company list are krok and pod, the company's two key columns.
    DBEditOkrok->setText(hodnotaRiadku(DBGridOdber, 0));
    DBEditOpod->setText(hodnotaRiadku(DBGridOdber, 1));
    // An empty message means the combination is acceptable.
    const QString sprava =
        m_ceny.skontrolujKombinaciu(DBEditBlin->text(), DBEditBreg->text(), DBEditOkrok->text(), DBEditOpod->text());
    // The company search is reset whether the combination passes or not.
    resetHladaniaOdberatela();
    if (!sprava.isEmpty()) {
        ui::dialogs().error(sprava, t::Titulok);
        // The refused company is not kept: no price can be stored for it.
        DBEditOkrok->clear();
        DBEditOpod->clear();
        zoznam->povinnePoleNespravne();
        // Hiding the company panel and returning focus to the bulls means another bull must be
        // confirmed, which reloads the companies.
        PanelOdber->hide();
        DBGridByk->setFocus(Qt::OtherFocusReason);
        return;
    }
    DBEditOCena->setFocus(Qt::OtherFocusReason);
}

bool ZalozkaBykOdberatel::suVybrane() const
{
    // For example, if a bull was confirmed but its company was refused and cleared, this returns
    // false.
    return !DBEditBlin->text().isEmpty() && !DBEditBreg->text().isEmpty() && !DBEditOkrok->text().isEmpty() &&
           !DBEditOpod->text().isEmpty();
}

void ZalozkaBykOdberatel::skontrolujKombinaciu()
{
    // The same combination check as in potvrdOdberatela runs again when the company box is left,
    // and its message goes to odmietniAk.
    ui::odmietniAk(
        m_ceny.skontrolujKombinaciu(DBEditBlin->text(), DBEditBreg->text(), DBEditOkrok->text(), DBEditOpod->text()));
}

void ZalozkaBykOdberatel::skontrolujCenu()
{
    // cena only receives the parsed value; this check keeps the text as typed, except that an
    // empty box becomes "0".
    double cena = 0.0;
    ui::odmietniAk(CenyBykOdb::skontrolujCenu(DBEditOCena->text(), cena));
    if (DBEditOCena->text().trimmed().isEmpty())
        DBEditOCena->setText(QStringLiteral("0"));
}

void ZalozkaBykOdberatel::uloz()
{
    // The price is checked again here because the value parsed into cena is the one stored. Pridaj
    // adds a row, and any other action repairs one.
    double cena = 0.0;
    ui::odmietniAk(CenyBykOdb::skontrolujCenu(DBEditOCena->text(), cena));
    if (zoznam->stav().akcia() == ui::Akcia::Pridaj)
        m_ceny.pridajCenu(DBEditBlin->text(), DBEditBreg->text(), DBEditOkrok->text(), DBEditOpod->text(), cena);
    else
        m_ceny.opravCenu(DBEditBlin->text(), DBEditBreg->text(), DBEditOkrok->text(), DBEditOpod->text(), cena);
    // If the store call throws, this line is not reached and no re-sort follows.
    m_ulozene = true;
}

void ZalozkaBykOdberatel::vyhladajByka()
{
    // Only the line and register boxes build the search; an empty search is refused with an error.
    const common::Hladanie h = CenyBykOdb::hladanieByka(EditKrok->text(), EditPodn->text());
    if (h.jePrazdne()) {
        ui::dialogs().error(t::NieSuPodmienky, t::Titulok);
        return;
    }
    // A search that finds nothing reports it under the program caption, not the tab's, and the
    // boxes are cleared either way.
    if (!najdi(DBGridByk, h))
        ui::dialogs().message(t::BykNenajdeny, TitulokProgramu, ui::Dialogs::Icon::None);
    EditKrok->clear();
    EditPodn->clear();
    DBGridByk->setFocus(Qt::OtherFocusReason);
}

void ZalozkaBykOdberatel::vyhladajOdberatela()
{
    // The company order choice is cleared, since the search moves the cursor regardless of the
    // marked order.
    RadioGroupOdber->clear();
    const common::Hladanie h = CenyBykOdb::hladanieOdberatela(EditOkrok->text(), EditOPodn->text(), EditNazov->text());
    if (h.jePrazdne()) {
        ui::dialogs().error(t::NieSuPodmienky, t::Titulok);
        return;
    }
    if (!najdi(DBGridOdber, h))
        ui::dialogs().message(t::PodnikNenajdeny, TitulokProgramu, ui::Dialogs::Icon::None);
    EditOkrok->clear();
    EditOPodn->clear();
    EditNazov->clear();
    DBGridOdber->setFocus(Qt::OtherFocusReason);
}

void ZalozkaBykOdberatel::tlac(int polozka)
{
    // The order group is cleared, which mirrors the order handler clearing this group.
    RadioGroupSBykOdber->clear();
    const TlacCien poradie = polozka == 1 ? TlacCien::PodlaOdberatela : TlacCien::PodlaByka;
    try {
        // The report runs only when at least one price can be printed; a database error is shown,
        // and nothing is printed.
        if (!CenyBykOdb::jeCenaNaTlac(m_dm)) {
            ui::dialogs().error(t::NieSuCeny, t::Titulok);
            return;
        }
    } catch (const db::DbError &e) {
        ui::dialogs().error(e.message(), t::Titulok);
        return;
    }
    reports::printReport(m_dm, CenyBykOdb::zostava(poradie));
}

} // namespace bovitrak::reference
