#pragma once

#include <QString>

namespace bovitrak::analysis {

class SheetCells;

// A sheet name a workbook accepts, made from an export's title: the characters
// []:*?/\ become '_', at most 31 characters, never empty.
QString validSheetName(const QString &title);

// Writes a new workbook with one sheet holding `cells`: numbers as numbers,
// dates as dates in the desktop's short date format, texts as texts, bold and red
// fonts as marked. Throws SpreadsheetError when the file cannot be written.
void writeNewWorkbook(const QString &path, const QString &sheetName, const SheetCells &cells);

} // namespace bovitrak::analysis
