#pragma once

#include "base/dialog_ex.h"
#include "live/patrol_list.h"

#include "play_records.h"
#include "svc_types.h"
#include "view_records.h"

#include <QList>

class LayoutManager;
class ViewConfigPane;

namespace Ui {
class ViewConfigDlg;
}

// Adds a view or edits a copy of one: name, remarks, a layout and the binding of each of
// its 64 panes, dragged from the channel and sequence trees or added in a batch from the
// selected pane on. Accepted only once the service library has stored the view.
class ViewConfigDlg : public DialogEx
{
    Q_OBJECT

public:
    // Null adds a new view; a record is copied, the caller keeps its own.
    ViewConfigDlg(CViewBean* view, QWidget* parent);
    ~ViewConfigDlg() override;

    ViewConfigPane* Pane(int index) const { return m_panes.value(index); }
    ViewConfigPane* SelectedPane() const { return m_selected; }
    const CViewBean& View() const { return m_view; }
    int CurrentLayout() const;

public slots:
    void OnBindRes(ViewConfigPane* pane, CViewRes res);
    void OnSelPane(ViewConfigPane* pane);
    void DelResItem(CViewRes res);
    void AddResItem(CViewRes res);
    void OnDragAdd(QList<CHN_ID>& channels, int stream, int paneIndex);
    void OnSetLayout(VIDEO_LAYOUT_E layout);
    void OnChangeStream(N_LPVOID pane, int stream);
    void OnChangePreset(N_LPVOID pane, CHN_ID channel, int preset);
    void OnDeleteAll(N_LPVOID pane);
    void OnBatchAdd();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    void LoadView();
    void FillPanes(const QList<qlonglong>& channels, int stream, int firstPane);
    void ShowInList(ViewConfigPane* pane);

    Ui::ViewConfigDlg* ui;     // owned
    LayoutManager* m_layout;   // owned
    QList<ViewConfigPane*> m_panes; // owned by the dialog's widgets
    ViewConfigPane* m_selected = nullptr;
    CViewBean m_view;
    bool m_newView;
};
