// The calving batch checked, listed, posted and printed from its tab sheet
// inside the reporting work area, as the user does it: a refused calving shown
// with its message and printed, posting refused; the record deleted, the batch
// checked again and posted with the main window's follow-up steps; then
// "opis záznamov dávky" and Yes empty it; "Tlač poslednej dávky" prints the
// posted batch again after that, and before any posting says there is none.
#include "common/datumy.h"
#include "common/prehladinseminacii.h"
#include "db/tdmbovidat.h"
#include "events/kontroladavky.h"
#include "events/tframeouhlasinsem.h"
#include "events/zalozkaotelenia.h"
#include "reports/engine/reportproject.h"
#include "support/formular.h"
#include "support/pdftext.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/davkazaznamov.h"
#include "ui/dbnavigator.h"
#include "ui/grid.h"
#include "ui/prepojenie.h"
#include "ui/radiogroup.h"

#include <QRadioButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace bovitrak;
using Button = ui::DBNavigator::Button;

namespace {
// Name of the test database: initTestCase creates it fresh and cleanupTestCase drops it.
const QString DbName = QStringLiteral("tst_zalozkaoteleniakontrola");
// Fixed "today" handed to common::datum::nastavDnes so every date here is reproducible; Otelenie
// is 12 days earlier, 2025-05-20. Cleanup passes an invalid QDate to undo it.
const QDate Dnes(2025, 6, 1);
const QDate Otelenie = Dnes.addDays(-12);
// Inseminated 280 days before her calving, pregnant: the calving passes.
const QString Dobra = QStringLiteral("SK000000000001");
// Culled: her calving is refused.
const QString Vyradena = QStringLiteral("SK000000000003");
// The trailing space belongs to the caption the check shows, and the comparisons need it.
const QString KontrolaSuhrn = QStringLiteral("Kontrola dávky ");
const QString Aktualizacia = QStringLiteral("Aktualizácia databázy");
const QString Opis = QStringLiteral("Opis záznamov dávky");
} // namespace

class TestZalozkaOteleniaKontrola : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    // Holds out.pdf, which every print in the test writes; the directory goes away with the test
    // object.
    QTemporaryDir dir;
    std::unique_ptr<events::TFrameOUHlasInsem> frame;
    // Non-owning pointer to the calving tab inside frame; it dangles once cleanupTestCase resets
    // frame.
    events::ZalozkaOtelenia *s = nullptr;
    // Last text the frame sent to status panel 1; other panels are ignored.
    QString status;
    // Each cow list passed to ObnovPrehladInseminacii, in call order, so the test can tell how
    // many times posting asked for it.
    QList<QStringList> obnovene;
    // Counts calls of NaplnStromZvierat.
    int stromy = 0;

    QString pdf() const { return dir.filePath(QStringLiteral("out.pdf")); }
    // Only the first page of the PDF is read, its lines simplified and joined by newlines. Callers
    // delete the file before each print so an older print cannot satisfy a check.
    QString printed() const { return test::simplifiedLines(test::pdfPages(pdf()).value(0)).join(QLatin1Char('\n')); }
    // Columns are joined by '|' and rows by ';', so one single-column row compares equal to its
    // bare value.
    QString rows(const QString &statement) { return test::rowsText(dm, statement, QLatin1Char('|'), QLatin1Char(';')); }
    void choose(ui::RadioGroup *group, int item)
    {
        // A hidden group fails the test here, which keeps a click on an invisible option from
        // passing unnoticed.
        QVERIFY(group->isVisible());
        group->button(item)->click();
        // Lets the reactions to the click run before the caller asserts on them.
        QCoreApplication::processEvents();
    }
    QStringList shownCows() const
    {
        // The cis_plem column index is looked up in the batch's record, so the helper keeps
        // working if the grid's column order changes.
        return test::columnValues(s->DBGridOtlD, s->davka->data()->record().indexOf(QStringLiteral("cis_plem")));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        test::openFreshDatabase(dm, DbName);
        common::datum::nastavDnes(Dnes);
        // Prints go to the PDF file instead of a preview; cleanup switches back to Preview.
        reports::project().setOutput(reports::ReportProject::Output::Pdf, pdf());
        // The krok/podn pair and herd used by the cows and the batch rows, the same pair AktKrok
        // and AktPodn return.
        test::exec(dm,
                   QStringLiteral("INSERT INTO todb_pod (krok,podn,podn_nazov) VALUES ('101','002','Agro Dolina')"));
        test::exec(
            dm, QStringLiteral("INSERT INTO todb_chv (krok,podn,chma,chov_nazov) VALUES ('101','002','005','Horný')"));
        for (const QString &cow : {Dobra, Vyradena}) {
            test::addCow(dm, cow, QStringLiteral("101"), QStringLiteral("002"), QStringLiteral("005"),
                         QStringLiteral("3"));
            // One insemination per cow, 280 days before the calving date.
            test::addInsemination(dm, cow, Otelenie.addDays(-280), 1, 0, QStringLiteral("101"), QStringLiteral("002"),
                                  QStringLiteral("005"));
        }
        test::exec(dm, QStringLiteral("UPDATE tplem_in SET znak_TEL = '09'"));
        // Gives Vyradena a culling date and reason; this is what makes her calving the one refused
        // with "Otelenie k vyradenej plemennici".
        test::exec(dm,
                   QStringLiteral("UPDATE tplem_zu SET dat_vyr = '2025-03-01', dovod_vyr = '60' WHERE cis_plem = '") +
                       Vyradena + QStringLiteral("'"));
        // Rebuilds the insemination overview after the raw inserts, before the frame reads it.
        common::PrehladInseminacii::obnov(dm);
        // One batch row per cow with Status_zaznamu 1; cis_plemC drops the two-letter prefix, e.g.
        // "000000000001", and Dat_otel is 2025-05-20.
        for (const QString &cow : {Dobra, Vyradena})
            test::exec(dm,
                       QStringLiteral("INSERT INTO davka_otl (cis_plem,cis_plemZ,cis_plemC,krok,podn,chom,Dat_otel,"
                                      "znak_POHL,Status_zaznamu) VALUES ('%1','SK','%2','101','002','005','%3','02',1)")
                           .arg(cow, cow.mid(2), Otelenie.toString(Qt::ISODate)));

        ui::Prepojenie p;
        p.AktKrok = [] { return QStringLiteral("101"); };
        p.AktPodn = [] { return QStringLiteral("002"); };
        // Only panel 1 is kept; the check writes its record count there.
        p.nastavStatus = [this](int panel, const QString &text) {
            if (panel == 1)
                status = text;
        };
        p.NaplnStromZvierat = [this] { ++stromy; };
        p.ObnovPrehladInseminacii = [this](const QStringList &kravy) {
            obnovene << kravy;
            // Besides recording the list, it refreshes the overview for just those cows.
            common::PrehladInseminacii::obnovPreKravy(dm, kravy);
        };
        frame = std::make_unique<events::TFrameOUHlasInsem>(dm, p);
        s = test::najdi<events::ZalozkaOtelenia>(frame.get(), QStringLiteral("ZalozkaOtelenia"));
        // The window must be shown and active before vstup; the isVisible checks later depend on
        // it.
        QVERIFY(test::showActive(*frame));
        frame->vstup();
        // Brings the calving tab sheet to the front, so its widgets count as visible.
        test::najdi<QTabWidget>(frame.get(), QStringLiteral("PageControlOUHlasInsem"))
            ->setCurrentWidget(test::najdi(frame.get(), QStringLiteral("TabSheetOtelenia")));
    }
    void cleanupTestCase()
    {
        // The frame goes first, which leaves s dangling; nothing after this line may use it.
        frame.reset();
        reports::project().setOutput(reports::ReportProject::Output::Preview);
        common::datum::nastavDnes(QDate());
        test::dropDatabase(dm, DbName);
    }

    void checkDeletePostAndPrint()
    {
        // Records every message, and answers each question from the answers queue.
        test::ScriptedDialogs dialogs;
        // A live reference to the frame's check state, read again after each step.
        const events::StavKontroly &stav = frame->stavKontroly();
        auto *tlacPoslednej = test::najdi<QToolButton>(frame.get(), QStringLiteral("ButtonTlacPoslednej"));
        QVERIFY(tlacPoslednej->isVisible());

        // No calving batch posted yet.
        QTest::mouseClick(tlacPoslednej, Qt::LeftButton);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Zatiaľ nebola prihratá žiadna dávka otelení !")});
        QCOMPARE(dialogs.last().caption, QStringLiteral("Tlač poslednej dávky"));
        dialogs.clear();

        // The check: the culled cow's calving refused, the grid left with it and its message.
        choose(s->RadioGroupOtlD, 1);
        // Only the summary message is shown, with an error icon; the per-record reason goes into
        // the grid instead.
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Dávka obsahuje chybné záznamy !")});
        QCOMPARE(dialogs.last().caption, KontrolaSuhrn);
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        // The count covers both batch rows, though the grid is then narrowed to the refused one.
        QCOMPARE(status, QStringLiteral(" počet ks:  2"));
        QVERIFY(stav.skontrolovana(events::Davka::Otelenia));
        QCOMPARE(shownCows(), QStringList{Vyradena});
        const int chyby = s->davka->data()->record().indexOf(QStringLiteral("ERR_oznam"));
        // The error column is shown only while the batch holds errors; it is hidden again after
        // the record is deleted.
        QVERIFY(!s->DBGridOtlD->isColumnHidden(chyby));
        QCOMPARE(test::columnValues(s->DBGridOtlD, chyby),
                 QStringList{QStringLiteral("* Otelenie k vyradenej plemennici ! ")});
        // Neither the posting options nor the record actions are offered while errors remain; the
        // navigator keeps only its moving buttons.
        QVERIFY(!s->RadioGroupOtlA->isVisible());
        QVERIFY(!s->RadioGroupOtlDV->isVisible());
        QCOMPARE(s->DBNavigatorOtlDV->visibleButtons(), ui::DBNavigator::movingButtons());

        // Its error list printed; posting refused by the checks' own rule.
        dialogs.clear();
        QFile::remove(pdf());
        // Item 2 prints the error list with no dialog, and the good cow is left out of it.
        choose(s->RadioGroupOtlD, 2);
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
        QVERIFY2(printed().contains(Vyradena), qPrintable(printed()));
        QVERIFY2(printed().contains(QStringLiteral("Otelenie k vyradenej plemennici")), qPrintable(printed()));
        QVERIFY(!printed().contains(Dobra));
        // Called directly, so the method's own refusal is what is tested, not the hidden radio
        // group.
        s->aktualizaciaDatabazy();
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Dávka otelení obsahuje chybné záznamy !")});
        QCOMPARE(dialogs.last().caption, Aktualizacia);
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM tplem_ot")), QStringLiteral("0"));

        // The refused record deleted: the batch counts as not checked.
        dialogs.clear();
        // Item 0 asks before anything else; with nothing enqueued the scripted answer is No. The
        // check state is cleared either way.
        choose(s->RadioGroupOtlD, 0);
        QCOMPARE(dialogs.last().kind, QStringLiteral("ask")); // "No": the batch kept
        QVERIFY(!stav.skontrolovana(events::Davka::Otelenia));
        QVERIFY(s->DBGridOtlD->isColumnHidden(chyby));
        choose(s->RadioGroupOtlDV, 2);
        // The refused cow's row is made current, so Delete removes her and not the good cow.
        QVERIFY(s->davka->nastavNaRiadok({QStringLiteral("cis_plem")}, {Vyradena}, Qt::CaseSensitive));
        // Yes for the delete confirmation.
        dialogs.answers.enqueue(true);
        test::press(s->DBNavigatorOtlDV, Button::Delete);
        QCOMPARE(rows(QStringLiteral("SELECT cis_plem FROM davka_otl")), Dobra);
        dialogs.clear();
        // Refused because the deletion cleared the check state, not because errors remain.
        s->chybneZaznamy();
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Dávka otelení nie je skontrolovaná !")});
        QCOMPARE(dialogs.last().caption, QStringLiteral("Chybné záznamy dávky"));

        // Checked again without errors: "Prihratie:" offered, nothing selected.
        dialogs.clear();
        choose(s->RadioGroupOtlD, 1);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Dávka je bez chybných záznamov !")});
        QCOMPARE(dialogs.last().caption, KontrolaSuhrn);
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Information);
        QVERIFY(s->RadioGroupOtlA->isVisible());
        // No option is preselected, so showing the group cannot post by itself.
        QCOMPARE(s->RadioGroupOtlA->itemIndex(), -1);

        // "opis" before the posting is refused.
        dialogs.clear();
        // Asked for before posting, it is refused and the group is hidden, so the check is run
        // again to bring the group back.
        choose(s->RadioGroupOtlA, 1);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Dávka nebola ešte prihratá do databázy !")});
        QVERIFY(!s->RadioGroupOtlA->isVisible());
        choose(s->RadioGroupOtlD, 1);

        // Posted: the calving written, the heifer a cow, the follow-up steps for her.
        dialogs.clear();
        choose(s->RadioGroupOtlA, 0);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Dávka otelení je prihratá do databázy !")});
        QCOMPARE(dialogs.last().caption, Aktualizacia);
        QCOMPARE(rows(QStringLiteral("SELECT cis_plem, dat_otel, znak_POHL FROM tplem_ot")),
                 Dobra + QLatin1Char('|') + Otelenie.toString(Qt::ISODate) + QStringLiteral("|02"));
        // Both tables hold the new znak_KTG for the cow after the posting.
        QCOMPARE(rows(QStringLiteral("SELECT a.znak_KTG, z.znak_KTG FROM tanimal AS a JOIN tplem_zu AS z "
                                     "ON (z.cis_plem = a.cis_plem) WHERE a.cis_plem = '") +
                      Dobra + QStringLiteral("'")),
                 QStringLiteral("1|1"));
        // The follow-up steps run once and only for the posted cow; the deleted one never reaches
        // them.
        QCOMPARE(obnovene, QList<QStringList>{QStringList{Dobra}});
        QCOMPARE(stromy, 1);
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM t_VprBykIns WHERE typ = '2' AND cis_plem = '") + Dobra +
                      QStringLiteral("'")),
                 QStringLiteral("1"));
        QVERIFY(stav.prihrata(events::Davka::Otelenia));
        QCOMPARE(rows(QStringLiteral("SELECT cis_plem FROM davka_otl")), Dobra); // kept until "opis"
        // Posting the kept batch again: refused as posted already (not by the
        // server's duplicate key), nothing written, "opis" still offered.
        dialogs.clear();
        choose(s->RadioGroupOtlA, 0);
        // Exactly one message, so neither a second success nor a database error was shown.
        QCOMPARE(dialogs.entries.size(), 1);
        QCOMPARE(dialogs.last().text, QStringLiteral("Dávka otelení je už prihratá do databázy !"));
        QCOMPARE(dialogs.last().caption, QStringLiteral("Aktualizácia databázy"));
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM tplem_ot")), QStringLiteral("1"));
        QVERIFY(stav.prihrata(events::Davka::Otelenia));
        QVERIFY(s->RadioGroupOtlA->isVisible());
        QCOMPARE(obnovene.size(), 1);

        // "opis záznamov dávky": printed, then Yes empties the batch.
        dialogs.clear();
        QFile::remove(pdf());
        // Yes for the question asked after the batch is printed.
        dialogs.answers.enqueue(true);
        choose(s->RadioGroupOtlA, 1);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Vymazať prihratú dávku otelení (doporučené) ? ")});
        QCOMPARE(dialogs.last().caption, Opis);
        QVERIFY2(printed().contains(Dobra), qPrintable(printed()));
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM davka_otl")), QStringLiteral("0"));
        QVERIFY(!s->RadioGroupOtlA->isVisible());
        // With the batch emptied, the grid is hidden too.
        QVERIFY(!s->DBGridOtlD->isVisible());

        // The batch emptied, its print is still had: Enter on "Tlač poslednej dávky".
        dialogs.clear();
        QFile::remove(pdf());
        // Enter on the focused button has to act like the click used at the start.
        tlacPoslednej->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tlacPoslednej, Qt::Key_Return);
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
        QVERIFY2(printed().contains(Dobra), qPrintable(printed()));
        // The reprint shows only the posted batch; the refused cow was never posted.
        QVERIFY(!printed().contains(Vyradena));
    }
};

QTEST_MAIN(TestZalozkaOteleniaKontrola)
#include "tst_zalozkaoteleniakontrola.moc"
