#pragma once

namespace bovitrak::ui {

// Qt's own texts in Slovak: the standard buttons, the file dialogs, the print
// dialog with its options and printer properties, the page set-up and the
// print preview. Qt's Slovak translation (qtbase_sk of qt6-translations-l10n)
// leaves part of them in English, so the program's own catalogue of those
// texts (resources/translations/qtbase_extra_sk.ts, built into the program) is
// installed after it and consulted first. Installs both once for the running
// application object; a later call does nothing, so the application installs
// them at start and the report engine may ask again when run on its own.
//
//   ui::installQtTranslations();
//   QPrintDialog dialog(&printer, parent);   // "Sada strán:", "Obojstranná tlač", "Zrušiť"
void installQtTranslations();

} // namespace bovitrak::ui
