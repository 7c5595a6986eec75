#pragma once

#include <QDialog>

// The network settings dialog: where the shared results database lies.
class TNetDialogForm : public QDialog {
    Q_OBJECT

public:
    explicit TNetDialogForm(QWidget* parent = nullptr);
};
