/*
 * Builds and runs the correction work area for posted insemination, embryo-transfer and calving
 * records. One cow list, filled with the cows of the user's district and company, stands behind
 * both tabs, and moving its current row reloads the cow's inseminations (tplem_in), calvings
 * (tplem_ot) and the transfer of the current insemination (tplem_et). Each record list is a
 * ui::DavkaZaznamov bound to its boxes by the static field tables, with a check per box and save
 * and delete hooks that call OpravyUdajov and then the post-write hook. During an insemination
 * correction, m_navstivene and m_pamat gather the values of the boxes the user actually visited,
 * for the correction log that the period panels print.
 */
#include "tframeouopravinsem.h"

#include "common/cisloplemennice.h"
#include "common/datumy.h"
#include "common/displayformat.h"
#include "common/odmietnutie.h"
#include "db/dberror.h"
#include "db/tdmbovidat.h"
#include "reports/engine/printreport.h"
#include "ui/davkazaznamov.h"
#include "ui/dbnavigator.h"
#include "ui/dialogs.h"
#include "ui/editevents.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/pagecontrol.h"
#include "ui/poledatumu.h"
#include "ui/radiogroup.h"
#include "ui/usporiadanie.h"
#include "ui/waitcursor.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace bovitrak::events {

namespace T = textyOprav;

namespace {

// How the price boxes show a price.
const QString FormatCeny = QStringLiteral("###.##");
// The caption of a plain message (the search's "not found").
const QString TitulokProgramu = QStringLiteral("Bovitrak");

// A number as a correction box holds it ("13,5" as well as "13.5"); nothing
// for a box the record holds as NULL and the user left alone.
std::optional<double> cisloZTextu(const QString &text)
{
    // A null string stands for a NULL column value left untouched. An empty but non-null text, or
    // one that does not parse, also gives nothing. A comma becomes a point, so " 13,5 " gives
    // 13.5.
    if (text.isNull())
        return std::nullopt;
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double hodnota = t.toDouble(&ok);
    return ok ? std::optional<double>(hodnota) : std::nullopt;
}

QString textCisla(double cislo)
{
    // Up to 15 significant digits with no trailing zeros: 2.0 gives "2", 13.5 gives "13.5".
    return QString::number(cislo, 'g', 15);
}

QPushButton *tlacidlo(QWidget *parent, const QString &meno, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(meno);
    ui::pressOnEnter(b);
    return b;
}

ui::RadioGroup *skupina(QWidget *parent, const QString &meno, const QString &titulok, const QStringList &polozky)
{
    auto *g = new ui::RadioGroup(titulok, polozky, parent);
    g->setObjectName(meno);
    return g;
}

ui::DBNavigator *navigator(QWidget *parent, const QString &meno)
{
    auto *n = new ui::DBNavigator(parent);
    n->setObjectName(meno);
    return n;
}

QGridLayout *mriezka(QWidget *parent)
{
    // No outer margin and 6 pixels between columns, so the box rows line up under one another.
    auto *g = new QGridLayout(parent);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(6);
    return g;
}

} // namespace

// Grid indexes refer to the six row grids postavInseminacie builds: rows 0 to 2 without heading, 4
// invoicing and 5 supplier. Row 3 belongs to the transfer and is filled by poliaPrenosu. The same
// table drives building, binding and the Enter chain, so a box added here reaches all three.
ui::TabulkaPoli<TFrameOUOpravInsem> TFrameOUOpravInsem::poliaInseminacie()
{
    // member, objectName, label, column, key or not, {grid, row, label column}; the Enter order
    static const ui::Pole<Z> polia[] = {
        {&Z::DBEditPlemC, "DBEditPlemC", "plemennica", "cis_plem", ui::Kluc, {0, 0, 0}},
        {&Z::DBEditKTG, "DBEditKTG", "KTG", "znak_KTG", ui::Udaj, {0, 0, 2}},
        {&Z::DBEditDatIns, "DBEditDatIns", "dátum ins.", "dat_insem", ui::Kluc, {0, 0, 4}},
        {&Z::DBEditPIns, "DBEditPIns", "p. ins-RE", "por_insem", ui::Udaj, {1, 0, 0}},
        {&Z::DBEditpRE, "DBEditpRE", "", "por_REinsem", ui::Udaj, {1, 0, 2}},
        {&Z::DBEditBLin, "DBEditBLin", "b ý k", "byk_lin", ui::Udaj, {1, 0, 4}},
        {&Z::DBEditBReg, "DBEditBReg", "", "byk_reg", ui::Udaj, {1, 0, 6}},
        {&Z::DBEditTCHL, "DBEditTCHL", "technológia", "znak_TCHL", ui::Udaj, {2, 0, 0}},
        {&Z::DBEditSEXS, "DBEditSEXS", "sex. semeno", "znak_SEXS", ui::Udaj, {2, 0, 2}},
        {&Z::DBEditTEL, "DBEditTEL", "teľnosť", "znak_TEL", ui::Udaj, {2, 0, 4}},
        {&Z::DBEditTechnik, "DBEditTechnik", "technik", "technik", ui::Udaj, {2, 0, 6}},
        {&Z::DBEditFaktU, "DBEditFaktU", "úkon", "cena_ukon", ui::Udaj, {4, 0, 0}},
        {&Z::DBEditFaktD, "DBEditFaktD", "dávka", "cena_davka", ui::Udaj, {4, 0, 2}},
        {&Z::DBEditDodSp, "DBEditDodSp", "spol.", "dodavatel_spol", ui::Udaj, {5, 0, 0}},
        {&Z::DBEditDodSt, "DBEditDodSt", "stred.", "dodavatel_str", ui::Udaj, {5, 0, 2}},
    };
    return polia;
}

ui::TabulkaPoli<TFrameOUOpravInsem> TFrameOUOpravInsem::poliaPrenosu()
{
    static const ui::Pole<Z> polia[] = {
        {&Z::DBEditETmatka, "DBEditETmatka", "donor", "matka", ui::Udaj, {3, 0, 0}},
        {&Z::DBEditETznak, "DBEditETznak", "TCHL prenosu", "znak_PRET", ui::Udaj, {3, 0, 2}},
    };
    return polia;
}

// All calving boxes sit on grid 0, the only grid postavOtelenia passes.
ui::TabulkaPoli<TFrameOUOpravInsem> TFrameOUOpravInsem::poliaOtelenia()
{
    static const ui::Pole<Z> polia[] = {
        {&Z::DBEditPlemCO, "DBEditPlemCO", "plemennica", "cis_plem", ui::Kluc, {0, 0, 0}},
        {&Z::DBEditDatOtl, "DBEditDatOtl", "dátum", "dat_otel", ui::Kluc, {0, 0, 2}},
        {&Z::DBEditPohOtl, "DBEditPohOtl", "pohlavie", "znak_POHL", ui::Udaj, {0, 0, 4}},
    };
    return polia;
}

TFrameOUOpravInsem::TFrameOUOpravInsem(db::TDMBovidat &dm, const ui::Prepojenie &prepojenie, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_prepojenie(prepojenie), m_opravy(dm)
{
    setObjectName(QStringLiteral("FrameOUOpravInsem"));
    // Widgets come first, then the lists that bind to them, then the box checks that use those
    // lists, then the print buttons; each step dereferences members the one before creates.
    postavRozlozenie();
    naviaz();
    nastavKontroly();
    nastavTlac();
}

// --- Layout ---------------------------------------------------------------------------------------

void TFrameOUOpravInsem::postavRozlozenie()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControlOUOpravInsem = new QTabWidget(this);
    PageControlOUOpravInsem->setObjectName(QStringLiteral("PageControlOUOpravInsem"));
    layout->addWidget(PageControlOUOpravInsem);

    ui::TabSheet t = ui::addTabSheet(PageControlOUOpravInsem, QStringLiteral("TabSheetInseminacie"),
                                     QStringLiteral("&Inseminácie"), QStringLiteral("GroupBoxInseminacie"));
    TabSheetInseminacie = t.sheet;
    GroupBoxInseminacie = t.group;
    t = ui::addTabSheet(PageControlOUOpravInsem, QStringLiteral("TabSheetOtelenia"), QStringLiteral("&Otelenia"),
                        QStringLiteral("GroupBoxOtelenia"));
    TabSheetOtelenia = t.sheet;
    GroupBoxOtelenia = t.group;

    auto *ins = new QVBoxLayout(GroupBoxInseminacie);
    ins->setContentsMargins(2, 2, 2, 2);
    ins->addWidget(postavInseminacie());
    auto *otl = new QVBoxLayout(GroupBoxOtelenia);
    otl->setContentsMargins(2, 2, 2, 2);
    otl->addWidget(postavOtelenia());

    // The print panels lie over the work area where the user expects them.
    PanelObdIDat = postavPanelObdobia(QStringLiteral("PanelObdIDat"), DateTimePickerIOd, DateTimePickerIDo,
                                      BitBtnPotvrdI, BitBtnZrusI, QStringLiteral("I"));
    // The insemination panel's widgets carry the suffix "I" in their names and the calving panel's
    // none: DateTimePickerIOd versus DateTimePickerOd.
    PanelObdDat = postavPanelObdobia(QStringLiteral("PanelObdDat"), DateTimePickerOd, DateTimePickerDo, BitBtnPotvrd,
                                     BitBtnZrus, QString());
}

QWidget *TFrameOUOpravInsem::postavInseminacie()
{
    auto *sheet = new QWidget(GroupBoxInseminacie);
    auto *layout = new QHBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);

    // The cow list with its search.
    auto *vlavo = new QVBoxLayout;
    DBGridZU = ui::makeGrid(sheet, QStringLiteral("DBGridZU"));
    vlavo->addWidget(DBGridZU, 1);
    DBNavigatorZU = navigator(sheet, QStringLiteral("DBNavigatorZU"));
    vlavo->addWidget(DBNavigatorZU);
    GroupBoxZU = new QGroupBox(QStringLiteral("Plemennica:"), sheet);
    GroupBoxZU->setObjectName(QStringLiteral("GroupBoxZU"));
    auto *hladanie = new QGridLayout(GroupBoxZU);
    hladanie->addWidget(new QLabel(QStringLiteral("číslo:"), GroupBoxZU), 0, 0);
    EditPlem = new QLineEdit(GroupBoxZU);
    EditPlem->setObjectName(QStringLiteral("EditPlem"));
    hladanie->addWidget(EditPlem, 0, 1);
    BitBtnVyhladajPlem = tlacidlo(GroupBoxZU, QStringLiteral("BitBtnVyhladajPlem"), QStringLiteral("Vyhľadaj"));
    hladanie->addWidget(BitBtnVyhladajPlem, 1, 0);
    BitBtnZrusPlem = tlacidlo(GroupBoxZU, QStringLiteral("BitBtnZrusPlem"), QStringLiteral("Zruš"));
    hladanie->addWidget(BitBtnZrusPlem, 1, 1);
    vlavo->addWidget(GroupBoxZU);
    // The cow side against the record side in a 2 to 5 stretch.
    layout->addLayout(vlavo, 2);

    // The inseminations, the transfer and the boxes.
    auto *vpravo = new QVBoxLayout;
    auto *zoznamy = new QHBoxLayout;
    DBGridIN = ui::makeGrid(sheet, QStringLiteral("DBGridIN"));
    // Inseminations and transfers side by side, 3 to 2.
    zoznamy->addWidget(DBGridIN, 3);
    DBGridET = ui::makeGrid(sheet, QStringLiteral("DBGridET"));
    zoznamy->addWidget(DBGridET, 2);
    vpravo->addLayout(zoznamy, 1);

    PanelInsA = ui::makePanel(sheet, QStringLiteral("PanelInsA"));
    auto *akcie = new QHBoxLayout(PanelInsA);
    akcie->setContentsMargins(0, 0, 0, 0);
    RadioGroupIN = skupina(PanelInsA, QStringLiteral("RadioGroupIN"), QStringLiteral("Inseminácie:"),
                           {QStringLiteral("oprav"), QStringLiteral("zruš")});
    akcie->addWidget(RadioGroupIN);
    DBNavigatorIN = navigator(PanelInsA, QStringLiteral("DBNavigatorIN"));
    akcie->addWidget(DBNavigatorIN);
    RadioGroupET = skupina(PanelInsA, QStringLiteral("RadioGroupET"), QStringLiteral("Embryo-transfer:"),
                           {QStringLiteral("oprav")});
    akcie->addWidget(RadioGroupET);
    DBNavigatorET = navigator(PanelInsA, QStringLiteral("DBNavigatorET"));
    akcie->addWidget(DBNavigatorET);
    akcie->addStretch(1);
    vpravo->addWidget(PanelInsA);

    PanelInsM = ui::makePanel(sheet, QStringLiteral("PanelInsM"));
    auto *boxy = new QVBoxLayout(PanelInsM);
    boxy->setContentsMargins(0, 0, 0, 0);
    QList<QGridLayout *> mriezky;
    // One grid per row, so a row is as wide as its own boxes and the sheet
    // fits beside the cow list at 1024 pixels.
    const QStringList nadpisy = {QString(),
                                 QString(),
                                 QString(),
                                 QStringLiteral("embryo transfer:"),
                                 QStringLiteral("fakturácia:"),
                                 QStringLiteral("dodávateľ:")};
    // An empty heading adds no label, only the row's grid; headings stand above rows 3, 4 and 5.
    for (const QString &nadpis : nadpisy) {
        if (!nadpis.isEmpty())
            boxy->addWidget(new QLabel(nadpis, PanelInsM));
        auto *riadok = new QWidget(PanelInsM);
        mriezky << mriezka(riadok);
        boxy->addWidget(riadok);
    }
    // Both tables place boxes into the same six grids, the transfer's into the fourth.
    ui::postavPolia(this, poliaInseminacie(), mriezky);
    ui::postavPolia(this, poliaPrenosu(), mriezky);
    // A stretching column past the label columns 0 to 6 the tables use keeps the boxes packed to
    // the left.
    for (QGridLayout *m : std::as_const(mriezky))
        m->setColumnStretch(8, 1);
    vpravo->addWidget(PanelInsM);

    BitBtnReportIN = tlacidlo(sheet, QStringLiteral("BitBtnReportIN"), QStringLiteral("Opis dát"));
    auto *tlac = new QHBoxLayout;
    tlac->addWidget(BitBtnReportIN);
    tlac->addStretch(1);
    vpravo->addLayout(tlac);
    layout->addLayout(vpravo, 5);
    return sheet;
}

QWidget *TFrameOUOpravInsem::postavOtelenia()
{
    auto *sheet = new QWidget(GroupBoxOtelenia);
    auto *layout = new QHBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *vlavo = new QVBoxLayout;
    DBGridZUO = ui::makeGrid(sheet, QStringLiteral("DBGridZUO"));
    vlavo->addWidget(DBGridZUO, 1);
    DBNavigatorZUO = navigator(sheet, QStringLiteral("DBNavigatorZUO"));
    vlavo->addWidget(DBNavigatorZUO);
    GroupBoxZUO = new QGroupBox(QStringLiteral("Vyhľadať plemennicu:"), sheet);
    GroupBoxZUO->setObjectName(QStringLiteral("GroupBoxZUO"));
    auto *hladanie = new QGridLayout(GroupBoxZUO);
    hladanie->addWidget(new QLabel(QStringLiteral("číslo:"), GroupBoxZUO), 0, 0);
    EditPlemO = new QLineEdit(GroupBoxZUO);
    EditPlemO->setObjectName(QStringLiteral("EditPlemO"));
    hladanie->addWidget(EditPlemO, 0, 1);
    BitBtnVyhladajPlemO = tlacidlo(GroupBoxZUO, QStringLiteral("BitBtnVyhladajPlemO"), QStringLiteral("Vyhľadaj"));
    hladanie->addWidget(BitBtnVyhladajPlemO, 1, 0);
    vlavo->addWidget(GroupBoxZUO);
    layout->addLayout(vlavo, 2);

    auto *vpravo = new QVBoxLayout;
    DBGridOT = ui::makeGrid(sheet, QStringLiteral("DBGridOT"));
    vpravo->addWidget(DBGridOT, 1);
    PanelOtlA = ui::makePanel(sheet, QStringLiteral("PanelOtlA"));
    auto *akcie = new QHBoxLayout(PanelOtlA);
    akcie->setContentsMargins(0, 0, 0, 0);
    RadioGroupOT = skupina(PanelOtlA, QStringLiteral("RadioGroupOT"), QStringLiteral("Otelenia:"),
                           {QStringLiteral("oprav"), QStringLiteral("zruš")});
    akcie->addWidget(RadioGroupOT);
    DBNavigatorOT = navigator(PanelOtlA, QStringLiteral("DBNavigatorOT"));
    akcie->addWidget(DBNavigatorOT);
    akcie->addStretch(1);
    vpravo->addWidget(PanelOtlA);
    PanelOtlM = ui::makePanel(sheet, QStringLiteral("PanelOtlM"));
    QGridLayout *m = mriezka(PanelOtlM);
    ui::postavPolia(this, poliaOtelenia(), {m});
    // Column 6 lies past the label columns 0 to 4 of the calving table.
    m->setColumnStretch(6, 1);
    vpravo->addWidget(PanelOtlM);
    BitBtnReportOT = tlacidlo(sheet, QStringLiteral("BitBtnReportOT"), QStringLiteral("Opis dát"));
    auto *tlac = new QHBoxLayout;
    tlac->addWidget(BitBtnReportOT);
    tlac->addStretch(1);
    vpravo->addLayout(tlac);
    layout->addLayout(vpravo, 5);
    return sheet;
}

QWidget *TFrameOUOpravInsem::postavPanelObdobia(const QString &meno, ui::PoleDatumu *&od, ui::PoleDatumu *&po,
                                                QPushButton *&potvrd, QPushButton *&zrus, const QString &pripona)
{
    // Parented to the work area rather than to a tab, so it can lie over either sheet. It stays
    // hidden until a report button shows it.
    auto *panel = new QGroupBox(QStringLiteral("Opravy - obdobie"), this);
    panel->setObjectName(meno);
    panel->setAutoFillBackground(true);
    auto *g = new QGridLayout(panel);
    g->addWidget(new QLabel(QStringLiteral("Od:"), panel), 0, 0);
    od = new ui::PoleDatumu(panel);
    od->setObjectName(QStringLiteral("DateTimePicker") + pripona + QStringLiteral("Od"));
    // Both date boxes refuse a date with the wrong-period text under the corrections caption.
    od->nastavOdmietnutie(T::ChybneObdobie, T::Titulok);
    g->addWidget(od, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Do:"), panel), 1, 0);
    po = new ui::PoleDatumu(panel);
    po->setObjectName(QStringLiteral("DateTimePicker") + pripona + QStringLiteral("Do"));
    po->nastavOdmietnutie(T::ChybneObdobie, T::Titulok);
    g->addWidget(po, 1, 1);
    potvrd = tlacidlo(panel, QStringLiteral("BitBtnPotvrd") + pripona, QStringLiteral("Potvrď"));
    g->addWidget(potvrd, 2, 0);
    zrus = tlacidlo(panel, QStringLiteral("BitBtnZrus") + pripona, QStringLiteral("Zruš"));
    g->addWidget(zrus, 2, 1);
    // Sized once to its contents, since no layout of the work area holds it.
    panel->adjustSize();
    panel->hide();
    return panel;
}

// --- Binding --------------------------------------------------------------------------------------

void TFrameOUOpravInsem::naviaz()
{
    // One cow list behind both sheets: the second grid shows the same rows and
    // shares the current one.
    zoznamKrav = new ui::UpravaZoznamu(m_dm, DBGridZU, DBNavigatorZU, nullptr, this);
    zoznamKrav->nastavStlpceGridu({{QStringLiteral("krok"), QStringLiteral("krOk")},
                                   {QStringLiteral("podn"), QStringLiteral("podn")},
                                   {QStringLiteral("chom"), QStringLiteral("chom")},
                                   {QStringLiteral("cis_plem"), QStringLiteral("plemennica")}});
    // The cow number is the row key of the list.
    zoznamKrav->nastavKluc({QStringLiteral("cis_plem")});
    DBGridZUO->setModel(zoznamKrav->model());
    // A shared selection model gives one current cow for both sheets, and currentRowChanged fires
    // whichever grid the user moves in.
    DBGridZUO->setSelectionModel(DBGridZU->selectionModel());
    DBNavigatorZUO->setView(DBGridZUO);
    connect(DBGridZU->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { nacitajKravu(); });

    // A server error of a save or delete shows the corrections' error text followed by the
    // server's message.
    const auto chyba = [](const db::DbError &e) { ui::dialogs().error(T::ChybaOpravy + e.message(), T::Titulok); };

    // Inseminations of the current cow; save and delete run the hooks set below.
    inseminacie = new ui::DavkaZaznamov(m_dm, DBGridIN, DBNavigatorIN, nullptr, this);
    inseminacie->nastavTabulku(QStringLiteral("tplem_in"));
    inseminacie->nastavStlpceGridu({{QStringLiteral("cis_plem"), QStringLiteral("plemennica")},
                                    {QStringLiteral("dat_insem"), QStringLiteral("dát. ins")},
                                    {QStringLiteral("znak_TEL"), QStringLiteral("znak TEL")}});
    // por_REinsem is part of the key, so two inseminations of one cow on one day differ by their
    // re-insemination order.
    inseminacie->nastavKluc({QStringLiteral("cis_plem"), QStringLiteral("dat_insem"), QStringLiteral("por_REinsem")});
    inseminacie->nastavFormat(QStringLiteral("cena_ukon"), FormatCeny);
    inseminacie->nastavFormat(QStringLiteral("cena_davka"), FormatCeny);
    ui::naviazPolia(this, poliaInseminacie(), inseminacie);
    inseminacie->titulokChyby = T::Titulok;
    inseminacie->chybaUlozenia = chyba;
    inseminacie->chybaZmazania = chyba;
    // Choosing any action starts with an empty log memory, so values visited in an abandoned
    // correction are never logged.
    inseminacie->priVolbe = [this](ui::Akcia) { m_pamat = {}; };
    inseminacie->ulozenie = [this] {
        // The key is read from the current row before the correction writes, and its cow is the
        // one handed to poZmene.
        const KlucInseminacie k = klucInseminacie();
        // The record's boxes, the cow's herd from the cow list and the memory of visited values go
        // into one correction; the memory is then cleared for the next one.
        m_opravy.opravInseminaciu(plemennica(), k, opravaZBoxov(), m_pamat);
        m_pamat = {};
        poZmene(k.cisPlem, T::KorektnaOpravaInseminacie);
    };
    inseminacie->zmazanie = [this] {
        const KlucInseminacie k = klucInseminacie();
        // The deletion receives the log memory as well, and the memory is cleared after it.
        m_opravy.zrusInseminaciu(plemennica(), k, m_pamat);
        m_pamat = {};
        // Marks the deletion, so ukonciInseminacie offers delete again once the action ends.
        m_ostavaZrus = true;
        poZmene(k.cisPlem, T::KorektneZrusenieInseminacie);
    };
    // A new current insemination reloads its transfer.
    connect(DBGridIN->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { nacitajPrenos(); });
    // Ending any insemination action, saved or cancelled, restores the insemination sheet's
    // controls.
    connect(inseminacie, &ui::UpravaZoznamu::akciaUkoncena, this, [this] { ukonciInseminacie(); });

    // The transfer list gets no delete hook; its radio group offers only correction.
    prenos = new ui::DavkaZaznamov(m_dm, DBGridET, DBNavigatorET, nullptr, this);
    prenos->nastavTabulku(QStringLiteral("tplem_et"));
    prenos->nastavStlpceGridu({{QStringLiteral("dat_insem"), QStringLiteral("dát. ins")},
                               {QStringLiteral("matka"), QStringLiteral("donor")},
                               {QStringLiteral("znak_PRET"), QStringLiteral("ET-tech")}});
    prenos->nastavKluc({QStringLiteral("cis_plem"), QStringLiteral("dat_insem")});
    ui::naviazPolia(this, poliaPrenosu(), prenos);
    prenos->titulokChyby = T::Titulok;
    prenos->chybaUlozenia = chyba;
    // A transfer action clears only the transfer part of the memory; visited insemination values
    // stay.
    prenos->priVolbe = [this](ui::Akcia) { m_pamat.resetujPrenos(); };
    prenos->ulozenie = [this] {
        // The transfer's own cow and insemination date are its key, the date read in ISO form.
        const QString krava = prenos->hodnota(QStringLiteral("cis_plem"));
        m_opravy.opravPrenos(krava, QDate::fromString(prenos->hodnota(QStringLiteral("dat_insem")), Qt::ISODate),
                             prenos->textPola(DBEditETmatka), prenos->textPola(DBEditETznak));
        // The card and the overviews show the donor.
        poZmene(krava, QString());
    };
    connect(prenos, &ui::UpravaZoznamu::akciaUkoncena, this, [this] { ukonciInseminacie(); });

    otelenia = new ui::DavkaZaznamov(m_dm, DBGridOT, DBNavigatorOT, nullptr, this);
    otelenia->nastavTabulku(QStringLiteral("tplem_ot"));
    otelenia->nastavStlpceGridu({{QStringLiteral("cis_plem"), QStringLiteral("plemennica")},
                                 {QStringLiteral("dat_otel"), QStringLiteral("otelená")},
                                 {QStringLiteral("znak_POHL"), QStringLiteral("POHL")}});
    otelenia->nastavKluc({QStringLiteral("cis_plem"), QStringLiteral("dat_otel")});
    ui::naviazPolia(this, poliaOtelenia(), otelenia);
    otelenia->titulokChyby = T::Titulok;
    otelenia->chybaUlozenia = chyba;
    otelenia->chybaZmazania = chyba;
    // The stored calving date of the current row, read when the save or delete runs.
    const auto datumOtelenia = [this] {
        return QDate::fromString(otelenia->hodnota(QStringLiteral("dat_otel")), Qt::ISODate);
    };
    otelenia->ulozenie = [this, datumOtelenia] {
        const Plemennica p = plemennica();
        m_opravy.opravOtelenie(p, datumOtelenia(), otelenia->textPola(DBEditPohOtl));
        poZmene(p.cisPlem, T::KorektnaOpravaOtelenia);
    };
    otelenia->zmazanie = [this, datumOtelenia] {
        const Plemennica p = plemennica();
        // The stored sex code, not the box text, goes with the deletion.
        m_opravy.zrusOtelenie(p, datumOtelenia(), otelenia->hodnota(QStringLiteral("znak_POHL")));
        poZmene(p.cisPlem, T::KorektneZrusenieOtelenia);
        // A cow left with no record may have left the base file.
        zoznamKrav->obnov();
    };
    connect(otelenia, &ui::UpravaZoznamu::akciaUkoncena, this, [this] {
        // The calving action ended: its radio group is cleared and the cow grids and searches of
        // both sheets work again.
        RadioGroupOT->clear();
        DBGridZU->setEnabled(true);
        DBGridZUO->setEnabled(true);
        GroupBoxZU->setEnabled(true);
        GroupBoxZUO->setEnabled(true);
    });

    // Enter in a box goes to its navigator, whose Post stores.
    QList<ui::DavkaZaznamov::KrokRetaze> retaz;
    // The step of each insemination box leads to DBNavigatorIN, and that of each transfer box to
    // DBNavigatorET.
    for (const auto &p : poliaInseminacie())
        retaz.append({this->*p.box, {}, nullptr, [this]() -> QWidget * { return DBNavigatorIN; }});
    inseminacie->nastavRetaz(retaz);
    retaz.clear();
    for (const auto &p : poliaPrenosu())
        retaz.append({this->*p.box, {}, nullptr, [this]() -> QWidget * { return DBNavigatorET; }});
    prenos->nastavRetaz(retaz);

    // Insemination and calving items: 0 corrects, 1 deletes. The transfer group has only its
    // correction item.
    connect(RadioGroupIN, &ui::RadioGroup::clicked, this, [this](int i) { zvolInseminacie(i); });
    connect(RadioGroupET, &ui::RadioGroup::clicked, this, [this](int) { zvolPrenos(); });
    connect(RadioGroupOT, &ui::RadioGroup::clicked, this, [this](int i) { zvolOtelenia(i); });

    // The search of either sheet and the removal of a cow.
    for (auto [box, hladaj] : {std::pair{EditPlem, BitBtnVyhladajPlem}, std::pair{EditPlemO, BitBtnVyhladajPlemO}}) {
        // The same handling for the search box and button of each sheet. Leaving the box
        // normalises the typed cow number; a text that cannot be one shows the error and stays as
        // typed.
        ui::onExit(box, [box] {
            const std::optional<QString> cislo = common::normalizujCisloPlemennice(box->text());
            if (!cislo) {
                ui::dialogs().error(common::NeuvedeneCislo(), T::Titulok);
                return;
            }
            box->setText(*cislo);
        });
        // Enter moves focus to the search button instead of searching at once.
        ui::onEnter(box, [hladaj] { hladaj->setFocus(Qt::TabFocusReason); });
        connect(hladaj, &QPushButton::clicked, this, [this, box] { vyhladaj(box); });
    }
    // Only the insemination sheet offers the removal of the whole cow.
    connect(BitBtnZrusPlem, &QPushButton::clicked, this, [this] { zrusPlemennicu(); });
}

void TFrameOUOpravInsem::sledujNavstevu(QLineEdit *box)
{
    // eventFilter watches focus-in; typing marks the box too, even when no focus change was
    // counted.
    box->installEventFilter(this);
    connect(box, &QLineEdit::textEdited, this, [this, box] { m_navstivene.insert(box); });
}

void TFrameOUOpravInsem::keyPressEvent(QKeyEvent *event)
{
    // Esc presses "Zruš" of "Plemennica:", the cancel button of the work area.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        PageControlOUOpravInsem->currentWidget() == TabSheetInseminacie && BitBtnZrusPlem->isVisible() &&
        BitBtnZrusPlem->isEnabled()) {
        // Only on the insemination sheet, and only while the button is visible and enabled. The
        // click leads to the removal question, whose default answer is No. Every other key goes on
        // to QWidget.
        BitBtnZrusPlem->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TFrameOUOpravInsem::eventFilter(QObject *watched, QEvent *event)
{
    // A box the user went to (Tab, Enter, a click) counts as visited; the focus
    // the program puts into the first box of a correction does not.
    if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent *>(event)->reason() != Qt::OtherFocusReason) {
        // Only line edits count; the filter sits on the checked boxes through sledujNavstevu.
        if (auto *box = qobject_cast<QLineEdit *>(watched))
            m_navstivene.insert(box);
    }
    // The event is never consumed here.
    return QWidget::eventFilter(watched, event);
}

void TFrameOUOpravInsem::kontrola(QLineEdit *box, std::function<void()> f, const QString &titulok,
                                  std::optional<QString> hodnotaPo, std::function<void(const QString &)> poOdmietnuti)
{
    // The two transfer boxes belong to the transfer list; every other box belongs to the
    // insemination list.
    ui::DavkaZaznamov *zoznam = box == DBEditETmatka || box == DBEditETznak ? prenos : inseminacie;
    ui::DavkaZaznamov::Kontrola k;
    // A value the record holds as NULL and the user left alone stays NULL.
    k.kontrola = [zoznam, box, f = std::move(f)] {
        // Skipped only when both hold: the box is unchanged and its stored value is NULL.
        if (!zoznam->poleZmenene(box) && zoznam->hodnotaPola(box).isNull())
            return;
        f();
    };
    k.titulok = titulok;
    k.hodnotaPo = std::move(hodnotaPo);
    k.poOdmietnuti = std::move(poOdmietnuti);
    zoznam->nastavKontrolu(box, k);
    // Every checked box is also tracked for visits, which decides whether its value reaches the
    // log memory.
    sledujNavstevu(box);
}

void TFrameOUOpravInsem::nastavKontroly()
{
    using O = OpravyUdajov;
    // A check that replaces the box text with what the static check returns for it.
    const auto text = [](QLineEdit *box, QString (*f)(const QString &)) {
        return [box, f] { box->setText(f(box->text())); };
    };
    // Each check carries the caption its messages appear under, T::TitulokB or T::Titulok, and an
    // optional value handed to the list with it.
    kontrola(DBEditKTG, text(DBEditKTG, &O::skontrolujKategoriu), T::TitulokB, QStringLiteral(" "));
    // The orders come back as numbers and are written back with textCisla, so a returned 2.0 shows
    // as "2".
    kontrola(
        DBEditPIns, [this] { DBEditPIns->setText(textCisla(O::skontrolujPoradie(DBEditPIns->text()))); }, T::TitulokB);
    kontrola(
        DBEditpRE, [this] { DBEditpRE->setText(textCisla(O::skontrolujPoradieRE(DBEditpRE->text()))); }, T::TitulokB);
    kontrola(
        DBEditBLin, [this] { DBEditBLin->setText(m_opravy.skontrolujLiniu(DBEditBLin->text())); }, T::Titulok,
        QStringLiteral("  "));
    // The register is checked together with the line box's current text; the line comes before it
    // in the table's Enter order.
    kontrola(
        DBEditBReg,
        [this] { DBEditBReg->setText(m_opravy.skontrolujRegister(DBEditBLin->text(), DBEditBReg->text())); },
        T::Titulok, QStringLiteral("000"));
    kontrola(DBEditTCHL, text(DBEditTCHL, &O::skontrolujTechnologiu), T::TitulokB, QStringLiteral("00"));
    kontrola(DBEditSEXS, text(DBEditSEXS, &O::skontrolujSexovaneSemeno), T::Titulok, QStringLiteral("0"));
    kontrola(DBEditTEL, text(DBEditTEL, &O::skontrolujTelnost), T::Titulok, QStringLiteral("88"));
    kontrola(DBEditTechnik, text(DBEditTechnik, &O::skontrolujTechnika), T::TitulokB, QStringLiteral("000000"));
    // The prices are written back in the "###.##" pattern.
    kontrola(
        DBEditFaktU,
        [this] {
            DBEditFaktU->setText(common::format::number(O::skontrolujCenuUkonu(DBEditFaktU->text()), FormatCeny));
        },
        T::Titulok, QStringLiteral("0"));
    kontrola(
        DBEditFaktD,
        [this] {
            DBEditFaktD->setText(common::format::number(O::skontrolujCenuDavky(DBEditFaktD->text()), FormatCeny));
        },
        T::Titulok, QStringLiteral("0"));
    // A refused supplier gets the current parameters' one.
    kontrola(DBEditDodSp, text(DBEditDodSp, &O::skontrolujDodavatelaSpolocnost), T::Titulok, {},
             [this](const QString &) { DBEditDodSp->setText(m_prepojenie.spolocnost()); });
    // The supplier's centre falls back in the same way to the current parameters' centre.
    kontrola(DBEditDodSt, text(DBEditDodSt, &O::skontrolujDodavatelaStredisko), T::Titulok, {},
             [this](const QString &) { DBEditDodSt->setText(m_prepojenie.stredisko()); });
    // The donor and the transfer technology are judged against the stored znak_TCHL of the current
    // insemination row.
    kontrola(
        DBEditETmatka,
        [this] {
            DBEditETmatka->setText(
                O::skontrolujDonora(DBEditETmatka->text(), inseminacie->hodnota(QStringLiteral("znak_TCHL"))));
        },
        T::Titulok, QStringLiteral("  "));
    kontrola(
        DBEditETznak,
        [this] {
            DBEditETznak->setText(O::skontrolujTechnologiuPrenosu(DBEditETznak->text(),
                                                                  inseminacie->hodnota(QStringLiteral("znak_TCHL"))));
        },
        T::Titulok, QString());

    // Leaving a visited box keeps its value in the memory of the log row; a
    // category goes into the animal list at once.
    const auto pamataj = [this](QLineEdit *box, std::function<void(const QString &)> zapis) {
        // The box's own list runs the write when the box is left.
        ui::DavkaZaznamov *zoznam = box == DBEditETmatka || box == DBEditETznak ? prenos : inseminacie;
        zoznam->nastavPoOpusteni(box, [this, box, zapis = std::move(zapis)] {
            // A box left without a visit keeps its value out of the memory, and so does one
            // reached only by the program's own focus.
            if (navstivene(box))
                zapis(box->text());
        });
    };
    // A visited number that does not parse is remembered as 0.
    const auto cislo = [](const QString &t) { return cisloZTextu(t).value_or(0.0); };
    pamataj(DBEditKTG, [this](const QString &t) {
        m_pamat.kategoria = t;
        // The category is written to the animal list of the insemination row's cow as soon as the
        // box is left, apart from the correction's own save.
        m_opravy.zapisKategoriu(inseminacie->hodnota(QStringLiteral("cis_plem")), t);
    });
    pamataj(DBEditPIns, [this, cislo](const QString &t) { m_pamat.poradie = cislo(t); });
    pamataj(DBEditpRE, [this, cislo](const QString &t) { m_pamat.poradieRE = cislo(t); });
    pamataj(DBEditBLin, [this](const QString &t) { m_pamat.linia = t; });
    pamataj(DBEditBReg, [this](const QString &t) { m_pamat.register_ = t; });
    pamataj(DBEditTCHL, [this](const QString &t) { m_pamat.technologia = t; });
    pamataj(DBEditSEXS, [this](const QString &t) { m_pamat.sexovane = t; });
    pamataj(DBEditTEL, [this](const QString &t) { m_pamat.telnost = t; });
    pamataj(DBEditTechnik, [this](const QString &t) { m_pamat.technik = t; });
    pamataj(DBEditFaktU, [this, cislo](const QString &t) { m_pamat.cenaUkon = cislo(t); });
    pamataj(DBEditFaktD, [this, cislo](const QString &t) { m_pamat.cenaDavka = cislo(t); });
    pamataj(DBEditDodSp, [this](const QString &t) { m_pamat.dodavatelSpol = t; });
    pamataj(DBEditDodSt, [this](const QString &t) { m_pamat.dodavatelStr = t; });
    pamataj(DBEditETmatka, [this](const QString &t) { m_pamat.donor = t; });
    pamataj(DBEditETznak, [this](const QString &t) { m_pamat.prenos = t; });
}

void TFrameOUOpravInsem::nastavTlac()
{
    // Each sheet's "Opis dát" opens its own period panel. "Zruš" only hides the panel, and
    // "Potvrď" prints the matching log.
    connect(BitBtnReportIN, &QPushButton::clicked, this,
            [this] { ukazPanelObdobia(PanelObdIDat, DateTimePickerIOd, DateTimePickerIDo); });
    connect(BitBtnReportOT, &QPushButton::clicked, this,
            [this] { ukazPanelObdobia(PanelObdDat, DateTimePickerOd, DateTimePickerDo); });
    connect(BitBtnZrusI, &QPushButton::clicked, PanelObdIDat, &QWidget::hide);
    connect(BitBtnZrus, &QPushButton::clicked, PanelObdDat, &QWidget::hide);
    connect(BitBtnPotvrdI, &QPushButton::clicked, this, [this] { tlacLogu(Log::Inseminacie); });
    connect(BitBtnPotvrd, &QPushButton::clicked, this, [this] { tlacLogu(Log::Otelenia); });
}

// --- Entry and the lists --------------------------------------------------------------------------

void TFrameOUOpravInsem::vstup()
{
    // Every panel, group and navigator goes back to its starting state: captions, the two tabs,
    // hidden period panels, an empty memory and visit set, and no pending delete offer.
    show();
    GroupBoxInseminacie->setTitle(QStringLiteral("Oprava inseminácií "));
    GroupBoxOtelenia->setTitle(QStringLiteral("Oprava otelenia "));
    ui::showOnlyTabSheets(PageControlOUOpravInsem, {TabSheetInseminacie, TabSheetOtelenia});
    PanelObdDat->hide();
    PanelObdIDat->hide();
    m_pamat = {};
    m_navstivene.clear();
    m_ostavaZrus = false;
    // Whatever an earlier action hid or disabled is shown and enabled again.
    for (QWidget *w : std::initializer_list<QWidget *>{PanelInsA, PanelInsM, GroupBoxZU, RadioGroupIN, RadioGroupET,
                                                       DBNavigatorIN, DBNavigatorET, BitBtnReportIN, PanelOtlA,
                                                       PanelOtlM, GroupBoxZUO, RadioGroupOT, BitBtnReportOT}) {
        w->show();
        w->setEnabled(true);
    }
    for (QTableView *g : {DBGridZU, DBGridZUO})
        g->setEnabled(true);
    RadioGroupIN->clear();
    RadioGroupET->clear();
    RadioGroupOT->clear();
    EditPlem->clear();
    EditPlemO->clear();
    {
        ui::WaitCursor wait;
        // The cow list holds only the cows of the user's district and company.
        zoznamKrav->nastavDotaz(OpravyUdajov::dotazKrav(m_prepojenie.krok(), m_prepojenie.podn()));
        zoznamKrav->otvor();
        ui::fitColumns(DBGridZUO);
        // The whole cow number shows beside the records at 1024 pixels too.
        for (QTableView *g : {DBGridZU, DBGridZUO})
            ui::keepColumnsInView(g);
        // The records of the cow now current are loaded while the wait cursor is still shown.
        nacitajKravu();
    }
    // Navigators start with their moving buttons only; the delete button is added only by
    // ukonciInseminacie after a deletion.
    for (ui::DBNavigator *n : {DBNavigatorZU, DBNavigatorZUO, DBNavigatorIN, DBNavigatorET, DBNavigatorOT})
        n->setVisibleButtons(ui::DBNavigator::movingButtons());
}

void TFrameOUOpravInsem::nacitajKravu()
{
    ui::WaitCursor wait;
    // The cow of the shared current row. Her inseminations and calvings are reopened, then the
    // transfer of whichever insemination is now current.
    const QString krava = zoznamKrav->hodnota(QStringLiteral("cis_plem"));
    inseminacie->nastavDotaz(OpravyUdajov::dotazInseminacii(krava));
    inseminacie->otvor();
    otelenia->nastavDotaz(OpravyUdajov::dotazOteleni(krava));
    otelenia->otvor();
    nacitajPrenos();
}

void TFrameOUOpravInsem::nacitajPrenos()
{
    ui::WaitCursor wait;
    // The current insemination's cow and ISO date select its transfer.
    prenos->nastavDotaz(
        OpravyUdajov::dotazPrenosu(inseminacie->hodnota(QStringLiteral("cis_plem")),
                                   QDate::fromString(inseminacie->hodnota(QStringLiteral("dat_insem")), Qt::ISODate)));
    prenos->otvor();
}

Plemennica TFrameOUOpravInsem::plemennica() const
{
    // Number, district, company and herd, in that order, from the cow list's current row.
    return {zoznamKrav->hodnota(QStringLiteral("cis_plem")), zoznamKrav->hodnota(QStringLiteral("krok")),
            zoznamKrav->hodnota(QStringLiteral("podn")), zoznamKrav->hodnota(QStringLiteral("chom"))};
}

KlucInseminacie TFrameOUOpravInsem::klucInseminacie() const
{
    // por_REinsem read as a number; text that is not one gives 0.
    return {inseminacie->hodnota(QStringLiteral("cis_plem")),
            QDate::fromString(inseminacie->hodnota(QStringLiteral("dat_insem")), Qt::ISODate),
            inseminacie->hodnota(QStringLiteral("por_REinsem")).toDouble()};
}

OpravaInseminacie TFrameOUOpravInsem::opravaZBoxov() const
{
    // Box texts as the insemination list holds them.
    const auto text = [this](QLineEdit *box) { return inseminacie->textPola(box); };
    OpravaInseminacie o;
    o.kategoria = text(DBEditKTG);
    // The order and the two prices stay without a value when the box holds NULL or no number; the
    // re-insemination order falls back to 0 instead.
    o.poradie = cisloZTextu(text(DBEditPIns));
    o.poradieRE = cisloZTextu(text(DBEditpRE)).value_or(0.0);
    o.linia = text(DBEditBLin);
    o.register_ = text(DBEditBReg);
    o.technologia = text(DBEditTCHL);
    o.sexovane = text(DBEditSEXS);
    o.telnost = text(DBEditTEL);
    o.technik = text(DBEditTechnik);
    o.cenaUkon = cisloZTextu(text(DBEditFaktU));
    o.cenaDavka = cisloZTextu(text(DBEditFaktD));
    o.dodavatelSpol = text(DBEditDodSp);
    o.dodavatelStr = text(DBEditDodSt);
    return o;
}

void TFrameOUOpravInsem::povolZoznamKrav(bool povolit)
{
    // Grid, navigator and search of both sheets together, so the cow cannot change on either sheet
    // during a correction.
    for (QWidget *w :
         std::initializer_list<QWidget *>{DBGridZU, DBNavigatorZU, GroupBoxZU, DBGridZUO, DBNavigatorZUO, GroupBoxZUO})
        w->setEnabled(povolit);
}

// --- Actions --------------------------------------------------------------------------------------

void TFrameOUOpravInsem::zvolInseminacie(int polozka)
{
    // Only one list works at a time: the transfer controls and the print panel hide, and the
    // visits of any earlier action are forgotten.
    RadioGroupET->hide();
    DBNavigatorET->hide();
    PanelObdIDat->hide();
    m_navstivene.clear();
    // Item 0 corrects; any other item deletes.
    const ui::Akcia akcia = polozka == 0 ? ui::Akcia::Oprav : ui::Akcia::Vymaz;
    inseminacie->zvolAkciu(akcia);
    // The list may not take the action, for example with no record to act on; then the choice is
    // undone and the transfer controls return.
    if (inseminacie->stav().akcia() != akcia) {
        // Nothing to correct.
        RadioGroupIN->clear();
        RadioGroupET->show();
        DBNavigatorET->show();
        return;
    }
    // Only a correction locks the cow list; during a deletion the user may still move to another
    // cow.
    if (akcia == ui::Akcia::Oprav) {
        povolZoznamKrav(false);
        // The transfer's boxes stay closed while an insemination is corrected.
        DBEditETmatka->setEnabled(false);
        DBEditETznak->setEnabled(false);
    }
}

void TFrameOUOpravInsem::zvolPrenos()
{
    // Another item ends the deletions still offered.
    if (inseminacie->stav().akcia() == ui::Akcia::Vymaz)
        inseminacie->zrus();
    // The insemination controls hide while the transfer is corrected.
    RadioGroupIN->hide();
    DBNavigatorIN->hide();
    PanelObdIDat->hide();
    m_navstivene.clear();
    prenos->zvolAkciu(ui::Akcia::Oprav);
    if (prenos->stav().akcia() != ui::Akcia::Oprav) {
        RadioGroupET->clear();
        RadioGroupIN->show();
        DBNavigatorIN->show();
        return;
    }
    // The cow list locks as it does for an insemination correction.
    povolZoznamKrav(false);
}

void TFrameOUOpravInsem::ukonciInseminacie()
{
    // Runs when either list ends its action, saved or cancelled: both groups are cleared and
    // shown, the cow list enabled, the visits forgotten.
    RadioGroupIN->clear();
    RadioGroupET->clear();
    for (QWidget *w : std::initializer_list<QWidget *>{RadioGroupIN, DBNavigatorIN, RadioGroupET, DBNavigatorET})
        w->show();
    povolZoznamKrav(true);
    m_navstivene.clear();
    if (m_ostavaZrus) {
        // Delete stays offered beside the moving buttons until another item is chosen.
        m_ostavaZrus = false;
        // Delete is chosen again directly on the list, without the radio group, which stays
        // cleared.
        inseminacie->zvolAkciu(ui::Akcia::Vymaz);
        RadioGroupET->show();
        DBNavigatorET->show();
        QList<ui::DBNavigator::Button> tlacidla = ui::DBNavigator::movingButtons();
        tlacidla << ui::DBNavigator::Delete;
        DBNavigatorIN->setVisibleButtons(tlacidla);
    }
    DBNavigatorIN->setFocus(Qt::OtherFocusReason);
}

void TFrameOUOpravInsem::zvolOtelenia(int polozka)
{
    // The same pattern for calvings: an action the list does not take clears the group, a
    // correction locks the cow list, a deletion does not.
    PanelObdDat->hide();
    const ui::Akcia akcia = polozka == 0 ? ui::Akcia::Oprav : ui::Akcia::Vymaz;
    otelenia->zvolAkciu(akcia);
    if (otelenia->stav().akcia() != akcia) {
        RadioGroupOT->clear();
        return;
    }
    if (akcia == ui::Akcia::Oprav)
        povolZoznamKrav(false);
}

void TFrameOUOpravInsem::vyhladaj(QLineEdit *cislo)
{
    // Empty text asks for a number. Otherwise the list moves to the row with that cow number,
    // matched case-sensitively; a number not found shows a plain message under the program
    // caption.
    const QString text = cislo->text().trimmed();
    if (text.isEmpty()) {
        ui::dialogs().error(T::NieSuPodmienky, T::Titulok);
    } else if (!zoznamKrav->nastavNaRiadok({QStringLiteral("cis_plem")}, {text}, Qt::CaseSensitive, true)) {
        ui::dialogs().message(T::PlemennicaNieJeVDatabaze, TitulokProgramu, ui::Dialogs::Icon::None);
    }
    // In every case the box is emptied and focus goes to the grid of the same sheet.
    cislo->clear();
    (cislo == EditPlem ? DBGridZU : DBGridZUO)->setFocus(Qt::OtherFocusReason);
}

void TFrameOUOpravInsem::zrusPlemennicu()
{
    const QString krava = zoznamKrav->hodnota(QStringLiteral("cis_plem"));
    // Nothing happens without a current cow.
    if (krava.isEmpty())
        return;
    // The default answer is No, so Enter on the question keeps the cow.
    if (!ui::dialogs().askDefaultNo(T::OtazkaZruseniaPlemennice, T::Titulok, ui::Dialogs::Icon::Information))
        return;
    try {
        ui::WaitCursor wait;
        m_opravy.zrusPlemennicu(krava);
    } catch (const db::DbError &e) {
        // After a server error the overviews are not refreshed and the list is not reloaded.
        ui::dialogs().error(T::ChybaZrusenia + e.message(), T::Titulok);
        return;
    }
    // After the removal: the refresh hook for the cow, the success box, then the cow list read
    // again.
    m_prepojenie.poZapise({krava}, T::TitulokB, T::ChybaObnovy);
    ui::dialogs().information(T::PlemennicaZrusena, T::TitulokB);
    zoznamKrav->obnov();
}

void TFrameOUOpravInsem::poZmene(const QString &krava, const QString &sprava)
{
    // The post-write hook refreshes what shows the cow, under the corrections' caption and
    // refresh-error text. An empty message shows no box, as after a transfer correction.
    m_prepojenie.poZapise({krava}, T::TitulokB, T::ChybaObnovy);
    if (!sprava.isEmpty())
        ui::dialogs().information(sprava, T::TitulokB);
}

// --- The log prints -------------------------------------------------------------------------------

void TFrameOUOpravInsem::ukazPanelObdobia(QWidget *panel, ui::PoleDatumu *od, ui::PoleDatumu *po)
{
    const QDate dnes = common::datum::dnes();
    // Both dates are limited to the range from OpravyUdajov::najskorsie(today) to today; Od starts
    // at predvoleneOd(today) and Do at today.
    od->setDateRange(OpravyUdajov::najskorsie(dnes), dnes);
    po->setDateRange(OpravyUdajov::najskorsie(dnes), dnes);
    od->setDate(OpravyUdajov::predvoleneOd(dnes));
    po->setDate(dnes);
    // A fixed position inside the work area, raised above the sheets.
    panel->move(265, 235);
    panel->raise();
    panel->show();
    od->box()->setFocus(Qt::OtherFocusReason);
}

void TFrameOUOpravInsem::tlacLogu(Log log)
{
    const bool ins = log == Log::Inseminacie;
    QWidget *panel = ins ? PanelObdIDat : PanelObdDat;
    ui::PoleDatumu *od = ins ? DateTimePickerIOd : DateTimePickerOd;
    ui::PoleDatumu *po = ins ? DateTimePickerIDo : DateTimePickerDo;
    // Both dates must pass their box's own confirmation; a refused one leaves the panel open.
    if (!od->potvrd() || !po->potvrd())
        return;
    TlacLogu t;
    try {
        t = m_opravy.tlacLogu(log, od->date(), po->date());
    } catch (const db::DbError &e) {
        ui::dialogs().error(e.message(), T::Titulok);
        return;
    }
    // A text in chyba means there is nothing to print: the text is shown, the panel stays, and for
    // a wrong period both dates return to their defaults.
    if (!t.chyba.isEmpty()) {
        ui::dialogs().error(t.chyba, T::Titulok);
        if (t.chyba == T::ChybneObdobie) {
            const QDate dnes = common::datum::dnes();
            od->setDate(OpravyUdajov::predvoleneOd(dnes));
            po->setDate(dnes);
        }
        return;
    }
    // Printed on the data module's connection, then the panel closes.
    reports::printReport(m_dm, t.beh);
    panel->hide();
}

} // namespace bovitrak::events
