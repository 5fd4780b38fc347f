#pragma once

#include <QWidget>

class QGroupBox;
class QTabWidget;

namespace bovitrak::exchange {

// The data-exchange work area: export to the central office and the
// technicians' export and import.
class TFrameData : public QWidget {
    Q_OBJECT
public:
    explicit TFrameData(QWidget *parent = nullptr);

    QTabWidget *PageControlData = nullptr;
    QWidget *TabSheetDatovySklad = nullptr;
    QGroupBox *GroupBoxDatovySklad = nullptr;
    QWidget *TabSheetInsTechnik = nullptr;
    QGroupBox *GroupBoxInsTechnik = nullptr;
};

} // namespace bovitrak::exchange
