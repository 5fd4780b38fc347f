#include "zalozkadodavatelia.h"

namespace bovitrak::reference {

ZalozkaDodavatelia::ZalozkaDodavatelia(db::TDMBovidat &dm, QWidget *parent) : QWidget(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("ZalozkaDodavatelia"));
}

void ZalozkaDodavatelia::otvor() {}

void ZalozkaDodavatelia::zatvor() {}

} // namespace bovitrak::reference
