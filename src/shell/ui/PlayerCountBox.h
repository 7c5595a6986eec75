#pragma once

#include <QComboBox>

// The tool row's number-of-players box: a combo box that assistive technology calls by its
// accessible name ("Number of players") with the number as its value. Qt's own combo box
// interface on Linux gives the number as the name, so a screen reader would only say "1".
class PlayerCountBox : public QComboBox {
    Q_OBJECT

public:
    explicit PlayerCountBox(QWidget* parent = nullptr);
};
