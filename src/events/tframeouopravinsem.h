#pragma once

#include "ui/prepojenie.h"

#include <QWidget>

class QGroupBox;
class QTabWidget;

namespace bovitrak::db {
class TDMBovidat;
}
namespace bovitrak::events {

// The corrections work area: changes and deletions of posted inseminations,
// embryo transfers and calvings.
class TFrameOUOpravInsem : public QWidget {
    Q_OBJECT
public:
    TFrameOUOpravInsem(db::TDMBovidat &dm, const ui::Prepojenie &prepojenie, QWidget *parent = nullptr);

    // The entry of the command "Oprava údajov": the work area shown with its
    // two tab sheets captioned for corrections.
    void vstup();

private:
    db::TDMBovidat &m_dm;
    ui::Prepojenie m_prepojenie;
    QTabWidget *PageControlOUOpravInsem = nullptr;
    QWidget *TabSheetInseminacie = nullptr;
    QGroupBox *GroupBoxInseminacie = nullptr;
    QWidget *TabSheetOtelenia = nullptr;
    QGroupBox *GroupBoxOtelenia = nullptr;
};

} // namespace bovitrak::events
