/*
 * Runs the insemination batch sheet. It builds the widgets and binds the boxes of an insemination
 * record to a DavkaZaznamov list of the table "davka_ins". While adding, an Enter chain presets
 * defaults and picks the next box, and each box gets a check from DavkaInseminacii or the batch
 * logic. The records share state: m_pamat carries herd, technician, bull and date into the next
 * record, and m_kontext holds the current cow's history once it is loaded. "Vstup dát:" opens
 * entry, checks the batch or lists its refused records, and "Prihratie:" posts it, all shown
 * through vybav.
 */
#include "zalozkainseminacie.h"

#include "common/datumy.h"
#include "common/displayformat.h"
#include "common/kodlinie.h"
#include "common/odmietnutie.h"
#include "db/dberror.h"
#include "db/loadmodel.h"
#include "db/tdmbovidat.h"
#include "events/ukazpostupu.h"
#include "ui/davkazaznamov.h"
#include "ui/dbnavigator.h"
#include "ui/dialogs.h"
#include "ui/editevents.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/groupexit.h"
#include "ui/prepojenie.h"
#include "ui/radiogroup.h"
#include "ui/tabulkapoli.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>

namespace bovitrak::events {

namespace T = textyDavkyInseminacii;
namespace R = textyRegistracie;

namespace {

using Z = ZalozkaInseminacie;

// The caption of the plain message boxes.
const QString TitulokProgramu = QStringLiteral("Bovitrak");
// How the price boxes show a price.
const QString FormatCeny = QStringLiteral("#####.##");

// Every price box shows its value through this one format, the same one the batch grid uses for
// its price columns.
QString textCeny(double cena)
{
    return common::format::number(cena, FormatCeny);
}

// A price as its box holds it (the check has refused anything else).
double cenaZBoxu(const QLineEdit *box)
{
    // Any text that hodnotaDo100000 does not accept becomes 0, so an empty box stores a price of
    // 0.
    return common::hodnotaDo100000(box->text()).value_or(0.0);
}

// An order as its box holds it.
double poradieZBoxu(const QLineEdit *box)
{
    return box->text().trimmed().toDouble();
}

QString textPoradia(double poradie)
{
    // No decimals, so the order is rounded: 2.0 gives "2" and 2.6 gives "3".
    return QString::number(poradie, 'f', 0);
}

// The columns of the two small grids of the cow's inseminations, with their titles.
void nastavStlpceMalehoGridu(QTableView *grid, QSqlQueryModel *model)
{
    // Pairs of a query column and the title it gets in the small grids.
    const QList<QPair<QString, QString>> stlpce = {
        {QStringLiteral("dat_insem"), QStringLiteral("dátum")},
        {QStringLiteral("por_insem"), QStringLiteral("poradie")},
        {QStringLiteral("por_REinsem"), QStringLiteral("poradie RE")},
        {QStringLiteral("byk_lin"), QStringLiteral("línia býka")},
        {QStringLiteral("byk_reg"), QStringLiteral("register")},
        {QStringLiteral("znak_TEL"), QStringLiteral("znak teľ.")},
    };
    for (const auto &[stlpec, titulok] : stlpce) {
        // A column the loaded query does not return has index -1 and keeps its default header.
        const int c = model->record().indexOf(stlpec);
        if (c >= 0)
            model->setHeaderData(c, Qt::Horizontal, titulok);
    }
    // The columns are fitted after the titles are set, so their widths take the titles into
    // account.
    ui::fitColumns(grid);
}

// The boxes of an insemination record, one grid per row so that each row is as
// narrow as its own boxes; a label column 0 is left for the headings of the
// groups of boxes ("otelenie:", "fakturácia:", ...).
const ui::Pole<Z> PoliaInseminacie[] = {
    // member, objectName, label, column, key or not, {grid, row, label column}
    {&Z::DBEditKrOkIns, "DBEditKrOkIns", "krok", "krok", ui::Kluc, {0, 0, 1}},
    {&Z::DBEditPodnikIns, "DBEditPodnikIns", "podnik", "podn", ui::Kluc, {0, 0, 3}},
    {&Z::DBEditChov, "DBEditChov", "chov", "chom", ui::Kluc, {0, 0, 5}},
    {&Z::DBEditTechnik, "DBEditTechnik", "technik", "technik", ui::Udaj, {0, 0, 7}},
    {&Z::DBEditPlemZ, "DBEditPlemZ", "plemennica", "cis_plemZ", ui::Kluc, {1, 0, 1}},
    {&Z::DBEditPlemC, "DBEditPlemC", "", "cis_plemC", ui::Kluc, {1, 0, 3}},
    {&Z::DBEditKTG, "DBEditKTG", "KTG", "znak_KTG", ui::Udaj, {1, 0, 5}},
    {&Z::DBEditDatIns, "DBEditDatIns", "dátum ins.", "Dat_insem", ui::Kluc, {1, 0, 7}},
    {&Z::DBEditBLin, "DBEditBLin", "b ý k ", "byk_lin", ui::Udaj, {2, 0, 1}},
    {&Z::DBEditBReg, "DBEditBReg", "", "byk_reg", ui::Udaj, {2, 0, 3}},
    {&Z::DBEditTCHL, "DBEditTCHL", "technológia", "znak_TCHL", ui::Udaj, {2, 0, 5}},
    {&Z::DBEditSEXS, "DBEditSEXS", "sex. semeno", "znak_SEXS", ui::Udaj, {2, 0, 7}},
    {&Z::DBEditTEL, "DBEditTEL", "teľnosť", "znak_TEL", ui::Udaj, {3, 0, 1}},
    {&Z::DBEditDatOtl, "DBEditDatOtl", "dátum", "Dat_otel", ui::Udaj, {4, 0, 1}},
    {&Z::DBEditPohOtl, "DBEditPohOtl", "pohlavie", "znak_POHL", ui::Udaj, {4, 0, 3}},
    {&Z::DBEditPIns, "DBEditPIns", "por. ins", "por_insem", ui::Udaj, {4, 0, 5}},
    {&Z::DBEditPRE, "DBEditPRE", "RE", "por_REinsem", ui::Udaj, {4, 0, 7}},
    {&Z::DBEditETmatka, "DBEditETmatka", "donor", "matka", ui::Udaj, {5, 0, 1}},
    {&Z::DBEditETznak, "DBEditETznak", "TCHL prenosu", "znak_PRET", ui::Udaj, {5, 0, 3}},
    {&Z::DBEditFaktU, "DBEditFaktU", "úkon", "cena_ukon", ui::Udaj, {6, 0, 1}},
    {&Z::DBEditFaktD, "DBEditFaktD", "dávka", "cena_davka", ui::Udaj, {6, 0, 3}},
    {&Z::DBEditDodSp, "DBEditDodSp", "spol.", "dodavatel_spol", ui::Udaj, {7, 0, 1}},
    {&Z::DBEditDodSt, "DBEditDodSt", "stred.", "dodavatel_str", ui::Udaj, {7, 0, 3}},
};

QLabel *nadpis(QWidget *parent, const QString &meno, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(meno);
    return l;
}

// A small grid of the current cow's inseminations under its title.
QTableView *malyGrid(QWidget *parent, QBoxLayout *layout, const QString &meno, const QString &titulok)
{
    // Each grid gets stretch 1 in the row, so the archive and the batch grid share the panel's
    // width equally.
    auto *stlpec = new QVBoxLayout;
    stlpec->addWidget(nadpis(parent, QStringLiteral("Label") + meno, titulok));
    QTableView *grid = ui::makeGrid(parent, meno);
    stlpec->addWidget(grid, 1);
    layout->addLayout(stlpec, 1);
    return grid;
}

} // namespace

// The order matters: the layout creates the widgets that naviazDavku hands to the batch list, the
// chain and the checks need `davka`, and vstup then hides everything until an entry mode is
// chosen.
ZalozkaInseminacie::ZalozkaInseminacie(db::TDMBovidat &dm, const ui::Prepojenie &prepojenie, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_prepojenie(prepojenie), m_logika(dm), m_registracia(dm), m_postup(dm, prepojenie)
{
    setObjectName(QStringLiteral("ZalozkaInseminacie"));
    postavRozlozenie();
    naviazDavku();
    nastavRetaz();
    nastavKontroly();
    vstup();
}

void ZalozkaInseminacie::postavRozlozenie()
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    // Left: the choices, the navigator, the batch search and the responder.
    auto *vlavo = new QVBoxLayout;
    // The three choices map to indices 0, 1 and 2 in the click handler set in naviazDavku: entry,
    // check and refused records.
    RadioGroupInsD = new ui::RadioGroup(QStringLiteral("Vstup dát:"),
                                        {QStringLiteral("vytvorenie/ oprava dávky"), QStringLiteral("kontrola dávky"),
                                         QStringLiteral("chybné záznamy dávky")},
                                        this);
    RadioGroupInsD->setObjectName(QStringLiteral("RadioGroupInsD"));
    RadioGroupInsD->setToolTip(QStringLiteral("Vytvorenie dávky dát inseminácií"));
    vlavo->addWidget(RadioGroupInsD);
    // This group stays hidden until a workflow reply asks for it through ukazPrihratie.
    RadioGroupInsA = new ui::RadioGroup(QStringLiteral("Prihratie:"), {QStringLiteral("aktualizácia databázy")}, this);
    RadioGroupInsA->setObjectName(QStringLiteral("RadioGroupInsA"));
    RadioGroupInsA->hide();
    vlavo->addWidget(RadioGroupInsA);
    // The batch list takes this group as its action chooser: add, correct or delete a record.
    RadioGroupInsDV = new ui::RadioGroup(
        QStringLiteral("Dávka:"), {QStringLiteral("pridaj"), QStringLiteral("oprav"), QStringLiteral("zruš")}, this);
    RadioGroupInsDV->setObjectName(QStringLiteral("RadioGroupInsDV"));
    RadioGroupInsDV->setToolTip(QStringLiteral("Úprava dávky inseminácií"));
    vlavo->addWidget(RadioGroupInsDV);
    DBNavigatorInsDV = new ui::DBNavigator(this);
    DBNavigatorInsDV->setObjectName(QStringLiteral("DBNavigatorInsDV"));
    vlavo->addWidget(DBNavigatorInsDV);

    // The cow's history while her record is typed: last insemination, calving, re-insemination, days.
    PanelpIns = ui::makePanel(this, QStringLiteral("PanelpIns"));
    auto *kontext = new QGridLayout(PanelpIns);
    kontext->setContentsMargins(0, 4, 0, 4);
    kontext->addWidget(nadpis(PanelpIns, QStringLiteral("LabelpInsInsT"), QStringLiteral("ins.")), 0, 0);
    LabelpInsIns = nadpis(PanelpIns, QStringLiteral("LabelpInsIns"), QString());
    kontext->addWidget(LabelpInsIns, 0, 1);
    kontext->addWidget(nadpis(PanelpIns, QStringLiteral("LabelpInsOtlT"), QStringLiteral("otl.")), 1, 0);
    LabelpInsOtl = nadpis(PanelpIns, QStringLiteral("LabelpInsOtl"), QString());
    kontext->addWidget(LabelpInsOtl, 1, 1);
    kontext->addWidget(nadpis(PanelpIns, QStringLiteral("LabelpInsRET"), QStringLiteral("RE")), 2, 0);
    LabelpInsRE = nadpis(PanelpIns, QStringLiteral("LabelpInsRE"), QString());
    kontext->addWidget(LabelpInsRE, 2, 1);
    kontext->addWidget(nadpis(PanelpIns, QStringLiteral("LabelpInsDniT"), QStringLiteral("dní")), 3, 0);
    LabelpInsDni = nadpis(PanelpIns, QStringLiteral("LabelpInsDni"), QString());
    kontext->addWidget(LabelpInsDni, 3, 1);
    kontext->setColumnStretch(1, 1);
    PanelpIns->hide();
    vlavo->addWidget(PanelpIns);

    // The search in the batch is shown only after a check that found errors, so the refused
    // records can be found by cow number.
    GroupBoxIns = new QGroupBox(QStringLiteral("Plemennica v dávke:"), this);
    GroupBoxIns->setObjectName(QStringLiteral("GroupBoxIns"));
    auto *hladanie = new QGridLayout(GroupBoxIns);
    EditIns = ui::addEdit(hladanie, 0, 0, QStringLiteral("EditIns"), QStringLiteral("číslo:"), 14);
    ButtonVyhladajIns = new QPushButton(QStringLiteral("Vyhľadaj"), GroupBoxIns);
    ButtonVyhladajIns->setObjectName(QStringLiteral("ButtonVyhladajIns"));
    hladanie->addWidget(ButtonVyhladajIns, 1, 0, 1, 2);
    GroupBoxIns->hide();
    vlavo->addWidget(GroupBoxIns);

    // The responder box and its tick box are shown only when the application type is 1, as
    // zacniVstup decides.
    auto *responder = new QHBoxLayout;
    CheckBoxResp = new QCheckBox(QStringLiteral("responder"), this);
    CheckBoxResp->setObjectName(QStringLiteral("CheckBoxResp"));
    responder->addWidget(CheckBoxResp);
    EditResp = new QLineEdit(this);
    EditResp->setObjectName(QStringLiteral("EditResp"));
    responder->addWidget(EditResp);
    CheckBoxResp->hide();
    EditResp->hide();
    vlavo->addLayout(responder);
    vlavo->addStretch(1);
    layout->addLayout(vlavo);

    // Right: the record's boxes with the names typed, the cow context and the batch.
    auto *vpravo = new QVBoxLayout;
    PanelVstupIns = ui::makePanel(this, QStringLiteral("PanelVstupIns"));
    auto *vstup = new QVBoxLayout(PanelVstupIns);
    vstup->setContentsMargins(0, 0, 0, 0);
    vstup->setSpacing(2);
    QList<QGridLayout *> riadky;
    // Eight rows, matching grid indices 0 to 7 in PoliaInseminacie.
    for (int r = 0; r < 8; ++r) {
        auto *riadok = new QGridLayout;
        riadok->setHorizontalSpacing(6);
        // The boxes use columns up to 8, so column 9 takes the free width and every row's boxes
        // stay packed to the left.
        riadok->setColumnStretch(9, 1);
        riadky << riadok;
    }
    int nadpisy = 0;
    // Remembers the widest group heading so that all rows can reserve that width in column 0.
    const auto nadpisSkupiny = [&](int riadok, const char *meno, const QString &text) {
        QLabel *l = nadpis(PanelVstupIns, QString::fromLatin1(meno), text);
        riadky.at(riadok)->addWidget(l, 0, 0);
        nadpisy = std::max(nadpisy, l->sizeHint().width());
    };
    nadpisSkupiny(4, "LabelOtelenie", QStringLiteral("otelenie:"));
    nadpisSkupiny(5, "LabelET", QStringLiteral("embryo transfer:"));
    nadpisSkupiny(6, "LabelFakturacia", QStringLiteral("fakturácia:"));
    nadpisSkupiny(7, "LabelDodavatel", QStringLiteral("dodávateľ:"));
    // Places each box of the table in its row and column, with its label, and stores the widget in
    // the member the table names.
    ui::postavPolia(this, PoliaInseminacie, riadky);
    // The supplier boxes are filled by code from the connection (ceny, cenaDavkyADodavatel), not
    // typed.
    DBEditDodSp->setReadOnly(true);
    DBEditDodSt->setReadOnly(true);
    // The rows begin under each other, after the widest heading.
    for (QGridLayout *riadok : std::as_const(riadky)) {
        // With the same minimum width in column 0, the first box of every row starts at the same
        // x, whether or not the row has a heading.
        riadok->setColumnMinimumWidth(0, nadpisy);
        vstup->addLayout(riadok);
    }
    // The names typed, on one line under the herd: long names are cut, never
    // moving a box.
    auto *hinty = new QHBoxLayout;
    // The left margin is the heading width plus the 6-pixel column spacing, so the hints start
    // where the boxes start.
    hinty->setContentsMargins(nadpisy + 6, 0, 0, 0);
    LabelHintPodnik = nadpis(PanelVstupIns, QStringLiteral("LabelHintPodnik"), QString());
    LabelHintChov = nadpis(PanelVstupIns, QStringLiteral("LabelHintChov"), QString());
    LabelHintTechnik = nadpis(PanelVstupIns, QStringLiteral("LabelHintTechnik"), QString());
    for (QLabel *hint : {LabelHintPodnik, LabelHintChov, LabelHintTechnik}) {
        // An Ignored horizontal policy lets a label shrink below its text, so a long name is cut
        // rather than widening the panel. The minimum height keeps an empty hint one line tall, so
        // filling it does not move the rows below.
        hint->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        hint->setMinimumHeight(hint->fontMetrics().height());
        hinty->addWidget(hint, 1);
    }
    // Index 1 puts the hints right after row 0, the row with the company and herd boxes.
    vstup->insertLayout(1, hinty);
    PanelVstupIns->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    PanelVstupIns->hide();
    vpravo->addWidget(PanelVstupIns);

    PanelZobrIns = ui::makePanel(this, QStringLiteral("PanelZobrIns"));
    auto *zobr = new QHBoxLayout(PanelZobrIns);
    zobr->setContentsMargins(0, 0, 0, 0);
    DBGridZobrInsArchiv =
        malyGrid(PanelZobrIns, zobr, QStringLiteral("DBGridZobrInsArchiv"), QStringLiteral("archív inseminácií"));
    DBGridZobrInsDavka =
        malyGrid(PanelZobrIns, zobr, QStringLiteral("DBGridZobrInsDavka"), QStringLiteral("inseminácie z dávky"));
    // The grids of the cow's inseminations get a fixed height of eight text lines, so the batch
    // grid below keeps the rest.
    PanelZobrIns->setFixedHeight(PanelZobrIns->fontMetrics().height() * 8);
    PanelZobrIns->hide();
    vpravo->addWidget(PanelZobrIns);

    // Both models are owned by the sheet and are filled only in kontextKravy, from the archive and
    // from the batch.
    m_archivKravy = new QSqlQueryModel(this);
    DBGridZobrInsArchiv->setModel(m_archivKravy);
    m_davkaKravy = new QSqlQueryModel(this);
    DBGridZobrInsDavka->setModel(m_davkaKravy);

    DBGridInsD = ui::makeGrid(this, QStringLiteral("DBGridInsD"));
    DBGridInsD->hide();
    vpravo->addWidget(DBGridInsD, 1);
    // Without the grid the rows stay at the top.
    vpravo->addStretch(0);
    layout->addLayout(vpravo, 1);
}

void ZalozkaInseminacie::naviazDavku()
{
    // The list drives the batch grid, its navigator and the "Dávka:" action group together.
    davka = new ui::DavkaZaznamov(m_dm, DBGridInsD, DBNavigatorInsDV, RadioGroupInsDV, this);
    davka->setObjectName(QStringLiteral("ADOTableDavkaIns"));
    // The key column named here is the one aktualneId reads to find the record being corrected or
    // deleted.
    davka->nastavDavku(QStringLiteral("davka_ins"), QStringLiteral("Davka_ins_ID"));
    davka->nastavFormat(QStringLiteral("cena_ukon"), FormatCeny);
    davka->nastavFormat(QStringLiteral("cena_davka"), FormatCeny);
    davka->nastavStlpceGridu({{QStringLiteral("cis_plem"), QStringLiteral("plemennica")},
                              {QStringLiteral("krok"), QStringLiteral("krOk")},
                              {QStringLiteral("podn"), QStringLiteral("pod")},
                              {QStringLiteral("chom"), QStringLiteral("chov")},
                              {QStringLiteral("Dat_insem"), QStringLiteral("Dát. insem")},
                              {QStringLiteral("por_insem"), QStringLiteral("ins")},
                              {QStringLiteral("por_REinsem"), QStringLiteral("RE")},
                              {QStringLiteral("znak_KTG"), QStringLiteral("KTG")},
                              {QStringLiteral("byk_lin"), QStringLiteral("línia")},
                              {QStringLiteral("byk_reg"), QStringLiteral("reg.")},
                              {QStringLiteral("technik"), QStringLiteral("technik")},
                              {QStringLiteral("Dat_otel"), QStringLiteral("Dát. otel")},
                              {QStringLiteral("cena_ukon"), QStringLiteral("cena úkon")},
                              {QStringLiteral("cena_davka"), QStringLiteral("cena dávka")},
                              {QStringLiteral("ERR_oznam"), QStringLiteral(" chybový oznam")}});
    // Each box is bound to the column named in PoliaInseminacie, which is how the list fills the
    // boxes from the current row.
    ui::naviazPolia(this, PoliaInseminacie, davka);
    // "RE" is offered while adding only inside the re-insemination window.
    davka->nastavPovolenie(DBEditPRE, false, true);
    davka->titulokChyby = T::TitulokA;
    davka->titulokHladania = T::TitulokHladania;
    davka->naviazHladanie(EditIns, ButtonVyhladajIns);

    // Saving builds the record from the boxes; while adding the id is 0, while correcting it is
    // the current row's key. m_zaregistrovala tells the logic whether the cow was registered
    // during this record.
    davka->ulozenie = [this] {
        ZaznamInseminacie z = zaznamZBoxov();
        z.id = pridava() ? 0 : aktualneId();
        m_logika.uloz(z, m_zaregistrovala, m_prepojenie.krok(), m_prepojenie.podn());
        // The next record begins in the stored one's company.
        m_pamat.krok = z.krok.trimmed().isEmpty() ? m_prepojenie.krok() : z.krok;
        m_pamat.podn = z.podn.trimmed().isEmpty() ? m_prepojenie.podn() : z.podn;
    };
    davka->zmazanie = [this] { m_logika.zmaz(aktualneId()); };
    // Runs whenever an action is chosen in "Dávka:".
    davka->priVolbe = [this](ui::Akcia) {
        RadioGroupInsD->clear();
        // The remembered herd, technician, bull and date are dropped, so a new action does not
        // carry values from an earlier run.
        m_pamat = Pamat{};
        // Nothing of the record typed before follows into the chosen action: a
        // registration cancelled with its record, another cow's context.
        m_zaregistrovala = false;
        m_kontextZnamy = false;
        m_kontext = KontextKravy{};
        PanelZobrIns->hide();
        LabelHintPodnik->clear();
        LabelHintChov->clear();
        LabelHintTechnik->clear();
        EditResp->clear();
    };
    davka->novyZaznam = [this] { novyZaznam(); };

    connect(davka, &ui::UpravaZoznamu::akciaZvolena, this, [this](ui::Akcia akcia) {
        // While a new record is typed, the grid is disabled and the search hidden, so the current
        // row cannot change under the boxes.
        if (akcia == ui::Akcia::Pridaj) {
            GroupBoxIns->hide();
            DBGridInsD->setEnabled(false);
        }
    });
    connect(davka, &ui::UpravaZoznamu::akciaUkoncena, this, [this] {
        // When an action ends, the grid comes back enabled and is shown only when the batch has
        // rows.
        skryKontext();
        DBGridInsD->setEnabled(true);
        DBGridInsD->setVisible(!davka->jePrazdna());
    });
    // The first stored record shows a grid that was hidden because the batch was empty.
    connect(davka, &ui::DavkaZaznamov::zaznamUlozeny, this, [this] { DBGridInsD->show(); });
    connect(RadioGroupInsD, &ui::RadioGroup::clicked, this, [this](int index) {
        // The workflow is told the batch is changing before entry opens. vstupZvoleny is emitted
        // after any of the three choices, once its handler has run.
        if (index == 0) {
            m_postup.zmenaDavky(Davka::Inseminacie);
            zacniVstup();
        } else if (index == 1) {
            kontrolaDavky();
        } else if (index == 2) {
            chybneZaznamy();
        }
        emit vstupZvoleny(index);
    });
    connect(RadioGroupInsA, &ui::RadioGroup::clicked, this, [this](int index) {
        // The group has only one choice, so index 0 is the posting to the database.
        if (index == 0)
            aktualizaciaDatabazy();
    });
}

void ZalozkaInseminacie::nastavRetaz()
{
    using K = ui::DavkaZaznamov::KrokRetaze;
    // Each step names a box; its function runs on Enter there. Where a function returns a widget,
    // focus goes to that widget. Steps that return null only preset the box after them in the
    // list.
    davka->nastavRetaz({
        K{DBEditKrOkIns},
        K{DBEditPodnikIns},
        K{DBEditChov,
          [this]() -> QWidget * {
              // The technician of the previous record is proposed.
              DBEditTechnik->setText(m_pamat.technik);
              return nullptr;
          }},
        K{DBEditTechnik,
          [this]() -> QWidget * {
              // The state code is preset to "SK". When the application type is 1 and the responder
              // is ticked, focus goes to the responder box, whose check fills the cow number.
              DBEditPlemZ->setText(QStringLiteral("SK"));
              if (m_prepojenie.typAplikacie() == 1 && CheckBoxResp->isChecked())
                  return EditResp;
              return DBEditPlemZ;
          }},
        K{DBEditPlemZ},
        K{DBEditPlemC},
        K{DBEditKTG,
          [this]() -> QWidget * {
              // Once the cow and her category are known, her history is loaded; the later steps of
              // the chain depend on it.
              kontextKravy();
              return DBEditDatIns;
          }},
        K{DBEditDatIns,
          [this]() -> QWidget * {
              // The order is reset to "0" here; navrhniPoradie proposes the real order when Enter
              // is pressed in the calving sex box.
              DBEditPIns->setText(QStringLiteral("0"));
              DBEditBLin->setText(m_pamat.linia);
              return nullptr;
          }},
        K{DBEditBLin,
          [this]() -> QWidget * {
              DBEditBReg->setText(m_pamat.register_);
              return nullptr;
          }},
        K{DBEditBReg,
          [this]() -> QWidget * {
              // Fixed presets for the technology, sexed-semen and pregnancy codes; each box's
              // check still runs on them.
              DBEditTCHL->setText(QStringLiteral("00"));
              return nullptr;
          }},
        K{DBEditTCHL,
          [this]() -> QWidget * {
              DBEditSEXS->setText(QStringLiteral("0"));
              return nullptr;
          }},
        K{DBEditSEXS,
          [this]() -> QWidget * {
              DBEditTEL->setText(QStringLiteral("88"));
              return nullptr;
          }},
        K{DBEditTEL},
        K{DBEditDatOtl},
        K{DBEditPohOtl,
          [this]() -> QWidget * {
              // The order, the re-insemination order and possibly the category are proposed from
              // the cow's history before focus reaches the order box.
              navrhniPoradie();
              return DBEditPIns;
          }},
        K{DBEditPIns, [this] { return poPoradi(); }},
        K{DBEditPRE, [this] { return ceny(false); }},
        K{DBEditETmatka,
          [this]() -> QWidget * {
              // Technology "99" is an embryo transfer: after the donor comes the transfer
              // technology; otherwise the prices follow.
              if (DBEditTCHL->text().trimmed() == QLatin1String("99"))
                  return DBEditETznak;
              return ceny(true);
          }},
        K{DBEditETznak, [this] { return ceny(true); }},
        K{DBEditFaktU, [this] { return cenaDavkyADodavatel(); }},
        K{DBEditFaktD, [this]() -> QWidget * { return DBEditDodSt; }},
        K{DBEditDodSp, [this]() -> QWidget * { return DBEditDodSt; }},
        K{DBEditDodSt, [this] { return davka->ulozAPokracuj(); }},
    });
}

void ZalozkaInseminacie::nastavKontroly()
{
    // A check of the batch logic with the answer to its refusal: caption, value after.
    const auto kontrola = [](Policko policko, std::function<void()> f) {
        const OdpovedOdmietnutia &o = odpoved(policko);
        ui::DavkaZaznamov::Kontrola k;
        k.kontrola = std::move(f);
        k.titulok = o.titulok;
        k.hodnotaPo = o.hodnotaPo;
        return k;
    };
    using D = DavkaInseminacii;
    // For the plain checks, the box is rewritten with the text the check returns, so a value
    // accepted in another form is shown in the form the check returns.
    const auto kod = [](QLineEdit *box, QString (*skontroluj)(const QString &)) {
        return [box, skontroluj] { box->setText(skontroluj(box->text())); };
    };

    davka->nastavKontrolu(DBEditPlemZ, kontrola(Policko::ZnakStatu, kod(DBEditPlemZ, &D::skontrolujZnakStatu)));
    davka->nastavKontrolu(DBEditPlemC,
                          kontrola(Policko::CisloPlemennice, kod(DBEditPlemC, &D::skontrolujCisloPlemennice)));
    // Leaving the cow number checks her in the register, once its own check has passed.
    davka->nastavPoOpusteni(DBEditPlemC, [this] { overPlemennicu(); });
    davka->nastavKontrolu(DBEditKTG, kontrola(Policko::Kategoria, kod(DBEditKTG, &D::skontrolujKategoriu)));

    ui::DavkaZaznamov::Kontrola datum = kontrola(Policko::DatumInseminacie, [this] { kontrolaDatumuInseminacie(); });
    // A refused date while adding also resets the order to "0", so no order proposed from the old
    // date survives.
    datum.poOdmietnuti = [this](const QString &) {
        if (pridava())
            DBEditPIns->setText(QStringLiteral("0"));
    };
    davka->nastavKontrolu(DBEditDatIns, datum);
    // After the date, the days since the first insemination of her history are shown.
    davka->nastavPoOpusteni(DBEditDatIns, [this] { zobrazDni(); });

    davka->nastavKontrolu(DBEditBLin, kontrola(Policko::Linia, [this] {
                              // Only a checked line is remembered for the next record.
                              DBEditBLin->setText(m_logika.skontrolujLiniu(DBEditBLin->text()));
                              m_pamat.linia = DBEditBLin->text();
                          }));
    davka->nastavKontrolu(DBEditBReg, kontrola(Policko::Register, kod(DBEditBReg, &D::skontrolujRegister)));
    // Leaving the register looks the bull up and compares it with the cow's history.
    davka->nastavPoOpusteni(DBEditBReg, [this] { overByka(); });
    davka->nastavKontrolu(DBEditTCHL, kontrola(Policko::Technologia, kod(DBEditTCHL, &D::skontrolujTechnologiu)));
    davka->nastavKontrolu(DBEditSEXS, kontrola(Policko::SexovaneSemeno, kod(DBEditSEXS, &D::skontrolujSexovaneSemeno)));
    davka->nastavKontrolu(DBEditTEL, kontrola(Policko::Telnost, kod(DBEditTEL, &D::skontrolujTelnost)));
    davka->nastavKontrolu(DBEditTechnik, kontrola(Policko::Technik, [this] { kontrolaTechnika(); }));
    davka->nastavKontrolu(DBEditDatOtl, kontrola(Policko::DatumOtelenia, [this] {
                              const QDate otelenie = D::skontrolujDatumOtelenia(
                                  DBEditDatOtl->text(), common::datum::zTextu(DBEditDatIns->text()));
                              DBEditDatOtl->setText(common::datum::naText(otelenie));
                          }));
    davka->nastavPoOpusteni(DBEditDatOtl, [this] { poDatumeOtelenia(); });
    davka->nastavKontrolu(DBEditPohOtl, kontrola(Policko::PohlavieOtelenia, [this] {
                              DBEditPohOtl->setText(D::skontrolujPohlavie(DBEditPohOtl->text()));
                          }));
    davka->nastavKontrolu(DBEditPIns, kontrola(Policko::PoradieInseminacie, [this] {
                              DBEditPIns->setText(textPoradia(D::skontrolujPoradie(DBEditPIns->text())));
                          }));
    davka->nastavKontrolu(DBEditPRE, kontrola(Policko::PoradieRE, [this] {
                              // A first insemination keeps its 0: a new record's "RE" is typed only
                              // when offered, and a corrected one may stay the first.
                              if (!DBEditPRE->isEnabled() || (!pridava() && poradieZBoxu(DBEditPRE) == 0.0 &&
                                                              DBEditPRE->text().trimmed() == QLatin1String("0")))
                                  return;
                              DBEditPRE->setText(textPoradia(D::skontrolujPoradieRE(DBEditPRE->text())));
                          }));
    // A box passed over while correcting keeps what the record holds.
    davka->nastavKontrolu(DBEditETmatka, kontrola(Policko::Donor, [this] {
                              // nastavPolozkyOpravy disables the transfer boxes for a correction
                              // that is not a transfer, so their checks do nothing then.
                              if (!DBEditETmatka->isEnabled())
                                  return;
                              DBEditETmatka->setText(D::skontrolujDonora(DBEditETmatka->text(), DBEditTCHL->text()));
                          }));
    davka->nastavKontrolu(DBEditETznak, kontrola(Policko::TechnologiaPrenosu, [this] {
                              if (!DBEditETznak->isEnabled())
                                  return;
                              DBEditETznak->setText(
                                  m_logika.skontrolujTechnologiuPrenosu(DBEditETznak->text(), DBEditTCHL->text()));
                          }));
    davka->nastavKontrolu(DBEditFaktU, kontrola(Policko::CenaUkonu, [this] {
                              // The price boxes are disabled while correcting without invoicing,
                              // and are then left unchecked.
                              if (!DBEditFaktU->isEnabled())
                                  return;
                              DBEditFaktU->setText(
                                  textCeny(D::skontrolujCenuUkonu(DBEditFaktU->text(), m_prepojenie.fakturacia())));
                          }));
    davka->nastavKontrolu(DBEditFaktD, kontrola(Policko::CenaDavky, [this] {
                              if (!DBEditFaktD->isEnabled())
                                  return;
                              DBEditFaktD->setText(
                                  textCeny(D::skontrolujCenuDavky(DBEditFaktD->text(), m_prepojenie.fakturacia())));
                          }));
    davka->nastavKontrolu(DBEditDodSt, kontrola(Policko::DodavatelStredisko, [this] {
                              DBEditDodSt->setText(D::skontrolujDodavatelaStredisko(DBEditDodSt->text()));
                          }));
    davka->nastavPoOpusteni(DBEditDodSt, [this] {
        // A corrected record goes on to the navigator's Post.
        if (!pridava())
            skryKontext();
    });

    // The herd is checked once the focus leaves the group of its three boxes.
    ui::onGroupExit({DBEditKrOkIns, DBEditPodnikIns, DBEditChov}, [this] {
        // The group check runs only while adding; the list's chranene wraps it.
        if (pridava())
            davka->chranene(DBEditChov, [this] { kontrolaChovu(); });
    });
    // While correcting, Enter passes over the boxes the record has no use for.
    davka->nastavPoOpusteni(DBEditTCHL, [this] { nastavPolozkyOpravy(); });
    connect(davka, &ui::UpravaZoznamu::akciaZvolena, this, [this](ui::Akcia akcia) {
        if (akcia == ui::Akcia::Oprav)
            nastavPolozkyOpravy();
    });

    // The names typed, as hints.
    davka->nastavPoOpusteni(DBEditKrOkIns, [this] {
        // The company hint needs both codes, and the herd hint needs all three, so both hints are
        // refreshed when the first code changes.
        zobrazHintPodniku();
        zobrazHintChovu();
    });
    davka->nastavPoOpusteni(DBEditPodnikIns, [this] { zobrazHintPodniku(); });
    davka->nastavPoOpusteni(DBEditChov, [this] { zobrazHintChovu(); });

    // The responder, before the cow number when ticked.
    connect(CheckBoxResp, &QCheckBox::toggled, this, [this](bool zapnuty) {
        // Unticking clears the number. While ticked, the responder box sits in the tab order
        // between the technician and the state code.
        if (!zapnuty)
            EditResp->clear();
        EditResp->setEnabled(zapnuty);
        if (zapnuty) {
            QWidget::setTabOrder(DBEditTechnik, EditResp);
            QWidget::setTabOrder(EditResp, DBEditPlemZ);
        } else {
            QWidget::setTabOrder(DBEditTechnik, DBEditPlemZ);
        }
    });
    ui::onEnter(EditResp, [this] {
        // Enter moves on only from an enabled responder box.
        if (EditResp->isEnabled())
            DBEditPlemZ->setFocus(Qt::TabFocusReason);
    });
    // The responder is checked whenever focus leaves its box.
    ui::onExit(EditResp, [this] { davka->chranene(EditResp, [this] { kontrolaRespondera(); }); });
}

void ZalozkaInseminacie::vstup()
{
    // Entry of the sheet: the batch is closed and every choice, panel and grid is cleared or
    // hidden until "Vstup dát:" is used.
    davka->zatvor();
    RadioGroupInsD->clear();
    RadioGroupInsA->clear();
    RadioGroupInsDV->clear();
    RadioGroupInsA->hide();
    RadioGroupInsDV->hide();
    DBNavigatorInsDV->hide();
    PanelVstupIns->hide();
    PanelZobrIns->hide();
    GroupBoxIns->hide();
    DBGridInsD->hide();
    CheckBoxResp->hide();
    EditResp->hide();
}

void ZalozkaInseminacie::obnovCenniky()
{
    // The company and bull-price look-ups read the tables as they are when a box asks.
}

void ZalozkaInseminacie::zacniVstup()
{
    // false opens the whole batch; true, as after a check, shows only the refused records.
    davka->otvorDavku(false);
    RadioGroupInsA->hide();
    PanelZobrIns->hide();
    skryKontext();
    GroupBoxIns->hide();
    EditResp->clear();
    CheckBoxResp->setChecked(false);
    // The responder is shown only for application type 1, and stays disabled until its box is
    // ticked.
    const bool responder = m_prepojenie.typAplikacie() == 1;
    CheckBoxResp->setVisible(responder);
    EditResp->setVisible(responder);
    EditResp->setEnabled(false);
    RadioGroupInsDV->clear();
    RadioGroupInsDV->show();
    DBNavigatorInsDV->show();
    PanelVstupIns->show();
    DBGridInsD->setEnabled(true);
    DBGridInsD->setVisible(!davka->jePrazdna());
    // The navigator only moves through the batch; changes go through the "Dávka:" actions.
    DBNavigatorInsDV->setVisibleButtons(ui::DBNavigator::movingButtons());
}

void ZalozkaInseminacie::nastavStavKontroly(StavKontroly *stav)
{
    // The check state is kept by the workflow, not by the sheet.
    m_postup.nastavStavKontroly(stav);
}

void ZalozkaInseminacie::ukonciVstup()
{
    RadioGroupInsD->clear();
    RadioGroupInsDV->clear();
    RadioGroupInsDV->hide();
    PanelVstupIns->hide();
    PanelZobrIns->hide();
    CheckBoxResp->hide();
    EditResp->hide();
    // The navigator stays shown after entry ends, so the batch can still be browsed.
    DBNavigatorInsDV->show();
}

void ZalozkaInseminacie::kontrolaDavky()
{
    // The batch is closed and hidden before the check, so the grid cannot show rows while the
    // workflow changes them.
    GroupBoxIns->hide();
    RadioGroupInsA->hide();
    ukonciVstup();
    davka->zatvor();
    DBGridInsD->hide();
    vybav(
        m_postup, m_postup.kontrola(Davka::Inseminacie),
        [this](const OdpovedPostupu &o) {
            // Only a finished check reopens the batch, limited to the refused records; the search
            // group appears only when the summary has errors.
            if (o.vysledok == Vysledok::Hotovo) {
                // The grid shows only the refused records with their messages.
                davka->otvorDavku(true);
                DBGridInsD->setEnabled(true);
                DBGridInsD->show();
                DBNavigatorInsDV->setVisibleButtons(ui::DBNavigator::movingButtons());
                GroupBoxIns->setVisible(!o.suhrn.bezChyb());
            }
            ukazPrihratie(RadioGroupInsA, o);
        },
        [this](const OdpovedPostupu &o) {
            // A culled cow is asked about with the grid on her record.
            if (o.zaznamOtazky == 0)
                return;
            if (!davka->jeOtvoreny() || davka->lenOdmietnute())
                davka->otvorDavku(false);
            DBGridInsD->show();
            davka->nastavNaRiadok({davka->cisloZaznamu()}, {QString::number(o.zaznamOtazky)}, Qt::CaseSensitive);
        });
    // Cleared after the workflow is done, so the next choice of "Vstup dát:" is a fresh click.
    RadioGroupInsD->clear();
    RadioGroupInsDV->hide();
}

void ZalozkaInseminacie::chybneZaznamy()
{
    ukonciVstup();
    // The refused records are listed by the workflow; the sheet only shows or hides "Prihratie:"
    // as the reply says.
    vybav(m_postup, m_postup.chybneZaznamy(Davka::Inseminacie),
          [this](const OdpovedPostupu &o) { ukazPrihratie(RadioGroupInsA, o); });
}

void ZalozkaInseminacie::aktualizaciaDatabazy()
{
    // A failure shows the batch as it was.
    const bool lenOdmietnute = davka->lenOdmietnute();
    // The view is read before posting: a failure reopens the batch as it was, while success
    // reopens all of it with the search hidden.
    vybav(m_postup, m_postup.prihraj(Davka::Inseminacie), [this, lenOdmietnute](const OdpovedPostupu &o) {
        RadioGroupInsA->clear();
        ukazPrihratie(RadioGroupInsA, o);
        if (o.vysledok == Vysledok::Chyba) {
            davka->otvorDavku(lenOdmietnute);
        } else if (o.vysledok == Vysledok::Hotovo) {
            GroupBoxIns->hide();
            davka->otvorDavku(false);
            DBGridInsD->show();
        }
    });
}

void ZalozkaInseminacie::novyZaznam()
{
    // A new record starts with no registration and no cow history from the one before.
    m_zaregistrovala = false;
    m_kontextZnamy = false;
    m_kontext = KontextKravy{};
    skryKontext();
    // The herd comes from the previous record. Company and its region fall back to the connection
    // when nothing is remembered.
    DBEditChov->setText(m_pamat.chov);
    DBEditKrOkIns->setText(m_pamat.krok.isEmpty() ? m_prepojenie.krok() : m_pamat.krok);
    DBEditPodnikIns->setText(m_pamat.podn.isEmpty() ? m_prepojenie.podn() : m_pamat.podn);
}

void ZalozkaInseminacie::nastavPolozkyOpravy()
{
    // Only a correction is adjusted here; adding fills these boxes through the Enter chain.
    if (davka->stav().akcia() != ui::Akcia::Oprav)
        return;
    // Example: technology "01" clears and disables donor and transfer sign; "99" enables them.
    // Prices are enabled only when the invoicing flag is exactly "1" after trimming.
    const bool prenos = DBEditTCHL->text().trimmed() == QLatin1String("99");
    if (!prenos) {
        DBEditETmatka->clear();
        DBEditETznak->clear();
    }
    DBEditETmatka->setEnabled(prenos);
    DBEditETznak->setEnabled(prenos);
    const bool fakturacia = m_prepojenie.fakturacia().trimmed() == QLatin1String("1");
    DBEditFaktU->setEnabled(fakturacia);
    DBEditFaktD->setEnabled(fakturacia);
}

void ZalozkaInseminacie::skryKontext()
{
    // The history labels other than days are left; kontextKravy rewrites them the next time a cow
    // is loaded.
    PanelpIns->hide();
    PanelZobrIns->hide();
    LabelpInsDni->clear();
}

bool ZalozkaInseminacie::pridava() const
{
    return davka->stav().akcia() == ui::Akcia::Pridaj;
}

QString ZalozkaInseminacie::krava() const
{
    // The cow's full number is built from the state code and the number box by DavkaInseminacii.
    return DavkaInseminacii::cisloPlemennice(DBEditPlemZ->text(), DBEditPlemC->text());
}

int ZalozkaInseminacie::aktualneId() const
{
    // The key of the list's current row; ulozenie and zmazanie use it for a correction and a
    // deletion.
    return davka->hodnota(QStringLiteral("Davka_ins_ID")).toInt();
}

void ZalozkaInseminacie::poRegistracii(const QString &krava, const QString &titulok)
{
    // The register's triggers named her pending inside the write's transaction.
    m_prepojenie.poZapise({krava}, titulok);
}

void ZalozkaInseminacie::zobrazHintPodniku()
{
    // The codes are zero-padded to their fixed widths before the look-up, so "5" and "005" name
    // the same company when the width is 3.
    LabelHintPodnik->setText(m_logika.nazovPodniku(common::doplnNuly(DBEditKrOkIns->text(), common::SirkaKrok),
                                                   common::doplnNuly(DBEditPodnikIns->text(), common::SirkaPodn)));
}

void ZalozkaInseminacie::zobrazHintChovu()
{
    LabelHintChov->setText(m_logika.nazovChovu(common::doplnNuly(DBEditKrOkIns->text(), common::SirkaKrok),
                                               common::doplnNuly(DBEditPodnikIns->text(), common::SirkaPodn),
                                               common::doplnNuly(DBEditChov->text(), common::SirkaChovu)));
}

// --- Checks ---------------------------------------------------------------------------------

void ZalozkaInseminacie::kontrolaChovu()
{
    // Each of the three codes, then the herd in the customers' list.
    QLineEdit *boxy[] = {DBEditKrOkIns, DBEditPodnikIns, DBEditChov};
    // The three codes are checked in order. The first refused one shows its error, gets the
    // field's replacement value and takes the focus, and the herd is not looked up.
    for (QLineEdit *box : boxy) {
        try {
            box->setText(DavkaInseminacii::skontrolujCisloChovu(box->text()));
        } catch (const common::Odmietnutie &o) {
            ui::dialogs().error(o.sprava(), odpoved(Policko::CisloChovu).titulok);
            box->setText(*odpoved(Policko::CisloChovu).hodnotaPo);
            box->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    try {
        // Only then is the herd looked up; a herd not found leaves focus on the herd box.
        m_logika.overChov(DBEditKrOkIns->text(), DBEditPodnikIns->text(), DBEditChov->text());
    } catch (const common::Odmietnutie &o) {
        ui::dialogs().error(o.sprava(), odpoved(Policko::ChovVMenovke).titulok);
        DBEditChov->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Only a herd that passed both steps is remembered for the next record.
    m_pamat.chov = DBEditChov->text();
    zobrazHintPodniku();
    zobrazHintChovu();
}

void ZalozkaInseminacie::kontrolaTechnika()
{
    // The checked number is shown, remembered, and its name looked up for the hint.
    const QString technik = DavkaInseminacii::skontrolujCisloTechnika(DBEditTechnik->text());
    DBEditTechnik->setText(technik);
    m_pamat.technik = technik;
    LabelHintTechnik->clear();
    LabelHintTechnik->setText(m_logika.menoTechnika(technik));
}

void ZalozkaInseminacie::kontrolaDatumuInseminacie()
{
    const QDate datum = DavkaInseminacii::skontrolujDatumInseminacie(DBEditDatIns->text());
    // The date is shown in the form naText gives. Only while adding is it remembered, and
    // kontextKravy proposes it for the next cow.
    DBEditDatIns->setText(common::datum::naText(datum));
    if (pridava())
        m_pamat.datum = datum;
}

void ZalozkaInseminacie::kontrolaRespondera()
{
    // An empty or disabled responder box leaves the cow number to be typed.
    if (!EditResp->isEnabled() || EditResp->text().trimmed().isEmpty())
        return;
    try {
        // A found responder fills both parts of the cow number; a refusal is shown and focus stays
        // in the responder box.
        const auto [znak, cislo] = m_logika.plemennicaResponderu(DBEditKrOkIns->text(), DBEditPodnikIns->text(),
                                                                 DBEditChov->text(), EditResp->text());
        DBEditPlemZ->setText(znak);
        DBEditPlemC->setText(cislo);
    } catch (const common::Odmietnutie &o) {
        ui::dialogs().message(o.sprava(), TitulokProgramu, ui::Dialogs::Icon::None);
        EditResp->setFocus(Qt::OtherFocusReason);
    }
}

void ZalozkaInseminacie::overPlemennicu()
{
    // Three cases. An unknown cow may be registered to the record's herd. A cow kept elsewhere may
    // be moved there, or else the boxes take her stored herd. A cow already in that herd passes.
    // Each successful path ends with her category in KTG.
    const QString cislo = krava();
    const Ustajnenie zaznam{DBEditKrOkIns->text(), DBEditPodnikIns->text(), DBEditChov->text()};
    const std::optional<Ustajnenie> ustajnenie = m_registracia.ustajnenie(cislo);
    if (!ustajnenie) {
        // Declining registration clears the number and keeps focus on it.
        if (!ui::dialogs().ask(R::otazkaPlemennice, R::Titulok)) {
            DBEditPlemC->clear();
            davka->zostanNa(DBEditPlemC);
            return;
        }
        try {
            m_registracia.zaregistrujPlemennicu(cislo, zaznam);
        } catch (const db::DbError &e) {
            ui::dialogs().error(R::chybaPlemennice + e.message(), R::Titulok);
            davka->zostanNa(DBEditPlemC);
            return;
        }
        // Marks the record as the one that registered the cow; ulozenie passes the mark on, and
        // novyZaznam and priVolbe clear it.
        m_zaregistrovala = true;
        ui::dialogs().information(R::uspechPlemennice, R::Titulok);
        poRegistracii(cislo, R::Titulok);
    } else if (!(*ustajnenie == zaznam)) {
        if (ui::dialogs().ask(R::otazkaPresunu(cislo, *ustajnenie, zaznam), R::TitulokPresunu,
                              ui::Dialogs::Icon::Warning)) {
            try {
                m_registracia.presunPlemennicu(cislo, zaznam);
            } catch (const db::DbError &e) {
                ui::dialogs().error(R::chybaPlemennice + e.message(), R::Titulok);
                davka->zostanNa(DBEditPlemC);
                return;
            }
            poRegistracii(cislo, R::TitulokPresunu);
        } else {
            // Declining the move keeps the cow where she is registered, so the record's herd is
            // changed to hers.
            DBEditKrOkIns->setText(ustajnenie->krok);
            DBEditPodnikIns->setText(ustajnenie->podn);
            DBEditChov->setText(ustajnenie->chom);
            zobrazHintPodniku();
            zobrazHintChovu();
        }
    }
    DBEditKTG->setText(m_registracia.kategoria(cislo));
    // Focus goes to the category, where Enter loads her history.
    davka->zostanNa(DBEditKTG);
}

void ZalozkaInseminacie::overByka()
{
    const QString linia = DBEditBLin->text();
    const QString reg = DBEditBReg->text();
    // An unknown bull may be registered. Declining, or a failed registration, sets the register to
    // "000" and keeps focus on it.
    if (!m_registracia.bykJeZnamy(linia, reg)) {
        if (!ui::dialogs().ask(R::otazkaByka, R::Titulok)) {
            DBEditBReg->setText(QStringLiteral("000"));
            davka->zostanNa(DBEditBReg);
            return;
        }
        try {
            m_registracia.zaregistrujByka(linia, reg);
        } catch (const db::DbError &e) {
            // A refused registration leaves the register to be typed again.
            ui::dialogs().error(R::chybaByka + e.message(), R::Titulok);
            DBEditBReg->setText(QStringLiteral("000"));
            davka->zostanNa(DBEditBReg);
            return;
        }
        ui::dialogs().information(R::uspechByka, R::Titulok);
    }
    // The register is remembered once the bull is known or was registered.
    m_pamat.register_ = reg;
    // The history is needed for both comparisons. Another bull on the same day is refused and
    // focus goes back to the line. The same insemination typed again while adding is asked about,
    // with no as the default.
    if (m_kontextZnamy &&
        DavkaInseminacii::jeInyBykVTenDen(m_kontext, common::datum::zTextu(DBEditDatIns->text()), linia, reg)) {
        const OdpovedOdmietnutia &o = odpoved(Policko::InyBykVTenDen);
        ui::dialogs().error(T::InyBykVTenDen, o.titulok);
        DBEditBReg->setText(o.hodnotaPo.value_or(QStringLiteral("000")));
        davka->zostanNa(DBEditBLin);
    } else if (pridava() && m_kontextZnamy &&
               DavkaInseminacii::jeTaIstaInseminacia(m_kontext, common::datum::zTextu(DBEditDatIns->text()), linia,
                                                     reg)) {
        // The cow's latest insemination typed again is stored only as a
        // re-insemination the user asked for; otherwise the date is typed again.
        if (!ui::dialogs().askDefaultNo(T::OpakovanaInseminacia, T::TitulokA))
            davka->zostanNa(DBEditDatIns);
    }
}

void ZalozkaInseminacie::poDatumeOtelenia()
{
    // Only a new record is adjusted; a correction keeps the category and sex it holds.
    if (!pridava())
        return;
    const QDate otelenie = common::datum::zTextu(DBEditDatOtl->text());
    // A valid calving date sets the category to "1". The warning about the calving period needs
    // the cow's history.
    if (otelenie.isValid()) {
        if (m_kontextZnamy && DavkaInseminacii::varovatObdobieOtelenia(m_kontext.prvaInseminacia.datum, otelenie))
            ui::dialogs().warning(T::VarovanieObdobiaOtelenia, T::TitulokB);
        DBEditKTG->setText(QStringLiteral("1"));
    }
    // An empty sex box gets "00".
    if (DBEditPohOtl->text().trimmed().isEmpty())
        DBEditPohOtl->setText(QStringLiteral("00"));
}

// --- The Enter chain while adding -------------------------------------------------------------

void ZalozkaInseminacie::kontextKravy()
{
    const QString cislo = krava();
    // The history is loaded once per cow, on Enter in the category box. The later proposals
    // (calving date, order, re-insemination window, same-day bull) read it through m_kontext.
    m_kontext = m_logika.kontextKravy(cislo);
    m_kontextZnamy = true;
    LabelpInsOtl->setText(m_kontext.textOtelenia());
    LabelpInsIns->setText(m_kontext.textInseminacie());
    LabelpInsRE->setText(m_kontext.textReinseminacie());
    LabelpInsDni->clear();
    DBEditDatOtl->setText(common::datum::naText(m_kontext.navrhOtelenia));
    PanelpIns->show();
    // The date of the previous record is proposed; an earlier invalid m_pamat.datum leaves the box
    // as it is.
    if (m_pamat.datum.isValid())
        DBEditDatIns->setText(common::datum::naText(m_pamat.datum));
    // Both small grids are filled for this cow: her archived inseminations and those already in
    // the batch.
    db::loadWholeModel(*m_archivKravy, DavkaInseminacii::dotazArchivuKravy(cislo), m_dm.connection());
    db::loadWholeModel(*m_davkaKravy, DavkaInseminacii::dotazDavkyKravy(cislo), m_dm.connection());
    // The titles are set after each load because nastavStlpceMalehoGridu looks columns up in the
    // loaded record.
    nastavStlpceMalehoGridu(DBGridZobrInsArchiv, m_archivKravy);
    nastavStlpceMalehoGridu(DBGridZobrInsDavka, m_davkaKravy);
    PanelZobrIns->show();
}

void ZalozkaInseminacie::zobrazDni()
{
    const QDate datum = common::datum::zTextu(DBEditDatIns->text());
    // Days are shown only with the history loaded, a valid date and a first insemination in that
    // history.
    if (m_kontextZnamy && datum.isValid() && m_kontext.prvaInseminacia.datum.isValid())
        LabelpInsDni->setText(DavkaInseminacii::textDni(m_kontext.prvaInseminacia.datum, datum));
}

void ZalozkaInseminacie::navrhniPoradie()
{
    // The proposal comes from the history and the date, bull and calving date typed.
    const NavrhPoradia n =
        DavkaInseminacii::navrhniPoradie(m_kontext, common::datum::zTextu(DBEditDatIns->text()), DBEditBLin->text(),
                                         DBEditBReg->text(), common::datum::zTextu(DBEditDatOtl->text()));
    // An empty proposed category leaves the one from the register.
    if (!n.kategoria.isEmpty())
        DBEditKTG->setText(n.kategoria);
    DBEditPIns->setText(textPoradia(n.poradie));
    DBEditPRE->setText(textPoradia(n.poradieRE));
}

QWidget *ZalozkaInseminacie::poPoradi()
{
    // Inside the re-insemination window the RE box is enabled and takes the focus; outside it the
    // prices come next.
    if (DavkaInseminacii::jeOknoReinseminacie(m_kontext, common::datum::zTextu(DBEditDatIns->text()),
                                              DBEditBLin->text(), DBEditBReg->text(),
                                              common::datum::zTextu(DBEditDatOtl->text()))) {
        DBEditPRE->setEnabled(true);
        return DBEditPRE;
    }
    return ceny(false);
}

QWidget *ZalozkaInseminacie::ceny(bool poPrenose)
{
    // poPrenose is false when coming from the order boxes, true from the transfer boxes. From the
    // orders, "99" leads to the donor first; any other technology clears the transfer boxes.
    if (!poPrenose) {
        // An embryo transfer names its donor first.
        if (DBEditTCHL->text().trimmed() == QLatin1String("99"))
            return DBEditETmatka;
        DBEditETmatka->clear();
        DBEditETznak->clear();
    }
    // Any invoicing flag other than "0" after trimming proposes the service price for the
    // connection's company and region and goes to it.
    if (m_prepojenie.fakturacia().trimmed() != QLatin1String("0")) {
        DBEditFaktU->setText(textCeny(m_logika.cenaUkonu(m_prepojenie.krok(), m_prepojenie.podn())));
        return DBEditFaktU;
    }
    // Without invoicing both prices are 0 and the supplier comes from the connection; focus jumps
    // to the centre box.
    DBEditFaktU->setText(textCeny(0));
    DBEditFaktD->setText(textCeny(0));
    DBEditDodSp->setText(m_prepojenie.spolocnost());
    DBEditDodSt->setText(m_prepojenie.stredisko());
    return DBEditDodSt;
}

QWidget *ZalozkaInseminacie::cenaDavkyADodavatel()
{
    // The batch price goes by the bull's line and register and by the record's company and region,
    // not the connection's.
    DBEditFaktD->setText(textCeny(
        m_logika.cenaDavky(DBEditBLin->text(), DBEditBReg->text(), DBEditKrOkIns->text(), DBEditPodnikIns->text())));
    DBEditDodSp->setText(m_prepojenie.spolocnost());
    DBEditDodSt->setText(m_prepojenie.stredisko());
    return DBEditFaktD;
}

ZaznamInseminacie ZalozkaInseminacie::zaznamZBoxov() const
{
    // Dates are read through the list's datumPola. Orders and prices are parsed by the helpers
    // above, so an empty order or price box is stored as 0.
    ZaznamInseminacie z;
    z.cisPlemZ = DBEditPlemZ->text();
    z.cisPlemC = DBEditPlemC->text();
    z.krok = DBEditKrOkIns->text();
    z.podn = DBEditPodnikIns->text();
    z.chom = DBEditChov->text();
    z.datumInseminacie = davka->datumPola(DBEditDatIns);
    z.technik = DBEditTechnik->text();
    z.znakKTG = DBEditKTG->text();
    z.porInsem = poradieZBoxu(DBEditPIns);
    z.porREinsem = poradieZBoxu(DBEditPRE);
    z.bykLin = DBEditBLin->text();
    z.bykReg = DBEditBReg->text();
    z.znakTCHL = DBEditTCHL->text();
    z.znakSEXS = DBEditSEXS->text();
    z.znakTEL = DBEditTEL->text();
    z.matka = DBEditETmatka->text();
    z.znakPRET = DBEditETznak->text();
    z.cenaUkon = cenaZBoxu(DBEditFaktU);
    z.cenaDavka = cenaZBoxu(DBEditFaktD);
    z.dodavatelSpol = DBEditDodSp->text();
    z.dodavatelStr = DBEditDodSt->text();
    z.znakPOHL = DBEditPohOtl->text();
    z.datumOtelenia = davka->datumPola(DBEditDatOtl);
    return z;
}

} // namespace bovitrak::events
