// Build tool: fills a packaging file's @NAME@ fields with the values extreg registers (MIME
// type, desktop entry, icon, extension, description), so the packaged files cannot drift
// from what extreg writes.
// Usage: causim_fill_template IN OUT [NAME=VALUE...]   (further fields from the build)
#include "ModelFileType.h"
#include "XdgEntries.h"

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QString>

#include <cstdio>

int main(int argc, char **argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: causim_fill_template IN OUT [NAME=VALUE...]\n");
    return 2;
  }
  QFile in(QString::fromLocal8Bit(argv[1]));
  if (!in.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "causim_fill_template: cannot read %s\n", argv[1]);
    return 1;
  }
  QString text = QString::fromUtf8(in.readAll());
  const QString mimeType = QString::fromLatin1(extreg::kMimeType);
  const QString desktopId = QString::fromLatin1(extreg::kDesktopFileName);
  struct Field {
    QString field;
    QString value;
  };
  QList<Field> fields = {
      {QStringLiteral("@MIME_TYPE@"), mimeType},
      // The icon theme finds a type's icon by the type's name with - for /.
      {QStringLiteral("@MIME_ICON@"), QString(mimeType).replace(u'/', u'-')},
      {QStringLiteral("@DESKTOP_ID@"), desktopId},
      {QStringLiteral("@ICON@"), QString::fromLatin1(extreg::kIconName)},
      {QStringLiteral("@EXTENSION@"), QString(extreg::kModelExtension)},
      {QStringLiteral("@DESCRIPTION@"), QString(extreg::kModelDescription)},
  };
  for (int i = 3; i < argc; ++i) {
    const QString assignment = QString::fromLocal8Bit(argv[i]);
    const qsizetype equals = assignment.indexOf(u'=');
    if (equals < 1) {
      std::fprintf(stderr, "causim_fill_template: not NAME=VALUE: %s\n", argv[i]);
      return 2;
    }
    fields.append({u'@' + assignment.left(equals) + u'@', assignment.mid(equals + 1)});
  }
  for (const Field &f : fields)
    text.replace(f.field, f.value);
  if (text.contains(QRegularExpression(QStringLiteral("@[A-Z_]+@")))) {
    std::fprintf(stderr, "causim_fill_template: %s has a field nobody fills\n", argv[1]);
    return 1;
  }
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text.toUtf8()) < 0) {
    std::fprintf(stderr, "causim_fill_template: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
