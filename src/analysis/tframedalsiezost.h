#pragma once

#include "ui/prepojenie.h"

#include <QWidget>

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::analysis {

// The further-reports work area: reproduction analysis, results by bull, signal lists and the economics lists.
class TFrameDalsieZost : public QWidget {
    Q_OBJECT
public:
    TFrameDalsieZost(db::TDMBovidat &dm, const ui::Prepojenie &prepojenie, QWidget *parent = nullptr);

private:
    db::TDMBovidat &m_dm;
    ui::Prepojenie m_prepojenie;
};

} // namespace bovitrak::analysis
