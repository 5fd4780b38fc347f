#pragma once

#include <QList>
#include <QStringList>

#include <functional>

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::common {

// The event overviews: `t_VprBykIns` is the time line of every cow (one row per
// insemination and per calving), `t_prBykIns` its insemination rows with the
// embryo-transfer mother and sign attached. Every change of the herd tables
// names its cows in `t_PrehladyCakajuce` (triggers, inside the writing
// transaction); after the commit, and at the next start for a refresh cut
// short, only those cows are made again. The full rebuild is for overviews
// that cannot be trusted (`dovodUplnejObnovy`).
//
//   // start-up: the pending cows, or everything when the overviews cannot be trusted
//   const auto stav = PrehladInseminacii::obnovPriStarte(dm, [&](const QString &krok) { splash.NastavKrok(krok); });
//   // after a committed write (the hooks' poZapise)
//   PrehladInseminacii::obnovCakajuce(dm, vysledok.kravy);
class PrehladInseminacii {
public:
    // Called before each statement of a full rebuild with the step's text; may throw to give up.
    using Priebeh = std::function<void(const QString &krok)>;

    // The full rebuild: the mark removed and the pending cows forgotten, the
    // four statements run in the scratch query, then the mark of this version
    // and of the herd tables written. A rebuild cut short leaves no mark, so
    // the next start rebuilds. Throws DbError.
    static void obnov(db::TDMBovidat &dm, const Priebeh &priebeh = {});
    // The four statements of the rebuild, each as its fragment lines.
    static QList<QStringList> statements();

    // Makes the rows of the given cows again: the rebuild's statements limited
    // to them fill temporary tables, then only the rows that differ are
    // deleted and written, so both tables end as a full rebuild would leave
    // them. Nothing for an empty list. Runs outside a transaction (each
    // statement commits; the cows stay pending until it is done). Throws
    // DbError.
    static void obnovPreKravy(db::TDMBovidat &dm, const QStringList &kravy);
    // The statements of that refresh for one group of cows.
    static QList<QStringList> statementsPreKravy(const QStringList &kravy);

    // The given cows and every pending one refreshed (obnovPreKravy), then
    // removed from the pending ones unless written again meanwhile. Answers the
    // cows refreshed. A refresh cut short leaves them pending. Throws DbError.
    static QStringList obnovCakajuce(db::TDMBovidat &dm, const QStringList &kravy = {});
    // The cows waiting for their refresh.
    static QStringList cakajuce(db::TDMBovidat &dm);

    // Why the overviews cannot be trusted, or empty: a table missing or
    // damaged, no mark (never built, a rebuild cut short), a mark of other
    // statements or of an older schema, the herd tables or their triggers made
    // again since (a restore, a dropped table). Throws DbError.
    static QString dovodUplnejObnovy(db::TDMBovidat &dm);

    // Makes the triggers that name changed cows again when some are missing
    // (a herd table dropped and made again without them); answers whether it
    // did. Throws DbError.
    static bool zaistiSpustace(db::TDMBovidat &dm);

    // What the start did.
    struct Start {
        QString dovod;     // why everything was rebuilt; empty: only the pending cows
        QStringList kravy; // the pending cows refreshed
        bool uplna() const { return !dovod.isEmpty(); }
    };
    // At start-up: the full rebuild when the overviews cannot be trusted or the
    // pending cows are so many that it is quicker, else the pending cows
    // only. Throws DbError.
    static Start obnovPriStarte(db::TDMBovidat &dm, const Priebeh &priebeh = {});

    // The version of the overview statements and of the schema they run on:
    // a hash of the statements' text and the newest migration.
    static QString verzia(db::TDMBovidat &dm);
    // The signature of the herd tables the overviews read and of the triggers
    // that name their changed cows (their creation times).
    static QString podpis(db::TDMBovidat &dm);

    // How many cows one refresh statement names at most.
    static constexpr int KravyNaPrikaz = 5000;
    // At start, pending cows above one in PodielUplnej of the herd's cows (and
    // above KravyUplnejMin) are rebuilt in full: quicker than cow by cow.
    static constexpr int KravyUplnejMin = 200;
    static constexpr int PodielUplnej = 3;
};

namespace textyPrehladov {
// The start-up's and the command's steps, as the splash and the status bar show them.
inline QString krokObnovy(int krok, int z)
{
    return QStringLiteral("Obnova prehľadov inseminácií a otelení (%1/%2) ...").arg(krok).arg(z);
}
inline QString krokCakajucich(int pocet)
{
    return QStringLiteral("Obnova prehľadov zmenených plemeníc (%1) ...").arg(pocet);
}
inline const QString dovodChybaTabulky = QStringLiteral("tabuľka prehľadov chýba alebo je poškodená");
inline const QString dovodBezZnacky = QStringLiteral("prehľady neboli dokončené");
inline const QString dovodVerzia = QStringLiteral("zmenené príkazy prehľadov");
inline const QString dovodPodpis = QStringLiteral("tabuľky stáda boli zmenené mimo programu");
inline const QString dovodVelaKrav = QStringLiteral("zmenená veľká časť stáda");
} // namespace textyPrehladov

} // namespace bovitrak::common
