/*
 * Builds and runs the tab for supplier companies and their centres over table tdodav: a panel of
 * edit boxes with a navigator and three radio groups sits above a grid, and one ui::UpravaZoznamu
 * keyed on spolocnost and stredisko drives all of them. The PoliaDodavatela table both places the
 * boxes and binds them to columns, so its order is also the Enter order. The constructor builds
 * the layout before binding the list, because the list is handed the grid, navigator and action
 * group that postavRozlozenie creates, and the checks are attached to that bound list. Per-box
 * checks go through Menovky. Storing and deleting are given to the list as callbacks that call
 * Menovky with a Dodavatel gathered from the boxes or with the current row's key.
 */
#include "zalozkadodavatelia.h"

#include "ui/upravazoznamu.h"
#include "ui/usporiadanie.h"

#include "db/dberror.h"
#include "db/scratchquery.h"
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
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace bovitrak::reference {

namespace t = textyMenovky;

namespace {

using Z = ZalozkaDodavatelia;

// The boxes of a centre in Enter order: the company on the left, the centre on the right.
const ui::Pole<Z> PoliaDodavatela[] = {
    // member, objectName, label, column, key or not, {grid, row, label column}
    {&Z::DBEditSpol, "DBEditSpol", "spoločnosť:", "spolocnost", ui::Kluc, {0, 0, 0}},
    {&Z::DBEditSpolN, "DBEditSpolN", "názov spoločnosti", "spol_nazov", ui::Udaj, {0, 1, 0}},
    {&Z::DBEditSpolZN, "DBEditSpolZN", "názov závodu", "spol_nazZavod", ui::Udaj, {0, 2, 0}},
    {&Z::DBEditSpolUl, "DBEditSpolUl", "ulica/pop. číslo", "spol_UlicaCis", ui::Udaj, {0, 3, 0}},
    {&Z::DBEditSpolPSC, "DBEditSpolPSC", "PSČ", "spol_PSC", ui::Udaj, {0, 4, 0}},
    {&Z::DBEditSpolS, "DBEditSpolS", "sídlo", "spol_sidlo", ui::Udaj, {0, 5, 0}},
    {&Z::DBEditICO, "DBEditICO", "IČO:", "ICO", ui::Udaj, {0, 6, 0}},
    {&Z::DBEditDIC, "DBEditDIC", "DIČ:", "DICO", ui::Udaj, {0, 7, 0}},
    {&Z::DBEditICDPH, "DBEditICDPH", "IčDPH:", "ICDPH", ui::Udaj, {0, 8, 0}},
    {&Z::DBEditStr, "DBEditStr", "stredisko:", "stredisko", ui::Kluc, {0, 0, 2}},
    {&Z::DBEditStrN, "DBEditStrN", "názov strediska", "stred_nazov", ui::Udaj, {0, 1, 2}},
    {&Z::DBEditStrUl, "DBEditStrUl", "ulica/pop. číslo", "stred_UlicaCis", ui::Udaj, {0, 2, 2}},
    {&Z::DBEditStrPSC, "DBEditStrPSC", "PSČ", "stred_PSC", ui::Udaj, {0, 3, 2}},
    {&Z::DBEditStrS, "DBEditStrS", "sídlo", "stred_sidlo", ui::Udaj, {0, 4, 2}},
};

} // namespace

ZalozkaDodavatelia::ZalozkaDodavatelia(db::TDMBovidat &dm, QWidget *parent) : QWidget(parent), m_dm(dm), m_menovky(dm)
{
    setObjectName(QStringLiteral("ZalozkaDodavatelia"));
    postavRozlozenie();
    naviazZoznam(dm);
    nastavKontroly();
}

void ZalozkaDodavatelia::postavRozlozenie()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    PanelDodUdaje = ui::makePanel(this, QStringLiteral("PanelDodUdaje"));
    auto *hore = new QHBoxLayout(PanelDodUdaje);
    auto *polia = new QGridLayout;
    hore->addLayout(polia, 1);
    // Each entry of PoliaDodavatela is placed by its {grid, row, label column}: the company boxes
    // go in label column 0 on rows 0 to 8, and the centre boxes in label column 2 on rows 0 to 4.
    ui::postavPolia(this, PoliaDodavatela, {polia});
    DBNavigatorDod = new ui::DBNavigator(PanelDodUdaje);
    DBNavigatorDod->setObjectName(QStringLiteral("DBNavigatorDod"));
    // Row 6, column 2, one row high and two columns wide, puts the navigator under the centre
    // boxes (rows 0 to 4) in the same grid the table filled.
    polia->addWidget(DBNavigatorDod, 6, 2, 1, 2);

    auto *skupiny = new QVBoxLayout;
    hore->addLayout(skupiny);
    RadioGroupDodS =
        new ui::RadioGroup(QStringLiteral("Usporiadať strediská podľa:"),
                           {QStringLiteral("identifikácie"), QStringLiteral("názvu strediska")}, PanelDodUdaje);
    RadioGroupDodS->setObjectName(QStringLiteral("RadioGroupDodS"));
    RadioGroupDodA =
        new ui::RadioGroup(QStringLiteral("Aktualizácia:"),
                           {QStringLiteral("pridaj"), QStringLiteral("oprav"), QStringLiteral("vymaž")}, PanelDodUdaje);
    RadioGroupDodA->setObjectName(QStringLiteral("RadioGroupDodA"));
    RadioGroupDodR = new ui::RadioGroup(QStringLiteral("Tlače:"), {QStringLiteral("skrátený"), QStringLiteral("úplný")},
                                        PanelDodUdaje);
    RadioGroupDodR->setObjectName(QStringLiteral("RadioGroupDodR"));
    skupiny->addWidget(RadioGroupDodS);
    skupiny->addWidget(RadioGroupDodA);
    skupiny->addWidget(RadioGroupDodR);
    skupiny->addStretch(1);
    layout->addWidget(PanelDodUdaje);

    PanelDodZoznam = ui::makePanel(this, QStringLiteral("PanelDodZoznam"));
    auto *dole = new QVBoxLayout(PanelDodZoznam);
    dole->setContentsMargins(0, 0, 0, 0);
    DBGridDod = ui::makeGrid(PanelDodZoznam, QStringLiteral("DBGridDod"));
    dole->addWidget(DBGridDod);
    layout->addWidget(PanelDodZoznam, 1);
}

void ZalozkaDodavatelia::naviazZoznam(db::TDMBovidat &dm)
{
    // The list is handed the grid, navigator and action group made in postavRozlozenie, so that
    // method must have run first.
    zoznam = new ui::UpravaZoznamu(dm, DBGridDod, DBNavigatorDod, RadioGroupDodA, this);
    zoznam->setObjectName(QStringLiteral("ADOTableDod"));
    zoznam->nastavDotaz(Menovky::dotazDodavatelov());
    zoznam->nastavTabulku(QStringLiteral("tdodav"));
    // Rows are identified by the pair of company and centre, and both are key boxes in
    // PoliaDodavatela.
    zoznam->nastavKluc({QStringLiteral("spolocnost"), QStringLiteral("stredisko")});
    zoznam->nastavStlpceGridu({{QStringLiteral("spolocnost"), QStringLiteral("spol")},
                               {QStringLiteral("stredisko"), QStringLiteral("stred")},
                               {QStringLiteral("spol_nazov"), QStringLiteral("  názov spoločnosti")},
                               {QStringLiteral("stred_nazov"), QStringLiteral("  stredisko")}});
    ui::naviazPolia(this, PoliaDodavatela, zoznam);
    zoznam->titulokChyby = t::TitulokDodavatelia;
    // The list calls this when a row is stored: in the Pridaj action it inserts, and in any other
    // action it updates, both with the values zBoxov gathers.
    zoznam->ulozenie = [this] {
        const Dodavatel d = zBoxov();
        if (pridava())
            m_menovky.pridajDodavatela(d);
        else
            m_menovky.opravDodavatela(d);
    };
    // Deletes by the current row's stored key values, not by the texts in the boxes.
    zoznam->zmazanie = [this] {
        m_menovky.zmazDodavatela(zoznam->hodnota(QStringLiteral("spolocnost")),
                                 zoznam->hodnota(QStringLiteral("stredisko")));
    };

    // While an action runs, the sort and print groups are cleared and hidden. When the action
    // ends, they are cleared again and shown.
    connect(zoznam, &ui::UpravaZoznamu::akciaZvolena, this, [this] {
        for (ui::RadioGroup *g : {RadioGroupDodS, RadioGroupDodR}) {
            g->clear();
            g->hide();
        }
    });
    connect(zoznam, &ui::UpravaZoznamu::akciaUkoncena, this, [this] {
        for (ui::RadioGroup *g : {RadioGroupDodS, RadioGroupDodR}) {
            g->clear();
            g->show();
        }
    });
    // Sorting clears the print group's mark and printing clears the sort group's, so only the
    // group last used shows a choice. Index 0 orders by identification and any other index by
    // name.
    connect(RadioGroupDodS, &ui::RadioGroup::clicked, this, [this](int index) {
        RadioGroupDodR->clear();
        zoznam->nastavPoradie(index == 0 ? t::PoradieDodavatelovPodlaIdentifikacie : t::PoradieDodavatelovPodlaNazvu);
    });
    connect(RadioGroupDodR, &ui::RadioGroup::clicked, this, [this](int index) {
        RadioGroupDodS->clear();
        tlac(index);
    });
}

void ZalozkaDodavatelia::nastavKontroly()
{
    // The company box has both a check and an after-leaving step, which may copy a known company's
    // data into the other boxes.
    zoznam->nastavKontrolu(DBEditSpol, [this] { skontrolujSpolocnost(); });
    zoznam->nastavPoOpusteni(DBEditSpol, [this] { prevezmiUdajeSpolocnosti(); });
    zoznam->nastavKontrolu(DBEditSpolN, [this] { vyzadujText(DBEditSpolN, t::NespravnyNazovSpolocnosti); });
    zoznam->nastavKontrolu(DBEditSpolZN, [this] { vyzadujText(DBEditSpolZN, t::NespravnyNazovZavodu); });
    // PSČ, IČO and DIČ boxes are padded only while adding (see doplnKod). IČO and DIČ share the
    // same Menovky::doplnICO rule.
    zoznam->nastavKontrolu(DBEditSpolPSC, [this] { doplnKod(DBEditSpolPSC, &Menovky::doplnPSC); });
    zoznam->nastavKontrolu(DBEditSpolS, [this] { vyzadujText(DBEditSpolS, t::NespravneSidloSpolocnosti); });
    zoznam->nastavKontrolu(DBEditICO, [this] { doplnKod(DBEditICO, &Menovky::doplnICO); });
    zoznam->nastavKontrolu(DBEditDIC, [this] { doplnKod(DBEditDIC, &Menovky::doplnICO); });
    zoznam->nastavKontrolu(DBEditStr, [this] { skontrolujStredisko(); });
    zoznam->nastavKontrolu(DBEditStrN, [this] { vyzadujText(DBEditStrN, t::NespravnyNazovStrediska); });
    zoznam->nastavKontrolu(DBEditStrPSC, [this] { doplnKod(DBEditStrPSC, &Menovky::doplnPSC); });
    zoznam->nastavKontrolu(DBEditStrS, [this] { vyzadujText(DBEditStrS, t::NespravneSidloStrediska); });
    // DBEditStrS, the last entry of PoliaDodavatela, is given to the list as the last required
    // box.
    zoznam->nastavPoslednePovinne(DBEditStrS);
}

void ZalozkaDodavatelia::otvor()
{
    // A list opened again starts in the data set's own order, as its sort group shows.
    zoznam->model()->nastavPoradie(QString());
    zoznam->otvor();
    PanelDodUdaje->show();
    PanelDodZoznam->show();
    // Unlike the end of an action, opening also clears and shows the action group.
    for (ui::RadioGroup *g : {RadioGroupDodS, RadioGroupDodA, RadioGroupDodR}) {
        g->clear();
        g->show();
    }
}

void ZalozkaDodavatelia::zatvor()
{
    zoznam->zatvor();
    PanelDodUdaje->hide();
    PanelDodZoznam->hide();
}

bool ZalozkaDodavatelia::pridava() const
{
    return zoznam->stav().akcia() == ui::Akcia::Pridaj;
}

void ZalozkaDodavatelia::vyzadujText(QLineEdit *box, const QString &sprava)
{
    // Menovky builds the message from the text, and ui::odmietniAk receives it whatever it is.
    ui::odmietniAk(Menovky::skontrolujNeprazdne(box->text(), sprava));
}

void ZalozkaDodavatelia::doplnKod(QLineEdit *box, QString (*doplnenie)(const QString &))
{
    // While correcting, the box is left as typed. While adding, the text is replaced by what the
    // given Menovky function returns for it, for example Menovky::doplnPSC for a postcode.
    if (pridava())
        box->setText(doplnenie(box->text()));
}

void ZalozkaDodavatelia::skontrolujSpolocnost()
{
    QString spolocnost = DBEditSpol->text();
    // Menovky::skontrolujSpolocnost may rewrite the local copy. The copy reaches the box only
    // after odmietniAk returns, which is the reverse of the order in skontrolujStredisko.
    ui::odmietniAk(Menovky::skontrolujSpolocnost(spolocnost));
    DBEditSpol->setText(spolocnost);
}

void ZalozkaDodavatelia::prevezmiUdajeSpolocnosti()
{
    // An empty optional leaves every box as typed.
    const std::optional<Dodavatel> d = m_menovky.udajeSpolocnosti(DBEditSpol->text());
    if (!d)
        return;
    DBEditSpolN->setText(d->spolNazov);
    DBEditSpolZN->setText(d->spolNazZavod);
    DBEditSpolUl->setText(d->spolUlicaCis);
    DBEditSpolPSC->setText(d->spolPSC);
    DBEditSpolS->setText(d->spolSidlo);
    DBEditICO->setText(d->ico);
    DBEditDIC->setText(d->dico);
    DBEditICDPH->setText(d->icdph);
    // Focus moves past the company boxes just filled to the centre box. Its text is selected, so
    // typing replaces it.
    DBEditStr->setFocus(Qt::OtherFocusReason);
    DBEditStr->selectAll();
}

void ZalozkaDodavatelia::skontrolujStredisko()
{
    QString stredisko = DBEditStr->text();
    // The centre is checked together with the company in DBEditSpol. The adjusted centre is
    // written back to its box before the message goes to odmietniAk.
    const QString sprava = m_menovky.skontrolujStredisko(DBEditSpol->text(), stredisko);
    DBEditStr->setText(stredisko);
    ui::odmietniAk(sprava);
}

Dodavatel ZalozkaDodavatelia::zBoxov() const
{
    Dodavatel d;
    // Every box is read through the list's textPola rather than straight from the QLineEdit,
    // whether adding or correcting.
    d.spolocnost = zoznam->textPola(DBEditSpol);
    d.stredisko = zoznam->textPola(DBEditStr);
    d.spolNazov = zoznam->textPola(DBEditSpolN);
    d.spolNazZavod = zoznam->textPola(DBEditSpolZN);
    d.spolUlicaCis = zoznam->textPola(DBEditSpolUl);
    d.spolPSC = zoznam->textPola(DBEditSpolPSC);
    d.spolSidlo = zoznam->textPola(DBEditSpolS);
    d.ico = zoznam->textPola(DBEditICO);
    d.dico = zoznam->textPola(DBEditDIC);
    d.icdph = zoznam->textPola(DBEditICDPH);
    d.stredNazov = zoznam->textPola(DBEditStrN);
    d.stredUlicaCis = zoznam->textPola(DBEditStrUl);
    d.stredPSC = zoznam->textPola(DBEditStrPSC);
    d.stredSidlo = zoznam->textPola(DBEditStrS);
    return d;
}

void ZalozkaDodavatelia::tlac(int polozka)
{
    // Index 0 of the print group prints the short report of suppliers, and any other index prints
    // the full one.
    reports::printReport(m_dm, Menovky::zostavaDodavatelov(polozka == 0 ? RozsahTlace::Skrateny : RozsahTlace::Uplny));
}

} // namespace bovitrak::reference
