#include "zalozkabyky.h"

#include "common/kodlinie.h"
#include "ui/upravazoznamu.h"

#include "ui/dialogs.h"
#include "db/dberror.h"
#include "ui/dbnavigator.h"
#include "ui/editevents.h"
#include "ui/form.h"
#include "ui/grid.h"
#include "ui/radiogroup.h"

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

// A share of blood as shown in its box ("12,50"); empty is 0. A text that is
// no number refuses the store, so the record keeps what was typed.
double podiel(const QLineEdit *box)
{
    QString text = box->text().trimmed();
    if (text.isEmpty())
        return 0.0;
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double hodnota = text.toDouble(&ok);
    if (!ok)
        throw db::DbError(QStringLiteral("'%1' nie je číslo.").arg(box->text()));
    return hodnota;
}

} // namespace

ZalozkaByky::ZalozkaByky(db::TDMBovidat &dm, QWidget *parent) : QWidget(parent), m_byky(dm)
{
    setObjectName(QStringLiteral("ZalozkaByky"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    PanelBykyUdaje = ui::makePanel(this, QStringLiteral("PanelBykyUdaje"));
    auto *hore = new QHBoxLayout(PanelBykyUdaje);
    auto *polia = new QGridLayout;
    DBEditLinia = ui::addEdit(polia, 0, 0, QStringLiteral("DBEditLinia"), QStringLiteral("Línia"));
    DBEditReg = ui::addEdit(polia, 0, 2, QStringLiteral("DBEditReg"), QStringLiteral("Register"));
    DBEditMeno = ui::addEdit(polia, 0, 4, QStringLiteral("DBEditMeno"), QStringLiteral("Meno"));
    DBEditMatka = ui::addEdit(polia, 1, 0, QStringLiteral("DBEditMatka"), QStringLiteral("matka"));
    DBEditLiniaO = ui::addEdit(polia, 1, 2, QStringLiteral("DBEditLiniaO"), QStringLiteral("línia otca"));
    DBEditRegO = ui::addEdit(polia, 1, 4, QStringLiteral("DBEditRegO"), QStringLiteral("register otca"));

    // The breed composition: five breeds, the first four with their share.
    auto *plemena = new QHBoxLayout;
    auto *nadpis = new QLabel(QStringLiteral("plemeno býka"), PanelBykyUdaje);
    nadpis->setObjectName(QStringLiteral("LabelPlemenoByka"));
    plemena->addWidget(nadpis);
    QLineEdit **ppl[] = {&DBEditppl1, &DBEditppl2, &DBEditppl3, &DBEditppl4, &DBEditppl5};
    QLineEdit **pkr[] = {&DBEditpkr1, &DBEditpkr2, &DBEditpkr3, &DBEditpkr4};
    auto *plemenaMriezka = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        *ppl[i] = ui::addEdit(plemenaMriezka, 0, 2 * i, QStringLiteral("DBEditppl%1").arg(i + 1),
                              QStringLiteral("p.pod%1").arg(i + 1), 2);
        if (i < 4)
            *pkr[i] = ui::addEdit(plemenaMriezka, 1, 2 * i, QStringLiteral("DBEditpkr%1").arg(i + 1), QString());
    }
    plemena->addLayout(plemenaMriezka, 1);
    polia->addLayout(plemena, 2, 0, 1, 6);

    DBEditDod = ui::addEdit(polia, 3, 0, QStringLiteral("DBEditDod"), QStringLiteral("majiteľ"), 2);
    DBEditCenaDav = ui::addEdit(polia, 3, 2, QStringLiteral("DBEditCenaDav"), QStringLiteral("cena/ dávka"));
    DBNavigatorByk = new ui::DBNavigator(PanelBykyUdaje);
    DBNavigatorByk->setObjectName(QStringLiteral("DBNavigatorByk"));
    polia->addWidget(DBNavigatorByk, 4, 0, 1, 6);
    hore->addLayout(polia, 1);

    auto *skupiny = new QVBoxLayout;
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
    hladanie->addWidget(ButtonVyhladajByk, 2, 0, 1, 3);
    skupiny->addWidget(GroupBoxByk);

    RadioGroupBykA = new ui::RadioGroup(QStringLiteral("Aktualizácia býkov:"),
                                        {QStringLiteral("pridaj"), QStringLiteral("oprav"), QStringLiteral("zruš")},
                                        PanelBykyUdaje);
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

    zoznam = new ui::UpravaZoznamu(dm, DBGridByk, DBNavigatorByk, RadioGroupBykA, this);
    zoznam->setObjectName(QStringLiteral("ADOTableByky"));
    zoznam->nastavDotaz(QStringLiteral("SELECT byk_lin, byk_reg, byk_meno, ppl1, pkr1, ppl2, pkr2, ppl3, pkr3, ppl4, "
                                       "pkr4, ppl5, matka, otec_lin, otec_reg, dodavatel_spol, cena_davka FROM tbyci"));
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
    // The Enter order of the boxes.
    zoznam->pridajPole(DBEditLinia, QStringLiteral("byk_lin"), true);
    zoznam->pridajPole(DBEditReg, QStringLiteral("byk_reg"), true);
    zoznam->pridajPole(DBEditMeno, QStringLiteral("byk_meno"));
    zoznam->pridajPole(DBEditMatka, QStringLiteral("matka"));
    zoznam->pridajPole(DBEditLiniaO, QStringLiteral("otec_lin"));
    zoznam->pridajPole(DBEditRegO, QStringLiteral("otec_reg"));
    for (int i = 0; i < 5; ++i) {
        zoznam->pridajPole(*ppl[i], QStringLiteral("ppl%1").arg(i + 1));
        if (i < 4)
            zoznam->pridajPole(*pkr[i], QStringLiteral("pkr%1").arg(i + 1));
    }
    zoznam->pridajPole(DBEditDod, QStringLiteral("dodavatel_spol"));
    zoznam->pridajPole(DBEditCenaDav, QStringLiteral("cena_davka"));
    zoznam->titulokChyby = t::Titulok;
    zoznam->ulozenie = [this] { uloz(); };
    zoznam->zmazanie = [this] {
        // The bull goes with its customer prices, and the user is told so.
        m_byky.zmazByka(m_zrusLin, m_zrusReg);
        ui::dialogs().information(t::BykVymazanyZCien, t::Titulok);
    };

    connect(zoznam, &ui::UpravaZoznamu::akciaZvolena, this, [this](ui::Akcia akcia) {
        RadioGroupBykS->hide();
        GroupBoxByk->hide();
        if (akcia == ui::Akcia::Oprav) {
            // No customer price follows before the question is answered.
            m_ajOdberatelom = false;
        } else if (akcia == ui::Akcia::Vymaz) {
            m_zrusLin = zoznam->hodnota(QStringLiteral("byk_lin"));
            m_zrusReg = zoznam->hodnota(QStringLiteral("byk_reg"));
            ui::dialogs().warning(t::VarovanieZrusenia, t::Titulok);
        }
    });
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

    ui::onExit(DBEditLinia, [this] { DBEditLiniaExit(); });
    ui::onExit(DBEditReg, [this] { DBEditRegExit(); });
    ui::onExit(DBEditLiniaO, [this] { DBEditLiniaOExit(); });
    ui::onExit(DBEditDod, [this] { DBEditDodExit(); });
    ui::onExit(DBEditCenaDav, [this] { DBEditCenaDavExit(); });
    ui::onEnter(EditBykL, [this] { EditBykR->setFocus(Qt::TabFocusReason); });
    ui::onEnter(EditBykR, [this] { EditMeno->setFocus(Qt::TabFocusReason); });
    ui::onEnter(EditMeno, [this] { ButtonVyhladajByk->setFocus(Qt::TabFocusReason); });
    ui::onExit(EditBykL, [this] { EditBykL->setText(common::tvarKoduLinie(EditBykL->text())); });
    ui::onExit(EditBykR, [this] { EditBykR->setText(common::doplnNulyAkJeCislo(EditBykR->text(), common::SirkaRegistra)); });
}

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

bool ZalozkaByky::upravuje() const
{
    return zoznam->stav().akcia() == ui::Akcia::Pridaj || zoznam->stav().akcia() == ui::Akcia::Oprav;
}

void ZalozkaByky::DBEditLiniaExit()
{
    if (zoznam->stav().akcia() != ui::Akcia::Pridaj)
        return;
    QString lin = DBEditLinia->text();
    const QString sprava = m_byky.skontrolujLiniu(lin);
    DBEditLinia->setText(lin);
    if (!sprava.isEmpty()) {
        ui::dialogs().error(sprava, t::Titulok);
        DBEditLinia->setFocus(Qt::OtherFocusReason);
    }
}

void ZalozkaByky::DBEditRegExit()
{
    if (zoznam->stav().akcia() != ui::Akcia::Pridaj)
        return;
    QString reg = DBEditReg->text();
    const QString sprava = m_byky.skontrolujRegister(DBEditLinia->text(), reg);
    DBEditReg->setText(reg);
    if (!sprava.isEmpty()) {
        ui::dialogs().error(sprava, t::Titulok);
        DBEditReg->setFocus(Qt::OtherFocusReason);
    }
}

void ZalozkaByky::DBEditLiniaOExit()
{
    if (!upravuje())
        return;
    QString lin = DBEditLiniaO->text();
    const QString sprava = m_byky.skontrolujLiniuOtca(lin);
    DBEditLiniaO->setText(lin);
    if (!sprava.isEmpty()) {
        ui::dialogs().error(sprava, t::TitulokLinieOtca);
        DBEditLiniaO->setFocus(Qt::OtherFocusReason);
    }
}

void ZalozkaByky::DBEditDodExit()
{
    if (upravuje())
        DBEditDod->setText(Byky::majitel(DBEditDod->text()));
}

void ZalozkaByky::DBEditCenaDavExit()
{
    if (!upravuje())
        return;
    double cena = 0.0;
    const QString sprava = Byky::skontrolujCenu(DBEditCenaDav->text(), cena);
    if (!sprava.isEmpty()) {
        ui::dialogs().error(sprava, t::Titulok);
        zoznam->povinnePoleNespravne();
        DBEditCenaDav->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (DBEditCenaDav->text().trimmed().isEmpty())
        DBEditCenaDav->setText(QStringLiteral("0"));
    if (zoznam->stav().akcia() == ui::Akcia::Pridaj)
        zoznam->poslednePovinnePoleSpravne();
    else
        m_ajOdberatelom = ui::dialogs().ask(t::OtazkaCienOdberatelov, t::Titulok, ui::Dialogs::Icon::Information);
}

Byk ZalozkaByky::bykZBoxov() const
{
    Byk b;
    b.lin = DBEditLinia->text();
    b.reg = DBEditReg->text();
    b.meno = DBEditMeno->text();
    b.matka = DBEditMatka->text();
    b.otecLin = DBEditLiniaO->text();
    b.otecReg = DBEditRegO->text();
    const QLineEdit *ppl[] = {DBEditppl1, DBEditppl2, DBEditppl3, DBEditppl4, DBEditppl5};
    const QLineEdit *pkr[] = {DBEditpkr1, DBEditpkr2, DBEditpkr3, DBEditpkr4};
    for (int i = 0; i < 5; ++i)
        b.ppl[i] = ppl[i]->text();
    for (int i = 0; i < 4; ++i)
        b.pkr[i] = podiel(pkr[i]);
    b.dodavatel = DBEditDod->text();
    // A price typed and stored without leaving its box is checked here.
    const QString sprava = Byky::skontrolujCenu(DBEditCenaDav->text(), b.cena);
    if (!sprava.isEmpty())
        throw db::DbError(sprava);
    return b;
}

void ZalozkaByky::uloz()
{
    Byk b = bykZBoxov();
    if (zoznam->stav().akcia() == ui::Akcia::Pridaj) {
        // The key boxes may have been passed over with the mouse.
        QString sprava = m_byky.skontrolujLiniu(b.lin);
        if (sprava.isEmpty())
            sprava = m_byky.skontrolujRegister(b.lin, b.reg);
        if (!sprava.isEmpty())
            throw db::DbError(sprava);
        m_byky.pridajByka(b);
    } else {
        m_byky.opravByka(b, m_ajOdberatelom);
        if (m_ajOdberatelom)
            ui::dialogs().information(t::CenyOdberatelovUpravene, t::Titulok);
    }
}

void ZalozkaByky::vyhladajByka()
{
    RadioGroupBykS->clear();
    const common::Hladanie h = Byky::hladanieByka(EditBykL->text(), EditBykR->text(), EditMeno->text());
    if (h.jePrazdne()) {
        ui::dialogs().error(t::NieSuPodmienky, t::Titulok);
        return;
    }
    if (!zoznam->nastavNaRiadok(h.stlpce, h.hodnoty, h.velkostPismen, true))
        ui::dialogs().message(t::BykNenajdeny, TitulokProgramu, ui::Dialogs::Icon::None);
    EditBykL->clear();
    EditBykR->clear();
    EditMeno->clear();
    DBGridByk->setFocus(Qt::OtherFocusReason);
}

} // namespace bovitrak::reference
