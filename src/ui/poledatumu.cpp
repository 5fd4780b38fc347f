/*
 * A date picker made of a line edit and a calendar button in one row with no margins; the box is
 * the focus proxy. Text is taken by prevezmi when the box is left or Enter is pressed. prevezmi
 * checks the text through prijatelnyDatum, which parses it and tests the span and the extra
 * condition, then either sets the date or shows the refusal and puts the focus back in the box.
 * m_odmietnuty holds the last refused text so that potvrd does not show the same message twice,
 * and typing clears it. Each time the calendar opens, a new popup is built; it is deleted when it
 * closes, and a picked date passes the same check.
 */
#include "poledatumu.h"

#include "common/datumy.h"
#include "ui/dialogs.h"
#include "ui/editevents.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <memory>

namespace bovitrak::ui {

namespace {

// Alt+Down and F4 open the calendar, as in the desktop's own date pickers.
class KlavesyKalendara : public QObject {
public:
    KlavesyKalendara(QObject *parent, std::function<void()> otvor) : QObject(parent), m_otvor(std::move(otvor)) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Only key presses are looked at; every other event goes on to the box.
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(event);
        // F4 alone, or Down with Alt held; a plain Down still reaches the box.
        if (k->key() == Qt::Key_F4 || (k->key() == Qt::Key_Down && (k->modifiers() & Qt::AltModifier))) {
            m_otvor();
            // Returning true consumes the key so the box never sees it.
            return true;
        }
        return false;
    }

private:
    std::function<void()> m_otvor;
};

} // namespace

PoleDatumu::PoleDatumu(QWidget *parent) : QWidget(parent), m_box(new QLineEdit(this)), m_kalendar(new QToolButton(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_box->setObjectName(QStringLiteral("box"));
    // Ten characters is exactly "dd.mm.yyyy".
    m_box->setMaxLength(10);
    // Room for the widest date of the box's font, whatever the layout gives.
    m_box->setMinimumWidth(m_box->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000")) + 16);
    layout->addWidget(m_box, 1);
    m_kalendar->setObjectName(QStringLiteral("kalendar"));
    m_kalendar->setArrowType(Qt::DownArrow);
    // A click on the button does not take the focus from the box.
    m_kalendar->setFocusPolicy(Qt::NoFocus);
    m_kalendar->setToolTip(QStringLiteral("Kalendár (Alt+šípka dole)"));
    layout->addWidget(m_kalendar);
    setFocusProxy(m_box);
    setFocusPolicy(Qt::StrongFocus);

    // Editing the text forgets the refused text, so the edited text, if refused, gets its message
    // again.
    connect(m_box, &QLineEdit::textEdited, this, [this] { m_odmietnuty.clear(); });
    onExit(m_box, [this] { prevezmi(); });
    // Enter moves on only after the text is accepted; a refusal keeps the focus in the box.
    onEnter(m_box, [this] {
        if (prevezmi())
            focusNextChild();
    });
    // The filter is parented to the box and is deleted with it.
    m_box->installEventFilter(new KlavesyKalendara(m_box, [this] { otvorKalendar(); }));
    connect(m_kalendar, &QToolButton::clicked, this, &PoleDatumu::otvorKalendar);
}

void PoleDatumu::setDate(const QDate &datum)
{
    m_odmietnuty.clear();
    m_box->setText(common::datum::naText(datum));
    // The text is rewritten before this test, so setting the same date again still replaces what
    // was typed, but without dateChanged.
    if (datum == m_datum)
        return;
    m_datum = datum;
    emit dateChanged(m_datum);
}

void PoleDatumu::setDateRange(const QDate &min, const QDate &max)
{
    m_min = min;
    m_max = max;
}

void PoleDatumu::nastavOdmietnutie(const QString &sprava, const QString &titulok)
{
    m_sprava = sprava;
    m_titulok = titulok;
}

QDate PoleDatumu::prijatelnyDatum(const QString &text) const
{
    const QDate datum = common::datum::zTextu(text);
    // A bound that is invalid does not limit. For example, with m_min at 1.1.2020, the text
    // "31.12.2019" gives an invalid date.
    if (!datum.isValid() || (m_min.isValid() && datum < m_min) || (m_max.isValid() && datum > m_max) ||
        (podmienka && !podmienka(datum)))
        return {};
    return datum;
}

bool PoleDatumu::potvrd()
{
    // Text still showing the taken date is accepted without any check.
    if (m_box->text() == common::datum::naText(m_datum))
        return true;
    // The same refused text answers false with no second message box.
    if (!m_odmietnuty.isNull() && m_box->text() == m_odmietnuty)
        return false;
    return prevezmi();
}

bool PoleDatumu::prevezmi()
{
    const QString text = m_box->text();
    // The taken date is accepted again without testing podmienka, even if the other picker has
    // changed since.
    if (m_datum.isValid() && text == common::datum::naText(m_datum))
        return true;
    const QDate datum = prijatelnyDatum(text);
    if (!datum.isValid()) {
        // The text is remembered before the message, so a later potvrd with this text stays
        // silent.
        m_odmietnuty = text;
        dialogs().error(m_sprava, m_titulok);
        m_box->setFocus(Qt::OtherFocusReason);
        m_box->selectAll();
        return false;
    }
    setDate(datum);
    return true;
}

void PoleDatumu::otvorKalendar()
{
    auto *kalendar = new QCalendarWidget(this);
    kalendar->setObjectName(QStringLiteral("kalendarPopup"));
    kalendar->setWindowFlags(Qt::Popup);
    kalendar->setAttribute(Qt::WA_DeleteOnClose);
    kalendar->setLocale(QLocale(QLocale::Slovak, QLocale::Slovakia));
    kalendar->setFirstDayOfWeek(Qt::Monday);
    kalendar->setGridVisible(true);
    // The widget needs real bounds, so an open side becomes 1900 or 9999.
    kalendar->setDateRange(m_min.isValid() ? m_min : QDate(1900, 1, 1), m_max.isValid() ? m_max : QDate(9999, 12, 31));
    const QDate napisany = common::datum::zTextu(m_box->text());
    // The calendar starts on the typed date if that parses, and otherwise on the taken date.
    kalendar->setSelectedDate(napisany.isValid() ? napisany : m_datum);
    // Both connections share this one flag through their copies of the lambda.
    auto vybrany = std::make_shared<bool>(false);
    // A double click is a click and an activation: the date is taken once.
    const auto vyber = [this, kalendar, vybrany](const QDate &datum) {
        if (*vybrany)
            return;
        *vybrany = true;
        kalendar->close();
        // A picked date meets the span; the picker's condition still holds.
        if (prijatelnyDatum(common::datum::naText(datum)).isValid()) {
            setDate(datum);
        } else {
            // A refused pick stays in the box and is remembered, so leaving the box unchanged does
            // not repeat the message.
            m_odmietnuty = common::datum::naText(datum);
            m_box->setText(m_odmietnuty);
            dialogs().error(m_sprava, m_titulok);
        }
        m_box->setFocus(Qt::OtherFocusReason);
        m_box->selectAll();
    };
    connect(kalendar, &QCalendarWidget::clicked, this, vyber);
    connect(kalendar, &QCalendarWidget::activated, this, vyber);
    kalendar->adjustSize();
    // The popup opens just below the picker, on its left edge.
    kalendar->move(mapToGlobal(QPoint(0, height())));
    kalendar->show();
    kalendar->setFocus(Qt::PopupFocusReason);
}

} // namespace bovitrak::ui
