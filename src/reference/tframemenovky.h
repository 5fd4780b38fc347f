#pragma once

#include <QWidget>

class QGroupBox;
class QTabWidget;

namespace bovitrak::reference {

// The name-list work area: suppliers, customers with their herds, technicians,
// bull prices per customer and responders.
class TFrameMenovky : public QWidget {
    Q_OBJECT
public:
    explicit TFrameMenovky(QWidget *parent = nullptr);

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
};

} // namespace bovitrak::reference
