#pragma once

// What the benchmarks of work areas share: a dialogs service that never waits
// for a click (each message is counted, every question answered "Nie", every
// file and password dialog cancelled), and the seconds a piece of work took.

#include "ui/dialogs.h"

#include <QElapsedTimer>
#include <functional>

namespace bovitrak::bench {

class SilentDialogs : public ui::Dialogs {
public:
    int messages = 0;
    void message(const QString &, const QString &, Icon) override { ++messages; }
    bool ask(const QString &, const QString &, Icon, Default) override { return false; }
    QString openFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
    QString password(const QString &, const QString &, bool *ok) override
    {
        if (ok)
            *ok = false;
        return {};
    }
};

inline double timed(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return t.elapsed() / 1000.0;
}

} // namespace bovitrak::bench
