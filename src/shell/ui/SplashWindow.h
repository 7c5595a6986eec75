#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QWidget>

// The window shown while the program starts: no border or title bar, framed by four navy bars
// around the program info panel. It shows the picture of itself that the build has drawn
// (tools/splash), so that nothing is laid out or rasterised before the first frame; without that
// picture (a build that lacks it) it builds the panel's widgets instead.
class SplashWindow : public QWidget {
    Q_OBJECT

public:
    enum class Content {
        BuiltPicture, // the picture the build drew, or the widgets where it is missing
        Widgets,      // the widgets, which the build draws the picture from
    };

    static constexpr int Width = 389;
    static constexpr int Height = 408;

    explicit SplashWindow(Content content = Content::BuiltPicture, QWidget* parent = nullptr);
    ~SplashWindow() override;

    // Whether the window shows the built picture rather than widgets.
    bool showsPicture() const { return !m_picture.isNull(); }
    // The built picture for a screen with this device pixel ratio, once over or twice over: the
    // built-in resource's path.
    static QString pictureResource(qreal devicePixelRatio);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void addWidgets();

    QImage m_picture;
    // The built-in file the picture's pixels are read from, when they are read in place.
    QByteArrayView m_pictureFile;
};
