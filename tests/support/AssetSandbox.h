#pragma once

#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// Runs a test from a scratch folder that holds only the pictures the test
// writes there, so it can tell which file an object reads and what happens
// when the file is missing. The committed art plays no part.
class AssetSandbox {
public:
    AssetSandbox()
        : home(std::filesystem::current_path()),
          root(std::filesystem::temp_directory_path() /
               ("zephyrion-sandbox-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
    {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "assets" / "16");
        std::filesystem::current_path(root);
    }

    ~AssetSandbox()
    {
        std::filesystem::current_path(home);
        std::filesystem::remove_all(root);
    }

    AssetSandbox(const AssetSandbox&) = delete;
    AssetSandbox& operator=(const AssetSandbox&) = delete;

    // Writes assets/16/<name> as a blank picture of the given size.
    void writePicture(const std::string& name, unsigned width, unsigned height)
    {
        sf::Image image;
        image.create(width, height, sf::Color::White);
        ASSERT_TRUE(image.saveToFile((root / "assets" / "16" / name).string()));
    }

private:
    std::filesystem::path home;
    std::filesystem::path root;
};
