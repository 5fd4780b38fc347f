#include "zalozkaotelenia.h"

#include "events/prepojenie.h"

namespace bovitrak::events {

ZalozkaOtelenia::ZalozkaOtelenia(db::TDMBovidat &dm, const Prepojenie &prepojenie, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_prepojenie(prepojenie)
{
    setObjectName(QStringLiteral("ZalozkaOtelenia"));
}

void ZalozkaOtelenia::vstup() {}

} // namespace bovitrak::events
