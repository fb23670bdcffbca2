#include "Pilot.h"

#include "KeyEvent.h"

#include "enemies/EnemyKind.h"
#include "entities/DynamicEntity.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr int lookAhead = 60;
constexpr int shortHold = 10;
constexpr int framesBetweenShots = 6;
// Room kept between the ship's circle and a threat's, over the game's own reach.
constexpr float margin = 6;
// A hit this close raises the shield, if there is a charge.
constexpr int shieldWarning = 6;
// Below this the boss would soon fall, and the run with it.
constexpr int bossHitPointsToSpare = 30;

// Where the ship likes to wait: low and in the middle.
const sf::Vector2f home(480, 820);
// The ship's position range; Player::update tests each bound before its step.
constexpr float shipLeft = 0, shipRight = 960, shipTop = 4, shipBottom = 894;
constexpr float windowWidth = 1024;

// The boss's body is tested at this offset from its green circle (Collisions.cpp).
const sf::Vector2f bossBodyOffset(120, 120);

float length(sf::Vector2f v)
{
    return std::hypot(v.x, v.y);
}

// One frame of the ship's movement with the keys of `direction` held.
sf::Vector2f stepShip(sf::Vector2f at, sf::Vector2i direction, float speed)
{
    if (direction.y < 0 && at.y > shipTop)
        at.y -= speed;
    if (direction.y > 0 && at.y < shipBottom)
        at.y += speed;
    if (direction.x < 0 && at.x > shipLeft)
        at.x -= speed;
    if (direction.x > 0 && at.x < shipRight)
        at.x += speed;
    return at;
}

const DynamicEntity* bossOf(const Game& game)
{
    const auto list = game.entitiesByTag.find("boss");
    return list == game.entitiesByTag.end() || list->second.empty() ? nullptr : list->second.front();
}

// The x of the ship's circle in the middle of the widest way between the
// eyes whose circles stand between `top` and `bottom`; none without such eyes
// or without a way between them.
std::optional<float> widestWay(const Game& game, float top, float bottom, float shipRadius)
{
    std::vector<const DynamicEntity*> rows;
    for (const DynamicEntity* entity : game.entities) {
        const float y = entity->hitbox.getPosition().y;
        if (entity->tag == "enemy" && entity->kind == Eye && y > top && y < bottom)
            rows.push_back(entity);
    }
    if (rows.empty())
        return std::nullopt;

    constexpr float sampleStep = 4;
    float runStart = 0, bestStart = 0, bestLength = -1;
    bool inRun = false;
    for (float x = 0; x <= windowWidth; x += sampleStep) {
        bool blocked = false;
        for (const DynamicEntity* eye : rows)
            blocked = blocked
                || std::abs(eye->hitbox.getPosition().x - x) < eye->hitbox.getRadius() + shipRadius + margin;
        if (!blocked && !inRun)
            runStart = x;
        inRun = !blocked;
        if (inRun && x - runStart > bestLength) {
            bestLength = x - runStart;
            bestStart = runStart;
        }
    }
    if (bestLength < 0)
        return std::nullopt;
    return bestStart + bestLength / 2;
}

// Where the ship's circle should be in an eye wall: in the way that stays
// open the farthest up the wall, so that the ship is there before a turn of
// the corridor comes down to it; none outside the walls.
std::optional<float> wallOpening(const Game& game, float shipCentreY, float shipRadius)
{
    constexpr float below = 60;
    for (const float above : {300.0f, 240.0f, 180.0f, 120.0f, 60.0f})
        if (const std::optional<float> way = widestWay(game, shipCentreY - above, shipCentreY + below, shipRadius))
            return way;
    return std::nullopt;
}

} // namespace

std::vector<Pilot::Threat> Pilot::threats(const Game& game)
{
    std::map<const DynamicEntity*, Sighting> seen;
    std::vector<Threat> found;
    for (const DynamicEntity* entity : game.entities) {
        sf::Vector2f centre;
        float radius = 0;
        if (entity->tag == "enemy" || entity->tag == "enemybullet") {
            centre = entity->hitbox.getPosition();
            radius = entity->hitbox.getRadius();
        } else if (entity->tag == "boss") {
            centre = entity->greenCircle.getPosition() + bossBodyOffset;
            radius = entity->greenCircle.getRadius();
        } else {
            continue;
        }
        // A newly merged entity's circle still stands where its constructor
        // left it: the place is good from the second look, the speed from the third.
        Sighting sighting{centre, {0, 0}, 1};
        const auto before = sightings.find(entity);
        if (before != sightings.end()) {
            sighting.count = before->second.count + 1;
            sighting.velocity = centre - before->second.centre;
        }
        seen[entity] = sighting;
        if (sighting.count >= 2)
            found.push_back({centre, sighting.count >= 3 ? sighting.velocity : sf::Vector2f(0, 0), radius});
    }
    sightings = std::move(seen);
    return found;
}

Pilot::Outcome Pilot::tryPlan(const Game& game, const Plan& plan, const std::vector<Threat>& near,
                              sf::Vector2f goal) const
{
    const Player& ship = *game.player;
    const sf::Vector2f circleOffset = ship.hitbox.getPosition() - sf::Vector2f(ship.x, ship.y);
    const float shipRadius = ship.hitbox.getRadius();

    sf::Vector2f at(ship.x, ship.y);
    Outcome outcome{lookAhead + 1, 0};
    float clearance = std::numeric_limits<float>::max();
    for (int frame = 1; frame <= lookAhead; ++frame) {
        at = stepShip(at, frame <= plan.frames ? plan.direction : sf::Vector2i(0, 0), ship.speed);
        const sf::Vector2f centre = at + circleOffset;
        for (const Threat& threat : near) {
            const sf::Vector2f threatAt = threat.centre + threat.velocity * static_cast<float>(frame);
            const float gap = length(centre - threatAt) - threat.radius - shipRadius;
            if (gap < margin && outcome.firstContact > lookAhead)
                outcome.firstContact = frame;
            if (frame <= lookAhead / 2)
                clearance = std::min(clearance, gap);
        }
    }
    const sf::Vector2f fromGoal = at - goal;
    outcome.cost = std::abs(fromGoal.x) + std::abs(fromGoal.y) / 2 - 3 * std::min(clearance, 40.0f);
    return outcome;
}

std::vector<sf::Event> Pilot::holdKeys(sf::Vector2i direction)
{
    struct Binding {
        int axis;
        int sign;
        sf::Keyboard::Key key;
    };
    const Binding bindings[] = {
        {0, -1, sf::Keyboard::A}, {0, 1, sf::Keyboard::D}, {1, -1, sf::Keyboard::W}, {1, 1, sf::Keyboard::S}};
    std::vector<sf::Event> events;
    for (const Binding& binding : bindings) {
        const int was = binding.axis == 0 ? heldDirection.x : heldDirection.y;
        const int now = binding.axis == 0 ? direction.x : direction.y;
        if (was != binding.sign && now == binding.sign)
            events.push_back(keyEvent(sf::Event::KeyPressed, binding.key));
        if (was == binding.sign && now != binding.sign)
            events.push_back(keyEvent(sf::Event::KeyReleased, binding.key));
    }
    heldDirection = direction;
    return events;
}

std::vector<sf::Event> Pilot::nextKeys(const Game& game)
{
    const Player& ship = *game.player;
    const sf::Vector2f shipCentre = ship.hitbox.getPosition();
    const float reachPerFrame = ship.speed;

    std::vector<Threat> near;
    for (const Threat& threat : threats(game)) {
        const float reach = lookAhead * (reachPerFrame + length(threat.velocity)) + threat.radius
                          + ship.hitbox.getRadius() + margin;
        if (length(threat.centre - shipCentre) < reach)
            near.push_back(threat);
    }

    // Where to be: in a wall's opening, away from the boss's rings, or home.
    sf::Vector2f goal = home;
    const DynamicEntity* boss = bossOf(game);
    const sf::Vector2f circleOffset = shipCentre - sf::Vector2f(ship.x, ship.y);
    if (const std::optional<float> openingX = wallOpening(game, home.y + circleOffset.y, ship.hitbox.getRadius())) {
        goal.x = *openingX - circleOffset.x;
    } else if (boss) {
        // The side the boss is leaving, which its circuit takes it farthest from.
        const auto sighting = sightings.find(boss);
        const sf::Vector2f velocity = sighting == sightings.end() ? sf::Vector2f(0, 0) : sighting->second.velocity;
        const float bossX = boss->greenCircle.getPosition().x + bossBodyOffset.x;
        const bool goLeft = velocity.x > 0 || (velocity.x == 0 && bossX > windowWidth / 2);
        goal = sf::Vector2f(goLeft ? shipLeft + 20 : shipRight - 20, shipBottom);
    }

    Plan best{{0, 0}, 0};
    Outcome bestOutcome{-1, 0};
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int frames : {lookAhead, shortHold}) {
                const Plan plan{{dx, dy}, frames};
                const Outcome outcome = tryPlan(game, plan, near, goal);
                if (outcome.firstContact > bestOutcome.firstContact
                    || (outcome.firstContact == bestOutcome.firstContact && outcome.cost < bestOutcome.cost)) {
                    best = plan;
                    bestOutcome = outcome;
                }
            }
        }
    }

    std::vector<sf::Event> events = holdKeys(best.direction);
    iteration += 1;
    const bool spareTheBoss = boss && boss->hp < bossHitPointsToSpare;
    if (iteration % framesBetweenShots == 0 && !spareTheBoss)
        events.push_back(keyEvent(sf::Event::KeyPressed, sf::Keyboard::K));
    if (bestOutcome.firstContact <= shieldWarning && game.energy > 0)
        events.push_back(keyEvent(sf::Event::KeyPressed, sf::Keyboard::L));
    return events;
}
