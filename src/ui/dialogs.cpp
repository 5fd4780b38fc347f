#include "ui/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace bovitrak::ui {

namespace {

Dialogs *g_installed = nullptr;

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
    return QMessageBox::NoIcon;
}

} // namespace

Dialogs &Dialogs::instance()
{
    static WidgetDialogs widgets;
    return g_installed ? *g_installed : widgets;
}

void Dialogs::setInstance(Dialogs *dialogs)
{
    g_installed = dialogs;
}

void WidgetDialogs::message(const QString &text, const QString &caption, Icon icon)
{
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
    return QFileDialog::getSaveFileName(parentWindow(), caption, folder, filter);
}

QString WidgetDialogs::password(const QString &text, const QString &caption, bool *ok)
{
    return QInputDialog::getText(parentWindow(), caption, text, QLineEdit::Password, QString(), ok);
}

} // namespace bovitrak::ui
