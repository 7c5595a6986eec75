#pragma once

#include "facts/FactMap.h"
#include "platform/ui/WindowPrinter.h"

#include <QDialog>
#include <QIcon>
#include <functional>

class DatabaseConnection;
class Messages;
class QLabel;
class QListWidget;
class QPagedPaintDevice;
class QPushButton;
class QTableView;
class TextSlots;

// The fact map of one player: a grid of the addition facts and one of the multiplication facts
// within 10 by 10, each cell showing the fact's state by colour and symbol, a legend of both, and
// beside them the player's weakest facts of any range and of the fraction drills. The arrow keys
// move through a grid's cells. It can be saved as a PNG picture and printed. Made each time it is
// opened, modal, and deleted when it closes.
class FactMapWindow : public QDialog {
    Q_OBJECT

public:
    FactMapWindow(const QString& player, FactMap map, Messages& messages, const TextSlots& texts,
                  QWidget* parent = nullptr);
    ~FactMapWindow() override;

    // Reads `player`'s facts and opens the window over `opener`. A storage error is shown and no
    // window opens (null then); so does an empty name.
    static FactMapWindow* open(QWidget* opener, const std::function<DatabaseConnection&()>& connection,
                               const QString& player, Messages& messages, const TextSlots& texts);

    // The caption, hint and accessible name of the buttons and the menu item that open the map, in
    // the interface language.
    static QString openerCaption();
    static QString openerHint();
    static QString openerName();
    // A small grid of the states' colours, the picture of the buttons that open the map.
    static QIcon openerIcon();

    const FactMap& map() const { return m_map; }
    QTableView* grid(FactKind kind) const;
    QListWidget* weakestList() const { return m_weakest; }

    // The printer the print dialog starts from, made at the first print, in landscape.
    WindowPrinter& printer() { return m_printer; }
    // Prints the map with its legend and list, scaled to the page.
    void printMap(QPagedPaintDevice& printer);
    // The map with its legend and list as a picture; written atomically. False and *error set on failure.
    bool savePicture(const QString& path, QString* error) const;

public slots:
    void saveMap();
    void printWithDialog();

private:
    QWidget* makeGrid(FactKind kind, const QString& title, QTableView** view);
    QWidget* makeLegend();
    void fillWeakest();

    QString m_player;
    FactMap m_map;
    Messages& m_messages;
    const TextSlots& m_texts;
    WindowPrinter m_printer{QPageLayout::Landscape};

    QWidget* m_mapArea = nullptr;
    QTableView* m_additionGrid = nullptr;
    QTableView* m_multiplicationGrid = nullptr;
    QListWidget* m_weakest = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};
