#pragma once

#include <QWidget>

namespace bovitrak::reference {

// The name-list work area: suppliers, customers with their herds, technicians, bull prices per customer and responders.
class TFrameMenovky : public QWidget {
    Q_OBJECT
public:
    explicit TFrameMenovky(QWidget *parent = nullptr);
};

} // namespace bovitrak::reference
