/*
 * Checks the shipped workbook templates and exporting into them, against a test database created
 * for this file. Each check reads a workbook back through WorkbookDump and compares its sheets,
 * active sheet, formulas, cell values and formats. The data-driven test checks that each
 * template's summary sheet counts and sums whole columns of its data sheet. The export test fills
 * the database, runs a 30-column query, exports it into the economics template and checks that the
 * summary is kept while the data sheet receives the records. The install test checks that only
 * missing templates are copied. All slots share one database, so rows inserted by one slot stay
 * for the later slots.
 */
#include "workbooktesting.h"

#include "analysis/spreadsheet/cellrefs.h"
#include "analysis/spreadsheet/spreadsheet.h"
#include "analysis/spreadsheet/templates.h"
#include "db/paths.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QtTest>

using namespace bovitrak;

// Registers WorkbookTemplate with Qt's meta-type system so it can be a QTest data column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(analysis::WorkbookTemplate)

namespace {

// Finds the column letter of a field in the data sheet. indexOf counts from 0 and cellrefs columns
// count from 1, so the field at index 2 gives columnName(3). A field missing from the list gives
// indexOf -1, so columnName receives 0.
QString columnOf(const analysis::WorkbookTemplate &t, const QString &field)
{
    return analysis::cellrefs::columnName(static_cast<int>(t.fields.indexOf(field)) + 1);
}

// The whole data column of the template's data sheet below its two head rows.
QString dataRange(const analysis::WorkbookTemplate &t, const QString &field)
{
    // For a field in column B of data sheet "faktury", this yields "faktury!$B$3:$B$1048576". Row
    // 1048576 is the last row an xlsx sheet has, and the dollar signs keep the range fixed when
    // the formula is copied to other rows.
    return QStringLiteral("%1!$%2$3:$%2$1048576").arg(t.dataSheet, columnOf(t, field));
}

// Runs one SQL statement through the query object kept on dm. The query is cleared before the
// statement is added, so each call runs only its own text.
void execute(db::TDMBovidat &dm, const QString &statement)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(statement);
    q.exec();
}

} // namespace

// dm holds the database connection that every slot uses.
class TestTemplates : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;

private slots:
    // Creates the database named tst_templates before the first slot runs; cleanupTestCase drops
    // it after the last.
    void initTestCase() { test::openFreshDatabase(dm, QStringLiteral("tst_templates")); }
    void cleanupTestCase() { test::dropDatabase(dm, QStringLiteral("tst_templates")); }

    // Each row pairs a template with the data-sheet fields that its summary is expected to sum
    // with SUMIFS.
    void shippedTemplateSummarisesItsDataSheet_data()
    {
        QTest::addColumn<analysis::WorkbookTemplate>("workbookTemplate");
        QTest::addColumn<QStringList>("summed");
        QTest::newRow("ekonom") << analysis::WorkbookTemplate::ekonom()
                                << QStringList{QStringLiteral("cena_ukon"), QStringLiteral("cena_davka")};
        QTest::newRow("telneplem") << analysis::WorkbookTemplate::telneplem()
                                   << QStringList{QStringLiteral("kravy"), QStringLiteral("jal")};
    }
    void shippedTemplateSummarisesItsDataSheet()
    {
        QFETCH(analysis::WorkbookTemplate, workbookTemplate);
        QFETCH(QStringList, summed);
        const analysis::WorkbookTemplate &t = workbookTemplate;

        // Reads the file at shippedPath(), so this test needs no installTemplates call, unlike the
        // export test, which reads path().
        const test::WorkbookDump book = test::WorkbookDump::read(t.shippedPath());
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        QVERIFY(book.sheets().contains(t.dataSheet));
        QCOMPARE(book.active(), t.selectedSheet);
        // The data sheet names its fields in row 2, as the export writes them.
        for (int c = 0; c < t.fields.size(); ++c)
            QCOMPARE(book.value(t.dataSheet, analysis::cellrefs::cellName(2, c + 1)).toString(), t.fields.at(c));
        // The shipped data sheet holds only its head rows, so the first record row, row 3, has no
        // cell.
        QCOMPARE(book.kind(t.dataSheet, QStringLiteral("A3")), QStringLiteral("missing"));

        // Each company row counts the records of its district and company and sums their columns.
        const QMap<QString, QString> formulas = book.formulas(t.selectedSheet);
        // These are the criteria pairs for COUNTIFS and SUMIFS: the krok column is matched against
        // $A7 and the podn column against $B7, the district and company of row 7. Row 7 is the
        // first company row; D6 holds their total.
        const QString both = QStringLiteral("%1,$A7,%2,$B7")
                                 .arg(dataRange(t, QStringLiteral("krok")), dataRange(t, QStringLiteral("podn")));
        QVERIFY2(formulas.value(QStringLiteral("D7")).contains(QStringLiteral("COUNTIFS(") + both),
                 qPrintable(formulas.value(QStringLiteral("D7"))));
        // The cell holding each sum is not fixed: it is enough that some formula of the summary
        // sheet contains SUMIFS over that field's column with the same criteria.
        for (const QString &field : summed) {
            const QString sum = QStringLiteral("SUMIFS(%1,%2)").arg(dataRange(t, field), both);
            QVERIFY2(std::any_of(formulas.begin(), formulas.end(), [&](const QString &f) { return f.contains(sum); }),
                     qPrintable(sum));
        }
        // The company of each row comes from the data sheet, its name too.
        QVERIFY(
            formulas.value(QStringLiteral("C7"))
                .contains(QStringLiteral("%1!$%2:$%2").arg(t.dataSheet, columnOf(t, QStringLiteral("podn_nazov")))));
        // D6 adds up the counts of the company rows from D7 down.
        QVERIFY(formulas.value(QStringLiteral("D6")).startsWith(QStringLiteral("=SUM(D7:D")));
    }

    // The economics list into its template: the summary stays, the data sheet
    // holds the selection, the 30 field names bold and red and the records.
    void exportIntoTheEconomicsTemplate()
    {
        // The temporary home is set before installTemplates, so the templates land in an empty
        // folder. FakeOpener records the opened path instead of starting a program, and
        // ScriptedDialogs collects every message.
        test::TemporaryHome home;
        test::FakeOpener opener;
        test::ScriptedDialogs dialogs;
        // In the fresh home, both templates are missing, so both are copied.
        QCOMPARE(analysis::installTemplates().size(), 2);
        const analysis::WorkbookTemplate t = analysis::WorkbookTemplate::ekonom();
        const test::WorkbookDump shipped = test::WorkbookDump::read(t.path());
        QVERIFY2(shipped.error.isEmpty(), qPrintable(shipped.error));

        // One cow with one insemination in March 2009, the cow's company and farm under krok 101,
        // podn 001 and chma 001, and the bull ' HF'/'101'. sql::text quotes the names that contain
        // diacritics.
        test::addCow(dm, QStringLiteral("SK000000000001"));
        test::addInsemination(dm, QStringLiteral("SK000000000001"), QDate(2009, 3, 2));
        execute(dm, QStringLiteral("INSERT INTO todb_pod (krok, podn, podn_nazov) VALUES ('101', '001', ") +
                        sql::text(QStringLiteral("PD Šarišské Ľubotice")) + QStringLiteral(")"));
        execute(dm,
                QStringLiteral(
                    "INSERT INTO todb_chv (krok, podn, chma, chov_nazov, mstvk, mstvj) VALUES ('101', '001', '001', ") +
                    sql::text(QStringLiteral("Farma Ďurkov")) + QStringLiteral(", 120, 40)"));
        execute(dm,
                QStringLiteral("INSERT INTO tbyci (byk_lin, byk_reg, byk_meno, ppl1, pkr1) VALUES (' HF', '101', ") +
                    sql::text(QStringLiteral("Žrebec")) + QStringLiteral(", 'H', 100)"));
        // The query joins each insemination to its company and farm by krok, podn and chom. It
        // left-joins the bull, so an insemination without a known bull still appears. It selects
        // 30 columns in the order of the template's fields; row 2 is compared with t.fields below.
        QSqlQueryModel model;
        model.setQuery(QSqlQuery(
            QStringLiteral(
                "SELECT tin.krok, tin.podn, tin.chom, tin.cis_plem, tin.dat_insem, tin.por_insem, tin.por_REinsem, "
                "tin.znak_KTG,"
                " tin.byk_lin, tin.byk_reg, tb.byk_meno, tb.ppl1, tb.pkr4, tb.ppl4, tb.pkr3, tb.ppl3, tb.pkr2, "
                "tb.ppl2, tb.pkr1,"
                " tin.technik, tin.cena_ukon, tin.cena_davka, tin.dat_vstupu, tin.znak_TCHL, tin.znak_SEXS, "
                "tin.znak_TEL,"
                " tin.dodavatel_spol, tin.dodavatel_str, tp.podn_nazov, tch.chov_nazov"
                " FROM todb_pod AS tp, todb_chv AS tch, tplem_in AS tin"
                " LEFT JOIN tbyci AS tb ON (tb.byk_lin = tin.byk_lin AND tb.byk_reg = tin.byk_reg)"
                " WHERE tin.krok = tp.krok AND tin.podn = tp.podn AND tin.krok = tch.krok AND tin.podn = tch.podn"
                " AND tin.chom = tch.chma ORDER BY krok, podn, chom, cis_plem, tin.dat_insem"),
            dm.connection()));
        QVERIFY2(!model.lastError().isValid(), qPrintable(model.lastError().text()));
        QCOMPARE(model.columnCount(), 30);
        // The lambda given to exportWorkbook fills the cells. writeRecords puts the selection in
        // row 1 ("Od :", first date, "Do :", last date), the column names in row 2 and the records
        // from row 3. A2:AD2 covers columns 1 to 30, one per field.
        analysis::ExportSpec vystup;
        vystup.title = QStringLiteral("Ekonomika a dispečing");
        vystup.workbookTemplate = t;

        const QString path = analysis::exportWorkbook(vystup, [&](analysis::SheetCells &cells) {
            cells.writeRecords(model, {},
                               {QStringLiteral("Od :"), QDate(2009, 3, 1), QStringLiteral("Do :"), QDate(2009, 3, 31)});
            cells.boldRed(QStringLiteral("A2:AD2"));
        });

        // The export raised no message, and it opened the written workbook exactly once, at the
        // path it returned.
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
        QCOMPARE(opener.opened, QStringList{path});
        const test::WorkbookDump book = test::WorkbookDump::read(path);
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        // The exported file has the shipped sheets, and its summary formulas are unchanged. The
        // summary sheet ends up active, and fullCalcOnLoad makes the spreadsheet program recompute
        // those formulas on opening, since their results are not stored.
        QCOMPARE(book.sheets(), shipped.sheets());
        QCOMPARE(book.active(), QStringLiteral("ponuka"));
        QCOMPARE(book.formulas(QStringLiteral("ponuka")), shipped.formulas(QStringLiteral("ponuka")));
        QVERIFY(book.fullCalcOnLoad());

        const QString data = QStringLiteral("faktury");
        // Row 1 holds the selection, so B1 is the first date and C1 is the second label.
        QCOMPARE(book.value(data, QStringLiteral("C1")).toString(), QStringLiteral("Do :"));
        QCOMPARE(book.value(data, QStringLiteral("B1")).toString(), QStringLiteral("2009-03-01"));
        for (int c = 0; c < t.fields.size(); ++c) {
            const QString ref = analysis::cellrefs::cellName(2, c + 1);
            // The names are compared case-insensitively, and each must be bold and red.
            QCOMPARE(book.value(data, ref).toString().toLower(), t.fields.at(c).toLower());
            QVERIFY2(book.isBoldRed(data, ref), qPrintable(ref));
        }
        // Column D is the fourth selected column, cis_plem, and column E is dat_insem, written as
        // a date cell.
        QCOMPARE(book.value(data, QStringLiteral("D3")).toString(), QStringLiteral("SK000000000001"));
        QCOMPARE(book.kind(data, QStringLiteral("E3")), QStringLiteral("date"));
        // Column U is the 21st column, cena_ukon, and column V is cena_davka. Both hold the prices
        // stored by addInsemination.
        QCOMPARE(book.value(data, QStringLiteral("U3")).toDouble(), 12.5);
        QCOMPARE(book.value(data, QStringLiteral("V3")).toDouble(), 20.0); // beyond the cleared columns
        // Column K is byk_meno from the joined bull. Columns AC and AD are the 29th and 30th
        // columns, the company and farm names.
        QCOMPARE(book.value(data, QStringLiteral("K3")).toString(), QStringLiteral("Žrebec"));
        QCOMPARE(book.value(data, QStringLiteral("AC3")).toString(), QStringLiteral("PD Šarišské Ľubotice"));
        QCOMPARE(book.value(data, QStringLiteral("AD3")).toString(), QStringLiteral("Farma Ďurkov"));
        // Only one insemination exists, so row 4 stays empty.
        QCOMPARE(book.kind(data, QStringLiteral("A4")), QStringLiteral("missing"));
    }

    // The first call copies both templates and returns their file names in this order, and the
    // copy can be written, so a user may edit it. After ekonom is overwritten and telneplem
    // removed, the second call returns only telneplem. A third call returns an empty list, and the
    // edited ekonom keeps the user's text.
    void installCopiesOnlyMissingTemplates()
    {
        test::TemporaryHome home;
        const analysis::WorkbookTemplate ekonom = analysis::WorkbookTemplate::ekonom();
        const analysis::WorkbookTemplate telneplem = analysis::WorkbookTemplate::telneplem();

        QCOMPARE(analysis::installTemplates(), (QStringList{ekonom.fileName, telneplem.fileName}));
        QVERIFY(QFileInfo(ekonom.path()).isWritable());

        // The user's own version of a template stays; a deleted one comes back.
        QFile own(ekonom.path());
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write("vlastná šablóna");
        own.close();
        QVERIFY(QFile::remove(telneplem.path()));

        QCOMPARE(analysis::installTemplates(), QStringList{telneplem.fileName});
        QCOMPARE(analysis::installTemplates(), QStringList());
        QFile again(ekonom.path());
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(again.readAll()), QStringLiteral("vlastná šablóna"));
    }
};

// Creates the application and runs the slots. The moc file is included because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_MAIN(TestTemplates)
#include "tst_templates.moc"
