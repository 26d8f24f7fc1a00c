// Lines handed to the model reader one at a time, so a file is never held whole.
#pragma once

#include <string>

namespace causim {

class TLineSource {
public:
  virtual ~TLineSource() = default;
  // The next line (UTF-8, without its ending); false after the last one.
  virtual bool NextLine(std::string &line) = 0;
};

} // namespace causim
