#pragma once

#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <initializer_list>

// A CSV file written line by line through a buffer (fields as CsvWriter writes them, lines ending
// in CR LF, UTF-8). The lines go to a temporary file that replaces the target only at commit(), so
// a failed write leaves an old file whole.
class CsvFile {
public:
    explicit CsvFile(const QString& path);

    // False with *error filled when the file cannot be made.
    bool open(QString* error);
    void addLine(std::initializer_list<QStringView> fields);
    void addLine(const QStringList& fields);
    // A line field by field, for exports of many rows: no list of fields and no text per number is
    // made. A number is written in decimal as addField() would write its digits.
    void addField(QStringView field);
    // One field made of two pieces, as if they were one text.
    void addField(QStringView head, QStringView tail);
    void addNumber(qint64 number);
    // A number the program computed, with `decimals` digits after a "." whatever the locale. It is
    // written as it is: its minus sign is a number's, not the start of a formula.
    void addDecimal(double number, int decimals);
    void endLine();
    // Writes what is left and renames the file over the target; false with *error filled when a
    // write failed or the rename did.
    bool commit(QString* error);

private:
    template <typename Fields> void append(const Fields& fields);
    void flush();

    QSaveFile m_file;
    QString m_pending;
    bool m_lineStarted = false;
    bool m_writeFailed = false;
};
