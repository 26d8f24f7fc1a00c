// The fixed lines of the model file: header, section markers and keywords.
#pragma once

#include "model/VariableClasses.h"

#include <array>

namespace causim::keywords {

// Spells out the fixed lines of a model file as constants. The variable classes are paired with
// their lines in a table, while the combinations and the on-off outputs find theirs by the enum's
// number less one. All the texts are plain ASCII, so their bytes are the same in Windows-1252 and
// in UTF-8. A changed spelling or a reordered array would no longer match the files already saved.
inline constexpr const char *kHeader = "CAUSIM - VERSAO 1.0";
inline constexpr const char *kEnd = "FIM";
inline constexpr const char *kVariableMarker = "VARIAVEL------------------------------------------";
inline constexpr const char *kRelationshipMarker =
    "RELACIONAMENTO------------------------------------";
inline constexpr const char *kEnvironmentMarker =
    "AMBIENTE------------------------------------------";

// This line is also the start of kContinuousAnyValue, and kOnOff that of kOnOffAnyValue, so a
// class has to be told by the whole line, not by its beginning.
inline constexpr const char *kContinuous = "VARIAVEL CONTINUA";
inline constexpr const char *kContinuousAnyValue = "VARIAVEL CONTINUA QUALQUER VALOR";
inline constexpr const char *kOnOff = "VARIAVEL LIGA-DESLIGA";
inline constexpr const char *kOnOffAnyValue = "VARIAVEL LIGA-DESLIGA QUALQUER VALOR";
struct TClassKeyword {
  TVariableClass Class;
  const char *Keyword;
};
// The size is written by hand: a fifth entry does not compile until the 4 is raised.
inline constexpr std::array<TClassKeyword, 4> kClassKeywords = {{
    {TVariableClass::Continuous, kContinuous},
    {TVariableClass::ContinuousAnyValue, kContinuousAnyValue},
    {TVariableClass::OnOff, kOnOff},
    {TVariableClass::OnOffAnyValue, kOnOffAnyValue},
}};

inline constexpr const char *kPlot = "TRACAR GRAFICO";
inline constexpr const char *kNoPlot = "NAO TRACAR GRAFICO";
// The awake line agrees in gender with what it describes, ACORDADA for a variable and ACORDADO for
// a relationship; kAsleep has one form and needs no pair.
inline constexpr const char *kVariableAwake = "ACORDADA";
inline constexpr const char *kRelationshipAwake = "ACORDADO";
inline constexpr const char *kAsleep = "DORMINDO";
inline constexpr const char *kSelfChangeDecreases = "AUTOMUDANCA: DIMINUI";
inline constexpr const char *kSelfChangeIncreases = "AUTOMUDANCA: AUMENTA";
// Indexed by the number of a TCombination - 1.
inline constexpr const char *kCombination[3] = {
    "COMBINACAO DE RELACIONAMENTOS: SOMA",
    "COMBINACAO DE RELACIONAMENTOS: MULTIPLICACAO",
    "COMBINACAO DE RELACIONAMENTOS: MEDIA ARITIMETICA",
};
inline constexpr const char *kSwitchBelow = "LIGAR ABAIXO";
inline constexpr const char *kSwitchAbove = "LIGAR ACIMA";
// Indexed by the number of a TOnOffOutput - 1.
inline constexpr const char *kEffectWhenOn[3] = {
    "QUANDO LIGADA: IGUAL A",
    "QUANDO LIGADA: FRACO",
    "QUANDO LIGADA: FORTE",
};
inline constexpr const char *kSameDirection = "DIRECAO: MESMA";
inline constexpr const char *kOppositeDirection = "DIRECAO: OPOSTA";

} // namespace causim::keywords
