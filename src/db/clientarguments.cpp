/*
 * Turns the connection settings into command-line arguments for the MariaDB client tools. The
 * password never goes on the command line. It is written into an option file inside a private
 * temporary folder, which --defaults-file names. That folder and file last as long as the object,
 * because QTemporaryDir removes them when m_folder is destroyed.
 */
#include "clientarguments.h"

#include "dberror.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace bovitrak::db {

ClientArguments::ClientArguments(const ConnectionSettings &connection, const QString &folder)
{
    // The tools cannot use an ODBC data source, so an ODBC connection must name its server.
    if (connection.driver == ConnectionSettings::Driver::Odbc && connection.host.isEmpty())
        throw DbError(QStringLiteral("Programy MariaDB sa nepripájajú cez zdroj údajov ODBC %1; v nastaveniach "
                                     "databázy uveďte adresu servera (host a port).")
                          .arg(connection.dsn));
    // A socket is used only for non-ODBC drivers; otherwise host and port are passed.
    if (connection.driver != ConnectionSettings::Driver::Odbc && !connection.socket.isEmpty()) {
        m_connectionArguments << QStringLiteral("--socket=") + connection.socket;
    } else {
        m_connectionArguments << QStringLiteral("--host=") + connection.host
                              << QStringLiteral("--port=") + QString::number(connection.port);
    }
    if (!connection.user.isEmpty())
        m_connectionArguments << QStringLiteral("--user=") + connection.user;
    // Without a password no file is made, and arguments() passes --no-defaults instead.
    if (connection.password.isEmpty())
        return;

    const QString base = folder.isEmpty() ? QDir::tempPath() : folder;
    // Drops the folder and the path so that no half-written file stays in use, and returns the
    // error for the caller to throw.
    const auto failed = [&] {
        m_folder.reset();
        m_defaultsFile.clear();
        return DbError(QStringLiteral("Dočasný súbor s nastavením spojenia sa nedá zapísať do priečinka %1.")
                           .arg(QDir::toNativeSeparators(base)));
    };
    // The folder is the user's alone (QTemporaryDir makes it 0700), and the
    // file is made 0600 before the password goes into it.
    m_folder = std::make_unique<QTemporaryDir>(QDir(base).filePath(QStringLiteral("bovitrak-client-XXXXXX")));
    if (!m_folder->isValid())
        throw failed();
    m_defaultsFile = m_folder->filePath(QStringLiteral("client.cnf"));
    QFile file(m_defaultsFile);
    // A password a"b is written as password="a\"b".
    const QByteArray content = "[client]\npassword=" + optionFileValue(connection.password).toUtf8() + '\n';
    // NewOnly fails if the file already exists; the owner-only permissions are set before any byte
    // of the password is written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(content) != content.size() || !file.flush())
        throw failed();
    file.close();
}

ClientArguments::~ClientArguments() = default;

QStringList ClientArguments::arguments(const QStringList &extra) const
{
    // The client reads --defaults-file or --no-defaults only as its first option, so it comes
    // before the connection and extra arguments.
    const QString first = !m_defaultsFile.isEmpty() ? QStringLiteral("--defaults-file=") + m_defaultsFile
                                                    : QStringLiteral("--no-defaults");
    return QStringList{first} + m_connectionArguments + extra;
}

QString ClientArguments::defaultsFile() const
{
    return m_defaultsFile;
}

namespace {

// $BOVITRAK_<NAME> names another file for a tool (a test's wrapper, a server's
// own client); else the name, found in PATH by the runner.
QString tool(const char *variable, const QString &name)
{
    const QString override = qEnvironmentVariable(variable);
    return override.isEmpty() ? name : override;
}

} // namespace

QString ClientArguments::clientProgram()
{
    return tool("BOVITRAK_MARIADB", QStringLiteral("mariadb"));
}

QString ClientArguments::dumpProgram()
{
    return tool("BOVITRAK_MARIADB_DUMP", QStringLiteral("mariadb-dump"));
}

QString ClientArguments::optionFileValue(const QString &value)
{
    QString quoted = QStringLiteral("\"");
    // Backslash, quote and the three control characters are escaped; every other character is
    // copied as it is.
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
