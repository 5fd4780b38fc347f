/*
 * A scoped progress window. The constructor shows an application-modal QProgressDialog in busy
 * mode with no cancel button, sets the wait cursor, and runs the event loop once so the window is
 * painted before the work starts. The destructor restores the cursor and hides the window. nastav
 * switches between busy mode and per cent.
 */
#include "oknopriebehu.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QProgressDialog>

namespace bovitrak::ui {

OknoPriebehu::OknoPriebehu(QWidget *parent, const QString &titulok) : m_okno(std::make_unique<QProgressDialog>(parent))
{
    m_okno->setObjectName(QStringLiteral("OknoPriebehu"));
    m_okno->setWindowTitle(titulok);
    m_okno->setWindowModality(Qt::ApplicationModal);
    m_okno->setCancelButton(nullptr);
    // With auto close and auto reset off, reaching 100 neither hides the dialog nor resets it; the
    // dialog goes only with the destructor.
    m_okno->setAutoClose(false);
    m_okno->setAutoReset(false);
    m_okno->setMinimumDuration(0);
    m_okno->setMinimumWidth(420);
    // A range of 0..0 shows the busy indicator.
    m_okno->setRange(0, 0);
    m_okno->show();
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // User input is left out, so clicks made before the dialog appears are not acted on.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

OknoPriebehu::~OknoPriebehu()
{
    QGuiApplication::restoreOverrideCursor();
    m_okno->hide();
}

void OknoPriebehu::nastav(const QString &text, int percento)
{
    // The text and range are set only when they differ, so a repeated step with the same text only
    // sets its value.
    if (m_okno->labelText() != text)
        m_okno->setLabelText(text);
    if (percento < 0) {
        if (m_okno->maximum() != 0)
            m_okno->setRange(0, 0);
    } else {
        if (m_okno->maximum() != 100)
            m_okno->setRange(0, 100);
        // The value is clamped: 150 shows as 100.
        m_okno->setValue(qBound(0, percento, 100));
    }
    // Painted also where no tool's wait runs the message loop (the archive, the import).
    QCoreApplication::processEvents();
}

} // namespace bovitrak::ui
