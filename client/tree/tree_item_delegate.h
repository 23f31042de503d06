#pragma once

#include "tree/parent_delegate.h"

class TreeItem;

// Paints the rows of the resource trees: fold mark, check box, icon with overlays, text
// and node buttons, 28 px high.
class TreeItemDelegate : public ParentDelegate
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 28;
    static constexpr int kButtonWidth = 24;
    static constexpr int kCheckWidth = 20;
    static constexpr int kIconWidth = 24;

    TreeItemDelegate(bool checkable, bool horizontalScroll, bool showLines,
                     bool alwaysShowButtons, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    void setCheckable(bool checkable) override { m_checkable = checkable; }
    void setOptionFlag(bool flag) override { m_horizontalScroll = flag; }

    // Where a row's text starts and ends; active rows (selected or hovered) leave room for
    // the node buttons.
    static int TextLeft(const QRect& row, bool checkable, bool hasIcon);
    static int TextRight(const QRect& row, int buttonCount, bool active);

private:
    void paintFoldMark(QPainter* painter, const QRect& row, const TreeItem& item) const;
    void paintIcon(QPainter* painter, const QRect& row, TreeItem& item) const;
    int paintText(QPainter* painter, const QRect& row, const QModelIndex& index,
                  const TreeItem& item, bool active) const;
    void paintButtons(QPainter* painter, const QRect& row, int x, TreeItem& item,
                      bool hovered) const;

    bool m_showLines;
    bool m_checkable;
    bool m_horizontalScroll;
    bool m_alwaysShowButtons;
};
