#pragma once

#include "event_records.h"
#include "observer.h"
#include "svc_types.h"

#include <QList>
#include <QWidget>

class WallPaneStatus;

namespace Ui {
class WallCfgPane;
}

// One screen of a wall grid: the decoding output bound to it, its caption and look. The
// grid (WallWnd) lays the cells out, splices them and reads them back.
class WallCfgPane : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
    friend class WallWnd;

public:
    WallCfgPane(int row, int col, QWidget* parent);
    ~WallCfgPane() override;

    // Called on the service library's thread: only the event type is read.
    void Update(CEventBean* event) override;

    void bindChannel(bool bind, CHN_ID channel);
    // "Not Bound", "<device>:<output>" (then "+" and each covered cell's caption), or
    // "Channel Offline".
    QString makeCaption() const;
    void refreshStyle();
    void hideCloseButton();

    int row() const { return m_row; }
    int column() const { return m_col; }
    long long screenNo() const { return m_screenNo; }
    CHN_ID channel() const { return m_channel; }
    int resolution() const { return m_resolution; }
    bool isSelected() const { return m_selected; }
    bool isBound() const { return m_bound; }
    int spanColumns() const { return m_spanColumns; }
    int spanRows() const { return m_spanRows; }
    bool coversOthers() const { return !m_covered.isEmpty(); }
    bool isCovered() const { return m_underSplice; }
    QString caption() const { return m_caption; }

signals:
    void pane_selected(WallCfgPane* cell, bool add);
    void bind_status_changed();
    void report_event(int eventType);
    void unsplice_window(WallCfgPane* cell);
    void sig_startpos(int row, int col);
    void sig_endpos(int row, int col);

public slots:
    void OnClose();
    void OnReportEvent(int eventType);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QString ownCaption() const;
    void setCaption(const QString& caption);
    void placeStatus();

    Ui::WallCfgPane* ui;      // owned
    WallPaneStatus* m_status; // child
    int m_row;
    int m_col;
    long long m_screenNo = 0;
    CHN_ID m_channel = -1;
    int m_resolution = 27; // follows the wall's
    bool m_bound = false;
    bool m_selected = false;
    int m_spanColumns = 1;
    int m_spanRows = 1;
    QList<WallCfgPane*> m_covered; // owned by the grid
    bool m_underSplice = false;    // hidden under another cell's splice
    QString m_caption;
};
