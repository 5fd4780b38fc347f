#include "zalozkatechnici.h"

namespace bovitrak::reference {

ZalozkaTechnici::ZalozkaTechnici(db::TDMBovidat &dm, QWidget *parent) : QWidget(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("ZalozkaTechnici"));
}

void ZalozkaTechnici::otvor() {}

void ZalozkaTechnici::zatvor() {}

} // namespace bovitrak::reference
