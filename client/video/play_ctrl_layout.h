#pragma once

#include "play_records.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QWidget>

Q_DECLARE_METATYPE(VIDEO_LAYOUT_E)

class LayoutItemWidget;

namespace Ui {
class PlayCtrl_Layout;
}

// The pop-up from which the operator picks how a pane grid is split. Owners offer the
// layouts their grid supports and show it beside their layout button.
class PlayCtrlLayout : public QWidget
{
    Q_OBJECT

public:
    // Where a layout's item stands in the grid.
    struct Cell
    {
        VIDEO_LAYOUT_E layout;
        int row;
        int column;
    };
    // The arrangement of a list: the custom item (21) alone on row 0 when listed, the others
    // in ascending order over two rows of (n + 1) / 2 columns; 27 is dropped and a listed
    // layout without an item still counts toward n. `items` are the layouts that have one.
    static QList<Cell> Arrange(QList<VIDEO_LAYOUT_E> layouts, const QList<VIDEO_LAYOUT_E>& items);

    explicit PlayCtrlLayout(QWidget* parent);
    ~PlayCtrlLayout() override;

    void setLayoutList(const QList<VIDEO_LAYOUT_E>& layouts);
    // Hides the shown picker; else shows it with its left edge at the global point's and
    // its bottom 6 pixels above it.
    void ToggleAbove(const QPoint& globalTopLeft);
    LayoutItemWidget* item(VIDEO_LAYOUT_E layout) const;
    LayoutItemWidget* customItem() const { return m_custom; }

signals:
    void OnClickLayout(VIDEO_LAYOUT_E layout);

public slots:
    void OnBtnMNClicked();
    void OnBtn1Clicked();
    void OnBtn2Clicked();
    void OnBtn3Clicked();
    void OnBtn4_1Clicked();
    void OnBtn4_2Clicked();
    void OnBtn5_1Clicked();
    void OnBtn5_2Clicked();
    void OnBtn6Clicked();
    void OnBtn7Clicked();
    void OnBtn8Clicked();
    void OnBtn9Clicked();
    void OnBtn10_1Clicked();
    void OnBtn10_2Clicked();
    void OnBtn13Clicked();
    void OnBtn16Clicked();
    void OnBtn17Clicked();
    void OnBtn25Clicked();
    void OnBtn32Clicked();
    void OnBtn36Clicked();
    void OnBtn64Clicked();
    void OnClickBtn(VIDEO_LAYOUT_E layout);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildItems();

    Ui::PlayCtrl_Layout* m_ui;                         // owned
    LayoutItemWidget* m_custom = nullptr;              // owned by the pop-up
    QMap<VIDEO_LAYOUT_E, LayoutItemWidget*> m_items;   // owned by the pop-up
};
