/*
 * Provides a row navigator bar with one tool button per Button value, drawing its icons at run
 * time and driving the current row of an attached item view. press moves the row for the four
 * moving buttons, then emits clicked for every button, leaving Insert, Delete, Edit, Post, Cancel
 * and Refresh to the owner. setView connects the view, its selection model and its model so that
 * updateEnabled recomputes which moving buttons are enabled after each change. The buttons take no
 * Tab focus: focus entering the bar goes to Post when offered, else the first offered button; an
 * event filter maps Enter to a click and arrows to the neighbouring offered button.
 */
#include "dbnavigator.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>

namespace bovitrak::ui {

namespace {

// Indexed by Button value, so the order must follow the enum; the names become the buttons' object
// names.
const char *const ButtonNames[DBNavigator::ButtonCount] = {
    "nbFirst", "nbPrior", "nbNext", "nbLast", "nbInsert", "nbDelete", "nbEdit", "nbPost", "nbCancel", "nbRefresh",
};

// Defaults only; setHint replaces the tooltip and status tip of a button.
QString defaultHint(DBNavigator::Button button)
{
    switch (button) {
    case DBNavigator::First:
        return QStringLiteral("prechod na prvý záznam");
    case DBNavigator::Prior:
        return QStringLiteral("prechod na predchádzajúci záznam");
    case DBNavigator::Next:
        return QStringLiteral("prechod na nasledujúci záznam");
    case DBNavigator::Last:
        return QStringLiteral("prechod na posledný záznam");
    case DBNavigator::Insert:
        return QStringLiteral("pridať záznam");
    case DBNavigator::Delete:
        return QStringLiteral("vymazať záznam");
    case DBNavigator::Edit:
        return QStringLiteral("prejsť do režimu opráv");
    case DBNavigator::Post:
        return QStringLiteral("potvrdiť akciu");
    case DBNavigator::Cancel:
        return QStringLiteral("zrušiť akciu");
    case DBNavigator::Refresh:
        return QStringLiteral("obnoviť (znovunačítať) dáta");
    }
    return {};
}

// A triangle 5 px wide and 10 px high centred on y = 8 of the 16 px icon; `x` is its left edge,
// e.g. x = 6 pointing left puts the tip at 6 and the base at 11.
QPolygonF triangle(double x, bool pointsLeft)
{
    if (pointsLeft)
        return QPolygonF({QPointF(x + 5, 3), QPointF(x + 5, 13), QPointF(x, 8)});
    return QPolygonF({QPointF(x, 3), QPointF(x, 13), QPointF(x + 5, 8)});
}

// Each icon is painted on a transparent 16×16 pixmap.
QIcon drawIcon(DBNavigator::Button button)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(30, 60, 120);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ink);
    switch (button) {
    case DBNavigator::First:
        p.drawLine(QPointF(4, 3), QPointF(4, 13));
        p.drawPolygon(triangle(6, true));
        break;
    case DBNavigator::Prior:
        p.drawPolygon(triangle(5.5, true));
        break;
    case DBNavigator::Next:
        p.drawPolygon(triangle(5.5, false));
        break;
    case DBNavigator::Last:
        p.drawPolygon(triangle(5, false));
        p.drawLine(QPointF(12, 3), QPointF(12, 13));
        break;
    case DBNavigator::Insert:
        p.drawLine(QPointF(8, 3), QPointF(8, 13));
        p.drawLine(QPointF(3, 8), QPointF(13, 8));
        break;
    case DBNavigator::Delete:
        p.drawLine(QPointF(3, 8), QPointF(13, 8));
        break;
    case DBNavigator::Edit:
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(QPolygonF({QPointF(8, 3), QPointF(13, 11), QPointF(3, 11)}));
        break;
    case DBNavigator::Post:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(20, 120, 40), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(3, 8), QPointF(7, 12), QPointF(13, 4)}));
        break;
    case DBNavigator::Cancel:
        p.setPen(QPen(QColor(170, 30, 30), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    case DBNavigator::Refresh: {
        p.setBrush(Qt::NoBrush);
        QPainterPath arc;
        // The arc starts at 60° and sweeps 280°, leaving a gap near the top right where the
        // arrowhead is drawn.
        arc.arcMoveTo(QRectF(3, 3, 10, 10), 60);
        arc.arcTo(QRectF(3, 3, 10, 10), 60, 280);
        p.drawPath(arc);
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({QPointF(9, 1.5), QPointF(12.5, 4), QPointF(9, 6)}));
        break;
    }
    }
    p.end();
    return QIcon(pixmap);
}

} // namespace

DBNavigator::DBNavigator(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (int i = 0; i < ButtonCount; ++i) {
        const auto which = Button(i);
        auto *b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(ButtonNames[i]));
        b->setIcon(drawIcon(which));
        b->setIconSize(QSize(16, 16));
        b->setFixedSize(26, 22);
        // Not in the Tab chain: the navigator is one stop, its buttons are
        // walked with the arrows.
        b->setFocusPolicy(Qt::NoFocus);
        // The filter lets eventFilter handle keys pressed on each button.
        b->installEventFilter(this);
        connect(b, &QToolButton::clicked, this, [this, which] { press(which); });
        layout->addWidget(b);
        m_buttons[i] = b;
        setHint(which, defaultHint(which));
    }
    layout->addStretch(1);
    // No view is set yet, so this disables the four moving buttons.
    updateEnabled();
}

// Offered means not hidden and enabled, in Button order; isHidden rather than isVisible keeps the
// answer the same before the bar itself is shown.
QList<QToolButton *> DBNavigator::offeredButtons() const
{
    QList<QToolButton *> out;
    for (QToolButton *b : m_buttons) {
        if (!b->isHidden() && b->isEnabled())
            out << b;
    }
    return out;
}

void DBNavigator::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    focusOfferedButton(event->reason());
}

void DBNavigator::focusOfferedButton(Qt::FocusReason reason)
{
    const QList<QToolButton *> offered = offeredButtons();
    // With nothing offered the focus stays on the navigator widget itself.
    if (offered.isEmpty())
        return;
    QToolButton *post = m_buttons[Post];
    (offered.contains(post) ? post : offered.constFirst())->setFocus(reason);
}

bool DBNavigator::eventFilter(QObject *watched, QEvent *event)
{
    auto *b = qobject_cast<QToolButton *>(watched);
    // Only key presses on the bar's own buttons are handled; everything else takes the default
    // path.
    if (!b || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on a disabled button is still consumed so it does not reach other widgets.
        if (b->isEnabled())
            b->click();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // Left and Up move back, Right and Down forward, through the offered buttons only; at
        // either end the focus stays put.
        const QList<QToolButton *> offered = offeredButtons();
        const int i = offered.indexOf(b);
        const bool forward = key->key() == Qt::Key_Right || key->key() == Qt::Key_Down;
        const int j = i + (forward ? 1 : -1);
        if (i >= 0 && j >= 0 && j < offered.size())
            offered.at(j)->setFocus(Qt::OtherFocusReason);
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void DBNavigator::setView(QAbstractItemView *view)
{
    // Connections to a previous view are dropped first so it no longer updates this bar; a null
    // view leaves the moving buttons disabled.
    for (const auto &c : m_viewConnections)
        disconnect(c);
    m_viewConnections.clear();
    m_view = view;
    if (m_view) {
        // The model and its selection model may be replaced when the data set is
        // reopened, so the state is read again on every change that can matter.
        m_viewConnections << connect(m_view, &QAbstractItemView::pressed, this, &DBNavigator::updateEnabled);
        m_viewConnections << connect(m_view, &QAbstractItemView::activated, this, &DBNavigator::updateEnabled);
        // Connected only when a selection model exists at the moment setView is called.
        if (m_view->selectionModel())
            m_viewConnections << connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
                                         &DBNavigator::updateEnabled);
        if (m_view->model()) {
            m_viewConnections << connect(m_view->model(), &QAbstractItemModel::modelReset, this,
                                         &DBNavigator::updateEnabled);
            m_viewConnections << connect(m_view->model(), &QAbstractItemModel::rowsInserted, this,
                                         &DBNavigator::updateEnabled);
            m_viewConnections << connect(m_view->model(), &QAbstractItemModel::rowsRemoved, this,
                                         &DBNavigator::updateEnabled);
        }
    }
    updateEnabled();
}

void DBNavigator::setVisibleButtons(const QList<Button> &buttons)
{
    // Buttons not listed are hidden and so are no longer offered to the focus or the arrows.
    for (int i = 0; i < ButtonCount; ++i)
        m_buttons[i]->setVisible(buttons.contains(Button(i)));
    // The user stands in the navigator: Post, once offered, is where Enter goes.
    if (hasFocus() || isAncestorOf(QApplication::focusWidget()))
        focusOfferedButton(Qt::OtherFocusReason);
}

QList<DBNavigator::Button> DBNavigator::visibleButtons() const
{
    QList<Button> out;
    for (int i = 0; i < ButtonCount; ++i) {
        if (!m_buttons[i]->isHidden())
            out << Button(i);
    }
    return out;
}

void DBNavigator::setHint(Button button, const QString &hint)
{
    // at() checks the index, so a Button outside the array asserts in debug builds.
    m_buttons.at(button)->setToolTip(hint);
    m_buttons.at(button)->setStatusTip(hint);
}

void DBNavigator::press(Button button)
{
    // Only First, Prior, Next and Last move the row, and only with a view and model; every button
    // still updates the enabled state and emits clicked.
    if (m_view && m_view->model() && button <= Last) {
        QAbstractItemModel *model = m_view->model();
        // A data set can hold more rows than the model has fetched so far.
        if (button == Last || button == Next) {
            // Fetching everything first makes Last land on the data set's true last row rather
            // than the last one fetched.
            while (model->canFetchMore(m_view->rootIndex()))
                model->fetchMore(m_view->rootIndex());
        }
        const int rows = model->rowCount(m_view->rootIndex());
        if (rows > 0) {
            // With no current row, current is -1, so Next and Prior both go to row 0.
            const int current = m_view->currentIndex().isValid() ? m_view->currentIndex().row() : -1;
            int target = 0;
            switch (button) {
            case First:
                target = 0;
                break;
            case Prior:
                target = qMax(0, current - 1);
                break;
            case Next:
                // Example: 5 rows and current row 4; Next stays on row 4.
                target = qMin(rows - 1, current + 1);
                break;
            default:
                target = rows - 1;
                break;
            }
            // The current column is kept, so the cursor stays in the same grid column.
            const int column = m_view->currentIndex().isValid() ? m_view->currentIndex().column() : 0;
            const QModelIndex index = model->index(target, column, m_view->rootIndex());
            m_view->setCurrentIndex(index);
            m_view->scrollTo(index);
        }
    }
    updateEnabled();
    emit clicked(button);
}

void DBNavigator::updateEnabled()
{
    // A moving button that stops moving (First pressed) keeps the focus in the
    // navigator, on the nearest button still offered.
    const auto index = [this](QWidget *w) {
        // A widget that is not one of the buttons gives ButtonCount.
        return int(std::find(m_buttons.begin(), m_buttons.end(), w) - m_buttons.begin());
    };
    const int was = index(QApplication::focusWidget());
    setMovingEnabled();
    // Nothing to do when the focus is elsewhere or its button is still enabled.
    if (was >= ButtonCount || m_buttons[was]->isEnabled())
        return;
    QToolButton *nearest = nullptr;
    for (QToolButton *b : offeredButtons()) {
        // Nearest by position in Button order, ties kept on the earlier button; e.g. focus on
        // First, now disabled, with Next and Last offered goes to Next.
        if (!nearest || std::abs(index(b) - was) < std::abs(index(nearest) - was))
            nearest = b;
    }
    if (nearest)
        nearest->setFocus(Qt::OtherFocusReason);
}

void DBNavigator::setMovingEnabled()
{
    if (!m_view || !m_view->model()) {
        for (int i = First; i <= Last; ++i)
            m_buttons[i]->setEnabled(false);
        return;
    }
    const QAbstractItemModel *model = m_view->model();
    const int rows = model->rowCount(m_view->rootIndex());
    const bool more = model->canFetchMore(m_view->rootIndex());
    const int current = m_view->currentIndex().isValid() ? m_view->currentIndex().row() : -1;
    // Without a current row the bar counts as standing at the first row.
    const bool atFirst = current <= 0;
    // A model that can still fetch rows never counts as at its last row, so Next and Last stay
    // enabled at the end of the rows fetched so far.
    const bool atLast = !more && current >= rows - 1;
    m_buttons[First]->setEnabled(rows > 0 && !atFirst);
    m_buttons[Prior]->setEnabled(rows > 0 && !atFirst);
    m_buttons[Next]->setEnabled(rows > 0 && !atLast);
    m_buttons[Last]->setEnabled(rows > 0 && !atLast);
}

} // namespace bovitrak::ui
