/*
 * Builds and runs the calving batch sheet: three radio groups at the top ("Vstup dát:",
 * "Prihratie:", and "Dávka:" with its navigator), a panel with the record's boxes and the cow's
 * context, and the batch grid. A DavkaZaznamov object drives browsing and editing of the batch
 * table and calls back into this class to store, delete, react to a "Dávka:" choice and prefill a
 * new record. Checking, listing refused records and posting go through the shared PostupDavky
 * workflow via vybav, whose answer is passed to ukazPrihratie together with the "Prihratie:"
 * group. The herd of the last checked record, m_poslednyChov, is carried into each new record and
 * reset to "000" whenever an item of "Dávka:" is chosen.
 */
#include "zalozkaotelenia.h"

#include "common/datumy.h"
#include "common/odmietnutie.h"
#include "db/dberror.h"
#include "events/ukazpostupu.h"
#include "ui/davkazaznamov.h"
#include "ui/dbnavigator.h"
#include "ui/dialogs.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/prepojenie.h"
#include "ui/radiogroup.h"
#include "ui/tabulkapoli.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>

namespace bovitrak::events {

namespace T = textyDavkyOteleni;
namespace R = textyRegistracie;

namespace {

using Z = ZalozkaOtelenia;

// The boxes of a calving in Enter order.
const ui::Pole<Z> PoliaOtelenia[] = {
    // member, objectName, label, column, key or not, {grid, row, label column}, characters
    {&Z::DBEditChovO, "DBEditChovO", "chov", "chom", ui::Udaj, {0, 0, 0}, 3},
    {&Z::DBEditPlemZO, "DBEditPlemZO", "plemennica", "cis_plemZ", ui::Udaj, {0, 1, 0}, 2},
    {&Z::DBEditPlemCO, "DBEditPlemCO", "", "cis_plemC", ui::Udaj, {0, 1, 1}, 12},
    {&Z::DBEditPohOtlO, "DBEditPohOtlO", "pohlavie", "znak_POHL", ui::Udaj, {0, 2, 0}, 2},
    {&Z::DBEditDatOtlO, "DBEditDatOtlO", "dátum otelenia", "Dat_otel", ui::Udaj, {0, 3, 0}, 10},
};

// The batch table's column for a refused record's message: hidden while the batch is edited, shown
// once a check finishes.
const QString StlpecChyb = QStringLiteral("ERR_oznam");

} // namespace

ZalozkaOtelenia::ZalozkaOtelenia(db::TDMBovidat &dm, const ui::Prepojenie &prepojenie, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_prepojenie(prepojenie), m_logika(dm), m_postup(dm, prepojenie)
{
    // The order matters: naviazDavku hands the widgets built by postavRozlozenie to DavkaZaznamov,
    // and nastavKontroly and nastavRetaz dereference davka, so they must come after naviazDavku.
    setObjectName(QStringLiteral("ZalozkaOtelenia"));
    postavRozlozenie();
    naviazDavku();
    nastavKontroly();
    nastavRetaz();
}

void ZalozkaOtelenia::postavRozlozenie()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *hore = new QHBoxLayout;
    // The three items' indexes 0, 1 and 2 are the cases of the switch in naviazDavku.
    RadioGroupOtlD = new ui::RadioGroup(QStringLiteral("Vstup dát:"),
                                        {QStringLiteral("vytvorenie/ oprava dávky"), QStringLiteral("kontrola dávky"),
                                         QStringLiteral("chybné záznamy dávky")},
                                        this);
    RadioGroupOtlD->setObjectName(QStringLiteral("RadioGroupOtlD"));
    RadioGroupOtlD->setToolTip(QStringLiteral("Vytvorenie dávky dát otelení"));
    RadioGroupOtlA =
        new ui::RadioGroup(QStringLiteral("Prihratie:"),
                           {QStringLiteral("aktualizácia databázy"), QStringLiteral("opis záznamov dávky")}, this);
    RadioGroupOtlA->setObjectName(QStringLiteral("RadioGroupOtlA"));
    RadioGroupOtlA->setToolTip(QStringLiteral("Prihratie dávky otelení do databázy"));
    // This panel holds both "Dávka:" and the navigator, so ukazNavigator can hide the group alone
    // and keep the navigator for browsing.
    PanelOtlDV = ui::makePanel(this, QStringLiteral("PanelOtlDV"));
    auto *dv = new QVBoxLayout(PanelOtlDV);
    dv->setContentsMargins(0, 0, 0, 0);
    RadioGroupOtlDV =
        new ui::RadioGroup(QStringLiteral("Dávka:"),
                           {QStringLiteral("pridaj"), QStringLiteral("oprav"), QStringLiteral("zruš")}, PanelOtlDV);
    RadioGroupOtlDV->setObjectName(QStringLiteral("RadioGroupOtlDV"));
    RadioGroupOtlDV->setToolTip(QStringLiteral("Úprava dávky otelení"));
    DBNavigatorOtlDV = new ui::DBNavigator(PanelOtlDV);
    DBNavigatorOtlDV->setObjectName(QStringLiteral("DBNavigatorOtlDV"));
    dv->addWidget(RadioGroupOtlDV);
    dv->addWidget(DBNavigatorOtlDV);
    // The groups keep their own height, side by side at the top.
    hore->addWidget(RadioGroupOtlD, 0, Qt::AlignTop);
    hore->addWidget(RadioGroupOtlA, 0, Qt::AlignTop);
    hore->addWidget(PanelOtlDV, 0, Qt::AlignTop);
    hore->addStretch(1);
    layout->addLayout(hore);

    PanelOtlD = ui::makePanel(this, QStringLiteral("PanelOtlD"));
    auto *stred = new QHBoxLayout(PanelOtlD);
    stred->setContentsMargins(0, 0, 0, 0);
    auto *polia = new QGridLayout;
    stred->addLayout(polia);
    // Each box goes to the place given in PoliaOtelenia; every entry names grid 0, which is the
    // layout polia.
    ui::postavPolia(this, PoliaOtelenia, {polia});
    // The cow's insemination and calving context, filled by kontextKravy and shown only while a
    // record is being added.
    PanelpOtl = ui::makePanel(PanelOtlD, QStringLiteral("PanelpOtl"));
    auto *kontext = new QGridLayout(PanelpOtl);
    LabelpOtlIns = new QLabel(PanelpOtl);
    LabelpOtlIns->setObjectName(QStringLiteral("LabelpOtlIns"));
    LabelpOtlOtl = new QLabel(PanelpOtl);
    LabelpOtlOtl->setObjectName(QStringLiteral("LabelpOtlOtl"));
    kontext->addWidget(new QLabel(QStringLiteral("ins."), PanelpOtl), 0, 0);
    kontext->addWidget(LabelpOtlIns, 0, 1);
    kontext->addWidget(new QLabel(QStringLiteral("otl."), PanelpOtl), 1, 0);
    kontext->addWidget(LabelpOtlOtl, 1, 1);
    stred->addWidget(PanelpOtl);
    stred->addStretch(1);
    layout->addWidget(PanelOtlD);

    DBGridOtlD = ui::makeGrid(this, QStringLiteral("DBGridOtlD"));
    layout->addWidget(DBGridOtlD, 1);
    // Without the grid the groups and the boxes stay at the top.
    layout->addStretch(0);
}

void ZalozkaOtelenia::naviazDavku()
{
    // DavkaZaznamov ties the grid, the navigator and the "Dávka:" group to the batch table
    // davka_otl, keyed by Davka_otl_ID.
    davka = new ui::DavkaZaznamov(m_dm, DBGridOtlD, DBNavigatorOtlDV, RadioGroupOtlDV, this);
    davka->setObjectName(QStringLiteral("ADOTableOtlD"));
    davka->nastavDavku(QStringLiteral("davka_otl"), QStringLiteral("Davka_otl_ID"));
    davka->titulokChyby = T::TitulokA;
    davka->nastavStlpceGridu({{QStringLiteral("cis_plem"), QStringLiteral("plemennica")},
                              {QStringLiteral("krok"), QStringLiteral("krOk")},
                              {QStringLiteral("podn"), QStringLiteral("podn")},
                              {QStringLiteral("chom"), QStringLiteral("chom")},
                              {QStringLiteral("znak_POHL"), QStringLiteral("pohlavie")},
                              {QStringLiteral("Dat_otel"), QStringLiteral("Dát. otelenia")},
                              {StlpecChyb, QStringLiteral("chybový oznam")}});
    // Binds each box to the table column named in PoliaOtelenia.
    ui::naviazPolia(this, PoliaOtelenia, davka);
    davka->ulozenie = [this] { uloz(); };
    // The record is deleted by the same value that uloz uses as the id of a correction.
    davka->zmazanie = [this] { m_logika.zmaz(davka->hodnota(davka->cisloZaznamu()).toInt()); };
    // Choosing an item of "Dávka:" clears "Vstup dát:", so that choice can be made again, and
    // starts the next record from herd "000".
    davka->priVolbe = [this](ui::Akcia) {
        RadioGroupOtlD->clear();
        m_poslednyChov = QStringLiteral("000");
        PanelpOtl->hide();
    };
    // A new record starts with the herd of the last checked one, so consecutive calvings from one
    // herd need no retyping.
    davka->novyZaznam = [this] { DBEditChovO->setText(m_poslednyChov); };
    connect(davka, &ui::DavkaZaznamov::zaznamUlozeny, this, [this] {
        PanelpOtl->hide();
        zobrazGrid();
    });
    // After any action ends, the grid's visibility is worked out again, since the batch may have
    // become empty, and focus returns to the navigator.
    connect(davka, &ui::UpravaZoznamu::akciaUkoncena, this, [this] {
        PanelpOtl->hide();
        zobrazGrid();
        DBNavigatorOtlDV->setFocus(Qt::OtherFocusReason);
    });
    connect(RadioGroupOtlD, &ui::RadioGroup::clicked, this, [this](int index) {
        switch (index) {
        case 0:
            vytvorenieDavky();
            break;
        case 1:
            kontrolaDavky();
            break;
        case 2:
            chybneZaznamy();
            break;
        default:
            break;
        }
    });
    connect(RadioGroupOtlA, &ui::RadioGroup::clicked, this, [this](int index) {
        if (index == 0)
            aktualizaciaDatabazy();
        else if (index == 1)
            opisZaznamov();
    });
}

void ZalozkaOtelenia::nastavKontroly()
{
    using K = ui::DavkaZaznamov::Kontrola;
    davka->nastavKontrolu(DBEditChovO, K{.kontrola = [this] { skontrolujChov(); }, .hodnotaPo = QStringLiteral("000")});
    davka->nastavKontrolu(
        DBEditPlemZO,
        K{.kontrola = [this] { DBEditPlemZO->setText(DavkaOteleni::skontrolujZnakStatu(DBEditPlemZO->text())); },
          .hodnotaPo = QStringLiteral("  ")});
    // The number's form is kept while correcting too: the record's cow number is
    // built from it when the correction is stored.
    davka->nastavKontrolu(
        DBEditPlemCO,
        K{.kontrola = [this] { DBEditPlemCO->setText(DavkaOteleni::skontrolujCisloPlemennice(DBEditPlemCO->text())); },
          .hodnotaPo = QStringLiteral("0")});
    // Once the cow number is left, skontrolujPlemennicu may offer to register her; it does nothing
    // unless a record is being added.
    davka->nastavPoOpusteni(DBEditPlemCO, [this] { skontrolujPlemennicu(); });
    davka->nastavKontrolu(
        DBEditPohOtlO,
        K{.kontrola = [this] { DBEditPohOtlO->setText(DavkaOteleni::skontrolujPohlavie(DBEditPohOtlO->text())); },
          .hodnotaPo = QStringLiteral("00")});
    // Leaving the sex box loads the cow's context, which may also prefill the calving date.
    davka->nastavPoOpusteni(DBEditPohOtlO, [this] { kontextKravy(); });
    // Runs when the box is left and on Post: no stored calving lacks its date or
    // lies in the future.
    davka->nastavKontrolu(DBEditDatOtlO,
                          K{.kontrola = [this] { DavkaOteleni::skontrolujDatumOtelenia(DBEditDatOtlO->text()); },
                            .titulok = T::TitulokB,
                            .hodnotaPo = QString()});
}

void ZalozkaOtelenia::nastavRetaz()
{
    // The Enter order follows PoliaOtelenia: herd, state code, cow number, sex, date.
    davka->nastavRetaz({
        {DBEditChovO,
         [this] {
             // Leaving the herd box always puts SK into the state code box, ready to be
             // overwritten.
             DBEditPlemZO->setText(QStringLiteral("SK"));
             return nullptr;
         }},
        {DBEditPlemZO},
        {DBEditPlemCO,
         [this] {
             // A blank sex box gets "00" before Enter reaches it, so the later check sees a value.
             if (DBEditPohOtlO->text().trimmed().isEmpty())
                 DBEditPohOtlO->setText(QStringLiteral("00"));
             return nullptr;
         }},
        {DBEditPohOtlO},
        {DBEditDatOtlO, [this] { return davka->ulozAPokracuj(); }, nullptr,
         [this] {
             // The context is hidden because the record is about to be stored through the
             // navigator.
             PanelpOtl->hide();
             return nullptr; // the navigator, whose Post stores
         }},
    });
}

void ZalozkaOtelenia::vstup()
{
    // The table is closed before the groups are cleared; the posting group, the entry panels and
    // the grid stay hidden until a batch is opened again.
    davka->zatvor();
    RadioGroupOtlD->clear();
    RadioGroupOtlA->clear();
    RadioGroupOtlDV->clear();
    RadioGroupOtlA->hide();
    PanelOtlDV->hide();
    PanelOtlD->hide();
    DBGridOtlD->hide();
}

void ZalozkaOtelenia::vytvorenieDavky()
{
    m_prepojenie.status(1, QString());
    RadioGroupOtlA->clear();
    RadioGroupOtlA->hide();
    davka->zatvor();
    // A batch that is not empty is offered for clearing with No as the default answer, and No
    // opens the existing records for correction. On a database error the table stays closed and
    // the panels stay hidden.
    try {
        if (!m_logika.jeDavkaPrazdna() &&
            ui::dialogs().askDefaultNo(T::OtazkaVymazania, T::TitulokB, ui::Dialogs::Icon::Information))
            m_logika.vyprazdniDavku();
        davka->otvorDavku(false);
    } catch (const db::DbError &e) {
        ui::dialogs().error(e.message(), T::TitulokB);
        return;
    }
    RadioGroupOtlD->clear();
    PanelOtlDV->show();
    RadioGroupOtlDV->show();
    RadioGroupOtlDV->clear();
    PanelOtlD->show();
    PanelpOtl->hide();
    // Messages from an earlier check do not apply to records being typed, so their column is
    // hidden.
    const int chyby = davka->data()->record().indexOf(StlpecChyb);
    if (chyby >= 0)
        DBGridOtlD->setColumnHidden(chyby, true);
    zobrazGrid();
    // Tells the workflow that the calving batch is being changed.
    m_postup.zmenaDavky(Davka::Otelenia);
    emit davkaOtvorena();
}

void ZalozkaOtelenia::ukazNavigator()
{
    // Check and refused records leave the batch browsable only: the navigator is shown, while
    // "Dávka:" and the boxes are hidden.
    RadioGroupOtlD->clear();
    RadioGroupOtlDV->clear();
    RadioGroupOtlDV->hide();
    PanelOtlDV->show();
    PanelOtlD->hide();
}

void ZalozkaOtelenia::kontrolaDavky()
{
    ukazNavigator();
    // The table is closed and the grid hidden while the workflow runs; only a finished check
    // reopens it.
    davka->zatvor();
    DBGridOtlD->hide();
    vybav(m_postup, m_postup.kontrola(Davka::Otelenia), [this](const OdpovedPostupu &o) {
        if (o.vysledok == Vysledok::Hotovo) {
            // The grid keeps the refused records with their messages.
            davka->otvorDavku(true);
            const int chyby = davka->data()->record().indexOf(StlpecChyb);
            // After a check the refused records' messages become visible next to them.
            if (chyby >= 0)
                DBGridOtlD->setColumnHidden(chyby, false);
            zobrazGrid();
        }
        ukazPrihratie(RadioGroupOtlA, o);
    });
}

void ZalozkaOtelenia::chybneZaznamy()
{
    ukazNavigator();
    vybav(m_postup, m_postup.chybneZaznamy(Davka::Otelenia),
          [this](const OdpovedPostupu &o) { ukazPrihratie(RadioGroupOtlA, o); });
}

void ZalozkaOtelenia::aktualizaciaDatabazy()
{
    vybav(m_postup, m_postup.prihraj(Davka::Otelenia), [this](const OdpovedPostupu &o) {
        // The choice in "Prihratie:" is cleared before ukazPrihratie gets the answer.
        RadioGroupOtlA->clear();
        ukazPrihratie(RadioGroupOtlA, o);
    });
}

void ZalozkaOtelenia::opisZaznamov()
{
    vybav(m_postup, m_postup.opisOteleni(), [this](const OdpovedPostupu &o) {
        ukazPrihratie(RadioGroupOtlA, o);
        // When the listing emptied the batch, the table is closed and the grid hidden so that no
        // stale rows stay on screen.
        if (o.vyprazdnena) {
            davka->zatvor();
            DBGridOtlD->hide();
        }
    });
}

void ZalozkaOtelenia::zobrazGrid()
{
    // Open and not empty: for example, after the batch is emptied in vytvorenieDavky the grid
    // stays hidden until the first record is stored.
    DBGridOtlD->setVisible(davka->jeOtvoreny() && !davka->jePrazdna());
}

void ZalozkaOtelenia::skontrolujChov()
{
    // The normalised herd is written back, checked against the current company's krok and podn,
    // and then remembered for the next new record.
    const QString chov = DavkaOteleni::skontrolujChov(DBEditChovO->text());
    DBEditChovO->setText(chov);
    m_logika.overChov(m_prepojenie.krok(), m_prepojenie.podn(), chov);
    m_poslednyChov = chov;
}

void ZalozkaOtelenia::skontrolujPlemennicu()
{
    // Registration is offered only while adding; a correction keeps the cow as stored.
    if (davka->stav().akcia() != ui::Akcia::Pridaj)
        return;
    const QString krava = zaznam().cisPlem();
    try {
        // A registered cow needs no question.
        if (m_logika.jeZaregistrovana(krava))
            return;
        // "&Nie" leaves the record as it is.
        if (!ui::dialogs().ask(R::otazkaPlemennice, R::Titulok, ui::Dialogs::Icon::Information))
            return;
        // She is registered under the current company and the last checked herd.
        m_logika.zaregistruj(krava, {m_prepojenie.krok(), m_prepojenie.podn(), m_poslednyChov});
    } catch (const db::DbError &e) {
        ui::dialogs().error(R::chybaPlemennice + e.message(), R::Titulok);
        return;
    }
    // Reached only when zaregistruj did not throw; declining the question or a database error
    // returns earlier.
    ui::dialogs().information(R::uspechPlemennice, R::Titulok);
    // The register's triggers named her pending inside the registration's transaction.
    m_prepojenie.poZapise({krava}, R::Titulok);
}

void ZalozkaOtelenia::kontextKravy()
{
    if (davka->stav().akcia() != ui::Akcia::Pridaj)
        return;
    // If loading fails, the error is shown and the labels, the date box and the panel stay as they
    // were.
    KontextOtelenia k;
    try {
        k = m_logika.kontextKravy(zaznam().cisPlem());
    } catch (const db::DbError &e) {
        ui::dialogs().error(e.message(), T::TitulokA);
        return;
    }
    LabelpOtlIns->setText(k.textInseminacie());
    LabelpOtlOtl->setText(k.textOtelenia());
    // An invalid suggestion leaves the date box as typed.
    if (k.navrhOtelenia.isValid())
        DBEditDatOtlO->setText(common::datum::naText(k.navrhOtelenia));
    PanelpOtl->show();
}

// Builds the record from the boxes: fields trimmed, the state code upper-cased, the date read
// through davka->datumPola.
ZaznamOtelenia ZalozkaOtelenia::zaznam() const
{
    ZaznamOtelenia z;
    z.cisPlemZ = DBEditPlemZO->text().trimmed().toUpper();
    z.cisPlemC = DBEditPlemCO->text().trimmed();
    z.chom = DBEditChovO->text().trimmed();
    z.datumOtelenia = davka->datumPola(DBEditDatOtlO);
    z.znakPOHL = DBEditPohOtlO->text().trimmed();
    return z;
}

void ZalozkaOtelenia::uloz()
{
    ZaznamOtelenia z = zaznam();
    // Only a correction carries the current record's id; an added record keeps ZaznamOtelenia's
    // default id.
    if (davka->stav().akcia() == ui::Akcia::Oprav)
        z.id = davka->hodnota(davka->cisloZaznamu()).toInt();
    m_logika.uloz(z, m_prepojenie.krok(), m_prepojenie.podn());
}

} // namespace bovitrak::events
