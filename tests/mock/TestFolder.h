#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// A fresh, empty program folder for one test, below QUENTARA_TEST_DIR when CTest sets it.
class TestFolder {
public:
    TestFolder()
        : m_dir(baseDir() + QStringLiteral("/XXXXXX")) {}
    // The folder with a trailing "/".
    QString path() const { return m_dir.path() + QLatin1Char('/'); }
    QString file(const QString& name) const { return path() + name; }
    bool isValid() const { return m_dir.isValid(); }

private:
    static QString baseDir() {
        QString base = qEnvironmentVariable("QUENTARA_TEST_DIR");
        if (base.isEmpty())
            base = QDir::tempPath() + QStringLiteral("/quentara-tests");
        QDir().mkpath(base);
        return base;
    }
    QTemporaryDir m_dir;
};
