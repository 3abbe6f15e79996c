/*
 * Keeps the paths of object templates in one place for the code that creates them: maps, effects,
 * roles, bullets and backgrounds. Some entries are complete paths and others are prefixes to be
 * joined with a name, so the end of the string decides how an entry may be used.
 */
#pragma once
// Object-template paths. A path ending in "/" is a folder the template's name is appended to.
#include <string>

namespace game {

// The members are inline, so every source file that includes this header shares one set of
// strings. They are not const: an assignment at run time would change the path for all users.
struct PrefabPathConfig {
    // The final slash matters, as plain joining adds none: without it, "Map3" would give
    // "Prefab/ChapterMapMap3".
    static inline std::string CHAPTER_MAP = "Prefab/ChapterMap/";
    // Complete, like the entries that follow down to the skill effects; nothing is appended.
    static inline std::string BE_HIT_EFFECT1 = "Prefab/GameEffect/BeHitEffect/BeHit1";
    static inline std::string BE_HIT_EFFECT2 = "Prefab/GameEffect/BeHitEffect/BeHit2";
    // This path and the next spell "Damge", the two after them "Damage". The text has to match the
    // template's own name, so change it only together with the resource.
    static inline std::string NORMAL_JUMP_DAMAGE_NUM_EFFECT = "Prefab/GameEffect/JumpNormalDamgeNum";
    static inline std::string CRIT_JUMP_DAMAGE_NUM_EFFECT = "Prefab/GameEffect/JumpCritDamgeNum";
    static inline std::string JUMP_SUPPRESS_DAMAGE_NUM_EFFECT = "Prefab/GameEffect/JumpSuppressDamageNum";
    static inline std::string JUMP_BE_SUPPRESS_DAMAGE_NUM_EFFECT = "Prefab/GameEffect/JumpBeSuppressDamageNum";
    static inline std::string FADE_OUT_TREAT_NUM_EFFECT = "Prefab/GameEffect/FadeOutTreatNum";
    static inline std::string ROLE_BE_DIZZY_OVER_HEAD_STAR = "Prefab/GameEffect/DizzyOverHeadStarEffect";
    static inline std::string BE_HIT_SHARP = "Prefab/GameEffect/BeHitSharpEffect";
    static inline std::string ITEM_SPRITE = "Prefab/GameEffect/ItemSprite";
    static inline std::string DROP_ITEM_AND_FLY_EFFECT = "Prefab/GameEffect/DropItemAndFlyEffect";
    static inline std::string DROP_ITEM_AND_FADE_OUT_EFFECT = "Prefab/GameEffect/DropItemAndFadeOutEffect";
    // The skill's name follows the underscore.
    static inline std::string SKILL_VISUAL_EFFECT = "Prefab/SkillVisualEffect/SkillEffect_";
    // Unlike the underscore prefix above, this and the next are folders, so the appended name is
    // the whole template name.
    static inline std::string SKILL_VISUAL_SHORT_EFFECT = "Prefab/GameEffect/SkillShortEffect/";
    static inline std::string SKILL_VISUAL_LONG_EFFECT = "Prefab/GameEffect/SkillLongEffect/";
    static inline std::string FLY_COIN_EFFECT = "Prefab/GameEffect/FlyCoinEffect";
    static inline std::string FLY_MANY_RES_EFFECT = "Prefab/GameEffect/FlyManyResEffect";
    static inline std::string FLY_DIFF_RES_EFFECT = "Prefab/GameEffect/FlyDiffResEffect";
    static inline std::string TUTORIAL_C1_L1_Chest = "Prefab/GameEffect/TutorialC1L1DropChest";
    static inline std::string BATTLE_ROLE_WORD = "Prefab/GameEffect/BattleRoleWord";
    static inline std::string ENERGY_NOVA_MUZZLE_SMALL_BLUE = "Prefab/GameEffect/EnergyNovaMuzzleSmallBlue";
    static inline std::string HERO = "Prefab/Hero/Hero";
    // The hero's skeleton data, "<path>.skel.json".
    static inline std::string HERO_SKELETON = "Skeleton/Hero";
    static inline std::string MONSTER_PATH = "Prefab/Monster/";
    static inline std::string MONSTER_UI_PATH = "Prefab/MonsterUI/";
    // Separate from the general bullet folder below: the same bullet name leads to a different
    // template in each.
    static inline std::string MAIN_PAGE_FAR_ATK_BULLET = "Prefab/MainPageBattle/HeroBullet/";
    static inline std::string SKILL_CTRL_PATH = "Prefab/SkillCtrl/";
    static inline std::string BULLET_PREFAB_PATH = "Prefab/Bullet/";
    // No trailing "/": the user adds it with the chapter.
    static inline std::string BACKGROUND_PREFAB_PATH = "Prefab/Background";
    static inline std::string TUTORIAL_PREFAB_PATH = "Prefab/Tutorial/";
    // Without a trailing slash this names a single template, although many neighbours ending in
    // _PATH are folders.
    static inline std::string BIG_MONSTER_BLOOD_PATH = "Prefab/BigMonsterBloodBelt";
};

}  // namespace game
