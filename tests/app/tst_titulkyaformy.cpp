// Runs under the program's own application object on a desktop set to English:
// window captions must read exactly as the program writes them, and numbers and
// dates must show in the Slovak form.
#include "app/application.h"
#include "app/parametre.h"
#include "app/tformhlavny.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "reports/engine/reportproject.h"
#include "reports/engine/reportrenderer.h"
#include "support/testdb.h"
#include "ui/dialogs.h"
#include "ui/grid.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QtTest>

using namespace bovitrak;

namespace {

// Name of the database created for this test run and dropped after the last test.
const QString DbName = QStringLiteral("tst_titulkyaformy");

// The caption the desktop shows for a window. Qt appends the application's
// display name (" — name") to the title of every window once a display name is
// set; applicationDisplayName() falls back to the application name only when
// none is set.
QString desktopTitle(const QWidget *window)
{
    // Probes whether a display name is set: with none, applicationDisplayName() echoes the
    // application name, so that name is switched briefly to a marker and then restored. If the
    // marker comes back, Qt adds nothing and the bare title is returned; otherwise the display
    // name is appended unless the title already ends with it, so a title "Náhľad tlače" under a
    // display name "X" reads "Náhľad tlače — X".
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("tst-probe"));
    const QString display = QGuiApplication::applicationDisplayName();
    QCoreApplication::setApplicationName(name);
    const QString title = window->windowTitle();
    if (display == QStringLiteral("tst-probe") || title.endsWith(display))
        return title;
    return title + QStringLiteral(" \u2014 ") + display;
}

// Runs `open`, which shows a modal window, and answers the window's own and
// desktop titles; the window is closed.
QStringList modalTitles(const std::function<void()> &open)
{
    QStringList titles;
    // The zero-delay timer fires only once open() has entered the modal window's own event loop,
    // so the window is active when it is read. A message box is closed by clicking its first
    // button and any other window by close(), which lets open() return; with no active modal
    // window the list stays empty and the caller's comparison fails.
    QTimer::singleShot(0, [&titles] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        titles << modal->windowTitle() << desktopTitle(modal);
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            box->buttons().constFirst()->click();
        else
            modal->close();
    });
    open();
    return titles;
}

} // namespace

// Checks window captions and the Slovak display of dates and numbers, with all slots sharing one
// database.
class TestTitulkyAFormy : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;

    void exec(const QString &statement) { test::exec(dm, statement); }

private slots:
    void initTestCase() { test::openFreshDatabase(dm, DbName); }
    void cleanupTestCase() { test::dropDatabase(dm, DbName); }

    // Both the program's own title and the desktop caption must be exactly "Bovitrak", so no
    // display-name suffix may be added.
    void theMainWindowIsCaptionedBovitrak()
    {
        app::TFormHlavny w(dm);
        QCOMPARE(w.windowTitle(), QStringLiteral("Bovitrak"));
        QCOMPARE(desktopTitle(&w), QStringLiteral("Bovitrak"));
    }

    void aMessageBoxIsCaptionedAsTheProgramSays()
    {
        ui::WidgetDialogs dialogs;
        const QStringList titles = modalTitles([&dialogs] {
            dialogs.error(QStringLiteral("Nebol vybraný aktuálny podnik !"), QStringLiteral("Výber podniku"));
        });
        QCOMPARE(titles, (QStringList{QStringLiteral("Výber podniku"), QStringLiteral("Výber podniku")}));
    }

    void theReportPreviewIsCaptionedNahladTlace()
    {
        reports::RenderedReport report;
        report.name = QStringLiteral("ReportTest");
        report.pageLayout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
        report.pages << reports::RenderedPage{};
        // One empty A4 page is enough to open the preview, which gets no parent window.
        const QStringList titles = modalTitles([&report] { reports::ReportProject::preview(report, nullptr); });
        QCOMPARE(titles, (QStringList{QStringLiteral("Náhľad tlače"), QStringLiteral("Náhľad tlače")}));
    }

    // main() sets English as the default before building the application object, so this passes
    // only if that object replaced it with Slovak.
    void theProgramsLocaleIsSlovak()
    {
        QCOMPARE(QLocale().language(), QLocale::Slovak);
        QCOMPARE(QLocale().territory(), QLocale::Slovakia);
    }

    // Dates use day.month.year with leading zeros, decimals a comma and whole numbers no group
    // separator, and text is shown as stored even when it looks like a number.
    void gridCellsInTheSlovakForm_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("date") << QVariant(QDate(2024, 3, 5)) << "05.03.2024";
        QTest::newRow("date and time") << QVariant(QDateTime(QDate(2024, 12, 31), QTime(7, 5))) << "31.12.2024 07:05";
        QTest::newRow("decimal") << QVariant(12.5) << "12,5";
        QTest::newRow("negative decimal") << QVariant(-0.25) << "-0,25";
        QTest::newRow("whole number") << QVariant(1234) << "1234";
        QTest::newRow("text") << QVariant(QStringLiteral("12.5")) << "12.5";
    }
    void gridCellsInTheSlovakForm()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QWidget parent;
        QTableView *grid = ui::makeGrid(&parent, QStringLiteral("DBGridTest"));
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), value, Qt::EditRole);
        grid->setModel(&model);
        // The grid's delegate must be a QStyledItemDelegate; its displayText() with the grid's
        // locale gives the text the cell shows.
        const auto *delegate = qobject_cast<QStyledItemDelegate *>(grid->itemDelegateForIndex(model.index(0, 0)));
        QVERIFY(delegate);
        QCOMPARE(delegate->displayText(model.index(0, 0).data(), grid->locale()), text);
    }

    void thePriceColumnOfTheCompanyPickList()
    {
        // The table is emptied first so the pick list holds just these two companies; ordered by
        // identification, company 508 must come before 509.
        exec(QStringLiteral("DELETE FROM todb_pod"));
        exec(QStringLiteral("INSERT INTO todb_pod (krok, podn, podn_nazov, podn_sidlo, cena_ukon) VALUES "
                            "('501', '508', 'Zlatý klas', 'Lužany', 12.5), ('501', '509', 'Agro', 'Nitra', 1250.75)"));
        app::VyberPodnikovModel model(dm.connection());
        model.open(app::Parametre::Usporiadanie::Identifikacia);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(0, app::Parametre::StlpecCena).data().toString(), QStringLiteral("12,5"));
        QCOMPARE(model.index(1, app::Parametre::StlpecCena).data().toString(), QStringLiteral("1250,75"));
    }

    void theStatusBarDate()
    {
        app::TFormHlavny w(dm);
        // Panel 2 of the status bar carries today's date in the day.month.year form.
        QCOMPARE(w.statusPanel(2), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    }
};

int main(int argc, char **argv)
{
    // A desktop in English: the program must not take its forms from it.
    qputenv("LC_ALL", "en_US.UTF-8");
    qputenv("LANG", "en_US.UTF-8");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    app::Application application(argc, argv);
    TestTitulkyAFormy test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_titulkyaformy.moc"
