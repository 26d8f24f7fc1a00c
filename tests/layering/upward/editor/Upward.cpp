// Not built: the layering check's own test reads these includes.
#include "model/uVar.h"
#include "platform/Surface.h"
#include "tests/TestFolder.h"
