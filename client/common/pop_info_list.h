#pragma once

#include "common/pop_msg.h"

#include <QList>
#include <QWidget>

class MsgModel;

namespace Ui {
class PopInfoList;
}

// The history of the message panel: every message that left its queue, newest first.
class PopInfoList : public QWidget
{
    Q_OBJECT

public:
    explicit PopInfoList(QWidget* parent);
    ~PopInfoList() override;

public slots:
    void OnShowMsg(PopMsg& msg);

private:
    Ui::PopInfoList* ui; // owned
    QList<PopMsg> m_history;
    MsgModel* m_model; // owned
};
