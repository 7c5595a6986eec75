/*
 * Turns an item model into an HTML table and paints it page by page. print lays the table out
 * once, in a QTextDocument whose page height is what heading and footer leave free, then moves one
 * page-high slice after another under the heading. The model is held by reference, so it must
 * outlive the object.
 */
#include "TablePrintout.h"

#include <QAbstractItemModel>
#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>

namespace {

// Escaping keeps a name that contains an angle bracket or an ampersand as text, where setHtml
// would otherwise read it as markup.
QString cellText(const QVariant& value) {
    return value.toString().toHtmlEscaped();
}

// The page number below the table.
QString pageText(int page, int pages) {
    return QCoreApplication::translate("TablePrintout", "Page %1 of %2").arg(page).arg(pages);
}

} // namespace

TablePrintout::TablePrintout(const QAbstractItemModel& model, QStringList heading)
    : m_model(model)
    , m_heading(std::move(heading)) {}

void TablePrintout::fillDocument(QTextDocument& document) const {
    const int columns = m_model.columnCount();
    const int rows = m_model.rowCount();
    // Qt makes the thead row a table header, which its layout repeats on each page the table
    // reaches.
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><thead><tr>");
    for (int column = 0; column < columns; ++column)
        html += QStringLiteral("<th align=\"left\">") + cellText(m_model.headerData(column, Qt::Horizontal)) +
                QStringLiteral("</th>");
    html += QStringLiteral("</tr></thead><tbody>");
    // Enough room for every row at once: a ranking may hold many thousands.
    html.reserve(html.size() + qsizetype(rows) * columns * 32);
    for (int row = 0; row < rows; ++row) {
        html += QStringLiteral("<tr>");
        for (int column = 0; column < columns; ++column)
            html +=
                QStringLiteral("<td>") + cellText(m_model.data(m_model.index(row, column))) + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</tbody></table>");
    document.setHtml(html);
}

bool TablePrintout::print(QPagedPaintDevice& printer) const {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF page(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.logicalDpiX()).size());

    QTextDocument document;
    // The layout must measure in the printer's resolution, or row heights and page breaks would
    // not fit the printer's pixels used below.
    document.documentLayout()->setPaintDevice(&printer);
    QFont font = document.defaultFont();
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    fillDocument(document);

    QFont headingFont = font;
    headingFont.setBold(true);
    const QFontMetricsF headingMetrics(headingFont, &printer);
    const QFontMetricsF metrics(font, &printer);
    // One line more than the heading has, as a gap above the table: three heading lines take four
    // line spacings.
    const qreal headingHeight = headingMetrics.lineSpacing() * (m_heading.size() + 1);
    const qreal footerHeight = metrics.lineSpacing() * 2;
    const qreal bodyHeight = std::max<qreal>(metrics.lineSpacing() * 3, page.height() - headingHeight - footerHeight);
    document.setPageSize(QSizeF(page.width(), bodyHeight));
    const int pages = document.pageCount();

    const QPageRanges range = printer.pageRanges();
    // A bound of 0 means no limit. In a table of 5 pages, a range of 2 to 9 prints pages 2 to 5,
    // and a range of 8 to 9 prints page 5.
    const int first = range.firstPage() > 0 ? std::clamp(range.firstPage(), 1, pages) : 1;
    const int last = range.lastPage() > 0 ? std::clamp(range.lastPage(), first, pages) : pages;
    for (int number = first; number <= last; ++number) {
        if (number > first)
            printer.newPage();
        painter.setFont(headingFont);
        qreal y = headingMetrics.ascent();
        for (const QString& line : m_heading) {
            painter.drawText(QPointF(0, y), line);
            y += headingMetrics.lineSpacing();
        }
        painter.save();
        // Moves this page's slice to just below the heading. With a heading of 60 and a body of
        // 900, page 3 starts at 1800 in the document and is shifted by 60 - 1800 = -1740, so it
        // lands at 60. The clip keeps neighbouring slices out, and restore lifts both for the
        // footer.
        painter.translate(0, headingHeight - (number - 1) * bodyHeight);
        const QRectF body(0, (number - 1) * bodyHeight, page.width(), bodyHeight);
        painter.setClipRect(body);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = body;
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(font);
        painter.drawText(QRectF(0, page.height() - footerHeight, page.width(), footerHeight),
                         Qt::AlignHCenter | Qt::AlignBottom, pageText(number, pages));
    }
    return painter.end();
}
