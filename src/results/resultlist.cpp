/*
 * Binds one read-only grid to a query model through a sorting proxy, with a delegate for the
 * number formats. show() loads every row into m_data, the proxy orders them for display, and print
 * and export work from the run kept in m_run. Every path that changes m_shown calls updateButtons,
 * so the two buttons follow it. The buttons are held by QPointer, so one that has been deleted is
 * skipped.
 */
#include "results/resultlist.h"

#include "db/dberror.h"
#include "db/loadmodel.h"
#include "db/tdmbovidat.h"
#include "reports/engine/printreport.h"
#include "ui/dbnavigator.h"
#include "ui/dialogs.h"
#include "ui/formatcisel.h"
#include "ui/grid.h"
#include "ui/lokalizacia.h"
#include "ui/usporiadanie.h"
#include "ui/waitcursor.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>

namespace bovitrak::results {

// Rows flow from m_data through m_model into the grid. The format delegate is a child of the grid.
ResultList::ResultList(db::TDMBovidat &dm, QTableView *grid, QObject *parent)
    : QObject(parent), m_dm(dm), m_grid(grid), m_data(new QSqlQueryModel(this)),
      m_model(new ui::UsporiadanyModel(this)), m_format(new ui::FormatCisel(grid))
{
    m_model->setSourceModel(m_data);
    m_grid->setModel(m_model);
    m_grid->setItemDelegate(m_format);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void ResultList::setNavigator(ui::DBNavigator *navigator)
{
    // The navigator must be non-null, because it is set up at once.
    m_navigator = navigator;
    m_navigator->setVisibleButtons(ui::DBNavigator::movingButtons());
    m_navigator->setView(m_grid);
}

void ResultList::setPrintButton(QAbstractButton *button)
{
    m_printButton = button;
    // The answer of print() is dropped.
    connect(button, &QAbstractButton::clicked, this, [this] { print(); });
    updateButtons();
}

void ResultList::setExcelButton(QAbstractButton *button)
{
    m_excelButton = button;
    connect(button, &QAbstractButton::clicked, this, [this] { exportWorkbook(); });
    updateButtons();
}

void ResultList::setFormat(const QString &field, const QString &format)
{
    m_format->nastavFormat(field, format);
    // Repaints so cells already shown take the new format without a reload.
    m_grid->viewport()->update();
}

void ResultList::setColumns(const QList<QPair<QString, QString>> &fieldsAndTitles)
{
    m_columns = fieldsAndTitles;
    applyColumns();
}

bool ResultList::show(const ResultRun &run)
{
    // Clearing first means a refused statement leaves an empty grid, a forgotten run and disabled
    // buttons.
    clear();
    try {
        // The wait cursor ends with the try block, before any error box is shown.
        ui::WaitCursor wait;
        db::loadWholeModel(*m_data, run.statement, m_dm.connection());
    } catch (const db::DbError &e) {
        ui::dialogs().error(e.message(), run.caption);
        return false;
    }
    m_run = run;
    m_shown = true;
    // The order's fields are found again in the new rows.
    m_model->nastavPoradie(m_model->poradie());
    // Columns are applied after the load, because hiding and titles work on the new record's
    // column numbers.
    applyColumns();
    ui::fitColumns(m_grid);
    ui::toFirstRow(m_grid);
    updateButtons();
    return true;
}

void ResultList::clear()
{
    m_data->clear();
    m_run = ResultRun();
    m_shown = false;
    updateButtons();
}

int ResultList::rowCount() const
{
    return m_model->rowCount();
}

void ResultList::setOrder(const QString &order)
{
    m_model->nastavPoradie(order);
    ui::toFirstRow(m_grid);
}

bool ResultList::locate(const common::Hladanie &search)
{
    const int row = ui::lokalizujPodlaMien(*m_model, search);
    if (row < 0)
        return false;
    ui::toRow(m_grid, row);
    return true;
}

bool ResultList::print()
{
    if (!m_shown)
        return false;
    // Prints from m_data, not from the proxy, so the rows keep the statement's order whatever the
    // grid's sort.
    return reports::printReport(m_run, reports::DataTable::fromModel(*m_data));
}

QString ResultList::exportWorkbook()
{
    if (!m_shown)
        return {};
    // Exports through the proxy and the grid's shown columns, so the workbook follows the order on
    // screen.
    return exportResult(m_run, *m_model, analysis::shownColumns(*m_grid));
}

void ResultList::applyColumns()
{
    // With columns [b "B", a "A"] on a record a, b, c, b moves to visual position 0, a to 1, and c
    // stays hidden. A listed field missing from the record is skipped.
    QHeaderView *header = m_grid->horizontalHeader();
    const QSqlRecord fields = m_data->record();
    for (int c = 0; c < fields.count(); ++c)
        m_grid->setColumnHidden(c, !m_columns.isEmpty());
    for (int i = 0; i < m_columns.size(); ++i) {
        const int c = fields.indexOf(m_columns.at(i).first);
        if (c < 0)
            continue;
        m_data->setHeaderData(c, Qt::Horizontal, m_columns.at(i).second);
        m_grid->setColumnHidden(c, false);
        header->moveSection(header->visualIndex(c), i);
    }
}

void ResultList::updateButtons()
{
    if (m_printButton)
        m_printButton->setEnabled(m_shown);
    if (m_excelButton)
        m_excelButton->setEnabled(m_shown);
}

} // namespace bovitrak::results
