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

    QTabWidget *PageControlOUOpravInsem = nullptr;
    QWidget *TabSheetInseminacie = nullptr;
    QGroupBox *GroupBoxInseminacie = nullptr;
    QWidget *TabSheetOtelenia = nullptr;
    QGroupBox *GroupBoxOtelenia = nullptr;
};

} // namespace bovitrak::events
