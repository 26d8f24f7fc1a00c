// The small rate model the headless tests animate.
#pragma once

#include <string>
#include <vector>

namespace causim {

// Source "Fonte" at level 0.5 (Value ln 3), joined by a normal rate relationship to
// "Alvo" at level 0, plotted in red; `method` is the file's method number.
inline std::vector<std::string> RateModel(const std::string &method = "2") {
  const std::string var = "VARIAVEL------------------------------------------";
  return {"CAUSIM - VERSAO 1.0",
          "",
          var,
          "VARIAVEL CONTINUA",
          "Fonte",
          "100",
          "100",
          "0,5",
          "0",
          "NAO TRACAR GRAFICO",
          "2",
          "ACORDADA",
          "AUTOMUDANCA: DIMINUI",
          "0",
          "COMBINACAO DE RELACIONAMENTOS: SOMA",
          "",
          var,
          "VARIAVEL CONTINUA",
          "Alvo",
          "300",
          "100",
          "0",
          "255",
          "TRACAR GRAFICO",
          "1",
          "ACORDADA",
          "AUTOMUDANCA: DIMINUI",
          "0",
          "COMBINACAO DE RELACIONAMENTOS: SOMA",
          "",
          "RELACIONAMENTO------------------------------------",
          "200",
          "100",
          "0",
          "1",
          "1",
          "DIRECAO: MESMA",
          "ACORDADO",
          "1",
          "",
          "AMBIENTE------------------------------------------",
          method,
          "0",
          "segundos",
          "100",
          "",
          "FIM"};
}

} // namespace causim
