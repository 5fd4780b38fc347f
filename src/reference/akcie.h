#pragma once

#include <QFlags>
#include <QString>

#include <functional>

namespace bovitrak::reference {

// The buttons of a record navigator.
enum class TlacidloNavigatora {
    Prvy = 0x001,
    Predchadzajuci = 0x002,
    Dalsi = 0x004,
    Posledny = 0x008,
    Vloz = 0x010,
    Vymaz = 0x020,
    Oprav = 0x040,
    Uloz = 0x080,   // Post
    Zrus = 0x100,   // Cancel
};
Q_DECLARE_FLAGS(TlacidlaNavigatora, TlacidloNavigatora)
Q_DECLARE_OPERATORS_FOR_FLAGS(TlacidlaNavigatora)

inline constexpr TlacidlaNavigatora PohyboveTlacidla{0x00f};
inline constexpr TlacidlaNavigatora VsetkyTlacidla{0x1ff};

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
    void ukonci() { m_akcia = Akcia::Ziadna; m_ulozenieMozne = false; }

    // Post: runs the store; when it succeeds the list goes back to browsing and
    // true is answered. When the server refuses it (a duplicate key, a text too
    // long for its column) the error box `sprava` followed by the server's
    // message is shown with `titulok`, the state is kept and false is answered,
    // so the record stays in its edit state with what the user typed.
    bool uloz(const std::function<void()> &ulozenie, const QString &sprava, const QString &titulok);

    // What the navigator shows.
    TlacidlaNavigatora tlacidla() const;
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

} // namespace bovitrak::reference
