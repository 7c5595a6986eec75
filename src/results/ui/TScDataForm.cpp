/*
 * Sets up a bare dialog around a borrowed store, which must outlive it.
 */
#include "TScDataForm.h"

TScDataForm::TScDataForm(ResultsStore& store, QWidget* parent)
    : QDialog(parent)
    , m_store(store) {
    setObjectName(QStringLiteral("ScDataForm"));
    setProperty("helpTopic", 10);
}
