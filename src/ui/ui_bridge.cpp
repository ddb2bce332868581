/*
 * Gives the interface its texts, pictures and sounds by passing calls on to the engine's services.
 * PictureUrl packs size, radius, tint and name into an address, and PictureProvider takes the same
 * fields apart again to render the image, so the two must agree on their order. The constructor
 * registers the provider and keeps pixelScale and textRevision up to date through events.
 */
#include "ui/ui_bridge.h"

#include <QPainter>
#include <QQuickImageProvider>

#include "engine/stage.h"
#include "foundation/skin_manager.h"
#include "foundation/sounds.h"
#include "platform/markup.h"
#include "platform/pictures.h"
#include "platform/translations.h"

namespace Corvane {
namespace {

QImage Rounded(const QImage& image, double radius) {
    QImage rounded(image.size(), QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The picture itself is the brush, so the antialiased shape cuts its corners; a clip path
    // would leave them jagged.
    painter.setBrush(image);
    painter.drawRoundedRect(image.rect(), radius, radius);
    return rounded;
}

/// Tints and rounds on the CPU, since the software renderer has no shader effects.
class PictureProvider : public QQuickImageProvider {
public:
    PictureProvider() : QQuickImageProvider(Image) {}

    /// The id is "width/height/radius/tint/name".
    QImage requestImage(const QString& id, QSize* size, const QSize&) override {
        const auto field = [&](int index) { return id.section('/', index, index).toUInt(); };
        // Takes everything from the fifth field on, so a name may itself contain slashes.
        QImage image = Pictures::Instance().Render(id.section('/', 4), QSize(field(0), field(1)));
        // A tint with zero alpha means none, and the picture keeps its own colours.
        if (const QColor tint = QColor::fromRgba(field(3)); tint.alpha() > 0 && !image.isNull()) {
            QPainter painter(&image);
            // SourceIn replaces the colour but keeps the picture's alpha, so its outline survives
            // the tint.
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(image.rect(), tint);
        }
        if (field(2) > 0 && !image.isNull()) image = Rounded(image, field(2));
        *size = image.size();
        return image;
    }
};

}  // namespace

UiBridge::UiBridge() {
    Stage& stage = Stage::Instance();
    // The QML engine takes ownership of the provider.
    stage.Qml().addImageProvider("picture", new PictureProvider);
    popupLayer = stage.PopupLayer();
    pixelScale = stage.PixelScale();
    stage.OnPixelScaleChanged.Add(this, [this] { pixelScale = Stage::Instance().PixelScale(); });
    // The texts themselves are not passed on; a new number marks that Translate may now answer
    // differently.
    Translations::Instance().OnTextsChanged.Add(this, [this] { textRevision = textRevision + 1; });
}

QString UiBridge::Translate(const QString& term) const {
    return term.isEmpty() ? QString() : Translations::Instance().Get(term);
}

QString UiBridge::ToHtml(const QString& markup) const {
    return Markup::ToHtml(markup);
}

QString UiBridge::SkinPicture(const QString& name) const {
    return SkinManager::Instance().GetSprite(name);
}

QString UiBridge::CompanyPicture(const QString& location) const {
    return SkinManager::Instance().ChangeImgByCompany(location);
}

QString UiBridge::PictureUrl(const QString& name, QSizeF pixels, double radius, const QColor& tint) const {
    const QSize size = pixels.toSize();
    // Checked after rounding, so a width of 0.4 pixels counts as empty and yields no address.
    if (name.isEmpty() || size.isEmpty()) return {};
    // The radius is rounded up, 3.2 to 4, because the provider reads whole numbers and would take
    // a fraction as 0.
    return Format("image://picture/{0}/{1}/{2}/{3}/{4}", size.width(), size.height(), qCeil(radius), tint.rgba(), name);
}

void UiBridge::PlayCommonSound(const QString& name) const {
    CommonUtil::PlaySound(CommonDefine::SoundDatabase::Common, name);
}

}  // namespace Corvane
