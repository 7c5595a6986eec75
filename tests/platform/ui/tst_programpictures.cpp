#include "platform/ui/ProgramPictures.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QTest>

// The program's pictures are drawn from their SVG sources when the program is built. Each must
// come out as the SVG itself draws at the size a window asks for, at once and on a screen that
// scales by two, without a blurred detour through another size.
class TestProgramPictures : public QObject {
    Q_OBJECT

private slots:
    void everySourceIsBuiltIn();
    void drawsAsTheSource_data();
    void drawsAsTheSource();
    void sizesBetweenTheDrawnOnes();
    void unknownNameGivesTheFallback();
    void smallSizesNeedNoDecoding_data();
    void smallSizesNeedNoDecoding();

private:
    static QString source(const QString& name) {
        return qEnvironmentVariable("QUENTARA_SOURCE_DIR") + QStringLiteral("/assets/images/") + name +
               QStringLiteral(".svg");
    }
    // The source drawn straight into `deviceSize`, in proportion, as the build draws it.
    static QImage drawnFromSource(const QString& name, const QSize& deviceSize) {
        QSvgRenderer renderer(source(name));
        QImage image(renderer.defaultSize().scaled(deviceSize, Qt::KeepAspectRatio),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        return image;
    }
};

void TestProgramPictures::everySourceIsBuiltIn() {
    const QDir sources(qEnvironmentVariable("QUENTARA_SOURCE_DIR") + QStringLiteral("/assets/images"));
    const QStringList svgs = sources.entryList({QStringLiteral("*.svg")});
    QVERIFY(svgs.size() > 30);
    for (const QString& file : svgs) {
        const QString name = file.chopped(4);
        const QIcon icon = ProgramPictures::icon(name);
        QVERIFY2(!icon.isNull(), qPrintable(name));
        const QImage picture = icon.pixmap(QSize(24, 24)).toImage();
        QVERIFY2(!picture.isNull(), qPrintable(name));
        QCOMPARE(picture.size(), QSvgRenderer(source(name)).defaultSize().scaled(24, 24, Qt::KeepAspectRatio));
    }
}

void TestProgramPictures::drawsAsTheSource_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("tool row button") << QStringLiteral("icon-04") << QSize(24, 24) << 1.0;
    QTest::newRow("tool row button, scaled by two") << QStringLiteral("icon-04") << QSize(24, 24) << 2.0;
    QTest::newRow("stress glyph, inner size") << QStringLiteral("stress-up") << QSize(22, 22) << 1.0;
    QTest::newRow("menu picture") << QStringLiteral("print") << QSize(16, 16) << 1.0;
    QTest::newRow("program icon in the info panel") << QStringLiteral("app-icon") << QSize(32, 32) << 1.0;
    QTest::newRow("splash picture") << QStringLiteral("splash") << QSize(273, 233) << 1.0;
    QTest::newRow("splash picture, scaled by two") << QStringLiteral("splash") << QSize(273, 233) << 2.0;
}

void TestProgramPictures::drawsAsTheSource() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(qreal, scale);
    const QIcon icon = ProgramPictures::icon(name);
    const QPixmap pixmap = icon.pixmap(size, scale);
    QCOMPARE(pixmap.devicePixelRatio(), scale);
    QImage expected = drawnFromSource(name, size * scale);
    expected.setDevicePixelRatio(scale);
    QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
    QCOMPARE(icon.actualSize(size), size);
}

// A size the build did not draw comes from the next larger drawing, scaled down in proportion.
void TestProgramPictures::sizesBetweenTheDrawnOnes() {
    const QIcon icon = ProgramPictures::icon(QStringLiteral("splash"));
    const QSize inProportion = QSize(273, 233).scaled(200, 200, Qt::KeepAspectRatio);
    QCOMPARE(icon.pixmap(QSize(200, 200)).size(), inProportion);
    QCOMPARE(icon.actualSize(QSize(200, 200)), inProportion);
    const QIcon tool = ProgramPictures::icon(QStringLiteral("icon-00"));
    QCOMPARE(tool.pixmap(QSize(20, 20)).size(), QSize(20, 20));
    // Larger than any drawing: the largest, never blown up.
    QCOMPARE(tool.pixmap(QSize(400, 400)).size(), QSize(128, 128));
    // The disabled look is made from the same picture.
    QVERIFY(tool.pixmap(QSize(24, 24), QIcon::Disabled).toImage() != tool.pixmap(QSize(24, 24)).toImage());
}

void TestProgramPictures::unknownNameGivesTheFallback() {
    QPixmap red(16, 16);
    red.fill(Qt::red);
    const QIcon fallback(red);
    QVERIFY(ProgramPictures::icon(QStringLiteral("no-such-picture")).isNull());
    QCOMPARE(ProgramPictures::icon(QStringLiteral("no-such-picture"), fallback).pixmap(QSize(16, 16)).toImage(),
             red.toImage());
}

void TestProgramPictures::smallSizesNeedNoDecoding_data() {
    QTest::addColumn<int>("bound");
    for (int bound : {16, 22, 24, 32, 44, 48})
        QTest::addRow("%d", bound) << bound;
}

// The sizes of the tool row and the menus, once and twice over, are the pixels themselves, built in
// uncompressed, so that the first frame decodes no picture file; larger sizes are PNG files.
void TestProgramPictures::smallSizesNeedNoDecoding() {
    QFETCH(int, bound);
    const QResource pixels(QStringLiteral(":/images/icon-04/%1.argb").arg(bound));
    QVERIFY(pixels.isValid());
    QCOMPARE(pixels.compressionAlgorithm(), QResource::NoCompression);
    QVERIFY(!QResource(QStringLiteral(":/images/icon-04/%1.png").arg(bound)).isValid());
    QVERIFY(QResource(QStringLiteral(":/images/icon-04/128.png")).isValid());
}

QTEST_MAIN(TestProgramPictures)
#include "tst_programpictures.moc"
