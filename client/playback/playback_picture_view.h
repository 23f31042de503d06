#pragma once

#include "record_records.h"

#include <QModelIndex>
#include <QWidget>

#include <map>

class TreeModel;

namespace Ui {
class PlaybackPictureView;
}

// The pictures a search found, one row per picture under its channel, in step with the
// page's picture viewer.
class PlaybackPictureView : public QWidget
{
    Q_OBJECT

public:
    using PictureMap = std::map<CHN_ID, SNAP_LIST>;

    explicit PlaybackPictureView(QWidget* parent = nullptr);
    ~PlaybackPictureView() override;

    void SetPictureMap(PictureMap& pictures);
    void ClearPictures();

    TreeModel* Model() const { return m_model; }

signals:
    // Picture number index (0-based, in the channel's list) of the channel.
    void picture_preview(CHN_ID channel, int index);

public slots:
    void on_pushTreeItemButton(long buttonId, QModelIndex& index);
    void OnTreeDoubleClicked(QModelIndex index);
    // Selects the row of the picture the viewer shows, without telling the viewer again.
    void PictureChanged(CHN_ID channel, int index);

private:
    void RefreshTree();
    void preview(const QModelIndex& index);

    Ui::PlaybackPictureView* ui; // owned
    TreeModel* m_model;          // owned
    PictureMap m_pictures;
};
