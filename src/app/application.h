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
    // program be stuck where no event is handled (a server or a connection that
    // does not answer), it ends anyway a little later, and at once on a second
    // signal.
    void quitOnTerminationSignals();
    // A termination signal arrived (possibly before the message loop ran, or
    // while no event was handled).
    bool terminationRequested() const;

    // Asked before a database error is shown: answers whether the error only
    // follows from the program's own server having ended, which is reported on
    // its own.
    void setServerEndCheck(std::function<bool(const db::DbError &)> check) { m_serverEndCheck = std::move(check); }
    // The server is gone: the database errors that follow are not shown.
    void setServerGone() { m_serverGone = true; }

    // Seconds between a termination signal and the forced end.
    static constexpr int ForcedEndSeconds = 25;

private:
    void onSignal();
    bool m_showingError = false;
    bool m_terminationRequested = false;
    bool m_serverGone = false;
    std::function<bool(const db::DbError &)> m_serverEndCheck;
};

} // namespace bovitrak::app
