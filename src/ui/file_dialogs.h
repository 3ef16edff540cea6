#pragma once
// The desktop's own open and save dialogs (through its portal where there is one), asked through the
// dialog seam so that tests answer them with a path.

#include <QString>
#include <filesystem>
#include <optional>

class QWidget;

namespace orvane::ui {

// The kind of file a dialog offers: its label, and the extension without the dot.
struct FileType {
  QString label;
  QString extension;
};

// The chosen path, or nothing when the user cancelled. The save dialog starts in the documents
// folder with `proposedName`, adds the extension when the user typed none, and asks before replacing.
std::optional<QString> chooseSaveFile(QWidget* parent, const QString& title, const QString& proposedName,
                                      const FileType& type);
std::optional<QString> chooseOpenFile(QWidget* parent, const QString& title, const FileType& type);

// A chosen path as the core takes it, in the file system's own encoding.
std::filesystem::path toFilePath(const QString& path);

}  // namespace orvane::ui
