/*
 * Turns cells that hold real numbers into text through a display format chosen for each column.
 * The format is found by the field name of the SQL model under any sorting proxies. The painted
 * cell (initStyleOption) and a line edit's content (setEditorData) both go through text(), so a
 * grid and the boxes mapped to the same model show the same text.
 */
#include "ui/formatcisel.h"

#include "common/displayformat.h"

#include <QAbstractProxyModel>
#include <QLineEdit>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace bovitrak::ui {

namespace {

bool jeRealneCislo(const QVariant &v)
{
    // Only Double and Float values count; integer and text cells keep the text of the base
    // delegate.
    return !v.isNull() && (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float);
}

// The data set's name of a model column (through sorting proxies to the SQL model).
QString menoStlpca(const QAbstractItemModel *model, int stlpec)
{
    while (const auto *proxy = qobject_cast<const QAbstractProxyModel *>(model)) {
        if (!proxy->sourceModel())
            return {};
        model = proxy->sourceModel();
    }
    if (const auto *sql = qobject_cast<const QSqlQueryModel *>(model))
        return sql->record().fieldName(stlpec).toLower();
    return {};
}

} // namespace

QString FormatCisel::text(const QModelIndex &index) const
{
    const QVariant v = index.data(Qt::EditRole);
    if (v.isNull())
        return {};
    // Dates as the grids show them (dd.mm.yyyy), whatever the desktop's locale.
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
        return displayText(v, QLocale());
    if (!jeRealneCislo(v))
        return v.toString();
    return common::format::value(v, m_formaty.value(menoStlpca(index.model(), index.column())));
}

void FormatCisel::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    GridDelegate::initStyleOption(option, index);
    if (jeRealneCislo(index.data(Qt::EditRole)))
        option->text = text(index);
}

void FormatCisel::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // Every line edit, the date editor included, gets the cell's text(); other editors are left to
    // GridDelegate.
    if (auto *box = qobject_cast<QLineEdit *>(editor)) {
        box->setText(text(index));
        return;
    }
    GridDelegate::setEditorData(editor, index);
}

} // namespace bovitrak::ui
