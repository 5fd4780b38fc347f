/*
 * Maps the application type to its edition look; only type 1 offers the responder list and places
 * the version label at 737.
 */
#include "edition.h"

namespace bovitrak::app {

EditionLook editionLook(int typAplikacie)
{
    switch (typAplikacie) {
    case 0:
        return {true,  QColor(249, 241, 236),           QStringLiteral("-  pre inseminačné spoločnosti"),
                false, SplashPicture::ImageUvodInsSpol, 732};
    case 1:
        return {true, QColor(233, 240, 248), QStringLiteral("-  pre chovateľa"), true, SplashPicture::ImageUvod, 737};
    case 2:
        return {true,  QColor(234, 244, 232),           QStringLiteral("-  pre VORLANA"),
                false, SplashPicture::ImageUvodVorlana, 732};
    // Any other type gets the defaults, whose known is false.
    default:
        return {};
    }
}

} // namespace bovitrak::app
