#pragma once

#include "reportdata.h"

#include <QHash>
#include <QString>

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::reports {

// One report run on a statement: the one way a work area prints a list.
//
//   reports::ReportRun run;
//   run.report = "ReportTechID";
//   run.dataSet = "Technici";
//   run.statement = Technici::dotazPreTlac(poradie);
//   run.params = {{"NazRep", Technici::nazovReportu(poradie)}};
//   run.caption = "Technici";
//   reports::printReport(dm, run);
//
// The statement runs under the wait cursor into the named data set of the report
// project, which holds it for this run only: the data set is gone from the
// project when the call returns, however the run ended. A refused statement
// shows the server's message in an error box with `caption`; the engine's own
// errors (no project file, a field the layout reads missing) show as the engine
// shows them.
struct ReportRun {
    QString report;
    QString dataSet;
    QString statement;
    QHash<QString, QString> params;
    QString caption;
};

// Answers true when the report ran.
bool printReport(db::TDMBovidat &dm, const ReportRun &run);

// The same run on rows read before (`run.statement` is not used): a posted
// batch prints the rows it held, which the posting has deleted since.
bool printReport(const ReportRun &run, const DataTable &rows);

} // namespace bovitrak::reports
