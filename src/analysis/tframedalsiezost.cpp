/*
 * Constructs the further-reports work area: an empty widget keeping the data module and link, with
 * a margin-free vertical layout.
 */
#include "tframedalsiezost.h"

#include <QVBoxLayout>

namespace bovitrak::analysis {

TFrameDalsieZost::TFrameDalsieZost(db::TDMBovidat &dm, const ui::Prepojenie &prepojenie, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_prepojenie(prepojenie)
{
    setObjectName(QStringLiteral("FrameDalsieZost"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

} // namespace bovitrak::analysis
