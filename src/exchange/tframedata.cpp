#include "tframedata.h"

#include <QVBoxLayout>

namespace bovitrak::exchange {

TFrameData::TFrameData(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameData"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

} // namespace bovitrak::exchange
