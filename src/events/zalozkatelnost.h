#pragma once

#include <QWidget>

namespace bovitrak::db {
class TDMBovidat;
}
namespace bovitrak::events {

struct Prepojenie;

// The pregnancy-check batch on the tab sheet "&Teľnosť".
class ZalozkaTelnost : public QWidget {
    Q_OBJECT
public:
    ZalozkaTelnost(db::TDMBovidat &dm, const Prepojenie &prepojenie, QWidget *parent = nullptr);

    // The sheet as the command "Hlásenie údajov" leaves it: the batch closed, its radio group cleared, the entry panels hidden.
    void vstup();

private:
    db::TDMBovidat &m_dm;
    const Prepojenie &m_prepojenie;
};

} // namespace bovitrak::events
