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

    // The entry of the command "Hlásenie údajov": the work area shown with its
    // three tab sheets captioned for reporting.
    void vstup();

    QTabWidget *PageControlOUHlasInsem = nullptr;
    QWidget *TabSheetInseminacie = nullptr;
    QGroupBox *GroupBoxInseminacie = nullptr;
    QWidget *TabSheetTelnost = nullptr;
    QGroupBox *GroupBoxTelnost = nullptr;
    QWidget *TabSheetOtelenia = nullptr;
    QGroupBox *GroupBoxOtelenia = nullptr;
};

} // namespace bovitrak::events
