/*
 * Compares the identities of the output's file and the open model's file, and turns a match into a
 * failure that carries the output's path.
 */
#include "forms/OpenModelGuard.h"

#include "editor/ModelFileIO.h"
#include "platform/OutputFile.h"
#include "platform/UserText.h"

namespace causim {

TResult NotTheOpenModel(const QString &output, const QString &model) {
  if (model.isEmpty())
    return TResult::Success();
  const std::string path = LocalPath(output);
  const TResultOf<TFileIdentity> modelFile = IdentifyFile(LocalPath(model));
  const TResultOf<TFileIdentity> outputFile = IdentifyFile(path);
  // The identities are read only once both lookups succeeded. A character device passes even when
  // both paths name it.
  if (!modelFile.Ok() || !outputFile.Ok() || !(*modelFile == *outputFile) ||
      modelFile->CharacterDevice)
    return TResult::Success();
  return TResult::Failure(
      TResultKind::BadInput,
      Fill(Tr("OpenModelGuard",
              "\"%1\" é o arquivo do modelo aberto; escolha outro nome para não perdê-lo."),
           {path}),
      path);
}

} // namespace causim
