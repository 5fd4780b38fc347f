// Opening the name lists on a national-size data set: the program's tab sheets
// (which read every row, for the client-side sort and the searches) beside the
// same statements run by the mariadb command-line client on the same server,
// and a responder search in the open list beside the server finding the row.
//
//   bench_menovky [--cows N] [--runs N] [--keep FOLDER]
//
// Builds the data set with the demo generator in a private server under a
// temporary folder (or FOLDER, reused when it already holds the data set).

#include "benchsupport.h"
#include "reference/zalozkabyky.h"
#include "reference/zalozkaodberatelia.h"
#include "reference/zalozkaresponder.h"
#include "ui/dialogs.h"
#include "ui/editovatelnyzoznam.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <functional>

using namespace bovitrak;

namespace {

// A search that finds nothing must not wait for a click.
class SilentDialogs : public ui::Dialogs {
public:
    int messages = 0;
    void message(const QString &, const QString &, Icon) override { ++messages; }
    bool ask(const QString &, const QString &, Icon, Default) override { return false; }
    QString openFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString password(const QString &, const QString &, bool *ok) override
    {
        if (ok)
            *ok = false;
        return {};
    }
};

double timed(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return t.elapsed() / 1000.0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption cowsOption(QStringLiteral("cows"), QStringLiteral("Počet plemenníc."), QStringLiteral("n"),
                                        QStringLiteral("150000"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Počet meraní."), QStringLiteral("n"),
                                        QStringLiteral("3"));
    const QCommandLineOption keepOption(QStringLiteral("keep"), QStringLiteral("Priečinok servera, ktorý zostane."),
                                        QStringLiteral("folder"));
    parser.addOptions({cowsOption, runsOption, keepOption});
    parser.process(app);
    const int cows = parser.value(cowsOption).toInt();
    const int runs = qMax(1, parser.value(runsOption).toInt());

    QTemporaryDir temporary;
    const QString home = parser.isSet(keepOption) ? parser.value(keepOption) : temporary.path();
    db::TDMBovidat dm;
    const auto server = bench::openDataSet(home, dm, cows);
    if (!server)
        return 1;
    SilentDialogs dialogs;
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
    const QByteArray searchSql =
        "SELECT krok, podn, chom, cis_plem, cis_resp, cis_resp_temp FROM t_resp WHERE cis_plem LIKE '" +
        lastCow.toUtf8() + "%' ORDER BY cis_plem LIMIT 1;\n";

    struct Line {
        const char *what;
        QList<double> program, client;
        qint64 rows = 0;
    };
    QList<Line> lines = {{"responder list (t_resp, by cow number)", {}, {}},
                         {"bulls (tbyci)", {}, {}},
                         {"customers (todb_pod) and the herds of the first", {}, {}},
                         {"responder search, last cow of the list", {}, {}}};
    // One untimed round first, so both sides find the tables in the buffer pool.
    respondery.otvor();
    byky.otvor();
    odberatelia.otvor();
    const long rssBefore = bench::peakRssKiB();
    for (int run = 0; run < runs; ++run) {
        lines[0].program << timed([&] { respondery.otvor(); });
        lines[0].rows = respondery.DBGridResp->model()->rowCount();
        lines[0].client << bench::runClient(
            *server, "SELECT krok, podn, chom, cis_plem, cis_resp, cis_resp_temp FROM t_resp ORDER BY cis_plem;\n",
            batch);

        lines[1].program << timed([&] { byky.otvor(); });
        lines[1].rows = byky.DBGridByk->model()->rowCount();
        lines[1].client << bench::runClient(
            *server,
            "SELECT byk_lin, byk_reg, byk_meno, ppl1, pkr1, ppl2, pkr2, ppl3, pkr3, ppl4, "
            "pkr4, ppl5, matka, otec_lin, otec_reg, dodavatel_spol, cena_davka FROM tbyci;\n",
            batch);

        lines[2].program << timed([&] { odberatelia.otvor(); });
        lines[2].rows = odberatelia.DBGridOdbP->model()->rowCount();
        lines[2].client << bench::runClient(
            *server,
            "SELECT krok, podn, podn_nazov, podn_ulicaCis, podn_PSC, podn_sidlo, ICO, DICO, "
            "ICDPH, Cena_ukon FROM todb_pod ORDER BY krok, podn;\n"
            "SELECT * FROM todb_chv ORDER BY krok, podn, chma LIMIT 50;\n",
            batch);

        respondery.EditCisPlem->setText(lastCow);
        lines[3].program << timed([&] { respondery.ButtonHladajResponder->click(); });
        lines[3].rows = respondery.EditCisResp->text().isEmpty() ? 0 : 1;
        lines[3].client << bench::runClient(*server, searchSql, batch);
    }

    std::printf("\nOpening the name lists, %d runs, median (client: same statements, rows printed to /dev/null):\n",
                runs);
    std::printf("  %-50s %10s %10s %8s %9s\n", "", "program", "client", "ratio", "rows");
    for (const Line &l : lines) {
        const double p = bench::median(l.program), c = bench::median(l.client);
        std::printf("  %-50s %8.3f s %8.3f s %8.2f %9lld\n", l.what, p, c, p / c, l.rows);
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
    return dialogs.messages == 0 ? 0 : 1;
}
