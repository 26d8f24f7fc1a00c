// The pictures of the tool-bar buttons and menu items, and the program's picture, drawn
// in code so they stay crisp at any screen density.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace causim {

enum class TToolPicture {
  New,
  Open,
  Save,
  Print,
  Selection,
  ContinuousVariable,
  OnOffVariable,
  RateRelationship,
  ProportionRelationship,
  Play,
  Pause,
  Restore,
  Zero,
  Clock,
};

// Side of a tool picture: it fits a 23 x 23 flat button with room for the press shift.
constexpr int kToolPictureSize = 18;

// The picture at 1x and 2x density.
QIcon ToolPictureIcon(TToolPicture picture);

// The program's 32 x 32 picture (about box, window icon) at the given density.
QPixmap ProgramPicture(qreal devicePixelRatio);

} // namespace causim
