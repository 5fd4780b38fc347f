#pragma once

#include "ui/dialogs.h"

#include <QList>
#include <QQueue>
#include <QStringList>

#include <functional>

namespace bovitrak::test {

// Records every message and question and answers questions and file dialogs
// from queues the test fills beforehand. An unexpected question answers "Nie"
// and is recorded, so a test sees it.
class ScriptedDialogs : public ui::Dialogs {
public:
    struct Entry {
        QString kind; // "message", "ask", "open", "save", "password"
        QString text;
        QString caption;
        Icon icon = Icon::None;
        // A question's default button ("&Áno" unless asked with askDefaultNo).
        Default preset = Default::Yes;
    };

    ScriptedDialogs() { ui::Dialogs::setInstance(this); }
    ~ScriptedDialogs() override { ui::Dialogs::setInstance(nullptr); }

    QList<Entry> entries;
    QQueue<bool> answers;
    QQueue<QString> fileNames;
    QQueue<QString> passwords;
    // Runs while a question is on screen (the test looks at the window behind it).
    std::function<void(const Entry &)> whileAsked;

    void message(const QString &text, const QString &caption, Icon icon) override
    {
        entries.append({QStringLiteral("message"), text, caption, icon});
    }
    bool ask(const QString &text, const QString &caption, Icon icon, Default preset) override
    {
        entries.append({QStringLiteral("ask"), text, caption, icon, preset});
        if (whileAsked)
            whileAsked(entries.constLast());
        return answers.isEmpty() ? false : answers.dequeue();
    }
    QString openFileName(const QString &caption, const QString &, const QString &) override
    {
        entries.append({QStringLiteral("open"), QString(), caption, Icon::None});
        return fileNames.isEmpty() ? QString() : fileNames.dequeue();
    }
    QString saveFileName(const QString &caption, const QString &, const QString &) override
    {
        entries.append({QStringLiteral("save"), QString(), caption, Icon::None});
        return fileNames.isEmpty() ? QString() : fileNames.dequeue();
    }
    QString password(const QString &text, const QString &caption, bool *ok) override
    {
        entries.append({QStringLiteral("password"), text, caption, Icon::None});
        const bool have = !passwords.isEmpty();
        if (ok)
            *ok = have;
        return have ? passwords.dequeue() : QString();
    }

    QStringList texts() const
    {
        QStringList out;
        for (const Entry &e : entries)
            out << e.text;
        return out;
    }
    const Entry &last() const { return entries.constLast(); }
    void clear() { entries.clear(); }
};

} // namespace bovitrak::test
