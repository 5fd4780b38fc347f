#pragma once

#include "pictures.h"

#include <QString>

#include <functional>
#include <optional>

namespace bovitrak::app {

// How a command leaves the work area shown before it.
enum class Odchod {
    // Status panels 0 and 1 emptied, the heading set, the animal tree collapsed
    // and disabled, the search panel and every work area hidden.
    Uplny,
    // The same, status panel 1 kept (the report entries).
    UplnyPanel0,
    // Only the other work areas hidden: the heading (unless the row sets one),
    // the status bar, the tree and the search panel stay as they are.
    Prepnutie,
    // The command's own steps do all (parameters, the Akcie commands, the exit).
    Vlastny,
};

// One command of the main window: a row of the command table from which the
// menus and the toolbar are built. Running it is always the same three steps:
// the leave of its row, the heading, the work area's entry call, which owns the
// frame's captions, visible tab sheets and entry state. A new work area adds
// its rows' entries; it does not touch the menus.
//
//   {.meno = "Technici", .menu = "MenuMenovky", .text = "Inseminační technici",
//    .odchod = Odchod::Uplny, .nadpis = textyMenovky::HlavickaMenovky, .ramec = "FrameMenovky",
//    .vstup = [this] { FrameMenovky->vstup(reference::TFrameMenovky::Menovka::Technici); }},
struct Prikaz {
    QString meno; // the objectName of its menu item, and the command's name
    QString menu; // the objectName of the menu holding it
    QString text; // the item as the menu shows it
    QString tip;  // its hint (a tool tip); may be empty
    Odchod odchod = Odchod::Uplny;
    std::optional<QString> nadpis; // the heading it sets; none: left as it is
    QString ramec;                 // the objectName of the work area it opens; empty: none
    // The work area's entry. Empty: that work area is not built yet, and the
    // command refuses with textyPrikazov::nezostavene, changing nothing.
    std::function<void()> vstup;
    // Whether the command is offered now (edition); empty: always.
    std::function<bool()> povoleny;
    bool oddelovacPred = false; // a separator above it in its menu
    bool zaskrtavaci = false;   // the item carries a check mark

    bool zostaveny() const { return bool(vstup); }
};

// A menu of the menu bar or a submenu.
struct MenuPrikazov {
    QString meno;        // objectName ("MenuSignalZost"); its item is meno + "Item"
    QString nadradene;   // the menu holding it; empty: the menu bar
    QString text;        // title
    QString tip;         // hint of its item
    QString priOtvoreni; // a command run when the submenu opens; empty: none
};

// A button of the toolbar: a command of the table under its own name and hint.
struct TlacidloPrikazu {
    QString meno; // objectName ("ToolButtonTechnici")
    Pictures::Tool obrazok;
    QString tip;
    QString prikaz; // the command's name
    bool oddelovacPred = false;
};

namespace textyPrikazov {
// A command whose work area this version does not have yet (caption: the
// command's text).
inline QString nezostavene()
{
    return QStringLiteral("Táto časť programu zatiaľ nie je k dispozícii !");
}
} // namespace textyPrikazov

namespace textyHlavneho {
// The command "Obnova prehľadov" (its caption) and what status panel 0 says when it is done.
inline const QString obnovaPrehladov = QStringLiteral("Obnova prehľadov");
inline const QString prehladyObnovene = QStringLiteral("Prehľady inseminácií a otelení sú obnovené.");
} // namespace textyHlavneho

} // namespace bovitrak::app
