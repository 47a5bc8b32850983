#include "shell/numbers.h"
