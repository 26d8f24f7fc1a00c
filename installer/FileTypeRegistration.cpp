// RegisterFileType and WriteKeyDefault over the association back end built for the platform.
#include "FileTypeRegistration.h"

#include "AssociationRoot.h"

#include <utility>

namespace extreg {

// Registers a file type by writing four key and value pairs in order through one AssociationRoot,
// which gathers the places written across all of them. Entries written before a failure stay in
// place.
causim::TResult WriteKeyDefault(AssociationRoot &root, const QString &key, const QString &text) {
  causim::TResult written;
  if (root.OpenKey(key))
    written = root.WriteDefault(text);
  root.CloseKey();
  return written;
}

causim::TResult RegisterFileType(const QString &extension, const QString &description,
                                 const QString &programPath, QStringList *places) {
  AssociationRoot root;
  const auto tell = [&] {
    if (places)
      *places = root.WrittenPlaces();
  };
  // Dropping the leading dot turns ".csm" into "csm_auto_file", the key the other three entries
  // are built on.
  const QString typeName = extension.mid(1) + QStringLiteral("_auto_file");
  const std::pair<QString, QString> entries[] = {
      {extension, typeName},
      {typeName, description},
      {typeName + QStringLiteral("\\Shell\\Open\\Command"),
       AssociationRoot::OpenCommand(programPath)},
      {typeName + QStringLiteral("\\DefaultIcon"), AssociationRoot::IconValue(programPath)},
  };
  for (const auto &[key, text] : entries)
    if (causim::TResult written = WriteKeyDefault(root, key, text); !written.Ok()) {
      // The places are copied out on failure too, since root and its list end with this call.
      tell();
      return written;
    }
  // Reached only once no write has failed.
  root.AnnounceChanges();
  tell();
  return causim::TResult::Success();
}

} // namespace extreg
