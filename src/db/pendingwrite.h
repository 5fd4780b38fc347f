#pragma once

#include <QString>

namespace bovitrak::db {

// A write the user is waiting for, from its first statement until its
// follow-up (the confirmation, the print, the refresh) is done, so that an end
// of the program in its middle can tell how far it got: when the managed server
// dies, its message (ManagedServer) adds the text of the stage the write had
// reached. The connection tells it when the write's COMMIT is sent and when it
// was answered (TDMBovidat::commit). One write at a time: one registered while
// another is under way takes its place.
//
//   db::PendingWrite zapis({nebolaPrihrata, nevedno, bolaPrihrata});
//   prihratie.prihrajInseminacie(true);     // one db::Transaction: its COMMIT moves the stage on
//   …                                       // confirmation, print, refresh
//   // gone: nothing under way
class PendingWrite {
public:
    // The texts the user reads at each stage.
    struct Texts {
        QString notCommitted; // the write was undone: nothing of it is in the database
        QString unanswered;   // COMMIT was sent without an answer: it may or may not have landed
        QString committed;    // all of it is in the database
    };
    enum class Stage { NotCommitted, CommitSent, Committed };

    explicit PendingWrite(Texts texts);
    ~PendingWrite();
    PendingWrite(const PendingWrite &) = delete;
    PendingWrite &operator=(const PendingWrite &) = delete;

    Stage stage() const { return m_stage; }
    // The text of the stage reached.
    QString text() const;

    // The write under way, or nullptr.
    static const PendingWrite *current();
    // The text of the write under way; empty when none is.
    static QString note();
    // Called by the connection around a COMMIT; nothing happens without a write under way.
    static void commitSent();
    static void commitAnswered();

private:
    Texts m_texts;
    Stage m_stage = Stage::NotCommitted;
};

} // namespace bovitrak::db
