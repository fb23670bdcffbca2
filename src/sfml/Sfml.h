#pragma once

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/OutputSoundFile.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Transformable.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/WindowHandle.hpp>

#include <cstdint>
#include <optional>
#include <string>

// What differs between SFML 2 (2.5 and 2.6) and SFML 3, said once in the
// game's words: the build compiles the one implementation of the SFML it finds
// (Sfml2.cpp or Sfml3.cpp), and everything else calls SFML through what both
// versions spell alike or through these. Where SFML 3 gave up a state that the
// game relies on (a sprite without a picture, a text without a font), the
// SFML 3 side keeps the state's meaning: it draws nothing.

// Events: the kinds the game answers, a few that it must leave alone, and for
// keys the key.
enum class WindowEventKind {
    Closed,
    KeyPressed,
    KeyReleased,
    LostFocus,
    GainedFocus,
    TextEntered,
    MouseMoved,
    MouseButtonPressed,
    MouseButtonReleased,
    MouseWheelScrolled,
    Other
};

struct WindowEvent {
    WindowEventKind kind = WindowEventKind::Other;
    sf::Keyboard::Key key = sf::Keyboard::Key::Unknown;
};

WindowEvent describe(const sf::Event& event);
// An event as the window delivers it, without modifiers, for the programs
// that feed the game events: the tests, the benchmark and the screenshots tool.
sf::Event makeEvent(WindowEventKind kind, sf::Keyboard::Key key = sf::Keyboard::Key::Unknown);
std::optional<sf::Event> nextEvent(sf::Window& window);

// A window with a title bar and a close button, not resizable.
void openWindow(sf::RenderWindow& window, sf::Vector2u size, const std::string& title);
sf::WindowHandle nativeHandle(const sf::Window& window);
void setIcon(sf::Window& window, const sf::Image& icon);

// Rectangles' corners and sides, for sf::IntRect and sf::FloatRect.
template <typename T>
T left(const sf::Rect<T>& rect);
template <typename T>
T top(const sf::Rect<T>& rect);
template <typename T>
T width(const sf::Rect<T>& rect);
template <typename T>
T height(const sf::Rect<T>& rect);
bool intersects(const sf::FloatRect& a, const sf::FloatRect& b);

// Pictures in memory and on the graphics card, made at a size.
void makeImage(sf::Image& image, sf::Vector2u size, sf::Color fill);
// From rows of RGBA bytes, top first.
void makeImage(sf::Image& image, sf::Vector2u size, const std::uint8_t* pixels);
sf::Color pixelAt(const sf::Image& image, unsigned x, unsigned y);
void setPixelAt(sf::Image& image, unsigned x, unsigned y, sf::Color colour);
bool makeTexture(sf::Texture& texture, sf::Vector2u size);
bool makeRenderTexture(sf::RenderTexture& target, sf::Vector2u size);

// A sprite that shows no picture until it is given one; giving it one keeps
// the cell already chosen, or shows the whole picture where none is; and the
// picture a sprite shows (none for such a sprite).
sf::Sprite spriteWithoutPicture();
void showPicture(sf::Sprite& sprite, const sf::Texture& picture);
const sf::Texture* pictureOf(const sf::Sprite& sprite);

// A text that draws nothing until it is given a font.
sf::Text textWithoutFont();
// Shows the text in `font`; without one (a font that failed to load) the text
// draws nothing, where a font without glyphs would draw a white dot a letter.
void showInFont(sf::Text& text, const sf::Font* font);
sf::Text textInFont(const sf::Font& font, const std::string& string, unsigned characterSize);
bool openFont(sf::Font& font, const std::string& path);
// The font a text is shown in; none for a text without one.
const sf::Font* fontOf(const sf::Text& text);

// Turns the object further by `degrees`, clockwise.
void rotateBy(sf::Transformable& object, float degrees);
float rotationDegrees(const sf::Transformable& object);

// Plays a music, or nothing where it did not open.
void playMusic(sf::Music& music);
// Stops a music, silencing it at once: the frame never waits for SFML's
// streaming. The next playMusic starts it from its beginning.
void stopMusic(sf::Music& music);
// Takes a music that stopMusic silenced back to its beginning, which may wait
// for SFML's streaming for up to 10 ms; whether there was anything to do.
// playMusic does it first if it is still to do.
bool finishStopping(sf::Music& music);
void setLooping(sf::Music& music, bool looping);
bool isLooping(const sf::Music& music);
const sf::SoundBuffer* bufferOf(const sf::Sound& sound);
// One channel of 16-bit samples.
bool loadMonoSamples(sf::SoundBuffer& buffer, const std::int16_t* samples, std::size_t count, unsigned sampleRate);
bool openMonoSoundFile(sf::OutputSoundFile& file, const std::string& path, unsigned sampleRate);

// The audio engine's output, chosen before any sound exists, as the engine
// keeps the output it first opens: whether it finds a sound device to play
// on, asked without opening one for good, and the engine told to play
// through its output that plays nothing (OpenAL Soft's null driver under
// SFML 2, SFML 3's null device); false where it cannot be.
bool soundDeviceFound();
bool playThroughSilentOutput();
