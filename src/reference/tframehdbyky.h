#pragma once

#include <QWidget>

namespace bovitrak::reference {

// The bull work area: the bulls whose semen is used and the bull lines.
class TFrameHDByky : public QWidget {
    Q_OBJECT
public:
    explicit TFrameHDByky(QWidget *parent = nullptr);
};

} // namespace bovitrak::reference
