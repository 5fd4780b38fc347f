// Writes the workbook templates that the program copies into the user's input
// folder:  bovitrak-templates <folder>
// Run by the build; the templates are installed into share/bovitrak/templates.

#include "analysis/spreadsheet/spreadsheeterror.h"
#include "analysis/spreadsheet/templates.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "pouzitie: bovitrak-templates <priecinok>\n");
        return 2;
    }
    const QDir folder(args.at(1));
    if (!QDir().mkpath(folder.absolutePath())) {
        std::fprintf(stderr, "bovitrak-templates: %s nemožno vytvoriť\n", qPrintable(folder.absolutePath()));
        return 1;
    }
    try {
        for (const bovitrak::analysis::WorkbookTemplate &t : bovitrak::analysis::WorkbookTemplate::all())
            bovitrak::analysis::buildTemplate(t, folder.filePath(t.fileName));
    } catch (const bovitrak::analysis::SpreadsheetError &e) {
        std::fprintf(stderr, "bovitrak-templates: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
