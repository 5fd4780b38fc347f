#pragma once

#include "connectionsettings.h"

#include <QString>
#include <functional>
#include <stdexcept>

namespace bovitrak::db {

// A settings file the program cannot follow, with a Slovak text that names the
// file, the key and the value at fault.
class SettingsError : public std::runtime_error {
public:
    explicit SettingsError(const QString &text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// The database settings of $BOVITRAK_HOME/bovitrak-db.ini:
//
//   [databaza]
//   server=spravovany      ; spravovany (the program's own, default) | mysql | odbc
//   host=localhost          ; mysql: host and port, or
//   port=3306
//   socket=                 ; mysql: a Unix socket instead of host/port
//   pouzivatel=root
//   databaza=Bovidat
//   dsn=MyBovidat           ; odbc: the data source
//   heslo_v_klucenke=false  ; true: the password is kept in the desktop keyring
//
// A password is never written to this file. Without the keyring the password
// is the default of the setting; a changed password lives in the keyring, and
// when the keyring cannot give it the program asks for it at start.
//
// A missing file means the managed server. A file that is there must say
// which server it means and every value must be one the program can use: an
// unknown kind of server, an unknown key, a port that is no port or a file that
// is no settings file at all is refused, never read as the managed server.
class DbSettings {
public:
    enum class Mode { Managed, MySql, Odbc };

    static constexpr const char *DefaultPassword = "kvet";

    Mode mode = Mode::Managed;
    QString host = QStringLiteral("localhost");
    int port = 3306;
    QString socket;
    QString user = QStringLiteral("root");
    QString database = QStringLiteral("Bovidat");
    QString dsn = QStringLiteral("MyBovidat");
    bool passwordInKeyring = false;

    // Throws SettingsError.
    static DbSettings load(const QString &iniFile);
    void save(const QString &iniFile) const;

    // The connection to an external server; `askPassword` is called when the
    // keyring holds no password (answers false when the user cancels).
    ConnectionSettings externalConnection(const std::function<bool(QString &password)> &askPassword) const;

    // Keeps a changed password in the keyring and notes that in the settings;
    // answers an error text, empty on success.
    QString storePassword(const QString &iniFile, const QString &password);

    QString keyringKey() const;
};

} // namespace bovitrak::db
