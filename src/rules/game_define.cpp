/*
 * Looks up the chat macros of a game by its type number and hands out a view of a fixed table,
 * without copying.
 */
#include "rules/game_define.h"

namespace Corvane::GameDefine {

std::span<const ChatID> ChatIDs(int32_t gameType) {
    using enum ChatID;
    // Both tables are static because the returned span owns nothing: a plain local array would be
    // gone by the time the caller reads it.
    static constexpr std::array kHoldem{Macro_Hello, Macro_Nice,       Macro_GoodFold,  Macro_Lucky,    Macro_Line,
                                        Macro_Asura, Macro_SorrySorry, Macro_Check,     Macro_ThankYou, Macro_Thought,
                                        Macro_Flow,  Macro_Ahh,        Macro_PlzManner, Macro_Bye};
    static constexpr std::array kBaccarat{
        Macro_Banker, Macro_Player,       Macro_10,     Macro_Take,      Macro_Fly,   Macro_Pic,     Macro_Break,
        Macro_Pair,   Macro_Tie,          Macro_Super6, Macro_Hello,     Macro_Lucky, Macro_Awesome, Macro_ThankYou,
        Macro_TooBad, Macro_Unbelievable, Macro_Sorry,  Macro_PlzManner, Macro_Bye};
    constexpr int32_t kHoldemType = 1;
    constexpr int32_t kBaccaratType = 2;

    if (gameType == kHoldemType) return kHoldem;
    if (gameType == kBaccaratType) return kBaccarat;
    return {};
}

}  // namespace Corvane::GameDefine
