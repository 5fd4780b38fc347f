#include "zalozkalinie.h"

#include "ui/upravazoznamu.h"

#include "ui/dialogs.h"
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

namespace t = textyByky;

ZalozkaLinie::ZalozkaLinie(db::TDMBovidat &dm, QWidget *parent) : QWidget(parent), m_byky(dm)
{
    setObjectName(QStringLiteral("ZalozkaLinie"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    PanelLinieUdaje = ui::makePanel(this, QStringLiteral("PanelLinieUdaje"));
    auto *hore = new QHBoxLayout(PanelLinieUdaje);
    auto *polia = new QGridLayout;
    DBEditKod = ui::addEdit(polia, 0, 0, QStringLiteral("DBEditKod"), QStringLiteral("kód línie"));
    DBEditNaz = ui::addEdit(polia, 1, 0, QStringLiteral("DBEditNaz"), QStringLiteral("názov línie"));
    DBNavigatorLinie1 = new ui::DBNavigator(PanelLinieUdaje);
    DBNavigatorLinie1->setObjectName(QStringLiteral("DBNavigatorLinie1"));
    polia->addWidget(DBNavigatorLinie1, 2, 0, 1, 2);
    hore->addLayout(polia, 1);
    RadioGroupLinieS = new ui::RadioGroup(QStringLiteral("Usporiadať línie podľa:"),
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

    zoznam = new ui::UpravaZoznamu(dm, DBGridLinie, DBNavigatorLinie1, RadioGroupLinieA, this);
    zoznam->setObjectName(QStringLiteral("ADOTableLinie"));
    zoznam->nastavDotaz(QStringLiteral("SELECT lin, nazlin FROM tlinia"));
    zoznam->nastavKluc({QStringLiteral("lin")});
    zoznam->nastavStlpceGridu({{QStringLiteral("lin"), QStringLiteral("línia")},
                               {QStringLiteral("nazlin"), QStringLiteral("  názov línie")}});
    zoznam->pridajPole(DBEditKod, QStringLiteral("lin"), true);
    zoznam->pridajPole(DBEditNaz, QStringLiteral("nazlin"));
    zoznam->titulokChyby = t::Titulok;
    zoznam->ulozenie = [this] {
        if (zoznam->stav().akcia() == ui::Akcia::Pridaj)
            m_byky.pridajLiniu(DBEditKod->text(), DBEditNaz->text());
        else
            m_byky.opravLiniu(DBEditKod->text(), DBEditNaz->text());
    };
    zoznam->zmazanie = [this] { m_byky.zmazLiniu(zoznam->hodnota(QStringLiteral("lin"))); };

    connect(zoznam, &ui::UpravaZoznamu::akciaZvolena, this, [this] {
        RadioGroupLinieS->clear();
        RadioGroupLinieS->hide();
    });
    connect(zoznam, &ui::UpravaZoznamu::akciaUkoncena, this, [this] {
        RadioGroupLinieS->clear();
        RadioGroupLinieS->show();
    });
    connect(RadioGroupLinieS, &ui::RadioGroup::clicked, this, [this](int index) {
        RadioGroupLinieA->clear();
        zoznam->nastavPoradie(index == 0 ? t::PoradieLiniiPodlaKodu : t::PoradieLiniiPodlaNazvu);
    });
    ui::onExit(DBEditKod, [this] { DBEditKodExit(); });
    ui::onExit(DBEditNaz, [this] { DBEditNazExit(); });
}

void ZalozkaLinie::otvor()
{
    zoznam->otvor();
    PanelLinieUdaje->show();
    PanelLinieZoznam->show();
    RadioGroupLinieS->clear();
    RadioGroupLinieS->show();
    RadioGroupLinieA->clear();
}

void ZalozkaLinie::zatvor()
{
    zoznam->zatvor();
    PanelLinieUdaje->hide();
    PanelLinieZoznam->hide();
}

void ZalozkaLinie::DBEditKodExit()
{
    if (zoznam->stav().akcia() != ui::Akcia::Pridaj)
        return;
    QString kod = DBEditKod->text();
    const QString sprava = m_byky.skontrolujNovyKodLinie(kod);
    DBEditKod->setText(kod);
    if (!sprava.isEmpty()) {
        ui::dialogs().error(sprava, t::Titulok);
        DBEditKod->setFocus(Qt::OtherFocusReason);
    }
}

void ZalozkaLinie::DBEditNazExit()
{
    if (zoznam->stav().akcia() == ui::Akcia::Ziadna || zoznam->stav().akcia() == ui::Akcia::Vymaz)
        return;
    DBEditNaz->setText(Byky::nazovLinie(DBEditNaz->text()));
    if (zoznam->stav().akcia() == ui::Akcia::Pridaj && !DBEditNaz->text().trimmed().isEmpty())
        zoznam->poslednePovinnePoleSpravne();
}

} // namespace bovitrak::reference
