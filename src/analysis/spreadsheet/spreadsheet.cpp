/*
 * Builds a workbook from a caller's fill function and opens it with the desktop's spreadsheet
 * program. exportWorkbook runs writeWorkbook under a wait cursor and turns a SpreadsheetError,
 * DbError or std::exception into a message. It reports any failure through the dialogs service and
 * answers an empty path. exportRecords takes the same route with writeRecords as the fill.
 * writeWorkbook fills a SheetCells, creates the output folder, picks an unused name with
 * outputPath and writes either a copy of the template or a new workbook.
 */
#include "analysis/spreadsheet/spreadsheet.h"
#include "ui/waitcursor.h"

#include "analysis/spreadsheet/spreadsheeterror.h"
#include "analysis/spreadsheet/workbookopener.h"
#include "analysis/spreadsheet/xlsxnew.h"
#include "analysis/spreadsheet/xlsxtemplate.h"
#include "db/dberror.h"
#include "db/paths.h"
#include "ui/dialogs.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

namespace bovitrak::analysis {

namespace {

QString fileStem(const QString &title)
{
    QString stem;
    // Composing to NFC first keeps a letter with a combining accent as one kept character. Each
    // run of other characters collapses into one underscore, so "Línie býkov" becomes
    // "Línie_býkov".
    for (const QChar c : title.normalized(QString::NormalizationForm_C)) {
        const bool keep = c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('.');
        if (keep)
            stem += c;
        else if (!stem.endsWith(QLatin1Char('_')))
            stem += QLatin1Char('_');
    }
    // Leading underscores and dots are stripped, the stem is cut to 80 characters, then trailing
    // ones are stripped. A title with nothing usable gives "zosit".
    while (stem.startsWith(QLatin1Char('_')) || stem.startsWith(QLatin1Char('.')))
        stem.remove(0, 1);
    stem.truncate(80);
    while (stem.endsWith(QLatin1Char('_')) || stem.endsWith(QLatin1Char('.')))
        stem.chop(1);
    return stem.isEmpty() ? QStringLiteral("zosit") : stem;
}

// Builds the workbook; answers its path or throws.
QString writeWorkbook(const ExportSpec &vystup, const SheetFill &fill)
{
    SheetCells cells;
    if (fill)
        fill(cells);

    const std::optional<WorkbookTemplate> &t = vystup.workbookTemplate;
    // Without a title, a template names the file after its base name. Without a template the title
    // is used even when empty. The new workbook itself receives vystup.title, not this derived
    // name.
    const QString title = !vystup.title.isEmpty() || !t ? vystup.title : QFileInfo(t->fileName).completeBaseName();
    if (!Paths::makePrivateFolder(Paths::output()))
        throw SpreadsheetError(QStringLiteral("priečinok %1 nemožno vytvoriť").arg(Paths::output()));
    const QString path = outputPath(title, QDateTime::currentDateTime());
    if (t)
        writeTemplateCopy(t->path(), path, {t->dataSheet, t->clearedColumns, t->selectedSheet}, cells);
    else
        writeNewWorkbook(path, vystup.title, cells);
    return path;
}

} // namespace

QString excelMissingMessage(const QString &path)
{
    return ExcelMissingText + QLatin1Char('\n') + QDir::toNativeSeparators(path);
}

QString outputPath(const QString &title, const QDateTime &when)
{
    const QDir folder(Paths::output());
    const QString stem = fileStem(title) + QLatin1Char('_') + when.toString(QStringLiteral("yyyy-MM-dd_HHmmss"));
    QString path = folder.filePath(stem + QStringLiteral(".xlsx"));
    // When the name for that second already exists, -2, -3 and so on are appended until a free one
    // is found.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder.filePath(QStringLiteral("%1-%2.xlsx").arg(stem).arg(n));
    return path;
}

QString exportWorkbook(const ExportSpec &vystup, const SheetFill &fill)
{
    QString path;
    QString failure;
    {
        // The inner block ends the wait cursor's lifetime before any dialog is shown.
        ui::WaitCursor wait;
        try {
            path = writeWorkbook(vystup, fill);
        } catch (const SpreadsheetError &e) {
            failure = e.message();
        } catch (const db::DbError &e) {
            failure = e.message();
        } catch (const std::exception &e) {
            failure = QString::fromUtf8(e.what());
        }
    }
    // A caught error and an empty path both end here, and the caller gets an empty path.
    if (!failure.isEmpty() || path.isEmpty()) {
        ui::dialogs().error(vystup.errorPrefix + failure, vystup.caption);
        return {};
    }
    // The workbook is in the output folder whatever happens next, so a desktop
    // without a spreadsheet program loses no work: the user is told where it is.
    WorkbookOpener &opener = WorkbookOpener::instance();
    if (!opener.available() || !opener.open(path))
        ui::dialogs().error(excelMissingMessage(path), vystup.caption);
    return path;
}

QString exportRecords(const ExportSpec &vystup, QAbstractItemModel &model, const QList<ExportColumn> &columns,
                      const QVariantList &selection)
{
    // model, columns and selection are captured by reference. The lambda runs only inside this
    // exportWorkbook call, while they are still alive.
    return exportWorkbook(vystup, [&](SheetCells &cells) { cells.writeRecords(model, columns, selection); });
}

} // namespace bovitrak::analysis
