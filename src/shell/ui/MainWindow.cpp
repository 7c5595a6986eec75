/*
 * Assembles the drill program's services in the order in which they depend on each other, connects
 * the menu and tool row commands to them, and then restores the saved state. Start-up goes on
 * after construction with createLongLivedWindows and applyStartupLanguage, while the first show of
 * the window opens the results database. Commands that could disturb a round that is ending pass
 * through Launcher::whenRoundEnded, and closing the window does the same. Edits in the tool row go
 * through m_drillSettings into m_session, which is written to the settings file together with the
 * switches once a close is accepted. Event filters on the whole application feed the status-bar
 * hints, the context help and the return of the focus to the drill.
 */
#include "MainWindow.h"

#include "CheatLock.h"
#include "ContextHelp.h"
#include "DrillHost.h"
#include "HintTracker.h"
#include "InfoWindow.h"
#include "InterfaceLanguage.h"
#include "PasswordDialog.h"
#include "ReadmeWindow.h"
#include "SwitchControl.h"
#include "Switches.h"
#include "WholeNumberSpinEdit.h"
#include "WindowCommands.h"
#include "classreport/ui/ClassReportMemory.h"
#include "classreport/ui/ClassReportWindow.h"
#include "exercises/ExerciseTypes.h"
#include "exercises/ui/ExerciseWindow.h"
#include "exercises/ui/Launcher.h"
#include "facts/ui/FactMapWindow.h"
#include "facts/ui/WeakFactsReview.h"
#include "fractions/ui/FractionWindows.h"
#include "platform/Clock.h"
#include "platform/HelpSystem.h"
#include "platform/SoundSystem.h"
#include "platform/ui/Hints.h"
#include "platform/ui/ProgramPictures.h"
#include "results/DataRootSetting.h"
#include "results/ResultsStore.h"
#include "results/ServerUnavailableText.h"
#include "results/ui/NetworkSettingsDialog.h"
#include "results/ui/ResultsCommands.h"
#include "results/ui/ResultsTableWindow.h"
#include "shell/ProgramSounds.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <string_view>

// The initialisers run in the order of the member declarations, so m_services has to stay declared
// before m_messages and m_rankingChoice, which read it rather than the moved-from parameter. The
// lock test given to m_drillSettings checks m_lock for null because the lock is created only in
// the body; until then the settings count as unlocked.
MainWindow::MainWindow(MainWindowServices services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(std::move(services))
    , m_drillSettings(m_session, [this] { return m_lock && m_lock->isOn(); })
    , m_messages(m_services.sound, m_services.dialogs)
    , m_rankingChoice(RankingChoice::startingOn(m_services.clock.now().date())) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Quentara"));
    setWindowIcon(ProgramPictures::icon(QStringLiteral("app-icon")));

    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("MdiArea"));
    m_mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(m_mdiArea);

    // The menus and the tool row come before the services below because the switches, the lock and
    // the language object are handed their actions and boxes.
    m_menu = MainMenu::build(menuBar(), this);
    m_toolRow = ToolRow::build(this, m_images);
    addToolBar(Qt::TopToolBarArea, m_toolRow.toolBar);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(true);

    m_switches = new Switches(m_menu, m_toolRow, m_images, this);
    m_lock =
        std::make_unique<CheatLock>(CheatLock::Services{*m_switches, m_menu, m_toolRow, m_settings, m_messages,
                                                        userFolder() + QString::fromLatin1(SettingsLines::FileName)});
    // The callback lets the sounds turn the Sound switch off. It goes through m_switches, so the
    // switches have to exist before a sound is loaded.
    m_sounds = std::make_unique<ProgramSounds>(m_services.sound, m_messages, m_settings,
                                               [this] { m_switches->setOn(Switch::Sound, false); });
    m_results = std::make_unique<ResultsStore>(m_messages, m_services.random, m_texts, m_services.clock, userFolder());
    // The two DataRoot functions look at m_settings when they are called, not now. The settings
    // file is loaded only at the end of this constructor, so a value copied here would be out of
    // date.
    m_resultsCommands = std::make_unique<ResultsCommands>(
        ResultsCommands::Services{*m_results, m_messages, m_services.sound, m_texts, *m_mdiArea, this,
                                  [this] { return m_settings.line(SettingsLines::DataRoot); },
                                  [this](const QString& line) { m_settings.setLine(SettingsLines::DataRoot, line); }});
    m_hints = new HintTracker(this);
    m_language = std::make_unique<InterfaceLanguage>(InterfaceLanguage::Services{
        this, m_menu, m_settings, m_session, m_texts, m_messages, *m_sounds, m_services.folders});
    m_drillHost = std::make_unique<DrillHost>(DrillHost::Services{m_session, *m_switches, m_texts, *m_sounds,
                                                                  m_messages, m_services.random, *m_results,
                                                                  programFolder(), m_services.clock});
    // The launcher is a Qt child of this window and is deleted by the base class, after the
    // unique_ptr members. m_drillHost is gone by then, so the launcher's destruction must not use
    // it.
    m_launcher = new Launcher(*m_mdiArea, *m_drillHost, this);
    registerFractionWindows(m_launcher->windowFactory());
    m_weakFacts = std::make_unique<WeakFactsReview>(WeakFactsReview::Services{
        *m_drillHost, *m_launcher, [this] { return openDatabase(); }, [this] { chooseDrill(ExerciseType::Mixed); }});
    m_windowCommands = std::make_unique<WindowCommands>(*m_mdiArea, m_session);
    m_contextHelp = new ContextHelp(
        ContextHelp::Services{m_services.help, m_messages, m_texts, [this] { return helpFile(); }}, this);
    // Connecting comes before reading the settings, so signals raised while values are restored
    // already reach their handlers. Whatever a handler uses must therefore be created above this
    // line.
    connectHandlers();
    readSettings();
}

// The filters are removed first because deleting windows sends events, and these would otherwise
// still run through eventFilter and the two helper objects during the teardown. The member objects
// are destroyed only after this body, so the drill host is still there when the exercise windows
// go.
MainWindow::~MainWindow() {
    qApp->removeEventFilter(m_hints);
    qApp->removeEventFilter(this);
    qApp->removeEventFilter(m_contextHelp);
    // The exercise windows talk to the drill host, which goes before the child widgets would.
    qDeleteAll(m_mdiArea->subWindowList());
}

// The order matters: the folder is prepared before the file in it is loaded, and the numbers and
// switches are read from the loaded lines before the menus and boxes show them. The file name is
// joined directly to the folder, so the folder text has to end with a separator.
void MainWindow::readSettings() {
    // A failure shows later, as the missing database folder that it leaves.
    m_services.folders.prepareUserFolder();
    m_settings.load(userFolder() + QString::fromLatin1(SettingsLines::FileName));
    m_session = m_settings.readNumbers();
    // The switches are restored before the lock is applied. The lock is toggled only when the
    // saved state has it on, and this happens before createLongLivedWindows gives it a password
    // dialog.
    m_switches->restore(m_settings.readSwitches());
    if (m_settings.readSwitches().lock)
        toggleLock();
    // A stored number that matches no drill gives an empty optional, and no drill item is marked.
    if (const auto drill = exerciseTypeOf(m_session.exerciseType))
        m_menu.drillItem(*drill)->setChecked(true);
    if (isFractionNumber(m_session.exerciseType))
        m_menu.fractionsMenu->menuAction()->setChecked(true);

    // Qt calls the filter installed last first, so an event passes the context help, then this
    // window, then the hint tracker. A right click that eventFilter consumes therefore never
    // reaches the hint tracker.
    qApp->installEventFilter(m_hints);
    connect(m_hints, &HintTracker::hintChanged, this, &MainWindow::displayHint);
    qApp->installEventFilter(this);
    qApp->installEventFilter(m_contextHelp);

    showSessionInToolRow();
    m_language->setLanguageFileName(m_settings.line(SettingsLines::Language));
    m_language->prepareQtTexts(m_settings.line(SettingsLines::Language));

    m_sounds->LoadWave(Wave::Wrong, programFolder() + QStringLiteral("NO.wav"));
    m_sounds->LoadWave(Wave::Whistle, programFolder() + QStringLiteral("Pfiff.wav"));
    m_sounds->LoadWave(Wave::Correct, programFolder() + QStringLiteral("ok.wav"));

    // The settings line and the file name are defined in two places that must name the same entry.
    // If one is changed alone, the build stops here instead of the two reading different places.
    static_assert(SettingsLines::DataRoot == DataRootSetting::SettingsLine &&
                  std::string_view(SettingsLines::FileName) == DataRootSetting::SettingsFileName);
    // The settled folder replaces the loaded line, so ResultsCommands and the settings written at
    // close work with the folder that was settled on, not the one first read.
    m_settings.setLine(SettingsLines::DataRoot, m_results->settle(m_settings.line(SettingsLines::DataRoot)));
}

// The lock, the results commands and the language object receive plain pointers, while the dialogs
// stay owned by this window. This has to run before applyStartupLanguage, so that the dialogs are
// registered when the start-up texts are applied.
void MainWindow::createLongLivedWindows() {
    m_passwordDialog = std::make_unique<PasswordDialog>(m_messages, m_texts, this);
    m_lock->setPasswordDialog(m_passwordDialog.get());
    // No Windows registry here: the network dialog only chooses the folder.
    m_networkDialog = std::make_unique<NetworkSettingsDialog>(m_messages, m_texts, userFolder(), nullptr, this);
    m_resultsCommands->setNetworkDialog(m_networkDialog.get());

    m_drillHost->setResultsTable([this](const QString& key, bool show) {
        // A program about to close does not open the table of the round that ended meanwhile. A
        // round whose last recording failed has told the user so; its ranking adds no second message
        // for the same failure. A table not shown only takes the key; one not yet built finds it
        // in the kept choice when it is.
        if (show && !m_closingAfterRound)
            resultsTable().showAfterRound(key, !m_results->lastResultStored());
        else if (m_resultsTable)
            m_resultsTable->setUpAfterRound(key);
        else
            m_rankingChoice.exerciseKey = key;
    });
    // The text sets also write to these windows.
    m_language->addWindow(m_passwordDialog.get());
    m_language->addWindow(m_networkDialog.get());
}

// Every use of the table goes through here or tests m_resultsTable for null first. The table gets
// the address of m_rankingChoice, which is declared earlier and so outlives it. Registration with
// the language object happens once, at creation.
ResultsTableWindow& MainWindow::resultsTable() {
    if (!m_resultsTable) {
        m_resultsTable = std::make_unique<ResultsTableWindow>(m_results->database(), m_messages, m_texts,
                                                              m_services.clock, this, &m_rankingChoice);
        // A class report asked for in the table opens over the table, whereas the menu command
        // passes the main window as opener.
        m_resultsTable->setClassReportOpener([this] { openClassReport(m_resultsTable.get()); });
        m_language->addWindow(m_resultsTable.get());
    }
    return *m_resultsTable;
}

// The language is applied first because the message about the server is composed from m_texts.
void MainWindow::applyStartupLanguage() {
    m_language->applyStartupChoice();
    if (!m_results->serverUnavailable())
        return;
    // The menu path as the menus show it now, in the interface language.
    const auto shown = [this](ControlSlot slot) {
        // The pattern removes an ampersand that is not followed by another one. "&Options" becomes
        // "Options", and in "A && B" the first ampersand stays and the second goes, which leaves
        // "A & B".
        return m_texts.controlText(slot).remove(QRegularExpression(QStringLiteral("&(?!&)")));
    };
    const QString networkCommand =
        shown(ControlSlot::OptionsMenu) + QStringLiteral(" > ") + shown(ControlSlot::ResultsFolderItem);
    m_messages.error(ServerUnavailableText::compose(m_texts.txtServerUnavailable(), m_results->serverWithoutTables(),
                                                    networkCommand));
}

void MainWindow::prepareSoundOutput() {
    m_sounds->prepareOutputAtStart();
}

QString MainWindow::dataRoot() const {
    return m_results->dataRoot();
}

QString MainWindow::helpFile() const {
    return m_language->helpFile();
}

void MainWindow::openResultsTable() {
    resultsTable().showFromMenu();
}

// The list is built anew at each call, so its captions follow the current language. Each caption
// is paired with the exercise name from the type table, which does not come from the language
// texts.
void MainWindow::openClassReport(QWidget* opener) {
    QList<ClassReportWindow::ExerciseChoice> choices;
    for (const ExerciseType type : allExerciseTypes()) {
        const ExerciseTypeInfo& info = exerciseTypeInfo(type);
        QString caption = m_texts.text(info.caption);
        // Fraction exercises get the group name in front: with the texts "Fractions" and "Adding"
        // the entry reads "Fractions, Adding".
        if (info.fractions)
            caption = m_texts.txtFractions() + QStringLiteral(", ") + caption;
        choices.append({caption, QString::fromLatin1(info.exerciseName)});
    }
    ClassReportWindow::open(opener, m_results->database(), choices,
                            userFolder() + QString::fromLatin1(ClassReportMemory::FileName), m_messages, m_texts,
                            m_services.clock);
}

void MainWindow::showSessionInToolRow() {
    // Showing a value runs a spin edit's change rule only when it changes the displayed text.
    m_toolRow.playersBox->setEditText(QString::number(m_session.playerCount));
    m_toolRow.rangeSpin->setText(QString::number(m_session.numberRange));
    m_toolRow.taskCountSpin->setText(QString::number(m_session.taskCount));
    // The limit is kept in tenths of a second and the box shows whole seconds: 300 ticks show as
    // 30, and 305 also show as 30 because the integer division drops the rest.
    m_toolRow.secondsSpin->setText(QString::number(m_session.timeLimitTicks / 10));
}

void MainWindow::connectHandlers() {
    connect(m_switches, &Switches::soundSwitchedOn, this, [this] {
        // A failing test load is reported again after the sound was switched on by hand.
        m_sounds->resetAvailability();
        m_sounds->LoadWave(Wave::Wrong, programFolder() + QStringLiteral("NO.wav"));
    });
    connect(m_switches, &Switches::lockClicked, this, [this] { m_lock->changeLock(); });

    auto refused = [this] { m_services.sound.beep(BeepKind::Default); };
    m_toolRow.rangeSpin->setRefusedKeyHandler(refused);
    m_toolRow.taskCountSpin->setRefusedKeyHandler(refused);
    m_toolRow.secondsSpin->setRefusedKeyHandler(refused);
    connectSpinEdit(m_toolRow.rangeSpin, DrillSettingsEdits::Box::NumberRange);
    connectSpinEdit(m_toolRow.taskCountSpin, DrillSettingsEdits::Box::TaskCount);
    connectSpinEdit(m_toolRow.secondsSpin, DrillSettingsEdits::Box::Seconds);

    connect(m_menu.closeProgram, &QAction::triggered, this, &QWidget::close);
    // Commands that start, close or rearrange drills wait while a round is ending: its last sound,
    // its ranks and its results table come first.
    auto afterRound = [this](auto command) {
        // The command is a pointer to a member function of WindowCommands, so one wrapper serves
        // all the window commands below. The inner function holds the call until the launcher runs
        // it.
        return
            [this, command] { m_launcher->whenRoundEnded([this, command] { (m_windowCommands.get()->*command)(); }); };
    };
    connect(m_menu.tileSideBySide, &QAction::triggered, this, afterRound(&WindowCommands::tileSideBySide));
    connect(m_menu.cascade, &QAction::triggered, this, afterRound(&WindowCommands::cascade));
    connect(m_menu.arrangeIcons, &QAction::triggered, this, afterRound(&WindowCommands::arrangeIcons));
    connect(m_menu.restoreAll, &QAction::triggered, this, afterRound(&WindowCommands::restoreAll));
    connect(m_menu.minimizeAll, &QAction::triggered, this, afterRound(&WindowCommands::minimizeAll));
    connect(m_menu.closeAll, &QAction::triggered, this, afterRound(&WindowCommands::closeAll));
    connect(m_menu.helpContents, &QAction::triggered, this, &MainWindow::showHelpContents);
    connect(m_menu.readMeItem, &QAction::triggered, this, &MainWindow::showReadMe);
    connect(m_menu.infoItem, &QAction::triggered, this, &MainWindow::showInfo);
    connect(m_toolRow.helpButton, &QToolButton::clicked, this, &MainWindow::showHelpContents);
    // chooseDrill marks only the drill's own item; the entry of the submenu gets its mark here or,
    // for a saved fraction drill, in readSettings.
    connect(m_menu.fractionsMenu, &QMenu::aboutToShow, this,
            [this] { m_menu.fractionsMenu->menuAction()->setChecked(true); });
    connect(m_menu.windowsMenu, &QMenu::aboutToShow, this, &MainWindow::updateWindowList);
    // The signal comes just before the menu hides, when it still counts as the active popup and
    // returnFocusToDrill would give up. The zero timer moves the check to the next turn of the
    // event loop.
    for (QMenu* menu : {m_menu.choiceMenu, m_menu.optionsMenu, m_menu.windowsMenu, m_menu.helpMenu})
        connect(menu, &QMenu::aboutToHide, this,
                [this] { QTimer::singleShot(0, this, &MainWindow::returnFocusToDrill); });
    for (const ExerciseType type : allExerciseTypes())
        connect(m_menu.drillItem(type), &QAction::triggered, this,
                [this, type] { m_launcher->whenRoundEnded([this, type] { chooseDrill(type); }); });
    connect(m_toolRow.repeatDrill, &QToolButton::clicked, this, &MainWindow::startDrillAgain);
    // The last player is asked for inside the waiting function, so a name given in the round that
    // is just ending counts.
    connect(m_menu.weakFactsDrill, &QAction::triggered, this,
            [this] { m_launcher->whenRoundEnded([this] { m_weakFacts->start(m_drillHost->lastPlayer()); }); });
    connect(m_menu.factMap, &QAction::triggered, this, &MainWindow::openFactMap);
    connect(m_menu.resultsTable, &QAction::triggered, this, &MainWindow::openResultsTable);
    connect(m_menu.classReport, &QAction::triggered, this, [this] { openClassReport(this); });
    connect(m_menu.trainingRecord, &QAction::triggered, this, [this] { m_resultsCommands->openTrainingRecord(); });
    connect(m_toolRow.trainingRecordButton, &QToolButton::clicked, this,
            [this] { m_resultsCommands->openTrainingRecord(); });
    connect(m_menu.packDatabase, &QAction::triggered, this, [this] { m_resultsCommands->packDatabase(); });
    connect(m_menu.resultsFolder, &QAction::triggered, this, [this] { m_resultsCommands->chooseResultsFolder(); });
    connect(m_toolRow.resultsFolderButton, &QToolButton::clicked, this,
            [this] { m_resultsCommands->chooseResultsFolder(); });
    connect(m_toolRow.resultsTableButton, &QToolButton::clicked, this, &MainWindow::openResultsTable);
    connect(m_toolRow.playersBox, &QComboBox::editTextChanged, this, &MainWindow::choosePlayerCount);
    // A new language reloads the praise sound, which may be the last sound of a round.
    auto languageAfterRound = [this](auto command) {
        return [this, command] { m_launcher->whenRoundEnded([this, command] { (m_language.get()->*command)(); }); };
    };
    connect(m_menu.englishItem, &QAction::triggered, this, languageAfterRound(&InterfaceLanguage::SetEnglishTexts));
    connect(m_menu.germanItem, &QAction::triggered, this, languageAfterRound(&InterfaceLanguage::SetGermanTexts));
    connect(m_menu.otherLanguageItem, &QAction::triggered, this,
            languageAfterRound(&InterfaceLanguage::chooseOtherLanguage));
    connect(m_menu.languageFileItem, &QAction::triggered, this,
            languageAfterRound(&InterfaceLanguage::chooseLanguageFile));
}

// This is reached from the drill items and, for the mixed drill, from the weak facts review. When
// the launcher returns false, the mark and the hint of the repeat button are left alone here.
void MainWindow::chooseDrill(ExerciseType type) {
    if (!m_launcher->chooseDrill(type))
        return;
    // Needed for the call from the weak facts review, where no menu click has marked the item.
    // setChecked does not emit triggered, so the drill is not started a second time.
    m_menu.drillItem(type)->setChecked(true);
    Hints::set(m_toolRow.repeatDrill, newDrillHint(type, m_texts));
}

void MainWindow::openFactMap() {
    const QString player =
        m_messages.dialogs().askText(m_texts.txtYourName(), m_texts.txtPleaseEnterName(), m_drillHost->lastPlayer());
    // A name of nothing but spaces counts as none, and the test order means that the database is
    // not opened for it.
    if (player.trimmed().isEmpty() || !openDatabase())
        return;
    // The map gets a function that fetches the connection whenever it is needed, not a reference
    // taken once.
    FactMapWindow::open(
        this, [this]() -> DatabaseConnection& { return m_results->database().connection(); }, player.trimmed(),
        m_messages, m_texts);
}

// An open database is used as it is. If the opening at the first show failed, each call here tries
// again, so callers must test for null every time.
DatabaseConnection* MainWindow::openDatabase() {
    if (!m_results->database().isOpen() && !m_results->open())
        return nullptr;
    return &m_results->database().connection();
}

// An empty optional from change() means that the box keeps what was typed. Any text that change()
// returns must be one that it accepts itself, or setText and this handler would call each other
// without end. choosePlayerCount relies on the same rule.
void MainWindow::connectSpinEdit(WholeNumberSpinEdit* edit, DrillSettingsEdits::Box box) {
    connect(edit, &WholeNumberSpinEdit::textChanged, this, [this, edit, box](const QString& text) {
        // Showing the corrected or kept text comes back here once and is then taken as it is.
        if (const std::optional<QString> shown = m_drillSettings.change(box, text))
            edit->setText(*shown);
    });
}

void MainWindow::toggleLock() {
    m_lock->toggleLock();
}

// Triggering the menu item takes the same path as a click, including the wait for a round that is
// ending. With no drill stored in the session nothing happens.
void MainWindow::startDrillAgain() {
    if (const auto drill = exerciseTypeOf(m_session.exerciseType))
        m_menu.drillItem(*drill)->trigger();
}
void MainWindow::choosePlayerCount(const QString& text) {
    if (const std::optional<QString> shown = m_drillSettings.change(DrillSettingsEdits::Box::Players, text))
        m_toolRow.playersBox->setEditText(*shown);
}

void MainWindow::showHelpContents() {
    m_contextHelp->showContents();
}

void MainWindow::showHelpTopic(int topic) {
    m_contextHelp->showTopic(topic);
}

// The window is built once and kept. It is handed to the language object before it is first shown
// and, unlike the info window, stays known to it.
void MainWindow::showReadMe() {
    if (!m_readmeWindow) {
        m_readmeWindow = std::make_unique<ReadmeWindow>(this);
        m_language->setReadmeWindow(m_readmeWindow.get());
    }
    m_readmeWindow->exec();
}

void MainWindow::showInfo() {
    if (!m_infoWindow)
        m_infoWindow = std::make_unique<InfoWindow>(this);
    m_infoWindow->exec();
}

QString MainWindow::statusText() const {
    return statusBar()->currentMessage();
}

// The message is shown without a time limit, so it stays until another hint replaces it or an
// empty hint clears it.
void MainWindow::displayHint(const QString& hint) {
    if (hint.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(hint);
}

// Topic 0 means that there is none. A focused control without a topic falls back to the topic of
// the active exercise window, and with no active window 0 is passed on. The popup appears at the
// mouse although the topic follows the focus.
void MainWindow::showContextHelp() {
    int topic = Hints::helpTopic(QApplication::focusWidget());
    if (topic == 0) {
        QMdiSubWindow* active = m_mdiArea->activeSubWindow();
        topic = active ? Hints::helpTopic(active->widget()) : 0;
    }
    m_contextHelp->showPopup(topic, QCursor::pos());
}

void MainWindow::returnFocusToDrill() {
    // After a menu, a dialog or a message box, typing goes on in the drill: the focus returns to the
    // control of the active exercise window that had it, normally the answer box. A menu still open
    // (moving from one menu to the next) or a dialog still up keeps it.
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget() || !isActiveWindow())
        return;
    QMdiSubWindow* active = m_mdiArea->activeSubWindow();
    if (!active || !active->isEnabled() || !dynamic_cast<ExerciseWindow*>(active->widget()))
        return;
    // The exercise window remembers which of its controls had the focus even while the focus is
    // elsewhere. If there was none, or it is now disabled or hidden, the window itself takes the
    // focus.
    QWidget* target = active->widget()->focusWidget();
    if (!target || !target->isEnabled() || !target->isVisible())
        target = active->widget();
    target->setFocus(Qt::OtherFocusReason);
}

// Installed on the application, this sees the events of all its objects, so each test has to
// narrow down the watched object. Activation is only noted and passed on; the focus is moved by a
// zero timer, after Qt has finished handling the activation.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, &MainWindow::returnFocusToDrill);
    // Objects that are not widgets also pass through here, so the type is tested before the cast.
    // Widgets in dialogs have another top-level window and keep their own context menus.
    if (event->type() == QEvent::ContextMenu && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() == this || widget->window() == nullptr) {
            // A right click anywhere in the main window and its exercise windows opens no menu; its
            // only effect is the context help of the focused control.
            showContextHelp();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Everything behind the separator is thrown away and rebuilt each time the menu opens, so fixed
// entries have to stand before it.
void MainWindow::updateWindowList() {
    QMenu* windows = m_menu.windowsMenu;
    const QList<QAction*> actions = windows->actions();
    // The separator must stay in the menu: if it were not found, indexOf would give -1, the start
    // would be 0 and the loop would remove every entry. The list is a copy, so removing actions
    // does not shift the indexes.
    const qsizetype first = actions.indexOf(m_menu.windowListSeparator) + 1;
    for (qsizetype i = first; i < actions.size(); ++i) {
        windows->removeAction(actions.at(i));
        // removeAction only takes the entry out of the menu, which still owns it; without the
        // deletion, old entries would pile up with every opening.
        actions.at(i)->deleteLater();
    }
    const QList<QMdiSubWindow*> children = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
    m_menu.windowListSeparator->setVisible(!children.isEmpty());
    int number = 1;
    for (QMdiSubWindow* child : children) {
        // The ampersand makes the number the shortcut key: a third window titled "Plus" gives "&3
        // Plus". The title is filled in last, so a percent sign followed by a digit in it is not
        // taken for a placeholder.
        QAction* entry = windows->addAction(QStringLiteral("&%1 %2").arg(number++).arg(child->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(child == m_mdiArea->activeSubWindow());
        // The switch may wait for a round to end, and the window can be gone by then. The QPointer
        // turns null in that case and nothing is activated.
        connect(entry, &QAction::triggered, this, [this, child = QPointer<QMdiSubWindow>(child)] {
            m_launcher->whenRoundEnded([this, child] {
                if (child)
                    m_mdiArea->setActiveSubWindow(child);
            });
        });
    }
}

// The first refusal ends the questions, so the remaining windows are not asked. Child windows that
// are not exercise windows cannot hold up the close.
bool MainWindow::askChildrenToClose() {
    // Every exercise window is asked before any closes; one whose drill may not be left refuses,
    // and the main window and all its children stay open.
    for (QMdiSubWindow* child : m_mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder)) {
        auto* exercise = dynamic_cast<ExerciseWindow*>(child->widget());
        if (exercise && !exercise->mayClose())
            return false;
    }
    return true;
}

// A close during the end of a round passes through here twice. The first pass ignores the event,
// sets the flag and leaves a final command; that command calls close() again, and the second pass
// asks the drills and saves.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_launcher->roundIsEnding()) {
        // The drills do not close while the round's last sound plays; the close comes once the round
        // has ranked and its result is stored, and no later command takes its place.
        event->ignore();
        m_closingAfterRound = true;
        m_launcher->whenRoundEnded([this] { close(); }, Launcher::Waiting::Final);
        return;
    }
    // The flag is cleared before the drills are asked. If one refuses, the program goes on
    // running, and later rounds must open their results table again.
    m_closingAfterRound = false;
    if (!askChildrenToClose()) {
        event->ignore();
        return;
    }
    // The settings are written only after every drill has agreed, so a refused close leaves the
    // file untouched.
    writeSettings();
    event->accept();
}

void MainWindow::writeSettings() {
    m_settings.storeForClose(m_session, m_switches->states());
    // A failure to write at close is not reported; this run's settings are lost.
    m_settings.save(userFolder() + QString::fromLatin1(SettingsLines::FileName));
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Qt sends further show events when the window is hidden and shown again; the flag limits the
    // opening of the database here to the first one.
    if (m_shown)
        return;
    m_shown = true;
    openResults();
}

// The outcome is not used here, since openDatabase checks again when a command needs the
// connection.
void MainWindow::openResults() {
    m_results->open();
}
