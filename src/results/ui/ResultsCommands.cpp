#include "ResultsCommands.h"

#include "TScDataForm.h"
#include "language/TextSlots.h"
#include "platform/Messages.h"
#include "platform/SoundSystem.h"
#include "results/ResultsStore.h"

#include <QMdiArea>
#include <QMdiSubWindow>

ResultsCommands::ResultsCommands(Services services)
    : m_services(services) {}

bool ResultsCommands::databaseIsLocal() const {
    return m_services.store.dataRoot().compare(m_services.store.exeDir(), Qt::CaseInsensitive) == 0;
}

void ResultsCommands::refuseAsNotLocal() {
    m_services.sound.beep(BeepKind::Error);
    m_services.messages.dialogs().showMessage(MessageKind::Information, m_services.texts.txtLocalOnly());
}

TScDataForm* ResultsCommands::UebungsdatenClick() {
    if (!databaseIsLocal()) {
        refuseAsNotLocal();
        return nullptr;
    }
    if (m_single && !m_single->isVisible()) {
        m_single->show();
        return nullptr;
    }
    auto* extra = new TScDataForm(m_services.store, m_services.messages, m_services.texts, TScDataForm::Instance::Extra,
                                  m_services.owner);
    QMdiSubWindow* child = m_services.workspace.addSubWindow(extra);
    child->setAttribute(Qt::WA_DeleteOnClose);
    child->setWindowIcon(extra->windowIcon());
    child->show();
    return extra;
}
