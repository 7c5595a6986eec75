#pragma once

#include "RankingChoice.h"
#include "platform/ui/WindowPrinter.h"
#include "results/RankingModel.h"

#include <QDialog>
#include <functional>

class Clock;
class Messages;
class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QPagedPaintDevice;
class QPushButton;
class QTableView;
class QTimer;
class QToolBar;
class QToolButton;
class QWidget;
class ResultsDatabase;
class TextSlots;

// The results table: ranks the stored results of one exercise key within a date range, best
// percentage first. Shown modally after a round on the key just played, or from the menu with a
// pick-only list of keys and a print button. It reads the database the training-record side holds
// open at DataRoot + "ScoreQen". Its controls carry their design names as object names, so the
// interface texts reach them by name.
class ResultsTableWindow : public QDialog {
    Q_OBJECT

public:
    // The window's own title part of its caption.
    static constexpr const char* ApplicationTitle = "Quentara";

    // `kept`: the choice of key and period the window starts from and keeps up to date, owned by
    // whoever builds the window when it is first needed; without one the window keeps its own.
    ResultsTableWindow(ResultsDatabase& database, Messages& messages, const TextSlots& texts, const Clock& clock,
                       QWidget* parent = nullptr, RankingChoice* kept = nullptr);
    ~ResultsTableWindow() override;

    // After a round (FinishRound): the key in an editable list, ranked at once. Modal.
    // `failureTold`: the round's recording has just told the user that the database failed, so the
    // ranking of that round says nothing more should it fail for the same reason.
    int showAfterRound(const QString& exerciseKey, bool failureTold = false);
    // From the menu (openResultsTable): a pick-only list, empty until a key is picked; the print button
    // shows and the grid fills the window. Modal.
    int showFromMenu();
    // The same set-ups without showing, for a caller that shows the window itself.
    void setUpAfterRound(const QString& exerciseKey, bool failureTold = false);
    void setUpFromMenu();

    // Runs the ranking for the current key and dates and sets the caption.
    void openQuery();

    RankingModel& ranking() { return m_model; }
    const RankingChoice& choice() const { return *m_choice; }
    // What the class report button does; the button shows only once it is given.
    void setClassReportOpener(std::function<void()> open);
    // The printer the print dialog starts from; it keeps its settings between prints. It is made at
    // the first print: making one asks the print service for its printers, which takes time at
    // start-up and longer still where the service is slow or absent.
    WindowPrinter& printer() { return m_printer; }
    bool hasPrinter() const { return m_printer.exists(); }
    // Prints the ranking as a document: every row, as many pages as it takes, each headed by the
    // exercise key, the period and today's date, with its page number.
    void printRanking(QPagedPaintDevice& printer);
    // The heading lines of each printed page.
    QStringList printHeading() const;

public slots:
    void exerciseChosen();
    void periodChanged();
    void printTable();
    void exportTable();
    // Opens the class report (see setClassReportOpener).
    void showClassReport();
    // Opens the progress window for the player of the selected row, with the other players of the
    // ranking to compare with.
    void showProgressChart();
    // Opens the fact map of the player of the selected row.
    void showFactMap();
    void closeWindow();
    void armOk();
    void acceptOk();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // A read of the database, its failure shown unless one has been shown in this action already.
    bool readGuarded(const std::function<void()>& read);
    void fillOnShow();
    void emptyOnHide();
    void placeControls();
    void widenForToolBar();
    void closeQuery();
    // The key and period shown, into the choice that outlives the window.
    void keepChoice();
    bool hasKey() const;
    // The chart button works while a row of the ranking is selected.
    void updateChartButton();

    ResultsDatabase& m_database;
    Messages& m_messages;
    const TextSlots& m_texts;
    const Clock& m_clock;
    RankingChoice m_ownChoice;
    RankingChoice* m_choice;
    RankingModel m_model;
    WindowPrinter m_printer;
    bool m_queryOpen = false;
    // A storage failure has been shown during the present action (the showing of the window, or a
    // change of key or date): one failed action is one message, however many of its reads fail.
    bool m_failureShown = false;
    bool m_okArmed = false;

    QToolBar* m_toolBar = nullptr;
    QToolButton* m_printButton = nullptr;
    QAction* m_printAction = nullptr;
    QToolButton* m_exportButton = nullptr;
    QToolButton* m_chartButton = nullptr;
    QAction* m_factMapAction = nullptr;
    QToolButton* m_reportButton = nullptr;
    QAction* m_reportAction = nullptr;
    std::function<void()> m_openClassReport;
    QComboBox* m_comboBox = nullptr;
    QLabel* m_fromLabel = nullptr;
    QDateEdit* m_fromDate = nullptr;
    QLabel* m_toLabel = nullptr;
    QDateEdit* m_toDate = nullptr;
    QWidget* m_stretch = nullptr;
    QToolButton* m_closeButton = nullptr;
    QTableView* m_grid = nullptr;
    QPushButton* m_ok = nullptr;
    QTimer* m_timer = nullptr;
};
