#pragma once

#include <QResource>

// A folder of the resources built into the program, listed without the file-system machinery of
// QDir (patterns, file information, hidden-file checks).
class ResourceFolder : public QResource {
public:
    explicit ResourceFolder(const QString& path)
        : QResource(path) {}
    using QResource::children;
    using QResource::isDir;
};
