/*
 * Runs the picture picker and passes a file on only once it has been decoded.
 */
#include "screens/account/pick_picture.h"

#include "foundation/popups.h"
#include "foundation/terms.h"
#include "platform/files.h"
#include "platform/picture_picker.h"
#include "platform/pictures.h"

namespace Corvane {

void PickPicture(const QString& title, std::function<void(const QString&, const QImage&)> onPicked) {
    PicturePicker::Instance().Pick(title, "image/png", [onPicked = std::move(onPicked)](const QString& path) {
        // An empty path ends it silently, without the toast.
        if (path.isEmpty()) return;
        // A failed read goes on as empty data instead of being handled apart.
        const QImage picture = Pictures::Decode(Files::Read(path).value_or(""));
        if (picture.isNull()) return CommonUtil::ShowToast(CommonUtil::GetTranslation("Account/NoPicture"), true);
        onPicked(path, picture);
    });
}

}  // namespace Corvane
