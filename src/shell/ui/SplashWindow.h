#pragma once

#include <QWidget>

// The window shown while the program starts: no border or title bar, framed by four navy bars.
class SplashWindow : public QWidget {
    Q_OBJECT

public:
    explicit SplashWindow(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
