// The relationship dialog without its widgets: captions built from the variables' short
// names, the state of its radio buttons, loading and storing.
#pragma once

#include <string>

namespace causim {

class TRelacionamento;

// A name of more than 32 characters becomes its first 29 characters and "..."; shorter
// names stay whole. Characters, not bytes: accents count once.
std::string ShortName(const std::string &utf8);

class TRelationshipDialogModel {
public:
  // Captions, kind, direction, state and strength from `Relationship`.
  void FormShow();
  void StoreIntoRelationship();

  TRelacionamento *Relationship = nullptr;

  // Captions of the kind group.
  std::string Tipo1Caption; // bTipo1: "S" determina quanto
  std::string Tipo1Label;   // lTipo1: "T" vai mudar.
  std::string Tipo2Caption; // bTipo2: "S" determina o valor de
  std::string Tipo2Label;   // lTipo2: "T".

  // Control states, as the form starts.
  bool Rate = true;      // bTipo1 (else bTipo2)
  bool Same = true;      // bMesma (else bOposta)
  bool Awake = true;     // bAcordado (else bDormindo)
  int StrengthIndex = 1; // 0 bFraco, 1 bNormal, 2 bForte
};

} // namespace causim
