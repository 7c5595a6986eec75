#pragma once

#include <QStringList>

class QAbstractItemModel;
class QPagedPaintDevice;

// The class report on paper or in a PDF: a page for every RowsPerPage players, each page with the
// heading lines, the column titles, its players and "Page n of m" below. A page whose rows are
// taller than the page (long names, long facts) is drawn smaller rather than split, so that every
// page holds its players. The text is drawn as text, so a PDF reader can search and copy it.
class ClassReportPrintout {
public:
    static constexpr int RowsPerPage = 40;

    ClassReportPrintout(const QAbstractItemModel& model, QStringList heading);

    int pageCount() const;
    // Draws pages `first` to `last` (1-based, clamped to the pages there are; 0 for all) on a
    // device whose page size and margins are set. False when the device could not be started.
    bool print(QPagedPaintDevice& device, int first = 0, int last = 0) const;
    // Writes the report as a PDF on A4 to `path`, replacing the file only when complete. False with
    // *error filled when it could not be written.
    bool savePdf(const QString& path, const QString& title, QString* error) const;

private:
    // The HTML table of the players of one page, with the column titles.
    QString pageTable(int page) const;

    const QAbstractItemModel& m_model;
    QStringList m_heading;
};
