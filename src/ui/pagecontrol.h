#pragma once

#include <QList>
#include <QString>

#include <functional>

class QGroupBox;
class QTabWidget;
class QWidget;

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::ui {

struct TabSheet {
    QWidget *sheet = nullptr;
    QGroupBox *group = nullptr;
};

// Adds a tab sheet whose whole area is one group box, the way every work area
// lays out its sheets; the work area fills the group box. The sheet scrolls
// when the window is smaller than what the group box needs.
TabSheet addTabSheet(QTabWidget *pages, const QString &sheetName, const QString &caption, const QString &groupName,
                     const QString &groupCaption = QString());

// Makes exactly these tab sheets visible; when the selected sheet is hidden the
// page control moves to a visible one.
void showOnlyTabSheets(QTabWidget *pages, const QList<QWidget *> &sheets);

// The tab sheets that are visible, in their order.
QList<QWidget *> visibleTabSheets(const QTabWidget *pages);

// A work area's entry onto one tab sheet: only `sheet` visible (and so
// selected) and its group box captioned.
void showOnlySheet(QTabWidget *pages, QWidget *sheet, QGroupBox *group, const QString &caption);

// Whether the table holds a row. `tabulka` is one of the program's table names,
// never user text. Throws DbError.
bool maRiadky(db::TDMBovidat &dm, const QString &tabulka);

// A tab sheet that maintains a name list: the list is put into browsing only
// once its table holds a row.
struct MenovkaZalozky {
    QString tabulka;
    QString prazdna; // the error box when the table is empty
    QString prazdnaTitulok;
    std::function<void()> otvor;  // puts the list into browsing
    std::function<void()> zatvor; // closes the list and hides its data panels
};
// Opens the list or, for an empty table, closes it and shows the error box; a
// database error is shown captioned `titulokChyby`. Answers whether it opened.
bool otvorMenovku(db::TDMBovidat &dm, const MenovkaZalozky &menovka, const QString &titulokChyby);

} // namespace bovitrak::ui
