/*
 * Sets up the empty report work area: it keeps the data module and a copy of the connection, and
 * lays itself out vertically with no margins.
 */
#include "tframereporty.h"

#include <QVBoxLayout>

namespace bovitrak::reports {

TFrameReporty::TFrameReporty(db::TDMBovidat &dm, const ui::Prepojenie &prepojenie, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_prepojenie(prepojenie)
{
    setObjectName(QStringLiteral("FrameReporty"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

} // namespace bovitrak::reports
