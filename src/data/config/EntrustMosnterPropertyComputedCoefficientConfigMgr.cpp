/*
 * Supplies the factors that scale entrust monsters, from a table written in code. The first lookup
 * builds the rows into configList, and every lookup scans that list for the matching task type and
 * difficulty. Callers receive the shared row itself, so a change made through the pointer shows in
 * later lookups.
 */
#include "data/config/EntrustMosnterPropertyComputedCoefficientConfigMgr.h"

#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"

namespace game {

namespace {

void Build(std::vector<std::shared_ptr<EntrustMonsterPropertyComputedCoefficientConfig>>& list) {
    using C = EntrustMonsterPropertyComputedCoefficientConfig;
    using T = EntrustTaskType;
    using D = EntrustTaskDiffculty;
    // The five numbers are physical and magic attack, physical and magic defence, then maximum
    // health. OneMonster on Normal thus gives 0.8 for both attacks, 1 for both defences and 2.2
    // for health.
    const C rows[] = {
        C::Ins(T::OneMonster, D::Easy, 0.8f, 0.8f, 1, 1, 1.5f),
        C::Ins(T::OneMonster, D::Normal, 0.8f, 0.8f, 1, 1, 2.2f),
        C::Ins(T::OneMonster, D::Hard, 0.8f, 0.8f, 1, 1, 3),
        C::Ins(T::TargetNumMonster, D::Easy, 0.6f, 0.6f, 0.9f, 0.9f, 0.4f),
        C::Ins(T::TargetNumMonster, D::Normal, 0.7f, 0.6f, 0.9f, 0.9f, 0.7f),
        C::Ins(T::TargetNumMonster, D::Hard, 0.8f, 0.6f, 0.9f, 0.9f, 1),
        C::Ins(T::TargetDuration, D::Easy, 0.5f, 0.5f, 1.2f, 1.2f, 0.7f),
        C::Ins(T::TargetDuration, D::Normal, 0.5f, 0.5f, 1.2f, 1.2f, 0.9f),
        C::Ins(T::TargetDuration, D::Hard, 0.5f, 0.5f, 1.2f, 1.2f, 1.1f),
    };
    // The order matters for the first row: OneMonster on Easy is what an unmatched lookup falls
    // back to.
    for (const C& row : rows) list.push_back(std::make_shared<C>(row));
}

}  // namespace

EntrustMosnterPropertyComputedCoefficientConfigMgr& EntrustMosnterPropertyComputedCoefficientConfigMgr::instance() {
    static EntrustMosnterPropertyComputedCoefficientConfigMgr mgr;
    return mgr;
}

std::shared_ptr<EntrustMonsterPropertyComputedCoefficientConfig>
EntrustMosnterPropertyComputedCoefficientConfigMgr::GetConfig(EntrustTaskType taskType,
                                                              EntrustTaskDiffculty diffculty) {
    // An empty list is the sign that the rows are not built yet, so clearing configList makes the
    // next lookup build them afresh.
    if (configList.empty()) Build(configList);
    for (const auto& row : configList)
        if (row->taskType == taskType && row->difficult == diffculty) return row;
    DebugLogUtil::Log(
        Format("EntrustMosnterPropertyComputedCoefficientConfigMgr get config error, taskType {0}, diffculty {1}",
               {EnumName(taskType), EnumName(diffculty)}));
    return configList[0];
}

}  // namespace game
