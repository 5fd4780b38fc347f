/*
 * A start-up splash window that shows the version and, once the database is open, the edition's
 * picture, plus a step line at the bottom. The constructor builds a white frameless window with
 * three hidden picture labels. The first show from the program itself fills in the version and
 * calls ZobrazEdiciu, which picks at most one picture and restyles the version label over it. The
 * start-up sets progress text through NastavKrok.
 */
#include "tformuvodny.h"

#include "edition.h"
#include "pictures.h"
#include "startupstate.h"
#include "typaplikacie.h"
#include "db/tdmbovidat.h"
#include "ui/dialogs.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>

namespace bovitrak::app {

namespace {

// Each picture starts hidden at 1x1 with scaled contents; ZobrazEdiciu later sizes, fills and
// shows only the one the edition picks.
QLabel *designedPicture(QWidget *parent, const QString &name)
{
    auto *image = new QLabel(parent);
    image->setObjectName(name);
    image->setGeometry(0, 0, 1, 1);
    image->setScaledContents(true);
    image->hide();
    return image;
}

} // namespace

TFormUvodny::TFormUvodny(db::TDMBovidat &dm, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_dm(dm)
{
    setObjectName(QStringLiteral("FormUvodny"));
    setWindowTitle(QStringLiteral("Bovitrak"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // The window stays 595 high unless an edition picture is shown, which sets 594 to match the
    // picture.
    setFixedSize(900, 595);

    ImageUvod = designedPicture(this, QStringLiteral("ImageUvod"));
    ImageUvodInsSpol = designedPicture(this, QStringLiteral("ImageUvodInsSpol"));
    ImageUvodVorlana = designedPicture(this, QStringLiteral("ImageUvodVorlana"));

    Label7 = new QLabel(QStringLiteral("verzia x"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->move(732, 420);
    Label7->adjustSize();

    LabelKrok = new QLabel(this);
    LabelKrok->setObjectName(QStringLiteral("LabelKrok"));
    LabelKrok->setGeometry(0, 560, 900, 30);
    LabelKrok->setAlignment(Qt::AlignCenter);
    LabelKrok->setAutoFillBackground(true);
    LabelKrok->hide();
    // Centred again by ZobrazEdiciu, since the picture changes the size.
    centreOnScreen();
}

void TFormUvodny::NastavKrok(const QString &text)
{
    LabelKrok->setText(text);
    // An empty text hides the step line; raising keeps it above a picture shown later.
    LabelKrok->setVisible(!text.isEmpty());
    LabelKrok->raise();
}

void TFormUvodny::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only shows requested by the program run FormShow; spontaneous ones from the window system do
    // not repeat it.
    if (!event->spontaneous())
        FormShow();
}

void TFormUvodny::FormShow()
{
    if (const auto version = StartupState::readVersion()) {
        Label7->setText(StartupState::versionCaption(*version));
        // The designed size fits only "verzia x".
        Label7->adjustSize();
    } else {
        ui::dialogs().error(StartupState::chybaKonfiguracie(), QStringLiteral("Bovitrak"));
    }
    // The edition is read from the database, so with it closed the window stays plain white.
    if (m_dm.isOpen())
        ZobrazEdiciu();
}

void TFormUvodny::ZobrazEdiciu()
{
    TypAplikacie = StartupState::readTypAplikacie(m_dm);

    const EditionLook look = editionLook(TypAplikacie);
    QLabel *image = nullptr;
    switch (look.picture) {
    case SplashPicture::ImageUvod:
        image = ImageUvod;
        break;
    case SplashPicture::ImageUvodInsSpol:
        image = ImageUvodInsSpol;
        break;
    case SplashPicture::ImageUvodVorlana:
        image = ImageUvodVorlana;
        break;
    case SplashPicture::None:
        break;
    }
    // With SplashPicture::None the version label keeps its default font and place.
    if (!image)
        return;
    image->setGeometry(0, 0, 900, 594);
    image->setPixmap(Pictures::splash(look.picture, QSize(900, 594)));
    image->show();
    setFixedSize(900, 594);

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    font.setBold(true);
    Label7->setFont(font);
    QPalette palette = Label7->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    Label7->setPalette(palette);
    Label7->move(look.versionLeft, 420);
    Label7->adjustSize();
    // Both labels go above the picture, which was shown after them.
    Label7->raise();
    LabelKrok->raise();
    centreOnScreen();
}

void TFormUvodny::centreOnScreen()
{
    // Before the window is placed on a screen, the primary screen is used; with no screen at all
    // the position is left as it is.
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = geometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

} // namespace bovitrak::app
