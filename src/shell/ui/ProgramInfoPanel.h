#pragma once

#include <QGroupBox>

// The picture, the program's name and version and the maker's lines, shown by the splash window
// and by the info window alike.
class ProgramInfoPanel : public QGroupBox {
    Q_OBJECT

public:
    static constexpr const char* Version = "1.2.0";

    explicit ProgramInfoPanel(QWidget* parent = nullptr);
};
