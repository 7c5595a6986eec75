#pragma once

#include "classreport/ClassReportModel.h"
#include "platform/ui/WindowPrinter.h"

#include <QDialog>
#include <QList>
#include <QLocale>
#include <QString>

class Clock;
class Messages;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class ResultsDatabase;
class TextSlots;

// The class report: for a period of whole days and one drill or all, every player with results in
// it, their drills, tasks answered, mean and best percentage, the change against the period before,
// the day of the last drill and, where the task record is kept, their three weakest facts. The
// table sorts by any column; the report saves as PDF or CSV and prints. It only reads, so it works
// on every results folder and server the results table works on. Made when opened, modal, and
// deleted when it closes; the period and the filter are kept for the next opening (ClassReportMemory).
class ClassReportWindow : public QDialog {
    Q_OBJECT

public:
    // One entry of the exercise filter: the text shown and the stored exercise name of the drill.
    struct ExerciseChoice {
        QString caption;
        QString exerciseName;
    };

    ClassReportWindow(ResultsDatabase& database, QList<ExerciseChoice> choices, QString memoryPath, Messages& messages,
                      const TextSlots& texts, const Clock& clock, QWidget* parent = nullptr);
    ~ClassReportWindow() override;

    // Makes the window over `opener` and shows it; it reads at once.
    static ClassReportWindow* open(QWidget* opener, ResultsDatabase& database, QList<ExerciseChoice> choices,
                                   const QString& memoryPath, Messages& messages, const TextSlots& texts,
                                   const Clock& clock);

    ClassReportModel& report() { return m_model; }
    // The table as shown, sorted as the user sorted it.
    const QSortFilterProxyModel& shown() const { return *m_sorted; }
    // The heading of the PDF and the printout: the report's name, the period, the drill, where the
    // results are (a folder, or a server's host, port and database; never a password) and today.
    QStringList heading() const;

    void setPeriod(const QDate& from, const QDate& to);
    // The exercise name of the filter; empty for every drill.
    QString exerciseName() const;

    // The printer the print dialog starts from, made at the first print.
    WindowPrinter& printer() { return m_printer; }

public slots:
    // Reads the report again for the period and filter shown.
    void refresh();
    void thisWeek();
    void thisMonth();
    void thisTerm();
    void savePdf();
    void saveCsv();
    void printReport();

protected:
    void changeEvent(QEvent* event) override;

private:
    void nameControls();
    QString locationText() const;
    // The locale of the interface language (its text slot), for dates and numbers.
    QLocale interfaceLocale() const;
    QString periodText() const;
    // A file name offered for a save: "Class report 2026-03-01 2026-03-31".
    QString suggestedName() const;

    ResultsDatabase& m_database;
    QList<ExerciseChoice> m_choices;
    QString m_memoryPath;
    Messages& m_messages;
    const TextSlots& m_texts;
    const Clock& m_clock;
    ClassReportModel m_model;
    QSortFilterProxyModel* m_sorted = nullptr;
    WindowPrinter m_printer;

    QLabel* m_fromLabel = nullptr;
    QDateEdit* m_fromDate = nullptr;
    QLabel* m_toLabel = nullptr;
    QDateEdit* m_toDate = nullptr;
    QPushButton* m_weekButton = nullptr;
    QPushButton* m_monthButton = nullptr;
    QPushButton* m_termButton = nullptr;
    QLabel* m_exerciseLabel = nullptr;
    QComboBox* m_exercise = nullptr;
    QLabel* m_placeLabel = nullptr;
    QTableView* m_grid = nullptr;
    QPushButton* m_pdfButton = nullptr;
    QPushButton* m_csvButton = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};
