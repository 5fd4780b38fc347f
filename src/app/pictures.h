#pragma once

#include "edition.h"

#include <QIcon>
#include <QList>
#include <QPixmap>

namespace bovitrak::app {

// The program's pictures, drawn in code so that they scale cleanly and need no
// image files: the splash pictures, the toolbar icons, the animal tree's node
// pictures and the logo of the about tab.
class Pictures {
public:
    enum class Tool {
        Parametre,
        Zvierata,
        Hlasenia,
        Opravy,
        UdajeBykov,
        Odberatelia,
        Technici,
        Export,
        ImportIns,
        Responder,
        Info,
        Koniec,
    };

    // Picture indexes of the animal tree's nodes; a node's index is its `TypUzla`.
    static constexpr int UzolPodnik = 4;
    static constexpr int UzolChov = 18;
    static constexpr int UzolPlemennica = 5;

    // A splash picture of the given size (900 x 594 on the splash window); a null
    // pixmap for SplashPicture::None.
    static QPixmap splash(SplashPicture picture, const QSize &size = QSize(900, 594));
    static QIcon toolIcon(Tool tool);
    // The tree's image list: the entry at a node's picture index is its icon,
    // the unused entries are null icons.
    static QList<QIcon> treeImages();
    static QPixmap logo(int side = 128);
};

} // namespace bovitrak::app
