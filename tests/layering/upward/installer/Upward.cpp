// Not built: the layering check's own test reads these includes.
#include "platform/RegularFile.h"
#include "platform/Surface.h"
#include "translations/LanguageChoice.h"
