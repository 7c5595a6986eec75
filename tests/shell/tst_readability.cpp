/*
 * Measures whether text in the drill and results windows can be read, using the contrast ratio of
 * colour pairs and the geometry of labels. The helpers compute the ratio and fetch colours from
 * real widgets and a real delegate. Pairs that can be read without further steps are collected as
 * rows and judged by one test; states that need a sequence, such as a judged answer or a moved
 * focus, have tests of their own. Host settings are made before the New button is clicked, and a
 * window is disabled only after that.
 */
#include "FakeExerciseHost.h"
#include "FakeRoundControl.h"
#include "exercises/DrillColour.h"
#include "exercises/ui/WholeNumberDrillWindow.h"
#include "language/EnglishTexts.h"
#include "language/GermanTexts.h"
#include "language/TextSet.h"
#include "results/RankingModel.h"
#include "results/ui/RankingGridDelegate.h"
#include "results/ui/RecordGridDelegate.h"
#include "shell/ui/ImageList.h"
#include "shell/ui/ToolRow.h"
#include "shell/ui/WholeNumberSpinEdit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <cmath>

namespace {

// WCAG 2.1: relative luminance of an sRGB colour and the contrast ratio of two colours.
double luminance(const QColor& colour) {
    // Turns a channel of 0 to 255 into linear light. Dark values use the straight part of the
    // curve: 10 / 255 = 0.0392 is still divided by 12.92, while 11 / 255 = 0.0431 already goes
    // through the power.
    auto channel = [](double value) {
        value /= 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}

// The order of the arguments does not matter. The result runs from 1 for equal colours to 1.05 /
// 0.05 = 21 for black on white; the added 0.05 also keeps the divisor above zero when the darker
// colour is black.
double contrast(const QColor& a, const QColor& b) {
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

QColor qColorOf(const Rgb& rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The colours a control of a drill window shows while another player has the turn.
struct WaitingWindow {
    // The button is clicked before the form is disabled, because a disabled button ignores
    // click(). The player numbers are set first, so that they are in place when the click is
    // handled.
    WaitingWindow() {
        host.sessionSettings.playerCount = 2;
        host.sessionSettings.newPlayerNo = 2;
        form.findChild<QPushButton*>(QStringLiteral("newButton"))->click();
        form.setEnabled(false);
    }

    // Reads the Disabled group explicitly, as the form is disabled. The name must belong to a
    // child of the form, because the pointer is used unchecked. Entry boxes use the roles Text and
    // Base; labelOf reads WindowText and Window for labels.
    QPair<QColor, QColor> textOf(const char* name) const {
        const QPalette palette = form.findChild<QWidget*>(QLatin1String(name))->palette();
        return {palette.color(QPalette::Disabled, QPalette::Text), palette.color(QPalette::Disabled, QPalette::Base)};
    }
    QPair<QColor, QColor> labelOf(const char* name) const {
        const QPalette palette = form.findChild<QWidget*>(QLatin1String(name))->palette();
        return {palette.color(QPalette::Disabled, QPalette::WindowText),
                palette.color(QPalette::Disabled, QPalette::Window)};
    }

    // The form is constructed from host and round, so these must stay declared before it: members
    // are built in this order and destroyed in reverse.
    FakeExerciseHost host;
    FakeRoundControl round;
    WholeNumberDrillWindow form{host, round, ExerciseType::Add};
};

// Derives from the delegate to reach initStyleOption, which is protected in QStyledItemDelegate.
// The colours are thus those the delegate prepares for painting, without a view or a picture.
struct RecordGridColours : RecordGridDelegate {
    using RecordGridDelegate::RecordGridDelegate;

    // The number cell's text and background in a row that is selected or not.
    QPair<QColor, QColor> numberColours(bool selected) const {
        QStandardItemModel model(1, 2);
        model.setData(model.index(0, 0), 7);
        QStyleOptionViewItem option;
        // The option starts with the application's palette, so a colour the delegate leaves alone
        // is judged as well as one it sets.
        option.palette = QApplication::palette();
        option.state = QStyle::State_Enabled | QStyle::State_Active;
        if (selected)
            option.state |= QStyle::State_Selected;
        initStyleOption(&option, model.index(0, 0));
        // A selected row is painted with the highlight roles, so Text and Base would say nothing
        // about it.
        if (selected)
            return {option.palette.color(QPalette::HighlightedText), option.palette.color(QPalette::Highlight)};
        return {option.palette.color(QPalette::Text), option.palette.color(QPalette::Base)};
    }
};

} // namespace

// Every text the drill and results windows show stays readable on the colours they use, in every
// state of the window.
class TestReadability : public QObject {
    Q_OBJECT

private slots:
    void everyTextColourPairIsReadable_data();
    void everyTextColourPairIsReadable();
    void drillWindowKeepsItsColoursWhileWaiting();
    void wrongAnswerIsNotShownAsASelection();
    void toolRowFocusRingStandsOut();
    void timeLimitFigureAndWordNeverOverlap_data();
    void timeLimitFigureAndWordNeverOverlap();
};

void TestReadability::everyTextColourPairIsReadable_data() {
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    // addRow formats the row's name like printf, which gives the passes of a loop different names
    // in the test's output.
    for (DrillColour colour : {DrillColour::Green, DrillColour::Red, DrillColour::Yellow, DrillColour::Blue})
        QTest::addRow("answer or player label on drill colour %d", int(colour))
            << qColorOf(readableTextOn(colour)) << qColorOf(rgbOf(colour));
    const QPalette palette = QApplication::palette();
    QTest::newRow("FINISHED on the window") << qColorOf(AlertText) << palette.color(QPalette::Window);
    QTest::newRow("rank on its label") << qColorOf(AlertText) << palette.color(QPalette::ToolTipBase);
    QTest::newRow("figures on the button face") << palette.color(QPalette::Text) << palette.color(QPalette::Button);
    QTest::newRow("labels on the window") << palette.color(QPalette::WindowText) << palette.color(QPalette::Window);
    for (int column : {int(RankingModel::Rank), int(RankingModel::Score), int(RankingModel::Recorded)})
        QTest::addRow("ranking column %d", column)
            << palette.color(QPalette::Text) << RankingGridDelegate::background(column);

    // The rows keep copies of the colours, so this window may be destroyed when the function
    // returns, before the first row is tested.
    const WaitingWindow waiting;
    for (const char* box : {"Edit1", "Edit2", "Edit4", "Edit3"})
        QTest::addRow("waiting window, %s", box) << waiting.textOf(box).first << waiting.textOf(box).second;
    for (const char* label : {"Label1", "Label2", "Label3", "Label8", "Label9", "Label4"})
        QTest::addRow("waiting window, %s", label) << waiting.labelOf(label).first << waiting.labelOf(label).second;

    const RecordGridColours record(0, 1);
    for (bool selected : {false, true}) {
        const auto [text, background] = record.numberColours(selected);
        QTest::addRow("training record number, %s row", selected ? "selected" : "plain") << text << background;
    }
}

void TestReadability::everyTextColourPairIsReadable() {
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    // 4.5 is the WCAG level AA minimum for text of normal size. Grey 118 on white reaches about
    // 4.54 and passes; grey 119 reaches about 4.48 and fails.
    const double ratio = contrast(text, background);
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3").arg(text.name(), background.name()).arg(ratio)));
}

void TestReadability::drillWindowKeepsItsColoursWhileWaiting() {
    // Player 3 waits for the turn in a disabled window: the player label and a judged answer keep
    // readable text, not the grey of disabled controls.
    FakeExerciseHost host;
    FakeRoundControl round;
    host.sessionSettings.playerCount = 3;
    host.sessionSettings.newPlayerNo = 3;
    WholeNumberDrillWindow form(host, round, ExerciseType::Add);
    form.findChild<QPushButton*>(QStringLiteral("newButton"))->click();
    auto* answer = form.findChild<QLineEdit*>(QStringLiteral("Edit3"));
    answer->setText(QStringLiteral("1"));
    // The colour is set while the window is still enabled and must survive the disabling in the
    // next line.
    form.setAnswerColour(DrillColour::Green);
    form.setEnabled(false);

    auto* player = form.findChild<QLabel*>(QStringLiteral("NameLabel"));
    // Makes sure that the label is really in use for player 3 before its colours are judged.
    QCOMPARE(player->text(), QStringLiteral("3. player"));
    const QPalette label = player->palette();
    QVERIFY(contrast(label.color(QPalette::Disabled, QPalette::WindowText),
                     label.color(QPalette::Disabled, QPalette::Window)) >= 4.5);
    const QPalette box = answer->palette();
    QVERIFY(contrast(box.color(QPalette::Disabled, QPalette::Text), box.color(QPalette::Disabled, QPalette::Base)) >=
            4.5);
}

void TestReadability::timeLimitFigureAndWordNeverOverlap_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<int>("seconds");
    QTest::newRow("English, 10 s") << false << 10;
    QTest::newRow("English, 120 s") << false << 120;
    QTest::newRow("German, 120 s") << true << 120;
    // The largest whole number of seconds whose ticks fit a 32-bit int: 214748364 * 10 =
    // 2147483640, just below 2147483647. One second more would overflow in the test.
    QTest::newRow("German, 214748364 s") << true << 214748364;
}

void TestReadability::timeLimitFigureAndWordNeverOverlap() {
    QFETCH(bool, german);
    QFETCH(int, seconds);
    FakeExerciseHost host;
    FakeRoundControl round;
    // Texts, switch and limit are put into the host before the window is built and the round is
    // started, so both steps can read them.
    applySlots(german ? germanTexts() : englishTexts(), host.textSlots);
    host.switches.timeLimit = true;
    // A tick is a tenth of a second: 120 seconds become 1200 ticks, and the label must show 120
    // again.
    host.sessionSettings.timeLimitTicks = seconds * 10;
    WholeNumberDrillWindow form(host, round, ExerciseType::Add);
    form.findChild<QPushButton*>(QStringLiteral("newButton"))->click();

    auto* figure = form.findChild<QLabel*>(QStringLiteral("Label6"));
    auto* word = form.findChild<QLabel*>(QStringLiteral("Label5"));
    QCOMPARE(figure->text(), QString::number(seconds));
    QCOMPARE(word->text(), german ? QStringLiteral("Sekunden") : QStringLiteral("Seconds"));
    // QRect::right() is the last column inside the rectangle, left + width - 1, so a strict
    // comparison means that the two labels share no column.
    QVERIFY(figure->geometry().right() < word->geometry().left());
    QVERIFY(word->geometry().right() < form.width());
    // Without the width checks, labels squeezed until their text is cut off would also count as
    // not overlapping.
    QVERIFY(figure->width() >= figure->sizeHint().width());
    QVERIFY(word->width() >= word->sizeHint().width());
    // The progress gauge gives way rather than lying under the figure.
    QVERIFY(form.findChild<QWidget*>(QStringLiteral("ProgressGauge"))->geometry().right() < figure->x());
}

void TestReadability::wrongAnswerIsNotShownAsASelection() {
    // The wrong answer is selected, so that typing replaces it, but reads in the judgement's
    // colours rather than white on the selection's blue, which vanishes against the red box.
    FakeExerciseHost host;
    FakeRoundControl round;
    WholeNumberDrillWindow form(host, round, ExerciseType::Add);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.findChild<QPushButton*>(QStringLiteral("newButton"))->click();
    auto* answer = form.findChild<QLineEdit*>(QStringLiteral("Edit3"));
    // One wrong character is enough: the answer must be judged and selected as soon as it is
    // typed, without Enter.
    QTest::keyClicks(answer, QStringLiteral("x"));
    QVERIFY(answer->hasSelectedText());

    const QPalette palette = answer->palette();
    // The selection takes over the box's own two colours, so selected and unselected text look the
    // same.
    QCOMPARE(palette.color(QPalette::Highlight), palette.color(QPalette::Base));
    QCOMPARE(palette.color(QPalette::HighlightedText), palette.color(QPalette::Text));
    const double ratio = contrast(palette.color(QPalette::HighlightedText), palette.color(QPalette::Highlight));
    QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));

    // The next task's box is neutral again and shows a selection as usual.
    form.setAnswerColour(DrillColour::Neutral);
    // Guards against the judgement's selection colours staying in the box after the colour has
    // been reset.
    QCOMPARE(answer->palette().color(QPalette::Highlight), form.palette().color(QPalette::Highlight));
}

void TestReadability::toolRowFocusRingStandsOut() {
    QWidget owner;
    const ImageList images;
    const ToolRow row = ToolRow::build(&owner, images);
    owner.resize(900, 40);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QToolButton* button = row.repeatDrill;
    // The focus is first put on another control of the row, so that the first picture shows the
    // button without it. The tab reason is given because a style may draw the ring only for focus
    // that came by keyboard.
    row.rangeSpin->setFocus(Qt::TabFocusReason);
    QVERIFY(!button->hasFocus());
    const QImage plain = button->grab().toImage();
    button->setFocus(Qt::TabFocusReason);
    QVERIFY(button->hasFocus());
    const QImage focused = button->grab().toImage();

    // The ring is what focus adds to the picture; its strongest line must stand out from the face.
    const QColor face = plain.pixelColor(1, 1);
    // Starts at the ratio of a colour with itself. If focus changes no pixel at all, the value
    // stays 1.0 and the test fails.
    double strongest = 1.0;
    // Compares the two pictures pixel by pixel, which relies on the button having the same size in
    // both.
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (focused.pixel(x, y) != plain.pixel(x, y))
                strongest = std::max(strongest, contrast(focused.pixelColor(x, y), face));
    // 3.0 is the WCAG minimum for parts of controls that are not text, lower than the 4.5 used for
    // text above.
    QVERIFY2(strongest >= 3.0, qPrintable(QString::number(strongest)));
}

// Widgets and QApplication::palette() need a full QApplication, which this macro creates; the
// variant without a GUI would not do.
QTEST_MAIN(TestReadability)
#include "tst_readability.moc"
