#pragma once

#include "events/kontroladavky.h"
#include "events/postupdavky.h"
#include "ui/prepojenie.h"

#include <QWidget>

class QGroupBox;
class QTabWidget;

namespace bovitrak::db {
class TDMBovidat;
}
namespace bovitrak::events {

class ZalozkaInseminacie;
class ZalozkaOtelenia;
class ZalozkaTelnost;

// The reporting work area: the insemination, pregnancy-check and calving
// batches, each tab sheet a class of its own placed into its group box.
class TFrameOUHlasInsem : public QWidget {
    Q_OBJECT
public:
    TFrameOUHlasInsem(db::TDMBovidat &dm, ui::Prepojenie prepojenie, QWidget *parent = nullptr);
    ~TFrameOUHlasInsem() override;

    // The entry of the command "Hlásenie údajov": the work area shown with its
    // three tab sheets captioned for reporting, every sheet in its entry state,
    // the company and bull-price tables read again.
    void vstup();

    const ui::Prepojenie &prepojenie() const { return m_prepojenie; }

    // Which batches are checked and posted: one record for the three sheets.
    StavKontroly &stavKontroly() { return m_stavKontroly; }

protected:
    // Leaving the work area stores the pregnancy result typed last.
    void hideEvent(QHideEvent *event) override;

private:
    // The batch of the sheet shown.
    DruhDavky druhZalozky() const;

    QTabWidget *PageControlOUHlasInsem = nullptr;
    QWidget *TabSheetInseminacie = nullptr;
    QGroupBox *GroupBoxInseminacie = nullptr;
    QWidget *TabSheetTelnost = nullptr;
    QGroupBox *GroupBoxTelnost = nullptr;
    QWidget *TabSheetOtelenia = nullptr;
    QGroupBox *GroupBoxOtelenia = nullptr;

    ZalozkaInseminacie *Inseminacie = nullptr;
    ZalozkaTelnost *Telnost = nullptr;
    ZalozkaOtelenia *Otelenia = nullptr;

    db::TDMBovidat &m_dm;
    ui::Prepojenie m_prepojenie;
    // Each sheet's hooks: its status text (panel 1) is its own, shown while it is
    // the current sheet and again when it becomes current.
    ui::Prepojenie m_prepojenieZalozky[3];
    QString m_statusZalozky[3];
    StavKontroly m_stavKontroly;
    // "Tlač poslednej dávky" beside the tabs: the workflow that prints the
    // last posted batch of the sheet shown.
    PostupDavky m_postup;
    // The sheet shown before the current one.
    QWidget *m_zalozka = nullptr;
    bool m_konci = false;
};

} // namespace bovitrak::events
