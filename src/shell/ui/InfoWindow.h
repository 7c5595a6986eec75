#pragma once

#include <QDialog>

// The info window: program name, version and the maker's details, shown modally from the Help menu.
// It is made at start-up with the other long-lived windows, but its contents (pictures drawn from
// SVG, fonts) are built only when it is first shown: most runs never show it.
class InfoWindow : public QDialog {
    Q_OBJECT

public:
    explicit InfoWindow(QWidget* parent = nullptr);

    void setVisible(bool visible) override;

private:
    void buildContents();

    bool m_built = false;
};
