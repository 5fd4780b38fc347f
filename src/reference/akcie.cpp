#include "akcie.h"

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
    return PohyboveTlacidla;
}

} // namespace bovitrak::reference
