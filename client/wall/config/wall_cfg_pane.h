#pragma once

#include "svc_types.h"

#include <QList>
#include <QWidget>

class WallPaneStatus;

namespace Ui {
class WallCfgPane;
}

// One screen of a wall grid: the decoding output bound to it, its caption and look. The
// grid (WallWnd) lays the cells out, splices them, reads them back and refreshes their
// captions on the output event.
class WallCfgPane : public QWidget
{
    Q_OBJECT
    friend class WallWnd;

public:
    WallCfgPane(int row, int col, QWidget* parent);
    ~WallCfgPane() override;

    void bindChannel(bool bind, CHN_ID channel);
    // "Not Bound", "<device>:<output>" (then "+" and each covered cell's caption), or
    // "Channel Offline".
    QString makeCaption() const;
    // The caption of a bound output: "<device>:<output>", "Channel Offline", or empty when
    // the output cannot be read.
    static QString lookUpCaption(CHN_ID channel);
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
    void unsplice_window(WallCfgPane* cell);
    void sig_startpos(int row, int col);
    void sig_endpos(int row, int col);

public slots:
    void OnClose();
    // The output event: the caption is read again.
    void OnReportEvent();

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
    // The overlay is made on first use: a wall has up to 1296 cells.
    WallPaneStatus* status();

    Ui::WallCfgPane* ui;      // owned
    WallPaneStatus* m_status = nullptr; // child, made on first use
    bool m_closeHidden = false;
    QString m_sheet; // the frame's style sheet as last set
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
