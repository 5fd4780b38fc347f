/*
 * Chooses the columns of a result's workbook and hands the rows to the analysis export.
 * sheetColumns uses the run's own column list when it has one, looking each field up by name in
 * the rows; otherwise it takes the columns given. A column without a label gets the statement's
 * field name through fieldName.
 */
#include "results/resultrun.h"

#include "db/loadmodel.h"
#include "db/tdmbovidat.h"
#include "ui/lokalizacia.h"

#include <QAbstractProxyModel>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace bovitrak::results {

namespace {

// The statement's name of a model column: through proxies that keep the columns
// to the query model, or the header's Qt::EditRole name of another model.
QString fieldName(const QAbstractItemModel &rows, int column)
{
    // Descends only while a proxy's source has as many columns as `rows`, so the column number is
    // used unchanged; it stops at a proxy without a source.
    const QAbstractItemModel *source = &rows;
    while (const auto *proxy = qobject_cast<const QAbstractProxyModel *>(source)) {
        if (!proxy->sourceModel() || proxy->sourceModel()->columnCount() != rows.columnCount())
            break;
        source = proxy->sourceModel();
    }
    if (const auto *query = qobject_cast<const QSqlQueryModel *>(source))
        return query->record().fieldName(column);
    return source->headerData(column, Qt::Horizontal, Qt::EditRole).toString();
}

} // namespace

QList<analysis::ExportColumn> sheetColumns(const ResultRun &run, const QAbstractItemModel &rows,
                                           const QList<analysis::ExportColumn> &shown)
{
    QList<analysis::ExportColumn> columns;
    if (run.columns.isEmpty()) {
        // Without a column list of the run's own, every given column is kept in its order, with
        // only missing labels filled in.
        for (analysis::ExportColumn column : shown) {
            if (column.label.isEmpty())
                column.label = fieldName(rows, column.source);
            columns << column;
        }
        return columns;
    }
    for (const SheetColumn &wanted : run.columns) {
        // A listed field not found in the rows is dropped, so the sheet can have fewer columns
        // than the list; the order is the list's.
        const int source = ui::stlpecPodlaMena(rows, wanted.field);
        if (source >= 0)
            columns.append({source, wanted.label.isEmpty() ? fieldName(rows, source) : wanted.label, wanted.kind});
    }
    return columns;
}

QString exportResult(const ResultRun &run, QAbstractItemModel &rows, const QList<analysis::ExportColumn> &shown)
{
    return analysis::exportRecords(run.sheet, rows, sheetColumns(run, rows, shown), run.selection);
}

QString exportResult(db::TDMBovidat &dm, const ResultRun &run)
{
    QSqlQueryModel rows;
    // Read inside the export, so a refused statement ends it as any other error.
    return analysis::exportWorkbook(run.sheet, [&](analysis::SheetCells &cells) {
        db::loadWholeModel(rows, run.statement, dm.connection());
        // All columns of the loaded rows serve as the shown set, so a run without a column list
        // exports every column of the statement.
        cells.writeRecords(rows, sheetColumns(run, rows, analysis::allColumns(rows)), run.selection);
    });
}

} // namespace bovitrak::results
