#include "clientarguments.h"

#include "dberror.h"

#include <QDir>
#include <QTemporaryFile>

namespace bovitrak::db {

ClientArguments::ClientArguments(const ConnectionSettings &connection, const QString &folder)
{
    if (connection.driver == ConnectionSettings::Driver::Odbc)
        throw DbError(QStringLiteral("Programy MariaDB sa nepripájajú cez zdroj údajov ODBC %1; v nastaveniach "
                                     "databázy zvoľte server=mysql s adresou servera alebo socketom.")
                          .arg(connection.dsn));
    if (!connection.socket.isEmpty()) {
        m_connectionArguments << QStringLiteral("--socket=") + connection.socket;
    } else {
        m_connectionArguments << QStringLiteral("--host=") + connection.host
                              << QStringLiteral("--port=") + QString::number(connection.port);
    }
    if (!connection.user.isEmpty())
        m_connectionArguments << QStringLiteral("--user=") + connection.user;
    if (connection.password.isEmpty())
        return;

    const QString base = folder.isEmpty() ? QDir::tempPath() : folder;
    m_defaultsFile =
        std::make_unique<QTemporaryFile>(QDir(base).filePath(QStringLiteral("bovitrak-client-XXXXXX.cnf")));
    const QByteArray content = "[client]\npassword=" + optionFileValue(connection.password).toUtf8() + '\n';
    if (!m_defaultsFile->open() || !m_defaultsFile->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        m_defaultsFile->write(content) != content.size() || !m_defaultsFile->flush()) {
        m_defaultsFile.reset();
        throw DbError(QStringLiteral("Dočasný súbor s nastavením spojenia sa nedá zapísať do priečinka %1.")
                          .arg(QDir::toNativeSeparators(base)));
    }
    m_defaultsFile->close();
}

ClientArguments::~ClientArguments() = default;

QStringList ClientArguments::arguments(const QStringList &extra) const
{
    const QString first = m_defaultsFile ? QStringLiteral("--defaults-file=") + m_defaultsFile->fileName()
                                         : QStringLiteral("--no-defaults");
    return QStringList{first} + m_connectionArguments + extra;
}

QString ClientArguments::defaultsFile() const
{
    return m_defaultsFile ? m_defaultsFile->fileName() : QString();
}

QString ClientArguments::clientProgram()
{
    return QStringLiteral("mariadb");
}

QString ClientArguments::dumpProgram()
{
    return QStringLiteral("mariadb-dump");
}

QString ClientArguments::optionFileValue(const QString &value)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            quoted += QStringLiteral("\\\\");
            break;
        case '"':
            quoted += QStringLiteral("\\\"");
            break;
        case '\n':
            quoted += QStringLiteral("\\n");
            break;
        case '\r':
            quoted += QStringLiteral("\\r");
            break;
        case '\t':
            quoted += QStringLiteral("\\t");
            break;
        default:
            quoted += c;
        }
    }
    return quoted + QLatin1Char('"');
}

} // namespace bovitrak::db
