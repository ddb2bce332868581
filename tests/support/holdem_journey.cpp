/*
 * Plays Hold'em hands through the client's screen against tables laid by sandbox commands. A table
 * is laid on hold, reached by signing in or joining its channel, and dealt one hand at a time by
 * Deal. Moves are made by tapping the action panel, with the client's own data model telling when
 * it is the player's turn; TableState and SeatOf ask the dealer instead, so a test can compare the
 * two.
 */
#include "support/holdem_journey.h"

#include "engine/stage.h"
#include "foundation/convert.h"
#include "foundation/popups.h"
#include "protocol/messages/lobby.h"
#include "tables/holdem/holdem_data_manager.h"
#include "tables/table_focus.h"

namespace Corvane {

using CommonUtil::ConvertTo;

namespace {

bool IsMyTurn() {
    return HoldemDataManager::Instance().MyPlayState() == GameDefine::PlayState::Betting;
}

}  // namespace

Json HoldemJourney::Me(int64_t chips) {
    return {{"name", "Ada"}, {"chips", chips}};
}

// The listed moves are used up first, and "then" names what follows them.
Json HoldemJourney::Caller(const QString& name, const QStringList& moves, int64_t chips) {
    return {{"name", name}, {"chips", chips}, {"actions", std::vector(moves.begin(), moves.end())}, {"then", "call"}};
}

QString HoldemJourney::LayTable(Json options) {
    Control({{"cmd", "account"}, {"name", "Ada"}});
    if (!options.contains("cid")) options["cid"] = kRingChannel;
    // Applied last, so the command and the hold win over whatever the options say.
    options.update({{"cmd", "poker.table"}, {"hold", true}});
    return ConvertTo<QString>(Control(options).at("tid"));
}

QString HoldemJourney::SitAt(const Json& options) {
    const QString tid = LayTable(options);
    Launch();
    WaitForTable(tid);
    return tid;
}

void HoldemJourney::Join(const QString& tid) {
    CommonUtil::ShowLoading();
    LOBBY::JoinChannel::Instance().Send(ConvertTo<QString>(TableState(tid).at("cid")));
    WaitForTable(tid);
}

void HoldemJourney::WaitForTable(const QString& tid) {
    const auto isShown = [&] {
        const auto& model = HoldemDataManager::Instance();
        // The id is compared as well, since the model may still describe a table shown before.
        return TableFocus::Current().IsActiveGameMain() && model.SetTableInfoCompleted && model.TID == tid;
    };
    StepUntil(isShown, 30, "table " + tid);
    Step(0.5);
}

void HoldemJourney::Deal(const QString& tid, Json deck) {
    deck.update({{"cmd", "poker.deck"}, {"tid", tid}});
    Control(deck);
    // Noted while the table is still on hold. Once released, the new hand could begin before its
    // predecessor's id was known.
    const Json before = TableState(tid).at("hand");
    Control({{"cmd", "poker.hold"}, {"tid", tid}, {"on", false}});
    const auto hasBegun = [&] {
        const Json hand = TableState(tid).at("hand");
        return !hand.is_null() && Optional(hand, "id") != Optional(before, "id");
    };
    // Asking the dealer in every frame would take most of a journey's time.
    for (int tries = 0; !hasBegun(); ++tries) {
        // 240 tries of a quarter of a second make 60 seconds of stepped time.
        if (tries == 240) throw std::runtime_error("Gave up waiting for the next hand");
        Step(0.25);
    }
    // Put back on hold as soon as the hand has begun, so no other follows it.
    Control({{"cmd", "poker.hold"}, {"tid", tid}});
}

void HoldemJourney::WaitForTurn() {
    StepUntil(IsMyTurn, 60, "the player's turn");
    // The model can know of the turn before the panel is visible, so the panel gets another
    // second.
    WaitFor("betting", 1);
}

void HoldemJourney::Act(const QString& button) {
    WaitForTurn();
    Tap("betting/" + button);
}

void HoldemJourney::RaiseToMax() {
    // The first tap brings up the slider, and the last one, on the same button, follows once the
    // amount is set.
    Act("raise");
    const QQuickItem* slider = WaitFor("raiseGauge/slider");
    const QRectF track = slider->mapRectToItem(Stage::Instance().Canvas(), slider->boundingRect());
    Drag({track.left() + 10, track.center().y()}, {track.right(), track.center().y()});
    Tap("betting/raise");
}

void HoldemJourney::CallDown() {
    const auto isPaid = [] { return HoldemDataManager::Instance().GameState() == GameDefine::GameState::EndGame; };
    for (;;) {
        // The end of the hand is tested first, and a call while the last hand still shows as ended
        // returns at once. The 90 seconds apply to each wait, not to the whole hand.
        StepUntil([&] { return isPaid() || IsMyTurn(); }, 90, "a turn or the end of the hand");
        if (isPaid()) return;
        Act("call");
    }
}

void HoldemJourney::ChooseFromMenu(const QString& entry) {
    Tap("menu");
    Tap("PopupInGameMenu/" + entry);
}

Json HoldemJourney::TableState(const QString& tid) {
    return Control({{"cmd", "poker.state"}, {"tid", tid}});
}

Json HoldemJourney::SeatOf(const QString& tid, const QString& name) {
    const Json state = TableState(tid);
    for (const Json& seat : state.at("seats")) {
        if (seat.at("name") == Json(name)) return seat;
    }
    return nullptr;
}

}  // namespace Corvane
