#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtTest>

namespace bovitrak::test {

// Runs one of poppler's tools and answers its standard output.
inline QString popplerOutput(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of every page of a PDF as poppler's pdftotext reads it, with the
// physical layout kept (one printed line per text line).
inline QStringList pdfPages(const QString &file)
{
    QStringList pages = popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                                    QStringLiteral("UTF-8"), file, QStringLiteral("-")})
                            .split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The printed lines of a page with runs of blanks made one blank.
inline QStringList simplifiedLines(const QString &page)
{
    QStringList out;
    for (const QString &line : page.split(QLatin1Char('\n'))) {
        const QString s = line.simplified();
        if (!s.isEmpty())
            out << s;
    }
    return out;
}

} // namespace bovitrak::test
