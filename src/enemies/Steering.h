#pragma once

#include <SFML/System/Vector2.hpp>

#include <cstddef>
#include <vector>

class DynamicEntity;

// The length of a vector, taken in single precision as every mover and the
// cannons' aim take it.
float lengthOf(sf::Vector2f v);

// `v` divided by its `length`; (0, 0) when the length is 0 rather than a
// division by it.
sf::Vector2f unitOf(sf::Vector2f v, float length);

// One frame along a route of points: a mover that starts the frame within 3
// pixels of its target stands on it for this frame and takes the next point
// (the last one wraps to the first); otherwise it moves `speed` pixels towards
// it. Returns whether it moved.
bool followRoute(DynamicEntity& mover, const std::vector<sf::Vector2f>& route, std::size_t& index);
