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

private:
    void onSignal();
    bool m_showingError = false;
};

} // namespace bovitrak::app
