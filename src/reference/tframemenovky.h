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
    // The commands that enter the work area, one per tab sheet.
    enum class Menovka { Dodavatelia, Odberatelia, Technici, BykOdberatel, Responder };

    TFrameMenovky(db::TDMBovidat &dm, QWidget *parent = nullptr);

    // Shows the work area with only the list's tab sheet and its caption. The
    // four name lists are put into browsing once their table holds a row (an
    // empty list is closed and the error box says so); the responder list is
    // opened as it is. Answers whether the list opened.
    bool vstup(Menovka menovka);

private:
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

    db::TDMBovidat &m_dm;
};

} // namespace bovitrak::reference
