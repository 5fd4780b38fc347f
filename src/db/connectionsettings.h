#pragma once

#include <QString>

namespace bovitrak::db {

// Where the one connection goes: the program's own server through its socket,
// an external MariaDB/MySQL server, or an ODBC data source.
struct ConnectionSettings {
    enum class Driver { MySql, Odbc };

    Driver driver = Driver::MySql;
    QString host; // empty with a socket
    int port = 3306;
    QString socket; // Unix socket path; wins over host
    QString user;
    QString password; // never logged, never written to a file
    QString database = QStringLiteral("Bovidat");
    QString dsn;                 // ODBC data source name ("MyBovidat")
    bool createDatabase = false; // the managed server creates its database on first use
};

} // namespace bovitrak::db
