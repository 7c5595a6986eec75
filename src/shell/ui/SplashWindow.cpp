#include "SplashWindow.h"

#include "ProgramInfoPanel.h"
#include "platform/ui/PixelFile.h"

#include <QGuiApplication>
#include <QPainter>
#include <QResource>
#include <QScreen>
#include <QVBoxLayout>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {
constexpr int BarWidth = 8;

// The built picture for the ratio, straight from the program's memory, and the built-in file it
// is read from; null when it is missing.
QImage builtPicture(qreal devicePixelRatio, QByteArrayView& file) {
    const QResource resource(SplashWindow::pictureResource(devicePixelRatio));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    QImage picture = PixelFile::decode(resource.data(), resource.size());
    const int ratio = devicePixelRatio > 1 ? 2 : 1;
    if (picture.width() != SplashWindow::Width * ratio || picture.height() != SplashWindow::Height * ratio)
        return {};
    picture.setDevicePixelRatio(ratio);
    file = QByteArrayView(resource.data(), resource.size());
    return picture;
}
} // namespace

SplashWindow::SplashWindow(Content content, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("SplashForm"));
    setFixedSize(Width, Height);
    // What a screen reader says of the window, which the picture cannot tell it.
    setAccessibleName(QStringLiteral("Quentara"));
    setAccessibleDescription(QString::fromLatin1(ProgramInfoPanel::Version) + QLatin1Char('\n') +
                             ProgramInfoPanel::makerLines().join(QLatin1Char('\n')));
    if (content == Content::BuiltPicture)
        m_picture = builtPicture(devicePixelRatioF(), m_pictureFile);
    if (m_picture.isNull())
        addWidgets();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

SplashWindow::~SplashWindow() {
#ifdef Q_OS_LINUX
    // The picture is built into the program file, whose pages are mapped from it and never written:
    // given back once the splash is gone, they leave the running program's memory (and would be
    // read from the file again if ever touched). Only the pages wholly inside the picture go.
    if (!m_pictureFile.isEmpty()) {
        m_picture = QImage();
        const auto page = quintptr(sysconf(_SC_PAGESIZE));
        const auto first = reinterpret_cast<quintptr>(m_pictureFile.data());
        const quintptr begin = (first + page - 1) & ~(page - 1);
        const quintptr end = (first + quintptr(m_pictureFile.size())) & ~(page - 1);
        if (end > begin)
            madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
    }
#endif
}

QString SplashWindow::pictureResource(qreal devicePixelRatio) {
    return devicePixelRatio > 1 ? QStringLiteral(":/splash/panel-2x.argb") : QStringLiteral(":/splash/panel-1x.argb");
}

void SplashWindow::addWidgets() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(BarWidth + 2, BarWidth + 2, BarWidth + 2, BarWidth + 2);
    layout->addWidget(new ProgramInfoPanel(this));
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!m_picture.isNull()) {
        // A screen between the two scales gets the larger picture scaled down.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), m_picture);
        return;
    }
    const QColor navy(0, 0, 128);
    painter.fillRect(0, 0, width(), BarWidth, navy);
    painter.fillRect(0, height() - BarWidth, width(), BarWidth, navy);
    painter.fillRect(0, 0, BarWidth, height(), navy);
    painter.fillRect(width() - BarWidth, 0, BarWidth, height(), navy);
}
