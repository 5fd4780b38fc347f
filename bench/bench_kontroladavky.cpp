// Batch checks on a national-size herd: the cow time line t_plemPoh of a batch
// and the check of 2 000 insemination and 2 000 calving records, the program's
// own code beside the same statements run by the mariadb command-line client on
// the same server and data.
//
//   bench_kontroladavky [--cows N] [--records N] [--runs N] [--keep FOLDER]
//
// Builds the data set with the demo generator in a private server under a
// temporary folder (or FOLDER, reused when it already holds the data set). The
// batches are made from the data set's own cows: every tenth record repeats an
// insemination already posted, every twentieth names a cow twice, a few name
// unknown cows, most carry a calving the time line has to judge.

#include "benchsupport.h"
#include "common/prehladinseminacii.h"
#include "events/kontroladavky.h"

#include <QCoreApplication>

using namespace bovitrak;
using bench::count;
using bench::median;
using bench::run;

namespace {

// The two batches, `records` each, from the herd's living cows (the same rows
// for the same data set).
void makeBatches(db::TDMBovidat &dm, int records)
{
    run(dm, QStringLiteral("DELETE FROM davka_ins"));
    run(dm, QStringLiteral("DELETE FROM davka_otl"));
    const QString n = QString::number(records);
    // A cow's latest first insemination, the date the batch's calving is put at
    // 280 days after, and the batch's own new insemination 60 days after that.
    run(dm,
        QStringLiteral(
            "INSERT INTO davka_ins (cis_plem,cis_plemZ,cis_plemC,krok,podn,chom,Dat_insem,technik,znak_KTG,por_insem,"
            "por_REinsem,byk_lin,byk_reg,znak_TCHL,znak_SEXS,znak_TEL,cena_ukon,cena_davka,dodavatel_spol,"
            "dodavatel_str,Dat_otel,Status_zaznamu,ERR_oznam) "
            "SELECT z.cis_plem,LEFT(z.cis_plem,2),SUBSTRING(z.cis_plem,3),z.krok,z.podn,z.chom,"
            "IF(MOD(z.r,10) = 0 AND m.posledna IS NOT NULL,m.posledna,"
            "COALESCE(m.posledna + INTERVAL 340 DAY,'2024-03-10')),'000001','1',1,0,' HF','101','00','0','  ',12.5,20,"
            "'01','001',IF(MOD(z.r,4) = 0,NULL,m.posledna + INTERVAL 280 DAY),1,' ' "
            "FROM (SELECT cis_plem,krok,podn,chom,ROW_NUMBER() OVER (ORDER BY CRC32(cis_plem),cis_plem) AS r "
            "FROM tplem_zu WHERE dat_vyr IS NULL) AS z "
            "LEFT JOIN (SELECT cis_plem,MAX(dat_insem) AS posledna FROM tplem_in WHERE por_REinsem = 0 "
            "GROUP BY cis_plem) AS m ON (m.cis_plem = z.cis_plem) "
            "WHERE z.r <= ") +
            n + QStringLiteral(" ORDER BY z.r"));
    run(dm, QStringLiteral(
                "UPDATE davka_ins SET cis_plem = CONCAT('XX',SUBSTRING(cis_plem,3)) WHERE MOD(Davka_ins_ID,50) = 7"));
    run(dm, QStringLiteral("UPDATE davka_ins AS d JOIN (SELECT Davka_ins_ID + 1 AS id,cis_plem FROM davka_ins) AS p "
                           "ON (p.id = d.Davka_ins_ID) SET d.cis_plem = p.cis_plem WHERE MOD(d.Davka_ins_ID,20) = 3"));
    run(dm, QStringLiteral(
                "INSERT INTO davka_otl "
                "(cis_plem,cis_plemZ,cis_plemC,krok,podn,chom,Dat_otel,znak_POHL,Status_zaznamu,ERR_oznam) "
                "SELECT cis_plem,cis_plemZ,cis_plemC,krok,podn,chom,"
                "COALESCE(Dat_otel,Dat_insem - INTERVAL 60 DAY),'01',1,' ' FROM davka_ins ORDER BY Davka_ins_ID"));
}

QByteArray script(const QList<QStringList> &statements)
{
    QByteArray text;
    for (const QStringList &statement : statements)
        text += statement.join(QLatin1Char('\n')).toUtf8() + ";\n";
    return text;
}

QString marks(db::TDMBovidat &dm, const QString &table)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT COUNT(*) AS n,SUM(Status_zaznamu = 0) AS chybne,"
                         "SUM(CRC32(CONCAT(Status_zaznamu,ERR_oznam)) * %1_ID) AS s FROM %1")
              .arg(table));
    q.open();
    return q.asString(QStringLiteral("n")) + QLatin1Char('/') + q.asString(QStringLiteral("chybne")) +
           QLatin1Char('/') + q.asString(QStringLiteral("s"));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QCommandLineOption recordsOption(QStringLiteral("records"), QStringLiteral("Záznamov v dávke."),
                                           QStringLiteral("n"), QStringLiteral("2000"));
    const bench::Options options(app, 15000, 5, {recordsOption});
    const int records = options.parser.value(recordsOption).toInt();

    db::TDMBovidat dm;
    const auto server = bench::openDataSet(options, dm);
    if (!server)
        return 1;
    int failures = 0;
    try {
        common::PrehladInseminacii::obnov(dm);
        makeBatches(dm, records);
        std::printf("tplem_zu %lld, tplem_in %lld, tplem_ot %lld, t_VprBykIns %lld rows; davka_ins %lld, davka_otl "
                    "%lld records\n",
                    count(dm, QStringLiteral("tplem_zu")), count(dm, QStringLiteral("tplem_in")),
                    count(dm, QStringLiteral("tplem_ot")), count(dm, QStringLiteral("t_VprBykIns")),
                    count(dm, QStringLiteral("davka_ins")), count(dm, QStringLiteral("davka_otl")));

        events::StavKontroly stav;
        events::KontrolaDavky kontrola(dm, stav);
        for (const events::Davka davka : {events::Davka::Inseminacie, events::Davka::Otelenia}) {
            const bool ins = davka == events::Davka::Inseminacie;
            const QString table = ins ? QStringLiteral("davka_ins") : QStringLiteral("davka_otl");
            const QByteArray timeLine = script(events::KontrolaDavky::prikazyCasovejOsi(davka));
            const QByteArray check = timeLine + "START TRANSACTION;\n" +
                                     script(events::KontrolaDavky::prikazyOznacenia(davka)) + "COMMIT;\n";
            QList<double> programTimeLine, clientTimeLine, clientTruncate, programCheck, clientCheck;
            QString programMarks, clientMarks;
            qint64 timeLineRows = 0;
            kontrola.skontroluj(davka); // untimed: both sides find the tables in the buffer pool
            for (int r = 0; r < options.runs; ++r) {
                QElapsedTimer t;
                t.start();
                kontrola.obnovCasovuOs(davka);
                programTimeLine << t.elapsed() / 1000.0;
                timeLineRows = count(dm, QStringLiteral("t_plemPoh"));
                clientTruncate << bench::runClient(*server, "TRUNCATE t_plemPoh;\n");
                clientTimeLine << bench::runClient(*server, timeLine);
                if (count(dm, QStringLiteral("t_plemPoh")) != timeLineRows)
                    ++failures;

                t.restart();
                kontrola.skontroluj(davka);
                programCheck << t.elapsed() / 1000.0;
                programMarks = marks(dm, table);
                clientCheck << bench::runClient(*server, check);
                clientMarks = marks(dm, table);
                if (clientMarks != programMarks)
                    ++failures;
            }
            const QStringList m = programMarks.split(QLatin1Char('/'));
            std::printf("\n%s (%s records, %s refused), %d runs, median:\n",
                        ins ? "insemination batch" : "calving batch", qPrintable(m.value(0)), qPrintable(m.value(1)),
                        options.runs);
            std::printf("  t_plemPoh, program        %8.3f s   %lld rows\n", median(programTimeLine), timeLineRows);
            std::printf("  t_plemPoh, mariadb client %8.3f s\n", median(clientTimeLine));
            std::printf("  ratio program / client    %8.2f\n", median(programTimeLine) / median(clientTimeLine));
            std::printf("  of which TRUNCATE alone, client %8.3f s\n", median(clientTruncate));
            std::printf("  check, program            %8.3f s   (time line and marks)\n", median(programCheck));
            std::printf("  check, mariadb client     %8.3f s   %s marks\n", median(clientCheck),
                        clientMarks == programMarks ? "same" : "OTHER");
            std::printf("  ratio program / client    %8.2f\n", median(programCheck) / median(clientCheck));
        }
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    server->close();
    return failures == 0 ? 0 : 1;
}
