#pragma once

#include <QString>
#include <QStringList>

namespace bovitrak::common {

// A search of a list as its search group builds it: the columns to match and
// the values typed, in order. Every value but the last must match whole, the
// last one as a prefix.
struct Hladanie {
    QStringList stlpce;
    QStringList hodnoty;
    Qt::CaseSensitivity velkostPismen = Qt::CaseSensitive;

    bool jePrazdne() const { return stlpce.isEmpty(); }
};

} // namespace bovitrak::common
