/*
 * Builds tab pages and chooses which of them show. Each sheet wraps a scroll area that holds one
 * group box. Showing some sheets hides all the others. otvorMenovku opens a list only when its
 * table has a row, and otherwise closes it and shows the message for an empty list. maRiadky uses
 * the data module's query, clearing it before use and closing it after.
 */
#include "pagecontrol.h"

#include "db/dberror.h"
#include "db/tdmbovidat.h"
#include "ui/dialogs.h"

#include <QGroupBox>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace bovitrak::ui {

TabSheet addTabSheet(QTabWidget *pages, const QString &sheetName, const QString &caption, const QString &groupName,
                     const QString &groupCaption)
{
    TabSheet t;
    // The sheet has no parent here; addTab gives it to the tab widget.
    t.sheet = new QWidget;
    t.sheet->setObjectName(sheetName);
    auto *layout = new QVBoxLayout(t.sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    // A window smaller than the sheet's controls scrolls the sheet rather than
    // squeezing its boxes or growing the main window.
    auto *posun = new QScrollArea(t.sheet);
    posun->setObjectName(sheetName + QStringLiteral("Posun"));
    posun->setFrameShape(QFrame::NoFrame);
    // Because the content is resizable, it stretches to the viewport and scrolls only when the
    // viewport is smaller than its controls.
    posun->setWidgetResizable(true);
    auto *obsah = new QWidget;
    obsah->setObjectName(sheetName + QStringLiteral("Obsah"));
    auto *obsahLayout = new QVBoxLayout(obsah);
    obsahLayout->setContentsMargins(4, 4, 4, 4);
    t.group = new QGroupBox(groupCaption, obsah);
    t.group->setObjectName(groupName);
    obsahLayout->addWidget(t.group);
    posun->setWidget(obsah);
    // Neither the viewport nor the content fills its background, so the tab page's own background
    // shows through.
    posun->viewport()->setAutoFillBackground(false);
    obsah->setAutoFillBackground(false);
    layout->addWidget(posun);
    pages->addTab(t.sheet, caption);
    return t;
}

void showOnlyTabSheets(QTabWidget *pages, const QList<QWidget *> &sheets)
{
    // Wanted sheets first, so that hiding the selected one moves to a wanted one.
    for (QWidget *sheet : sheets)
        pages->setTabVisible(pages->indexOf(sheet), true);
    for (int i = 0; i < pages->count(); ++i) {
        // Every sheet that is not listed is hidden, so several calls do not add up: each call
        // decides the whole set.
        if (!sheets.contains(pages->widget(i)))
            pages->setTabVisible(i, false);
    }
}

QList<QWidget *> visibleTabSheets(const QTabWidget *pages)
{
    QList<QWidget *> out;
    for (int i = 0; i < pages->count(); ++i) {
        if (pages->isTabVisible(i))
            out << pages->widget(i);
    }
    return out;
}

void showOnlySheet(QTabWidget *pages, QWidget *sheet, QGroupBox *group, const QString &caption)
{
    showOnlyTabSheets(pages, {sheet});
    group->setTitle(caption);
}

bool maRiadky(db::TDMBovidat &dm, const QString &tabulka)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT 1 FROM ") + tabulka);
    // LIMIT 1 is enough, because one row tells that the table is not empty.
    q.add(QStringLiteral("LIMIT 1"));
    q.open();
    const bool any = q.recordCount() > 0;
    q.close();
    return any;
}

bool otvorMenovku(db::TDMBovidat &dm, const MenovkaZalozky &menovka, const QString &titulokChyby)
{
    try {
        // A DbError from the count or from opening the list shows the error with titulokChyby and
        // gives false. An empty table closes the list and shows menovka.prazdna under its own
        // caption. Only a list that was opened gives true.
        if (maRiadky(dm, menovka.tabulka)) {
            menovka.otvor();
            return true;
        }
        menovka.zatvor();
    } catch (const db::DbError &e) {
        dialogs().error(e.message(), titulokChyby);
        return false;
    }
    dialogs().error(menovka.prazdna, menovka.prazdnaTitulok);
    return false;
}

} // namespace bovitrak::ui
