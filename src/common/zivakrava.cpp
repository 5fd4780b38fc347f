#include "zivakrava.h"

namespace bovitrak::common {

QString zivaKrava(const QString &alias)
{
    return zivaKravaStlpec(alias.isEmpty() ? QStringLiteral("dovod_vyr") : alias + QStringLiteral(".dovod_vyr"));
}

QString zivaKravaStlpec(const QString &stlpec)
{
    // CHAR columns drop trailing blanks, so '', ' ' and '  ' compare alike; the
    // list names every form so the rule reads as the schema states it.
    return QStringLiteral("%1 IN ('00','',' ','  ','0',' 0','0 ')").arg(stlpec);
}

} // namespace bovitrak::common
