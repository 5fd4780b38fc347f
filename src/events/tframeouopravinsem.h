#pragma once

#include <QWidget>

class QGroupBox;
class QTabWidget;

namespace bovitrak::events {

// The corrections work area: changes and deletions of posted inseminations,
// embryo transfers and calvings.
class TFrameOUOpravInsem : public QWidget {
    Q_OBJECT
public:
    explicit TFrameOUOpravInsem(QWidget *parent = nullptr);

    // The entry of the command "Oprava údajov": the work area shown with its
    // two tab sheets captioned for corrections.
    void vstup();

    QTabWidget *PageControlOUOpravInsem = nullptr;
    QWidget *TabSheetInseminacie = nullptr;
    QGroupBox *GroupBoxInseminacie = nullptr;
    QWidget *TabSheetOtelenia = nullptr;
    QGroupBox *GroupBoxOtelenia = nullptr;
};

} // namespace bovitrak::events
