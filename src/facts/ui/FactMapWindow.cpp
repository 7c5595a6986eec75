/*
 * Builds the window that shows a player's fact map and lets it be saved or printed. open() loads
 * the map from the database before it creates the window, so a failed read leaves no half-made
 * window behind. The constructor then lays out grids, legend and list inside one widget, the map
 * area, which is also what saving and printing draw. The grid models read the window's own copy of
 * the map, which is not reloaded while the window is open.
 */
#include "FactMapWindow.h"

#include "platform/ui/PngFile.h"
#include "platform/ui/WidgetOnPage.h"

#include "FactCellDelegate.h"
#include "FactGridModel.h"
#include "FactLook.h"
#include "facts/FactHistory.h"

#include "language/TextSlots.h"
#include "platform/EngineError.h"
#include "platform/Messages.h"
#include "platform/ui/DialogInFront.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int HelpTopic = 25;
constexpr int CellSize = 28;

// A file name made of the player's name: characters that no file name may hold become "_".
QString defaultFileName(const QString& player) {
    QString name = QCoreApplication::translate("FactMapWindow", "Fact map %1").arg(player);
    // Path separators, colons and control characters are replaced in the finished text, so the
    // translated part is covered too: the player "A/B" gives "Fact map A_B".
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            c = QLatin1Char('_');
    return name;
}

// A fraction fact is named by its text; the other kinds are worded from their two operands, low
// before high.
QString factLine(const FactSummary& summary, const QLocale& locale) {
    const QString words = summary.fact.kind == FactKind::Fraction
                              ? summary.fact.text
                              : FactLook::factWords(summary.fact.kind, summary.fact.low, summary.fact.high);
    return FactLook::describe(words, summary, locale);
}

} // namespace

FactMapWindow::FactMapWindow(const QString& player, FactMap map, Messages& messages, const TextSlots& texts,
                             QWidget* parent)
    : QDialog(parent)
    , m_player(player)
    , m_map(std::move(map))
    , m_messages(messages)
    , m_texts(texts) {
    setObjectName(QStringLiteral("FactMapForm"));
    setProperty("helpTopic", HelpTopic);
    // Closing deletes the window, so it must be created with new, and pointers to it are invalid
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowContextHelpButtonHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setSizeGripEnabled(true);
    const QString title = tr("Fact map: %1").arg(m_player);
    setWindowTitle(title);
    setAccessibleName(title);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout();
    m_saveButton = new QPushButton(tr("&Save as picture"), this);
    m_saveButton->setObjectName(QStringLiteral("SaveButton"));
    m_printButton = new QPushButton(tr("&Print"), this);
    m_printButton->setObjectName(QStringLiteral("PrintButton"));
    m_closeButton = new QPushButton(tr("&Close"), this);
    m_closeButton->setObjectName(QStringLiteral("CloseButton"));
    m_saveButton->setAccessibleName(tr("Save the fact map as a PNG picture"));
    m_printButton->setAccessibleName(tr("Print the fact map"));
    m_closeButton->setAccessibleName(tr("Close the fact map"));
    bar->addWidget(m_saveButton);
    bar->addWidget(m_printButton);
    bar->addStretch();
    bar->addWidget(m_closeButton);
    layout->addLayout(bar);

    // The grids, the legend and the list, which the picture and the printout show together.
    m_mapArea = new QWidget(this);
    m_mapArea->setObjectName(QStringLiteral("MapArea"));
    // The area fills its own background, so the grabbed picture has the base colour behind the
    // grids as well.
    m_mapArea->setAutoFillBackground(true);
    m_mapArea->setBackgroundRole(QPalette::Base);
    auto* area = new QGridLayout(m_mapArea);
    auto* heading = new QLabel(title, m_mapArea);
    heading->setObjectName(QStringLiteral("Heading"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    area->addWidget(heading, 0, 0, 1, 3);
    // makeGrid() puts its boxes into m_mapArea, which must therefore exist by now, and stores the
    // view in the member passed to it.
    area->addWidget(makeGrid(FactKind::Addition, tr("Addition (and subtraction)"), &m_additionGrid), 1, 0);
    area->addWidget(makeGrid(FactKind::Multiplication, tr("Multiplication (and division)"), &m_multiplicationGrid), 1,
                    1);

    auto* listBox = new QGroupBox(tr("The %1 weakest facts").arg(FactMap::WeakestShown), m_mapArea);
    auto* listLayout = new QVBoxLayout(listBox);
    m_weakest = new QListWidget(listBox);
    m_weakest->setObjectName(QStringLiteral("WeakestList"));
    m_weakest->setAccessibleName(listBox->title());
    m_weakest->setMinimumWidth(360);
    // With the horizontal scroll bar off, a long line has to wrap to remain readable.
    m_weakest->setWordWrap(true);
    m_weakest->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listLayout->addWidget(m_weakest);
    // The list spans rows 1 and 2 of the third column, beside both the grids and the legend. The
    // grids have a fixed size, so the stretch below gives extra width to the list.
    area->addWidget(listBox, 1, 2, 2, 1);
    area->addWidget(makeLegend(), 2, 0, 1, 2);
    area->setColumnStretch(2, 1);
    layout->addWidget(m_mapArea, 1);
    fillWeakest();

    connect(m_saveButton, &QPushButton::clicked, this, &FactMapWindow::saveMap);
    connect(m_printButton, &QPushButton::clicked, this, &FactMapWindow::printWithDialog);
    connect(m_closeButton, &QPushButton::clicked, this, &FactMapWindow::close);
    setTabOrder(m_saveButton, m_printButton);
    setTabOrder(m_printButton, m_closeButton);
    // Each call places its second widget right after its first, so the pairs form a chain and
    // their order matters.
    setTabOrder(m_closeButton, m_additionGrid);
    setTabOrder(m_additionGrid, m_multiplicationGrid);
    setTabOrder(m_multiplicationGrid, m_weakest);
    m_multiplicationGrid->setFocus();
}

FactMapWindow::~FactMapWindow() = default;

QString FactMapWindow::openerCaption() {
    return tr("Fact &map");
}

QString FactMapWindow::openerHint() {
    return tr("The fact map of a player: which facts are mastered, learning or weak");
}

// Draws three rows of three cells, each 24 / 3 = 8 pixels wide, in the map's own state colours.
QIcon FactMapWindow::openerIcon() {
    constexpr int Side = 24;
    constexpr int Cells = 3;
    constexpr int Cell = Side / Cells;
    const FactState pattern[Cells][Cells] = {{FactState::Mastered, FactState::Learning, FactState::Weak},
                                             {FactState::Learning, FactState::Mastered, FactState::NotSeen},
                                             {FactState::Weak, FactState::NotSeen, FactState::Mastered}};
    QPixmap picture(Side, Side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
    for (int row = 0; row < Cells; ++row)
        for (int column = 0; column < Cells; ++column) {
            painter.setBrush(FactLook::background(pattern[row][column]));
            // A 1-pixel outline makes a rectangle one pixel larger than its given size, so 7 fills
            // the 8-pixel cell; the last column covers pixels 16 to 23.
            painter.drawRect(column * Cell, row * Cell, Cell - 1, Cell - 1);
        }
    // Painting must end before the pixmap is handed to the icon.
    painter.end();
    return QIcon(picture);
}

QString FactMapWindow::openerName() {
    return tr("Fact map of the selected player");
}

FactMapWindow* FactMapWindow::open(QWidget* opener, const std::function<DatabaseConnection&()>& connection,
                                   const QString& player, Messages& messages, const TextSlots& texts) {
    if (player.isEmpty())
        return nullptr;
    FactMap map;
    try {
        // connection() is called inside the try block, so an EngineError thrown while getting the
        // database is reported like one from reading.
        map = FactHistory::load(connection(), player);
    } catch (const EngineError& error) {
        messages.failure(error);
        return nullptr;
    }
    auto* form = new FactMapWindow(player, std::move(map), messages, texts, opener);
    DialogInFront::prepare(*form);
    // show() returns at once: the caller gets the window while it is still open, and must not
    // delete it or keep the pointer past closing.
    form->show();
    return form;
}

// Builds one titled grid and returns the box around it; the view itself goes out through `view`,
// which must not be null. Model and delegate are children of the view and are deleted with it.
QWidget* FactMapWindow::makeGrid(FactKind kind, const QString& title, QTableView** view) {
    auto* box = new QGroupBox(title, m_mapArea);
    auto* boxLayout = new QVBoxLayout(box);
    auto* grid = new QTableView(box);
    grid->setObjectName(kind == FactKind::Addition ? QStringLiteral("AdditionGrid")
                                                   : QStringLiteral("MultiplicationGrid"));
    grid->setAccessibleName(title);
    // The model refers to m_map, the member, and not to the constructor's argument, which has been
    // moved from.
    grid->setModel(new FactGridModel(m_map, kind, QLocale(m_texts.txtChartLocale()), grid));
    // The arrow keys move from cell to cell; Tab leaves the grid.
    grid->setTabKeyNavigation(false);
    // The delegate frames selected cells, so single selection means at most one frame in a grid.
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (QHeaderView* header : {grid->horizontalHeader(), grid->verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setDefaultSectionSize(CellSize);
        // The minimum is set as well, since the style's own minimum could be larger than a cell.
        header->setMinimumSectionSize(CellSize);
    }
    grid->verticalHeader()->setFixedWidth(CellSize);
    grid->horizontalHeader()->setFixedHeight(CellSize);
    grid->setItemDelegate(new FactCellDelegate(grid));
    // The extra section is the header strip: with operands 0 to 10 a side is 28 * (11 + 1) = 336
    // pixels plus the frame on both edges. The whole grid is then visible, which it must be with
    // both scroll bars off.
    const int side = CellSize * (FactGridModel::Size + 1) + 2 * grid->frameWidth();
    grid->setFixedSize(side, side);
    // Needs the model to be set. In single selection this also selects the cell, so the frame
    // shows from the start and the arrow keys have a place to begin.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    boxLayout->addWidget(grid);
    *view = grid;
    return box;
}

QWidget* FactMapWindow::makeLegend() {
    auto* box = new QGroupBox(tr("Legend"), m_mapArea);
    box->setObjectName(QStringLiteral("Legend"));
    auto* legend = new QGridLayout(box);
    int row = 0;
    for (FactState state : FactLook::LegendOrder) {
        auto* swatch = new QLabel(FactLook::symbol(state), box);
        swatch->setAlignment(Qt::AlignCenter);
        swatch->setFixedSize(CellSize, CellSize);
        // name() gives the "#rrggbb" form that style sheets accept.
        swatch->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: %2; }")
                                  .arg(FactLook::background(state).name(), FactLook::text(state).name()));
        auto* words = new QLabel(FactLook::stateWord(state) + QStringLiteral(": ") + FactLook::meaning(state), box);
        words->setWordWrap(true);
        // The swatch shows just a symbol, so its accessible name takes over the words beside it.
        swatch->setAccessibleName(words->text());
        legend->addWidget(swatch, row, 0);
        legend->addWidget(words, row, 1);
        ++row;
    }
    legend->setColumnStretch(1, 1);
    return box;
}

// Adds the lines in the order weakest() returns them. It does not clear the list first, so a
// second call would append the lines again.
void FactMapWindow::fillWeakest() {
    const QLocale locale(m_texts.txtChartLocale());
    const QList<FactSummary> weakest = m_map.weakest();
    for (const FactSummary& summary : weakest) {
        auto* item = new QListWidgetItem(FactLook::symbol(summary.state) + QLatin1Char(' ') + factLine(summary, locale),
                                         m_weakest);
        // The accessible text leaves out the symbol, so a screen reader speaks the words alone.
        item->setData(Qt::AccessibleTextRole, factLine(summary, locale));
    }
    // An item made with the list as parent adds itself to it; this line stands in for facts and
    // keeps the list from being blank.
    if (weakest.isEmpty())
        new QListWidgetItem(tr("No weak facts: nothing to practise."), m_weakest);
    if (m_weakest->count() > 0)
        m_weakest->setCurrentRow(0);
}

// Any kind other than addition gives the multiplication grid, fractions included, as they have no
// grid of their own.
QTableView* FactMapWindow::grid(FactKind kind) const {
    return kind == FactKind::Addition ? m_additionGrid : m_multiplicationGrid;
}

void FactMapWindow::saveMap() {
    PngFile::saveAsked(*m_mapArea, m_messages, defaultFileName(m_player));
}

// grab() renders the area at its present size, so the picture follows the window's layout,
// including how far the list is scrolled.
bool FactMapWindow::savePicture(const QString& path, QString* error) const {
    return PngFile::save(m_mapArea->grab().toImage(), path, error);
}

void FactMapWindow::printWithDialog() {
    // Without a page device from choose() nothing is printed.
    if (QPagedPaintDevice* page = m_printer.choose(*this, m_messages, false))
        printMap(*page);
}

// Takes any paged device, so the drawing does not depend on the print dialog.
void FactMapWindow::printMap(QPagedPaintDevice& printer) {
    if (!WidgetOnPage::draw(*m_mapArea, printer))
        m_messages.failure(tr("The printer could not be started."));
}
