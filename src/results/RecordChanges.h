#pragma once

#include <QObject>

// Tells the windows that show the open database's rows when those rows change behind them: a drill
// recorded a result, or one training-record window deleted or imported rows that the others show.
class RecordChanges : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // A result was stored under the pair nameNr as row datNr of Dat.
    void resultRecorded(int nameNr, int datNr);
    // Rows were deleted or added through `source`, which already shows them as they are now.
    void rowsChanged(const QObject* source);
};
