#include "QtTranslations.h"

#include "ProgramTranslator.h"

#include <QCoreApplication>
#include <QLibraryInfo>

QtTranslations::QtTranslations()
    : m_qt(std::make_unique<QTranslator>()) {}

QtTranslations::~QtTranslations() {
    removeAll();
}

void QtTranslations::useGerman(bool german) {
    removeAll();
    if (!german)
        return;
    // The program's German catalogue is unpacked from its resources the first time German is used:
    // an English run never holds it.
    if (!m_program)
        m_program = std::make_unique<ProgramTranslator>();
    // Without Qt's own German catalogue the standard buttons simply stay English.
    if (m_qt->load(QStringLiteral("qt_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(m_qt.get());
    QCoreApplication::installTranslator(m_program.get());
    m_installed = true;
}

void QtTranslations::removeAll() {
    if (!m_installed)
        return;
    QCoreApplication::removeTranslator(m_program.get());
    QCoreApplication::removeTranslator(m_qt.get());
    m_installed = false;
}
