#pragma once
// Start-up loading of the tables read as whole lists. Every other table loads on first lookup.
// Like every configuration manager, a singleton reached through instance() (ConfigUtil.h).
namespace game {

class MainConfigMgr {
public:
    static MainConfigMgr& instance();

    // Once, before the services start, so that they may use every eager table.
    // The eager tables; false when one of them did not load (each is logged).
    bool Init();
};

}  // namespace game
