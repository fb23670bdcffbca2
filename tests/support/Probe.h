#pragma once

#include "entities/DynamicEntity.h"
#include "entities/Tags.h"

#include <functional>
#include <string>

// A leaf that does nothing but report its updates and its destruction.
class Probe : public DynamicEntity {
public:
    std::function<void()> onUpdate;
    bool* destroyed = nullptr;

    explicit Probe(const std::string& probeTag = Tags::untagged, bool* destroyedFlag = nullptr)
        : destroyed(destroyedFlag)
    {
        tag = probeTag;
    }

    ~Probe() override
    {
        if (destroyed)
            *destroyed = true;
    }

    void update() override
    {
        if (onUpdate)
            onUpdate();
    }
};
