/*
 * Builds pieces of the forms' layouts: edit boxes with their labels placed in a grid layout, edit
 * boxes sized for a value's length, and named plain panels. addEdit passes a positive maxLength on
 * to nastavSirkuPola, so a box that limits its text is also sized for that text. A box with no
 * limit keeps the width its layout gives it.
 */
#include "form.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace bovitrak::ui {

QLineEdit *addEdit(QGridLayout *layout, int row, int column, const QString &name, const QString &label, int maxLength)
{
    QWidget *parent = layout->parentWidget();
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    if (maxLength > 0) {
        box->setMaxLength(maxLength);
        nastavSirkuPola(box, maxLength);
    }
    if (!label.isEmpty()) {
        auto *l = new QLabel(label, parent);
        l->setObjectName(QStringLiteral("Label") + name);
        // As the label's buddy, the label's mnemonic key moves the focus into the box.
        l->setBuddy(box);
        layout->addWidget(l, row, column);
    }
    layout->addWidget(box, row, column + 1);
    return box;
}

void nastavSirkuPola(QLineEdit *box, int znakov)
{
    constexpr int NajviacPevnych = 20;
    // The count is clamped to 1..20 for measuring: zero or a negative count measures one digit,
    // and 35 measures twenty.
    const int n = qBound(1, znakov, NajviacPevnych);
    const QFontMetrics fm = box->fontMetrics();
    // Digits, and room for a wide letter of a short code ("SK", " HF") and the cursor.
    const int pismeno = n <= 3 ? fm.horizontalAdvance(QLatin1Char('W')) - fm.horizontalAdvance(QLatin1Char('0')) : 0;
    // The 2 extra pixels are the room for the text cursor.
    const int text = fm.horizontalAdvance(QString(n, QLatin1Char('0'))) + pismeno + 2;
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.rect = box->rect();
    opt.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box);
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    opt.features = QStyleOptionFrame::None;
    const QMargins okraje = box->textMargins();
    // The style adds its frame and padding around the text width, the box's text margins and 4
    // more pixels, so the result is the whole box's width.
    const int sirka = box->style()
                          ->sizeFromContents(QStyle::CT_LineEdit, &opt,
                                             QSize(text + okraje.left() + okraje.right() + 4, fm.height()), box)
                          .width();
    // This tests the unclamped count: 20 characters give a fixed width, while 21 keep the
    // 20-character width as a minimum and stretch.
    if (znakov <= NajviacPevnych) {
        box->setFixedWidth(sirka);
    } else {
        box->setMinimumWidth(sirka);
        box->setMaximumWidth(QWIDGETSIZE_MAX);
        box->setSizePolicy(QSizePolicy::Expanding, box->sizePolicy().verticalPolicy());
    }
}

QWidget *makePanel(QWidget *parent, const QString &name)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(name);
    return panel;
}

} // namespace bovitrak::ui
