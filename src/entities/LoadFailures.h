#pragma once

// What an entity prints when its picture cannot be read, one text per family
// whatever the file; the entity goes on with an empty picture. Fixed outputs,
// which the tests read byte for byte (docs/architecture.md).
inline constexpr const char* playerTextureFailure = "Player texture cannot load";
inline constexpr const char* bulletTextureFailure = "cannot load Bullet texture";
inline constexpr const char* enemyTextureFailure = "cannot load Enemy texture";
