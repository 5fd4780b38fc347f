#pragma once

#include <QWidget>

namespace bovitrak::db {
class TDMBovidat;
}
namespace bovitrak::events {

struct Prepojenie;

// The calving batch on the tab sheet "&Otelenia": the batch grid, the boxes of a record, the cow context.
class ZalozkaOtelenia : public QWidget {
    Q_OBJECT
public:
    ZalozkaOtelenia(db::TDMBovidat &dm, const Prepojenie &prepojenie, QWidget *parent = nullptr);

    // The sheet as the command "Hlásenie údajov" leaves it: the batch closed, its radio groups cleared, the entry panels hidden.
    void vstup();

private:
    db::TDMBovidat &m_dm;
    const Prepojenie &m_prepojenie;
};

} // namespace bovitrak::events
