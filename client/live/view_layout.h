#pragma once

#include "video/play_ctrl_layout.h"

#include <QWidget>

namespace Ui {
class ViewLayout;
}

// The bar below the view editor's panes: quick buttons for 1, 4, 9 and 16 panes and the
// layout pop-up for the others. It only emits the layout chosen; the editor applies it.
class ViewLayout : public QWidget
{
    Q_OBJECT

public:
    explicit ViewLayout(QWidget* parent);
    ~ViewLayout() override;

    PlayCtrlLayout* Popup() const { return m_popup; }

signals:
    void OnClickLayout(VIDEO_LAYOUT_E layout);

public slots:
    void on_btn1_clicked();
    void on_btn4_clicked();
    void on_btn9_clicked();
    void on_btn16_clicked();
    void on_btnLayout_clicked();

private:
    Ui::ViewLayout* ui;     // owned
    PlayCtrlLayout* m_popup; // owned
};
