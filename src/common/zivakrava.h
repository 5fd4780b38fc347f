#pragma once

#include <QString>

namespace bovitrak::common {

// The condition that a cow is still in the herd (not culled), for the table
// alias given ("m" gives "m.dovod_vyr IN (...)"; empty: the bare column). The
// culling reason of a living cow is stored in seven forms: '00', '', ' ', '  ',
// '0', ' 0', '0 '. Every list of living cows uses this one condition.
QString zivaKrava(const QString &alias = {});

// The same condition on a column of another name that holds the culling reason
// (the basic file's "dovy"), written as given ("z.dovy").
QString zivaKravaStlpec(const QString &stlpec);

} // namespace bovitrak::common
