// Deliberately includes a header of a layer the library does not link.
#include "model/uVar.h"
