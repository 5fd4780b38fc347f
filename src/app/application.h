#pragma once

#include <QApplication>
#include <functional>

namespace bovitrak::db {
class DbError;
}

namespace bovitrak::app {

// The application object. An error that no routine caught on its way out of an
// event handler ends here and is shown in an error box instead of ending the
// program.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    // SIGTERM, SIGINT and SIGHUP end the message loop, so the program closes
    // its connection and stops its server as on a normal exit. Should the
    // program be stuck where no event is handled (a statement waiting for a
    // server that does not answer), it ends at once: when the signal is not
    // heard within SignalHeardWithinMs; and on a second signal. An orderly end
    // that has begun gets ForcedEndSeconds.
    void quitOnTerminationSignals();
    // A termination signal arrived (possibly before the message loop ran, or
    // while no event was handled).
    bool terminationRequested() const;
    // The program heard the signal and ends in order (the start gives up):
    // the forced end waits ForcedEndSeconds from now.
    void endInOrder();

    // Asked before a database error is shown: answers whether the error only
    // follows from the program's own server having ended, which is reported on
    // its own.
    void setServerEndCheck(std::function<bool(const db::DbError &)> check) { m_serverEndCheck = std::move(check); }
    // The server is gone: the database errors that follow are not shown.
    void setServerGone() { m_serverGone = true; }
    bool isServerGone() const { return m_serverGone; }

    // Between a termination signal and the forced end when no event is handled.
    static constexpr int SignalHeardWithinMs = 1000;
    // Seconds an orderly end, once begun, has before the forced end.
    static constexpr int ForcedEndSeconds = 25;

private:
    void onSignal();
    bool m_showingError = false;
    bool m_terminationRequested = false;
    bool m_serverGone = false;
    std::function<bool(const db::DbError &)> m_serverEndCheck;
};

} // namespace bovitrak::app
