#pragma once

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace bovitrak::ui {

// The hourglass around long work, reset on every way out, an exception included. Without a
// window system (a command-line tool) it does nothing.
//
//   {
//       ui::WaitCursor wait;
//       rebuildOverviews();
//   }
class WaitCursor {
public:
    WaitCursor() : m_active(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
    {
        // No events are processed here: a timer that ran inside long work
        // could start other work on half-done state.
        if (m_active)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~WaitCursor()
    {
        if (m_active)
            QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    bool m_active;
};

} // namespace bovitrak::ui
