#pragma once

// What an entity prints when its picture cannot be read, one text per family
// whatever the file; the entity goes on with an empty picture.
inline constexpr const char* playerTextureFailure = "Player texture cannot load";
inline constexpr const char* bulletTextureFailure = "cannot load Bullet texture";
inline constexpr const char* enemyTextureFailure = "cannot load Enemy texture";
