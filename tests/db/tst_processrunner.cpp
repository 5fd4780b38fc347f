// The one process runner of the database tools: how a run ended, standard
// input and output through files, the end of standard error, and waiting with
// the message loop running.

#include "db/processrunner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <unistd.h>

using namespace bovitrak;

namespace {

// Gives back a marker text instead of empty bytes when the file cannot be opened, so a comparison
// with expected content fails visibly, and in the pid check the marker neither ends with a newline
// nor parses as a number above zero.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(chýba)");
}

// Truncates before writing, so a longer old content cannot survive past the new end; true only
// when the open succeeded and every byte was written.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

// A folder whose path has a blank and Slovak letters, as a user's may.
QString hardFolder(const QTemporaryDir &base)
{
    // Two levels below the base, both with blanks and letters outside ASCII, made in one mkpath
    // call.
    const QString folder = base.filePath(QStringLiteral("Údaje strediska/ťažký priečinok"));
    QDir().mkpath(folder);
    return folder;
}

// The shell, whose own exit and signals give the cases their ends.
QString sh()
{
    return QStringLiteral("/bin/sh");
}

} // namespace

// The scratch folder is a member so that files made in a _data function still exist when the
// matching test function runs.
class TestProcessRunner : public QObject {
    Q_OBJECT

    QTemporaryDir scratch;

private slots:
    // A signal of 0 marks a row that ends by its own exit; the exit code of signalled rows (-1) is
    // never compared.
    void endsOfARun_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("tail");
        QTest::addColumn<QStringList>("failureSays");

        // Even a run that succeeds keeps what it wrote to standard error, without the final
        // newline.
        QTest::newRow("exit code 0") << QStringList{QStringLiteral("-c"), QStringLiteral("echo ticho >&2; exit 0")}
                                     << true << 0 << 0 << QStringLiteral("ticho") << QStringList{};
        QTest::newRow("exit code 3") << QStringList{QStringLiteral("-c"),
                                                    QStringLiteral("echo prvý >&2; echo Access denied >&2; exit 3")}
                                     << false << 3 << 0 << QStringLiteral("prvý\nAccess denied")
                                     << QStringList{QStringLiteral("Program sh skončil s kódom 3:"),
                                                    QStringLiteral("Access denied")};
        // The shell kills itself, so the runner sees a death by signal 9 and keeps the line
        // written before it.
        QTest::newRow("killed by SIGKILL")
            << QStringList{QStringLiteral("-c"), QStringLiteral("echo zabitý >&2; kill -KILL $$")} << false << -1
            << int(SIGKILL) << QStringLiteral("zabitý")
            << QStringList{QStringLiteral("Program sh bol ukončený signálom 9 (SIGKILL)."), QStringLiteral("zabitý")};
        // Nothing is written to standard error here, so the tail must compare equal to an empty
        // string.
        QTest::newRow("ended by SIGTERM")
            << QStringList{QStringLiteral("-c"), QStringLiteral("kill -TERM $$")} << false << -1 << int(SIGTERM)
            << QString() << QStringList{QStringLiteral("signálom 15 (SIGTERM)")};
    }
    void endsOfARun()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, succeeded);
        QFETCH(int, exitCode);
        QFETCH(int, signal);
        QFETCH(QString, tail);
        QFETCH(QStringList, failureSays);

        db::ProcessRun run;
        run.program = sh();
        run.arguments = arguments;
        // Only the program and arguments are set, so output is neither captured nor merged and no
        // files are involved.
        const db::ProcessResult result = db::runProcess(run);
        QVERIFY(result.started);
        QCOMPARE(result.succeeded(), succeeded);
        QCOMPARE(result.signalled, signal != 0);
        QCOMPARE(result.signal, signal);
        // An exit code exists only for a normal exit, so it is checked only there.
        if (signal == 0)
            QCOMPARE(result.exitCode, exitCode);
        QCOMPARE(result.errorTail, tail);
        // The failure text must be empty exactly when the run succeeded, and not empty otherwise.
        QCOMPARE(result.failureText().isEmpty(), succeeded);
        for (const QString &part : failureSays)
            QVERIFY2(result.failureText().contains(part), qPrintable(result.failureText()));
    }

    // Standard input from a file and standard output to a file, in a folder
    // with a blank and Slovak letters; the program's file there too, and its
    // arguments reach it one by one, unsplit and unexpanded: no shell between.
    void filesPathsAndArgumentsAsGiven()
    {
        QTemporaryDir base;
        const QString folder = hardFolder(base);
        const QString program = QDir(folder).filePath(QStringLiteral("nástroj s medzerou"));
        // The script prints each argument on its own line, then copies standard input to standard
        // output with cat.
        QVERIFY(writeFile(program, "#!/bin/sh\n"
                                   "for a; do printf '%s\\n' \"$a\"; done\n"
                                   "cat\n"));
        // Owner read and execute only, so the runner must start the file from its own path with
        // the blank in it.
        QVERIFY(QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const QString input = QDir(folder).filePath(QStringLiteral("vstup ťava.sql"));
        const QString output = QDir(folder).filePath(QStringLiteral("výstup kôň.txt"));
        QVERIFY(writeFile(input, "SELECT 'žltý kôň';\n"));
        // Filled beforehand with text longer than the result, so a run that did not truncate would
        // leave its end behind.
        QVERIFY(writeFile(output, "staré, dlhšie ako nový obsah súboru, ktoré musí zmiznúť\n"));

        // The empty last argument prints a line of its own: the expected text ends in the backtick
        // line, an empty line, then the SELECT line, which matches the join of the list followed
        // by the newline that begins the input.
        const QStringList arguments{QStringLiteral("dva  slová"), QStringLiteral("$HOME"), QStringLiteral("a;b|c"),
                                    QStringLiteral("'\"`*`"), QString()};
        db::ProcessRun run;
        run.program = program;
        run.arguments = arguments;
        run.stdinFile = input;
        run.stdoutFile = output;
        const db::ProcessResult result = db::runProcess(run);
        QVERIFY2(result.succeeded(), qPrintable(result.failureText()));
        QCOMPARE(QString::fromUtf8(readFile(output)),
                 arguments.join(QLatin1Char('\n')) + QStringLiteral("\nSELECT 'žltý kôň';\n"));
    }

    void captureOrMergeStandardOutput()
    {
        db::ProcessRun run;
        run.program = sh();
        run.arguments = {QStringLiteral("-c"), QStringLiteral("echo von; echo chyba >&2")};
        run.captureOutput = true;
        db::ProcessResult result = db::runProcess(run);
        QCOMPARE(result.output, QByteArray("von\n"));
        QCOMPARE(result.errorTail, QStringLiteral("chyba"));

        // With output not captured but merged, standard output joins standard error in the tail,
        // in the order written, and the output field stays empty.
        run.captureOutput = false;
        run.outputIntoErrorTail = true;
        result = db::runProcess(run);
        QCOMPARE(result.output, QByteArray());
        QCOMPARE(result.errorTail, QStringLiteral("von\nchyba"));
    }

    // Standard input pulled piece by piece and standard output handed on as it
    // comes: 20 MB through the program, every byte in order, never more than
    // the pipe's share waiting in the runner.
    void streamedInputAndOutput()
    {
        // The piece is 16 bytes in UTF-8 (ť takes two), repeated 4096 times, giving 65536 bytes,
        // so 20 MiB is 320 pieces.
        const QByteArray piece = QByteArray("riadok s ťavou\n").repeated(4096);
        const int pieces = 20 * (1 << 20) / int(piece.size());
        int given = 0;
        qint64 taken = 0;
        qint64 mostAhead = 0;
        QByteArray tail;
        db::ProcessRun run;
        run.program = QStringLiteral("cat");
        // After all 320 pieces the source returns an empty array, and the run finishing depends on
        // that ending cat's input.
        run.stdinSource = [&]() -> QByteArray { return given < pieces ? (++given, piece) : QByteArray(); };
        run.stdoutSink = [&](const QByteArray &out) {
            taken += out.size();
            // Bytes handed in minus bytes handed back: what sits in the pipes and the runner at
            // this moment.
            mostAhead = qMax(mostAhead, given * piece.size() - taken);
            // Keeps only the last piece's worth of bytes, so the final bytes can be compared with
            // one whole piece.
            tail = (tail + out).right(piece.size());
        };
        const db::ProcessResult result = db::runProcess(run);
        QVERIFY2(result.succeeded(), qPrintable(result.failureText()));
        QCOMPARE(taken, qint64(pieces) * piece.size());
        QCOMPARE(tail, piece);
        // An 8 MiB bound, well under the 20 MiB sent, shows that the runner streams and does not
        // collect the whole input first.
        QVERIFY2(mostAhead < 8 * (1 << 20), qPrintable(QString::number(mostAhead)));
    }

    // A sink that cannot take more (a full disk) ends the program before its
    // exception goes on.
    void aSinkThatFailsEndsTheProgram()
    {
        struct DiskFull {};
        db::ProcessRun run;
        // yes writes without end, so only the runner ending it after the sink throws lets the call
        // return within the bound.
        run.program = QStringLiteral("yes");
        run.stdoutSink = [](const QByteArray &) { throw DiskFull{}; };
        QElapsedTimer took;
        took.start();
        QVERIFY_THROWS_EXCEPTION(DiskFull, db::runProcess(run));
        QVERIFY(took.elapsed() < 10000);
    }

    // Only the end of a long standard error is kept, in whole lines.
    void longStandardErrorKeepsItsEnd()
    {
        db::ProcessRun run;
        run.program = sh();
        run.arguments = {QStringLiteral("-c"),
                         QStringLiteral("i=0; while [ $i -lt 20000 ]; do echo \"riadok $i\" >&2; i=$((i+1)); done")};
        // The limit is in bytes. Lines near the end take 13 bytes with their newline, so about 15
        // of them fit.
        run.errorTailBytes = 200;
        const db::ProcessResult result = db::runProcess(run);
        QVERIFY(result.succeeded());
        QVERIFY2(result.errorTail.size() <= 200, qPrintable(result.errorTail));
        QVERIFY2(result.errorTail.endsWith(QStringLiteral("riadok 19999")), qPrintable(result.errorTail));
        const QStringList lines = result.errorTail.split(QLatin1Char('\n'));
        QVERIFY(lines.size() > 10);
        // The lines must run in unbroken order up to the last one, so a cut part line at the start
        // would fail. With 15 lines, the first must be "riadok 19985".
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(lines.at(i), QStringLiteral("riadok %1").arg(20000 - lines.size() + i));
    }

    void whatCannotBeStarted_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("stdinFile");
        QTest::addColumn<QString>("stdoutFile");
        QTest::addColumn<QString>("message");

        QTest::newRow("no such program") << QStringLiteral("bovitrak-ziadny-taky-program") << QString() << QString()
                                         << QStringLiteral("Program bovitrak-ziadny-taky-program sa nenašiel.");
        QTest::newRow("no such path") << QStringLiteral("/nikde/ťava s medzerou") << QString() << QString()
                                      << QStringLiteral("Program /nikde/ťava s medzerou sa nenašiel.");
        // Made in the data function, so the file has to live in the member folder rather than in a
        // local temporary one that would vanish before the test runs.
        const QString text = scratch.filePath(QStringLiteral("len text.txt"));
        QVERIFY(writeFile(text, "SELECT 1;\n"));
        // Readable and writable but not executable, so the runner refuses it rather than reporting
        // it as missing.
        QVERIFY(QFile::setPermissions(text, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QTest::newRow("not a program")
            << text << QString() << QString()
            << QStringLiteral("Program %1 sa nedá spustiť: nie je to spustiteľný súbor.").arg(text);
        // The program is sh and would start, so these two rows show that a bad input or output
        // file stops the run before anything starts.
        QTest::newRow("input file missing") << sh() << QStringLiteral("/nikde/vstup.sql") << QString()
                                            << QStringLiteral("Súbor /nikde/vstup.sql sa nedá čítať.");
        QTest::newRow("output folder missing") << sh() << QString() << QStringLiteral("/nikde/výstup.sql")
                                               << QStringLiteral("Do súboru /nikde/výstup.sql sa nedá zapisovať.");
    }
    void whatCannotBeStarted()
    {
        QFETCH(QString, program);
        QFETCH(QString, stdinFile);
        QFETCH(QString, stdoutFile);
        QFETCH(QString, message);

        db::ProcessRun run;
        run.program = program;
        // The same arguments for every row. They do not matter, since no row may start.
        run.arguments = {QStringLiteral("-c"), QStringLiteral("exit 0")};
        run.stdinFile = stdinFile;
        run.stdoutFile = stdoutFile;
        // With no start, the start error is the whole failure text.
        const db::ProcessResult result = db::runProcess(run);
        QVERIFY(!result.started);
        QVERIFY(!result.succeeded());
        QCOMPARE(result.startError, message);
        QCOMPARE(result.failureText(), message);
    }

    void aRunPastItsTimeIsEnded()
    {
        db::ProcessRun run;
        run.program = QStringLiteral("sleep");
        run.arguments = {QStringLiteral("30")};
        // A 300 ms limit on a 30 s sleep. The 10 s bound shows that the program was ended, not
        // waited out.
        run.timeoutMs = 300;
        QElapsedTimer took;
        took.start();
        const db::ProcessResult result = db::runProcess(run);
        QVERIFY2(took.elapsed() < 10000, qPrintable(QString::number(took.elapsed())));
        QVERIFY(result.started);
        QVERIFY(result.timedOut);
        QVERIFY(!result.succeeded());
        QVERIFY2(result.failureText().startsWith(QStringLiteral("Program sleep neskončil v určenom čase")),
                 qPrintable(result.failureText()));
    }

    // While it waits, the message loop runs every step: a timer fires within
    // the run, not after it.
    void messageLoopRunsWhileWaiting()
    {
        int fired = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++fired; });
        // A 20 ms timer over a 0.6 s run should fire many times if events are handled during the
        // wait; at least 3 is asked.
        timer.start(20);
        int steps = 0;
        db::ProcessRun run;
        run.program = QStringLiteral("sleep");
        run.arguments = {QStringLiteral("0.6")};
        run.letEventLoopRun = true;
        run.whileWaiting = [&] { ++steps; };
        QVERIFY(db::runProcess(run).succeeded());
        QVERIFY2(fired >= 3, qPrintable(QString::number(fired)));
        // The step count is bounded above by the 600 ms run divided by the wait step, plus two
        // steps of slack, so the callback is not called in a busy loop.
        QVERIFY2(steps >= 3 && steps <= 600 / db::ProcessRun::WaitStepMs + 2, qPrintable(QString::number(steps)));

        // Without it the loop stays still.
        fired = 0;
        // Nothing else runs the event loop in this test, so the timer can only fire through the
        // runner.
        run.letEventLoopRun = false;
        QVERIFY(db::runProcess(run).succeeded());
        QCOMPARE(fired, 0);
    }

    // A wait given up by the caller ends the program before the exception goes on.
    void givingUpEndsTheProgram()
    {
        QTemporaryDir folder;
        const QString pidFile = folder.filePath(QStringLiteral("pid"));
        struct GivenUp {};
        db::ProcessRun run;
        run.program = sh();
        // "sh" becomes $0 and the pid file $1. exec makes sleep keep the shell's pid, so the
        // written pid is the process the runner must end.
        run.arguments = {QStringLiteral("-c"), QStringLiteral("echo $$ > \"$1\"; exec sleep 30"), QStringLiteral("sh"),
                         pidFile};
        run.whileWaiting = [&] {
            // The newline means the echo has finished, so the whole pid is in the file before
            // giving up.
            if (QFile::exists(pidFile) && readFile(pidFile).endsWith('\n'))
                throw GivenUp{};
        };
        QElapsedTimer took;
        took.start();
        QVERIFY_THROWS_EXCEPTION(GivenUp, db::runProcess(run));
        QVERIFY(took.elapsed() < 10000);
        const pid_t pid = readFile(pidFile).trimmed().toInt();
        QVERIFY(pid > 0);
        // Signal 0 only tests whether the process exists. It succeeds for an unreaped zombie, so
        // failure means the program was ended and collected.
        QVERIFY(::kill(pid, 0) != 0);
    }
};

// A QCoreApplication only, so the timer test's events come from the runner's waiting, with no
// display needed.
QTEST_GUILESS_MAIN(TestProcessRunner)
#include "tst_processrunner.moc"
