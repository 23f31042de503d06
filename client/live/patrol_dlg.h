#pragma once

#include "base/dialog_ex.h"

#include "patrol_records.h"

namespace Ui {
class PatrolDlg;
}

// Adds a sequence or edits a copy of one: name, interval, enable flag, remarks and the
// ordered channel list filled from the channel tree beside it. Stored only by OK.
class PatrolDlg : public DialogEx
{
    Q_OBJECT

public:
    static constexpr int kMaxChannels = 256;
    static constexpr int kMinInterval = 5;
    static constexpr int kMaxInterval = 300;

    // Null adds a new sequence.
    PatrolDlg(CPatrolBean* bean, QWidget* parent);
    ~PatrolDlg() override;

    // The interval stored for the field's text: empty counts as the minimum, never 0.
    static int IntervalOf(const QString& text);

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_btnAdd_clicked();
    void SelchlChanged();

private:
    void ShowBean();
    bool CollectBean();

    Ui::PatrolDlg* ui; // owned
    CPatrolBean m_bean;
    bool m_addMode;
};
