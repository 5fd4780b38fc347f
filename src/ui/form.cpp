#include "form.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace bovitrak::ui {

QLineEdit *addEdit(QGridLayout *layout, int row, int column, const QString &name, const QString &label, int maxLength)
{
    QWidget *parent = layout->parentWidget();
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    if (!label.isEmpty()) {
        auto *l = new QLabel(label, parent);
        l->setObjectName(QStringLiteral("Label") + name);
        l->setBuddy(box);
        layout->addWidget(l, row, column);
    }
    layout->addWidget(box, row, column + 1);
    return box;
}

QWidget *makePanel(QWidget *parent, const QString &name)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(name);
    return panel;
}

} // namespace bovitrak::ui
