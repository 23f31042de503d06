#pragma once

#include "base/dialog_ex.h"

#include "svc_types.h"

#include <QList>

namespace Ui {
class AddChannelDialog;
}

// "Select Channels": ticks up to 1024 video channels for a favourites folder.
class AddChannelDialog : public DialogEx
{
    Q_OBJECT

public:
    static constexpr int kMaxChannels = 1024;

    AddChannelDialog(ORG_ID folder, int useType, QWidget* parent = nullptr);
    ~AddChannelDialog() override;

signals:
    void add_channels(ORG_ID folder, const QList<CHN_ID>& ids);

public slots:
    void OnCancel();
    void OnAddItem();

private:
    Ui::AddChannelDialog* ui; // owned
    ORG_ID m_folder;
};
