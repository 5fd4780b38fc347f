/*
 * Keeps the action state of one name list: choosing an action clears the Post offer, the two
 * required-field checks switch that offer only while adding, uloz runs a store and goes back to
 * browsing only when it succeeds, and tlacidla turns the action and the offer into the navigator's
 * buttons.
 */
#include "akcie.h"

#include "app/dialogs.h"
#include "db/dberror.h"

namespace bovitrak::reference {

void StavZoznamu::zvolAkciu(Akcia akcia)
{
    m_akcia = akcia;
    m_ulozenieMozne = false;
}

void StavZoznamu::poslednePovinnePoleSpravne()
{
    if (m_akcia == Akcia::Pridaj)
        m_ulozenieMozne = true;
}

void StavZoznamu::povinnePoleNespravne()
{
    if (m_akcia == Akcia::Pridaj)
        m_ulozenieMozne = false;
}

bool StavZoznamu::uloz(const std::function<void()> &ulozenie, const QString &sprava, const QString &titulok)
{
    try {
        ulozenie();
    } catch (const db::DbError &e) {
        dialogs().error(sprava + QLatin1Char('\n') + e.message(), titulok);
        // Returning before ukonci keeps the action and the Post offer, so the navigator still
        // shows Post and Cancel.
        return false;
    }
    ukonci();
    return true;
}

TlacidlaNavigatora StavZoznamu::tlacidla() const
{
    switch (m_akcia) {
    case Akcia::Pridaj:
        return m_ulozenieMozne ? TlacidlaNavigatora(TlacidloNavigatora::Uloz) | TlacidloNavigatora::Zrus
                               : TlacidlaNavigatora(TlacidloNavigatora::Zrus);
    case Akcia::Oprav:
        return TlacidlaNavigatora(TlacidloNavigatora::Uloz) | TlacidloNavigatora::Zrus;
    case Akcia::Vymaz:
        return TlacidloNavigatora::Vymaz;
    case Akcia::Ziadna:
        break;
    }
    // Browsing shows only the four movement buttons (0x00f).
    return PohyboveTlacidla;
}

} // namespace bovitrak::reference
