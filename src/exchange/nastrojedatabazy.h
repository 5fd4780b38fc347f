#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::exchange {

// A failure of an exchange step, with its Slovak text (a tool's failure with
// the end of its standard error, a file that cannot be written or read).
class ChybaVymeny : public std::runtime_error {
public:
    explicit ChybaVymeny(const QString &text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// What a long step is doing: a text and how far it got in per cent (-1: not
// known). Called every few dozen milliseconds while a tool runs; the caller
// keeps its window painted (a modal progress window).
using Priebeh = std::function<void(const QString &text, int percento)>;

namespace textyNastrojov {
inline QString nedaSaZapisat(const QString &subor, const QString &dovod)
{
    return QStringLiteral("Do súboru %1 sa nedá zapisovať: %2").arg(subor, dovod);
}
inline QString nedaSaCitat(const QString &subor, const QString &dovod)
{
    return QStringLiteral("Súbor %1 sa nedá čítať: %2").arg(subor, dovod);
}
inline const QString vypisNeuplny =
    QStringLiteral("Výpis databázy nie je úplný: chýba jeho posledný riadok „-- Dump completed“.");
inline QString tabulkaVypisu(const QString &tabulka, int poradie, int pocet)
{
    return QStringLiteral("Tabuľka %1 (%2 z %3)").arg(tabulka).arg(poradie).arg(pocet);
}
inline QString castSuboru(const QString &subor)
{
    return QStringLiteral("Súbor %1").arg(subor);
}
} // namespace textyNastrojov

// One dump of the database (or of some of its tables) by mariadb-dump into a
// file. The tool writes straight into a temporary file beside it, which takes
// the file's name only when the tool ended with 0 and its last line is
// "-- Dump completed": a failed dump leaves the old file as it was and no
// temporary file behind. The progress names the table the dump has reached,
// read off the end of the file as it grows.
struct Vypis {
    QString subor;
    QStringList volby;   // mariadb-dump's options
    QStringList tabulky; // empty: every table of the database
    // The tool's first line, "/*M!999999\- enable the sandbox mode */", left
    // out: a MySQL client that reads the file stops at it.
    bool bezRiadkuSandbox = false;
};

// Runs the dump on the connection's server and database; throws ChybaVymeny.
void vypisDatabazy(db::TDMBovidat &dm, const Vypis &vypis, const Priebeh &priebeh = {});

// Why a file cannot be a backup to restore (empty when it can): empty, no
// dump header, a cut dump without its last line, or a line that is a command
// of the mariadb client (`\!`, `\.`) rather than SQL. Reads the whole file;
// touches no database. Throws ChybaVymeny when it cannot be read.
QString prekazkaObnovy(const QString &subor);

// Runs a backup's statements on the connection's database with the mariadb
// client in sandbox mode (no file or shell access from the script). The file
// goes to the client as it is read, with every routine's, view's and
// trigger's DEFINER made CURRENT_USER, so a backup made under another account
// restores and runs. Throws ChybaVymeny.
void spustiSkript(db::TDMBovidat &dm, const QString &subor, const Priebeh &priebeh = {});

// The DEFINER clauses of a dump's lines made CURRENT_USER; rows of INSERT
// lines are left as they are.
QByteArray bezDefinera(const QByteArray &riadky);

} // namespace bovitrak::exchange
