#include "zalozkatelnost.h"

#include "events/prepojenie.h"

namespace bovitrak::events {

ZalozkaTelnost::ZalozkaTelnost(db::TDMBovidat &dm, const Prepojenie &prepojenie, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_prepojenie(prepojenie)
{
    setObjectName(QStringLiteral("ZalozkaTelnost"));
}

void ZalozkaTelnost::vstup() {}

} // namespace bovitrak::events
