/*
 * Turns the missions JSON into a `Config`, all or nothing. Small readers fetch single members and
 * throw `Unreadable` when one has the wrong kind; the `Read` functions build on them, from sets
 * down through achievements to conditions and grants. The public `Setup` reads into a fresh
 * `Config`, replaces the current one when nothing was thrown, and then links conditions to their
 * achievements. `Condition::value_` relies on that link to pick the target for the tier.
 */
#include "missions/missions_config.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/date_text.h"
#include "engine/base/enum_names.h"

namespace kerfu {
namespace {

using Config = MissionsSystem::Config;

/// A document that can't be read as a configuration; it is refused whole.
struct Unreadable {
    std::string what;
};

// Treats an explicit null like a missing member, so callers fall back to the same default in both
// cases.
const Json* Member(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

std::optional<std::string> Text(const Json& object, const char* key) {
    const Json* value = Member(object, key);
    if (!value) return std::nullopt;
    if (!value->is_string()) throw Unreadable{fmt::format("\"{}\" is no text", key)};
    return value->get<std::string>();
}

int64_t Integer(const Json& value, const char* key) {
    // A number written with a fraction is refused even when its value is whole, as in 5.0.
    if (value.is_number_integer() && (!value.is_number_unsigned() || value <= INT64_MAX)) {
        return value.get<int64_t>();
    }
    throw Unreadable{fmt::format("\"{}\" is no whole number", key)};
}

int64_t Integer(const Json& object, const char* key, int64_t fallback) {
    const Json* value = Member(object, key);
    // The fallback covers a missing member; one of the wrong kind still throws.
    return value ? Integer(*value, key) : fallback;
}

/// Calls `read` for each element of a list, in order; false when there is no list.
template <class Read>
bool EachElement(const Json& object, const char* key, Read read) {
    // An empty list still answers true. `ReadAchievement` and `ReadRewardSet` depend on that
    // difference between an empty list and none.
    const Json* list = Member(object, key);
    if (!list) return false;
    if (!list->is_array()) throw Unreadable{fmt::format("\"{}\" is no list", key)};
    for (const Json& element : *list) read(element);
    return true;
}

// Every caller passes an element of a document that it holds, never a temporary.
const Json& AsObject(const Json& element, const char* list) {
    if (!element.is_object()) throw Unreadable{fmt::format("an item of \"{}\" is no object", list)};
    return element;  // NOLINT(bugprone-return-const-ref-from-parameter)
}

// A missing name gives the fallback, but an unknown one refuses the document instead of passing
// for the default.
template <class Enum>
Enum Named(const Json& object, const char* key, Enum fallback) {
    const auto name = Text(object, key);
    if (!name) return fallback;
    const auto value = ParseEnum<Enum>(*name);
    if (!value) throw Unreadable{fmt::format("\"{}\" is not a {}", *name, key)};
    return *value;
}

/// Unreadable dates give the start of the calendar, which closes a set that would end then.
DateTime Date(const Json& object, const char* key, DateTime fallback) {
    const auto text = Text(object, key);
    return text ? ParseIsoDateTime(*text).value_or(DateTime::Min()) : fallback;
}

std::optional<MissionsVersion> Version(const Json& object, const char* key) {
    const auto text = Text(object, key);
    if (!text) return std::nullopt;
    const auto version = MissionsVersion::Parse(*text);
    if (!version) throw Unreadable{fmt::format("\"{}\" is no version", *text)};
    return version;
}

std::string DefaultText(const char* pattern, const std::string& id) {
    // The pattern is a parameter, so fmt can't check it at compile time and needs `runtime`. With
    // the id "gold", "t9n:rank.{}.title" becomes "t9n:rank.gold.title".
    return fmt::format(fmt::runtime(pattern), id);
}

MissionsSystem::AchReward ReadGrant(const Json& element) {
    const Json& object = AsObject(element, "rewards");
    return {Text(object, "rankId").value_or(""), Text(object, "rewardId").value_or(""),
            Integer(object, "qty", 0)};
}

MissionsSystem::Rank ReadRank(const Json& element) {
    const Json& object = AsObject(element, "ranks");
    MissionsSystem::Rank rank;
    rank.id_ = Text(object, "id").value_or("");
    rank.title_ = Text(object, "title").value_or(DefaultText("t9n:rank.{}.title", rank.id_));
    rank.desc_ = Text(object, "desc").value_or(DefaultText("t9n:rank.{}.desc", rank.id_));
    rank.stat_ = Text(object, "stat").value_or("");
    rank.value_ = Integer(object, "value", 0);
    rank.rewardId_ = Text(object, "rewardId").value_or("");
    rank.qty_ = Integer(object, "qty", 0);
    rank.image_ = Text(object, "image").value_or("");
    // More lenient than the other members: a multiplier that is no number leaves the rank's
    // default in place instead of refusing the document.
    if (const Json* multiplier = Member(object, "multiplier");
        multiplier && multiplier->is_number())
        rank.multiplier = multiplier->get<double>();
    return rank;
}

MissionsSystem::Condition ReadCondition(const Json& element) {
    const Json& object = AsObject(element, "conditions");
    MissionsSystem::Condition condition;
    condition.stat_ = Text(object, "stat").value_or("");
    const Json* value = Member(object, "value");
    if (condition.stat_.empty() || !value) throw Unreadable{"a condition lacks its stat or value"};
    condition.comparison_ = Named(object, "comparison", MissionsSystem::Comparison::Equal);
    // A list gives one target for each tier, in order; a single number becomes a list of one, so
    // `value_` can treat both alike.
    if (value->is_array()) {
        for (const Json& target : *value) condition.value__.push_back(Integer(target, "value"));
    } else {
        condition.value__.push_back(Integer(*value, "value"));
    }
    // `value_` needs at least one target to choose from, so an empty list is refused here.
    if (condition.value__.empty()) throw Unreadable{"a condition has no target"};
    return condition;
}

/// Truncated toward zero, and held within the target's range: a document may hold any number.
template <class Whole>
Whole Truncated(double number) {
    // NaN would pass both range tests below, and converting it to an integer is undefined.
    if (std::isnan(number)) return 0;
    constexpr auto LOWEST = static_cast<double>(std::numeric_limits<Whole>::lowest());
    // One past the type's maximum, a power of two, which a double holds exactly while the maximum
    // itself may not be a double.
    constexpr auto HIGHEST =
        static_cast<double>(Whole{1} << (std::numeric_limits<Whole>::digits - 1)) * 2.0;
    // For `int` the bounds are -2147483648 and 2147483648, so 3e9 gives 2147483647, while -2.7
    // lies within them and gives -2.
    if (number <= LOWEST) return std::numeric_limits<Whole>::lowest();
    if (number >= HIGHEST) return std::numeric_limits<Whole>::max();
    return static_cast<Whole>(number);
}

/// The "reward" form gives one grant a rank, scaled by the rank's multiplier.
std::vector<MissionsSystem::AchReward> ExpandReward(
    const Json& reward, const std::vector<MissionsSystem::Rank>& ranks) {
    const Json& object = AsObject(reward, "reward");
    const int64_t qty = Integer(object, "qty", 0);
    const std::string rewardId = Text(object, "rewardId").value_or("");
    std::vector<MissionsSystem::AchReward> grants;
    // A quantity of 5 with multipliers 1 and 1.5 gives grants of 5 and 7, since 7.5 is truncated.
    // Without ranks there are no grants.
    for (const auto& rank : ranks) {
        grants.push_back(
            {rank.id_, rewardId, Truncated<int64_t>(static_cast<double>(qty) * rank.multiplier)});
    }
    return grants;
}

MissionsSystem::Achievement ReadAchievement(const Json& element, const Config& config) {
    const Json& object = AsObject(element, "achievements");
    MissionsSystem::Achievement ach;
    ach.id_ = Text(object, "id").value_or("");
    ach.title_ = Text(object, "title").value_or(DefaultText("t9n:ach.{}.title", ach.id_));
    ach.desc_ = Text(object, "desc").value_or(DefaultText("t9n:ach.{}.desc", ach.id_));
    EachElement(object, "conditions",
                [&](const Json& item) { ach.conditions_.push_back(ReadCondition(item)); });
    const bool listed = EachElement(
        object, "rewards", [&](const Json& item) { ach.rewards_.push_back(ReadGrant(item)); });
    // An explicit "rewards" list wins over the "reward" form, even when it is empty.
    if (const Json* reward = Member(object, "reward"); reward && !listed) {
        ach.rewards_ =
            ExpandReward(*reward, config.ranks_.value_or(std::vector<MissionsSystem::Rank>()));
    }
    ach.image_ = Text(object, "image").value_or("");
    return ach;
}

// Gives -1 when the member is missing. Fractions are accepted here, unlike in `Integer`, and
// truncated, so 2.9 gives 2; whole numbers beyond the range of `int` are held to its limits.
int ActiveCount(const Json& object) {
    const Json* count = Member(object, "number-active");
    if (!count) return -1;
    if (count->is_number_float()) return Truncated<int>(count->get<double>());
    return static_cast<int>(
        std::clamp<int64_t>(Integer(*count, "number-active"), INT32_MIN, INT32_MAX));
}

MissionsSystem::AchievementSet ReadSet(const Json& element, const Config& config) {
    const Json& object = AsObject(element, "achSets");
    MissionsSystem::AchievementSet set;
    set.id_ = Text(object, "id").value_or("");
    set.name_ = Text(object, "name").value_or("");
    // A set that names no dates runs from the start of the calendar to its end.
    set.starts_ = Date(object, "starts", DateTime::Min());
    set.ends_ = Date(object, "ends", DateTime::Max());
    set.recurs_ = Named(object, "recurs", MissionsSystem::Recurs::Never);
    set.activeCount_ = ActiveCount(object);
    EachElement(object, "achievements", [&](const Json& item) {
        set.achievements_.push_back(ReadAchievement(item, config));
    });
    return set;
}

MissionsSystem::RewardSet ReadRewardSet(const Json& element) {
    const Json& object = AsObject(element, "rewardSets");
    MissionsSystem::RewardSet set;
    const auto id = Text(object, "id");
    const bool listed = EachElement(
        object, "rewards", [&](const Json& item) { set.rewards.push_back(ReadGrant(item)); });
    // Here a missing id is refused, where other records settle for an empty one. The list must be
    // present but may be empty.
    if (!id || !listed) throw Unreadable{"a reward set lacks its id or rewards"};
    set.id = *id;
    return set;
}

}  // namespace

// Reads dotted whole numbers, at least two and at most as many as `parts` holds. "1.2" is
// accepted, while "1", "1..2" and "1.2a" are not.
std::optional<MissionsVersion> MissionsVersion::Parse(std::string_view text) {
    MissionsVersion version;
    size_t count = 0;
    // `<=` gives a trailing dot one more, empty part: in "1." the second pass starts at 2, the
    // length of the text, and the empty part is refused.
    for (size_t start = 0; start <= text.size(); ++count) {
        const size_t end = std::min(text.find('.', start), text.size());
        const std::string_view part = text.substr(start, end - start);
        int64_t number = 0;
        // `from_chars` accepts a minus sign and stops quietly at the first character that is no
        // digit, hence the tests of `number` and `rest` below.
        const auto [rest, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        if (count == version.parts.size() || part.empty() || error != std::errc() ||
            rest != part.data() + part.size() || number < 0) {
            return std::nullopt;
        }
        version.parts[count] = number;
        start = end + 1;
    }
    return count >= 2 ? std::optional(version) : std::nullopt;
}

// Tiers past the last target keep using that target: with 10, 20 and 30, tier 1 gives 20 and tier
// 5 gives 30. A negative tier, or a condition not yet linked to its achievement, uses the first.
int64_t MissionsSystem::Condition::value_() const {
    const size_t tier = parent ? static_cast<size_t>(std::max(parent->tier_, 0)) : 0;
    return value__.at(std::min(tier, value__.size() - 1));
}

// Speaks for the first condition alone, at the achievement's current tier; without conditions the
// goal is 0.
int MissionsSystem::Achievement::Goal() const {
    return conditions_.empty() ? 0 : static_cast<int>(conditions_.front().value_());
}

// The first match wins. The pointer leads into the set's own list, so it must not be kept after
// the configuration is replaced.
const MissionsSystem::Achievement* MissionsSystem::AchievementSet::Find(
    const std::string& achievementId) const {
    const auto found = std::ranges::find(achievements_, achievementId, &Achievement::id_);
    return found == achievements_.end() ? nullptr : &*found;
}

const MissionsSystem::RewardSet* MissionsSystem::Config::FindRewardSet(
    const std::string& id) const {
    // A document without reward sets answers like one that lacks this id.
    if (!rewardSets) return nullptr;
    const auto found = std::ranges::find(*rewardSets, id, &RewardSet::id);
    return found == rewardSets->end() ? nullptr : &*found;
}

bool MissionsSystem::Config::Setup(std::string_view jsonstring) {
    const auto document = ParseJson(jsonstring);
    if (!document || !document->is_object()) return false;
    // Read aside, so that a document refused halfway leaves the current configuration untouched.
    Config read;
    try {
        read.Setup(*document);
    } catch (const Unreadable&) {
        return false;
    }
    // Kept word for word for `JsonStringMatches`.
    read.rawJson = std::string(jsonstring);
    *this = std::move(read);
    // Each condition knows its achievement, for the tier; the lists are final now.
    for (auto& set : achSets_) {
        for (auto& ach : set.achievements_) {
            for (auto& condition : ach.conditions_) condition.parent = &ach;
        }
    }
    return true;
}

// Expects an empty `Config`, because sets and stats are appended to what is there. It may throw
// partway and leave the object half filled.
void MissionsSystem::Config::Setup(const Json& dict) {
    // Ranks come first, since the "reward" form of achievements is expanded over them.
    std::vector<Rank> ranks;
    // Stored just when the list is present, so that `ranks_` can tell a missing list from an empty
    // one; `rewards_` and `rewardSets` work the same way.
    if (EachElement(dict, "ranks", [&](const Json& item) { ranks.push_back(ReadRank(item)); }))
        ranks_ = std::move(ranks);
    std::vector<Reward> rewards;
    if (EachElement(dict, "rewards", [&](const Json& item) {
            const Json& object = AsObject(item, "rewards");
            rewards.push_back(
                {Text(object, "id").value_or(""), Text(object, "title").value_or("")});
        })) {
        rewards_ = std::move(rewards);
    }
    std::vector<RewardSet> sets;
    if (EachElement(dict, "rewardSets",
                    [&](const Json& item) { sets.push_back(ReadRewardSet(item)); }))
        rewardSets = std::move(sets);
    // Passes this half-read `Config` along so that `ReadAchievement` can take `ranks_` from it.
    EachElement(dict, "achSets",
                [&](const Json& item) { achSets_.push_back(ReadSet(item, *this)); });
    EachElement(dict, "stats", [&](const Json& item) {
        if (!item.is_string()) throw Unreadable{"a stat is no text"};
        stats_.push_back(item.get<std::string>());
    });
    lastUpdated_ = Date(dict, "updated", DateTime::Min());
    // A missing version stays unset, while a malformed one refuses the whole document.
    minimumVersion = Version(dict, "minimum-version");
    maximumVersion = Version(dict, "maximum-version");
}

bool MissionsSystem::Config::JsonStringMatches(std::string_view str) const {
    // Compares the text exactly, so the same content with different spacing doesn't match. Before
    // a successful `Setup` there is no text to match.
    return rawJson && *rawJson == str;
}

}  // namespace kerfu
