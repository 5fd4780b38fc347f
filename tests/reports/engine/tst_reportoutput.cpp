/*
 * Tests the report engine's outputs: RTF written by writeRtf, PDF and preview produced by
 * executeReport, pages sent to a QPrinter by printPages, and the set-up dialog behind setUpPrinter
 * and defaultPdfFile. At start the database gets 130 technicians, one with an over-long name, and
 * a three-column list project is written to a temporary folder. Cases lay the list out through
 * laidOut or run it through executeReport. Previews, set-up dialogs and the status window are
 * modal or shown during a blocking run, so cases drive them from zero-interval, single-shot or
 * polling timers that search the visible top-level widgets; StatusWatch samples the status window
 * the same way. RTF is read back through the external unrtf tool and PDF through the pdftext
 * support helpers.
 */
#include "db/tdmbovidat.h"
#include "reports/engine/printsetup.h"
#include "reports/engine/reportproject.h"
#include "reports/engine/rtfwriter.h"
#include "support/pdftext.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

using namespace bovitrak;
using namespace bovitrak::reports;

namespace {

// With this layout, 130 rows fill exactly three pages, the count that several cases compare
// against.
constexpr int Technicians = 130;
// Row 7 gets this name so that the RTF case can check that a name too wide for its column is cut
// with an ellipsis.
const QString LongName = QString(60, QChar(0x160)); // "ŠŠŠ…", far wider than its column

QByteArray listProject()
{
    // Each band is looked for in the outputs: the title with NazRep and the date in the page
    // header, column headers on every page, detail rows, the count in the summary, and page
    // numbers in the footer.
    return QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<reports version="1" font="Liberation Sans, DejaVu Sans" size="9">
  <report name="Zoznam" dataset="Technici" title="Technici {param:NazRep}">
    <pageHeader><line><cell>{title}</cell><cell align="right" width="40">{date}</cell></line></pageHeader>
    <columns>
      <column field="technik" title="technik" width="20"/>
      <column field="meno" title="meno technika" width="60"/>
      <column field="pris" title="príslušnosť" width="20" align="right"/>
    </columns>
    <detail stripe="#f2f2f2"/>
    <summary>Počet technikov: {count}</summary>
    <pageFooter><line><cell align="right">strana {page} / {pages}</cell></line></pageFooter>
  </report>
</reports>
)");
}

bool writeFile(const QString &file, const QByteArray &content)
{
    QFile f(file);
    // True only if the file opened and every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

// The text of an RTF document as unrtf reads it: its HTML output read back by
// Qt's HTML reader, one printed line a text line, blanks made one.
QStringList rtfLines(const QString &file)
{
    QProcess unrtf;
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--html"), file});
    // A missing unrtf, a crash, a timeout or a nonzero exit gives an empty list, which the
    // callers' non-empty checks catch.
    if (!unrtf.waitForFinished(60000) || unrtf.exitStatus() != QProcess::NormalExit || unrtf.exitCode() != 0) {
        qWarning("unrtf failed: %s", unrtf.readAllStandardError().constData());
        return {};
    }
    QTextDocument html;
    // Read through QTextDocument so that the HTML becomes plain text, one paragraph per line,
    // comparable with the printed lines.
    html.setHtml(QString::fromUtf8(unrtf.readAllStandardOutput()));
    QStringList lines;
    for (const QString &line : html.toPlainText().split(QLatin1Char('\n'))) {
        const QString s = line.simplified();
        if (!s.isEmpty())
            lines << s;
    }
    return lines;
}

// unrtf's HTML, for a look at the fonts.
QString rtfHtml(const QString &file)
{
    QProcess unrtf;
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--html"), file});
    // No error check here; a failure gives an empty string, and the caller's pattern match then
    // fails.
    unrtf.waitForFinished(60000);
    return QString::fromUtf8(unrtf.readAllStandardOutput());
}

// English words of Qt's print dialogs and preview; none may be left on a
// button or an action.
const QSet<QString> &englishWords()
{
    // Held in lower case; each word found in a text is lower-cased before lookup.
    static const QSet<QString> words = {
        QStringLiteral("print"),    QStringLiteral("close"),     QStringLiteral("cancel"),
        QStringLiteral("page"),     QStringLiteral("pages"),     QStringLiteral("setup"),
        QStringLiteral("zoom"),     QStringLiteral("fit"),       QStringLiteral("width"),
        QStringLiteral("first"),    QStringLiteral("previous"),  QStringLiteral("next"),
        QStringLiteral("last"),     QStringLiteral("portrait"),  QStringLiteral("landscape"),
        QStringLiteral("show"),     QStringLiteral("single"),    QStringLiteral("facing"),
        QStringLiteral("overview"), QStringLiteral("all"),       QStringLiteral("properties"),
        QStringLiteral("options"),  QStringLiteral("collate"),   QStringLiteral("reverse"),
        QStringLiteral("copies"),   QStringLiteral("range"),     QStringLiteral("from"),
        QStringLiteral("current"),  QStringLiteral("selection"), QStringLiteral("printer"),
        QStringLiteral("file"),     QStringLiteral("save"),      QStringLiteral("apply"),
        QStringLiteral("help"),     QStringLiteral("color"),     QStringLiteral("grayscale"),
        QStringLiteral("duplex"),   QStringLiteral("none"),      QStringLiteral("side"),
        QStringLiteral("preview"),  QStringLiteral("browse"),    QStringLiteral("output"),
        QStringLiteral("location"), QStringLiteral("type"),      QStringLiteral("name"),
        QStringLiteral("paper"),    QStringLiteral("source"),    QStringLiteral("advanced"),
    };
    return words;
}

// The button, action and window texts of a dialog that hold an English word.
QStringList englishTexts(QWidget *dialog)
{
    // The window title, then the text and tooltip of every button and action under the dialog.
    QStringList texts{dialog->windowTitle()};
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
        texts << b->text() << b->toolTip();
    for (QAction *a : dialog->findChildren<QAction *>())
        texts << a->text() << a->toolTip();
    QStringList english;
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
    for (const QString &text : std::as_const(texts)) {
        // The '&' of a mnemonic is removed first, so "&Print" yields the word "Print"; a text is
        // added once, at its first English word.
        auto it = word.globalMatch(QString(text).remove(QLatin1Char('&')));
        while (it.hasNext()) {
            if (englishWords().contains(it.next().captured().toLower())) {
                english << text;
                break;
            }
        }
    }
    return english;
}

// Collects the texts the status window shows while a run goes on: a timer
// that fires whenever the window lets events through.
class StatusWatch : public QObject {
public:
    // A show delay of 0 brings the status window up at once. A zero-interval timer fires whenever
    // the event loop runs, and during a blocking run that happens only when the status window lets
    // events through.
    StatusWatch()
    {
        StatusWindow::setShowAfter(0);
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *status = qobject_cast<QProgressDialog *>(w);
                // Only a visible QProgressDialog named Stav is sampled.
                if (!status || !status->isVisible() || status->objectName() != QLatin1String("Stav"))
                    continue;
                titles.insert(status->windowTitle());
                values << status->value();
                // Only changes of the label are kept, so a text seen on several samples is
                // recorded once; the cases' expected lists are built with the same rule.
                if (texts.isEmpty() || texts.constLast() != status->labelText())
                    texts << status->labelText();
            }
        });
        m_timer.start();
    }
    // Puts back the delay of 700, the value cancelStopsTheWriting also restores.
    ~StatusWatch() override { StatusWindow::setShowAfter(700); }

    QStringList texts;
    QSet<QString> titles;
    QList<int> values; // the bar's per cent, whenever the window let events through

private:
    QTimer m_timer;
};

} // namespace

// Registered so that the output kind can be a QTest data column.
Q_DECLARE_METATYPE(bovitrak::reports::ReportProject::Output)

class TestReportOutput : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    QTemporaryDir dir;
    QString projectFile;

    // Ordered by technik so pages list rows by number; a failing query is logged but still
    // returned, and the later checks then fail.
    QSqlQuery technicians()
    {
        QSqlQuery q(dm.connection());
        if (!q.exec(QStringLiteral("SELECT technik, meno, pris FROM ttechnik ORDER BY technik")))
            qWarning("%s", qPrintable(q.lastError().text()));
        return q;
    }

    // The list laid out by a project that reads the technicians.
    RenderedReport laidOut(ReportProject &rp, QSqlQuery &q)
    {
        // The project keeps a pointer to q, so q must outlive rendering; that is why callers own
        // the query.
        rp.setDataSet(QStringLiteral("Technici"), &q);
        rp.setParam(QStringLiteral("NazRep"), QStringLiteral("podľa čísla"));
        RenderedReport report;
        // render lays the report out into pages without writing any output.
        if (!rp.render(QStringLiteral("Zoznam"), &report))
            qWarning("the list was not laid out");
        return report;
    }

private slots:
    void initTestCase()
    {
        test::openFreshDatabase(dm, QStringLiteral("tst_reportoutput"));
        QStringList rows;
        for (int i = 1; i <= Technicians; ++i) {
            // Row i gets technik 200000+i and pris i%3; for example i=130 gives '200130', "Ľubomír
            // Šťastný 130" and '1'. Row 7 gets LongName instead.
            const QString name = i == 7 ? LongName : QStringLiteral("Ľubomír Šťastný %1").arg(i);
            rows << QStringLiteral("('205','003','%1','%2','%3')").arg(200000 + i).arg(name).arg(i % 3);
        }
        // All 130 rows go in with one INSERT statement.
        db::execStatement(dm.connection(),
                          QStringLiteral("INSERT INTO ttechnik (kokr,stok,technik,meno,pris) VALUES ") +
                              rows.join(QLatin1Char(',')));
        projectFile = dir.filePath(QStringLiteral("projekt.xml"));
        QVERIFY(writeFile(projectFile, listProject()));
    }
    void cleanupTestCase() { test::dropDatabase(dm, QStringLiteral("tst_reportoutput")); }

    // The RTF file holds every printed line of every page, each page after a
    // page break, in the report's fonts.
    void rtfHoldsThePrintedLines()
    {
        ReportProject rp(projectFile);
        QSqlQuery q = technicians();
        const RenderedReport report = laidOut(rp, q);
        // 130 rows need at least three pages, so page breaks and repeated headers are exercised.
        QVERIFY(report.pages.size() >= 3);
        const QString file = dir.filePath(QStringLiteral("zoznam.rtf"));
        QString error;
        QVERIFY2(writeRtf(report, file, &error), qPrintable(error));

        const QStringList lines = rtfLines(file);
        QVERIFY(!lines.isEmpty());
        const QString pages = QString::number(report.pages.size());
        // The page header's title, "Technici " plus the NazRep value, followed by today's date as
        // dd.MM.yyyy, as one simplified line.
        QVERIFY2(lines.contains(QStringLiteral("Technici podľa čísla ") +
                                QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))),
                 qPrintable(lines.mid(0, 5).join(QLatin1Char('|'))));
        // The column headers repeat on each page, so their line occurs once per page.
        QCOMPARE(lines.count(QStringLiteral("technik meno technika príslušnosť")), int(report.pages.size()));
        for (int i = 1; i <= Technicians; ++i) {
            if (i != 7)
                QVERIFY2(lines.contains(QStringLiteral("%1 Ľubomír Šťastný %2 %3").arg(200000 + i).arg(i).arg(i % 3)),
                         qPrintable(QString::number(i)));
        }
        // The long name is cut as on paper.
        const QString cut = lines.filter(QStringLiteral("200007")).value(0);
        // The cut text holds the first characters and an ellipsis, never the whole 60-character
        // name.
        QVERIFY2(cut.contains(QStringLiteral("ŠŠŠ…")) && !cut.contains(LongName), qPrintable(cut));
        QVERIFY(lines.contains(QStringLiteral("Počet technikov: %1").arg(Technicians)));
        for (int p = 1; p <= report.pages.size(); ++p)
            QVERIFY(lines.contains(QStringLiteral("strana %1 / %2").arg(p).arg(pages)));

        // Each page is a section that starts a new page and holds that page's lines.
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray rtf = f.readAll();
        QVERIFY(rtf.startsWith("{\\rtf1"));
        // A4 in twips: 11906 by 16838.
        QVERIFY(rtf.contains("\\paperw11906\\paperh16838"));
        const QStringList sections =
            QString::fromLatin1(rtf).split(QRegularExpression(QStringLiteral("\\\\sect(?![a-z])")));
        QCOMPARE(sections.size(), int(report.pages.size()));
        for (int p = 1; p <= report.pages.size(); ++p) {
            for (int s = 0; s < sections.size(); ++s)
                QCOMPARE(sections.at(s).contains(QStringLiteral("strana %1 / %2").arg(p).arg(pages)), s == p - 1);
        }
        // Fonts: the report's family, the column headers bold, the page footer a point smaller.
        QVERIFY(rtf.contains("Liberation Sans"));
        const QString html = rtfHtml(file);
        // Matches a <b> tag, possibly followed by other tags, directly before the header text
        // technik.
        static const QRegularExpression boldHeader(QStringLiteral("<b>(<[^>]*>)*technik<"));
        QVERIFY2(html.contains(boldHeader), qPrintable(html.left(2000)));
        // \f0 is the first font and \fs16 is 16 half-points, 8 pt, one point below the project's
        // size of 9.
        static const QRegularExpression footer(QStringLiteral("\\{\\\\f0\\\\fs16\\\\cf\\d+ strana 1 / "));
        QVERIFY(QString::fromLatin1(rtf).contains(footer));
    }

    void unwritableRtfIsReported()
    {
        RenderedReport report;
        report.pages.append(RenderedPage());
        QString error;
        // The folders chyba/nie/je do not exist, so the file cannot be created.
        const QString file = dir.filePath(QStringLiteral("chyba/nie/je/zoznam.rtf"));
        QVERIFY(!writeRtf(report, file, &error));
        // The message carries the path exactly as passed in.
        QCOMPARE(error, QStringLiteral("Súbor %1 nemožno zapísať !").arg(file));
    }

    // The preview saves the report in either format into the file the user names.
    void previewSavesPdfAndRtf_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("PDF") << QStringLiteral("ActionUlozPdf") << QStringLiteral(".pdf");
        QTest::newRow("RTF") << QStringLiteral("ActionUlozRtf") << QStringLiteral(".rtf");
    }
    void previewSavesPdfAndRtf()
    {
        QFETCH(QString, action);
        QFETCH(QString, suffix);
        test::ScriptedDialogs dialogs;
        // Named without a suffix; the file checked below is this name plus .pdf or .rtf, which the
        // save step adds.
        const QString saved = dir.filePath(QStringLiteral("z-nahladu-") + action);
        // The scripted file dialog answers the save question with this name.
        dialogs.fileNames.enqueue(saved);
        ReportProject rp(projectFile);
        QSqlQuery q = technicians();
        const RenderedReport report = laidOut(rp, q);

        bool offered = false;
        // Runs once preview's modal loop starts: it triggers the save action found by object name,
        // then closes the preview so preview() returns.
        QTimer::singleShot(0, this, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *preview = qobject_cast<QPrintPreviewDialog *>(w);
                if (!preview || !preview->isVisible())
                    continue;
                if (auto *save = preview->findChild<QAction *>(action)) {
                    offered = true;
                    save->trigger();
                }
                preview->reject();
            }
        });
        // Blocks until the preview is closed.
        ReportProject::preview(report, nullptr);

        QVERIFY(offered);
        QCOMPARE(dialogs.entries.size(), 1);
        QCOMPARE(dialogs.last().kind, QStringLiteral("save"));
        // The save dialog's caption ends with PDF or RTF, the suffix without its dot in upper
        // case.
        QVERIFY(dialogs.last().caption.endsWith(suffix.mid(1).toUpper()));
        const QString file = saved + suffix;
        QVERIFY(QFileInfo::exists(file));
        const QStringList text = suffix == QLatin1String(".pdf")
                                     ? test::simplifiedLines(test::pdfPages(file).join(QString()))
                                     : rtfLines(file);
        QVERIFY(text.contains(QStringLiteral("Počet technikov: %1").arg(Technicians)));
    }

    // A run shows every page as it is laid out, then as it is written into
    // the output; the bar never falls and the window is gone before it would
    // stand at 100 %.
    void statusShowsLayoutThenWriting_data()
    {
        QTest::addColumn<ReportProject::Output>("output");
        QTest::addColumn<QString>("writing"); // the text of a page written, %1 the page, %2 the count
        QTest::newRow("PDF") << ReportProject::Output::Pdf << QStringLiteral("Zapisujem stranu %1 z %2");
        QTest::newRow("preview") << ReportProject::Output::Preview << QStringLiteral("Zobrazujem stranu %1 z %2");
    }
    void statusShowsLayoutThenWriting()
    {
        QFETCH(ReportProject::Output, output);
        QFETCH(QString, writing);
        test::ScriptedDialogs dialogs;
        ReportProject rp(projectFile);
        QSqlQuery q = technicians();
        rp.setDataSet(QStringLiteral("Technici"), &q);
        // A separate file per data row, so one row's PDF cannot pass for the other's.
        const QString file = dir.filePath(QStringLiteral("stav-%1.pdf").arg(QTest::currentDataTag()));
        rp.setOutput(output, file);
        // The preview, once it shows, is closed as a user closes it.
        bool previewShown = false;
        // Every 20 ms a visible preview gets Escape, closing it as a user would, so executeReport
        // can return.
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, this, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (qobject_cast<QPrintPreviewDialog *>(w) && w->isVisible()) {
                    previewShown = true;
                    QTest::keyClick(w, Qt::Key_Escape);
                }
            }
        });
        closer.start();
        // From here the status window shows at once and each of its texts is recorded.
        StatusWatch watch;

        QVERIFY(rp.executeReport(QStringLiteral("Zoznam")));

        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(previewShown, output == ReportProject::Output::Preview);
        QCOMPARE(QFileInfo::exists(file), output == ReportProject::Output::Pdf);
        const int pages = int(rp.lastReport().pages.size());
        QVERIFY(pages >= 3);
        QStringList expected;
        // One "Pripravujem stranu p" per page as it is laid out, then one writing text per page,
        // for example "Zapisujem stranu 2 z 3".
        for (int p = 1; p <= pages; ++p)
            expected << QStringLiteral("Pripravujem stranu %1").arg(p);
        for (int p = 1; p <= pages; ++p)
            expected << writing.arg(p).arg(pages);
        QCOMPARE(watch.texts, expected);
        QCOMPARE(watch.titles, QSet<QString>{QStringLiteral("Stav")});
        QVERIFY(!watch.values.isEmpty());
        // Samples of the bar never decrease.
        for (int i = 1; i < watch.values.size(); ++i)
            QVERIFY2(watch.values.at(i) >= watch.values.at(i - 1), qPrintable(QString::number(i)));
        // The last sample stays below 100, because the window closes before the bar would stand
        // full.
        QVERIFY2(watch.values.constLast() < 100, qPrintable(QString::number(watch.values.constLast())));
        // No Stav window is left visible after the run.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!(w->objectName() == QLatin1String("Stav") && w->isVisible()));
    }

    // A run over before the status window's time to show leaves it hidden: it
    // does not come up later over the preview the run opened.
    void quickRunShowsNoStatusOverThePreview()
    {
        test::ScriptedDialogs dialogs;
        ReportProject rp(projectFile);
        QSqlQuery q = technicians();
        rp.setDataSet(QStringLiteral("Technici"), &q);
        // Here the show delay keeps its set value, and the run finishes before the status window
        // may appear.
        rp.setOutput(ReportProject::Output::Preview, QString());
        QElapsedTimer open;
        bool statusSeen = false;
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, this, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->objectName() == QLatin1String("Stav") && w->isVisible())
                    statusSeen = true;
                if (qobject_cast<QPrintPreviewDialog *>(w) && w->isVisible()) {
                    // The first sample that sees the preview starts the clock; Escape comes only
                    // after twice the show delay, so a status window that came up late would have
                    // been seen first.
                    if (!open.isValid())
                        open.start();
                    // Open well past the status window's time to show.
                    else if (open.elapsed() > 2 * StatusWindow::showAfter())
                        QTest::keyClick(w, Qt::Key_Escape);
                }
            }
        });
        watch.start();
        QVERIFY(rp.executeReport(QStringLiteral("Zoznam")));
        QVERIFY(open.isValid());
        QVERIFY(!statusSeen);
        QVERIFY(dialogs.entries.isEmpty());
    }

    // "Zrušiť" of the status window, pressed while the second page is being
    // written, stops the run: no file, no preview, no message.
    void cancelStopsTheWriting_data()
    {
        QTest::addColumn<ReportProject::Output>("output");
        QTest::addColumn<QString>("cancelAt");
        // The list is three pages long, so these are the texts shown while the second page is
        // written or shown.
        QTest::newRow("PDF") << ReportProject::Output::Pdf << QStringLiteral("Zapisujem stranu 2 z 3");
        QTest::newRow("preview") << ReportProject::Output::Preview << QStringLiteral("Zobrazujem stranu 2 z 3");
    }
    void cancelStopsTheWriting()
    {
        QFETCH(ReportProject::Output, output);
        QFETCH(QString, cancelAt);
        test::ScriptedDialogs dialogs;
        ReportProject rp(projectFile);
        QSqlQuery q = technicians();
        rp.setDataSet(QStringLiteral("Technici"), &q);
        const QString file = dir.filePath(QStringLiteral("zrusene-%1.pdf").arg(QTest::currentDataTag()));
        rp.setOutput(output, file);
        bool previewShown = false;
        QString pressedAt;
        QTimer user;
        user.setInterval(0);
        QObject::connect(&user, &QTimer::timeout, this, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (qobject_cast<QPrintPreviewDialog *>(w) && w->isVisible()) {
                    previewShown = true;
                    QTest::keyClick(w, Qt::Key_Escape);
                }
                auto *status = qobject_cast<QProgressDialog *>(w);
                // Presses once, at the awaited label; later samples skip the window.
                if (!status || !status->isVisible() || status->labelText() != cancelAt || !pressedAt.isEmpty())
                    continue;
                // The first QPushButton found in the status window is taken as its cancel button.
                if (auto *cancel = status->findChild<QPushButton *>()) {
                    pressedAt = status->labelText();
                    QTest::mouseClick(cancel, Qt::LeftButton);
                }
            }
        });
        user.start();
        // The window must show at once so that there is a button to press; the guard puts the
        // delay back even when a check ends the case early.
        StatusWindow::setShowAfter(0);
        const auto restore = qScopeGuard([] { StatusWindow::setShowAfter(700); });

        // A cancelled run returns false and, as checked below, leaves no file, no preview and no
        // message.
        QVERIFY(!rp.executeReport(QStringLiteral("Zoznam")));

        QCOMPARE(pressedAt, cancelAt);
        QVERIFY(!previewShown);
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(dialogs.entries.isEmpty());
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!(w->objectName() == QLatin1String("Stav") && w->isVisible()));
    }

    // Printing shows "Tlačím stranu n z m" for each page it prints, in the
    // range, order and copies the set-up asked for.
    void statusCountsThePrintedPages_data()
    {
        QTest::addColumn<QList<int>>("range");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<bool>("lastFirst");
        QTest::addColumn<QList<int>>("printed");
        // Expected printing order per case: pages 2 to 3 with two collated copies print 2,3,2,3;
        // uncollated they print 2,2,3,3; last page first prints 3,2,1.
        QTest::newRow("all pages") << QList<int>{} << 1 << true << false << QList<int>{1, 2, 3};
        QTest::newRow("pages 2 to 3") << QList<int>{2, 3} << 1 << true << false << QList<int>{2, 3};
        QTest::newRow("two collated copies") << QList<int>{2, 3} << 2 << true << false << QList<int>{2, 3, 2, 3};
        QTest::newRow("two copies of each page") << QList<int>{2, 3} << 2 << false << false << QList<int>{2, 2, 3, 3};
        QTest::newRow("last page first") << QList<int>{} << 1 << true << true << QList<int>{3, 2, 1};
    }
    void statusCountsThePrintedPages()
    {
        QFETCH(QList<int>, range);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(bool, lastFirst);
        QFETCH(QList<int>, printed);
        ReportProject rp(projectFile);
        QSqlQuery q = technicians();
        const RenderedReport report = laidOut(rp, q);
        QCOMPARE(report.pages.size(), 3);
        QPrinter printer(QPrinter::HighResolution);
        // preparePrinter sets the printer up for this report; format, file, range, copies and
        // order are then set by the case.
        preparePrinter(printer, report);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString file = dir.filePath(
            QStringLiteral("tlac-%1.pdf").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        printer.setOutputFileName(file);
        if (!range.isEmpty()) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(range.first(), range.last());
        }
        printer.setCopyCount(copies);
        printer.setCollateCopies(collate);
        printer.setPageOrder(lastFirst ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
        StatusWatch watch;

        QVERIFY(printPages(report, printer, nullptr));

        // The window shows a text until the next page changes it.
        QStringList expected;
        // Consecutive equal texts merge as in StatusWatch, so 2,2,3,3 expects only "Tlačím stranu
        // 2 z 3" and "Tlačím stranu 3 z 3".
        for (const int p : printed) {
            const QString text = QStringLiteral("Tlačím stranu %1 z 3").arg(p);
            if (expected.isEmpty() || expected.constLast() != text)
                expected << text;
        }
        QCOMPARE(watch.texts, expected);
        QCOMPARE(watch.titles, QSet<QString>{QStringLiteral("Stav")});
        const QStringList pdf = test::pdfPages(file);
        // The PDF gets one page per printed entry, and its i-th page carries the footer of the
        // i-th printed report page.
        QCOMPARE(pdf.size(), printed.size());
        for (int i = 0; i < printed.size(); ++i)
            QVERIFY2(pdf.at(i).contains(QStringLiteral("strana %1 / 3").arg(printed.at(i))),
                     qPrintable(QString::number(i)));
    }

    // A portrait report printed on landscape paper (the set-up's orientation)
    // is shrunk onto the page, so its last line is still printed.
    void otherPaperGetsThePageFitted()
    {
        ReportProject rp(projectFile);
        QSqlQuery q = technicians();
        const RenderedReport report = laidOut(rp, q);
        QPrinter printer(QPrinter::HighResolution);
        preparePrinter(printer, report);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString file = dir.filePath(QStringLiteral("na-sirku.pdf"));
        printer.setOutputFileName(file);
        // Landscape paper for a report laid out in portrait.
        printer.setPageOrientation(QPageLayout::Landscape);

        QVERIFY(printPages(report, printer, nullptr));

        const QString info = test::popplerOutput(QStringLiteral("pdfinfo"), {file});
        // A4 landscape measures about 842 by 595 points; the pattern accepts a width of 841.x or
        // 842.x.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12][.0-9]* x 595"))),
                 qPrintable(info));
        const QStringList pages = test::pdfPages(file);
        QCOMPARE(pages.size(), int(report.pages.size()));
        QVERIFY(test::simplifiedLines(pages.constFirst()).contains(QStringLiteral("strana 1 / 3")));
        // The summary on the last page is found, so shrinking the page cut nothing off.
        QVERIFY(
            test::simplifiedLines(pages.constLast()).contains(QStringLiteral("Počet technikov: %1").arg(Technicians)));
    }

    // The preview and its set-up window speak Slovak; its print button opens
    // "Nastavenia" before anything is printed.
    void previewAndSetUpHaveNoEnglishTexts()
    {
        ReportProject rp(projectFile);
        QSqlQuery q = technicians();
        const RenderedReport report = laidOut(rp, q);

        // Start values that fail the checks if the preview or the set-up dialog never shows.
        QStringList previewEnglish{QStringLiteral("no preview")};
        QStringList setUpEnglish{QStringLiteral("no set-up")};
        QString setUpTitle;
        int setUpLastPage = 0;
        bool previewStillOpen = false;
        QTimer::singleShot(0, this, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *preview = qobject_cast<QPrintPreviewDialog *>(w);
                if (!preview || !preview->isVisible())
                    continue;
                previewEnglish = englishTexts(preview);
                auto *print = preview->findChild<QAction *>(QStringLiteral("ActionTlac"));
                if (!print)
                    break;
                // Queued before print->trigger() opens the set-up dialog modally, so it runs
                // inside that dialog's event loop.
                QTimer::singleShot(0, this, [&] {
                    for (QWidget *d : QApplication::topLevelWidgets()) {
                        auto *setUp = qobject_cast<QPrintDialog *>(d);
                        if (!setUp || !setUp->isVisible())
                            continue;
                        setUpTitle = setUp->windowTitle() + QLatin1Char('/') + setUp->objectName();
                        // maxPage is 3, so the set-up dialog knows the report's page count.
                        setUpLastPage = setUp->maxPage();
                        setUpEnglish = englishTexts(setUp);
                        setUp->reject();
                    }
                });
                print->trigger();
                // After the set-up dialog is rejected the preview is still open: pressing print
                // opened set-up first and printed nothing.
                previewStillOpen = preview->isVisible();
                preview->reject();
            }
        });
        ReportProject::preview(report, nullptr);

        QVERIFY2(previewEnglish.isEmpty(), qPrintable(previewEnglish.join(QLatin1Char('|'))));
        // Both the window title and the object name are Nastavenia.
        QCOMPARE(setUpTitle, QStringLiteral("Nastavenia/Nastavenia"));
        QCOMPARE(setUpLastPage, 3);
        QVERIFY2(setUpEnglish.isEmpty(), qPrintable(setUpEnglish.join(QLatin1Char('|'))));
        QVERIFY(previewStillOpen);
    }

    // The PDF printer writes into the user's output folder Vystup, named for
    // the document, unless the user names another file.
    void pdfFileDefaultsToTheOutputFolder_data()
    {
        QTest::addColumn<QString>("docName");
        QTest::addColumn<QString>("file"); // in Vystup
        QTest::newRow("title") << "Zoznam technikov"
                               << "Zoznam technikov.pdf";
        QTest::newRow("blanks around") << "  Technici  "
                                       << "Technici.pdf";
        QTest::newRow("already pdf") << "Technici.pdf"
                                     << "Technici.pdf";
        // Both '/' and '\\' become '_', so the document name cannot point into another folder.
        QTest::newRow("separators") << "Technici 1/2024\\A"
                                    << "Technici 1_2024_A.pdf";
        // An empty name falls back to tlac.pdf.
        QTest::newRow("no name") << ""
                                 << "tlac.pdf";
    }
    void pdfFileDefaultsToTheOutputFolder()
    {
        QFETCH(QString, docName);
        QFETCH(QString, file);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        // The previous BOVITRAK_HOME is saved and put back by the guard, so other cases see the
        // original environment.
        const QByteArray homeBefore = qgetenv("BOVITRAK_HOME");
        const bool hadHome = qEnvironmentVariableIsSet("BOVITRAK_HOME");
        qputenv("BOVITRAK_HOME", QFile::encodeName(home.path()));
        const auto restore = qScopeGuard([&] {
            if (hadHome)
                qputenv("BOVITRAK_HOME", homeBefore);
            else
                qunsetenv("BOVITRAK_HOME");
        });
        // The expected file is Vystup/<name> under the temporary home.
        const QString expected = QDir(home.path()).filePath(QStringLiteral("Vystup/") + file);
        QCOMPARE(defaultPdfFile(docName), expected);

        // The set-up window offers it; chosen with the PDF printer and "Tlačiť",
        // the printer writes it.
        QPrinter printer;
        printer.setDocName(docName);
        QString offered = QStringLiteral("no set-up");
        bool folderMade = false;
        QTimer::singleShot(0, this, [&] {
            for (QWidget *d : QApplication::topLevelWidgets()) {
                auto *setUp = qobject_cast<QPrintDialog *>(d);
                if (!setUp || !setUp->isVisible())
                    continue;
                // The Vystup folder must already exist once the set-up dialog is visible.
                folderMade = QFileInfo(QDir(home.path()).filePath(QStringLiteral("Vystup"))).isDir();
                auto *fileBox = setUp->findChild<QLineEdit *>(QStringLiteral("filename"));
                auto *printers = setUp->findChild<QComboBox *>(QStringLiteral("printers"));
                auto *buttons = setUp->findChild<QDialogButtonBox *>();
                if (!fileBox || !printers || !buttons || !buttons->button(QDialogButtonBox::Ok)) {
                    offered = QStringLiteral("no file box, printer list or OK button");
                    setUp->reject();
                    return;
                }
                offered = fileBox->text();
                // Any other file (the home folder itself, say) is not printed to.
                if (offered != expected) {
                    setUp->reject();
                    return;
                }
                // The last entry of the printer list is taken as the PDF printer; the
                // output-format check below confirms it.
                printers->setCurrentIndex(printers->count() - 1);
                QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
                // If OK did not close the dialog, reject it so setUpPrinter returns and the checks
                // report the failure.
                if (setUp->isVisible())
                    setUp->reject();
            }
        });
        // True when the set-up dialog was accepted.
        const bool chosen = setUpPrinter(printer, 1, nullptr);
        QCOMPARE(offered, expected);
        QVERIFY(folderMade);
        QVERIFY(chosen);
        QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
        QCOMPARE(printer.outputFileName(), expected);
    }

    // A file the printer already names is what the set-up window offers.
    void namedPdfFileStays()
    {
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString named = QDir(elsewhere.path()).filePath(QStringLiteral("moj.pdf"));
        QPrinter printer;
        printer.setDocName(QStringLiteral("Technici"));
        printer.setOutputFileName(named);
        QString offered = QStringLiteral("no set-up");
        QTimer::singleShot(0, this, [&] {
            for (QWidget *d : QApplication::topLevelWidgets()) {
                auto *setUp = qobject_cast<QPrintDialog *>(d);
                if (!setUp || !setUp->isVisible())
                    continue;
                if (auto *fileBox = setUp->findChild<QLineEdit *>(QStringLiteral("filename")))
                    offered = fileBox->text();
                setUp->reject();
            }
        });
        // The dialog is rejected, so setUpPrinter returns false, yet the file it offered was the
        // printer's own one, not the Vystup default.
        QVERIFY(!setUpPrinter(printer, 1, nullptr));
        QCOMPARE(offered, named);
    }
};

QTEST_MAIN(TestReportOutput)
#include "tst_reportoutput.moc"
