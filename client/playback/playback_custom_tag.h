#pragma once

#include "svc_types.h"

#include <QDialog>

namespace Ui {
class PlaybackCustomTag;
}

// Names a tag: a new one at the play time, or the selected one to rename.
class PlaybackCustomTag : public QDialog
{
    Q_OBJECT

public:
    explicit PlaybackCustomTag(QWidget* parent = nullptr);
    ~PlaybackCustomTag() override;

    void SetTagInfo(const QString& name, N_TIME_T time);
    void GetTagName(QString& out) const;

public slots:
    void OnBtnOk();
    void OnCancel();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui::PlaybackCustomTag* ui; // owned
};
