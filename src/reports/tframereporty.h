#pragma once

#include <QWidget>

namespace bovitrak::reports {

// The report work area of the menu "Zostavy".
class TFrameReporty : public QWidget {
    Q_OBJECT
public:
    explicit TFrameReporty(QWidget *parent = nullptr);
};

} // namespace bovitrak::reports
