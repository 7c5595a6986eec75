#pragma once

#include <QDialog>

// The info window: program name, version and the maker's details, shown modally from the Help menu.
class TInfoForm : public QDialog {
    Q_OBJECT

public:
    explicit TInfoForm(QWidget* parent = nullptr);
};
