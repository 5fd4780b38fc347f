#pragma once

#include <QList>

#include <functional>

class QWidget;

namespace bovitrak::ui {

// Runs `check` when the focus leaves a group of boxes for a control outside the
// group (district, company and herd are checked together): moving between the
// group's own boxes runs nothing. The moments are those of onExit
// (editevents.h), the Enter chain's moves included.
//
//   ui::onGroupExit({DBEditKrOkIns, DBEditPodnikIns, DBEditChov}, [this] { skontrolujChov(); });
void onGroupExit(const QList<QWidget *> &group, std::function<void()> check);

} // namespace bovitrak::ui
