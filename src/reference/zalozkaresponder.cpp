/*
 * Shows the editable list of cows and their responder numbers from table t_resp, with two lookups
 * between a cow and its responder. The constructor builds the widgets, binds the list to the grid
 * and navigator, and then wires the boxes. Clicking the sort radio group or calling otvor() sets
 * the read order and reopens the list. Both search buttons use najdi() on the rows already in the
 * grid and copy the found row's cells into the boxes on the other side. Before a row is saved, the
 * integer cis_resp is filled from the text column cis_resp_temp.
 */
#include "zalozkaresponder.h"

#include "ui/editovatelnyzoznam.h"
#include "ui/lokalizacia.h"

#include "db/dberror.h"
#include "ui/dbnavigator.h"
#include "ui/dialogs.h"
#include "ui/editevents.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/radiogroup.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlTableModel>
#include <QTableView>
#include <QVBoxLayout>

namespace bovitrak::reference {

namespace t = textyRespondery;

namespace {
// A plain message box carries the program's name as its caption.
const QString TitulokProgramu = QStringLiteral("Bovitrak");
} // namespace

// The order matters: the list binding needs the grid, navigator and buttons made by
// postavRozlozenie(), and nastavKontroly() needs the boxes.
ZalozkaResponder::ZalozkaResponder(db::TDMBovidat &dm, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ZalozkaResponder"));
    postavRozlozenie();
    naviazZoznam(dm);
    nastavKontroly();
}

// The grid and its navigator fill the left side. The right side holds the cow number box with its
// search button, then the four responder boxes with theirs, then the sort choice.
void ZalozkaResponder::postavRozlozenie()
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *lavy = new QVBoxLayout;
    DBNavigatorResp = new ui::DBNavigator(this);
    DBNavigatorResp->setObjectName(QStringLiteral("DBNavigatorResp"));
    lavy->addWidget(DBNavigatorResp);
    DBGridResp = ui::makeGrid(this, QStringLiteral("DBGridResp"));
    lavy->addWidget(DBGridResp, 1);
    layout->addLayout(lavy, 1);

    auto *pravy = new QVBoxLayout;
    auto *plemennica = new QGridLayout;
    EditCisPlem = ui::addEdit(plemennica, 0, 0, QStringLiteral("EditCisPlem"), QStringLiteral("číslo plemennice"));
    ButtonHladajResponder = new QPushButton(QStringLiteral("Hľadaj responder"), this);
    ButtonHladajResponder->setObjectName(QStringLiteral("ButtonHladajResponder"));
    plemennica->addWidget(ButtonHladajResponder, 1, 1);
    pravy->addLayout(plemennica);

    auto *responder = new QGridLayout;
    EditRespKrok = ui::addEdit(responder, 0, 0, QStringLiteral("EditRespKrok"), QStringLiteral("krok"));
    EditRespPodn = ui::addEdit(responder, 1, 0, QStringLiteral("EditRespPodn"), QStringLiteral("podnik"));
    EditRespChov = ui::addEdit(responder, 2, 0, QStringLiteral("EditRespChov"), QStringLiteral("chov"));
    EditCisResp = ui::addEdit(responder, 3, 0, QStringLiteral("EditCisResp"), QStringLiteral("číslo respondera"));
    ButtonHladajPlemennicu = new QPushButton(QStringLiteral("Hľadaj plemennicu"), this);
    ButtonHladajPlemennicu->setObjectName(QStringLiteral("ButtonHladajPlemennicu"));
    responder->addWidget(ButtonHladajPlemennicu, 4, 1);
    pravy->addLayout(responder);

    RadioGroupZotried =
        new ui::RadioGroup(QStringLiteral("Zotrieď podľa"),
                           {QStringLiteral("číslo plemennice"), QStringLiteral("číslo respondera")}, this);
    RadioGroupZotried->setObjectName(QStringLiteral("RadioGroupZotried"));
    pravy->addWidget(RadioGroupZotried);
    pravy->addStretch(1);
    layout->addLayout(pravy);
}

// The column pairs map a field of t_resp to its grid header. The same field names are used later
// by hodnota() and stlpec() to reach the cells.
void ZalozkaResponder::naviazZoznam(db::TDMBovidat &dm)
{
    zoznam = new ui::EditovatelnyZoznam(dm, DBGridResp, DBNavigatorResp, this);
    zoznam->setObjectName(QStringLiteral("ADOQueryResp"));
    zoznam->nastavTabulku(QStringLiteral("t_resp"));
    zoznam->nastavStlpce({{QStringLiteral("krok"), QStringLiteral("krok")},
                          {QStringLiteral("podn"), QStringLiteral("podnik")},
                          {QStringLiteral("chom"), QStringLiteral("chov")},
                          {QStringLiteral("cis_plem"), QStringLiteral("plemennica")},
                          {QStringLiteral("cis_resp_temp"), QStringLiteral("responder")}});
    zoznam->spravaChyby = t::ChybaZadavania;
    zoznam->titulokChyby = TitulokProgramu;
    zoznam->ikonaChyby = ui::Dialogs::Icon::None;
    // A cell of a changed row is checked when it is left and again on Post:
    // the cow number must be given, the responder number is digits or nothing.
    zoznam->kontrolaBunky = [this](int riadok, const QString &stlpec) {
        // Columns other than cis_plem and cis_resp_temp leave the message empty, so they always
        // pass.
        QString sprava;
        if (stlpec == QLatin1String("cis_plem"))
            sprava = Respondery::skontrolujPlemennicu(zoznam->hodnota(riadok, stlpec));
        else if (stlpec == QLatin1String("cis_resp_temp"))
            sprava = Respondery::skontrolujRespondera(zoznam->hodnota(riadok, stlpec));
        if (sprava.isEmpty())
            return true;
        ui::dialogs().message(sprava, TitulokProgramu, ui::Dialogs::Icon::None);
        return false;
    };
    // The integer responder number follows the one typed as text.
    zoznam->predUlozenim = [this](int riadok) {
        const QString text = zoznam->hodnota(riadok, QStringLiteral("cis_resp_temp"));
        // A blank responder text leaves cis_resp as it was. A text that cisloRespondera cannot
        // turn into a number sets cis_resp to null.
        if (text.trimmed().isEmpty())
            return;
        const auto cislo = Respondery::cisloRespondera(text);
        zoznam->nastavHodnotu(riadok, QStringLiteral("cis_resp"), cislo ? QVariant(*cislo) : QVariant());
    };

    connect(ButtonHladajResponder, &QPushButton::clicked, this, &ZalozkaResponder::HladajResponderClick);
    connect(ButtonHladajPlemennicu, &QPushButton::clicked, this, &ZalozkaResponder::HladajPlemennicuClick);
    connect(RadioGroupZotried, &ui::RadioGroup::clicked, this, [this](int index) {
        // Only the second button, index 1, orders by responder. Index 0, or any other value,
        // orders by cow number.
        zotried(index == 1 ? PoradieResponderov::PodlaRespondera : PoradieResponderov::PodlaPlemennice);
    });
}

void ZalozkaResponder::nastavKontroly()
{
    // Leaving the cow number box rewrites a non-empty entry into the form given by
    // cisloPlemennice. An empty box stays empty.
    ui::onExit(EditCisPlem, [this] {
        if (!EditCisPlem->text().isEmpty())
            EditCisPlem->setText(Respondery::cisloPlemennice(EditCisPlem->text()));
    });
    // Enter moves through the boxes in order: cow number goes to its search button, and step,
    // company, herd and responder number lead to the cow search button.
    ui::onEnter(EditCisPlem, [this] { ButtonHladajResponder->setFocus(Qt::TabFocusReason); });
    ui::onEnter(EditRespKrok, [this] { EditRespPodn->setFocus(Qt::TabFocusReason); });
    ui::onEnter(EditRespPodn, [this] { EditRespChov->setFocus(Qt::TabFocusReason); });
    ui::onEnter(EditRespChov, [this] { EditCisResp->setFocus(Qt::TabFocusReason); });
    ui::onEnter(EditCisResp, [this] { ButtonHladajPlemennicu->setFocus(Qt::TabFocusReason); });
}

void ZalozkaResponder::otvor()
{
    // The radio group is reset to the first button so that it matches the cow number order used
    // here.
    RadioGroupZotried->setItemIndex(0);
    zotried(PoradieResponderov::PodlaPlemennice);
}

void ZalozkaResponder::zatvor()
{
    zoznam->zatvor();
}

void ZalozkaResponder::zotried(PoradieResponderov poradie)
{
    // The list is read again in the new order.
    zoznam->nastavPoradieCitania(poradie == PoradieResponderov::PodlaPlemennice ? QStringLiteral("cis_plem")
                                                                                : QStringLiteral("cis_resp_temp"));
    // A refused statement is shown in an error dialog under the program caption and is not passed
    // on to the caller.
    try {
        zoznam->otvor();
    } catch (const db::DbError &e) {
        ui::dialogs().error(e.message(), TitulokProgramu);
    }
}

int ZalozkaResponder::najdi(const common::Hladanie &hladanie, const QString &spravaNeuspechu)
{
    // Only the rows already read into the grid's model are searched. A negative result means that
    // no row matched.
    const int riadok = ui::lokalizujPodlaMien(*DBGridResp->model(), hladanie);
    if (riadok < 0) {
        ui::dialogs().message(spravaNeuspechu, TitulokProgramu, ui::Dialogs::Icon::None);
        return -1;
    }
    // A found row becomes the grid's current row, so the user sees it.
    ui::toRow(DBGridResp, riadok);
    return riadok;
}

void ZalozkaResponder::HladajResponderClick()
{
    const int riadok = najdi(Respondery::hladanieRespondera(EditCisPlem->text()), t::PlemnicaNenajdena);
    if (riadok < 0)
        return;
    // Reads one cell of the found row as text; the field name is turned into a grid column by the
    // list.
    const auto bunka = [this, riadok](const char *stlpec) {
        return DBGridResp->model()->index(riadok, zoznam->stlpec(QString::fromLatin1(stlpec))).data().toString();
    };
    EditCisResp->setText(bunka("cis_resp_temp"));
    EditRespKrok->setText(bunka("krok"));
    EditRespPodn->setText(bunka("podn"));
    EditRespChov->setText(bunka("chom"));
}

// Searches by step, company, herd and responder number together, then shows the cow number of the
// found row.
void ZalozkaResponder::HladajPlemennicuClick()
{
    const int riadok = najdi(Respondery::hladaniePlemennice(EditRespKrok->text(), EditRespPodn->text(),
                                                            EditRespChov->text(), EditCisResp->text()),
                             t::ResponderNenajdeny);
    if (riadok < 0)
        return;
    EditCisPlem->setText(
        DBGridResp->model()->index(riadok, zoznam->stlpec(QStringLiteral("cis_plem"))).data().toString());
}

} // namespace bovitrak::reference
