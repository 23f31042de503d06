#pragma once

#include <QLine>
#include <QPoint>
#include <QSize>
#include <QVector>
#include <QWidget>

// A card of the customer service dialog: a light frame whose top edge runs through the
// middle of the card's icon, the icon centred on that edge.
class CustomDraw : public QWidget
{
    Q_OBJECT
public:
    explicit CustomDraw(QWidget* parent);

    // 1 QQ, 2 WeChat, 3 hot line, 4 technical support; any other kind has no icon.
    void setType(int type) { m_type = type; }
    int type() const { return m_type; }
    static QString iconPath(int type);

    // The four frame lines and the icon's top-left corner for a card and icon size.
    static QVector<QLine> FrameLines(const QSize& card, const QSize& icon);
    static QPoint IconPos(const QSize& card, const QSize& icon);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_type = 0;
};
