#pragma once

#include "analysis/spreadsheet/sheetcells.h"
#include "analysis/spreadsheet/templates.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

class QAbstractItemModel;

// Spreadsheet output of every work area: one workbook per export, written into
// the output folder and handed to the desktop's spreadsheet program.
//
//   analysis::ExportSpec vystup;
//   vystup.title = QStringLiteral("Vysetrovka");
//   analysis::exportRecords(vystup, model, {}, {QStringLiteral("Od :"), from, QStringLiteral("Do :"), to});
//
// See docs/spreadsheets.md for the layouts and a worked example.
namespace bovitrak::analysis {

// Shown when no program of the desktop opens workbooks.
inline const QString ExcelMissingText = QStringLiteral("MS Excel nie je nainštalovaný !");
inline const QString DefaultCaption = QStringLiteral("Transformácia  - Excel");
inline const QString DefaultErrorPrefix = QStringLiteral("Pri prevode došlo k chybe: ");

struct ExportSpec {
    // The name of the first sheet of a new workbook (made valid: at most 31
    // characters, no []:*?/\) and the start of the file name.
    QString title;
    // Caption of both messages, e.g. "Transformácia inseminácií - Excel".
    QString caption = DefaultCaption;
    // Put before the error text of a failed export; some work areas use "Chybný prevod: ".
    QString errorPrefix = DefaultErrorPrefix;
    // When set, the cells go into the data sheet of a copy of this template
    // (from the input folder) instead of a new workbook.
    std::optional<WorkbookTemplate> workbookTemplate;
};

// Fills the sheet's cells; may throw (a DbError, a SpreadsheetError or any
// std::exception), which ends the export with the error message.
using SheetFill = std::function<void(SheetCells &)>;

// The export, in this order:
//  1. with the hourglass cursor: `fill` fills the cells; the workbook is written
//     into the output folder, either new with one sheet named by the title or as
//     a filled copy of the template with its selected sheet shown;
//  2. the workbook is handed to the desktop's spreadsheet program; when no
//     program opens workbooks or it cannot be started, an error box (the caption
//     given) shows "MS Excel nie je nainštalovaný !" and on the next line the
//     path of the saved workbook, which stays in the output folder.
// Any error in 1 shows errorPrefix + the error text (error box, the caption);
// nothing is left in the output folder then and the program is not asked.
// Answers the workbook's path, or an empty text when none was written.
QString exportWorkbook(const ExportSpec &vystup, const SheetFill &fill);

// The usual data-set export: SheetCells::writeRecords (selection in row 1 when
// given, field labels bold and red, then the records as the model holds them).
QString exportRecords(const ExportSpec &vystup, QAbstractItemModel &model, const QList<ExportColumn> &columns = {},
                      const QVariantList &selection = {});

// The message of a workbook that no program could open: "MS Excel nie je
// nainštalovaný !", a line break and the workbook's path.
QString excelMissingMessage(const QString &path);

// The workbook's file: the title made safe for a file name, the time of the
// export, ".xlsx", in the output folder; a number is added when that file exists.
// E.g. "Základný súbor - Výber" at 13.12.2026 8:15:30 ->
// <output>/Základný_súbor_-_Výber_2026-12-13_081530.xlsx
QString outputPath(const QString &title, const QDateTime &when);

} // namespace bovitrak::analysis
