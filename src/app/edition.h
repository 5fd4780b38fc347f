#pragma once

#include <QColor>
#include <QString>

namespace bovitrak::app {

// Which picture the splash window shows.
enum class SplashPicture { None, ImageUvod, ImageUvodInsSpol, ImageUvodVorlana };

// How an edition looks: the main window's colour, the edition label of the about
// tab, whether the responder list is offered, the splash picture and where the
// splash puts its version label.
struct EditionLook {
    bool known = false; // an unknown type keeps the look as designed
    QColor colour;
    QString label;
    bool responderEnabled = true;
    SplashPicture picture = SplashPicture::None;
    int versionLeft = 732;
};

EditionLook editionLook(int typAplikacie);

} // namespace bovitrak::app
