// The reporting sheets in the main window at the sizes it is used at: every
// edit box is wide enough for its longest value and lies wholly on screen, and
// no box moves while a record is typed (the names typed, the cow's history, the
// stored record in the grid).
#include "app/tformhlavny.h"
#include "db/tdmbovidat.h"
#include "support/formular.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"
#include "ui/dbnavigator.h"
#include "ui/poledatumu.h"
#include "ui/radiogroup.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <memory>

using namespace bovitrak;
using app::TFormHlavny;

namespace {

// Database created for these tests and dropped in cleanupTestCase.
const QString DbName = QStringLiteral("tst_rozlozeniehlasenia");
// The only cow present; its number fills the cow column of the grid.
const QString Krava = QStringLiteral("SK000000000077");

// The longest value a box takes: its length in digits, or what its kind shows.
QString najdlhsiaHodnota(const QLineEdit *box)
{
    const QString meno = box->objectName();
    // Date boxes are known by a name containing Dat or by sitting inside a PoleDatumu, and each
    // must fit a full ten-character date.
    if (meno.contains(QLatin1String("Dat")) || box->parentWidget()->inherits("bovitrak::ui::PoleDatumu"))
        return QStringLiteral("28.12.2026");
    // The two invoice boxes take an eight-character amount with a comma decimal.
    if (meno == QLatin1String("DBEditFaktU") || meno == QLatin1String("DBEditFaktD"))
        return QStringLiteral("99999,99");
    // These two counters take at most two digits.
    if (meno == QLatin1String("DBEditPIns") || meno == QLatin1String("DBEditPRE"))
        return QStringLiteral("99");
    // Any other box whose length is set to 20 or less is filled with that many zeros: maxLength 14
    // gives fourteen zeros. A box left at Qt's default maxLength of 32767 falls through.
    if (box->maxLength() <= 20)
        return QString(box->maxLength(), QLatin1Char('0'));
    // An empty value makes checkBoxes skip the box.
    return {};
}

} // namespace

class TestRozlozenieHlasenia : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    // Its entries record the dialogs that come up. The test requires that none appear while typing
    // and prints their texts when some do.
    test::ScriptedDialogs dialogs;
    // A new window is built for each size row and destroyed at the end of it, and again before the
    // database is dropped.
    std::unique_ptr<TFormHlavny> w;

    void exec(const QString &statement) { test::exec(dm, statement); }
    QWidget *focus() const { return QApplication::focusWidget(); }

    // A radio button reacts only to clicks on its indicator and label, so the click lands 6 px
    // from the left edge at half height, not in the middle of a button that may be stretched wider
    // than its text.
    void click(QAbstractButton *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
    QTabWidget *pages() const { return test::najdi<QTabWidget>(w.get(), QStringLiteral("PageControlOUHlasInsem")); }
    // Switches by clicking the tab at its centre, as a user would; the index check catches a tab
    // that refused the switch.
    void showSheet(const char *name)
    {
        QTabWidget *t = pages();
        const int i = t->indexOf(test::najdi(w.get(), QLatin1String(name)));
        QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
        QCOMPARE(t->currentIndex(), i);
    }
    // item is the zero-based index of the button within the named radio group.
    void chooseItem(const char *group, int item)
    {
        click(test::najdi<ui::RadioGroup>(w.get(), QLatin1String(group))->button(item));
    }

    // Every visible box of the sheet holds its longest value in full and is
    // not cut off by the window.
    void checkBoxes(const char *sheet, int atLeast)
    {
        // findChildren searches the whole sheet, so boxes nested inside panels are included.
        const auto boxes = test::najdi(w.get(), QLatin1String(sheet))->findChildren<QLineEdit *>();
        int checked = 0;
        for (QLineEdit *box : boxes) {
            // Hidden boxes are skipped; only what the chosen radio items show gets measured.
            if (!box->isVisible())
                continue;
            const QString value = najdlhsiaHodnota(box);
            if (value.isEmpty())
                continue;
            const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
            // The room for text is the width less the frame on both sides, a further 4 px and any
            // text margins. A 100 px box with a 1 px frame and no text margins has 100 - 2 - 4 =
            // 94 px.
            const int room = box->width() - 2 * frame - 4 - box->textMargins().left() - box->textMargins().right();
            const int text = box->fontMetrics().horizontalAdvance(value);
            QVERIFY2(text <= room, qPrintable(QStringLiteral("%1: '%2' needs %3 px, the box has %4")
                                                  .arg(box->objectName(), value)
                                                  .arg(text)
                                                  .arg(room)));
            // The visible part must be the whole box, so a box cut off by the window edge fails at
            // either window size.
            QCOMPARE(box->visibleRegion().boundingRect().size(), box->size());
            ++checked;
        }
        // The minimum count stops the check from passing when the sheet shows few or no boxes.
        QVERIFY2(checked >= atLeast, sheet);
    }
    QHash<QLineEdit *, QPoint> positions(const char *sheet) const
    {
        QHash<QLineEdit *, QPoint> out;
        // Positions are taken in window coordinates, so a shift in any enclosing layout counts as
        // a move; a box appearing or vanishing also makes the two hashes differ.
        for (QLineEdit *box : test::najdi(w.get(), QLatin1String(sheet))->findChildren<QLineEdit *>())
            if (box->isVisible())
                out.insert(box, box->mapTo(w.get(), QPoint(0, 0)));
        return out;
    }
    void enter(const QString &text = QString())
    {
        // The box typed into is whichever one has focus, so a series of calls follows the sheet's
        // own Return focus order.
        auto *box = qobject_cast<QLineEdit *>(focus());
        QVERIFY(box);
        // A null text only presses Return and keeps the box's value. Otherwise the old content is
        // selected first, so the typed text replaces it.
        if (!text.isNull()) {
            box->selectAll();
            QTest::keyClicks(box, text);
        }
        QTest::keyClick(box, Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        test::openFreshDatabase(dm, DbName);
        // Exactly one tParam row, so the current company is 101 001.
        exec(QStringLiteral(
            "INSERT INTO tParam (param_krok, param_podn, param_spolocnost, param_stredisko, param_fakturacia) "
            "VALUES ('101', '001', '07', '015', '1')"));
        // Long names with diacritics for the company, herd and technician are what the sheet shows
        // as codes are typed, so their length is what could push boxes aside.
        exec(QStringLiteral("INSERT INTO todb_pod (krok, podn, podn_nazov, Cena_ukon) VALUES "
                            "('101', '001', 'Poľnohospodárske družstvo Dolné Považie a okolie', 12.5)"));
        exec(QStringLiteral("INSERT INTO todb_chv (krok, podn, chma, chov_nazov) VALUES "
                            "('101', '001', '001', 'Hospodársky dvor Veľké Kostoľany 2')"));
        exec(QStringLiteral("INSERT INTO ttechnik (kokr, technik, meno) VALUES ('101', '000007', "
                            "'Ing. Alžbeta Novotná-Kováčiková')"));
        exec(QStringLiteral("INSERT INTO tlinia (lin, nazlin) VALUES (' HF', 'HOLSTEIN')"));
        exec(QStringLiteral("INSERT INTO tbyci (byk_lin, byk_reg, cena_davka) VALUES (' HF', '101', 20)"));
        test::addCow(dm, Krava, QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("001"),
                     QStringLiteral("3"));
        // One insemination forty days back gives the cow a history for the sheet to show.
        test::addInsemination(dm, Krava, QDate::currentDate().addDays(-40), 2, 0);
    }
    void cleanupTestCase()
    {
        // The window uses dm, so it is destroyed before the database is dropped.
        w.reset();
        test::dropDatabase(dm, DbName);
    }

    void sheets_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1024x660") << QSize(1024, 660);
        // Each size is a separate row, and the whole pass over the three sheets runs at both
        // sizes.
        QTest::newRow("1280x800") << QSize(1280, 800);
    }
    void sheets()
    {
        QFETCH(QSize, size);
        // The batch table is emptied so that each row ends with exactly one stored record.
        exec(QStringLiteral("DELETE FROM davka_ins"));
        w = std::make_unique<TFormHlavny>(dm);
        // The normal state lets the resize take effect; the size check that follows confirms the
        // window got exactly the requested size.
        w->setWindowState(Qt::WindowNoState);
        w->resize(size);
        w->show();
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QCOMPARE(w->size(), size);
        w->akcia(QStringLiteral("HlasenieUdajov"))->trigger();
        // Dialogs raised while the window opened are dropped, so the later check covers typing
        // only.
        dialogs.clear();

        // Inseminations: the whole record typed by keyboard; no box moves.
        chooseItem("RadioGroupInsD", 0);
        chooseItem("RadioGroupInsDV", 0);
        checkBoxes("ZalozkaInseminacie", 20);
        // Positions are taken after the radio choices have laid out the sheet and before anything
        // is typed.
        const auto before = positions("ZalozkaInseminacie");
        // The Return presses walk the focus chain: plain presses keep a box's value, and the
        // others type into the focused box.
        enter();
        enter();
        enter(QStringLiteral("1"));
        enter(QStringLiteral("7"));
        enter();
        enter(QStringLiteral("77"));
        enter();
        QVERIFY(test::najdi(w.get(), QStringLiteral("PanelZobrIns"))->isVisible());
        QVERIFY(!test::najdi<QLabel>(w.get(), QStringLiteral("LabelHintChov"))->text().isEmpty());
        // Showing the cow's panel and the herd hint must not have shifted any box.
        QCOMPARE(positions("ZalozkaInseminacie"), before);
        // Yesterday's date, in the form the date boxes take.
        enter(QDate::currentDate().addDays(-1).toString(QStringLiteral("dd.MM.yyyy")));
        enter(QStringLiteral("hf"));
        enter(QStringLiteral("101"));
        // Return is pressed until focus comes back to DBEditKrOkIns, at most ten times, so focus
        // that never arrives ends the loop instead of hanging it.
        for (int i = 0; i < 10 && focus() != test::najdi(w.get(), QStringLiteral("DBEditKrOkIns")); ++i)
            enter();
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
        QCOMPARE(
            test::rowsText(dm, QStringLiteral("SELECT COUNT(*) FROM davka_ins"), QLatin1Char('|'), QLatin1Char(';')),
            QStringLiteral("1"));
        auto *grid = test::najdi<QTableView>(w.get(), QStringLiteral("DBGridInsD"));
        QVERIFY(grid->isVisible());
        // The stored record appearing in the grid must not move any box either.
        QCOMPARE(positions("ZalozkaInseminacie"), before);
        // The grid shows the whole cow number.
        int cowColumn = -1;
        // The cow column is found by its header text, not by its position.
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (grid->model()->headerData(c, Qt::Horizontal).toString() == QLatin1String("plemennica"))
                cowColumn = c;
        QVERIFY(cowColumn >= 0);
        const QString cow = grid->model()->index(0, cowColumn).data().toString();
        QCOMPARE(cow, Krava);
        // The column must be more than 4 px wider than the cow number's text.
        QVERIFY(grid->columnWidth(cowColumn) > grid->fontMetrics().horizontalAdvance(cow) + 4);
        // Cancel drops any pending edit on this sheet before the next sheet is opened.
        test::press(test::najdi<ui::DBNavigator>(w.get(), QStringLiteral("DBNavigatorInsDV")), ui::DBNavigator::Cancel);

        // Calvings.
        showSheet("TabSheetOtelenia");
        chooseItem("RadioGroupOtlD", 0);
        chooseItem("RadioGroupOtlDV", 0);
        checkBoxes("ZalozkaOtelenia", 5);
        // The groups above keep their height.
        QVERIFY(test::najdi(w.get(), QStringLiteral("RadioGroupOtlD"))->height() <
                test::najdi(w.get(), QStringLiteral("RadioGroupOtlD"))->sizeHint().height() + 10);
        test::press(test::najdi<ui::DBNavigator>(w.get(), QStringLiteral("DBNavigatorOtlDV")), ui::DBNavigator::Cancel);

        // Pregnancy: the period of the due cows.
        showSheet("TabSheetTelnost");
        chooseItem("RadioGroupTelD", 0);
        // Confirming the period loads the due cows, and only then does PanelT show; if it does
        // not, the texts of any dialogs are printed.
        click(test::najdi<QPushButton>(w.get(), QStringLiteral("ButtonHlasTelOkrPotvrd")));
        QVERIFY2(test::najdi(w.get(), QStringLiteral("PanelT"))->isVisible(),
                 qPrintable(dialogs.texts().join(QLatin1Char('\n'))));
        checkBoxes("ZalozkaTelnost", 2);
        // Destroyed here so that the next size row builds a fresh window.
        w.reset();
    }
};

// A full QApplication, since the test drives real widgets.
QTEST_MAIN(TestRozlozenieHlasenia)
#include "tst_rozlozeniehlasenia.moc"
