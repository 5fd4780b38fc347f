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
    // The commands that enter the work area.
    enum class Vstup { Byky, Linie };

    TFrameHDByky(db::TDMBovidat &dm, QWidget *parent = nullptr);

    // Shows the work area with only the command's tab sheet and its caption,
    // then puts its list into browsing once the list's table holds a row; an
    // empty list is closed and the error box says so. Answers whether the list
    // opened.
    bool vstup(Vstup vstup);

private:
    QTabWidget *PageControlHDByky = nullptr;
    QWidget *TabSheetAktualizacia = nullptr;
    QGroupBox *GroupBoxAktualizacia = nullptr;
    QWidget *TabSheetLinieBykov = nullptr;
    QGroupBox *GroupBoxLinieBykov = nullptr;
    ZalozkaByky *Byky = nullptr;
    ZalozkaLinie *Linie = nullptr;

    db::TDMBovidat &m_dm;
};

} // namespace bovitrak::reference
