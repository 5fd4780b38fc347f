/*
 * Checks ui::StavZoznamu without widgets: for the chosen action, which navigator buttons it
 * offers, whether the key and other fields are editable and whether groups show. zvolPolozku takes
 * item 0, 1 or 2 (the rows pridaj, oprav and vymaž) or -1 for none, and zvolAkciu takes an Akcia.
 * poslednePovinnePoleSpravne offers Post, povinnePoleNespravne withdraws it, and ukonci returns to
 * browsing.
 */
#include "ui/stavzoznamu.h"

#include <QtTest>

using namespace bovitrak;
using Button = ui::DBNavigator::Button;
using Buttons = QList<Button>;

class TestStavZoznamu : public QObject {
    Q_OBJECT
private slots:
    // Item 0 lets the key and the other fields be edited, with only Cancel. Item 1 allows the
    // other fields, with Post and Cancel, and item 2 allows nothing, with only Delete. -1 gives
    // the moving buttons with groups shown.
    void chosenAction_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<Buttons>("buttons");
        QTest::addColumn<bool>("keyEnabled");
        QTest::addColumn<bool>("othersEnabled");
        QTest::addColumn<bool>("groupsShown");
        QTest::newRow("pridaj: only Cancel") << 0 << Buttons{Button::Cancel} << true << true << false;
        QTest::newRow("oprav: Post and Cancel") << 1 << Buttons{Button::Post, Button::Cancel} << false << true << false;
        QTest::newRow("vymaž: only Delete") << 2 << Buttons{Button::Delete} << false << false << false;
        QTest::newRow("cleared: moving buttons") << -1 << ui::DBNavigator::movingButtons() << false << false << true;
    }
    void chosenAction()
    {
        QFETCH(int, item);
        QFETCH(Buttons, buttons);
        QFETCH(bool, keyEnabled);
        QFETCH(bool, othersEnabled);
        QFETCH(bool, groupsShown);
        ui::StavZoznamu stav;
        stav.zvolPolozku(item);
        QCOMPARE(stav.tlacidla(), buttons);
        QCOMPARE(stav.klucUpravitelny(), keyEnabled);
        QCOMPARE(stav.ostatneUpravitelne(), othersEnabled);
        QCOMPARE(stav.skupinyViditelne(), groupsShown);
        QCOMPARE(stav.polozkaAkcie(), item);
    }

    // Post is offered only after poslednePovinnePoleSpravne and is withdrawn by
    // povinnePoleNespravne. It is not carried over when Pridaj is chosen again.
    void postOfferedOnlyAfterLastRequiredField()
    {
        ui::StavZoznamu stav;
        stav.zvolAkciu(ui::Akcia::Pridaj);
        QVERIFY(!stav.ponukaUlozenie());
        stav.poslednePovinnePoleSpravne();
        QCOMPARE(stav.tlacidla(), (Buttons{Button::Post, Button::Cancel}));
        stav.povinnePoleNespravne();
        QVERIFY(!stav.ponukaUlozenie());
        // choosing the action again starts a new record without Post
        stav.poslednePovinnePoleSpravne();
        stav.zvolAkciu(ui::Akcia::Pridaj);
        QVERIFY(!stav.ponukaUlozenie());
    }

    void endingReturnsToBrowsing_data()
    {
        QTest::addColumn<int>("item");
        QTest::newRow("after pridaj") << 0;
        QTest::newRow("after oprav") << 1;
        QTest::newRow("after vymaž") << 2;
    }
    // After ukonci from any item, the state is browsing, with the moving buttons, item -1 and the
    // other fields locked. The next Pridaj starts without Post.
    void endingReturnsToBrowsing()
    {
        QFETCH(int, item);
        ui::StavZoznamu stav;
        stav.zvolPolozku(item);
        stav.poslednePovinnePoleSpravne();
        QVERIFY(!stav.prehliada());
        stav.ukonci();
        QVERIFY(stav.prehliada());
        QCOMPARE(stav.tlacidla(), ui::DBNavigator::movingButtons());
        QCOMPARE(stav.polozkaAkcie(), -1);
        QVERIFY(!stav.ostatneUpravitelne());
        // Post of the next new record is not offered by the earlier one
        stav.zvolAkciu(ui::Akcia::Pridaj);
        QVERIFY(!stav.ponukaUlozenie());
    }

    // Under Vymaz a valid field does not add Post; only Delete stays.
    void validFieldOffersPostOnlyWhenAdding()
    {
        ui::StavZoznamu stav;
        stav.zvolAkciu(ui::Akcia::Vymaz);
        stav.poslednePovinnePoleSpravne();
        QCOMPARE(stav.tlacidla(), Buttons{Button::Delete});
    }
};

QTEST_GUILESS_MAIN(TestStavZoznamu)
#include "tst_stavzoznamu.moc"
