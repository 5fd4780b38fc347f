#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>

namespace bovitrak::db {

// One run of a program, as the database tools (mariadb-install-db,
// mariadb-upgrade, mariadb, mariadb-dump) are run: the program and its
// arguments, never a shell, so no argument is ever split or expanded.
//
//   db::ClientArguments client(opened.connection());      // clientarguments.h, opendatabase.h
//   db::ProcessRun run;
//   run.program = db::ClientArguments::dumpProgram();
//   run.arguments = client.arguments({QStringLiteral("--single-transaction"), database});
//   run.stdoutFile = backupFile;                          // the dump goes to the file
//   run.letEventLoopRun = true;                           // windows stay painted while it runs
//   const db::ProcessResult result = db::runProcess(run);
//   if (!result.succeeded())
//       throw SomeError(result.failureText());            // Slovak, with the end of stderr
struct ProcessRun {
    QString program; // a path, or a name looked up in PATH
    QStringList arguments;
    QString workingDirectory;        // empty: the program's own
    QProcessEnvironment environment; // empty: the program's own
    // Standard input read from this file; empty: nothing (/dev/null).
    QString stdinFile;
    // Standard output written to this file (made or emptied first); empty: it
    // is kept in ProcessResult::output when captureOutput is set, else dropped.
    QString stdoutFile;
    bool captureOutput = false;
    // Standard input pulled from here instead of a file: each call answers the
    // next piece, an empty one the end. Called only while the program has
    // taken what it was given, so memory stays flat whatever the size. It may
    // throw to give up the run (the program is ended first).
    std::function<QByteArray()> stdinSource;
    // Standard output handed here piece by piece as it comes, instead of a
    // file: a caller that writes it to a QSaveFile keeps the target's old
    // content until the run is known good. It may throw to give up the run
    // (a full disk): the program is ended first and the exception goes on.
    std::function<void(const QByteArray &piece)> stdoutSink;
    // Standard output joins standard error in its tail (tools that report on
    // stdout, such as mariadb-install-db); ignored with a stdoutFile.
    bool outputIntoErrorTail = false;
    // How much of the end of standard error is kept.
    int errorTailBytes = 4000;
    // Given up after this time (the program is then ended); 0: no limit.
    int timeoutMs = 0;
    // While the program runs, every WaitStepMs: the message loop runs (when
    // set) and `whileWaiting` is called (the caller's progress: the share of
    // its source or sink so far). Either may throw to give up the run: the
    // program is ended first and the exception goes on.
    bool letEventLoopRun = false;
    std::function<void()> whileWaiting;

    static constexpr int WaitStepMs = 50;
};

// How a run ended.
struct ProcessResult {
    QString program;
    bool started = false;
    bool timedOut = false;
    bool signalled = false; // ended by a signal (killed, crashed)
    int signal = 0;         // the signal's number when signalled
    int exitCode = -1;      // the program's exit code when it ended by itself
    QString errorTail;      // the last lines of standard error (see errorTailBytes)
    QByteArray output;      // standard output, when captured
    QString startError;     // why the program could not be started (Slovak)
    qint64 runMs = 0;       // from the start of the program to its end

    // Started, ended by itself in time, exit code 0; a program ended by a
    // signal has failed whatever exitCode() says.
    bool succeeded() const { return started && !timedOut && !signalled && exitCode == 0; }
    // What went wrong, in Slovak ("Program mariadb-dump skončil s kódom 2:"),
    // with the end of standard error below it; empty when the run succeeded.
    QString failureText() const;
};

// Runs the program to its end. Never throws for the program's own failure (the
// result says it); only what `whileWaiting` or the message loop throws goes on.
ProcessResult runProcess(const ProcessRun &run);

} // namespace bovitrak::db
