#pragma once

#include "events/postupdavky.h"

#include <QDate>
#include <QStringList>

namespace bovitrak::test {

// The rows of the prints a workflow reply holds (read before printing), as
// test::rowsText writes them: a row's values joined by '|', the rows by ';',
// dates as yyyy-mm-dd.
inline QString riadkyTlace(const events::OdpovedPostupu &o)
{
    QStringList out;
    for (const events::KrokPostupu &k : o.kroky) {
        if (const auto *t = std::get_if<events::Tlac>(&k); t && t->riadky) {
            for (int r = 0; r < t->riadky->rowCount(); ++r) {
                QStringList hodnoty;
                for (const QVariant &v : t->riadky->row(r))
                    hodnoty << (v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString());
                out << hodnoty.join(QLatin1Char('|'));
            }
        }
    }
    return out.join(QLatin1Char(';'));
}

} // namespace bovitrak::test
