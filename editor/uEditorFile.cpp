// TEditor's model file: WriteModel turns the model and the window's environment values
// into the file's lines; ReadModel rebuilds the model from them, line by line.
#include "editor/uEditor.h"

#include "editor/LineSource.h"
#include "editor/ModelKeywords.h"
#include "editor/ModelRecords.h"
#include "model/VariableClasses.h"
#include "platform/NumberFormat.h"
#include "platform/UserText.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace causim {

namespace kw = keywords;

namespace {

// The kind keyword of a variable's class.
const char *KindKeyword(const TVariavel *v) {
  const TVariableClass c = ClassOf(*v);
  for (const kw::TClassKeyword &k : kw::kClassKeywords)
    if (k.Class == c)
      return k.Keyword;
  // A class without an entry in the table is written as a continuous variable.
  return kw::kContinuous;
}

// Needs the exact keyword; null for any other text, which ReadVariable turns into a bad line.
std::unique_ptr<TVariavel> NewVariableOfKind(const std::string &keyword) {
  for (const kw::TClassKeyword &k : kw::kClassKeywords)
    if (keyword == k.Keyword)
      return std::make_unique<TVariavel>(k.Class);
  return nullptr;
}

// 1-based keyword index in a table of three, or 0.
int KeywordIndex(const std::string &line, const char *const (&table)[3]) {
  // The result matches the enum values 1 to 3 that WriteLines turns into table index value - 1, so
  // the second keyword gives 2; 0 tells the caller to leave its field alone.
  for (int i = 0; i < 3; ++i)
    if (line == table[i])
      return i + 1;
  return 0;
}

// Positions further out than any screen reaches are brought to this distance: the drawing's
// sums stay within int, and every position a screen can hold reads and writes as stored.
constexpr int kFarthestPosition = 1000000;

// For example 2500000 becomes 1000000 and -2500000 becomes -1000000, while 640 stays 640.
int StoredPosition(int position) {
  return std::clamp(position, -kFarthestPosition, kFarthestPosition);
}

// Shown when a file's first line is not the header of this version's model files.
// Marked for translation: the result's Reason holds it translated.
constexpr const char *kRefusedFileMessage =
    QT_TRANSLATE_NOOP("ModelFile", "Este arquivo não pode ser aberto nesta versão do Causim");

// Lets ReadModel take lines already in memory through the same path as any other source. It refers
// to the caller's vector, which must outlive it.
class TVectorLines : public TLineSource {
public:
  explicit TVectorLines(const std::vector<std::string> &lines) : lines_(lines) {}
  bool NextLine(std::string &line) override {
    if (next_ >= lines_.size())
      return false;
    line = lines_[next_++];
    return true;
  }

private:
  const std::vector<std::string> &lines_;
  size_t next_ = 0;
};

// Walks the lines as the format prescribes: NextLine past the end gives empty lines. The
// first line that does not hold what its place asks for stops the reading: it is kept as the
// failure, and every read after it gives nothing, so a record checks Failed() only before
// it uses what it read.
class TLineReader {
public:
  explicit TLineReader(TLineSource &lines) : lines_(lines) {}

  // After a failure neither CurrentLine nor LineIndex moves, so both stay at the line that failed.
  // Past the end the index still counts on, one for each empty line given.
  void NextLine() {
    if (Failed())
      return;
    if (!lines_.NextLine(CurrentLine))
      CurrentLine.clear();
    ++LineIndex;
  }
  // Counts from 1, because the index goes up after each read; 0 means nothing has been read yet.
  int LineNumber() const { return static_cast<int>(LineIndex); }

  // The next line read by `parse`, or a failure naming what was expected (`what`, marked for
  // translation).
  template <class T> T Number(std::optional<T> (*parse)(std::string_view), const char *what) {
    // Gives a zero value on failure, so a record can read all its fields in a row and test
    // Failed() once, as long as it does not use a value as an index before that.
    if (Failed())
      return T{};
    NextLine();
    std::optional<T> v = parse(CurrentLine);
    if (!v) {
      Fail(Tr("ModelFile", what));
      return T{};
    }
    return *v;
  }
  int Int(const char *what) { return Number<int>(ParseInt, what); }
  long long Int64(const char *what) { return Number<long long>(ParseInt64, what); }
  Extended Real(const char *what) { return Number<long double>(ParseReal, what); }
  double Double(const char *what) { return Number<double>(ParseDouble, what); }
  // Any text other than `whenSet` reads as false and is not a failure. After an earlier failure it
  // compares the line that failed, a result the record then throws away.
  bool Flag(const char *whenSet) {
    NextLine();
    return CurrentLine == whenSet;
  }
  void Fail(const std::string &expected) {
    // Keeps the first failure only, with the number of the line last read; a caller that checks a
    // value itself must therefore call Fail before reading on.
    if (!Failed())
      failure_ = TResult::Failure(
          TResultKind::BadLine, Fill(Tr("ModelFile", "esperado %1"), {expected}), {}, LineNumber());
  }
  bool Failed() const { return !failure_.Ok(); }
  const TResult &Failure() const { return failure_; }

  size_t LineIndex = 0;
  std::string CurrentLine;

private:
  TLineSource &lines_;
  TResult failure_;
};

} // namespace

void TEditor::WriteModel(std::vector<std::string> &lines) {
  Run.SetModified(false);
  WriteLines(lines);
}

// The order of the lines is the format: ReadVariable, ReadRelationship and ReadEnvironment take
// them by position, so a line added or moved here needs the same change there. Every record ends
// with an empty line, which the readers skip.
void TEditor::WriteLines(std::vector<std::string> &lines) const {
  const char sep = DecimalSeparator;
  auto real = [sep](Extended v) { return FormatReal(v, sep); };
  lines.clear();
  lines.emplace_back(kw::kHeader);
  lines.emplace_back();
  for (auto &holder : Variables) {
    const TVariavel *v = holder.get();
    lines.emplace_back(kw::kVariableMarker);
    lines.emplace_back(KindKeyword(v));
    lines.push_back(v->Name);
    lines.push_back(FormatInt(v->X));
    lines.push_back(FormatInt(v->Y));
    lines.push_back(real(v->Level));
    // Goes through a signed 32-bit number, as the reader takes the colour with Int; a value with
    // the top bit set is written as negative.
    lines.push_back(FormatInt(static_cast<std::int32_t>(v->Color)));
    lines.emplace_back(v->PlotInGraph ? kw::kPlot : kw::kNoPlot);
    lines.push_back(FormatInt(static_cast<int>(v->IncomingKind)));
    lines.emplace_back(v->Awake ? kw::kVariableAwake : kw::kAsleep);
    lines.emplace_back(v->SelfChangeDecreases ? kw::kSelfChangeDecreases
                                              : kw::kSelfChangeIncreases);
    lines.push_back(real(v->SelfChangeRate));
    if (const int mode = static_cast<int>(v->CombinationMode); mode >= 1 && mode <= 3)
      lines.emplace_back(kw::kCombination[mode - 1]);
    // Only on/off variables have these lines. The reader decides the same way, from the class the
    // kind keyword gave, so both sides stay in step.
    if (v->IsOnOff()) {
      lines.push_back(real(v->Threshold));
      lines.emplace_back(v->SwitchOnBelow ? kw::kSwitchBelow : kw::kSwitchAbove);
      if (const int effect = static_cast<int>(v->EffectWhenOn); effect >= 1 && effect <= 3)
        lines.emplace_back(kw::kEffectWhenOn[effect - 1]);
    }
    lines.emplace_back();
  }
  // Ends are stored as 0-based positions in the order the variables were just written. The map is
  // built once, which spares a search through the list for each end of each relationship.
  const TVariablePositions positions = VariablePositions();
  for (auto &holder : Relationships) {
    const TRelacionamento *r = holder.get();
    lines.emplace_back(kw::kRelationshipMarker);
    lines.push_back(FormatInt(r->X));
    lines.push_back(FormatInt(r->Y));
    lines.push_back(FormatInt(positions.Of(r->Source)));
    lines.push_back(FormatInt(positions.Of(r->Target)));
    lines.push_back(FormatInt(static_cast<int>(r->Kind)));
    lines.emplace_back(r->SameDirection ? kw::kSameDirection : kw::kOppositeDirection);
    lines.emplace_back(r->Awake ? kw::kRelationshipAwake : kw::kAsleep);
    lines.push_back(real(r->Strength));
    lines.emplace_back();
  }
  lines.emplace_back(kw::kEnvironmentMarker);
  lines.push_back(FormatInt(Run.MethodNumber()));
  lines.push_back(FormatInt(Run.Clock()));
  lines.push_back(Run.TimeUnit());
  lines.push_back(FormatInt(Run.Interval()));
  lines.emplace_back();
  lines.emplace_back(kw::kEnd);
}

namespace {

// Starts with CurrentLine on the variable marker and, when all went well, ends with it on the
// first line of the next record. The variable joins the model only once its whole record was read;
// a failure frees it.
void ReadVariable(TLineReader &in, TModelRecords &model, Surface *canvas) {
  in.NextLine();
  // The kind has to come first: the class is given when the object is made, and it decides below
  // whether the on/off lines follow.
  std::unique_ptr<TVariavel> v = NewVariableOfKind(in.CurrentLine);
  if (!v)
    return in.Fail(Tr("ModelFile",
                      "o tipo da variável (\"VARIAVEL CONTINUA\", \"VARIAVEL LIGA-DESLIGA\"...)"));
  v->SetCanvas(canvas);
  in.NextLine();
  v->SetName(in.CurrentLine);
  v->X =
      StoredPosition(in.Int(QT_TRANSLATE_NOOP("ModelFile", "um número inteiro (x da variável)")));
  v->Y =
      StoredPosition(in.Int(QT_TRANSLATE_NOOP("ModelFile", "um número inteiro (y da variável)")));
  v->Level = in.Real(QT_TRANSLATE_NOOP("ModelFile", "um número real (nível da variável)"));
  v->Color = static_cast<TColor>(
      in.Int(QT_TRANSLATE_NOOP("ModelFile", "um número inteiro (cor da variável)")));
  v->PlotInGraph = in.Flag(kw::kPlot);
  v->IncomingKind = static_cast<TRelationshipKind>(in.Int(
      QT_TRANSLATE_NOOP("ModelFile", "um número inteiro (tipo dos relacionamentos que chegam)")));
  v->Awake = in.Flag(kw::kVariableAwake);
  v->SelfChangeDecreases = in.Flag(kw::kSelfChangeDecreases);
  v->SelfChangeRate = in.Double(QT_TRANSLATE_NOOP("ModelFile", "um número real (auto-mudança)"));
  // The line is used up whatever it holds; a text that is no known keyword leaves the mode the new
  // variable started with.
  in.NextLine();
  if (int mode = KeywordIndex(in.CurrentLine, kw::kCombination))
    v->CombinationMode = static_cast<TCombination>(mode);
  if (v->IsOnOff()) {
    v->Threshold = in.Real(QT_TRANSLATE_NOOP("ModelFile", "um número real (limiar)"));
    v->SwitchOnBelow = in.Flag(kw::kSwitchBelow);
    in.NextLine();
    if (int effect = KeywordIndex(in.CurrentLine, kw::kEffectWhenOn))
      v->EffectWhenOn = static_cast<TOnOffOutput>(effect);
  }
  // Every position stays as stored, also beyond the area: the window's area grows to show
  // it, and saving an unedited model gives back the same bytes.
  if (in.Failed())
    return;
  model.Variables.push_back(std::move(v));
  // The first call takes the empty line that closes the record, the second brings the next marker.
  in.NextLine();
  in.NextLine();
}

// Runs after all the variables are read, since the ends are positions in model.Variables and are
// turned into pointers at once. The order of that list must not have changed since the file was
// written.
void ReadRelationship(TLineReader &in, TModelRecords &model, Surface *canvas) {
  auto r = std::make_unique<TRelacionamento>();
  r->SetCanvas(canvas);
  r->X = StoredPosition(
      in.Int(QT_TRANSLATE_NOOP("ModelFile", "um número inteiro (x do relacionamento)")));
  r->Y = StoredPosition(
      in.Int(QT_TRANSLATE_NOOP("ModelFile", "um número inteiro (y do relacionamento)")));
  const int count = static_cast<int>(model.Variables.size());
  // Worded only for a line that fails: a file has tens of thousands of good ones.
  auto range = [count] {
    return count == 0 ? Tr("ModelFile", "uma variável, mas não há variáveis")
                      : Fill(Tr("ModelFile", "a posição de uma variável, de 0 a %1"),
                             {std::to_string(count - 1)});
  };
  // Checks the range while the line just read is still current, so the failure names that line.
  // With 3 variables, 0 to 2 pass, and 3 or -1 fails with "de 0 a 2".
  const auto position = [&](const char *what) {
    const int at = in.Int(what);
    if (!in.Failed() && (at < 0 || at >= count))
      in.Fail(range());
    return at;
  };
  const int source =
      position(QT_TRANSLATE_NOOP("ModelFile", "um número inteiro (origem do relacionamento)"));
  const int target =
      position(QT_TRANSLATE_NOOP("ModelFile", "um número inteiro (destino do relacionamento)"));
  // Must come before the indexing below, as a failed position may lie outside the list.
  if (in.Failed())
    return;
  r->Source = model.Variables[source].get();
  r->Target = model.Variables[target].get();
  r->Source->AddRelationship(r.get());
  r->Target->AddRelationship(r.get());
  // Needs both ends and the position, so it comes after they are set.
  r->UpdateAttachPoints();
  r->Kind = static_cast<TRelationshipKind>(
      in.Int(QT_TRANSLATE_NOOP("ModelFile", "um número inteiro (tipo do relacionamento)")));
  r->SameDirection = in.Flag(kw::kSameDirection);
  r->Awake = in.Flag(kw::kRelationshipAwake);
  r->Strength =
      in.Double(QT_TRANSLATE_NOOP("ModelFile", "um número real (intensidade do relacionamento)"));
  // When both ends are the same variable, the second round finds nothing left to erase.
  if (in.Failed()) {
    // Registered with its variables but not owned by the model: unregister it.
    for (TVariavel *v : {r->Source, r->Target})
      std::erase(v->Relationships, r.get());
    return;
  }
  model.Relationships.push_back(std::move(r));
  in.NextLine();
  in.NextLine();
}

// Stores each value as soon as it is read, so a bad line further on leaves the earlier ones set
// and the later ones empty. TakeRunValues relies on that to tell what the file gave.
void ReadEnvironment(TLineReader &in, TModelRecords &model) {
  const int method =
      in.Int(QT_TRANSLATE_NOOP("ModelFile", "um número inteiro (método de integração)"));
  if (in.Failed())
    return;
  model.Method = method;
  const long long clock = in.Int64(QT_TRANSLATE_NOOP("ModelFile", "um número inteiro (relógio)"));
  if (in.Failed())
    return;
  // CurrentLine is still the line the number came from, so the clock is kept both as a number and
  // as written; this has to happen before the next read.
  model.Clock = {clock, in.CurrentLine};
  // The time unit is free text: whatever the line holds is accepted, an empty line too.
  in.NextLine();
  model.TimeUnit = in.CurrentLine;
  const int interval = in.Int(
      QT_TRANSLATE_NOOP("ModelFile", "um número inteiro não negativo (intervalo do relógio, ms)"));
  // An interval of 0 passes; only a negative one stops the reading, with the same wording as for a
  // line that is no number.
  if (!in.Failed() && interval < 0)
    in.Fail(Tr("ModelFile", "um número inteiro não negativo (intervalo do relógio, ms)"));
  if (!in.Failed())
    model.Interval = interval;
}

} // namespace

// Builds the records apart from any model, so the caller can still decide what to do with them.
// Sections come in a fixed order, variables, relationships, environment, and each ends at the
// first line that is not its marker. On a bad line the records completed before it are returned
// along with the failure.
TModelRead ReadModelRecords(TLineSource &lines, Surface *canvas) {
  TModelRead read;
  TLineReader in(lines);
  in.NextLine();
  if (in.CurrentLine != kw::kHeader) {
    read.Status =
        TResult::Failure(TResultKind::Refused, Tr("ModelFile", kRefusedFileMessage), {}, 1);
    return read;
  }
  // Skips the empty line after the header, then brings the first marker, where the loops below
  // expect to start.
  in.NextLine();
  in.NextLine();
  while (!in.Failed() && in.CurrentLine == kw::kVariableMarker)
    ReadVariable(in, read.Records, canvas);
  while (!in.Failed() && in.CurrentLine == kw::kRelationshipMarker)
    ReadRelationship(in, read.Records, canvas);
  if (!in.Failed() && in.CurrentLine == kw::kEnvironmentMarker)
    ReadEnvironment(in, read.Records);
  // Without a failure this is the default result, which counts as Ok.
  read.Status = in.Failure();
  return read;
}

TResult TEditor::ReadModel(const std::vector<std::string> &lines) {
  TVectorLines source(lines);
  return ReadModel(source);
}

TResult TEditor::ReadModel(TLineSource &lines) {
  // Comes before the reading, so that the flag is cleared even when the header is refused.
  Run.SetModified(false);
  TModelRead read = ReadModelRecords(lines, Canvas);
  if (read.Status.Kind == TResultKind::Refused)
    return read.Status;
  // Only now does the old model go. Clear also makes the kernel forget the old objects and empties
  // the results, so it has to run before the new objects are taken in.
  Clear();
  TakeObjects(read.Records);
  TakeRunValues(read.Records);
  // After a bad line the records before it are in the model but not drawn here; showing them is
  // left to the caller.
  if (read.Status.Ok())
    DrawAll();
  return read.Status;
}

// Moving the lists moves only the owning pointers: the objects keep their addresses, so the links
// between variables and relationships hold. The lists are cleared afterwards because a moved-from
// vector has no promised content. The model must be empty first, or its old variables would be
// freed while its old relationships still point at them.
void TEditor::TakeObjects(TModelRecords &records) {
  Variables = std::move(records.Variables);
  Relationships = std::move(records.Relationships);
  records.Variables.clear();
  records.Relationships.clear();
}

// Sets only what the file gave; a value that was not reached keeps what the run has now.
void TEditor::TakeRunValues(const TModelRecords &records) {
  if (records.Method)
    Run.SetMethodNumber(*records.Method);
  if (records.Clock)
    Run.SetClock(records.Clock->first, records.Clock->second);
  if (records.TimeUnit)
    Run.SetTimeUnit(*records.TimeUnit);
  if (records.Interval)
    Run.SetInterval(*records.Interval);
}

} // namespace causim
