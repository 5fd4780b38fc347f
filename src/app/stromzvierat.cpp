#include "stromzvierat.h"

#include "db/splice.h"
#include "db/tdmbovidat.h"

namespace bovitrak::app {

QList<StromZvierat::Podnik> StromZvierat::nacitaj(db::TDMBovidat &dm, const QString &farma)
{
    QList<Podnik> out;
    if (farma.trimmed().isEmpty())
        return out;

    // One pass over the farm's animals in tree order; herds and cows are the
    // changes of `chom` and the rows. A herd without a code still gets its node,
    // but no cow can be placed under it.
    db::ScratchQuery q = dm.newQuery();
    q.add(QStringLiteral("SELECT cislo_farmy, chom, cis_plem, znak_ktg FROM tanimal"));
    q.add(QStringLiteral("WHERE cislo_farmy = %1").arg(sql::text(farma)));
    q.add(QStringLiteral("ORDER BY cislo_farmy,chom,cis_plem"));
    q.open();
    if (q.eof())
        return out;

    const QString farm = q.asString(QStringLiteral("cislo_farmy"));
    Podnik podnik;
    podnik.text = farm.left(3) + QLatin1Char(' ') + farm.mid(3, 3);
    bool first = true;
    QString chom;
    bool chomNull = false;
    for (; !q.eof(); q.next()) {
        const bool rowNull = q.isNull(QStringLiteral("chom"));
        const QString rowChom = q.asString(QStringLiteral("chom"));
        if (first || rowNull != chomNull || rowChom.compare(chom, Qt::CaseInsensitive) != 0) {
            podnik.chovy.append(Chov{podnik.text + QLatin1Char(' ') + rowChom, {}});
            chom = rowChom;
            chomNull = rowNull;
            first = false;
        }
        if (!rowNull) {
            podnik.chovy.last().plemennice.append(q.asString(QStringLiteral("cis_plem")) + QStringLiteral("  ") +
                                                  q.asString(QStringLiteral("znak_ktg")));
        }
    }
    q.close();
    out.append(podnik);
    return out;
}

} // namespace bovitrak::app
