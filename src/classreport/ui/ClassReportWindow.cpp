/*
 * Shows the class report for a chosen period and exercise and hands it on as PDF, CSV or print. A
 * change of a date or of the exercise, and each period button, leads to refresh(), which reads the
 * filter from the controls, runs the query and fills m_model. The grid shows that model through
 * the sorting proxy m_sorted, and the three outputs read through the same proxy, so they keep the
 * order on screen. nameControls() sets texts and formats at the start and after a change of
 * language. The destructor stores period and exercise for the next opening.
 */
#include "ClassReportWindow.h"

#include "ClassReportMemory.h"
#include "ClassReportPrintout.h"
#include "classreport/ClassReportExport.h"
#include "classreport/ClassReportQuery.h"
#include "classreport/ReportPeriod.h"
#include "language/TextSlots.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "results/EngineErrorGuard.h"
#include "results/store/ResultsDatabase.h"
#include "results/store/ServerAddress.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The window's object name, and the key under which the accessible names of its controls are
// looked up.
constexpr const char16_t* ReportWindowName = u"ClassReportForm";

// Not auto-default: in a dialog, Enter in a date field could otherwise press one of the buttons.
QPushButton* button(QWidget* parent, const char* name) {
    auto* made = new QPushButton(parent);
    made->setObjectName(QLatin1String(name));
    made->setAutoDefault(false);
    return made;
}

} // namespace

// Restores the last period and filter before the signals are connected, so that filling the
// controls starts no query. The table is therefore empty until refresh() is called, as open()
// does.
ClassReportWindow::ClassReportWindow(ResultsDatabase& database, QList<ExerciseChoice> choices, QString memoryPath,
                                     Messages& messages, const TextSlots& texts, const Clock& clock, QWidget* parent)
    : QDialog(parent)
    , m_database(database)
    , m_choices(std::move(choices))
    , m_memoryPath(std::move(memoryPath))
    , m_messages(messages)
    , m_texts(texts)
    , m_clock(clock) {
    setObjectName(QString::fromUtf16(ReportWindowName));
    setProperty("helpTopic", 20);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(860, 520);

    m_fromLabel = new QLabel(this);
    m_fromLabel->setObjectName(QStringLiteral("FromLabel"));
    m_fromDate = new QDateEdit(this);
    // nameControls() looks up accessible names by object name, so renaming a control changes which
    // text it gets.
    m_fromDate->setObjectName(QStringLiteral("DateEdit1"));
    m_fromDate->setCalendarPopup(true);
    m_fromLabel->setBuddy(m_fromDate);
    m_toLabel = new QLabel(this);
    m_toLabel->setObjectName(QStringLiteral("ToLabel"));
    m_toDate = new QDateEdit(this);
    m_toDate->setObjectName(QStringLiteral("DateEdit2"));
    m_toDate->setCalendarPopup(true);
    m_toLabel->setBuddy(m_toDate);
    m_weekButton = button(this, "WeekButton");
    m_monthButton = button(this, "MonthButton");
    m_termButton = button(this, "TermButton");
    m_exerciseLabel = new QLabel(this);
    m_exerciseLabel->setObjectName(QStringLiteral("ExerciseLabel"));
    m_exercise = new QComboBox(this);
    m_exercise->setObjectName(QStringLiteral("ComboBox1"));
    m_exerciseLabel->setBuddy(m_exercise);
    m_placeLabel = new QLabel(this);
    m_placeLabel->setObjectName(QStringLiteral("PlaceLabel"));
    m_placeLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The proxy sorts by SortRole while the grid shows the display texts, so dates follow the
    // calendar whatever their written form. The case setting applies to the text columns.
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setSourceModel(&m_model);
    m_sorted->setSortRole(ClassReportModel::SortRole);
    m_sorted->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("ReportGrid"));
    m_grid->setModel(m_sorted);
    m_grid->setSortingEnabled(true);
    m_grid->sortByColumn(ClassReportModel::Player, Qt::AscendingOrder);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the next control instead of stepping through the cells.
    m_grid->setTabKeyNavigation(false);
    m_grid->verticalHeader()->setVisible(false);
    m_grid->horizontalHeader()->setStretchLastSection(true);

    m_pdfButton = button(this, "PdfButton");
    m_csvButton = button(this, "CsvButton");
    m_printButton = button(this, "PrintButton");
    m_closeButton = button(this, "CloseButton");

    auto* period = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{m_fromLabel, m_fromDate, m_toLabel, m_toDate, m_weekButton,
                                                           m_monthButton, m_termButton})
        period->addWidget(widget);
    period->addSpacing(12);
    period->addWidget(m_exerciseLabel);
    period->addWidget(m_exercise, 1);
    auto* commands = new QHBoxLayout;
    commands->addWidget(m_placeLabel, 1);
    for (QPushButton* command : {m_pdfButton, m_csvButton, m_printButton, m_closeButton})
        commands->addWidget(command);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(period);
    layout->addWidget(m_grid, 1);
    layout->addLayout(commands);

    // The caption is shown; the stored exercise name travels as item data and is what the query
    // gets.
    for (const ExerciseChoice& choice : m_choices)
        m_exercise->addItem(choice.caption, choice.exerciseName);
    // Row 0 stands for all exercises: its data is empty, and nameControls() gives it its text, so
    // it must exist before that call.
    m_exercise->insertItem(0, QString(), QString());

    // The last period and filter, or this month.
    const ClassReportMemory memory = ClassReportMemory::load(m_memoryPath);
    const ReportPeriod start =
        memory.hasPeriod() ? ReportPeriod{memory.from, memory.to} : ReportPeriod::monthOf(m_clock.now().date());
    m_fromDate->setDate(start.from);
    m_toDate->setDate(start.to);
    // findData() gives -1 when the remembered exercise is not among the choices; the filter then
    // falls back to all exercises.
    m_exercise->setCurrentIndex(std::max(0, m_exercise->findData(memory.exerciseName)));
    nameControls();

    connect(m_fromDate, &QDateEdit::dateChanged, this, &ClassReportWindow::refresh);
    connect(m_toDate, &QDateEdit::dateChanged, this, &ClassReportWindow::refresh);
    connect(m_exercise, &QComboBox::currentIndexChanged, this, &ClassReportWindow::refresh);
    connect(m_weekButton, &QPushButton::clicked, this, &ClassReportWindow::thisWeek);
    connect(m_monthButton, &QPushButton::clicked, this, &ClassReportWindow::thisMonth);
    connect(m_termButton, &QPushButton::clicked, this, &ClassReportWindow::thisTerm);
    connect(m_pdfButton, &QPushButton::clicked, this, &ClassReportWindow::savePdf);
    connect(m_csvButton, &QPushButton::clicked, this, &ClassReportWindow::saveCsv);
    connect(m_printButton, &QPushButton::clicked, this, &ClassReportWindow::printReport);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
}

ClassReportWindow::~ClassReportWindow() {
    // The controls are child widgets, destroyed by the base class after this body, so they can
    // still be read here. The result of the save is not looked at: if it fails, the next opening
    // finds the older values or takes the current month.
    ClassReportMemory{m_fromDate->date(), m_toDate->date(), exerciseName()}.save(m_memoryPath);
}

// The window deletes itself when closed, so a caller must not delete it afterwards or keep the
// pointer beyond that. show() returns at once; modality, not a nested event loop, blocks the other
// windows.
ClassReportWindow* ClassReportWindow::open(QWidget* opener, ResultsDatabase& database, QList<ExerciseChoice> choices,
                                           const QString& memoryPath, Messages& messages, const TextSlots& texts,
                                           const Clock& clock) {
    auto* window = new ClassReportWindow(database, std::move(choices), memoryPath, messages, texts, clock, opener);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setModal(true);
    window->refresh();
    window->show();
    return window;
}

void ClassReportWindow::nameControls() {
    setWindowTitle(m_texts.txtClassReport().isEmpty() ? tr("Class report") : m_texts.txtClassReport());
    m_fromLabel->setText(tr("&From:"));
    m_toLabel->setText(tr("&To:"));
    m_weekButton->setText(tr("This &week"));
    m_monthButton->setText(tr("This &month"));
    m_termButton->setText(tr("This t&erm"));
    m_termButton->setToolTip(tr("A term runs from 1 August to 31 January or from 1 February to 31 July."));
    m_exerciseLabel->setText(tr("E&xercise:"));
    m_exercise->setItemText(0, tr("All exercises"));
    m_pdfButton->setText(tr("Save as &PDF..."));
    m_csvButton->setText(tr("Save as &CSV..."));
    m_printButton->setText(tr("P&rint..."));
    m_closeButton->setText(tr("Close"));
    m_placeLabel->setText(locationText());
    // Dates and numbers in the interface language's form, the year with four digits.
    const QLocale locale = interfaceLocale();
    // dd.MM.yy becomes dd.MM.yyyy. A format that already has yyyy is left alone, as replacing each
    // yy in it would double the year.
    QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
    if (!dateFormat.contains(QLatin1String("yyyy")))
        dateFormat.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    for (QDateEdit* edit : {m_fromDate, m_toDate}) {
        edit->setLocale(locale);
        edit->setDisplayFormat(dateFormat);
    }
    // The reset inside setLocale() also makes the grid fetch the column titles again, in the new
    // language.
    m_model.setLocale(locale);

    const QList<std::pair<QWidget*, QString>> named{{this, windowTitle()},
                                                    {m_fromDate, tr("First day of the period")},
                                                    {m_toDate, tr("Last day of the period")},
                                                    {m_weekButton, tr("This week")},
                                                    {m_monthButton, tr("This month")},
                                                    {m_termButton, tr("This term")},
                                                    {m_exercise, tr("Exercise")},
                                                    {m_grid, tr("Players of the period")},
                                                    {m_pdfButton, tr("Save as PDF")},
                                                    {m_csvButton, tr("Save as CSV")},
                                                    {m_printButton, tr("Print")},
                                                    {m_closeButton, tr("Close")},
                                                    {m_placeLabel, tr("Results")}};
    for (const auto& [widget, fallback] : named) {
        // The window itself is looked up under an empty control name.
        const QString name =
            m_texts.accessibleName(ReportWindowName, widget == this ? QString() : widget->objectName());
        widget->setAccessibleName(name.isEmpty() ? fallback : name);
    }
}

void ClassReportWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Qt sends LanguageChange when a translator is installed or removed; without this the window
    // would keep its old texts.
    if (event->type() == QEvent::LanguageChange)
        nameControls();
}

// Empty for the first entry, which the query takes as no filter.
QString ClassReportWindow::exerciseName() const {
    return m_exercise->currentData().toString();
}

// Changes both dates with their signals held back, then refreshes once. Otherwise each setDate()
// could start a query, the first of them for a mixture of the new first day and the old last day.
void ClassReportWindow::setPeriod(const QDate& from, const QDate& to) {
    {
        const QSignalBlocker blockFrom(m_fromDate);
        const QSignalBlocker blockTo(m_toDate);
        m_fromDate->setDate(from);
        m_toDate->setDate(to);
    }
    refresh();
}

void ClassReportWindow::thisWeek() {
    const ReportPeriod period = ReportPeriod::weekOf(m_clock.now().date());
    setPeriod(period.from, period.to);
}

void ClassReportWindow::thisMonth() {
    const ReportPeriod period = ReportPeriod::monthOf(m_clock.now().date());
    setPeriod(period.from, period.to);
}

void ClassReportWindow::thisTerm() {
    const ReportPeriod period = ReportPeriod::termOf(m_clock.now().date());
    setPeriod(period.from, period.to);
}

// Replaces all rows. They stay empty, and so clear the table, when the database is not open, when
// the period is reversed, or when the report throws before it assigns them.
void ClassReportWindow::refresh() {
    QList<ClassReportRow> rows;
    if (m_database.isOpen()) {
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        runGuarded(m_messages, [&] {
            rows = ClassReportQuery::report(m_database.connection(),
                                            {m_fromDate->date(), m_toDate->date(), exerciseName()});
        });
        // Each override cursor needs one restore. Placed after the guarded call, it is not skipped
        // by an error that the guard handles.
        QGuiApplication::restoreOverrideCursor();
    }
    m_model.setRows(std::move(rows));
    m_grid->resizeColumnsToContents();
}

QString ClassReportWindow::locationText() const {
    if (m_database.isServer()) {
        const ServerAddress address(m_database.location());
        return tr("Server: %1, database %2").arg(address.hostText(), address.database());
    }
    // folder() is asked only while the database is open; otherwise location() is shown.
    const QString folder = m_database.isOpen() ? m_database.folder() : m_database.location();
    return tr("Results folder: %1").arg(QDir::toNativeSeparators(folder));
}

// An empty locale name in the texts leaves the application's default locale.
QLocale ClassReportWindow::interfaceLocale() const {
    const QString name = m_texts.txtChartLocale();
    return name.isEmpty() ? QLocale() : QLocale(name);
}

QString ClassReportWindow::periodText() const {
    const QLocale locale = interfaceLocale();
    return locale.toString(m_fromDate->date(), QLocale::ShortFormat) + QStringLiteral(" \u2013 ") +
           locale.toString(m_toDate->date(), QLocale::ShortFormat);
}

// The order matters: ClassReportPrintout sets the first line in bold, and each further line takes
// height from the table.
QStringList ClassReportWindow::heading() const {
    return {windowTitle(), tr("Period: %1").arg(periodText()), tr("Exercise: %1").arg(m_exercise->currentText()),
            locationText(),
            tr("Made on %1").arg(interfaceLocale().toString(m_clock.now().date(), QLocale::ShortFormat))};
}

// ISO dates make the files sort by time and bring no slashes into the name, as some local date
// forms would: Class report 2025-03-01 2025-03-31.
QString ClassReportWindow::suggestedName() const {
    return tr("Class report") + QLatin1Char(' ') + m_fromDate->date().toString(Qt::ISODate) + QLatin1Char(' ') +
           m_toDate->date().toString(Qt::ISODate);
}

void ClassReportWindow::savePdf() {
    const QString path = m_messages.dialogs().askSaveFileName(
        suggestedName(), tr("PDF documents (*.pdf);;All Files (*)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    QString error;
    if (!ClassReportPrintout(*m_sorted, heading())
             .savePdf(path, windowTitle() + QStringLiteral(" ") + periodText(), &error))
        m_messages.failure(QDir::toNativeSeparators(path) + QStringLiteral(": ") + error);
}

void ClassReportWindow::saveCsv() {
    const QString path = m_messages.dialogs().askSaveFileName(
        suggestedName(), tr("CSV Files (comma separated values) (*.csv);;All Files (*)"), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    // The rows in the order shown.
    QList<ClassReportRow> rows;
    // Walks the proxy's rows and maps each back to its source row. The export needs the
    // ClassReportRow values, not the display texts, so that numbers stay plain. Column 0 will do,
    // as only the row number is used.
    for (int row = 0; row < m_sorted->rowCount(); ++row)
        rows.append(m_model.rows().at(m_sorted->mapToSource(m_sorted->index(row, 0)).row()));
    QString error;
    if (!ClassReportExport::save(path, m_model.titles(), rows, &error))
        m_messages.failure(QDir::toNativeSeparators(path) + QStringLiteral(": ") + error);
}

void ClassReportWindow::printReport() {
    // Null means there is nothing to print on; no message is shown here.
    QPagedPaintDevice* page = m_printer.choose(*this, m_messages, true);
    if (!page)
        return;
    // Without a chosen range both ends are 0, which print() takes as the whole report.
    const QPageRanges range = page->pageRanges();
    if (!ClassReportPrintout(*m_sorted, heading()).print(*page, range.firstPage(), range.lastPage()))
        m_messages.failure(tr("The printer could not be started."));
}
