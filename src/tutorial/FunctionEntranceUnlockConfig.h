#pragma once
// The stage whose clearing opens a gated entrance.
namespace game {

struct FunctionEntranceUnlockConfig {
    int chapter = 1;
    int stage = 1;

    FunctionEntranceUnlockConfig() = default;
    FunctionEntranceUnlockConfig(int chapter1, int stage1) : chapter(chapter1), stage(stage1) {}
};

}  // namespace game
