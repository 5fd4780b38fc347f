#pragma once

#include <QString>
#include <QWidget>

namespace bovitrak::ui {

// Every message box and file dialog of the program goes through this service,
// so that the texts, captions and icons are in one place and tests can answer
// them with a scripted fake (tests/support/scripteddialogs.h).
class Dialogs {
public:
    enum class Icon { None, Information, Warning, Error, Question };
    // The button a question's box has as default (Enter answers it).
    enum class Default { Yes, No };

    virtual ~Dialogs() = default;

    // A message with an OK button.
    virtual void message(const QString &text, const QString &caption, Icon icon) = 0;
    // A question with the buttons "&Áno" and "&Nie"; answers true for "&Áno".
    // "&Áno" is the default unless `preset` says "&Nie" (see askDefaultNo).
    virtual bool ask(const QString &text, const QString &caption, Icon icon = Icon::Question,
                     Default preset = Default::Yes) = 0;
    // A question whose default button is "&Nie", so Enter does not say yes:
    // every question that deletes.
    bool askDefaultNo(const QString &text, const QString &caption, Icon icon = Icon::Question)
    {
        return ask(text, caption, icon, Default::No);
    }
    // File dialogs; an empty answer means the user cancelled. A name saved
    // without an extension gets the first one of the filter.
    virtual QString openFileName(const QString &caption, const QString &folder, const QString &filter) = 0;
    virtual QString saveFileName(const QString &caption, const QString &folder, const QString &filter) = 0;
    // A hidden text (a password); an empty answer with ok false means cancelled.
    virtual QString password(const QString &text, const QString &caption, bool *ok) = 0;

    void information(const QString &text, const QString &caption) { message(text, caption, Icon::Information); }
    void warning(const QString &text, const QString &caption) { message(text, caption, Icon::Warning); }
    void error(const QString &text, const QString &caption) { message(text, caption, Icon::Error); }

    // The service in use; the widget implementation unless a test installed another.
    static Dialogs &instance();
    // Installs a service (not owned); nullptr goes back to the widget implementation.
    static void setInstance(Dialogs *dialogs);
};

inline Dialogs &dialogs()
{
    return Dialogs::instance();
}

// The real service: Qt message boxes and file dialogs with Slovak buttons.
class WidgetDialogs : public Dialogs {
public:
    void message(const QString &text, const QString &caption, Icon icon) override;
    bool ask(const QString &text, const QString &caption, Icon icon, Default preset) override;
    QString openFileName(const QString &caption, const QString &folder, const QString &filter) override;
    QString saveFileName(const QString &caption, const QString &folder, const QString &filter) override;
    QString password(const QString &text, const QString &caption, bool *ok) override;
};

} // namespace bovitrak::ui
