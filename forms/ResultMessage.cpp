// Message boxes of failures.
#include "forms/ResultMessage.h"

#include <QFile>

namespace causim {

// The switch names each kind and has no default, so a compiler that checks enums can point out a
// kind added later. Until it is handled, such a kind gets the critical box.
TResultMessage ResultMessage(const TResult &result, const QString &heading) {
  switch (result.Kind) {
  case TResultKind::Ok:
    return {};
  // A refusal drops `heading`: its reason is the text, and the file name's bytes are decoded as Qt
  // decodes file names.
  case TResultKind::Refused:
    return {QMessageBox::Information, QString::fromStdString(result.Reason),
            QFile::decodeName(QByteArray::fromStdString(result.File))};
  case TResultKind::FileError:
  case TResultKind::BadLine:
  case TResultKind::BadInput:
  case TResultKind::BadUsage:
  case TResultKind::Unexpected:
    break;
  }
  return {QMessageBox::Critical, heading, QString::fromStdString(result.Message())};
}

bool ReportResult(const TShowMessage &show, const TResult &result, const QString &heading) {
  if (result.Ok())
    return true;
  const TResultMessage message = ResultMessage(result, heading);
  show(message.Icon, message.Text, message.Detail);
  return false;
}

} // namespace causim
