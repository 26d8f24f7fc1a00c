// The commands of the main window's tool bar as actions: the buttons show them, the
// window's keys (Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+P through the menu items, F5) rest with them,
// and whatever enables or disables a command does it once, on its action.
#pragma once

#include "forms/ToolBarPictures.h"

class QAction;
class QActionGroup;
class QObject;

namespace causim {

struct TWindowActions {
  // "Novo", "Abrir", "Salvar", "Imprimir".
  QAction *New, *Open, *Save, *Print;
  // The drawing tools, one of them checked (Tools is exclusive).
  QAction *Selection, *ContinuousVariable, *OnOffVariable, *RateRelationship,
      *ProportionRelationship;
  QActionGroup *Tools;
  // "Animar", "Parar", "Valores antes de animar", "Zerar valores", "Zerar relógio".
  QAction *Play, *Pause, *Restore, *Zero, *ZeroClock;
  // F5: starts the animation, or stops the one that runs.
  QAction *PlayOrPause;
};

// The actions, children of `owner`, with their captions ("Animar"), the tool bar's hints
// (the caption, the key and how to use it: "Animar (F5)" and a line) and pictures; the
// drawing tool "Seleção" checked.
TWindowActions CreateWindowActions(QObject *owner);

// The commands of the two states of the window: editing, or animating (when only "Parar"
// and the keys that stop remain).
void ShowAnimationState(const TWindowActions &actions, bool animating);

} // namespace causim
