/*
 * Tests parseProject, which reads an XML report project into a list of ReportLayout values, and
 * checks the project file shipped with the program. The project helper wraps a report body in a
 * fixed reports and report skeleton, so the line numbers in the expected error messages are
 * predictable. One case checks that each element and attribute lands in the matching layout field.
 * Another checks that page bands declared at project level fill reports that lack their own. The
 * error cases expect an empty list and a message naming the line or the report.
 */
#include "reports/engine/reportlayout.h"
#include "reports/engine/reportproject.h"

#include <QFile>
#include <QtTest>

using namespace bovitrak::reports;

namespace {

QByteArray project(const QByteArray &reportBody, const QByteArray &reportAttributes = "name=\"R\" dataset=\"D\"")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<reports version=\"1\">\n<report " + reportAttributes + ">\n" +
           reportBody + "\n</report>\n</reports>\n";
}

} // namespace

class TestReportLayout : public QObject {
    Q_OBJECT

private slots:
    // One layout that uses every part: columns with title placeholders, a striped detail, a
    // two-field group with header and footer, a summary, and report attributes for title,
    // orientation, margins and size.
    void readsEveryPart()
    {
        QString error;
        const QList<ReportLayout> layouts =
            parseProject(project(R"(
  <columns background="none">
    <column field="krok" title="krOk" width="12"/>
    <column field="cena" title="cena {param:Mena}" width="20" align="right" format="###.##"/>
    <column name="spolu" title="spolu" width="10"/>
  </columns>
  <detail stripe="#eeeeee"/>
  <group fields="krok, podn" new-page="true">
    <header repeat="true">Okres {field:krok}</header>
    <footer><line border="none"><cell column="krok" span="2" bold="false">{count} ks</cell><cell column="spolu" size="+1">{sum:cena|0.00}</cell></line></footer>
  </group>
  <summary><line height="8"><cell width="30">Celkom</cell><cell align="right">{distinct:krok,podn}</cell></line></summary>)",
                                 "name=\"R\" dataset=\"D\" title=\"Zoznam {param:Obd}\" "
                                 "orientation=\"landscape\" margins=\"10 11 12 13\" size=\"8\""),
                         &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(layouts.size(), 1);
        const ReportLayout &r = layouts.first();
        QCOMPARE(r.name, QStringLiteral("R"));
        QCOMPARE(r.dataSet, QStringLiteral("D"));
        QCOMPARE(r.orientation, QPageLayout::Landscape);
        // margins="10 11 12 13" is read as top, right, bottom, left: QMarginsF takes left, top,
        // right, bottom, giving (13, 10, 11, 12).
        QCOMPARE(r.margins, QMarginsF(13, 10, 11, 12));
        QCOMPARE(r.fontSize, 8.0);
        QCOMPARE(r.columns.size(), 3);
        QCOMPARE(r.columns.at(1).align, Qt::AlignRight);
        QCOMPARE(r.columns.at(1).format, QStringLiteral("###.##"));
        // The title "cena {param:Mena}" splits into a literal part "cena " and then a Param part,
        // so the placeholder is part 1.
        QCOMPARE(r.columns.at(1).title.at(1).kind, TextPart::Kind::Param);
        // A column with only a name and no field has an empty field.
        QCOMPARE(r.columns.at(2).field, QString());
        QCOMPARE(r.detail.stripe, QColor(0xee, 0xee, 0xee));
        QCOMPARE(r.groups.size(), 1);
        // The list "krok, podn" is split on the comma and the blank is dropped.
        QCOMPARE(r.groups.first().fields, QStringList({QStringLiteral("krok"), QStringLiteral("podn")}));
        QVERIFY(r.groups.first().newPage);
        QVERIFY(r.groups.first().header.repeat);
        const Line &footer = r.groups.first().footer.lines.first();
        QCOMPARE(footer.cells.size(), 2);
        // span="2" makes the cell cover the krok column and the next one.
        QCOMPARE(footer.cells.at(0).span, 2);
        QCOMPARE(footer.cells.at(0).text.first().kind, TextPart::Kind::Count);
        QCOMPARE(footer.cells.at(1).text.first().kind, TextPart::Kind::Sum);
        // In "{sum:cena|0.00}" the text after the pipe becomes the part's format.
        QCOMPARE(footer.cells.at(1).text.first().format, QStringLiteral("0.00"));
        // A size written with a sign, "+1", is marked as relative to the report's font size.
        QVERIFY(footer.cells.at(1).style.sizeRelative);
        QCOMPARE(r.summary.lines.first().height, 8.0);
        QCOMPARE(r.summary.lines.first().cells.at(0).width, 30.0);
        // {distinct:krok,podn} keeps both names as the part's field list.
        QCOMPARE(r.summary.lines.first().cells.at(1).text.first().fields,
                 QStringList({QStringLiteral("krok"), QStringLiteral("podn")}));
        // Each field read appears once, krok being used by both a column and the group: the group
        // fields krok and podn come ahead of the column field cena, and the field-less column
        // spolu adds nothing.
        QCOMPARE(r.fields(), QStringList({QStringLiteral("krok"), QStringLiteral("podn"), QStringLiteral("cena")}));
    }

    void sharedPageBandsFillReportsWithoutTheirOwn()
    {
        QString error;
        // A pageFooter directly under reports is shared: A has none of its own, while B declares
        // one.
        const QList<ReportLayout> layouts = parseProject(R"(<reports>
  <pageFooter>strana {page} / {pages}</pageFooter>
  <report name="A" dataset="D"><columns><column field="x"/></columns></report>
  <report name="B" dataset="D"><columns><column field="x"/></columns><pageFooter>vlastná</pageFooter></report>
</reports>)",
                                                         &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(layouts.size(), 2);
        // A receives the shared footer "strana {page} / {pages}", four parts: "strana ", {page}, "
        // / ", {pages}.
        QCOMPARE(layouts.at(0).pageFooter.lines.first().cells.first().text.size(), 4);
        // B's own footer wins over the shared one.
        QCOMPARE(layouts.at(1).pageFooter.lines.first().cells.first().text.first().text, QStringLiteral("vlastná"));
    }

    void errorsNameTheLine_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("message");
        const QByteArray columns = "<columns><column field=\"x\"/></columns>";
        QTest::newRow("not XML") << QByteArray("<reports><report") << "riadok 1";
        QTest::newRow("wrong root") << QByteArray("<layouts/>") << "riadok 1: koreňový prvok musí byť <reports>";
        QTest::newRow("no report") << QByteArray("<reports/>") << "súbor neobsahuje žiadnu zostavu";
        // footer is no report element; only pageFooter is.
        QTest::newRow("unknown element") << project(columns + "\n<footer/>") << "riadok 5: neznámy prvok <footer>";
        // The misspelled widht is rejected rather than ignored.
        QTest::newRow("unknown attribute") << project("<columns><column field=\"x\" widht=\"3\"/></columns>")
                                           << "riadok 4: prvok <column> nepozná atribút widht";
        QTest::newRow("unknown placeholder")
            << project(columns + "\n<summary>{suma:x}</summary>") << "riadok 5: neznáma značka {suma:x}";
        QTest::newRow("unclosed placeholder")
            << project(columns + "\n<summary>{sum:x</summary>") << "riadok 5: neuzavretá značka";
        QTest::newRow("aggregate without field")
            << project(columns + "\n<summary>{sum}</summary>") << "riadok 5: {sum:…} potrebuje názov";
        // Errors found after reading name the report instead of a line.
        QTest::newRow("cell under unknown column")
            << project(columns + "\n<summary><line><cell column=\"y\">a</cell></line></summary>")
            << "zostava R nemá stĺpec y";
        // x is the only column, so a span of 2 starting at it runs past the last column.
        QTest::newRow("span past the last column")
            << project(columns + "\n<summary><line><cell column=\"x\" span=\"2\">a</cell></line></summary>")
            << "presahuje posledný stĺpec";
        QTest::newRow("no data set") << project(columns, "name=\"R\"") << "zostava R potrebuje atribút dataset";
        QTest::newRow("bad orientation") << project(columns, "name=\"R\" dataset=\"D\" orientation=\"wide\"")
                                         << "orientation má byť portrait alebo landscape";
        QTest::newRow("bad margins") << project(columns, "name=\"R\" dataset=\"D\" margins=\"1 2 x\"")
                                     << "nie sú okraje v mm";
        QTest::newRow("bad colour") << project("<columns background=\"sivá\"><column field=\"x\"/></columns>")
                                    << "background=\"sivá\" nie je farba";
        QTest::newRow("group without fields")
            << project(columns + "\n<group><header>a</header></group>") << "skupina potrebuje atribút fields";
        // A report with neither columns nor detail lines has nothing to print per row, even if it
        // has a summary.
        QTest::newRow("nothing to print per row")
            << project("<summary>a</summary>") << "nemá stĺpce ani riadky detailu";
        // Two reports with the same name make the whole project fail.
        QTest::newRow("report twice") << QByteArray("<reports><report name=\"R\" dataset=\"D\">" + columns +
                                                    "</report>\n<report name=\"R\" dataset=\"D\">" + columns +
                                                    "</report></reports>")
                                      << "zostava R je uvedená dvakrát";
    }
    void errorsNameTheLine()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, message);
        QString error;
        // A failing project gives no layouts at all, not the ones read before the error; the
        // message must contain the expected fragment.
        QVERIFY(parseProject(xml, &error).isEmpty());
        QVERIFY2(error.contains(message), qPrintable(error));
    }

    // The layouts the reference lists print, as the program ships them.
    void shippedProjectHoldsTheReferenceLists_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("dataSet");
        QTest::newRow("ReportDSkrt") << "ReportDSkrt"
                                     << "Dodavatelia";
        QTest::newRow("ReportDUpln") << "ReportDUpln"
                                     << "Dodavatelia";
        QTest::newRow("ReportOSkrt") << "ReportOSkrt"
                                     << "Odberatelia";
        QTest::newRow("ReportOUpln") << "ReportOUpln"
                                     << "Odberatelia";
        QTest::newRow("ReportBOodb") << "ReportBOodb"
                                     << "CenyBykOdb";
        QTest::newRow("ReportBObyk") << "ReportBObyk"
                                     << "CenyBykOdb";
        QTest::newRow("ReportTechID") << "ReportTechID"
                                      << "Technici";
    }
    // For each reference list, the shipped file must parse without error and hold that report with
    // its data set, A4 paper, at least one column and a page footer.
    void shippedProjectHoldsTheReferenceLists()
    {
        QFETCH(QString, report);
        QFETCH(QString, dataSet);
        // The file is found at ReportProject::defaultFileName(); failing to open it fails the case
        // with the path shown.
        QFile file(ReportProject::defaultFileName());
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QString error;
        const QList<ReportLayout> layouts = parseProject(file.readAll(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const auto found =
            std::find_if(layouts.begin(), layouts.end(), [&report](const ReportLayout &l) { return l.name == report; });
        QVERIFY(found != layouts.end());
        QCOMPARE(found->dataSet, dataSet);
        QCOMPARE(found->pageSize, QPageSize::A4);
        QVERIFY(!found->columns.isEmpty());
        QVERIFY(found->pageFooter.defined);
    }
};

QTEST_GUILESS_MAIN(TestReportLayout)
#include "tst_reportlayout.moc"
