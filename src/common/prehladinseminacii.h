#pragma once

#include <QList>
#include <QStringList>

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::common {

// The event overviews: `t_VprBykIns` is the time line of every cow (one row per
// insemination and per calving), `t_prBykIns` its insemination rows with the
// embryo-transfer mother and sign attached. Both are rebuilt from scratch at
// start-up; after a posting or a correction only the rows of the cows it
// touched are made again, from the same statements.
class PrehladInseminacii {
public:
    // Runs the four statements of the rebuild in the scratch query; throws DbError.
    static void obnov(db::TDMBovidat &dm);
    // The four statements of the rebuild, each as its fragment lines.
    static QList<QStringList> statements();

    // Makes the rows of the given cows again (their old rows deleted from both
    // tables, then inserted by the rebuild's statements limited to them), so
    // both tables end as a full rebuild would leave them. Nothing for an empty
    // list. Runs outside any transaction: the tables are Aria work tables.
    // Throws DbError.
    static void obnovPreKravy(db::TDMBovidat &dm, const QStringList &kravy);
    // The statements of that refresh for one group of cows.
    static QList<QStringList> statementsPreKravy(const QStringList &kravy);

    // How many cows one refresh statement names at most.
    static constexpr int KravyNaPrikaz = 5000;
    // Above this many cows, when they are more than one in PodielBezKlucov of
    // the herd's cows, the tables' keys are switched off while the rows are
    // written and built again afterwards.
    static constexpr int KravyBezKlucov = 200;
    static constexpr int PodielBezKlucov = 10;
};

} // namespace bovitrak::common
