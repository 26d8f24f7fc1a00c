// Moving a model file's lines to and from the disk: Windows-1252 bytes on disk, CR LF after
// every line; UTF-8 lines inside the program. Saving is atomic.
#pragma once

#include <string>
#include <vector>

namespace causim {

// Reads the whole file and splits it into lines (CR LF, lone CR or lone LF end a line).
// On failure returns false and puts the reason in `error`.
bool LoadModelLines(const std::string &path, std::vector<std::string> &lines, std::string &error);

// Writes the lines to a temporary file in the same folder and renames it into place, so a
// failed save leaves the file on disk as it was. On failure returns false with the reason.
bool SaveModelLines(const std::string &path, const std::vector<std::string> &lines,
                    std::string &error);

} // namespace causim
