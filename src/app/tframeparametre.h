#pragma once

#include <QWidget>

namespace bovitrak::app {

// The parameters work area: choosing the current centre and customer company.
class TFrameParametre : public QWidget {
    Q_OBJECT
public:
    explicit TFrameParametre(QWidget *parent = nullptr);
};

} // namespace bovitrak::app
