#pragma once

#include <QDialog>

class ResultsStore;

// The training-record window: a view of the results store, which holds the database for the whole
// run whether or not this window is ever shown.
class TScDataForm : public QDialog {
    Q_OBJECT

public:
    explicit TScDataForm(ResultsStore& store, QWidget* parent = nullptr);

private:
    ResultsStore& m_store;
};
