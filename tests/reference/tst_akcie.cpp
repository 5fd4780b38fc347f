/*
 * Tests the list-edit state machine StavZoznamu. Choosing an action, either by item index or by
 * Akcia value, sets which navigator buttons are offered and which field groups are editable.
 * Reporting the last required field as valid adds Post to an add action. ukonci returns to
 * browsing. uloz runs a store callback: it ends the action when the callback succeeds, and when
 * the callback throws DbError it keeps the edit state and shows an error dialog. Each test builds
 * its own StavZoznamu, so no state carries between tests.
 */
#include "db/dberror.h"
#include "reference/akcie.h"
#include "support/scripteddialogs.h"

#include <QtTest>

using namespace bovitrak::reference;

class TestAkcie : public QObject {
    Q_OBJECT
private slots:
    // Item indices 0, 1 and 2 select add, correct and delete, and -1 clears the choice. Buttons
    // are carried as int so that a flag combination fits in a test column.
    void chosenAction_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<bool>("keyEnabled");
        QTest::addColumn<bool>("othersEnabled");
        QTest::addColumn<bool>("groupsShown");
        // The three flags are cast to int once so that rows can OR them, e.g. post | cancel for
        // the correction row.
        const int cancel = int(TlacidloNavigatora::Zrus);
        const int post = int(TlacidloNavigatora::Uloz);
        const int del = int(TlacidloNavigatora::Vymaz);
        QTest::newRow("pridaj: only Cancel") << 0 << cancel << true << true << false;
        QTest::newRow("oprav: Post and Cancel") << 1 << (post | cancel) << false << true << false;
        QTest::newRow("vymaž: only Delete") << 2 << del << false << false << false;
        // With no action chosen, the list shows the moving buttons and the groups, and no field is
        // editable.
        QTest::newRow("cleared: moving buttons") << -1 << int(PohyboveTlacidla) << false << false << true;
    }
    void chosenAction()
    {
        QFETCH(int, item);
        QFETCH(int, buttons);
        QFETCH(bool, keyEnabled);
        QFETCH(bool, othersEnabled);
        QFETCH(bool, groupsShown);
        // A fresh state per row, so no earlier row's action or Post flag can leak into a later
        // one.
        StavZoznamu stav;
        stav.zvolPolozku(item);
        QCOMPARE(int(stav.tlacidla()), buttons);
        QCOMPARE(stav.klucUpravitelny(), keyEnabled);
        QCOMPARE(stav.ostatneUpravitelne(), othersEnabled);
        QCOMPARE(stav.skupinyViditelne(), groupsShown);
        // polozkaAkcie echoes the chosen index, including -1 for the cleared state.
        QCOMPARE(stav.polozkaAkcie(), item);
    }

    // For a new record, Post appears only once the last required field is reported valid, and it
    // goes away again as soon as a required field turns invalid.
    void postOfferedOnlyAfterLastRequiredField()
    {
        StavZoznamu stav;
        stav.zvolAkciu(Akcia::Pridaj);
        QVERIFY(!stav.tlacidla().testFlag(TlacidloNavigatora::Uloz));
        stav.poslednePovinnePoleSpravne();
        QCOMPARE(stav.tlacidla(), TlacidlaNavigatora(TlacidloNavigatora::Uloz) | TlacidloNavigatora::Zrus);
        stav.povinnePoleNespravne();
        QVERIFY(!stav.tlacidla().testFlag(TlacidloNavigatora::Uloz));
        // choosing the action again starts a new record without Post
        stav.poslednePovinnePoleSpravne();
        stav.zvolAkciu(Akcia::Pridaj);
        QVERIFY(!stav.tlacidla().testFlag(TlacidloNavigatora::Uloz));
    }

    // Every action kind, add, correct and delete, must end back in browsing.
    void endingReturnsToBrowsing_data()
    {
        QTest::addColumn<int>("item");
        QTest::newRow("after pridaj") << 0;
        QTest::newRow("after oprav") << 1;
        QTest::newRow("after vymaž") << 2;
    }
    void endingReturnsToBrowsing()
    {
        QFETCH(int, item);
        StavZoznamu stav;
        stav.zvolPolozku(item);
        // Marking the last required field valid sets Post before ending, so the check after ukonci
        // shows that the flag did not survive.
        stav.poslednePovinnePoleSpravne();
        QVERIFY(!stav.prehliada());
        stav.ukonci();
        QVERIFY(stav.prehliada());
        QCOMPARE(stav.tlacidla(), PohyboveTlacidla);
        QCOMPARE(stav.polozkaAkcie(), -1);
        QVERIFY(!stav.ostatneUpravitelne());
        // Post of the next new record is not offered by the earlier one
        stav.zvolAkciu(Akcia::Pridaj);
        QVERIFY(!stav.tlacidla().testFlag(TlacidloNavigatora::Uloz));
    }

    // Only add and correct store anything, so only they are run through a refused store.
    void refusedStoreKeepsEditState_data()
    {
        QTest::addColumn<int>("item");
        QTest::newRow("pridaj") << 0;
        QTest::newRow("oprav") << 1;
    }
    void refusedStoreKeepsEditState()
    {
        QFETCH(int, item);
        // The scripted dialogs collect, in entries, every dialog raised while the test runs, so
        // their count and content can be checked.
        bovitrak::test::ScriptedDialogs dialogs;
        StavZoznamu stav;
        stav.zvolPolozku(item);
        stav.poslednePovinnePoleSpravne();
        const TlacidlaNavigatora pred = stav.tlacidla();
        // The callback stands in for the database write and fails with a duplicate-key error. The
        // first text is the message heading and the second is the dialog caption.
        const bool ulozene = stav.uloz([] { throw bovitrak::db::DbError(QStringLiteral("Duplicate entry '05-001'")); },
                                       QStringLiteral("Chyba pri zadávaní záznamu"), QStringLiteral("Menovka"));
        QVERIFY(!ulozene);
        QCOMPARE(stav.polozkaAkcie(), item);
        QCOMPARE(stav.tlacidla(), pred);
        QCOMPARE(dialogs.entries.size(), 1);
        // The dialog text is the heading, a newline, then the DbError message.
        QCOMPARE(dialogs.last().text, QStringLiteral("Chyba pri zadávaní záznamu\nDuplicate entry '05-001'"));
        QCOMPARE(dialogs.last().caption, QStringLiteral("Menovka"));
        QCOMPARE(dialogs.last().icon, bovitrak::Dialogs::Icon::Error);
    }

    // A callback that returns normally is run exactly once, uloz returns true, the state goes back
    // to browsing and no dialog appears.
    void acceptedStoreEndsAction()
    {
        bovitrak::test::ScriptedDialogs dialogs;
        StavZoznamu stav;
        stav.zvolAkciu(Akcia::Oprav);
        int runs = 0;
        QVERIFY(stav.uloz([&runs] { ++runs; }, QStringLiteral("x"), QStringLiteral("y")));
        QCOMPARE(runs, 1);
        QVERIFY(stav.prehliada());
        QVERIFY(dialogs.entries.isEmpty());
    }

    // For a delete, a valid required field adds no Post, and Delete stays the only button.
    void validFieldOffersPostOnlyWhenAdding()
    {
        StavZoznamu stav;
        stav.zvolAkciu(Akcia::Vymaz);
        stav.poslednePovinnePoleSpravne();
        QCOMPARE(stav.tlacidla(), TlacidlaNavigatora(TlacidloNavigatora::Vymaz));
    }
};

QTEST_GUILESS_MAIN(TestAkcie)
#include "tst_akcie.moc"
