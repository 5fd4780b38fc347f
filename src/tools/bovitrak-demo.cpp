// bovitrak-demo: fills a new Bovidat database with demo records.
//
//   bovitrak-demo --socket PATH --user USER --database NAME [--create]
//                 --seed N --cows N [--today yyyy-mm-dd]

#include "db/dberror.h"
#include "db/migrations.h"
#include "db/scratchquery.h"
#include "db/tdmbovidat.h"
#include "demo/demodata.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <cstdio>

using namespace bovitrak;

namespace {

// One stream on stderr shared by the progress line and the error messages, made on first use.
QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// Answers 1 so main can return the message's outcome directly as its exit code.
int fail(const QString &message)
{
    err() << "Chyba: " << message << Qt::endl;
    return 1;
}

// Parses into 64 bits so a seed up to 0xFFFFFFFF, beyond int, fits; false for text that is no
// number or lies outside [minimum, maximum], e.g. port "70000". `value` is written even when false
// is answered.
bool readNumber(const QString &text, int minimum, qint64 maximum, qint64 &value)
{
    bool ok = false;
    value = text.toLongLong(&ok);
    return ok && value >= minimum && value <= maximum;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("bovitrak-demo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BOVITRAK_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Naplní novú databázu Bovidat ukážkovými údajmi inseminačného strediska: dodávatelia, odberatelia "
        "a chovy, technici, línie a býky, plemennice s ich insemináciami, embryotransfermi a oteleniami.\n"
        "Heslo k databáze sa berie z premennej prostredia BOVITRAK_DB_PASSWORD."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption socket(QStringLiteral("socket"), QStringLiteral("Cesta k soketu servera MariaDB."),
                                    QStringLiteral("cesta"));
    const QCommandLineOption host(QStringLiteral("host"), QStringLiteral("Počítač so serverom (ak nie je daný soket)."),
                                  QStringLiteral("počítač"), QStringLiteral("localhost"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port servera."), QStringLiteral("číslo"),
                                  QStringLiteral("3306"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("Používateľ databázy."),
                                  QStringLiteral("meno"));
    const QCommandLineOption database(QStringLiteral("database"),
                                      QStringLiteral("Názov databázy (predvolený Bovidat)."), QStringLiteral("názov"),
                                      QStringLiteral("Bovidat"));
    const QCommandLineOption create(QStringLiteral("create"), QStringLiteral("Vytvorí databázu, ak ešte neexistuje."));
    const QCommandLineOption seed(
        QStringLiteral("seed"),
        QStringLiteral("Počiatočné číslo náhodného generátora; rovnaké číslo dá rovnaké údaje."),
        QStringLiteral("číslo"), QStringLiteral("1"));
    const QCommandLineOption cows(QStringLiteral("cows"), QStringLiteral("Počet plemenníc."), QStringLiteral("počet"),
                                  QStringLiteral("500"));
    const QCommandLineOption today(QStringLiteral("today"),
                                   QStringLiteral("Dnešný dátum v tvare rrrr-mm-dd; všetky udalosti budú pred ním."),
                                   QStringLiteral("dátum"));
    parser.addOptions({socket, host, port, user, database, create, seed, cows, today});
    // Handles --help and --version and stops the program on options it does not know.
    parser.process(app);

    db::ConnectionSettings settings;
    settings.socket = parser.value(socket);
    settings.host = parser.value(host);
    settings.user = parser.value(user);
    settings.database = parser.value(database);
    settings.createDatabase = parser.isSet(create);
    // The password comes from the environment only, never from the command line.
    settings.password = qEnvironmentVariable("BOVITRAK_DB_PASSWORD");

    demo::DemoOptions options;
    // Scratch for each parsed option; the bounds checked before each cast keep it within the
    // target type, e.g. seed 4294967295 fits quint32.
    qint64 number = 0;
    if (!readNumber(parser.value(port), 1, 65535, number))
        return fail(QStringLiteral("Nesprávne číslo portu."));
    settings.port = int(number);
    if (!readNumber(parser.value(seed), 0, 0xFFFFFFFFLL, number))
        return fail(QStringLiteral("Nesprávne počiatočné číslo generátora."));
    options.seed = quint32(number);
    if (!readNumber(parser.value(cows), 1, 10000000, number))
        return fail(QStringLiteral("Nesprávny počet plemenníc."));
    options.cows = int(number);
    if (parser.isSet(today)) {
        // "MM" are months in Qt's format ("mm" would be minutes); text that is no real calendar
        // day, such as a 30th of February, gives an invalid date and ends the run.
        options.today = QDate::fromString(parser.value(today), QStringLiteral("yyyy-MM-dd"));
        if (!options.today.isValid())
            return fail(QStringLiteral("Nesprávny dátum %1 (očakáva sa rrrr-mm-dd).").arg(parser.value(today)));
    }

    // Results go to stdout and progress and errors to stderr, so redirecting stdout captures only
    // the summary.
    QTextStream out(stdout);
    QElapsedTimer timer;
    timer.start();
    // A DbError from opening, migrating, generating or counting ends the run with exit code 1.
    try {
        db::TDMBovidat dm;
        dm.open(settings);
        // Run before generation, so the tables it fills are in place.
        db::Migrations::apply(dm.connection());
        // Starting at -1 makes even a first report of 0 % print; repeated percentages are skipped,
        // and "\r" rewrites the same line.
        int shown = -1;
        demo::DemoData::generate(dm, options, [&shown](int percent) {
            if (percent != shown) {
                shown = percent;
                err() << "\r  " << percent << " %" << Qt::flush;
            }
        });
        // Ends the progress line so the summary starts on a fresh line.
        err() << Qt::endl;
        // With one decimal, e.g. 12345 ms prints as "12.3".
        const double seconds = timer.elapsed() / 1000.0;

        out << "Ukážkové údaje vytvorené za " << QString::number(seconds, 'f', 1) << " s." << Qt::endl;
        // One scratch query is reused; clear() drops the previous statement before each count.
        db::ScratchQuery &q = dm.ADOQueryMy();
        // The table names are fixed literals, so only program text is joined into the SQL.
        for (const char *table : {"tdodav", "todb_pod", "todb_chv", "ttechnik", "tlinia", "tbyci", "tbykodb",
                                  "tplem_zu", "tanimal", "tplem_in", "tplem_ot", "tplem_et", "t_resp", "tParam"}) {
            q.clear();
            q.add(QStringLiteral("SELECT COUNT(*) AS pocet FROM ") + QLatin1String(table));
            q.open();
            // A width of -10 left-aligns the table name in 10 characters; 9 right-aligns the
            // count.
            out << QStringLiteral("  %1 %2").arg(QLatin1String(table), -10).arg(q.asInteger(QStringLiteral("pocet")), 9)
                << Qt::endl;
        }
    } catch (const db::DbError &e) {
        // Breaks the progress line first so the message does not land after its "\r" text.
        err() << Qt::endl;
        return fail(e.message());
    }
    return 0;
}
