#pragma once

#include <QWidget>

namespace bovitrak::events {

// The corrections work area: changes and deletions of posted inseminations, embryo transfers and calvings.
class TFrameOUOpravInsem : public QWidget {
    Q_OBJECT
public:
    explicit TFrameOUOpravInsem(QWidget *parent = nullptr);
};

} // namespace bovitrak::events
