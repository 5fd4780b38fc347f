#include "pagecontrol.h"

#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace bovitrak::ui {

TabSheet addTabSheet(QTabWidget *pages, const QString &sheetName, const QString &caption, const QString &groupName,
                     const QString &groupCaption)
{
    TabSheet t;
    t.sheet = new QWidget;
    t.sheet->setObjectName(sheetName);
    auto *layout = new QVBoxLayout(t.sheet);
    layout->setContentsMargins(4, 4, 4, 4);
    t.group = new QGroupBox(groupCaption, t.sheet);
    t.group->setObjectName(groupName);
    layout->addWidget(t.group);
    pages->addTab(t.sheet, caption);
    return t;
}

void showOnlyTabSheets(QTabWidget *pages, const QList<QWidget *> &sheets)
{
    // Wanted sheets first, so that hiding the selected one moves to a wanted one.
    for (QWidget *sheet : sheets)
        pages->setTabVisible(pages->indexOf(sheet), true);
    for (int i = 0; i < pages->count(); ++i) {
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

} // namespace bovitrak::ui
