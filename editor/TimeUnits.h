// The clock's units that the window's unit box offers. A model file holds its unit as written
// in Portuguese ("segundos"), whatever the language of the interface, so that files are the
// same in every language; the window shows the units of its list in the interface's language.
// Any other text is the user's own and is kept and shown as it is.
#pragma once

#include <QtGlobal>

#include <array>
#include <string>

namespace causim {

inline constexpr std::array<const char *, 7> kTimeUnits = {
    QT_TRANSLATE_NOOP("TimeUnits", "segundos"), QT_TRANSLATE_NOOP("TimeUnits", "minutos"),
    QT_TRANSLATE_NOOP("TimeUnits", "horas"),    QT_TRANSLATE_NOOP("TimeUnits", "dias"),
    QT_TRANSLATE_NOOP("TimeUnits", "semanas"),  QT_TRANSLATE_NOOP("TimeUnits", "mêses"),
    QT_TRANSLATE_NOOP("TimeUnits", "anos"),
};

// The unit as the window shows it: a unit of the list in the interface's language, any other
// text as it is.
std::string ShownTimeUnit(const std::string &stored);

// The unit to store for the text the window shows. `stored` is the unit stored last: a text
// still shown as it was shown keeps it as it was stored (a file's "seconds" stays "seconds");
// a unit of the list in the interface's language is stored in Portuguese.
std::string StoredTimeUnit(const std::string &shown, const std::string &stored);

} // namespace causim
