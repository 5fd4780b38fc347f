/*
 * Reads and checks the database section of the settings file, writes it back, and builds the
 * connection to an external server. Reader refuses any key, value or file shape the program cannot
 * follow before load() looks at a single value, and load() then checks each value in turn,
 * throwing SettingsError with the file, key and value named. Passwords never touch the file:
 * externalConnection() and storePassword() reach the desktop keyring through QtKeychain jobs that
 * are run to completion in a nested event loop, under the entry name keyringKey() derives from the
 * settings.
 */
#include "dbsettings.h"

#include "dberror.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <qt6keychain/keychain.h>

namespace bovitrak::db {

namespace {

// Every entry of the program sits under this one service name, told apart by keyringKey().
const QString KeyringService = QStringLiteral("Bovitrak");

// What went wrong with the keyring, in Slovak; the keyring's own text (often
// only "Unknown error" when no keyring service runs) follows in brackets.
QString keyringFailure(const QKeychain::Job &job)
{
    // Several keyring error kinds share one reason; any kind not listed falls to the general
    // advice.
    QString reason;
    switch (job.error()) {
    case QKeychain::EntryNotFound:
        reason = QStringLiteral("heslo v kľúčenke nie je uložené");
        break;
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
        reason = QStringLiteral("kľúčenka odmietla prístup (je zamknutá, alebo prístup nebol povolený)");
        break;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        reason = QStringLiteral("v systéme nie je dostupná kľúčenka (služba Secret Service, napríklad GNOME "
                                "Keyring alebo KWallet)");
        break;
    default:
        reason = QStringLiteral("kľúčenka nie je dostupná alebo nepracuje; skontrolujte, či je prihlásený "
                                "používateľ pracovnej plochy, či beží služba kľúčenky (Secret Service, napríklad "
                                "GNOME Keyring alebo KWallet) a či je odomknutá");
        break;
    }
    const QString own = job.errorString().trimmed();
    // With the keyring's own text "Unknown error" the result reads "reason (Unknown error)";
    // without it, the reason alone.
    return own.isEmpty() ? reason : QStringLiteral("%1 (%2)").arg(reason, own);
}

QString readKeyring(const QString &key, QString *error)
{
    QKeychain::ReadPasswordJob job(KeyringService);
    // The job is a stack object, so it must not delete itself once it has finished.
    job.setAutoDelete(false);
    job.setKey(key);
    QEventLoop loop;
    // Connected before start(), so a job that finishes at once still ends the loop; exec() blocks
    // here while still serving other events.
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    // On failure the answer is empty and only `error` tells it apart from an empty stored
    // password, so callers check the error text.
    if (job.error() != QKeychain::NoError) {
        if (error)
            *error = keyringFailure(job);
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
    // Empty on success, else the reason in Slovak.
    return job.error() == QKeychain::NoError ? QString() : keyringFailure(job);
}

const QString Group = QStringLiteral("databaza");
// The only keys allowed under [databaza]; Reader refuses any other key, in this section or any
// other.
const QStringList Keys{QStringLiteral("server"),     QStringLiteral("host"),
                       QStringLiteral("port"),       QStringLiteral("socket"),
                       QStringLiteral("pouzivatel"), QStringLiteral("databaza"),
                       QStringLiteral("dsn"),        QStringLiteral("heslo_v_klucenke")};

[[noreturn]] void refuse(const QString &iniFile, const QString &what)
{
    throw SettingsError(
        QStringLiteral("Chybné nastavenie databázy v súbore %1: %2").arg(QDir::toNativeSeparators(iniFile), what));
}

// A key or value of a broken file as it can be shown: printable and short.
QString shown(const QString &text)
{
    // Non-printable characters become U+FFFD and anything past 40 characters is cut, so a
    // 50-character key shows its first 40 and "…".
    QString out;
    for (const QChar c : text)
        out += c.isPrint() ? c : QChar(0xFFFD);
    return out.size() > 40 ? out.left(40) + QStringLiteral("…") : out;
}

QString valueText(const QVariant &value)
{
    // QSettings reads an INI value with unquoted commas as a string list; it is joined back so the
    // message shows what the file holds.
    return value.typeId() == QMetaType::QStringList ? value.toStringList().join(QStringLiteral(", "))
                                                    : value.toString();
}

QString keyValue(const QString &key, const QString &value)
{
    return QStringLiteral("kľúč „%1“ má hodnotu „%2“").arg(shown(key), shown(value));
}

class Reader {
public:
    // The file's status is checked before any key, then every key is checked against Group and
    // Keys; only after that does beginGroup make later lookups relative to [databaza].
    explicit Reader(const QString &iniFile) : m_file(iniFile), m_ini(iniFile, QSettings::IniFormat)
    {
        if (m_ini.status() == QSettings::AccessError)
            refuse(m_file, QStringLiteral("súbor sa nedá čítať."));
        if (m_ini.status() == QSettings::FormatError)
            refuse(m_file, QStringLiteral("súbor nemá tvar nastavení (sekcia [databaza] a riadky kľúč=hodnota)."));
        for (const QString &key : m_ini.allKeys()) {
            // "databaza/port" passes; "databaza/heslo" or a key outside the section, such as a
            // top-level "port", is refused.
            const bool known = key.startsWith(Group + QLatin1Char('/')) && Keys.contains(key.mid(Group.size() + 1));
            if (!known)
                refuse(m_file,
                       QStringLiteral("neznámy kľúč „%1“ (hodnota „%2“); sekcia [databaza] pozná kľúče %3.")
                           .arg(shown(key), shown(valueText(m_ini.value(key))), Keys.join(QStringLiteral(", "))));
        }
        m_ini.beginGroup(Group);
    }

    bool contains(const QString &key) const { return m_ini.contains(key); }

    QString text(const QString &key, const QString &byDefault) const
    {
        // Only a missing key yields the default; a key written as "host=" yields an empty string,
        // and later checks must deal with it.
        if (!m_ini.contains(key))
            return byDefault;
        const QVariant value = m_ini.value(key);
        // A value with commas would otherwise be read as a list; one setting takes one value.
        if (value.typeId() == QMetaType::QStringList)
            fail(key, valueText(value), QStringLiteral("je to zoznam, nie jedna hodnota"));
        return value.toString().trimmed();
    }

    [[noreturn]] void fail(const QString &key, const QString &value, const QString &rule) const
    {
        refuse(m_file, keyValue(key, value) + QStringLiteral("; ") + rule + QLatin1Char('.'));
    }

private:
    QString m_file;
    QSettings m_ini;
};

bool isPlainName(const QString &name)
{
    // One to 64 ASCII letters, digits, _ or $: "Bovidat" passes, "Bovi-dat" or "Bovidát" fails.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_$]{1,64}$"));
    return plain.match(name).hasMatch();
}

// ODBC forbids these in a data source name; here they would also end or
// change the connection string.
bool isDataSourceName(const QString &name)
{
    static const QRegularExpression forbidden(QStringLiteral("[\\[\\]{}(),;?*=!@\\\\]"));
    // An empty name or one longer than 32 characters is refused too.
    return !name.isEmpty() && name.size() <= 32 && !forbidden.match(name).hasMatch();
}

} // namespace

DbSettings DbSettings::load(const QString &iniFile)
{
    DbSettings s;
    // A missing file means the defaults, that is, the managed server; an existing file is never
    // read that way.
    if (!QFileInfo::exists(iniFile))
        return s;
    // Throws before any value is read when the file is unreadable, malformed or holds an unknown
    // key.
    const Reader ini(iniFile);

    // The key must be present even though the member has a default, so a file never means the
    // managed server by omission.
    if (!ini.contains(QStringLiteral("server")))
        refuse(iniFile, QStringLiteral("chýba kľúč „server“ v sekcii [databaza] (spravovany, mysql alebo odbc)."));
    const QString mode = ini.text(QStringLiteral("server"), {});
    if (mode.compare(QLatin1String("spravovany"), Qt::CaseInsensitive) == 0)
        s.mode = Mode::Managed;
    else if (mode.compare(QLatin1String("mysql"), Qt::CaseInsensitive) == 0)
        s.mode = Mode::MySql;
    else if (mode.compare(QLatin1String("odbc"), Qt::CaseInsensitive) == 0)
        s.mode = Mode::Odbc;
    else
        ini.fail(QStringLiteral("server"), mode, QStringLiteral("povolené sú spravovany, mysql a odbc"));

    // A missing port reads as "3306"; "port=" or "70000" fails the check below.
    const QString port = ini.text(QStringLiteral("port"), QString::number(s.port));
    bool portOk = false;
    s.port = port.toInt(&portOk);
    if (!portOk || s.port < 1 || s.port > 65535)
        ini.fail(QStringLiteral("port"), port, QStringLiteral("port je celé číslo od 1 do 65535"));

    const QString inKeyring = ini.text(QStringLiteral("heslo_v_klucenke"), QStringLiteral("false"));
    // Words compare case-insensitively, digits exactly: "TRUE" and "1" pass, "yes" is refused.
    if (inKeyring.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || inKeyring == QLatin1String("1"))
        s.passwordInKeyring = true;
    else if (inKeyring.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || inKeyring == QLatin1String("0"))
        s.passwordInKeyring = false;
    else
        ini.fail(QStringLiteral("heslo_v_klucenke"), inKeyring, QStringLiteral("povolené sú true a false"));

    // Missing keys keep the member defaults (localhost, root, Bovidat, MyBovidat).
    s.host = ini.text(QStringLiteral("host"), s.host);
    s.socket = ini.text(QStringLiteral("socket"), s.socket);
    s.user = ini.text(QStringLiteral("pouzivatel"), s.user);
    s.database = ini.text(QStringLiteral("databaza"), s.database);
    s.dsn = ini.text(QStringLiteral("dsn"), s.dsn);

    // Checked in every mode, the managed server included.
    if (!isPlainName(s.database))
        ini.fail(QStringLiteral("databaza"), s.database,
                 QStringLiteral("názov databázy tvoria len písmená bez diakritiky, číslice, _ a $ (najviac 64)"));
    if (s.mode == Mode::MySql) {
        // Host defaults to localhost, so this refuses only a file that sets both host= and socket=
        // empty.
        if (s.host.isEmpty() && s.socket.isEmpty())
            ini.fail(QStringLiteral("host"), s.host,
                     QStringLiteral("server mysql potrebuje adresu servera alebo socket"));
        if (s.user.isEmpty())
            ini.fail(QStringLiteral("pouzivatel"), s.user, QStringLiteral("server mysql potrebuje používateľa"));
    }
    // The data source name matters only in odbc mode.
    if (s.mode == Mode::Odbc && !isDataSourceName(s.dsn))
        ini.fail(QStringLiteral("dsn"), s.dsn,
                 QStringLiteral("zdroj údajov ODBC má neprázdny názov do 32 znakov bez []{}(),;?*=!@\\"));
    return s;
}

void DbSettings::save(const QString &iniFile) const
{
    // Every member is written, whatever its mode; keys already in the file under other names are
    // left untouched, and no password is written.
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
    // Written as true or false, which load() accepts back.
    ini.setValue(QStringLiteral("heslo_v_klucenke"), passwordInKeyring);
}

QString DbSettings::keyringKey() const
{
    // root with localhost:3306 gives "root@localhost:3306", with a socket "root@" plus its path,
    // under odbc "root@MyBovidat"; changing any of these parts leaves a stored password under the
    // old name.
    const QString where =
        mode == Mode::Odbc ? dsn : (socket.isEmpty() ? host + QLatin1Char(':') + QString::number(port) : socket);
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
    // The default password holds unless the settings say the keyring keeps it.
    c.password = QString::fromLatin1(DefaultPassword);
    if (passwordInKeyring) {
        QString error;
        c.password = readKeyring(keyringKey(), &error);
        // A keyring that fails, or holds no entry, hands over to the user; with no callback or a
        // cancel the connection is refused, and a typed password is used once, never stored.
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
    // Written to the keyring first; only a successful write sets the flag and rewrites the file,
    // so a failed one leaves the settings as they were.
    const QString error = writeKeyring(keyringKey(), password);
    if (!error.isEmpty())
        return error;
    passwordInKeyring = true;
    save(iniFile);
    return {};
}

} // namespace bovitrak::db
