#include "tframemenovky.h"

#include <QVBoxLayout>

namespace bovitrak::reference {

TFrameMenovky::TFrameMenovky(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameMenovky"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

} // namespace bovitrak::reference
