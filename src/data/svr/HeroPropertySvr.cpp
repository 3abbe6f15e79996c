#include "data/svr/HeroPropertySvr.h"

namespace game {

HeroPropertySvr& HeroPropertySvr::instance() {
    static HeroPropertySvr svr;
    return svr;
}

void HeroPropertySvr::ResetInstance() { instance() = HeroPropertySvr(); }

}  // namespace game
