#pragma once

#include <QWidget>

namespace bovitrak::events {

// The reporting work area: the insemination, pregnancy-check and calving batches.
class TFrameOUHlasInsem : public QWidget {
    Q_OBJECT
public:
    explicit TFrameOUHlasInsem(QWidget *parent = nullptr);
};

} // namespace bovitrak::events
