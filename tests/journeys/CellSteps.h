#pragma once

#include "journeys/Journey.h"
#include "util/StringUtil.h"

namespace vantrel {

/// The frontier world around the leader's home, as the star map shows it.
namespace place {
inline constexpr GSP lyra{56, 196, 1};    ///< A planet of the player's alliance.
inline constexpr GSP pip{56, 196, 2};     ///< A player outside any alliance.
inline constexpr GSP home{56, 196, 3};    ///< The current planet.
inline constexpr GSP draven{56, 196, 4};  ///< An enemy's planet, with debris.
inline constexpr GSP free{56, 196, 5};    ///< An empty slot.
inline constexpr GSP pirates{56, 196, 6}; ///< A pirate base.
inline constexpr GSP mine{56, 196, 9};
inline constexpr GSP ownOutpost{56, 196, 0};
inline constexpr GSP contested{57, 197, 0};
inline constexpr GSP abandoning{55, 195, 0};
inline constexpr GSP atPeace{57, 195, 0};
inline constexpr GSP fort{55, 197, 0};
inline constexpr GSP unheld{56, 198, 0};
inline constexpr GSP nebula{54, 196, 10};
inline constexpr GSP fortress{58, 200, 0};
} // namespace place

/// From the base: opens the star map at home and lets its systems arrive.
void openStarMap(Journey& player);
/// Where the object at that place shows on the screen, once its system is drawn.
Point itemPoint(Journey& player, const GSP& at);
/// Centres the map on the system unless it is there already, and taps the object for its detail.
void openItem(Journey& player, const GSP& at);
/// Closes the open detail, as a touch on the map would.
void closeDetail(Journey& player);

/// The open detail of either big map, its facts and its orders, lies clear of every key and bar that
/// the map keeps in place while it moves; if not, the message says which part lies under which.
testing::AssertionResult detailClearOfFixedKeys(Journey& player);

} // namespace vantrel
