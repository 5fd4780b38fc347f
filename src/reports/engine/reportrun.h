#pragma once

#include <QHash>
#include <QString>

namespace bovitrak::reports {

// One report run on a statement, as a logic class describes it from plain
// values; no widget and no connection is needed to build one, so a work area
// and a command line run the same description.
//
//   reports::ReportRun Technici::zostava(TlacTechnikov poradie)
//   {
//       reports::ReportRun run;
//       run.report = "ReportTechID";
//       run.dataSet = "Technici";
//       run.statement = dotazPreTlac(poradie);
//       run.params = {{"NazRep", nazovReportu(poradie)}};
//       run.caption = "Menovky";
//       return run;
//   }
//
//   reports::printReport(dm, Technici::zostava(poradie));    // reports/engine/printreport.h
//
// A result shown in a grid adds what its workbook needs (results::ResultRun).
struct ReportRun {
    // The layout of the report project that prints the rows.
    QString report;
    // The name the layout reads its rows under.
    QString dataSet;
    // The SELECT that gives the rows, its values spliced with the sql:: helpers.
    QString statement;
    // The report's parameters for this run only ({param:Name} in the layout).
    QHash<QString, QString> params;
    // Caption of the box that shows a refused statement.
    QString caption;
};

} // namespace bovitrak::reports
