#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QLabel;

// The picture, the program's name and version and the maker's lines (who makes it, what it is
// for, its licence, where to report problems), shown by the splash window and by the info window
// alike. The lines follow the interface language.
class ProgramInfoPanel : public QGroupBox {
    Q_OBJECT

public:
    static constexpr const char* Version = "1.2.0";

    explicit ProgramInfoPanel(QWidget* parent = nullptr);

    // The maker's lines in the interface language: who makes the program, what it is for, its
    // licence, where to report problems.
    static QStringList makerLines();

protected:
    void changeEvent(QEvent* event) override;

private:
    void showMakerLines();

    QList<QLabel*> m_makerLines;
};
