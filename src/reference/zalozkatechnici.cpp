/*
 * Shows the editable list of insemination technicians, with a choice of display order and two
 * printed lists. The list table comes from Technici::tabulkaZoznamu(). Cell checks go to
 * skontrolujBunku(), which runs the checks for the technician number and for membership. The order
 * group and the print group each clear the other when clicked, so at most one of them shows a
 * selection. otvor() and zatvor() open and close the list and show or hide the grid with its
 * navigator.
 */
#include "zalozkatechnici.h"

#include "ui/editovatelnyzoznam.h"

#include "db/dberror.h"
#include "db/tdmbovidat.h"
#include "reports/engine/printreport.h"
#include "ui/dbnavigator.h"
#include "ui/dialogs.h"
#include "ui/grid.h"
#include "ui/radiogroup.h"

#include <QHBoxLayout>
#include <QSqlError>
#include <QTableView>
#include <QVBoxLayout>

namespace bovitrak::reference {

namespace t = textyTechnici;

ZalozkaTechnici::ZalozkaTechnici(db::TDMBovidat &dm, QWidget *parent) : QWidget(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("ZalozkaTechnici"));
    postavRozlozenie();
    naviazZoznam(dm);
    nastavKontroly();
}

void ZalozkaTechnici::postavRozlozenie()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *hore = new QHBoxLayout;
    RadioGroupTechnik = new ui::RadioGroup(QStringLiteral("Usporiadať technikov podľa:"),
                                           {QStringLiteral("identifikácie"), QStringLiteral("mena"),
                                            QStringLiteral("príslušnosti"), QStringLiteral("čísla technika")},
                                           this);
    RadioGroupTechnik->setObjectName(QStringLiteral("RadioGroupTechnik"));
    RadioGroupRTechnik = new ui::RadioGroup(
        QStringLiteral("Tlače:"), {QStringLiteral("podľa identifikácie"), QStringLiteral("podľa príslušnosti")}, this);
    RadioGroupRTechnik->setObjectName(QStringLiteral("RadioGroupRTechnik"));
    hore->addWidget(RadioGroupTechnik);
    hore->addWidget(RadioGroupRTechnik);
    hore->addStretch(1);
    layout->addLayout(hore);

    DBNavigatorTechnik = new ui::DBNavigator(this);
    DBNavigatorTechnik->setObjectName(QStringLiteral("DBNavigatorTechnik"));
    // The navigator shows only these nine buttons.
    DBNavigatorTechnik->setVisibleButtons({ui::DBNavigator::First, ui::DBNavigator::Prior, ui::DBNavigator::Next,
                                           ui::DBNavigator::Last, ui::DBNavigator::Insert, ui::DBNavigator::Delete,
                                           ui::DBNavigator::Edit, ui::DBNavigator::Post, ui::DBNavigator::Cancel});
    layout->addWidget(DBNavigatorTechnik);
    DBGridTechnik = ui::makeGrid(this, QStringLiteral("DBGridTechnik"));
    layout->addWidget(DBGridTechnik, 1);
}

void ZalozkaTechnici::naviazZoznam(db::TDMBovidat &dm)
{
    zoznam = new ui::EditovatelnyZoznam(dm, DBGridTechnik, DBNavigatorTechnik, this);
    zoznam->setObjectName(QStringLiteral("ADOTableTechnik"));
    zoznam->nastavTabulku(Technici::tabulkaZoznamu());
    zoznam->nastavStlpce({{QStringLiteral("kokr"), QStringLiteral("krOk")},
                          {QStringLiteral("stok"), QStringLiteral("stredisko")},
                          {QStringLiteral("technik"), QStringLiteral("technik")},
                          {QStringLiteral("meno"), QStringLiteral("meno")},
                          {QStringLiteral("pris"), QStringLiteral("príslušnosť")}});
    zoznam->titulokChyby = t::TitulokPrislusnosti;

    connect(RadioGroupTechnik, &ui::RadioGroup::clicked, this, [this](int index) {
        // Choosing an order clears the print choice. An index outside the four orders gives an
        // empty order string from value().
        RadioGroupRTechnik->clear();
        static const QStringList poradia = {t::PoradiePodlaIdentifikacie, t::PoradiePodlaMena,
                                            t::PoradiePodlaPrislusnosti, t::PoradiePodlaCisla};
        zoznam->nastavPoradie(poradia.value(index));
    });
    connect(RadioGroupRTechnik, &ui::RadioGroup::clicked, this, [this](int index) {
        // Choosing a print clears the order choice. Index 0 prints by identification, and any
        // other index prints by membership.
        RadioGroupTechnik->clear();
        tlac(index == 0 ? TlacTechnikov::PodlaIdentifikacie : TlacTechnikov::PodlaPrislusnosti);
    });
}

void ZalozkaTechnici::nastavKontroly()
{
    zoznam->kontrolaBunky = [this](int riadok, const QString &stlpec) { return skontrolujBunku(riadok, stlpec); };
}

void ZalozkaTechnici::otvor()
{
    // Both groups start with no selection each time the list is opened.
    RadioGroupTechnik->clear();
    RadioGroupRTechnik->clear();
    zoznam->otvor();
    DBGridTechnik->show();
    DBNavigatorTechnik->show();
}

void ZalozkaTechnici::zatvor()
{
    zoznam->zatvor();
    DBGridTechnik->hide();
    DBNavigatorTechnik->hide();
}

bool ZalozkaTechnici::skontrolujBunku(int riadok, const QString &stlpec)
{
    if (stlpec == QLatin1String("technik")) {
        // The number is copied so the check can work on it. If the copy differs from the cell
        // afterwards, the new form is written back into the row.
        QString technik = zoznam->hodnota(riadok, stlpec);
        const QString sprava = Technici::skontrolujTechnika(technik);
        if (!sprava.isEmpty()) {
            ui::dialogs().error(sprava, t::TitulokTechnika);
            return false;
        }
        if (technik != zoznam->hodnota(riadok, stlpec))
            zoznam->nastavHodnotu(riadok, stlpec, technik);
    } else if (stlpec == QLatin1String("pris")) {
        const QString sprava = Technici::skontrolujPrislusnost(zoznam->hodnota(riadok, stlpec));
        if (!sprava.isEmpty()) {
            ui::dialogs().error(sprava, t::TitulokPrislusnosti);
            return false;
        }
    }
    // Columns other than technik and pris always pass.
    return true;
}

void ZalozkaTechnici::tlac(TlacTechnikov poradie)
{
    // printReport opens the report's statement on the connection of m_dm. If the statement fails,
    // it shows the error under the run's caption and prints nothing; its result is not used here.
    reports::printReport(m_dm, Technici::zostava(poradie));
}

} // namespace bovitrak::reference
