/*
 * Assembles the main window and links menus, tool row, switches, drills, results and language to
 * one another. The constructor builds the parts in order of dependence, connects the handlers and
 * then lets FormCreate() load the settings into them. createLongLivedWindows() adds the dialogs
 * and results windows afterwards, and should precede applyStartupLanguage() so that they are
 * registered when the texts are applied. Commands that could disturb a round in its last moments
 * go through the launcher's whenRoundEnded(). Closing asks the exercise windows first and writes
 * the settings file last.
 */
#include "TMainForm.h"

#include "CheatLock.h"
#include "ContextHelp.h"
#include "DrillHost.h"
#include "HintTracker.h"
#include "Hints.h"
#include "InterfaceLanguage.h"
#include "SwitchControl.h"
#include "Switches.h"
#include "TInfoForm.h"
#include "TPasswordForm.h"
#include "TReadmeForm.h"
#include "WholeNumberSpinEdit.h"
#include "WindowCommands.h"
#include "exercises/ui/ExerciseWindow.h"
#include "exercises/ui/Launcher.h"
#include "fractions/ui/FractionWindows.h"
#include "platform/HelpSystem.h"
#include "platform/SoundSystem.h"
#include "platform/ui/ProgramPictures.h"
#include "results/DataRootSetting.h"
#include "results/ResultsStore.h"
#include "results/ServerUnavailableText.h"
#include "results/ui/ResultsCommands.h"
#include "results/ui/TNetDialogForm.h"
#include "results/ui/TScDataForm.h"
#include "results/ui/TScoreForm.h"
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

// The parameter is moved from at once, so everything after it has to read m_services instead of
// services. The lock test handed to m_drillSettings checks m_lock for null because the lock is
// created later, in the body.
TMainForm::TMainForm(MainFormServices services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(std::move(services))
    , m_drillSettings(m_session, [this] { return m_lock && m_lock->isOn(); })
    , m_messages(m_services.sound, m_services.dialogs) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Quentara"));
    setWindowIcon(ProgramPictures::icon(QStringLiteral("app-icon")));

    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("MdiArea"));
    m_mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(m_mdiArea);

    m_menu = MainMenu::build(menuBar(), this);
    m_toolRow = ToolRow::build(this, m_images);
    addToolBar(Qt::TopToolBarArea, m_toolRow.ToolBar1);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(true);

    // The menu and tool row must be built by now: Switches reads their item and button pointers in
    // its constructor and keeps references to both structures.
    m_switches = new Switches(m_menu, m_toolRow, m_images, this);
    m_lock =
        std::make_unique<CheatLock>(CheatLock::Services{*m_switches, m_menu, m_toolRow, m_settings, m_messages,
                                                        userFolder() + QString::fromLatin1(SettingsLines::FileName)});
    // The callback lets the sound code switch the Sound option off directly, without passing
    // through toggleSound().
    m_sounds = std::make_unique<ProgramSounds>(m_services.sound, m_messages, m_settings,
                                               [this] { m_switches->setOn(Switch::Sound, false); });
    m_results = std::make_unique<ResultsStore>(m_messages, m_services.random, m_texts, m_services.clock, userFolder());
    // The data root is handed over as a pair of functions, not as a value, because the settings
    // file is not loaded until FormCreate(). Each call thus sees the line as it stands at that
    // moment.
    m_resultsCommands = std::make_unique<ResultsCommands>(
        ResultsCommands::Services{*m_results, m_messages, m_services.sound, m_texts, *m_mdiArea, this,
                                  [this] { return m_settings.line(SettingsLines::DataRoot); },
                                  [this](const QString& line) { m_settings.setLine(SettingsLines::DataRoot, line); }});
    m_hints = new HintTracker(this);
    m_language = std::make_unique<InterfaceLanguage>(InterfaceLanguage::Services{
        this, m_menu, m_settings, m_session, m_texts, m_messages, *m_sounds, m_services.folders});
    m_drillHost = std::make_unique<DrillHost>(DrillHost::Services{
        m_session, *m_switches, m_texts, *m_sounds, m_messages, m_services.random, *m_results, programFolder()});
    m_launcher = new Launcher(*m_mdiArea, *m_drillHost, this);
    registerFractionWindows(m_launcher->windowFactory());
    m_windowCommands = std::make_unique<WindowCommands>(*m_mdiArea, m_session);
    // The help file is asked for through a function as well, so that a later change of language is
    // picked up without telling the context help.
    m_contextHelp = new ContextHelp(
        ContextHelp::Services{m_services.help, m_messages, m_texts, [this] { return helpFile(); }}, this);
    // Connected before FormCreate(), so the values that it shows in the tool row already pass
    // through the change handlers.
    connectHandlers();
    FormCreate();
}

// The filters go first, so that events sent while the windows are being deleted no longer reach
// objects that are on their way out.
TMainForm::~TMainForm() {
    qApp->removeEventFilter(m_hints);
    qApp->removeEventFilter(this);
    qApp->removeEventFilter(m_contextHelp);
    // The exercise windows talk to the drill host, which goes before the child widgets would.
    qDeleteAll(m_mdiArea->subWindowList());
}

void TMainForm::FormCreate() {
    // A failure shows later, as the missing database folder that it leaves.
    m_services.folders.prepareUserFolder();
    m_settings.load(userFolder() + QString::fromLatin1(SettingsLines::FileName));
    m_session = m_settings.readNumbers();
    // restore() ignores the saved lock, so the lock is switched on separately through
    // ToggleLock(), after the plain switches have their states.
    m_switches->restore(m_settings.readSwitches());
    if (m_settings.readSwitches().lock)
        ToggleLock();
    // setChecked() does not emit triggered(), so marking the last drill does not start it. A
    // stored number that is no drill leaves the items unmarked.
    if (const auto drill = exerciseTypeOf(m_session.exerciseType))
        m_menu.drillItem(*drill)->setChecked(true);
    if (isFractionNumber(m_session.exerciseType))
        m_menu.Fractions1->menuAction()->setChecked(true);

    // Qt calls the filter installed last first. The context help therefore sees an event before
    // this window, and this window before the hint tracker; a context-menu event that
    // eventFilter() swallows does not get as far as the hints.
    qApp->installEventFilter(m_hints);
    connect(m_hints, &HintTracker::hintChanged, this, &TMainForm::DisplayHint);
    qApp->installEventFilter(this);
    qApp->installEventFilter(m_contextHelp);

    showSessionInToolRow();
    m_language->setLanguageFileName(m_settings.line(SettingsLines::Language));
    m_language->prepareQtTexts(m_settings.line(SettingsLines::Language));

    // Loaded after the switches are restored: if a load makes the sound code switch Sound off, a
    // later restore would put the check mark back.
    m_sounds->LoadWave(Wave::Wrong, programFolder() + QStringLiteral("NO.wav"));
    m_sounds->LoadWave(Wave::Whistle, programFolder() + QStringLiteral("Pfiff.wav"));
    m_sounds->LoadWave(Wave::Correct, programFolder() + QStringLiteral("ok.wav"));

    // Both headers spell out the line index and the file name, and the build stops if they drift
    // apart. The string_view makes this a comparison of characters, not of pointers.
    static_assert(SettingsLines::DataRoot == DataRootSetting::SettingsLine &&
                  std::string_view(SettingsLines::FileName) == DataRootSetting::SettingsFileName);
    // The folder that settle() decides on replaces the loaded line, so it is also what gets saved
    // at close.
    m_settings.setLine(SettingsLines::DataRoot, m_results->settle(m_settings.line(SettingsLines::DataRoot)));
}

void TMainForm::createLongLivedWindows() {
    m_infoForm = std::make_unique<TInfoForm>(this);
    m_readmeForm = std::make_unique<TReadmeForm>(this);
    m_passwordForm = std::make_unique<TPasswordForm>(m_messages, m_texts, this);
    m_lock->setPasswordForm(m_passwordForm.get());
    // No Windows registry here: the network dialog only chooses the folder.
    m_netDialogForm = std::make_unique<TNetDialogForm>(m_messages, m_texts, userFolder(), nullptr, this);
    m_resultsCommands->setNetworkDialog(m_netDialogForm.get());
    m_scDataForm = std::make_unique<TScDataForm>(*m_results, m_messages, m_texts, TScDataForm::Instance::Single, this);
    m_resultsCommands->setSingleRecordWindow(m_scDataForm.get());
    m_scoreForm = std::make_unique<TScoreForm>(m_results->database(), m_messages, m_texts, m_services.clock, this);

    // The handler looks at m_closingAfterRound and at the last result when a round ends, not now.
    // If the table is not to be shown, it is still set up for that round.
    m_drillHost->setResultsTable([this](const QString& key, bool show) {
        // A program about to close does not open the table of the round that ended meanwhile. A
        // round whose last recording failed has told the user so; its ranking adds no second message
        // for the same failure.
        if (show && !m_closingAfterRound)
            m_scoreForm->showAfterRound(key, !m_results->lastResultStored());
        else
            m_scoreForm->setUpAfterRound(key);
    });
    // The text sets also write to these windows.
    m_language->addWindow(m_passwordForm.get());
    m_language->addWindow(m_netDialogForm.get());
    m_language->addWindow(m_scoreForm.get());
    m_language->setReadmeForm(m_readmeForm.get());
}

// The language comes first, so that both the message and the menu captions quoted in it are in the
// user's language.
void TMainForm::applyStartupLanguage() {
    m_language->applyStartupChoice();
    if (!m_results->serverUnavailable())
        return;
    // The menu path as the menus show it now, in the interface language.
    const auto shown = [](QString caption) { return caption.remove(QRegularExpression(QStringLiteral("&(?!&)"))); };
    // The pattern drops an ampersand unless another follows it, which removes shortcut marks but
    // keeps a literal one: "&Save && Exit" becomes "Save & Exit".
    const QString networkCommand =
        shown(m_menu.Options1->title()) + QStringLiteral(" > ") + shown(m_menu.Netz1->text());
    m_messages.error(ServerUnavailableText::compose(m_texts.txtServerUnavailable(), m_results->serverWithoutTables(),
                                                    networkCommand));
}

QString TMainForm::dataRoot() const {
    return m_results->dataRoot();
}

QString TMainForm::helpFile() const {
    return m_language->helpFile();
}

// The results table does not exist until createLongLivedWindows() has run; until then the command
// does nothing.
void TMainForm::RList1Click() {
    if (m_scoreForm)
        m_scoreForm->showFromMenu();
}

void TMainForm::showSessionInToolRow() {
    // Showing a value runs a spin edit's change rule only when it changes the displayed text.
    m_toolRow.ComboBox1->setEditText(QString::number(m_session.playerCount));
    m_toolRow.RxSpinEdit1->setText(QString::number(m_session.numberRange));
    m_toolRow.RxSpinEdit2->setText(QString::number(m_session.taskCount));
    // The session counts the limit in tenths of what the box shows: 300 ticks appear as 30. The
    // division drops a remainder, so 305 ticks would appear as 30 too.
    m_toolRow.RxSpinEdit3->setText(QString::number(m_session.timeLimitTicks / 10));
}

void TMainForm::connectHandlers() {
    // This signal comes from toggleSound() and not from setOn(), so restoring the switch at
    // start-up does not cause a test load.
    connect(m_switches, &Switches::soundSwitchedOn, this, [this] {
        // A failing test load is reported again after the sound was switched on by hand.
        m_sounds->resetAvailability();
        m_sounds->LoadWave(Wave::Wrong, programFolder() + QStringLiteral("NO.wav"));
    });
    connect(m_switches, &Switches::lockClicked, this, [this] { m_lock->Mogelnverhindern1Click(); });

    auto refused = [this] { m_services.sound.beep(BeepKind::Default); };
    m_toolRow.RxSpinEdit1->setRefusedKeyHandler(refused);
    m_toolRow.RxSpinEdit2->setRefusedKeyHandler(refused);
    m_toolRow.RxSpinEdit3->setRefusedKeyHandler(refused);
    connectSpinEdit(m_toolRow.RxSpinEdit1, DrillSettingsEdits::Box::NumberRange);
    connectSpinEdit(m_toolRow.RxSpinEdit2, DrillSettingsEdits::Box::TaskCount);
    connectSpinEdit(m_toolRow.RxSpinEdit3, DrillSettingsEdits::Box::Seconds);

    connect(m_menu.Close1, &QAction::triggered, this, &QWidget::close);
    // Commands that start, close or rearrange drills wait while a round is ending: its last sound,
    // its ranks and its results table come first.
    auto afterRound = [this](auto command) {
        // The command is copied into both closures because it may run long after this function has
        // returned. The get() is needed since unique_ptr has no ->* operator.
        return
            [this, command] { m_launcher->whenRoundEnded([this, command] { (m_windowCommands.get()->*command)(); }); };
    };
    connect(m_menu.Sidebyside1, &QAction::triggered, this, afterRound(&WindowCommands::Sidebyside1Click));
    connect(m_menu.Cascade1, &QAction::triggered, this, afterRound(&WindowCommands::Cascade1Click));
    connect(m_menu.Arrange1, &QAction::triggered, this, afterRound(&WindowCommands::Arrange1Click));
    connect(m_menu.Restoreall1, &QAction::triggered, this, afterRound(&WindowCommands::Restoreall1Click));
    connect(m_menu.Minimizeall1, &QAction::triggered, this, afterRound(&WindowCommands::Minimizeall1Click));
    connect(m_menu.Closeall1, &QAction::triggered, this, afterRound(&WindowCommands::Closeall1Click));
    connect(m_menu.Help2, &QAction::triggered, this, &TMainForm::Help2Click);
    connect(m_menu.ReadMe1, &QAction::triggered, this, &TMainForm::ReadMe1Click);
    connect(m_menu.Info1, &QAction::triggered, this, &TMainForm::Info1Click);
    connect(m_toolRow.ToolButton12, &QToolButton::clicked, this, &TMainForm::Help2Click);
    connect(m_menu.Fractions1, &QMenu::aboutToShow, this,
            [this] { m_menu.Fractions1->menuAction()->setChecked(true); });
    connect(m_menu.Windows1, &QMenu::aboutToShow, this, &TMainForm::updateWindowList);
    // aboutToHide comes while the menu is still open, and returnFocusToDrill() gives up when it
    // finds an open popup. The zero timer moves the call to the next pass of the event loop, when
    // the menu has gone.
    for (QMenu* menu : {m_menu.Choice1, m_menu.Options1, m_menu.Windows1, m_menu.Help1})
        connect(menu, &QMenu::aboutToHide, this,
                [this] { QTimer::singleShot(0, this, &TMainForm::returnFocusToDrill); });
    for (const ExerciseType type : allExerciseTypes())
        connect(m_menu.drillItem(type), &QAction::triggered, this,
                [this, type] { m_launcher->whenRoundEnded([this, type] { chooseDrill(type); }); });
    connect(m_toolRow.ToolButton13, &QToolButton::clicked, this, &TMainForm::ToolButton13Click);
    connect(m_menu.RList1, &QAction::triggered, this, &TMainForm::RList1Click);
    connect(m_menu.Uebungsdaten, &QAction::triggered, this, [this] { m_resultsCommands->UebungsdatenClick(); });
    connect(m_toolRow.ToolButton17, &QToolButton::clicked, this, [this] { m_resultsCommands->UebungsdatenClick(); });
    connect(m_menu.Pack1, &QAction::triggered, this, [this] { m_resultsCommands->Pack1Click(); });
    connect(m_menu.Netz1, &QAction::triggered, this, [this] { m_resultsCommands->Netz1Click(); });
    connect(m_toolRow.ToolButton16, &QToolButton::clicked, this, [this] { m_resultsCommands->Netz1Click(); });
    connect(m_toolRow.ToolButton20, &QToolButton::clicked, this, &TMainForm::RList1Click);
    connect(m_toolRow.ComboBox1, &QComboBox::editTextChanged, this, &TMainForm::ComboBox1Change);
    // A new language reloads the praise sound, which may be the last sound of a round.
    auto languageAfterRound = [this](auto command) {
        return [this, command] { m_launcher->whenRoundEnded([this, command] { (m_language.get()->*command)(); }); };
    };
    connect(m_menu.English1, &QAction::triggered, this, languageAfterRound(&InterfaceLanguage::SetEnglishTexts));
    connect(m_menu.Deutsch1, &QAction::triggered, this, languageAfterRound(&InterfaceLanguage::SetGermanTexts));
    connect(m_menu.other1, &QAction::triggered, this, languageAfterRound(&InterfaceLanguage::other1Click));
    connect(m_menu.Language1, &QAction::triggered, this, languageAfterRound(&InterfaceLanguage::Language1Click));
}

// A choice that the launcher turns down returns early, so the button's hint goes on naming the
// earlier drill. Setting the check mark here does not emit triggered() and so cannot start the
// drill a second time.
void TMainForm::chooseDrill(ExerciseType type) {
    if (!m_launcher->chooseDrill(type))
        return;
    m_menu.drillItem(type)->setChecked(true);
    Hints::set(m_toolRow.ToolButton13, newDrillHint(type, m_texts));
}

// change() applies the text to the setting that the box stands for. An empty result leaves the
// text as typed; otherwise the returned text is written back into the edit.
void TMainForm::connectSpinEdit(WholeNumberSpinEdit* edit, DrillSettingsEdits::Box box) {
    connect(edit, &WholeNumberSpinEdit::textChanged, this, [this, edit, box](const QString& text) {
        // Showing the corrected or kept text comes back here once and is then taken as it is.
        if (const std::optional<QString> shown = m_drillSettings.change(box, text))
            edit->setText(*shown);
    });
}

void TMainForm::ToggleLock() {
    m_lock->ToggleLock();
}

// Triggering the menu item sends the button down the same path as the menu, including the wait for
// a round that is ending. Nothing happens if the session's number is no drill.
void TMainForm::ToolButton13Click() {
    if (const auto drill = exerciseTypeOf(m_session.exerciseType))
        m_menu.drillItem(*drill)->trigger();
}
void TMainForm::ComboBox1Change(const QString& text) {
    if (const std::optional<QString> shown = m_drillSettings.change(DrillSettingsEdits::Box::Players, text))
        m_toolRow.ComboBox1->setEditText(*shown);
}

void TMainForm::Help2Click() {
    m_contextHelp->showContents();
}

void TMainForm::showHelpTopic(int topic) {
    m_contextHelp->showTopic(topic);
}

void TMainForm::ReadMe1Click() {
    if (m_readmeForm)
        m_readmeForm->exec();
}

void TMainForm::Info1Click() {
    if (m_infoForm)
        m_infoForm->exec();
}

QString TMainForm::statusText() const {
    return statusBar()->currentMessage();
}

void TMainForm::DisplayHint(const QString& hint) {
    if (hint.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(hint);
}

// Topic 0 means that the focused control has no help of its own. The active exercise window's
// topic is tried next, and 0 is passed on if there is no such window.
void TMainForm::PopupMenu1Popup() {
    int topic = Hints::helpTopic(QApplication::focusWidget());
    if (topic == 0) {
        QMdiSubWindow* active = m_mdiArea->activeSubWindow();
        topic = active ? Hints::helpTopic(active->widget()) : 0;
    }
    m_contextHelp->showPopup(topic, QCursor::pos());
}

void TMainForm::returnFocusToDrill() {
    // After a menu, a dialog or a message box, typing goes on in the drill: the focus returns to the
    // control of the active exercise window that had it, normally the answer box. A menu still open
    // (moving from one menu to the next) or a dialog still up keeps it.
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget() || !isActiveWindow())
        return;
    QMdiSubWindow* active = m_mdiArea->activeSubWindow();
    if (!active || !active->isEnabled() || !dynamic_cast<ExerciseWindow*>(active->widget()))
        return;
    // focusWidget() names the child that last had the focus within this window, even while the
    // focus is elsewhere. If that child is now disabled or hidden, the window itself takes the
    // focus.
    QWidget* target = active->widget()->focusWidget();
    if (!target || !target->isEnabled() || !target->isVisible())
        target = active->widget();
    target->setFocus(Qt::OtherFocusReason);
}

// The filter sits on the application and sees the events of all its objects, hence the test for
// this window. The focus is returned through a zero timer so that the activation can finish first.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, &TMainForm::returnFocusToDrill);
    if (event->type() == QEvent::ContextMenu && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        // A control in a dialog has that dialog as its window(), so its own context menu still
        // opens. Exercise windows sit inside the main window and count as part of it.
        if (widget->window() == this || widget->window() == nullptr) {
            // A right click anywhere in the main window and its exercise windows opens no menu; its
            // only effect is the context help of the focused control.
            PopupMenu1Popup();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Rebuilds the list each time the menu opens. The separator must be in the menu: if it were
// missing, indexOf() would give -1, first would be 0 and the fixed commands would be removed too.
void TMainForm::updateWindowList() {
    QMenu* windows = m_menu.Windows1;
    const QList<QAction*> actions = windows->actions();
    const qsizetype first = actions.indexOf(m_menu.WindowListSeparator) + 1;
    // The loop walks a copy of the action list, so removing entries does not shift the indices.
    // removeAction() does not delete an action, hence the deleteLater().
    for (qsizetype i = first; i < actions.size(); ++i) {
        windows->removeAction(actions.at(i));
        actions.at(i)->deleteLater();
    }
    const QList<QMdiSubWindow*> children = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
    m_menu.WindowListSeparator->setVisible(!children.isEmpty());
    int number = 1;
    for (QMdiSubWindow* child : children) {
        // The ampersand makes the first digit the shortcut: the entries start "&1", "&2" and so
        // on, and a tenth, "&10", shares the 1. The title is filled in last, so a percent sign in
        // it is not taken for a placeholder.
        QAction* entry = windows->addAction(QStringLiteral("&%1 %2").arg(number++).arg(child->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(child == m_mdiArea->activeSubWindow());
        // The window may be closed while the command waits for the round to end. The QPointer is
        // null by then, and the command does nothing.
        connect(entry, &QAction::triggered, this, [this, child = QPointer<QMdiSubWindow>(child)] {
            m_launcher->whenRoundEnded([this, child] {
                if (child)
                    m_mdiArea->setActiveSubWindow(child);
            });
        });
    }
}

bool TMainForm::askChildrenToClose() {
    // Every exercise window is asked before any closes; one whose drill may not be left refuses,
    // and the main window and all its children stay open.
    for (QMdiSubWindow* child : m_mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder)) {
        // Windows that are not exercise windows give a null cast and are passed over without a
        // question.
        auto* exercise = dynamic_cast<ExerciseWindow*>(child->widget());
        if (exercise && !exercise->formCloseQuery())
            return false;
    }
    return true;
}

// A close during the end of a round is put off, and the queued close() enters here again
// afterwards. The settings are written just before the event is accepted, so a refused close
// leaves the file untouched.
void TMainForm::closeEvent(QCloseEvent* event) {
    if (m_launcher->roundIsEnding()) {
        // The drills do not close while the round's last sound plays; the close comes once the round
        // has ranked and its result is stored, and no later command takes its place.
        event->ignore();
        m_closingAfterRound = true;
        m_launcher->whenRoundEnded([this] { close(); }, Launcher::Waiting::Final);
        return;
    }
    // Cleared before the windows are asked: if one refuses, the program goes on, and the results
    // tables of later rounds must open again.
    m_closingAfterRound = false;
    if (!askChildrenToClose()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TMainForm::FormClose() {
    // The session and switch states have to be in the lines before save() writes them out.
    m_settings.storeForClose(m_session, m_switches->states());
    // A failure to write at close is not reported; this run's settings are lost.
    m_settings.save(userFolder() + QString::fromLatin1(SettingsLines::FileName));
}

// Qt sends a show event again whenever the window is shown after being hidden; m_shown keeps
// FormShow() to the first one.
void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    FormShow();
}

void TMainForm::FormShow() {
    // The results are opened at the first showing, after FormCreate() has settled the data root.
    m_results->open();
}
