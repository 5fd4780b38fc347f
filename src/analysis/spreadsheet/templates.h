#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace bovitrak::analysis {

// A workbook template of the input folder and what an export does to a copy of
// it: the data sheet is emptied in the cleared columns and filled from A1 like a
// new workbook's sheet; the other sheets keep their formulas, which summarise the
// data sheet; the selected sheet is shown when the workbook opens.
struct WorkbookTemplate {
    QString fileName;       // e.g. "ekonom.xlsx"
    QString dataSheet;      // e.g. "faktury"
    QString clearedColumns; // e.g. "A:U"
    QString selectedSheet;  // e.g. "ponuka"
    QStringList fields;     // the data sheet's columns from A, as the export writes them (row 2)

    // The template in the input folder, the one an export copies.
    QString path() const;
    // The template as shipped in the installed data folder.
    QString shippedPath() const;

    // The economics list: every insemination with its prices.
    static WorkbookTemplate ekonom();
    // The pregnant cows with the bull's breed shares.
    static WorkbookTemplate telneplem();
    static QList<WorkbookTemplate> all();
};

// Copies the shipped templates into the input folder where they are missing; a
// template that is there already (perhaps changed by the user) stays. Answers
// the names of the files copied.
QStringList installTemplates();

// Writes a new template file: the data sheet, empty, and the sheet "ponuka" with
// the summary per company. Used by the build tool bovitrak-templates.
void buildTemplate(const WorkbookTemplate &workbookTemplate, const QString &path);

} // namespace bovitrak::analysis
