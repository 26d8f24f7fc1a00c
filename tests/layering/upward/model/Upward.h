// Not built: the layering check's own test reads these includes.
#include "editor/uEditor.h"
#include "platform/Surface.h"
#include "uVar.h"
#include <QString>
