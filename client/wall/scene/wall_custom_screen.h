#pragma once

#include <QRect>
#include <QWidget>

namespace Ui {
class WallCustomScreen;
}

// The white outline of an area being typed, laid over the wall canvas: a transparent,
// frameless child holding one WallCustomGrid.
class WallCustomScreen : public QWidget
{
    Q_OBJECT

public:
    explicit WallCustomScreen(QWidget* parent);
    ~WallCustomScreen() override;

    void bringToFront();
    QRect storedRect() const { return m_rect; }

    Ui::WallCustomScreen* ui; // owned

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect m_rect;
};
