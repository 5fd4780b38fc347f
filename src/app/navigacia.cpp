#include "navigacia.h"

#include "db/splice.h"
#include "db/tdmbovidat.h"

namespace bovitrak::app {

bool Navigacia::maRiadky(db::TDMBovidat &dm, const QString &tabulka)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT 1 FROM ") + tabulka);
    q.add(QStringLiteral("LIMIT 1"));
    q.open();
    const bool any = q.recordCount() > 0;
    q.close();
    return any;
}

QString Navigacia::nazovPodniku(db::TDMBovidat &dm, const QString &krok, const QString &podn)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT krok, podn, podn_nazov FROM todb_pod"));
    q.add(QStringLiteral("WHERE krok = %1 AND podn = %2").arg(sql::text(krok), sql::text(podn)));
    q.open();
    const QString name = q.eof() ? QString() : q.asString(QStringLiteral("podn_nazov"));
    q.close();
    return name;
}

} // namespace bovitrak::app
