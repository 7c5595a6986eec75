#pragma once

#include <QStringList>

class QAbstractItemModel;
class QPagedPaintDevice;
class QTextDocument;

// A table of the program printed as a document: every row of the model as text, over as many pages
// as it takes, the column titles repeated at the top of each page, the heading lines above them on
// every page and the page number below.
class TablePrintout {
public:
    TablePrintout(const QAbstractItemModel& model, QStringList heading);

    // The table as a text document, one row per model row, the titles as its header row.
    void fillDocument(QTextDocument& document) const;
    // Prints the pages the printer's range asks for (all when it names none) on a printer or PDF
    // writer whose page size and margins are set. False when the printer could not be started.
    bool print(QPagedPaintDevice& printer) const;

private:
    const QAbstractItemModel& m_model;
    QStringList m_heading;
};
