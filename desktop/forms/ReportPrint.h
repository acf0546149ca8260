#pragma once

#include "ReportSession.h"

#include <QString>

class QPagedPaintDevice;

// The report as the sheet a student hands in: the name, the readings, the
// method, every step as typed with its verdict, and the progress line, laid
// out as HTML from the session's view.
QString ReportSheetHtml(const ReportSessionView& view);

// The sheet printed on the device's pages (a printer, or a PDF writer);
// the number of pages it took.
int PrintReportSheet(const ReportSessionView& view, QPagedPaintDevice& device);
