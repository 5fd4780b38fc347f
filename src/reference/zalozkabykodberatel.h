#pragma once

#include <QWidget>

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::reference {

// The tab sheet "Býk-Odberateľ": dose prices of a bull per customer (tbykodb).
class ZalozkaBykOdberatel : public QWidget {
    Q_OBJECT
public:
    explicit ZalozkaBykOdberatel(db::TDMBovidat &dm, QWidget *parent = nullptr);

    // Opens the list in browsing (the list holds rows); a refused statement
    // arrives as DbError.
    void otvor();
    // The list is empty: closes it and hides its panels.
    void zatvor();

private:
    db::TDMBovidat &m_dm;
};

} // namespace bovitrak::reference
