// The association root on Windows: keys under HKEY_CLASSES_ROOT, each given a default value
// of string type. Built only for Windows; elsewhere the windows_registry_compiles test
// compiles it with mingw-w64 against the real Windows and Qt declarations, but nothing here
// runs or is tested except on Windows.
#include "AssociationRoot.h"
#include "Failure.h"

#include <QCoreApplication>

#include <windows.h>

#include <string>

namespace extreg {
namespace {

QString SystemMessage(LONG code) {
  wchar_t *buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
  QString message = length ? QString::fromWCharArray(buffer, length).trimmed()
                           : QCoreApplication::translate("WindowsRegistry", "erro %1").arg(code);
  LocalFree(buffer);
  return message;
}

} // namespace

struct AssociationRoot::State {
  HKEY key = nullptr;
  QString keyName;
  QStringList written;
};

AssociationRoot::AssociationRoot() : state(std::make_unique<State>()) {}

AssociationRoot::~AssociationRoot() {
  CloseKey();
}

bool AssociationRoot::OpenKey(const QString &key) {
  CloseKey();
  const std::wstring name = key.toStdWString();
  HKEY opened = nullptr;
  if (RegCreateKeyExW(HKEY_CLASSES_ROOT, name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_ALL_ACCESS, nullptr, &opened, nullptr) != ERROR_SUCCESS)
    return false;
  state->key = opened;
  state->keyName = key;
  return true;
}

causim::TResult AssociationRoot::WriteDefault(const QString &text) {
  const std::wstring value = text.toStdWString();
  const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
  const LONG result = RegSetValueExW(state->key, nullptr, 0, REG_SZ,
                                     reinterpret_cast<const BYTE *>(value.c_str()), bytes);
  if (result == ERROR_SUCCESS) {
    const QString place = QStringLiteral("HKEY_CLASSES_ROOT\\") + state->keyName;
    if (!state->written.contains(place))
      state->written.append(place);
    return causim::TResult::Success();
  }
  return FileFailure(
      QCoreApplication::translate("WindowsRegistry",
                                  "Não foi possível gravar o valor de HKEY_CLASSES_ROOT\\%1: %2")
          .arg(state->keyName, SystemMessage(result)));
}

void AssociationRoot::CloseKey() {
  if (state->key)
    RegCloseKey(state->key);
  state->key = nullptr;
  state->keyName.clear();
}

QString AssociationRoot::OpenCommand(const QString &programPath) {
  return u'"' + programPath + QStringLiteral("\" \"%1\"");
}

QString AssociationRoot::IconValue(const QString &programPath) {
  return programPath;
}

// The shell takes any path inside the open command's quotes.
causim::TResult AssociationRoot::LaunchablePath(const QString &programPath, QString &launchable) {
  launchable = programPath;
  return causim::TResult::Success();
}

// The shell is not told; it reads the keys when it next looks a file type up.
void AssociationRoot::AnnounceChanges() {}

QStringList AssociationRoot::WrittenPlaces() const {
  return state->written;
}

} // namespace extreg
