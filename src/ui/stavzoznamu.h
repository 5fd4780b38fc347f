#pragma once

#include "dbnavigator.h"

#include <QList>
#include <QString>

namespace bovitrak::ui {

// The action chosen in a list's action group ("pridaj", "oprav", "vymaž"/"zruš").
enum class Akcia { Ziadna = -1, Pridaj = 0, Oprav = 1, Vymaz = 2 };

// The state of one list under the action pattern that every list of the name
// lists follows: the action group puts it into adding, correcting or deleting;
// the navigator's Post, Cancel or Delete brings it back to browsing. The frame
// asks this object what to show and enable, so the rule lives in one place.
class StavZoznamu {
public:
    Akcia akcia() const { return m_akcia; }
    bool prehliada() const { return m_akcia == Akcia::Ziadna; }

    // An item of the action group was chosen (the index of the item).
    void zvolAkciu(Akcia akcia);
    void zvolPolozku(int index) { zvolAkciu(index < 0 || index > 2 ? Akcia::Ziadna : static_cast<Akcia>(index)); }

    // The last required field of a new record was left with a valid value:
    // only now is a new record offered for storing.
    void poslednePovinnePoleSpravne();
    // A required field was left with a refused value after Post had been offered.
    void povinnePoleNespravne();

    // The navigator's Post succeeded, or Cancel or Delete was pressed: back to
    // browsing. A store the server refused must not call this: the record keeps
    // its edit state and what the user typed.
    void ukonci()
    {
        m_akcia = Akcia::Ziadna;
        m_ulozenieMozne = false;
    }

    // What the navigator shows, in the navigator's order.
    QList<DBNavigator::Button> tlacidla() const;
    bool ponukaUlozenie() const { return tlacidla().contains(DBNavigator::Post); }
    // Whether the key edit boxes and the other edit boxes are enabled.
    bool klucUpravitelny() const { return m_akcia == Akcia::Pridaj; }
    bool ostatneUpravitelne() const { return m_akcia == Akcia::Pridaj || m_akcia == Akcia::Oprav; }
    // Whether the sort and print groups (and the other lists' action groups and
    // navigators) are shown: only while browsing.
    bool skupinyViditelne() const { return prehliada(); }
    // The index the action group shows (-1 cleared).
    int polozkaAkcie() const { return static_cast<int>(m_akcia); }

private:
    Akcia m_akcia = Akcia::Ziadna;
    bool m_ulozenieMozne = false;
};

} // namespace bovitrak::ui
