/*
 * Gives IStore a concrete, final class without members of its own.
 */
#pragma once

#include "economy/contracts/IStore.h"

class Store final : public IStore {};
