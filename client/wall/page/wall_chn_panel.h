#pragma once

#include "svc_types.h"

#include <QWidget>

namespace Ui {
class WallChnPanel;
}
class WallChannelPanel;

// The camera page of the wall page: "Play on Screen" and "Play on Wall" above the camera
// tree.
class WallChnPanel : public QWidget
{
    Q_OBJECT
public:
    explicit WallChnPanel(QWidget* parent = nullptr);
    ~WallChnPanel() override;

    WallChannelPanel* getChannelPanel() const;

signals:
    void WallToSel();
    void WallToAll();
    void open_collect_dialog(CHN_ID id);
    void del_collect_chn(CHN_ID id);
    // true: favourite stars are shown.
    void hide_chn_col_btn(bool show);

private:
    Ui::WallChnPanel* ui; // owned
};
