// The insemination batch entry on a national-size herd: the program's own code
// beside the mariadb command-line client replaying the statements the program
// sent (caught by the statement observer) on the same server and data, timed
// inside the client's session, each as a ratio.
//
//   bench_davkainseminacii [--cows N] [--runs N] [--repeat N] [--keep FOLDER]
//
// Measured: the cow context of the cow with the longest history, the cow and
// bull checks of a record, storing a record, registering a cow in the largest
// company followed by the rebuild of its animal tree, and opening a batch of
// 2 000 records.

#include "benchsupport.h"
#include "app/stromzvierat.h"
#include "db/loadmodel.h"
#include "db/splice.h"
#include "events/davkainseminacii.h"
#include "events/registracia.h"

#include <QCoreApplication>
#include <QSqlQueryModel>

#include <functional>

using namespace bovitrak;
using bench::count;
using bench::median;

namespace {

QString one(db::TDMBovidat &dm, const QString &statement, const QString &column)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(statement);
    q.open();
    return q.eof() ? QString() : q.asString(column);
}

void exec(db::TDMBovidat &dm, const QString &statement)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(statement);
    q.exec();
}

QString newCow(int i)
{
    return QStringLiteral("XB") + QString::number(i).rightJustified(12, QLatin1Char('0'));
}

struct Result {
    QString name;
    double program = 0;
    double client = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QCommandLineOption repeatOption(QStringLiteral("repeat"), QStringLiteral("Opakovaní v jednom meraní."),
                                          QStringLiteral("n"), QStringLiteral("200"));
    const bench::Options options(app, 150000, 3, {repeatOption});
    const int repeat = qMax(1, options.parser.value(repeatOption).toInt());
    const int fewer = qMax(1, repeat / 10); // for the heavy steps

    db::TDMBovidat dm;
    const auto server = bench::openDataSet(options, dm);
    if (!server)
        return 1;
    std::printf("tplem_zu %lld, tplem_in %lld, tplem_ot %lld, tanimal %lld rows\n",
                count(dm, QStringLiteral("tplem_zu")), count(dm, QStringLiteral("tplem_in")),
                count(dm, QStringLiteral("tplem_ot")), count(dm, QStringLiteral("tanimal")));

    // The subjects: the cow with the longest history, a known bull, the largest company.
    const QString cow = one(dm,
                            QStringLiteral("SELECT cis_plem FROM tplem_in GROUP BY cis_plem ORDER BY COUNT(*) DESC, "
                                           "cis_plem LIMIT 1"),
                            QStringLiteral("cis_plem"));
    const QString history =
        one(dm, QStringLiteral("SELECT COUNT(*) AS n FROM tplem_in WHERE cis_plem = ") + sql::text(cow),
            QStringLiteral("n"));
    const QString line = one(dm, QStringLiteral("SELECT byk_lin FROM tbyci ORDER BY byk_lin, byk_reg LIMIT 1"),
                             QStringLiteral("byk_lin"));
    const QString reg = one(dm, QStringLiteral("SELECT byk_reg FROM tbyci ORDER BY byk_lin, byk_reg LIMIT 1"),
                            QStringLiteral("byk_reg"));
    const QString farm = one(dm,
                             QStringLiteral("SELECT cislo_farmy FROM tanimal GROUP BY cislo_farmy ORDER BY COUNT(*) "
                                            "DESC LIMIT 1"),
                             QStringLiteral("cislo_farmy"));
    const QString farmAnimals =
        one(dm, QStringLiteral("SELECT COUNT(*) AS n FROM tanimal WHERE cislo_farmy = ") + sql::text(farm),
            QStringLiteral("n"));
    const events::Ustajnenie herd{
        farm.left(3), farm.mid(3, 3),
        one(dm, QStringLiteral("SELECT MIN(chom) AS chom FROM tanimal WHERE cislo_farmy = ") + sql::text(farm),
            QStringLiteral("chom"))};
    std::printf("cow %s with %s inseminations; bull %s %s; largest company %s with %s animals\n", qPrintable(cow),
                qPrintable(history), qPrintable(line), qPrintable(reg), qPrintable(farm), qPrintable(farmAnimals));

    // A batch of 2 000 records taken from the latest posted inseminations.
    exec(dm, QStringLiteral("DELETE FROM davka_ins"));
    exec(dm, QStringLiteral(
                 "INSERT INTO davka_ins (cis_plem,cis_plemZ,cis_plemC,krok,podn,chom,Dat_insem,technik,znak_KTG,"
                 "por_insem,por_REinsem,byk_lin,byk_reg,znak_TCHL,znak_SEXS,znak_TEL,cena_ukon,cena_davka,"
                 "dodavatel_spol,dodavatel_str,znak_POHL)\n"
                 "SELECT cis_plem,LEFT(cis_plem,2),SUBSTRING(cis_plem,3),krok,podn,chom,dat_insem,technik,znak_KTG,"
                 "por_insem,por_REinsem,byk_lin,byk_reg,znak_TCHL,znak_SEXS,znak_TEL,cena_ukon,cena_davka,"
                 "dodavatel_spol,dodavatel_str,'00' FROM tplem_in ORDER BY dat_insem DESC, cis_plem LIMIT 2000"));
    const QString batchTop =
        one(dm, QStringLiteral("SELECT MAX(Davka_ins_ID) AS id FROM davka_ins"), QStringLiteral("id"));
    std::printf("batch: %lld records\n\n", count(dm, QStringLiteral("davka_ins")));

    events::DavkaInseminacii davka(dm);
    events::Registracia registracia(dm);

    events::ZaznamInseminacie record;
    record.cisPlemZ = cow.left(2);
    record.cisPlemC = cow.mid(2);
    record.krok = herd.krok;
    record.podn = herd.podn;
    record.chom = herd.chom;
    record.datumInseminacie = QDate(2024, 3, 1);
    record.technik = QStringLiteral("000001");
    record.znakKTG = QStringLiteral("1");
    record.porInsem = 2;
    record.bykLin = line;
    record.bykReg = reg;
    record.znakTCHL = QStringLiteral("00");
    record.znakSEXS = QStringLiteral("0");
    record.znakTEL = QStringLiteral("88");
    record.cenaUkon = 12.5;
    record.cenaDavka = 20;
    record.dodavatelSpol = QStringLiteral("01");
    record.dodavatelStr = QStringLiteral("001");
    record.znakPOHL = QStringLiteral("00");

    // Each step: what the program does and what is undone after a run (not
    // timed). The client replays the statements the program sent in its
    // untimed first run.
    struct Step {
        QString name;
        std::function<void()> program;
        std::function<void()> undo;
    };
    const auto emptyBatchTail = [&] {
        exec(dm, QStringLiteral("DELETE FROM davka_ins WHERE Davka_ins_ID > ") + batchTop);
    };
    const auto unregister = [&] {
        exec(dm, QStringLiteral("DELETE FROM tplem_zu WHERE cis_plem LIKE 'XB%'"));
        exec(dm, QStringLiteral("DELETE FROM tanimal WHERE cis_plem LIKE 'XB%'"));
    };
    const QList<Step> steps{
        {QStringLiteral("cow context (x%1)").arg(repeat),
         [&] {
             for (int i = 0; i < repeat; ++i)
                 davka.kontextKravy(cow);
         },
         [] {}},
        {QStringLiteral("cow and bull checks (x%1)").arg(repeat),
         [&] {
             for (int i = 0; i < repeat; ++i) {
                 registracia.ustajnenie(cow);
                 registracia.kategoria(cow);
                 davka.existujeChov(herd.krok, herd.podn, herd.chom);
                 davka.skontrolujLiniu(line);
                 registracia.bykJeZnamy(line, reg);
             }
         },
         emptyBatchTail},
        {QStringLiteral("store a record (x%1)").arg(repeat),
         [&] {
             for (int i = 0; i < repeat; ++i)
                 davka.uloz(record, false, herd.krok, herd.podn);
         },
         emptyBatchTail},
        {QStringLiteral("register a cow in %1 (x%2)").arg(farm).arg(fewer),
         [&] {
             for (int i = 0; i < fewer; ++i)
                 registracia.zaregistrujPlemennicu(newCow(i), herd);
         },
         unregister},
        {QStringLiteral("animal tree of %1 (x%2)").arg(farm).arg(fewer),
         [&] {
             for (int i = 0; i < fewer; ++i)
                 app::StromZvierat::nacitaj(dm, farm);
         },
         [] {}},
        {QStringLiteral("open the 2000-record batch (x%1)").arg(fewer),
         [&] {
             for (int i = 0; i < fewer; ++i) {
                 QSqlQueryModel model;
                 db::loadWholeModel(model, events::DavkaInseminacii::dotazDavky(), dm.connection());
             }
         },
         [] {}},
    };

    QList<Result> results;
    for (const Step &step : steps) {
        // One untimed pass first, so both sides find the pages in the buffer
        // pool; it catches the statements the client replays.
        int statements = 0;
        const QByteArray script = bench::statementsOf(step.program, &statements);
        step.undo();
        QList<double> program, client;
        for (int run = 0; run < options.runs; ++run) {
            QElapsedTimer t;
            t.start();
            step.program();
            program << t.elapsed() / 1000.0;
            step.undo();
            client << bench::runClient(*server, script);
            step.undo();
        }
        results.append(
            {QStringLiteral("%1, %2 statements").arg(step.name).arg(statements), median(program), median(client)});
    }

    std::printf("%d cows, %d runs, median seconds:\n", options.cows, options.runs);
    std::printf("  %-62s %10s %10s %7s\n", "step", "program", "client", "ratio");
    for (const Result &r : results)
        std::printf("  %-62s %10.3f %10.3f %7.2f\n", qPrintable(r.name), r.program, r.client, r.program / r.client);

    exec(dm, QStringLiteral("DELETE FROM davka_ins"));
    server->close();
    return 0;
}
