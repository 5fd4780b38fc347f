// The program's question box: "&Áno" is its default button unless the
// question deletes (askDefaultNo), where Enter answers "&Nie"; Escape always
// answers "&Nie".
#include "ui/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace bovitrak;

// Each test reaches a modal dialog it cannot hold directly. A zero-delay timer set before the
// blocking call fires inside the dialog's own event loop and finds the dialog as the active modal
// widget. It then records or types what it needs and rejects the dialog if it is still open, so a
// key that did nothing cannot leave the test waiting.
class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    // Six rows cover both questions with Return, keypad Enter and Escape. The row "askDefaultNo,
    // Enter" expects the "&Nie" default and the answer false, and Escape expects false from both
    // questions.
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
        // When no QMessageBox is the active modal widget, the lambda returns without pressing,
        // pressed stays false and QVERIFY(pressed) fails the row.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            shownText = box->text();
            shownTitle = box->windowTitle();
            // Without a default button, shownDefault stays empty and the comparison with the row's
            // "defaultButton" fails.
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
        // The call returns once the box has closed; for "ask, keypad Enter" the key reaches the
        // "&Áno" default and ask returns true.
        const bool answer = defaultNo ? dialogs.askDefaultNo(text, caption) : dialogs.ask(text, caption);
        QVERIFY(pressed);
        QCOMPARE(shownText, text);
        QCOMPARE(shownTitle, caption);
        QTEST(shownDefault, "defaultButton");
        QTEST(answer, "answer");
    }

    // A name typed without an extension is saved with the file type's one;
    // a name with its own extension keeps it.
    void savedNameGetsTheExtension_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no extension") << "skuska"
                                      << "skuska.sql";
        QTest::newRow("its extension") << "zaloha c.1.sql"
                                       << "zaloha c.1.sql";
    }
    // The file dialog opens in a temporary folder, so the expected path is that folder joined with
    // the saved name, and QTemporaryDir removes the folder when the test ends.
    void savedNameGetsTheExtension()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        const QString savedName = saved;
        QTemporaryDir folder;
        ui::WidgetDialogs widgets;
        bool typedIn = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // The name box is looked up by object name inside a widget-based QFileDialog; if it is
            // not found, typedIn stays false and QVERIFY(typedIn) fails the row.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (name) {
                QTest::keyClicks(name, typed);
                QTest::keyClick(name, Qt::Key_Return);
                typedIn = true;
            }
            if (dialog->isVisible())
                dialog->reject();
        });
        // The filter "SQL script (*.sql)" is listed first, so "skuska" is expected back as
        // "skuska.sql", while "zaloha c.1.sql" already ends in .sql and comes back unchanged.
        const QString answer = widgets.saveFileName(QStringLiteral("Záloha databázy programu Bovitrak"), folder.path(),
                                                    QStringLiteral("SQL script (*.sql);;všetky súbory (*)"));
        QVERIFY(typedIn);
        QCOMPARE(answer, QDir(folder.path()).filePath(savedName));
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
