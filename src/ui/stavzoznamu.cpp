/*
 * Maps the chosen action, and whether a new record may be stored yet, to the buttons the navigator
 * shows.
 */
#include "ui/stavzoznamu.h"

namespace bovitrak::ui {

void StavZoznamu::zvolAkciu(Akcia akcia)
{
    m_akcia = akcia;
    // Each new choice withdraws storing until a field check offers it again.
    m_ulozenieMozne = false;
}

void StavZoznamu::poslednePovinnePoleSpravne()
{
    // Only adding waits for field checks; correcting always offers Post.
    if (m_akcia == Akcia::Pridaj)
        m_ulozenieMozne = true;
}

void StavZoznamu::povinnePoleNespravne()
{
    if (m_akcia == Akcia::Pridaj)
        m_ulozenieMozne = false;
}

QList<DBNavigator::Button> StavZoznamu::tlacidla() const
{
    switch (m_akcia) {
    case Akcia::Pridaj:
        return m_ulozenieMozne ? QList<DBNavigator::Button>{DBNavigator::Post, DBNavigator::Cancel}
                               : QList<DBNavigator::Button>{DBNavigator::Cancel};
    case Akcia::Oprav:
        return {DBNavigator::Post, DBNavigator::Cancel};
    case Akcia::Vymaz:
        return {DBNavigator::Delete};
    case Akcia::Ziadna:
        break;
    }
    // Browsing shows the moving buttons.
    return DBNavigator::movingButtons();
}

} // namespace bovitrak::ui
