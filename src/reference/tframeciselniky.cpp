/*
 * Builds the read-only code-list work area: one tab sheet per entry of Ciselnik::vsetky(), each
 * with a group box, a navigator and a grid over its own model. The member lists are filled in that
 * same order, so index i of each list and tab i belong together, which otvor and TabSheetShow rely
 * on. vstup opens the models through otvor, a tab change opens a closed model on demand, and
 * zatvor closes them all.
 */
#include "tframeciselniky.h"

#include "ciselniky.h"

#include "db/dberror.h"
#include "db/tdmbovidat.h"
#include "ui/dbnavigator.h"
#include "ui/dialogs.h"
#include "ui/grid.h"
#include "ui/pagecontrol.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace bovitrak::reference {

namespace {

const QString Caption = QStringLiteral("Číselníky");

} // namespace

TFrameCiselniky::TFrameCiselniky(db::TDMBovidat &dm, QWidget *parent) : QWidget(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("FrameCiselniky"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControlCiselniky = new QTabWidget(this);
    PageControlCiselniky->setObjectName(QStringLiteral("PageControlCiselniky"));
    layout->addWidget(PageControlCiselniky);

    const QList<Ciselnik> &all = Ciselnik::vsetky();
    for (int i = 0; i < all.size(); ++i) {
        const Ciselnik &c = all.at(i);
        // Only the last tab's group gets the caption with a trailing blank.
        const bool last = i == all.size() - 1;
        const ui::TabSheet t = ui::addTabSheet(PageControlCiselniky, QStringLiteral("TabSheet") + c.meno, c.zalozka,
                                               QStringLiteral("GroupBox") + c.meno,
                                               last ? QStringLiteral("Číselníky ") : QStringLiteral("Číselníky"));
        auto *groupLayout = new QVBoxLayout(t.group);
        auto *navigator = new ui::DBNavigator(t.group);
        navigator->setObjectName(QStringLiteral("DBNavigator") + c.meno);
        navigator->setVisibleButtons(ui::DBNavigator::movingButtons());
        QTableView *grid = ui::makeGrid(t.group, QStringLiteral("DBGrid") + c.meno);
        auto *model = new CiselnikModel(c, m_dm.connection(), this);
        model->setObjectName(QStringLiteral("ADOQuery") + c.meno);
        grid->setModel(model);
        grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        navigator->setView(grid);
        groupLayout->addWidget(navigator);
        groupLayout->addWidget(grid, 1);

        // Runs on each reset of the model, such as an open: columns the model does not show are
        // hidden, widths refitted and the first row selected.
        connect(model, &QAbstractItemModel::modelReset, grid, [grid, model] {
            for (int column = 0; column < model->columnCount(); ++column)
                grid->setColumnHidden(column, !model->jeZobrazeny(column));
            ui::fitColumns(grid);
            ui::toFirstRow(grid);
        });

        TabSheets << t.sheet;
        GroupBoxes << t.group;
        DBGrids << grid;
        DBNavigators << navigator;
        ADOQueries << model;
    }
    // After the form is loaded the last tab sheet is the selected one.
    PageControlCiselniky->setCurrentIndex(PageControlCiselniky->count() - 1);
    // Connected only after the last tab was selected, so building the frame opens no query.
    connect(PageControlCiselniky, &QTabWidget::currentChanged, this, &TFrameCiselniky::TabSheetShow);
}

void TFrameCiselniky::otvor()
{
    // Opens the models in tab order; a DbError from one leaves the later ones closed and the
    // captions unset.
    for (CiselnikModel *model : ADOQueries)
        model->open();
    const QList<Ciselnik> &all = Ciselnik::vsetky();
    // GroupBoxes.at(i) matches all.at(i) because the constructor appended them in the same order.
    for (int i = 0; i < all.size(); ++i)
        GroupBoxes.at(i)->setTitle(all.at(i).skupina);
    ui::showOnlyTabSheets(PageControlCiselniky, TabSheets);
}

void TFrameCiselniky::vstup()
{
    // The queries are open before the work area is seen.
    try {
        otvor();
    } catch (const db::DbError &e) {
        // The error is shown and the frame is still shown; a closed tab's model is opened later by
        // TabSheetShow when that tab is selected.
        ui::dialogs().error(e.message(), QStringLiteral("Bovitrak"));
    }
    show();
}

void TFrameCiselniky::zatvor()
{
    for (CiselnikModel *model : ADOQueries)
        model->close();
}

void TFrameCiselniky::TabSheetShow(int index)
{
    // Skips index -1 (no tab selected), indexes past the models and models that are already open.
    if (index < 0 || index >= ADOQueries.size() || ADOQueries.at(index)->isOpen())
        return;
    try {
        ADOQueries.at(index)->open();
    } catch (const db::DbError &e) {
        ui::dialogs().error(e.message(), Caption);
    }
}

} // namespace bovitrak::reference
