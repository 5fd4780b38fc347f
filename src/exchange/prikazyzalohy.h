#pragma once

#include "ui/prepojenie.h"

class QWidget;

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::exchange {

// The commands "Záloha databázy" and "Obnova databázy" of the menu "Súbory":
// the questions, the file dialogs, a modal progress window while the tool
// runs and the closing message; the work itself is ZalohaDatabazy's. The main
// window has left its work area with the heading "Súbory" before.
class PrikazyZalohy {
public:
    PrikazyZalohy(db::TDMBovidat &dm, const ui::Prepojenie &prepojenie, QWidget *parent);

    void ZalohadatabazyClick();
    // After a successful restore the program ends through the hooks'
    // UkonciProgram, once the message is confirmed.
    void ObnovadatabazyClick();

private:
    db::TDMBovidat &m_dm;
    const ui::Prepojenie &m_prepojenie;
    QWidget *m_parent;
};

} // namespace bovitrak::exchange
