/*
 * Checks that the file, page set-up, print and printer properties dialogs reached from the report
 * preview show the program's Slovak texts and none of a list of English ones. A User object polls
 * the top-level windows on a timer and plays a list of Steps in order, each waiting for a window
 * it recognises and then acting on it. This lets the test drive the dialogs from inside the modal
 * loops started by ReportProject::preview, which blocks until the preview is closed. The last step
 * on each dialog gathers the texts of all its tabs and closes it with Escape. The test then
 * compares those texts with both lists.
 */
#include "reports/engine/reportproject.h"
#include "ui/qttranslations.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <functional>

using namespace bovitrak;
using namespace bovitrak::reports;

namespace {

// Texts Qt's dialogs show in English where a translation lacks them.
const QStringList EnglishTexts = {
    QStringLiteral("Cancel"),
    QStringLiteral("Save"),
    QStringLiteral("Open"),
    QStringLiteral("Close"),
    QStringLiteral("Look in:"),
    QStringLiteral("File name:"),
    QStringLiteral("Files of type:"),
    QStringLiteral("Page Layout"),
    QStringLiteral("Pages per sheet:"),
    QStringLiteral("Page order:"),
    QStringLiteral("Left to Right, Top to Bottom"),
    QStringLiteral("Top to Bottom, Left to Right"),
    QStringLiteral("Custom"),
    QStringLiteral("Postcard"),
    QStringLiteral("Envelope DL"),
    QStringLiteral("Envelope C5"),
    QStringLiteral("Page Set:"),
    QStringLiteral("All Pages"),
    QStringLiteral("Odd Pages"),
    QStringLiteral("Even Pages"),
    QStringLiteral("Pages"),
    QStringLiteral("Double Sided Printing"),
    QStringLiteral("Off"),
    QStringLiteral("Long side binding"),
    QStringLiteral("Short side binding"),
    QStringLiteral("Print"),
    QStringLiteral("Options"),
    QStringLiteral("Properties"),
    QStringLiteral("Printer Properties"),
    QStringLiteral("Job Options"),
    QStringLiteral("Advanced"),
    QStringLiteral("Copies"),
    QStringLiteral("Copies:"),
    QStringLiteral("Collate"),
    QStringLiteral("Reverse"),
    QStringLiteral("Paper"),
    QStringLiteral("Page size:"),
    QStringLiteral("Orientation"),
    QStringLiteral("Portrait"),
    QStringLiteral("Landscape"),
    QStringLiteral("Margins"),
    QStringLiteral("Printer"),
    QStringLiteral("Name:"),
    QStringLiteral("Location:"),
    QStringLiteral("Type:"),
    QStringLiteral("Output file:"),
    QStringLiteral("Print range"),
    QStringLiteral("Print all"),
    QStringLiteral("Output Settings"),
    QStringLiteral("Color Mode"),
};

// A text as compared: without accelerator marks and the "Options >>" arrows.
QString plain(QString text)
{
    // Accelerator marks and the arrows are removed, then the blanks, so "&Options >>" compares as
    // "Options".
    text.remove(QLatin1Char('&'));
    text.remove(QStringLiteral(">>"));
    text.remove(QStringLiteral("<<"));
    return text.trimmed();
}

// What a user sees of a window now: its title, the labels, buttons, group
// titles, tabs and every item of its lists.
QStringList visibleTexts(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    // Hidden widgets are skipped, so texts on tab pages that are not showing are missed here.
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text();
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            texts << group->title();
        else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        }
    }
    QStringList plainTexts;
    // Texts that are empty once plain is applied are dropped.
    for (const QString &t : std::as_const(texts)) {
        if (!plain(t).isEmpty())
            plainTexts << plain(t);
    }
    return plainTexts;
}

// The texts of every tab sheet of the window, each tab chosen with the mouse.
QStringList textsOfAllTabs(QWidget *window)
{
    QStringList texts = visibleTexts(window);
    // Clicking each tab makes its page visible so its texts are collected too. Texts may repeat,
    // which the callers' contains checks allow.
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        if (!tabs->isVisible())
            continue;
        QTabBar *bar = tabs->tabBar();
        for (int i = 0; i < bar->count(); ++i) {
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
            texts << visibleTexts(window);
        }
    }
    return texts;
}

// A step of what the user does: it waits for a visible window it recognises
// and then acts on it.
struct Step {
    // Tried on each visible top-level window until one matches.
    std::function<bool(QWidget *)> recognises;
    // Runs on the matched window, queued after the tick that found it.
    std::function<void(QWidget *)> act;
};

// Matches a window that is a T or derives from it.
template <typename T>
std::function<bool(QWidget *)> windowOf()
{
    return [](QWidget *w) { return qobject_cast<T *>(w) != nullptr; };
}

// Plays the steps in order on the windows as they open, also inside the modal
// loops the steps start. Should a window never come, every dialog is closed so
// the test ends and says where it stopped.
class User : public QObject {
public:
    // Polls the windows every 20 ms from the moment it is built.
    explicit User(QList<Step> steps) : m_steps(std::move(steps))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        m_timer.start();
    }

    // m_next counts the steps handed out. This becomes true as soon as the last step is queued,
    // and stoppedAt reports how far the play got.
    bool finished() const { return m_next == m_steps.size(); }
    int stoppedAt() const { return m_next; }

private:
    void tick()
    {
        if (finished())
            return;
        // After 1500 ticks, about 30 seconds, every visible dialog is rejected on each tick. The
        // modal loops then end and the preview returns, leaving finished false.
        if (++m_ticks > 1500) {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->isVisible())
                    dialog->reject();
            }
            return;
        }
        // Only the current step is tried, and the first visible window it recognises is used.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || !m_steps.at(m_next).recognises(w))
                continue;
            // The step may open a modal window whose loop must run the next
            // ones: it acts after this tick, as a timer does not fire again
            // while its own slot runs.
            const Step step = m_steps.at(m_next++);
            // With w as the context object, the queued call is dropped if the window is destroyed
            // first. The step is copied, so the lambda keeps its own functions.
            QTimer::singleShot(0, w, [step, w] { step.act(w); });
            return;
        }
    }

    QList<Step> m_steps;
    int m_next = 0;
    int m_ticks = 0;
    QTimer m_timer;
};

// Clicks the middle of the widget, as a user would.
void press(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Escape closes a dialog by rejecting it.
void escape(QWidget *window)
{
    QTest::keyClick(window, Qt::Key_Escape);
}

// The preview's tool button of an action (by objectName, or Qt's text of it).
QWidget *toolButton(QWidget *preview, const QString &objectName, const char *qtText = nullptr)
{
    // Only the first tool bar of the preview is searched. With no match the result is null and the
    // calling step does nothing.
    auto *toolBar = preview->findChild<QToolBar *>();
    if (!toolBar)
        return nullptr;
    for (QAction *action : toolBar->actions()) {
        const bool named = !objectName.isEmpty() && action->objectName() == objectName;
        // Qt's own action texts are compared after translation in the QPrintPreviewDialog context,
        // so this matches in whatever language is installed.
        const bool texted = qtText && action->text() == QCoreApplication::translate("QPrintPreviewDialog", qtText);
        if (named || texted)
            return toolBar->widgetForAction(action);
    }
    return nullptr;
}

// The print dialog's button that shows its options ("Možnosti >>").
QWidget *optionsButton(QWidget *dialog)
{
    // The translated text keeps its accelerator mark and arrows, so it matches the button's text
    // exactly.
    const QString text = QCoreApplication::translate("QPrintDialog", "&Options >>");
    for (QPushButton *b : dialog->findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Two A4 portrait pages with no margins, each carrying one text item, "strana 1" and "strana 2",
// so the preview has pages to show.
RenderedReport smallReport()
{
    RenderedReport report;
    report.name = QStringLiteral("Zoznam");
    report.title = QStringLiteral("Zoznam technikov");
    report.pageLayout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    for (int p = 1; p <= 2; ++p) {
        PageItem item;
        item.rect = QRectF(20, 20, 100, 6);
        item.text = QStringLiteral("strana %1").arg(p);
        item.families = {QStringLiteral("DejaVu Sans")};
        report.pages.append(RenderedPage{{item}});
    }
    return report;
}

// One value for each way to a dialog, chosen by the data rows.
enum class Path { SavePdf, SaveRtf, PageSetUp, Print, PrinterProperties };

} // namespace

// Registered so Path can be a QTest data column.
Q_DECLARE_METATYPE(Path)

class TestPrintDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the program does at start.
        ui::installQtTranslations();
    }

    // Each of Qt's dialogs that printing and saving open, reached as a user
    // reaches it from the preview, shows no English text and does show the
    // program's Slovak ones.
    void dialogsSpeakSlovak_data()
    {
        QTest::addColumn<Path>("path");
        QTest::addColumn<QStringList>("slovak");
        // The file dialog texts shared by both save paths. Each path adds its own window title.
        const QStringList fileDialog{QStringLiteral("Zrušiť"), QStringLiteral("Uložiť"), QStringLiteral("Hľadať v:"),
                                     QStringLiteral("Názov súboru:"), QStringLiteral("Súbory typu:")};
        QTest::newRow("save as PDF") << Path::SavePdf
                                     << (QStringList(fileDialog) << QStringLiteral("Uložiť zostavu do PDF"));
        QTest::newRow("save as RTF") << Path::SaveRtf
                                     << (QStringList(fileDialog) << QStringLiteral("Uložiť zostavu do RTF"));
        QTest::newRow("page set-up") << Path::PageSetUp
                                     << QStringList{QStringLiteral("Zrušiť"),
                                                    QStringLiteral("Rozloženie strany"),
                                                    QStringLiteral("Strán na hárok:"),
                                                    QStringLiteral("Poradie strán:"),
                                                    QStringLiteral("Zľava doprava, zhora nadol"),
                                                    QStringLiteral("Na výšku"),
                                                    QStringLiteral("Okraje"),
                                                    QStringLiteral("Obálka DL")};
        QTest::newRow("print set-up with its options")
            << Path::Print
            << QStringList{
                   QStringLiteral("Nastavenia"),       QStringLiteral("Zrušiť"),      QStringLiteral("Tlačiť"),
                   QStringLiteral("Vlastnosti"),       QStringLiteral("Sada strán:"), QStringLiteral("Všetky strany"),
                   QStringLiteral("Obojstranná tlač"), QStringLiteral("Vypnutá"),     QStringLiteral("Kópie:")};
        QTest::newRow("printer properties")
            << Path::PrinterProperties
            << QStringList{QStringLiteral("Vlastnosti tlačiarne"), QStringLiteral("Zrušiť"),
                           QStringLiteral("Rozloženie strany"), QStringLiteral("Možnosti úlohy"),
                           QStringLiteral("Rozšírené")};
    }
    void dialogsSpeakSlovak()
    {
        QFETCH(Path, path);
        QFETCH(QStringList, slovak);
        const RenderedReport report = smallReport();
        QStringList seen;
        // Records the texts of every tab of the window, then closes it so the modal loop behind it
        // ends.
        const auto look = [&seen](QWidget *w) {
            seen = textsOfAllTabs(w);
            escape(w);
        };

        // The preview wide enough for its whole tool bar.
        QList<Step> steps{{windowOf<QPrintPreviewDialog>(), [](QWidget *w) { w->resize(1600, 1000); }}};
        // Builds a step that presses a preview tool button, found by objectName or by Qt's text.
        const auto pressOnPreview = [](const QString &objectName, const char *qtText = nullptr) {
            return Step{windowOf<QPrintPreviewDialog>(), [objectName, qtText](QWidget *w) {
                            if (QWidget *button = toolButton(w, objectName, qtText))
                                press(button);
                        }};
        };
        switch (path) {
        case Path::SavePdf:
            steps << pressOnPreview(QStringLiteral("ActionUlozPdf")) << Step{windowOf<QFileDialog>(), look};
            break;
        case Path::SaveRtf:
            steps << pressOnPreview(QStringLiteral("ActionUlozRtf")) << Step{windowOf<QFileDialog>(), look};
            break;
        case Path::PageSetUp:
            // This action is found by Qt's text "Page setup" instead of an objectName.
            steps << pressOnPreview(QString(), "Page setup") << Step{windowOf<QPageSetupDialog>(), look};
            break;
        case Path::Print:
            // The same print dialog is recognised twice: first to press its options button, then,
            // on a later tick, to read it with the options shown.
            steps << pressOnPreview(QStringLiteral("ActionTlac"))
                  << Step{windowOf<QPrintDialog>(),
                          [](QWidget *w) {
                              if (QWidget *options = optionsButton(w))
                                  press(options);
                          }}
                  << Step{windowOf<QPrintDialog>(), look};
            break;
        case Path::PrinterProperties:
            // The properties button is found by its objectName. The properties window is matched
            // by its class name through inherits, and the print dialog under it is closed
            // afterwards.
            steps << pressOnPreview(QStringLiteral("ActionTlac"))
                  << Step{windowOf<QPrintDialog>(),
                          [](QWidget *w) {
                              if (auto *properties = w->findChild<QPushButton *>(QStringLiteral("properties")))
                                  press(properties);
                          }}
                  << Step{[](QWidget *w) { return w->inherits("QPrintPropertiesDialog"); }, look}
                  << Step{windowOf<QPrintDialog>(), escape};
            break;
        }
        // Every path ends by closing the preview, which lets preview return.
        steps << Step{windowOf<QPrintPreviewDialog>(), escape};
        User user(steps);

        // Blocks in the preview's modal loop while User's timer plays the steps.
        ReportProject::preview(report, nullptr);

        QVERIFY2(user.finished(), qPrintable(QStringLiteral("stopped at step %1").arg(user.stoppedAt())));
        QStringList english;
        // Any English text found among the seen texts fails the test and is named in the message.
        for (const QString &text : EnglishTexts) {
            if (seen.contains(text))
                english << text;
        }
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral(" | "))));
        QStringList missing;
        // A missing Slovak text fails the test, and the message lists everything that was seen.
        for (const QString &text : slovak) {
            if (!seen.contains(text))
                missing << text;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(" | ")) + QStringLiteral(" not in: ") +
                                               seen.join(QStringLiteral(" | "))));
    }
};

QTEST_MAIN(TestPrintDialogs)
#include "tst_printdialogs.moc"
