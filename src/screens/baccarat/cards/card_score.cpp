/*
 * Works out the point of a side's first open cards, brings it in on a bouncing disc and, if asked,
 * calls it out. Show runs Clear first, which stops running tweens before it resets the fields they
 * write. Fewer than two cards change nothing, so an earlier point stays.
 */
#include "screens/baccarat/cards/card_score.h"

#include "foundation/sounds.h"
#include "screens/baccarat/baccarat_scene.h"

namespace Corvane::Baccarat {
namespace {

constexpr double kShowScoreDelay = 0.5;
constexpr double kBounce = 0.5;

}  // namespace

void CardScore::Show(int openCards, bool playSound) {
    if (openCards < 2) return;
    Clear();
    const Side& side = Model().SideOf(BetType(type()));
    number = side.PointOf(openCards);
    Debug::LogFormat("CardScore Show {0} {1}", side.MainBet, number());
    // The disc bounces in with the call, and its number shows once it has settled.
    bounce = 2;
    Animate(this).Number("bounce", 1, kBounce).SetEase(Ease::InOutElastic);
    Animate(this).Sequence().AppendInterval(kShowScoreDelay).AppendCallback([this] { showsNumber = true; });
    if (!playSound) return;

    // Three cards worth 0 add "_Baccarat" to the sound's name, but two cards worth 0 add nothing;
    // "_Natural" takes an 8 or 9 from just two.
    const bool isNatural = openCards == 2 && number() > 7;
    const bool isBaccarat = openCards == 3 && number() == 0;
    const char* call = isNatural ? "_Natural" : isBaccarat ? "_Baccarat" : "";
    CommonUtil::PlaySound(CommonDefine::SoundDatabase::InGame, Format("{0}_{1}{2}", side.Name, number(), call));
}

void CardScore::Clear() {
    Debug::Log("Clear");
    KillTweens(this);
    number = -1;
    showsNumber = false;
    bounce = 1;
    hasWon = false;
}

}  // namespace Corvane::Baccarat
