/*
 * Translates a time unit between its stored and shown forms by searching kTimeUnits, the storing
 * direction first comparing the text with ShownTimeUnit's answer.
 */
#include "editor/TimeUnits.h"

#include "platform/UserText.h"

namespace causim {

std::string ShownTimeUnit(const std::string &stored) {
  for (const char *unit : kTimeUnits)
    if (stored == unit)
      return Tr("TimeUnits", unit);
  return stored;
}

std::string StoredTimeUnit(const std::string &shown, const std::string &stored) {
  if (shown == ShownTimeUnit(stored))
    return stored;
  for (const char *unit : kTimeUnits)
    if (shown == Tr("TimeUnits", unit))
      return unit;
  return shown;
}

} // namespace causim
