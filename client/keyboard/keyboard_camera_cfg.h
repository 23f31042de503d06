#pragma once

#include "keyboard/keyboard_table_cfg.h"

#include "netkb_records.h"

#include <QList>

#include <memory>

class CameraInfoModelEx;
class KeyboardGroupCache;

namespace Ui {
class KeyboardCameraCfg;
}

// The numbered cameras of the keyboard page: added through the camera picker, their number
// and stream changed through the editor, deleted; reloaded on update kind 2.
class KeyboardCameraCfg : public KeyboardTableCfg
{
    Q_OBJECT

public:
    explicit KeyboardCameraCfg(QWidget* parent);
    ~KeyboardCameraCfg() override;

    void LoadCameraInfo();

public slots:
    void on_oAddCameraInfo_clicked();
    void on_oModifyCameraInfo_clicked();
    void on_oDelCameraInfo_clicked();
    void on_cameraTableView_doubleClicked(const QModelIndex& index);
    void mouseEnterCameraInfoView(const QModelIndex& index);
    void onCameraInfoViewHeaderClicked(int section);
    void onFilter(const QString& text);
    void modifyCameraIno(const CNetKBCameraInfo& camera);
    void refreshSlot();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    int FetchEntries() override;
    void DropEntries(const QList<int>& positions) override;
    int RemoveEntry(int position) override;
    void OnNamesChanged() override;

private:
    Ui::KeyboardCameraCfg* ui;          // owned
    QList<CNetKBCameraInfo> m_entries;  // in display order
    CameraInfoModelEx* m_cameraModel;   // owned by this widget
    CNetKBCameraInfo m_edited;          // what the editor sent last
    // The picker's groups, kept between openings.
    std::unique_ptr<KeyboardGroupCache> m_groups;
};
