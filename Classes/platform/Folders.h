#pragma once

#include <QString>

// Where the program keeps its files: the documents folder (the user's data) and the bundle
// resources folder (files shipped with the program, beside the binary).
class Folders {
public:
    // $XDG_DATA_HOME/mirvo, normally ~/.local/share/mirvo; made when missing.
    static QString documentsPath();
    // <folder of the executable>/resources unless set otherwise.
    static QString bundleResourcesPath();
    // The full path of a shipped file by name and type ("imirvo", "sqlite").
    static QString pathForResource(const QString& name, const QString& type);

    // For tests and tools: point either folder elsewhere; an empty path restores the default.
    static void setDocumentsPath(const QString& path);
    static void setBundleResourcesPath(const QString& path);
};
