#pragma once

#include "events/postupdavky.h"

#include <QToolButton>

#include <functional>

namespace bovitrak::ui {
class RadioGroup;
}

namespace bovitrak::events {

// The screen side of PostupDavky: what a reply holds is shown here, so every
// batch sheet shows its workflow the same way. Messages go through the dialogs
// service, prints through reports::printReport.

// Shows the steps of a reply and, while the workflow waits, asks its question
// (or lets the steps be seen) and hands the answer on, until the last reply.
// `naviaz` binds the sheet's widgets to the last reply; its steps are shown
// after that, over the widgets as they now stand.
//
//   events::vybav(m_postup, m_postup.prihraj(Davka::Otelenia), [this](const OdpovedPostupu &o) {
//       events::ukazPrihratie(RadioGroupOtlA, o);
//   });
//
// `priOtazke` runs before each question, for the sheet to show what it is
// about (the grid on the record of `zaznamOtazky`).
void vybav(PostupDavky &postup, OdpovedPostupu odpoved, const std::function<void(const OdpovedPostupu &)> &naviaz = {},
           const std::function<void(const OdpovedPostupu &)> &priOtazke = {});

// The steps in order: each message in its box, each print in the report preview.
void ukazKroky(db::TDMBovidat &dm, const QList<KrokPostupu> &kroky);

// The button "Tlač poslednej dávky" (objectName "ButtonTlacPoslednej"): a
// press (or Enter on it) prints again the last posted batch of the kind `druh`
// answers then (PostupDavky::tlacPoslednej). The caller only places it.
//
//   tabs->setCornerWidget(events::tlacidloPoslednejDavky(m_postup, [this] { return druhZalozky(); }, tabs));
QToolButton *tlacidloPoslednejDavky(PostupDavky &postup, std::function<DruhDavky()> druh, QWidget *parent);

// The "Prihratie:" group as the reply says: shown or hidden, and cleared either
// way; left as it is when the reply does not say.
void ukazPrihratie(ui::RadioGroup *skupina, const OdpovedPostupu &odpoved);

} // namespace bovitrak::events
