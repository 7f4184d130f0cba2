#include "CustomColors.h"
