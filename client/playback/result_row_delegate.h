#pragma once

#include "tree/parent_delegate.h"

#include <QColor>

class TreeItem;

// What the playback result trees' row painters share: the two flags, the row background,
// the fold arrow and the row buttons; the geometry as pure functions.
class ResultRowDelegate : public ParentDelegate
{
    Q_OBJECT

public:
    static constexpr int kWidth = 222;
    static constexpr int kTallRow = 48;
    static constexpr int kShortRow = 34;
    static constexpr int kButtonStep = 24;

    // Where row button k stands on a row.
    static QPoint ButtonPos(const QRect& row, int k);
    // The upper and lower text lines of a two-line row whose text starts at x.
    static QRect UpperLine(const QRect& row, int x);
    static QRect LowerLine(const QRect& row, int x);
    // The single line of a one-line row, shortened by the row buttons on a selected row.
    static QRect SingleLine(const QRect& row, int x, int buttonCount, bool selected);

    ResultRowDelegate(bool checkable, bool optionFlag, QObject* parent);

    void setCheckable(bool checkable) override { m_checkable = checkable; }
    void setOptionFlag(bool flag) override { m_optionFlag = flag; }
    bool checkable() const { return m_checkable; }
    bool optionFlag() const { return m_optionFlag; }

    // 48 px for the rows of two lines, 34 px for the others, 222 wide in column 0.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    virtual bool isTallRow(const TreeItem& item) const = 0;

    // Both trees draw selected and hovered rows alike.
    static const QColor kRowBorder;
    static const QColor kSelectedFill;
    static const QColor kHoverFill;

    static TreeItem* itemOf(const QModelIndex& index);
    // Fills the background from `left` to the row's right: border and fill colours when
    // highlighted, else the plain colour.
    static void paintBackground(QPainter* painter, const QRect& row, int left, bool highlighted,
                                const QColor& border, const QColor& fill, const QColor& plain);
    static void paintFoldArrow(QPainter* painter, const QRect& row, int x, const TreeItem& item);
    static void paintButtons(QPainter* painter, const QRect& row, const TreeItem& item,
                             bool hovered);
    static void drawLine(QPainter* painter, const QRect& line, const QString& text);
    // The two lines of a tall row: the upper one sits on its rectangle's bottom and the lower
    // one hangs from its top, unclipped, as the lower rectangle is shorter than a line of the
    // application's font.
    static void drawTwoLines(QPainter* painter, const QRect& row, int x, const QString& upper,
                             const QString& lower);

private:
    bool m_checkable;
    bool m_optionFlag;
};
