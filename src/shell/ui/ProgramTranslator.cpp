#include "ProgramTranslator.h"

ProgramTranslator::ProgramTranslator(QObject* parent)
    : QTranslator(parent) {
    // Part of the executable: only a broken build leaves it out.
    if (!load(QStringLiteral(":/i18n/quentara_de.qm")))
        qWarning("The program's German texts are missing from its resources.");
}
