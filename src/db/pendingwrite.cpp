/*
 * Keeps one process-wide pointer to the most recently constructed PendingWrite, which the static
 * calls read and advance. The stage only moves forward, and each step is taken only from the stage
 * before it, so a repeated or out-of-order call changes nothing.
 */
#include "pendingwrite.h"

namespace bovitrak::db {

namespace {
PendingWrite *g_current = nullptr;
}

PendingWrite::PendingWrite(Texts texts) : m_texts(std::move(texts))
{
    g_current = this;
}

PendingWrite::~PendingWrite()
{
    // An older write destroyed after a newer one registered leaves the pointer on the newer one.
    if (g_current == this)
        g_current = nullptr;
}

QString PendingWrite::text() const
{
    switch (m_stage) {
    case Stage::NotCommitted:
        return m_texts.notCommitted;
    case Stage::CommitSent:
        return m_texts.unanswered;
    case Stage::Committed:
        break;
    }
    return m_texts.committed;
}

const PendingWrite *PendingWrite::current()
{
    return g_current;
}

QString PendingWrite::note()
{
    return g_current ? g_current->text() : QString();
}

void PendingWrite::commitSent()
{
    if (g_current && g_current->m_stage == Stage::NotCommitted)
        g_current->m_stage = Stage::CommitSent;
}

void PendingWrite::commitAnswered()
{
    if (g_current && g_current->m_stage == Stage::CommitSent)
        g_current->m_stage = Stage::Committed;
}

} // namespace bovitrak::db
