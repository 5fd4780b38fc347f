#include "zalozkaodberatelia.h"

#include "ui/upravazoznamu.h"
#include "ui/usporiadanie.h"

#include "ui/dialogs.h"
#include "db/dberror.h"
#include "db/scratchquery.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "common/kodlinie.h"
#include "common/displayformat.h"
#include "reports/engine/printreport.h"
#include "ui/dbnavigator.h"
#include "ui/editevents.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/radiogroup.h"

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

// The value of a price or count box for the store; a value the box check would
// refuse is refused here too (Post pressed before the box was left).
double hodnotaBoxu(const QLineEdit *box, QString (*kontrola)(const QString &, double &))
{
    double hodnota = 0.0;
    const QString chyba = kontrola(box->text(), hodnota);
    if (!chyba.isEmpty())
        throw db::DbError(chyba);
    return hodnota;
}

} // namespace

ZalozkaOdberatelia::ZalozkaOdberatelia(db::TDMBovidat &dm, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_menovky(dm)
{
    setObjectName(QStringLiteral("ZalozkaOdberatelia"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    PanelOdbUdaje = ui::makePanel(this, QStringLiteral("PanelOdbUdaje"));
    auto *hore = new QHBoxLayout(PanelOdbUdaje);

    // The company: its boxes, navigator and action group.
    auto *podnik = new QGridLayout;
    hore->addLayout(podnik, 2);
    const auto edit = [](QGridLayout *g, int row, int col, const char *name, const QString &label) {
        return ui::addEdit(g, row, col, QString::fromLatin1(name), label);
    };
    DBEditKrOk = edit(podnik, 0, 0, "DBEditKrOk", QStringLiteral("p o d n i k:"));
    DBEditPodn = edit(podnik, 0, 2, "DBEditPodn", QString());
    DBEditPodON = edit(podnik, 1, 0, "DBEditPodON", QStringLiteral("názov podniku"));
    DBEditPodOUl = edit(podnik, 2, 0, "DBEditPodOUl", QStringLiteral("ulica/pop. číslo"));
    DBEditPodOPSC = edit(podnik, 3, 0, "DBEditPodOPSC", QStringLiteral("PSČ"));
    DBEditPodOS = edit(podnik, 4, 0, "DBEditPodOS", QStringLiteral("sídlo"));
    DBEditICOO = edit(podnik, 5, 0, "DBEditICOO", QStringLiteral("IČO:"));
    DBEditDICO = edit(podnik, 6, 0, "DBEditDICO", QStringLiteral("DIČ:"));
    DBEditICDPHO = edit(podnik, 7, 0, "DBEditICDPHO", QStringLiteral("IčDPH:"));
    DBEditCena = edit(podnik, 8, 0, "DBEditCena", QStringLiteral("Cena/úkon:"));
    DBNavigatorPodn = new ui::DBNavigator(PanelOdbUdaje);
    DBNavigatorPodn->setObjectName(QStringLiteral("DBNavigatorPodn"));
    podnik->addWidget(DBNavigatorPodn, 9, 0, 1, 4);
    RadioGroupOdbA = new ui::RadioGroup(QStringLiteral("Aktualizácia podnikov:"),
                                        {QStringLiteral("pridaj"), QStringLiteral("oprav"), QStringLiteral("vymaž")},
                                        PanelOdbUdaje);
    RadioGroupOdbA->setObjectName(QStringLiteral("RadioGroupOdbA"));
    podnik->addWidget(RadioGroupOdbA, 10, 0, 1, 4);

    // The herd: its boxes (with their labels), navigator and action group.
    auto *chov = new QVBoxLayout;
    hore->addLayout(chov, 1);
    PanelOdbChov = ui::makePanel(PanelOdbUdaje, QStringLiteral("PanelOdbChov"));
    auto *chovPolia = new QGridLayout(PanelOdbChov);
    chovPolia->setContentsMargins(0, 0, 0, 0);
    DBEditCHMa = edit(chovPolia, 0, 0, "DBEditCHMa", QStringLiteral("chov:"));
    DBEditCHMaN = edit(chovPolia, 1, 0, "DBEditCHMaN", QStringLiteral("názov chovu"));
    DBEditStK = edit(chovPolia, 2, 0, "DBEditStK", QStringLiteral("stav kráv"));
    DBEditStJ = edit(chovPolia, 3, 0, "DBEditStJ", QStringLiteral("stav jalovíc"));
    chov->addWidget(PanelOdbChov);
    DBNavigatorCHMa = new ui::DBNavigator(PanelOdbUdaje);
    DBNavigatorCHMa->setObjectName(QStringLiteral("DBNavigatorCHMa"));
    chov->addWidget(DBNavigatorCHMa);
    RadioGroupOdbACH = new ui::RadioGroup(QStringLiteral("Aktualizácia chovov:"),
                                          {QStringLiteral("pridaj"), QStringLiteral("oprav"), QStringLiteral("vymaž")},
                                          PanelOdbUdaje);
    RadioGroupOdbACH->setObjectName(QStringLiteral("RadioGroupOdbACH"));
    chov->addWidget(RadioGroupOdbACH);
    chov->addStretch(1);

    auto *skupiny = new QVBoxLayout;
    hore->addLayout(skupiny);
    RadioGroupOdbS = new ui::RadioGroup(QStringLiteral("Usporiadať podniky podľa:"),
                                        {QStringLiteral("identifikácie"), QStringLiteral("názvu podniku")},
                                        PanelOdbUdaje);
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
    dole->addWidget(DBGridOdbP, 3);
    dole->addWidget(DBGridOdbCH, 2);
    layout->addWidget(PanelOdbZoznam, 1);

    podniky = new ui::UpravaZoznamu(dm, DBGridOdbP, DBNavigatorPodn, RadioGroupOdbA, this);
    podniky->setObjectName(QStringLiteral("ADOTableOdbP"));
    podniky->nastavDotaz(QStringLiteral("SELECT krok, podn, podn_nazov, podn_ulicaCis, podn_PSC, podn_sidlo, ICO, "
                                        "DICO, ICDPH, Cena_ukon FROM todb_pod ORDER BY krok, podn"));
    podniky->nastavKluc({QStringLiteral("krok"), QStringLiteral("podn")});
    podniky->nastavFormat(QStringLiteral("Cena_ukon"), QStringLiteral("###.##"));
    podniky->nastavStlpceGridu({{QStringLiteral("krok"), QStringLiteral("krOk")},
                                {QStringLiteral("podn"), QStringLiteral("pod")},
                                {QStringLiteral("podn_nazov"), QStringLiteral("  názov podniku")},
                                {QStringLiteral("podn_sidlo"), QStringLiteral("  sídlo")}});
    podniky->pridajPole(DBEditKrOk, QStringLiteral("krok"), true);
    podniky->pridajPole(DBEditPodn, QStringLiteral("podn"), true);
    podniky->pridajPole(DBEditPodON, QStringLiteral("podn_nazov"));
    podniky->pridajPole(DBEditPodOUl, QStringLiteral("podn_ulicaCis"));
    podniky->pridajPole(DBEditPodOPSC, QStringLiteral("podn_PSC"));
    podniky->pridajPole(DBEditPodOS, QStringLiteral("podn_sidlo"));
    podniky->pridajPole(DBEditICOO, QStringLiteral("ICO"));
    podniky->pridajPole(DBEditDICO, QStringLiteral("DICO"));
    podniky->pridajPole(DBEditICDPHO, QStringLiteral("ICDPH"));
    podniky->pridajPole(DBEditCena, QStringLiteral("Cena_ukon"));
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

    chovy = new ui::UpravaZoznamu(dm, DBGridOdbCH, DBNavigatorCHMa, RadioGroupOdbACH, this);
    chovy->setObjectName(QStringLiteral("ADOTableOdbCH"));
    // Within the rows of one company the herd number alone finds a herd again.
    chovy->nastavKluc({QStringLiteral("chma")});
    chovy->nastavStlpceGridu(
        {{QStringLiteral("chma"), QStringLiteral("chov")}, {QStringLiteral("chov_nazov"), QStringLiteral("  názov chovu")}});
    chovy->pridajPole(DBEditCHMa, QStringLiteral("chma"), true);
    chovy->pridajPole(DBEditCHMaN, QStringLiteral("chov_nazov"));
    chovy->pridajPole(DBEditStK, QStringLiteral("mstvk"));
    chovy->pridajPole(DBEditStJ, QStringLiteral("mstvj"));
    chovy->ulozenie = [this] {
        const Chov c = chovZBoxov();
        if (pridava(chovy))
            m_menovky.pridajChov(c);
        else
            m_menovky.opravChov(c);
    };
    chovy->chybaUlozenia = [](const db::DbError &) {
        ui::dialogs().message(t::ChybaZadavania, QStringLiteral("Bovitrak"), ui::Dialogs::Icon::None);
    };
    chovy->zmazanie = [this] {
        m_menovky.zmazChov(chovy->hodnota(QStringLiteral("krok")), chovy->hodnota(QStringLiteral("podn")),
                           chovy->hodnota(QStringLiteral("chma")));
    };
    nacitajChovy();

    // While a company is added or corrected its herds step aside; while it is
    // deleted they stay in sight, without their action group and navigator.
    connect(podniky, &ui::UpravaZoznamu::akciaZvolena, this, [this](ui::Akcia akcia) {
        zobrazSkupiny(false);
        RadioGroupOdbACH->clear();
        RadioGroupOdbACH->hide();
        DBNavigatorCHMa->hide();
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
        nacitajChovy();
    });
    // While a herd is edited the company stays where it is.
    connect(chovy, &ui::UpravaZoznamu::akciaZvolena, this, [this] {
        zobrazSkupiny(false);
        RadioGroupOdbA->clear();
        RadioGroupOdbA->hide();
        DBNavigatorPodn->hide();
        DBGridOdbP->setEnabled(false);
    });
    connect(chovy, &ui::UpravaZoznamu::akciaUkoncena, this, [this] {
        zobrazSkupiny(true);
        RadioGroupOdbA->clear();
        RadioGroupOdbA->show();
        DBNavigatorPodn->show();
        DBGridOdbP->setEnabled(true);
    });
    connect(DBGridOdbP->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (chovy->stav().prehliada())
            nacitajChovy();
    });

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

    ui::onExit(DBEditKrOk, [this] { DBEditKrOkExit(); });
    ui::onExit(DBEditPodn, [this] { DBEditPodnExit(); });
    ui::onExit(DBEditPodON, [this] { skontrolujNeprazdne(podniky, DBEditPodON, t::NespravnyNazovOdberatela); });
    ui::onExit(DBEditPodOPSC, [this] { doplnKod(DBEditPodOPSC, &Menovky::doplnPSC); });
    ui::onExit(DBEditPodOS, [this] { skontrolujNeprazdne(podniky, DBEditPodOS, t::NespravneSidloOdberatela); });
    ui::onExit(DBEditICOO, [this] { doplnKod(DBEditICOO, &Menovky::doplnICO); });
    ui::onExit(DBEditDICO, [this] { doplnKod(DBEditDICO, &Menovky::doplnICO); });
    ui::onExit(DBEditCena, [this] { DBEditCenaExit(); });
    ui::onExit(DBEditCHMa, [this] { DBEditCHMaExit(); });
    ui::onExit(DBEditCHMaN, [this] { skontrolujNeprazdne(chovy, DBEditCHMaN, t::NespravnyNazovChovu); });
    ui::onExit(DBEditStK, [this] { skontrolujHodnotu(chovy, DBEditStK, &Menovky::skontrolujStavKrav); });
    ui::onExit(DBEditStJ, [this] { DBEditStJExit(); });
}

void ZalozkaOdberatelia::otvor()
{
    // A list opened again starts in the data set's own order, as its sort group shows.
    podniky->model()->nastavPoradie(QString());
    chovy->model()->nastavPoradie(QString());
    podniky->otvor();
    nacitajChovy();
    PanelOdbUdaje->show();
    PanelOdbZoznam->show();
    PanelOdbChov->show();
    DBGridOdbCH->show();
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
    const QStringList kluc = podniky->aktualnyKluc();
    if (kluc.size() != 2) {
        chovy->zatvor();
        RadioGroupOdbACH->setEnabled(false);
        return;
    }
    chovy->nastavDotaz(QStringLiteral("SELECT krok, podn, chma, chov_nazov, mstvk, mstvj FROM todb_chv WHERE krok = ")
                       + sql::text(kluc.at(0)) + QStringLiteral(" AND podn = ") + sql::text(kluc.at(1))
                       + QStringLiteral(" ORDER BY chma"));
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
    for (ui::RadioGroup *g : {RadioGroupOdbS, RadioGroupOdbR}) {
        g->clear();
        g->setVisible(zobraz);
    }
}

bool ZalozkaOdberatelia::upravuje(const ui::UpravaZoznamu *zoznam)
{
    return zoznam->stav().akcia() == ui::Akcia::Pridaj || zoznam->stav().akcia() == ui::Akcia::Oprav;
}

bool ZalozkaOdberatelia::pridava(const ui::UpravaZoznamu *zoznam)
{
    return zoznam->stav().akcia() == ui::Akcia::Pridaj;
}

void ZalozkaOdberatelia::odmietni(QLineEdit *box, const QString &sprava)
{
    ui::dialogs().error(sprava, t::TitulokOdberatelia);
    box->setFocus(Qt::OtherFocusReason);
}

void ZalozkaOdberatelia::skontrolujNeprazdne(const ui::UpravaZoznamu *zoznam, QLineEdit *box, const QString &sprava)
{
    if (!upravuje(zoznam))
        return;
    const QString chyba = Menovky::skontrolujNeprazdne(box->text(), sprava);
    if (!chyba.isEmpty())
        odmietni(box, chyba);
}

void ZalozkaOdberatelia::doplnKod(QLineEdit *box, QString (*doplnenie)(const QString &))
{
    // The codes that carry no message are filled only in a new record.
    if (pridava(podniky))
        box->setText(doplnenie(box->text()));
}

bool ZalozkaOdberatelia::skontrolujHodnotu(const ui::UpravaZoznamu *zoznam, QLineEdit *box,
                                           QString (*kontrola)(const QString &, double &))
{
    if (!upravuje(zoznam))
        return false;
    double hodnota = 0.0;
    const QString chyba = kontrola(box->text(), hodnota);
    if (!chyba.isEmpty()) {
        odmietni(box, chyba);
        return false;
    }
    box->setText(akoCislo(hodnota));
    return true;
}

void ZalozkaOdberatelia::DBEditKrOkExit()
{
    if (!pridava(podniky))
        return;
    QString krok = DBEditKrOk->text();
    const QString chyba = Menovky::skontrolujKrok(krok);
    if (!chyba.isEmpty()) {
        odmietni(DBEditKrOk, chyba);
        return;
    }
    DBEditKrOk->setText(krok);
}

void ZalozkaOdberatelia::DBEditPodnExit()
{
    if (!pridava(podniky))
        return;
    QString podn = DBEditPodn->text();
    const QString chyba = m_menovky.skontrolujPodnik(DBEditKrOk->text(), podn);
    DBEditPodn->setText(podn);
    if (!chyba.isEmpty())
        odmietni(DBEditPodn, chyba);
}

void ZalozkaOdberatelia::DBEditCenaExit()
{
    if (!upravuje(podniky))
        return;
    if (skontrolujHodnotu(podniky, DBEditCena, &Menovky::skontrolujCenuUkonu))
        podniky->poslednePovinnePoleSpravne();
    else
        podniky->povinnePoleNespravne();
}

void ZalozkaOdberatelia::DBEditCHMaExit()
{
    if (!pridava(chovy))
        return;
    QString chma = DBEditCHMa->text();
    const QString chyba = m_menovky.skontrolujChov(DBEditKrOk->text(), DBEditPodn->text(), chma);
    DBEditCHMa->setText(chma);
    if (!chyba.isEmpty())
        odmietni(DBEditCHMa, chyba);
}

void ZalozkaOdberatelia::DBEditStJExit()
{
    if (!upravuje(chovy))
        return;
    if (skontrolujHodnotu(chovy, DBEditStJ, &Menovky::skontrolujStavJalovic))
        chovy->poslednePovinnePoleSpravne();
    else
        chovy->povinnePoleNespravne();
}

Odberatel ZalozkaOdberatelia::podnikZBoxov() const
{
    Odberatel o;
    o.krok = DBEditKrOk->text();
    o.podn = DBEditPodn->text();
    o.nazov = DBEditPodON->text();
    o.ulicaCis = DBEditPodOUl->text();
    o.sidlo = DBEditPodOS->text();
    o.psc = DBEditPodOPSC->text();
    o.ico = DBEditICOO->text();
    o.dico = DBEditDICO->text();
    o.icdph = DBEditICDPHO->text();
    o.cenaUkon = hodnotaBoxu(DBEditCena, &Menovky::skontrolujCenuUkonu);
    if (pridava(podniky)) {
        // A box changed after it was left and Post pressed at once keeps the form of a new record.
        o.psc = Menovky::doplnPSC(o.psc);
        o.ico = Menovky::doplnICO(o.ico);
        o.dico = Menovky::doplnICO(o.dico);
    }
    return o;
}

Chov ZalozkaOdberatelia::chovZBoxov() const
{
    Chov c;
    if (pridava(chovy)) {
        // A new herd belongs to the current company.
        c.krok = DBEditKrOk->text();
        c.podn = DBEditPodn->text();
    } else {
        c.krok = chovy->hodnota(QStringLiteral("krok"));
        c.podn = chovy->hodnota(QStringLiteral("podn"));
    }
    c.chma = DBEditCHMa->text();
    c.nazov = DBEditCHMaN->text();
    c.mstvk = hodnotaBoxu(DBEditStK, &Menovky::skontrolujStavKrav);
    c.mstvj = hodnotaBoxu(DBEditStJ, &Menovky::skontrolujStavJalovic);
    return c;
}

void ZalozkaOdberatelia::tlac(int polozka)
{
    reports::ReportRun run;
    run.report = polozka == 0 ? t::ReportOdberateliaSkrateny : t::ReportOdberateliaUplny;
    run.dataSet = t::DataSetOdberatelia;
    run.statement = Menovky::dotazOdberateliaPreTlac();
    run.caption = t::TitulokMenovka;
    reports::printReport(m_dm, run);
}

} // namespace bovitrak::reference
