#include "tframeouhlasinsem.h"

#include <QVBoxLayout>

namespace bovitrak::events {

TFrameOUHlasInsem::TFrameOUHlasInsem(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameOUHlasInsem"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

} // namespace bovitrak::events
