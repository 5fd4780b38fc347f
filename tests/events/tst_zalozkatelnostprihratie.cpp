// Pregnancy results posted from the "&Teľnosť" sheet inside the reporting work
// area: three cows chosen, 9 and 0 typed in the quick entry, 2 left in the
// result box and stored by leaving the sheet, then "aktualizácia databázy": the
// inseminations updated, the "02" cow culled and no longer due, "ReportVTel"
// printed with the period, the main window's follow-up steps.
#include "common/datumy.h"
#include "common/prehladinseminacii.h"
#include "db/tdmbovidat.h"
#include "events/tframeouhlasinsem.h"
#include "events/zalozkatelnost.h"
#include "reports/engine/reportproject.h"
#include "support/formular.h"
#include "support/pdftext.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/davkazaznamov.h"
#include "ui/poledatumu.h"
#include "ui/prepojenie.h"
#include "ui/radiogroup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace bovitrak;

namespace {
// The test database is created fresh under this name in initTestCase and dropped in
// cleanupTestCase.
const QString DbName = QStringLiteral("tst_zalozkatelnostprihratie");
// The fixed "today" is given to nastavDnes so that the cull date checked later is known in
// advance; cleanupTestCase resets it with an invalid QDate.
const QDate Dnes(2024, 5, 6);
// Appends n to the prefix, so cow(3) is "SK000000000003"; every call here passes one digit (1 to
// 4).
QString cow(int n)
{
    return QStringLiteral("SK00000000000%1").arg(n);
}
} // namespace

// Drives the Teľnosť sheet inside TFrameOUHlasInsem; the fields record what the frame sends back
// through its Prepojenie hooks.
class TestZalozkaTelnostPrihratie : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    QTemporaryDir dir;
    // Last text sent to status panel 1; calls for any other panel are ignored.
    QString status;
    // One entry per ObnovPrehladInseminacii call, holding the cow list it received; the test
    // expects exactly one call.
    QList<QStringList> obnovene;
    // Counts NaplnStromZvierat calls.
    int stromy = 0;

    // Reports are written to this file, so it is removed before each print to make sure the text
    // read back comes from that print.
    QString pdf() const { return dir.filePath(QStringLiteral("out.pdf")); }
    // Columns are joined with '|' and rows with ';', giving strings such as
    // "[09]|1;[00]|1;[02]|1".
    QString rows(const QString &statement) { return test::rowsText(dm, statement, QLatin1Char('|'), QLatin1Char(';')); }
    // Clicks the radio button at the given index, then processes events so the sheet has reacted
    // before the next check.
    static void choose(events::ZalozkaTelnost &s, int item)
    {
        QTest::mouseClick(s.RadioGroupTelD->button(item), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Types the text and presses Return, as a user does in the quick entry box.
    static void enter(QLineEdit *box, const QString &text)
    {
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        // The PDF output goes into this directory, so it must exist.
        QVERIFY(dir.isValid());
        test::openFreshDatabase(dm, DbName);
        common::datum::nastavDnes(Dnes);
        // Reports go to the PDF file instead of the preview; cleanupTestCase switches back to
        // Preview.
        reports::project().setOutput(reports::ReportProject::Output::Pdf, pdf());
        test::exec(dm, QStringLiteral("INSERT INTO todb_pod (krok,podn,podn_nazov) VALUES ('101','001','PD Lúky')"));
        // Cows 1 to 3 are inseminated on 1, 2 and 3 February, which falls inside the period 01.02.
        // to 03.02.2024 chosen later.
        for (int n = 1; n <= 3; ++n) {
            test::addCow(dm, cow(n));
            test::addInsemination(dm, cow(n), QDate(2024, 2, n));
        }
        // Due after the chosen period: stays due.
        test::addCow(dm, cow(4));
        // 10 March is after the period's end on 3 February.
        test::addInsemination(dm, cow(4), QDate(2024, 3, 10));
        // The overviews are rebuilt once, after every insemination has been inserted.
        common::PrehladInseminacii::obnov(dm);
    }
    void cleanupTestCase()
    {
        reports::project().setOutput(reports::ReportProject::Output::Preview);
        common::datum::nastavDnes(QDate());
        test::dropDatabase(dm, DbName);
    }

    void typedResultsArePosted()
    {
        // Records every message so the test can assert which ones were shown.
        test::ScriptedDialogs dialogs;
        ui::Prepojenie p;
        p.nastavStatus = [this](int panel, const QString &text) {
            if (panel == 1)
                status = text;
        };
        p.NaplnStromZvierat = [this] { ++stromy; };
        // The hook records the cows and also refreshes their overviews, so the later choice of
        // cows reads current data.
        p.ObnovPrehladInseminacii = [this](const QStringList &kravy) {
            obnovene << kravy;
            common::PrehladInseminacii::obnovPreKravy(dm, kravy);
        };
        events::TFrameOUHlasInsem frame(dm, p);
        QVERIFY(test::showActive(frame));
        frame.vstup();
        test::najdi<QTabWidget>(&frame, QStringLiteral("PageControlOUHlasInsem"))
            ->setCurrentWidget(test::najdi(&frame, QStringLiteral("TabSheetTelnost")));
        events::ZalozkaTelnost &s = *test::najdi<events::ZalozkaTelnost>(&frame, QStringLiteral("ZalozkaTelnost"));

        // Item 0 chooses the period: confirm it, set its end to 3 February, confirm again; item 1
        // then opens the entry, which must raise no message.
        choose(s, 0);
        s.ButtonHlasTelOkrPotvrd->click();
        s.DateTimePickerTDo->setDate(QDate(2024, 2, 3));
        s.ButtonTPotvrd->click();
        choose(s, 1);
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
        // The batch holds cows 1 to 3 in the order they were inserted.
        QCOMPARE(rows(QStringLiteral("SELECT cis_plem FROM davka_tel ORDER BY Davka_tel_ID")),
                 QStringList({cow(1), cow(2), cow(3)}).join(QLatin1Char(';')));
        // Each Return stores one result and moves to the next cow, so after two entries the record
        // shows cow 3.
        enter(s.EditZTel, QStringLiteral("9"));
        enter(s.EditZTel, QStringLiteral("0"));
        QCOMPARE(s.DBEditTPlem->text(), cow(3));

        // The result typed into the box but not entered is stored when the sheet is left.
        s.DBEditZTEL->setText(QStringLiteral("02"));
        s.DBEditZTEL->setModified(true);
        // Each sheet shows its own status text, and again when it is back.
        const QString statusTelnosti = status;
        QVERIFY(!statusTelnosti.isEmpty());
        auto *zalozky = test::najdi<QTabWidget>(&frame, QStringLiteral("PageControlOUHlasInsem"));
        // The Right key moves to TabSheetOtelenia, and leaving the sheet stores the pending "02";
        // results are shown in brackets so that the two-digit form "09" is visible.
        QTest::keyClick(zalozky->tabBar(), Qt::Key_Right);
        QCOMPARE(zalozky->currentWidget(), test::najdi(&frame, QStringLiteral("TabSheetOtelenia")));
        QCOMPARE(rows(QStringLiteral("SELECT CONCAT('[',znak_vTEL,']'),Status_zaznamu FROM davka_tel "
                                     "ORDER BY Davka_tel_ID")),
                 QStringLiteral("[09]|1;[00]|1;[02]|1"));
        // The Otelenia sheet shows an empty status, and returning with the Left key brings back
        // the Teľnosť text.
        QCOMPARE(status, QString());
        QTest::keyClick(zalozky->tabBar(), Qt::Key_Left);
        QCOMPARE(zalozky->currentWidget(), test::najdi(&frame, QStringLiteral("TabSheetTelnost")));
        QCOMPARE(status, statusTelnosti);

        QFile::remove(pdf());
        // Item 2 posts the batch and must show exactly one message, with this caption.
        choose(s, 2);
        QCOMPARE(dialogs.texts(),
                 QStringList{QStringLiteral("Teľnosť vyšetrených plemenníc bola zaznamenaná do databázy !")});
        QCOMPARE(dialogs.last().caption, QStringLiteral("Aktualizácia databázy"));
        // Cow 4 keeps its earlier value 88, because it was not in the batch.
        QCOMPARE(rows(QStringLiteral("SELECT cis_plem,znak_TEL FROM tplem_in ORDER BY cis_plem")),
                 QStringLiteral("%1|09;%2|00;%3|02;%4|88").arg(cow(1), cow(2), cow(3), cow(4)));
        // Only cow 3 gets a cull row, with reason 60 and the fixed date.
        QCOMPARE(rows(QStringLiteral("SELECT cis_plem,dovod_vyr,dat_vyr FROM tplem_zu WHERE dat_vyr IS NOT NULL")),
                 cow(3) + QStringLiteral("|60|") + Dnes.toString(Qt::ISODate));
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM davka_tel")), QStringLiteral("0"));
        // After posting: the batch is emptied, the overview hook is called once with all three
        // cows, the tree is refilled once, the radio choice is cleared to -1 and the status shows
        // a count of 0.
        QCOMPARE(obnovene.size(), 1);
        QCOMPARE(obnovene.first(), (QStringList{cow(1), cow(2), cow(3)}));
        QCOMPARE(stromy, 1);
        QCOMPARE(s.RadioGroupTelD->itemIndex(), -1);
        QCOMPARE(status, QStringLiteral(" počet plemenníc na vyšetrenie: 0"));
        // Reads the first page of the PDF with its whitespace simplified and checks that the
        // period and the count of 3 cows are printed.
        const QString printed = test::simplifiedLines(test::pdfPages(pdf()).value(0)).join(QLatin1Char('\n'));
        QVERIFY2(printed.contains(QStringLiteral("01.02.2024 - 03.02.2024")), qPrintable(printed));
        QVERIFY2(printed.contains(QStringLiteral("Počet vyšetrených plemenníc: 3")), qPrintable(printed));

        // "Tlač poslednej dávky": the same results with their period again, from the kept rows.
        QFile::remove(pdf());
        QTest::mouseClick(test::najdi<QToolButton>(&frame, QStringLiteral("ButtonTlacPoslednej")), Qt::LeftButton);
        // The reprint adds no message; there is still one entry.
        QCOMPARE(dialogs.entries.size(), 1);
        const QString znova = test::simplifiedLines(test::pdfPages(pdf()).value(0)).join(QLatin1Char('\n'));
        QVERIFY2(znova.contains(QStringLiteral("01.02.2024 - 03.02.2024")), qPrintable(znova));
        QVERIFY2(znova.contains(QStringLiteral("Počet vyšetrených plemenníc: 3")), qPrintable(znova));
        for (int n = 1; n <= 3; ++n)
            QVERIFY2(znova.contains(cow(n)), qPrintable(znova));

        // Chosen again: only the cow without a result is due.
        dialogs.clear();
        // Choosing the period again fills t_VysKrav, and only cow 4, which has no result, is in
        // it.
        choose(s, 0);
        QCOMPARE(rows(QStringLiteral("SELECT cis_plem FROM t_VysKrav")), cow(4));
    }
};

QTEST_MAIN(TestZalozkaTelnostPrihratie)
#include "tst_zalozkatelnostprihratie.moc"
