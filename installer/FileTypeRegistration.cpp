// RegisterFileType and WriteKeyDefault over the association back end built for the platform.
#include "FileTypeRegistration.h"

#include "AssociationRoot.h"

#include <utility>

namespace extreg {

WriteFailure WriteKeyDefault(AssociationRoot &root, const QString &key, const QString &text) {
  WriteFailure failure;
  if (root.OpenKey(key))
    failure = root.WriteDefault(text);
  root.CloseKey();
  return failure;
}

WriteFailure RegisterFileType(const QString &extension, const QString &description,
                              const QString &programPath) {
  AssociationRoot root;
  const QString typeName = extension.mid(1) + QStringLiteral("_auto_file");
  const std::pair<QString, QString> entries[] = {
      {extension, typeName},
      {typeName, description},
      {typeName + QStringLiteral("\\Shell\\Open\\Command"),
       AssociationRoot::OpenCommand(programPath)},
      {typeName + QStringLiteral("\\DefaultIcon"), AssociationRoot::IconValue(programPath)},
  };
  for (const auto &[key, text] : entries)
    if (WriteFailure failure = WriteKeyDefault(root, key, text))
      return failure;
  root.AnnounceChanges();
  return std::nullopt;
}

} // namespace extreg
