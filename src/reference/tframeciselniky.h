#pragma once

#include <QWidget>

namespace bovitrak::reference {

// The code-list work area: the eight fixed code tables, for reading.
class TFrameCiselniky : public QWidget {
    Q_OBJECT
public:
    explicit TFrameCiselniky(QWidget *parent = nullptr);
};

} // namespace bovitrak::reference
