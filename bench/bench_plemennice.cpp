// The herd overview on a national-size data set: the card of the cow with the
// most records, the basic file built (VytvorZakladnySubor), and opening the
// cow list and the basic file sheet, each beside the mariadb command-line
// client running the very statements the program sent (caught by the
// statement observer) on the same server, timed inside the client's session.
//
//   bench_plemennice [--cows N] [--runs N] [--keep FOLDER] [--statements]
//
// Builds the data set with the demo generator in a private server under a
// temporary folder (or FOLDER, reused when it already holds the data set).

#include "benchsupport.h"
#include "tichedialogy.h"
#include "common/prehladinseminacii.h"
#include "herd/plemennice.h"
#include "herd/tframehdplemennice.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <functional>

using namespace bovitrak;
using Vstup = herd::TFrameHDPlemennice::Vstup;

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QCommandLineOption statementsOption(QStringLiteral("statements"),
                                              QStringLiteral("Vypíše príkazy, ktoré dostane klient."));
    const bench::Options options(app, 150000, 3, {statementsOption});

    db::TDMBovidat dm;
    const auto server = bench::openDataSet(options, dm);
    if (!server)
        return 1;
    bench::SilentDialogs dialogs;
    ui::Dialogs::setInstance(&dialogs);

    if (bench::count(dm, QStringLiteral("t_VprBykIns")) == 0)
        common::PrehladInseminacii::obnov(dm);
    std::printf("tplem_zu %lld, tplem_in %lld, tplem_ot %lld, t_VprBykIns %lld rows\n",
                bench::count(dm, QStringLiteral("tplem_zu")), bench::count(dm, QStringLiteral("tplem_in")),
                bench::count(dm, QStringLiteral("tplem_ot")), bench::count(dm, QStringLiteral("t_VprBykIns")));

    // The cow whose card has the most rows.
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT cis_plem, COUNT(*) AS n FROM t_VprBykIns GROUP BY cis_plem ORDER BY n DESC LIMIT 1"));
    q.open();
    const QString cow = q.asString(QStringLiteral("cis_plem"));
    const qint64 cardRows = q.asInteger(QStringLiteral("n"));
    q.close();

    ui::Prepojenie prepojenie;
    prepojenie.VybranyUzol = [&cow] { return cow; };
    prepojenie.TypUzla = [] { return 5; };
    herd::TFrameHDPlemennice frame(dm, prepojenie);
    frame.resize(1024, 660);
    const auto grid = [&frame](const char *name) {
        return qint64(frame.findChild<QTableView *>(QLatin1String(name))->model()->rowCount());
    };

    struct Line {
        const char *what;
        std::function<void()> program;
        std::function<qint64()> rows;
        QList<double> programTimes = {}, clientTimes = {};
        QByteArray script = {};
        int statements = 0;
    };
    QList<Line> lines = {
        {"cow card, the cow with most records", [&] { frame.vstup(Vstup::HladanaPlemennica); },
         [&] { return grid("DBGridPlemPr"); }},
        {"VytvorZakladnySubor (3 TRUNCATE, 3 INSERT)", [&] { herd::Plemennice::VytvorZakladnySubor(dm); },
         [&] { return bench::count(dm, QStringLiteral("zs")); }},
        {"cow list opened (living cows)", [&] { frame.vstup(Vstup::ZoznamPlemennic); },
         [&] { return grid("DBGridZoznPlem"); }},
        {"basic file opened (built, living cows)", [&] { frame.vstup(Vstup::ZakladnySubor); },
         [&] { return grid("DBGridZakSubor"); }},
    };
    // One untimed round first, so both sides find the tables in the buffer
    // pool; it also catches the statements each step sends once its list is
    // open (a first opening reads the columns' lengths too).
    for (Line &l : lines)
        l.program();
    for (Line &l : lines) {
        l.script = bench::statementsOf(l.program, &l.statements);
        if (options.parser.isSet(statementsOption))
            std::printf("-- %s\n%s", l.what, l.script.constData());
    }
    const QStringList batch{QStringLiteral("--batch")};
    for (int run = 0; run < options.runs; ++run) {
        for (Line &l : lines) {
            l.programTimes << bench::timed(l.program);
            l.clientTimes << bench::runClient(*server, l.script, batch);
        }
    }

    std::printf("\nHerd overview, %d cows, %d runs, median (client: the statements the program sent, in one "
                "session, rows to a file); card of %s (%lld rows):\n",
                options.cows, options.runs, qPrintable(cow), cardRows);
    std::printf("  %-45s %10s %10s %8s %9s %10s\n", "", "program", "client", "ratio", "rows", "statements");
    for (const Line &l : lines) {
        const double p = bench::median(l.programTimes);
        const double c = bench::median(l.clientTimes);
        std::printf("  %-45s %8.3f s %8.3f s %8.2f %9lld %10d\n", l.what, p, c, p / c, l.rows(), l.statements);
    }
    if (dialogs.messages > 0)
        std::printf("  %d message box(es) were shown\n", dialogs.messages);

    ui::Dialogs::setInstance(nullptr);
    server->close();
    return dialogs.messages == 0 ? 0 : 1;
}
