#include "zalozkabyky.h"

namespace bovitrak::reference {

ZalozkaByky::ZalozkaByky(db::TDMBovidat &dm, QWidget *parent) : QWidget(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("ZalozkaByky"));
}

void ZalozkaByky::otvor() {}

void ZalozkaByky::zatvor() {}

} // namespace bovitrak::reference
