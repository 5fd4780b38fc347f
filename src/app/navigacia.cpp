/*
 * Looks up a customer company's name in todb_pod by district and company code, using the data
 * module's shared query.
 */
#include "navigacia.h"

#include "db/splice.h"
#include "db/tdmbovidat.h"

namespace bovitrak::app {

QString Navigacia::nazovPodniku(db::TDMBovidat &dm, const QString &krok, const QString &podn)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT krok, podn, podn_nazov FROM todb_pod"));
    q.add(QStringLiteral("WHERE krok = %1 AND podn = %2").arg(sql::text(krok), sql::text(podn)));
    q.open();
    // No matching row gives an empty name.
    const QString name = q.eof() ? QString() : q.asString(QStringLiteral("podn_nazov"));
    q.close();
    return name;
}

} // namespace bovitrak::app
