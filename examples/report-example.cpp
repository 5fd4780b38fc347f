// report-example: prints the rows of any SQL statement through the report engine.
//
//   report-example --socket PATH [--user NAME] --database NAME "SELECT …" [ReportName]
//                  [--param Name=value]… [--project FILE] [--pdf FILE] [--title TEXT] [--xlsx]
//
// With a report name the rows go to that layout of the report project, shown
// to it under the data set name the layout asks for. Without one they are
// listed in a plain layout written here as a small project file, one column per
// field. The report opens in the preview "Náhľad tlače" (print or save to PDF
// there) or, with --pdf, goes straight into the file. With --xlsx the rows also
// go into a workbook in the output folder, opened with the desktop's
// spreadsheet program. The database password is
// taken from BOVITRAK_DB_PASSWORD.
//
// Examples against the demo database (one command line each):
//   report-example --socket /tmp/bvt/mysqld.sock --database Bovidat
//       "SELECT kokr,stok,technik,meno,pris,IF(pris='0','vlastný',IF(pris='1','podnikový','iná príslušnosť'))
//        AS npris FROM ttechnik ORDER BY kokr,technik" ReportTechID
//       --param "NazRep=Inseminační technici -podľa podnikov"
//   report-example --socket /tmp/bvt/mysqld.sock --database Bovidat --pdf linie.pdf
//       "SELECT lin, nazlin FROM tlinia ORDER BY lin" --title "Línie býkov"

#include "analysis/spreadsheet/spreadsheet.h"
#include "db/dberror.h"
#include "db/tdmbovidat.h"
#include "reports/engine/reportproject.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

using namespace bovitrak;

namespace {

int fail(const QString &message)
{
    QTextStream(stderr) << "Chyba: " << message << Qt::endl;
    return 1;
}

bool isNumeric(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// A project with one plain list of the statement's fields: widths follow the
// longest value among the first rows, numbers are right-aligned and summed.
QString listProject(const reports::DataTable &rows, const QString &title)
{
    const QStringList fields = rows.fields();
    QString columns, sums;
    double total = 0;
    int firstSum = -1;
    for (int f = 0; f < fields.size(); ++f) {
        qsizetype longest = fields.at(f).size();
        bool numeric = false;
        for (int r = 0; r < std::min(rows.rowCount(), 500); ++r) {
            const QVariant v = rows.value(r, f);
            longest = std::max(longest, v.toString().size());
            numeric = numeric || isNumeric(v);
        }
        const double width = std::clamp<double>(double(longest), 5, 40) * 1.9 + 3;
        total += width;
        const QString field = fields.at(f).toHtmlEscaped();
        columns += QStringLiteral("      <column field=\"%1\" title=\"%1\" width=\"%2\"%3/>\n")
                       .arg(field)
                       .arg(width)
                       .arg(numeric ? QStringLiteral(" align=\"right\"") : QString());
        if (numeric && f > 0) {
            sums += QStringLiteral("<cell column=\"%1\">{sum:%1|0.##}</cell>").arg(field);
            if (firstSum < 0)
                firstSum = f;
        }
    }
    const QString orientation = total > 180 ? QStringLiteral("landscape") : QStringLiteral("portrait");
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<reports version=\"1\">\n"
               "  <report name=\"Zoznam\" dataset=\"Vysledok\" title=\"%1\" orientation=\"%2\" margins=\"15\">\n"
               "    <pageHeader><line><cell>{title}</cell><cell align=\"right\">vytlačené "
               "{date}</cell></line></pageHeader>\n"
               "    <columns>\n%3    </columns>\n"
               "    <detail stripe=\"#f2f2f2\"/>\n"
               "    <summary><line><cell column=\"%4\" span=\"%5\">Počet riadkov: {count}</cell>%6</line></summary>\n"
               "    <pageFooter><line><cell align=\"right\">strana {page} / {pages}</cell></line></pageFooter>\n"
               "  </report>\n"
               "</reports>\n")
        .arg(title.toHtmlEscaped(), orientation, columns, fields.value(0).toHtmlEscaped(),
             QString::number(firstSum > 0 ? firstSum : fields.size()), sums);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("report-example"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Vytlačí riadky ľubovoľného SQL príkazu cez zostavu projektu zostáv."));
    parser.addHelpOption();
    const QCommandLineOption socket(QStringLiteral("socket"), QStringLiteral("Soket servera MariaDB."),
                                    QStringLiteral("cesta"));
    const QCommandLineOption host(QStringLiteral("host"), QStringLiteral("Počítač so serverom."),
                                  QStringLiteral("počítač"), QStringLiteral("localhost"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("Používateľ databázy."),
                                  QStringLiteral("meno"));
    const QCommandLineOption database(QStringLiteral("database"), QStringLiteral("Databáza."), QStringLiteral("názov"),
                                      QStringLiteral("Bovidat"));
    const QCommandLineOption project(QStringLiteral("project"),
                                     QStringLiteral("Súbor zostáv (predvolený je inštalovaný)."),
                                     QStringLiteral("súbor"), reports::ReportProject::defaultFileName());
    const QCommandLineOption param(QStringLiteral("param"), QStringLiteral("Parameter zostavy v tvare Meno=hodnota."),
                                   QStringLiteral("Meno=hodnota"));
    const QCommandLineOption pdf(QStringLiteral("pdf"),
                                 QStringLiteral("Zapíše zostavu do súboru PDF namiesto náhľadu."),
                                 QStringLiteral("súbor"));
    const QCommandLineOption title(QStringLiteral("title"), QStringLiteral("Nadpis jednoduchého zoznamu."),
                                   QStringLiteral("text"), QStringLiteral("Zoznam"));
    const QCommandLineOption xlsx(QStringLiteral("xlsx"), QStringLiteral("Zapíše riadky aj do zošita a otvorí ho."));
    parser.addOptions({socket, host, user, database, project, param, pdf, title, xlsx});
    parser.addPositionalArgument(QStringLiteral("príkaz"), QStringLiteral("Príkaz SELECT."));
    parser.addPositionalArgument(QStringLiteral("zostava"), QStringLiteral("Názov zostavy projektu (nepovinný)."));
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    if (args.isEmpty() || args.size() > 2)
        parser.showHelp(1);

    db::ConnectionSettings settings;
    settings.socket = parser.value(socket);
    settings.host = parser.value(host);
    settings.user = parser.value(user);
    settings.database = parser.value(database);
    settings.password = qEnvironmentVariable("BOVITRAK_DB_PASSWORD");
    db::TDMBovidat dm;
    try {
        dm.open(settings);
    } catch (const db::DbError &e) {
        return fail(e.message());
    }
    QSqlQuery query(dm.connection());
    if (!query.exec(args.at(0)))
        return fail(query.lastError().text());

    if (parser.isSet(xlsx)) {
        QSqlQueryModel model;
        model.setQuery(args.at(0), dm.connection());
        while (model.canFetchMore())
            model.fetchMore();
        analysis::ExportSpec vystup;
        vystup.title = parser.value(title);
        const QString file = analysis::exportRecords(vystup, model);
        if (!file.isEmpty())
            QTextStream(stdout) << file << Qt::endl;
    }

    reports::ReportProject rp(parser.value(project));
    QTemporaryDir scratch;
    QString reportName = args.value(1);
    if (reportName.isEmpty()) {
        // No layout named: write a plain one and run it.
        const QString file = scratch.filePath(QStringLiteral("zoznam.xml"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) ||
            out.write(listProject(reports::DataTable::fromQuery(query), parser.value(title)).toUtf8()) < 0)
            return fail(QStringLiteral("nemožno zapísať %1").arg(file));
        out.close();
        rp.setFileName(file);
        reportName = QStringLiteral("Zoznam");
    }
    if (!rp.open())
        return 1;
    const reports::ReportLayout *layout = rp.layout(reportName);
    if (!layout)
        return fail(QStringLiteral("zostava %1 nie je v projekte; sú tam: %2")
                        .arg(reportName, rp.reportNames().join(QStringLiteral(", "))));
    rp.setDataSet(layout->dataSet, &query);
    for (const QString &p : parser.values(param)) {
        const qsizetype eq = p.indexOf(QLatin1Char('='));
        if (eq <= 0)
            return fail(QStringLiteral("parameter %1 nie je v tvare Meno=hodnota").arg(p));
        rp.setParam(p.left(eq), p.mid(eq + 1));
    }
    if (parser.isSet(pdf))
        rp.setOutput(reports::ReportProject::Output::Pdf, parser.value(pdf));
    if (!rp.executeReport(reportName))
        return 1;
    rp.close();
    if (parser.isSet(pdf))
        QTextStream(stdout) << parser.value(pdf) << ": " << rp.lastReport().pages.size() << " str." << Qt::endl;
    return 0;
}
