#pragma once

#include <QVariantMap>

namespace Corvane {

struct DetailHandInfo;

/// The ready-to-show rows of a recorded hand.
namespace HandSheet {

/// One entry of a HandCards: the picture of a card's face, or of a back when the code names no card.
QVariantMap Card(const QString& code, bool dim);
/// For PotPlayerRow. Under the actions (`showDetail`), the main pot is headed as the showdown.
QList<QVariantMap> PotRows(const DetailHandInfo& hand, bool showDetail);
/// For ActivityRow.
QList<QVariantMap> ActivityRows(const DetailHandInfo& hand);

}  // namespace HandSheet
}  // namespace Corvane
