#include "reports/engine/printsetup.h"

#include "db/paths.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>
#include <QTranslator>

#include <algorithm>
#include <cmath>

namespace bovitrak::reports {

namespace {

int g_showAfter = 700;

// Texts of Qt's print dialogs that its Slovak translation does not cover, by
// their English text without accelerator marks.
const QHash<QString, QString> &slovakFallbacks()
{
    static const QHash<QString, QString> texts = {
        {QStringLiteral("Print"), QStringLiteral("Tlačiť")},
        {QStringLiteral("Cancel"), QStringLiteral("Zrušiť")},
        {QStringLiteral("Close"), QStringLiteral("Zavrieť")},
        {QStringLiteral("Apply"), QStringLiteral("Použiť")},
        {QStringLiteral("Help"), QStringLiteral("Pomocník")},
        {QStringLiteral("Options"), QStringLiteral("Možnosti")},
        {QStringLiteral("Properties"), QStringLiteral("Vlastnosti")},
        {QStringLiteral("Page setup"), QStringLiteral("Nastavenie strany")},
        {QStringLiteral("Fit width"), QStringLiteral("Prispôsobiť šírke")},
        {QStringLiteral("Fit page"), QStringLiteral("Prispôsobiť strane")},
        {QStringLiteral("Zoom in"), QStringLiteral("Priblížiť")},
        {QStringLiteral("Zoom out"), QStringLiteral("Oddialiť")},
        {QStringLiteral("Portrait"), QStringLiteral("Na výšku")},
        {QStringLiteral("Landscape"), QStringLiteral("Na šírku")},
        {QStringLiteral("First page"), QStringLiteral("Prvá strana")},
        {QStringLiteral("Previous page"), QStringLiteral("Predchádzajúca strana")},
        {QStringLiteral("Next page"), QStringLiteral("Nasledujúca strana")},
        {QStringLiteral("Last page"), QStringLiteral("Posledná strana")},
        {QStringLiteral("Show single page"), QStringLiteral("Zobraziť jednu stranu")},
        {QStringLiteral("Show facing pages"), QStringLiteral("Zobraziť protiľahlé strany")},
        {QStringLiteral("Show overview of all pages"), QStringLiteral("Zobraziť prehľad všetkých strán")},
        {QStringLiteral("Print Preview"), QStringLiteral("Náhľad tlače")},
        {QStringLiteral("Collate"), QStringLiteral("Zoradiť")},
        {QStringLiteral("Reverse"), QStringLiteral("Obrátene")},
        {QStringLiteral("Print all"), QStringLiteral("Tlačiť všetko")},
        {QStringLiteral("All"), QStringLiteral("Všetko")},
        {QStringLiteral("Pages from"), QStringLiteral("Strany od")},
        {QStringLiteral("Pages"), QStringLiteral("Strany")},
        {QStringLiteral("Current Page"), QStringLiteral("Aktuálna strana")},
        {QStringLiteral("Selection"), QStringLiteral("Výber")},
        {QStringLiteral("Color"), QStringLiteral("Farebne")},
        {QStringLiteral("Grayscale"), QStringLiteral("Odtiene šedej")},
        {QStringLiteral("None"), QStringLiteral("Žiadna")},
        {QStringLiteral("Long side"), QStringLiteral("Dlhá strana")},
        {QStringLiteral("Short side"), QStringLiteral("Krátka strana")},
        {QStringLiteral("Long side binding"), QStringLiteral("Väzba na dlhej strane")},
        {QStringLiteral("Short side binding"), QStringLiteral("Väzba na krátkej strane")},
        {QStringLiteral("Reverse landscape"), QStringLiteral("Na šírku obrátene")},
        {QStringLiteral("Reverse portrait"), QStringLiteral("Na výšku obrátene")},
        {QStringLiteral("Advanced"), QStringLiteral("Rozšírené")},
        {QStringLiteral("Page"), QStringLiteral("Strana")},
    };
    return texts;
}

// The text with its accelerator marks removed.
QString plain(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text.trimmed();
}

} // namespace

const QString StatusWindow::GeneratingText = QStringLiteral("Generating page %p");
const QString StatusWindow::PrintingText = QStringLiteral("Printing page %p");

StatusWindow::StatusWindow(QWidget *parent) : QProgressDialog(parent)
{
    setObjectName(QStringLiteral("Stav"));
    setWindowTitle(QStringLiteral("Stav"));
    setCancelButtonText(QStringLiteral("Zrušiť"));
    setWindowModality(Qt::ApplicationModal);
    setAutoClose(false);
    setAutoReset(false);
    setMinimumDuration(g_showAfter);
    setMinimumWidth(320);
    m_running.start();
}

void StatusWindow::step(const QString &text, int value, int maximum)
{
    if (maximum != this->maximum())
        setRange(0, maximum);
    setLabelText(text);
    setValue(std::clamp(value, 0, maximum));
    // Shown once the run has lasted; from then on it repaints at every step.
    if (!isVisible() && m_running.elapsed() >= g_showAfter)
        QProgressDialog::show();
    if (isVisible())
        QCoreApplication::processEvents();
}

void StatusWindow::generating(int page, double done)
{
    step(QString(GeneratingText).replace(QLatin1String("%p"), QString::number(page)), int(std::lround(done * 1000)),
         1000);
}

bool StatusWindow::printing(int page, int index, int count)
{
    step(QString(PrintingText).replace(QLatin1String("%p"), QString::number(page)), index, std::max(count, 1));
    return !wasCanceled();
}

int StatusWindow::showAfter()
{
    return g_showAfter;
}

void StatusWindow::setShowAfter(int milliseconds)
{
    g_showAfter = std::max(0, milliseconds);
}

void useSlovakQtTexts()
{
    static bool tried = false;
    if (tried || !QCoreApplication::instance())
        return;
    tried = true;
    // Loaded already (the program does it at start) when Qt's own texts translate.
    if (QCoreApplication::translate("QPrintPreviewDialog", "Print") != QLatin1String("Print"))
        return;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Slovak, QLocale::Slovakia), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

void slovakTexts(QWidget *dialog)
{
    const QHash<QString, QString> &slovak = slovakFallbacks();
    const auto fallback = [&slovak](const QString &text) -> QString {
        const auto found = slovak.constFind(plain(text));
        return found == slovak.constEnd() ? QString() : *found;
    };
    if (const QString t = fallback(dialog->windowTitle()); !t.isEmpty())
        dialog->setWindowTitle(t);
    for (QAction *action : dialog->findChildren<QAction *>()) {
        if (const QString t = fallback(action->text()); !t.isEmpty())
            action->setText(t);
        if (const QString t = fallback(action->toolTip()); !t.isEmpty())
            action->setToolTip(t);
    }
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (const QString t = fallback(button->text()); !t.isEmpty())
            button->setText(t);
        if (const QString t = fallback(button->toolTip()); !t.isEmpty())
            button->setToolTip(t);
    }
}

QString defaultPdfFile(const QString &docName)
{
    QString name = docName.trimmed();
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    if (name.isEmpty())
        name = QStringLiteral("tlac");
    if (!name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        name += QLatin1String(".pdf");
    return QDir(Paths::output()).filePath(name);
}

bool setUpPrinter(QPrinter &printer, int pageCount, QWidget *parent)
{
    useSlovakQtTexts();
    QPrintDialog dialog(&printer, parent);
    // Qt's dialog offers a file in the home folder; the program's output goes
    // to Vystup. A file the printer already names stays.
    if (printer.outputFileName().isEmpty()) {
        Paths::makePrivateFolder(Paths::output());
        if (auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename")))
            file->setText(defaultPdfFile(printer.docName()));
    }
    dialog.setObjectName(QStringLiteral("Nastavenia"));
    dialog.setWindowTitle(QStringLiteral("Nastavenia"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, std::max(1, pageCount));
    slovakTexts(&dialog);
    return dialog.exec() == QDialog::Accepted;
}

bool printPages(const RenderedReport &report, QPrinter &printer, QWidget *parent)
{
    const int count = int(report.pages.size());
    QList<int> chosen;
    const bool range = printer.printRange() == QPrinter::PageRange && !printer.pageRanges().isEmpty();
    for (int page = 1; page <= count; ++page) {
        if (!range || printer.pageRanges().contains(page))
            chosen << page;
    }
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::reverse(chosen.begin(), chosen.end());
    // A printer that makes copies itself gets each page once.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    QList<int> order;
    if (printer.collateCopies()) {
        for (int c = 0; c < copies; ++c)
            order += chosen;
    } else {
        for (const int page : std::as_const(chosen)) {
            for (int c = 0; c < copies; ++c)
                order << page;
        }
    }
    if (order.isEmpty())
        return true;

    StatusWindow status(parent);
    int index = 0;
    const int total = int(order.size());
    const bool printed = paintReport(
        report, &printer, [&](int page) { return status.printing(page, index++, total); }, order);
    status.setValue(total);
    return printed;
}

} // namespace bovitrak::reports
