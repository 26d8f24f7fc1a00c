/*
 * Reads the text of option arguments into integers, picture sizes, shards, overrides and sweeps.
 * ParseSet and ParseSweep both let ParseParameter split off the name and field, then read what
 * follows the '=' themselves. The integer, size and shard readers only tell that a text does not
 * fit, while ParseSet and ParseSweep return the message for the user. A failed ParseSize or
 * ParseShard leaves its output arguments untouched; a failed ParseSet or ParseSweep may already
 * have filled in the parameter.
 */
#include "cli/OptionValues.h"

#include "platform/NumberFormat.h"
#include "platform/UserText.h"

namespace causim {

namespace {

TResult Usage(std::string reason) {
  return TResult::Failure(TResultKind::BadUsage, std::move(reason));
}

// The number readers skip leading spaces, as the model file's lines need; an argument
// may not start with one.
bool StartsWithSpace(const std::string &text) {
  return !text.empty() && text[0] == ' ';
}

// A number as scripts write it: a point for the decimals, whatever the user's locale.
std::optional<double> ParseNumber(const std::string &text) {
  if (text.empty() || StartsWithSpace(text))
    return std::nullopt;
  return ParseDouble(text, '.');
}

// NAME.FIELD before the last '=', split at the last '.': names may hold dots, fields not.
TResult ParseParameter(const std::string &option, const std::string &text, TParameter &parameter,
                       std::string &value) {
  // With "Rio.Norte.level=2.5" the '=' is at 15 and the '.' at 9, giving object "Rio.Norte", field
  // "level" and value "2.5". Searching back from the '=' keeps the decimal point of the value from
  // being taken for the separator.
  const size_t equals = text.rfind('=');
  const size_t dot = equals == std::string::npos ? equals : text.rfind('.', equals);
  // A dot at 0 means an empty object name. An empty field gets past this test and goes on to the
  // comparison with the known fields.
  if (equals == std::string::npos || dot == std::string::npos || dot == 0)
    return Usage(Fill(option == "--set" ? Tr("CommandLine", "%1 pede NOME.CAMPO=VALOR: %2")
                                        : Tr("CommandLine", "%1 pede NOME.CAMPO=DE:ATE:N: %2"),
                      {option, text}));
  parameter.Object = text.substr(0, dot);
  parameter.Field = text.substr(dot + 1, equals - dot - 1);
  parameter.Text = text.substr(0, equals);
  value = text.substr(equals + 1);
  for (const char *f : kParameterFields)
    if (parameter.Field == f)
      return TResult::Success();
  return Usage(Fill(Tr("CommandLine", "%1: campo desconhecido \"%2\" (os campos são %3): %4"),
                    {option, parameter.Field, NamesInWords(kParameterFields), text}));
}

} // namespace

std::optional<int> ArgumentInt(const std::string &text) {
  return StartsWithSpace(text) ? std::nullopt : ParseInt(text);
}

std::optional<long long> ArgumentInt64(const std::string &text) {
  return StartsWithSpace(text) ? std::nullopt : ParseInt64(text);
}

bool ParseSize(const std::string &text, int &width, int &height) {
  const size_t x = text.find('x');
  if (x == std::string::npos)
    return false;
  // Splits at the first 'x': "800x600" gives 800 and 600.
  const auto w = ArgumentInt(text.substr(0, x)), h = ArgumentInt(text.substr(x + 1));
  if (!w || !h)
    return false;
  if (*w < 1 || *h < 1 || *w > kMaxPictureSide || *h > kMaxPictureSide)
    return false;
  width = *w;
  height = *h;
  return true;
}

bool ParseShard(const std::string &text, TShard &shard) {
  const size_t slash = text.find('/');
  if (slash == std::string::npos)
    return false;
  const auto index = ArgumentInt(text.substr(0, slash)),
             count = ArgumentInt(text.substr(slash + 1));
  // The count needs no lower test of its own, since 1 <= index <= count implies it; ShardRunCount
  // divides by that count. "2/4" passes, "0/4" and "5/4" do not.
  if (!index || !count || *index < 1 || *index > *count || *count > kMaxSweepRuns)
    return false;
  shard = {*index, *count};
  return true;
}

TResult ParseSet(const std::string &text, TOverride &set) {
  std::string value;
  if (TResult named = ParseParameter("--set", text, set.Parameter, value); !named.Ok())
    return named;
  const auto number = ParseNumber(value);
  if (!number)
    return Usage(Fill(Tr("CommandLine", "--set %1 pede um número com ponto decimal: %2"),
                      {set.Parameter.Text, value}));
  set.Value = *number;
  return TResult::Success();
}

TResult ParseSweep(const std::string &text, TSweep &sweep) {
  std::string range;
  if (TResult named = ParseParameter("--sweep", text, sweep.Parameter, range); !named.Ok())
    return named;
  const size_t first = range.find(':');
  // A missing first colon is passed on as npos; adding 1 to it would wrap to 0 and search the text
  // from its start.
  const size_t second = first == std::string::npos ? first : range.find(':', first + 1);
  std::optional<double> from, to;
  std::optional<int> count;
  // "0:10:5" has its colons at 1 and 4 and reads as from 0, to 10, count 5. With fewer than two
  // colons the three values stay empty and the test below refuses them.
  if (second != std::string::npos) {
    from = ParseNumber(range.substr(0, first));
    to = ParseNumber(range.substr(first + 1, second - first - 1));
    count = ArgumentInt(range.substr(second + 1));
  }
  // Only the count has a range here; From may equal or exceed To, so a descending sweep is
  // accepted.
  if (!from || !to || !count || *count < 1 || *count > kMaxSweepRuns)
    return Usage(Fill(
        Tr("CommandLine", "--sweep %1 pede DE:ATE:N (números com ponto decimal, N de 1 a %2): %3"),
        {sweep.Parameter.Text, std::to_string(kMaxSweepRuns), range}));
  sweep.From = *from;
  sweep.To = *to;
  sweep.Count = *count;
  return TResult::Success();
}

} // namespace causim
