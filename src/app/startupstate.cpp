#include "startupstate.h"
#include "parametre.h"

#include "db/dberror.h"
#include "db/tdmbovidat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace bovitrak::app {

std::optional<QString> StartupState::readVersion(const QString &configFile)
{
    const QFileInfo info(configFile);
    if (!info.exists())
        return QString();
    // QSettings treats a file it cannot open as empty, so an unreadable file is
    // caught here rather than through its status.
    if (!info.isFile() || !info.isReadable())
        return std::nullopt;
    QSettings ini(configFile, QSettings::IniFormat);
    const QString version = ini.value(QStringLiteral("verzia programu/verzia")).toString();
    if (ini.status() != QSettings::NoError)
        return std::nullopt;
    return version;
}

int StartupState::readTypAplikacie(db::TDMBovidat &dm)
{
    try {
        auto &q = dm.ADOQueryMy();
        q.clear();
        q.add(QStringLiteral("SELECT * FROM tAplParam"));
        q.open();
        const int typ = q.recordCount() == 1 ? int(q.asInteger(QStringLiteral("typ"))) : 0;
        q.close();
        return typ;
    } catch (const db::DbError &) {
        // A database without the table is an edition for insemination companies.
        return 0;
    }
}

std::optional<AktualneParametre> StartupState::readAktualneParametre(db::TDMBovidat &dm)
{
    // Only one stored row names a current company.
    const QList<AktualneParametre> riadky = Parametre::ulozene(dm);
    if (riadky.size() != 1)
        return std::nullopt;
    return riadky.constFirst();
}

QString StartupState::aktFarma(const std::optional<AktualneParametre> &parametre)
{
    return parametre ? parametre->farma() : QStringLiteral(" ");
}

void StartupState::dropReportViews(db::TDMBovidat &dm)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("DROP VIEW IF EXISTS "));
    q.add(QStringLiteral("v_prbykins, v_z2ok, v_z2okt"));
    q.exec();
}

bool StartupState::installManual(const QString &shippedFolder, const QString &manualFolder)
{
    const QFileInfo shipped(QDir(shippedFolder).filePath(manualFileName()));
    if (!shipped.isFile())
        return false;
    const QFileInfo installed(QDir(manualFolder).filePath(manualFileName()));
    if (installed.exists() && installed.lastModified() >= shipped.lastModified())
        return false;

    QDir().mkpath(manualFolder);
    const QString target = installed.absoluteFilePath();
    const QString partial = target + QStringLiteral(".novy");
    QFile::remove(partial);
    if (!QFile::copy(shipped.absoluteFilePath(), partial))
        return false;
    // The copy takes the shipped file's time, so that only a newer shipped
    // manual replaces it again.
    {
        QFile copy(partial);
        if (copy.open(QIODevice::ReadWrite))
            copy.setFileTime(shipped.lastModified(), QFileDevice::FileModificationTime);
    }
    QFile::remove(target);
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        return false;
    }
    return true;
}

} // namespace bovitrak::app
