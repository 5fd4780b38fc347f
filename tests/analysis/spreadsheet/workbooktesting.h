#pragma once

#include "analysis/spreadsheet/workbookopener.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace bovitrak::test {

// Stands in for the desktop's spreadsheet program: records what it was given.
class FakeOpener : public analysis::WorkbookOpener {
public:
    FakeOpener() { WorkbookOpener::setInstance(this); }
    ~FakeOpener() override { WorkbookOpener::setInstance(nullptr); }

    bool installed = true; // some program opens workbooks
    bool starts = true;    // and it can be started
    QStringList opened;

    bool available() override { return installed; }
    bool open(const QString &path) override
    {
        opened << path;
        return starts;
    }
};

// A fresh $BOVITRAK_HOME for one test, so its Vstup and Vystup start empty.
class TemporaryHome {
public:
    TemporaryHome() : m_saved(qgetenv("BOVITRAK_HOME")) { qputenv("BOVITRAK_HOME", m_dir.path().toUtf8()); }
    ~TemporaryHome() { qputenv("BOVITRAK_HOME", m_saved); }
    QString path() const { return m_dir.path(); }
    QStringList workbooksIn(const QString &folder) const
    {
        return QDir(folder).entryList({QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_saved;
};

// A workbook as Python's openpyxl reads it (readworkbook.py beside this file).
class WorkbookDump {
public:
    QString error; // empty when the workbook was read

    QStringList sheets() const { return strings(m_root.value(QStringLiteral("sheets")).toArray()); }
    QString active() const { return m_root.value(QStringLiteral("active")).toString(); }
    QStringList selected() const { return strings(m_root.value(QStringLiteral("selected")).toArray()); }
    bool fullCalcOnLoad() const { return m_root.value(QStringLiteral("fullCalcOnLoad")).toBool(); }

    QJsonObject cells(const QString &sheet) const
    {
        return m_root.value(QStringLiteral("cells")).toObject().value(sheet).toObject();
    }
    QJsonObject cell(const QString &sheet, const QString &ref) const { return cells(sheet).value(ref).toObject(); }
    QJsonValue value(const QString &sheet, const QString &ref) const
    {
        return cell(sheet, ref).value(QStringLiteral("value"));
    }
    QString kind(const QString &sheet, const QString &ref) const
    {
        return cell(sheet, ref).value(QStringLiteral("kind")).toString(QStringLiteral("missing"));
    }
    bool isBoldRed(const QString &sheet, const QString &ref) const
    {
        const QJsonObject c = cell(sheet, ref);
        return c.value(QStringLiteral("bold")).toBool() &&
               c.value(QStringLiteral("color")).toString() == QLatin1String("FFFF0000");
    }
    // Every formula of a sheet: cell -> formula text.
    QMap<QString, QString> formulas(const QString &sheet) const
    {
        QMap<QString, QString> out;
        const QJsonObject all = cells(sheet);
        for (auto it = all.begin(); it != all.end(); ++it) {
            const QJsonObject c = it.value().toObject();
            if (c.value(QStringLiteral("kind")).toString() == QLatin1String("formula"))
                out.insert(it.key(), c.value(QStringLiteral("value")).toString());
        }
        return out;
    }
    QJsonObject cached(const QString &sheet) const
    {
        return m_root.value(QStringLiteral("cached")).toObject().value(sheet).toObject();
    }

    static WorkbookDump read(const QString &path)
    {
        WorkbookDump dump;
        const QString script = besideThisFile(QStringLiteral("readworkbook.py"));
        // The distribution's Python, which python3-openpyxl extends, before any other on PATH.
        const QString distributionPython = QStringLiteral("/usr/bin/python3");
        QProcess python;
        python.start(QFileInfo::exists(distributionPython) ? distributionPython : QStringLiteral("python3"),
                     {script, path});
        if (!python.waitForFinished(120000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
            dump.error =
                QStringLiteral("readworkbook.py %1: %2").arg(path, QString::fromUtf8(python.readAllStandardError()));
            return dump;
        }
        QJsonParseError parse;
        dump.m_root = QJsonDocument::fromJson(python.readAllStandardOutput(), &parse).object();
        if (parse.error != QJsonParseError::NoError)
            dump.error = parse.errorString();
        return dump;
    }

private:
    // A file in this folder. A relative __FILE__ is relative to the folder the
    // compiler ran in, the build tree or one of its folders (ninja runs in the
    // tree's top, make in each folder), so the folders above both are tried.
    static QString besideThisFile(const QString &name)
    {
        const QString here = QFileInfo(QStringLiteral(__FILE__)).path();
        if (QDir::isAbsolutePath(here))
            return QDir(here).filePath(name);
        QStringList bases{QDir::currentPath()};
#ifdef QT_TESTCASE_BUILDDIR
        bases << QStringLiteral(QT_TESTCASE_BUILDDIR);
#endif
        for (const QString &base : std::as_const(bases)) {
            for (QDir dir(base);;) {
                const QString candidate = QDir(dir.filePath(here)).filePath(name);
                if (QFileInfo::exists(candidate))
                    return QFileInfo(candidate).absoluteFilePath();
                if (!dir.cdUp())
                    break;
            }
        }
        return name;
    }

    static QStringList strings(const QJsonArray &array)
    {
        QStringList out;
        for (const QJsonValue &v : array)
            out << v.toString();
        return out;
    }

    QJsonObject m_root;
};

} // namespace bovitrak::test
