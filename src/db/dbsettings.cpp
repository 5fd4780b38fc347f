#include "dbsettings.h"

#include "dberror.h"

#include <QEventLoop>
#include <QSettings>
#include <qt6keychain/keychain.h>

namespace bovitrak::db {

namespace {

const QString KeyringService = QStringLiteral("Bovitrak");

QString readKeyring(const QString &key, QString *error)
{
    QKeychain::ReadPasswordJob job(KeyringService);
    job.setAutoDelete(false);
    job.setKey(key);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    if (job.error() != QKeychain::NoError) {
        if (error)
            *error = job.errorString();
        return {};
    }
    return job.textData();
}

QString writeKeyring(const QString &key, const QString &password)
{
    QKeychain::WritePasswordJob job(KeyringService);
    job.setAutoDelete(false);
    job.setKey(key);
    job.setTextData(password);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error() == QKeychain::NoError ? QString() : job.errorString();
}

} // namespace

DbSettings DbSettings::load(const QString &iniFile)
{
    DbSettings s;
    QSettings ini(iniFile, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("databaza"));
    const QString mode = ini.value(QStringLiteral("server"), QStringLiteral("spravovany")).toString().trimmed().toLower();
    if (mode == QLatin1String("mysql"))
        s.mode = Mode::MySql;
    else if (mode == QLatin1String("odbc"))
        s.mode = Mode::Odbc;
    s.host = ini.value(QStringLiteral("host"), s.host).toString();
    s.port = ini.value(QStringLiteral("port"), s.port).toInt();
    s.socket = ini.value(QStringLiteral("socket")).toString();
    s.user = ini.value(QStringLiteral("pouzivatel"), s.user).toString();
    s.database = ini.value(QStringLiteral("databaza"), s.database).toString();
    s.dsn = ini.value(QStringLiteral("dsn"), s.dsn).toString();
    s.passwordInKeyring = ini.value(QStringLiteral("heslo_v_klucenke"), false).toBool();
    return s;
}

void DbSettings::save(const QString &iniFile) const
{
    QSettings ini(iniFile, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("databaza"));
    ini.setValue(QStringLiteral("server"), mode == Mode::Managed ? QStringLiteral("spravovany")
                                           : mode == Mode::MySql ? QStringLiteral("mysql")
                                                                 : QStringLiteral("odbc"));
    ini.setValue(QStringLiteral("host"), host);
    ini.setValue(QStringLiteral("port"), port);
    ini.setValue(QStringLiteral("socket"), socket);
    ini.setValue(QStringLiteral("pouzivatel"), user);
    ini.setValue(QStringLiteral("databaza"), database);
    ini.setValue(QStringLiteral("dsn"), dsn);
    ini.setValue(QStringLiteral("heslo_v_klucenke"), passwordInKeyring);
}

QString DbSettings::keyringKey() const
{
    const QString where = mode == Mode::Odbc ? dsn : (socket.isEmpty() ? host + QLatin1Char(':') + QString::number(port) : socket);
    return user + QLatin1Char('@') + where;
}

ConnectionSettings DbSettings::externalConnection(const std::function<bool(QString &password)> &askPassword) const
{
    ConnectionSettings c;
    c.driver = mode == Mode::Odbc ? ConnectionSettings::Driver::Odbc : ConnectionSettings::Driver::MySql;
    c.host = host;
    c.port = port;
    c.socket = socket;
    c.user = user;
    c.database = database;
    c.dsn = dsn;
    c.password = QString::fromLatin1(DefaultPassword);
    if (passwordInKeyring) {
        QString error;
        c.password = readKeyring(keyringKey(), &error);
        if (!error.isEmpty()) {
            QString typed;
            if (!askPassword || !askPassword(typed))
                throw DbError(QStringLiteral("Heslo k databáze nebolo zadané."));
            c.password = typed;
        }
    }
    return c;
}

QString DbSettings::storePassword(const QString &iniFile, const QString &password)
{
    const QString error = writeKeyring(keyringKey(), password);
    if (!error.isEmpty())
        return error;
    passwordInKeyring = true;
    save(iniFile);
    return {};
}

} // namespace bovitrak::db
