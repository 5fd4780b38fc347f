#include "zalozkabykodberatel.h"

namespace bovitrak::reference {

ZalozkaBykOdberatel::ZalozkaBykOdberatel(db::TDMBovidat &dm, QWidget *parent) : QWidget(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("ZalozkaBykOdberatel"));
}

void ZalozkaBykOdberatel::otvor() {}

void ZalozkaBykOdberatel::zatvor() {}

} // namespace bovitrak::reference
