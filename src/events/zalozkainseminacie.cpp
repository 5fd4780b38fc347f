#include "zalozkainseminacie.h"

#include "events/prepojenie.h"

namespace bovitrak::events {

ZalozkaInseminacie::ZalozkaInseminacie(db::TDMBovidat &dm, const Prepojenie &prepojenie, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_prepojenie(prepojenie)
{
    setObjectName(QStringLiteral("ZalozkaInseminacie"));
}

void ZalozkaInseminacie::vstup() {}

void ZalozkaInseminacie::obnovCenniky() {}

} // namespace bovitrak::events
