#pragma once

#include <QWidget>

class QGroupBox;
class QTabWidget;

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::reference {

class ZalozkaBykOdberatel;
class ZalozkaDodavatelia;
class ZalozkaOdberatelia;
class ZalozkaResponder;
class ZalozkaTechnici;

// The name-list work area: suppliers, customers with their herds, technicians,
// bull prices per customer and responders.
class TFrameMenovky : public QWidget {
    Q_OBJECT
public:
    TFrameMenovky(db::TDMBovidat &dm, QWidget *parent = nullptr);

    QTabWidget *PageControlMenovky = nullptr;
    QWidget *TabSheetDodavatelia = nullptr;
    QGroupBox *GroupBoxDodavatelia = nullptr;
    QWidget *TabSheetOdberatelia = nullptr;
    QGroupBox *GroupBoxOdberatelia = nullptr;
    QWidget *TabSheetTechnici = nullptr;
    QGroupBox *GroupBoxTechnici = nullptr;
    QWidget *TabSheetBykOdberatel = nullptr;
    QGroupBox *GroupBoxBykOdberatel = nullptr;
    QWidget *TabSheetResponder = nullptr;
    QGroupBox *GroupBoxResponder = nullptr;
    ZalozkaDodavatelia *Dodavatelia = nullptr;
    ZalozkaOdberatelia *Odberatelia = nullptr;
    ZalozkaTechnici *Technici = nullptr;
    ZalozkaBykOdberatel *BykOdberatel = nullptr;
    ZalozkaResponder *Responder = nullptr;
};

} // namespace bovitrak::reference
