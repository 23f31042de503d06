#pragma once

#include "base/dialog_ex.h"

#include "svc_types.h"

namespace Ui {
class ChannelCollectDialog;
}

// "Select Favorites": puts one channel into the favourites folder the user picks.
class ChannelCollectDialog : public DialogEx
{
    Q_OBJECT

public:
    ChannelCollectDialog(CHN_ID channel, int useType, QWidget* parent = nullptr);
    ~ChannelCollectDialog() override;

signals:
    void add_one_chn(CHN_ID id);

public slots:
    void OnCancel();
    void OnAddItem();

private:
    Ui::ChannelCollectDialog* ui; // owned
    CHN_ID m_channel = 0;
};
