#!/usr/bin/env python3
"""Writes the game's content: the configuration tables under assets/Config/, the placeholder
pictures (manifests and atlases) under assets/Texture/ and assets/Atlas/, and the skeleton data of
the hero and the monsters under assets/Skeleton/ (through gen_skeletons.py).

The tables below are the content. Edit them here and run

    python3 scripts/gen_content.py

from the repository root (or anywhere: paths are taken from this file). The JSON files are what
the game reads; they are regenerated as a whole (assets/Config/ is replaced), so edit the script,
not the files. docs/content.md explains the ids, ranges, chains and skill keys.

Python 3 standard library only.
"""

import json
import math
import os
import shutil
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the scripts
import gen_skeletons  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
ASSETS = os.path.join(ROOT, "assets")
CONFIG = os.path.join(ASSETS, "Config")

# --------------------------------------------------------------------------------------------
# Enumerations (the numbers the tables hold)
# --------------------------------------------------------------------------------------------

N, R, SR, SSR, SP, SSP = 1, 2, 3, 4, 5, 6
QUALITY_NAME = {0: "None", N: "N", R: "R", SR: "SR", SSR: "SSR", SP: "SP", SSP: "SSP"}
QUALITY_CN = {N: "普通", R: "稀有", SR: "精英", SSR: "史诗", SP: "传说", SSP: "传说+"}
QUALITY_COLOR = {0: "#707070", N: "#9e9e9e", R: "#4a90e2", SR: "#9b59b6", SSR: "#f39c12", SP: "#e74c3c", SSP: "#f1c40f"}

WEAPON, ARMOR, SUB = 1, 2, 3
W_HEAVY, W_LIGHT, W_AP, W_FAR = 1, 2, 3, 4
A_HEAVY, A_LIGHT, A_CLOTH = 1, 2, 3

# PropertyTypeEnum
MAXHP, MAXMP, AD, AP, ADDEF, APDEF = 3, 4, 5, 6, 7, 8
ATKSPEED, ATKINTERVAL, ATKDIST, DMGRED, DODGE, CRIT, CRITDMG, TOUGH = 9, 10, 11, 12, 13, 14, 15, 16
MPREC, INITMP = 18, 19

# BreakThroughPropertyType
BT_AD, BT_AP, BT_ADDEF, BT_APDEF, BT_HP, BT_DODGE, BT_CRIT, BT_CRITDMG, BT_TOUGH, BT_DMGRED = range(1, 11)
BT_ATKSPEED, BT_ADRATE, BT_APRATE, BT_ADDEFRATE, BT_APDEFRATE, BT_HPRATE = range(11, 17)

# ItemType
IT_RES, IT_CHEST, IT_MATERIAL, IT_OTHER = 1, 2, 3, 5
# ChestType
CH_EACH, CH_ONE, CH_OFFLINE = 1, 2, 3
# LevelType / MonsterLevelType
L_NORMAL, L_ELITE, L_BOSS, L_ENTRUST = 1, 2, 3, 4
# WinRule
KILL_ALL, SURVIVE = 1, 2
# MainTaskType
MT_STAGE, MT_CHAPTER, MT_ENHANCE, MT_QUALITYUP, MT_RES_POS, MT_RES_LEVEL, MT_RESOLVE, MT_RECAST, MT_OFFLINE = range(1, 10)
# EntrustTaskDiffculty / EntrustTaskType
EASY, NORMAL_D, HARD = 1, 2, 3
ONE_MONSTER, TARGET_NUM, TARGET_DURATION = 1, 2, 3
# BuffEffectType
B_NONE, B_PERSEC, B_PROPERTY, B_SHIELD, B_SUCK, B_FILTER = 0, 1, 2, 3, 6, 7

# Item ids
COIN, DIAMOND, EXP, ORE, CRYSTAL = 50001, 50002, 50003, 52001, 52002
PIECE = {N: 53001, R: 53002, SR: 53003, SSR: 53004, SP: 53005, SSP: 53006}
GOLD_TICKET, LETTER = 53100, 53101
OFFLINE_CHEST = 51002


def num(v):
    """A number as the tagged values and compact texts write it: no trailing .0."""
    if isinstance(v, int):
        return str(v)
    v = round(float(v), 4)
    if v == int(v):
        return str(int(v))
    return ("%.4f" % v).rstrip("0").rstrip(".")


def F(v):
    return "F" + num(v)


def P(v):
    return "P" + num(v)


def A(v):
    return "A" + str(v)


def D(v):
    return "D" + str(v)


def T(v):
    return "T" + str(v)


def E(v=0):
    return "E" + str(v)


def r1(v):
    return round(float(v), 1)


# --------------------------------------------------------------------------------------------
# Output
# --------------------------------------------------------------------------------------------

written = []


def write_json(rel, obj):
    path = os.path.join(ASSETS, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(obj, ensure_ascii=False, indent=2))
        f.write("\n")
    written.append(rel)


# --------------------------------------------------------------------------------------------
# Skills
# --------------------------------------------------------------------------------------------
# Each skill key names the controller template "Prefab/SkillCtrl/Skill_" + key; the table
# docs/content.md (and tests/content/ContentTest.cpp) says which controller class that template
# carries and which value positions the class reads.

skills = {}  # id -> record

# Hit effects (skillHitEffect): each name is the template "Prefab/GameEffect/BeHitEffect/" + name,
# built in src/battle/effect/HitEffectTemplates.cpp. "BeHit1" and "BeHit2" are the built-in sparks,
# not hit effects a skill can name.
HERO_HIT = "HeroSlash"
MONSTER_HIT = "MonsterClaw"


def skill(sid, name, key, values, desc_detail, desc_simple, cd, mp, tag, icon, level=1,
          hero_anim=None, monster_anim=None, effect="", hit_effect=None, condition="-1",
          sing_time=0.0, sing_no_break=False, sing_word=""):
    assert sid not in skills, sid
    skills[sid] = {
        "skillId": sid,
        "skillName": name,
        "key": key,
        "level": level,
        "tag": tag,
        "valueList": values,
        "desc": desc_simple,
        "cdTime": cd,
        "heroAnim": hero_anim or [],
        "monsterAnim": monster_anim or [],
        "decsForUserDetail": desc_detail,
        "descForUserSimple": desc_simple,
        "skillEffect": effect,
        "monsterEmitCondition": condition,
        "icon": icon,
        "mp": mp,
        "singTime": sing_time,
        "singNoBreak": sing_no_break,
        "singWord": sing_word,
        "skillHitEffect": hit_effect if hit_effect is not None else HERO_HIT,
    }


# --- 300xx: basic skills ----------------------------------------------------------------------
skill(30000, "无", "empty", [], "没有可释放的技能。", "无技能", 0, 0, "无", "skill_empty")
skill(30001, "冲锋", "charge",
      [P(150), F(4), F(10), A(AD), P(120), D(1), F(1.5), A(MAXHP), P(10), F(3)],
      "向前冲锋{1}米，撞上的敌人受到{2}+({3}*{4})点{5}伤害并被撞飞；3级起冲锋时获得({7}*{8})点护盾，持续{9}秒。",
      "冲锋撞击，造成{2}+({3}*{4})点伤害", 3, 2, "位移·击飞", "skill_charge",
      hero_anim=["charge"], monster_anim=["skill"], effect="ChargeWind")
skill(30002, "重斩", "heavy_slash", [D(1), A(AD), P(150), F(1), T(1)],
      "蓄力重斩最近的敌人，造成({1}*{2})点{0}伤害并使其眩晕{3}秒。",
      "重斩造成({1}*{2})点伤害，眩晕{3}秒", 5, 3, "攻击·眩晕", "skill_heavy_slash",
      hero_anim=["skill1"], monster_anim=["skill"], effect="SlashLight")
skill(30003, "护体", "hp_shield", [],
      "凝聚护体真气，获得一层吸收伤害的护盾。", "获得一层护盾", 8, 3, "防御·护盾", "skill_hp_shield",
      hero_anim=["skill2"], monster_anim=["skill"], effect="ShieldGlow")
skill(30004, "急救", "treat", [A(MAXHP), P(20)],
      "紧急包扎伤口，回复({0}*{1})点生命。", "回复({0}*{1})点生命", 10, 3, "治疗", "skill_treat",
      hero_anim=["skill2"], monster_anim=["skill"], effect="TreatGreen")

# --- 301xx: hero normal attacks ---------------------------------------------------------------
skill(30101, "剑击", "sword_normal_atk", [P(100), A(AD)],
      "挥剑连击，每一击对最近的敌人造成({1}*{0})点物理伤害。", "连击造成({1}*{0})点伤害", 0, 0, "普攻",
      "skill_sword_atk", hero_anim=["attack1", "attack2", "attack3"])
skill(30102, "快剑", "close_normal_atk", [A(AD), P(100), D(1), T(1)],
      "迅捷的一剑，对最近的敌人造成({0}*{1})点{2}伤害。", "快剑造成({0}*{1})点伤害", 0, 0, "普攻",
      "skill_quick_atk", hero_anim=["attack1", "attack2"])
skill(30103, "法术冲击", "close_normal_atk", [A(AP), P(100), D(2), T(2)],
      "释放法术冲击，对攻击范围内所有敌人造成({0}*{1})点{2}伤害。", "冲击造成({0}*{1})点法术伤害", 0, 0,
      "普攻", "skill_magic_atk", hero_anim=["cast"])
skill(30104, "射击", "bow_normal_atk", [A(AD), P(100), D(1), F(12)],
      "射出一箭，命中第一个敌人造成({0}*{1})点{2}伤害。", "射击造成({0}*{1})点伤害", 0, 0, "普攻",
      "skill_bow_atk", hero_anim=["shoot"], effect="arrow1")
skill(30105, "练习射击", "far_normal_atk_base", [A(AD), P(100), D(1)],
      "用练习短弓射出一箭，造成固定的{2}伤害。", "固定伤害的一箭", 0, 0, "普攻",
      "skill_bow_atk", hero_anim=["shoot"], effect="arrow1")

# --- 303xx: monster normal attacks ------------------------------------------------------------
skill(30301, "爪击", "monster_close_normal_atk", [A(AD), P(100), D(1)],
      "用利爪攻击，造成({0}*{1})点{2}伤害。", "爪击", 0, 0, "普攻", "skill_claw",
      monster_anim=["attack"], hit_effect=MONSTER_HIT)
skill(30302, "投掷", "monster_far_normal_atk", [A(AD), P(100), D(1), F(6), F(8)],
      "投出石块，造成({0}*{1})点{2}伤害。", "投石", 0, 0, "普攻", "skill_throw",
      monster_anim=["attack"], effect="stone1", hit_effect=MONSTER_HIT)
skill(30303, "冲撞", "monster_normal_atk", [P(100), A(AD)],
      "低头冲撞，造成({1}*{0})点物理伤害。", "冲撞", 0, 0, "普攻", "skill_ram",
      monster_anim=["attack"], hit_effect=MONSTER_HIT)
skill(30304, "暗影箭", "monster_far_normal_atk", [A(AP), P(100), D(2), F(6), F(7)],
      "射出暗影箭，造成({0}*{1})点{2}伤害。", "暗影箭", 0, 0, "普攻", "skill_shadow_bolt",
      monster_anim=["attack"], effect="shadow_bolt", hit_effect=MONSTER_HIT)

# --- 304xx: monster active skills (cast condition, sing time and sing words) -----------------
MON = dict(monster_anim=["skill"], hit_effect=MONSTER_HIT, mp=0)
skill(30401, "狂暴", "add_property1", [F(8), A(AD), P(50)],
      "陷入狂暴，{0}秒内{1}提升{2}。", "狂暴", 12, tag="增益", icon="skill_rage", condition="2,0.5,0,0",
      sing_time=0.5, sing_word="嗷——我生气了！", effect="RageRed", **MON)
skill(30402, "战吼", "add_property2", [F(10), A(AD), P(30), A(ADDEF), P(30)],
      "发出战吼，{0}秒内{1}提升{2}、{3}提升{4}。", "战吼", 15, tag="增益", icon="skill_war_cry",
      condition="1,4,1,1", sing_time=0.8, sing_word="哞——都给我让开！", effect="WarCry", **MON)
skill(30403, "嗜血狂怒", "add_property3", [F(12), A(AD), P(40), A(ADDEF), P(40), A(MAXHP), P(20)],
      "嗜血狂怒，{0}秒内{1}提升{2}、{3}提升{4}、{5}提升{6}。", "嗜血狂怒", 20, tag="增益",
      icon="skill_blood_rage", condition="2,0.4,0,0", sing_time=1.0, sing_no_break=True,
      sing_word="血……更多的血！", effect="RageRed", **MON)
skill(30404, "猛扑", "monster_close_single_atk_skill1", [P(180), A(AD), D(1)],
      "猛扑向目标，造成({1}*{0})点{2}伤害。", "猛扑", 6, tag="攻击", icon="skill_pounce",
      condition="1,2.5,0.5,1", sing_time=0.6, sing_word="哼哧！", effect="PounceDust", **MON)
skill(30405, "乱爪", "monster_common_multi_atk", [F(3.9), A(AD), P(60), D(1)],
      "疯狂挥爪三次，每次造成({1}*{2})点{3}伤害。", "乱爪", 8, tag="攻击", icon="skill_frenzy_claw",
      condition="1,2,0,1", sing_time=0.5, sing_word="撕碎你！", **dict(MON, monster_anim=["skill_flurry"]))
skill(30406, "眩晕飞石", "monster_far_single_atk2", [P(120), A(AD), D(1), P(7), P(9), P(1)],
      "掷出沉重的飞石，造成({1}*{0})点{2}伤害并使目标眩晕。", "眩晕飞石", 9, tag="攻击·眩晕",
      icon="skill_stun_stone", condition="1,6,1,1", sing_time=0.8, sing_word="看招！", effect="stone2", **MON)
skill(30407, "暗影火球", "monster_far_single_atk_skill1", [P(160), A(AP), D(2), F(7), F(8)],
      "凝聚暗影火球，造成({1}*{0})点{2}伤害。", "暗影火球", 8, tag="攻击", icon="skill_shadow_fireball",
      condition="1,6,0.5,1", sing_time=1.2, sing_word="暗影，吞噬他！", effect="shadow_fireball", **MON)
# The damage type of both hits sits at position 0; position 3 is the second hit's percentage.
skill(30408, "野猪王冲顶", "monster_pig_boss_double_atk", [D(1), A(AD), P(150), P(180)],
      "连续两次冲顶，分别造成({1}*{2})和({1}*{3})点{0}伤害。", "野猪王冲顶", 10, tag="攻击",
      icon="skill_boar_king", condition="1,2.5,0,1", sing_time=1.0, sing_no_break=True,
      sing_word="给我倒下！", **dict(MON, monster_anim=["skill_double"]))
skill(30409, "巨熊三连击", "monster_boss_bear_triple_hit", [D(1), A(AD), P(120), P(140), P(180)],
      "三连熊掌，分别造成({1}*{2})、({1}*{3})、({1}*{4})点{0}伤害。", "巨熊三连击", 12, tag="攻击",
      icon="skill_bear_king", condition="1,2.5,0,1", sing_time=1.2, sing_no_break=True,
      sing_word="熊掌之下，无人生还！", **dict(MON, monster_anim=["skill_triple"]))
skill(30410, "蛮牛冲锋", "monster_charge",
      [P(200), F(5), F(20), A(AD), P(150), D(1), F(2), A(MAXHP), P(10), F(3)],
      "低头冲锋{1}米，撞上目标造成{2}+({3}*{4})点伤害并将其撞退{6}米。", "蛮牛冲锋", 10, tag="位移·击退",
      icon="skill_bull_charge", condition="1,6,1,1", sing_time=1.0, sing_word="哞——让开！",
      effect="charge_dust", **dict(MON, monster_anim=["charge"]))
skill(30411, "亡灵召唤", "call_role", [F(2), P(20), P(40), P(50), F(18010), F(18003)],
      "召唤{0}名骷髅仆从助战。", "亡灵召唤", 15, tag="召唤", icon="skill_summon", condition="2,0.7,0,1",
      sing_time=1.5, sing_no_break=True, sing_word="起来吧，我的仆从！", effect="summon_smoke", **MON)
skill(30412, "暗影回春", "treat", [A(MAXHP), P(15)],
      "以暗影之力回复({0}*{1})点生命。", "暗影回春", 12, tag="治疗", icon="skill_dark_heal",
      condition="2,0.5,0,1", sing_time=1.0, sing_word="暗影之力，治愈我……", effect="TreatPurple", **MON)
skill(30413, "骨盾", "hp_shield", [],
      "竖起骨盾，获得一层护盾。", "骨盾", 12, tag="防御", icon="skill_bone_shield", condition="2,0.6,0,0",
      sing_time=0.6, sing_word="骨头可是很硬的！", effect="ShieldBone", **MON)
# Position 2 is the duration only; the damage type of what is sent back sits at position 3.
skill(30414, "荆棘护甲", "jian_ci_fang_yu", [P(60), P(30), F(6), D(1)],
      "{2}秒内只承受{0}伤害，并将{1}伤害以{3}伤害反弹给攻击者。", "荆棘护甲", 14, tag="防御·反伤",
      icon="skill_thorns", condition="2,0.5,0,1", sing_time=0.8, sing_word="碰我？自讨苦吃！",
      effect="ThornArmor", **MON)

# --- 310xx: weapon passives ---------------------------------------------------------------------
skill(31001, "疾刃流血", "light_weapon_passive", [A(AD), P(10), F(3)],
      "轻武器精通：普攻命中后使目标流血，每秒受到({0}*{1})点伤害，持续{2}秒。", "普攻附带流血", 0, 0,
      "被动", "skill_passive_light")
skill(31006, "重击震退", "heavy_weapon_passive", [P(15)],
      "重武器精通：普攻命中后有{0}概率将目标击退。", "普攻概率击退", 0, 0, "被动", "skill_passive_heavy")
skill(31007, "穿透击退", "far_weapon_passive", [P(10)],
      "远程武器精通：普攻命中后有{0}概率将目标击退。", "普攻概率击退", 0, 0, "被动", "skill_passive_far")
skill(31008, "法力涌动", "ap_weapon_passive", [F(0.2)],
      "法术武器精通：每秒额外回复{0}点法力。", "提高法力回复", 0, 0, "被动", "skill_passive_ap")


# --- 32ccl: active skills of the equipment chains ---------------------------------------------
# One design per chain; level l (1..5) is the skill of the chain's quality R..SSP.
def lv(base, step, l):
    return base + step * (l - 1)


CHAIN_SKILLS = {
    # key: (name, tag, icon, heroAnim, effect, cd, mp, values(l), detail, simple)
    "chop1": ("裂地斩", "攻击·眩晕", "skill_chop", ["skill1"], "ChopCrack", 6, 3,
              lambda l: [P(lv(150, 30, l)), A(AD), F(lv(1.0, 0.2, l))],
              "挥剑劈向最近的敌人，造成({1}*{0})点物理伤害，并使其眩晕{2}秒。",
              "劈砍造成({1}*{0})点伤害，眩晕{2}秒"),
    "multistage_attack": ("连环斩", "攻击", "skill_combo", ["attack1", "attack2", "attack3"], "ComboSlash", 5, 3,
                          lambda l: [P(lv(70, 12, l)), A(AD), D(1)],
                          "连续挥出三剑，每剑对最近的敌人造成({1}*{0})点{2}伤害。",
                          "三连斩，每剑({1}*{0})点伤害"),
    "qian_shan_niao_fei_jue": ("千山寒雪", "攻击·治疗", "skill_snow", ["cast"], "SnowField", 10, 5,
                               lambda l: [F(3.5), A(AP), P(lv(40, 8, l)), F(4 if l < 3 else 5), P(lv(10, 5, l))],
                               "寒雪覆盖前方{0}米，每秒对范围内的敌人造成({1}*{2})点法术伤害，共{3}次；结束时按总伤害的{4}回复生命，3级起每次命中都会回复。",
                               "寒雪每秒({1}*{2})点伤害，共{3}次"),
    "triple_attack": ("三连矢", "攻击·击飞", "skill_triple_arrow", ["shoot3"], "ArrowTrail", 6, 3,
                      lambda l: [D(1), A(AD), P(lv(80, 15, l)), P(lv(90, 15, l)), P(lv(100, 20, l)), F(6)],
                      "连射三支箭矢，分别造成({1}*{2})、({1}*{3})、({1}*{4})点{0}伤害并击飞敌人，射程{5}米；连续命中同一目标时伤害降低。",
                      "三箭共({1}*{2})+({1}*{3})+({1}*{4})点伤害"),
    "zhan_ge": ("战歌冲锋", "位移·击退", "skill_war_song", ["attack1"], "", 7, 4,
                lambda l: [F(8), F(lv(4, 0.5, l)), F(lv(20, 10, l)), P(lv(120, 20, l)), A(AD), F(1.5)],
                "高唱战歌向前冲锋{1}米，撞上的敌人受到{2}+({4}*{3})点伤害并被击退{5}米；3级起可贯穿所有敌人。",
                "冲锋造成{2}+({4}*{3})点伤害"),
    "si_shen_zhan_sha": ("死神斩杀", "攻击·斩杀", "skill_reaper", ["skill1"], "ReaperSlash", 9, 4,
                         lambda l: [A(AD), P(lv(180, 30, l)), P(lv(20, 3, l)), F(lv(2.0, 0.25, l))],
                         "挥出死神之镰，对攻击范围内的敌人造成({0}*{1})点真实伤害；若最近的敌人生命低于{2}，伤害变为{3}倍。",
                         "造成({0}*{1})点真实伤害，可斩杀"),
    "jian_yu": ("万剑雨", "攻击·减速", "skill_sword_rain", ["cast"], "SwordRain", 10, 5,
                lambda l: [F(lv(8, 2, l)), A(AP), P(lv(25, 5, l)), F(3), P(30), F(2)],
                "召唤剑雨覆盖前方{3}米，共落下{0}轮，每轮造成({1}*{2})点伤害；3级起使敌人减速{4}，持续{5}秒。",
                "剑雨{0}轮，每轮({1}*{2})点伤害"),
    "feng_xue_wu_chang": ("风雪无常", "攻击", "skill_blizzard_bolt", ["skill1"], "", 7, 3,
                          lambda l: [T(2), D(1), P(50), A(AD), P(lv(120, 20, l)), A(AP), P(30), A(AD),
                                     P(lv(70, 10, l)), A(AP), P(20)],
                          "射出风雪之矢，{2}的概率造成[({3}*{4})+({5}*{6})]点伤害，否则造成[({7}*{8})+({9}*{10})]点伤害。",
                          "风雪之矢，最多[({3}*{4})+({5}*{6})]点伤害"),
    "xing_jian": ("星溅", "攻击·击退", "skill_star_smash", ["skill1"], "StarSplash", 7, 4,
                  lambda l: [P(lv(160, 30, l)), A(AD), F(lv(2, 0.3, l))],
                  "巨锤砸地，星屑四溅，对范围内所有敌人造成({1}*{0})点伤害，并将最近的敌人击退{2}米。",
                  "范围({1}*{0})点伤害并击退"),
    "triple_attack1": ("三连击", "攻击", "skill_twin_blade", ["attack1", "attack2", "attack3"], "TwinBlade", 5, 3,
                       lambda l: [P(lv(65, 12, l)), A(AD), D(1)],
                       "双刃连击三次，每一击对最近的敌人造成({1}*{0})点{2}伤害。",
                       "三连击，每击({1}*{0})点伤害"),
    "jian_shi_fang_yu": ("坚石防御", "防御·护盾", "skill_stone_guard", ["skill2"], "StoneGuard", 10, 4,
                         lambda l: [F(lv(6, 1, l)), A(MAXHP), P(lv(15, 3, l)), A(DMGRED), P(lv(20, 5, l))],
                         "坚如磐石：获得({1}*{2})点护盾，并使伤害减免提高{4}，持续{0}秒。",
                         "护盾({1}*{2})点，持续{0}秒"),
    "chuan_yun_bu": ("穿云步", "位移·增益", "skill_cloud_step", ["jump_back"], "", 8, 3,
                     lambda l: [F(2.5), F(lv(3, 0.5, l)), A(DODGE), P(lv(20, 5, l))],
                     "向后腾跃{0}米拉开距离，并在{1}秒内提高{2}{3}。", "后跃{0}米并提高闪避"),
    "hua_mu_zhi_you": ("花木之佑", "治疗", "skill_bloom", ["skill2"], "BloomField", 12, 4,
                       lambda l: [F(4 + (l - 1) // 2), A(MAXHP), P(lv(3, 1, l)), A(MAXHP), P(lv(8, 2, l))],
                       "花木庇佑，{0}秒内每秒回复({1}*{2})点生命；2级起立即回复({3}*{4})点生命。",
                       "每秒回复({1}*{2})点生命"),
    "sheng_dun_zhi_nu": ("圣盾之怒", "防御·反击", "skill_holy_shield", ["skill2"], "HolyShield", 12, 5,
                         lambda l: [F(lv(6, 1, l)), A(MAXHP), P(lv(15, 3, l)), F(3), T(2), A(ADDEF),
                                    P(lv(100, 20, l)), A(AD), P(lv(50, 10, l)), D(1), F(1.5), P(100), P(100)],
                         "举起圣盾获得({1}*{2})点护盾，持续{0}秒；护盾消失时圣光爆发，对{3}米内的敌人造成[({5}*{6})+({7}*{8})]点伤害，3级起附带{10}秒眩晕。",
                         "护盾({1}*{2})点，破碎时爆发"),
    "shang_di_yi_qian": ("伤敌一千", "防御·反伤", "skill_thousand_blades", ["skill2"], "", 12, 4,
                         lambda l: [P(lv(70, -5, l)), P(lv(30, 10, l)), F(lv(5, 1, l))],
                         "{2}秒内只承受{0}的伤害，并将{1}的伤害反弹给攻击者。", "减伤并反弹{1}伤害"),
    "han_bing_ping_zhang": ("寒冰屏障", "防御", "skill_ice_barrier", ["skill2"], "IceBarrier", 12, 4,
                            lambda l: [F(8), A(ADDEF), P(50)],
                            "冰霜护体，{0}秒内{1}提高{2}。", "{1}提高{2}"),
    "fu_chou_fan_ji": ("复仇反击", "防御·反伤", "skill_revenge", ["skill2"], "RevengeAura", 12, 4,
                       lambda l: [F(lv(6, 1, l)), P(lv(20, 5, l)), A(ADDEF), P(lv(30, 10, l)), A(APDEF),
                                  P(lv(30, 10, l))],
                       "进入复仇姿态{0}秒，受到攻击时反弹{1}的伤害，并额外造成[({2}*{3})+({4}*{5})]点伤害。",
                       "反弹{1}伤害"),
    "zi_shi_ying_hu_dun": ("萤石护盾", "防御·护盾", "skill_glow_shield", ["skill2"], "", 10, 3,
                           lambda l: [F(lv(6, 1, l)), P(lv(20, 4, l)), A(MAXHP)],
                           "凝聚萤石护盾，获得({2}*{1})点护盾，持续{0}秒。", "护盾({2}*{1})点"),
    "xue_zhi_chao_xi": ("血之潮汐", "攻击·吸血", "skill_blood_tide", ["cast"], "BloodTide", 12, 5,
                        lambda l: [F(3), A(AP), P(lv(35, 8, l)), D(2), F(3 + (l - 1) // 2), E(0), P(lv(30, 5, l))],
                        "掀起血之潮汐，每秒对{0}米内的敌人造成({1}*{2})点{3}伤害，共{4}次；3级起按总伤害的{6}回复生命。",
                        "每秒({1}*{2})点伤害，共{4}次"),
    "treat1": ("治疗术", "治疗", "skill_potion", ["skill3"], "", 10, 3,
               lambda l: [A(MAXHP), P(lv(15, 4, l))],
               "服下药剂，回复({0}*{1})点生命。", "回复({0}*{1})点生命"),
    "charge1": ("盾击冲撞", "位移·击退", "skill_shield_bash", ["skill3"], "", 7, 3,
                lambda l: [F(lv(3, 0.5, l)), F(0.1), F(lv(10, 5, l)), P(lv(60, 10, l)), A(AD), F(lv(2, 0.5, l))],
                "举盾向前冲撞，对第一个碰到的敌人造成{2}+({4}*{3})点伤害并将其推开。", "冲撞造成{2}+({4}*{3})点伤害并推开敌人"),
    "bi_lin_du_zhen": ("碧鳞毒阵", "控制·易伤", "skill_poison_field", ["skill3"], "", 12, 4,
                       lambda l: [F(lv(3, 0.5, l)), P(lv(120, 5, l)), F(lv(4, 1, l))],
                       "布下碧鳞毒阵，{2}秒内使{0}米内的敌人受到的伤害变为{1}。", "敌人受到伤害变为{1}"),
    "si_wang_ru_feng": ("死亡如风", "控制·击退", "skill_death_wind", ["skill1", "skill2", "skill3"], "", 8, 3,
                        lambda l: [A(AD), P(lv(60, 10, l)), P(lv(60, 10, l)), P(lv(80, 15, l)), F(lv(5, 0.5, l))],
                        "连续放出三道疾风，飞行{4}米，分别对碰到的敌人造成({0}*{1})、({0}*{2})、({0}*{3})点伤害，第三道风会将其击退。",
                        "三道疾风，造成伤害并击退敌人"),
    "triple_sword_wind": ("三剑风", "控制", "skill_sword_box", ["skill1", "skill2", "skill3"], "", 8, 3,
                          lambda l: [A(AD), P(lv(50, 10, l)), P(lv(50, 10, l)), P(lv(60, 10, l))],
                          "剑匣中飞出三柄飞剑，在身前形成剑风。", "放出三柄飞剑"),
    "hp_shield1": ("护身结界", "防御·护盾", "skill_charm_shield", ["skill3"], "", 10, 3,
                   lambda l: [F(lv(5, 1, l)), P(lv(15, 3, l)), A(MAXHP)],
                   "激活护身符，获得({2}*{1})点护盾，持续{0}秒。", "护盾({2}*{1})点"),
}


def chain_skill_id(chain_no, level):
    return 32000 + chain_no * 10 + level


def make_chain_skills(chain_no, key):
    name, tag, icon, anim, effect, cd, mp, values, detail, simple = CHAIN_SKILLS[key]
    ids = []
    for l in range(1, 6):
        sid = chain_skill_id(chain_no, l)
        skill(sid, name, key, values(l), detail, simple, round(max(cd - 0.5 * (l - 1), 2), 1), mp, tag, icon,
              level=l, hero_anim=list(anim), effect=effect)
        ids.append(sid)
    return ids


# --------------------------------------------------------------------------------------------
# Buffs
# --------------------------------------------------------------------------------------------

buffs = {}


def buff(bid, name, desc, icon, duration, btype, sub, values, level=1):
    buffs[bid] = {"id": bid, "name": name, "level": level, "desc": desc, "icon": icon, "duration": duration,
                  "type": btype, "subType": sub, "valueList": values}


buff(80001, "无", "没有效果。", "buff_none", 0, B_NONE, 0, [])
buff(80101, "力量提升", "物攻提高10%。", "buff_atk_up", 5, B_PROPERTY, 0, [A(AD), P(10)])
buff(80102, "寒冰屏障", "物防提高50%。", "buff_ice_barrier", 8, B_PROPERTY, 0, [A(ADDEF), P(50)])
# 80103 carries what the hero's skills change for a while (a slow, damage deepening, a raise): they give
# its property, amount and duration as custom data; given plainly it changes nothing.
buff(80103, "属性变化", "一项属性暂时改变。", "buff_property_change", 1, B_PROPERTY, 0, [A(AD), P(0)])
buff(81001, "护盾", "吸收最大生命20%的伤害。", "buff_shield", 6, B_SHIELD, 0, [A(MAXHP), P(20)])
buff(81101, "坚韧护盾", "额外吸收最大生命10%的伤害。", "buff_shield_strong", 10, B_SHIELD, 0, [A(MAXHP), P(10)])
# 82001 is the light-weapon passive's bleed (31001 gives it with its own damage and duration as custom
# data); its values match the passive's, so a bleed given without custom data hurts the same.
buff(82001, "流血", "每秒受到施加者物攻10%的伤害。", "buff_bleed", 3, B_PERSEC, 1, [A(AD), P(10)])
buff(82002, "回春", "每秒回复施加者最大生命3%的生命。", "buff_regen", 5, B_PERSEC, 2, [A(MAXHP), P(3)])
buff(82003, "中毒", "每秒受到施加者法攻12%的伤害。", "buff_poison", 4, B_PERSEC, 3, [A(AP), P(12)])
buff(83001, "吸血", "普攻伤害的15%转化为生命。", "buff_lifesteal", 8, B_SUCK, 1, [P(15)])
buff(84001, "反震", "受到伤害时反弹20%，并额外造成物防30%的伤害。", "buff_thorns", 8, B_FILTER, 1,
     [P(20), A(ADDEF), P(30), A(APDEF), P(0)])

# --------------------------------------------------------------------------------------------
# Equipment
# --------------------------------------------------------------------------------------------

equipment = {}  # id -> record
chains = []     # (chain_no, eqType, subType, ids, key)

QF = {N: 0.7, R: 1.0, SR: 1.45, SSR: 2.0, SP: 2.7, SSP: 3.5}

# Base properties at quality R, level 1, by (type, subType): (propertyType, value, scales with quality)
BASE = {
    (WEAPON, W_HEAVY): [(AD, 24, True), (ATKDIST, 0.7, False), (ATKSPEED, 0.9, False), (ATKINTERVAL, 0.6, False),
                        (CRIT, 0.05, False)],
    (WEAPON, W_LIGHT): [(AD, 15, True), (ATKDIST, 0.6, False), (ATKSPEED, 1.3, False), (ATKINTERVAL, 0.3, False),
                        (CRIT, 0.1, False)],
    (WEAPON, W_AP): [(AP, 26, True), (ATKDIST, 2.5, False), (ATKSPEED, 0.8, False), (ATKINTERVAL, 0.8, False),
                     (MPREC, 0.1, False)],
    (WEAPON, W_FAR): [(AD, 18, True), (ATKDIST, 4.5, False), (ATKSPEED, 1.0, False), (ATKINTERVAL, 0.5, False),
                      (CRIT, 0.08, False)],
    (ARMOR, A_HEAVY): [(MAXHP, 220, True), (ADDEF, 16, True), (APDEF, 6, True)],
    (ARMOR, A_LIGHT): [(MAXHP, 180, True), (ADDEF, 10, True), (APDEF, 10, True), (DODGE, 0.05, False)],
    (ARMOR, A_CLOTH): [(MAXHP, 160, True), (ADDEF, 6, True), (APDEF, 16, True), (MPREC, 0.1, False)],
    (SUB, 0): [(MAXHP, 80, True), (AD, 6, True), (AP, 6, True), (INITMP, 1, False)],
}

BREAK_ID = {(WEAPON, W_HEAVY): 60011, (WEAPON, W_LIGHT): 60012, (WEAPON, W_AP): 60013, (WEAPON, W_FAR): 60014,
            (ARMOR, A_HEAVY): 60021, (ARMOR, A_LIGHT): 60022, (ARMOR, A_CLOTH): 60023, (SUB, 0): 60031}

NORMAL_ATK = {W_HEAVY: 30101, W_LIGHT: 30102, W_AP: 30103, W_FAR: 30104}


def prop_text(eq_type, sub_type, quality):
    out = []
    for p, v, scales in BASE[(eq_type, sub_type)]:
        value = v * QF[quality] if scales else v
        if p in (CRIT, DODGE) and quality > R:
            value = v + 0.01 * (quality - R)
        out.append("%d,%s" % (p, num(r1(value) if scales else round(value, 3))))
    return "|".join(out)


def eq(eid, name, eq_type, sub_type, quality, origin_ids, origin_quality, active, normal=None, break_id=None):
    assert eid not in equipment, eid
    if eq_type == WEAPON:
        normal_atk = normal or NORMAL_ATK[sub_type]
        crit_atk = normal_atk
    else:
        normal_atk, crit_atk = 30001, 30002
    equipment[eid] = {
        "name": name,
        "id": eid,
        "originId": origin_ids,
        "type": eq_type,
        "subType": sub_type,
        "property": prop_text(eq_type, sub_type, quality),
        "originQuality": origin_quality,
        "quality": quality,
        "icon": "eq_%d" % eid,
        "eqBreakThroughId": break_id if break_id is not None else BREAK_ID[(eq_type, sub_type)],
        "normalAtkSkillId": normal_atk,
        "critSkillId": crit_atk,
        "activeSkillId": active,
        "passiveSkillIdList": [],
    }


def chain(chain_no, first_id, eq_type, sub_type, key, names):
    ids = [first_id + i for i in range(5)]
    skill_ids = make_chain_skills(chain_no, key)
    for i, eid in enumerate(ids):
        eq(eid, names[i], eq_type, sub_type, R + i, ids, R, skill_ids[i])
    chains.append((chain_no, eq_type, sub_type, ids, key))


# Weapons 20000-22999
eq(20000, "生锈铁剑", WEAPON, W_HEAVY, N, [20000], N, 30002, break_id=-1)
chain(1, 20001, WEAPON, W_HEAVY, "chop1", ["新兵阔剑", "百炼阔剑", "破军阔剑", "镇岳阔剑", "天罡阔剑"])
eq(20006, "竹刀", WEAPON, W_LIGHT, N, [20006], N, 30002, break_id=-1)
chain(2, 20007, WEAPON, W_LIGHT, "multistage_attack", ["疾风剑", "追风剑", "逐电剑", "流光剑", "无影剑"])
eq(20012, "木杖", WEAPON, W_AP, N, [20012], N, 30001, break_id=-1)
eq(20013, "练习短弓", WEAPON, W_FAR, N, [20013], N, 30002, normal=30105, break_id=-1)
eq(20014, "粗铁锤", WEAPON, W_HEAVY, N, [20014], N, 30001, break_id=-1)
chain(3, 20021, WEAPON, W_AP, "qian_shan_niao_fei_jue", ["学徒法杖", "星辉法杖", "霜语法杖", "寒江法杖", "千山法杖"])
chain(4, 20031, WEAPON, W_FAR, "triple_attack", ["猎户长弓", "鹰眼长弓", "穿云长弓", "落日长弓", "射天长弓"])
chain(5, 20041, WEAPON, W_HEAVY, "zhan_ge", ["开山斧", "裂石斧", "碎岳斧", "雷鸣战斧", "战神巨斧"])
chain(6, 20051, WEAPON, W_LIGHT, "si_shen_zhan_sha", ["月牙弯刀", "血月弯刀", "夜枭弯刀", "冥河弯刀", "死神镰刀"])
chain(7, 20061, WEAPON, W_AP, "jian_yu", ["符文法典", "秘银法典", "雷霆法典", "万剑法典", "太初法典"])
chain(8, 20071, WEAPON, W_FAR, "feng_xue_wu_chang", ["轻巧手弩", "连珠手弩", "霜牙手弩", "风雪手弩", "无常手弩"])
chain(9, 20081, WEAPON, W_HEAVY, "xing_jian", ["铁木巨锤", "玄铁巨锤", "陨星巨锤", "星溅巨锤", "天崩巨锤"])
chain(10, 20091, WEAPON, W_LIGHT, "triple_attack1", ["双刃匕首", "影牙双刃", "蛇信双刃", "鬼泣双刃", "修罗双刃"])

# Armours 23000-24999
eq(23000, "粗布衣", ARMOR, A_CLOTH, N, [23000], N, 30003, break_id=-1)
chain(11, 23001, ARMOR, A_HEAVY, "jian_shi_fang_yu", ["新兵铁甲", "精钢铁甲", "磐石重甲", "不动明甲", "天岳神甲"])
eq(23006, "旧铁甲", ARMOR, A_HEAVY, N, [23006], N, 30003, break_id=-1)
eq(23007, "旧皮甲", ARMOR, A_LIGHT, N, [23007], N, 30003, break_id=-1)
eq(23008, "旧布袍", ARMOR, A_CLOTH, N, [23008], N, 30004, break_id=-1)
chain(12, 23011, ARMOR, A_LIGHT, "chuan_yun_bu", ["游侠皮甲", "疾行皮甲", "追云皮甲", "穿云轻甲", "御风轻甲"])
chain(13, 23021, ARMOR, A_CLOTH, "hua_mu_zhi_you", ["学徒法袍", "青藤法袍", "花语法袍", "春木法袍", "万木法袍"])
chain(14, 23031, ARMOR, A_HEAVY, "sheng_dun_zhi_nu", ["骑士板甲", "荣耀板甲", "圣光板甲", "神佑板甲", "圣怒板甲"])
chain(15, 23041, ARMOR, A_LIGHT, "shang_di_yi_qian", ["锁子甲", "鳞纹甲", "反刃甲", "血誓甲", "千刃甲"])
chain(16, 23051, ARMOR, A_CLOTH, "han_bing_ping_zhang", ["霜丝长袍", "冰晶长袍", "寒霜长袍", "冰封长袍", "极寒长袍"])
chain(17, 23061, ARMOR, A_HEAVY, "fu_chou_fan_ji", ["荆棘重铠", "倒刺重铠", "复仇重铠", "怒火重铠", "雷霆重铠"])
chain(18, 23071, ARMOR, A_LIGHT, "zi_shi_ying_hu_dun", ["萤光软甲", "紫萤软甲", "紫石软甲", "星萤软甲", "幻萤软甲"])
chain(19, 23081, ARMOR, A_CLOTH, "xue_zhi_chao_xi", ["暗红长袍", "血纹长袍", "血潮长袍", "血月长袍", "血海长袍"])

# Sub-weapons 25000-26999 (sub-type 0)
eq(25000, "木质护符", SUB, 0, N, [25000], N, 30004, break_id=-1)
chain(20, 25001, SUB, 0, "treat1", ["新兵药囊", "草本药囊", "灵芝药囊", "回春药囊", "仙露药囊"])
eq(25006, "破旧圆盾", SUB, 0, N, [25006], N, 30003, break_id=-1)
eq(25007, "旧药囊", SUB, 0, N, [25007], N, 30004, break_id=-1)
chain(21, 25011, SUB, 0, "charge1", ["铁皮圆盾", "铜钉圆盾", "冲锋圆盾", "蛮力圆盾", "撼地圆盾"])
chain(22, 25021, SUB, 0, "bi_lin_du_zhen", ["毒蛇囊", "碧鳞囊", "蛇蛊囊", "百毒囊", "碧鳞毒王囊"])
chain(23, 25031, SUB, 0, "si_wang_ru_feng", ["风铃", "青风铃", "啸风铃", "狂风铃", "死风铃"])
chain(24, 25041, SUB, 0, "triple_sword_wind", ["木剑匣", "铁剑匣", "灵剑匣", "飞剑匣", "万剑匣"])
chain(25, 25051, SUB, 0, "hp_shield1", ["护身符", "守护符", "金刚符", "不坏符", "天佑符"])

N_PIECES = sorted(e for e, c in equipment.items() if c["quality"] == N)
CHAIN_FIRST = [ids[0] for _, _, _, ids, _ in chains]

# Break-through steps: seven steps (levels 21, 41, ... 141), at most three kinds per row.
BREAK_THROUGH = {
    60001: [(BT_HP, 50), (BT_AD, 5), (BT_AP, 5), (BT_HP, 120), (BT_AD, 12), (BT_AP, 12), (BT_HP, 250)],
    60011: [(BT_AD, 15), (BT_CRITDMG, 0.1), (BT_AD, 40), (BT_ADRATE, 0.05), (BT_AD, 90), (BT_CRITDMG, 0.25),
            (BT_ADRATE, 0.12)],
    60012: [(BT_AD, 10), (BT_CRIT, 0.03), (BT_AD, 25), (BT_ATKSPEED, 0.05), (BT_AD, 60), (BT_CRIT, 0.08),
            (BT_ATKSPEED, 0.12)],
    60013: [(BT_AP, 18), (BT_CRITDMG, 0.1), (BT_AP, 45), (BT_APRATE, 0.05), (BT_AP, 100), (BT_CRITDMG, 0.25),
            (BT_APRATE, 0.12)],
    60014: [(BT_AD, 12), (BT_CRIT, 0.03), (BT_AD, 30), (BT_DODGE, 0.02), (BT_AD, 70), (BT_CRIT, 0.08),
            (BT_DODGE, 0.05)],
    60021: [(BT_HP, 120), (BT_ADDEF, 8), (BT_HP, 300), (BT_DMGRED, 0.03), (BT_HP, 650), (BT_ADDEF, 40),
            (BT_DMGRED, 0.08)],
    60022: [(BT_HP, 100), (BT_DODGE, 0.02), (BT_HP, 250), (BT_TOUGH, 0.05), (BT_HP, 550), (BT_DODGE, 0.05),
            (BT_TOUGH, 0.12)],
    60023: [(BT_HP, 90), (BT_APDEF, 8), (BT_HP, 220), (BT_HPRATE, 0.03), (BT_HP, 500), (BT_APDEF, 40),
            (BT_HPRATE, 0.08)],
    60031: [(BT_HP, 60), (BT_AD, 6), (BT_AP, 6), (BT_HP, 150), (BT_AD, 15), (BT_AP, 15), (BT_HP, 320)],
}

# --------------------------------------------------------------------------------------------
# Monsters and models
# --------------------------------------------------------------------------------------------

models = {}


def model(mid, name, desc, icon, head, move, dist, speed, normal, active, passive=None, ctrl=30000):
    models[mid] = {"modelId": mid, "moveSpeed": move, "maxAtkDistance": dist, "monsterIcon": icon,
                   "monsterName": name, "monsterDes": desc, "atkSpeed": speed, "normalAtkSkillId": normal,
                   "ctrlSkillId": ctrl, "activeSkillIdList": active, "passiveSkillIdList": passive or [],
                   "headIcon": head}


model(18001, "野猪", "林间横冲直撞的野猪，皮糙肉厚，脾气暴躁。", "Boar", "Boar", 1.2, 0.8, 1.0, 30303, [30404])
model(18002, "哥布林投手", "躲在树后扔石头的哥布林，准头出奇地好。", "GoblinSlinger", "GoblinSlinger", 1.0, 5.0, 1.0,
      30302, [30406])
model(18003, "骷髅战士", "从古战场爬出的骷髅，举着残破的骨盾。", "Skeleton", "Skeleton", 0.9, 0.9, 0.9, 30301,
      [30413])
model(18004, "狼人", "月夜下化身的狼人，动作迅捷，爪牙锋利。", "Werewolf", "Werewolf", 1.6, 0.8, 1.3, 30301,
      [30405, 30401])
model(18005, "暗影法师", "操纵暗影之力的法师，会用黑魔法治愈自己。", "ShadowMage", "ShadowMage", 0.8, 5.0, 0.8,
      30304, [30407, 30412])
model(18006, "铁角蛮牛", "头顶铁角的蛮牛，一旦冲锋便停不下来。", "IronBull", "IronBull", 1.1, 1.0, 0.9, 30303,
      [30410, 30402])
model(18007, "野猪王", "统领整片森林的野猪王，獠牙如刀。", "BoarKing", "BoarKing", 1.0, 1.2, 1.0, 30301,
      [30408, 30403])
model(18008, "巨熊王", "峡谷深处的巨熊，一掌能拍碎岩石。", "BearKing", "BearKing", 0.9, 1.2, 0.9, 30301,
      [30409, 30414])
model(18009, "亡灵巫师", "古堡的主人，能把倒下的战士变成自己的仆从。", "Necromancer", "Necromancer", 0.8, 5.5,
      0.8, 30304, [30411, 30407])
model(18010, "骷髅小兵", "被亡灵之力唤醒的小兵，数量众多。", "SkeletonMinion", "SkeletonMinion", 1.0, 0.8, 1.0,
      30303, [])

monsters = {}

# Chapter strength factors and rank factors (hp, attack, defence)
# A normal monster of each chapter before its model's shape: hp, attack, defence.
CHAPTER_STATS = {1: (240, 36, 5), 2: (600, 100, 12), 3: (950, 155, 19)}
# Coin rewards grow by chapter.
CHAPTER_FACTOR = {1: 1.0, 2: 2.8, 3: 5.2}
RANK_FACTOR = {L_NORMAL: (1.0, 1.0, 1.0), L_ELITE: (2.6, 1.5, 1.4), L_BOSS: (6.0, 1.8, 1.6)}
SIZE = {L_NORMAL: 1.0, L_ELITE: 1.2, L_BOSS: 1.4}

# Per-model shape of the stats: hp, ad, ap, adDef, apDef multipliers
SHAPE = {
    18001: (1.0, 0.45, 0.3, 1.2, 0.8),  # the first stages are boars only: a gentle start
    18002: (0.7, 0.9, 0.3, 0.6, 0.8),
    18003: (1.1, 1.0, 0.3, 1.5, 0.8),
    18004: (0.9, 1.1, 0.3, 0.9, 0.9),
    18005: (0.7, 0.3, 1.3, 0.6, 1.4),
    18006: (1.3, 1.1, 0.3, 1.4, 1.0),
    18007: (1.2, 1.2, 0.4, 1.2, 1.0),
    18008: (1.3, 1.2, 0.4, 1.3, 1.1),
    18009: (1.0, 0.4, 1.4, 0.9, 1.5),
    18010: (0.6, 0.8, 0.2, 0.8, 0.6),
}


def monster(mid, model_id, chapter, rank, weapon, armor, active=None, detect=6.0, interval=1.2, crit=0.05,
            dodge=0.0, tough=0.0, reward=None):
    hp_s, ad_s, ap_s, add_s, apd_s = SHAPE[model_id]
    cf = CHAPTER_FACTOR[chapter]
    base_hp, base_atk, base_def = CHAPTER_STATS[chapter]
    rh, ra, rd = RANK_FACTOR[rank]
    monsters[mid] = {
        "id": mid,
        "monsterLevelType": rank,
        "adAtk": r1(base_atk * ad_s * ra),
        "apAtk": r1(base_atk * ap_s * ra),
        "adDefence": r1(base_def * add_s * rd),
        "apDefence": r1(base_def * apd_s * rd),
        "hp": r1(base_hp * hp_s * rh),
        "minAtkDistance": 0,
        "detectDistance": detect,
        "atkInterval": interval,
        "dodgeRate": dodge,
        "toughness": tough,
        "critRate": crit,
        "critDamagePercent": 1.5,
        "monsterReward": reward or ("%d,%d" % (COIN, int(10 * cf * rh))),
        "weaponType": weapon,
        "armorType": armor,
        "modelId": model_id,
        "sizeScale": SIZE[rank],
        "normalAtkSkillId": -1,
        "ctrlSkillId": -1,
        "activeSkillIdList": active or [-1],
        "passiveSkillIdList": [-1],
    }


# Chapter 1: 100xx (10001, 10002 and 10004 also walk the home page)
monster(10001, 18001, 1, L_NORMAL, W_HEAVY, A_HEAVY)
monster(10002, 18002, 1, L_NORMAL, W_FAR, A_CLOTH)
monster(10003, 18003, 1, L_NORMAL, W_HEAVY, A_HEAVY)
monster(10004, 18004, 1, L_NORMAL, W_LIGHT, A_LIGHT, active=[30405])
monster(10005, 18005, 1, L_NORMAL, W_AP, A_CLOTH, active=[30407])
monster(10006, 18004, 1, L_ELITE, W_LIGHT, A_LIGHT, dodge=0.05)
monster(10007, 18007, 1, L_BOSS, W_HEAVY, A_LIGHT, detect=8.0, tough=0.2)
monster(10008, 18006, 1, L_ELITE, W_HEAVY, A_HEAVY, tough=0.1)
# Chapter 2: 101xx
monster(10101, 18001, 2, L_NORMAL, W_HEAVY, A_HEAVY)
monster(10102, 18002, 2, L_NORMAL, W_FAR, A_CLOTH)
monster(10103, 18003, 2, L_NORMAL, W_HEAVY, A_HEAVY)
monster(10104, 18004, 2, L_NORMAL, W_LIGHT, A_LIGHT)
monster(10105, 18005, 2, L_NORMAL, W_AP, A_CLOTH)
monster(10106, 18006, 2, L_ELITE, W_HEAVY, A_HEAVY, tough=0.1)
monster(10107, 18008, 2, L_BOSS, W_HEAVY, A_HEAVY, detect=8.0, tough=0.25)
monster(10108, 18004, 2, L_ELITE, W_LIGHT, A_LIGHT, dodge=0.08)
monster(10109, 18003, 2, L_ELITE, W_HEAVY, A_HEAVY, active=[30413, 30402])
# Chapter 3: 102xx
monster(10201, 18003, 3, L_NORMAL, W_HEAVY, A_HEAVY)
monster(10202, 18005, 3, L_NORMAL, W_AP, A_CLOTH)
monster(10203, 18004, 3, L_NORMAL, W_LIGHT, A_LIGHT)
monster(10204, 18002, 3, L_NORMAL, W_FAR, A_CLOTH)
monster(10205, 18010, 3, L_NORMAL, W_HEAVY, A_LIGHT)
monster(10206, 18007, 3, L_ELITE, W_HEAVY, A_LIGHT, tough=0.15)
monster(10207, 18009, 3, L_BOSS, W_AP, A_CLOTH, detect=9.0, tough=0.3)
monster(10208, 18008, 3, L_ELITE, W_HEAVY, A_HEAVY, tough=0.2)
monster(10209, 18005, 3, L_ELITE, W_AP, A_CLOTH, active=[30407, 30412, 30401])

# --------------------------------------------------------------------------------------------
# Items and chests
# --------------------------------------------------------------------------------------------

items = {}


def item(iid, name, quality, icon, desc, itype, sub=0, tag="none"):
    items[iid] = {"itemId": iid, "name": name, "quality": quality, "icon": icon, "desc": desc, "type": itype,
                  "subType": sub, "tag": tag}


item(COIN, "金币", N, "coin", "通用货币，用于强化装备。", IT_RES)
item(DIAMOND, "钻石", SR, "diamond", "珍贵的宝石，可在商店购买各种物品。", IT_RES)
item(EXP, "经验", N, "exp", "积累经验可以提升英雄等级。", IT_RES)
item(ORE, "强化石", R, "enhance_ore", "强化装备所需的矿石。", IT_MATERIAL)
item(CRYSTAL, "突破晶石", SR, "break_crystal", "装备突破等级上限所需的晶石。", IT_MATERIAL)
for q, iid in PIECE.items():
    compose = "集齐10个可合成一件随机%s品质装备。" % QUALITY_CN[q] if q in (R, SR) else "暂时无法合成。"
    item(iid, "%s装备碎片" % QUALITY_CN[q], q, "eq_piece_%s" % QUALITY_NAME[q].lower(), compose, IT_MATERIAL)
item(GOLD_TICKET, "黄金宝箱券", SSR, "gold_ticket", "可在商店开启一次黄金宝箱。", IT_OTHER)
item(LETTER, "委托信函", SR, "entrust_letter", "委托人的感谢信，打开后获得随机奖励。", IT_OTHER)
item(OFFLINE_CHEST, "离线宝箱", R, "chest_offline", "离线挂机时获得的宝箱。", IT_CHEST)

chests = {}


def chest(cid, ctype, auto, entries):
    chests[cid] = {"id": cid, "chestType": ctype, "isAuto": auto,
                   "reward": "|".join("%d,%d,%d,0" % e for e in entries)}


# 50001: the fallback chest
chest(50001, CH_EACH, 1, [(COIN, 100, 10000)])
# 51002: the offline-earnings chest (one per 30 minutes away; one hour of enhance material)
chest(OFFLINE_CHEST, CH_OFFLINE, 1, [(ORE, 1, 10000)])
# 55001-55009: resource chests, opened from the package
RES_CHESTS = [
    (55001, "1小时金币宝箱", "chest_coin_1h", R, CH_OFFLINE, [(COIN, 1, 10000)], "1小时"),
    (55002, "2小时金币宝箱", "chest_coin_2h", SR, CH_OFFLINE, [(COIN, 2, 10000)], "2小时"),
    (55003, "4小时金币宝箱", "chest_coin_4h", SSR, CH_OFFLINE, [(COIN, 4, 10000)], "4小时"),
    (55004, "1小时强化石宝箱", "chest_ore_1h", R, CH_OFFLINE, [(ORE, 1, 10000)], "1小时"),
    (55005, "2小时强化石宝箱", "chest_ore_2h", SR, CH_OFFLINE, [(ORE, 2, 10000)], "2小时"),
    (55006, "4小时强化石宝箱", "chest_ore_4h", SSR, CH_OFFLINE, [(ORE, 4, 10000)], "4小时"),
    (55007, "小袋突破晶石", "chest_crystal_1h", R, CH_EACH, [(CRYSTAL, 20, 10000)], "1小时"),
    (55008, "中袋突破晶石", "chest_crystal_2h", SR, CH_EACH, [(CRYSTAL, 40, 10000)], "2小时"),
    (55009, "大袋突破晶石", "chest_crystal_4h", SSR, CH_EACH, [(CRYSTAL, 80, 10000)], "4小时"),
]
for cid, name, icon, q, ctype, entries, tag in RES_CHESTS:
    chest(cid, ctype, 0, entries)
    hours = entries[0][1]
    what = {COIN: "金币", ORE: "强化石"}.get(entries[0][0])
    desc = ("打开后获得%d小时的离线%s收益。" % (hours, what)) if ctype == CH_OFFLINE else \
        ("打开后获得%d个突破晶石。" % entries[0][1])
    item(cid, name, q, icon, desc, IT_CHEST, tag=tag)

# --------------------------------------------------------------------------------------------
# Hero levels, enhance and costs
# --------------------------------------------------------------------------------------------

HERO_LEVELS = 60


def hero_exp(level):
    return 40 * level + 10 * level * level


hero_rows = []
for L in range(1, HERO_LEVELS + 1):
    hero_rows.append({
        "level": L,
        "exp": hero_exp(L),
        "adAtkValue": r1(10 + 3 * (L - 1)),
        "apAtkValue": r1(10 + 3 * (L - 1)),
        "adDefenceValue": r1(5 + 1.5 * (L - 1)),
        "apDefenceValue": r1(5 + 1.5 * (L - 1)),
        "maxHp": r1(300 + 50 * (L - 1)),
        "getDiamondNum": 20 + 5 * ((L - 1) // 5),
        "diamondAcceptMultiple": 3 if L < 30 else 2,
    })

enhance_rows = []
for L in range(1, 161):
    enhance_rows.append({
        "level": L,
        "maxHpGrowUpRatios": round(1 + 0.05 * (L - 1), 3),
        "adAtkValueGrowUpRatios": round(1 + 0.05 * (L - 1), 3),
        "apAtkValueGrowUpRatios": round(1 + 0.05 * (L - 1), 3),
        "adDefenceValueGrowUpRatios": round(1 + 0.04 * (L - 1), 3),
        "apDefenceValueGrowUpRatios": round(1 + 0.04 * (L - 1), 3),
    })

cost_rows = []
for L in range(1, 160):
    step = L // 20 if L % 20 == 0 else 0
    cost_rows.append({
        "level": L,
        "coin": int(20 + 12 * (L - 1) + 0.4 * (L - 1) ** 2),
        "enhanceRes": int(10 + 4 * (L - 1) + 0.1 * (L - 1) ** 2),
        "breakThroughRes": int(round(30 * step ** 1.5)) if step else 0,
    })

# --------------------------------------------------------------------------------------------
# Stages
# --------------------------------------------------------------------------------------------

CHAPTERS = [(1, "迷雾森林"), (2, "荒骨峡谷"), (3, "亡灵古堡")]
NEWER_ARMOR, NEWER_SUB_WEAPON = 23001, 25001  # worn in the tutorials of 1-2 and 1-4
MAX_DISPLAY_MONSTER = 3

# stage: (type, win rule, monsters in appearance order, display, non-auto chest or auto chest entries)
# chests: None, ("res", chest id) or ("auto", chest type, entries)
CH1 = {
    # 1-1 and 1-3 hand out the newcomer armour (worn in the 1-2 tutorial) and the newcomer sub-weapon
    # (shown by the 1-3 tutorial, worn in 1-4) through automatic chests that always give them
    1: (L_NORMAL, KILL_ALL, [10001, 10001, 10001], [10001], ("auto", CH_EACH,
        [(NEWER_ARMOR, 1, 10000), (COIN, 50, 10000)])),
    2: (L_NORMAL, KILL_ALL, [10001, 10002, 10001, 10002], [10001, 10002], ("res", 55001)),
    3: (L_NORMAL, KILL_ALL, [10002, 10001, 10003, 10001], [10001, 10002, 10003], ("auto", CH_EACH,
        [(NEWER_SUB_WEAPON, 1, 10000), (DIAMOND, 20, 10000)])),
    4: (L_ELITE, KILL_ALL, [10003, 10001, 10008, 10003], [10008, 10003], ("auto", CH_ONE,
        [(DIAMOND, 30, 40), (ORE, 200, 40), (PIECE[R], 3, 20)])),
    5: (L_NORMAL, KILL_ALL, [10004, 10001, 10004, 10002], [10004, 10001, 10002], None),
    6: (L_NORMAL, SURVIVE, [10001, 10004, 10002], [10001, 10004, 10002], None),
    7: (L_NORMAL, KILL_ALL, [10003, 10005, 10003, 10002, 10005], [10003, 10005, 10002], ("res", 55004)),
    8: (L_ELITE, KILL_ALL, [10004, 10006, 10004, 10005], [10006, 10004, 10005], ("auto", CH_ONE,
        [(DIAMOND, 40, 40), (CRYSTAL, 30, 40), (PIECE[R], 5, 20)])),
    9: (L_NORMAL, KILL_ALL, [10005, 10003, 10005, 10002, 10003], [10005, 10003, 10002], None),
    10: (L_NORMAL, SURVIVE, [10004, 10005, 10003], [10004, 10005, 10003], None),
    11: (L_ELITE, KILL_ALL, [10008, 10003, 10008, 10005], [10008, 10003, 10005], ("res", 55007)),
    # 1-12: the restraint lesson: every monster wears light armour, which the light sword 20007 restrains
    12: (L_BOSS, KILL_ALL, [10004, 10006, 10004, 10007], [10007, 10006, 10004], ("auto", CH_EACH,
         [(DIAMOND, 100, 10000), (PIECE[R], 5, 10000), (20008, 1, 1000)])),
}
CH2 = {
    1: (L_NORMAL, KILL_ALL, [10101, 10102, 10101, 10102], [10101, 10102], None),
    2: (L_NORMAL, KILL_ALL, [10103, 10101, 10103, 10102], [10103, 10101, 10102], None),
    3: (L_NORMAL, KILL_ALL, [10104, 10102, 10104, 10101, 10104], [10104, 10102, 10101], ("res", 55002)),
    4: (L_ELITE, KILL_ALL, [10103, 10106, 10103, 10102], [10106, 10103, 10102], ("auto", CH_ONE,
        [(DIAMOND, 50, 40), (ORE, 600, 40), (PIECE[R], 6, 20)])),
    5: (L_NORMAL, SURVIVE, [10101, 10104, 10105], [10101, 10104, 10105], None),
    6: (L_NORMAL, KILL_ALL, [10105, 10103, 10105, 10104, 10103], [10105, 10103, 10104], None),
    7: (L_NORMAL, KILL_ALL, [10102, 10105, 10102, 10104, 10105], [10102, 10105, 10104], ("res", 55005)),
    8: (L_ELITE, KILL_ALL, [10104, 10108, 10104, 10105], [10108, 10104, 10105], ("auto", CH_ONE,
        [(DIAMOND, 60, 40), (CRYSTAL, 60, 40), (PIECE[SR], 2, 20)])),
    9: (L_NORMAL, SURVIVE, [10103, 10104, 10105, 10102], [10103, 10104, 10105], None),
    10: (L_NORMAL, KILL_ALL, [10101, 10103, 10105, 10101, 10104, 10105], [10101, 10103, 10105], None),
    11: (L_ELITE, KILL_ALL, [10109, 10103, 10106, 10105], [10109, 10106, 10105], ("res", 55008)),
    12: (L_BOSS, KILL_ALL, [10104, 10106, 10103, 10107], [10107, 10106, 10104], ("auto", CH_EACH,
         [(DIAMOND, 200, 10000), (PIECE[SR], 3, 10000), (20022, 1, 1500)])),
}
CH3 = {
    1: (L_NORMAL, KILL_ALL, [10201, 10202, 10201, 10202], [10201, 10202], None),
    2: (L_NORMAL, KILL_ALL, [10203, 10201, 10203, 10204], [10203, 10201, 10204], None),
    3: (L_NORMAL, KILL_ALL, [10205, 10205, 10204, 10205, 10202], [10205, 10204, 10202], ("res", 55003)),
    4: (L_ELITE, KILL_ALL, [10201, 10206, 10201, 10205], [10206, 10201, 10205], ("auto", CH_ONE,
        [(DIAMOND, 80, 40), (ORE, 1500, 40), (PIECE[SR], 2, 20)])),
    5: (L_NORMAL, SURVIVE, [10203, 10205, 10202], [10203, 10205, 10202], None),
    6: (L_NORMAL, KILL_ALL, [10202, 10203, 10202, 10201, 10203], [10202, 10203, 10201], None),
    7: (L_NORMAL, KILL_ALL, [10204, 10205, 10204, 10201, 10205], [10204, 10205, 10201], ("res", 55006)),
    8: (L_ELITE, KILL_ALL, [10203, 10208, 10203, 10202], [10208, 10203, 10202], ("auto", CH_ONE,
        [(DIAMOND, 100, 40), (CRYSTAL, 120, 40), (PIECE[SR], 3, 20)])),
    9: (L_NORMAL, SURVIVE, [10201, 10203, 10204, 10205], [10201, 10203, 10204], None),
    10: (L_NORMAL, KILL_ALL, [10202, 10205, 10203, 10201, 10205, 10204], [10202, 10205, 10203], None),
    11: (L_ELITE, KILL_ALL, [10209, 10201, 10206, 10205], [10209, 10206, 10201], ("res", 55009)),
    12: (L_BOSS, KILL_ALL, [10205, 10208, 10205, 10207], [10207, 10208, 10205], ("auto", CH_EACH,
         [(DIAMOND, 300, 10000), (PIECE[SR], 5, 10000), (GOLD_TICKET, 1, 10000), (20033, 1, 1500)])),
}
STAGES = {1: CH1, 2: CH2, 3: CH3}
# Stage extras: equipment handed out by the stage reward (the tutorials need them right after).

levels = {}
stage_level_at = {}  # (chapter, stage) -> hero level when the stage is played


# Survival stages: seconds between two monsters, by chapter.
SURVIVAL_SPAWN_EVERY = {1: 5, 2: 5, 3: 5}


def stage_time(chapter, stage, rule, count):
    if rule == SURVIVE:
        return 40 + 5 * chapter
    return 90 + 10 * count


def auto_chest_id(chapter, stage):
    return 55000 + chapter * 100 + stage


def build_stages():
    hero_level, hero_exp_stack = 1, 0
    for chapter, _ in CHAPTERS:
        for stage, (ltype, rule, appear, display, chest_plan) in STAGES[chapter].items():
            stage_level_at[(chapter, stage)] = hero_level
            xs = [4 + 3 * i for i in range(len(appear))]
            if rule == SURVIVE:
                xs = [6 + (i % 3) for i in range(len(appear))]
            entries = ["%d,%s,%s" % (m, num(x), num(1.5 if ltype != L_BOSS or m != appear[-1] else 0.5))
                       for m, x in zip(appear, xs)]
            # Chapter 1 gives exactly the experience to leave the current level, so each win is one level-up
            # and the main tasks that unlock on a chapter-1 stage are always received; later chapters give
            # about four fifths of a level per stage.
            need = hero_exp(hero_level) - hero_exp_stack
            exp = need if chapter == 1 else int(math.ceil(0.8 * hero_exp(hero_level)))
            coin = int((100 + 25 * stage) * CHAPTER_FACTOR[chapter] * (2 if ltype == L_BOSS else 1.3 if ltype == L_ELITE else 1))
            reward = [(COIN, coin), (EXP, exp)]
            hero_exp_stack += exp
            while hero_exp_stack >= hero_exp(hero_level) and hero_level < HERO_LEVELS:
                hero_exp_stack -= hero_exp(hero_level)
                hero_level += 1
            chest_id = -1
            if chest_plan is not None:
                if chest_plan[0] == "res":
                    chest_id = chest_plan[1]
                else:
                    chest_id = auto_chest_id(chapter, stage)
                    chest(chest_id, chest_plan[1], 1, chest_plan[2])
                    rank = {L_BOSS: "首领", L_ELITE: "精英"}.get(ltype, "新手")
                    item(chest_id, "%d-%d%s宝箱" % (chapter, stage, rank), {L_BOSS: SSR, L_ELITE: SR}.get(ltype, R),
                         {L_BOSS: "chest_boss", L_ELITE: "chest_elite"}.get(ltype, "chest_newbie"),
                         "通关%d-%d后自动开启的%s宝箱。" % (chapter, stage, rank), IT_CHEST)
            levels[(chapter, stage)] = {
                "levelId": stage,
                "chapterId": chapter,
                "levelType": ltype,
                "displayMonster": display,
                "monsterAppear": "|".join(entries),
                "reward": "|".join("%d,%d" % r for r in reward),
                "time": stage_time(chapter, stage, rule, len(appear)),
                "chestId": chest_id,
                "winRule": rule,
                "value1": SURVIVAL_SPAWN_EVERY[chapter] if rule == SURVIVE else 0,
                "value2": 0,
                "bgId": chapter,
            }


build_stages()

# --------------------------------------------------------------------------------------------
# Entrust tasks and stages
# --------------------------------------------------------------------------------------------

entrust_levels = {}
entrust_tasks = []

ENTRUST_ONE = [10006, 10008, 10007]                                  # the single strong monster
ENTRUST_NUM = [[10001, 10002], [10004, 10002], [10003, 10005]]       # crowds
ENTRUST_SURVIVE = [[10001, 10004, 10002], [10003, 10005, 10002], [10004, 10006, 10005]]


def entrust_level_id(d, t, k):
    return 90000 + d * 1000 + t * 100 + k


def build_entrust():
    for d in (EASY, NORMAL_D, HARD):
        for t in (ONE_MONSTER, TARGET_NUM, TARGET_DURATION):
            for k in (1, 2, 3):
                lid = entrust_level_id(d, t, k)
                if t == ONE_MONSTER:
                    m = ENTRUST_ONE[k - 1]
                    appear, display, rule, time, value1 = ["%d,6,1" % m], [m], KILL_ALL, 90 + 15 * d, 0
                elif t == TARGET_NUM:
                    pool = ENTRUST_NUM[k - 1]
                    count = 3 + d
                    ids = [pool[i % len(pool)] for i in range(count)]
                    appear = ["%d,%d,1.5" % (m, 4 + 3 * i) for i, m in enumerate(ids)]
                    display, rule, time, value1 = list(dict.fromkeys(ids)), KILL_ALL, 90 + 10 * count, 0
                else:
                    pool = ENTRUST_SURVIVE[k - 1]
                    appear = ["%d,%d,1" % (m, 6 + i) for i, m in enumerate(pool)]
                    display, rule, time, value1 = list(pool), SURVIVE, 30 + 10 * d, 6 - d
                entrust_levels[lid] = {
                    "levelId": lid,
                    "chapterId": 0,
                    "levelType": L_ENTRUST,
                    "displayMonster": display,
                    "monsterAppear": "|".join(appear),
                    "reward": "",
                    "time": time,
                    "chestId": -1,
                    "winRule": rule,
                    "value1": value1,
                    "value2": 0,
                    "bgId": k,
                }


build_entrust()

ENTRUST_TEXT = {
    ONE_MONSTER: [
        ("村口来了一只凶恶的{0}，它叼走了村民的{1}！请把它赶走。", "哼，这次算你走运，我还会回来的！", "哈哈哈，就这点本事？"),
        ("猎人在林间发现了{0}的踪迹，委托你去讨伐它。", "呜……我认输……", "回去再练几年吧！"),
    ],
    TARGET_NUM: [
        ("一群{0}在田里糟蹋庄稼，还追着{1}乱跑，请清剿这{2}只捣乱的家伙。", "快跑啊，这人太厉害了！", "人多力量大，哈哈哈！"),
        ("商队的必经之路上聚集了{2}只{0}，请替商队扫清道路。", "撤退！全体撤退！", "想过去？先问问我们！"),
    ],
    TARGET_DURATION: [
        ("{0}正成群结队地袭击营地，请坚守阵地直到援军赶到！", "援军来了？撤！", "营地归我们了！"),
        ("护送村民撤离时，{0}不断追来。坚持住，村民们马上就安全了！", "可恶，让他们跑了……", "一个都别想跑！"),
    ],
}

for d in (EASY, NORMAL_D, HARD):
    for t in (ONE_MONSTER, TARGET_NUM, TARGET_DURATION):
        for j in (1, 2):
            tid = 40000 + d * 1000 + t * 100 + j
            stage_ids = [entrust_level_id(d, t, 1 + (j - 1)), entrust_level_id(d, t, 2 + (j - 1))]
            desc, win, lose = ENTRUST_TEXT[t][j - 1]
            entrust_tasks.append({
                "id": tid,
                "difficulty": d,
                "taskType": t,
                "levelConfigId": stage_ids,
                "desc": desc,
                "monsterIdHeadIcon": entrust_levels[stage_ids[0]]["displayMonster"][0],
                "winBubbleText": win,
                "loseBubbleText": lose,
            })

# Monster property bases of entrust stages: row 0 the fallback, then every sub-type and quality
ENTRUST_BASE = [{"eqType": 0, "eqSubType": 0, "quality": 0, "adAtkValue": 18, "apAtkValue": 18,
                 "adDefenceValue": 10, "apDefenceValue": 10, "maxHp": 180}]
for sub in (W_HEAVY, W_LIGHT, W_AP, W_FAR):
    for q in (N, R, SR, SSR, SP, SSP):
        base = dict((p, v) for p, v, _ in BASE[(WEAPON, sub)])
        ENTRUST_BASE.append({"eqType": WEAPON, "eqSubType": sub, "quality": q,
                             "adAtkValue": r1(base.get(AD, 6) * QF[q]), "apAtkValue": r1(base.get(AP, 6) * QF[q]),
                             "adDefenceValue": 0, "apDefenceValue": 0, "maxHp": 0})
for sub in (A_HEAVY, A_LIGHT, A_CLOTH):
    for q in (N, R, SR, SSR, SP, SSP):
        base = dict((p, v) for p, v, _ in BASE[(ARMOR, sub)])
        ENTRUST_BASE.append({"eqType": ARMOR, "eqSubType": sub, "quality": q, "adAtkValue": 0, "apAtkValue": 0,
                             "adDefenceValue": r1(base[ADDEF] * QF[q]), "apDefenceValue": r1(base[APDEF] * QF[q]),
                             "maxHp": r1(base[MAXHP] * QF[q])})

# --------------------------------------------------------------------------------------------
# Main tasks and star chests
# --------------------------------------------------------------------------------------------

main_tasks = []


def task_chain(first_id, ttype, unlock, steps):
    """steps: (desc, value1, value2, star, (item, count))"""
    for i, (desc, v1, v2, star, rew) in enumerate(steps):
        tid = first_id + i
        main_tasks.append({
            "id": tid,
            "taskType": ttype,
            "desc": desc,
            "value1": v1,
            "value2": v2,
            "nextTaskId": tid + 1 if i + 1 < len(steps) else 0,
            "star": star,
            "rewards": "%d,%d,0" % rew,
            "unlockLevel": unlock[1] if i == 0 else 0,
            "unlockChapter": unlock[0] if i == 0 else 0,
        })


STAGE_GOALS = [(1, 3), (1, 5), (1, 8), (1, 12), (2, 3), (2, 6), (2, 9), (2, 12), (3, 3), (3, 6), (3, 9), (3, 12)]
task_chain(70001, MT_STAGE, (1, 1), [
    ("推进至第{2}章第{1}关", s, c, 1 if c == 1 else 2, (DIAMOND, 20 * c)) for c, s in STAGE_GOALS])
task_chain(70101, MT_CHAPTER, (1, 1), [
    ("通关第{1}章", 1, 0, 3, (GOLD_TICKET, 1)),
    ("通关第{1}章", 2, 0, 3, (GOLD_TICKET, 2)),
    ("通关第{1}章", 3, 0, 3, (GOLD_TICKET, 3)),
])
task_chain(70201, MT_ENHANCE, (1, 4), [
    ("将任意装备强化至{1}级", lvl, 0, 1 if lvl <= 20 else 2, rew)
    for lvl, rew in [(5, (COIN, 500)), (10, (ORE, 300)), (20, (CRYSTAL, 50)), (30, (ORE, 1000)),
                     (40, (CRYSTAL, 120)), (60, (ORE, 3000)), (80, (CRYSTAL, 300))]])
task_chain(70301, MT_QUALITYUP, (1, 11), [
    ("获得{1}件{2}及以上品质的装备", 1, SR, 2, (DIAMOND, 100)),
    ("获得{1}件{2}及以上品质的装备", 3, SR, 2, (PIECE[SR], 5)),
    ("获得{1}件{2}及以上品质的装备", 1, SSR, 3, (DIAMOND, 200)),
    ("获得{1}件{2}及以上品质的装备", 1, SP, 3, (GOLD_TICKET, 3)),
    ("获得{1}件{2}及以上品质的装备", 1, SSP, 5, (DIAMOND, 500)),
])
# The resonate goals have no feature behind them yet: their chains unlock at chapter 99, i.e. never.
task_chain(70401, MT_RES_POS, (99, 1), [("开启{1}个共鸣位（即将开放）", 1, 0, 1, (DIAMOND, 50))])
task_chain(70501, MT_RES_LEVEL, (99, 1), [("共鸣等级达到{1}级（即将开放）", 1, 0, 1, (DIAMOND, 50))])
task_chain(70601, MT_RESOLVE, (1, 8), [
    ("分解{1}件装备", n, 0, 1, rew)
    for n, rew in [(1, (COIN, 300)), (5, (CRYSTAL, 30)), (10, (COIN, 2000)), (20, (CRYSTAL, 100)), (50, (DIAMOND, 200))]])
task_chain(70701, MT_RECAST, (1, 9), [
    ("重铸装备{1}次", n, 0, 1, rew)
    for n, rew in [(1, (ORE, 200)), (3, (COIN, 1500)), (5, (ORE, 800)), (10, (DIAMOND, 150))]])
task_chain(70801, MT_OFFLINE, (1, 1), [
    ("累计领取{1}离线金币", n, 0, 1, rew)
    for n, rew in [(500, (ORE, 100)), (2000, (DIAMOND, 30)), (5000, (ORE, 500)), (20000, (DIAMOND, 80)),
                   (50000, (GOLD_TICKET, 1)), (200000, (DIAMOND, 200))]])

STAR_CHESTS = [
    (3, [(DIAMOND, 50), (ORE, 200)]),
    (5, [(DIAMOND, 80), (CRYSTAL, 30)]),
    (6, [(GOLD_TICKET, 1), (COIN, 1000)]),
    (8, [(DIAMOND, 120), (PIECE[R], 10)]),
    (8, [(GOLD_TICKET, 1), (ORE, 1000)]),
    (10, [(DIAMOND, 200), (CRYSTAL, 100)]),
    (10, [(PIECE[SR], 10), (COIN, 5000)]),
    (12, [(GOLD_TICKET, 2), (DIAMOND, 200)]),
]
star_rows = [{"id": i + 1, "needStar": need, "reward": "|".join("%d,%d,0" % r for r in rew)}
             for i, (need, rew) in enumerate(STAR_CHESTS)]

# --------------------------------------------------------------------------------------------
# Shop and equipment pieces
# --------------------------------------------------------------------------------------------

SELECTIONS = [
    (ORE, 30, 60, DIAMOND, 0),
    (COIN, 30, 50, DIAMOND, 0),
    (CRYSTAL, 20, 120, DIAMOND, 60),
    (PIECE[R], 15, 150, DIAMOND, 5),
    (PIECE[SR], 8, 300, DIAMOND, 2),
    (GOLD_TICKET, 5, 200, DIAMOND, 1),
    (55003, 10, 80, DIAMOND, 1),
    (55006, 10, 80, DIAMOND, 1),
]
selection_rows = [{"itemId": i, "weight": w, "price": p, "priceItemId": c, "num": n} for i, w, p, c, n in SELECTIONS]


def gold_content(eq_type):
    parts = []
    for _, t, _, ids, _ in chains:
        if t != eq_type:
            continue
        parts.append("%d,1,100" % ids[0])  # R
        parts.append("%d,1,20" % ids[1])   # SR
        parts.append("%d,1,4" % ids[2])    # SSR
    return "|".join(parts)


silver = [(COIN, 300, 3000), (ORE, 150, 3000), (CRYSTAL, 20, 1500), (PIECE[R], 2, 800), (PIECE[SR], 1, 200)]
silver += [(e, 1, 400) for e in N_PIECES]
silver += [(e, 1, 60) for e in CHAIN_FIRST]
shop_chests = {
    "goldChestWeaponContent": gold_content(WEAPON),
    "goldChestArmorContent": gold_content(ARMOR),
    "goldChestSubWeaponContent": gold_content(SUB),
    "silverChestContent": "|".join("%d,%d,%d" % s for s in silver),
}

eq_piece = {
    "eqPieceR": "|".join("%d,100" % ids[0] for _, _, _, ids, _ in chains),
    "eqPieceSR": "|".join("%d,100" % ids[1] for _, _, _, ids, _ in chains),
}

# --------------------------------------------------------------------------------------------
# Pictures: placeholder manifests and atlases
# --------------------------------------------------------------------------------------------

placeholders = {}  # folder -> name -> entry


def picture(folder, name, label, color, size=(100, 100)):
    placeholders.setdefault(folder, {})[name] = {"size": list(size), "color": color, "label": label}


def build_pictures():
    for i in items.values():
        picture("Texture/item_icon", i["icon"], i["name"], QUALITY_COLOR[i["quality"]])
    for e in equipment.values():
        picture("Texture/eq_icon", e["icon"], e["name"], QUALITY_COLOR[e["quality"]], (120, 120))
    for b in buffs.values():
        picture("Texture/buff_icon", b["icon"], b["name"], "#5dade2", (64, 64))
    for s in skills.values():
        picture("Texture/skills_icon", s["icon"], s["skillName"], "#48c9b0", (96, 96))
    picture("Texture/skills_icon", "none", "无", "#707070", (96, 96))
    for m in models.values():
        picture("Texture/monster_head_icon", m["headIcon"], m["monsterName"], "#a04000", (96, 96))
    for q in (N, R, SR, SSR, SP, SSP):
        qn, qc = QUALITY_NAME[q], QUALITY_COLOR[q]
        picture("Texture/eq_item_bottom", qn, QUALITY_CN[q] + "底框", qc, (140, 140))
        picture("Texture/eq_item_sub_type_icon_bottom", qn, QUALITY_CN[q] + "类型底", qc, (40, 40))
        picture("Texture/package_item_bg", qn, QUALITY_CN[q] + "背景", qc, (140, 140))
        picture("Texture/eq_item_bottom_common", qn, QUALITY_CN[q] + "通用框", qc, (140, 140))
        picture("Texture/shop_chest_card_outlight", qn, QUALITY_CN[q] + "光效", qc, (220, 300))
    sub_names = {(1, 0): "无武器", (1, 1): "力量", (1, 2): "敏捷", (1, 3): "法术", (1, 4): "远程",
                 (2, 0): "无护甲", (2, 1): "重甲", (2, 2): "轻甲", (2, 3): "法袍", (3, 0): "副武器"}
    for (t, s), label in sub_names.items():
        picture("Texture/eq_sub_type_icon", "%d_%d" % (t, s), label, "#566573", (40, 40))
    # The scene-set sprites of the texture manager
    picture("Texture/common", "btn_disable", "禁用", "#7f8c8d", (200, 80))
    picture("Texture/common", "btn_enable", "按钮", "#27ae60", (200, 80))
    picture("Texture/map_point", "point_not_pass", "未通关", "#95a5a6", (60, 60))
    picture("Texture/map_point", "point_pass", "已通关", "#f4d03f", (60, 60))
    picture("Texture/map_point", "point_chest", "宝箱", "#e67e22", (70, 70))


def atlas(ids):
    regions = {}
    for n, eid in enumerate(sorted(ids)):
        regions[equipment[eid]["icon"]] = [(n % 16) * 128, (n // 16) * 128, 128, 128]
    return {"regions": regions}


# --------------------------------------------------------------------------------------------
# Writing
# --------------------------------------------------------------------------------------------


def write_manifests():
    for folder, entries in sorted(placeholders.items()):
        path = os.path.join(ASSETS, folder, "placeholders.json")
        merged = {}
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                try:
                    merged = json.load(f)
                except ValueError:
                    merged = {}
        merged.update(entries)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(json.dumps(dict(sorted(merged.items())), ensure_ascii=False, indent=2))
            f.write("\n")


def main():
    build_pictures()
    if os.path.isdir(CONFIG):
        shutil.rmtree(CONFIG)
    for sid, s in sorted(skills.items()):
        write_json("Config/skill_config/%d" % sid, s)
    for bid, b in sorted(buffs.items()):
        write_json("Config/buff_config/%d" % bid, b)
    for eid, e in sorted(equipment.items()):
        write_json("Config/eq_config/%d" % eid, e)
    for mid, m in sorted(models.items()):
        write_json("Config/monster_model_config/%d" % mid, m)
    for mid, m in sorted(monsters.items()):
        write_json("Config/monster_config/%d" % mid, m)
    for iid, i in sorted(items.items()):
        write_json("Config/common_item_config/%d" % iid, i)
    for cid, c in sorted(chests.items()):
        write_json("Config/chest_config/%d" % cid, c)
    write_json("Config/chapter_config/chapter_config",
               [{"chapterId": c, "chapterName": name, "levelCount": len(STAGES[c])} for c, name in CHAPTERS])
    for (c, s), l in sorted(levels.items()):
        write_json("Config/level_config/level_%d_%d" % (c, s), l)
    for lid, l in sorted(entrust_levels.items()):
        write_json("Config/entrust_level_config/%d" % lid, l)
    write_json("Config/hero_property_config/hero_property_config", hero_rows)
    write_json("Config/eq_enhance_config/eq_enhance_config", enhance_rows)
    write_json("Config/enhance_and_break_through_need_res_config/enhance_and_break_through_need_res_config",
               cost_rows)
    write_json("Config/eq_break_through_config/eq_break_through_config",
               [{"id": bid, "property": "|".join("%d,%s" % (t, num(v)) for t, v in steps)}
                for bid, steps in sorted(BREAK_THROUGH.items())])
    write_json("Config/eq_piece_config/eq_piece_config", eq_piece)
    write_json("Config/main_task_config/main_task_config", main_tasks)
    write_json("Config/main_task_config/main_task_chest_reward_config", star_rows)
    write_json("Config/entrust_task_config/entrust_task_config", entrust_tasks)
    write_json("Config/entrust_monster_base_value_config/entrust_monster_base_value_config", ENTRUST_BASE)
    write_json("Config/shop_every_day_selection_config/shop_every_day_selection_config", selection_rows)
    write_json("Config/shop_two_chest_config/shop_two_chest_config", shop_chests)
    write_manifests()
    os.makedirs(os.path.join(ASSETS, "Atlas"), exist_ok=True)
    for name, ids in (("weapon", [e for e, c in equipment.items() if c["type"] == WEAPON]),
                      ("sub_weapon", [e for e, c in equipment.items() if c["type"] == SUB])):
        with open(os.path.join(ASSETS, "Atlas", name + ".atlas.json"), "w", encoding="utf-8") as f:
            # The picture is drawn by scripts/art/figures.py and committed; the atlas names it.
            f.write(json.dumps(dict(image=name + ".png", **atlas(ids)), ensure_ascii=False, indent=2))
            f.write("\n")
    skeletons = gen_skeletons.write_all(ASSETS, skills, equipment, models, monsters)
    print("wrote %d tables: %d skills, %d buffs, %d equipment pieces (%d chains), %d models, %d monsters, "
          "%d items, %d chests, %d stages, %d entrust stages, %d entrust tasks, %d main tasks; %d skeletons"
          % (len(written), len(skills), len(buffs), len(equipment), len(chains), len(models), len(monsters),
             len(items), len(chests), len(levels), len(entrust_levels), len(entrust_tasks), len(main_tasks),
             skeletons))


if __name__ == "__main__":
    main()
