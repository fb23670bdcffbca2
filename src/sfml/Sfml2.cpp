/*
 * Answers the functions of Sfml.h with SFML 2's calls, mostly by handing the arguments on with a
 * size taken apart into its two numbers. Events go both ways: describe turns SFML's event into the
 * game's, makeEvent does the reverse. A sprite without a picture and a text without a font exist
 * in SFML 2 as they are, with a null pointer inside, so nothing is kept for them here. A music's
 * stop is spread over three functions: stopMusic pauses, finishStopping turns the pause into a
 * stop, and playMusic finishes a pending stop before it plays.
 */
#include "sfml/Sfml.h"

// SFML 2's event is a union told apart by its type, so the key is read for the two key events
// alone; for the other kinds those bytes belong to another member.
WindowEvent describe(const sf::Event& event)
{
    switch (event.type) {
    case sf::Event::Closed: return {WindowEventKind::Closed, sf::Keyboard::Key::Unknown};
    case sf::Event::KeyPressed: return {WindowEventKind::KeyPressed, event.key.code};
    case sf::Event::KeyReleased: return {WindowEventKind::KeyReleased, event.key.code};
    case sf::Event::LostFocus: return {WindowEventKind::LostFocus, sf::Keyboard::Key::Unknown};
    case sf::Event::GainedFocus: return {WindowEventKind::GainedFocus, sf::Keyboard::Key::Unknown};
    case sf::Event::TextEntered: return {WindowEventKind::TextEntered, sf::Keyboard::Key::Unknown};
    case sf::Event::MouseMoved: return {WindowEventKind::MouseMoved, sf::Keyboard::Key::Unknown};
    case sf::Event::MouseButtonPressed: return {WindowEventKind::MouseButtonPressed, sf::Keyboard::Key::Unknown};
    case sf::Event::MouseButtonReleased: return {WindowEventKind::MouseButtonReleased, sf::Keyboard::Key::Unknown};
    case sf::Event::MouseWheelScrolled: return {WindowEventKind::MouseWheelScrolled, sf::Keyboard::Key::Unknown};
    default: return {};
    }
}

sf::Event makeEvent(WindowEventKind kind, sf::Keyboard::Key key)
{
    // The fields left unset are zero: the game reads the key code alone.
    sf::Event event{};
    switch (kind) {
    case WindowEventKind::Closed: event.type = sf::Event::Closed; break;
    case WindowEventKind::KeyPressed: event.type = sf::Event::KeyPressed; break;
    case WindowEventKind::KeyReleased: event.type = sf::Event::KeyReleased; break;
    case WindowEventKind::LostFocus: event.type = sf::Event::LostFocus; break;
    case WindowEventKind::GainedFocus: event.type = sf::Event::GainedFocus; break;
    case WindowEventKind::TextEntered: event.type = sf::Event::TextEntered; break;
    case WindowEventKind::MouseMoved: event.type = sf::Event::MouseMoved; break;
    case WindowEventKind::MouseButtonPressed: event.type = sf::Event::MouseButtonPressed; break;
    case WindowEventKind::MouseButtonReleased: event.type = sf::Event::MouseButtonReleased; break;
    case WindowEventKind::MouseWheelScrolled: event.type = sf::Event::MouseWheelScrolled; break;
    // describe has no case for MouseEntered, so an event made as Other comes back as Other.
    case WindowEventKind::Other: event.type = sf::Event::MouseEntered; break;
    }
    if (kind == WindowEventKind::KeyPressed || kind == WindowEventKind::KeyReleased) {
        event.key.code = key;
        event.key.alt = false;
        event.key.control = false;
        event.key.shift = false;
        event.key.system = false;
    }
    return event;
}

std::optional<sf::Event> nextEvent(sf::Window& window)
{
    sf::Event event;
    // pollEvent does not wait, and fills the event only when it returns true; the unfilled one is
    // never handed out.
    if (window.pollEvent(event))
        return event;
    return std::nullopt;
}

void openWindow(sf::RenderWindow& window, sf::Vector2u size, const std::string& title)
{
    // The style Close brings the title bar with it, and leaving out Resize fixes the size. The 32
    // is the colour depth in bits per pixel.
    window.create(sf::VideoMode(size.x, size.y, 32), title, sf::Style::Close, sf::ContextSettings());
}

sf::WindowHandle nativeHandle(const sf::Window& window)
{
    return window.getSystemHandle();
}

void setIcon(sf::Window& window, const sf::Image& icon)
{
    window.setIcon(icon.getSize().x, icon.getSize().y, icon.getPixelsPtr());
}

// The bodies of these four templates stand here and not in the header, so they link just for the
// types instantiated below; a rectangle of another number type needs its own lines there.
template <typename T>
T left(const sf::Rect<T>& rect)
{
    return rect.left;
}

template <typename T>
T top(const sf::Rect<T>& rect)
{
    return rect.top;
}

template <typename T>
T width(const sf::Rect<T>& rect)
{
    return rect.width;
}

template <typename T>
T height(const sf::Rect<T>& rect)
{
    return rect.height;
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
    // Touching edges do not count: a square of 10 at x = 0 and another at x = 10 share the line x
    // = 10 but no area, which gives false.
    return a.intersects(b);
}

void makeImage(sf::Image& image, sf::Vector2u size, sf::Color fill)
{
    image.create(size.x, size.y, fill);
}

void makeImage(sf::Image& image, sf::Vector2u size, const std::uint8_t* pixels)
{
    // Reads width x height x 4 bytes and copies them: a picture of 2 x 2 needs 16.
    image.create(size.x, size.y, pixels);
}

sf::Color pixelAt(const sf::Image& image, unsigned x, unsigned y)
{
    // SFML checks no bounds here or in setPixel: x and y must be below the image's width and
    // height.
    return image.getPixel(x, y);
}

void setPixelAt(sf::Image& image, unsigned x, unsigned y, sf::Color colour)
{
    image.setPixel(x, y, colour);
}

bool makeTexture(sf::Texture& texture, sf::Vector2u size)
{
    return texture.create(size.x, size.y);
}

bool makeRenderTexture(sf::RenderTexture& target, sf::Vector2u size)
{
    return target.create(size.x, size.y);
}

sf::Sprite spriteWithoutPicture()
{
    return sf::Sprite();
}

void showPicture(sf::Sprite& sprite, const sf::Texture& picture)
{
    // False keeps a cell that was set before. SFML 2 still takes the whole picture where the
    // sprite had neither picture nor cell. The sprite holds a pointer, so the picture must outlive
    // it.
    sprite.setTexture(picture, false);
}

const sf::Texture* pictureOf(const sf::Sprite& sprite)
{
    return sprite.getTexture();
}

sf::Text textWithoutFont()
{
    return sf::Text();
}

void showInFont(sf::Text& text, const sf::Font* font)
{
    // Given null, a text from textWithoutFont stays without a font, which SFML 2 draws as nothing.
    if (font)
        text.setFont(*font);
}

sf::Text textInFont(const sf::Font& font, const std::string& string, unsigned characterSize)
{
    return sf::Text(string, font, characterSize);
}

bool openFont(sf::Font& font, const std::string& path)
{
    // SFML reads glyphs from the file as they are needed, so the file must stay in reach for as
    // long as the font is used.
    return font.loadFromFile(path);
}

void rotateBy(sf::Transformable& object, float degrees)
{
    object.rotate(degrees);
}

float rotationDegrees(const sf::Transformable& object)
{
    // SFML keeps the angle from 0 up to 360: an object at 350 turned by 20 more reads 10.
    return object.getRotation();
}

void playMusic(sf::Music& music)
{
    (void)finishStopping(music);
    // On a music still paused this would go on from where it was silenced, hence the call before
    // it.
    music.play();
}

// SFML 2's stop waits for the music's streaming thread, which sleeps 10 ms
// between refills of its buffers, and so can hold a frame up to that long; a
// pause returns at once and silences the music as well. The game pauses no
// music of its own accord, so a paused one is one that stopMusic silenced.
void stopMusic(sf::Music& music)
{
    music.pause();
}

bool finishStopping(sf::Music& music)
{
    // The paused status itself is the note that a stop is pending; after stop the status is
    // Stopped, so a second call returns false.
    if (music.getStatus() != sf::SoundSource::Status::Paused)
        return false;
    music.stop();
    return true;
}

void setLooping(sf::Music& music, bool looping)
{
    music.setLoop(looping);
}

bool openMonoSoundFile(sf::OutputSoundFile& file, const std::string& path, unsigned sampleRate)
{
    return file.openFromFile(path, sampleRate, 1);
}

const sf::Font* fontOf(const sf::Text& text)
{
    return text.getFont();
}

bool isLooping(const sf::Music& music)
{
    return music.getLoop();
}

const sf::SoundBuffer* bufferOf(const sf::Sound& sound)
{
    return sound.getBuffer();
}

bool loadMonoSamples(sf::SoundBuffer& buffer, const std::int16_t* samples, std::size_t count, unsigned sampleRate)
{
    // The count is in samples, not bytes: 44100 of them at a rate of 44100 last one second.
    return buffer.loadFromSamples(samples, count, 1, sampleRate);
}
