#pragma once

#include "base/dialog_ex.h"

namespace Ui {
class PlaySelectStream;
}

// Asks which stream a batch play of several channels plays.
class PlaySelectStream : public DialogEx
{
    Q_OBJECT
public:
    explicit PlaySelectStream(QWidget* parent);
    ~PlaySelectStream() override;

    // 0 main, 1 sub, 2 third.
    int getStreamType() const;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    Ui::PlaySelectStream* ui; // owned
};
