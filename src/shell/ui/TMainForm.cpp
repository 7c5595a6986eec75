#include "TMainForm.h"

#include "DrillHost.h"
#include "HintTracker.h"
#include "Hints.h"
#include "InterfaceLanguage.h"
#include "SwitchControl.h"
#include "WholeNumberSpinEdit.h"
#include "exercises/PlayerBox.h"
#include "exercises/ui/ExerciseWindow.h"
#include "exercises/ui/Launcher.h"
#include "fractions/ui/FractionWindows.h"
#include "platform/HelpSystem.h"
#include "platform/SoundSystem.h"
#include "platform/WavePlayer.h"
#include "platform/ui/ProgramPictures.h"
#include "results/DataRootSetting.h"
#include "results/PrivateFolder.h"
#include "results/ui/TScDataForm.h"
#include "results/ui/TScoreForm.h"
#include "shell/SoundAvailability.h"
#include "shell/SpinEditRule.h"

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
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

TMainForm::TMainForm(MainFormServices services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(std::move(services))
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

    for (auto& player : m_wavePlayers)
        player = m_services.sound.createPlayer();

    m_timeLimit =
        new SwitchControl(m_menu.Timelimit1, m_toolRow.ToolButton5, m_images.icon(13), m_images.icon(12), this);
    m_stress = new SwitchControl(m_menu.Stress1, m_toolRow.SpeedButton1, QIcon(), QIcon(), this);
    m_enterName =
        new SwitchControl(m_menu.Entername1, m_toolRow.ToolButton7, m_images.icon(15), m_images.icon(14), this);
    m_noResultsTable =
        new SwitchControl(m_menu.Noresultstable1, m_toolRow.ToolButton22, m_images.icon(23), m_images.icon(24), this);
    m_sound = new SwitchControl(m_menu.Soundon1, m_toolRow.ToolButton9, m_images.icon(5), m_images.icon(4), this);
    m_lock =
        new SwitchControl(m_menu.Mogelnverhindern1, m_toolRow.ToolButton15, m_images.icon(11), m_images.icon(10), this);

    m_hints = new HintTracker(this);
    m_language = std::make_unique<InterfaceLanguage>(*this);
    m_drillHost = std::make_unique<DrillHost>(*this);
    m_launcher = new Launcher(*m_mdiArea, *m_drillHost, this);
    registerFractionWindows(m_launcher->windowFactory());
    connectHandlers();
    FormCreate();
}

TMainForm::~TMainForm() {
    qApp->removeEventFilter(m_hints);
    qApp->removeEventFilter(this);
    // The exercise windows talk to the drill host, which goes before the child widgets would.
    qDeleteAll(m_mdiArea->subWindowList());
}

QString TMainForm::settingsPath() const {
    return exeDir() + QString::fromLatin1(SettingsLines::FileName);
}

void TMainForm::FormCreate() {
    m_settings.load(settingsPath());
    m_session = m_settings.readNumbers();
    restoreSwitches();
    if (QAction* drill = m_menu.drillItem(m_session.exerciseType))
        drill->setChecked(true);
    if (m_session.exerciseType > 5)
        m_menu.Fractions1->menuAction()->setChecked(true);

    qApp->installEventFilter(m_hints);
    connect(m_hints, &HintTracker::hintChanged, this, &TMainForm::DisplayHint);
    qApp->installEventFilter(this);

    showSessionInToolRow();
    m_language->setLanguageFileName(m_settings.line(SettingsLines::Language));
    m_helpFile = exeDir() + QStringLiteral("QuentaraEn.hlp");

    LoadWave(WrongSound, exeDir() + QStringLiteral("NO.wav"));
    LoadWave(WhistleSound, exeDir() + QStringLiteral("Pfiff.wav"));
    LoadWave(CorrectSound, exeDir() + QStringLiteral("ok.wav"));

    settleDatabaseLocation();
}

void TMainForm::settleDatabaseLocation() {
    const DataRootSetting location = DataRootSetting::settle(m_settings.line(SettingsLines::DataRoot), exeDir());
    m_dataRoot = location.dataRoot;
    m_settings.setLine(SettingsLines::DataRoot, location.line14);
    m_serverUnavailable = location.serverUnavailable; // reported once the interface texts are in place
    m_privateFolder = std::make_unique<PrivateFolder>();
    const QString privateFolder = PrivateFolder::choose(PrivateFolder::platformCandidates());
    if (!privateFolder.isEmpty())
        m_privateFolder->claim(privateFolder);
}

void TMainForm::attachResults(TScDataForm* scData, TScoreForm* score) {
    m_scData = scData;
    m_score = score;
    m_drillHost->setResults(scData);
    m_drillHost->setResultsTable([this](const QString& key, bool show) {
        if (!m_score)
            return;
        if (show)
            m_score->showAfterRound(key);
        else
            m_score->setUpAfterRound(key);
    });
}

void TMainForm::RList1Click() {
    if (m_score)
        m_score->showFromMenu();
}

void TMainForm::restoreSwitches() {
    const SettingsLines::Switches saved = m_settings.readSwitches();
    if (saved.sound)
        m_sound->setOn(true);
    if (saved.stress)
        m_stress->setOn(true); // unlike a click, restoring stress leaves the time limit alone
    if (saved.enterName)
        m_enterName->setOn(true);
    if (saved.timeLimit)
        m_timeLimit->setOn(true);
    setTimeLimitBackground();
    if (saved.noResultsTable)
        Noresultstable1Click();
    if (saved.lock)
        ToggleLock();
}

void TMainForm::showSessionInToolRow() {
    // Showing a value runs a spin edit's change rule only when it changes the displayed text.
    m_toolRow.ComboBox1->setEditText(QString::number(m_session.playerCount));
    m_toolRow.RxSpinEdit1->setText(QString::number(m_session.numberRange));
    m_toolRow.RxSpinEdit2->setText(QString::number(m_session.taskCount));
    m_toolRow.RxSpinEdit3->setText(QString::number(m_session.timeLimitTicks / 10));
}

void TMainForm::connectHandlers() {
    connect(m_timeLimit, &SwitchControl::clicked, this, &TMainForm::ToolButton5Click);
    connect(m_stress, &SwitchControl::clicked, this, &TMainForm::Stress1Click);
    connect(m_enterName, &SwitchControl::clicked, this, &TMainForm::Entername1Click);
    connect(m_noResultsTable, &SwitchControl::clicked, this, &TMainForm::Noresultstable1Click);
    connect(m_sound, &SwitchControl::clicked, this, &TMainForm::Soundon1Click);
    // The password dialog that guards the lock comes with the lock itself; until then a click
    // leaves the lock as it is.
    connect(m_lock, &SwitchControl::clicked, m_lock, &SwitchControl::syncButton);

    auto refused = [this] { m_services.sound.beep(BeepKind::Default); };
    m_toolRow.RxSpinEdit1->setRefusedKeyHandler(refused);
    m_toolRow.RxSpinEdit2->setRefusedKeyHandler(refused);
    m_toolRow.RxSpinEdit3->setRefusedKeyHandler(refused);
    connect(m_toolRow.RxSpinEdit1, &WholeNumberSpinEdit::textChanged, this,
            [this] { applySpinRule(m_toolRow.RxSpinEdit1, &m_session.numberRange, 1, std::nullopt); });
    connect(m_toolRow.RxSpinEdit2, &WholeNumberSpinEdit::textChanged, this,
            [this] { applySpinRule(m_toolRow.RxSpinEdit2, &m_session.taskCount, 1, std::nullopt); });
    connect(m_toolRow.RxSpinEdit3, &WholeNumberSpinEdit::textChanged, this, [this] {
        applySpinRule(m_toolRow.RxSpinEdit3, &m_session.timeLimitTicks, 10, SpinEditRule::MaximumSeconds);
    });

    connect(m_menu.Close1, &QAction::triggered, this, &QWidget::close);
    connect(m_menu.Help2, &QAction::triggered, this, &TMainForm::Help2Click);
    connect(m_toolRow.ToolButton12, &QToolButton::clicked, this, &TMainForm::Help2Click);
    connect(m_menu.Fractions1, &QMenu::aboutToShow, this,
            [this] { m_menu.Fractions1->menuAction()->setChecked(true); });
    connect(m_menu.Windows1, &QMenu::aboutToShow, this, &TMainForm::updateWindowList);
    for (int type = 1; type <= 10; ++type)
        connect(m_menu.drillItem(type), &QAction::triggered, this, [this, type] { m_launcher->chooseDrill(type); });
    connect(m_toolRow.ToolButton13, &QToolButton::clicked, this, &TMainForm::ToolButton13Click);
    connect(m_menu.RList1, &QAction::triggered, this, &TMainForm::RList1Click);
    connect(m_toolRow.ToolButton20, &QToolButton::clicked, this, &TMainForm::RList1Click);
    connect(m_toolRow.ComboBox1, &QComboBox::editTextChanged, this, &TMainForm::ComboBox1Change);
    connect(m_menu.English1, &QAction::triggered, this, [this] { m_language->SetEnglishTexts(); });
    connect(m_menu.Deutsch1, &QAction::triggered, this, [this] { m_language->SetGermanTexts(); });
    connect(m_menu.other1, &QAction::triggered, this, [this] { m_language->other1Click(); });
    connect(m_menu.Language1, &QAction::triggered, this, [this] { m_language->Language1Click(); });
}

void TMainForm::applySpinRule(WholeNumberSpinEdit* edit, qint32* target, qint32 factor, std::optional<qint32> maximum) {
    const SpinEditRule rule = SpinEditRule::apply(edit->text(), maximum);
    if (rule.replacement) {
        edit->setText(*rule.replacement); // runs this rule again, which then finds the corrected value
        return;
    }
    *target = rule.value * factor;
}

bool TMainForm::soundOn() const {
    return m_sound->isOn();
}

bool TMainForm::stressOn() const {
    return m_stress->isOn();
}

bool TMainForm::enterNameOn() const {
    return m_enterName->isOn();
}

bool TMainForm::timeLimitOn() const {
    return m_timeLimit->isOn();
}

bool TMainForm::noResultsTableOn() const {
    return m_noResultsTable->isOn();
}

bool TMainForm::lockOn() const {
    return m_lock->isOn();
}

WavePlayer& TMainForm::wavePlayer(int number) {
    Q_ASSERT(number >= 1 && number <= 5);
    return *m_wavePlayers[static_cast<size_t>(number - 1)];
}

bool TMainForm::LoadWave(int player, const QString& path) {
    WavePlayer& wave = wavePlayer(player);
    wave.close();
    wave.setFileName(path);
    QString error;
    const bool loaded = wave.open(&error);
    const SoundAvailability outcome =
        SoundAvailability::afterLoad(loaded, m_settings.line(SettingsLines::SoundAvailability));
    if (!loaded) {
        m_sound->setOn(false);
        if (outcome.report)
            m_messages.error(error);
    }
    m_settings.setLine(SettingsLines::SoundAvailability, outcome.marker);
    return loaded;
}

void TMainForm::ToolButton5Click() {
    m_timeLimit->setOn(!m_timeLimit->isOn());
    setTimeLimitBackground();
}

void TMainForm::Stress1Click() {
    if (m_stress->isOn()) {
        m_stress->setOn(false);
        return;
    }
    m_stress->setOn(true);
    m_timeLimit->setOn(true);
    setTimeLimitBackground();
}

void TMainForm::Entername1Click() {
    m_enterName->setOn(!m_enterName->isOn());
}

void TMainForm::Noresultstable1Click() {
    const bool on = !m_noResultsTable->isOn();
    m_noResultsTable->setOn(on);
    m_toolRow.ToolButton20->setEnabled(!on);
    m_menu.RList1->setEnabled(!on);
}

void TMainForm::Soundon1Click() {
    if (m_sound->isOn()) {
        m_sound->setOn(false); // a sound already playing plays to its end
        return;
    }
    m_sound->setOn(true);
    // Reset the marker so that a failing test load is reported again.
    m_settings.setLine(SettingsLines::SoundAvailability, QString::fromLatin1(SoundAvailability::Available));
    LoadWave(WrongSound, exeDir() + QStringLiteral("NO.wav"));
}

void TMainForm::ToggleLock() {
    const bool locking = !m_lock->isOn();
    m_lock->setOn(locking);
    const bool enabled = !locking;
    for (QAction* item :
         {m_menu.Uebungsdaten, m_menu.Netz1, m_menu.Pack1, m_menu.Timelimit1, m_menu.Stress1, m_menu.Entername1})
        item->setEnabled(enabled);
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_toolRow.ToolButton5, m_toolRow.ToolButton7, m_toolRow.ToolButton16, m_toolRow.ToolButton17,
             m_toolRow.ToolButton22, m_toolRow.SpeedButton1, m_toolRow.ComboBox1, m_toolRow.RxSpinEdit1,
             m_toolRow.RxSpinEdit2, m_toolRow.RxSpinEdit3})
        control->setEnabled(enabled);
    m_menu.Noresultstable1->setEnabled(enabled);
}

void TMainForm::setTimeLimitBackground() {
    // White while the time limit runs, the grey of a button face while it is off.
    QPalette palette = m_toolRow.RxSpinEdit3->palette();
    palette.setColor(QPalette::Base, m_timeLimit->isOn() ? QApplication::palette().color(QPalette::Base)
                                                         : QApplication::palette().color(QPalette::Button));
    m_toolRow.RxSpinEdit3->setPalette(palette);
}

void TMainForm::ToolButton13Click() {
    if (QAction* drill = m_menu.drillItem(m_session.exerciseType))
        drill->trigger();
}

void TMainForm::ComboBox1Change(const QString& text) {
    const PlayerBoxChange change = playerBoxChanged(text, m_session.playerCount);
    m_session.playerCount = change.playerCount;
    if (change.text != text)
        m_toolRow.ComboBox1->setEditText(change.text);
}

void TMainForm::Help2Click() {
    m_services.help.showContents(m_helpFile);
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

void TMainForm::PopupMenu1Popup() {
    int topic = Hints::helpTopic(QApplication::focusWidget());
    if (topic == 0) {
        QMdiSubWindow* active = m_mdiArea->activeSubWindow();
        topic = active ? Hints::helpTopic(active->widget()) : 0;
    }
    m_services.help.showPopup(m_helpFile, topic, QCursor::pos());
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() == this || widget->window() == nullptr) {
            // A right click anywhere in the main window and its exercise windows opens no menu; its
            // only effect is the context help of the focused control.
            PopupMenu1Popup();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::updateWindowList() {
    QMenu* windows = m_menu.Windows1;
    const QList<QAction*> actions = windows->actions();
    const qsizetype first = actions.indexOf(m_menu.WindowListSeparator) + 1;
    for (qsizetype i = first; i < actions.size(); ++i) {
        windows->removeAction(actions.at(i));
        actions.at(i)->deleteLater();
    }
    const QList<QMdiSubWindow*> children = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
    m_menu.WindowListSeparator->setVisible(!children.isEmpty());
    int number = 1;
    for (QMdiSubWindow* child : children) {
        QAction* entry = windows->addAction(QStringLiteral("&%1 %2").arg(number++).arg(child->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(child == m_mdiArea->activeSubWindow());
        connect(entry, &QAction::triggered, this, [this, child] { m_mdiArea->setActiveSubWindow(child); });
    }
}

bool TMainForm::askChildrenToClose() {
    // Every exercise window is asked before any closes; one whose drill may not be left refuses,
    // and the main window and all its children stay open.
    for (QMdiSubWindow* child : m_mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder)) {
        auto* exercise = dynamic_cast<ExerciseWindow*>(child->widget());
        if (exercise && !exercise->formCloseQuery())
            return false;
    }
    return true;
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (!askChildrenToClose()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TMainForm::FormClose() {
    SettingsLines::Switches switches;
    switches.sound = soundOn();
    switches.stress = stressOn();
    switches.enterName = enterNameOn();
    switches.timeLimit = timeLimitOn();
    switches.noResultsTable = noResultsTableOn();
    m_settings.storeForClose(m_session, switches);
    writeSettings(); // a failure to write at close is not reported; this run's settings are lost
}

bool TMainForm::writeSettings(QString* error) {
    return m_settings.save(settingsPath(), error);
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    FormShow();
}

void TMainForm::FormShow() {
    if (m_scData)
        m_scData->OpenResultsDatabase(m_dataRoot + QStringLiteral("ScoreQen"));
}
