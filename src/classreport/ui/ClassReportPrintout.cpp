/*
 * Draws a table model page by page on a paged device. print() works out the page area and the
 * heights of heading and footer, then for each page draws the heading, lays out the HTML from
 * pageTable() as a text document, shrinks it if needed and adds the footer. savePdf() runs the
 * same drawing on a PDF writer. Order and texts of the cells are those of the model passed in,
 * which is held by reference and must outlive the object.
 */
#include "ClassReportPrintout.h"

#include <QAbstractItemModel>
#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <algorithm>

namespace {

// Escapes the text, so that a name with < or & is not read as markup. Without an alignment, as for
// the column titles, the cell is left-aligned.
QString cell(const QVariant& value, const QVariant& alignment, const char* tag) {
    const bool right = alignment.isValid() && (alignment.toInt() & Qt::AlignRight);
    return QStringLiteral("<%1 align=\"%2\">%3</%1>")
        .arg(QLatin1String(tag), right ? QStringLiteral("right") : QStringLiteral("left"),
             value.toString().toHtmlEscaped());
}

} // namespace

ClassReportPrintout::ClassReportPrintout(const QAbstractItemModel& model, QStringList heading)
    : m_model(model)
    , m_heading(std::move(heading)) {}

int ClassReportPrintout::pageCount() const {
    // Rounds up: 81 rows give (81 + 39) / 40 = 3 pages. An empty model still has one page, with
    // heading and titles.
    return std::max(1, (m_model.rowCount() + RowsPerPage - 1) / RowsPerPage);
}

QString ClassReportPrintout::pageTable(int page) const {
    const int columns = m_model.columnCount();
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\"><tr>");
    for (int column = 0; column < columns; ++column)
        html += cell(m_model.headerData(column, Qt::Horizontal), {}, "th");
    html += QStringLiteral("</tr>");
    // Pages count from 0 here: page 2 of 81 rows covers row 80 alone.
    const int last = std::min(m_model.rowCount(), (page + 1) * RowsPerPage);
    for (int row = page * RowsPerPage; row < last; ++row) {
        html += QStringLiteral("<tr>");
        for (int column = 0; column < columns; ++column) {
            const QModelIndex index = m_model.index(row, column);
            html += cell(index.data(), index.data(Qt::TextAlignmentRole), "td");
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

bool ClassReportPrintout::print(QPagedPaintDevice& device, int first, int last) const {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const int pages = pageCount();
    // 0 means no limit on that side. Clamping last to at least first keeps one page in range: 5 to
    // 2 of 3 pages becomes 3 to 3.
    first = first > 0 ? std::clamp(first, 1, pages) : 1;
    last = last > 0 ? std::clamp(last, first, pages) : pages;
    const QSizeF page = device.pageLayout().paintRectPixels(device.logicalDpiX()).size();

    QFont font = painter.font();
    font.setPointSizeF(9);
    QFont headingFont = font;
    headingFont.setPointSizeF(11);
    headingFont.setBold(true);
    // Measured against the device, so that point sizes turn into its pixels, the unit of the page
    // area.
    const QFontMetricsF headingMetrics(headingFont, &device);
    const QFontMetricsF metrics(font, &device);
    const qreal headingHeight = headingMetrics.lineSpacing() * (m_heading.size() + 0.5);
    const qreal footerHeight = metrics.lineSpacing() * 2;
    const qreal bodyHeight = page.height() - headingHeight - footerHeight;

    for (int number = first; number <= last; ++number) {
        if (number > first)
            device.newPage();
        painter.setFont(headingFont);
        // drawText() at a point places the baseline there, so the first line starts one ascent
        // down.
        qreal y = headingMetrics.ascent();
        for (const QString& line : m_heading) {
            painter.drawText(QPointF(0, y), line);
            y += headingMetrics.lineSpacing();
            // Only the first line is bold: the name of the report.
            painter.setFont(font);
        }

        QTextDocument document;
        // Ties the layout to the device, so that the text is sized at its resolution and not at
        // the screen's.
        document.documentLayout()->setPaintDevice(&device);
        document.setDefaultFont(font);
        document.setDocumentMargin(0);
        document.setTextWidth(page.width());
        document.setHtml(pageTable(number - 1));
        const qreal height = document.size().height();
        // Rows 3000 high in a body of 2400 give 0.8. The table is then laid out anew at width /
        // 0.8, so that it still fills the page width once drawn at 0.8.
        const qreal scale = height > bodyHeight ? bodyHeight / height : 1.0;
        painter.save();
        painter.translate(0, headingHeight);
        painter.scale(scale, scale);
        if (scale < 1.0)
            document.setTextWidth(page.width() / scale);
        document.drawContents(&painter);
        painter.restore();

        painter.setFont(font);
        painter.drawText(QRectF(0, page.height() - footerHeight, page.width(), footerHeight),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         QCoreApplication::translate("ClassReportPrintout", "Page %1 of %2").arg(number).arg(pages));
    }
    return painter.end();
}

bool ClassReportPrintout::savePdf(const QString& path, const QString& title, QString* error) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    {
        // The writer lives only in this block, so it is gone before commit() puts the finished
        // file in place.
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Portrait);
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Quentara"));
        if (!print(writer)) {
            // Drops the temporary file, so what was at path before stays.
            file.cancelWriting();
            *error = QCoreApplication::translate("ClassReportPrintout", "The PDF could not be made.");
            return false;
        }
    }
    if (file.commit())
        return true;
    *error = file.errorString();
    return false;
}
