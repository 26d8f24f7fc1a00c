// The user's settings of the program (window place, splitter, recent files) and the list
// of recently used model files kept in them.
#pragma once

#include <QSettings>
#include <QStringList>

#include <memory>

namespace causim {

std::unique_ptr<QSettings> UserSettings();

inline constexpr int kMaxRecentFiles = 8;

// Newest first.
QStringList RecentFiles();
// Puts a file at the head of the list, once, keeping the newest kMaxRecentFiles.
void RememberRecentFile(const QString &path);

} // namespace causim
