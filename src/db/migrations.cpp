/*
 * Brings a database schema up to date from numbered SQL files. apply makes sure schema_version
 * exists, maps each file named as a number, an underscore and ".sql" to its number, and skips
 * numbers already in the table. Each remaining file is split by splitStatements and run statement
 * by statement in ascending number order; its number is then recorded. splitStatements scans
 * character by character and carries quote, block-comment and delimiter state across lines.
 */
#include "migrations.h"

#include "dberror.h"
#include "scratchquery.h"
#include "splice.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <map>

namespace bovitrak::db {

QStringList Migrations::splitStatements(const QString &script)
{
    QStringList statements;
    QString delimiter = QStringLiteral(";");
    QString current;
    const QStringList lines = script.split(QLatin1Char('\n'));
    bool inBlockComment = false;
    QChar quote;

    for (const QString &rawLine : lines) {
        const QString trimmed = rawLine.trimmed();
        // A DELIMITER line counts only outside quotes and block comments. It ends any pending
        // statement, and mid(10) skips "DELIMITER ", so "DELIMITER $$" makes "$$" the delimiter.
        if (quote.isNull() && !inBlockComment && trimmed.startsWith(QLatin1String("DELIMITER "), Qt::CaseInsensitive)) {
            if (!current.trimmed().isEmpty())
                statements << current.trimmed();
            current.clear();
            delimiter = trimmed.mid(10).trimmed();
            continue;
        }
        // The newline is added back so that text inside quotes keeps its line breaks.
        const QString line = rawLine + QLatin1Char('\n');
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line.at(i);
            if (inBlockComment) {
                if (c == QLatin1Char('*') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('/')) {
                    inBlockComment = false;
                    ++i;
                }
                continue;
            }
            if (!quote.isNull()) {
                current += c;
                // A backslash copies the next character too, so \' stays inside the quote.
                if (c == QLatin1Char('\\') && i + 1 < line.size()) {
                    current += line.at(++i);
                } else if (c == quote) {
                    quote = QChar();
                }
                continue;
            }
            if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
                quote = c;
                current += c;
                continue;
            }
            // Outside quotes, "--" followed by a space and "#" drop the rest of the line,
            // including the added newline.
            if (c == QLatin1Char('-') && line.mid(i, 3) == QLatin1String("-- ")) {
                break; // rest of the line is a comment
            }
            if (c == QLatin1Char('#')) {
                break;
            }
            if (c == QLatin1Char('/') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('*')) {
                inBlockComment = true;
                ++i;
                continue;
            }
            // The delimiter is matched at every position, so with "$$" a line "END$$" ends the
            // routine. Advancing by size-1 lets the loop's ++i land just past it.
            if (line.mid(i, delimiter.size()) == delimiter) {
                if (!current.trimmed().isEmpty())
                    statements << current.trimmed();
                current.clear();
                i += delimiter.size() - 1;
                continue;
            }
            current += c;
        }
        // This restores the newline a comment cut off, so "SELECT 1 -- x" followed by "FROM t"
        // does not become "SELECT 1FROM t".
        if (quote.isNull() && !current.isEmpty() && !current.endsWith(QLatin1Char('\n')))
            current += QLatin1Char('\n');
    }
    // A last statement with no delimiter is still returned.
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

QList<int> Migrations::appliedVersions(const QSqlDatabase &db)
{
    QList<int> versions;
    QSqlQuery q(db);
    // If the table cannot be read, the list stays empty and every file counts as unapplied.
    if (q.exec(QStringLiteral("SELECT version FROM schema_version ORDER BY version"))) {
        while (q.next())
            versions << q.value(0).toInt();
    }
    return versions;
}

QList<int> Migrations::apply(const QSqlDatabase &db, const QString &folder)
{
    execStatement(db, QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version ("
                                     " version INT NOT NULL PRIMARY KEY,"
                                     " name VARCHAR(200) NOT NULL,"
                                     " applied_at DATETIME NOT NULL"
                                     ") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4"));

    static const QRegularExpression fileName(QStringLiteral("^(\\d+)_.*\\.sql$"));
    std::map<int, QString> files;
    const QStringList entries = QDir(folder).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString &entry : entries) {
        const auto match = fileName.match(entry);
        if (match.hasMatch())
            files.emplace(match.captured(1).toInt(), entry);
    }

    const QList<int> done = appliedVersions(db);
    QList<int> applied;
    for (const auto &[version, name] : files) {
        if (done.contains(version))
            continue;
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            throw DbError(QStringLiteral("Nedá sa čítať súbor %1.").arg(name));
        const QString script = QString::fromUtf8(file.readAll());
        for (const QString &statement : splitStatements(script))
            execStatement(db, statement);
        // The version is recorded only after each of its statements has run, so a throw part way
        // through leaves it unrecorded.
        execStatement(db,
                      QStringLiteral("INSERT INTO schema_version (version, name, applied_at) VALUES (%1, %2, NOW())")
                          .arg(sql::integer(version), sql::text(name)));
        applied << version;
    }
    return applied;
}

} // namespace bovitrak::db
