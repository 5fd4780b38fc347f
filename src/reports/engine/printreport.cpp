#include "printreport.h"

#include "reportproject.h"

#include "db/dberror.h"
#include "db/scratchquery.h"
#include "db/tdmbovidat.h"
#include "ui/dialogs.h"
#include "ui/waitcursor.h"

namespace bovitrak::reports {

namespace {

// Takes the data set out of the project however the run ends.
class DataSetRegistration {
public:
    template <typename Source>
    DataSetRegistration(ReportProject &project, const QString &name, Source &&source) : m_project(project), m_name(name)
    {
        m_project.setDataSet(m_name, source);
    }
    ~DataSetRegistration() { m_project.removeDataSet(m_name); }
    DataSetRegistration(const DataSetRegistration &) = delete;
    DataSetRegistration &operator=(const DataSetRegistration &) = delete;

private:
    ReportProject &m_project;
    QString m_name;
};

template <typename Source>
bool runOn(const ReportRun &run, Source &&source)
{
    ReportProject &project = reports::project();
    for (auto it = run.params.cbegin(); it != run.params.cend(); ++it)
        project.setParam(it.key(), it.value());
    const DataSetRegistration registration(project, run.dataSet, std::forward<Source>(source));
    return project.executeReport(run.report);
}

} // namespace

bool printReport(db::TDMBovidat &dm, const ReportRun &run)
{
    db::ScratchQuery query(dm.connection());
    try {
        ui::WaitCursor wait;
        query.add(run.statement);
        query.open();
    } catch (const db::DbError &e) {
        ui::dialogs().error(e.message(), run.caption);
        return false;
    }
    return runOn(run, &query);
}

bool printReport(const ReportRun &run, const DataTable &rows)
{
    return runOn(run, rows);
}

} // namespace bovitrak::reports
