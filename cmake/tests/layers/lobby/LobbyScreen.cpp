#include "economy/contracts/IStore.h"
#include "economy/store/Store.h"
