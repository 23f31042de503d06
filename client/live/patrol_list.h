#pragma once

#include "device_records.h"
#include "patrol_records.h"
#include "svc_types.h"
#include "view_records.h"

#include <QString>
#include <QWidget>

#include <vector>

class QComboBox;

// The opaque token of the pane a list shows, echoed in its signals.
using N_LPVOID = void*;

namespace Ui {
class PatrolList;
}

// The ordered channel list of one sequence: a row per entry with the channel's name, a
// stream selector and, for PTZ cameras, a preset selector. Editable in the sequence editor;
// read-only where a pane's binding is shown.
class PatrolList : public QWidget
{
    Q_OBJECT

public:
    explicit PatrolList(QWidget* parent = nullptr);
    ~PatrolList() override;

    // Call before filling: the selectors' look and state are fixed when they are built.
    void SetEditable(bool editable);
    void SetViewRes(N_LPVOID paneToken, CViewRes& res);
    void SetPatrolItems(std::vector<CPatrolRes>& items);
    void AddItem(CPatrolRes& item);
    // False, with the row scrolled to, when a row has no stream chosen.
    bool GetPatrolItems(std::vector<CPatrolRes>& items);
    int GetRowCount() const;
    bool GetViewRes(CViewRes& res);
    bool IsRowChecked(int row) const;
    void SetRowChecked(int row, bool checked);

    bool m_bWallMode = false;

signals:
    void change_stream(N_LPVOID paneToken, int stream);
    void change_preset(N_LPVOID paneToken, CHN_ID channel, int preset);
    void delete_all(N_LPVOID paneToken);

public slots:
    void checkAll(int column);
    void on_btnDel_clicked();
    void on_btnTop_clicked();
    void on_btnUp_clicked();
    void on_btnDown_clicked();
    void on_btnBottom_clicked();
    void onStreamChanged();
    void onPresetChanged();

private:
    int GetSelectedRow();
    void MoveSelected(int move);
    void SwapRows(int a, int b);
    int GetRowStream(int row) const;
    void SetRowStream(int row, int stream);
    int GetRowPreset(int row) const;
    void SetRowPreset(int row, int preset);
    bool IsAllChecked() const;
    void UpdateButtons();
    bool RowChannel(int row, CHN_ID& channel, CChannelBean& info) const;
    void ApplyReadOnlyLook();

    Ui::PatrolList* ui; // owned
    bool m_editable = true;
    bool m_boundToSequence = true;
    N_LPVOID m_paneToken = nullptr; // not owned; only echoed
};
