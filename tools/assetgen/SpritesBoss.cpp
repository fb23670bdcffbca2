#include "assetgen/Sprites.h"

#include "assetgen/Palette.h"
#include "assetgen/Raster.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace sprites {
namespace {

// The weak spot: the game hurts the boss only inside this disc (cell coordinates).
constexpr double coreX = 32.0;
constexpr double coreY = 48.0;
constexpr double coreRadius = 8.0;

// A pixel of one frame. The boss is symmetric about x = 32, so every part is
// drawn in the left half and mirrored.
struct BossPixel {
    int x;
    int y;
    int lx;    // mirrored into the left half
    double px; // the pixel's centre, in the left half
    double py;
    double dx; // from the axis
    int frame;
};

BossPixel bossPixel(int x, int y, int frame)
{
    const int lx = x < 32 ? x : 63 - x;
    const double px = lx + 0.5;
    return {x, y, lx, px, y + 0.5, px - 32.0, frame};
}

// The weak spot, glowing while open and shuttered while covered.
char coreKey(const BossPixel& p, double core)
{
    if (p.frame == 0) {
        if (core < 2.5)
            return 'w';
        return rampKey("rrooyYYw", 1.0 - core / coreRadius + 0.08, p.x, p.y);
    }
    if (std::fabs(p.dx) < 1.0)
        return 'k';
    if (core > coreRadius - 1.0)
        return 'K';
    if ((p.lx == 28 || p.lx == 29) && (p.y == 44 || p.y == 51))
        return '3';
    const double light = 0.55 - 0.06 * (p.py - coreY) + 0.05 * (p.dx + 4);
    return rampKey("123", light, p.x, p.y);
}

// The studded ring round the weak spot.
char coreRingKey(const BossPixel& p)
{
    const double angle = std::atan2(p.py - coreY, p.px - coreX);
    if (std::fmod(angle + 2 * pi + 0.2, pi / 4) < 0.3)
        return 'P';
    return p.py < coreY - 3 ? '3' : (p.py < coreY + 4 ? '2' : '1');
}

// Eyes: slanted glowing slits.
std::optional<char> eyeKey(const BossPixel& p)
{
    const double eyeU = p.px - 23.5;
    const double eyeV = p.py - 28.0 - 0.35 * (p.px - 23.5);
    if (std::fabs(eyeU) <= 3.5 && std::fabs(eyeV) <= 1.0)
        return std::fabs(eyeU) < 1.5 ? 'y' : 'r';
    if (std::fabs(eyeU) <= 4.5 && std::fabs(eyeV) <= 2.0)
        return 'k';
    return std::nullopt;
}

// Head and armoured body.
std::optional<char> bodyKey(const BossPixel& p)
{
    const double ex = p.dx / 17.5;
    const double ey = (p.py - 27.0) / 22.0;
    const double e = ex * ex + ey * ey;
    // The jaw narrows towards the core.
    const bool jaw = p.py > 36 && std::fabs(p.dx) < 13.0 - (p.py - 36) * 0.35;
    if (e > 1.0 && !jaw)
        return std::nullopt;
    // Crest: a violet wedge down the forehead.
    if (p.py > 5 && p.py < 24 && std::fabs(p.dx) < (24 - p.py) * 0.42) {
        if (std::fabs(p.dx) < 1.0)
            return 'v';
        return (p.py < 14 || std::fabs(p.dx) < 2.5) ? 'P' : 'p';
    }
    // Plate seams.
    if (std::fabs(p.py - 36.0 - 0.2 * std::fabs(p.dx)) < 0.5 && std::fabs(p.dx) > 2)
        return 'K';
    if (std::fabs(std::fabs(p.dx) - 9.0 - 0.1 * (p.py - 20)) < 0.5 && p.py > 17 && p.py < 36)
        return 'K';
    const double nz = std::sqrt(std::max(0.0, 1.0 - std::min(1.0, e)));
    const double light = 0.25 + 0.5 * nz - 0.35 * ey + 0.1 * (1 - std::fabs(ex));
    return rampKey("K123", light, p.x, p.y, 6.0);
}

// Side pods with guns pointing down.
std::optional<char> podKey(const BossPixel& p)
{
    const double podX = p.px - 8.0;
    const double podY = p.py - 44.0;
    if (std::fabs(podX) > 3.5 || podY < -6 || podY > 5)
        return std::nullopt;
    if (podY > 1 && std::fabs(podX) > 1.5)
        return '.';
    if (podY > 1)
        return podY > 4 ? 'k' : '2';
    if (std::fabs(podX) < 1.0 && podY > -4 && podY < -1)
        return p.frame == 0 ? 'r' : 'o';
    return rampKey("123", 0.7 - podX * 0.12 - podY * 0.03, p.x, p.y);
}

// Struts from the body to the pods.
std::optional<char> strutKey(const BossPixel& p)
{
    if (p.py > 37 && p.py < 41 && p.px > 10 && p.px < 18)
        return p.py < 38.5 ? '2' : '1';
    return std::nullopt;
}

// One curled horn around (cx, cy): an outward spiral whose root meets the head.
char hornKey(const BossPixel& p)
{
    const double cx = 10.5;
    const double cy = 25.0;
    const double dx = p.px - cx;
    const double dy = p.py - cy;
    const double rho = std::hypot(dx, dy);
    const double theta = std::atan2(dy, dx);
    const double rootAngle = -0.8; // up and to the right, towards the head
    const double phiMax = 2.35 * pi;
    for (int turn = 0; turn < 3; ++turn) {
        double rel = theta - rootAngle;
        while (rel > 0)
            rel -= 2 * pi;
        const double phi = phiMax + rel - 2 * pi * turn;
        if (phi < 0.3 * pi)
            continue;
        const double centre = 1.3 * phi;
        const double half = 0.5 + 0.2 * phi;
        const double across = (rho - centre) / half;
        if (std::fabs(across) > 1.0)
            continue;
        // Growth ridges across the horn, and light on its outer side.
        const double ridge = std::sin(phi * 7.0);
        double light = 0.55 + 0.4 * across - 0.25 * (dy / std::max(rho, 1.0));
        if (ridge > 0.55)
            light -= 0.35;
        return rampKey("mosYY", light, p.lx, p.y, 4.0);
    }
    return '.';
}

// The parts from front to back: the first that covers the pixel colours it.
char bossKey(int x, int y, int frame)
{
    const BossPixel p = bossPixel(x, y, frame);
    const double core = std::hypot(p.px - coreX, p.py - coreY);
    if (core <= coreRadius)
        return coreKey(p, core);
    if (core <= coreRadius + 2.5)
        return coreRingKey(p);
    for (auto part : {eyeKey, bodyKey, podKey, strutKey})
        if (const std::optional<char> key = part(p))
            return *key;
    return hornKey(p);
}

} // namespace

sf::Image bossAries()
{
    sf::Image image = blankImage(128, 64);
    for (int frame = 0; frame < 2; ++frame)
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const char key = bossKey(x, y, frame);
                if (key != '.')
                    putKey(image, frame * 64 + x, y, key);
            }
    outlineCells(image, paletteColor('k'), 64, 64);
    return image;
}

} // namespace sprites
