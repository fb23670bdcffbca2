#pragma once

#include "enemies/Enemy.h"

// A large eye that sinks slowly and flickers in random colours once damaged.
class Eeye : public Enemy {
public:
    explicit Eeye(int x);

    void update() override;

private:
    void loadTexture();
};
