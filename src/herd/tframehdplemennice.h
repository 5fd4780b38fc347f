#pragma once

#include "ui/prepojenie.h"

#include <QWidget>

class QGroupBox;
class QTabWidget;

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::herd {

// The herd overview work area: cow card, cow lists, insemination overviews and
// signal lists of the company, herd or cow chosen in the animal tree.
class TFrameHDPlemennice : public QWidget {
    Q_OBJECT
public:
    // What the work area is entered for: a node of the animal tree or the cow
    // search.
    enum class Vstup { Podnik, Chov, Plemennica, HladanaPlemennica };

    TFrameHDPlemennice(db::TDMBovidat &dm, const ui::Prepojenie &prepojenie, QWidget *parent = nullptr);

    // Shows the work area in the entry state of `vstup`.
    void vstup(Vstup vstup);

private:
    QTabWidget *PageControlPlemennice = nullptr;
    QWidget *TabSheetInseminacie = nullptr;
    QGroupBox *GroupBoxInseminacie = nullptr;
    QWidget *TabSheetSexSemeno = nullptr;
    QGroupBox *GroupBoxSexSemeno = nullptr;
    QWidget *TabSheetEmbryoT = nullptr;
    QGroupBox *GroupBoxEmbryoT = nullptr;
    QWidget *TabSheetJalKr = nullptr;
    QGroupBox *GroupBoxJalKr = nullptr;
    QWidget *TabSheetPrehlady = nullptr;
    QGroupBox *GroupBoxPrehlady = nullptr;
    QWidget *TabSheetPlemennica = nullptr;
    QGroupBox *GroupBoxPlemennica = nullptr;
    QWidget *TabSheetZoznPlem = nullptr;
    QGroupBox *GroupBoxZoznPlem = nullptr;
    QWidget *TabSheetZakSubor = nullptr;
    QGroupBox *GroupBoxZakSubor = nullptr;

    // A company or a herd of the animal tree: every tab sheet but the cow card,
    // with the captions of that level, on the first one.
    void zobrazPrehlady(bool chov);
    // A cow of the tree: the cow card alone.
    void zobrazPlemennicu();
    // The cow number searched for: the cow card; the overviews of the company
    // or herd are hidden.
    void zobrazHladanuPlemennicu();

    db::TDMBovidat &m_dm;
    ui::Prepojenie m_prepojenie;
};

} // namespace bovitrak::herd
