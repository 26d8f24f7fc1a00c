// Text of a model read failure.
#include "editor/ModelRead.h"

namespace causim {

std::string TReadResult::Message() const {
  switch (Outcome) {
  case Status::Ok:
    return {};
  case Status::Refused:
    return "Este arquivo não pode ser aberto nesta versão do Causim";
  case Status::Failed:
    break;
  }
  return "linha " + std::to_string(Line) + ": esperado " + Expected;
}

} // namespace causim
