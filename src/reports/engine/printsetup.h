#pragma once

#include "reports/engine/reportrenderer.h"

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QString>

class QPrinter;
class QWidget;

namespace bovitrak::reports {

// The status window "Stav" of a report run: "Generating page %p" while the
// report is laid out and "Printing page %p" while it is printed (%p the page's
// number), a bar and a "Zrušiť" button. It is modal and shows itself only when
// the run lasts longer than showAfter().
class StatusWindow : public QProgressDialog {
    Q_OBJECT
public:
    static const QString GeneratingText; // "Generating page %p"
    static const QString PrintingText;   // "Printing page %p"

    explicit StatusWindow(QWidget *parent = nullptr);

    // Page `page` is being laid out; `done` how far the layout is (0 to 1).
    void generating(int page, double done);
    // Page `page` is being printed, the `index`th of `count` (from 0); false
    // when the user cancelled.
    bool printing(int page, int index, int count);

    // Milliseconds a run may last before the window appears (default 700).
    static int showAfter();
    static void setShowAfter(int milliseconds);

private:
    QElapsedTimer m_running;

    void step(const QString &text, int value, int maximum);
};

// Qt's own texts (the preview's tool bar, the print dialog) in Slovak: loads
// Qt's Slovak translation unless the program already has it. Cheap to call again.
void useSlovakQtTexts();

// Sets Slovak texts on the buttons and actions of one of Qt's dialogs that its
// translation leaves in English.
void slovakTexts(QWidget *dialog);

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

} // namespace bovitrak::reports
