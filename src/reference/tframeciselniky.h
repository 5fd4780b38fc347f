#pragma once

#include <QList>
#include <QWidget>

class QGroupBox;
class QTabWidget;
class QTableView;

namespace bovitrak::db {
class TDMBovidat;
}
namespace bovitrak::ui {
class DBNavigator;
}

namespace bovitrak::reference {

class CiselnikModel;

// The code-list work area: the eight fixed code tables, one per tab sheet, for
// reading only.
class TFrameCiselniky : public QWidget {
    Q_OBJECT
public:
    explicit TFrameCiselniky(db::TDMBovidat &dm, QWidget *parent = nullptr);

    // The entry of the command "Číselníky": opens the work area (a database
    // error is shown) and then shows it.
    void vstup();

    // What opening the work area does inside it: opens the queries that are not
    // open yet, sets the group captions and shows all eight tab sheets. The tab
    // sheet selected last stays selected. Throws DbError.
    void otvor();
    // Closes every query; the next opening or tab change reads the tables again.
    void zatvor();

private:
    QTabWidget *PageControlCiselniky = nullptr;
    // In the order of the tab sheets (Ciselnik::vsetky()).
    QList<QWidget *> TabSheets;
    QList<QGroupBox *> GroupBoxes;
    QList<QTableView *> DBGrids;
    QList<ui::DBNavigator *> DBNavigators;
    QList<CiselnikModel *> ADOQueries;

    // A tab sheet being shown reopens its query when it is closed.
    void TabSheetShow(int index);

    db::TDMBovidat &m_dm;
};

} // namespace bovitrak::reference
