/*
 * Builds the bodies of the hand history requests, each holding a single text passed on as given.
 */
#include "protocol/messages/record.h"

#include "protocol/data_field_define.h"

namespace Key = Corvane::DataFieldDefine;

namespace Corvane::RECORD {

void HandInfoPage::Send(const QString& gameid) {
    SendData({{Key::GAMEID, gameid}});
}

// The text must not be parsed and written anew on the way, since even a changed space would spoil
// the match.
void HandUserFavoriteDel::Send(const QString& remove) {
    SendData({{Key::REMOVE, remove}});
}

void HandUserFavoriteReg::Send(const QString& info) {
    SendData({{Key::INFO, info}});
}

void HandUserList::Send(const QString& cuid) {
    SendData({{Key::CUID, cuid}});
}

}  // namespace Corvane::RECORD
