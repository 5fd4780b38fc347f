#include "zalozkadodavatelia.h"

#include "ui/upravazoznamu.h"
#include "ui/usporiadanie.h"

#include "ui/dialogs.h"
#include "db/dberror.h"
#include "db/scratchquery.h"
#include "db/tdmbovidat.h"
#include "reports/engine/printreport.h"
#include "ui/dbnavigator.h"
#include "ui/editevents.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/radiogroup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace bovitrak::reference {

namespace t = textyMenovky;

ZalozkaDodavatelia::ZalozkaDodavatelia(db::TDMBovidat &dm, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_menovky(dm)
{
    setObjectName(QStringLiteral("ZalozkaDodavatelia"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    PanelDodUdaje = ui::makePanel(this, QStringLiteral("PanelDodUdaje"));
    auto *hore = new QHBoxLayout(PanelDodUdaje);
    auto *polia = new QGridLayout;
    hore->addLayout(polia, 1);
    const auto edit = [polia](int row, int col, const char *name, const QString &label) {
        return ui::addEdit(polia, row, col, QString::fromLatin1(name), label);
    };
    DBEditSpol = edit(0, 0, "DBEditSpol", QStringLiteral("spoločnosť:"));
    DBEditSpolN = edit(1, 0, "DBEditSpolN", QStringLiteral("názov spoločnosti"));
    DBEditSpolZN = edit(2, 0, "DBEditSpolZN", QStringLiteral("názov závodu"));
    DBEditSpolUl = edit(3, 0, "DBEditSpolUl", QStringLiteral("ulica/pop. číslo"));
    DBEditSpolPSC = edit(4, 0, "DBEditSpolPSC", QStringLiteral("PSČ"));
    DBEditSpolS = edit(5, 0, "DBEditSpolS", QStringLiteral("sídlo"));
    DBEditICO = edit(6, 0, "DBEditICO", QStringLiteral("IČO:"));
    DBEditDIC = edit(7, 0, "DBEditDIC", QStringLiteral("DIČ:"));
    DBEditICDPH = edit(8, 0, "DBEditICDPH", QStringLiteral("IčDPH:"));
    DBEditStr = edit(0, 2, "DBEditStr", QStringLiteral("stredisko:"));
    DBEditStrN = edit(1, 2, "DBEditStrN", QStringLiteral("názov strediska"));
    DBEditStrUl = edit(2, 2, "DBEditStrUl", QStringLiteral("ulica/pop. číslo"));
    DBEditStrPSC = edit(3, 2, "DBEditStrPSC", QStringLiteral("PSČ"));
    DBEditStrS = edit(4, 2, "DBEditStrS", QStringLiteral("sídlo"));
    DBNavigatorDod = new ui::DBNavigator(PanelDodUdaje);
    DBNavigatorDod->setObjectName(QStringLiteral("DBNavigatorDod"));
    polia->addWidget(DBNavigatorDod, 6, 2, 1, 2);

    auto *skupiny = new QVBoxLayout;
    hore->addLayout(skupiny);
    RadioGroupDodS = new ui::RadioGroup(QStringLiteral("Usporiadať strediská podľa:"),
                                        {QStringLiteral("identifikácie"), QStringLiteral("názvu strediska")},
                                        PanelDodUdaje);
    RadioGroupDodS->setObjectName(QStringLiteral("RadioGroupDodS"));
    RadioGroupDodA = new ui::RadioGroup(QStringLiteral("Aktualizácia:"),
                                        {QStringLiteral("pridaj"), QStringLiteral("oprav"), QStringLiteral("vymaž")},
                                        PanelDodUdaje);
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

    zoznam = new ui::UpravaZoznamu(dm, DBGridDod, DBNavigatorDod, RadioGroupDodA, this);
    zoznam->setObjectName(QStringLiteral("ADOTableDod"));
    zoznam->nastavDotaz(QStringLiteral(
        "SELECT spolocnost, stredisko, spol_nazov, spol_nazZavod, spol_UlicaCis, spol_PSC, spol_sidlo, ICO, DICO, "
        "ICDPH, stred_nazov, stred_UlicaCis, stred_PSC, stred_sidlo FROM tdodav ORDER BY spolocnost, stredisko"));
    zoznam->nastavKluc({QStringLiteral("spolocnost"), QStringLiteral("stredisko")});
    zoznam->nastavStlpceGridu({{QStringLiteral("spolocnost"), QStringLiteral("spol")},
                               {QStringLiteral("stredisko"), QStringLiteral("stred")},
                               {QStringLiteral("spol_nazov"), QStringLiteral("  názov spoločnosti")},
                               {QStringLiteral("stred_nazov"), QStringLiteral("  stredisko")}});
    zoznam->pridajPole(DBEditSpol, QStringLiteral("spolocnost"), true);
    zoznam->pridajPole(DBEditSpolN, QStringLiteral("spol_nazov"));
    zoznam->pridajPole(DBEditSpolZN, QStringLiteral("spol_nazZavod"));
    zoznam->pridajPole(DBEditSpolUl, QStringLiteral("spol_UlicaCis"));
    zoznam->pridajPole(DBEditSpolPSC, QStringLiteral("spol_PSC"));
    zoznam->pridajPole(DBEditSpolS, QStringLiteral("spol_sidlo"));
    zoznam->pridajPole(DBEditICO, QStringLiteral("ICO"));
    zoznam->pridajPole(DBEditDIC, QStringLiteral("DICO"));
    zoznam->pridajPole(DBEditICDPH, QStringLiteral("ICDPH"));
    zoznam->pridajPole(DBEditStr, QStringLiteral("stredisko"), true);
    zoznam->pridajPole(DBEditStrN, QStringLiteral("stred_nazov"));
    zoznam->pridajPole(DBEditStrUl, QStringLiteral("stred_UlicaCis"));
    zoznam->pridajPole(DBEditStrPSC, QStringLiteral("stred_PSC"));
    zoznam->pridajPole(DBEditStrS, QStringLiteral("stred_sidlo"));
    zoznam->titulokChyby = t::TitulokDodavatelia;
    zoznam->ulozenie = [this] {
        const Dodavatel d = zBoxov();
        if (pridava())
            m_menovky.pridajDodavatela(d);
        else
            m_menovky.opravDodavatela(d);
    };
    zoznam->zmazanie = [this] {
        m_menovky.zmazDodavatela(zoznam->hodnota(QStringLiteral("spolocnost")),
                                 zoznam->hodnota(QStringLiteral("stredisko")));
    };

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
    connect(RadioGroupDodS, &ui::RadioGroup::clicked, this, [this](int index) {
        RadioGroupDodR->clear();
        zoznam->nastavPoradie(index == 0 ? t::PoradieDodavatelovPodlaIdentifikacie : t::PoradieDodavatelovPodlaNazvu);
    });
    connect(RadioGroupDodR, &ui::RadioGroup::clicked, this, [this](int index) {
        RadioGroupDodS->clear();
        tlac(index);
    });

    ui::onExit(DBEditSpol, [this] { DBEditSpolExit(); });
    ui::onExit(DBEditSpolN, [this] { skontrolujNeprazdne(DBEditSpolN, t::NespravnyNazovSpolocnosti); });
    ui::onExit(DBEditSpolZN, [this] { skontrolujNeprazdne(DBEditSpolZN, t::NespravnyNazovZavodu); });
    ui::onExit(DBEditSpolPSC, [this] { doplnKod(DBEditSpolPSC, &Menovky::doplnPSC); });
    ui::onExit(DBEditSpolS, [this] { skontrolujNeprazdne(DBEditSpolS, t::NespravneSidloSpolocnosti); });
    ui::onExit(DBEditICO, [this] { doplnKod(DBEditICO, &Menovky::doplnICO); });
    ui::onExit(DBEditDIC, [this] { doplnKod(DBEditDIC, &Menovky::doplnICO); });
    ui::onExit(DBEditStr, [this] { DBEditStrExit(); });
    ui::onExit(DBEditStrN, [this] { skontrolujNeprazdne(DBEditStrN, t::NespravnyNazovStrediska); });
    ui::onExit(DBEditStrPSC, [this] { doplnKod(DBEditStrPSC, &Menovky::doplnPSC); });
    ui::onExit(DBEditStrS, [this] { DBEditStrSExit(); });
}

void ZalozkaDodavatelia::otvor()
{
    // A list opened again starts in the data set's own order, as its sort group shows.
    zoznam->model()->nastavPoradie(QString());
    zoznam->otvor();
    PanelDodUdaje->show();
    PanelDodZoznam->show();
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

bool ZalozkaDodavatelia::upravuje() const
{
    return zoznam->stav().akcia() == ui::Akcia::Pridaj || zoznam->stav().akcia() == ui::Akcia::Oprav;
}

void ZalozkaDodavatelia::odmietni(QLineEdit *box, const QString &sprava)
{
    ui::dialogs().error(sprava, t::TitulokDodavatelia);
    box->setFocus(Qt::OtherFocusReason);
}

void ZalozkaDodavatelia::skontrolujNeprazdne(QLineEdit *box, const QString &sprava)
{
    if (!upravuje())
        return;
    const QString chyba = Menovky::skontrolujNeprazdne(box->text(), sprava);
    if (!chyba.isEmpty())
        odmietni(box, chyba);
}

void ZalozkaDodavatelia::doplnKod(QLineEdit *box, QString (*doplnenie)(const QString &))
{
    // The codes that carry no message are filled only in a new record.
    if (pridava())
        box->setText(doplnenie(box->text()));
}

void ZalozkaDodavatelia::DBEditSpolExit()
{
    if (!pridava())
        return;
    QString spolocnost = DBEditSpol->text();
    const QString chyba = Menovky::skontrolujSpolocnost(spolocnost);
    if (!chyba.isEmpty()) {
        odmietni(DBEditSpol, chyba);
        return;
    }
    DBEditSpol->setText(spolocnost);
    // A further centre of a known company takes the company's data from its centres.
    const std::optional<Dodavatel> d = m_menovky.udajeSpolocnosti(spolocnost);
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
    DBEditStr->setFocus(Qt::OtherFocusReason);
    DBEditStr->selectAll();
}

void ZalozkaDodavatelia::DBEditStrExit()
{
    if (!pridava())
        return;
    QString stredisko = DBEditStr->text();
    const QString chyba = m_menovky.skontrolujStredisko(DBEditSpol->text(), stredisko);
    DBEditStr->setText(stredisko);
    if (!chyba.isEmpty())
        odmietni(DBEditStr, chyba);
}

void ZalozkaDodavatelia::DBEditStrSExit()
{
    if (!upravuje())
        return;
    const QString chyba = Menovky::skontrolujNeprazdne(DBEditStrS->text(), t::NespravneSidloStrediska);
    if (!chyba.isEmpty()) {
        zoznam->povinnePoleNespravne();
        odmietni(DBEditStrS, chyba);
        return;
    }
    zoznam->poslednePovinnePoleSpravne();
}

Dodavatel ZalozkaDodavatelia::zBoxov() const
{
    Dodavatel d;
    d.spolocnost = DBEditSpol->text();
    d.stredisko = DBEditStr->text();
    d.spolNazov = DBEditSpolN->text();
    d.spolNazZavod = DBEditSpolZN->text();
    d.spolUlicaCis = DBEditSpolUl->text();
    d.spolPSC = DBEditSpolPSC->text();
    d.spolSidlo = DBEditSpolS->text();
    d.ico = DBEditICO->text();
    d.dico = DBEditDIC->text();
    d.icdph = DBEditICDPH->text();
    d.stredNazov = DBEditStrN->text();
    d.stredUlicaCis = DBEditStrUl->text();
    d.stredPSC = DBEditStrPSC->text();
    d.stredSidlo = DBEditStrS->text();
    if (pridava()) {
        // A box changed after it was left and Post pressed at once keeps the form of a new record.
        d.spolPSC = Menovky::doplnPSC(d.spolPSC);
        d.stredPSC = Menovky::doplnPSC(d.stredPSC);
        d.ico = Menovky::doplnICO(d.ico);
        d.dico = Menovky::doplnICO(d.dico);
    }
    return d;
}

void ZalozkaDodavatelia::tlac(int polozka)
{
    reports::ReportRun run;
    run.report = polozka == 0 ? t::ReportDodavateliaSkrateny : t::ReportDodavateliaUplny;
    run.dataSet = t::DataSetDodavatelia;
    run.statement = Menovky::dotazDodavateliaPreTlac();
    run.caption = t::TitulokMenovka;
    reports::printReport(m_dm, run);
}

} // namespace bovitrak::reference
