#pragma once
// Fixed numbers of the equipment module.

namespace game {

struct EqModuleConfig {
    // Pieces needed for one compose.
    static constexpr int eqPieceRComposeNeedNum = 10;
    static constexpr int eqPieceSRComposeNeedNum = 10;
};

}  // namespace game
