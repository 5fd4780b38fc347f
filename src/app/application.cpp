#include "application.h"

#include "db/dberror.h"
#include "ui/dialogs.h"
#include "ui/qttranslations.h"

#include <QLocale>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace bovitrak::app {

namespace {

int g_signalPipe[2] = {-1, -1};
volatile sig_atomic_t g_signalled = 0;

void forcedEnd(int)
{
    ::_exit(128 + SIGTERM);
}

// Sends SIGALRM, which ends the process, after `ms`; 0 cancels it.
void forcedEndAfter(int ms)
{
    itimerval timer{};
    timer.it_value.tv_sec = ms / 1000;
    timer.it_value.tv_usec = (ms % 1000) * 1000;
    ::setitimer(ITIMER_REAL, &timer, nullptr);
}

void signalHandler(int sig)
{
    // A second signal, or a first one that the program does not get to at
    // once (a statement waits for a server that does not answer), ends the
    // process here; the server's watchdog then stops the managed server, and
    // whatever it leaves is cleared by the next start.
    if (g_signalled)
        ::_exit(128 + sig);
    g_signalled = 1;
    forcedEndAfter(Application::SignalHeardWithinMs);
    const char one = 1;
    [[maybe_unused]] const auto written = ::write(g_signalPipe[0], &one, 1);
}

} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    // No display name: the desktop would append it to every window title.
    setApplicationName(QStringLiteral("Bovitrak"));
    setApplicationVersion(QStringLiteral(BOVITRAK_VERSION));

    // Numbers and dates in the Slovak form whatever the desktop's locale, and
    // whole numbers (years, codes, counts) without a thousands separator; set
    // before any widget takes the default.
    QLocale slovak(QLocale::Slovak, QLocale::Slovakia);
    slovak.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(slovak);

    // Qt's own texts (standard dialogs, context menus, printing) in Slovak.
    ui::installQtTranslations();
}

bool Application::terminationRequested() const
{
    return m_terminationRequested || g_signalled;
}

void Application::endInOrder()
{
    // Heard: the orderly end (windows closed, the server stopped) has its time.
    if (g_signalled)
        forcedEndAfter(ForcedEndSeconds * 1000);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const db::DbError &e) {
        if (m_serverGone || (m_serverEndCheck && m_serverEndCheck(e)))
            return false;
        if (!m_showingError) {
            m_showingError = true;
            ui::dialogs().error(e.message(), QStringLiteral("Bovitrak"));
            m_showingError = false;
        }
    } catch (const std::exception &e) {
        if (!m_showingError) {
            m_showingError = true;
            ui::dialogs().error(QString::fromUtf8(e.what()), QStringLiteral("Bovitrak"));
            m_showingError = false;
        }
    }
    return false;
}

void Application::quitOnTerminationSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &Application::onSignal);

    struct sigaction forced {};
    forced.sa_handler = forcedEnd;
    sigemptyset(&forced.sa_mask);
    ::sigaction(SIGALRM, &forced, nullptr);

    struct sigaction action {};
    action.sa_handler = signalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &action, nullptr);
}

void Application::onSignal()
{
    char buffer[16];
    [[maybe_unused]] const auto got = ::read(g_signalPipe[1], buffer, sizeof buffer);
    endInOrder();
    m_terminationRequested = true;
    closeAllWindows();
    quit();
}

} // namespace bovitrak::app
