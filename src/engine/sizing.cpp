#include "engine/sizing.h"
