/*
 * Answers the same functions with SFML 3, whose sprites and texts cannot be made without a picture
 * and a font. Two shared objects, noPicture and noFont, fill that place: spriteWithoutPicture and
 * textWithoutFont hand them in, and pictureOf and fontOf recognise them by address and answer
 * null. An empty cell on a sprite, and a transparent fill on a text, carry the rest of the state.
 * Events are a variant here, and stopping a music is a single step, so finishStopping has nothing
 * left to do.
 */
#include "sfml/Sfml.h"

#include <SFML/Window/VideoMode.hpp>

namespace {

// A fully transparent picture of one pixel: a sprite must have a picture, and
// this one shows nothing at any cell, where an empty one would be drawn as a
// white block.
const sf::Texture& noPicture()
{
    // Made at the first call and kept until the program ends, since sprites hold a pointer to it.
    // There must be just one: pictureOf compares its address.
    static const sf::Texture transparent = [] {
        sf::Texture texture;
        (void)texture.loadFromImage(sf::Image(sf::Vector2u(1, 1), sf::Color::Transparent));
        return texture;
    }();
    return transparent;
}

const sf::Font& noFont()
{
    // No file is opened for it; its address is what marks a text as having no font.
    static const sf::Font empty;
    return empty;
}

} // namespace

// The event holds exactly one of these types, so the order of the questions does not matter. getIf
// gives a pointer to the event's data, or null for another type, so a key is read just from an
// event that has one.
WindowEvent describe(const sf::Event& event)
{
    if (event.is<sf::Event::Closed>())
        return {WindowEventKind::Closed, sf::Keyboard::Key::Unknown};
    if (const auto* pressed = event.getIf<sf::Event::KeyPressed>())
        return {WindowEventKind::KeyPressed, pressed->code};
    if (const auto* released = event.getIf<sf::Event::KeyReleased>())
        return {WindowEventKind::KeyReleased, released->code};
    if (event.is<sf::Event::FocusLost>())
        return {WindowEventKind::LostFocus, sf::Keyboard::Key::Unknown};
    if (event.is<sf::Event::FocusGained>())
        return {WindowEventKind::GainedFocus, sf::Keyboard::Key::Unknown};
    if (event.is<sf::Event::TextEntered>())
        return {WindowEventKind::TextEntered, sf::Keyboard::Key::Unknown};
    if (event.is<sf::Event::MouseMoved>())
        return {WindowEventKind::MouseMoved, sf::Keyboard::Key::Unknown};
    if (event.is<sf::Event::MouseButtonPressed>())
        return {WindowEventKind::MouseButtonPressed, sf::Keyboard::Key::Unknown};
    if (event.is<sf::Event::MouseButtonReleased>())
        return {WindowEventKind::MouseButtonReleased, sf::Keyboard::Key::Unknown};
    if (event.is<sf::Event::MouseWheelScrolled>())
        return {WindowEventKind::MouseWheelScrolled, sf::Keyboard::Key::Unknown};
    // Kinds not asked for above, such as a resized window, end as Other with an unknown key.
    return {};
}

sf::Event makeEvent(WindowEventKind kind, sf::Keyboard::Key key)
{
    switch (kind) {
    case WindowEventKind::Closed: return sf::Event::Closed{};
    case WindowEventKind::KeyPressed: {
        // The modifiers keep their default, false, here and in the released key.
        sf::Event::KeyPressed pressed;
        pressed.code = key;
        return pressed;
    }
    case WindowEventKind::KeyReleased: {
        sf::Event::KeyReleased released;
        released.code = key;
        return released;
    }
    case WindowEventKind::LostFocus: return sf::Event::FocusLost{};
    case WindowEventKind::GainedFocus: return sf::Event::FocusGained{};
    case WindowEventKind::TextEntered: return sf::Event::TextEntered{};
    case WindowEventKind::MouseMoved: return sf::Event::MouseMoved{};
    case WindowEventKind::MouseButtonPressed: return sf::Event::MouseButtonPressed{};
    case WindowEventKind::MouseButtonReleased: return sf::Event::MouseButtonReleased{};
    case WindowEventKind::MouseWheelScrolled: return sf::Event::MouseWheelScrolled{};
    // Leaves the switch for the MouseEntered below, which describe does not know and so reports as
    // Other again.
    case WindowEventKind::Other: break;
    }
    return sf::Event::MouseEntered{};
}

std::optional<sf::Event> nextEvent(sf::Window& window)
{
    return window.pollEvent();
}

void openWindow(sf::RenderWindow& window, sf::Vector2u size, const std::string& title)
{
    // Windowed or fullscreen is a state of its own in SFML 3, no longer one of the styles.
    window.create(sf::VideoMode(size, 32), title, sf::Style::Close, sf::State::Windowed, sf::ContextSettings());
}

sf::WindowHandle nativeHandle(const sf::Window& window)
{
    return window.getNativeHandle();
}

void setIcon(sf::Window& window, const sf::Image& icon)
{
    window.setIcon(icon.getSize(), icon.getPixelsPtr());
}

// As the bodies are not in the header, these four templates link just for the types instantiated
// below them.
template <typename T>
T left(const sf::Rect<T>& rect)
{
    return rect.position.x;
}

template <typename T>
T top(const sf::Rect<T>& rect)
{
    return rect.position.y;
}

template <typename T>
T width(const sf::Rect<T>& rect)
{
    return rect.size.x;
}

template <typename T>
T height(const sf::Rect<T>& rect)
{
    return rect.size.y;
}

// The game's rectangles are of whole and of fractional pixels.
template int left(const sf::IntRect&);
template float left(const sf::FloatRect&);
template int top(const sf::IntRect&);
template float top(const sf::FloatRect&);
template int width(const sf::IntRect&);
template float width(const sf::FloatRect&);
template int height(const sf::IntRect&);
template float height(const sf::FloatRect&);

bool intersects(const sf::FloatRect& a, const sf::FloatRect& b)
{
    // The overlap comes back as an optional rectangle, empty when the two merely touch: squares of
    // 10 at x = 0 and x = 10 give false.
    return a.findIntersection(b).has_value();
}

void makeImage(sf::Image& image, sf::Vector2u size, sf::Color fill)
{
    // resize scales nothing: the old pixels are replaced by the fill.
    image.resize(size, fill);
}

void makeImage(sf::Image& image, sf::Vector2u size, const std::uint8_t* pixels)
{
    // Copies width x height x 4 bytes from the pointer, so 3 x 2 pixels take 24.
    image.resize(size, pixels);
}

sf::Color pixelAt(const sf::Image& image, unsigned x, unsigned y)
{
    return image.getPixel(sf::Vector2u(x, y));
}

void setPixelAt(sf::Image& image, unsigned x, unsigned y, sf::Color colour)
{
    image.setPixel(sf::Vector2u(x, y), colour);
}

bool makeTexture(sf::Texture& texture, sf::Vector2u size)
{
    return texture.resize(size);
}

bool makeRenderTexture(sf::RenderTexture& target, sf::Vector2u size)
{
    return target.resize(size);
}

sf::Sprite spriteWithoutPicture()
{
    sf::Sprite sprite(noPicture());
    // The constructor has chosen the whole of noPicture, a cell of 1 x 1. Left so, showPicture
    // would take it for a chosen cell and show one pixel of the real picture.
    sprite.setTextureRect(sf::IntRect());
    return sprite;
}

void showPicture(sf::Sprite& sprite, const sf::Texture& picture)
{
    // The second argument asks for the whole picture. With the empty cell (0, 0, 0, 0) it is true,
    // and a picture of 256 x 240 gets that cell; with a cell (16, 0, 16, 16) it is false and the
    // cell stays.
    sprite.setTexture(picture, sprite.getTextureRect() == sf::IntRect());
}

const sf::Texture* pictureOf(const sf::Sprite& sprite)
{
    const sf::Texture& picture = sprite.getTexture();
    // Compares addresses, not contents: another transparent picture still counts as a picture.
    return &picture == &noPicture() ? nullptr : &picture;
}

sf::Text textWithoutFont()
{
    sf::Text text(noFont());
    text.setFillColor(sf::Color::Transparent);
    return text;
}

void showInFont(sf::Text& text, const sf::Font* font)
{
    // setFont leaves the fill colour alone, so a text from textWithoutFont stays transparent until
    // a colour is set on it.
    if (font)
        text.setFont(*font);
    else
        text.setFillColor(sf::Color::Transparent);
}

sf::Text textInFont(const sf::Font& font, const std::string& string, unsigned characterSize)
{
    return sf::Text(font, string, characterSize);
}

bool openFont(sf::Font& font, const std::string& path)
{
    return font.openFromFile(path);
}

void rotateBy(sf::Transformable& object, float degrees)
{
    object.rotate(sf::degrees(degrees));
}

float rotationDegrees(const sf::Transformable& object)
{
    // Between 0 and 360, 360 itself excluded: turning back by 90 from 0 reads 270.
    return object.getRotation().asDegrees();
}

// SFML 3 stops the program on playing a music that has no file to read.
void playMusic(sf::Music& music)
{
    // The channel count comes from the opened file and is 0 before one is opened; mono gives 1 and
    // stereo 2.
    if (music.getChannelCount() > 0)
        music.play();
}

// SFML 3's stop only tells its audio thread, which reads the music, to stop
// and go back to the beginning: it returns at once.
void stopMusic(sf::Music& music)
{
    music.stop();
}

bool finishStopping(sf::Music&)
{
    // stopMusic leaves no half-done stop behind, so there is never anything to finish.
    return false;
}

void setLooping(sf::Music& music, bool looping)
{
    music.setLooping(looping);
}

bool openMonoSoundFile(sf::OutputSoundFile& file, const std::string& path, unsigned sampleRate)
{
    // The list names the place of each channel and must be as long as the channel count before it.
    return file.openFromFile(path, sampleRate, 1, {sf::SoundChannel::Mono});
}

const sf::Font* fontOf(const sf::Text& text)
{
    const sf::Font& font = text.getFont();
    return &font == &noFont() ? nullptr : &font;
}

bool isLooping(const sf::Music& music)
{
    return music.isLooping();
}

const sf::SoundBuffer* bufferOf(const sf::Sound& sound)
{
    // A sound of SFML 3 always has a buffer, so this is never null.
    return &sound.getBuffer();
}

bool loadMonoSamples(sf::SoundBuffer& buffer, const std::int16_t* samples, std::size_t count, unsigned sampleRate)
{
    return buffer.loadFromSamples(samples, count, 1, sampleRate, {sf::SoundChannel::Mono});
}
