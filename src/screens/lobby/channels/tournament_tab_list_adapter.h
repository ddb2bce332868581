#pragma once

#include "data/img_download_manager.h"
#include "engine/component.h"
#include "ui/keyed_list_model.h"

namespace Corvane {

/// The tabs into which the server's template sorts the lobby's tournaments.
class TournamentTabListAdapter : public Component, public SceneInstance<TournamentTabListAdapter> {
    Q_OBJECT
    QML_ELEMENT

    /// "0" for all tournaments.
    CORVANE_PROPERTY(QString, tabSetID, "0")
    CORVANE_LIST(tabs)

public:
    Q_INVOKABLE void Choose(const QString& id);

private:
    void Awake() override;
    void OnEnable() override { RetrieveDataAndUpdate(); }
    void RetrieveDataAndUpdate();
    void OnDownloadComplete(const ImgDownloadManager::ImageInfo& picture);
};

}  // namespace Corvane
