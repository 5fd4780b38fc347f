#pragma once

#include <QString>

namespace bovitrak::analysis {

class SheetCells;

// What an export does to its copy of a template.
struct TemplateFill {
    QString dataSheet;      // the sheet that receives the cells, e.g. "faktury"
    QString clearedColumns; // emptied first, e.g. "A:U"
    QString selectedSheet;  // the sheet shown when the workbook opens, e.g. "ponuka"
};

// Copies the workbook `templatePath` to `path` and, in the copy, empties the
// cleared columns of the data sheet, writes `cells` into it and selects the
// selected sheet. Every other part of the template (other sheets, their formulas,
// styles, column widths, defined names) stays as it is; the cached results of
// formulas are dropped and the workbook asks to be recalculated when opened.
// Throws SpreadsheetError; no file is left at `path` then.
void writeTemplateCopy(const QString &templatePath, const QString &path, const TemplateFill &fill,
                       const SheetCells &cells);

} // namespace bovitrak::analysis
