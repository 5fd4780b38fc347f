#include "zalozkaodberatelia.h"

namespace bovitrak::reference {

ZalozkaOdberatelia::ZalozkaOdberatelia(db::TDMBovidat &dm, QWidget *parent) : QWidget(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("ZalozkaOdberatelia"));
}

void ZalozkaOdberatelia::otvor() {}

void ZalozkaOdberatelia::zatvor() {}

} // namespace bovitrak::reference
