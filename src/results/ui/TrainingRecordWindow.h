#pragma once

#include "results/RecordTableModel.h"
#include "results/TrainingRecordQueries.h"
#include "results/ui/PlayerNameDialog.h"

#include <QDialog>

class QPagedPaintDevice;
#include <memory>

class BrowsedDatabase;
class PlayerCommands;
class QAction;
class DatabaseConnection;
class Messages;
class QLabel;
class QLineEdit;
class QTableView;
class QToolBar;
class QToolButton;
class RecordNavigator;
class ResultsStore;
class TextSlots;

// The training-record window: the pairs of player name and exercise key above, the results of the
// selected pair below, both read-only. A view of the results store, which holds the database for
// the whole run whether or not this window is ever shown. The single instance stays on top and
// shows the local database; an extra instance (a child window with the tool bar) can show another
// results folder read-only, import single results from it and export the shown tables.
class TrainingRecordWindow : public QDialog {
    Q_OBJECT

public:
    enum class Instance { Single, Extra };

    TrainingRecordWindow(ResultsStore& store, Messages& messages, const TextSlots& texts, Instance instance,
                         QWidget* parent = nullptr);
    ~TrainingRecordWindow() override;

    // The window's designed size, frame included: what a child window opens with.
    static QSize designSize() { return {586, 433}; }
    // The size an extra instance opens with: the designed size, widened by the button that imports
    // a whole folder, so that the folder field keeps its designed width.
    QSize openingSize() const;

    bool isExtra() const { return m_instance == Instance::Extra; }
    // The tables are open: the folder text names a results folder and it could be read.
    bool tablesOpen() const { return m_tablesOpen; }
    bool showsLocalDatabase() const { return m_local; }
    RecordTableModel& pairs() { return m_pairs; }
    RecordTableModel& results() { return m_results; }
    TrainingRecordQueries::PairOrder order() const { return m_order; }

    // Close and open the two tables again (maintenance closes them while it works).
    void closeTables();
    void openTables();
    // The current pair and result as grid rows; -1 when none is selected.
    int currentPair() const;
    int currentResult() const;
    void selectPair(int row);
    void selectResult(int row);

    // Prints one grid as a document: the results of the current pair when resultsGrid, else the
    // names and exercise types. Ctrl+P prints the grid that has the focus, after the print dialog.
    void printGrid(QPagedPaintDevice& printer, bool resultsGrid);

public slots:
    void showFirstTime();
    void sortPairsByColumn(int column);
    void browseForFolder();
    void folderChanged();
    void chooseLocalFolder();
    void importResults();
    // Imports every result of the folder shown into the local database, in one transaction, with a
    // progress window whose Cancel leaves the local database as it was.
    void importAllResults();
    void exportTables();
    // Opens the progress window for the selected pair, with the other players of its key to compare with.
    void showProgressChart();
    // Opens the fact map of the selected pair's player, read from the database shown.
    void showFactMap();
    // Rename and Merge into on the selected pair (local database only): its name, or its player's name
    // in every exercise, moved to another name; see PlayerCommands.
    void renamePlayer();
    void mergePlayer();

protected:
    void showEvent(QShowEvent* event) override;
    // A change of the interface language renames the controls for assistive technology at once;
    // captions and hints follow the next time the window is shown.
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape: the single window hides; a child window closes with its frame.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The names assistive technology gives the controls, in the interface language.
    void nameControls();
    void navigate(QTableView* grid, int button);
    void deletePair();
    void deleteResult();
    void movePlayer(PlayerNameDialog::Command command);
    void showResultsOfCurrentPair();
    // A drill recorded a result: the single window shows its pair and the result as its current rows;
    // an extra window on the local database shows the new rows and keeps its own current ones.
    void showRecordedResult(int nameNr, int datNr);
    // The rows of the local database changed behind this window: read again, keeping the current pair
    // and result where they are still there.
    void showChangedRows();
    // The other windows on the local database show what this one has just changed there.
    void tellOtherWindows();
    // The database the window shows; null while the tables are closed.
    DatabaseConnection* source();
    // Asks for a file and writes the table to it; the path written, or empty.
    QString ExportTable(ResultsTable::Id table);

    ResultsStore& m_store;
    Messages& m_messages;
    const TextSlots& m_texts;
    Instance m_instance;
    RecordTableModel m_pairs{RecordTableModel::Kind::Pairs};
    RecordTableModel m_results{RecordTableModel::Kind::Results};
    std::unique_ptr<BrowsedDatabase> m_browsed;
    TrainingRecordQueries::PairOrder m_order = TrainingRecordQueries::PairOrder::ByNumber;
    bool m_tablesOpen = false;
    bool m_local = true;

    QToolBar* m_toolBar = nullptr;
    QLineEdit* m_folder = nullptr;
    QToolButton* m_browse = nullptr;
    QToolButton* m_localButton = nullptr;
    QToolButton* m_import = nullptr;
    QToolButton* m_importAll = nullptr;
    QToolButton* m_export = nullptr;
    QLabel* m_pairsCaption = nullptr;
    QLabel* m_resultsCaption = nullptr;
    QToolButton* m_chartButton = nullptr;
    QToolButton* m_factMapButton = nullptr;
    QToolButton* m_renameButton = nullptr;
    QToolButton* m_mergeButton = nullptr;
    QAction* m_renameAction = nullptr;
    QAction* m_mergeAction = nullptr;
    PlayerCommands* m_players = nullptr;
    RecordNavigator* m_pairsNavigator = nullptr;
    RecordNavigator* m_resultsNavigator = nullptr;
    QTableView* m_pairsGrid = nullptr;
    QTableView* m_resultsGrid = nullptr;
};
