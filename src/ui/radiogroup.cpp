/*
 * A group box of radio buttons laid out vertically, each held in an exclusive button group with
 * its list index as its id. Changes made in code set m_updating, so the idToggled handler emits
 * clicked only for the user's choices.
 */
#include "radiogroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace bovitrak::ui {

RadioGroup::RadioGroup(const QString &title, const QStringList &items, QWidget *parent) : QGroupBox(title, parent)
{
    m_group = new QButtonGroup(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(2);
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items.at(i), this);
        b->setObjectName(QStringLiteral("item%1").arg(i));
        // Because the id equals the index, checkedId gives the item index, or -1 when nothing is
        // checked.
        m_group->addButton(b, i);
        layout->addWidget(b);
    }
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // The button that is unchecked also toggles; only the newly checked one counts.
        if (checked && !m_updating)
            emit clicked(id);
    });
}

int RadioGroup::itemIndex() const
{
    return m_group->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    m_updating = true;
    // Any out-of-range index, -1 included, clears every button.
    if (index < 0 || index >= count()) {
        // An exclusive group keeps one button checked; letting go of exclusivity
        // is the way to check none.
        m_group->setExclusive(false);
        for (QAbstractButton *b : m_group->buttons())
            b->setChecked(false);
        m_group->setExclusive(true);
    } else {
        m_group->button(index)->setChecked(true);
    }
    m_updating = false;
}

int RadioGroup::count() const
{
    return int(m_group->buttons().size());
}

QRadioButton *RadioGroup::button(int index) const
{
    return qobject_cast<QRadioButton *>(m_group->button(index));
}

} // namespace bovitrak::ui
