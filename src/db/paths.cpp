#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace bovitrak {

QString Paths::home()
{
    const QString env = qEnvironmentVariable("BOVITRAK_HOME");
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
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../share/bovitrak"));
}

QString Paths::configFile()
{
    return QDir(dataDir()).filePath(QStringLiteral("bovitrak.ini"));
}

void Paths::ensureHomeFolders()
{
    for (const QString &folder : {home(), input(), output(), backup(), manual()})
        QDir().mkpath(folder);
}

} // namespace bovitrak
