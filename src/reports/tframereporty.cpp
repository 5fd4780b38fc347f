#include "tframereporty.h"

#include <QVBoxLayout>

namespace bovitrak::reports {

TFrameReporty::TFrameReporty(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameReporty"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

} // namespace bovitrak::reports
