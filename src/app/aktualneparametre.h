#pragma once

#include <QString>

namespace bovitrak::app {

// The current parameters: the insemination centre that provides the service
// acts, the customer company they are made for and whether they are invoiced.
// Stored as the one row of `tParam`.
struct AktualneParametre {
    QString param_krok;
    QString param_podn;
    QString param_spolocnost;
    QString param_stredisko;
    QString param_fakturacia;

    // The farm number of the customer company: district followed by company.
    QString farma() const { return param_krok + param_podn; }

    bool operator==(const AktualneParametre &) const = default;
};

} // namespace bovitrak::app
