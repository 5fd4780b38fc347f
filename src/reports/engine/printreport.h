#pragma once

#include "reportdata.h"
#include "reportrun.h"

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::reports {

// The one print path of the work areas: a run's statement into the named data
// set of the report project, for that one run.
//
//   reports::printReport(dm, Technici::zostava(poradie));
//
// The statement runs under the wait cursor; the run's parameters are set and
// the data set is shown to the project for the run only: when the call returns,
// however the run ended, the data set is gone from the project and its
// parameters are what they were before. A refused statement shows the server's
// message in an error box with the run's caption (and sets nothing); the
// engine's own errors (no project file, a field the layout reads missing) show
// as the engine shows them.

// Answers true when the report ran.
bool printReport(db::TDMBovidat &dm, const ReportRun &run);

// The same run on rows read before (`run.statement` is not used): a posted
// batch prints the rows it held, which the posting has deleted since, and a
// result list prints the rows its grid shows.
bool printReport(const ReportRun &run, const DataTable &rows);

} // namespace bovitrak::reports
