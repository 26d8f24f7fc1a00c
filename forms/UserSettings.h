// The user's settings of the program (window place, splitter, recent files) and the list
// of recently used model files kept in them.
#pragma once

#include <QSettings>
#include <QStringList>

#include <memory>

namespace causim {

// ~/.config/causim/causim.conf (after $XDG_CONFIG_HOME).
QString UserSettingsPath();
// The settings there. When that file may not be used (a pipe, a device or a link to one,
// larger than any settings file), it is left alone: the settings of this run
// live in a temporary file of their own and are not saved, and standard error says so once.
std::unique_ptr<QSettings> UserSettings();
// Why the settings file may not be used, in a sentence that names it; empty when it may.
QString UserSettingsProblem();

// Settings take a few hundred bytes; a file this large is not the program's.
inline constexpr long long kMaxSettingsBytes = 1 << 20;

inline constexpr int kMaxRecentFiles = 8;

// Newest first.
QStringList RecentFiles();
// Puts a file at the head of the list, once, keeping the newest kMaxRecentFiles.
void RememberRecentFile(const QString &path);

} // namespace causim
