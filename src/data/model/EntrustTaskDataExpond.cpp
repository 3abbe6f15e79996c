/*
 * Answers questions about an entrust task by looking up its configuration and its stage anew on
 * each call; nothing is cached here. The stage lookup is the common path: the head icon, monster
 * name and monster count all start from GetLevelConfig and fall back to null, empty or 0 when it
 * fails. The description runs the other way, from the configuration's text through
 * ReplaceDataHolder, which calls back into those readers for the values it needs.
 */
#include "data/model/EntrustTaskDataExpond.h"

#include <vector>

#include "data/config/EntrustTaskConfigMgr.h"
#include "data/config/LevelConfigMgr.h"
#include "data/config/MonsterConfigMgr.h"
#include "data/config/MonsterModelConfig.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/RandomUtil.h"
#include "framework/TexMgr.h"

namespace game {

namespace {

// The model of the stage's first shown monster; null, quietly, when any link is missing.
std::shared_ptr<MonsterModelConfig> FirstShownModel(const LevelConfig& level) {
    // The first element is read below, so an empty list has to leave here.
    if (level.displayMonster.empty()) return nullptr;
    auto monster = MonsterConfigMgr::instance().GetMonsterConfigById(level.displayMonster[0]);
    return monster ? monster->GetModelConfig() : nullptr;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that itself contains the
    // placeholder is not expanded again and the loop ends. `from` must not be empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string PlaceHolder(int i) { return "{" + std::to_string(i) + "}"; }

}  // namespace

std::shared_ptr<EntrustTaskConfig> EntrustTaskDataExpond::GetConfig(const EntrustTaskData& task) {
    return EntrustTaskConfigMgr::instance().GetEntrustTaskConfigById(task.entrustTaskConfigId);
}

std::shared_ptr<LevelConfig> EntrustTaskDataExpond::GetLevelConfig(const std::shared_ptr<EntrustTaskData>& task) {
    // The configuration is only tested, not used: a task whose configuration is unknown gets no
    // stage even if its level id is valid.
    if (!task || !GetConfig(*task)) return nullptr;
    auto level = LevelConfigMgr::instance().GetEntrustLevelConfig(task->levelId);
    if (!level) return nullptr;
    // Binding comes before the return because the readers below count and scale monsters through
    // the bound task.
    level->UpdateData(task);
    return level;
}

std::shared_ptr<const platform::Sprite> EntrustTaskDataExpond::getEntrustTaskHeadIcon(
    const std::shared_ptr<EntrustTaskData>& task) {
    auto level = GetLevelConfig(task);
    if (!level) {
        DebugLogUtil::Log("levelConfig == null");
        return nullptr;
    }
    auto model = FirstShownModel(*level);
    std::shared_ptr<const platform::Sprite> sprite;
    // Without a texture manager the sprite stays null and takes the same logged path as a missing
    // icon.
    if (model && TexMgr::instance) sprite = TexMgr::instance->GetMonsterHeadIconByIconName(model->headIcon);
    if (!sprite) DebugLogUtil::Log("can not get the head icon");
    return sprite;
}

std::string EntrustTaskDataExpond::GetEntrustTaskMonsterName(const std::shared_ptr<EntrustTaskData>& task) {
    auto level = GetLevelConfig(task);
    if (!level) {
        DebugLogUtil::Log("levelConfig == null");
        return "";
    }
    auto model = FirstShownModel(*level);
    return model ? model->monsterName : "";
}

int EntrustTaskDataExpond::GetMonsterNum(const std::shared_ptr<EntrustTaskData>& task) {
    auto level = GetLevelConfig(task);
    if (!level) {
        DebugLogUtil::Log("levelConfig == null");
        return 0;
    }
    return static_cast<int>(level->GetMonsterDataList().size());
}

std::string EntrustTaskDataExpond::AfterReplaceDesc(const std::shared_ptr<EntrustTaskData>& task) {
    auto config = task ? GetConfig(*task) : nullptr;
    // No configuration, no description.
    if (!config) return "";
    return ReplaceDataHolder(task, config->desc);
}

std::string EntrustTaskDataExpond::ReplaceDataHolder(const std::shared_ptr<EntrustTaskData>& task, std::string text) {
    // Testing for the placeholder first spares a stage lookup or a random draw for text that lacks
    // it. The passes run in order 0, 1, 2 over the growing text, so a monster name containing
    // "{2}" would be filled by the last pass.
    for (int i = 0; i < 3; ++i)
        if (text.find(PlaceHolder(i)) != std::string::npos) text = GetDesReplaceData(task, std::move(text), i);
    return text;
}

std::string EntrustTaskDataExpond::GetDesReplaceData(const std::shared_ptr<EntrustTaskData>& task, std::string text,
                                                     int dataType) {
    static const std::vector<std::string> animals = {"野猪", "野熊", "野鸭"};
    switch (dataType) {
        case 0:
            return ReplaceAll(std::move(text), PlaceHolder(0), GetEntrustTaskMonsterName(task));
        case 1:
            // One animal is drawn per call and put in every "{1}" of the text, so a description
            // never mixes two.
            return ReplaceAll(std::move(text), PlaceHolder(1), RandomUtil::RandomInList(animals));
        case 2:
            return ReplaceAll(std::move(text), PlaceHolder(2), std::to_string(GetMonsterNum(task)));
        default:
            DebugLogUtil::Log("委托任务描述占位符替换：没有这种类型的数据");
            return text;
    }
}

}  // namespace game
