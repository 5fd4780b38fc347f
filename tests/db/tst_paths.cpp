// The user's folders that hold whole herds' data (the output, the whole-database
// backups, the server's temporary tables) are the user's alone: made closed to
// other users, and closed again when an older start left them open.

#include "db/managedserver.h"
#include "db/paths.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace bovitrak;

namespace {

mode_t modeOf(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return mode_t(-1);
    return st.st_mode & 07777;
}

// Makes the folders of a home as the program's start does.
void prepare(const QString &home)
{
    qputenv("BOVITRAK_HOME", QFile::encodeName(home));
    Paths::ensureHomeFolders();
    db::ManagedServer::prepareFolders(db::ManagedServer::layoutFor(home));
}

} // namespace

class TestPaths : public QObject {
    Q_OBJECT

private slots:
    void privateFoldersAreClosedToOthers_data()
    {
        QTest::addColumn<QString>("folder"); // under the home
        QTest::addColumn<int>("leftBefore"); // mode an older start left; -1: none yet
        for (const char *folder : {"Vystup", "zalohaDB", "db", "db/tmp"}) {
            QTest::addRow("%s, new", folder) << QString::fromLatin1(folder) << -1;
            QTest::addRow("%s, left open to all", folder) << QString::fromLatin1(folder) << 0755;
            QTest::addRow("%s, left open to the group", folder) << QString::fromLatin1(folder) << 0770;
        }
    }
    void privateFoldersAreClosedToOthers()
    {
        QFETCH(QString, folder);
        QFETCH(int, leftBefore);
        QTemporaryDir home;
        const QString path = QDir(home.path()).filePath(folder);
        if (leftBefore >= 0) {
            QVERIFY(QDir().mkpath(path));
            QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(leftBefore)) == 0);
        }
        prepare(home.path());
        QCOMPARE(modeOf(path), mode_t(0700));
    }

    // The folders a user exchanges files through keep the mode the user's
    // umask gives them.
    void otherFoldersKeepTheirMode_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("Vstup") << QStringLiteral("Vstup");
        QTest::newRow("Prirucka") << QStringLiteral("Prirucka");
    }
    void otherFoldersKeepTheirMode()
    {
        QFETCH(QString, folder);
        QTemporaryDir home;
        const QString path = QDir(home.path()).filePath(folder);
        QVERIFY(QDir().mkpath(path));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0755) == 0);
        prepare(home.path());
        QCOMPARE(modeOf(path), mode_t(0755));
    }
};

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
