#include "Screens.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

bool near(sf::Color a, sf::Color b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Colours of the ship and the shot, as in assets/16/player.png and assets/bsimple.png.
const sf::Color wingRed(206, 42, 52);
const sf::Color flameYellow(255, 216, 72);

// The ship's sprite is 64 x 64 at scale 4; its wing tips' red lies 31.5 px
// right of its corner and 33.5 px down, and its circle's centre 31 px right
// and 36 px down.
const sf::Vector2f markToCircle(-0.5f, 2.5f);

// Where the ship flies at the start of a run: it starts at y 800.
const sf::IntRect lowerField(0, 560, 1024, 400);

template <class Test>
int countPixels(const sf::Image& frame, const sf::IntRect& box, Test test)
{
    const int right = std::min<int>(box.left + box.width, static_cast<int>(frame.getSize().x));
    const int bottom = std::min<int>(box.top + box.height, static_cast<int>(frame.getSize().y));
    int count = 0;
    for (int y = std::max(box.top, 0); y < bottom; ++y)
        for (int x = std::max(box.left, 0); x < right; ++x)
            count += test(frame.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)), x, y);
    return count;
}

} // namespace

bool isTextWhite(sf::Color colour)
{
    return near(colour, sf::Color::White, 3);
}

int whitePixels(const sf::Image& frame, const sf::IntRect& box)
{
    return countPixels(frame, box, [](sf::Color colour, int, int) { return isTextWhite(colour); });
}

bool showsText(const sf::Image& frame, const sf::IntRect& box)
{
    // A glyph of the 24-pixel font alone covers more than this.
    return whitePixels(frame, box) >= 30;
}

double titlePictureMatch(const sf::Image& frame, const sf::Image& picture)
{
    const sf::IntRect texts[] = {textBox::hiScore, textBox::pressStart, textBox::credit};
    int compared = 0;
    int same = 0;
    for (unsigned y = 2; y < 960; y += 8)
        for (unsigned x = 2; x < 1024; x += 8) {
            const sf::Vector2i point(static_cast<int>(x), static_cast<int>(y));
            if (std::any_of(std::begin(texts), std::end(texts),
                            [&](const sf::IntRect& box) { return box.contains(point); }))
                continue;
            ++compared;
            same += near(frame.getPixel(x, y), picture.getPixel(x / 4, y / 4), 4);
        }
    return static_cast<double>(same) / compared;
}

bool blackBut(const sf::Image& frame, const sf::IntRect& box)
{
    const sf::IntRect window(0, 0, static_cast<int>(frame.getSize().x), static_cast<int>(frame.getSize().y));
    return countPixels(frame, window,
                       [&](sf::Color colour, int x, int y) {
                           return !box.contains(x, y) && !near(colour, sf::Color::Black, 2);
                       })
        == 0;
}

double meanBrightness(const sf::Image& frame)
{
    const sf::IntRect window(0, 0, static_cast<int>(frame.getSize().x), static_cast<int>(frame.getSize().y));
    double sum = 0;
    countPixels(frame, window, [&](sf::Color colour, int, int) {
        sum += colour.r + colour.g + colour.b;
        return true;
    });
    return sum / (3.0 * window.width * window.height);
}

std::optional<sf::Vector2f> shipMark(const sf::Image& frame)
{
    sf::Vector2f sum;
    const int count = countPixels(frame, lowerField, [&](sf::Color colour, int x, int y) {
        if (!near(colour, wingRed, 4))
            return false;
        sum += sf::Vector2f(static_cast<float>(x), static_cast<float>(y));
        return true;
    });
    // Both wing tips: 2 x 12 pixels.
    if (count < 20)
        return std::nullopt;
    return sum / static_cast<float>(count);
}

sf::Vector2f shipCircleCentre(sf::Vector2f mark)
{
    return mark + markToCircle;
}

bool showsShipCircle(const sf::Image& frame, sf::Vector2f centre)
{
    // Radius 24 with a 2-pixel outline outside it: about 300 white pixels all
    // round, and no white inside, which tells the ring from a white patch.
    const sf::IntRect around(static_cast<int>(centre.x) - 30, static_cast<int>(centre.y) - 30, 60, 60);
    int ring = 0;
    int inside = 0;
    countPixels(frame, around, [&](sf::Color colour, int x, int y) {
        const float distance = std::hypot(static_cast<float>(x) - centre.x, static_cast<float>(y) - centre.y);
        if (isTextWhite(colour)) {
            ring += distance >= 22 && distance <= 28;
            inside += distance < 18;
        }
        return false;
    });
    return ring >= 150 && inside < 20;
}

bool showsShotAbove(const sf::Image& frame, sf::Vector2f mark)
{
    // Above the wing tips the ship has no yellow; the shot starts over its nose.
    const sf::IntRect column(static_cast<int>(mark.x) - 10, 100, 20, static_cast<int>(mark.y) - 100);
    return countPixels(frame, column,
                       [](sf::Color colour, int, int) { return near(colour, flameYellow, 4) || isTextWhite(colour); })
        >= 6;
}

// The share of pixels where two frames of one size differ by more than a
// rounding of the renderer.
double differingShare(const sf::Image& a, const sf::Image& b)
{
    int differing = 0;
    for (unsigned y = 0; y < a.getSize().y; ++y) {
        for (unsigned x = 0; x < a.getSize().x; ++x) {
            const sf::Color p = a.getPixel(x, y), q = b.getPixel(x, y);
            differing += std::abs(p.r - q.r) > 8 || std::abs(p.g - q.g) > 8 || std::abs(p.b - q.b) > 8;
        }
    }
    return static_cast<double>(differing) / (a.getSize().x * a.getSize().y);
}
