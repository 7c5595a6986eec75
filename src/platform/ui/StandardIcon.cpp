#include "StandardIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>

namespace {

// Passes every request on to the style's icon, which it asks for at the first request that needs
// a picture. Whether the icon is null is answered without asking: a standard picture is never
// missing from a style.
class StandardIconEngine : public QIconEngine {
public:
    explicit StandardIconEngine(QStyle::StandardPixmap which)
        : m_which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    // QIcon asks both with the size in device pixels and sets the pixmap's pixel ratio itself.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
        return pixmap(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new StandardIconEngine(*this); }
    QString key() const override { return QStringLiteral("StandardIconEngine"); }
    bool isNull() override { return false; }

private:
    const QIcon& icon() {
        if (m_icon.isNull())
            m_icon = QApplication::style()->standardIcon(m_which);
        return m_icon;
    }

    QStyle::StandardPixmap m_which;
    QIcon m_icon;
};

} // namespace

namespace StandardIcon {

QIcon lazy(QStyle::StandardPixmap which) {
    return QIcon(new StandardIconEngine(which));
}

} // namespace StandardIcon
