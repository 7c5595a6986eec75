/*
 * Builds a small dialog in its constructor: a word-wrapping label above a row with the "&local"
 * button at the left and Cancel pushed to the right by the stretch. Cancel is wired to reject,
 * which closes the dialog with the Rejected result. The dialog owns the widgets and layouts made
 * here.
 */
#include "TNetDialogForm.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TNetDialogForm::TNetDialogForm(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("NetDialogForm"));
    setWindowTitle(QStringLiteral("SERVER"));
    setProperty("helpTopic", 11);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* buttons = new QHBoxLayout;
    auto* local = new QPushButton(QStringLiteral("&local"), this);
    local->setObjectName(QStringLiteral("Button1"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(local);
    buttons->addStretch();
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
}
