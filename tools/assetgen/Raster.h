#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>

#include <cstdint>
#include <string>
#include <vector>

constexpr double pi = 3.14159265358979323846;

// A picture written as text: one string per row, one palette key per pixel.
using Grid = std::vector<std::string>;

// Small deterministic generator (splitmix64), so every run paints the same pixels
// whatever the standard library's own generators do.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state(seed) {}
    std::uint64_t next();
    int below(int n); // 0 .. n-1
    double unit();    // [0, 1)
    double range(double lo, double hi);

private:
    std::uint64_t state;
};

// Builds a symmetric grid from its left half.
Grid mirrored(const Grid& leftHalf);
Grid flippedLeftRight(const Grid& grid);
Grid flippedUpDown(const Grid& grid);

// Paints the grid's opaque keys at (x, y).
void drawGrid(sf::Image& image, int x, int y, const Grid& grid);

// Paints the visible pixels of part of src at (x, y), each as a factor x factor
// block: pixel art grown without smoothing.
void drawScaled(sf::Image& image, int x, int y, const sf::Image& src, const sf::IntRect& part, int factor);

// Gives every opaque shape inside cell a one-pixel dark rim, on the transparent
// pixels that touch it side by side.
void outlineCell(sf::Image& image, const sf::IntRect& cell, sf::Color ink);

// Source-over compositing of one pixel.
void blendPixel(sf::Image& image, int x, int y, sf::Color src);
sf::Color mix(sf::Color a, sf::Color b, double t);

// Ordered-dither threshold in [0, 1) for a pixel, for painting smooth ramps
// with the palette's few colours.
double bayer(int x, int y);

// Smooth noise in [0, 1] that repeats every periodX by periodY pixels.
double periodicNoise(double x, double y, int periodX, int periodY, int cellSize, std::uint32_t seed);
// Several octaves of it; each octave's cells halve in size.
double periodicFractal(double x, double y, int periodX, int periodY, int cellSize, int octaves, std::uint32_t seed);

// Outlines each cellW x cellH cell of a sheet on its own.
void outlineCells(sf::Image& image, sf::Color ink, int cellW, int cellH);

// Picks one key of a dark-to-light ramp for a level in [0, 1], dithered so that
// curved surfaces shade smoothly with few colours.
char rampKey(const std::string& ramp, double level, int x, int y, double steepness = 2.2);

// Sets one pixel to a palette key; pixels outside the image are ignored.
void putKey(sf::Image& image, int x, int y, char key);

// A sphere lit from the upper left, radius r around (cx, cy) in pixel units
// (pixel centres sit at +0.5), shaded with a dark-to-light ramp, shifted by (ox, oy).
void paintBall(sf::Image& image, double cx, double cy, double r, const std::string& ramp, int ox = 0, int oy = 0);

sf::Image blankImage(unsigned width, unsigned height, sf::Color fill = sf::Color::Transparent);
