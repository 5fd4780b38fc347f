// The program's question box: "&Áno" is its default button unless the
// question deletes (askDefaultNo), where Enter answers "&Nie"; Escape always
// answers "&Nie".
#include "ui/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace bovitrak;

class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    void enterAnswersTheDefault_data()
    {
        QTest::addColumn<bool>("defaultNo");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("defaultButton");
        QTest::addColumn<bool>("answer");
        QTest::newRow("ask, Enter") << false << int(Qt::Key_Return) << "&Áno" << true;
        QTest::newRow("ask, keypad Enter") << false << int(Qt::Key_Enter) << "&Áno" << true;
        QTest::newRow("ask, Escape") << false << int(Qt::Key_Escape) << "&Áno" << false;
        QTest::newRow("askDefaultNo, Enter") << true << int(Qt::Key_Return) << "&Nie" << false;
        QTest::newRow("askDefaultNo, keypad Enter") << true << int(Qt::Key_Enter) << "&Nie" << false;
        QTest::newRow("askDefaultNo, Escape") << true << int(Qt::Key_Escape) << "&Nie" << false;
    }
    void enterAnswersTheDefault()
    {
        QFETCH(bool, defaultNo);
        QFETCH(int, key);
        ui::WidgetDialogs widgets;
        ui::Dialogs &dialogs = widgets; // as the program calls it, with the service's defaults
        QString shownDefault, shownText, shownTitle;
        bool pressed = false;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            shownText = box->text();
            shownTitle = box->windowTitle();
            if (box->defaultButton())
                shownDefault = box->defaultButton()->text();
            QTest::keyClick(box, Qt::Key(key));
            pressed = true;
            // A box the key did not close is closed so the test ends.
            if (box->isVisible())
                box->reject();
        });
        const QString text = QStringLiteral("Vymazať záznam ?");
        const QString caption = QStringLiteral("Potvrdenie");
        const bool answer = defaultNo ? dialogs.askDefaultNo(text, caption) : dialogs.ask(text, caption);
        QVERIFY(pressed);
        QCOMPARE(shownText, text);
        QCOMPARE(shownTitle, caption);
        QTEST(shownDefault, "defaultButton");
        QTEST(answer, "answer");
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
