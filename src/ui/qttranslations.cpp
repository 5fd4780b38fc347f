#include "ui/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace bovitrak::ui {

namespace {

// A translator owned by the application object; false when the file is not there.
bool install(const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::Slovak, QLocale::Slovakia), name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

void installQtTranslations()
{
    static QPointer<QCoreApplication> installedFor;
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || installedFor == application)
        return;
    installedFor = application;
    // A translator installed later is asked first, so the program's catalogue
    // goes in after Qt's own.
    if (!install(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qWarning("Qt's Slovak translation qtbase_sk was not found in %s",
                 qPrintable(QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    if (!install(QStringLiteral("qtbase_extra"), QStringLiteral(":/translations")))
        qWarning("The program's catalogue :/translations/qtbase_extra_sk.qm is missing");
}

} // namespace bovitrak::ui
