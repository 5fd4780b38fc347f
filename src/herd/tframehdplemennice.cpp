#include "tframehdplemennice.h"

#include <QVBoxLayout>

namespace bovitrak::herd {

TFrameHDPlemennice::TFrameHDPlemennice(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameHDPlemennice"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

} // namespace bovitrak::herd
