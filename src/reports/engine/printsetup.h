#pragma once

#include "reports/engine/reportrenderer.h"

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QString>

class QPrinter;
class QWidget;

namespace bovitrak::reports {

// The status window "Stav" of a report run: the pages as they are laid out
// ("Pripravujem stranu 12"), then as they are written ("Zapisujem stranu 12 z
// 585", "Tlačím stranu 12 z 585", "Zobrazujem stranu 12 z 585"), a bar with the
// run's percentage (RunProgress) and a "Zrušiť" button. It is modal, shows
// itself only when the run lasts longer than showAfter() and hides when the run
// is done, so no finished window stands over the work that follows.
class StatusWindow : public QProgressDialog {
    Q_OBJECT
public:
    // Where the laid-out pages go.
    enum class Target { File, Printer, Preview };

    static const QString LayoutText;  // "Pripravujem stranu %1"
    static const QString FileText;    // "Zapisujem stranu %1 z %2"
    static const QString PrinterText; // "Tlačím stranu %1 z %2"
    static const QString PreviewText; // "Zobrazujem stranu %1 z %2"

    explicit StatusWindow(QWidget *parent = nullptr, Target target = Target::File);

    // Shows a step of the run; false when the user cancelled.
    bool showStep(const RunStep &step);
    // The text of a step for this window's target.
    QString textOf(const RunStep &step) const;
    // A sink for RunProgress.
    RunProgress::Sink sink();

    // Milliseconds a run may last before the window appears (default 700).
    static int showAfter();
    static void setShowAfter(int milliseconds);

private:
    QElapsedTimer m_running;
    Target m_target;
};

// The file the PDF printer writes unless the user names another: the document's
// name (the report's title) with ".pdf" in the user's output folder Vystup
// ("tlac.pdf" for a document without a name; a separator in the name becomes "_").
QString defaultPdfFile(const QString &docName);

// The set-up window "Nastavenia" before printing: printer (or a PDF file, by
// default defaultPdfFile of the printer's document name, Vystup made when
// missing), copies and collating, the range of pages, and the paper and its
// orientation under "Vlastnosti". Answers true when the user chose to print.
bool setUpPrinter(QPrinter &printer, int pageCount, QWidget *parent);

// Prints the report on a printer set up with setUpPrinter, the status window
// counting the pages: the printer's range of pages (all when none was chosen),
// in its page order, with as many copies as it asks for when the printer does
// not make copies itself. False when the printer could not print or the user
// cancelled.
bool printPages(const RenderedReport &report, QPrinter &printer, QWidget *parent);
// The same as the writing phase of a run whose layout `progress` has counted;
// the run is finished when the last page is printed.
bool printPages(const RenderedReport &report, QPrinter &printer, RunProgress &progress);

} // namespace bovitrak::reports
