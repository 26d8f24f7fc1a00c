// The one place where a failure becomes the message box the windows show: its icon, its
// text and the detail under it. The windows show it through their own ShowMessage (tests put
// in their own), so this file shows nothing itself.
#pragma once

#include "platform/Result.h"

#include <QMessageBox>
#include <QString>

#include <functional>

namespace causim {

// A message box with one OK button, as TWindowDialogs::ShowMessage shows it.
using TShowMessage =
    std::function<void(QMessageBox::Icon icon, const QString &text, const QString &detail)>;

struct TResultMessage {
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  QString Text;
  QString Detail;
};

// The box of a failure of the command `heading` says could not be done ("Não foi possível
// abrir ..."): a file that is not a model of this version is no error of the user's, only
// information: the refusal itself, the file under it. Every other failure is critical: the
// heading, the reason under it ("linha N: ..." for a line). Ok has no box (no icon).
TResultMessage ResultMessage(const TResult &result, const QString &heading);

// Shows the box of a failed result through `show`; true, showing nothing, on success.
bool ReportResult(const TShowMessage &show, const TResult &result, const QString &heading);

} // namespace causim
