/*
 * Looks up the same standard picture through StandardIcon::lazy and directly from the style, then
 * compares the two pixel by pixel. Each picture goes through the ways an icon reaches the screen:
 * as a pixmap at scale one and two, painted by hand, and inside a tool button. Reported sizes are
 * compared too, because layouts depend on them.
 */
#include "platform/ui/StandardIcon.h"

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QToolButton>

// Test data travels through Qt's meta-type system, so addColumn and QFETCH need the enum known
// there.
Q_DECLARE_METATYPE(QStyle::StandardPixmap)

// A standard picture looked up late must look exactly like the one the style gives at once, in a
// button as well as drawn by hand, enabled and disabled.
class TestStandardIcon : public QObject {
    Q_OBJECT

private slots:
    void drawsWhatTheStyleDraws_data();
    void drawsWhatTheStyleDraws();
};

void TestStandardIcon::drawsWhatTheStyleDraws_data() {
    QTest::addColumn<QStyle::StandardPixmap>("which");
    QTest::newRow("folder") << QStyle::SP_DirOpenIcon;
    QTest::newRow("first row") << QStyle::SP_MediaSkipBackward;
    QTest::newRow("delete") << QStyle::SP_TrashIcon;
    QTest::newRow("save") << QStyle::SP_DialogSaveButton;
}

void TestStandardIcon::drawsWhatTheStyleDraws() {
    QFETCH(QStyle::StandardPixmap, which);
    const QIcon late = StandardIcon::lazy(which);
    const QIcon early = QApplication::style()->standardIcon(which);
    // Asked before anything is drawn: an icon that has yet to look up its picture must not pass
    // for an empty one.
    QVERIFY(!late.isNull());
    for (const int size : {16, 24, 32}) {
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            QCOMPARE(late.pixmap(QSize(size, size), mode).toImage(), early.pixmap(QSize(size, size), mode).toImage());
            // On a screen that scales by two.
            QCOMPARE(late.pixmap(QSize(size, size), 2.0, mode).toImage(),
                     early.pixmap(QSize(size, size), 2.0, mode).toImage());
            QCOMPARE(late.actualSize(QSize(size, size), mode), early.actualSize(QSize(size, size), mode));
            QImage byHand(size, size, QImage::Format_ARGB32_Premultiplied);
            byHand.fill(Qt::transparent);
            // Copied after the fill, so both paintings start from the same transparent pixels.
            QImage expected = byHand;
            {
                // The block ends the painter, and with it the painting, before the image is
                // compared.
                QPainter painter(&byHand);
                late.paint(&painter, QRect(0, 0, size, size), Qt::AlignCenter, mode);
            }
            {
                QPainter painter(&expected);
                early.paint(&painter, QRect(0, 0, size, size), Qt::AlignCenter, mode);
            }
            QCOMPARE(byHand, expected);
        }
    }
    QToolButton lateButton;
    QToolButton earlyButton;
    lateButton.setIcon(late);
    earlyButton.setIcon(early);
    QCOMPARE(lateButton.sizeHint(), earlyButton.sizeHint());
    // The buttons are in no layout, so each is given its size by hand before it is grabbed.
    lateButton.resize(lateButton.sizeHint());
    earlyButton.resize(earlyButton.sizeHint());
    QCOMPARE(lateButton.grab().toImage(), earlyButton.grab().toImage());
}

QTEST_MAIN(TestStandardIcon)
#include "tst_standardicon.moc"
