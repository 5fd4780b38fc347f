#include "grid.h"

#include "common/displayformat.h"

#include <QHeaderView>
#include <QSqlRecord>
#include <QStyle>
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

void fitColumns(QTableView *grid)
{
    fitColumns(grid, QSqlRecord(), {});
}

void fitColumns(QTableView *grid, const QSqlRecord &fields, const QHash<QString, int> &characters)
{
    QHeaderView *header = grid->horizontalHeader();
    // The view measures the rows in view and then their neighbours, as many as
    // the header's precision says.
    const int precision = header->resizeContentsPrecision();
    header->setResizeContentsPrecision(MeasuredRows);
    grid->resizeColumnsToContents();
    header->setResizeContentsPrecision(precision);

    constexpr int MostCharacters = 20;
    const QFontMetrics fm = grid->fontMetrics();
    const int margins = 2 * grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 8;
    for (int c = 0; c < fields.count(); ++c) {
        if (grid->isColumnHidden(c))
            continue;
        const int chars = characters.value(fields.fieldName(c).toLower());
        if (chars <= 0)
            continue;
        const int width = fm.horizontalAdvance(QString(qMin(chars, MostCharacters), QLatin1Char('0'))) + margins;
        if (header->sectionSize(c) < width)
            header->resizeSection(c, width);
    }
}

} // namespace bovitrak::ui
