/*
 * Implements the dialog service. instance() returns the service given to setInstance, or else a
 * function-local WidgetDialogs built on first use. WidgetDialogs turns each call into a modal Qt
 * box or file dialog whose parent is the active window. Icons are mapped from the service's enum
 * to QMessageBox's, and None gives no icon. A question answers true only when its yes button is
 * the one clicked.
 */
#include "ui/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace bovitrak::ui {

namespace {

// The installed service, not owned; nullptr means the widget implementation.
Dialogs *g_installed = nullptr;

// The active window may be null when no window of the program has activation; the dialogs then
// open without a parent.
QWidget *parentWindow()
{
    return QApplication::activeWindow();
}

QMessageBox::Icon toBoxIcon(Dialogs::Icon icon)
{
    switch (icon) {
    case Dialogs::Icon::Information:
        return QMessageBox::Information;
    case Dialogs::Icon::Warning:
        return QMessageBox::Warning;
    case Dialogs::Icon::Error:
        return QMessageBox::Critical;
    case Dialogs::Icon::Question:
        return QMessageBox::Question;
    case Dialogs::Icon::None:
        break;
    }
    // Reached for None, and for any value outside the enum.
    return QMessageBox::NoIcon;
}

} // namespace

Dialogs &Dialogs::instance()
{
    // Built on the first call even when a service is installed, and kept until the program ends.
    static WidgetDialogs widgets;
    return g_installed ? *g_installed : widgets;
}

void Dialogs::setInstance(Dialogs *dialogs)
{
    g_installed = dialogs;
}

void WidgetDialogs::message(const QString &text, const QString &caption, Icon icon)
{
    // No standard button is given, so the box shows only the OK button added below.
    QMessageBox box(toBoxIcon(icon), caption, text, QMessageBox::NoButton, parentWindow());
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

bool WidgetDialogs::ask(const QString &text, const QString &caption, Icon icon, Default preset)
{
    QMessageBox box(toBoxIcon(icon), caption, text, QMessageBox::NoButton, parentWindow());
    QPushButton *yes = box.addButton(QStringLiteral("&Áno"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("&Nie"), QMessageBox::NoRole);
    box.setDefaultButton(preset == Default::No ? no : yes);
    // Escape and closing the box count as the no button, so they answer false.
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

QString WidgetDialogs::openFileName(const QString &caption, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(parentWindow(), caption, folder, filter);
}

QString WidgetDialogs::saveFileName(const QString &caption, const QString &folder, const QString &filter)
{
    QFileDialog dialog(parentWindow(), caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets the file type's own, as the
    // open dialogs show only files of that type ("zaloha" -> "zaloha.sql").
    static const QRegularExpression pripona(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    // The first "*.ext" in the filter gives the suffix. For "SQL (*.sql *.txt)", captured(1) is
    // "sql".
    const QRegularExpressionMatch zhoda = pripona.match(filter);
    if (zhoda.hasMatch())
        dialog.setDefaultSuffix(zhoda.captured(1));
    // Cancelling, or accepting with no file chosen, both give an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString WidgetDialogs::password(const QString &text, const QString &caption, bool *ok)
{
    // QInputDialog sets ok, and the field starts empty.
    return QInputDialog::getText(parentWindow(), caption, text, QLineEdit::Password, QString(), ok);
}

} // namespace bovitrak::ui
