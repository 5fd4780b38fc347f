/*
 * Drives the parameters frame of the main window the way a user does, against a real test
 * database. It covers choosing the supplier centre, picking and confirming a customer company,
 * searching the pick list, and checking the code boxes. Helper methods insert rows into tdodav
 * (centres), todb_pod (companies) and tParam (the stored parameters), and storedRow reads tParam
 * back as text. Each test opens a fresh main window through open(), which also clears the dialogs
 * recorded at start-up. Tests then check the labels, the window's AktFarma and AktParametre
 * fields, the tParam row and the dialogs that were recorded.
 */
#include "app/tformhlavny.h"
#include "app/tframeparametre.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/radiogroup.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using namespace bovitrak;
using app::TFormHlavny;
using app::TFrameParametre;

namespace {

// Name of the test database, created in initTestCase and dropped in cleanupTestCase.
const QString DbName = QStringLiteral("tst_tframeparametre");

} // namespace

class TestTFrameParametre : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    // Collects every message box, so tests can assert the exact texts, captions and icons, or that
    // none was shown.
    test::ScriptedDialogs dialogs;
    // Rebuilt by open() in each test and destroyed in cleanup(), so no window state carries over
    // between tests.
    std::unique_ptr<TFormHlavny> w;

    void exec(const QString &statement) { test::exec(dm, statement); }
    // Inserts one supplier centre. The company name is always "Plemenárske služby", which the view
    // sheet checks later.
    void addCentre(const QString &spol, const QString &stred, const QString &name)
    {
        exec(QStringLiteral(
                 "INSERT INTO tdodav (spolocnost, stredisko, spol_nazov, stred_nazov) VALUES (%1, %2, %3, %4)")
                 .arg(sql::text(spol), sql::text(stred), sql::text(QStringLiteral("Plemenárske služby")),
                      sql::text(name)));
    }
    // Inserts one customer company with a fixed price per act of 10.
    void addCompany(const QString &krok, const QString &podn, const QString &name, const QString &place)
    {
        exec(QStringLiteral(
                 "INSERT INTO todb_pod (krok, podn, podn_nazov, podn_sidlo, cena_ukon) VALUES (%1, %2, %3, %4, 10)")
                 .arg(sql::text(krok), sql::text(podn), sql::text(name), sql::text(place)));
    }
    // Stores a parameters row directly, as if it had been confirmed in an earlier run.
    void addParam(const QString &krok, const QString &podn, const QString &spol, const QString &stred,
                  const QString &fakt)
    {
        exec(QStringLiteral(
                 "INSERT INTO tParam (param_krok, param_podn, param_spolocnost, param_stredisko, param_fakturacia) "
                 "VALUES (%1, %2, %3, %4, %5)")
                 .arg(sql::text(krok), sql::text(podn), sql::text(spol), sql::text(stred), sql::text(fakt)));
    }
    // Reads every tParam row as its five fields joined by '|', in the order district, company,
    // supplier company, centre, invoicing flag. For example "501|508|07|015|1".
    QString storedRow()
    {
        auto &q = dm.ADOQueryMy();
        q.clear();
        q.add(QStringLiteral("SELECT * FROM tParam"));
        q.open();
        QStringList rows;
        for (; !q.eof(); q.next()) {
            rows << QStringList{q.asString(QStringLiteral("param_krok")), q.asString(QStringLiteral("param_podn")),
                                q.asString(QStringLiteral("param_spolocnost")),
                                q.asString(QStringLiteral("param_stredisko")),
                                q.asString(QStringLiteral("param_fakturacia"))}
                        .join(QLatin1Char('|'));
        }
        // Rows are joined by '/'. An empty table gives an empty string, which is how tests tell
        // that no row is stored.
        return rows.join(QLatin1Char('/'));
    }

    TFrameParametre *frame() const { return w->FrameParametre; }
    // Looks up a named child of the frame. A missing name is logged with a warning and returns
    // null, so the calling check then fails on that line.
    template <typename T = QWidget>
    T *find(const QString &name) const
    {
        T *found = frame()->findChild<T *>(name);
        if (!found)
            qWarning("no %s", qPrintable(name));
        return found;
    }
    ui::RadioGroup *radio(const QString &name) const { return find<ui::RadioGroup>(name); }
    QLabel *label(const QString &name) const { return find<QLabel>(name); }
    QLineEdit *edit(const QString &name) const { return find<QLineEdit>(name); }
    QTableView *grid() const { return find<QTableView>(QStringLiteral("DBGridVybPod")); }

    // The main window as the user sees it, on the parameters.
    void open()
    {
        // Building the window first, rather than reusing one, keeps each test's start-up reads on
        // the rows that test inserted.
        w = std::make_unique<TFormHlavny>(dm);
        w->show();
        // Key clicks and focus checks below need the window to be the active one.
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // Cleared before the command, so only dialogs raised by the parameters frame are counted.
        dialogs.clear();
        w->akcia(QStringLiteral("Parametre"))->trigger();
    }
    // Clicking, unlike setting the checked state, runs the frame's reaction to the choice.
    void choose(const QString &group, int item) { radio(group)->button(item)->click(); }
    // setCurrentIndex alone does not emit activated, which is emitted only for user choices, so
    // the signal is emitted by hand to run the frame's handler.
    void pickCentre(int index)
    {
        auto *combo = find<QComboBox>(QStringLiteral("ComboBoxVyberStr"));
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // Reads one column of the pick list in its current row order.
    QStringList gridColumn(int column) const
    {
        QStringList out;
        for (int row = 0; row < grid()->model()->rowCount(); ++row)
            out << grid()->model()->index(row, column).data().toString();
        return out;
    }
    // A centre stored and the company pick list open.
    void toCompanyPick()
    {
        // One centre only, so choosing "supplier" below stores it at once. Three companies,
        // inserted out of order, let the sort tests tell the orderings apart.
        addCentre(QStringLiteral("07"), QStringLiteral("015"), QStringLiteral("Stredisko Nitra"));
        addCompany(QStringLiteral("501"), QStringLiteral("508"), QStringLiteral("Zlatý klas"),
                   QStringLiteral("Lužany"));
        addCompany(QStringLiteral("204"), QStringLiteral("011"), QStringLiteral("Agro Beluša"),
                   QStringLiteral("Beluša"));
        addCompany(QStringLiteral("501"), QStringLiteral("003"), QStringLiteral("Mliečna farma"),
                   QStringLiteral("Nitra"));
        open();
        // Stores the single centre, which is required before the company option is accepted.
        choose(QStringLiteral("RadioGroupVytvor"), 0);
        choose(QStringLiteral("RadioGroupVytvor"), 1);
        // Any dialog from the set-up steps is dropped, so tests start counting from here.
        dialogs.clear();
    }

private slots:
    void initTestCase() { test::openFreshDatabase(dm, DbName); }
    void cleanupTestCase() { test::dropDatabase(dm, DbName); }
    // Emptied before each test, including the animal tables used by confirmingACompany's tree
    // check.
    void init()
    {
        for (const char *table : {"tParam", "tdodav", "todb_pod", "tanimal", "tplem_zu"})
            exec(QStringLiteral("DELETE FROM ") + QLatin1String(table));
    }
    // Destroying the window after each test leaves the next open() a clean frame.
    void cleanup() { w.reset(); }

    // With a stored row, the command shows the frame instead of the tree and search panel, with
    // both tabs and the stored values.
    void theCommandShowsBothSheets()
    {
        addParam(QStringLiteral("501"), QStringLiteral("508"), QStringLiteral("07"), QStringLiteral("015"),
                 QStringLiteral("1"));
        open();
        QVERIFY(dialogs.entries.isEmpty());
        QCOMPARE(w->LabelNadpis->text(), QStringLiteral("Parametre"));
        QVERIFY(!frame()->isHidden());
        QVERIFY(w->TreeViewZvierata->isHidden());
        QVERIFY(w->PanelHladaj->isHidden());
        auto *pages = find<QTabWidget>(QStringLiteral("PageControlParametre"));
        QVERIFY(
            pages->isTabVisible(pages->indexOf(frame()->findChild<QWidget *>(QStringLiteral("TabSheetVytvorenie")))));
        QVERIFY(
            pages->isTabVisible(pages->indexOf(frame()->findChild<QWidget *>(QStringLiteral("TabSheetPrezeranie")))));
        QCOMPARE(pages->tabText(0), QStringLiteral("&Vytvorenie"));
        QCOMPARE(pages->tabText(1), QStringLiteral("&Prezeranie"));
        QCOMPARE(pages->tabToolTip(0), QStringLiteral("Aktualizácia riadiacich parametrov aplikácie"));
        QCOMPARE(pages->tabToolTip(1), QStringLiteral("Prezeranie navolených riadiacich parametrov"));
        QCOMPARE(find<QGroupBox>(QStringLiteral("GroupBoxVytvorenie"))->title(),
                 QStringLiteral("Vytvorenie parametrov "));
        QCOMPARE(find<QGroupBox>(QStringLiteral("GroupBoxPrezeranie"))->title(),
                 QStringLiteral("Prezeranie parametrov "));
        QCOMPARE(radio(QStringLiteral("RadioGroupVytvor"))->title(), QStringLiteral("Vyber:"));
        QCOMPARE(radio(QStringLiteral("RadioGroupVytvor"))->button(1)->text(), QStringLiteral("odberateľ - podnik"));

        // "&Vytvorenie" shows the stored row.
        QVERIFY(!find(QStringLiteral("GroupBoxVybrane"))->isHidden());
        // The centre label joins supplier company and centre with three spaces. The company label
        // joins district and company with one.
        QCOMPARE(label(QStringLiteral("LabelVybStr"))->text(), QStringLiteral("07   015"));
        QCOMPARE(label(QStringLiteral("LabelVybPod"))->text(), QStringLiteral("501 508"));
        QCOMPARE(label(QStringLiteral("LabelFakt"))->text(), QStringLiteral("- faktúrovať"));
        // The window's label uses " - " between supplier company and centre, "   >>   " before the
        // district, and two spaces between district and company.
        QCOMPARE(w->LabelAktParam->text(), QStringLiteral("07 - 015   >>   501  508"));
        // No choice is preselected on opening; the user must pick again.
        for (const char *name : {"RadioGroupVytvor", "RadioGroupVybPod", "RadioGroupFaktur"})
            QCOMPARE(radio(QLatin1String(name))->itemIndex(), -1);
        for (const char *name : {"LabelVyberStr", "ComboBoxVyberStr", "PanelVyberPod"})
            QVERIFY2(find(QLatin1String(name))->isHidden(), name);
    }

    // With an empty tParam, no selected-values box and no pick controls are shown, and the window
    // label is empty.
    void withNothingStoredTheSheetIsEmpty()
    {
        open();
        QVERIFY(dialogs.entries.isEmpty());
        for (const char *name : {"GroupBoxVybrane", "LabelVyberStr", "ComboBoxVyberStr", "PanelVyberPod"})
            QVERIFY2(find(QLatin1String(name))->isHidden(), name);
        QCOMPARE(w->LabelAktParam->text(), QString());
    }

    // Choosing "supplier" with no centres in tdodav shows an error, and leaves both the stored row
    // and AktFarma as they were.
    void aCentreWithoutSuppliersIsRefused()
    {
        addParam(QStringLiteral("501"), QStringLiteral("508"), QStringLiteral("07"), QStringLiteral("015"),
                 QStringLiteral("1"));
        open();
        const QString farmBefore = w->AktFarma;
        choose(QStringLiteral("RadioGroupVytvor"), 0);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Nie je vytvorená menovka dodávateľov !")});
        QCOMPARE(dialogs.last().caption, QStringLiteral("Parametre"));
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
        QCOMPARE(storedRow(), QStringLiteral("501|508|07|015|1"));
        QCOMPARE(w->AktFarma, farmBefore);
    }

    // A single centre is stored without asking. The company part resets to "000" and the invoicing
    // flag to "0", replacing the earlier 501/508 row.
    void oneCentreIsStoredAtOnce()
    {
        addParam(QStringLiteral("501"), QStringLiteral("508"), QStringLiteral("07"), QStringLiteral("015"),
                 QStringLiteral("1"));
        addCentre(QStringLiteral("08"), QStringLiteral("020"), QStringLiteral("Stredisko Trnava"));
        open();
        choose(QStringLiteral("RadioGroupVytvor"), 0);
        QVERIFY(dialogs.entries.isEmpty());
        // The earlier row is gone; only the newly chosen centre is stored.
        QCOMPARE(storedRow(), QStringLiteral("000|000|08|020|0"));
        QVERIFY(find(QStringLiteral("ComboBoxVyberStr"))->isHidden());
        QVERIFY(find(QStringLiteral("LabelVyberStr"))->isHidden());
        QVERIFY(!find(QStringLiteral("GroupBoxVybrane"))->isHidden());
        QCOMPARE(label(QStringLiteral("LabelVybStr"))->text(), QStringLiteral("08   020"));
        // Until a company is confirmed, the company label shows seven blanks and the invoicing
        // label one blank.
        QCOMPARE(label(QStringLiteral("LabelVybPod"))->text(), QStringLiteral("       "));
        QCOMPARE(label(QStringLiteral("LabelFakt"))->text(), QStringLiteral(" "));
        QCOMPARE(w->AktFarma, QStringLiteral(" "));
        // In memory the district is three blanks, although tParam holds "000".
        QCOMPARE(w->AktParametre.param_krok, QStringLiteral("   "));
        QCOMPARE(w->AktParametre.param_fakturacia, QStringLiteral("0"));
        // Company and district are three blanks each until a company is confirmed.
        QCOMPARE(w->LabelAktParam->text(), QStringLiteral("08 - 020   >>   ") + QStringLiteral("   ") +
                                               QStringLiteral("  ") + QStringLiteral("   "));
    }

    // A second pick in the same pass replaces the stored centre.
    void severalCentresAreOffered()
    {
        // With two centres, choosing "supplier" offers them in a combo box and empties tParam
        // until one is picked.
        addParam(QStringLiteral("501"), QStringLiteral("508"), QStringLiteral("07"), QStringLiteral("015"),
                 QStringLiteral("1"));
        addCentre(QStringLiteral("07"), QStringLiteral("015"), QStringLiteral("Stredisko Nitra"));
        addCentre(QStringLiteral("08"), QStringLiteral("020"), QStringLiteral("Stredisko Trnava"));
        open();
        choose(QStringLiteral("RadioGroupVytvor"), 0);
        QVERIFY(dialogs.entries.isEmpty());
        auto *combo = find<QComboBox>(QStringLiteral("ComboBoxVyberStr"));
        QVERIFY(!combo->isHidden());
        QVERIFY(!find(QStringLiteral("LabelVyberStr"))->isHidden());
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QStringLiteral("07 - 015   Stredisko Nitra"));
        QCOMPARE(combo->itemText(1), QStringLiteral("08 - 020   Stredisko Trnava"));
        // No centre is preselected, so nothing is stored until the user picks one.
        QCOMPARE(combo->currentIndex(), -1);
        // The earlier 501/508 row was removed when the choice was made, not when a centre was
        // picked.
        QCOMPARE(storedRow(), QString());
        QCOMPARE(w->AktFarma, QStringLiteral(" "));
        QCOMPARE(w->LabelAktParam->text(), QString());

        // Each pick rewrites the single stored row with company "000" and invoicing "0". Picking
        // again replaces it, as the next check shows.
        pickCentre(1);
        QCOMPARE(storedRow(), QStringLiteral("000|000|08|020|0"));
        QCOMPARE(label(QStringLiteral("LabelVybStr"))->text(), QStringLiteral("08   020"));
        pickCentre(0);
        QCOMPARE(storedRow(), QStringLiteral("000|000|07|015|0"));
        QCOMPARE(label(QStringLiteral("LabelVybStr"))->text(), QStringLiteral("07   015"));
        QVERIFY(dialogs.entries.isEmpty());
    }

    // With nothing stored, the company option is refused with a message, the radio choice is
    // undone and the pick panel stays hidden.
    void aCompanyNeedsACentre()
    {
        open();
        choose(QStringLiteral("RadioGroupVytvor"), 1);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Nie je vybrané stredisko !")});
        QCOMPARE(dialogs.last().caption, QStringLiteral("Parametre"));
        // The choice is reset to none rather than left on the refused option.
        QCOMPARE(radio(QStringLiteral("RadioGroupVytvor"))->itemIndex(), -1);
        QVERIFY(find(QStringLiteral("PanelVyberPod"))->isHidden());
    }

    // A stored centre lets the company option through, but with no companies in todb_pod a message
    // is shown and the pick panel opens empty.
    void aCompanyNeedsCustomers()
    {
        addParam(QStringLiteral("000"), QStringLiteral("000"), QStringLiteral("07"), QStringLiteral("015"),
                 QStringLiteral("0"));
        open();
        choose(QStringLiteral("RadioGroupVytvor"), 1);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Nie je vytvorená menovka Odberateľov - podniky !")});
        QCOMPARE(dialogs.last().caption, QStringLiteral("Parametre"));
        QVERIFY(!find(QStringLiteral("PanelVyberPod"))->isHidden());
        QCOMPARE(grid()->model()->rowCount(), 0);
        // Nothing to confirm in an empty list.
        find<QPushButton>(QStringLiteral("BitBtnVyber"))->click();
        // Still one dialog: confirming with no current row neither stores anything nor shows a
        // second message.
        QCOMPARE(dialogs.entries.size(), 1);
        QCOMPARE(storedRow(), QStringLiteral("000|000|07|015|0"));
    }

    // The list starts sorted by district and then company: 204/011, 501/003, 501/508. The cursor
    // is on the first row.
    void thePickListAndItsOrder()
    {
        toCompanyPick();
        QVERIFY(dialogs.entries.isEmpty());
        QVERIFY(!find(QStringLiteral("PanelVyberPod"))->isHidden());
        // Column 0 is the district and column 1 the company code, so this shows the
        // district-then-company order.
        QCOMPARE(gridColumn(1), (QStringList{"011", "003", "508"}));
        QCOMPARE(grid()->currentIndex().row(), 0);
        // The second ordering sorts by company name (column 2).
        choose(QStringLiteral("RadioGroupVybPod"), 1);
        QCOMPARE(gridColumn(2), (QStringList{"Agro Beluša", "Mliečna farma", "Zlatý klas"}));
        choose(QStringLiteral("RadioGroupVybPod"), 0);
        QCOMPARE(gridColumn(1), (QStringList{"011", "003", "508"}));
        // Column 4 holds the price per act; the header text has two leading spaces.
        QCOMPARE(grid()->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("  cena za úkon"));
    }

    // Maps the invoicing choice to the stored flag: option 0 stores "1", option 1 stores "0", and
    // no choice stores "0".
    void confirmingACompany_data()
    {
        QTest::addColumn<int>("invoicing");
        QTest::addColumn<QString>("flag");
        QTest::newRow("fakturovať") << 0 << "1";
        QTest::newRow("nefakturovať") << 1 << "0";
        QTest::newRow("nothing chosen") << -1 << "0";
    }
    // Confirming a picked company stores it with the centre and flag, refreshes every label on
    // both sheets, and shows the company in the tree.
    void confirmingACompany()
    {
        QFETCH(int, invoicing);
        QFETCH(QString, flag);
        // An animal with the same district and company, so the tree has something to show once the
        // company is confirmed.
        test::addCow(dm, QStringLiteral("SK080006553050"), QStringLiteral("501"), QStringLiteral("508"),
                     QStringLiteral("010"));
        toCompanyPick();
        // Row 2 in the default order is 501/508 "Zlatý klas".
        grid()->setCurrentIndex(grid()->model()->index(2, 0));
        if (invoicing >= 0)
            choose(QStringLiteral("RadioGroupFaktur"), invoicing);
        find<QPushButton>(QStringLiteral("BitBtnVyber"))->click();

        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Parametre sú navolené !")});
        // This caption has a trailing space, unlike the "Parametre" caption of the error messages.
        QCOMPARE(dialogs.last().caption, QStringLiteral("Parametre "));
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Information);
        QCOMPARE(storedRow(), QStringLiteral("501|508|07|015|") + flag);
        // AktFarma is district and company joined with no separator: "501" + "508".
        QCOMPARE(w->AktFarma, QStringLiteral("501508"));
        QCOMPARE(w->LabelAktParam->text(), QStringLiteral("07 - 015   >>   501  508"));
        QCOMPARE(label(QStringLiteral("LabelVybPod"))->text(), QStringLiteral("501 508"));
        QCOMPARE(label(QStringLiteral("LabelFakt"))->text(),
                 flag == QStringLiteral("1") ? QStringLiteral("- faktúrovať") : QStringLiteral("- nefaktúrovať"));
        // After confirming, both choices are cleared again, as on opening.
        QCOMPARE(radio(QStringLiteral("RadioGroupFaktur"))->itemIndex(), -1);
        QCOMPARE(radio(QStringLiteral("RadioGroupVytvor"))->itemIndex(), -1);
        QCOMPARE(frame()->podnikNazov(), QStringLiteral("Zlatý klas"));

        QCOMPARE(label(QStringLiteral("LabelPspol"))->text(), QStringLiteral("07"));
        QCOMPARE(label(QStringLiteral("LabelPspolN"))->text(), QStringLiteral("Plemenárske služby"));
        QCOMPARE(label(QStringLiteral("LabelPstred"))->text(), QStringLiteral("015"));
        QCOMPARE(label(QStringLiteral("LabelPstredN"))->text(), QStringLiteral("Stredisko Nitra"));
        QCOMPARE(label(QStringLiteral("LabelOkrok"))->text(), QStringLiteral("501"));
        QCOMPARE(label(QStringLiteral("LabelOPodn"))->text(), QStringLiteral("508"));
        QCOMPARE(label(QStringLiteral("LabelOPodnN"))->text(), QStringLiteral("Zlatý klas"));
        QCOMPARE(label(QStringLiteral("LabelOfakt"))->text(), flag == QStringLiteral("1")
                                                                  ? QStringLiteral("- úkon sa bude faktúrovať")
                                                                  : QStringLiteral("- úkon sa nebude faktúrovať"));
        // The tree shows the confirmed company.
        QCOMPARE(w->TreeViewZvierata->topLevelItemCount(), 1);
        // The tree has a single top-level item, labelled with district and company separated by a
        // space.
        QCOMPARE(w->TreeViewZvierata->topLevelItem(0)->text(0), QStringLiteral("501 508"));
    }

    // The view sheet is shown only after the creation sheet has been visited again, and then it
    // shows the stored row with no company confirmed.
    void theViewSheetFollowsTheCompany()
    {
        toCompanyPick();
        auto *pages = find<QTabWidget>(QStringLiteral("PageControlParametre"));
        pages->setCurrentWidget(frame()->findChild<QWidget *>(QStringLiteral("TabSheetPrezeranie")));
        // On the first visit, straight after the company option was chosen, the view panel is
        // hidden.
        QVERIFY(find(QStringLiteral("PanelPrezeranie"))->isHidden());
        pages->setCurrentWidget(frame()->findChild<QWidget *>(QStringLiteral("TabSheetVytvorenie")));
        // Coming back re-reads the stored row ('000' for the company).
        QCOMPARE(w->AktParametre.param_podn, QStringLiteral("000"));
        pages->setCurrentWidget(frame()->findChild<QWidget *>(QStringLiteral("TabSheetPrezeranie")));
        // After returning through the creation sheet the panel shows. The company name is empty
        // because the stored company is still "000".
        QVERIFY(!find(QStringLiteral("PanelPrezeranie"))->isHidden());
        QCOMPARE(label(QStringLiteral("LabelOPodnN"))->text(), QString());
        QVERIFY(dialogs.entries.isEmpty());
    }

    // Triggering the command again reloads AktParametre from tParam and drops the in-memory
    // change.
    void showingTheSheetAgainForgetsWhatWasNotStored()
    {
        addParam(QStringLiteral("501"), QStringLiteral("508"), QStringLiteral("07"), QStringLiteral("015"),
                 QStringLiteral("1"));
        open();
        // Changed only in memory; the database still holds 501.
        w->AktParametre.param_krok = QStringLiteral("999");
        w->akcia(QStringLiteral("Parametre"))->trigger();
        QCOMPARE(w->AktParametre.param_krok, QStringLiteral("501"));
        QCOMPARE(w->LabelAktParam->text(), QStringLiteral("07 - 015   >>   501  508"));
    }

    // Each row gives the values for the three search boxes and the pick-list row the cursor should
    // land on.
    void searching_data()
    {
        QTest::addColumn<QString>("krok");
        QTest::addColumn<QString>("podn");
        QTest::addColumn<QString>("nazov");
        QTest::addColumn<int>("row"); // -1: not found
        // 501/508 is row 2 of the default district-then-company order.
        QTest::newRow("district and company") << "501"
                                              << "508"
                                              << "" << 2;
        // "NIT" in the name box finds row 1, the company whose place is "Nitra", so the match
        // ignores letter case.
        QTest::newRow("place, other case") << ""
                                           << ""
                                           << "NIT" << 1;
        // A district that no company has: an informational message with no icon, and the cursor
        // stays on row 0.
        QTest::newRow("not in the list") << "999"
                                         << ""
                                         << "" << -1;
    }
    void searching()
    {
        QFETCH(QString, krok);
        QFETCH(QString, podn);
        QFETCH(QString, nazov);
        QFETCH(int, row);
        toCompanyPick();
        edit(QStringLiteral("EditKrok"))->setText(krok);
        edit(QStringLiteral("EditPodn"))->setText(podn);
        edit(QStringLiteral("EditNazov"))->setText(nazov);
        find<QPushButton>(QStringLiteral("BitBtnVyhladaj"))->click();
        if (row >= 0) {
            QVERIFY(dialogs.entries.isEmpty());
            QCOMPARE(grid()->currentIndex().row(), row);
        } else {
            QCOMPARE(dialogs.texts(),
                     QStringList{QStringLiteral("Uvedený podnik nie je v menovke Odberatelia - podniky !")});
            QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::None);
            QCOMPARE(grid()->currentIndex().row(), 0);
        }
        // Whatever the outcome, all three boxes are emptied and the focus goes to the pick list.
        for (const char *name : {"EditKrok", "EditPodn", "EditNazov"})
            QCOMPARE(edit(QLatin1String(name))->text(), QString());
        QVERIFY(grid()->hasFocus());
    }

    // Searching with all three boxes empty is an error, not a search.
    void searchingWithoutConditions()
    {
        toCompanyPick();
        find<QPushButton>(QStringLiteral("BitBtnVyhladaj"))->click();
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Nie sú uvedené výberové podmienky !")});
        QCOMPARE(dialogs.last().caption, QStringLiteral("Parametre"));
        QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
    }

    // Each row gives the box, the typed text, the text the box holds after leaving and the
    // expected error message.
    void leavingACodeBox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("message"); // empty: accepted
        // Leaving the district box empty fills it with "000" and rejects it; typing "000" is
        // rejected the same way.
        QTest::newRow("district empty") << "EditKrok"
                                        << ""
                                        << "000"
                                        << "Nesprávne uvedený Kr-Ok !";
        QTest::newRow("district zeros") << "EditKrok"
                                        << "000"
                                        << "000"
                                        << "Nesprávne uvedený Kr-Ok !";
        // Shorter codes are padded with leading zeros to three digits, so "7" becomes "007" and
        // "12" becomes "012".
        QTest::newRow("district 7") << "EditKrok"
                                    << "7"
                                    << "007"
                                    << "";
        QTest::newRow("district 007") << "EditKrok"
                                      << "007"
                                      << "007"
                                      << "";
        QTest::newRow("company empty") << "EditPodn"
                                       << ""
                                       << "000"
                                       << "Nesprávne uvedený podnik !";
        QTest::newRow("company 12") << "EditPodn"
                                    << "12"
                                    << "012"
                                    << "";
    }
    // Leaving a code box by Tab pads its text. A valid code lets the focus move on, while an
    // invalid one shows an error and keeps the focus in the box.
    void leavingACodeBox()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, left);
        QFETCH(QString, message);
        toCompanyPick();
        QLineEdit *e = edit(box);
        // The focus has to be in the box before typing, so that the Tab below is a real leaving of
        // the box.
        e->setFocus(Qt::OtherFocusReason);
        QVERIFY(e->hasFocus());
        QTest::keyClicks(e, typed);
        QTest::keyClick(e, Qt::Key_Tab);
        QCOMPARE(e->text(), left);
        if (message.isEmpty()) {
            QVERIFY(dialogs.entries.isEmpty());
            QVERIFY(!e->hasFocus());
        } else {
            QCOMPARE(dialogs.texts(), QStringList{message});
            QCOMPARE(dialogs.last().caption, QStringLiteral("Parametre "));
            QCOMPARE(dialogs.last().icon, ui::Dialogs::Icon::Error);
            // The focus is back in the box, and the box it was going to was not checked.
            QVERIFY(e->hasFocus());
        }
    }

    // Return or Enter moves from the district box to the company box, and from the company box or
    // the name box to the search button. Each code is padded on the way, and Return on the button
    // searches.
    void enterMovesToTheNextBox()
    {
        toCompanyPick();
        QLineEdit *krok = edit(QStringLiteral("EditKrok"));
        krok->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(krok, QStringLiteral("5"));
        QTest::keyClick(krok, Qt::Key_Return);
        QVERIFY(edit(QStringLiteral("EditPodn"))->hasFocus());
        // Pressing Return pads the code just as leaving by Tab does.
        QCOMPARE(krok->text(), QStringLiteral("005"));
        QTest::keyClicks(edit(QStringLiteral("EditPodn")), QStringLiteral("8"));
        QTest::keyClick(edit(QStringLiteral("EditPodn")), Qt::Key_Enter);
        QVERIFY(find(QStringLiteral("BitBtnVyhladaj"))->hasFocus());
        edit(QStringLiteral("EditNazov"))->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(edit(QStringLiteral("EditNazov")), Qt::Key_Return);
        QVERIFY(find(QStringLiteral("BitBtnVyhladaj"))->hasFocus());
        QVERIFY(dialogs.entries.isEmpty());
        // Enter on the button searches.
        QTest::keyClick(find(QStringLiteral("BitBtnVyhladaj")), Qt::Key_Return);
        // District 005 with company 8 matches no company in the list, so the search ends with the
        // not-found message.
        QCOMPARE(dialogs.texts(),
                 QStringList{QStringLiteral("Uvedený podnik nie je v menovke Odberatelia - podniky !")});
    }
};

QTEST_MAIN(TestTFrameParametre)
#include "tst_tframeparametre.moc"
