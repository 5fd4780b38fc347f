/*
 * Describes the two shipped workbook templates, copies them into the input folder and builds a
 * template file from scratch with libxlsxwriter. Each WorkbookTemplate names its file, data sheet,
 * cleared columns, summary sheet and field order. The field order fixes the data sheet column of
 * each field, and every summary formula depends on it. buildTemplate writes an empty data sheet
 * with the field names in row 2, plus a summary sheet whose formulas count and sum each company's
 * block of records. It builds those formulas with SummaryBuilder and the Measure list of
 * measuresOf, and TemplateBook owns the libxlsxwriter workbook until close() writes it.
 */
#include "analysis/spreadsheet/templates.h"

#include "analysis/spreadsheet/cellrefs.h"
#include "analysis/spreadsheet/spreadsheeterror.h"
#include "db/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <xlsxwriter.h>

namespace bovitrak::analysis {

QString WorkbookTemplate::path() const
{
    // The copy an export uses sits in the input folder under the bare file name, while the shipped
    // one sits under templates/ in the data folder; installTemplates copies from the second to the
    // first.
    return QDir(Paths::input()).filePath(fileName);
}

QString WorkbookTemplate::shippedPath() const
{
    return QDir(Paths::dataDir()).filePath(QStringLiteral("templates/") + fileName);
}

WorkbookTemplate WorkbookTemplate::ekonom()
{
    // The order of fields is the order of the data sheet's columns from A: data() turns a field's
    // index into its column letter, so moving a name here moves every summary formula that uses
    // it.
    return {QStringLiteral("ekonom.xlsx"),
            QStringLiteral("faktury"),
            QStringLiteral("A:U"),
            QStringLiteral("ponuka"),
            {QStringLiteral("krok"),          QStringLiteral("podn"),       QStringLiteral("chom"),
             QStringLiteral("cis_plem"),      QStringLiteral("dat_insem"),  QStringLiteral("por_insem"),
             QStringLiteral("por_REinsem"),   QStringLiteral("znak_KTG"),   QStringLiteral("byk_lin"),
             QStringLiteral("byk_reg"),       QStringLiteral("byk_meno"),   QStringLiteral("ppl1"),
             QStringLiteral("pkr4"),          QStringLiteral("ppl4"),       QStringLiteral("pkr3"),
             QStringLiteral("ppl3"),          QStringLiteral("pkr2"),       QStringLiteral("ppl2"),
             QStringLiteral("pkr1"),          QStringLiteral("technik"),    QStringLiteral("cena_ukon"),
             QStringLiteral("cena_davka"),    QStringLiteral("dat_vstupu"), QStringLiteral("znak_TCHL"),
             QStringLiteral("znak_SEXS"),     QStringLiteral("znak_TEL"),   QStringLiteral("dodavatel_spol"),
             QStringLiteral("dodavatel_str"), QStringLiteral("podn_nazov"), QStringLiteral("chov_nazov")}};
}

WorkbookTemplate WorkbookTemplate::telneplem()
{
    return {QStringLiteral("telneplem.xlsx"),
            QStringLiteral("data"),
            QStringLiteral("A:V"),
            QStringLiteral("ponuka"),
            {QStringLiteral("krok"),       QStringLiteral("podn"),       QStringLiteral("chom"),
             QStringLiteral("cis_plem"),   QStringLiteral("technik"),    QStringLiteral("byk_lin"),
             QStringLiteral("byk_reg"),    QStringLiteral("byk_meno"),   QStringLiteral("ppl1"),
             QStringLiteral("pkr1"),       QStringLiteral("ppl2"),       QStringLiteral("pkr2"),
             QStringLiteral("ppl3"),       QStringLiteral("pkr3"),       QStringLiteral("ppl4"),
             QStringLiteral("pkr4"),       QStringLiteral("kravy"),      QStringLiteral("jal"),
             QStringLiteral("podn_nazov"), QStringLiteral("chov_nazov"), QStringLiteral("mstvk"),
             QStringLiteral("mstvj")}};
}

QList<WorkbookTemplate> WorkbookTemplate::all()
{
    // installTemplates walks exactly this list, so a template left out here is never copied into
    // the input folder.
    return {ekonom(), telneplem()};
}

QStringList installTemplates()
{
    QStringList copied;
    // The input folder is created first so that QFile::copy has a target directory.
    QDir().mkpath(Paths::input());
    for (const WorkbookTemplate &t : WorkbookTemplate::all()) {
        // An existing file is never overwritten, so a template the user edited survives.
        if (QFileInfo::exists(t.path()))
            continue;
        // A missing shipped file or a failed copy only gives a warning and leaves the template out
        // of the answer; the loop goes on with the next one.
        if (!QFileInfo(t.shippedPath()).isFile()) {
            qWarning("Šablóna %s nie je nainštalovaná.", qPrintable(t.shippedPath()));
            continue;
        }
        if (!QFile::copy(t.shippedPath(), t.path())) {
            qWarning("Šablónu %s nemožno skopírovať do %s.", qPrintable(t.shippedPath()), qPrintable(t.path()));
            continue;
        }
        // The owner is given read and write rights in case the copy kept read-only permissions
        // from the installed data folder.
        QFile::setPermissions(t.path(),
                              QFile::permissions(t.path()) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        copied << t.fileName;
    }
    return copied;
}

// ------------------------------------------------------------ the summary sheet

namespace {

// The sheet "ponuka" lists the companies of the data sheet one per row, with
// counts and sums of their records. It needs no array formulas and no helper
// columns in the data sheet: the records come sorted by district and company
// (the export writes them so), so each company's records form one block, and a
// hidden column carries the first row of the block; the next block starts
// where this one ends.
constexpr int TitleRow = 1;
constexpr int PeriodRow = 2;
constexpr int RecordsRow = 3;
constexpr int NoteRow = 4;
constexpr int HeadingRow = 5;
// The total row sits above the companies, so it stays in view with the panes frozen below it.
constexpr int TotalRow = 6;
constexpr int FirstCompanyRow = 7;
// The company rows are 7 to 206 (7 + 200 - 1); companies beyond the 200th of the data sheet get no
// row, and the total row sums only these rows.
constexpr int Companies = 200;
constexpr int LastCompanyRow = FirstCompanyRow + Companies - 1;
constexpr int FirstDataRow = 3; // rows 1 and 2 of the data sheet hold the selection and the field names
constexpr int StartColumn = 26; // Z, hidden: first data row of the company's block

// One summary column from D on: formula gives the cell of a company row, total the cell of the
// total row, and money picks the two-decimal formats instead of whole numbers.
struct Measure {
    QString caption;
    std::function<QString(int row)> formula; // for the company in that row
    QString total;                           // for the total row; empty: the sum of the column
    bool money = false;
};

// Builds formula pieces that point into the data sheet. It keeps a reference to the template and
// its Measure formulas capture this, so the template and the builder must both outlive every use
// of the measures it made.
class SummaryBuilder {
public:
    SummaryBuilder(const WorkbookTemplate &t) : m_template(t) {}

    // With whole set, answers the full column, e.g. faktury!$A:$A for krok, which INDEX uses with
    // a row number. Otherwise it answers rows 3 to cellrefs::MaxRow, so that COUNTIFS, SUMIFS and
    // COUNTA skip the selection and field name rows. An unknown field throws, ending the build.
    QString data(const QString &field, bool whole = false) const
    {
        const int index = static_cast<int>(m_template.fields.indexOf(field));
        if (index < 0)
            throw SpreadsheetError(QStringLiteral("šablóna %1 nemá pole %2").arg(m_template.fileName, field));
        const QString column = cellrefs::columnName(index + 1);
        if (whole)
            return QStringLiteral("%1!$%2:$%2").arg(m_template.dataSheet, column);
        return QStringLiteral("%1!$%2$%3:$%2$%4")
            .arg(m_template.dataSheet, column)
            .arg(FirstDataRow)
            .arg(cellrefs::MaxRow);
    }
    // The records of the company in `row`: district and company both match.
    QString company(int row) const
    {
        // Two criteria pairs: the krok range against $A of the row and the podn range against $B.
        // arg(a, b) fills %1 and %2, then arg(row) fills both %3, e.g. for row 7: <krok
        // range>,$A7,<podn range>,$B7.
        return QStringLiteral("%1,$A%3,%2,$B%3")
            .arg(data(QStringLiteral("krok")), data(QStringLiteral("podn")))
            .arg(row);
    }
    Measure count(const QString &caption) const
    {
        // An empty district cell marks a row past the last company and yields 0, which the count
        // format shows blank.
        return {caption,
                [this](int r) { return QStringLiteral("IF($A%1=\"\",0,COUNTIFS(%2))").arg(r).arg(company(r)); },
                {},
                false};
    }
    Measure countWhere(const QString &caption, const QString &field, const QString &criterion) const
    {
        return {caption,
                [this, field, criterion](int r) {
                    // The criterion is put into the formula unchanged, so it must already be
                    // formula text, e.g. a quoted condition such as ">0".
                    return QStringLiteral("IF($A%1=\"\",0,COUNTIFS(%2,%3,%4))")
                        .arg(r)
                        .arg(company(r), data(field), criterion);
                },
                {},
                false};
    }
    Measure sum(const QString &caption, const QString &field, bool money = false) const
    {
        return {caption,
                [this, field](int r) {
                    // In SUMIFS the summed range comes before the criteria, unlike COUNTIFS.
                    return QStringLiteral("IF($A%1=\"\",0,SUMIFS(%2,%3))").arg(r).arg(data(field), company(r));
                },
                {},
                money};
    }

private:
    const WorkbookTemplate &m_template;
};

// Picks the list by file name: every template other than ekonom gets the telneplem list. Measure m
// goes into column 4 + m, so the first entry lands in D. It must be the record count, because each
// row's hidden start is the previous start plus D.
QList<Measure> measuresOf(const WorkbookTemplate &t, const SummaryBuilder &b)
{
    if (t.fileName == WorkbookTemplate::ekonom().fileName) {
        // Columns D..L; K and L are computed from the columns beside them.
        return {b.count(QStringLiteral("inseminácie")),
                b.countWhere(QStringLiteral("kravy"), QStringLiteral("znak_KTG"), QStringLiteral("\"1\"")),
                b.countWhere(QStringLiteral("jalovice"), QStringLiteral("znak_KTG"), QStringLiteral("\"3\"")),
                b.countWhere(QStringLiteral("prvé inseminácie"), QStringLiteral("por_insem"), QStringLiteral("1")),
                b.countWhere(QStringLiteral("opakované (RE)"), QStringLiteral("por_REinsem"), QStringLiteral("\">0\"")),
                b.sum(QStringLiteral("cena úkonov"), QStringLiteral("cena_ukon"), true),
                b.sum(QStringLiteral("cena dávok"), QStringLiteral("cena_davka"), true),
                {QStringLiteral("spolu"), [](int r) { return QStringLiteral("I%1+J%1").arg(r); },
                 QStringLiteral("I%1+J%1").arg(TotalRow), true},
                {QStringLiteral("priemer na insemináciu"),
                 [](int r) { return QStringLiteral("IF(D%1=0,0,K%1/D%1)").arg(r); },
                 QStringLiteral("IF(D%1=0,0,K%1/D%1)").arg(TotalRow), true}};
    }
    // Columns D..G.
    return {b.count(QStringLiteral("teľné inseminácie")),
            b.sum(QStringLiteral("teľné kravy"), QStringLiteral("kravy")),
            b.sum(QStringLiteral("teľné jalovice"), QStringLiteral("jal")),
            {QStringLiteral("kravy a jalovice"), [](int r) { return QStringLiteral("E%1+F%1").arg(r); },
             QStringLiteral("E%1+F%1").arg(TotalRow)}};
}

QString summaryTitle(const WorkbookTemplate &t)
{
    // Used as the summary heading and as the workbook's title property, chosen by file name as in
    // measuresOf.
    return t.fileName == WorkbookTemplate::ekonom().fileName
               ? QStringLiteral("Zootechnická ekonomika a dispečing - súhrn podľa podnikov")
               : QStringLiteral("Teľné plemennice - súhrn podľa podnikov");
}

// Owns the libxlsxwriter workbook while a template is built. workbook_close writes and frees it,
// so close() clears the pointer. The destructor then frees only a workbook that was never closed,
// e.g. after a formula error threw.
class TemplateBook {
public:
    explicit TemplateBook(const QString &path) : m_path(path)
    {
        // The path goes in the file system's 8-bit encoding so that names with Slovak letters
        // reach the right file.
        m_book = workbook_new(QFile::encodeName(path).constData());
        if (!m_book)
            throw SpreadsheetError(QStringLiteral("súbor %1 nemožno vytvoriť").arg(path));
    }
    ~TemplateBook()
    {
        if (m_book)
            lxw_workbook_free(m_book);
    }
    TemplateBook(const TemplateBook &) = delete;
    TemplateBook &operator=(const TemplateBook &) = delete;

    lxw_workbook *get() const { return m_book; }

    // Sheets appear in the order they are added, and a failed add throws.
    lxw_worksheet *sheet(const QString &name)
    {
        lxw_worksheet *s = workbook_add_worksheet(m_book, name.toUtf8().constData());
        if (!s)
            throw SpreadsheetError(QStringLiteral("hárok \"%1\" nemožno vytvoriť").arg(name));
        return s;
    }

    void close()
    {
        const lxw_error error = workbook_close(m_book);
        m_book = nullptr;
        if (error != LXW_NO_ERROR)
            throw SpreadsheetError(
                QStringLiteral("súbor %1 nemožno zapísať: %2").arg(m_path, QString::fromUtf8(lxw_strerror(error))));
    }

private:
    QString m_path;
    lxw_workbook *m_book = nullptr;
};

void text(lxw_worksheet *sheet, int row, int column, const QString &value, lxw_format *format = nullptr)
{
    // Takes 1-based rows and columns like the constants above and converts them to libxlsxwriter's
    // 0-based ones, e.g. (TitleRow, 1) is cell A1.
    worksheet_write_string(sheet, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(column - 1),
                           value.toUtf8().constData(), format);
}

void formula(lxw_worksheet *sheet, int row, int column, const QString &value, lxw_format *format = nullptr)
{
    // The formula is given without '=' and gets it here; a formula libxlsxwriter rejects throws,
    // naming the formula text.
    const lxw_error error =
        worksheet_write_formula(sheet, static_cast<lxw_row_t>(row - 1), static_cast<lxw_col_t>(column - 1),
                                (QLatin1Char('=') + value).toUtf8().constData(), format);
    if (error != LXW_NO_ERROR)
        throw SpreadsheetError(QStringLiteral("vzorec %1: %2").arg(value, QString::fromUtf8(lxw_strerror(error))));
}

} // namespace

void buildTemplate(const WorkbookTemplate &t, const QString &path)
{
    TemplateBook book(path);
    lxw_workbook *wb = book.get();

    // Each format is made once by the workbook and then shared by all the cells that use it.
    lxw_format *title = workbook_add_format(wb);
    format_set_bold(title);
    format_set_font_size(title, 14);
    lxw_format *bold = workbook_add_format(wb);
    format_set_bold(bold);
    lxw_format *heading = workbook_add_format(wb);
    format_set_bold(heading);
    format_set_text_wrap(heading);
    format_set_align(heading, LXW_ALIGN_CENTER);
    format_set_align(heading, LXW_ALIGN_VERTICAL_CENTER);
    format_set_bottom(heading, LXW_BORDER_THIN);
    lxw_format *note = workbook_add_format(wb);
    format_set_italic(note);
    format_set_font_color(note, LXW_COLOR_GRAY);
    lxw_format *date = workbook_add_format(wb);
    // Built-in format 14, the same short date format that new workbooks use for dates.
    format_set_num_format_index(date, 14);
    format_set_align(date, LXW_ALIGN_LEFT);
    // Zeros of the empty company rows stay blank.
    lxw_format *count = workbook_add_format(wb);
    // Sections for positive, negative, zero and text: the empty zero section hides the zeros of
    // empty company rows, while the total formats show them.
    format_set_num_format(count, "0;-0;;@");
    lxw_format *money = workbook_add_format(wb);
    format_set_num_format(money, "#,##0.00;-#,##0.00;;@");
    lxw_format *totalCount = workbook_add_format(wb);
    format_set_bold(totalCount);
    format_set_num_format(totalCount, "0");
    format_set_top(totalCount, LXW_BORDER_THIN);
    lxw_format *totalMoney = workbook_add_format(wb);
    format_set_bold(totalMoney);
    format_set_num_format(totalMoney, "#,##0.00");
    format_set_top(totalMoney, LXW_BORDER_THIN);
    lxw_format *totalLabel = workbook_add_format(wb);
    format_set_bold(totalLabel);
    format_set_top(totalLabel, LXW_BORDER_THIN);
    lxw_format *redBold = workbook_add_format(wb);
    format_set_bold(redBold);
    format_set_font_color(redBold, LXW_COLOR_RED);

    // The summary is added first, so it is the first sheet of the workbook.
    lxw_worksheet *summary = book.sheet(t.selectedSheet);
    lxw_worksheet *data = book.sheet(t.dataSheet);

    // The data sheet: empty apart from the field names the export writes into row 2.
    for (int i = 0; i < t.fields.size(); ++i)
        text(data, 2, i + 1, t.fields.at(i), redBold);
    worksheet_set_column(data, 0, static_cast<lxw_col_t>(t.fields.size() - 1), 12, nullptr);
    // Freezes rows 1 and 2, the selection and the field names, above the records.
    worksheet_freeze_panes(data, 2, 0);

    const SummaryBuilder b(t);
    const QList<Measure> measures = measuresOf(t, b);
    // The summary's record count, used to find where the records end.
    const QString records = QStringLiteral("$B$%1").arg(RecordsRow);

    text(summary, TitleRow, 1, summaryTitle(t), title);
    text(summary, PeriodRow, 1, QStringLiteral("Od :"), bold);
    // Reads B1 of the data sheet's selection row; the IF keeps the cell empty instead of showing 0
    // in date format when the export gave no selection. D1 below works the same way.
    formula(summary, PeriodRow, 2, QStringLiteral("IF(%1!B1=\"\",\"\",%1!B1)").arg(t.dataSheet), date);
    text(summary, PeriodRow, 3, QStringLiteral("Do :"), bold);
    formula(summary, PeriodRow, 4, QStringLiteral("IF(%1!D1=\"\",\"\",%1!D1)").arg(t.dataSheet), date);
    text(summary, RecordsRow, 1, QStringLiteral("záznamov:"), bold);
    // Counts the non-empty cis_plem cells from row 3 down, so a record is counted only when that
    // field is filled.
    formula(summary, RecordsRow, 2, QStringLiteral("COUNTA(%1)").arg(b.data(QStringLiteral("cis_plem"))));
    text(summary, NoteRow, 1,
         QStringLiteral("Súhrn z hárku \"%1\"; záznamy v ňom idú po okresoch a podnikoch, ako ich zapisuje program "
                        "Bovitrak (najviac %2 podnikov).")
             .arg(t.dataSheet)
             .arg(Companies),
         note);

    text(summary, HeadingRow, 1, QStringLiteral("okres"), heading);
    text(summary, HeadingRow, 2, QStringLiteral("podnik"), heading);
    text(summary, HeadingRow, 3, QStringLiteral("názov podniku"), heading);
    text(summary, HeadingRow, StartColumn, QStringLiteral("prvý riadok"), heading);
    for (int m = 0; m < measures.size(); ++m)
        text(summary, HeadingRow, 4 + m, measures.at(m).caption, heading);

    text(summary, TotalRow, 1, QStringLiteral("Spolu"), totalLabel);
    text(summary, TotalRow, 2, QString(), totalLabel);
    text(summary, TotalRow, 3, QString(), totalLabel);
    for (int m = 0; m < measures.size(); ++m) {
        const Measure &measure = measures.at(m);
        const QString column = cellrefs::columnName(4 + m);
        const QString total =
            measure.total.isEmpty()
                ? QStringLiteral("SUM(%1%2:%1%3)").arg(column).arg(FirstCompanyRow).arg(LastCompanyRow)
                : measure.total;
        formula(summary, TotalRow, 4 + m, total, measure.money ? totalMoney : totalCount);
    }

    const QString nameField = QStringLiteral("podn_nazov");
    // Each row finds its block through Z: Z7 is 3, and each later Z is the previous Z plus the
    // previous D. With 5 records where the first company has 3: Z7 = 3, A7 is krok of row 3 and D7
    // = 3. Then Z8 = 6, A8 is krok of row 6 and D8 = 2. Z9 = 8 exceeds B3 + 2 = 7, so all rows
    // from 9 on stay empty. This holds only while each company's records are contiguous, since
    // COUNTIFS counts matches anywhere.
    for (int r = FirstCompanyRow; r <= LastCompanyRow; ++r) {
        const QString start = QStringLiteral("$Z%1").arg(r);
        if (r == FirstCompanyRow)
            formula(summary, r, StartColumn, QString::number(FirstDataRow));
        else
            formula(summary, r, StartColumn, QStringLiteral("Z%1+D%1").arg(r - 1));
        // Past the last record row (B3 + 2) column A is empty, and that emptiness blanks B, C and
        // every measure of the row.
        formula(summary, r, 1,
                QStringLiteral("IF(%1>%2+%3,\"\",INDEX(%4,%1))")
                    .arg(start, records)
                    .arg(FirstDataRow - 1)
                    .arg(b.data(QStringLiteral("krok"), true)));
        // Company and company name are read from the same first row of the block as the district.
        formula(
            summary, r, 2,
            QStringLiteral("IF($A%1=\"\",\"\",INDEX(%2,%3))").arg(r).arg(b.data(QStringLiteral("podn"), true), start));
        formula(summary, r, 3,
                QStringLiteral("IF($A%1=\"\",\"\",INDEX(%2,%3))").arg(r).arg(b.data(nameField, true), start));
        for (int m = 0; m < measures.size(); ++m)
            formula(summary, r, 4 + m, measures.at(m).formula(r), measures.at(m).money ? money : count);
    }

    // A and B get width 8, C gets 36 for the name, and each measure column from D gets 14.
    worksheet_set_column(summary, 0, 1, 8, nullptr);
    worksheet_set_column(summary, 2, 2, 36, nullptr);
    worksheet_set_column(summary, 3, static_cast<lxw_col_t>(3 + measures.size() - 1), 14, nullptr);
    lxw_row_col_options hidden{};
    hidden.hidden = 1;
    // StartColumn is 1-based and libxlsxwriter 0-based, so this hides Z.
    worksheet_set_column_opt(summary, StartColumn - 1, StartColumn - 1, 10, nullptr, &hidden);
    // Height 30 leaves room for the wrapped headings.
    worksheet_set_row(summary, HeadingRow - 1, 30, nullptr);
    // Freezes rows 1 to 6 and columns A to C, so the headings, totals and company keys stay in
    // view.
    worksheet_freeze_panes(summary, TotalRow, 3);
    // The summary is the sheet shown when the workbook opens.
    worksheet_activate(summary);

    lxw_doc_properties properties{};
    const QByteArray titleText = summaryTitle(t).toUtf8();
    properties.title = const_cast<char *>(titleText.constData());
    properties.author = const_cast<char *>("Bovitrak");
    workbook_set_properties(wb, &properties);

    // Writes the file; a write error throws SpreadsheetError with libxlsxwriter's text.
    book.close();
}

} // namespace bovitrak::analysis
