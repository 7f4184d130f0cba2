#include "ColorFile.h"
