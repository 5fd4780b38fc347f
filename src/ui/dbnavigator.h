#pragma once

#include <QList>
#include <QWidget>
#include <array>

class QAbstractItemView;
class QToolButton;

namespace bovitrak::ui {

// The record navigator beside a grid: the four moving buttons walk the grid's
// rows; the other buttons only report that they were pressed, for the work area
// to act on its data set. Which buttons show is the screen's choice; a
// browse-only navigator shows the four moving buttons alone.
//
// From the keyboard: when the navigator gets the focus (the last box's Enter,
// Tab), its Post button takes it where Post is offered, else its first button
// offered; the focused button shows the focus, Enter or Space presses it and
// the arrow keys move along the buttons shown.
class DBNavigator : public QWidget {
    Q_OBJECT
public:
    enum Button { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh };
    static constexpr int ButtonCount = 10;

    explicit DBNavigator(QWidget *parent = nullptr);

    // The grid whose current row the moving buttons change (not owned).
    void setView(QAbstractItemView *view);
    QAbstractItemView *view() const { return m_view; }

    void setVisibleButtons(const QList<Button> &buttons);
    QList<Button> visibleButtons() const;
    static QList<Button> movingButtons() { return {First, Prior, Next, Last}; }

    void setHint(Button button, const QString &hint);
    QToolButton *button(Button button) const { return m_buttons.at(button); }

signals:
    void clicked(DBNavigator::Button button);

protected:
    void focusInEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The buttons the user can reach now: shown and enabled, in their order.
    QList<QToolButton *> offeredButtons() const;
    // Post when it is offered, else the first button offered.
    void focusOfferedButton(Qt::FocusReason reason);
    void press(Button button);
    void updateEnabled();
    void setMovingEnabled();

    std::array<QToolButton *, ButtonCount> m_buttons{};
    QAbstractItemView *m_view = nullptr;
    QList<QMetaObject::Connection> m_viewConnections;
};

} // namespace bovitrak::ui
