/*
 * Edits the bulls of table tbyci through a UpravaZoznamu keyed by line and register, with a
 * details panel of boxes over the grid, a sort group, a search box and an action group. On a
 * store, bykZBoxov assembles a Byk from the boxes, and uloz passes it to m_byky to add or repair.
 * A delete removes the bull by the key saved in m_zrusLin and m_zrusReg when delete was chosen.
 * During a repair, leaving the price box may set m_ajOdberatelom, which uloz forwards so the
 * customer prices are changed too. Choosing a repair and ending any action both reset that flag.
 */
#include "zalozkabyky.h"

#include "common/kodlinie.h"
#include "ui/upravazoznamu.h"

#include "common/odmietnutie.h"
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
#include <QTableView>
#include <QVBoxLayout>

namespace bovitrak::reference {

namespace t = textyByky;

namespace {

// The caption of the plain message boxes.
const QString TitulokProgramu = QStringLiteral("Bovitrak");

using Z = ZalozkaByky;

// The boxes of a bull in Enter order; the breeds sit in a grid of their own.
const ui::Pole<Z> PoliaByka[] = {
    // member, objectName, label, column, key or not, {grid, row, label column}
    {&Z::DBEditLinia, "DBEditLinia", "Línia", "byk_lin", ui::Kluc, {0, 0, 0}},
    {&Z::DBEditReg, "DBEditReg", "Register", "byk_reg", ui::Kluc, {0, 0, 2}},
    {&Z::DBEditMeno, "DBEditMeno", "Meno", "byk_meno", ui::Udaj, {0, 0, 4}},
    {&Z::DBEditMatka, "DBEditMatka", "matka", "matka", ui::Udaj, {0, 1, 0}},
    {&Z::DBEditLiniaO, "DBEditLiniaO", "línia otca", "otec_lin", ui::Udaj, {0, 1, 2}},
    {&Z::DBEditRegO, "DBEditRegO", "register otca", "otec_reg", ui::Udaj, {0, 1, 4}},
    {&Z::DBEditppl1, "DBEditppl1", "p.pod1", "ppl1", ui::Udaj, {1, 0, 0}},
    {&Z::DBEditpkr1, "DBEditpkr1", "", "pkr1", ui::Udaj, {1, 1, 0}},
    {&Z::DBEditppl2, "DBEditppl2", "p.pod2", "ppl2", ui::Udaj, {1, 0, 2}},
    {&Z::DBEditpkr2, "DBEditpkr2", "", "pkr2", ui::Udaj, {1, 1, 2}},
    {&Z::DBEditppl3, "DBEditppl3", "p.pod3", "ppl3", ui::Udaj, {1, 0, 4}},
    {&Z::DBEditpkr3, "DBEditpkr3", "", "pkr3", ui::Udaj, {1, 1, 4}},
    {&Z::DBEditppl4, "DBEditppl4", "p.pod4", "ppl4", ui::Udaj, {1, 0, 6}},
    {&Z::DBEditpkr4, "DBEditpkr4", "", "pkr4", ui::Udaj, {1, 1, 6}},
    {&Z::DBEditppl5, "DBEditppl5", "p.pod5", "ppl5", ui::Udaj, {1, 0, 8}},
    {&Z::DBEditDod, "DBEditDod", "majiteľ", "dodavatel_spol", ui::Udaj, {0, 3, 0}},
    {&Z::DBEditCenaDav, "DBEditCenaDav", "cena/ dávka", "cena_davka", ui::Udaj, {0, 3, 2}},
};

// A share of blood as shown in its box ("12,50"); empty is 0. A text that is
// no number refuses the store, so the record keeps what was typed.
double podiel(const QLineEdit *box)
{
    // For example, "12,50" becomes 12.5 and an empty box becomes 0. Text such as "abc" throws
    // Odmietnutie quoting the untrimmed box text.
    QString text = box->text().trimmed();
    if (text.isEmpty())
        return 0.0;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double hodnota = text.toDouble(&ok);
    if (!ok)
        throw common::Odmietnutie(QStringLiteral("'%1' nie je číslo.").arg(box->text()));
    return hodnota;
}

} // namespace

// The layout comes first because the list and the checks bind widgets it creates.
ZalozkaByky::ZalozkaByky(db::TDMBovidat &dm, QWidget *parent) : QWidget(parent), m_byky(dm)
{
    setObjectName(QStringLiteral("ZalozkaByky"));
    postavRozlozenie();
    naviazZoznam(dm);
    nastavKontroly();
}

void ZalozkaByky::postavRozlozenie()
{
    // The details panel keeps its natural height, and the list panel, with stretch 1, takes the
    // rest.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    PanelBykyUdaje = ui::makePanel(this, QStringLiteral("PanelBykyUdaje"));
    auto *hore = new QHBoxLayout(PanelBykyUdaje);
    // Grid 0: bull boxes in rows 0 and 1, the breed row in row 2 spanning six columns, owner and
    // price in row 3, and the navigator in row 4.
    auto *polia = new QGridLayout;
    // The breed composition: five breeds, the first four with their share.
    auto *plemena = new QHBoxLayout;
    auto *nadpis = new QLabel(QStringLiteral("plemeno býka"), PanelBykyUdaje);
    nadpis->setObjectName(QStringLiteral("LabelPlemenoByka"));
    plemena->addWidget(nadpis);
    // Grid 1 of PoliaByka: breeds in row 0 at columns 0, 2, 4, 6 and 8, and the shares of the
    // first four in row 1 below them.
    auto *plemenaMriezka = new QGridLayout;
    plemena->addLayout(plemenaMriezka, 1);
    polia->addLayout(plemena, 2, 0, 1, 6);
    hore->addLayout(polia, 1);
    // The order in the list matches the grid index in PoliaByka: 0 is polia and 1 is
    // plemenaMriezka.
    ui::postavPolia(this, PoliaByka, {polia, plemenaMriezka});
    DBNavigatorByk = new ui::DBNavigator(PanelBykyUdaje);
    DBNavigatorByk->setObjectName(QStringLiteral("DBNavigatorByk"));
    polia->addWidget(DBNavigatorByk, 4, 0, 1, 6);

    auto *skupiny = new QVBoxLayout;
    // Index 0 sorts by identification; any other index sorts by name.
    RadioGroupBykS = new ui::RadioGroup(QStringLiteral("Usporiadať býkov podľa:"),
                                        {QStringLiteral("identifikácie"), QStringLiteral("mena")}, PanelBykyUdaje);
    RadioGroupBykS->setObjectName(QStringLiteral("RadioGroupBykS"));
    skupiny->addWidget(RadioGroupBykS);

    GroupBoxByk = new QGroupBox(QStringLiteral("Vyhľadať býka podľa:"), PanelBykyUdaje);
    GroupBoxByk->setObjectName(QStringLiteral("GroupBoxByk"));
    auto *hladanie = new QGridLayout(GroupBoxByk);
    EditBykL = ui::addEdit(hladanie, 0, 0, QStringLiteral("EditBykL"), QStringLiteral("identifikácie:"));
    EditBykR = ui::addEdit(hladanie, 0, 2, QStringLiteral("EditBykR"), QString());
    EditMeno = ui::addEdit(hladanie, 1, 0, QStringLiteral("EditMeno"), QStringLiteral("mena:"));
    ButtonVyhladajByk = new QPushButton(QStringLiteral("Vyhľadaj"), GroupBoxByk);
    ButtonVyhladajByk->setObjectName(QStringLiteral("ButtonVyhladajByk"));
    ui::pressOnEnter(ButtonVyhladajByk);
    hladanie->addWidget(ButtonVyhladajByk, 2, 0, 1, 3);
    skupiny->addWidget(GroupBoxByk);

    RadioGroupBykA =
        new ui::RadioGroup(QStringLiteral("Aktualizácia býkov:"),
                           {QStringLiteral("pridaj"), QStringLiteral("oprav"), QStringLiteral("zruš")}, PanelBykyUdaje);
    RadioGroupBykA->setObjectName(QStringLiteral("RadioGroupBykA"));
    skupiny->addWidget(RadioGroupBykA);
    skupiny->addStretch(1);
    hore->addLayout(skupiny);
    layout->addWidget(PanelBykyUdaje);

    PanelBykyZoznam = ui::makePanel(this, QStringLiteral("PanelBykyZoznam"));
    auto *dole = new QVBoxLayout(PanelBykyZoznam);
    dole->setContentsMargins(0, 0, 0, 0);
    DBGridByk = ui::makeGrid(PanelBykyZoznam, QStringLiteral("DBGridByk"));
    dole->addWidget(DBGridByk);
    layout->addWidget(PanelBykyZoznam, 1);
}

void ZalozkaByky::naviazZoznam(db::TDMBovidat &dm)
{
    // The list edits the grid's current row and takes the action from RadioGroupBykA.
    zoznam = new ui::UpravaZoznamu(dm, DBGridByk, DBNavigatorByk, RadioGroupBykA, this);
    zoznam->setObjectName(QStringLiteral("ADOTableByky"));
    zoznam->nastavDotaz(Byky::dotazBykov());
    zoznam->nastavTabulku(QStringLiteral("tbyci"));
    // The same two columns are saved in m_zrusLin and m_zrusReg when delete is chosen.
    zoznam->nastavKluc({QStringLiteral("byk_lin"), QStringLiteral("byk_reg")});
    zoznam->nastavFormat(QStringLiteral("cena_davka"), QStringLiteral("###.##"));
    zoznam->nastavStlpceGridu({{QStringLiteral("byk_lin"), QStringLiteral("línia")},
                               {QStringLiteral("byk_reg"), QStringLiteral("reg.")},
                               {QStringLiteral("byk_meno"), QStringLiteral("  meno")},
                               {QStringLiteral("ppl1"), QStringLiteral("ppl1")},
                               {QStringLiteral("pkr1"), QStringLiteral("-pk1")},
                               {QStringLiteral("ppl2"), QStringLiteral("ppl2")},
                               {QStringLiteral("pkr2"), QStringLiteral("-pk2")},
                               {QStringLiteral("ppl3"), QStringLiteral("ppl3")},
                               {QStringLiteral("pkr3"), QStringLiteral("-pk3")},
                               {QStringLiteral("ppl4"), QStringLiteral("ppl4")},
                               {QStringLiteral("pkr4"), QStringLiteral("-pk4")},
                               {QStringLiteral("ppl5"), QStringLiteral("ppl5")},
                               {QStringLiteral("matka"), QStringLiteral("  matka ")},
                               {QStringLiteral("otec_lin"), QStringLiteral("otec-línia")},
                               {QStringLiteral("otec_reg"), QStringLiteral("otec-reg")},
                               {QStringLiteral("dodavatel_spol"), QStringLiteral("majiteľ")},
                               {QStringLiteral("cena_davka"), QStringLiteral("cena dávky")}});
    ui::naviazPolia(this, PoliaByka, zoznam);
    zoznam->titulokChyby = t::Titulok;
    zoznam->ulozenie = [this] { uloz(); };
    // The delete uses the key saved when the action was chosen, not the row that is current at the
    // time of deletion.
    zoznam->zmazanie = [this] {
        // The bull goes with its customer prices, and the user is told so.
        m_byky.zmazByka(m_zrusLin, m_zrusReg);
        ui::dialogs().information(t::BykVymazanyZCien, t::Titulok);
    };

    // While any action runs, sorting and searching are hidden, so the current row cannot be
    // changed by them.
    connect(zoznam, &ui::UpravaZoznamu::akciaZvolena, this, [this](ui::Akcia akcia) {
        RadioGroupBykS->hide();
        GroupBoxByk->hide();
        if (akcia == ui::Akcia::Oprav) {
            // No customer price follows before the question is answered.
            m_ajOdberatelom = false;
        } else if (akcia == ui::Akcia::Vymaz) {
            // The key is saved before the warning is shown, and the delete hook later uses it.
            m_zrusLin = zoznam->hodnota(QStringLiteral("byk_lin"));
            m_zrusReg = zoznam->hodnota(QStringLiteral("byk_reg"));
            ui::dialogs().warning(t::VarovanieZrusenia, t::Titulok);
        }
    });
    // Ending any action shows the sort group and search box again and drops a pending yes to the
    // customer-price question.
    connect(zoznam, &ui::UpravaZoznamu::akciaUkoncena, this, [this] {
        RadioGroupBykS->clear();
        RadioGroupBykS->show();
        GroupBoxByk->show();
        m_ajOdberatelom = false;
    });
    connect(RadioGroupBykS, &ui::RadioGroup::clicked, this, [this](int index) {
        zoznam->nastavPoradie(index == 0 ? t::PoradieBykovPodlaIdentifikacie : t::PoradieBykovPodlaMena);
    });
    connect(ButtonVyhladajByk, &QPushButton::clicked, this, [this] { vyhladajByka(); });
}

void ZalozkaByky::nastavKontroly()
{
    zoznam->nastavKontrolu(DBEditLinia, [this] { skontrolujLiniu(); });
    zoznam->nastavKontrolu(DBEditReg, [this] { skontrolujRegister(); });
    zoznam->nastavKontrolu(
        DBEditLiniaO, [this] { skontrolujLiniuOtca(); }, t::TitulokLinieOtca);
    // The owner box takes whatever Byky::majitel returns for its text.
    zoznam->nastavKontrolu(DBEditDod, [this] { DBEditDod->setText(Byky::majitel(DBEditDod->text())); });
    zoznam->nastavKontrolu(DBEditCenaDav, [this] { skontrolujCenu(); });
    // The question runs after the price box is left, and only during a repair; see
    // opytajSaNaCenyOdberatelov.
    zoznam->nastavPoOpusteni(DBEditCenaDav, [this] { opytajSaNaCenyOdberatelov(); });
    // The price box is given here with no predicate, unlike the price tab, which adds one.
    zoznam->nastavPoslednePovinne(DBEditCenaDav);

    // The search boxes.
    ui::onEnter(EditBykL, [this] { EditBykR->setFocus(Qt::TabFocusReason); });
    ui::onEnter(EditBykR, [this] { EditMeno->setFocus(Qt::TabFocusReason); });
    ui::onEnter(EditMeno, [this] { ButtonVyhladajByk->setFocus(Qt::TabFocusReason); });
    // On leaving the boxes, the line code is reshaped and a numeric register is padded to
    // SirkaRegistra.
    ui::onExit(EditBykL, [this] { EditBykL->setText(common::tvarKoduLinie(EditBykL->text())); });
    ui::onExit(EditBykR,
               [this] { EditBykR->setText(common::doplnNulyAkJeCislo(EditBykR->text(), common::SirkaRegistra)); });
}

// After the list opens, the sort group, search and action group start cleared.
void ZalozkaByky::otvor()
{
    zoznam->otvor();
    PanelBykyUdaje->show();
    PanelBykyZoznam->show();
    RadioGroupBykS->clear();
    RadioGroupBykS->show();
    GroupBoxByk->show();
    EditBykL->clear();
    EditBykR->clear();
    EditMeno->clear();
    RadioGroupBykA->clear();
}

void ZalozkaByky::zatvor()
{
    RadioGroupBykA->clear();
    zoznam->zatvor();
    PanelBykyUdaje->hide();
    PanelBykyZoznam->hide();
}

void ZalozkaByky::skontrolujLiniu()
{
    // The check works on a local copy that is written back before odmietniAk, so whatever text the
    // check leaves is kept even when it refuses.
    QString lin = DBEditLinia->text();
    const QString sprava = m_byky.skontrolujLiniu(lin);
    DBEditLinia->setText(lin);
    ui::odmietniAk(sprava);
}

void ZalozkaByky::skontrolujRegister()
{
    QString reg = DBEditReg->text();
    // The register is checked together with the line box's current text.
    const QString sprava = m_byky.skontrolujRegister(DBEditLinia->text(), reg);
    DBEditReg->setText(reg);
    ui::odmietniAk(sprava);
}

void ZalozkaByky::skontrolujLiniuOtca()
{
    QString lin = DBEditLiniaO->text();
    const QString sprava = m_byky.skontrolujLiniuOtca(lin);
    DBEditLiniaO->setText(lin);
    ui::odmietniAk(sprava);
}

void ZalozkaByky::skontrolujCenu()
{
    double cena = 0.0;
    // Only the check's message is used here; an empty price box is then rewritten to "0".
    ui::odmietniAk(Byky::skontrolujCenu(DBEditCenaDav->text(), cena));
    if (DBEditCenaDav->text().trimmed().isEmpty())
        DBEditCenaDav->setText(QStringLiteral("0"));
}

void ZalozkaByky::opytajSaNaCenyOdberatelov()
{
    // In an add, the flag keeps the false it had from the last reset.
    if (zoznam->stav().akcia() == ui::Akcia::Oprav)
        m_ajOdberatelom = ui::dialogs().ask(t::OtazkaCienOdberatelov, t::Titulok, ui::Dialogs::Icon::Information);
}

// Texts come from textPola, while the shares are parsed numbers, and a non-numeric share throws
// through podiel before anything is stored.
Byk ZalozkaByky::bykZBoxov() const
{
    Byk b;
    b.lin = zoznam->textPola(DBEditLinia);
    b.reg = zoznam->textPola(DBEditReg);
    b.meno = zoznam->textPola(DBEditMeno);
    b.matka = zoznam->textPola(DBEditMatka);
    b.otecLin = zoznam->textPola(DBEditLiniaO);
    b.otecReg = zoznam->textPola(DBEditRegO);
    const QLineEdit *ppl[] = {DBEditppl1, DBEditppl2, DBEditppl3, DBEditppl4, DBEditppl5};
    const QLineEdit *pkr[] = {DBEditpkr1, DBEditpkr2, DBEditpkr3, DBEditpkr4};
    // There are five breeds but only four shares, as in the layout.
    for (int i = 0; i < 5; ++i)
        b.ppl[i] = zoznam->textPola(ppl[i]);
    for (int i = 0; i < 4; ++i) {
        // An untouched empty share of a stored bull keeps its NULL.
        if (!zoznam->hodnotaPola(pkr[i]).isNull())
            b.pkr[i] = podiel(pkr[i]);
    }
    b.dodavatel = zoznam->textPola(DBEditDod);
    // A refused price goes to odmietniAk, and b.cena holds the parsed value otherwise.
    ui::odmietniAk(Byky::skontrolujCenu(DBEditCenaDav->text(), b.cena));
    return b;
}

void ZalozkaByky::uloz()
{
    // The bull is built before any store, so a refused box stops both the add and the repair.
    const Byk b = bykZBoxov();
    if (zoznam->stav().akcia() == ui::Akcia::Pridaj) {
        m_byky.pridajByka(b);
    } else {
        // The information box appears only when the user agreed to change the customer prices as
        // well.
        m_byky.opravByka(b, m_ajOdberatelom);
        if (m_ajOdberatelom)
            ui::dialogs().information(t::CenyOdberatelovUpravene, t::Titulok);
    }
}

void ZalozkaByky::vyhladajByka()
{
    RadioGroupBykS->clear();
    // The search uses line, register and name; with no conditions it is refused.
    const common::Hladanie h = Byky::hladanieByka(EditBykL->text(), EditBykR->text(), EditMeno->text());
    if (h.jePrazdne()) {
        ui::dialogs().error(t::NieSuPodmienky, t::Titulok);
        return;
    }
    // The list is moved to the matching row; if none matches, a plain message uses the program
    // caption, and the search boxes are cleared either way.
    if (!zoznam->nastavNaRiadok(h.stlpce, h.hodnoty, h.velkostPismen, true))
        ui::dialogs().message(t::BykNenajdeny, TitulokProgramu, ui::Dialogs::Icon::None);
    EditBykL->clear();
    EditBykR->clear();
    EditMeno->clear();
    DBGridByk->setFocus(Qt::OtherFocusReason);
}

} // namespace bovitrak::reference
