#include "tframedalsiezost.h"

#include <QVBoxLayout>

namespace bovitrak::analysis {

TFrameDalsieZost::TFrameDalsieZost(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameDalsieZost"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

} // namespace bovitrak::analysis
