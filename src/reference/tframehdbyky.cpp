#include "tframehdbyky.h"

#include <QVBoxLayout>

namespace bovitrak::reference {

TFrameHDByky::TFrameHDByky(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameHDByky"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

} // namespace bovitrak::reference
