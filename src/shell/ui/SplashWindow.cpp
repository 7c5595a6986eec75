#include "SplashWindow.h"

#include "ProgramInfoPanel.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace {
constexpr int BarWidth = 8;
}

SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("SplashForm"));
    setFixedSize(389, 408);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(BarWidth + 2, BarWidth + 2, BarWidth + 2, BarWidth + 2);
    layout->addWidget(new ProgramInfoPanel(this));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor navy(0, 0, 128);
    painter.fillRect(0, 0, width(), BarWidth, navy);
    painter.fillRect(0, height() - BarWidth, width(), BarWidth, navy);
    painter.fillRect(0, 0, BarWidth, height(), navy);
    painter.fillRect(width() - BarWidth, 0, BarWidth, height(), navy);
}
