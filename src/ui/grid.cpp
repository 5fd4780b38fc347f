/*
 * GridDelegate shows dates, date-times and real numbers in fixed forms. It edits a date cell in a
 * frameless QLineEdit marked by a dynamic property, so setEditorData, setModelData and eventFilter
 * can recognise that box without a subclass. On a confirming key, eventFilter refuses text it
 * cannot read as a date, and m_odmieta keeps the editor open while the error message holds the
 * focus. The free functions build the read-only grid, move its current row, fit its columns to a
 * limited sample of rows and to widths given in characters, and widen the grid to show all its
 * columns.
 */
#include "grid.h"

#include "common/datumy.h"
#include "common/displayformat.h"
#include "ui/dialogs.h"
#include "ui/poledatumu.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlRecord>
#include <QStyle>
#include <QTableView>

#include <optional>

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
        // Reals get an empty display format here; FormatCisel passes a column's own format
        // instead.
        return common::format::value(value, QString());
    default:
        return QStyledItemDelegate::displayText(value, locale);
    }
}

namespace {

// This is the name of the dynamic property that marks a date editor created by createEditor.
const char *const DatumovePole = "bovitrakDatumovePole";

bool jeDatumovePole(const QObject *editor)
{
    return editor && editor->property(DatumovePole).toBool();
}

// A date box's text as a value for the model: no date for an empty box.
std::optional<QVariant> hodnotaDatumu(const QString &text)
{
    // A blank text gives a null QDate, which clears the cell; std::nullopt means the text is
    // refused. Callers test these two cases apart.
    if (text.trimmed().isEmpty())
        return QVariant(QMetaType::fromType<QDate>());
    const QDate datum = common::datum::zTextu(text);
    if (!datum.isValid())
        return std::nullopt;
    return QVariant(datum);
}

} // namespace

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The editor is chosen by the type of the cell's value: only QDate gets the text box, and
    // date-times keep the default editor.
    if (index.data(Qt::EditRole).typeId() == QMetaType::QDate) {
        auto *box = new QLineEdit(parent);
        box->setFrame(false);
        // The 10 characters are the length of dd.mm.yyyy.
        box->setMaxLength(10);
        box->setProperty(DatumovePole, true);
        return box;
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void GridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (jeDatumovePole(editor)) {
        static_cast<QLineEdit *>(editor)->setText(common::datum::naText(index.data(Qt::EditRole).toDate()));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void GridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (jeDatumovePole(editor)) {
        // A refused text never reaches the model (the editor closed by a
        // click elsewhere leaves the cell as it was).
        if (const auto hodnota = hodnotaDatumu(static_cast<QLineEdit *>(editor)->text()))
            model->setData(index, *hodnota, Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

bool GridDelegate::eventFilter(QObject *object, QEvent *event)
{
    if (jeDatumovePole(object)) {
        auto *box = static_cast<QLineEdit *>(object);
        // Returning false here, without calling the base filter, stops QStyledItemDelegate from
        // committing and closing the editor when the error message takes the focus.
        if (event->type() == QEvent::FocusOut && m_odmieta)
            return false;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            const bool potvrdenie =
                key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab;
            // Enter, Return, Tab and Backtab on unreadable text show the message, put the focus
            // back with the text selected, and swallow the key so the base filter does not commit.
            // A blank text passes, because it reads as no date.
            if (potvrdenie && !hodnotaDatumu(box->text())) {
                // The flag is set only while the modal message is up, which is exactly when the
                // FocusOut above arrives.
                m_odmieta = true;
                dialogs().error(NespravnyDatum, TitulokDatumu);
                m_odmieta = false;
                box->setFocus(Qt::OtherFocusReason);
                box->selectAll();
                return true;
            }
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

QTableView *makeGrid(QWidget *parent, const QString &name)
{
    auto *grid = new QTableView(parent);
    grid->setObjectName(name);
    // The delegate has the grid as parent, so it is deleted with the grid.
    grid->setItemDelegate(new GridDelegate(grid));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setAlternatingRowColors(true);
    grid->setWordWrap(false);
    // Tab goes on to the next control, as in every box of the forms; the
    // arrows (and Enter in an editable list) move between the cells.
    grid->setTabKeyNavigation(false);
    grid->verticalHeader()->hide();
    // Each row is the font's height plus 6 pixels.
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
    // The header's own precision is restored afterwards, so later automatic resizing is not
    // limited to MeasuredRows.
    header->setResizeContentsPrecision(MeasuredRows);
    grid->resizeColumnsToContents();
    header->setResizeContentsPrecision(precision);

    constexpr int MostCharacters = 20;
    const QFontMetrics fm = grid->fontMetrics();
    // The 8 pixels add to the focus frame's margins, counted on both sides.
    const int margins = 2 * grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 8;
    // The overload without fields passes an empty record, so this loop does nothing there.
    for (int c = 0; c < fields.count(); ++c) {
        if (grid->isColumnHidden(c))
            continue;
        // A field that has no entry gives 0 and is skipped, as is a zero or negative width.
        const int chars = characters.value(fields.fieldName(c).toLower());
        if (chars <= 0)
            continue;
        // For example, 8 characters measure "00000000", while 30 are capped at twenty zeros.
        const int width = fm.horizontalAdvance(QString(qMin(chars, MostCharacters), QLatin1Char('0'))) + margins;
        // This only widens a column: a column its content made wider keeps its width.
        if (header->sectionSize(c) < width)
            header->resizeSection(c, width);
    }
}

} // namespace bovitrak::ui

namespace bovitrak::ui {

void keepColumnsInView(QTableView *grid)
{
    const QHeaderView *header = grid->horizontalHeader();
    // The width of the vertical scroll bar is counted whether or not the bar is shown.
    int width = 2 * grid->frameWidth() + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    // The last column is stretched to the grid's width: its own need is its
    // title's or its values', never what the stretch gave it.
    int last = -1;
    // This walks the visual order from the right to find the rightmost section still shown, as a
    // logical index.
    for (int v = header->count() - 1; v >= 0 && last < 0; --v) {
        if (!header->isSectionHidden(header->logicalIndex(v)))
            last = header->logicalIndex(v);
    }
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        width +=
            c == last && header->stretchLastSection()
                ? qMax(header->sectionSizeHint(c), static_cast<const QAbstractItemView *>(grid)->sizeHintForColumn(c))
                : header->sectionSize(c);
    }
    grid->setMinimumWidth(width);
}

} // namespace bovitrak::ui
