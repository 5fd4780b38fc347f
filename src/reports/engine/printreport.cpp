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

// Sets a run's parameters and gives the project back the ones it had before,
// however the run ends: a title set for one list must not print on the next.
class ParameterRegistration {
public:
    ParameterRegistration(ReportProject &project, const QHash<QString, QString> &params)
        : m_project(project), m_before(project.parameters())
    {
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            m_project.setParam(it.key(), it.value());
    }
    ~ParameterRegistration()
    {
        m_project.clearParams();
        for (auto it = m_before.cbegin(); it != m_before.cend(); ++it)
            m_project.setParam(it.key(), it.value());
    }
    ParameterRegistration(const ParameterRegistration &) = delete;
    ParameterRegistration &operator=(const ParameterRegistration &) = delete;

private:
    ReportProject &m_project;
    Parameters m_before;
};

template <typename Source>
bool runOn(const ReportRun &run, Source &&source)
{
    ReportProject &project = reports::project();
    const ParameterRegistration parameters(project, run.params);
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
