// Not built: the layering check's own test reads these includes.
#  include "../model/uVar.h"
#include "platform/Color.h"
#include <editor/uEditor.h>
