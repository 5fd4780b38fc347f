#pragma once

#include <QList>
#include <QString>

class QGroupBox;
class QTabWidget;
class QWidget;

namespace bovitrak::ui {

struct TabSheet {
    QWidget *sheet = nullptr;
    QGroupBox *group = nullptr;
};

// Adds a tab sheet whose whole area is one group box, the way every work area
// lays out its sheets; the work area fills the group box.
TabSheet addTabSheet(QTabWidget *pages, const QString &sheetName, const QString &caption, const QString &groupName,
                     const QString &groupCaption = QString());

// Makes exactly these tab sheets visible; when the selected sheet is hidden the
// page control moves to a visible one.
void showOnlyTabSheets(QTabWidget *pages, const QList<QWidget *> &sheets);

// The tab sheets that are visible, in their order.
QList<QWidget *> visibleTabSheets(const QTabWidget *pages);

} // namespace bovitrak::ui
