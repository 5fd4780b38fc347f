#include "zalozkaresponder.h"

namespace bovitrak::reference {

ZalozkaResponder::ZalozkaResponder(db::TDMBovidat &dm, QWidget *parent) : QWidget(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("ZalozkaResponder"));
}

void ZalozkaResponder::otvor() {}

void ZalozkaResponder::zatvor() {}

} // namespace bovitrak::reference
