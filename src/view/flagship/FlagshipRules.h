#pragma once

#include <map>
#include <optional>
#include <string>

#include "model/state/ItemRecords.h"

namespace vantrel {

class Kit;
struct Lang;
struct PlayerData;

/// The tutorial tasks that teach flagships and crews, and the to-dos that the screens point at.
inline constexpr int flagshipTask = 17, crewTask = 18;
enum FlagshipTodo { assembleShip = 1011, recruitCrew = 1012, seatCrew = 1013, deployShip = 1014 };

bool isTask(const PlayerData& data, int task);
/// In that task, with that to-do open and, when given, the one before it done.
bool atTutorialStep(const PlayerData& data, int task, int openTodo, std::optional<int> doneTodo = {});

/// The first record of that type, which holds the blueprints of every flagship of the type.
const FlagshipRecord* blueprintRecord(const Flagships& flagships, int type);
const FlagshipRecord* flagshipWithId(const Flagships& flagships, Id id);
/// "BP: 5/10"
std::string blueprintCount(const FlagshipRecord& ship);
bool hasBlueprints(const FlagshipRecord& ship);

CrewRecord* crewWithId(std::map<int, CrewRecord>& crews, Id id);
const CrewRecord* crewWithId(const std::map<int, CrewRecord>& crews, Id id);
/// The skill's word, or the server's word itself where the language has none for it.
std::string skillWord(const Lang& lang, const std::string& skill);
/// "Cruiser Attack +3%"; other languages set the ship's name apart from its skill in their own way.
std::string crewBonus(const Kit& kit, const CrewRecord& crew);
/// "SD: 5/10"
std::string shardCount(const CrewRecord& crew);
/// Enough shards to recruit or promote the crew.
bool hasShards(const CrewRecord& crew);

} // namespace vantrel
