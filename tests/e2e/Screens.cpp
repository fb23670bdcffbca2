#include "e2e/Screens.h"
#include "sfml/Sfml.h"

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
const sf::IntRect lowerField(sf::Vector2i(0, 560), sf::Vector2i(1024, 400));

// The window's pixels that show any of `box`, a box of the frame.
sf::IntRect inWindow(const sf::Image& frame, const sf::IntRect& box)
{
    const float scale = frameScale(frame);
    const int left = static_cast<int>(std::floor(static_cast<float>(::left(box)) * scale));
    const int top = static_cast<int>(std::floor(static_cast<float>(::top(box)) * scale));
    const int right = static_cast<int>(std::ceil(static_cast<float>(::left(box) + width(box)) * scale));
    const int bottom = static_cast<int>(std::ceil(static_cast<float>(::top(box) + height(box)) * scale));
    return {sf::Vector2i(left, top), sf::Vector2i(right - left, bottom - top)};
}

// Where in the frame the centre of a pixel of the window lies, by index: the
// same index at full size.
float inFrame(float windowIndex, float scale)
{
    return (windowIndex + 0.5f) / scale - 0.5f;
}

// How many pixels of the window stand for `count` pixels of the frame.
int scaledCount(const sf::Image& frame, int count)
{
    const float scale = frameScale(frame);
    return static_cast<int>(std::ceil(static_cast<float>(count) * scale * scale));
}

// `box` is in the window's pixels.
template <class Test>
int countPixels(const sf::Image& frame, const sf::IntRect& box, Test test)
{
    const int right = std::min<int>(left(box) + width(box), static_cast<int>(frame.getSize().x));
    const int bottom = std::min<int>(top(box) + height(box), static_cast<int>(frame.getSize().y));
    int count = 0;
    for (int y = std::max(top(box), 0); y < bottom; ++y)
        for (int x = std::max(left(box), 0); x < right; ++x)
            count += test(pixelAt(frame, static_cast<unsigned>(x), static_cast<unsigned>(y)), x, y);
    return count;
}

} // namespace

float frameScale(const sf::Image& frame)
{
    return static_cast<float>(frame.getSize().x) / 1024;
}

bool isTextWhite(sf::Color colour)
{
    return near(colour, sf::Color::White, 3);
}

int whitePixels(const sf::Image& frame, const sf::IntRect& box)
{
    return countPixels(frame, inWindow(frame, box), [](sf::Color colour, int, int) { return isTextWhite(colour); });
}

bool showsText(const sf::Image& frame, const sf::IntRect& box)
{
    // A glyph of the 24-pixel font alone covers more than this.
    return whitePixels(frame, box) >= scaledCount(frame, 30);
}

double titlePictureMatch(const sf::Image& frame, const sf::Image& picture)
{
    const sf::IntRect texts[] = {textBox::hiScore, textBox::pressStart, textBox::credit};
    const float scale = frameScale(frame);
    int compared = 0;
    int same = 0;
    for (unsigned y = 2; y < frame.getSize().y; y += 8)
        for (unsigned x = 2; x < frame.getSize().x; x += 8) {
            // The frame's point at the middle of the window's pixel.
            const float frameX = inFrame(static_cast<float>(x), scale) + 0.5f;
            const float frameY = inFrame(static_cast<float>(y), scale) + 0.5f;
            const sf::Vector2i point(static_cast<int>(frameX), static_cast<int>(frameY));
            if (std::any_of(std::begin(texts), std::end(texts),
                            [&](const sf::IntRect& box) { return box.contains(point); }))
                continue;
            ++compared;
            same += near(pixelAt(frame, x, y),
                         pixelAt(picture, static_cast<unsigned>(frameX / 4), static_cast<unsigned>(frameY / 4)), 4);
        }
    return static_cast<double>(same) / compared;
}

bool blackBut(const sf::Image& frame, const sf::IntRect& box)
{
    const sf::IntRect window(sf::Vector2i(0, 0),
                             sf::Vector2i(static_cast<int>(frame.getSize().x), static_cast<int>(frame.getSize().y)));
    const sf::IntRect shown = inWindow(frame, box);
    return countPixels(frame, window,
                       [&](sf::Color colour, int x, int y) {
                           return !shown.contains(sf::Vector2i(x, y)) && !near(colour, sf::Color::Black, 2);
                       })
        == 0;
}

double meanBrightness(const sf::Image& frame)
{
    const sf::IntRect window(sf::Vector2i(0, 0),
                             sf::Vector2i(static_cast<int>(frame.getSize().x), static_cast<int>(frame.getSize().y)));
    double sum = 0;
    countPixels(frame, window, [&](sf::Color colour, int, int) {
        sum += colour.r + colour.g + colour.b;
        return true;
    });
    return sum / (3.0 * width(window) * height(window));
}

std::optional<sf::Vector2f> shipMark(const sf::Image& frame)
{
    sf::Vector2f sum;
    const float scale = frameScale(frame);
    const int count = countPixels(frame, inWindow(frame, lowerField), [&](sf::Color colour, int x, int y) {
        if (!near(colour, wingRed, 4))
            return false;
        sum += sf::Vector2f(static_cast<float>(x), static_cast<float>(y));
        return true;
    });
    // Both wing tips: 2 x 12 pixels.
    if (count < scaledCount(frame, 20))
        return std::nullopt;
    const sf::Vector2f middle = sum / static_cast<float>(count);
    return sf::Vector2f(inFrame(middle.x, scale), inFrame(middle.y, scale));
}

sf::Vector2f shipCircleCentre(sf::Vector2f mark)
{
    return mark + markToCircle;
}

bool showsShipCircle(const sf::Image& frame, sf::Vector2f centre)
{
    // Radius 24 with a 2-pixel outline outside it: about 300 white pixels all
    // round, and no white inside, which tells the ring from a white patch.
    const float scale = frameScale(frame);
    const sf::IntRect around
        = inWindow(frame,
                   sf::IntRect(sf::Vector2i(static_cast<int>(centre.x) - 30, static_cast<int>(centre.y) - 30),
                               sf::Vector2i(60, 60)));
    int ring = 0;
    int inside = 0;
    countPixels(frame, around, [&](sf::Color colour, int x, int y) {
        const float distance = std::hypot(inFrame(static_cast<float>(x), scale) - centre.x,
                                          inFrame(static_cast<float>(y), scale) - centre.y);
        if (isTextWhite(colour)) {
            ring += distance >= 22 && distance <= 28;
            inside += distance < 18;
        }
        return false;
    });
    return ring >= scaledCount(frame, 150) && inside < 20;
}

bool showsShotAbove(const sf::Image& frame, sf::Vector2f mark)
{
    // Above the wing tips the ship has no yellow; the shot starts over its nose.
    const sf::IntRect column(sf::Vector2i(static_cast<int>(mark.x) - 10, 100),
                             sf::Vector2i(20, static_cast<int>(mark.y) - 100));
    return countPixels(frame, inWindow(frame, column),
                       [](sf::Color colour, int, int) { return near(colour, flameYellow, 4) || isTextWhite(colour); })
        >= scaledCount(frame, 6);
}

// The share of pixels where two frames of one size differ by more than a
// rounding of the renderer.
bool isPicture(const std::optional<sf::Image>& icon, const sf::Image& picture)
{
    if (!icon || icon->getSize() != picture.getSize())
        return false;
    for (unsigned y = 0; y < picture.getSize().y; ++y)
        for (unsigned x = 0; x < picture.getSize().x; ++x) {
            const sf::Color shown = pixelAt(*icon, x, y), drawn = pixelAt(picture, x, y);
            if (shown.a != drawn.a || (drawn.a == 255 && shown != drawn))
                return false;
        }
    return true;
}

double differingShare(const sf::Image& a, const sf::Image& b)
{
    int differing = 0;
    for (unsigned y = 0; y < a.getSize().y; ++y) {
        for (unsigned x = 0; x < a.getSize().x; ++x) {
            const sf::Color p = pixelAt(a, x, y), q = pixelAt(b, x, y);
            differing += std::abs(p.r - q.r) > 8 || std::abs(p.g - q.g) > 8 || std::abs(p.b - q.b) > 8;
        }
    }
    return static_cast<double>(differing) / (a.getSize().x * a.getSize().y);
}
