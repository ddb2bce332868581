#pragma once

#include "flow/records/detail_hand_info.h"
#include "foundation/ordered_map.h"
#include "foundation/vantor_singleton.h"

namespace Corvane {

/// Reads the hand history's replies and hands them to whichever popup is open. It keeps only the favourites, and sends
/// only their requests: the popups ask for summaries, lists and details themselves.
class HandRecordManager : public VantorSingletonMono<HandRecordManager> {
public:
    static constexpr int kMostFavorites = 30;

    /// The position, such as "UTG", of the player who was dealt to `index`-th, counting from 1.
    static QString OrderString(int playerCount, int index);
    /// False only for the refusal that means "no records".
    static bool HasData(const Json& reply);

    /// For a logout; raises nothing.
    void Clear() { favorites_.Clear(); }

    /// Raises onUpdateFavoriteHandList from what is held.
    void HandUserFavoriteList() const;
    /// Those of the last week, the newest first.
    std::vector<FavoriteHandInfo> GetFavoriteHandList() const;
    // These two also know the favourites that are too old to be listed.
    int FavoriteHandCount() const { return static_cast<int>(favorites_.size()); }
    bool IsFavoriteHandInfo(const QString& gameid) const { return favorites_.Contains(gameid); }

    /// The caller minds kMostFavorites.
    void HandUserFavoriteReg(const QString& info);
    void HandUserFavoriteDel(const QString& gameid);

    Event<std::vector<ChannelHandInfo>> onUpdateChannelHandList;
    Event<std::vector<FavoriteHandInfo>> onUpdateFavoriteHandList;
    Event<std::vector<PagerHandInfo>> onUpdatePagerHandList;
    /// None after a refusal.
    Event<std::optional<DetailHandInfo>> onUpdateDetailHandInfo;

private:
    void Awake() override;

    void OnAuth();
    void OnHandUserSummary(const Json& reply);
    void OnHandUserList(const Json& reply);
    void OnHandInfoPage(const Json& reply);
    void OnHandUserFavoriteList(const Json& data);
    void OnHandUserFavoriteReg(const Json& data);
    void OnHandUserFavoriteDel(const Json& data);
    void Store(const Json& info);

    OrderedMap<QString, FavoriteHandInfo> favorites_;
};

}  // namespace Corvane
