#include "economy/store/Store.h"
