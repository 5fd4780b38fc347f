#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace bovitrak::ui {

// A captioned group of radio buttons of which at most one is chosen. Screens use
// it for a choice of action or order; "no item" (index -1) is a state of its own
// that entry states return to with clear().
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString &title, const QStringList &items, QWidget *parent = nullptr);

    int itemIndex() const;
    // Chooses an item (-1: none) without emitting clicked().
    void setItemIndex(int index);
    void clear() { setItemIndex(-1); }

    int count() const;
    QRadioButton *button(int index) const;

signals:
    // The user chose the item (by mouse or keyboard).
    void clicked(int index);

private:
    QButtonGroup *m_group = nullptr;
    bool m_updating = false;
};

} // namespace bovitrak::ui
