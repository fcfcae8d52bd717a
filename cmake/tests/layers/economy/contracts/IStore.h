/*
 * A bare interface whose virtual destructor allows deletion through the base.
 */
#pragma once

class IStore {
public:
    virtual ~IStore() = default;
};
