#include "davkainseminacii.h"

// TODO: the bodies follow; this first version only gives the interface.
namespace bovitrak::events {

const OdpovedOdmietnutia &odpoved(Policko)
{
    static const OdpovedOdmietnutia prazdna;
    return prazdna;
}

QString KontextKravy::textInseminacie() const { return {}; }
QString KontextKravy::textReinseminacie() const { return {}; }
QString KontextKravy::textOtelenia() const { return {}; }

QString DavkaInseminacii::skontrolujCisloChovu(const QString &text) { return text; }
QString DavkaInseminacii::skontrolujZnakStatu(const QString &text) { return text; }
QString DavkaInseminacii::skontrolujCisloPlemennice(const QString &text) { return text; }
QString DavkaInseminacii::cisloPlemennice(const QString &znakStatu, const QString &cislo) { return znakStatu + cislo; }
QString DavkaInseminacii::skontrolujKategoriu(const QString &text) { return text; }
QDate DavkaInseminacii::skontrolujDatumInseminacie(const QString &) { return {}; }
QString DavkaInseminacii::skontrolujKodLinie(const QString &text) { return text; }
QString DavkaInseminacii::skontrolujRegister(const QString &text) { return text; }
QString DavkaInseminacii::skontrolujTechnologiu(const QString &text) { return text; }
QString DavkaInseminacii::skontrolujSexovaneSemeno(const QString &text) { return text; }
QString DavkaInseminacii::skontrolujTelnost(const QString &text) { return text; }
QString DavkaInseminacii::skontrolujCisloTechnika(const QString &text) { return text; }
QDate DavkaInseminacii::skontrolujDatumOtelenia(const QString &, const QDate &) { return {}; }
bool DavkaInseminacii::varovatObdobieOtelenia(const QDate &, const QDate &) { return false; }
QString DavkaInseminacii::skontrolujPohlavie(const QString &text, const QString &) { return text; }
double DavkaInseminacii::skontrolujPoradie(const QString &) { return 0; }
double DavkaInseminacii::skontrolujPoradieRE(const QString &) { return 0; }
QString DavkaInseminacii::skontrolujDonora(const QString &text, const QString &) { return text; }
QString DavkaInseminacii::skontrolujTechnologiuPrenosu(const QString &text, const QString &) { return text; }
double DavkaInseminacii::skontrolujCenuUkonu(const QString &, const QString &) { return 0; }
double DavkaInseminacii::skontrolujCenuDavky(const QString &, const QString &) { return 0; }
QString DavkaInseminacii::skontrolujDodavatelaStredisko(const QString &text) { return text; }

bool DavkaInseminacii::existujeChov(const QString &, const QString &, const QString &) const { return false; }
void DavkaInseminacii::overChov(const QString &, const QString &, const QString &, const QString &) const {}
QString DavkaInseminacii::nazovPodniku(const QString &, const QString &) const { return {}; }
QString DavkaInseminacii::nazovChovu(const QString &, const QString &, const QString &) const { return {}; }
QString DavkaInseminacii::skontrolujLiniu(const QString &text) const { return text; }
QString DavkaInseminacii::menoTechnika(const QString &) const { return {}; }
std::pair<QString, QString> DavkaInseminacii::plemennicaResponderu(const QString &, const QString &,
                                                                   const QString &, const QString &) const
{
    return {};
}

KontextKravy DavkaInseminacii::kontextKravy(const QString &) const { return {}; }
bool DavkaInseminacii::jeInyBykVTenDen(const KontextKravy &, const QDate &, const QString &, const QString &)
{
    return false;
}
void DavkaInseminacii::skontrolujDen(const KontextKravy &, const QDate &, const QString &, const QString &) {}
NavrhPoradia DavkaInseminacii::navrhniPoradie(const KontextKravy &, const QDate &, const QString &,
                                              const QString &, const QDate &)
{
    return {};
}
bool DavkaInseminacii::jeOknoReinseminacie(const KontextKravy &, const QDate &, const QString &, const QString &,
                                           const QDate &)
{
    return false;
}
QDate DavkaInseminacii::navrhOtelenia(const Inseminacia &) { return {}; }
QString DavkaInseminacii::textDni(const QDate &, const QDate &) { return {}; }

double DavkaInseminacii::cenaUkonu(const QString &, const QString &) const { return 0; }
double DavkaInseminacii::cenaDavky(const QString &, const QString &, const QString &, const QString &) const
{
    return 0;
}
CenyZaznamu DavkaInseminacii::ceny(const QString &, const QString &, const QString &, const ZaznamInseminacie &,
                                   const QString &, const QString &) const
{
    return {};
}

QString DavkaInseminacii::dotazDavky() { return {}; }
QString DavkaInseminacii::dotazArchivuKravy(const QString &) { return {}; }
QString DavkaInseminacii::dotazDavkyKravy(const QString &) { return {}; }
bool DavkaInseminacii::jeDavkaPrazdna() const { return true; }
ZaznamInseminacie DavkaInseminacii::nacitaj(int) const { return {}; }
int DavkaInseminacii::uloz(const ZaznamInseminacie &, bool, const QString &, const QString &) { return 0; }
void DavkaInseminacii::zmaz(int) {}

} // namespace bovitrak::events
