#include "tframeparametre.h"

#include <QVBoxLayout>

namespace bovitrak::app {

TFrameParametre::TFrameParametre(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameParametre"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

} // namespace bovitrak::app
