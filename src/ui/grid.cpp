#include "grid.h"

#include "common/displayformat.h"

#include <QHeaderView>
#include <QTableView>

namespace bovitrak::ui {

QString GridDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    switch (value.typeId()) {
    case QMetaType::QDate:
        return common::format::date(value.toDate(), QStringLiteral("dd.mm.yyyy"));
    case QMetaType::QDateTime:
        return common::format::dateTime(value.toDateTime(), QStringLiteral("dd.mm.yyyy hh:nn"));
    case QMetaType::Double:
    case QMetaType::Float:
        return common::format::value(value, QString());
    default:
        return QStyledItemDelegate::displayText(value, locale);
    }
}

QTableView *makeGrid(QWidget *parent, const QString &name)
{
    auto *grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->setItemDelegate(new GridDelegate(grid));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setAlternatingRowColors(true);
    grid->setWordWrap(false);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

void toFirstRow(QAbstractItemView *view)
{
    toRow(view, 0);
}

int currentRow(const QAbstractItemView *view)
{
    const QModelIndex index = view->currentIndex();
    return index.isValid() ? index.row() : -1;
}

void toRow(QAbstractItemView *view, int row)
{
    if (!view->model() || row < 0 || row >= view->model()->rowCount(view->rootIndex()))
        return;
    const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
    view->setCurrentIndex(index);
    view->scrollTo(index);
}

} // namespace bovitrak::ui
