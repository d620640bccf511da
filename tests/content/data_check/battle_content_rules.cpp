// Rules that keep the battle content alive: every monster is met, every skill
// and item turns up in play, and monsters carry the skills their type looks for.
#include "content/data_check/data_check.h"
#include "content/data_check/reachable_content.h"

#include "battle/battle_codes.h"
#include "host/text/width.h"

#include <map>
#include <set>
#include <string>

namespace {

// One row of the skills section: its kind, its physical share and its effect, as read from columns
// 5, 8 and 10.
struct Skill {
    long kind = 0;
    double physical = 0;
    long effect = 0;
};

std::map<std::string, Skill> skillsOf(const MasterData& data) {
    std::map<std::string, Skill> skills;
    for (const auto& row : data.rows(GameDataSection::Skills)) {
        // Rows without an eleventh column are skipped, since the effect is read from index 10, and
        // such skills are never checked by any rule.
        if (row.size() < 11) continue;
        double physical = 0;
        // A physical column that does not parse leaves 0, so the skill counts as one that does not
        // strike.
        try {
            physical = std::stod(row[8]);
        } catch (const std::exception&) {
        }
        // Kind and effect fall back to 0 when their column is not a number; the wide-converted
        // name is the key, so a repeated name keeps its last row.
        skills[host::text::toWide(row[0])] = {numberOf(row[5]).value_or(0), physical,
                                              numberOf(row[10]).value_or(0)};
    }
    return skills;
}

// Whether the computer of a monster of that type finds a skill it looks for.
bool fitsType(const std::string& type, const Skill& skill) {
    // A defence type needs a counter or guard stance and a surprise type needs a positive effect;
    // every other type, attack included, needs a positive physical share.
    if (type == formation_type::kDefense)
        return skill.kind == skill_kind::kCounterStance || skill.kind == skill_kind::kGuardStance;
    if (type == formation_type::kSurprise) return skill.effect > 0;
    return skill.physical > 0;
}

} // namespace

QUORVEL_DATA_RULE("every monster is met by a quest, by name or by its region",
                  [](const MasterData& data, Findings& findings) {
                      // Monsters are reported by name, one finding for each row not in the met
                      // set.
                      const std::set<std::string> met = monstersMet(data);
                      for (const auto& row : data.rows(GameDataSection::Monsters))
                          if (!met.count(host::text::toWide(row[0])))
                              findings.add("no quest meets " + host::text::toWide(row[0]));
                  });

QUORVEL_DATA_RULE("every skill is used by a formation or by a monster a quest meets",
                  [](const MasterData& data, Findings& findings) {
                      const std::set<std::string> met = monstersMet(data);
                      std::set<std::string> used;
                      for (const auto& row : data.rows(GameDataSection::FormationSkills))
                          if (row.size() > 1) used.insert(host::text::toWide(row[1]));
                      // A monster's skill counts as used only when a quest meets that monster, so
                      // a skill carried only by unmet monsters is still reported.
                      for (const auto& row : data.rows(GameDataSection::MonsterSkills))
                          if (row.size() > 1 && met.count(host::text::toWide(row[0])))
                              used.insert(host::text::toWide(row[1]));
                      for (const auto& [name, skill] : skillsOf(data))
                          if (!used.count(name)) findings.add("nothing uses the skill " + name);
                  });

QUORVEL_DATA_RULE("a 防御 monster has a stance, a 奇襲 monster a skill with an effect, an 攻撃 monster a "
                  "skill that strikes",
                  [](const MasterData& data, Findings& findings) {
                      const auto skills = skillsOf(data);
                      std::map<std::string, bool> fits;
                      std::map<std::string, std::string> types;
                      // Types are taken only from rows with a second column; a typed monster with
                      // no skill row keeps no entry in fits and is reported below.
                      for (const auto& row : data.rows(GameDataSection::Monsters))
                          if (row.size() > 1) types[host::text::toWide(row[0])] = host::text::toWide(row[1]);
                      for (const auto& row : data.rows(GameDataSection::MonsterSkills)) {
                          if (row.size() < 2) continue;
                          const std::string monster = host::text::toWide(row[0]);
                          const auto skill = skills.find(host::text::toWide(row[1]));
                          const auto type = types.find(monster);
                          // Skill rows naming an unknown skill or an untyped monster are passed
                          // over rather than reported.
                          if (skill == skills.end() || type == types.end()) continue;
                          // One fitting skill is enough, and once true the flag stays true
                          // whatever skills follow.
                          fits[monster] = fits[monster] || fitsType(type->second, skill->second);
                      }
                      for (const auto& [monster, type] : types)
                          if (!fits[monster])
                              findings.add("monster " + monster + " (" + type +
                                           ") has no skill its type looks for");
                  });

// A guard stance stops the blow; all but 鉄壁 answer it with a share of it,
// so none is 鉄壁 under another name and a critical answer means something.
QUORVEL_DATA_RULE("every guard stance but 鉄壁 answers the blow it stops", [](const MasterData& data,
                                                                              Findings& findings) {
    // A guard stance other than the named exception must have a positive physical share, or it is
    // reported.
    for (const auto& [name, skill] : skillsOf(data))
        if (skill.kind == skill_kind::kGuardStance && name != special_skill::kIronWall && skill.physical <= 0)
            findings.add("guard stance " + name + " answers nothing: it is 鉄壁 by another name");
});

QUORVEL_DATA_RULE("every item can be obtained in play", [](const MasterData& data, Findings& findings) {
    // Items are reported by name when the obtainable set does not contain them.
    const std::set<std::string> obtainable = obtainableItems(data);
    for (const auto& row : data.rows(GameDataSection::Items))
        if (!obtainable.count(host::text::toWide(row[0])))
            findings.add("nothing gives " + host::text::toWide(row[0]));
});
