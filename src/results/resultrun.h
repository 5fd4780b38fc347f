#pragma once

#include "analysis/spreadsheet/sheetcells.h"
#include "analysis/spreadsheet/spreadsheet.h"
#include "reports/engine/reportrun.h"

#include <QList>
#include <QString>
#include <QVariantList>

class QAbstractItemModel;

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::results {

// A column of a result's workbook: a field of the statement and its heading.
struct SheetColumn {
    QString field;
    QString label = {}; // empty: the field's name
    analysis::ValueKind kind = analysis::ValueKind::AsShown;
};

// A result of a work area as its logic class describes it from plain values:
// the report run (statement, data set, report, parameters, caption) and what the
// workbook of its rows needs. No widget is needed to build or to run one; the
// result list (resultlist.h) shows it, prints it and writes it, a command line
// prints it with reports::printReport and writes it with exportResult.
//
//   results::ResultRun Stado::prehladKrav(const QString &krok, const QString &podn, QDate od, QDate po)
//   {
//       results::ResultRun run;
//       run.statement = "SELECT … WHERE krok = " + sql::text(krok) + " AND podn = " + sql::text(podn) + …;
//       run.dataSet = "HDPlemennice";
//       run.report = "ReportHDPlem";
//       run.params = {{"Obdobie", common::format::date(od, "dd.mm.yyyy") + " - " + …}};
//       run.caption = "Stádo";
//       run.sheet.title = "Plemennice";               // sheet name, start of the file name
//       run.sheet.errorPrefix = "Chybný prevod: ";    // caption and prefix default as in ExportSpec
//       run.columns = {{"cis_plem"}, {"dat_nar", "narodená"}};   // empty: the columns the grid shows
//       run.selection = {"Od :", od, "Do :", po};    // row 1 of the sheet; none: headings in row 1
//       return run;
//   }
struct ResultRun : reports::ReportRun {
    analysis::ExportSpec sheet;
    QList<SheetColumn> columns;
    QVariantList selection;
};

// The workbook columns of the run on a model of its rows: the run's columns by
// their field names (a field the rows lack is passed over), or else `shown`,
// each headed by its field's name.
QList<analysis::ExportColumn> sheetColumns(const ResultRun &run, const QAbstractItemModel &rows,
                                           const QList<analysis::ExportColumn> &shown);

// The run's workbook from rows read before (a grid's, in the order it shows
// them), through analysis::exportRecords: written under the output folder, then
// opened. Answers the workbook's path, or an empty text when none was written.
QString exportResult(const ResultRun &run, QAbstractItemModel &rows, const QList<analysis::ExportColumn> &shown);

// The same reading the statement first, with no grid (every column in the
// statement's order). A refused statement shows the sheet's error prefix and
// the server's message with the sheet's caption.
QString exportResult(db::TDMBovidat &dm, const ResultRun &run);

} // namespace bovitrak::results
