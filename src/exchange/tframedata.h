#pragma once

#include <QWidget>

namespace bovitrak::exchange {

// The data-exchange work area: export to the central office and the technicians' export and import.
class TFrameData : public QWidget {
    Q_OBJECT
public:
    explicit TFrameData(QWidget *parent = nullptr);
};

} // namespace bovitrak::exchange
