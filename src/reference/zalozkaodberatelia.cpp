/*
 * Builds and runs the tab for customer companies (todb_pod) and their herds (todb_chv). Two
 * ui::UpravaZoznamu lists share one panel of boxes and sit side by side in the grid panel: podniky
 * is keyed on krok and podn, and chovy on chma. The herd list has no fixed query. nacitajChovy
 * gives it one built from the current company's key when the company row moves while herds are
 * browsed, when a company action ends, at construction and on opening. Each list's action signals
 * hide the other list's action group and navigator, and a herd action also disables the company
 * grid. Price and count boxes are read as doubles through Menovky checks, and a box whose stored
 * value is NULL keeps it.
 */
#include "zalozkaodberatelia.h"

#include "ui/upravazoznamu.h"
#include "ui/usporiadanie.h"

#include "common/displayformat.h"
#include "common/kodlinie.h"
#include "db/dberror.h"
#include "db/scratchquery.h"
#include "db/splice.h"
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
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace bovitrak::reference {

namespace t = textyMenovky;

namespace {

// A price or count as a box shows it once it is taken: its shortest form with a
// decimal comma ("12,5", "0").
QString akoCislo(double hodnota)
{
    return common::format::value(hodnota, QString());
}

// The value of a price or count box for the store.
double hodnotaBoxu(const QLineEdit *box, QString (*kontrola)(const QString &, double &))
{
    double hodnota = 0.0;
    // The check fills hodnota from the text and returns a message. That message is handed to
    // odmietniAk before the value is returned, so a refused text never yields the starting 0.0
    // silently.
    ui::odmietniAk(kontrola(box->text(), hodnota));
    return hodnota;
}

using Z = ZalozkaOdberatelia;

// The boxes of a company in Enter order.
const ui::Pole<Z> PoliaPodniku[] = {
    // member, objectName, label, column, key or not, {grid, row, label column}
    {&Z::DBEditKrOk, "DBEditKrOk", "p o d n i k:", "krok", ui::Kluc, {0, 0, 0}},
    {&Z::DBEditPodn, "DBEditPodn", "", "podn", ui::Kluc, {0, 0, 2}},
    {&Z::DBEditPodON, "DBEditPodON", "názov podniku", "podn_nazov", ui::Udaj, {0, 1, 0}},
    {&Z::DBEditPodOUl, "DBEditPodOUl", "ulica/pop. číslo", "podn_ulicaCis", ui::Udaj, {0, 2, 0}},
    {&Z::DBEditPodOPSC, "DBEditPodOPSC", "PSČ", "podn_PSC", ui::Udaj, {0, 3, 0}},
    {&Z::DBEditPodOS, "DBEditPodOS", "sídlo", "podn_sidlo", ui::Udaj, {0, 4, 0}},
    {&Z::DBEditICOO, "DBEditICOO", "IČO:", "ICO", ui::Udaj, {0, 5, 0}},
    {&Z::DBEditDICO, "DBEditDICO", "DIČ:", "DICO", ui::Udaj, {0, 6, 0}},
    {&Z::DBEditICDPHO, "DBEditICDPHO", "IčDPH:", "ICDPH", ui::Udaj, {0, 7, 0}},
    {&Z::DBEditCena, "DBEditCena", "Cena/úkon:", "Cena_ukon", ui::Udaj, {0, 8, 0}},
};

// The boxes of a herd in Enter order.
const ui::Pole<Z> PoliaChovu[] = {
    {&Z::DBEditCHMa, "DBEditCHMa", "chov:", "chma", ui::Kluc, {0, 0, 0}},
    {&Z::DBEditCHMaN, "DBEditCHMaN", "názov chovu", "chov_nazov", ui::Udaj, {0, 1, 0}},
    {&Z::DBEditStK, "DBEditStK", "stav kráv", "mstvk", ui::Udaj, {0, 2, 0}},
    {&Z::DBEditStJ, "DBEditStJ", "stav jalovíc", "mstvj", ui::Udaj, {0, 3, 0}},
};

} // namespace

ZalozkaOdberatelia::ZalozkaOdberatelia(db::TDMBovidat &dm, QWidget *parent) : QWidget(parent), m_dm(dm), m_menovky(dm)
{
    setObjectName(QStringLiteral("ZalozkaOdberatelia"));
    postavRozlozenie();
    naviazPodniky(dm);
    naviazChovy(dm);
    nastavKontroly();
    // nacitajChovy runs last, because it needs the company list, the herd list and the checks all
    // in place.
    nacitajChovy();
}

void ZalozkaOdberatelia::postavRozlozenie()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    PanelOdbUdaje = ui::makePanel(this, QStringLiteral("PanelOdbUdaje"));
    auto *hore = new QHBoxLayout(PanelOdbUdaje);

    // The company: its boxes, navigator and action group.
    auto *podnik = new QGridLayout;
    // The company part gets stretch 2 against the herd part's 1, so it takes about two thirds of
    // the spare width.
    hore->addLayout(podnik, 2);
    // Both key boxes share row 0: krok in label column 0 and podn, with an empty label, in label
    // column 2. The rest of the company boxes fill rows 1 to 8.
    ui::postavPolia(this, PoliaPodniku, {podnik});
    DBNavigatorPodn = new ui::DBNavigator(PanelOdbUdaje);
    DBNavigatorPodn->setObjectName(QStringLiteral("DBNavigatorPodn"));
    // Row 9, four columns wide, puts the navigator under the nine box rows 0 to 8. The action
    // group follows on row 10.
    podnik->addWidget(DBNavigatorPodn, 9, 0, 1, 4);
    RadioGroupOdbA =
        new ui::RadioGroup(QStringLiteral("Aktualizácia podnikov:"),
                           {QStringLiteral("pridaj"), QStringLiteral("oprav"), QStringLiteral("vymaž")}, PanelOdbUdaje);
    RadioGroupOdbA->setObjectName(QStringLiteral("RadioGroupOdbA"));
    podnik->addWidget(RadioGroupOdbA, 10, 0, 1, 4);

    // The herd: its boxes (with their labels), navigator and action group.
    auto *chov = new QVBoxLayout;
    hore->addLayout(chov, 1);
    // The herd boxes and their labels live in their own panel, so the whole herd block can be
    // hidden or shown with one call.
    PanelOdbChov = ui::makePanel(PanelOdbUdaje, QStringLiteral("PanelOdbChov"));
    auto *chovPolia = new QGridLayout(PanelOdbChov);
    chovPolia->setContentsMargins(0, 0, 0, 0);
    ui::postavPolia(this, PoliaChovu, {chovPolia});
    chov->addWidget(PanelOdbChov);
    DBNavigatorCHMa = new ui::DBNavigator(PanelOdbUdaje);
    DBNavigatorCHMa->setObjectName(QStringLiteral("DBNavigatorCHMa"));
    chov->addWidget(DBNavigatorCHMa);
    RadioGroupOdbACH =
        new ui::RadioGroup(QStringLiteral("Aktualizácia chovov:"),
                           {QStringLiteral("pridaj"), QStringLiteral("oprav"), QStringLiteral("vymaž")}, PanelOdbUdaje);
    RadioGroupOdbACH->setObjectName(QStringLiteral("RadioGroupOdbACH"));
    chov->addWidget(RadioGroupOdbACH);
    chov->addStretch(1);

    auto *skupiny = new QVBoxLayout;
    hore->addLayout(skupiny);
    RadioGroupOdbS =
        new ui::RadioGroup(QStringLiteral("Usporiadať podniky podľa:"),
                           {QStringLiteral("identifikácie"), QStringLiteral("názvu podniku")}, PanelOdbUdaje);
    RadioGroupOdbS->setObjectName(QStringLiteral("RadioGroupOdbS"));
    RadioGroupOdbR = new ui::RadioGroup(QStringLiteral("Tlače:"), {QStringLiteral("skrátený"), QStringLiteral("úplný")},
                                        PanelOdbUdaje);
    RadioGroupOdbR->setObjectName(QStringLiteral("RadioGroupOdbR"));
    skupiny->addWidget(RadioGroupOdbS);
    skupiny->addWidget(RadioGroupOdbR);
    skupiny->addStretch(1);
    layout->addWidget(PanelOdbUdaje);

    PanelOdbZoznam = ui::makePanel(this, QStringLiteral("PanelOdbZoznam"));
    auto *dole = new QHBoxLayout(PanelOdbZoznam);
    dole->setContentsMargins(0, 0, 0, 0);
    DBGridOdbP = ui::makeGrid(PanelOdbZoznam, QStringLiteral("DBGridOdbP"));
    DBGridOdbCH = ui::makeGrid(PanelOdbZoznam, QStringLiteral("DBGridOdbCH"));
    // The company grid and the herd grid split the width 3 to 2.
    dole->addWidget(DBGridOdbP, 3);
    dole->addWidget(DBGridOdbCH, 2);
    layout->addWidget(PanelOdbZoznam, 1);
}

void ZalozkaOdberatelia::naviazPodniky(db::TDMBovidat &dm)
{
    podniky = new ui::UpravaZoznamu(dm, DBGridOdbP, DBNavigatorPodn, RadioGroupOdbA, this);
    podniky->setObjectName(QStringLiteral("ADOTableOdbP"));
    podniky->nastavDotaz(Menovky::dotazOdberatelov());
    podniky->nastavTabulku(QStringLiteral("todb_pod"));
    podniky->nastavKluc({QStringLiteral("krok"), QStringLiteral("podn")});
    // Only the grid's display of Cena_ukon gets this format. The box is shaped by akoCislo
    // instead.
    podniky->nastavFormat(QStringLiteral("Cena_ukon"), QStringLiteral("###.##"));
    podniky->nastavStlpceGridu({{QStringLiteral("krok"), QStringLiteral("krOk")},
                                {QStringLiteral("podn"), QStringLiteral("pod")},
                                {QStringLiteral("podn_nazov"), QStringLiteral("  názov podniku")},
                                {QStringLiteral("podn_sidlo"), QStringLiteral("  sídlo")}});
    ui::naviazPolia(this, PoliaPodniku, podniky);
    podniky->titulokChyby = t::TitulokOdberatelia;
    podniky->ulozenie = [this] {
        const Odberatel o = podnikZBoxov();
        if (pridava(podniky))
            m_menovky.pridajOdberatela(o);
        else
            m_menovky.opravOdberatela(o);
    };
    // The company goes together with its herds.
    podniky->zmazanie = [this] {
        m_menovky.zmazOdberatela(podniky->hodnota(QStringLiteral("krok")), podniky->hodnota(QStringLiteral("podn")));
    };

    // While a company is added or corrected its herds step aside; while it is
    // deleted they stay in sight, without their action group and navigator.
    connect(podniky, &ui::UpravaZoznamu::akciaZvolena, this, [this](ui::Akcia akcia) {
        zobrazSkupiny(false);
        RadioGroupOdbACH->clear();
        RadioGroupOdbACH->hide();
        DBNavigatorCHMa->hide();
        // With Pridaj or Oprav, upravuje is true and the herd boxes and grid are hidden. With a
        // delete, upravuje is false and both stay visible.
        const bool upravuje = akcia == ui::Akcia::Pridaj || akcia == ui::Akcia::Oprav;
        PanelOdbChov->setVisible(!upravuje);
        DBGridOdbCH->setVisible(!upravuje);
    });
    connect(podniky, &ui::UpravaZoznamu::akciaUkoncena, this, [this] {
        zobrazSkupiny(true);
        RadioGroupOdbACH->clear();
        RadioGroupOdbACH->show();
        DBNavigatorCHMa->show();
        PanelOdbChov->show();
        DBGridOdbCH->show();
        // The herds are read again, because the company the list now stands on may differ from the
        // one before the action.
        nacitajChovy();
    });
    // A move of the company row reloads the herds only while the herd list is browsing. This keeps
    // an open herd edit from being replaced.
    connect(DBGridOdbP->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (chovy->stav().prehliada())
            nacitajChovy();
    });

    // Index 0 also puts the herds in identification order. Any other index changes only the
    // companies' order, and the herds keep theirs.
    connect(RadioGroupOdbS, &ui::RadioGroup::clicked, this, [this](int index) {
        RadioGroupOdbR->clear();
        if (index == 0) {
            podniky->nastavPoradie(t::PoradieOdberatelovPodlaIdentifikacie);
            chovy->nastavPoradie(t::PoradieChovovPodlaIdentifikacie);
        } else {
            podniky->nastavPoradie(t::PoradieOdberatelovPodlaNazvu);
        }
    });
    connect(RadioGroupOdbR, &ui::RadioGroup::clicked, this, [this](int index) {
        RadioGroupOdbS->clear();
        tlac(index);
    });
}

void ZalozkaOdberatelia::naviazChovy(db::TDMBovidat &dm)
{
    chovy = new ui::UpravaZoznamu(dm, DBGridOdbCH, DBNavigatorCHMa, RadioGroupOdbACH, this);
    chovy->setObjectName(QStringLiteral("ADOTableOdbCH"));
    // No query is set here. nacitajChovy sets one for each company before the herds are opened.
    chovy->nastavTabulku(QStringLiteral("todb_chv"));
    // Within the rows of one company the herd number alone finds a herd again.
    chovy->nastavKluc({QStringLiteral("chma")});
    chovy->nastavStlpceGridu({{QStringLiteral("chma"), QStringLiteral("chov")},
                              {QStringLiteral("chov_nazov"), QStringLiteral("  názov chovu")}});
    ui::naviazPolia(this, PoliaChovu, chovy);
    chovy->titulokChyby = t::TitulokOdberatelia;
    chovy->ulozenie = [this] {
        const Chov c = chovZBoxov();
        // A new herd takes krok and podn from the company boxes, and a correction takes them from
        // the herd row (see chovZBoxov).
        if (pridava(chovy))
            m_menovky.pridajChov(c);
        else
            m_menovky.opravChov(c);
    };
    // Any DbError while storing a herd shows the fixed input-error text, not the error's own
    // message.
    chovy->chybaUlozenia = [](const db::DbError &) {
        ui::dialogs().message(t::ChybaZadavania, QStringLiteral("Bovitrak"), ui::Dialogs::Icon::None);
    };
    chovy->zmazanie = [this] {
        // Deletes by the herd row's own krok, podn and chma, not by the company boxes.
        m_menovky.zmazChov(chovy->hodnota(QStringLiteral("krok")), chovy->hodnota(QStringLiteral("podn")),
                           chovy->hodnota(QStringLiteral("chma")));
    };

    // While a herd is edited the company stays where it is.
    connect(chovy, &ui::UpravaZoznamu::akciaZvolena, this, [this] {
        zobrazSkupiny(false);
        RadioGroupOdbA->clear();
        RadioGroupOdbA->hide();
        DBNavigatorPodn->hide();
        // The company grid is disabled, so the current company cannot move, and so cannot trigger
        // a reload, while a herd is edited.
        DBGridOdbP->setEnabled(false);
    });
    connect(chovy, &ui::UpravaZoznamu::akciaUkoncena, this, [this] {
        zobrazSkupiny(true);
        RadioGroupOdbA->clear();
        RadioGroupOdbA->show();
        DBNavigatorPodn->show();
        DBGridOdbP->setEnabled(true);
    });
}

void ZalozkaOdberatelia::nastavKontroly()
{
    podniky->nastavKontrolu(DBEditKrOk, [this] { skontrolujKrok(); });
    podniky->nastavKontrolu(DBEditPodn, [this] { skontrolujPodnik(); });
    podniky->nastavKontrolu(DBEditPodON, [this] { vyzadujText(DBEditPodON, t::NespravnyNazovOdberatela); });
    podniky->nastavKontrolu(DBEditPodOPSC, [this] { doplnKod(DBEditPodOPSC, &Menovky::doplnPSC); });
    podniky->nastavKontrolu(DBEditPodOS, [this] { vyzadujText(DBEditPodOS, t::NespravneSidloOdberatela); });
    podniky->nastavKontrolu(DBEditICOO, [this] { doplnKod(DBEditICOO, &Menovky::doplnICO); });
    podniky->nastavKontrolu(DBEditDICO, [this] { doplnKod(DBEditDICO, &Menovky::doplnICO); });
    // Price and count boxes are rewritten to their shortest number form through skontrolujHodnotu.
    // An empty box is left empty.
    podniky->nastavKontrolu(DBEditCena, [this] { skontrolujHodnotu(DBEditCena, &Menovky::skontrolujCenuUkonu); });
    // DBEditCena and DBEditStJ, the last entries of their tables, are each list's last required
    // box.
    podniky->nastavPoslednePovinne(DBEditCena);

    chovy->nastavKontrolu(DBEditCHMa, [this] { skontrolujChov(); });
    chovy->nastavKontrolu(DBEditCHMaN, [this] { vyzadujText(DBEditCHMaN, t::NespravnyNazovChovu); });
    chovy->nastavKontrolu(DBEditStK, [this] { skontrolujHodnotu(DBEditStK, &Menovky::skontrolujStavKrav); });
    chovy->nastavKontrolu(DBEditStJ, [this] { skontrolujHodnotu(DBEditStJ, &Menovky::skontrolujStavJalovic); });
    chovy->nastavPoslednePovinne(DBEditStJ);
}

void ZalozkaOdberatelia::otvor()
{
    // A list opened again starts in the data set's own order, as its sort group shows.
    podniky->model()->nastavPoradie(QString());
    chovy->model()->nastavPoradie(QString());
    // Opening the companies moves to the first one, which reads its herds
    // (unless there is none); they are not read a second time.
    m_chovyNacitane = false;
    // Opening moves to the first company. Through currentRowChanged, that can call nacitajChovy,
    // which sets m_chovyNacitane.
    podniky->otvor();
    if (!m_chovyNacitane)
        nacitajChovy();
    PanelOdbUdaje->show();
    PanelOdbZoznam->show();
    PanelOdbChov->show();
    DBGridOdbCH->show();
    // This undoes the disabling a herd action leaves on the company grid, in case the tab was
    // closed during one.
    DBGridOdbP->setEnabled(true);
    for (ui::RadioGroup *g : {RadioGroupOdbS, RadioGroupOdbA, RadioGroupOdbACH, RadioGroupOdbR}) {
        g->clear();
        g->show();
    }
    DBNavigatorPodn->show();
    DBNavigatorCHMa->show();
}

void ZalozkaOdberatelia::zatvor()
{
    podniky->zatvor();
    chovy->zatvor();
    PanelOdbUdaje->hide();
    PanelOdbZoznam->hide();
}

void ZalozkaOdberatelia::nacitajChovy()
{
    // The flag is set first, so an empty or failed load also counts as done for otvor.
    m_chovyNacitane = true;
    const QStringList kluc = podniky->aktualnyKluc();
    // A key list that does not hold both krok and podn means there is no current company, for
    // example in an empty list. The herds are then closed and their action group disabled.
    if (kluc.size() != 2) {
        chovy->zatvor();
        RadioGroupOdbACH->setEnabled(false);
        return;
    }
    chovy->nastavDotaz(Menovky::dotazChovov(kluc.at(0), kluc.at(1)));
    try {
        chovy->otvor();
    } catch (const db::DbError &e) {
        chovy->zatvor();
        RadioGroupOdbACH->setEnabled(false);
        ui::dialogs().error(e.message(), t::TitulokMenovka);
        return;
    }
    RadioGroupOdbACH->setEnabled(true);
}

void ZalozkaOdberatelia::zobrazSkupiny(bool zobraz)
{
    // Both the sort group and the print group lose their mark on every call, whether they are
    // being shown or hidden.
    for (ui::RadioGroup *g : {RadioGroupOdbS, RadioGroupOdbR}) {
        g->clear();
        g->setVisible(zobraz);
    }
}

bool ZalozkaOdberatelia::pridava(const ui::UpravaZoznamu *zoznam)
{
    return zoznam->stav().akcia() == ui::Akcia::Pridaj;
}

void ZalozkaOdberatelia::vyzadujText(QLineEdit *box, const QString &sprava)
{
    ui::odmietniAk(Menovky::skontrolujNeprazdne(box->text(), sprava));
}

void ZalozkaOdberatelia::doplnKod(QLineEdit *box, QString (*doplnenie)(const QString &))
{
    // Only the company list's action is asked, because every padded box belongs to the company.
    if (pridava(podniky))
        box->setText(doplnenie(box->text()));
}

void ZalozkaOdberatelia::skontrolujHodnotu(QLineEdit *box, QString (*kontrola)(const QString &, double &))
{
    // An empty box stays empty: a record's NULL the user left alone is no 0.
    if (box->text().trimmed().isEmpty())
        return;
    // For example, if the check reads 12.5 from the box, the box then shows "12,5". A refused text
    // stops at odmietniAk inside hodnotaBoxu, before the box is rewritten.
    box->setText(akoCislo(hodnotaBoxu(box, kontrola)));
}

void ZalozkaOdberatelia::skontrolujKrok()
{
    QString krok = DBEditKrOk->text();
    // The adjusted krok reaches the box only after odmietniAk returns.
    ui::odmietniAk(Menovky::skontrolujKrok(krok));
    DBEditKrOk->setText(krok);
}

void ZalozkaOdberatelia::skontrolujPodnik()
{
    QString podn = DBEditPodn->text();
    // The company number is checked together with krok in DBEditKrOk. It is written back before
    // the message is handed on.
    const QString sprava = m_menovky.skontrolujPodnik(DBEditKrOk->text(), podn);
    DBEditPodn->setText(podn);
    ui::odmietniAk(sprava);
}

void ZalozkaOdberatelia::skontrolujChov()
{
    QString chma = DBEditCHMa->text();
    // The herd is checked against krok and podn as the company boxes show them.
    const QString sprava = m_menovky.skontrolujChov(DBEditKrOk->text(), DBEditPodn->text(), chma);
    DBEditCHMa->setText(chma);
    ui::odmietniAk(sprava);
}

Odberatel ZalozkaOdberatelia::podnikZBoxov() const
{
    Odberatel o;
    o.krok = podniky->textPola(DBEditKrOk);
    o.podn = podniky->textPola(DBEditPodn);
    o.nazov = podniky->textPola(DBEditPodON);
    o.ulicaCis = podniky->textPola(DBEditPodOUl);
    o.sidlo = podniky->textPola(DBEditPodOS);
    o.psc = podniky->textPola(DBEditPodOPSC);
    o.ico = podniky->textPola(DBEditICOO);
    o.dico = podniky->textPola(DBEditDICO);
    o.icdph = podniky->textPola(DBEditICDPHO);
    // An untouched empty box of a stored record keeps its NULL.
    if (!podniky->hodnotaPola(DBEditCena).isNull())
        o.cenaUkon = hodnotaBoxu(DBEditCena, &Menovky::skontrolujCenuUkonu);
    return o;
}

Chov ZalozkaOdberatelia::chovZBoxov() const
{
    Chov c;
    // While adding, the herd takes the company from the company boxes. While correcting, it keeps
    // the krok and podn stored in its own row.
    if (pridava(chovy)) {
        // A new herd belongs to the current company.
        c.krok = DBEditKrOk->text();
        c.podn = DBEditPodn->text();
    } else {
        c.krok = chovy->hodnota(QStringLiteral("krok"));
        c.podn = chovy->hodnota(QStringLiteral("podn"));
    }
    c.chma = chovy->textPola(DBEditCHMa);
    c.nazov = chovy->textPola(DBEditCHMaN);
    // The counts follow the same NULL rule as the price: a NULL stored value leaves mstvk or mstvj
    // unset.
    if (!chovy->hodnotaPola(DBEditStK).isNull())
        c.mstvk = hodnotaBoxu(DBEditStK, &Menovky::skontrolujStavKrav);
    if (!chovy->hodnotaPola(DBEditStJ).isNull())
        c.mstvj = hodnotaBoxu(DBEditStJ, &Menovky::skontrolujStavJalovic);
    return c;
}

void ZalozkaOdberatelia::tlac(int polozka)
{
    // Index 0 prints the short report of customers, and any other index prints the full one.
    reports::printReport(m_dm, Menovky::zostavaOdberatelov(polozka == 0 ? RozsahTlace::Skrateny : RozsahTlace::Uplny));
}

} // namespace bovitrak::reference
