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

    // The columns by position, found once: a farm has thousands of rows.
    const int stlpecChom = q.indexOf(QStringLiteral("chom"));
    const int stlpecPlem = q.indexOf(QStringLiteral("cis_plem"));
    const int stlpecKtg = q.indexOf(QStringLiteral("znak_ktg"));
    const QString farm = q.asString(QStringLiteral("cislo_farmy"));
    Podnik podnik;
    podnik.text = farm.left(3) + QLatin1Char(' ') + farm.mid(3, 3);
    bool first = true;
    QString chom;
    bool chomNull = false;
    for (; !q.eof(); q.next()) {
        const QVariant hodnotaChom = q.value(stlpecChom);
        const bool rowNull = hodnotaChom.isNull();
        const QString rowChom = hodnotaChom.toString();
        if (first || rowNull != chomNull || rowChom.compare(chom, Qt::CaseInsensitive) != 0) {
            podnik.chovy.append(Chov{podnik.text + QLatin1Char(' ') + rowChom, {}});
            chom = rowChom;
            chomNull = rowNull;
            first = false;
        }
        if (!rowNull) {
            podnik.chovy.last().plemennice.append(q.asString(stlpecPlem) + QStringLiteral("  ") +
                                                  q.asString(stlpecKtg));
        }
    }
    q.close();
    out.append(podnik);
    return out;
}

} // namespace bovitrak::app
