// The insemination tab sheet from a typed batch to the herd records: "kontrola
// dávky" with its refused records and the culled-cow question, "chybné záznamy
// dávky", and "aktualizácia databázy" of "Prihratie:", whole or broken.
#include "common/datumy.h"
#include "common/prehladinseminacii.h"
#include "db/dberror.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "events/kontroladavky.h"
#include "events/zalozkainseminacie.h"
#include "support/formular.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/davkazaznamov.h"
#include "ui/dbnavigator.h"
#include "ui/prepojenie.h"
#include "ui/radiogroup.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

#include <memory>

using namespace bovitrak;
using events::Davka;
using events::ZalozkaInseminacie;
using Button = ui::DBNavigator::Button;

namespace {
// Name of the scratch database created in initTestCase and dropped in cleanupTestCase.
const QString DbName = QStringLiteral("tst_zalozkainseminaciekontrola");
// Fixed today, handed to common::datum::nastavDnes so that date checks do not depend on the clock;
// it lies after every insemination date typed here.
const QDate Dnes(2025, 6, 1);
// Inseminated on 10.05.2025 (order 1), already posted.
const QString Nahlasena = QStringLiteral("SK000000000011");
// Nothing posted yet.
const QString Nova = QStringLiteral("SK000000000012");
} // namespace

// Each test starts from the state init builds: two cows, Nahlasena's insemination already in
// tplem_in, and a typed batch of two records, one per cow. The callbacks set on prepojenie record
// what the tab sheet asks of its host, so the tests can compare those requests afterwards.
class TestZalozkaInseminacieKontrola : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    // Records every message and question the tab sheet shows, and answers questions from its
    // answers queue.
    test::ScriptedDialogs dialogs;
    ui::Prepojenie prepojenie;
    // The checked and posted flags, shared with the tab sheet through nastavStavKontroly; init
    // resets them so that one test's check does not carry into the next.
    events::StavKontroly stav;
    // Status-bar texts keyed by panel number, filled by the nastavStatus callback.
    QHash<int, QString> status;
    // Each refresh call appends one list; a posting that fails must leave this empty.
    QList<QStringList> obnovene; // cows named to the overview refresh
    // When set, the refresh callback throws a DbError after recording its call.
    bool prehladZlyha = false;
    // Counts the calls of NaplnStromZvierat.
    int stromy = 0;
    // Rebuilt in init for every test so that widget state never leaks between tests; reset before
    // the database is dropped.
    std::unique_ptr<ZalozkaInseminacie> z;

    void exec(const QString &statement) { test::exec(dm, statement); }
    // Renders a query result with '|' between columns and ';' between rows, so two rows of two
    // columns read "a|b;c|d", and no rows give an empty string.
    QString rows(const QString &statement) { return test::rowsText(dm, statement, QLatin1Char('|'), QLatin1Char(';')); }
    // Flattens each dialog entry to kind:caption:text so that a whole sequence of dialogs can be
    // compared in one QCOMPARE.
    QStringList messages() const
    {
        QStringList out;
        for (const auto &e : dialogs.entries)
            out << e.kind + QLatin1Char(':') + e.caption + QLatin1Char(':') + e.text;
        return out;
    }
    // Clicks an item of the entry group; as used here, 0 changes the batch, 1 checks it and 2
    // lists its refused records.
    void vstup(int item) { z->RadioGroupInsD->button(item)->click(); }
    // Item 0 of the posting group starts the database update.
    void prihraj() { z->RadioGroupInsA->button(0)->click(); }
    void vlozIns(const QString &krava, const QDate &datum)
    {
        // One typed record for the given cow and date, with company 101/001, herd 001, order 1 and
        // status 1; the cow and date go through sql::text and sql::date for quoting.
        exec(QStringLiteral("INSERT INTO davka_ins (cis_plem,krok,podn,chom,Dat_insem,technik,znak_KTG,por_insem,"
                            "por_REinsem,byk_lin,byk_reg,znak_TCHL,znak_SEXS,znak_TEL,cena_ukon,cena_davka,"
                            "dodavatel_spol,dodavatel_str,Status_zaznamu,ERR_oznam) "
                            "VALUES(%1,'101','001','001',%2,'000007','1',1,0,' HF','101','00','0','00',12.5,20,"
                            "'01','002',1,' ')")
                 .arg(sql::text(krava), sql::date(datum)));
    }

private slots:
    void initTestCase()
    {
        // Today is fixed before anything else, so every date comparison that follows sees
        // 01.06.2025.
        common::datum::nastavDnes(Dnes);
        test::openFreshDatabase(dm, DbName);
        // These company codes match the todb_pod and todb_chv rows that init inserts.
        prepojenie.AktKrok = [] { return QStringLiteral("101"); };
        prepojenie.AktPodn = [] { return QStringLiteral("001"); };
        prepojenie.nastavStatus = [this](int panel, const QString &text) { status[panel] = text; };
        prepojenie.NaplnStromZvierat = [this] { ++stromy; };
        // The cows are recorded before the possible throw, so a failing refresh still shows which
        // cows it was asked for; otherwise the real overview is refreshed so t_VprBykIns can be
        // queried.
        prepojenie.ObnovPrehladInseminacii = [this](const QStringList &kravy) {
            obnovene << kravy;
            if (prehladZlyha)
                throw db::DbError(QStringLiteral("prehľad nedostupný"));
            common::PrehladInseminacii::obnovPreKravy(dm, kravy);
        };
    }
    void cleanupTestCase()
    {
        // The tab sheet is destroyed before the database it uses is dropped.
        z.reset();
        test::dropDatabase(dm, DbName);
        common::datum::nastavDnes({});
    }

    void init()
    {
        // A trigger left by a failure test would break later inserts or updates, so it is dropped
        // before the tables are emptied.
        exec(QStringLiteral("DROP TRIGGER IF EXISTS tst_porucha"));
        for (const char *t :
             {"davka_ins", "tplem_zu", "tanimal", "tplem_in", "tplem_ot", "tplem_et", "todb_pod", "todb_chv"})
            exec(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        exec(QStringLiteral("INSERT INTO todb_pod (krok, podn, podn_nazov) VALUES ('101', '001', 'AGRO')"));
        exec(
            QStringLiteral("INSERT INTO todb_chv (krok, podn, chma, chov_nazov) VALUES ('101', '001', '001', 'DVOR')"));
        test::addCow(dm, Nahlasena);
        test::addCow(dm, Nova);
        // Nahlasena's insemination of 10.05.2025 is posted and the overview is rebuilt from it, so
        // the typed record with the same date below is refused as already reported.
        test::addInsemination(dm, Nahlasena, QDate(2025, 5, 10));
        common::PrehladInseminacii::obnov(dm);
        vlozIns(Nahlasena, QDate(2025, 5, 10));
        vlozIns(Nova, QDate(2025, 5, 20));

        stav = {};
        status.clear();
        obnovene.clear();
        prehladZlyha = false;
        stromy = 0;
        // The sheet is built only after its batch rows exist, and it gets stav before it is shown.
        z = std::make_unique<ZalozkaInseminacie>(dm, prepojenie);
        z->nastavStavKontroly(&stav);
        QVERIFY(test::showActive(*z));
        // Dialogs raised while building and showing are discarded, so each test compares only its
        // own.
        dialogs.clear();
        dialogs.answers.clear();
    }

    // The posted insemination is refused with its message and blocks posting;
    // deleted, the batch checks clean and is posted, printed and emptied.
    void checksThenPosts()
    {
        vstup(1);
        // The check meets Nahlasena's duplicate and reports that the batch has refused records.
        QCOMPARE(messages(), QStringList{QStringLiteral("message:Kontrola dávky :Dávka obsahuje chybné záznamy !")});
        // Panel 1 shows the number of batch records, 2 here, not the number refused.
        QCOMPARE(status.value(1), QStringLiteral(" počet ks:  2"));
        // After a check, the grid holds only the refused records: one row, Nahlasena's.
        QCOMPARE(z->DBGridInsD->model()->rowCount(), 1);
        QCOMPARE(z->davka->hodnota(QStringLiteral("cis_plem")), Nahlasena);
        QCOMPARE(z->davka->hodnota(QStringLiteral("ERR_oznam")),
                 QStringLiteral("* Uvedená inseminácia je už nahlásená !"));
        // With refused records, the error box shows and the posting group stays hidden; the entry
        // group returns to no selection so that the same item can be clicked again.
        QVERIFY(z->GroupBoxIns->isVisible());
        QVERIFY(!z->RadioGroupInsA->isVisible());
        QVERIFY(!z->RadioGroupInsDV->isVisible());
        QCOMPARE(z->RadioGroupInsD->itemIndex(), -1);
        // The batch counts as checked despite its refused records, which is what allows their
        // listing below.
        QVERIFY(stav.skontrolovana(Davka::Inseminacie));

        {
            // The inner block limits this capture to the listing of refused records; the posting
            // below gets its own capture.
            test::PrintCapture tlac;
            dialogs.clear();
            vstup(2);
            // On failure, the dialogs that were shown are printed.
            QVERIFY2(dialogs.entries.isEmpty(), qPrintable(messages().join(QLatin1Char('\n'))));
            QCOMPARE(tlac.reportsRun(), QStringList{QStringLiteral("ReportChDIn")});
            QVERIFY(tlac.texts()
                        .join(QLatin1Char(' '))
                        .contains(QStringLiteral("* Uvedená inseminácia je už nahlásená !")));
        }

        // Changing the batch makes it unchecked until the next check.
        vstup(0);
        // Entering the change mode clears the checked flag.
        QVERIFY(!stav.skontrolovana(Davka::Inseminacie));
        QVERIFY(z->davka->najdiPlemennicu(Nahlasena));
        // Item 2 of the change group together with a queued yes to the confirmation deletes the
        // current record, which is Nahlasena's.
        z->RadioGroupInsDV->button(2)->click();
        dialogs.answers.enqueue(true);
        test::press(z->DBNavigatorInsDV, Button::Delete);
        QCOMPARE(rows(QStringLiteral("SELECT cis_plem FROM davka_ins")), Nova);

        dialogs.clear();
        vstup(1);
        // A clean check shows the posting group with nothing selected, hides the error box and
        // leaves the grid empty.
        QCOMPARE(messages(), QStringList{QStringLiteral("message:Kontrola dávky :Dávka je bez chybných záznamov !")});
        QVERIFY(z->RadioGroupInsA->isVisible());
        QCOMPARE(z->RadioGroupInsA->itemIndex(), -1);
        QVERIFY(!z->GroupBoxIns->isVisible());
        QCOMPARE(z->DBGridInsD->model()->rowCount(), 0);

        test::PrintCapture tlac;
        dialogs.clear();
        prihraj();
        QCOMPARE(messages(), QStringList{QStringLiteral(
                                 "message:Aktualizácia databázy:Dávka inseminácií je prihratá do databázy !")});
        QCOMPARE(tlac.reportsRun(), QStringList{QStringLiteral("ReportDIn")});
        QVERIFY(tlac.texts().join(QLatin1Char(' ')).contains(Nova));
        // tplem_in holds Nahlasena's row from init and Nova's posted one.
        QCOMPARE(rows(QStringLiteral("SELECT cis_plem, dat_insem FROM tplem_in ORDER BY cis_plem")),
                 Nahlasena + QStringLiteral("|2025-05-10;") + Nova + QStringLiteral("|2025-05-20"));
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM davka_ins")), QStringLiteral("0"));
        QCOMPARE(z->DBGridInsD->model()->rowCount(), 0);
        QVERIFY(!z->RadioGroupInsA->isVisible());
        // The overview of the posted cow refreshed, the tree redrawn.
        QCOMPARE(obnovene, QList<QStringList>{QStringList{Nova}});
        // The real refresh wrote Nova's date into t_VprBykIns.
        QCOMPARE(rows(QStringLiteral("SELECT datum FROM t_VprBykIns WHERE cis_plem = ") + sql::text(Nova)),
                 QStringLiteral("2025-05-20"));
        QCOMPARE(stromy, 1);
        QVERIFY(stav.prihrata(Davka::Inseminacie));
        // Posting clears the count in panel 1.
        QCOMPARE(status.value(1), QString());

        // Typed again, the same record is refused as reported.
        vlozIns(Nova, QDate(2025, 5, 20));
        dialogs.clear();
        vstup(1);
        QCOMPARE(z->davka->hodnota(QStringLiteral("ERR_oznam")),
                 QStringLiteral("* Uvedená inseminácia je už nahlásená !"));
    }

    // A posting the server breaks half-way: the message with the server's text,
    // nothing written, the batch as it was, nothing printed or refreshed. A
    // refresh that fails after a good posting is told, the records stay posted.
    void postingFailures_data()
    {
        // True makes the insert into tplem_in fail through a trigger; false lets the posting
        // commit and makes the overview refresh throw.
        QTest::addColumn<bool>("vPrihrati");
        QTest::newRow("posting") << true;
        QTest::newRow("overview refresh") << false;
    }
    void postingFailures()
    {
        QFETCH(bool, vPrihrati);
        // Without the duplicate the check passes; a third cow gives two records to post, and only
        // the second one trips the trigger.
        exec(QStringLiteral("DELETE FROM davka_ins WHERE cis_plem = ") + sql::text(Nahlasena));
        vlozIns(QStringLiteral("SK000000000013"), QDate(2025, 5, 21));
        test::addCow(dm, QStringLiteral("SK000000000013"));
        vstup(1);
        // Posting needs a clean check first, so the fault is set up only after it.
        QVERIFY(z->RadioGroupInsA->isVisible());
        if (vPrihrati)
            exec(QStringLiteral("CREATE TRIGGER tst_porucha BEFORE INSERT ON tplem_in FOR EACH ROW "
                                "IF NEW.cis_plem = 'SK000000000013' THEN "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'porucha 13'; END IF"));
        else
            prehladZlyha = true;
        // A snapshot of every batch column, status and message fields included, to prove that a
        // failed posting changes no row.
        const QString davkaPred = rows(QStringLiteral("SELECT * FROM davka_ins ORDER BY Davka_ins_ID"));

        test::PrintCapture tlac;
        dialogs.clear();
        prihraj();
        if (vPrihrati) {
            // The server's MESSAGE_TEXT follows the fixed prefix.
            QCOMPARE(messages(), QStringList{QStringLiteral(
                                     "message:Aktualizácia databázy:Nesprávne ukončenie aktualizácie: porucha 13")});
            QCOMPARE(rows(QStringLiteral("SELECT * FROM davka_ins ORDER BY Davka_ins_ID")), davkaPred);
            // Nova's row is not in tplem_in either, so the whole posting was undone, not just the
            // failing insert.
            QCOMPARE(rows(QStringLiteral("SELECT cis_plem FROM tplem_in")), Nahlasena);
            // The batch dataset stays open for correction.
            QVERIFY(z->davka->jeOtvoreny());
            QVERIFY(tlac.reportsRun().isEmpty());
            QVERIFY(obnovene.isEmpty());
            QVERIFY(!stav.prihrata(Davka::Inseminacie));
        } else {
            // The confirmation first, right after the commit; the refresh's failure after it.
            QCOMPARE(messages(),
                     (QStringList{
                         QStringLiteral("message:Aktualizácia databázy:Dávka inseminácií je prihratá do databázy !"),
                         QStringLiteral(
                             "message:Aktualizácia databázy:Nesprávne ukončenie aktualizácie: prehľad nedostupný")}));
            // Three rows: Nahlasena's original plus Nova and SK000000000013.
            QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM tplem_in")), QStringLiteral("3"));
            QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM davka_ins")), QStringLiteral("0"));
            // The report still prints, since the records were posted before the refresh failed.
            QCOMPARE(tlac.reportsRun(), QStringList{QStringLiteral("ReportDIn")});
        }
    }

    // A culled cow: "Yes" undoes her culling and the record passes, "No"
    // refuses it.
    void culledCow_data()
    {
        QTest::addColumn<bool>("ano");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void culledCow()
    {
        QFETCH(bool, ano);
        // Only Nova's record is left, so the check asks only about her.
        exec(QStringLiteral("DELETE FROM davka_ins WHERE cis_plem = ") + sql::text(Nahlasena));
        // Nova is marked culled with reason '60' on 25.05.2025; "yes" must reset these to '00' and
        // NULL.
        exec(QStringLiteral("UPDATE tplem_zu SET dovod_vyr = '60', dat_vyr = '2025-05-25' WHERE cis_plem = ") +
             sql::text(Nova));
        // The answer is queued before the check asks.
        dialogs.answers.enqueue(ano);
        // The question names her, and the grid shows her record behind it.
        QString gridWhileAsked;
        // Runs while the question is open and takes the grid's current cow, or an empty string if
        // the grid is hidden then.
        dialogs.whileAsked = [&](const test::ScriptedDialogs::Entry &) {
            gridWhileAsked = z->DBGridInsD->isVisible() ? z->davka->hodnota(QStringLiteral("cis_plem")) : QString();
        };
        vstup(1);
        // Cleared because the lambda holds a reference to a local of this test.
        dialogs.whileAsked = nullptr;
        QCOMPARE(gridWhileAsked, Nova);
        // Two entries: the question, then the check's result message.
        QCOMPARE(dialogs.entries.size(), 2);
        QCOMPARE(dialogs.entries.at(0).kind, QStringLiteral("ask"));
        QCOMPARE(dialogs.entries.at(0).text,
                 QStringLiteral("Plemennica ") + Nova +
                     QStringLiteral(" je vyradená.\nChceš hlásiť insemináciu k vyradenej plemennici (a zrušiť "
                                    "vyradenie) ? "));
        QCOMPARE(dialogs.entries.at(0).caption, QStringLiteral("Kontrola dávky"));
        QCOMPARE(rows(QStringLiteral("SELECT dovod_vyr, IFNULL(dat_vyr, 'NULL') FROM tplem_zu WHERE cis_plem = ") +
                      sql::text(Nova)),
                 ano ? QStringLiteral("00|NULL") : QStringLiteral("60|2025-05-25"));
        // Yes lets the record pass: posting is offered and the grid is empty. No leaves one
        // refused record.
        QCOMPARE(z->RadioGroupInsA->isVisible(), ano);
        QCOMPARE(z->DBGridInsD->model()->rowCount(), ano ? 0 : 1);
        if (!ano)
            QCOMPARE(z->davka->hodnota(QStringLiteral("ERR_oznam")),
                     QStringLiteral("* Inseminácia k vyradenej plemennici ! "));
    }

    // A check the server breaks: its message, the batch not checked, so its
    // error list and its posting are refused.
    void brokenCheck()
    {
        // Every update of davka_ins fails, and the check's update of the batch rows hits it.
        exec(QStringLiteral("CREATE TRIGGER tst_porucha BEFORE UPDATE ON davka_ins FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'porucha kontroly'"));
        vstup(1);
        QCOMPARE(messages(), QStringList{QStringLiteral(
                                 "message:Kontrola dávky:Nesprávne ukončenie kontroly dávky: porucha kontroly")});
        // A broken check leaves the batch unchecked and posting hidden.
        QVERIFY(!stav.skontrolovana(Davka::Inseminacie));
        QVERIFY(!z->RadioGroupInsA->isVisible());
        dialogs.clear();
        vstup(2);
        QCOMPARE(messages(),
                 QStringList{QStringLiteral("message:Chybné záznamy dávky:Dávka inseminácií nie je skontrolovaná !")});
        dialogs.clear();
        // Called directly because the hidden posting group cannot be clicked.
        z->aktualizaciaDatabazy();
        QCOMPARE(messages(),
                 QStringList{QStringLiteral("message:Aktualizácia databázy:Dávka inseminácií nie je skontrolovaná !")});
        // Both typed records are kept.
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM davka_ins")), QStringLiteral("2"));
    }
};

// Runs each private slot as a test, with init before each one.
QTEST_MAIN(TestZalozkaInseminacieKontrola)
#include "tst_zalozkainseminaciekontrola.moc"
