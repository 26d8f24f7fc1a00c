// Model file bytes on disk: reading line by line with its limits, and atomic saving.
#include "editor/ModelFileIO.h"

#include "platform/OutputFile.h"
#include "platform/ReadProblem.h"
#include "platform/TextCodec.h"
#include "platform/UserText.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace causim {

namespace {

// Streams a model file from a descriptor in chunks, cutting the bytes into lines and turning each
// from Windows-1252 to UTF-8; saving takes the reverse path. NextLine calls Fill whenever the
// buffer holds no complete line. Its false means only that no line is left, so a reader calls Open
// first and ReadWell last to tell a full read from a broken one.
constexpr size_t kChunk = 65536;

TResult NotOpened(const std::string &path, const std::string &why) {
  return TResult::Failure(TResultKind::FileError,
                          Fill(Tr("ModelFile", "Não foi possível abrir \"%1\": %2"), {path, why}),
                          path);
}

TResult TooLarge(const std::string &path) {
  return NotOpened(path,
                   Fill(Tr("ModelFile", "o arquivo tem mais de %1 MB, mais do que qualquer modelo"),
                        {std::to_string(kMaxModelFileBytes >> 20)}));
}

} // namespace

std::string LocalPath(const QString &path) {
  return QFile::encodeName(path).toStdString();
}

TModelFileLines::~TModelFileLines() {
  if (fd_ >= 0)
    ::close(fd_);
}

TResult TModelFileLines::Open(const std::string &path) {
  path_ = path;
  const TReadOutcome opened = OpenRegularFile(path, kMaxModelFileBytes, fd_);
  if (opened.Problem == TReadProblem::TooLarge)
    return TooLarge(path);
  if (!opened.Ok())
    return NotOpened(path, ReadProblemReason(opened, kMaxModelFileBytes));
  return TResult::Success();
}

// Drops the bytes already handed out, then adds up to one chunk. A call either adds bytes or sets
// end_, which is what lets NextLine's loop finish.
void TModelFileLines::Fill() {
  buffer_.erase(0, start_);
  start_ = 0;
  const size_t had = buffer_.size();
  buffer_.resize(had + kChunk);
  ssize_t n;
  do
    n = ::read(fd_, buffer_.data() + had, kChunk);
  while (n < 0 && errno == EINTR);
  buffer_.resize(had + (n > 0 ? static_cast<size_t>(n) : 0));
  if (n < 0)
    readErrno_ = errno;
  total_ += n > 0 ? n : 0;
  if (total_ > kMaxModelFileBytes)
    readErrno_ = EFBIG;
  end_ = n <= 0 || readErrno_ != 0;
}

bool TModelFileLines::NextLine(std::string &line) {
  if (fd_ < 0)
    return false;
  size_t known = 0; // bytes after start_ already searched for a line ending
  for (;;) {
    const size_t i = buffer_.find_first_of("\r\n", start_ + known);
    if (i == std::string::npos && end_) {
      if (start_ == buffer_.size())
        return false;
      line = Cp1252ToUtf8(std::string_view(buffer_).substr(start_));
      start_ = buffer_.size();
      return true;
    }
    // A CR at the end of what was read may be the first half of a CR LF.
    if (i != std::string::npos && (buffer_[i] == '\n' || i + 1 < buffer_.size() || end_)) {
      line = Cp1252ToUtf8(std::string_view(buffer_).substr(start_, i - start_));
      // For "ab\r\n" i is 2 and start_ goes to 4, past both bytes; a lone CR or LF is passed as
      // one.
      const bool crLf = buffer_[i] == '\r' && i + 1 < buffer_.size() && buffer_[i + 1] == '\n';
      start_ = i + (crLf ? 2 : 1);
      return true;
    }
    // Kept relative to start_, since Fill moves the unread bytes to the front. With "ab\r" at the
    // buffer's end known is 2, so the next search meets the CR again and can see whether an LF
    // follows.
    known = (i == std::string::npos ? buffer_.size() : i) - start_;
    Fill();
  }
}

TResult TModelFileLines::ReadWell() const {
  if (readErrno_ == EFBIG)
    return TooLarge(path_);
  // Inside the class a plain Fill would name the member that reads a chunk, so the text function
  // needs its namespace.
  if (readErrno_ != 0)
    return TResult::Failure(TResultKind::FileError,
                            causim::Fill(Tr("ModelFile", "Não foi possível ler \"%1\": %2"),
                                         {path_, std::strerror(readErrno_)}),
                            path_);
  return TResult::Success();
}

TResultOf<std::vector<std::string>> LoadModelLines(const std::string &path) {
  TModelFileLines file;
  if (TResult opened = file.Open(path); !opened.Ok())
    return opened;
  std::vector<std::string> lines;
  std::string line;
  while (file.NextLine(line))
    lines.push_back(line);
  // Lines read before a failure are dropped: the caller gets the whole file or the error.
  if (TResult read = file.ReadWell(); !read.Ok())
    return read;
  return lines;
}

std::string ModelFileBytes(const std::vector<std::string> &lines) {
  return Utf8ToCp1252(JoinLinesCrLf(lines));
}

TResult SaveModelLines(const std::string &path, const std::vector<std::string> &lines,
                       TDevices devices) {
  return WriteFileAtomically(path, ModelFileBytes(lines), devices);
}

} // namespace causim
