#pragma once

#include <QWidget>

class QGroupBox;
class QTabWidget;

namespace bovitrak::reference {

// The bull work area: the bulls whose semen is used and the bull lines.
class TFrameHDByky : public QWidget {
    Q_OBJECT
public:
    explicit TFrameHDByky(QWidget *parent = nullptr);

    QTabWidget *PageControlHDByky = nullptr;
    QWidget *TabSheetAktualizacia = nullptr;
    QGroupBox *GroupBoxAktualizacia = nullptr;
    QWidget *TabSheetLinieBykov = nullptr;
    QGroupBox *GroupBoxLinieBykov = nullptr;
};

} // namespace bovitrak::reference
