#pragma once

#include <QWidget>

class QGroupBox;
class QTabWidget;

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::reference {

class ZalozkaByky;
class ZalozkaLinie;

// The bull work area: the bulls whose semen is used and the bull lines.
class TFrameHDByky : public QWidget {
    Q_OBJECT
public:
    TFrameHDByky(db::TDMBovidat &dm, QWidget *parent = nullptr);

    QTabWidget *PageControlHDByky = nullptr;
    QWidget *TabSheetAktualizacia = nullptr;
    QGroupBox *GroupBoxAktualizacia = nullptr;
    QWidget *TabSheetLinieBykov = nullptr;
    QGroupBox *GroupBoxLinieBykov = nullptr;
    ZalozkaByky *Byky = nullptr;
    ZalozkaLinie *Linie = nullptr;
};

} // namespace bovitrak::reference
