#pragma once

namespace bovitrak {

// The edition the installation runs as, read from `tAplParam` once at start-up:
// 0 insemination companies (the default), 1 a breeder's farm, 2 the insemination
// company VORLANA. Work areas of every subsystem test it, so it lives here
// rather than in the main window.
inline int TypAplikacie = 0;

namespace app {
using bovitrak::TypAplikacie;
}

} // namespace bovitrak
