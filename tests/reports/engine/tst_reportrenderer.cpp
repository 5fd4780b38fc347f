/*
 * Tests the report engine from start to finish. It parses a grouped XML project into a layout and
 * fills a DataTable with generated inseminations, keeping the expected counts and sums in whole
 * cents as it goes. It then renders the pages, writes them as PDF, RTF or through a printer, and
 * reads the PDF text back to compare lines with those independent sums. The progress tests record
 * every RunStep through a sink and check that layout comes before writing, that page numbers and
 * order are right, and that percentages never fall. Other tests check what a stop answer leaves
 * behind, item geometry against the A4 margins, painting onto a QImage, embedded fonts and an
 * empty table.
 */
#include "reports/engine/printsetup.h"
#include "reports/engine/reportrenderer.h"
#include "reports/engine/rtfwriter.h"
#include "support/pdftext.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace bovitrak;
using namespace bovitrak::reports;

namespace {

// Letters with diacritics used in names and parameters, so they must survive both rendering and
// text extraction; the rows alternate between the lowercase and uppercase forms.
const QString Slovak = QStringLiteral("ľščťžýáíéúäňô");
const QString SlovakUpper = QStringLiteral("ĽŠČŤŽÝÁÍÉÚÄŇÔ");

// Inseminations grouped by district and company, with sums of both prices.
const QByteArray GroupedProject = R"(<?xml version="1.0" encoding="UTF-8"?>
<reports version="1" font="Liberation Sans, DejaVu Sans" size="9">
  <report name="Inseminacie" dataset="Ins" title="Inseminácie {param:Stredisko}" margins="15 15 15 20">
    <pageHeader>
      <line><cell>Hlavička: {title}</cell><cell align="right" width="50">strán {pages}</cell></line>
    </pageHeader>
    <title>
      <line>{title}</line>
      <line size="9" bold="false">Obdobie: {param:RozPl}</line>
    </title>
    <columns>
      <column field="krok" title="krOk" width="12"/>
      <column field="podn" title="podnik" width="14"/>
      <column field="cis_plem" title="číslo plemennice" width="36"/>
      <column field="dat_insem" title="dátum" width="22" format="dd.mm.yyyy"/>
      <column field="meno" title="ošetrovateľ" width="45"/>
      <column field="cena_ukon" title="cena úkonu" width="22" align="right" format="###.##"/>
      <column field="cena_davka" title="cena dávky" width="22" align="right" format="#####.##"/>
    </columns>
    <detail stripe="#f2f2f2"/>
    <group fields="krok">
      <header>Okres {field:krok}</header>
      <footer>
        <line>
          <cell column="krok" span="5">Spolu okres {field:krok}: {count} ins.</cell>
          <cell column="cena_ukon">{sum:cena_ukon}</cell>
          <cell column="cena_davka">{sum:cena_davka}</cell>
        </line>
      </footer>
    </group>
    <group fields="podn">
      <header repeat="true">Podnik {field:krok}-{field:podn}</header>
      <footer>
        <line>
          <cell column="krok" span="5">Spolu podnik {field:krok}-{field:podn}: {count} ins.</cell>
          <cell column="cena_ukon">{sum:cena_ukon}</cell>
          <cell column="cena_davka">{sum:cena_davka}</cell>
        </line>
      </footer>
    </group>
    <summary>
      <line>
        <cell column="krok" span="5">Celkom: {count} ins., {distinct:krok,podn} podnikov</cell>
        <cell column="cena_ukon">{sum:cena_ukon}</cell>
        <cell column="cena_davka">{sum:cena_davka}</cell>
      </line>
    </summary>
    <pageFooter>
      <line><cell>{param:Stredisko}</cell><cell align="right">strana {page} / {pages}</cell></line>
    </pageFooter>
  </report>
</reports>
)";

// Pairs the data table with expected totals that are built as the rows are added, so the tests
// never derive an expected value from the renderer itself.
struct Fixture {
    // The column order follows the project's columns; the long test reads index 2 (cis_plem) back
    // as each row's cow number.
    DataTable table{QStringList{QStringLiteral("krok"), QStringLiteral("podn"), QStringLiteral("cis_plem"),
                                QStringLiteral("dat_insem"), QStringLiteral("meno"), QStringLiteral("cena_ukon"),
                                QStringLiteral("cena_davka")}};
    // Sums by "krok" and by "krok-podn", kept as whole cents.
    QMap<QString, qint64> ukon, davka;
    // Uses the same keys as the sums; the key "*" holds the grand total in each of the three maps.
    QMap<QString, int> count;
};

// `perCompany` inseminations in each of two companies of each district.
Fixture inseminations(const QStringList &districts, int perCompany)
{
    Fixture f;
    // n runs across all districts and companies, so every row gets a distinct cow number
    // SK100000000000+n and the date 1 January 2024 plus n days.
    int n = 0;
    for (const QString &krok : districts) {
        for (const QString &podn : {QStringLiteral("001"), QStringLiteral("002")}) {
            for (int i = 0; i < perCompany; ++i, ++n) {
                // Prices vary with n modulo 13 and 17, so group sums are not plain multiples; for
                // n=0 they are 950 and 1800 cents, which print as "9,5" and "18" in the first
                // detail row.
                const qint64 ukon = 950 + 7 * (n % 13); // cents
                const qint64 davka = 1800 + 33 * (n % 17);
                // Odd n gets the lowercase name and even n the uppercase one, so row 0 carries
                // SlovakUpper.
                const QString meno = n % 2 ? Slovak : SlovakUpper;
                // Prices go into the table as doubles in whole currency units, while the expected
                // totals stay exact integer cents.
                f.table.addRow({krok, podn, QStringLiteral("SK%1").arg(100000000000LL + n),
                                QDate(2024, 1, 1).addDays(n), meno, ukon / 100.0, davka / 100.0});
                // Each row is counted three times: under its district, under "district-company"
                // and under "*".
                for (const QString &key : {krok, krok + QLatin1Char('-') + podn, QStringLiteral("*")}) {
                    f.ukon[key] += ukon;
                    f.davka[key] += davka;
                    f.count[key] += 1;
                }
            }
        }
    }
    return f;
}

// A sum of cents as "###.##" prints it: up to two places, no trailing zeros.
QString printed(qint64 cents)
{
    // Uses a comma as the decimal separator and zero-pads the cents, e.g. 950 gives "9,50" and
    // 1800 gives "18,00".
    QString s = QStringLiteral("%1,%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
    // Stripping stops at the comma, so 100000 becomes "1000," and then "1000" below, without
    // eating the zeros of the whole part; 950 ends as "9,5".
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char(',')))
        s.chop(1);
    return s;
}

// Parses the project again on each call and returns its only report; a parse error aborts the
// whole test run through qFatal instead of failing one test.
ReportLayout groupedLayout()
{
    QString error;
    const QList<ReportLayout> layouts = parseProject(GroupedProject, &error);
    if (!error.isEmpty())
        qFatal("%s", qPrintable(error));
    return layouts.first();
}

Parameters parameters()
{
    // Stredisko fills the title and the page footer's left cell; RozPl fills the "Obdobie" line
    // under the title.
    return {{QStringLiteral("Stredisko"), QStringLiteral("Stredisko Prešov ") + Slovak},
            {QStringLiteral("RozPl"), QStringLiteral("01.01.2024 - 31.12.2024")}};
}

// The one printed line that starts with `start`.
QString lineStarting(const QStringList &lines, const QString &start)
{
    // Returns an empty string when no line matches, and a marker text when two do, so a QCOMPARE
    // shows the ambiguity instead of checking whichever line came first.
    QString found;
    for (const QString &line : lines) {
        if (line.startsWith(start)) {
            if (!found.isEmpty())
                return QStringLiteral("<more than one line starts with %1>").arg(start);
            found = line;
        }
    }
    return found;
}

// What a run told its status window, step by step.
struct StepRecorder {
    // Every step the sink receives, in the order of arrival.
    QList<RunStep> steps;
    int stopAtWrittenPage = 0; // answer "stop" when this page's writing begins (0: never)

    RunProgress::Sink sink()
    {
        // The sink answers true to go on and false to stop; it stops only on the Writing step of
        // the chosen page.
        return [this](const RunStep &step) {
            steps << step;
            return !(step.phase == RunStep::Phase::Writing && step.page == stopAtWrittenPage);
        };
    }
    // Filters the recorded steps by phase and keeps their order.
    QList<RunStep> of(RunStep::Phase phase) const
    {
        QList<RunStep> found;
        for (const RunStep &s : steps) {
            if (s.phase == phase)
                found << s;
        }
        return found;
    }
};

// How a laid-out report is written in a run: into a PDF or RTF file, or onto a
// printer (a PDF printer here) with its range, copies and order.
enum class Writer { Pdf, Rtf, Printer };

} // namespace

// Lets Writer travel through QTest data columns and QFETCH in the data-driven tests.
Q_DECLARE_METATYPE(Writer)

namespace {
} // namespace

// All output files go into one temporary directory, which QTemporaryDir removes when the test
// object is destroyed.
class TestReportRenderer : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // Renders with a fixed date and writes the PDF. A write failure only warns, so it shows up as
    // a wrong page count. It can also hand back the rendered report, so the PDF's page count can
    // be compared with it.
    QStringList renderToPdf(const Fixture &f, const QString &name, RenderedReport *report = nullptr)
    {
        const RenderedReport r = renderReport(groupedLayout(), f.table, parameters(), QDate(2025, 2, 3));
        const QString file = dir.filePath(name);
        QString error;
        if (!writePdf(r, file, &error))
            qWarning("%s", qPrintable(error));
        if (report)
            *report = r;
        return test::pdfPages(file);
    }

private slots:
    void groupsCarryTheirSumsAndCounts()
    {
        // Two districts with two companies each and 3 rows per company give 12 rows, which fit on
        // one page.
        const Fixture f = inseminations({QStringLiteral("101"), QStringLiteral("205")}, 3);
        const QStringList pages = renderToPdf(f, QStringLiteral("sums.pdf"));
        QCOMPARE(pages.size(), 1);
        const QStringList lines = test::simplifiedLines(pages.first());

        for (const QString &krok : {QStringLiteral("101"), QStringLiteral("205")}) {
            QVERIFY(lines.contains(QStringLiteral("Okres ") + krok));
            for (const QString &podn : {QStringLiteral("001"), QStringLiteral("002")}) {
                const QString key = krok + QLatin1Char('-') + podn;
                QVERIFY(lines.contains(QStringLiteral("Podnik ") + key));
                // The footer's label cell and its two sum cells come back as one text line, joined
                // by single spaces.
                QCOMPARE(lineStarting(lines, QStringLiteral("Spolu podnik ") + key),
                         QStringLiteral("Spolu podnik %1: %2 ins. %3 %4")
                             .arg(key)
                             .arg(f.count[key])
                             .arg(printed(f.ukon[key]), printed(f.davka[key])));
            }
            QCOMPARE(lineStarting(lines, QStringLiteral("Spolu okres ") + krok),
                     QStringLiteral("Spolu okres %1: %2 ins. %3 %4")
                         .arg(krok)
                         .arg(f.count[krok])
                         .arg(printed(f.ukon[krok]), printed(f.davka[krok])));
        }
        // "4 podnikov" is the number of distinct (krok, podn) pairs: 2 districts × 2 companies.
        QCOMPARE(lineStarting(lines, QStringLiteral("Celkom")),
                 QStringLiteral("Celkom: %1 ins., 4 podnikov %2 %3")
                     .arg(f.count[QStringLiteral("*")])
                     .arg(printed(f.ukon[QStringLiteral("*")]), printed(f.davka[QStringLiteral("*")])));
        // Rows print in the detail with their formats.
        QCOMPARE(lineStarting(lines, QStringLiteral("101 001 SK100000000000")),
                 QStringLiteral("101 001 SK100000000000 01.01.2024 ") + SlovakUpper + QStringLiteral(" 9,5 18"));
    }

    void parametersAndSlovakLettersArePrinted()
    {
        // Four rows, all on one page, so {pages} and {page} both resolve to 1.
        const Fixture f = inseminations({QStringLiteral("101")}, 2);
        const QStringList pages = renderToPdf(f, QStringLiteral("slovak.pdf"));
        QCOMPARE(pages.size(), 1);
        const QStringList lines = test::simplifiedLines(pages.first());
        const QString title = QStringLiteral("Inseminácie Stredisko Prešov ") + Slovak;
        // Expected line order: page header, title, the "Obdobie" line, then the column headers.
        QCOMPARE(lines.value(0), QStringLiteral("Hlavička: ") + title + QStringLiteral(" strán 1"));
        QCOMPARE(lines.value(1), title);
        QCOMPARE(lines.value(2), QStringLiteral("Obdobie: 01.01.2024 - 31.12.2024"));
        QCOMPARE(lines.value(3),
                 QStringLiteral("krOk podnik číslo plemennice dátum ošetrovateľ cena úkonu cena dávky"));
        // The spaces around the name make sure it stands as a whole cell and is not part of a
        // longer word.
        QVERIFY(lines.join(QLatin1Char('\n')).contains(QStringLiteral(" ") + Slovak + QStringLiteral(" ")));
        QVERIFY(lines.join(QLatin1Char('\n')).contains(QStringLiteral(" ") + SlovakUpper + QStringLiteral(" ")));
        QCOMPARE(lines.last(), QStringLiteral("Stredisko Prešov ") + Slovak + QStringLiteral(" strana 1 / 1"));
    }

    void longDataSetPaginatesWithHeadersOnEveryPage()
    {
        const QStringList districts{QStringLiteral("101"), QStringLiteral("205"), QStringLiteral("708")};
        // 3 districts × 2 companies × 40 rows = 240 rows, which must take at least four pages.
        const Fixture f = inseminations(districts, 40);
        RenderedReport report;
        const QStringList pages = renderToPdf(f, QStringLiteral("long.pdf"), &report);
        QVERIFY(pages.size() >= 4);
        QCOMPARE(pages.size(), report.pages.size());

        QMap<QString, int> seen;
        for (int p = 0; p < pages.size(); ++p) {
            const QStringList lines = test::simplifiedLines(pages.at(p));
            const QString header =
                QStringLiteral("Hlavička: Inseminácie Stredisko Prešov %1 strán %2").arg(Slovak).arg(pages.size());
            QCOMPARE(lines.value(0), header);
            // The title only on the first page, the column headers on every page.
            const int columns = p == 0 ? 3 : 1;
            QCOMPARE(lines.value(columns),
                     QStringLiteral("krOk podnik číslo plemennice dátum ošetrovateľ cena úkonu cena dávky"));
            QCOMPARE(lines.contains(QStringLiteral("Obdobie: 01.01.2024 - 31.12.2024")), p == 0);
            // A page goes on under the header of its company, never with a bare row.
            const QString first = lines.value(columns + 1);
            QVERIFY2(first.startsWith(QLatin1String("Okres ")) || first.startsWith(QLatin1String("Podnik ")),
                     qPrintable(first));
            QCOMPARE(lines.last(),
                     QStringLiteral("Stredisko Prešov %1 strana %2 / %3").arg(Slovak).arg(p + 1).arg(pages.size()));
            // Matches a cow number, SK1 followed by 11 digits, as a whole word; counting the
            // matches across all pages catches both duplicated and lost rows.
            static const QRegularExpression cow(QStringLiteral("\\bSK1\\d{11}\\b"));
            for (const QString &line : lines) {
                const QRegularExpressionMatch m = cow.match(line);
                if (m.hasMatch())
                    seen[m.captured()] += 1;
            }
        }
        // Every row printed exactly once.
        QCOMPARE(seen.size(), f.table.rowCount());
        for (int r = 0; r < f.table.rowCount(); ++r)
            QCOMPARE(seen.value(f.table.value(r, 2).toString()), 1);

        // District footers can land on any page, so they are looked up in all pages joined.
        const QStringList all = test::simplifiedLines(pages.join(QLatin1Char('\n')));
        for (const QString &krok : districts) {
            QCOMPARE(lineStarting(all, QStringLiteral("Spolu okres ") + krok),
                     QStringLiteral("Spolu okres %1: %2 ins. %3 %4")
                         .arg(krok)
                         .arg(f.count[krok])
                         .arg(printed(f.ukon[krok]), printed(f.davka[krok])));
        }
    }

    // A run tells its status window the pages as they are laid out, then as
    // they are written, with a percentage that never falls and is 100 only for
    // the step that ends the run.
    void runReportsLayoutThenWritingPageByPage_data()
    {
        QTest::addColumn<Writer>("writer");
        // Columns: the writer, an optional printed page range, the copy count, and whether the
        // printer is asked for the last page first.
        QTest::addColumn<QList<int>>("range"); // printer: from and to, empty for all
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("lastFirst");
        QTest::newRow("PDF") << Writer::Pdf << QList<int>{} << 1 << false;
        QTest::newRow("RTF") << Writer::Rtf << QList<int>{} << 1 << false;
        QTest::newRow("printer, all pages") << Writer::Printer << QList<int>{} << 1 << false;
        QTest::newRow("printer, pages 3 to 5, two copies") << Writer::Printer << QList<int>{3, 5} << 2 << false;
        QTest::newRow("printer, last page first") << Writer::Printer << QList<int>{} << 1 << true;
    }
    void runReportsLayoutThenWritingPageByPage()
    {
        QFETCH(Writer, writer);
        QFETCH(QList<int>, range);
        QFETCH(int, copies);
        QFETCH(bool, lastFirst);
        // 720 rows, which must lay out to at least 15 pages so the percentages have room to climb.
        const Fixture f = inseminations({QStringLiteral("101"), QStringLiteral("205"), QStringLiteral("708")}, 120);
        StepRecorder recorder;
        RunProgress run(recorder.sink());
        const RenderedReport report =
            renderReport(groupedLayout(), f.table, parameters(), QDate(2025, 2, 3), run.layout());
        const int pages = int(report.pages.size());
        QVERIFY(pages >= 15);

        // The pages the writer is expected to write, in order.
        QList<int> written;
        for (int p = 1; p <= pages; ++p) {
            if (range.isEmpty() || (p >= range.first() && p <= range.last()))
                written << p;
        }
        if (lastFirst)
            std::reverse(written.begin(), written.end());
        // Each data row gets its own file name, so the runs do not overwrite each other.
        const QString file = dir.filePath(QStringLiteral("run-%1").arg(QTest::currentDataTag()));
        bool ok = false;
        QString error;
        switch (writer) {
        case Writer::Pdf:
            // writing(pages) hands the writer a PaintProgress for the run; finish() is called only
            // after a successful write and should add the final Done step.
            ok = writePdf(report, file, &error, run.writing(pages));
            if (ok)
                run.finish();
            break;
        case Writer::Rtf:
            ok = writeRtf(report, file, &error, run.writing(pages));
            if (ok)
                run.finish();
            break;
        case Writer::Printer: {
            QPrinter printer(QPrinter::HighResolution);
            // preparePrinter sets up the printer from the report first; the output format, file,
            // range, copies and order are then set by the test.
            preparePrinter(printer, report);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            if (!range.isEmpty()) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setFromTo(range.first(), range.last());
            }
            printer.setCopyCount(copies);
            printer.setCollateCopies(true);
            printer.setPageOrder(lastFirst ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
            // printPages takes the whole run, not just a writing progress, so it reports its own
            // writing steps and the closing Done step.
            ok = printPages(report, printer, run);
            // When the printer cannot make copies itself, the test expects collated repeats of the
            // whole range, e.g. 3,4,5,3,4,5 for two copies of pages 3 to 5.
            if (!printer.supportsMultipleCopies()) {
                const QList<int> once = written;
                for (int c = 1; c < copies; ++c)
                    written += once;
            }
            break;
        }
        }
        QVERIFY2(ok, qPrintable(error));
        QVERIFY(QFileInfo::exists(file));

        // Laid out: every page once, in order, within the layout's share.
        const QList<RunStep> layout = recorder.of(RunStep::Phase::Layout);
        // The layout phase reports each page once, numbered from 1, and all of it below
        // LayoutShare percent.
        QCOMPARE(layout.size(), pages);
        for (int i = 0; i < layout.size(); ++i) {
            QCOMPARE(layout.at(i).page, i + 1);
            QVERIFY2(layout.at(i).percent < RunProgress::LayoutShare, qPrintable(QString::number(i)));
        }
        // Written: page by page as the writer takes them, after the layout.
        const QList<RunStep> writing = recorder.of(RunStep::Phase::Writing);
        QList<int> writtenPages;
        for (const RunStep &s : writing) {
            writtenPages << s.page;
            QCOMPARE(s.pages, pages);
            // Writing steps all carry the total page count and start at LayoutShare or above.
            QVERIFY(s.percent >= RunProgress::LayoutShare);
        }
        QCOMPARE(writtenPages, written);
        QCOMPARE(recorder.steps.mid(0, layout.size()).constLast().phase, RunStep::Phase::Layout);
        QVERIFY(writing.constLast().percent < 100);
        // The percentage never falls, climbs over the pages, and reaches 100
        // only with the one step that ends the run, the last.
        QCOMPARE(recorder.steps.size(), layout.size() + writing.size() + 1);
        QCOMPARE(recorder.steps.constLast().phase, RunStep::Phase::Done);
        QCOMPARE(recorder.steps.constLast().percent, 100);
        // The percentage may stay level from one step to the next but must never fall.
        for (int i = 1; i < recorder.steps.size(); ++i)
            QVERIFY2(recorder.steps.at(i).percent >= recorder.steps.at(i - 1).percent, qPrintable(QString::number(i)));
        QVERIFY(layout.constLast().percent > layout.constFirst().percent);
        QVERIFY(writing.constLast().percent > writing.constFirst().percent);
    }

    // A status window that answers "stop" ends the writing at that page: no
    // file, no error text, no step after it.
    void stoppedRunWritesNothing_data()
    {
        // Only the file writers are tested here, because the check is that no file is left behind.
        QTest::addColumn<Writer>("writer");
        QTest::newRow("PDF") << Writer::Pdf;
        QTest::newRow("RTF") << Writer::Rtf;
    }
    void stoppedRunWritesNothing()
    {
        QFETCH(Writer, writer);
        const Fixture f = inseminations({QStringLiteral("101"), QStringLiteral("205")}, 60);
        const RenderedReport report = renderReport(groupedLayout(), f.table, parameters(), QDate(2025, 2, 3));
        QVERIFY(report.pages.size() >= 4);
        StepRecorder recorder;
        // Page numbers start at 1, so the sink answers "stop" on the third writing step.
        recorder.stopAtWrittenPage = 3;
        // WritingOnly makes the writing take the whole percentage range, so the first recorded
        // step starts at 0.
        RunProgress run(recorder.sink(), RunProgress::Phases::WritingOnly);
        const QString file = dir.filePath(QStringLiteral("stopped-%1").arg(QTest::currentDataTag()));
        // The error text starts out non-empty, so the empty check below proves that the writer
        // clears it on a stop.
        QString error = QStringLiteral("unchanged");
        const PaintProgress progress = run.writing(int(report.pages.size()));
        const bool ok =
            writer == Writer::Pdf ? writePdf(report, file, &error, progress) : writeRtf(report, file, &error, progress);
        QVERIFY(!ok);
        QVERIFY(run.stopped());
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!QFileInfo::exists(file));
        // Writing steps for pages 1, 2 and 3, and nothing after; with no finish() call there is no
        // Done step either.
        QCOMPARE(recorder.steps.size(), 3);
        QCOMPARE(recorder.steps.constLast().page, 3);
        QCOMPARE(recorder.steps.constFirst().percent, 0);
    }

    void itemsStayInsideTheMarginsAndAboveTheFooter()
    {
        // 240 rows over several pages, so the footer and page-break positions are checked many
        // times.
        const Fixture f = inseminations({QStringLiteral("101"), QStringLiteral("205"), QStringLiteral("708")}, 40);
        const ReportLayout layout = groupedLayout();
        const RenderedReport report = renderReport(layout, f.table, parameters(), QDate(2025, 2, 3));
        // Item rects are in millimetres, so the body is the A4 page minus the layout's margins on
        // each side.
        const QSizeF paper = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
        const QRectF body(layout.margins.left(), layout.margins.top(),
                          paper.width() - layout.margins.left() - layout.margins.right(),
                          paper.height() - layout.margins.top() - layout.margins.bottom());
        for (const RenderedPage &page : report.pages) {
            double footerTop = body.bottom();
            double lowestBody = 0;
            for (const PageItem &item : page.items) {
                const QRectF &r = item.rect;
                // A 0.01 mm tolerance allows for floating-point rounding in the layout.
                QVERIFY2(r.left() >= body.left() - 0.01 && r.right() <= body.right() + 0.01 &&
                             r.top() >= body.top() - 0.01 && r.bottom() <= body.bottom() + 0.01,
                         qPrintable(QStringLiteral("%1 outside the margins").arg(item.text)));
                // The page footer's right cell starts with "strana "; its top marks where the
                // footer begins.
                if (item.text.startsWith(QLatin1String("strana ")))
                    footerTop = std::min(footerTop, item.rect.top());
                else if (item.kind == PageItem::Kind::Text && !item.text.contains(QStringLiteral("Stredisko Prešov")))
                    lowestBody = std::max(lowestBody, item.rect.bottom());
            }
            QVERIFY2(lowestBody < footerTop, qPrintable(QStringLiteral("%1 %2").arg(lowestBody).arg(footerTop)));
        }
    }

    void paintsOnAnyDevice()
    {
        const Fixture f = inseminations({QStringLiteral("101")}, 2);
        const RenderedReport report = renderReport(groupedLayout(), f.table, parameters(), QDate(2025, 2, 3));
        // A4 at 2 dots per millimetre.
        QImage image(420, 594, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // The scale of 2.0 maps millimetres to image pixels, matching the image size above.
        paintPage(painter, report.pages.first(), 2.0);
        painter.end();
        // The column headers' grey band lies where the page says it is.
        QRectF band;
        for (const PageItem &item : report.pages.first().items) {
            // #e4e4e4 marks the column header band; the detail stripe (#f2f2f2) is a different
            // grey, so it is not picked up.
            if (item.kind == PageItem::Kind::Fill && item.color == QColor(0xe4, 0xe4, 0xe4))
                band = item.rect;
        }
        QVERIFY(band.isValid());
        // Samples one pixel, half a millimetre, to the right of the band's left edge at its
        // vertical centre, so the check does not land on an anti-aliased edge.
        QCOMPARE(image.pixelColor(int(band.left() * 2 + 1), int(band.center().y() * 2)), QColor(0xe4, 0xe4, 0xe4));
        // Pixel (5,5) is 2.5 mm from the corner, inside the margins, so nothing may have been
        // painted there.
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));
    }

    void fontsAreEmbedded()
    {
        const Fixture f = inseminations({QStringLiteral("101")}, 2);
        renderToPdf(f, QStringLiteral("fonts.pdf"));
        const QStringList rows =
            test::popplerOutput(QStringLiteral("pdffonts"), {dir.filePath(QStringLiteral("fonts.pdf"))})
                .split(QLatin1Char('\n'));
        int fonts = 0;
        // Skips the first two rows of pdffonts output: the column titles and the dashed rule under
        // them.
        for (const QString &row : rows.mid(2)) {
            const QStringList cells = row.simplified().split(QLatin1Char(' '));
            // Rows too short to hold the yes/no columns, such as the empty last row, are not font
            // rows.
            if (cells.size() < 5)
                continue;
            ++fonts;
            // name type [type] encoding emb sub uni object id: "emb" is fifth from the end.
            QCOMPARE(cells.at(cells.size() - 5), QStringLiteral("yes"));
        }
        QVERIFY(fonts >= 2); // regular and bold
    }

    void emptyDataSetPrintsHeadersAndZeroTotals()
    {
        // No districts gives a table with columns but no rows.
        const Fixture f = inseminations({}, 0);
        const QStringList pages = renderToPdf(f, QStringLiteral("empty.pdf"));
        QCOMPARE(pages.size(), 1);
        const QStringList lines = test::simplifiedLines(pages.first());
        QVERIFY(lines.contains(QStringLiteral("krOk podnik číslo plemennice dátum ošetrovateľ cena úkonu cena dávky")));
        // The whole line must equal the count text, so with no rows the sum cells add no text at
        // all.
        QCOMPARE(lineStarting(lines, QStringLiteral("Celkom")), QStringLiteral("Celkom: 0 ins., 0 podnikov"));
    }
};

// Creates the application object and runs each private slot as a test; the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestReportRenderer)
#include "tst_reportrenderer.moc"
