#pragma once

#include <QWidget>

class QToolButton;

// The navigator above a grid of the training record: First, Prior, Next, Last and Delete. Delete is
// offered only while the window shows the local database. Each button is reached with the tab key.
class RecordNavigator : public QWidget {
    Q_OBJECT

public:
    enum Button { First, Prior, Next, Last, Delete };

    explicit RecordNavigator(const QString& objectName, QWidget* parent = nullptr);

    // Names each button for assistive technology ("First row of the <table>"), in the interface
    // language.
    void nameButtons(const QString& tableName);
    QToolButton* button(Button which) const { return m_buttons[which]; }
    void setDeleteOffered(bool offered);
    bool deleteOffered() const;
    // The hints of the buttons in their order (the hidden Insert button of the design has none).
    void setHints(const QStringList& hints);

signals:
    void clicked(RecordNavigator::Button which);

private:
    QToolButton* m_buttons[5] = {};
};
