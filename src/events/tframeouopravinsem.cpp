#include "tframeouopravinsem.h"

#include <QVBoxLayout>

namespace bovitrak::events {

TFrameOUOpravInsem::TFrameOUOpravInsem(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameOUOpravInsem"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

} // namespace bovitrak::events
