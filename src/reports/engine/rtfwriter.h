#pragma once

#include "reports/engine/reportrenderer.h"

#include <QByteArray>
#include <QString>

namespace bovitrak::reports {

// A laid-out report as a Rich Text Format document.
//
// Every printed line becomes a paragraph in a frame placed on its page at the
// line's place (RTF positions frames from the paper's corner, as the report
// places its items), its cells on tab stops at the cells' places with their
// alignment, font, size, weight, slant and colour; line backgrounds become
// paragraph shading, rules paragraph borders. A page starts on a new page. Texts
// too wide for their cells are cut with "…" as on paper. Letters outside ASCII
// are written as Unicode escapes, so the document reads the same in any code
// page. `progress`, when given, is told each page's number before the page is
// written and answers false to stop (the answer is then empty).
QByteArray reportRtf(const RenderedReport &report, const PaintProgress &progress = {});

// Writes reportRtf into a file; false with the message "Súbor … nemožno
// zapísať !" when it cannot be written, or without one (and no file) when
// `progress` stopped the run.
bool writeRtf(const RenderedReport &report, const QString &fileName, QString *error,
              const PaintProgress &progress = {});

} // namespace bovitrak::reports
