#pragma once

#include <QWidget>

namespace bovitrak::db {
class TDMBovidat;
}
namespace bovitrak::events {

struct Prepojenie;

// The insemination batch on the tab sheet "&Inseminácie": the batch grid, the boxes of a record, the cow context.
class ZalozkaInseminacie : public QWidget {
    Q_OBJECT
public:
    ZalozkaInseminacie(db::TDMBovidat &dm, const Prepojenie &prepojenie, QWidget *parent = nullptr);

    // The sheet as the command "Hlásenie údajov" leaves it: the batch closed, its radio groups cleared, the entry panels hidden.
    void vstup();
    // Reads the company and bull-price tables again (the command "Hlásenie
    // údajov" does it once the area is shown).
    void obnovCenniky();

private:
    db::TDMBovidat &m_dm;
    const Prepojenie &m_prepojenie;
};

} // namespace bovitrak::events
