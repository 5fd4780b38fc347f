#pragma once

#include <QApplication>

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
    // its connection and stops its server as on a normal exit.
    void quitOnTerminationSignals();
    // A termination signal arrived (possibly before the message loop ran).
    bool terminationRequested() const { return m_terminationRequested; }

private:
    void onSignal();
    bool m_showingError = false;
    bool m_terminationRequested = false;
};

} // namespace bovitrak::app
