// Paints a printed plan on paged devices: the printer behind the print
// preview and the PDF writer share this one drawing, so the preview, the
// paper and the PDF look alike. Texts are drawn as text (selectable and
// searchable in the PDF) and the organ clock as vector paths.
#pragma once

#include <QByteArray>

#include "PrintedPlan.h"

class QPagedPaintDevice;

namespace kelvaro {

// Orientation and margins for the plan; call before painting starts.
void PreparePage(QPagedPaintDevice& device, const PrintedPlan& plan);

// Paints the whole plan, starting new pages as a list needs them.
void PaintPlan(QPagedPaintDevice& device, const PrintedPlan& plan);

// The plan as a PDF document in memory, ready for a safe write.
QByteArray PdfOfPlan(const PrintedPlan& plan);

}  // namespace kelvaro
