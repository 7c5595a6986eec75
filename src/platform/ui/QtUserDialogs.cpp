/*
 * Puts the program's questions, messages and progress on screen as Qt dialogs. The message, text
 * and file dialogs are built on the stack for one call, run with exec(), and their result is
 * turned into a plain value. The step display is different: it lives in a member from the first
 * showSteps() until endSteps(). The parent window is looked up anew for each dialog created, and
 * the folder of the last chosen save file is carried from one save question to the next.
 */
#include "QtUserDialogs.h"

#include "DialogInFront.h"
#include "KnownNamesCompleter.h"
#include "QtProgressIndicator.h"
#include "platform/MessageText.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>

namespace {
// The text cut so that its box fits on the screen of `parent`. A message box wraps its text at no
// less than half the screen's width (at most 500 pixels) and grows with the rows; the rows are
// counted in the widest letter and a reserve is kept for the title, the icon and the buttons.
QString fitToScreen(const QString& text, const QWidget* parent) {
    // Without a parent the primary screen is measured; with no screen at all the text is returned
    // uncut.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return text;
    const QRect available = screen->availableGeometry();
    const QFontMetrics metrics(QApplication::font("QMessageBoxLabel"));
    constexpr int IconAndMargins = 120;
    constexpr int ReservedRows = 10;
    // On an available area of 1920 by 1080 this is min(960, 500) - 120 = 380 pixels. With a W 12
    // pixels wide a row holds 31 letters, and with a line spacing of 16 there are 67 - 10 = 57
    // rows.
    const int wrapWidth = std::min(available.width() / 2, 500) - IconAndMargins;
    // The inner max keeps a font metric of 0 from dividing by zero; the outer one leaves at least
    // 10 letters a row however narrow the screen is.
    const int rowLength = std::max(10, wrapWidth / std::max(1, metrics.horizontalAdvance(QLatin1Char('W'))));
    const int maxRows = std::max(3, available.height() / std::max(1, metrics.lineSpacing()) - ReservedRows);
    return MessageText::fit(text, rowLength, maxRows);
}
} // namespace

QtUserDialogs::QtUserDialogs(std::function<QWidget*()> parent, std::function<void(int)> helpRequested)
    : m_parent(std::move(parent))
    , m_helpRequested(std::move(helpRequested)) {}

QtUserDialogs::~QtUserDialogs() = default;

// The first call creates the window and later calls only update it, so its parent is the one found
// at the first step. A total of 0 makes the range empty, which Qt shows as a busy bar.
void QtUserDialogs::showSteps(const QString& step, int done, int total) {
    if (!m_progress) {
        m_progress = std::make_unique<QProgressDialog>(parent());
        DialogInFront::prepare(*m_progress);
        m_progress->setWindowTitle(QApplication::applicationName());
        // Nothing here asks whether the steps were cancelled, so no Cancel button is offered.
        m_progress->setCancelButton(nullptr);
        m_progress->setWindowModality(Qt::WindowModal);
        m_progress->setMinimumDuration(0);
        // Otherwise Qt would reset and hide the window when the last step is reached; it is to
        // stay until endSteps().
        m_progress->setAutoClose(false);
        m_progress->setAutoReset(false);
    }
    m_progress->setLabelText(step);
    // The maximum goes first, because a progress bar ignores a value outside its range: step 5 of
    // 10 would be lost while the maximum was still 3.
    m_progress->setMaximum(total);
    m_progress->setValue(done);
    m_progress->show();
    // The window is drawn and its label read out before the work goes on; input waits.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Does nothing when no steps are shown. The next showSteps() builds a new window with the parent
// current at that time.
void QtUserDialogs::endSteps() {
    m_progress.reset();
}

// Without a parent function the active window is used, which may be null; the dialog then has no
// parent.
QWidget* QtUserDialogs::parent() const {
    if (m_parent)
        return m_parent();
    return QApplication::activeWindow();
}

void QtUserDialogs::showMessage(MessageKind kind, const QString& text, int helpTopic) {
    QMessageBox box(parent());
    DialogInFront::prepare(box);
    box.setWindowTitle(QApplication::applicationName());
    // The text is set after the box exists because the cut is measured on the box's own screen.
    box.setText(fitToScreen(text, &box));
    box.setIcon(kind == MessageKind::Error     ? QMessageBox::Critical
                : kind == MessageKind::Warning ? QMessageBox::Warning
                                               : QMessageBox::Information);
    box.setStandardButtons(QMessageBox::Ok);
    QPushButton* help = nullptr;
    // Topic 0 stands for no topic, so such a message gets no Help button.
    if (helpTopic != 0)
        help = box.addButton(QMessageBox::Help);
    box.setDefaultButton(QMessageBox::Ok);
    // Escape closes the box as OK does; beside a Help button Qt would find no button for it.
    box.setEscapeButton(QMessageBox::Ok);
    // The Help button shows the topic and leaves the box open, as a help button should.
    if (help) {
        // This cuts the connection through which a click on a standard button would end exec().
        // The click then reaches only the handler connected below, which runs while the box is
        // still open.
        help->disconnect();
        QObject::connect(help, &QPushButton::clicked, &box, [this, helpTopic] {
            if (m_helpRequested)
                m_helpRequested(helpTopic);
        });
    }
    box.exec();
}

bool QtUserDialogs::askYesCancel(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), QString(),
                    QMessageBox::Yes | QMessageBox::Cancel, parent());
    DialogInFront::prepare(box);
    box.setText(fitToScreen(text, &box));
    box.setDefaultButton(QMessageBox::Yes);
    // Escape counts as Cancel and gives false, although Enter picks Yes.
    return box.exec() == QMessageBox::Yes;
}

bool QtUserDialogs::askYesNo(const QString& text, bool noIsDefault) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), QString(),
                    QMessageBox::Yes | QMessageBox::No, parent());
    DialogInFront::prepare(box);
    box.setText(fitToScreen(text, &box));
    // The default decides what Enter does. Escape gives No either way, as that is the box's one
    // button with the No role.
    box.setDefaultButton(noIsDefault ? QMessageBox::No : QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

QString QtUserDialogs::askText(const QString& title, const QString& prompt, const QString& defaultText) {
    // The parameter named prompt hides the method of that name, hence this->. The empty list means
    // that no completer is attached.
    return this->prompt(title, prompt, defaultText, {});
}

QString QtUserDialogs::askName(const QString& title, const QString& prompt, const QString& defaultText,
                               const QStringList& knownNames) {
    return this->prompt(title, prompt, defaultText, knownNames);
}

QString QtUserDialogs::prompt(const QString& title, const QString& prompt, const QString& defaultText,
                              const QStringList& knownNames) {
    QInputDialog dialog(parent());
    DialogInFront::prepare(dialog);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    // QInputDialog does not hand out its line edit, so it is searched for among the children. The
    // completer becomes a child of the field and is deleted with it.
    if (auto* field = dialog.findChild<QLineEdit*>(); field && !knownNames.isEmpty())
        new KnownNamesCompleter(knownNames, field);
    // Cancelling returns the default text, so to the caller it looks the same as accepting that
    // text unchanged.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : defaultText;
}

QString QtUserDialogs::askOpenFileName(const QString& folder, const QString& filter, const QString& defaultSuffix) {
    QFileDialog dialog(parent(), QString(), folder, filter);
    DialogInFront::prepare(dialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(defaultSuffix);
    // An empty result tells the caller that nothing was chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString QtUserDialogs::askSaveFileName(const QString& defaultName, const QString& filter,
                                       const QString& defaultSuffix) {
    // A bare name opens in the folder written to last in this run.
    const bool bareName = !defaultName.contains(QLatin1Char('/')) && !defaultName.contains(QLatin1Char('\\'));
    // After a save to /home/docs/a.png, the bare name "plan.png" is offered as
    // /home/docs/plan.png. A default name with a slash or backslash is used as it stands.
    const QString start =
        bareName && !m_lastSaveFolder.isEmpty() ? QDir(m_lastSaveFolder).filePath(defaultName) : defaultName;
    QFileDialog dialog(parent(), QString(), start, filter);
    DialogInFront::prepare(dialog);
    // The property has the name that Hints::helpTopic() reads, so the two spellings must stay the
    // same.
    dialog.setProperty("helpTopic", 8); // the help topic on saving and printing
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    // The dialog itself asks before an existing file is chosen; PngFile::save(), for one, replaces
    // the file without asking.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString chosen = dialog.selectedFiles().constFirst();
    // Remembered as soon as a file is chosen, before the caller has written anything; a cancelled
    // dialog leaves the earlier folder in place.
    m_lastSaveFolder = QFileInfo(chosen).absolutePath();
    return chosen;
}

// The caller owns the indicator, and destroying it closes the dialog. A total of 0 or less gives a
// busy bar without a measure.
std::unique_ptr<ProgressIndicator> QtUserDialogs::showProgress(const QString& text, qint64 total) {
    return std::make_unique<QtProgressIndicator>(parent(), text, total);
}
