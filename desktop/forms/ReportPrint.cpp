/*
 * Turns a report session's view into one HTML string and prints that string through a
 * QTextDocument. ReportSheetHtml() only builds text, and PrintReportSheet() calls it, lays the
 * result out in pages and reports their number. Strings taken from the view are HTML-escaped
 * before they are inserted, so a typed "<" prints as itself.
 */
#include "ReportPrint.h"

#include "Utf8Text.h"

#include <QPagedPaintDevice>
#include <QTextDocument>

namespace {

// Both arguments go into one arg() call, so a "%1" inside the text is not taken for a placeholder.
// Cell("a<b", "th") gives <th>a&lt;b</th>.
QString Cell(const std::string& text, const char* tag = "td") {
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), FromUtf8(text).toHtmlEscaped());
}

} // namespace

QString ReportSheetHtml(const ReportSessionView& view) {
    QString html = QStringLiteral("<html><body style=\"font-size: 10pt\">");
    html +=
        QStringLiteral("<h2 align=\"center\">%1</h2>").arg(FromUtf8(view.title).toHtmlEscaped());
    html += QStringLiteral("<p align=\"center\"><b>%1</b></p>")
                .arg(FromUtf8(view.name).toHtmlEscaped());
    html +=
        QStringLiteral("<table align=\"center\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                       "<tr><th></th><th>1</th><th>2</th><th>3</th><th>4</th><th>5</th></tr>");
    for (const auto& [title, values] :
         {std::pair{"h, мм", &view.lengths}, std::pair{"d, мм", &view.diameters}}) {
        html += QStringLiteral("<tr>") + Cell(title, "th");
        for (const std::string& value : *values) {
            html += Cell(value);
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    html += QStringLiteral("<p>Метод: %1</p>").arg(FromUtf8(view.methodText).toHtmlEscaped());
    html +=
        QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\">");
    for (const ReportEntryView& entry : view.entries) {
        const std::string symbol =
            entry.unit.empty() ? entry.symbol : entry.symbol + ", " + entry.unit;
        // An entry not yet judged still gets its third cell, left empty, so the columns stay
        // aligned.
        html += QStringLiteral("<tr>") + Cell(symbol, "th") + Cell(entry.typed) +
                Cell(entry.judged ? entry.verdictText : std::string()) + QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    html += QStringLiteral("<p>%1</p></body></html>").arg(FromUtf8(view.progress).toHtmlEscaped());
    return html;
}

int PrintReportSheet(const ReportSessionView& view, QPagedPaintDevice& device) {
    QTextDocument document;
    document.setHtml(ReportSheetHtml(view));
    // The page in the document's own pixels, 96 to the inch, which print()
    // scales to the device: laid out once, so that the count is the count
    // printed.
    constexpr int kDocumentDpi = 96;
    // Set before print() and pageCount(): without a page size the document is one endless page and
    // the count would be 1. The paint rectangle leaves out the margins.
    document.setPageSize(device.pageLayout().paintRectPixels(kDocumentDpi).size());
    document.print(&device);
    return document.pageCount();
}
