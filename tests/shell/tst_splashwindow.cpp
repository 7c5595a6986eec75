#include "platform/ui/PixelFile.h"
#include "shell/ui/ProgramInfoPanel.h"
#include "shell/ui/SplashWindow.h"

#include <QApplication>
#include <QLabel>
#include <QResource>
#include <QTest>

// The splash window as the start shows it: the picture of its panel that the build drew, which must
// be the panel's widgets as they look, and the names a screen reader gives it.
namespace {
const QColor Navy(0, 0, 128);

QImage builtPicture(int scale) {
    const QResource resource(SplashWindow::pictureResource(scale));
    if (!resource.isValid())
        return {};
    // The program shows the pixels in place, which it can only when they are stored uncompressed.
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return PixelFile::decode(resource.data(), resource.size()).copy();
}

// Whether some pixel in the rectangle is as dark as text.
bool hasDarkPixel(const QImage& picture, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(picture.pixel(x, y)) < 64 && QColor(picture.pixel(x, y)) != Navy)
                return true;
        }
    }
    return false;
}
} // namespace

class TestSplashWindow : public QObject {
    Q_OBJECT

private slots:
    void builtPictureShowsThePanel_data();
    void builtPictureShowsThePanel();
    void builtPictureMatchesTheWidgets();
    void windowShowsThePictureUnderItsNames_data();
    void windowShowsThePictureUnderItsNames();
};

void TestSplashWindow::builtPictureShowsThePanel_data() {
    QTest::addColumn<int>("scale");
    QTest::newRow("screen at scale one") << 1;
    QTest::newRow("screen at scale two") << 2;
}

// Built in for both scales, at the window's size in device pixels: the navy frame all round, the
// panel's light face inside it, and dark text in the lines under the picture.
void TestSplashWindow::builtPictureShowsThePanel() {
    QFETCH(int, scale);
    const QImage picture = builtPicture(scale);
    QVERIFY2(!picture.isNull(), "the built picture is missing or stored compressed");
    QCOMPARE(picture.size(), QSize(SplashWindow::Width, SplashWindow::Height) * scale);
    const int w = picture.width();
    const int h = picture.height();
    for (const QPoint& frame :
         {QPoint(0, 0), QPoint(w - 1, h - 1), QPoint(w / 2, 2 * scale), QPoint(w / 2, h - 1 - 2 * scale),
          QPoint(2 * scale, h / 2), QPoint(w - 1 - 2 * scale, h / 2)})
        QCOMPARE(QColor(picture.pixel(frame)), Navy);
    // Just inside the frame, the panel's face, which is light.
    QVERIFY(qGray(picture.pixel(12 * scale, h / 2)) > 160);
    // The name, version and maker lines stand below the 233 pixels of the picture.
    QVERIFY(hasDarkPixel(picture, QRect(QPoint(50 * scale, 260 * scale), QPoint(w - 20 * scale, h - 20 * scale))));
}

// The picture is the window with its widgets, pixel for pixel, drawn in the same way.
void TestSplashWindow::builtPictureMatchesTheWidgets() {
    SplashWindow widgets(SplashWindow::Content::Widgets);
    widgets.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widgets));
    const QImage drawn = widgets.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(builtPicture(1), drawn);
}

void TestSplashWindow::windowShowsThePictureUnderItsNames_data() {
    QTest::addColumn<SplashWindow::Content>("content");
    QTest::addColumn<bool>("picture");
    QTest::newRow("built picture") << SplashWindow::Content::BuiltPicture << true;
    QTest::newRow("widgets") << SplashWindow::Content::Widgets << false;
}

// The start shows the picture with no labels laid out; either way the window keeps its name, size
// and what a screen reader says of it: the name, the version and the maker's lines.
void TestSplashWindow::windowShowsThePictureUnderItsNames() {
    QFETCH(SplashWindow::Content, content);
    QFETCH(bool, picture);
    SplashWindow splash(content);
    QCOMPARE(splash.showsPicture(), picture);
    QCOMPARE(splash.findChildren<QLabel*>().isEmpty(), picture);
    QCOMPARE(splash.objectName(), QStringLiteral("SplashForm"));
    QCOMPARE(splash.size(), QSize(389, 408));
    QCOMPARE(splash.accessibleName(), QStringLiteral("Quentara"));
    const QStringList described = splash.accessibleDescription().split(QLatin1Char('\n'));
    QCOMPARE(described, QStringList{QStringLiteral("1.2.0")} + ProgramInfoPanel::makerLines());
    QVERIFY(described.contains(QStringLiteral("Licence: GNU GPL 3.0 or later")));
    if (picture) {
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QCOMPARE(splash.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), builtPicture(1));
    }
}

int main(int argc, char* argv[]) {
    // Drawn as the build draws the picture, whatever the desktop settings of the one who tests.
    for (const char* setting : {"QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_FONT_DPI", "QT_SCREEN_SCALE_FACTORS"})
        qunsetenv(setting);
    QApplication app(argc, argv);
    TestSplashWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_splashwindow.moc"
