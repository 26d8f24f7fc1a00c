// A model editor on a real surface with a plain host, and the worked example of the file
// format (two variables joined by a rate relationship) built through the container.
#pragma once

#include "editor/uEditor.h"

#include <string>
#include <vector>

namespace causim::testing {

struct ModelFileFixture {
  ModelFileFixture() {
    editor.AttachCanvas(&area);
    editor.DecimalSeparator = ',';
  }

  TVariavel *Place(int x, int y, const std::string &name) {
    editor.Mode = TMode::PlacingContinuous;
    editor.DownX = x;
    editor.DownY = y;
    editor.CreateVariable();
    editor.Mode = TMode::Selecting;
    TVariavel *v = editor.Variables.back().get();
    v->SetName(name);
    return v;
  }

  // Chuva at (120, 100), level 0.5; Rio at (300, 100), red, plotted, increasing by itself
  // at 0.05; a normal, same-direction rate relationship from Chuva to Rio; Euler, clock 0,
  // "segundos", 100 ms.
  void BuildWorkedExample() {
    TVariavel *chuva = Place(120, 100, "Chuva");
    chuva->Level = 0.5L;
    TVariavel *rio = Place(300, 100, "Rio");
    rio->Color = 255;
    rio->PlotInGraph = true;
    rio->SelfChangeDecreases = false;
    rio->SelfChangeRate = 0.05;
    editor.LinkSource = chuva;
    editor.LinkTarget = rio;
    editor.LinkKind = TRelationshipKind::Rate;
    editor.CreateRelationship();
    editor.Run.SetMethodNumber(1);
    editor.Run.SetClock(0, "0");
    editor.Run.SetTimeUnit("segundos");
    editor.Run.SetInterval(100);
  }

  static std::vector<std::string> WorkedExampleLines() {
    return {"CAUSIM - VERSAO 1.0",
            "",
            "VARIAVEL------------------------------------------",
            "VARIAVEL CONTINUA",
            "Chuva",
            "120",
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
            "VARIAVEL------------------------------------------",
            "VARIAVEL CONTINUA",
            "Rio",
            "300",
            "100",
            "0",
            "255",
            "TRACAR GRAFICO",
            "1",
            "ACORDADA",
            "AUTOMUDANCA: AUMENTA",
            "0,05",
            "COMBINACAO DE RELACIONAMENTOS: SOMA",
            "",
            "RELACIONAMENTO------------------------------------",
            "210",
            "100",
            "0",
            "1",
            "1",
            "DIRECAO: MESMA",
            "ACORDADO",
            "1",
            "",
            "AMBIENTE------------------------------------------",
            "1",
            "0",
            "segundos",
            "100",
            "",
            "FIM"};
  }

  Surface area{800, 600};
  TPlainEditorHost host;
  TEditor editor{host};
};

} // namespace causim::testing
