#include "registracia.h"

namespace bovitrak::events {

Registracia::Registracia(db::TDMBovidat &dm) : m_dm(dm) {}

std::optional<Ustajnenie> Registracia::ustajnenie(const QString &) const { return std::nullopt; } // TODO
void Registracia::zaregistrujPlemennicu(const QString &, const Ustajnenie &, bool) {}             // TODO
void Registracia::presunPlemennicu(const QString &, const Ustajnenie &) {}                        // TODO
QString Registracia::kategoria(const QString &) const { return QStringLiteral("3"); }             // TODO
void Registracia::nastavKategoriu(const QString &, const QString &) {}                            // TODO
bool Registracia::bykJeZnamy(const QString &, const QString &) const { return false; }            // TODO
void Registracia::zaregistrujByka(const QString &, const QString &) {}                            // TODO
QString Registracia::stromovaSkupina(const QString &, const QString &) const { return QStringLiteral("1"); } // TODO

} // namespace bovitrak::events
