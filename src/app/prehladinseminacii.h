#pragma once

#include <QList>
#include <QStringList>

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::app {

// The event overviews: `t_VprBykIns` is the time line of every cow (one row per
// insemination and per calving), `t_prBykIns` its insemination rows with the
// embryo-transfer mother and sign attached. Both are rebuilt from scratch at
// start-up and after every posting or correction of herd records.
class PrehladInseminacii {
public:
    // Runs the four statements of the rebuild in the scratch query; throws DbError.
    static void obnov(db::TDMBovidat &dm);
    // The four statements of the rebuild, each as its fragment lines.
    static QList<QStringList> statements();
};

} // namespace bovitrak::app
