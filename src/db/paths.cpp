/*
 * Builds every folder path from one of two roots: the user's data folder and the installed data
 * folder. Each root comes from an environment variable when that variable is set and non-empty,
 * otherwise from a default. The getters recompute their path on every call, so a changed variable
 * takes effect at once. ensureHomeFolders creates the input and manual folders with default
 * permissions, and creates the output and backup folders through makePrivateFolder, which narrows
 * them to the owner.
 */
#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace bovitrak {

QString Paths::home()
{
    const QString env = qEnvironmentVariable("BOVITRAK_HOME");
    // A relative value is made absolute against the current folder at the moment of the call.
    if (!env.isEmpty())
        return QDir(env).absolutePath();
    return QDir(QStandardPaths::writableLocation(QStandardPaths::HomeLocation)).filePath(QStringLiteral("Bovitrak"));
}

QString Paths::input()
{
    return QDir(home()).filePath(QStringLiteral("Vstup"));
}
QString Paths::output()
{
    return QDir(home()).filePath(QStringLiteral("Vystup"));
}
QString Paths::backup()
{
    return QDir(home()).filePath(QStringLiteral("zalohaDB"));
}
QString Paths::manual()
{
    return QDir(home()).filePath(QStringLiteral("Prirucka"));
}
QString Paths::dbFolder()
{
    return QDir(home()).filePath(QStringLiteral("db"));
}
QString Paths::dbSettingsFile()
{
    return QDir(home()).filePath(QStringLiteral("bovitrak-db.ini"));
}

QString Paths::dataDir()
{
    const QString env = qEnvironmentVariable("BOVITRAK_DATA_DIR");
    if (!env.isEmpty())
        return QDir(env).absolutePath();
    // The .. is not resolved here: a program at /usr/bin/bovitrak yields
    // /usr/bin/../share/bovitrak.
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../share/bovitrak"));
}

QString Paths::configFile()
{
    return QDir(dataDir()).filePath(QStringLiteral("bovitrak.ini"));
}

bool Paths::makePrivateFolder(const QString &folder)
{
    // mkpath also answers true for a folder that already exists, so an existing folder still gets
    // its permissions narrowed.
    if (!QDir().mkpath(folder))
        return false;
    // A folder of another owner cannot be closed; it is still used as it is.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

void Paths::ensureHomeFolders()
{
    for (const QString &folder : {home(), input(), manual()})
        QDir().mkpath(folder);
    for (const QString &folder : {output(), backup()})
        makePrivateFolder(folder);
}

} // namespace bovitrak
