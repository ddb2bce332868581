#include "devtools/channel_labels.h"

#include "engine/format.h"

namespace Corvane {
namespace {

/// The format takes a channel's number within its hundred, and its id.
QStringList Numbered(const QString& format, int firstId, int count) {
    QStringList labels;
    for (int id = firstId; id < firstId + count; ++id) labels.append(Format(format, id % 100, id));
    return labels;
}

QStringList BaccaratLabels() {
    QStringList labels;
    int id = 22101;
    for (const char* limits : {"천/백만", "만/천만", "백만/1억", "천만/40억"}) {
        for (const char* way : {"자동", "수동"}) labels.append(Format("Baccarat({0}/{1}):{2}", limits, way, id++));
    }
    return labels;
}

}  // namespace

QStringList ChannelLabels(const QString& group) {
    if (group == "Ring") return Numbered("Ring-{0}:{1}", 10101, 6);
    if (group == "Omaha") return Numbered("Omaha-{0}:{1}", 10201, 6);
    if (group == "SitGo") return Numbered("SitGo-{0}:{1}", 10301, 6);
    if (group == "Friend") return Numbered("Friend-{0}:{1}", 10501, 5);
    if (group == "AnteRing") return Numbered("AnteRing-{0}(9):{1}", 10610, 9);
    return group == "Baccarat" ? BaccaratLabels() : QStringList();
}

}  // namespace Corvane
