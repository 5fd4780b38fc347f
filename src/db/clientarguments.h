#pragma once

#include "connectionsettings.h"

#include <QString>
#include <QStringList>
#include <memory>

class QTemporaryDir;

namespace bovitrak::db {

// The arguments that bring a MariaDB client program (mariadb, mariadb-dump,
// mariadb-upgrade) to the server of a connection: socket, or host and port,
// and user. A password never goes on a command line, where any user of the
// machine could read it: it is written into an option file that only this
// user can read (mode 0600) in a private temporary folder (mode 0700), handed
// over with --defaults-file, and removed with its folder when this object goes.
// The managed server is reached by its socket as the user running the program
// (no password at all); an ODBC data source by the host and port that
// bovitrak-db.ini names beside it. Without a password no option file is read at all
// (--no-defaults), so no ~/.my.cnf changes where a tool connects.
//
//   db::ClientArguments client(connection);                   // throws DbError
//   db::ProcessRun run;
//   run.program = db::ClientArguments::clientProgram();
//   run.arguments = client.arguments({QStringLiteral("--batch"), connection.database});
//   run.stdinFile = script;
//   const db::ProcessResult result = db::runProcess(run);    // processrunner.h
//
// The option file lives as long as this object: keep it until the program has
// ended.
class ClientArguments {
public:
    // `folder` is where the option file's private folder is made (the system's
    // temporary folder by default). Throws DbError when the connection names
    // no server the client programs can reach (an ODBC data source without a
    // host) or the file cannot be written.
    explicit ClientArguments(const ConnectionSettings &connection, const QString &folder = {});
    ~ClientArguments();
    ClientArguments(const ClientArguments &) = delete;
    ClientArguments &operator=(const ClientArguments &) = delete;

    // The option (--defaults-file=… or --no-defaults, which a client accepts
    // only in the first place), the connection's options, then `extra`.
    QStringList arguments(const QStringList &extra = {}) const;
    // The option file that holds the password; empty without a password.
    QString defaultsFile() const;

    // The tools, looked up as the server's are: $BOVITRAK_MARIADB and
    // $BOVITRAK_MARIADB_DUMP win, else the name is found in PATH.
    static QString clientProgram(); // mariadb
    static QString dumpProgram();   // mariadb-dump

    // A value as an option file keeps it: quoted, with \ " and line breaks escaped.
    static QString optionFileValue(const QString &value);

private:
    QStringList m_connectionArguments;
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_defaultsFile;
};

} // namespace bovitrak::db
