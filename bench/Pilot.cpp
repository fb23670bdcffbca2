#include "Pilot.h"

#include "enemies/BossAries.h"
#include "enemies/EnemyKind.h"
#include "entities/DynamicEntity.h"
#include "entities/Player.h"
#include "entities/Tags.h"
#include "sfml/Sfml.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace {

constexpr int lookAhead = 60;
// How long a plan waits before it presses its keys, and how long it holds them.
constexpr int waits[] = {0, 8, 16, 24};
constexpr int holds[] = {5, 10, 20, 30, 45, lookAhead};
constexpr int framesBetweenShots = 6;
// Room kept between the ship's circle and a threat's, over the game's own reach.
constexpr float margin = 2;
// A hit this close raises the shield, if there is a charge.
constexpr int shieldWarning = 6;
// Below this the boss would soon fall, and the run with it.
constexpr int bossHitPointsToSpare = 30;

// Where the ship likes to wait: low and in the middle.
const sf::Vector2f home(480, 820);
// The ship's position range; Player::update tests each bound before its step.
constexpr float shipLeft = Player::leftBound, shipRight = Player::rightBound;
constexpr float shipTop = Player::topBound, shipBottom = Player::bottomBound;
constexpr float windowWidth = 1024;

// The boss's body is tested at this offset from its green circle (Collisions.cpp).
const sf::Vector2f bossBodyOffset(BossAries::centreOffset, BossAries::centreOffset);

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
    const auto list = game.entitiesByTag.find(Tags::boss);
    return list == game.entitiesByTag.end() || list->second.empty() ? nullptr : list->second.front();
}

// A span of x where the ship's circle clears every eye of a wall row.
struct Span {
    float left;
    float right;
};

// The spans of one wall row, given the x of its eyes' circles, left to right.
std::vector<Span> openSpans(std::vector<float> eyesX, float reach)
{
    std::sort(eyesX.begin(), eyesX.end());
    std::vector<Span> spans;
    float from = -reach;
    for (const float x : eyesX) {
        if (x - reach > from)
            spans.push_back({from, x - reach});
        from = std::max(from, x + reach);
    }
    spans.push_back({from, windowWidth + reach});
    return spans;
}

// Where the ship's circle should be in an eye wall, none outside the walls.
// The rows yet to come down to the ship are taken from the nearest up (a row
// that has sunk past the ship's middle no longer holds it: the look-ahead
// steers round its last eyes): each one's
// opening narrows the span that keeps the ship clear of all the nearer ones,
// and where the corridor turns so far that a row's opening lies beside that
// span, the ship waits at the span's end on that side, ready to move over as
// soon as the nearer rows let it.
std::optional<float> wallOpening(const Game& game, float shipCentreY, float shipRadius)
{
    constexpr float lookUp = 300;
    // Eyes of a row share one y exactly: the row comes in and sinks as one.
    std::map<float, std::vector<float>, std::greater<float>> rows;
    float reach = 0;
    for (const DynamicEntity* entity : game.entities) {
        if (entity->tag != Tags::enemy || entity->kind != Eye)
            continue;
        const sf::Vector2f at = entity->hitbox.getPosition();
        reach = entity->hitbox.getRadius() + shipRadius + margin;
        if (at.y > shipCentreY - lookUp && at.y < shipCentreY)
            rows[at.y].push_back(at.x);
    }
    if (rows.empty())
        return std::nullopt;

    Span allowed{0, windowWidth};
    for (const auto& [y, eyesX] : rows) {
        // The opening nearest the span: the row's only one, unless shots have opened another.
        Span nearest{0, 0};
        float nearestGap = std::numeric_limits<float>::max();
        for (const Span& span : openSpans(eyesX, reach)) {
            const float gap = std::max({span.left - allowed.right, allowed.left - span.right, 0.0f});
            if (gap < nearestGap) {
                nearestGap = gap;
                nearest = span;
            }
        }
        if (nearestGap > 0)
            return nearest.left >= allowed.right ? allowed.right : allowed.left;
        allowed = {std::max(allowed.left, nearest.left), std::min(allowed.right, nearest.right)};
    }
    return (allowed.left + allowed.right) / 2;
}

} // namespace

std::vector<Pilot::Threat> Pilot::threats(const Game& game)
{
    std::map<const DynamicEntity*, Sighting> seen;
    std::vector<Threat> found;
    for (const DynamicEntity* entity : game.entities) {
        sf::Vector2f centre;
        float radius = 0;
        if (entity->tag == Tags::enemy || entity->tag == Tags::enemyBullet) {
            centre = entity->hitbox.getPosition();
            radius = entity->hitbox.getRadius();
        } else if (entity->tag == Tags::boss) {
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
    // Room beyond which a threat no longer counts against a plan.
    constexpr float ampleRoom = 40;

    sf::Vector2f at(ship.x, ship.y);
    Outcome outcome{lookAhead + 1, 0};
    float clearance = ampleRoom;
    // How far from the goal, over the whole look-ahead: the sooner there, the better.
    float away = 0;
    for (int frame = 1; frame <= lookAhead && outcome.firstContact > lookAhead; ++frame) {
        at = stepShip(at, plan.directionAt(frame), ship.speed);
        away += std::abs(at.x - goal.x) + std::abs(at.y - goal.y) / 2;
        const sf::Vector2f centre = at + circleOffset;
        for (const Threat& threat : near) {
            const sf::Vector2f apart = centre - threat.centre - threat.velocity * static_cast<float>(frame);
            const float distanceSquared = apart.x * apart.x + apart.y * apart.y;
            const float touching = threat.radius + shipRadius;
            if (distanceSquared < (touching + margin) * (touching + margin)) {
                outcome.firstContact = frame;
                break;
            }
            if (frame <= lookAhead / 2 && distanceSquared < (touching + ampleRoom) * (touching + ampleRoom))
                clearance = std::min(clearance, std::sqrt(distanceSquared) - touching);
        }
    }
    outcome.cost = away / lookAhead - clearance;
    return outcome;
}

Pilot::Plan Pilot::bestPlan(const Game& game, const std::vector<Threat>& near, sf::Vector2f goal,
                            Outcome& outcome) const
{
    Plan best{{0, 0}, 0, 0};
    outcome = tryPlan(game, best, near, goal);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0)
                continue;
            for (const int wait : waits) {
                for (const int frames : holds) {
                    const Plan plan{{dx, dy}, wait, frames};
                    const Outcome tried = tryPlan(game, plan, near, goal);
                    if (tried.firstContact > outcome.firstContact
                        || (tried.firstContact == outcome.firstContact && tried.cost < outcome.cost)) {
                        best = plan;
                        outcome = tried;
                    }
                }
            }
        }
    }
    return best;
}

std::vector<sf::Event> Pilot::holdKeys(sf::Vector2i direction)
{
    struct Binding {
        int axis;
        int sign;
        sf::Keyboard::Key key;
    };
    const Binding bindings[] = {{0, -1, sf::Keyboard::Key::A},
                                {0, 1, sf::Keyboard::Key::D},
                                {1, -1, sf::Keyboard::Key::W},
                                {1, 1, sf::Keyboard::Key::S}};
    std::vector<sf::Event> events;
    for (const Binding& binding : bindings) {
        const int was = binding.axis == 0 ? heldDirection.x : heldDirection.y;
        const int now = binding.axis == 0 ? direction.x : direction.y;
        if (was != binding.sign && now == binding.sign)
            events.push_back(makeEvent(WindowEventKind::KeyPressed, binding.key));
        if (was == binding.sign && now != binding.sign)
            events.push_back(makeEvent(WindowEventKind::KeyReleased, binding.key));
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
        const float reach
            = lookAhead * (reachPerFrame + length(threat.velocity)) + threat.radius + ship.hitbox.getRadius() + margin;
        if (length(threat.centre - shipCentre) < reach)
            near.push_back(threat);
    }

    // Where to be: in a wall's opening, away from the boss's rings, or home.
    sf::Vector2f goal = home;
    const DynamicEntity* boss = bossOf(game);
    const sf::Vector2f circleOffset = shipCentre - sf::Vector2f(ship.x, ship.y);
    if (const std::optional<float> openingX = wallOpening(game, shipCentre.y, ship.hitbox.getRadius())) {
        goal.x = *openingX - circleOffset.x;
    } else if (boss) {
        // The side the boss is leaving, which its circuit takes it farthest from.
        const auto sighting = sightings.find(boss);
        const sf::Vector2f velocity = sighting == sightings.end() ? sf::Vector2f(0, 0) : sighting->second.velocity;
        const float bossX = boss->greenCircle.getPosition().x + bossBodyOffset.x;
        const bool goLeft = velocity.x > 0 || (velocity.x == 0 && bossX > windowWidth / 2);
        goal = sf::Vector2f(goLeft ? shipLeft + 20 : shipRight - 20, shipBottom);
    }

    Outcome bestOutcome{};
    const Plan best = bestPlan(game, near, goal, bestOutcome);

    std::vector<sf::Event> events = holdKeys(best.directionAt(1));
    iteration += 1;
    const bool spareTheBoss = boss && boss->hp < bossHitPointsToSpare;
    if (iteration % framesBetweenShots == 0 && !spareTheBoss)
        events.push_back(makeEvent(WindowEventKind::KeyPressed, sf::Keyboard::Key::K));
    if (bestOutcome.firstContact <= shieldWarning && game.energy > 0)
        events.push_back(makeEvent(WindowEventKind::KeyPressed, sf::Keyboard::Key::L));
    return events;
}
