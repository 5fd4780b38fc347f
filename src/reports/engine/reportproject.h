#pragma once

#include "reports/engine/reportdata.h"
#include "reports/engine/reportlayout.h"
#include "reports/engine/reportrenderer.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <variant>

class QSqlQuery;
class QSqlQueryModel;

namespace bovitrak::db {
class ScratchQuery;
}

namespace bovitrak::reports {

// The report project: the layouts of bovitrak-reports.xml, the data sets the
// work areas show to them, and the parameters of the next run.
//
//   auto &rp = reports::project();
//   rp.setDataSet("Technici", &ADOQueryTechnici);   // an open query
//   rp.setParam("NazRep", "Inseminační technici -podľa podnikov");
//   rp.open();
//   rp.executeReport("ReportTechID");                // modal preview
//   rp.close();
//
// A layout names its data set; the data set is read when the report runs, so
// the query must be open and stay alive until then. Parameters keep their
// values until they are set again.
class ReportProject : public QObject {
    Q_OBJECT
public:
    // Where a report goes.
    enum class Output {
        Preview, // the modal preview "Náhľad tlače", which prints and saves PDF and RTF
        Pdf,     // straight into the PDF file given to setOutput
        Printer, // straight to the default printer, with the status window
    };

    explicit ReportProject(const QString &fileName = defaultFileName(), QObject *parent = nullptr);
    ~ReportProject() override;

    // bovitrak-reports.xml in the installed data folder.
    static QString defaultFileName();
    // Caption of the engine's error boxes.
    static QString caption();

    QString fileName() const { return m_fileName; }
    // Another project file; an open project is closed.
    void setFileName(const QString &fileName);

    // Loads the project file once; a file that is missing or cannot be read
    // shows an error box and answers false.
    bool open();
    bool isOpen() const { return m_open; }
    // Forgets the layouts; the next open reads the file again.
    void close();

    void setParam(const QString &name, const QString &value);
    QString param(const QString &name) const { return m_parameters.value(name); }
    const Parameters &parameters() const { return m_parameters; }
    void clearParams() { m_parameters.clear(); }

    // Shows a data set to the layouts under a name (not owned).
    void setDataSet(const QString &name, QSqlQuery *query);
    void setDataSet(const QString &name, QSqlQueryModel *model);
    void setDataSet(const QString &name, db::ScratchQuery *query);
    void setDataSet(const QString &name, const DataTable &table);
    void removeDataSet(const QString &name);
    bool hasDataSet(const QString &name) const { return m_dataSets.contains(name.toLower()); }

    // Opens the project if needed and runs the named report to the output, the
    // status window "Stav" counting the pages of a long run as they are laid
    // out and then as they are written (RunProgress). A
    // name that is not in the project does nothing. Answers true when the
    // report ran; an error (no project file, data set missing or without a
    // field the layout reads, PDF not written) is shown in an error box.
    bool executeReport(const QString &name);

    // Layouts of the open project.
    QStringList reportNames() const;
    const ReportLayout *layout(const QString &name) const;

    void setOutput(Output output, const QString &pdfFileName = QString());
    Output output() const { return m_output; }
    // Parent window of the preview.
    void setParentWidget(QWidget *parent) { m_parentWidget = parent; }

    // The pages of the last report run (for a look from tests and tools).
    const RenderedReport &lastReport() const { return m_last; }

    // Lays a report out without showing it: the project is opened if needed;
    // false (after an error box) as executeReport, or for an unknown name.
    // `progress` is told each page as it is begun.
    bool render(const QString &name, RenderedReport *out, const LayoutProgress &progress = {});

    // Runs the modal preview "Náhľad tlače" of laid-out pages. Its tool bar
    // prints through the set-up window "Nastavenia" and the status window
    // "Stav", and saves the report as PDF ("Uložiť do PDF") or RTF ("Uložiť do
    // RTF") into a file the user names, each with the status window counting
    // the pages written. `run`, when given, is the run that laid the report
    // out: painting the pages into the preview is its writing phase and ends
    // it; without one, the painting has a status window of its own.
    static void preview(const RenderedReport &report, QWidget *parent, RunProgress *run = nullptr);

signals:
    // A report ran; `pages` is its page count.
    void reportExecuted(const QString &name, int pages);

private:
    using Source = std::variant<QSqlQuery *, QPointer<QSqlQueryModel>, db::ScratchQuery *, DataTable>;

    bool snapshot(const ReportLayout &layout, DataTable *table);

    QString m_fileName;
    bool m_open = false;
    QList<ReportLayout> m_layouts;
    Parameters m_parameters;
    QHash<QString, Source> m_dataSets; // by lower-case name
    Output m_output = Output::Preview;
    QString m_pdfFileName;
    QPointer<QWidget> m_parentWidget;
    RenderedReport m_last;
};

// The program's one report project (the data module's RvProjectBovidat).
ReportProject &project();

} // namespace bovitrak::reports
