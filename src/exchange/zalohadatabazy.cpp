/*
 * Implements the backup and the restore on top of the dump and script tools. A backup empties the
 * work tables, drops three views and then dumps the whole database. A restore checks the file,
 * dumps the current database as a timestamped safety copy, and only then runs the file's
 * statements. Each failure leaves as ChybaVymeny whose text names the failed step, and a failed
 * run of the file also names the safety copy.
 */
#include "zalohadatabazy.h"

#include "pracovnetabulky.h"

#include "db/dberror.h"
#include "db/tdmbovidat.h"

#include <QDir>

namespace bovitrak::exchange {

QStringList ZalohaDatabazy::volbyZalohy()
{
    // --single-transaction dumps transactional tables from one consistent snapshot; --routines
    // adds stored procedures and functions; utf8mb4 keeps the full character range.
    return {QStringLiteral("--routines"), QStringLiteral("--single-transaction"),
            QStringLiteral("--default-character-set=utf8mb4")};
}

QString ZalohaDatabazy::suborPredObnovou(const QString &priecinokZaloh, const QDateTime &teraz)
{
    // The time is written with hyphens, not colons, which keeps the name a valid file name on
    // Windows.
    return QDir(priecinokZaloh)
        .filePath(QStringLiteral("pred_obnovou_") + teraz.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) +
                  QStringLiteral(".sql"));
}

void ZalohaDatabazy::zalohuj(db::TDMBovidat &dm, const QString &subor, const Priebeh &priebeh)
{
    // Runs before the dump so stale work rows are not written; its own errors are swallowed and
    // never stop the backup.
    VycistiPracovneTabulky(dm);
    try {
        auto &q = dm.ADOQueryMy();
        q.clear();
        q.add(QStringLiteral("DROP VIEW IF EXISTS  "));
        q.add(QStringLiteral("v_prbykins, v_z2ok, v_z2okt"));
        q.exec();
    } catch (const db::DbError &e) {
        // A failure here aborts before any dump file is written.
        throw ChybaVymeny(e.message());
    }
    try {
        vypisDatabazy(dm, {.subor = subor, .volby = volbyZalohy(), .tabulky = {}}, priebeh);
    } catch (const ChybaVymeny &e) {
        throw ChybaVymeny(textyZalohy::behZalohy + QLatin1Char('\n') + e.text());
    } catch (const db::DbError &e) {
        throw ChybaVymeny(textyZalohy::behZalohy + QLatin1Char('\n') + e.message());
    }
}

QString ZalohaDatabazy::obnov(db::TDMBovidat &dm, const QString &subor, const QString &priecinokZaloh,
                              const Priebeh &priebeh, const QDateTime &teraz)
{
    // An empty answer means the file is acceptable; any other text is the refusal, thrown before
    // the database is touched.
    const QString prekazka = prekazkaObnovy(subor);
    if (!prekazka.isEmpty())
        throw ChybaVymeny(prekazka);

    const QString predObnovou = suborPredObnovou(priecinokZaloh, teraz);
    try {
        // Creates the folder with any missing parents.
        QDir().mkpath(priecinokZaloh);
        vypisDatabazy(dm, {.subor = predObnovou, .volby = volbyZalohy(), .tabulky = {}},
                      [&](const QString &text, int percento) {
                          // The caller's callback is optional; the step name is prefixed so the
                          // window tells the safety backup apart from the restore itself.
                          if (priebeh)
                              priebeh(textyZalohy::krokPredObnovou + QStringLiteral(": ") + text, percento);
                      });
    } catch (const ChybaVymeny &e) {
        // A failed safety backup stops the restore before any statement of the file has run.
        throw ChybaVymeny(textyZalohy::zalohaPredObnovouZlyhala(e.text()));
    } catch (const db::DbError &e) {
        throw ChybaVymeny(textyZalohy::zalohaPredObnovouZlyhala(e.message()));
    }

    try {
        spustiSkript(dm, subor, priebeh);
    } catch (const ChybaVymeny &e) {
        // The message names the safety copy, so the user can load the previous state back.
        throw ChybaVymeny(textyZalohy::behObnovy + QLatin1Char('\n') + e.text() + QStringLiteral("\n\n") +
                          textyZalohy::zalohaPredObnovou(QDir::toNativeSeparators(predObnovou)));
    }
    return predObnovou;
}

} // namespace bovitrak::exchange
