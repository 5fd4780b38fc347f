#pragma once

#include "ui/grid.h"
#include <QHash>
#include <QString>

namespace bovitrak::ui {

// Shows the real numbers of a list as its grids and edit boxes show them: a
// column with a display format through it ("###.##" shows 12.5 as "12,5" and 0
// as nothing), the others in their shortest form with a decimal comma. Set on a
// grid and on the mapper of its edit boxes, both show the same text.
class FormatCisel : public GridDelegate {
    Q_OBJECT
public:
    explicit FormatCisel(QObject *parent = nullptr) : GridDelegate(parent) {}

    // The display format of a data set's field (by its name).
    void nastavFormat(const QString &stlpec, const QString &format) { m_formaty.insert(stlpec.toLower(), format); }

    // The text of a cell: its number formatted, anything else as it is.
    QString text(const QModelIndex &index) const;

    void setEditorData(QWidget *editor, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    QHash<QString, QString> m_formaty;
};

} // namespace bovitrak::ui
