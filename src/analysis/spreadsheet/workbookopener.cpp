/*
 * Chooses the workbook opener in use and implements the desktop one with xdg-mime and xdg-open.
 * instance() answers the opener a test installed with setInstance(), or else a DesktopOpener
 * created on first use. available() asks xdg-mime for the default program of the workbook type,
 * and open() starts xdg-open detached on the file.
 */
#include "analysis/spreadsheet/workbookopener.h"

#include <QProcess>
#include <QStandardPaths>

namespace bovitrak::analysis {

namespace {

WorkbookOpener *g_installed = nullptr;

// xdg-mime answers at once; the limit only keeps a broken desktop set-up from
// hanging the export.
constexpr int QueryMilliseconds = 10000;

} // namespace

const QString DesktopOpener::WorkbookMimeType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");

WorkbookOpener &WorkbookOpener::instance()
{
    static DesktopOpener desktop;
    return g_installed ? *g_installed : desktop;
}

void WorkbookOpener::setInstance(WorkbookOpener *opener)
{
    g_installed = opener;
}

bool DesktopOpener::available()
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return false;
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), WorkbookMimeType});
    // On timeout the query is killed and waited for, so none is left running, and the desktop
    // counts as having no program.
    if (!query.waitForFinished(QueryMilliseconds)) {
        query.kill();
        query.waitForFinished();
        return false;
    }
    // Only a normal exit with code 0 and a non-empty answer counts as available.
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
           !QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed().isEmpty();
}

bool DesktopOpener::open(const QString &path)
{
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // Detached, so the export does not wait for the spreadsheet program to close.
    return !xdgOpen.isEmpty() && QProcess::startDetached(xdgOpen, {path});
}

} // namespace bovitrak::analysis
