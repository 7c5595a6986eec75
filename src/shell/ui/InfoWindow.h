#pragma once

#include <QDialog>

// The info window: program name, version and the maker's details, shown modally from the Help menu.
// The main window makes it when Help > Info is first chosen, and keeps it; its contents (pictures
// drawn from SVG, fonts) are built when it is shown.
class InfoWindow : public QDialog {
    Q_OBJECT

public:
    explicit InfoWindow(QWidget* parent = nullptr);

    void setVisible(bool visible) override;

private:
    void buildContents();

    bool m_built = false;
};
