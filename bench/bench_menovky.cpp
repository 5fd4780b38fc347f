// Opening the name lists on a national-size data set: the program's tab sheets
// (which read every row, for the client-side sort and the searches) beside the
// mariadb command-line client running the very statements the sheet sent
// (caught by the statement observer) on the same server, timed inside the
// client's session. The responder search looks in the open list and sends no
// statement: it has no client figure, only the program's.
//
//   bench_menovky [--cows N] [--runs N] [--keep FOLDER] [--statements]
//
// Builds the data set with the demo generator in a private server under a
// temporary folder (or FOLDER, reused when it already holds the data set).

#include "benchsupport.h"
#include "tichedialogy.h"
#include "reference/zalozkabyky.h"
#include "reference/zalozkaodberatelia.h"
#include "reference/zalozkaresponder.h"
#include "ui/dialogs.h"
#include "ui/editovatelnyzoznam.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <functional>

using namespace bovitrak;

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

    std::printf("t_resp %lld, tbyci %lld, todb_pod %lld, todb_chv %lld rows\n",
                bench::count(dm, QStringLiteral("t_resp")), bench::count(dm, QStringLiteral("tbyci")),
                bench::count(dm, QStringLiteral("todb_pod")), bench::count(dm, QStringLiteral("todb_chv")));

    reference::ZalozkaResponder respondery(dm);
    reference::ZalozkaByky byky(dm);
    reference::ZalozkaOdberatelia odberatelia(dm);
    const QStringList batch{QStringLiteral("--batch")};

    // The cow whose responder is searched: the last one in the list's order.
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT MAX(cis_plem) AS c FROM t_resp"));
    q.open();
    const QString lastCow = q.asString(QStringLiteral("c"));
    q.close();

    struct Line {
        const char *what;
        std::function<void()> program;
        std::function<qint64()> rows;
        bool sendsStatements = true;
        QList<double> programTimes = {}, clientTimes = {};
        QByteArray script = {};
        int statements = 0;
    };
    QList<Line> lines = {
        {"responder list (t_resp, by cow number)", [&] { respondery.otvor(); },
         [&] { return qint64(respondery.DBGridResp->model()->rowCount()); }},
        {"bulls (tbyci)", [&] { byky.otvor(); }, [&] { return qint64(byky.DBGridByk->model()->rowCount()); }},
        {"customers (todb_pod) and the herds of the first", [&] { odberatelia.otvor(); },
         [&] { return qint64(odberatelia.DBGridOdbP->model()->rowCount()); }},
        {"responder search, last cow of the list",
         [&] {
             respondery.EditCisPlem->setText(lastCow);
             respondery.ButtonHladajResponder->click();
         },
         [&] { return qint64(respondery.EditCisResp->text().isEmpty() ? 0 : 1); }, false},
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
    const long rssBefore = bench::peakRssKiB();
    for (int run = 0; run < options.runs; ++run) {
        for (Line &l : lines) {
            l.programTimes << bench::timed(l.program);
            if (l.sendsStatements)
                l.clientTimes << bench::runClient(*server, l.script, batch);
        }
    }

    std::printf("\nOpening the name lists, %d runs, median (client: the statements the program sent, in one "
                "session, rows to a file):\n",
                options.runs);
    std::printf("  %-50s %10s %10s %8s %9s %10s\n", "", "program", "client", "ratio", "rows", "statements");
    int failures = 0;
    for (const Line &l : lines) {
        const double p = bench::median(l.programTimes);
        if (l.sendsStatements) {
            const double c = bench::median(l.clientTimes);
            std::printf("  %-50s %8.3f s %8.3f s %8.2f %9lld %10d\n", l.what, p, c, p / c, l.rows(), l.statements);
        } else {
            std::printf("  %-50s %8.3f s %10s %8s %9lld %10d\n", l.what, p, "-", "-", l.rows(), l.statements);
        }
        // A step that should read rows and sent nothing would compare nothing.
        if (l.sendsStatements != (l.statements > 0))
            ++failures;
    }
    std::printf("  client-side peak memory growth while opening: %ld KiB (peak RSS %ld KiB)\n",
                bench::peakRssKiB() - rssBefore, bench::peakRssKiB());
    if (dialogs.messages > 0)
        std::printf("  %d message box(es) were shown: a search failed\n", dialogs.messages);

    ui::Dialogs::setInstance(nullptr);
    respondery.zatvor();
    byky.zatvor();
    odberatelia.zatvor();
    server->close();
    return dialogs.messages == 0 && failures == 0 ? 0 : 1;
}
