#include "assetgen/Sprites.h"

#include "assetgen/Palette.h"
#include "assetgen/Raster.h"

#include <algorithm>
#include <cmath>

namespace sprites {
namespace {

// The weak spot: the game hurts the boss only inside this disc (cell coordinates).
constexpr double coreX = 32.0;
constexpr double coreY = 48.0;
constexpr double coreRadius = 8.0;

// One curled horn around (cx, cy): an outward spiral whose root meets the head.
char hornKey(double px, double py, int x, int y)
{
    const double cx = 10.5;
    const double cy = 25.0;
    const double dx = px - cx;
    const double dy = py - cy;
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
        return rampKey("mosYY", light, x, y, 4.0);
    }
    return '.';
}

char bossKey(int x, int y, int frame)
{
    // Symmetric about x = 32: work in the left half.
    const int lx = x < 32 ? x : 63 - x;
    const double px = lx + 0.5;
    const double py = y + 0.5;
    const double dx = px - 32.0;

    const double core = std::hypot(px - coreX, py - coreY);
    if (core <= coreRadius) {
        if (frame == 0) {
            if (core < 2.5)
                return 'w';
            return rampKey("rrooyYYw", 1.0 - core / coreRadius + 0.08, x, y);
        }
        if (std::fabs(dx) < 1.0)
            return 'k';
        if (core > coreRadius - 1.0)
            return 'K';
        if ((lx == 28 || lx == 29) && (y == 44 || y == 51))
            return '3';
        const double light = 0.55 - 0.06 * (py - coreY) + 0.05 * (dx + 4);
        return rampKey("123", light, x, y);
    }
    if (core <= coreRadius + 2.5) {
        const double angle = std::atan2(py - coreY, px - coreX);
        if (std::fmod(angle + 2 * pi + 0.2, pi / 4) < 0.3)
            return 'P';
        return py < coreY - 3 ? '3' : (py < coreY + 4 ? '2' : '1');
    }

    // Eyes: slanted glowing slits.
    const double eyeU = px - 23.5;
    const double eyeV = py - 28.0 - 0.35 * (px - 23.5);
    if (std::fabs(eyeU) <= 3.5 && std::fabs(eyeV) <= 1.0)
        return std::fabs(eyeU) < 1.5 ? 'y' : 'r';
    if (std::fabs(eyeU) <= 4.5 && std::fabs(eyeV) <= 2.0)
        return 'k';

    // Head and armoured body.
    const double ex = dx / 17.5;
    const double ey = (py - 27.0) / 22.0;
    const double e = ex * ex + ey * ey;
    // The jaw narrows towards the core.
    const bool jaw = py > 36 && std::fabs(dx) < 13.0 - (py - 36) * 0.35;
    if (e <= 1.0 || jaw) {
        // Crest: a violet wedge down the forehead.
        if (py > 5 && py < 24 && std::fabs(dx) < (24 - py) * 0.42) {
            if (std::fabs(dx) < 1.0)
                return 'v';
            return (py < 14 || std::fabs(dx) < 2.5) ? 'P' : 'p';
        }
        // Plate seams.
        if (std::fabs(py - 36.0 - 0.2 * std::fabs(dx)) < 0.5 && std::fabs(dx) > 2)
            return 'K';
        if (std::fabs(std::fabs(dx) - 9.0 - 0.1 * (py - 20)) < 0.5 && py > 17 && py < 36)
            return 'K';
        const double nz = std::sqrt(std::max(0.0, 1.0 - std::min(1.0, e)));
        const double light = 0.25 + 0.5 * nz - 0.35 * ey + 0.1 * (1 - std::fabs(ex));
        return rampKey("K123", light, x, y, 6.0);
    }

    // Side pods with guns pointing down.
    const double podX = px - 8.0;
    const double podY = py - 44.0;
    if (std::fabs(podX) <= 3.5 && podY >= -6 && podY <= 5) {
        if (podY > 1 && std::fabs(podX) > 1.5)
            return '.';
        if (podY > 1)
            return podY > 4 ? 'k' : '2';
        if (std::fabs(podX) < 1.0 && podY > -4 && podY < -1)
            return frame == 0 ? 'r' : 'o';
        return rampKey("123", 0.7 - podX * 0.12 - podY * 0.03, x, y);
    }
    // Struts from the body to the pods.
    if (py > 37 && py < 41 && px > 10 && px < 18)
        return py < 38.5 ? '2' : '1';

    return hornKey(px, py, lx, y);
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
