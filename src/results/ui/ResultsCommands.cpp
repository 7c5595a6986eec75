/*
 * Carries out the commands around the results database: opening training-record windows, repairing
 * the database and choosing its folder. The first two go ahead only if the data root is the
 * program's own folder, and otherwise beep and show a message. Repair works on the windows that
 * opening has made: it collects them, closes their tables, runs the store's restructuring and
 * opens the tables again. Choosing a folder moves the store to another data root, which also
 * decides whether the other two commands are allowed afterwards.
 */
#include "ResultsCommands.h"

#include "NetworkSettingsDialog.h"
#include "TrainingRecordWindow.h"
#include "language/TextSlots.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "platform/SoundSystem.h"
#include "results/NetworkSettings.h"
#include "results/ResultsStore.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

ResultsCommands::ResultsCommands(Services services)
    : m_services(services) {}

ResultsCommands::~ResultsCommands() = default;

bool ResultsCommands::databaseIsLocal() const {
    // Compares the two paths as text, ignoring case, so apart from case both must be spelled alike
    // to count as local.
    return m_services.store.dataRoot().compare(m_services.store.exeDir(), Qt::CaseInsensitive) == 0;
}

void ResultsCommands::refuseAsNotLocal() {
    m_services.sound.beep(BeepKind::Error);
    m_services.messages.dialogs().showMessage(MessageKind::Information, m_services.texts.txtLocalOnly());
}

// Shows the single window if it is hidden, and opens an extra one in the workspace if it is
// already visible. Only an extra window is returned: null means either that the command was
// refused or that the single window was shown.
TrainingRecordWindow* ResultsCommands::openTrainingRecord() {
    if (!databaseIsLocal()) {
        refuseAsNotLocal();
        return nullptr;
    }
    // Made at the first use and kept in m_ownSingle, so later calls show the same window again.
    if (!m_single) {
        m_ownSingle = std::make_unique<TrainingRecordWindow>(m_services.store, m_services.messages, m_services.texts,
                                                             TrainingRecordWindow::Instance::Single, m_services.owner);
        m_single = m_ownSingle.get();
    }
    if (!m_single->isVisible()) {
        m_single->show();
        return nullptr;
    }
    auto* extra = new TrainingRecordWindow(m_services.store, m_services.messages, m_services.texts,
                                           TrainingRecordWindow::Instance::Extra, m_services.owner);
    QMdiSubWindow* child = m_services.workspace.addSubWindow(extra);
    // Closing the frame deletes it together with the record window inside, so an extra window
    // needs no owner here.
    child->setAttribute(Qt::WA_DeleteOnClose);
    child->setWindowIcon(extra->windowIcon());
    // The frame would otherwise fit the form's smallest layout, which cuts off the path and columns.
    child->resize(extra->openingSize());
    child->show();
    return extra;
}

QList<TrainingRecordWindow*> ResultsCommands::recordWindows() const {
    QList<TrainingRecordWindow*> windows;
    if (m_single)
        windows.append(m_single);
    // Extra windows are looked up in the workspace each time instead of being kept in a list, so
    // closed ones drop out by themselves. The cast passes over children of other kinds.
    for (QMdiSubWindow* child : m_services.workspace.subWindowList())
        if (auto* record = qobject_cast<TrainingRecordWindow*>(child->widget()))
            windows.append(record);
    return windows;
}

namespace {
QString maintenanceStepText(DatabaseMaintenance::Step step) {
    const char* text = "";
    switch (step) {
    case DatabaseMaintenance::Step::NamenIndexes:
        text = QT_TRANSLATE_NOOP("ResultsCommands", "Rebuilding the indexes of the names (Namen)");
        break;
    case DatabaseMaintenance::Step::DatIndexes:
        text = QT_TRANSLATE_NOOP("ResultsCommands", "Rebuilding the indexes of the results (Dat)");
        break;
    case DatabaseMaintenance::Step::NamenPack:
        text = QT_TRANSLATE_NOOP("ResultsCommands", "Compacting the names (Namen)");
        break;
    case DatabaseMaintenance::Step::DatPack:
        text = QT_TRANSLATE_NOOP("ResultsCommands", "Compacting the results (Dat)");
        break;
    case DatabaseMaintenance::Step::IntegrityCheck:
        text = QT_TRANSLATE_NOOP("ResultsCommands", "Checking every file of the database");
        break;
    }
    // The context has to be the one named in the marks above, or the translation is not found.
    return QCoreApplication::translate("ResultsCommands", text);
}
} // namespace

void ResultsCommands::packDatabase() {
    if (!databaseIsLocal()) {
        refuseAsNotLocal();
        return;
    }
    // The run shuts the training-record windows' tables and keeps other instances out meanwhile.
    if (!m_services.messages.question(QCoreApplication::translate(
            "ResultsCommands",
            "Repair and compact the results database now?\n\nThe training record is closed while it runs, "
            "and no other copy of the program can record results until it has finished.")))
        return;
    std::optional<DatabaseMaintenance::Outcome> outcome;
    {
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        // Collected once, before anything is closed, so that the same windows get their tables
        // back after the run.
        const auto windows = recordWindows();
        for (TrainingRecordWindow* window : windows)
            window->closeTables();
        UserDialogs& dialogs = m_services.messages.dialogs();
        outcome = m_services.store.RestructureDatabase([&dialogs](DatabaseMaintenance::Step step) {
            dialogs.showSteps(maintenanceStepText(step), static_cast<int>(step), DatabaseMaintenance::StepCount);
        });
        // The step display ends before the tables are opened again and before any result is
        // reported.
        dialogs.endSteps();
        for (TrainingRecordWindow* window : windows)
            window->openTables();
        QGuiApplication::restoreOverrideCursor();
    }
    // Reported only after the tables are open and the normal cursor is back. Any other outcome
    // shows no message here.
    if (outcome == DatabaseMaintenance::Outcome::Restructured)
        m_services.messages.notice(m_services.texts.txtDatabaseRestructured());
    else if (outcome == DatabaseMaintenance::Outcome::DatabaseInUse)
        m_services.messages.error(m_services.texts.txtDatabaseInUse());
}

void ResultsCommands::chooseResultsFolder() {
    if (!m_netDialog)
        return;
    QString chosen;
    try {
        chosen = m_netDialog->ChooseDataRoot(m_services.store.dataRoot());
    } catch (const RegistryError& error) {
        // The store has not been touched yet, so after a registry error the old folder stays in
        // use.
        m_services.messages.failure(error.text());
        return;
    }
    const NetworkSettings::Outcome outcome =
        NetworkSettings(m_services.messages, m_services.texts).acceptFolder(chosen, m_services.line14());
    // The store gets the folder from the outcome, not the chosen text itself. The order matters:
    // line14 is read back from the store once the new root is set, and open comes last so that it
    // works on that root.
    m_services.store.setDataRoot(outcome.dataRoot);
    m_services.setLine14(m_services.store.line14());
    m_services.store.open();
}
