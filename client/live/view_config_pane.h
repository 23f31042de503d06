#pragma once

#include "live/view_rules.h"

#include "svc_types.h"
#include "view_records.h"

#include <QList>
#include <QString>
#include <QWidget>

class WallPaneStatus;

namespace Ui {
class ViewConfigPane;
}

// One pane of the view editor: holds the pane's binding, takes channels and sequences
// dragged from the editor's trees, names what it holds and empties itself by its close
// button. It plays nothing.
class ViewConfigPane : public QWidget
{
    Q_OBJECT

public:
    explicit ViewConfigPane(QWidget* parent);
    ~ViewConfigPane() override;

    void SetPaneIndex(int index) { m_index = index; }
    int GetPaneIndex() const { return m_index; }
    void SetViewRes(const CViewRes& res);
    const CViewRes& GetViewRes() const { return m_res; }
    bool IsBound() const { return m_bound; }
    // Does not redraw.
    void SetBound(bool bound) { m_bound = bound; }
    void SetSelected(bool selected);
    bool IsSelected() const { return m_selected; }
    QString Caption() const { return m_caption; }

signals:
    void bind_res(ViewConfigPane* pane, CViewRes res);
    void sel_pane(ViewConfigPane* pane);
    void del_res(CViewRes res);
    void batch_add(QList<CHN_ID>& channels, int stream, int paneIndex);

public slots:
    void OnClose();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void UpdateCaption();
    void ElideCaption();
    void UpdateStyle();
    void PlaceStatus();

    Ui::ViewConfigPane* ui;   // owned
    WallPaneStatus* m_status; // owned by the pane
    CViewRes m_res;
    QString m_caption;
    int m_index = 0;
    bool m_selected = false;
    bool m_bound = false;
};
