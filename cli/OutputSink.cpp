// Standard output or an atomic output file, behind one writer.
#include "cli/OutputSink.h"

#include "platform/UserText.h"

#include <cstdlib>
#include <ostream>

namespace causim {

TResult TOutputSink::Open(const std::string &path, const char *option, std::ostream &out) {
  option_ = option;
  // The stream is borrowed and must outlive the sink. From here on, a null out_ is what tells the
  // other methods to use the file.
  if (IsStandardOutput(path)) {
    out_ = &out;
    return TResult::Success();
  }
  return file_.Open(path, TDevices::WriteIntoWithPipes);
}

bool TOutputSink::Write(std::string_view bytes) {
  if (!out_) {
    file_.Write(bytes);
    return file_.Written().Ok();
  }
  if (*out_)
    out_->write(bytes.data(), std::streamsize(bytes.size()));
  return bool(*out_);
}

TResult TOutputSink::Written() const {
  if (!out_)
    return file_.Written();
  if (*out_)
    return TResult::Success();
  return TResult::Failure(
      TResultKind::FileError,
      Fill(Tr("HeadlessRun", "não foi possível gravar %1 na saída padrão"), {option_}));
}

std::string TOutputSink::SpillFolder() const {
  // A device's own folder is no place for spilled rows, so it shares the temporary folder with
  // standard output. TMPDIR counts only as an absolute path; unset, empty or relative, it gives
  // way to /tmp.
  if (!out_ && !file_.WritesIntoDevice())
    return file_.TargetFolder();
  const char *temporary = std::getenv("TMPDIR");
  return temporary && *temporary == '/' ? temporary : "/tmp";
}

TResult TOutputSink::Commit() {
  if (!out_)
    return file_.Commit();
  // Buffered bytes may fail only when flushed, so the stream's state is read afterwards.
  out_->flush();
  return Written();
}

TResult WriteOutput(const std::string &path, const char *option, std::string_view bytes,
                    std::ostream &out) {
  TOutputSink sink;
  if (TResult opened = sink.Open(path, option, out); !opened.Ok())
    return opened;
  // The result can be ignored: a failed stream stays failed, and Commit reports it.
  sink.Write(bytes);
  return sink.Commit();
}

} // namespace causim
