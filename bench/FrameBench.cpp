// One frame of the engine with 1,000 objects that have per-frame components and
// 1,000 running tweens, driven by the time manager as in the game.
#include "FrameLoad.h"

using bench::BM_Frame1000Objects1000Tweens;
BENCHMARK(BM_Frame1000Objects1000Tweens)->Unit(benchmark::kMicrosecond);
