#pragma once

#include <QWidget>

class QGroupBox;
class QTabWidget;

namespace bovitrak::events {

// The reporting work area: the insemination, pregnancy-check and calving batches.
class TFrameOUHlasInsem : public QWidget {
    Q_OBJECT
public:
    explicit TFrameOUHlasInsem(QWidget *parent = nullptr);

    QTabWidget *PageControlOUHlasInsem = nullptr;
    QWidget *TabSheetInseminacie = nullptr;
    QGroupBox *GroupBoxInseminacie = nullptr;
    QWidget *TabSheetTelnost = nullptr;
    QGroupBox *GroupBoxTelnost = nullptr;
    QWidget *TabSheetOtelenia = nullptr;
    QGroupBox *GroupBoxOtelenia = nullptr;
};

} // namespace bovitrak::events
