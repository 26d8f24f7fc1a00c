// Lines handed to the model reader one at a time, so a file is never held whole.
#pragma once

#include <string>
#include <string_view>

namespace causim {

class TLineSource {
public:
  virtual ~TLineSource() = default;
  // The next line (UTF-8, without its ending); false after the last one.
  virtual bool NextLine(std::string &line) = 0;
};

// Hands on the lines of another source and keeps a copy of each, ended by '\n' (no line
// holds one), so that a model read once from a file can be read again from memory as far
// as its reader went (the headless sweep's variants).
class TKeepingLines : public TLineSource {
public:
  TKeepingLines(TLineSource &from, std::string &kept) : from_(from), kept_(kept) {}
  bool NextLine(std::string &line) override {
    if (!from_.NextLine(line))
      return false;
    kept_ += line;
    kept_ += '\n';
    return true;
  }

private:
  TLineSource &from_;
  std::string &kept_;
};

// The lines kept by TKeepingLines.
class TKeptLines : public TLineSource {
public:
  explicit TKeptLines(std::string_view kept) : rest_(kept) {}
  bool NextLine(std::string &line) override {
    const size_t end = rest_.find('\n');
    if (end == std::string_view::npos)
      return false;
    line.assign(rest_.substr(0, end));
    rest_.remove_prefix(end + 1);
    return true;
  }

private:
  std::string_view rest_;
};

} // namespace causim
