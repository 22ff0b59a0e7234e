// The meta-object of the enumeration holder is generated from kit_enums.h beside this file.
#include "kit/core/kit_enums.h"
