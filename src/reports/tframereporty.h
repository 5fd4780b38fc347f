#pragma once

#include "ui/prepojenie.h"

#include <QWidget>

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::reports {

// The report work area of the menu "Zostavy".
class TFrameReporty : public QWidget {
    Q_OBJECT
public:
    TFrameReporty(db::TDMBovidat &dm, const ui::Prepojenie &prepojenie, QWidget *parent = nullptr);

private:
    db::TDMBovidat &m_dm;
    ui::Prepojenie m_prepojenie;
};

} // namespace bovitrak::reports
