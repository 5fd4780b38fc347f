/*
 * Runs an external program without a shell and waits for it in steps of WaitStepMs. Between steps
 * it feeds input, drains output and keeps the end of standard error. Failures of the program, the
 * input file or the output file come back as startError before anything starts. The exit status
 * becomes an exit code or a signal, and failureText renders this in Slovak.
 */
#include "processrunner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cstring>

namespace bovitrak::db {

namespace {

QString shownName(const QString &program)
{
    const QString name = QFileInfo(program).fileName();
    return name.isEmpty() ? program : name;
}

// The program's file, or why it cannot be run (Slovak).
QString findProgram(const QString &program, QString *error)
{
    if (program.isEmpty()) {
        *error = QStringLiteral("Nie je zadaný program, ktorý sa má spustiť.");
        return {};
    }
    // A name containing a slash is taken as a path, and a relative one is resolved against the
    // current folder; a bare name is searched in PATH.
    const QString found = program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    const QFileInfo file(found);
    if (found.isEmpty() || !file.exists()) {
        *error = QStringLiteral("Program %1 sa nenašiel.").arg(program);
        return {};
    }
    // A folder passes exists() but fails isFile(), so it gets the not-runnable text rather than
    // not-found.
    if (!file.isFile() || !file.isExecutable()) {
        *error = QStringLiteral("Program %1 sa nedá spustiť: nie je to spustiteľný súbor.").arg(program);
        return {};
    }
    return file.absoluteFilePath();
}

// The end of standard error as it comes in, never more than twice the bytes kept.
class Tail {
public:
    explicit Tail(int bytes) : m_bytes(qMax(bytes, 0)) {}
    void add(const QByteArray &data)
    {
        m_data += data;
        // Trimming only past twice the limit copies the buffer once per m_bytes of input rather
        // than on every piece; with 4000 kept, 8001 buffered bytes shrink to the last 4000.
        if (m_data.size() > 2 * m_bytes) {
            m_data = m_data.right(m_bytes);
            m_cut = true;
        }
    }
    // Whole lines only: a line cut at the front is left out.
    QString text() const
    {
        QByteArray kept = m_data.right(m_bytes);
        // The front line is dropped only when bytes before it were lost; a kept part with no line
        // break stays whole.
        if (m_cut || kept.size() < m_data.size()) {
            const qsizetype lineStart = kept.indexOf('\n');
            kept = lineStart < 0 ? kept : kept.mid(lineStart + 1);
        }
        return QString::fromLocal8Bit(kept).trimmed();
    }

private:
    int m_bytes;
    QByteArray m_data;
    bool m_cut = false;
};

QString signalName(int signal)
{
    // glibc's sigabbrev_np answers the name without the SIG prefix (9 gives SIGKILL), or null for
    // an unknown number, which is then shown as the number itself.
    const char *abbrev = ::sigabbrev_np(signal);
    return abbrev ? QStringLiteral("SIG") + QString::fromLatin1(abbrev) : QString::number(signal);
}

// Ends a program that is still running: asked first, killed when it does not go.
void endProgram(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    // Three seconds for the program to act on SIGTERM, then SIGKILL, which it cannot ignore.
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace

QString ProcessResult::failureText() const
{
    if (succeeded())
        return {};
    QString text;
    const QString name = shownName(program);
    if (!started)
        return startError;
    if (timedOut)
        text = QStringLiteral("Program %1 neskončil v určenom čase a bol ukončený.").arg(name);
    else if (signalled)
        text =
            QStringLiteral("Program %1 bol ukončený signálom %2 (%3).").arg(name).arg(signal).arg(signalName(signal));
    else
        text = QStringLiteral("Program %1 skončil s kódom %2:").arg(name).arg(exitCode);
    if (!errorTail.isEmpty())
        text += QLatin1Char('\n') + errorTail;
    return text;
}

ProcessResult runProcess(const ProcessRun &run)
{
    ProcessResult result;
    result.program = run.program;

    const QString program = findProgram(run.program, &result.startError);
    if (program.isEmpty())
        return result;
    // Checking before the start lets the message name the input file that cannot be read.
    if (!run.stdinSource && !run.stdinFile.isEmpty() && !QFileInfo(run.stdinFile).isReadable()) {
        result.startError = QStringLiteral("Súbor %1 sa nedá čítať.").arg(run.stdinFile);
        return result;
    }
    if (!run.stdoutSink && !run.stdoutFile.isEmpty()) {
        // Opening with Truncate creates or empties the file now, so an unwritable target is
        // reported before the program runs, and a run that then fails to start still leaves an
        // empty file.
        QFile out(run.stdoutFile);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            result.startError = QStringLiteral("Do súboru %1 sa nedá zapisovať.").arg(run.stdoutFile);
            return result;
        }
    }

    QProcess process;
    process.setProgram(program);
    process.setArguments(run.arguments);
    if (!run.workingDirectory.isEmpty())
        process.setWorkingDirectory(run.workingDirectory);
    if (!run.environment.isEmpty())
        process.setProcessEnvironment(run.environment);
    if (!run.stdinSource)
        process.setStandardInputFile(run.stdinFile.isEmpty() ? QProcess::nullDevice() : run.stdinFile);
    const bool sink = bool(run.stdoutSink);
    // Merging applies only when standard output goes nowhere else: a sink or a stdoutFile takes
    // precedence, and in merged mode captureOutput has no effect because drain returns before it.
    const bool merged = !sink && run.stdoutFile.isEmpty() && run.outputIntoErrorTail;
    if (merged)
        process.setProcessChannelMode(QProcess::MergedChannels);
    else if (sink)
        ; // read below, piece by piece
    else if (!run.stdoutFile.isEmpty())
        process.setStandardOutputFile(run.stdoutFile, QIODevice::Truncate);
    else if (!run.captureOutput)
        process.setStandardOutputFile(QProcess::nullDevice());

    process.start();
    if (!process.waitForStarted(-1)) {
        result.startError = QStringLiteral("Program %1 sa nedá spustiť: %2").arg(program, process.errorString());
        return result;
    }
    result.started = true;
    QElapsedTimer running;
    running.start();

    Tail tail(run.errorTailBytes);
    // In merged mode both streams arrive on the standard output channel, so that channel alone
    // feeds the tail.
    const auto drain = [&] {
        if (merged) {
            tail.add(process.readAllStandardOutput());
            return;
        }
        tail.add(process.readAllStandardError());
        if (sink) {
            const QByteArray piece = process.readAllStandardOutput();
            if (!piece.isEmpty())
                run.stdoutSink(piece);
        } else if (run.captureOutput && run.stdoutFile.isEmpty()) {
            result.output += process.readAllStandardOutput();
        }
    };
    // Standard input is topped up while less than this waits in the pipe.
    constexpr qint64 InputAhead = 1 << 20;
    bool inputOpen = bool(run.stdinSource);
    const auto feed = [&] {
        // A piece is asked for only while less than InputAhead (1 MiB) waits unwritten, so the
        // buffer stays near that size; a single large piece may overshoot it.
        while (inputOpen && process.state() == QProcess::Running && process.bytesToWrite() < InputAhead) {
            const QByteArray piece = run.stdinSource();
            if (piece.isEmpty()) {
                process.closeWriteChannel(); // closed once what is buffered has gone
                inputOpen = false;
            } else if (process.write(piece) < 0) {
                inputOpen = false; // the program is gone: what it did not take is its failure
            }
        }
    };
    QElapsedTimer step;
    step.start();
    try {
        while (process.state() != QProcess::NotRunning) {
            feed();
            // Output to a sink is taken as it comes and input given as it is
            // taken, so neither waits for the step's end.
            bool ended = false;
            // Each branch waits for what can move the run on: output arriving for a sink, the pipe
            // draining while input is pending, otherwise the end. Only the last branch reports an
            // end; the others rely on the loop's state check.
            if (sink)
                process.waitForReadyRead(ProcessRun::WaitStepMs);
            else if (process.bytesToWrite() > 0)
                process.waitForBytesWritten(ProcessRun::WaitStepMs);
            else
                ended = process.waitForFinished(ProcessRun::WaitStepMs);
            drain();
            if (ended)
                break;
            // The timeout is checked after draining, so output read in this step is kept; with
            // timeoutMs 0 there is no limit.
            if (run.timeoutMs > 0 && running.elapsed() > run.timeoutMs) {
                result.timedOut = true;
                endProgram(process);
                break;
            }
            // A wait that returned early does not complete a step, so events and whileWaiting run
            // at most once per WaitStepMs.
            if (step.elapsed() < ProcessRun::WaitStepMs)
                continue;
            step.restart();
            if (run.letEventLoopRun)
                QCoreApplication::processEvents();
            if (run.whileWaiting)
                run.whileWaiting();
        }
        // After a break, waits without limit for the end, so the exit status read below is final.
        if (process.state() != QProcess::NotRunning)
            process.waitForFinished(-1);
        drain();
    } catch (...) {
        endProgram(process);
        throw;
    }
    result.runMs = running.elapsed();
    result.errorTail = tail.text();
    if (process.exitStatus() == QProcess::CrashExit) {
        // On Unix a program ended by a signal reports the signal's number as its code.
        result.signalled = true;
        result.signal = process.exitCode();
    } else {
        result.exitCode = process.exitCode();
    }
    return result;
}

} // namespace bovitrak::db
