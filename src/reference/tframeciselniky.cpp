#include "tframeciselniky.h"

#include <QVBoxLayout>

namespace bovitrak::reference {

TFrameCiselniky::TFrameCiselniky(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameCiselniky"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

} // namespace bovitrak::reference
