#pragma once

#include <QString>

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::app {

// The look-ups that the main window's commands make before they open a work
// area. Statements throw DbError.
class Navigacia {
public:
    // `podn_nazov` of the customer company; empty when it is not in `todb_pod`.
    static QString nazovPodniku(db::TDMBovidat &dm, const QString &krok, const QString &podn);

    // The guarded commands need a current company: `AktFarma` is a single blank
    // until one is chosen.
    static bool jePodnikVybrany(const QString &aktFarma) { return !aktFarma.trimmed().isEmpty(); }
};

} // namespace bovitrak::app
