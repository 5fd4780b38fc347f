/*
 * Builds and runs the tab for bull lines over table tlinia: a code box and a name box with a
 * navigator, a sort group and an action group sit above a grid, all driven by one
 * ui::UpravaZoznamu keyed on lin. PoliaLinie places and binds the two boxes in that Enter order.
 * Checks, storing and deleting go through a Byky object built on the same data module. The
 * constructor builds the layout first, because the list is handed the grid, navigator and action
 * group the layout creates.
 */
#include "zalozkalinie.h"

#include "ui/tabulkapoli.h"
#include "ui/upravazoznamu.h"

#include "ui/dbnavigator.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/radiogroup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace bovitrak::reference {

namespace t = textyByky;

namespace {

using Z = ZalozkaLinie;

// The boxes of a line in Enter order.
const ui::Pole<Z> PoliaLinie[] = {
    // member, objectName, label, column, key or not, {grid, row, label column}
    {&Z::DBEditKod, "DBEditKod", "kód línie", "lin", ui::Kluc, {0, 0, 0}},
    {&Z::DBEditNaz, "DBEditNaz", "názov línie", "nazlin", ui::Udaj, {0, 1, 0}},
};

} // namespace

ZalozkaLinie::ZalozkaLinie(db::TDMBovidat &dm, QWidget *parent) : QWidget(parent), m_byky(dm)
{
    setObjectName(QStringLiteral("ZalozkaLinie"));
    postavRozlozenie();
    naviazZoznam(dm);
    nastavKontroly();
}

void ZalozkaLinie::postavRozlozenie()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    PanelLinieUdaje = ui::makePanel(this, QStringLiteral("PanelLinieUdaje"));
    auto *hore = new QHBoxLayout(PanelLinieUdaje);
    auto *polia = new QGridLayout;
    ui::postavPolia(this, PoliaLinie, {polia});
    DBNavigatorLinie1 = new ui::DBNavigator(PanelLinieUdaje);
    DBNavigatorLinie1->setObjectName(QStringLiteral("DBNavigatorLinie1"));
    // The navigator goes on row 2, under the code (row 0) and the name (row 1), and spans the
    // label and box columns.
    polia->addWidget(DBNavigatorLinie1, 2, 0, 1, 2);
    hore->addLayout(polia, 1);
    RadioGroupLinieS =
        new ui::RadioGroup(QStringLiteral("Usporiadať línie podľa:"),
                           {QStringLiteral("kódu línie"), QStringLiteral("názvu línie")}, PanelLinieUdaje);
    RadioGroupLinieS->setObjectName(QStringLiteral("RadioGroupLinieS"));
    RadioGroupLinieA = new ui::RadioGroup(QStringLiteral("Aktualizácia línii:"),
                                          {QStringLiteral("pridaj"), QStringLiteral("oprav"), QStringLiteral("zruš")},
                                          PanelLinieUdaje);
    RadioGroupLinieA->setObjectName(QStringLiteral("RadioGroupLinieA"));
    hore->addWidget(RadioGroupLinieS);
    hore->addWidget(RadioGroupLinieA);
    layout->addWidget(PanelLinieUdaje);

    PanelLinieZoznam = ui::makePanel(this, QStringLiteral("PanelLinieZoznam"));
    auto *dole = new QVBoxLayout(PanelLinieZoznam);
    dole->setContentsMargins(0, 0, 0, 0);
    DBGridLinie = ui::makeGrid(PanelLinieZoznam, QStringLiteral("DBGridLinie"));
    dole->addWidget(DBGridLinie);
    layout->addWidget(PanelLinieZoznam, 1);
}

void ZalozkaLinie::naviazZoznam(db::TDMBovidat &dm)
{
    zoznam = new ui::UpravaZoznamu(dm, DBGridLinie, DBNavigatorLinie1, RadioGroupLinieA, this);
    zoznam->setObjectName(QStringLiteral("ADOTableLinie"));
    zoznam->nastavDotaz(Byky::dotazLinii());
    zoznam->nastavTabulku(QStringLiteral("tlinia"));
    // One column identifies a line, so the code is the only key box.
    zoznam->nastavKluc({QStringLiteral("lin")});
    zoznam->nastavStlpceGridu({{QStringLiteral("lin"), QStringLiteral("línia")},
                               {QStringLiteral("nazlin"), QStringLiteral("  názov línie")}});
    ui::naviazPolia(this, PoliaLinie, zoznam);
    zoznam->titulokChyby = t::Titulok;
    // uloz chooses between inserting and correcting according to the list's current action.
    zoznam->ulozenie = [this] { uloz(); };
    // Deletes by the current row's stored code.
    zoznam->zmazanie = [this] { m_byky.zmazLiniu(zoznam->hodnota(QStringLiteral("lin"))); };

    // The sort group is cleared and hidden while an action runs, and cleared and shown again when
    // it ends.
    connect(zoznam, &ui::UpravaZoznamu::akciaZvolena, this, [this] {
        RadioGroupLinieS->clear();
        RadioGroupLinieS->hide();
    });
    connect(zoznam, &ui::UpravaZoznamu::akciaUkoncena, this, [this] {
        RadioGroupLinieS->clear();
        RadioGroupLinieS->show();
    });
    // Choosing an order clears the action group's mark. Index 0 sorts by code and any other index
    // by name.
    connect(RadioGroupLinieS, &ui::RadioGroup::clicked, this, [this](int index) {
        RadioGroupLinieA->clear();
        zoznam->nastavPoradie(index == 0 ? t::PoradieLiniiPodlaKodu : t::PoradieLiniiPodlaNazvu);
    });
}

void ZalozkaLinie::nastavKontroly()
{
    zoznam->nastavKontrolu(DBEditKod, [this] { skontrolujKod(); });
    zoznam->nastavKontrolu(DBEditNaz, [this] { skontrolujNazov(); });
    // A new line is offered for storing once it has a name.
    zoznam->nastavPoslednePovinne(DBEditNaz, [this] { return !DBEditNaz->text().trimmed().isEmpty(); });
}

void ZalozkaLinie::otvor()
{
    zoznam->otvor();
    PanelLinieUdaje->show();
    PanelLinieZoznam->show();
    RadioGroupLinieS->clear();
    RadioGroupLinieS->show();
    // The action group is only cleared here, while the sort group is also shown.
    RadioGroupLinieA->clear();
}

void ZalozkaLinie::zatvor()
{
    zoznam->zatvor();
    PanelLinieUdaje->hide();
    PanelLinieZoznam->hide();
}

void ZalozkaLinie::skontrolujKod()
{
    QString kod = DBEditKod->text();
    // Byky::skontrolujNovyKodLinie may rewrite the local copy. The copy is written back to the box
    // before the message goes to odmietniAk, so the box shows the adjusted code whatever
    // odmietniAk does.
    const QString sprava = m_byky.skontrolujNovyKodLinie(kod);
    DBEditKod->setText(kod);
    ui::odmietniAk(sprava);
}

void ZalozkaLinie::skontrolujNazov()
{
    // The name has no refusal. It is only replaced by the form Byky::nazovLinie gives it.
    DBEditNaz->setText(Byky::nazovLinie(DBEditNaz->text()));
}

void ZalozkaLinie::uloz()
{
    // Adding passes the raw box texts, while correcting passes the list's textPola values for the
    // same boxes.
    if (zoznam->stav().akcia() == ui::Akcia::Pridaj)
        m_byky.pridajLiniu(DBEditKod->text(), DBEditNaz->text());
    else
        m_byky.opravLiniu(zoznam->textPola(DBEditKod), zoznam->textPola(DBEditNaz));
}

} // namespace bovitrak::reference
