#include "QtProgressIndicator.h"

#include <QApplication>
#include <QProgressDialog>

namespace {
// QProgressDialog counts in int; a larger total is shown in thousandths.
constexpr int Steps = 1000;
} // namespace

QtProgressIndicator::QtProgressIndicator(QWidget* parent, const QString& text, qint64 total)
    : m_dialog(std::make_unique<QProgressDialog>(parent))
    , m_total(total) {
    m_dialog->setWindowTitle(QApplication::applicationName());
    m_dialog->setLabelText(text);
    m_dialog->setAccessibleName(text);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    // Without a total the bar only shows that the program is busy.
    m_dialog->setRange(0, total > 0 ? Steps : 0);
    m_dialog->setMinimumDuration(0);
    m_dialog->show();
    m_dialog->setValue(0);
}

QtProgressIndicator::~QtProgressIndicator() = default;

void QtProgressIndicator::setDone(qint64 done) {
    if (m_total > 0)
        m_dialog->setValue(static_cast<int>(std::min<qint64>(done, m_total) * Steps / m_total));
    QCoreApplication::processEvents();
}

bool QtProgressIndicator::cancelled() const {
    return m_dialog->wasCanceled();
}
