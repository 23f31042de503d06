#pragma once

#include <QWidget>

namespace Ui {
class VideoPlayStatus;
}

// The strip in a pane's top right corner. So far it holds what the pane itself uses: the
// close button offered while the pointer is over the pane.
class VideoPlayStatus : public QWidget
{
    Q_OBJECT
public:
    explicit VideoPlayStatus(QWidget* parent);
    ~VideoPlayStatus() override;

    void SetHover(bool hover);
    bool IsHover() const { return m_hover; }
    void Relayout();

    Ui::VideoPlayStatus* ui; // owned

signals:
    void size_changed();
    void setCtrlPanel();

public slots:
    void OnTimeOut();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool m_hover = false;
};
