// Includes headers of the layers the library links: it must compile, so a failure of the
// other probes is the missing header and nothing else.
#include "editor/uEditor.h"
#include "model/uVar.h"
#include "platform/Geometry.h"
