// The outcome of opening, reading or saving a model file: success, or what went wrong with
// the file's name and the line. Every caller (the window, the headless mode, the tests)
// gets this one type and decides how to show it; the editor shows no file error itself.
// A value rather than an exception: a bad file is an ordinary answer that each caller
// shows its own way, ReadModel's failed read leaves a partly read model the caller must know of,
// and no exception may pass through Qt's event handlers.
#pragma once

#include <QtGlobal>

#include <string>

namespace causim {

// Shown when a file's first line is not the header of this version's model files.
// Marked for translation: the result's Reason holds it translated.
inline constexpr const char *kRefusedFileMessage =
    QT_TRANSLATE_NOOP("ModelFile", "Este arquivo não pode ser aberto nesta versão do Causim");

struct TModelFileResult {
  enum class Status {
    Ok,        // opened: the model is the file's; saved: the file holds the model
    FileError, // the file could not be opened, read or written: model and file as they were
    Refused,   // wrong header, not a model file of this version: the model as it was
    Failed,    // a bad line stopped the reading: ReadModel keeps the records before it,
               // OpenFile the model as it was
  };
  Status Outcome = Status::Ok;
  std::string File;   // the path as given; empty for lines that came from no file
  int Line = 0;       // 1-based line of a refusal or a bad line; 0 when the file itself failed
  std::string Reason; // what the line should have held, the refusal, or the system's reason

  // "linha N: ..." for a line, or the reason alone: for error boxes and standard error.
  std::string Message() const;
  bool Ok() const { return Outcome == Status::Ok; }
};

} // namespace causim
